/*
 * Defines the three photo-only lessons as function-local statics, each built on its first call and
 * returned by reference. Each Lesson pairs every text with its English and Portuguese form. It
 * carries teaching cards, a quiz whose answer is an index into its options, and a drill with a
 * checklist. Card visuals come from the diagram() shorthand or LessonVisual::none(). Each tip
 * either names a CameraTip or is std::nullopt.
 */
#include "LessonTables.h"

using namespace LessonTables;

// Photo-only lessons: exposure, colour and storytelling.

const Lesson &LessonsPhoto::exposure()
{
    // Designated initializers must keep the declaration order of Lesson's members, or the code
    // does not compile. The .modes list names only AppMode::photo. Each quiz .answer is a
    // zero-based index into .options: 2 picks "1/500–1/1000", as the why text confirms. Going from
    // f/2.8 to f/4 loses one stop, so at the same shutter the ISO doubles, which is index 1.
    // Reordering options means updating answer to match. The first question's numeric options are
    // each written as a single L("…") rather than an {English, Portuguese} pair.
    static const Lesson lesson = {
        .id = LessonIDs::photoExposure,
        .title = {"The exposure triangle", "O triângulo de exposição"},
        .summary = {"Aperture, shutter and ISO for stills, where the shutter is free again.",
                    "Abertura, obturador e ISO em fotografia, onde o obturador volta a ser livre."},
        .symbol = "camera.metering.matrix",
        .modes = {AppMode::photo},
        .cards =
            {
                {
                    .title = {"Three controls, three side effects", "Três controlos, três efeitos secundários"},
                    .body = {"Aperture, shutter and ISO all change brightness, and each has a price: aperture "
                             "changes depth of field, shutter changes motion blur, ISO adds noise. One stop on any of "
                             "them doubles or halves the light, so choose the side effect you want and balance with "
                             "the other two.",
                             "Abertura, obturador e ISO mudam todos o brilho, e cada um tem um preço: a abertura muda "
                             "a profundidade de campo, o obturador muda o arrastamento do movimento e o ISO acrescenta "
                             "ruído. Um stop em qualquer um deles duplica a luz ou corta-a para metade, por isso "
                             "escolhe o efeito que queres e equilibra com os outros dois."},
                    .visual = diagram(LessonDiagram::exposureTriangle),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Shutter freezes or blurs", "O obturador congela ou arrasta"},
                    .body = {"1/1000 freezes running and dancing; 1/250 freezes people walking; 1/30 or slower blurs "
                             "motion creatively (on a tripod or with stabilisation).",
                             "1/1000 congela corrida e dança; 1/250 congela pessoas a andar; 1/30 ou mais lento "
                             "arrasta o movimento de forma criativa (em tripé ou com estabilização)."},
                    .visual = diagram(LessonDiagram::motionBlur),
                    .tip = CameraTip::photoShutter,
                },
                {
                    .title = {"Aperture shapes the background", "A abertura molda o fundo"},
                    .body = {"Wide open for portraits and low light; f/5.6–8 for groups, products and landscapes.",
                             "Toda aberta para retratos e pouca luz; f/5,6–8 para grupos, produtos e paisagens."},
                    .visual = diagram(LessonDiagram::depthOfField),
                    .tip = CameraTip::aperture,
                },
                {
                    .title = {"Read the histogram, use exposure compensation",
                              "Lê o histograma, usa a compensação de exposição"},
                    .body = {"The screen misleads in bright sun and in the dark; the histogram doesn't. Keep the right "
                             "edge from piling up against the wall, where highlights are lost. The meter turns both "
                             "white and dark scenes grey: dial in + for snow or a white dress, − for a dark stage.",
                             "O ecrã engana ao sol e no escuro; o histograma não. Evita que o lado direito se "
                             "amontoe contra a margem, onde as altas luzes se perdem. O fotómetro torna cinzentas "
                             "tanto as cenas brancas como as escuras: compensa com + para neve ou um vestido branco, "
                             "e com − para um palco escuro."},
                    .visual = diagram(LessonDiagram::histogram),
                    .tip = std::nullopt,
                },
            },
        .quiz =
            {
                {
                    .question = {"Kids running at a party. Minimum shutter to freeze them?",
                                 "Crianças a correr numa festa. Obturador mínimo para as congelar?"},
                    .options = {L("1/30"), L("1/125"), L("1/500–1/1000")},
                    .answer = 2,
                    .why = {"Fast action needs 1/500 or faster.", "A ação rápida pede 1/500 ou mais rápido."},
                },
                {
                    .question = {"Going from f/2.8 to f/4 at the same shutter. To keep exposure, ISO must…",
                                 "Passas de f/2.8 para f/4 com o mesmo obturador. Para manter a exposição, o ISO tem "
                                 "de…"},
                    .options = {{"Halve", "Reduzir para metade"},
                                {"Double", "Duplicar"},
                                {"Stay the same", "Ficar igual"}},
                    .answer = 1,
                    .why = {"f/4 lets in one stop less light.", "f/4 deixa entrar menos um stop de luz."},
                },
                {
                    .question = {"White dress looks grey in the photo. You…",
                                 "O vestido branco aparece cinzento na foto. Tu…"},
                    .options = {{"Dial in +⅔ to +1 exposure compensation",
                                 "Aplicas +⅔ a +1 de compensação de exposição"},
                                {"Lower ISO", "Baixas o ISO"},
                                {"Close the aperture", "Fechas a abertura"}},
                    .answer = 0,
                    .why = {"Meters make bright scenes grey; compensate upward without clipping.",
                            "O fotómetro torna cinzentas as cenas claras; compensa para cima sem queimar as altas "
                            "luzes."},
                },
            },
        .drill =
            {
                .task = {"Photograph a moving subject (a cyclist, a dog, running water) at 1/30, 1/250 and 1/1000.",
                         "Fotografa um sujeito em movimento (ciclista, cão, água a correr) a 1/30, 1/250 e 1/1000."},
                .checklist =
                    {
                        {"Three shutter speeds, correct exposure each",
                         "Três velocidades, exposição correta em cada uma"},
                        {"I can see blur vs freeze", "Vejo arrastado vs congelado"},
                        {"I checked the histogram, not just the screen", "Verifiquei o histograma, não só o ecrã"},
                    },
                .techniques = {},
            },
    };
    // Every call returns the same const object.
    return lesson;
}

const Lesson &LessonsPhoto::colour()
{
    // Same layout as the exposure lesson, with three cards. The first and third cards have no
    // visual (LessonVisual::none()), and only the first two carry a CameraTip. Both quiz answers
    // are index 1. The second question has just two options, so its answer must stay 0 or 1. The
    // checklist has two items, and .techniques is left empty as in the other photo lessons.
    static const Lesson lesson = {
        .id = LessonIDs::photoColour,
        .title = {"Colour, white balance & RAW", "Cor, equilíbrio de brancos e RAW"},
        .summary = {"Shoot RAW, get WB close, and keep a consistent look across a gallery.",
                    "Fotografa em RAW, acerta o WB e mantém um look consistente numa galeria."},
        .symbol = "paintpalette",
        .modes = {AppMode::photo},
        .cards =
            {
                {
                    .title = {"RAW for client work", "RAW para clientes"},
                    .body = {"RAW keeps everything the sensor recorded, so you can pull back highlights, lift shadows "
                             "and set white balance after the shoot with room to spare. A JPEG is already processed "
                             "into 8 bits, so big fixes show banding. RAW files are bigger: carry spare cards.",
                             "O RAW guarda tudo o que o sensor registou, por isso podes recuperar altas luzes, "
                             "levantar sombras e acertar o equilíbrio de brancos depois da sessão com margem de sobra. "
                             "Um JPEG já vem processado em 8 bits, por isso as correções grandes criam bandas. Os "
                             "ficheiros RAW são maiores: leva cartões de reserva."},
                    .visual = LessonVisual::none(),
                    .tip = CameraTip::photoFormats,
                },
                {
                    .title = {"White balance still matters", "O equilíbrio de brancos continua a importar"},
                    .body = {"RAW lets you change WB later, but the screen, the histogram and any JPEG you hand over "
                             "use the setting in camera. Get it close on the day, or photograph a grey card once for "
                             "each light, and you can fix a whole series in one go.",
                             "O RAW deixa mudar o WB depois, mas o ecrã, o histograma e qualquer JPEG que entregues "
                             "usam o valor da câmara. Acerta-o no próprio dia, ou fotografa um cartão cinza uma vez "
                             "por cada luz, e corriges uma série inteira de uma só vez."},
                    .visual = diagram(LessonDiagram::kelvin),
                    .tip = CameraTip::whiteBalance,
                },
                {
                    .title = {"A consistent look", "Um look consistente"},
                    .body = {"A gallery should look like one story. Edit one key image, save it as a preset and apply "
                             "it to the rest, then fine-tune exposure and WB photo by photo. Keep skin tones the same "
                             "from the first picture to the last.",
                             "Uma galeria deve parecer uma só história. Edita uma imagem principal, guarda-a como "
                             "preset e aplica-o às restantes; depois afina a exposição e o WB foto a foto. Mantém os "
                             "tons de pele iguais da primeira à última fotografia."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
            },
        .quiz =
            {
                {
                    .question = {"Why shoot RAW for a wedding?", "Porquê RAW num casamento?"},
                    .options = {{"Smaller files", "Ficheiros mais pequenos"},
                                {"More room to fix exposure and colour", "Mais margem para corrigir exposição e cor"},
                                {"Faster burst", "Rajada mais rápida"}},
                    .answer = 1,
                    .why = {"RAW holds far more data than JPEG.", "O RAW guarda muito mais dados do que o JPEG."},
                },
                {
                    .question = {"Does your camera's picture style change the RAW file?",
                                 "O estilo de imagem da câmara muda o ficheiro RAW?"},
                    .options = {{"Yes", "Sim"},
                                {"No, only the JPEG and preview", "Não, só o JPEG e a pré-visualização"}},
                    .answer = 1,
                    .why = {"RAW editors can apply any look later.",
                            "Os editores de RAW podem aplicar qualquer look depois."},
                },
            },
        .drill =
            {
                .task = {"Shoot the same scene in RAW+JPEG in tricky light. Fix WB and highlights on both and "
                         "compare.",
                         "Fotografa a mesma cena em RAW+JPEG com luz difícil. Corrige WB e altas luzes nas duas e "
                         "compara."},
                .checklist =
                    {
                        {"RAW recovered more detail", "O RAW recuperou mais detalhe"},
                        {"I made a preset I'd reuse", "Criei um preset que voltaria a usar"},
                    },
                .techniques = {},
            },
    };
    // Built on the first call; later calls return the same lesson.
    return lesson;
}

const Lesson &LessonsPhoto::storytelling()
{
    // Only the first of the three cards has a diagram (shotSizes), and none of the cards carries a
    // tip. Both quiz answers are index 1, pointing at the mix of sizes and at pre-focus with a
    // burst. The second question has two options. The drill's numbers add up: 2 wides + 4 mediums
    // + 4 details = 10 photos, as the task states. The single quotes around 'moment' are part of
    // the text in both languages.
    static const Lesson lesson = {
        .id = LessonIDs::photoStorytelling,
        .title = {"Telling a story in photos", "Contar uma história em fotografias"},
        .summary = {"Wides, mediums, details and moments: coverage for photographers.",
                    "Gerais, médios, detalhes e momentos: cobertura para fotógrafos."},
        .symbol = "photo.stack",
        .modes = {AppMode::photo},
        .cards =
            {
                {
                    .title = {"Wide, medium, detail", "Geral, médio, detalhe"},
                    .body = {"A story needs wides that set the scene, mediums that show people and what they do, and "
                             "details (hands, objects, textures) that carry the feeling. Plan the mix before you "
                             "start and check it as you shoot.",
                             "Uma história precisa de gerais que situam a cena, médios que mostram as pessoas e o que "
                             "fazem, e detalhes (mãos, objetos, texturas) que transmitem o sentimento. Planeia a "
                             "mistura antes de começar e confirma-a enquanto fotografas."},
                    .visual = diagram(LessonDiagram::shotSizes),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Anticipate the moment", "Antecipa o momento"},
                    .body = {"Moments happen once. Know what comes next (the toast, the kiss, the goal), get into "
                             "position, pre-focus and frame early, then shoot a short burst as it starts. Watch "
                             "faces, not just the action.",
                             "Os momentos só acontecem uma vez. Sabe o que vem a seguir (o brinde, o beijo, o golo), "
                             "põe-te em posição, foca e enquadra antes, e dispara uma rajada curta quando começa. "
                             "Observa os rostos, não só a ação."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Layers and frames", "Camadas e molduras"},
                    .body = {"Build depth with something in the foreground, the subject in the middle and context "
                             "behind. Shoot through doorways, windows or branches to frame the subject and lead the "
                             "eye.",
                             "Cria profundidade com algo em primeiro plano, o sujeito ao meio e contexto atrás. "
                             "Fotografa através de portas, janelas ou ramos para emoldurar o sujeito e guiar o "
                             "olhar."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
            },
        .quiz =
            {
                {
                    .question = {"A gallery feels repetitive. What's missing?",
                                 "Uma galeria parece repetitiva. O que falta?"},
                    .options = {{"More of the same", "Mais do mesmo"},
                                {"A mix of wides, mediums and details", "Uma mistura de gerais, médios e detalhes"},
                                {"Higher ISO", "ISO mais alto"}},
                    .answer = 1,
                    .why = {"Variety of sizes tells the story.", "A variedade de tamanhos conta a história."},
                },
                {
                    .question = {"Best way not to miss the first kiss?",
                                 "Melhor forma de não perder o primeiro beijo?"},
                    .options = {{"React when it happens", "Reagir quando acontece"},
                                {"Pre-focus, frame early, burst", "Focar antes, enquadrar cedo, rajada"}},
                    .answer = 1,
                    .why = {"Anticipation beats reaction.", "Antecipar vale mais do que reagir."},
                },
            },
        .drill =
            {
                .task = {"Tell the story of a café in 10 photos: 2 wides, 4 mediums, 4 details.",
                         "Conta a história de um café em 10 fotografias: 2 gerais, 4 médios, 4 detalhes."},
                .checklist =
                    {
                        {"Mix of sizes as planned", "Mistura de tamanhos como planeado"},
                        {"At least one real 'moment'", "Pelo menos um 'momento' verdadeiro"},
                        {"One shot with foreground layers", "Uma foto com camadas em primeiro plano"},
                    },
                .techniques = {},
            },
    };
    // Returned by reference to the static, so the lesson is built only once.
    return lesson;
}
