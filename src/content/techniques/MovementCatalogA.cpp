/*
 * Builds one fixed, bilingual catalogue of camera-movement techniques and hands it out through a
 * single accessor. Each entry is made by one Technique::move call whose arguments follow the same
 * order every time: the id, the title, the aliases, the difficulty, the description and feel, the
 * steps, the shoot-type uses, the gear options, tips, mistakes, an exercise, then the media slug
 * or labelled variants, related ids, comparisons and film references. The table is built the first
 * time all() runs and is shared by every later caller.
 */
#include "TechniqueTables.h"

// Lens zooms, dolly, cranes and jib, tracking and stabiliser shots, drone shots and camera rolls.
// Texts are written for the reference kit: the A7 V, the Sigma 24-70 and the SmallRig handle.

namespace MovementCatalogA {

// Returns the whole catalogue in declaration order: the zooms first, then dolly, tilt, crane and
// jib moves, stabiliser and drone shots, and the two rolls last, 17 entries in all. The result is
// a const reference to one shared list, so callers can read or copy it but never change it.
// Nothing here checks that ids are unique or that related ids exist. Several related ids, such as
// "pushIn" or "whipPan", are not defined in this table, so any lookup by id must also search
// beyond this list.
const QList<Technique> &all()
{
    // A function-local static is built once, on the first call, and the language makes that first
    // build safe if several threads call at the same time. Later calls skip the whole initialiser
    // and reuse the same list. In every entry exactly one of the two media slots is filled. Either
    // a single slug string is given and the variant list is {}, as with "yoyo-zoom", or
    // std::nullopt is given with labelled variants, as with the zooms' "in" and "out" pair or
    // aerial's three. A gear option keyed by std::nullopt marks a handheld use that has no
    // GearKind.
    static const QList<Technique> table = {
        Technique::move(
            "slowZoom", L("Slow Zoom", "Zoom Lento"), {"Creep zoom", "Optical push"}, Difficulty::easy,
            L("The camera stays put while the lens slowly changes focal length, tightening or widening the frame "
              "without any travel.",
              "A câmara fica no lugar enquanto a objetiva muda lentamente de distância focal e aperta ou abre o plano "
              "sem deslocação."),
            L("Quiet pressure. Attention narrows (or widens) without the world moving: a documentary, observational "
              "feel.",
              "Pressão silenciosa. A atenção estreita-se (ou alarga-se) sem o mundo se mexer: uma sensação documental "
              "e observacional."),
            {L("Lock the tripod and frame the start.", "Bloqueia o tripé e enquadra o início."),
             L("Turn the 24-70's zoom ring very slowly and evenly; practise the speed first.",
               "Roda o anel de zoom da 24-70 muito devagar e de forma regular; treina a velocidade antes."),
             L("Refocus is rarely needed: the Sigma is designed to hold focus across the zoom.",
               "Raramente é preciso refocar: a Sigma foi pensada para manter o foco ao longo do zoom.")},
            {{ShootType::interview, L("Creep in during an emotional answer when you can't move the camera.",
                                      "Aproximar durante uma resposta emotiva quando não podes mover a câmara.")},
             {ShootType::event, L("Tighten from the stage wide to the speaker from the back of the room.",
                                  "Apertar do plano geral do palco para o orador a partir do fundo da sala.")}},
            {{GearKind::tripod,
              L("Tripod: any wobble shows during a zoom.", "Tripé: qualquer tremor nota-se durante o zoom.")}},
            {L("Clear Image Zoom on the A7 V is digital: use the lens ring for real optical zoom.",
               "O Clear Image Zoom da A7 V é digital: usa o anel da objetiva para zoom ótico real.")},
            {L("Jerky starts: begin the turn before you hit record, then ease in.",
               "Arranques aos solavancos: começa a rodar antes de gravar e entra suavemente."),
             L("Confusing it with a dolly: a zoom has no parallax and flattens space.",
               "Confundir com dolly: o zoom não tem paralaxe e achata o espaço.")},
            L("Shoot the same push twice: once zooming, once walking the camera forward. Compare the background.",
              "Filma a mesma aproximação duas vezes: uma com zoom, outra a avançar com a câmara. Compara o fundo."),
            std::nullopt, {{L("Zoom in"), "slow-zoom-in"}, {L("Zoom out"), "slow-zoom-out"}},
            {"pushIn", "crashZoom", "dollyZoom"},
            {{"pushIn", L("A push-in moves the camera, so the background shifts in parallax; a zoom doesn't.",
                          "A aproximação move a câmara e o fundo desliza em paralaxe; o zoom não.")}},
            {}),

        Technique::move(
            "crashZoom", L("Crash Zoom"), {"Snap zoom", "Smash zoom"}, Difficulty::easy,
            L("An extremely fast zoom, in or out, that slams the frame onto a detail or away from it.",
              "Um zoom extremamente rápido, para dentro ou para fora, que atira o plano para um detalhe ou para longe "
              "dele."),
            L("Shock, comedy or sudden realisation: the frame grabs the viewer by the collar.",
              "Choque, comédia ou revelação súbita: o plano agarra o espetador pelo colarinho."),
            {L("Frame the wide at 24mm with the detail you will hit dead centre.",
               "Enquadra o plano geral a 24mm com o detalhe que vais atingir bem ao centro."),
             L("Flick the 24-70's zoom ring to 70mm in a fraction of a second and hold the end frame 2 s.",
               "Roda o anel de zoom da 24-70 até aos 70mm numa fração de segundo e segura o enquadramento final 2 s.")},
            {{ShootType::social, L("A punchy hook on a reaction in the first second.",
                                   "Um gancho forte numa reação logo no primeiro segundo.")},
             {ShootType::event, L("Snap from the crowd to the speaker's face on a big line.",
                                  "Saltar da plateia para o rosto do orador numa frase forte.")}},
            {{GearKind::tripod, L("Tripod with the head locked, so only the framing jumps.",
                                  "Tripé com a cabeça bloqueada, para só o enquadramento saltar.")},
             {std::nullopt, L("Handheld with the SmallRig handle: brace your elbows and flick the ring.",
                              "Na mão com a pega SmallRig: encosta os cotovelos ao corpo e roda o anel de um golpe.")}},
            {},
            {L("Using it on every cut: the effect turns into noise.",
               "Usá-lo em todos os cortes: o efeito passa a ser ruído."),
             L("Missing the target: practise until the end frame lands exactly on the detail.",
               "Falhar o alvo: treina até o enquadramento final cair exatamente no detalhe.")},
            L("Do 5 crash zooms on the same object from 3 m and keep the one that lands cleanest.",
              "Faz 5 crash zooms ao mesmo objeto a 3 m e fica com o que aterra mais limpo."),
            std::nullopt, {{L("Zoom in"), "crash-zoom-in"}, {L("Zoom out"), "crash-zoom-out"}},
            {"slowZoom", "rapidZoom", "whipPan"}, {},
            {L("Kill Bill: Vol. 1 (2003): crash zooms onto faces before a fight, in the manner of 1970s kung-fu films.",
               "Kill Bill: Vol. 1 (2003): crash zooms para os rostos antes de cada luta, à maneira dos filmes de "
               "kung-fu dos anos 70.")}),

        Technique::move(
            "rapidZoom", L("Rapid Zoom", "Zoom Rápido"), {"Quick zoom"}, Difficulty::easy,
            L("A fast but controlled zoom: quicker than a slow creep, smoother than a crash zoom.",
              "Um zoom rápido mas controlado: mais rápido do que um zoom lento e mais suave do que um crash zoom."),
            L("Energy without violence: it points the eye somewhere new, fast but still composed.",
              "Energia sem violência: leva o olhar a um sítio novo, depressa mas ainda composto."),
            {L("On a locked tripod, turn the zoom ring from 24 to 70mm in about one second, easing in and out of the "
               "turn.",
               "No tripé bloqueado, roda o anel de zoom dos 24 aos 70mm em cerca de um segundo, a suavizar o início e "
               "o fim.")},
            {{ShootType::event, L("Move from the stage wide to the winner as their name is called.",
                                  "Passar do plano geral do palco para o vencedor quando dizem o nome dele.")},
             {ShootType::social,
              L("A quick zoom on the beat to refresh a talking-head clip.",
                "Um zoom rápido no tempo da música para refrescar um vídeo de conversa para a câmara.")}},
            {{GearKind::tripod, L("Tripod with the head locked: only the zoom should move.",
                                  "Tripé com a cabeça bloqueada: só o zoom se deve mexer.")}},
            {},
            {L("An uneven turn that stutters halfway: it reads as a mistake, not a choice.",
               "Uma rotação irregular que engasga a meio: parece um erro e não uma escolha.")},
            L("Zoom from a wide to a face at three speeds (half a second, 1 s, 2 s) and pick the one that feels "
              "controlled.",
              "Faz zoom de um plano geral a um rosto a três velocidades (meio segundo, 1 s, 2 s) e escolhe a que "
              "parece controlada."),
            std::nullopt, {{L("Zoom in"), "rapid-zoom-in"}, {L("Zoom out"), "rapid-zoom-out"}},
            {"crashZoom", "slowZoom"}, {}, {}),

        Technique::move(
            "yoyoZoom", L("Yo-Yo Zoom", "Zoom Ioiô"), {}, Difficulty::medium,
            L("A zoom that bounces in and back out (sometimes repeatedly) in an elastic rhythm.",
              "Um zoom que salta para dentro e volta para fora (às vezes repetidamente) num ritmo elástico."),
            L("Playful, bouncy energy: the frame breathes in and out like a heartbeat or a bass drop.",
              "Energia brincalhona e elástica: o plano respira para dentro e para fora como um batimento de coração ou "
              "uma batida de graves."),
            {L("Lock the tripod and zoom the 24-70 in and straight back out, in time with the music.",
               "Bloqueia o tripé e faz zoom com a 24-70 para dentro e logo para fora, ao ritmo da música."),
             L("For a tighter bounce, repeat it in post with a keyframed scale on the beats.",
               "Para um salto mais marcado, repete-o na pós com uma escala animada nos tempos da música.")},
            {{ShootType::social, L("Bounce on each beat of a music clip or a dance reel.",
                                   "Saltar em cada tempo de um videoclipe ou de um vídeo de dança.")}},
            {{GearKind::tripod,
              L("Tripod: zoom ring in and back out by hand.", "Tripé: anel de zoom para dentro e para fora à mão.")},
             {GearKind::postVFX, L("Keyframe a scale bounce in the edit, snapped to the beat markers.",
                                   "Anima um salto de escala na edição, alinhado com os marcadores dos tempos.")}},
            {},
            {L("Bouncing off the beat: a yo-yo that ignores the rhythm just looks shaky.",
               "Saltar fora do tempo: um ioiô que ignora o ritmo parece só tremido.")},
            L("Cut a 10-second clip to a song and yo-yo zoom on four beats, twice in camera and twice in post.",
              "Monta um vídeo de 10 segundos com uma música e faz o zoom ioiô em quatro tempos, dois na câmara e dois "
              "na pós."),
            "yoyo-zoom", {}, {"crashZoom", "wiggle"}, {}, {}),

        Technique::move(
            "dolly", L("Dolly In / Out"), {"Dolly shot", "Dolly push", "Dolly pull"}, Difficulty::medium,
            L("The camera travels forward or back on wheels or track along the lens axis, at a measured, perfectly "
              "smooth pace.",
              "A câmara desloca-se para a frente ou para trás em rodas ou carris, ao longo do eixo da objetiva, a um "
              "ritmo medido e perfeitamente suave."),
            L("Measured, cinematic intent: the viewer is carried toward or away from the story at an even, confident "
              "pace.",
              "Intenção medida e cinematográfica: o espetador é levado para perto ou para longe da história a um ritmo "
              "regular e seguro."),
            {L("Lay the slider (or a straight gimbal path) along the lens axis and mark the start and end frames.",
               "Coloca o slider (ou um percurso reto de gimbal) no eixo da objetiva e marca o enquadramento inicial e "
               "o final."),
             L("Move at one constant speed, easing only at the very start and end; let tracking AF hold the subject.",
               "Move a uma velocidade constante, a suavizar só no início e no fim; deixa o AF de seguimento manter o "
               "sujeito.")},
            {{ShootType::interview, L("A slow dolly in on the guest in the opening shot, before they speak.",
                                      "Um dolly lento em direção ao convidado no plano de abertura, antes de falar.")},
             {ShootType::realEstate,
              L("Dolly through the front door into the hall.", "Dolly pela porta da frente até ao hall de entrada.")}},
            {{GearKind::slider, L("Slider pointed along its rail: the smoothest short dolly.",
                                  "Slider apontado ao longo do carril: o dolly curto mais suave.")},
             {GearKind::gimbal, L("Gimbal with a slow ninja walk for longer distances.",
                                  "Gimbal com passo de ninja lento para distâncias maiores.")}},
            {},
            {L("A speed that changes mid-move: the eye reads every bump.",
               "Uma velocidade que muda a meio: o olho nota cada solavanco.")},
            L("Dolly in and out on the same chair at three speeds; keep the one where the move disappears into the "
              "scene.",
              "Faz dolly para dentro e para fora na mesma cadeira a três velocidades; fica com aquela em que o "
              "movimento desaparece na cena."),
            std::nullopt, {{L("In", "Entrar"), "dolly-in"}, {L("Out", "Sair"), "dolly-out"}},
            {"pushIn", "pullOut", "superDolly"},
            {{"pushIn",
              L("A push-in closes in on a moment; a dolly is any measured travel along the lens axis, in or out.",
                "A aproximação fecha sobre um momento; o dolly é qualquer deslocação medida ao longo do eixo da "
                "objetiva, para dentro ou para fora.")}},
            {L("Paths of Glory (1957): the camera dollies back ahead of Colonel Dax as he walks the trenches.",
               "Horizontes de Glória (1957): a câmara recua em dolly à frente do coronel Dax enquanto percorre as "
               "trincheiras.")}),

        Technique::move(
            "whipTilt", L("Whip Tilt"), {"Swish tilt"}, Difficulty::medium,
            L("A vertical whip: the camera tilts up or down so fast the frame smears into blur.",
              "Um whip vertical: a câmara inclina para cima ou para baixo tão depressa que o quadro se desfaz em "
              "desfoque."),
            L("A jolt of energy on the vertical: sky to ground or face to feet in a blink, ideal for linking two "
              "shots.",
              "Um impulso de energia na vertical: do céu ao chão ou do rosto aos pés num piscar de olhos, ideal para "
              "ligar dois planos."),
            {L("Hold the end of the first shot, snap the camera up or down with a flick of the wrists, and start the "
               "second shot with the same flick so the blurs join in the edit.",
               "Segura o fim do primeiro plano, inclina a câmara para cima ou para baixo com um golpe de pulsos e "
               "começa o segundo plano com o mesmo golpe, para os desfoques se juntarem na edição.")},
            {{ShootType::social, L("Tilt from the sky down into the next scene of a travel reel.",
                                   "Inclinar do céu para a cena seguinte num vídeo de viagem.")},
             {ShootType::wedding, L("Whip down from the church tower to the couple walking out.",
                                    "Descer num golpe da torre da igreja até aos noivos a sair.")}},
            {{std::nullopt, L("Handheld with the SmallRig handle: a sharp flick of the wrists.",
                              "Na mão com a pega SmallRig: um golpe seco de pulsos.")},
             {GearKind::tripod, L("Tripod with the tilt lock loose, for a cleaner vertical arc.",
                                  "Tripé com o bloqueio do tilt solto, para um arco vertical mais limpo.")}},
            {},
            {L("Too slow: without real blur the cut shows.", "Devagar demais: sem desfoque a sério, o corte nota-se.")},
            L("Shoot two whip tilts in the same direction in two places and join them on the blur.",
              "Filma dois whip tilts na mesma direção em dois sítios e junta-os no desfoque."),
            "whip-tilt", {}, {"whipPan", "tilt"}, {}, {}),

        Technique::move(
            "crane", L("Crane Up / Down", "Grua (Subir / Descer)"), {"Crane shot", "Crane move"}, Difficulty::advanced,
            L("The camera rises or descends through a large vertical arc on a crane arm, usually tilting to keep the "
              "subject in frame.",
              "A câmara sobe ou desce num grande arco vertical num braço de grua e normalmente inclina para manter o "
              "sujeito no quadro."),
            L("Grandeur and scale: rising lifts the story into the big picture; descending lands us in the moment.",
              "Grandeza e escala: subir eleva a história ao quadro geral; descer aterra-nos no momento."),
            {L("The solo version: start with the gimbal near the ground and raise it over your head in one slow arc, "
               "tilting down to keep the subject.",
               "A versão a solo: começa com o gimbal junto ao chão e sobe-o acima da cabeça num arco lento, a inclinar "
               "para baixo para manter o sujeito."),
             L("For real scale, fly the drone straight up while tilting the camera down to hold the subject.",
               "Para uma escala a sério, sobe o drone na vertical enquanto inclinas a câmara para baixo para manter o "
               "sujeito.")},
            {{ShootType::wedding, L("Rise from the couple at the altar to the whole church.",
                                    "Subir do casal no altar até à igreja inteira.")},
             {ShootType::event, L("Descend from the lit venue into the crowd at the start of the night.",
                                  "Descer do recinto iluminado até à multidão no início da noite.")}},
            {{GearKind::drone, L("Drone rising slowly with the camera tilting down: the solo crane.",
                                 "Drone a subir devagar com a câmara a inclinar para baixo: a grua a solo.")},
             {GearKind::gimbal, L("Gimbal raised from knee height to full arm's reach.",
                                  "Gimbal levantado da altura do joelho até ao braço esticado.")},
             {std::nullopt, L("Handheld with the handle, from crouching to standing, for a short rise.",
                              "Na mão com a pega, de agachado a de pé, para uma subida curta.")}},
            {},
            {L("Forgetting to tilt: the subject drops out of frame as you rise.",
               "Esquecer a inclinação: o sujeito sai do quadro enquanto sobes.")},
            L("Crane up from a coffee cup to the whole room with the gimbal in 5 seconds; do three takes.",
              "Sobe de uma chávena de café até à sala inteira com o gimbal em 5 segundos; faz três takes."),
            std::nullopt, {{L("Up", "Subir"), "crane-up"}, {L("Down", "Descer"), "crane-down"}},
            {"boom", "jib", "craneOver"}, {},
            {L("Gone with the Wind (1939): the camera cranes up from Scarlett to reveal hundreds of wounded soldiers "
               "at the Atlanta depot.",
               "E Tudo o Vento Levou (1939): a câmara sobe a partir de Scarlett e revela centenas de soldados feridos "
               "na estação de Atlanta.")}),

        Technique::move(
            "craneOver", L("Crane Over", "Grua por Cima"), {}, Difficulty::advanced,
            L("The camera rises up and over an obstacle (a wall, a hedge, a crowd) and continues into the space "
              "beyond.",
              "A câmara sobe por cima de um obstáculo (um muro, uma sebe, uma multidão) e continua para o espaço do "
              "outro lado."),
            L("Discovery: the obstacle hides the world, then the camera climbs over it and the place opens up.",
              "Descoberta: o obstáculo esconde o mundo, depois a câmara passa por cima e o lugar abre-se."),
            {L("Start close behind the wall or hedge with the view hidden, then rise smoothly until its top edge "
               "leaves the frame.",
               "Começa perto, atrás do muro ou da sebe, com a vista escondida, e sobe suavemente até o topo sair do "
               "quadro."),
             L("Keep rising and move forward over it into the space beyond, tilting down a little to stay on the "
               "subject.",
               "Continua a subir e avança por cima para o espaço do outro lado, a inclinar um pouco para ficar no "
               "sujeito.")},
            {{ShootType::realEstate, L("Rise over the garden wall to reveal the house and pool.",
                                       "Subir por cima do muro do jardim e revelar a casa e a piscina.")},
             {ShootType::wedding,
              L("Climb over the guests' heads to find the couple on the dance floor.",
                "Passar por cima das cabeças dos convidados até encontrar os noivos na pista de dança.")}},
            {{GearKind::drone,
              L("Drone rising over the obstacle and flying on: the cleanest crane over.",
                "Drone a subir por cima do obstáculo e a seguir em frente: a grua por cima mais limpa.")},
             {GearKind::gimbal,
              L("Gimbal lifted at arm's reach over a low hedge or a row of seats.",
                "Gimbal levantado com o braço esticado por cima de uma sebe baixa ou de uma fila de cadeiras.")}},
            {},
            {L("Rising too far from the obstacle: without a close foreground the reveal loses its punch.",
               "Subir longe demais do obstáculo: sem um primeiro plano próximo, a revelação perde força.")},
            L("Crane over the edge of a table with the gimbal to reveal an object behind it; repeat until the edge "
              "leaves the frame without a bump.",
              "Passa com o gimbal por cima da borda de uma mesa para revelar um objeto atrás dela; repete até a borda "
              "sair do quadro sem solavancos."),
            "crane-over", {}, {"crane", "reveal", "craneOverHead"}, {}, {}),

        Technique::move(
            "craneOverHead", L("Crane Over the Head", "Grua sobre a Cabeça"), {}, Difficulty::advanced,
            L("The camera rises behind a person and travels over their head, ending in a top-down view of what they're "
              "doing.",
              "A câmara sobe atrás de uma pessoa e passa por cima da cabeça até acabar numa vista de cima do que está "
              "a fazer."),
            L("We step into the person's place: from watching them to seeing exactly what their hands are doing.",
              "Entramos no lugar da pessoa: passamos de a observar a ver exatamente o que as mãos dela fazem."),
            {L("Start behind the shoulder at head height, lift the gimbal over the head and tilt down until you look "
               "straight down at the work.",
               "Começa atrás do ombro à altura da cabeça, levanta o gimbal por cima dela e inclina-o até a câmara "
               "olhar a pique para o trabalho.")},
            {{ShootType::product, L("Over the maker's head onto the product being assembled.",
                                    "Por cima da cabeça de quem faz até ao produto a ser montado.")},
             {ShootType::event,
              L("Over the DJ's head onto the decks.", "Por cima da cabeça do DJ até à mesa de mistura.")}},
            {{GearKind::gimbal, L("Gimbal at arm's reach, tilting to look down at the end.",
                                  "Gimbal com o braço esticado, a inclinar para olhar para baixo no fim.")},
             {std::nullopt, L("Handheld with the handle and the flip screen, arms raised, for a short move.",
                              "Na mão com a pega e o ecrã virado, braços no ar, para um movimento curto.")}},
            {},
            {L("Bumping the head or casting a shadow over the work.",
               "Bater na cabeça ou projetar uma sombra sobre o trabalho.")},
            L("Film someone writing a note: start behind them and end top-down on the paper in 4 seconds.",
              "Filma alguém a escrever um bilhete: começa atrás da pessoa e acaba de cima sobre o papel em 4 "
              "segundos."),
            "crane-over-the-head", {}, {"craneOver", "crane"}, {}, {}),

        Technique::move(
            "jib", L("Jib Up / Down", "Jib (Subir / Descer)"), {"Jib arm", "Mini crane"}, Difficulty::advanced,
            L("A smaller crane: the camera on a counterweighted arm sweeps in a short curved path up, down or "
              "sideways.",
              "Uma grua mais pequena: a câmara num braço com contrapeso varre um percurso curvo curto para cima, para "
              "baixo ou para o lado."),
            L("An elegant lift: a graceful curve that adds production value without the weight of a full crane.",
              "Uma subida elegante: uma curva graciosa que dá valor de produção sem o peso de uma grua completa."),
            {L("Balance the arm so the camera floats, then sweep it up or down in one slow curve.",
               "Equilibra o braço para a câmara flutuar e depois varre-o para cima ou para baixo numa curva lenta."),
             L("The solo version: a gimbal raised in an arc, or a slider set at an angle, gives the same short curve.",
               "A versão a solo: um gimbal levantado em arco, ou um slider inclinado, dá a mesma curva curta.")},
            {{ShootType::product, L("Rise over a table of products to the hero item.",
                                    "Subir por cima de uma mesa de produtos até ao produto principal.")},
             {ShootType::event, L("Sweep up over the front rows to the stage.",
                                  "Varrer para cima, sobre as primeiras filas, até ao palco.")}},
            {{GearKind::gimbal, L("Gimbal raised in a smooth arc, arms extended.",
                                  "Gimbal levantado num arco suave, com os braços esticados.")},
             {GearKind::slider, L("Slider set vertically or at an angle for a short, perfect rise.",
                                  "Slider na vertical ou inclinado para uma subida curta e perfeita.")}},
            {},
            {L("A jerky stop at the top: ease into the end of the arc.",
               "Uma paragem brusca no topo: abranda ao chegar ao fim do arco.")},
            L("Jib down from a ceiling light onto a plant with the gimbal, then do the same move on the slider and "
              "compare.",
              "Desce em jib de uma luz do teto até uma planta com o gimbal, depois faz o mesmo movimento no slider e "
              "compara."),
            std::nullopt, {{L("Up", "Subir"), "jib-up"}, {L("Down", "Descer"), "jib-down"}}, {"crane", "boom"}, {}, {}),

        Technique::move(
            "tracking",
            L("Tracking Shot", "Travelling de Acompanhamento"), {"Travelling", "Side tracking"}, Difficulty::medium,
            L("The camera travels alongside a moving subject at their speed, keeping them in the same place in the "
              "frame.",
              "A câmara viaja ao lado de um sujeito em movimento, à mesma velocidade, e mantém-no no mesmo sítio do "
              "quadro."),
            L("Immersion in motion: we travel beside the subject and share their pace.",
              "Imersão em movimento: viajamos ao lado do sujeito e partilhamos o seu ritmo."),
            {L("Match the subject's speed and keep a constant distance, so they stay in the same part of the frame.",
               "Iguala a velocidade do sujeito e mantém a distância constante, para ele ficar na mesma zona do "
               "quadro."),
             L("Walk beside them with the gimbal and tracking AF on their face; for a runner or a cyclist, film from a "
               "car.",
               "Caminha ao lado com o gimbal e o AF de seguimento no rosto; para um corredor ou um ciclista, filma a "
               "partir de um carro.")},
            {{ShootType::social, L("Walk beside a creator talking to camera in the street.",
                                   "Caminhar ao lado de um criador de conteúdos a falar para a câmara na rua.")},
             {ShootType::wedding, L("Track beside the bride walking to the ceremony.",
                                    "Acompanhar a noiva, ao lado dela, a caminho da cerimónia.")}},
            {{GearKind::gimbal,
              L("Gimbal, side-stepping at the subject's pace.", "Gimbal, a andar de lado ao ritmo do sujeito.")},
             {GearKind::carMount, L("Car mount for cyclists, runners or horses at speed.",
                                    "Suporte para carro para ciclistas, corredores ou cavalos em velocidade.")}},
            {},
            {L("Letting the distance drift: the subject grows and shrinks in the frame.",
               "Deixar a distância variar: o sujeito cresce e encolhe no quadro.")},
            L("Track a friend walking 20 m, keeping their head on the same third of the frame.",
              "Acompanha um amigo a andar 20 m, com a cabeça dele sempre no mesmo terço do quadro."),
            "tracking", {}, {"truck", "follow", "lead"}, {},
            {L("Atonement (2007): a five-minute tracking shot along the beach at Dunkirk.",
               "Expiação (2007): um plano de acompanhamento de cinco minutos pela praia de Dunquerque.")}),

        Technique::move(
            "steadicam", L("Steadicam"), {"Stabiliser shot"}, Difficulty::advanced,
            L("A body-worn stabiliser lets the operator walk anywhere while the camera floats smoothly: the classic "
              "long-take tool.",
              "Um estabilizador preso ao corpo permite ao operador andar para qualquer lado enquanto a câmara flutua "
              "suavemente: a ferramenta clássica dos planos longos."),
            L("A floating presence: the camera glides like a ghost through the space, unbroken and dreamlike.",
              "Uma presença flutuante: a câmara desliza como um fantasma pelo espaço, contínua e onírica."),
            {L("A real Steadicam is rented with its operator; the solo version is a gimbal walked with bent knees in a "
               "heel-to-toe ninja walk.",
               "Uma Steadicam a sério aluga-se com operador; a versão a solo é um gimbal levado com os joelhos "
               "fletidos e passo de ninja, do calcanhar para a ponta do pé."),
             L("Plan the route, rehearse it without recording, then do the whole walk in one take.",
               "Planeia o percurso, ensaia-o sem gravar e depois faz a caminhada inteira num só take.")},
            {{ShootType::wedding, L("One long take following the couple from the car into the venue.",
                                    "Um plano longo a seguir os noivos do carro até ao espaço da festa.")},
             {ShootType::event, L("Glide through the crowd to the stage.", "Deslizar pela multidão até ao palco.")}},
            {{GearKind::gimbal,
              L("Gimbal with the ninja walk: the solo Steadicam.", "Gimbal com passo de ninja: a Steadicam a solo.")},
             {std::nullopt, L("Handheld with the handle, Active SteadyShot on and 24mm, for short glides.",
                              "Na mão com a pega, SteadyShot Ativo ligado e 24mm, para deslizes curtos.")}},
            {},
            {L("Bouncing steps: every footfall shows as a vertical bob.",
               "Passos saltitantes: cada passada aparece como um balanço vertical.")},
            L("Walk a 30-second route through three rooms with the gimbal in one take, then watch it for bobbing.",
              "Percorre três divisões em 30 segundos com o gimbal num só take e depois procura balanços na imagem."),
            "steadicam", {}, {"follow", "gimbal", "walkAndTalk"}, {},
            {L("The Shining (1980): the Steadicam glides behind Danny's tricycle through the hotel corridors.",
               "Shining (1980): a Steadicam desliza atrás do triciclo do Danny pelos corredores do hotel."),
             L("Goodfellas (1990): one unbroken walk through the Copacabana kitchen into the club.",
               "Tudo Bons Rapazes (1990): um percurso sem cortes pela cozinha do Copacabana até à sala do clube.")}),

        Technique::move(
            "gimbal", L("Gimbal Shot", "Plano de Gimbal"), {"Stabilised shot"}, Difficulty::medium,
            L("A motorised 3-axis stabiliser keeps the camera level and smooth while you move it freely by hand.",
              "Um estabilizador motorizado de 3 eixos mantém a câmara nivelada e suave enquanto a moves livremente com "
              "as mãos."),
            L("Smooth, modern freedom: the camera goes anywhere while the image stays calm and level.",
              "Liberdade suave e moderna: a câmara vai a qualquer lado e a imagem fica calma e nivelada."),
            {L("Balance the A7 V with the 24-70 on the gimbal before powering it on, then choose the follow mode for "
               "the shot.",
               "Equilibra a A7 V com a 24-70 no gimbal antes de o ligar e escolhe o modo de seguimento para o plano."),
             L("Hold it with both hands, elbows in, and move with your legs, not your arms.",
               "Segura-o com as duas mãos, cotovelos junto ao corpo, e move-te com as pernas, não com os braços.")},
            {{ShootType::product, L("Float around a product on a table in one smooth move.",
                                    "Flutuar à volta de um produto numa mesa num único movimento suave.")},
             {ShootType::wedding, L("Glide with the couple as they see each other for the first time.",
                                    "Deslizar com os noivos no momento em que se veem pela primeira vez.")}},
            {{GearKind::gimbal,
              L("Gimbal, balanced for the A7 V and the 24-70.", "Gimbal, equilibrado para a A7 V e a 24-70.")},
             {std::nullopt, L("Handheld with the handle and Active SteadyShot: the lighter alternative.",
                              "Na mão com a pega e o SteadyShot Ativo: a alternativa mais leve.")}},
            {L("On the gimbal, leave SteadyShot on standard, not Active: Active crops the frame and adds little.",
               "No gimbal, deixa o SteadyShot em standard e não em Ativo: o Ativo recorta o quadro e acrescenta "
               "pouco.")},
            {L("Walking normally: the gimbal smooths rotation, not the up-and-down of your steps.",
               "Andar normalmente: o gimbal suaviza a rotação, não o sobe e desce dos passos.")},
            L("Walk a figure of eight around two chairs with the gimbal, keeping a cup on the table centred.",
              "Faz um oito à volta de duas cadeiras com o gimbal e mantém uma chávena na mesa ao centro."),
            "gimbal", {}, {"steadicam", "orbit", "follow"}, {}, {}),

        Technique::move(
            "fpvDrone",
            L("FPV Drone", "Drone FPV"), {"FPV", "Cinewhoop"}, Difficulty::advanced,
            L("A small, agile drone flown in first-person view that dives, banks and threads through gaps at speed.",
              "Um drone pequeno e ágil, pilotado na primeira pessoa, que mergulha, inclina e passa por espaços "
              "apertados a alta velocidade."),
            L("Pure adrenaline: the viewer flies, dives and threads through gaps as if they had wings.",
              "Adrenalina pura: o espetador voa, mergulha e passa por espaços apertados como se tivesse asas."),
            {L("Usually hired with a licensed FPV pilot: plan the flight path together and walk it first.",
               "Normalmente contrata-se um piloto FPV licenciado: planeia a rota com ele e percorre-a a pé primeiro."),
             L("Fly a cinewhoop indoors and a faster freestyle drone outdoors, always in one continuous line.",
               "Usa um cinewhoop em interiores e um drone de freestyle mais rápido no exterior, sempre numa linha "
               "contínua.")},
            {{ShootType::realEstate, L("One continuous flight from the garden, through the door, across every room.",
                                       "Um voo contínuo do jardim, pela porta, por todas as divisões.")},
             {ShootType::event, L("Dive over the crowd and weave between the stage lights.",
                                  "Mergulhar sobre a multidão e serpentear entre as luzes do palco.")}},
            {{GearKind::drone, L("FPV drone flown by a licensed pilot (rental).",
                                 "Drone FPV pilotado por um piloto licenciado (aluguer).")}},
            {},
            {L("Flying near people without permission or safety margins.",
               "Voar perto de pessoas sem autorização nem margens de segurança.")},
            L("In a simulator, fly the same route through three gates ten times before touching a real drone.",
              "Num simulador, voa a mesma rota por três portas dez vezes antes de pegares num drone a sério."),
            "fpv-drone", {}, {"aerial", "flyingCamTransition"}, {}, {}),

        Technique::move(
            "aerial", L("Aerial Shot", "Imagem Aérea"), {"Drone shot", "Aerial", "Bird's-eye", "Establishing aerial"},
            Difficulty::medium,
            L("A drone view from above, pushing toward, pulling away from, or arcing around a location.",
              "Uma vista de drone de cima, a aproximar-se, a afastar-se ou a contornar um local."),
            L("Scale and place: from above, the viewer understands where they are and how big the world is.",
              "Escala e lugar: de cima, o espetador percebe onde está e o tamanho do mundo."),
            {L("Fly slowly and steadily in the drone's cine mode, one move at a time: push in, pull back or arc.",
               "Voa devagar e de forma estável no modo cine do drone, um movimento de cada vez: aproximar, afastar ou "
               "arco."),
             L("Start moving before you record and hold each move for 10 seconds for the edit.",
               "Começa a mover antes de gravar e mantém cada movimento 10 segundos para a edição.")},
            {{ShootType::wedding, L("Open the film on the venue from above, pushing toward it.",
                                    "Abrir o filme com o local visto de cima, a aproximar.")},
             {ShootType::realEstate, L("Pull back from the front door to show the house and its surroundings.",
                                       "Afastar da porta da frente para mostrar a casa e a envolvente.")}},
            {{GearKind::drone, L("Drone in cine mode, within the local flight rules.",
                                 "Drone em modo cine, dentro das regras de voo locais.")}},
            {L("Match the drone to the A7 V: the same frame rate, and a 180° shutter with ND filters.",
               "Iguala o drone à A7 V: a mesma cadência e o obturador a 180° com filtros ND.")},
            {L("Flying fast and mixing directions: it looks like a holiday clip.",
               "Voar depressa e misturar direções: parece um vídeo de férias.")},
            L("Fly the three variants over the same building (push in, pull back, arc), 10 seconds each.",
              "Voa as três variantes sobre o mesmo edifício (aproximar, afastar, arco), 10 segundos cada."),
            std::nullopt,
            {{L("Push in", "Aproximar"), "aerial-push"},
             {L("Pull back", "Afastar"), "aerial-pullback"},
             {L("Arc", "Arco"), "aerial-arc"}},
            {"fpvDrone", "crane", "earthZoom"}, {}, {}),

        Technique::move(
            "dutchRoll", L("Dutch Roll", "Rotação Holandesa"), {"Dutch tilt roll", "Canted roll"}, Difficulty::medium,
            L("The camera rotates around the lens axis during the shot, progressively tilting the horizon.",
              "A câmara roda à volta do eixo da objetiva durante o plano e inclina progressivamente o horizonte."),
            L("Unease creeping in: as the horizon tilts, the viewer senses that something is wrong.",
              "Inquietação a crescer: à medida que o horizonte inclina, o espetador sente que algo está errado."),
            {L("Start level and slowly roll the camera 15–30° around the lens, with the gimbal's roll control or by "
               "turning your wrists.",
               "Começa nivelado e roda lentamente a câmara 15–30° à volta da objetiva, com o controlo de rotação do "
               "gimbal ou a rodar os pulsos.")},
            {{ShootType::social, L("Tilt the world as a story turns strange or tense.",
                                   "Inclinar o mundo quando a história fica estranha ou tensa.")}},
            {{GearKind::gimbal, L("Gimbal with a roll control, for a slow, even tilt.",
                                  "Gimbal com controlo de rotação, para uma inclinação lenta e regular.")},
             {std::nullopt, L("Handheld with the handle, rotating your wrists slowly.",
                              "Na mão com a pega, a rodar os pulsos devagar.")}},
            {}, {L("Rolling so little it looks like a crooked tripod.", "Rodar tão pouco que parece um tripé torto.")},
            L("Roll 20° over 5 seconds on a face that goes from calm to worried.",
              "Roda 20° em 5 segundos num rosto que passa de calmo a preocupado."),
            "dutch-roll", {}, {"cameraRoll", "handheld"}, {}, {}),

        Technique::move(
            "cameraRoll", L("Camera Roll", "Rotação da Câmara"), {"Barrel roll"}, Difficulty::advanced,
            L("A continuous rotation of the camera around the lens axis, sometimes a full 180° or 360°, turning the "
              "world upside down.",
              "Uma rotação contínua da câmara em torno do eixo da objetiva, por vezes 180° ou 360°, que vira o mundo "
              "ao contrário."),
            L("Disorientation and spectacle: the world turns upside down and the viewer loses their footing.",
              "Desorientação e espetáculo: o mundo vira ao contrário e o espetador perde o chão."),
            {L("Use a gimbal's 360° roll mode, or shoot level and rotate the frame in post, keeping the subject at the "
               "centre of the turn.",
               "Usa o modo de rotação de 360° do gimbal, ou filma nivelado e roda o quadro na pós, com o sujeito no "
               "centro da rotação.")},
            {{ShootType::social, L("A 180° roll as a transition between two scenes.",
                                   "Uma rotação de 180° como transição entre duas cenas.")}},
            {{GearKind::gimbal, L("Gimbal with a 360° roll mode.", "Gimbal com modo de rotação de 360°.")},
             {GearKind::postVFX, L("Rotate the frame in post: shoot at 24mm and crop into the turn.",
                                   "Roda o quadro na pós: filma a 24mm e recorta dentro da rotação.")}},
            {},
            {L("A subject off the centre: it swings out of frame as the world turns.",
               "Um sujeito fora do centro: sai do quadro quando o mundo roda.")},
            L("Roll 180° from one room into another and join the two halves on the turn.",
              "Roda 180° de uma divisão para outra e junta as duas metades na rotação."),
            "camera-roll", {}, {"dutchRoll", "rotation3D"}, {}, {}),
    };
    // The reference points at static storage, so it stays valid across calls until static objects
    // are destroyed at program exit. No copy is made here, and every caller sees the same object.
    // A caller that needs its own editable list must copy it explicitly, because the const return
    // type rules out changing the shared table.
    return table;
}

} // namespace MovementCatalogA
