// The first seven camera moves: the static shot, the turns on the spot and the
// straight travels. Written for the starter kit (A7 V, Sigma 24-70, SmallRig handle).

#include "MovementLibrary.h"

namespace {

// Builds this group's seven CameraMove values. Each entry sets id, name, symbol, difficulty,
// emotion, useCases, tools, settings, steps, mistakes and drill, in that order. C++ requires
// designated initializers to follow the declaration order of CameraMove, so a new field must go in
// its declared position in every entry. Text values are braced pairs: English first, then
// Portuguese. techniqueFor later copies emotion, steps and useCases into a technique's narrative,
// howItWorks and whenToUse.
QList<CameraMove> makeGroupA()
{
    // The moves come in this order: lockedOff, pan, tilt, pushIn, pullOut, truck, parallax. The
    // first three are easy and the other four medium. Each move gives exactly three useCases, each
    // keyed by a ShootType, with no ShootType repeated within a move. Tools are keyed by GearKind,
    // or by std::nullopt for the handheld options of tilt, pushIn and pullOut. Some settings use
    // worked numbers: a 1/50 shutter for 25p is twice the frame rate, and pushIn's 30 cm over 10
    // seconds is 3 cm per second.
    return {
        {
            .id = MoveID::lockedOff,
            .name = {"Locked-off (static)", "Plano fixo"},
            .symbol = "camera.viewfinder",
            .difficulty = Difficulty::easy,
            .emotion =
                {"Calm, observational, confident. The action moves, not the camera, so the viewer trusts what "
                 "they see.",
                 "Calmo, observacional, confiante. A ação mexe-se, a câmara não, e o espetador confia no que vê."},
            .useCases =
                {
                    {ShootType::interview,
                     {"The main interview angle: the backbone of the edit.",
                      "O ângulo principal da entrevista: a espinha dorsal da edição."}},
                    {ShootType::wedding,
                     {"Wide of the ceremony from the back: your safety shot.",
                      "Plano geral da cerimónia lá de trás: o teu plano de segurança."}},
                    {ShootType::realEstate,
                     {"Still wides of each room with movement inside (curtains, people).",
                      "Planos gerais fixos de cada divisão com movimento dentro (cortinas, pessoas)."}},
                },
            .tools =
                {
                    {GearKind::tripod,
                     {"Tripod, legs fully locked and level.", "Tripé, pernas bloqueadas e nivelado."}},
                },
            .settings =
                {
                    {"Turn SteadyShot OFF on a tripod: IBIS can drift on a locked camera.",
                     "Desliga o SteadyShot no tripé: o IBIS pode derivar com a câmara fixa."},
                    {"Use the bubble level, or the A7 V's digital level, so horizons are straight.",
                     "Usa a bolha ou o nível digital da A7 V para horizontes direitos."},
                },
            .steps =
                {
                    {"Find the frame first by walking around with the camera in hand.",
                     "Procura primeiro o enquadramento, a andar com a câmara na mão."},
                    {"Set up the tripod, level it, lock pan and tilt.", "Monta o tripé, nivela, bloqueia pan e tilt."},
                    {"Roll 10+ seconds and let the action happen inside the frame.",
                     "Grava 10+ segundos e deixa a ação acontecer dentro do quadro."},
                },
            .mistakes =
                {
                    {"Touching the camera during the take (vibration).",
                     "Tocar na câmara durante a gravação (vibração)."},
                    {"Only shooting static: the edit feels flat. Mix in movement.",
                     "Só planos fixos: a edição fica monótona. Mistura movimento."},
                },
            .drill = {"Film 5 locked-off shots of a street or café where something moves through the frame. Hold each "
                      "for 10 s.",
                      "Filma 5 planos fixos numa rua ou café onde algo atravessa o quadro. Mantém cada um 10 s."},
        },
        {
            .id = MoveID::pan,
            .name = {"Pan", "Panorâmica horizontal (pan)"},
            .symbol = "arrow.left.and.right",
            .difficulty = Difficulty::easy,
            .emotion = {"Connects two things or follows action across space. Smooth feels like looking around; fast "
                        "feels urgent.",
                        "Liga duas coisas ou segue a ação no espaço. Suave é como olhar em volta; rápida transmite "
                        "urgência."},
            .useCases =
                {
                    {ShootType::event,
                     {"Follow the speaker walking across the stage.", "Acompanhar o orador a atravessar o palco."}},
                    {ShootType::wedding,
                     {"Pan from the bride at the door to the groom waiting at the altar.",
                      "Pan da noiva à porta até ao noivo à espera no altar."}},
                    {ShootType::realEstate,
                     {"Slow pan across the living room to show how the spaces connect.",
                      "Pan lenta pela sala para mostrar como os espaços se ligam."}},
                },
            .tools =
                {
                    {GearKind::tripod,
                     {"Tripod with a fluid head: smooth, even rotation.",
                      "Tripé com cabeça fluida: rotação suave e regular."}},
                    {GearKind::gimbal,
                     {"Gimbal, turning from the hips with your feet planted.",
                      "Gimbal, a rodar a partir da anca com os pés fixos."}},
                },
            .settings =
                {
                    {"Shutter at 1/50 for 25p: the natural motion blur hides judder.",
                     "Obturador a 1/50 para 25p: o desfoque de movimento natural disfarça o judder."},
                    {"Level the head with the A7 V's digital level first, or the horizon drifts as you turn.",
                     "Nivela primeiro a cabeça com o nível digital da A7 V, senão o horizonte descai ao rodar."},
                },
            .steps =
                {
                    {"Frame the end position first, then turn back to the start.",
                     "Enquadra primeiro a posição final e depois roda de volta ao início."},
                    {"Hold 2–3 s, pan at a constant speed, hold 2–3 s at the end.",
                     "Segura 2–3 s, faz a pan a velocidade constante, segura 2–3 s no fim."},
                    {"Go slower than feels right: an object should take about 7 s to cross the frame.",
                     "Vai mais devagar do que parece certo: um objeto deve levar cerca de 7 s a atravessar o quadro."},
                },
            .mistakes =
                {
                    {"Panning too fast: the image judders and strobes.",
                     "Fazer a pan depressa demais: a imagem fica aos saltos."},
                    {"Panning across nothing: start and end on something worth seeing.",
                     "Fazer a pan sobre o vazio: começa e acaba em algo que valha a pena ver."},
                },
            .drill = {"Pan between two people standing 3 m apart at three speeds. Find the fastest pan that still "
                      "looks smooth.",
                      "Faz uma pan entre duas pessoas a 3 m uma da outra, a três velocidades. Descobre a pan mais "
                      "rápida que ainda parece suave."},
        },
        {
            .id = MoveID::tilt,
            .name = {"Tilt", "Panorâmica vertical (tilt)"},
            .symbol = "arrow.up.and.down",
            .difficulty = Difficulty::easy,
            .emotion = {"Reveals scale or detail vertically. Tilting up feels like admiration; tilting down feels like "
                        "discovery.",
                        "Revela escala ou detalhe na vertical. Tilt para cima transmite admiração; para baixo, "
                        "descoberta."},
            .useCases =
                {
                    {ShootType::wedding,
                     {"Tilt up from the hem of the dress to the bride's face.",
                      "Tilt da bainha do vestido até ao rosto da noiva."}},
                    {ShootType::realEstate,
                     {"Tilt up from the entrance to show a double-height ceiling.",
                      "Tilt para cima a partir da entrada para mostrar um pé-direito duplo."}},
                    {ShootType::product,
                     {"Tilt down from the logo to the product on the table.",
                      "Tilt para baixo do logótipo até ao produto na mesa."}},
                },
            .tools =
                {
                    {GearKind::tripod,
                     {"Tripod with the tilt lock loosened just enough.",
                      "Tripé com o bloqueio do tilt só um pouco solto."}},
                    {std::nullopt,
                     {"Handheld with the handle, elbows tucked in, tilting from the wrists.",
                      "Na mão com a pega, cotovelos junto ao corpo, a inclinar com os pulsos."}},
                },
            .settings =
                {
                    {"Flip out the A7 V's screen and angle it so you can see the frame from any height.",
                     "Abre o ecrã articulado da A7 V e inclina-o para veres o enquadramento de qualquer altura."},
                },
            .steps =
                {
                    {"Frame the end of the tilt first, then return to the start.",
                     "Enquadra primeiro o fim do tilt e volta ao início."},
                    {"Hold 2 s, tilt at an even speed, hold 2 s at the end.",
                     "Segura 2 s, faz o tilt a velocidade regular, segura 2 s no fim."},
                    {"Keep the horizon straight: only the vertical angle should change.",
                     "Mantém o horizonte direito: só o ângulo vertical deve mudar."},
                },
            .mistakes =
                {
                    {"Tilting with the whole body: the frame drifts sideways.",
                     "Inclinar com o corpo todo: o enquadramento foge para o lado."},
                },
            .drill = {"Tilt up a tall building or tree in 5 s, then tilt down a person from face to shoes. Compare how "
                      "each feels.",
                      "Faz um tilt para cima num edifício alto ou numa árvore em 5 s e depois para baixo numa pessoa, "
                      "do rosto aos sapatos. Compara a sensação."},
        },
        {
            .id = MoveID::pushIn,
            .name = {"Push-in (dolly in)", "Aproximação (dolly in)"},
            .symbol = "arrow.up.right.and.arrow.down.left",
            .difficulty = Difficulty::medium,
            .emotion = {"Emphasis and intimacy: \"this matters, listen\". The most useful emotional move in "
                        "interviews.",
                        "Ênfase e intimidade: \"isto importa, ouve\". O movimento emocional mais útil em entrevistas."},
            .useCases =
                {
                    {ShootType::interview,
                     {"Slow push on the B-cam during the key answer.",
                      "Aproximação lenta na câmara B durante a resposta principal."}},
                    {ShootType::wedding,
                     {"Push toward the couple during the vows.", "Aproximar do casal durante os votos."}},
                    {ShootType::product,
                     {"Push onto the product hero shot.", "Aproximar até ao plano principal do produto."}},
                },
            .tools =
                {
                    {GearKind::slider,
                     {"Slider pointed straight at the subject: perfectly smooth.",
                      "Slider apontado ao sujeito: suavidade perfeita."}},
                    {GearKind::gimbal, {"Gimbal with a slow ninja walk.", "Gimbal com passo de ninja lento."}},
                    {std::nullopt,
                     {"Handheld with SmallRig handle + Active SteadyShot, very short moves only.",
                      "Na mão com pega SmallRig + SteadyShot Ativo, só movimentos curtos."}},
                },
            .settings =
                {
                    {"Wider (24–35mm) exaggerates the move; 70mm makes it subtle.",
                     "Mais aberto (24–35mm) exagera o movimento; 70mm torna-o subtil."},
                    {"Face/eye AF on, so focus follows as distance changes.",
                     "AF de rosto/olho ligado, para o foco acompanhar a mudança de distância."},
                },
            .steps =
                {
                    {"Choose the END frame first, then pull back to the start.",
                     "Escolhe primeiro o enquadramento FINAL e recua para o início."},
                    {"Hold, then push SLOWLY: think 30 cm over 10 seconds for interviews.",
                     "Segura e aproxima DEVAGAR: pensa em 30 cm em 10 segundos para entrevistas."},
                    {"Hold the final frame 2–3 s.", "Segura o enquadramento final 2–3 s."},
                },
            .mistakes =
                {
                    {"Pushing too fast: it looks like a mistake, not a choice.",
                     "Aproximar depressa demais: parece um erro e não uma escolha."},
                    {"Pushing on every shot: save it for moments that matter.",
                     "Aproximar em todos os planos: guarda-o para os momentos importantes."},
                },
            .drill = {"Slider push-in on a friend telling a story. Do 3 speeds and compare which feels best.",
                      "Aproximação em slider a um amigo a contar uma história. Faz 3 velocidades e compara qual "
                      "resulta melhor."},
        },
        {
            .id = MoveID::pullOut,
            .name = {"Pull-out (dolly out)", "Afastamento (dolly out)"},
            .symbol = "arrow.down.left.and.arrow.up.right",
            .difficulty = Difficulty::medium,
            .emotion = {"Context, isolation, or an ending. Revealing the space around someone, or leaving the scene.",
                        "Contexto, isolamento ou final. Revela o espaço à volta de alguém, ou despede-se da cena."},
            .useCases =
                {
                    {ShootType::wedding,
                     {"Pull back from the rings to the couple at the end of the ceremony.",
                      "Afastar das alianças até ao casal no fim da cerimónia."}},
                    {ShootType::realEstate,
                     {"Pull back from a detail to reveal the whole room.",
                      "Afastar de um pormenor para revelar a divisão inteira."}},
                    {ShootType::event,
                     {"Closing shot: pull away from the empty stage.", "Plano final: afastar do palco vazio."}},
                },
            .tools =
                {
                    {GearKind::slider, {"Slider, pulling straight back.", "Slider, a recuar em linha reta."}},
                    {GearKind::gimbal,
                     {"Gimbal, walking backwards slowly with someone guiding you.",
                      "Gimbal, a recuar devagar com alguém a guiar-te."}},
                    {std::nullopt,
                     {"Handheld with SmallRig handle + Active SteadyShot, short moves only.",
                      "Na mão com pega SmallRig + SteadyShot Ativo, só movimentos curtos."}},
                },
            .settings =
                {
                    {"24mm gives the widest reveal; keep face/eye AF on as the distance grows.",
                     "A 24mm a revelação é mais ampla; mantém o AF de rosto/olho ligado enquanto a distância aumenta."},
                },
            .steps =
                {
                    {"Start close on a detail and plan the wide frame you will end on.",
                     "Começa perto de um pormenor e planeia o plano geral onde vais acabar."},
                    {"Check the path behind you before you roll.", "Verifica o caminho atrás de ti antes de gravar."},
                    {"Pull back slowly and hold the final wide 2–3 s.",
                     "Recua devagar e segura o plano geral final 2–3 s."},
                },
            .mistakes =
                {
                    {"Ending on an empty or messy wide: the reveal must show something.",
                     "Acabar num plano geral vazio ou desarrumado: a revelação tem de mostrar algo."},
                },
            .drill = {"Start on a cup of coffee and pull out to reveal the whole table and the people around it. Try 3 "
                      "speeds.",
                      "Começa numa chávena de café e afasta-te até revelar a mesa inteira e as pessoas à volta. "
                      "Experimenta 3 velocidades."},
        },
        {
            .id = MoveID::truck,
            .name = {"Truck / side-track", "Travelling lateral"},
            .symbol = "arrow.right",
            .difficulty = Difficulty::medium,
            .emotion = {"Movement through a world: depth, flow, a sense of passing by. Adds production value to any "
                        "B-roll.",
                        "Movimento através de um mundo: profundidade, fluidez, sensação de passagem. Valoriza qualquer "
                        "B-roll."},
            .useCases =
                {
                    {ShootType::realEstate,
                     {"Slide along the kitchen island to show depth.",
                      "Deslizar ao longo da ilha da cozinha para mostrar profundidade."}},
                    {ShootType::product,
                     {"Side-track along a row of products on a shelf.",
                      "Travelling lateral ao longo de uma fila de produtos numa prateleira."}},
                    {ShootType::interview,
                     {"Slow B-roll slide past the subject at work.",
                      "B-roll com um deslize lento ao lado do entrevistado a trabalhar."}},
                },
            .tools =
                {
                    {GearKind::slider, {"Slider set parallel to the scene.", "Slider paralelo à cena."}},
                    {GearKind::gimbal, {"Gimbal, side-stepping.", "Gimbal, a andar de lado."}},
                },
            .settings =
                {
                    {"24–35mm with something close in the foreground shows the travel best.",
                     "24–35mm com algo perto em primeiro plano mostra melhor a deslocação."},
                },
            .steps =
                {
                    {"Set the slider or your path parallel to the scene and keep the camera's direction fixed.",
                     "Põe o slider ou o teu percurso paralelo à cena e mantém fixa a direção da câmara."},
                    {"Move at a constant speed for 5–10 s, easing in and out at the ends.",
                     "Desloca-te a velocidade constante durante 5–10 s, com arranque e paragem suaves."},
                },
            .mistakes =
                {
                    {"Turning the camera during the move: that is a parallax or a pan, not a truck.",
                     "Rodar a câmara durante o movimento: isso é paralaxe ou pan, não travelling lateral."},
                },
            .drill = {"Slide past a row of objects at different distances for 10 s. Watch the near ones move faster "
                      "than the far ones.",
                      "Desliza ao longo de objetos a distâncias diferentes durante 10 s. Repara como os mais próximos "
                      "passam mais depressa do que os distantes."},
        },
        {
            .id = MoveID::parallax,
            .name = {"Parallax", "Paralaxe"},
            .symbol = "circle.dotted.and.circle",
            .difficulty = Difficulty::medium,
            .emotion = {"Depth and 3D feel: the subject stays put while the world slides past at different speeds. "
                        "Looks expensive.",
                        "Profundidade e sensação 3D: o sujeito fica no lugar e o mundo desliza a velocidades "
                        "diferentes. Parece caro."},
            .useCases =
                {
                    {ShootType::wedding,
                     {"Slide past the couple with flowers in the foreground.",
                      "Deslizar pelo casal com flores em primeiro plano."}},
                    {ShootType::product,
                     {"Slide around a bottle with props in front of it and behind it.",
                      "Deslizar à volta de uma garrafa com adereços à frente e atrás."}},
                    {ShootType::interview,
                     {"Opening B-roll of the subject at their desk.",
                      "B-roll de abertura do entrevistado à secretária."}},
                },
            .tools =
                {
                    {GearKind::slider,
                     {"Slider, panning gently to keep the subject centred.",
                      "Slider, com uma pan suave para manter o sujeito ao centro."}},
                    {GearKind::gimbal,
                     {"Gimbal, side-stepping while turning to keep the subject in place.",
                      "Gimbal, a andar de lado enquanto rodas para manter o sujeito no lugar."}},
                },
            .settings =
                {
                    {"35–50mm with objects in front of and behind the subject gives the clearest layers.",
                     "35–50mm com objetos à frente e atrás do sujeito dá as camadas mais nítidas."},
                },
            .steps =
                {
                    {"Put the A7 V's tracking AF on the subject and start the slide.",
                     "Põe o AF de seguimento da A7 V no sujeito e começa o deslize."},
                    {"As you move sideways, turn so the subject stays in the same spot in the frame.",
                     "Enquanto te deslocas para o lado, roda para o sujeito ficar no mesmo sítio do quadro."},
                },
            .mistakes =
                {
                    {"Nothing in the foreground: without layers there is no parallax to see.",
                     "Nada em primeiro plano: sem camadas não há paralaxe para ver."},
                },
            .drill = {"Put a plant in front of a friend and a lamp behind them. Slide 50 cm while keeping them "
                      "centred.",
                      "Põe uma planta à frente de um amigo e um candeeiro atrás dele. Desliza 50 cm sempre com ele ao "
                      "centro."},
        },
    };
}

} // namespace

// Every call returns a reference to the same list. It stays valid for the whole program because it
// points at a function-local static.
const QList<CameraMove> &MovementLibrary::groupA()
{
    // makeGroupA runs on the first call only, and C++ guarantees that this initialisation happens
    // once, even if several threads call at the same time.
    static const QList<CameraMove> moves = makeGroupA();
    // Later calls skip construction and return the stored list directly.
    return moves;
}
