// The camera moves as library techniques: each move's description joined with the
// content a move doesn't carry (aliases, definition, comparisons, film examples,
// related ids) and with its demonstration clips.

#include "MovementLibrary.h"
#include "TechniqueLibrary.h"
#include "TechniqueTables.h"

#include <QHash>

namespace {

// Per-move library content that CameraMove doesn't hold. techniqueFor copies each field straight
// into the Technique it builds, except media, which is only a fallback. Every entry in makeExtras
// sets these fields with designated initializers, and C++ requires those in declaration order, so
// reordering the fields here breaks every insert below.
struct MoveExtras {
    // Alternative names, copied as they are into Technique::aliases; any entry may leave it empty.
    QStringList aliases;
    // One definition per move, copied into Technique::definition; each entry below gives it as two
    // strings, English first, then Portuguese.
    L definition;
    // Each Comparison is written as an id string plus a two-language text. The ids are plain
    // strings, so nothing here checks that they name a real move.
    QList<Comparison> compared;
    // Film examples. Pan, tilt, parallax, lead and reveal leave this empty, and their techniques
    // then get an empty inFilm list.
    QList<L> inFilm;
    // Of the fifteen entries, only pushIn and orbit set a video here; every other entry uses
    // TechniqueMedia::none().
    TechniqueMedia media; // used only when the clip table has nothing for the move
    // Ids of related techniques. Links need not go both ways: pushIn lists parallax, but parallax
    // lists only truck and orbit.
    QStringList related;
};

// Called only from extras(), so the table is built once. Each insert is keyed by MoveID, and
// QHash::insert replaces any value already stored under that key. A second insert for the same
// move would therefore quietly overwrite the first, and only the later entry would survive.
QHash<MoveID, MoveExtras> makeExtras()
{
    QHash<MoveID, MoveExtras> extras;
    // lockedOff and handheld compare against each other with mirrored texts, one written from each
    // side.
    extras.insert(
        MoveID::lockedOff,
        {
            .aliases = {"Static", "Fixed cam", "Tripod shot"},
            .definition = {"The camera doesn't move at all: no pan, no tilt, no travel. All the energy comes from what "
                           "happens inside the frame.",
                           "A câmara não se mexe: sem pan, sem tilt, sem deslocação. Toda a energia vem do que "
                           "acontece dentro do quadro."},
            .compared = {{"handheld",
                          {"Handheld adds presence and nervousness; locked-off adds calm and authority.",
                           "A câmara à mão acrescenta presença e nervosismo; o plano fixo acrescenta calma e "
                           "autoridade."}}},
            .inFilm =
                {
                    {"Tokyo Story (1953): Yasujirō Ozu's low, still camera lets everyday life unfold.",
                     "Viagem a Tóquio (1953): a câmara baixa e imóvel de Yasujirō Ozu deixa a vida de todos os dias "
                     "desenrolar-se."},
                    {"The Grand Budapest Hotel (2014): symmetrical, static tableaux.",
                     "Grand Budapest Hotel (2014): quadros simétricos e estáticos."},
                },
            .media = TechniqueMedia::none(),
            .related = {"pan", "handheld"},
        });
    // Pan compares against two moves. Its compared list holds truck then whipPan, and techniqueFor
    // copies them in that order.
    extras.insert(
        MoveID::pan,
        {
            .aliases = {"Pan left", "Pan right", "Panoramic"},
            .definition = {"The camera rotates horizontally on a fixed point, like turning your head left or right.",
                           "A câmara roda na horizontal sobre um ponto fixo, como quando viras a cabeça para a "
                           "esquerda ou direita."},
            .compared =
                {
                    {"truck",
                     {"A truck moves the whole camera sideways, so depth shifts; a pan only turns.",
                      "O travelling lateral desloca a câmara inteira e a profundidade muda; a pan só roda."}},
                    {"whipPan",
                     {"A whip pan is so fast it blurs, usually to cut; a pan stays readable.",
                      "O whip pan é tão rápido que desfoca, normalmente para cortar; a pan mantém-se legível."}},
                },
            .inFilm = {},
            .media = TechniqueMedia::none(),
            .related = {"tilt", "whipPan", "truck"},
        });
    // Tilt and boom compare against each other; both texts turn on the same point, that a tilt
    // only rotates while a boom moves the camera.
    extras.insert(
        MoveID::tilt,
        {
            .aliases = {"Tilt up", "Tilt down"},
            .definition = {"The camera rotates vertically on a fixed point, like nodding your head up or down.",
                           "A câmara roda na vertical sobre um ponto fixo, como acenar com a cabeça."},
            .compared = {{"boom",
                          {"A boom moves the camera up or down; a tilt only turns it, so the perspective stays the "
                           "same.",
                           "A grua sobe ou desce a câmara; o tilt só a roda, e a perspetiva não muda."}}},
            .inFilm = {},
            .media = TechniqueMedia::none(),
            .related = {"pan", "boom"},
        });
    // The fallback clip name "push-in" is spelled with a hyphen, unlike the id "pushIn". It is
    // used only when movementMedia() has no entry under the id string.
    extras.insert(
        MoveID::pushIn,
        {
            .aliases = {"Dolly in", "Push", "Track in"},
            .definition = {"The whole camera travels toward the subject, so the frame tightens while foreground and "
                           "background shift in parallax.",
                           "A câmara inteira avança para o sujeito: o enquadramento aperta e o primeiro plano e o "
                           "fundo deslizam em paralaxe."},
            .compared =
                {
                    {"dollyZoom",
                     {"A dolly zoom combines travel with an opposite zoom to warp the background.",
                      "O dolly zoom junta deslocação e zoom contrário para distorcer o fundo."}},
                    {"pullOut",
                     {"The opposite move: reveals context instead of closing in.",
                      "O movimento oposto: revela contexto em vez de aproximar."}},
                },
            .inFilm = {{"Close Encounters of the Third Kind (1977): Steven Spielberg pushes in on faces at the moment "
                        "of realisation.",
                        "Encontros Imediatos do Terceiro Grau (1977): Steven Spielberg aproxima a câmara dos rostos no "
                        "momento da revelação."}},
            .media = TechniqueMedia::video("push-in"),
            .related = {"pullOut", "dollyZoom", "parallax"},
        });
    // pullOut's single comparison points at pushIn, the reverse of pushIn's comparison with
    // pullOut.
    extras.insert(
        MoveID::pullOut,
        {
            .aliases = {"Dolly out", "Pull back", "Track out"},
            .definition = {"The camera travels away from the subject, revealing the space around it.",
                           "A câmara afasta-se do sujeito e revela o espaço à sua volta."},
            .compared = {{"pushIn",
                          {"The opposite move: closes in on emotion instead of revealing context.",
                           "O movimento oposto: aproxima-se da emoção em vez de revelar contexto."}}},
            .inFilm = {{"Gone with the Wind (1939): the camera pulls back from Scarlett to reveal a station yard full "
                        "of wounded soldiers.",
                        "E Tudo o Vento Levou (1939): a câmara afasta-se de Scarlett e revela uma estação cheia de "
                        "soldados feridos."}},
            .media = TechniqueMedia::none(),
            .related = {"pushIn", "boom"},
        });
    // Truck compares with parallax and with pan, and both of those entries compare back to truck.
    extras.insert(
        MoveID::truck,
        {
            .aliases = {"Dolly left", "Dolly right", "Lateral tracking", "Crab"},
            .definition = {"The camera travels sideways, parallel to the subject or scene, with its direction fixed.",
                           "A câmara desloca-se para o lado, paralela ao sujeito ou à cena, sem mudar de direção."},
            .compared =
                {
                    {"parallax",
                     {"Parallax turns to keep the subject in place; a truck keeps its direction fixed.",
                      "A paralaxe roda para manter o sujeito no lugar; o travelling lateral mantém a direção fixa."}},
                    {"pan",
                     {"A pan turns on the spot with no change of perspective; a truck travels and shows depth.",
                      "A pan roda no lugar sem mudar a perspetiva; o travelling lateral desloca-se e mostra "
                      "profundidade."}},
                },
            .inFilm =
                {
                    {"The Life Aquatic with Steve Zissou (2004): a side-track through a cut-away of the whole ship.",
                     "Um Peixe Fora de Água (2004): um travelling lateral pelo corte do navio inteiro."},
                    {"La La Land (2016): the opening number travels sideways along a freeway traffic jam.",
                     "La La Land: Melodia de Amor (2016): o número de abertura desloca-se de lado ao longo de um "
                     "engarrafamento na autoestrada."},
                },
            .media = TechniqueMedia::none(),
            .related = {"parallax", "pan"},
        });
    // Parallax compares with orbit and truck; orbit's only comparison points back to parallax.
    extras.insert(
        MoveID::parallax,
        {
            .aliases = {"Parallax slide", "Arc slide"},
            .definition = {"The camera moves sideways while rotating to keep the subject in place, so foreground and "
                           "background slide past at different speeds.",
                           "A câmara desloca-se para o lado enquanto roda para manter o sujeito no lugar, e o primeiro "
                           "plano e o fundo deslizam a velocidades diferentes."},
            .compared =
                {
                    {"orbit",
                     {"An orbit circles the subject at a constant distance; parallax is a short slide.",
                      "A órbita circula o sujeito a distância constante; a paralaxe é um deslize curto."}},
                    {"truck",
                     {"A truck keeps its direction fixed; parallax turns to hold the subject.",
                      "O travelling lateral mantém a direção fixa; a paralaxe roda para segurar o sujeito."}},
                },
            .inFilm = {},
            .media = TechniqueMedia::none(),
            .related = {"truck", "orbit"},
        });
    // Follow and lead each compare with the other, and each lists the other in related.
    extras.insert(
        MoveID::follow,
        {
            .aliases = {"Tracking shot", "Follow shot", "Steadicam follow"},
            .definition = {"The camera moves behind the subject, travelling with them at their pace.",
                           "A câmara segue atrás do sujeito e desloca-se com ele, ao seu ritmo."},
            .compared = {{"lead",
                          {"A lead walks backwards in front and shows the face; a follow stays behind and shows where "
                           "they go.",
                           "A condução recua à frente e mostra o rosto; o seguimento fica atrás e mostra para onde "
                           "vai."}}},
            .inFilm = {{"Goodfellas (1990): the Copacabana shot follows the couple through the kitchen into the club.",
                        "Tudo Bons Rapazes (1990): o plano do Copacabana segue o casal pela cozinha até dentro do "
                        "clube."}},
            .media = TechniqueMedia::none(),
            .related = {"lead", "handheld"},
        });
    // Lead has a single related id and no film examples.
    extras.insert(MoveID::lead,
                  {
                      .aliases = {"Leading shot", "Reverse tracking"},
                      .definition = {"The camera moves backwards in front of the subject as they walk toward it.",
                                     "A câmara recua à frente do sujeito enquanto este caminha na sua direção."},
                      .compared = {{"follow",
                                    {"A follow stays behind the subject; a lead walks in front and shows their face.",
                                     "O seguimento fica atrás do sujeito; a condução vai à frente e mostra o rosto."}}},
                      .inFilm = {},
                      .media = TechniqueMedia::none(),
                      .related = {"follow"},
                  });
    // The second entry with a video fallback. Here the clip name "orbit" is spelled the same as
    // the id.
    extras.insert(
        MoveID::orbit,
        {
            .aliases = {"Arc", "Arc left", "Arc right", "360 orbit"},
            .definition = {"The camera circles around the subject at a constant distance, keeping it centred.",
                           "A câmara circula à volta do sujeito a uma distância constante, sempre com ele ao centro."},
            .compared = {{"parallax",
                          {"Parallax is a subtle slide; an orbit is a full arc.",
                           "A paralaxe é um deslize subtil; a órbita é um arco completo."}}},
            .inFilm =
                {
                    {"The Avengers (2012): the camera circles the team as they assemble for battle.",
                     "Os Vingadores (2012): a câmara circula a equipa quando se junta para a batalha."},
                    {"Bad Boys II (2003): Michael Bay's low-angle 360° orbit around the heroes, his signature shot.",
                     "Bad Boys II (2003): a órbita de 360° em contrapicado de Michael Bay à volta dos heróis, a sua "
                     "imagem de marca."},
                },
            .media = TechniqueMedia::video("orbit"),
            .related = {"parallax", "follow"},
        });
    // Boom lists reveal in related, and reveal lists boom back.
    extras.insert(
        MoveID::boom,
        {
            .aliases = {"Pedestal", "Crane up", "Crane down", "Jib"},
            .definition = {"The camera physically rises or lowers while keeping its orientation, like an elevator.",
                           "A câmara sobe ou desce fisicamente sem mudar de orientação, como um elevador."},
            .compared = {{"tilt",
                          {"A tilt only turns the camera; a boom moves it, so foreground and background shift.",
                           "O tilt só roda a câmara; a grua desloca-a, e o primeiro plano e o fundo mudam."}}},
            .inFilm = {{"Citizen Kane (1941): the camera rises from the opera stage up to two stagehands high in the "
                        "flies.",
                        "O Mundo a Seus Pés (1941): a câmara sobe do palco da ópera até dois maquinistas lá no alto "
                        "da teia."}},
            .media = TechniqueMedia::none(),
            .related = {"tilt", "reveal"},
        });
    // Reveal has three related ids. whipPan lists reveal back, and so does boom; truck does not.
    extras.insert(
        MoveID::reveal,
        {
            .aliases = {"Foreground wipe", "Reveal shot"},
            .definition = {"The camera moves past something in the foreground to uncover the subject or scene.",
                           "A câmara passa por algo em primeiro plano para revelar o sujeito ou a cena."},
            .compared = {{"truck",
                          {"A truck simply travels sideways; a reveal uses a foreground object to hide, then show, "
                           "the subject.",
                           "O travelling lateral só se desloca para o lado; a revelação usa um objeto em primeiro "
                           "plano para esconder e depois mostrar o sujeito."}}},
            .inFilm = {},
            .media = TechniqueMedia::none(),
            .related = {"truck", "boom", "whipPan"},
        });
    // The whip pan compares only with pan. Pan compares back to whipPan and also lists it in
    // related.
    extras.insert(
        MoveID::whipPan,
        {
            .aliases = {"Swish pan", "Flash pan", "Whip tilt"},
            .definition = {"A pan so fast the image smears into motion blur, often used to cut between two shots.",
                           "Uma pan tão rápida que a imagem se desfaz em desfoque de movimento, muitas vezes usada "
                           "para cortar entre dois planos."},
            .compared = {{"pan",
                          {"A pan stays readable; a whip pan is so fast it blurs and usually works as a cut.",
                           "A pan mantém-se legível; o whip pan é tão rápido que desfoca e costuma servir de corte."}}},
            .inFilm = {{"Whiplash (2014): whip pans snap between the drummer and the band leader.",
                        "Whiplash - Nos Limites (2014): whip pans rápidos entre o baterista e o maestro."}},
            .media = TechniqueMedia::none(),
            .related = {"pan", "reveal"},
        });
    // The mirror of lockedOff: the same two texts, with the sides swapped.
    extras.insert(
        MoveID::handheld,
        {
            .aliases = {"Hand-held", "Run and gun", "Shoulder-mounted"},
            .definition =
                {"The camera is held by the operator without a stabiliser, so natural human movement is part "
                 "of the image.",
                 "A câmara é segurada pelo operador sem estabilizador, e o movimento humano natural faz parte "
                 "da imagem."},
            .compared = {{"lockedOff",
                          {"A locked-off shot adds calm and authority; handheld adds presence and nervousness.",
                           "O plano fixo acrescenta calma e autoridade; a câmara à mão acrescenta presença e "
                           "nervosismo."}}},
            .inFilm =
                {
                    {"Saving Private Ryan (1998): handheld chaos on Omaha Beach.",
                     "O Resgate do Soldado Ryan (1998): o caos na praia de Omaha, com a câmara à mão."},
                    {"The Bourne Ultimatum (2007): restless handheld through the Waterloo station sequence.",
                     "Ultimato (2007): câmara à mão inquieta na sequência da estação de Waterloo."},
                },
            .media = TechniqueMedia::none(),
            .related = {"follow", "lockedOff"},
        });
    // dollyZoom relates to pushIn and pullOut. pushIn compares back to it, but pullOut's lists
    // don't mention dollyZoom.
    extras.insert(
        MoveID::dollyZoom,
        {
            .aliases = {"Vertigo effect", "Zolly", "Contra-zoom"},
            .definition = {"The camera moves toward or away from the subject while zooming the opposite way, so the "
                           "subject stays the same size and the background stretches or squeezes.",
                           "A câmara aproxima-se ou afasta-se enquanto faz zoom no sentido contrário: o sujeito mantém "
                           "o tamanho e o fundo estica ou encolhe."},
            .compared = {{"pushIn",
                          {"A push-in only travels; a dolly zoom adds an opposite zoom that warps the background.",
                           "A aproximação só se desloca; o dolly zoom junta um zoom contrário que distorce o fundo."}}},
            .inFilm =
                {
                    {"Vertigo (1958): Alfred Hitchcock's bell-tower stairwell shot gave the effect its name.",
                     "A Mulher Que Viveu Duas Vezes (1958): o plano da escada da torre de Alfred Hitchcock deu nome ao "
                     "efeito."},
                    {"Jaws (1975): Brody on the beach at the moment he sees the attack.",
                     "Tubarão (1975): Brody na praia no momento em que vê o ataque."},
                },
            .media = TechniqueMedia::none(),
            .related = {"pushIn", "pullOut"},
        });
    // The hash is returned by value; the function-local static in extras() keeps this single
    // result for the rest of the program.
    return extras;
}

// Function-local static: the table is built on the first call, and C++ guarantees that this first
// initialisation runs once, even with concurrent callers. Every later call returns a reference to
// the same hash.
const QHash<MoveID, MoveExtras> &extras()
{
    static const QHash<MoveID, MoveExtras> table = makeExtras();
    return table;
}

// Joins one CameraMove with its extras and with the shared clip table to make one Technique. The
// two lookups use different keys: extras by the MoveID, clips by the string rawValue gives for it.
Technique techniqueFor(const CameraMove &move)
{
    // This string keys the clip-table lookup and also becomes Technique::id.
    const QString id = rawValue(move.id);
    // Every move has extras; a missing entry still yields a usable technique.
    const MoveExtras extra = extras().value(move.id);
    // constFind only looks the id up; it never inserts a default entry the way operator[] can on a
    // non-const hash.
    const auto clips = TechniqueLibrary::movementMedia().constFind(id);
    // hasClips decides both media and variants, so the two always come from the same source.
    const bool hasClips = clips != TechniqueLibrary::movementMedia().constEnd();

    // Designated initializers again, so they must stay in Technique's declaration order. Three
    // fields are renamed on the way: emotion becomes narrative, steps becomes howItWorks and
    // useCases becomes whenToUse. For pushIn with a clip-table entry, the technique gets that
    // entry's clip and variants; without one, it gets video("push-in") and no variants. lockedOff
    // without an entry gets none() and no variants.
    return {
        .id = id,
        .category = TechniqueCategory::movement,
        .name = move.name,
        .aliases = extra.aliases,
        .definition = extra.definition,
        .narrative = move.emotion,
        .howItWorks = move.steps,
        .whenToUse = move.useCases,
        .comparedWith = extra.compared,
        .inFilm = extra.inFilm,
        .mistakes = move.mistakes,
        .settings = move.settings,
        .tools = move.tools,
        .drill = move.drill,
        // The clip table wins outright, even where both name the same clip.
        .media = hasClips ? TechniqueMedia::video(clips->clip) : extra.media,
        .variants = hasClips ? clips->variants : QList<MediaVariant>{},
        .moveID = move.id,
        .related = extra.related,
        .difficulty = move.difficulty,
    };
}

} // namespace

// Converts every move from MovementLibrary::all(), in the order given, by running techniqueFor on
// each. The list is built on the first call only, so later changes to the library or the clip
// table never reach it.
const QList<Technique> &MovementTechniques::all()
{
    // An immediately invoked lambda lets a loop fill a static const; C++ runs this initialisation
    // once, even under concurrent first calls.
    static const QList<Technique> techniques = [] {
        QList<Technique> list;
        // One technique per move. Nothing removes duplicates, so a move listed twice would appear
        // twice.
        for (const CameraMove &move : MovementLibrary::all())
            list.append(techniqueFor(move));
        return list;
    }();
    return techniques;
}
