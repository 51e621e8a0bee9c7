/*
 * Defines four lessons, composition, lenses, focus and lighting, each tagged for both the video
 * and the photo course through its modes list. Each accessor builds one Lesson in a function-local
 * static const on its first call and then returns a reference to that same object, so each table
 * is built once and never copied or changed through these functions. A Lesson bundles a bilingual
 * title and summary, an icon name string, the course modes, a list of cards, a quiz and a drill.
 * In every text pair here the English comes first and the Portuguese second. Each card names a
 * visual and an optional camera tip.
 */
#include "LessonTables.h"

using namespace LessonTables;

// Lessons listed in both the video and the photo course.

const Lesson &LessonsShared::composition()
{
    // The designated initializers must follow the order in which Lesson declares its members, as
    // C++20 requires, so id, title, summary, symbol, modes, cards, quiz and drill cannot be
    // shuffled here without a compile error. Long bodies are split into adjacent string literals
    // that the compiler joins into one string, so the space between two words has to sit at the
    // end of one piece; without it the words run together. Each of the four quiz entries has three
    // options, and answer is a zero-based index into them: answer = 1 in the first question picks
    // "Upper third line".
    static const Lesson lesson = {
        .id = LessonIDs::composition,
        .title = {"Composition & shot sizes", "Composição e tamanhos de plano"},
        .summary = {"Shot sizes, thirds, headroom and angles: the grammar of every frame.",
                    "Tamanhos de plano, terços, espaço acima da cabeça e ângulos: a gramática de cada "
                    "enquadramento."},
        .symbol = "squareshape.split.3x3",
        .modes = {AppMode::video, AppMode::photo},
        .cards =
            {
                {
                    .title = {"Shot sizes", "Tamanhos de plano"},
                    .body = {"A wide shows where we are, a medium shows what people do, a close-up shows what they "
                             "feel. From extreme wide to extreme close-up, change size between shots so that every "
                             "cut adds something.",
                             "O plano geral mostra onde estamos, o médio mostra o que as pessoas fazem, o grande "
                             "plano mostra o que sentem. Do muito geral ao muito grande plano, muda de tamanho entre "
                             "planos para que cada corte acrescente alguma coisa."},
                    .visual = diagram(LessonDiagram::shotSizes),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Thirds, headroom, lead room", "Terços, espaço acima da cabeça, espaço à frente"},
                    .body = {"Put the eyes on the upper third line, not in the centre. Leave a little space above "
                             "the head: too much makes the person sink. Leave lead room on the side they look or "
                             "move toward.",
                             "Põe os olhos na linha do terço superior, não no centro. Deixa um pouco de espaço acima "
                             "da cabeça: espaço a mais faz a pessoa afundar-se. Deixa espaço à frente do lado para "
                             "onde a pessoa olha ou se move."},
                    .visual = diagram(LessonDiagram::thirds),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Angle changes power", "O ângulo muda o poder"},
                    .body = {"At eye level the camera feels neutral and honest. A low angle looking up makes a "
                             "subject look strong; a high angle looking down makes them look small or vulnerable. "
                             "Choose the height on purpose.",
                             "À altura dos olhos a câmara parece neutra e honesta. Um contrapicado, de baixo para "
                             "cima, torna o sujeito forte; um picado, de cima para baixo, torna-o pequeno ou "
                             "vulnerável. Escolhe a altura de propósito."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Don't crop at the joints", "Não cortes nas articulações"},
                    .body = {"A frame edge at the neck, elbows, wrists, knees or ankles looks like a mistake. Crop "
                             "between joints instead: mid-chest, waist or mid-thigh.",
                             "Um limite do quadro no pescoço, cotovelos, pulsos, joelhos ou tornozelos parece um "
                             "erro. Corta entre as articulações: a meio do peito, na cintura ou a meio da coxa."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
            },
        .quiz =
            {
                {
                    .question = {"Where do the eyes go in a medium close-up?",
                                 "Onde ficam os olhos num plano médio aproximado?"},
                    .options = {{"Frame centre", "Centro do quadro"},
                                {"Upper third line", "Linha do terço superior"},
                                {"Bottom third", "Terço inferior"}},
                    .answer = 1,
                    .why = {"The upper third keeps natural headroom.",
                            "O terço superior mantém um espaço natural acima da cabeça."},
                },
                {
                    .question = {"Someone looks to the right of frame. Where do you leave space?",
                                 "Alguém olha para a direita do quadro. Onde deixas espaço?"},
                    .options = {{"Left", "À esquerda"}, {"Right", "À direita"}, {"Above", "Em cima"}},
                    .answer = 1,
                    .why = {"Lead (look) room goes where they look.",
                            "O espaço à frente (do olhar) fica do lado para onde a pessoa olha."},
                },
                {
                    .question = {"A low angle on a CEO makes them look…", "Um contrapicado num CEO fá-lo parecer…"},
                    .options = {{"Powerful", "Poderoso"}, {"Small", "Pequeno"}, {"Neutral", "Neutro"}},
                    .answer = 0,
                    .why = {"Looking up at someone adds stature.", "Olhar alguém de baixo para cima dá-lhe estatura."},
                },
                {
                    .question = {"Which crop looks accidental?", "Que corte parece acidental?"},
                    .options = {{"Mid-chest", "A meio do peito"},
                                {"At the knees", "Nos joelhos"},
                                {"Mid-thigh", "A meio da coxa"}},
                    .answer = 1,
                    .why = {"Joints make the cut feel like a mistake.",
                            "Cortar numa articulação faz o corte parecer um erro."},
                },
            },
        .drill =
            {
                .task = {"Capture a person in 6 shot sizes, from extreme wide to extreme close-up, using thirds and "
                         "lead room.",
                         "Capta uma pessoa em 6 tamanhos de plano, do muito geral ao muito grande plano, usando terços "
                         "e espaço à frente."},
                .checklist =
                    {
                        {"Six distinct sizes", "Seis tamanhos distintos"},
                        {"Eyes on the upper third", "Olhos no terço superior"},
                        {"No crops at joints", "Sem cortes nas articulações"},
                    },
                .techniques = {},
            },
    };
    // Returning a reference to the static avoids rebuilding or copying the nested cards, quiz and
    // drill on every call. The object lives until the program exits, so a caller may keep the
    // reference. A function-local static is initialised once, on the first call, and concurrent
    // first calls wait for that one initialisation. It is also built only when first asked for, so
    // it does not depend on the order in which globals in other files are set up.
    return lesson;
}

// Three cards here against four in composition(): the number of cards, quiz questions and
// checklist items is chosen per lesson and need not match. The first and third cards attach
// CameraTip::focal and CameraTip::aperture, while the middle card about subject distance has no
// visual and no tip.
const Lesson &LessonsShared::lenses()
{
    // The depth-of-field card uses LessonDiagram::depthOfField, which focus() also shows, so a
    // change to that diagram reaches both lessons. The first quiz writes its options with L(...)
    // rather than two-string pairs, and its answer = 2 picks the third option, "70–85mm". In the
    // third question the why claims f/1.4 is three stops brighter than f/4: the full-stop sequence
    // f/1.4, f/2, f/2.8, f/4 has three steps, and the aperture card says each halves the light, so
    // 2 × 2 × 2 = 8 times the light. If options are reordered, answer and why must move with them.
    static const Lesson lesson = {
        .id = LessonIDs::lenses,
        .title = {"Lenses & focal length", "Objetivas e distância focal"},
        .summary = {"Why 24mm and 70mm tell different stories, and when to open up.",
                    "Porque 24mm e 70mm contam histórias diferentes, e quando abrir a abertura."},
        .symbol = "camera.aperture",
        .modes = {AppMode::video, AppMode::photo},
        .cards =
            {
                {
                    .title = {"Wide vs long", "Larga vs longa"},
                    .body = {"Wide lenses (16–35mm) show space, exaggerate depth and suit movement. Long lenses "
                             "(70mm+) flatten the background and flatter faces.",
                             "Objetivas largas (16–35mm) mostram espaço, exageram a profundidade e servem o "
                             "movimento. Longas (70mm+) achatam o fundo e favorecem rostos."},
                    .visual = diagram(LessonDiagram::focalLengths),
                    .tip = CameraTip::focal,
                },
                {
                    .title = {"Distance changes faces", "A distância muda os rostos"},
                    .body = {"It is the distance, not the lens, that shapes a face. Close up with a wide lens, the "
                             "nose grows and the ears shrink; from further back at 70–85mm, features look natural "
                             "and the background comes closer. For portraits, step back and zoom in.",
                             "É a distância, não a objetiva, que molda o rosto. De perto com uma objetiva larga, o "
                             "nariz cresce e as orelhas encolhem; mais de longe, a 70–85mm, os traços ficam naturais "
                             "e o fundo aproxima-se. Em retratos, recua e aproxima com o zoom."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Aperture and depth of field", "Abertura e profundidade de campo"},
                    .body = {"A small f-number (f/1.4–2.8) lets in more light and blurs the background; a larger one "
                             "(f/5.6–8) keeps more in focus. Each full stop, such as f/2.8 to f/4, halves the light. "
                             "Moving closer or using a longer lens also makes the sharp zone thinner.",
                             "Um número f pequeno (f/1,4–2,8) deixa entrar mais luz e desfoca o fundo; um maior "
                             "(f/5,6–8) mantém mais coisas em foco. Cada stop inteiro, como de f/2,8 para f/4, corta "
                             "a luz para metade. Aproximar-te ou usar uma objetiva mais longa também estreita a zona "
                             "nítida."},
                    .visual = diagram(LessonDiagram::depthOfField),
                    .tip = CameraTip::aperture,
                },
            },
        .quiz =
            {
                {
                    .question = {"Most flattering focal length for a head-and-shoulders portrait?",
                                 "Distância focal mais favorável para um retrato de cabeça e ombros?"},
                    .options = {L("16mm"), L("24mm"), L("70–85mm")},
                    .answer = 2,
                    .why = {"Longer focal lengths from further away avoid distortion.",
                            "Distâncias focais mais longas, usadas de mais longe, evitam a distorção."},
                },
                {
                    .question = {"To make a small room look bigger, use…",
                                 "Para uma divisão pequena parecer maior, usa…"},
                    .options = {{"A wide lens", "Uma objetiva larga"},
                                {"A telephoto", "Uma teleobjetiva"},
                                {"Digital zoom", "O zoom digital"}},
                    .answer = 0,
                    .why = {"Wide lenses exaggerate space.", "As objetivas largas exageram o espaço."},
                },
                {
                    .question = {"f/1.4 compared with f/4 gives…", "f/1.4 comparado com f/4 dá…"},
                    .options = {{"More depth of field", "Mais profundidade de campo"},
                                {"A softer background and more light", "Um fundo mais suave e mais luz"},
                                {"Less light", "Menos luz"}},
                    .answer = 1,
                    .why = {"f/1.4 is three stops brighter with much shallower focus.",
                            "f/1,4 é três stops mais luminoso, com uma zona nítida muito mais curta."},
                },
            },
        .drill =
            {
                .task = {"Frame the same head-and-shoulders shot at 24mm, 50mm and 70mm, moving your feet to keep the "
                         "size. Compare faces and backgrounds.",
                         "Enquadra o mesmo plano de cabeça e ombros a 24mm, 50mm e 70mm e mexe os pés para manter o "
                         "tamanho. Compara rostos e fundos."},
                .checklist =
                    {
                        {"Same subject size in all three", "Mesmo tamanho do sujeito nos três"},
                        {"I can see the background compress at 70mm", "Vejo o fundo comprimir a 70mm"},
                        {"I know which I'd use for an interview", "Sei qual usaria numa entrevista"},
                    },
                .techniques = {},
            },
    };
    // Each call hands back the same object at the same address. After the first call, the only
    // work is the check that the static is already built.
    return lesson;
}

// Four cards but three quiz questions and three checklist items. The last card covers a photo-only
// technique inside a lesson whose modes include both video and photo.
const Lesson &LessonsShared::focus()
{
    // Only the first and last cards attach tips, CameraTip::autofocus and CameraTip::photoAF; the
    // middle two carry std::nullopt. The second card reuses LessonDiagram::depthOfField from
    // lenses(). The second question mixes an L(...) option with two-string pairs in the same
    // options list. Quiz answers are 1, 1 and 0: for the group-at-f/1.4 question, answer 0 selects
    // "Depth of field too thin", and its why, "Stop down to f/4–5.6", is the advice shown after
    // that choice. The Portuguese text writes most f-numbers with a decimal comma while the
    // English keeps a point.
    static const Lesson lesson = {
        .id = LessonIDs::focus,
        .title = {"Focus & autofocus", "Foco e autofoco"},
        .summary = {"Let modern AF do the work, and know when to take over.",
                    "Deixa o AF moderno trabalhar, e sabe quando assumir o controlo."},
        .symbol = "scope",
        .modes = {AppMode::video, AppMode::photo},
        .cards =
            {
                {
                    .title = {"Continuous AF with eye detection", "AF contínuo com deteção de olhos"},
                    .body = {"Modern face and eye detection keeps moving people sharp better than most hands can. "
                             "Use continuous AF (AF-C) with subject tracking, start it on the person and let the "
                             "camera follow. Check that the box stays on the nearer eye.",
                             "A deteção de rostos e olhos atual mantém pessoas em movimento nítidas melhor do que a "
                             "maioria das mãos. Usa AF contínuo (AF-C) com seguimento de sujeito, começa na pessoa e "
                             "deixa a câmara seguir. Confirma que a caixa fica no olho mais próximo."},
                    .visual = LessonVisual::none(),
                    .tip = CameraTip::autofocus,
                },
                {
                    .title = {"Thin focus at wide apertures", "Foco fino com aberturas grandes"},
                    .body = {"At f/1.4–2.8 close up, only a few centimetres are sharp. Stop down a little for moving "
                             "subjects or groups.",
                             "A f/1.4–2,8 de perto, só alguns centímetros estão nítidos. Fecha um pouco para sujeitos "
                             "em movimento ou grupos."},
                    .visual = diagram(LessonDiagram::depthOfField),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Manual focus has its moments", "O foco manual tem o seu momento"},
                    .body = {"Take over when AF can't guess what matters: through glass or leaves, in very low light, "
                             "for products and macro, or for a planned focus pull. Turn on focus peaking, magnify to "
                             "check, and mark where the pull starts and ends.",
                             "Assume o controlo quando o AF não adivinha o que importa: através de vidro ou folhas, "
                             "com muito pouca luz, em produtos e macro, ou numa passagem de foco planeada. Liga o "
                             "focus peaking, amplia para confirmar e marca onde a passagem começa e acaba."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Back-button focus (photo)", "Foco pelo botão traseiro (foto)"},
                    .body = {"Move focusing off the shutter button onto a button at the back. Hold it to track a "
                             "moving subject, let go to keep focus locked while you recompose, and the shutter "
                             "button only takes the picture.",
                             "Passa o foco do disparador para um botão na traseira. Mantém-no premido para seguir um "
                             "sujeito em movimento, larga-o para o foco ficar bloqueado enquanto recompões, e o "
                             "disparador só tira a fotografia."},
                    .visual = LessonVisual::none(),
                    .tip = CameraTip::photoAF,
                },
            },
        .quiz =
            {
                {
                    .question = {"Interview at f/2.8: AF keeps jumping to the background. Fix?",
                                 "Entrevista a f/2.8: o AF salta para o fundo. Solução?"},
                    .options = {{"Wider aperture", "Abertura maior"},
                                {"Eye AF + slower subject switching, or manual focus",
                                 "AF de olho + troca de sujeito mais lenta, ou foco manual"},
                                {"Higher ISO", "ISO mais alto"}},
                    .answer = 1,
                    .why = {"Lock on the subject or take manual control.",
                            "Prende o foco no sujeito ou assume o controlo manual."},
                },
                {
                    .question = {"Best tool for checking manual focus?",
                                 "Melhor ferramenta para verificar o foco manual?"},
                    .options = {L("Zebras"),
                                {"Focus peaking + magnify", "Focus peaking + ampliação"},
                                {"Histogram", "Histograma"}},
                    .answer = 1,
                    .why = {"Peaking highlights sharp edges; magnify confirms.",
                            "O peaking realça as arestas nítidas; a ampliação confirma."},
                },
                {
                    .question = {"A group of 6 at f/1.4 has soft faces in the back. Why?",
                                 "Um grupo de 6 a f/1,4 tem rostos desfocados atrás. Porquê?"},
                    .options = {{"Depth of field too thin", "Profundidade de campo demasiado curta"},
                                {"Shutter too slow", "Obturador demasiado lento"},
                                {"Wrong WB", "WB errado"}},
                    .answer = 0,
                    .why = {"Stop down to f/4–5.6 for groups.", "Fecha para f/4–5,6 em grupos."},
                },
            },
        .drill =
            {
                .task = {"Have a friend walk toward you at your widest aperture. Shoot once with eye-tracking AF, "
                         "once with manual focus. Check sharpness.",
                         "Pede a um amigo para caminhar na tua direção com a abertura máxima. Grava uma vez com AF de "
                         "olho, outra com foco manual. Verifica a nitidez."},
                .checklist =
                    {
                        {"Eye AF stayed on the eyes", "O AF de olho ficou nos olhos"},
                        {"I used peaking/magnify for manual", "Usei peaking/ampliação no manual"},
                        {"I know my AF settings for interviews", "Sei as minhas definições de AF para entrevistas"},
                    },
                .techniques = {},
            },
    };
    // The static is initialised once, on the first call, and the same object is returned from then
    // on. Nothing in this function can change the lesson after that first call.
    return lesson;
}

// The only lesson in this file with no diagram on its first card. It has four cards and four quiz
// questions, and its three checklist items match the three window directions named in the drill
// task.
const Lesson &LessonsShared::lighting()
{
    // The second card is the only one with a diagram, LessonDiagram::threePoint. The window-light
    // card attaches CameraTip::whiteBalance, the same tip that LessonsVideo::colour() attaches, so
    // editing that tip changes what both lessons show. All four answers are 1, the middle of three
    // options. In the key-to-fill question the why says fill sits at about half the key, which
    // matches L("2:1") at index 1, not 1:1 at index 0 or 16:1 at index 2. The "~45°" in the
    // three-point body is text and is not checked or computed.
    static const Lesson lesson = {
        .id = LessonIDs::lighting,
        .title = {"Lighting people", "Iluminar pessoas"},
        .summary = {"Soft vs hard, direction, three-point and window light.",
                    "Luz suave vs dura, direção, três pontos e luz de janela."},
        .symbol = "lightbulb",
        .modes = {AppMode::video, AppMode::photo},
        .cards =
            {
                {
                    .title = {"Soft vs hard", "Suave vs dura"},
                    .body = {"A source that is big next to the subject (a softbox, a window, an overcast sky) wraps "
                             "around the face with gentle shadows. A small or distant one (a bare LED, the midday "
                             "sun) casts hard, sharp-edged shadows. Bigger and closer is softer.",
                             "Uma fonte grande em relação ao sujeito (softbox, janela, céu nublado) envolve o rosto "
                             "com sombras suaves. Uma fonte pequena ou distante (LED nu, sol do meio-dia) faz sombras "
                             "duras e bem marcadas. Maior e mais perto é mais suave."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Three-point lighting", "Iluminação de três pontos"},
                    .body = {"Key at ~45° and slightly above the eyes; fill on the other side at about half the "
                             "strength; backlight behind to separate from the background.",
                             "Principal a ~45° e um pouco acima dos olhos; enchimento do outro lado a cerca de metade "
                             "da intensidade; contraluz atrás para separar do fundo."},
                    .visual = diagram(LessonDiagram::threePoint),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Short side looks better", "O lado curto fica melhor"},
                    .body = {"Turn the face slightly away from the camera and light the side turned away from the "
                             "lens, the short side. The side nearer the camera falls into shadow, which slims the "
                             "face and adds depth; lighting the broad side flattens it.",
                             "Vira o rosto ligeiramente para longe da câmara e ilumina o lado mais afastado da "
                             "objetiva, o lado curto. O lado mais perto da câmara fica na sombra, o que afina o rosto "
                             "e dá profundidade; iluminar o lado largo achata-o."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Window light is free", "A luz de janela é grátis"},
                    .body = {"A big window is a huge softbox. Seat the subject side-on to it for shape, bounce fill "
                             "back with a white reflector or wall, and switch off warm ceiling lights so daylight is "
                             "the only colour on the face. Avoid direct sun through the glass.",
                             "Uma janela grande é uma softbox enorme. Põe o sujeito de lado para ela para dar forma, "
                             "devolve luz de enchimento com um refletor branco ou uma parede e desliga as luzes "
                             "quentes do teto para a luz do dia ser a única cor no rosto. Evita o sol direto através "
                             "do vidro."},
                    .visual = LessonVisual::none(),
                    .tip = CameraTip::whiteBalance,
                },
            },
        .quiz =
            {
                {
                    .question = {"How do you make a bare LED softer?", "Como tornas um LED nu mais suave?"},
                    .options = {{"Move it further away", "Afastá-lo"},
                                {"Add a softbox and bring it closer", "Pôr uma softbox e aproximá-lo"},
                                {"Turn it up", "Aumentar a intensidade"}},
                    .answer = 1,
                    .why = {"A bigger, closer source is softer.", "Uma fonte maior e mais próxima é mais suave."},
                },
                {
                    .question = {"What does the backlight do?", "Para que serve a contraluz?"},
                    .options = {{"Fills shadows", "Enche as sombras"},
                                {"Separates the subject from the background", "Separa o sujeito do fundo"},
                                {"Sets white balance", "Define o equilíbrio de brancos"}},
                    .answer = 1,
                    .why = {"A rim of light on hair and shoulders adds depth.",
                            "Um contorno de luz no cabelo e nos ombros dá profundidade."},
                },
                {
                    .question = {"Key to fill ratio for a natural interview look?",
                                 "Relação principal/enchimento para uma entrevista natural?"},
                    .options = {L("1:1"), L("2:1"), L("16:1")},
                    .answer = 1,
                    .why = {"Fill at about half the key keeps shape without harsh shadows.",
                            "Um enchimento a cerca de metade da principal mantém a forma sem sombras duras."},
                },
                {
                    .question = {"Ceiling lights are warm and the window is daylight. You…",
                                 "As luzes de teto são quentes e a janela é luz do dia. Tu…"},
                    .options = {{"Leave both on", "Deixas ambas ligadas"},
                                {"Turn off the ceiling lights", "Desligas as luzes de teto"},
                                {"Use auto WB", "Usas WB automático"}},
                    .answer = 1,
                    .why = {"Avoid mixed colour temperatures on faces.",
                            "Evita temperaturas de cor misturadas nos rostos."},
                },
            },
        .drill =
            {
                .task = {"Light a friend with only a window: facing it, side-on, and with their back to it. Add a "
                         "reflector to the side version.",
                         "Ilumina um amigo só com uma janela: de frente, de lado e de costas. Acrescenta um refletor "
                         "à versão de lado."},
                .checklist =
                    {
                        {"Three directions captured", "Três direções captadas"},
                        {"Short-side version looks most dimensional",
                         "A versão de lado curto parece a mais tridimensional"},
                        {"No mixed colour light on the face", "Sem luz de cores misturadas no rosto"},
                    },
                .techniques = {},
            },
    };
    // Returns the one lighting lesson built on the first call. The object is const, so every
    // caller sees the same unchanged content.
    return lesson;
}
