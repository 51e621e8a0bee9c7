// The last eight camera moves: moving with a subject, arcs and rises, transitions,
// handheld and the dolly zoom. Written for the starter kit (A7 V, Sigma 24-70, SmallRig handle).

#include "MovementLibrary.h"

namespace {

// Builds the eight moves of this group, in the order follow, lead, orbit, boom, reveal, whip pan,
// handheld and dolly zoom, and that order is kept in the list callers get. The anonymous namespace
// gives the function internal linkage, so only this file can call it, and groupB is its only
// caller here. Each entry uses C++20 designated initializers, so the fields must be written in the
// order CameraMove declares them, or the code will not compile. Any CameraMove member left out of
// an entry is default-initialized rather than reported.
QList<CameraMove> makeGroupB()
{
    // Each text value is a pair of strings, English first and Portuguese second, and every entry
    // keeps that order. So name = {"Follow", "Seguimento"} gives "Follow" in the first slot. A use
    // case pairs a ShootType with such a text pair. A tool pairs an optional GearKind with one.
    // Here std::nullopt appears only on tools whose text describes shooting by hand, so those
    // tools need no gear kind. Settings, steps and mistakes are plain lists of text pairs, and
    // drill is a single pair.
    return {
        {
            .id = MoveID::follow,
            .name = {"Follow", "Seguimento"},
            .symbol = "figure.walk",
            .difficulty = Difficulty::medium,
            .emotion = {"We go WITH the subject into the unknown: curiosity, immersion, journey.",
                        "Vamos COM o sujeito para o desconhecido: curiosidade, imersão, viagem."},
            .useCases =
                {
                    {ShootType::wedding,
                     {"Follow the bride walking to the ceremony.", "Seguir a noiva a caminho da cerimónia."}},
                    {ShootType::realEstate,
                     {"Follow the agent through the front door into the house.",
                      "Seguir o agente pela porta de entrada até dentro de casa."}},
                    {ShootType::social,
                     {"Follow someone through a market or a city street.",
                      "Seguir alguém por um mercado ou por uma rua da cidade."}},
                },
            .tools =
                {
                    {GearKind::gimbal,
                     {"Gimbal, a few steps behind, matching their pace.", "Gimbal, uns passos atrás, ao mesmo ritmo."}},
                    {std::nullopt,
                     {"Handheld with the handle + Active SteadyShot, knees bent, ninja walk.",
                      "Na mão com a pega + SteadyShot Ativo, joelhos fletidos, passo de ninja."}},
                },
            .settings =
                {
                    {"Active SteadyShot on when walking handheld (it crops the frame slightly).",
                     "SteadyShot Ativo ligado a andar na mão (recorta ligeiramente o quadro)."},
                    {"Tracking AF on the subject, so focus stays on them.",
                     "AF de seguimento no sujeito, para o foco ficar nele."},
                    {"Stay at 24mm on the Sigma: wide hides the bounce of walking.",
                     "Fica nos 24mm da Sigma: o plano aberto disfarça o balanço dos passos."},
                },
            .steps =
                {
                    {"Stay 1–2 m behind and match their walking speed.",
                     "Fica 1–2 m atrás e acompanha a velocidade a que caminha."},
                    {"Walk heel to toe with bent knees and keep the subject in the same place in the frame.",
                     "Caminha do calcanhar para a ponta com os joelhos fletidos e mantém o sujeito no mesmo sítio do "
                     "quadro."},
                },
            .mistakes =
                {
                    {"Bouncing footsteps: walk softly or use a gimbal.",
                     "Passos aos saltos: caminha com suavidade ou usa um gimbal."},
                },
            .drill = {"Follow a friend for 20 s through a doorway and around a corner without losing the framing.",
                      "Segue um amigo durante 20 s por uma porta e à volta de uma esquina sem perder o "
                      "enquadramento."},
        },
        {
            .id = MoveID::lead,
            .name = {"Lead", "Condução (lead)"},
            .symbol = "figure.walk.motion",
            .difficulty = Difficulty::advanced,
            .emotion = {"We see the subject's face as they move toward us: determination, confidence, purpose.",
                        "Vemos o rosto do sujeito enquanto avança para nós: determinação, confiança, propósito."},
            .useCases =
                {
                    {ShootType::interview,
                     {"Walk-and-talk with the subject on the way to their workplace.",
                      "Conversa a andar com o entrevistado a caminho do local de trabalho."}},
                    {ShootType::wedding,
                     {"Lead the couple as they walk out after the ceremony.",
                      "Recuar à frente do casal quando sai depois da cerimónia."}},
                },
            .tools =
                {
                    {GearKind::gimbal,
                     {"Gimbal, walking backwards with someone guiding you.",
                      "Gimbal, a andar para trás com alguém a guiar-te."}},
                    {std::nullopt,
                     {"Handheld with the handle, short leads on a clear path only.",
                      "Na mão com a pega, só conduções curtas num caminho livre."}},
                },
            .settings =
                {
                    {"Face/eye AF with tracking, so focus holds as they come closer.",
                     "AF de rosto/olho com seguimento, para o foco se manter enquanto se aproxima."},
                },
            .steps =
                {
                    {"Walk the path backwards first and clear any obstacles.",
                     "Percorre primeiro o caminho às arrecuas e tira os obstáculos."},
                    {"Keep the same 1–2 m in front of them; the subject sets the pace.",
                     "Mantém os mesmos 1–2 m à frente; é o sujeito que dita o ritmo."},
                },
            .mistakes =
                {
                    {"Tripping or bumping into things: always have a spotter or a walked path.",
                     "Tropeçar ou bater em coisas: tem sempre alguém a guiar-te ou um percurso já testado."},
                },
            .drill = {"Lead a friend walking toward you for 15 s, keeping their face the same size in the frame.",
                      "Recua à frente de um amigo que caminha para ti durante 15 s, com o rosto sempre do mesmo "
                      "tamanho no quadro."},
        },
        {
            .id = MoveID::orbit,
            .name = {"Orbit / arc", "Órbita / arco"},
            .symbol = "arrow.clockwise.circle",
            .difficulty = Difficulty::advanced,
            .emotion = {"Drama and importance: the world revolves around this person or moment.",
                        "Drama e importância: o mundo gira à volta desta pessoa ou momento."},
            .useCases =
                {
                    {ShootType::wedding,
                     {"Slow orbit around the first dance.", "Órbita lenta à volta da primeira dança."}},
                    {ShootType::product,
                     {"Arc around a product on a table: shows every side.",
                      "Arco à volta de um produto na mesa: mostra todos os lados."}},
                    {ShootType::social,
                     {"Fast 180° orbit as a scroll-stopping hook.",
                      "Órbita rápida de 180° como gancho para parar o scroll."}},
                },
            .tools =
                {
                    {GearKind::gimbal,
                     {"Gimbal, circling at a constant radius.", "Gimbal, a circular com raio constante."}},
                    {std::nullopt,
                     {"Handheld + handle for short arcs (~45°).", "Na mão + pega para arcos curtos (~45°)."}},
                },
            .settings =
                {
                    {"24–35mm, close to the subject, for the strongest background sweep.",
                     "24–35mm, perto do sujeito, para o fundo varrer com mais força."},
                },
            .steps =
                {
                    {"Keep the subject centred; your feet move, your aim stays.",
                     "Mantém o sujeito ao centro; os pés mexem-se, a mira fica."},
                    {"Constant radius and speed: imagine a string tied to the subject.",
                     "Raio e velocidade constantes: imagina um fio preso ao sujeito."},
                },
            .mistakes =
                {
                    {"Changing distance mid-orbit: the subject grows and shrinks.",
                     "Mudar a distância a meio da órbita: o sujeito cresce e encolhe."},
                },
            .drill = {"90° orbit around a chair with an object on it. Without a gimbal, try handheld at 24mm.",
                      "Órbita de 90° à volta de uma cadeira com um objeto. Sem gimbal, tenta na mão a 24mm."},
        },
        {
            .id = MoveID::boom,
            .name = {"Boom / pedestal", "Grua / pedestal"},
            .symbol = "arrow.up.to.line",
            .difficulty = Difficulty::medium,
            .emotion = {"Rising feels uplifting and reveals; lowering feels grounding and intimate.",
                        "Subir transmite elevação e revela; descer transmite proximidade e intimidade."},
            .useCases =
                {
                    {ShootType::realEstate,
                     {"Rise over the kitchen counter to reveal the room.",
                      "Subir por cima da bancada da cozinha para revelar a divisão."}},
                    {ShootType::product,
                     {"Pedestal up the product from base to top.", "Pedestal ao longo do produto, da base ao topo."}},
                    {ShootType::event,
                     {"Rise above the crowd to show the size of the room.",
                      "Subir acima do público para mostrar a dimensão da sala."}},
                },
            .tools =
                {
                    {GearKind::slider,
                     {"Slider set vertically on a stand or tripod.", "Slider na vertical num suporte ou tripé."}},
                    {GearKind::gimbal,
                     {"Gimbal, rising from a crouch to full height.",
                      "Gimbal, a subir de agachado até à altura total."}},
                    {std::nullopt,
                     {"Handheld with the handle, bending the knees, short moves.",
                      "Na mão com a pega, a fletir os joelhos, movimentos curtos."}},
                },
            .settings =
                {
                    {"24mm with a foreground edge (a counter, a railing) makes the rise obvious.",
                     "24mm com uma aresta em primeiro plano (uma bancada, um corrimão) torna a subida evidente."},
                },
            .steps =
                {
                    {"Start low behind the foreground edge and keep the camera level.",
                     "Começa baixo atrás da aresta em primeiro plano e mantém a câmara nivelada."},
                    {"Rise at a constant speed over 4–6 s without tilting, then hold at the top.",
                     "Sobe a velocidade constante durante 4–6 s sem inclinar e segura no topo."},
                },
            .mistakes =
                {
                    {"Tilting instead of rising: the perspective doesn't change and the move loses its effect.",
                     "Inclinar em vez de subir: a perspetiva não muda e o movimento perde o efeito."},
                },
            .drill = {"Boom up from behind a table to reveal a room. Do it with a gimbal and by bending your knees, "
                      "then compare.",
                      "Sobe por trás de uma mesa para revelar uma divisão. Faz com gimbal e a fletir os joelhos, e "
                      "compara."},
        },
        {
            .id = MoveID::reveal,
            .name = {"Reveal (foreground wipe)", "Revelação (cortina de primeiro plano)"},
            .symbol = "rectangle.righthalf.inset.filled",
            .difficulty = Difficulty::medium,
            .emotion = {"Anticipation and surprise: the frame is hidden, then opens on the subject. Also a great "
                        "transition.",
                        "Antecipação e surpresa: o quadro está tapado e depois abre no sujeito. Também uma ótima "
                        "transição."},
            .useCases =
                {
                    {ShootType::wedding,
                     {"Slide past a pillar to reveal the couple.",
                      "Deslizar por trás de uma coluna para revelar o casal."}},
                    {ShootType::realEstate,
                     {"Move past a door frame to open onto the living room.",
                      "Passar por uma ombreira para abrir sobre a sala."}},
                    {ShootType::social,
                     {"Wipe past a hand or an object as a transition between clips.",
                      "Passar por uma mão ou um objeto como transição entre clips."}},
                },
            .tools =
                {
                    {GearKind::slider,
                     {"Slider, starting behind the foreground object.",
                      "Slider, a começar atrás do objeto em primeiro plano."}},
                    {GearKind::gimbal,
                     {"Gimbal, side-stepping past the obstacle.", "Gimbal, a andar de lado para passar o obstáculo."}},
                    {std::nullopt,
                     {"Handheld with the handle, one short sideways step.",
                      "Na mão com a pega, um passo curto para o lado."}},
                },
            .settings =
                {
                    {"Lock AF on the subject with touch tracking on the A7 V's screen, so it doesn't jump to the "
                     "foreground.",
                     "Fixa o AF no sujeito com o seguimento por toque no ecrã da A7 V, para não saltar para o primeiro "
                     "plano."},
                },
            .steps =
                {
                    {"Start with the frame fully covered by a close foreground object.",
                     "Começa com o quadro totalmente tapado por um objeto próximo em primeiro plano."},
                    {"Move sideways at a steady speed until the subject is clear, then hold 2–3 s.",
                     "Desloca-te para o lado a velocidade regular até o sujeito ficar à vista e segura 2–3 s."},
                },
            .mistakes =
                {
                    {"A foreground object too far from the lens: it doesn't wipe the frame.",
                     "Um objeto de primeiro plano longe demais da objetiva: não tapa o quadro."},
                },
            .drill = {"Hide a friend behind a wall or a tree and reveal them with a 1 m sideways move.",
                      "Esconde um amigo atrás de uma parede ou de uma árvore e revela-o com um movimento lateral de "
                      "1 m."},
        },
        {
            .id = MoveID::whipPan,
            .name = {"Whip pan", "Whip pan (pan chicote)"},
            .symbol = "wind",
            .difficulty = Difficulty::medium,
            .emotion = {"Energy, speed, connection. Usually used as an in-camera transition between two shots.",
                        "Energia, velocidade, ligação. Normalmente uma transição feita na câmara entre dois planos."},
            .useCases =
                {
                    {ShootType::social,
                     {"Whip from one outfit or place to the next.", "Whip de um visual ou local para o seguinte."}},
                    {ShootType::event,
                     {"Whip between the speaker and the audience's reaction.",
                      "Whip entre o orador e a reação do público."}},
                },
            .tools =
                {
                    {std::nullopt,
                     {"Handheld with the handle: a quick twist from the hips.",
                      "Na mão com a pega: uma rotação rápida a partir da anca."}},
                    {GearKind::tripod,
                     {"Tripod with the pan lock fully loose.", "Tripé com o bloqueio da pan totalmente solto."}},
                },
            .settings =
                {
                    {"Keep the shutter at 1/50 for 25p so the whip smears into motion blur.",
                     "Mantém o obturador a 1/50 para 25p, para o whip se desfazer em desfoque de movimento."},
                },
            .steps =
                {
                    {"Whip out of the end of shot A and into the start of shot B in the same direction.",
                     "Faz o whip a sair do fim do plano A e a entrar no início do plano B, na mesma direção."},
                    {"Cut in the middle of the blur; keep the speed the same on both sides.",
                     "Corta a meio do desfoque; mantém a mesma velocidade dos dois lados."},
                },
            .mistakes =
                {
                    {"Whipping in different directions on the two shots: the cut jars.",
                     "Fazer o whip em direções diferentes nos dois planos: o corte choca."},
                },
            .drill = {"Shoot two whip pans to the right in two different rooms and join them in the blur.",
                      "Filma dois whip pans para a direita em duas divisões diferentes e junta-os no desfoque."},
        },
        {
            .id = MoveID::handheld,
            .name = {"Handheld (intentional)", "Câmara à mão (intencional)"},
            .symbol = "hand.raised",
            .difficulty = Difficulty::easy,
            .emotion = {"Documentary realism, urgency and intimacy: \"you are there\". Different from accidental "
                        "shake.",
                        "Realismo documental, urgência e intimidade: \"estás lá\". Diferente de tremer por acidente."},
            .useCases =
                {
                    {ShootType::wedding,
                     {"Getting ready: close, intimate moments with the bride and her family.",
                      "Preparativos: momentos próximos e íntimos com a noiva e a família."}},
                    {ShootType::event,
                     {"Backstage and crowd moments with no time to set up.",
                      "Bastidores e momentos no meio do público, sem tempo para montar nada."}},
                    {ShootType::social,
                     {"Behind-the-scenes and vlog-style clips.", "Bastidores e clips ao estilo vlog."}},
                },
            .tools =
                {
                    {std::nullopt,
                     {"SmallRig handle, camera close to the body, Active SteadyShot on.",
                      "Pega SmallRig, câmara junto ao corpo, SteadyShot Ativo ligado."}},
                },
            .settings =
                {
                    {"Active SteadyShot on: it smooths the fine shake but keeps the human feel.",
                     "SteadyShot Ativo ligado: suaviza o tremor fino mas mantém a sensação humana."},
                    {"Stay at 24–35mm: wider hides shake, 70mm exaggerates it.",
                     "Fica entre 24 e 35mm: mais aberto disfarça o tremor, 70mm exagera-o."},
                },
            .steps =
                {
                    {"Hold the camera close to your body with both hands, elbows tucked in.",
                     "Segura a câmara junto ao corpo com as duas mãos e os cotovelos encostados."},
                    {"Move with purpose: follow the action, reframe gently, breathe out slowly.",
                     "Mexe-te com intenção: segue a ação, reenquadra com suavidade, expira devagar."},
                },
            .mistakes =
                {
                    {"Random shake with no intention: it looks like a mistake.",
                     "Tremor aleatório sem intenção: parece um erro."},
                },
            .drill = {"Film a friend cooking for 2 minutes handheld. Stay close, follow their hands and keep them in "
                      "focus.",
                      "Filma um amigo a cozinhar durante 2 minutos com a câmara na mão. Fica perto, segue as mãos e "
                      "mantém-nas focadas."},
        },
        {
            .id = MoveID::dollyZoom,
            .name = {"Dolly zoom (Vertigo)", "Dolly zoom (efeito Vertigo)"},
            .symbol = "scope",
            .difficulty = Difficulty::advanced,
            .emotion = {"Unease, realisation, the world shifting. A strong effect: use rarely.",
                        "Inquietação, revelação, o mundo a mudar. Um efeito forte: usa raramente."},
            .useCases =
                {
                    {ShootType::social,
                     {"A moment of realisation: the background stretches behind the face.",
                      "Um momento de revelação: o fundo estica atrás do rosto."}},
                },
            .tools =
                {
                    {GearKind::slider,
                     {"Slider toward the subject while zooming out on the 24-70.",
                      "Slider em direção ao sujeito enquanto fazes zoom out na 24-70."}},
                    {GearKind::gimbal,
                     {"Gimbal, walking back slowly while zooming in.",
                      "Gimbal, a recuar devagar enquanto fazes zoom in."}},
                },
            .settings =
                {
                    {"Use the Sigma's whole 24–70mm range with face/eye AF on: the wider the range, the stronger the "
                     "effect.",
                     "Usa toda a amplitude 24–70mm da Sigma com o AF de rosto/olho ligado: quanto maior a amplitude, "
                     "mais forte o efeito."},
                },
            .steps =
                {
                    {"Start at 70mm away from the subject, then move in while zooming out so the face keeps its size.",
                     "Começa a 70mm longe do sujeito e aproxima-te enquanto fazes zoom out, para o rosto manter o "
                     "tamanho."},
                    {"Practise until travel and zoom are in sync; 3–4 s is enough.",
                     "Treina até a deslocação e o zoom ficarem sincronizados; 3–4 s chegam."},
                },
            .mistakes =
                {
                    {"The subject changes size: travel and zoom are out of sync.",
                     "O sujeito muda de tamanho: a deslocação e o zoom estão dessincronizados."},
                },
            .drill = {"Stand a friend in front of a long corridor or street and do 5 dolly zooms until the face keeps "
                      "its size.",
                      "Põe um amigo à frente de um corredor ou de uma rua comprida e faz 5 dolly zooms até o rosto "
                      "manter o tamanho."},
        },
    };
}

} // namespace

// Returns a const reference to one list that is shared by every caller, so callers can read the
// moves but cannot change them. Taking the result by reference avoids a new list on each call. The
// reference stays valid after the call returns because it points at a function-local static, not
// at a temporary.
const QList<CameraMove> &MovementLibrary::groupB()
{
    // The function-local static is built by makeGroupB only on the first call. Later calls skip
    // this line and reuse the same list, so the eight entries are constructed once per program
    // run. Since C++11 this one-time initialization is thread-safe: if two threads make the first
    // call at the same time, one builds the list while the other waits. The list is destroyed
    // during normal static destruction at program exit.
    static const QList<CameraMove> moves = makeGroupB();
    // Returns the stored static by reference, so no list is copied here, and repeated calls give
    // the same object with the same order of moves. For example, two calls to groupB yield
    // references that compare equal by address.
    return moves;
}
