/*
 * Defines five lessons for the video course only: exposure, colour, movement, coverage and audio,
 * each with AppMode::video as its only mode. Each accessor follows the same pattern as the shared
 * lessons. A function-local static const Lesson is built on the first call and returned by const
 * reference, so one object per lesson exists for the rest of the program. Cards point at diagrams
 * through LessonDiagram enumerators, or at techniques by string name through technique(...). Only
 * movement() fills drill.techniques; the other four leave it empty.
 */
#include "LessonTables.h"

using namespace LessonTables;

// Video-only lessons: exposure, colour, movement, coverage and sound.

const Lesson &LessonsVideo::exposure()
{
    // The shutter card's rule, shutter = 1 / (2 × frame rate), gives 1/50 at 25p and 1/100 at 50p.
    // The first quiz repeats it, so answer = 1 picks L("1/50"), and the why states 1 / (2 × 25) =
    // 1/50. The slow-motion question divides 50 by 25 to get 2×, so answer 1 picks L("50p"). The
    // ND card's "about 6 stops" means 2⁶ = 64 times less light. Three cards attach tips,
    // frameRates, ndFilter and exposureTools, and the shutter card attaches none. All four answers
    // are 1.
    static const Lesson lesson = {
        .id = LessonIDs::videoExposure,
        .title = {"Exposure & the 180° rule", "Exposição e a regra dos 180°"},
        .summary = {"Frame rate, shutter, ISO and ND: the order pros set them in.",
                    "Cadência, obturador, ISO e ND: a ordem em que os profissionais os definem."},
        .symbol = "dial.medium",
        .modes = {AppMode::video},
        .cards =
            {
                {
                    .title = {"Frame rate comes first", "Primeiro a cadência"},
                    .body = {"It sets the look and the slow motion. 24/25p looks cinematic, 30p looks like TV/web, "
                             "and 50/60p or more gives slow motion once you play it back at 25p.",
                             "Define o estilo e a câmara lenta. 24/25p parece cinema, 30p parece TV/web, e 50/60p "
                             "ou mais dá câmara lenta quando reproduzes a 25p."},
                    .visual = LessonVisual::none(),
                    .tip = CameraTip::frameRates,
                },
                {
                    .title = {"Shutter = 1 / (2 × frame rate)", "Obturador = 1 / (2 × cadência)"},
                    .body = {"The 180° rule gives natural motion blur: 1/50 at 25p, 1/100 at 50p. Faster shutters "
                             "look choppy, like sports cameras; slower ones look smeared and dreamy.",
                             "A regra dos 180° dá um desfoque de movimento natural: 1/50 a 25p, 1/100 a 50p. "
                             "Obturadores mais rápidos ficam aos solavancos, como câmaras de desporto; mais lentos "
                             "ficam arrastados e oníricos."},
                    .visual = diagram(LessonDiagram::shutterAngle),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Too bright? Add ND, not shutter", "Luz a mais? Põe ND, não subas o obturador"},
                    .body = {"In video, the shutter is locked by the 180° rule, so you control brightness with "
                             "aperture, ISO and ND filters. In bright sun, f/2.8 at 1/50 needs about 6 stops of ND.",
                             "Em vídeo o obturador está preso pela regra dos 180°, por isso controlas a luz com "
                             "abertura, ISO e filtros ND. Ao sol, f/2.8 a 1/50 precisa de cerca de 6 stops de ND."},
                    .visual = diagram(LessonDiagram::exposureTriangle),
                    .tip = CameraTip::ndFilter,
                },
                {
                    .title = {"ISO at base, judge with tools", "ISO na base, avalia com ferramentas"},
                    .body = {"Keep ISO at the profile's base for the cleanest image. Don't trust the screen's "
                             "brightness: use zebras and the histogram.",
                             "Mantém o ISO na base do perfil para a imagem mais limpa. Não confies no brilho do ecrã: "
                             "usa zebras e histograma."},
                    .visual = diagram(LessonDiagram::histogram),
                    .tip = CameraTip::exposureTools,
                },
            },
        .quiz =
            {
                {
                    .question = {"You shoot at 25p. Which shutter follows the 180° rule?",
                                 "Filmas a 25p. Que obturador segue a regra dos 180°?"},
                    .options = {L("1/25"), L("1/50"), L("1/250")},
                    .answer = 1,
                    .why = L("1 / (2 × 25) = 1/50."),
                },
                {
                    .question = {"Outdoor shot is too bright at f/2.8, 1/50, base ISO. What do you change?",
                                 "Plano no exterior com luz a mais a f/2.8, 1/50, ISO base. O que mudas?"},
                    .options = {{"Shutter to 1/1000", "Obturador a 1/1000"},
                                {"Add ND", "Pôr ND"},
                                {"Lower ISO below base", "Baixar o ISO abaixo da base"}},
                    .answer = 1,
                    .why = {"ND keeps the 180° shutter and your shallow depth of field.",
                            "O ND mantém o obturador a 180° e a tua profundidade de campo reduzida."},
                },
                {
                    .question = {"For 2× slow motion delivered at 25p, record at…",
                                 "Para câmara lenta 2× entregue a 25p, gravas a…"},
                    .options = {L("30p"), L("50p"), L("100p")},
                    .answer = 1,
                    .why = {"50 ÷ 25 = 2× slower.", "50 ÷ 25 = 2× mais lento."},
                },
                {
                    .question = {"Why 25p instead of 24p in Portugal?", "Porquê 25p em vez de 24p em Portugal?"},
                    .options = {{"Sharper image", "Imagem mais nítida"},
                                {"Avoids flicker under 50 Hz lights", "Evita a cintilação com luzes a 50 Hz"},
                                {"Smaller files", "Ficheiros mais pequenos"}},
                    .answer = 1,
                    .why = {"Mains power is 50 Hz in Europe; 25/50p and 1/50 or 1/100 avoid flicker.",
                            "A rede elétrica na Europa é de 50 Hz; 25/50p e 1/50 ou 1/100 evitam a cintilação."},
                },
            },
        .drill =
            {
                .task = {"Film someone walking past twice: once at 1/50 and once at 1/500. Watch both at full "
                         "screen.",
                         "Filma alguém a passar duas vezes: uma a 1/50 e outra a 1/500. Vê as duas em ecrã inteiro."},
                .checklist =
                    {
                        {"Same frame rate and framing for both", "Mesma cadência e enquadramento nas duas"},
                        {"Exposure matched with ND or aperture, not ISO",
                         "Exposição igualada com ND ou abertura, não ISO"},
                        {"I can see the difference in motion blur", "Vejo a diferença no desfoque de movimento"},
                    },
                .techniques = {},
            },
    };
    // The first call builds the exposure lesson and later calls return that same object. The
    // lesson is built only when first requested, so its construction does not depend on the order
    // in which other files' globals are set up.
    return lesson;
}

// This lesson's drill has two checklist items where the others have three. Nothing in this file
// requires a fixed checklist length.
const Lesson &LessonsVideo::colour()
{
    // The Kelvin values in the first card, ~5600K daylight and ~3200K tungsten, are the basis for
    // the first question: answer = 0 picks L("3200K"), and the why repeats that figure. The three
    // cards attach CameraTip::whiteBalance, CameraTip::profiles and no tip, in that order, and
    // only the first shows a diagram, LessonDiagram::kelvin. The second question's answer 1
    // selects the clean finished profile, matching the second card's advice for fast turnarounds.
    // The third answer, also 1, selects the dynamic-range option that the log why explains.
    static const Lesson lesson = {
        .id = LessonIDs::videoColour,
        .title = {"White balance & picture profiles", "Equilíbrio de brancos e perfis de imagem"},
        .summary = {"Consistent colour and the right profile for your skill level.",
                    "Cor consistente e o perfil certo para o teu nível."},
        .symbol = "paintpalette",
        .modes = {AppMode::video},
        .cards =
            {
                {
                    .title = {"Never auto white balance", "Nunca WB automático"},
                    .body = {"Auto WB shifts colour mid-shot and between angles, which is a nightmare in the edit. "
                             "Set Kelvin: ~5600K daylight, ~3200K tungsten, higher for shade.",
                             "O WB automático muda a cor a meio do plano e entre ângulos: um pesadelo na edição. "
                             "Define Kelvin: ~5600K luz do dia, ~3200K tungsténio, mais alto à sombra."},
                    .visual = diagram(LessonDiagram::kelvin),
                    .tip = CameraTip::whiteBalance,
                },
                {
                    .title = {"Pick the profile for the job", "Escolhe o perfil para o trabalho"},
                    .body = {"A clean, finished profile looks right straight out of camera: use it for fast "
                             "turnarounds and whenever there is no time to grade. HLG keeps more highlight detail "
                             "with little extra work. Log holds the most dynamic range but looks flat, starts at a "
                             "higher ISO and needs careful exposure and a grade.",
                             "Um perfil limpo e acabado fica bem logo à saída da câmara: usa-o em entregas rápidas e "
                             "sempre que não houver tempo para corrigir a cor. O HLG guarda mais detalhe nas altas "
                             "luzes com pouco trabalho extra. O log tem a maior gama dinâmica, mas fica lavado, "
                             "começa num ISO mais alto e pede exposição cuidada e correção de cor."},
                    .visual = LessonVisual::none(),
                    .tip = CameraTip::profiles,
                },
                {
                    .title = {"Match every camera and angle", "Iguala todas as câmaras e ângulos"},
                    .body = {"With two or more cameras, set the same Kelvin, profile, frame rate and shutter on all "
                             "of them. Film a few seconds of a grey card in every angle so the editor can match "
                             "them, and compare skin tones side by side before you roll.",
                             "Com duas ou mais câmaras, usa o mesmo Kelvin, perfil, cadência e obturador em todas. "
                             "Filma uns segundos de um cartão cinza em cada ângulo para o editor as igualar, e compara "
                             "os tons de pele lado a lado antes de gravar."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
            },
        .quiz =
            {
                {
                    .question = {"Indoor shoot lit by tungsten bulbs. Roughly which WB?",
                                 "Interior iluminado por lâmpadas de tungsténio. Que WB, aproximadamente?"},
                    .options = {L("3200K"), L("5600K"), L("7500K")},
                    .answer = 0,
                    .why = {"Tungsten is warm, about 3200K.", "O tungsténio é quente, cerca de 3200K."},
                },
                {
                    .question = {"You have 24h to deliver a corporate video. Best profile?",
                                 "Tens 24h para entregar um vídeo corporativo. Melhor perfil?"},
                    .options = {L("Log"),
                                {"A clean finished profile", "Um perfil limpo e acabado"},
                                {"Whatever is on", "O que estiver ativo"}},
                    .answer = 1,
                    .why = {"It looks good straight out of camera, with no grading time.",
                            "Fica bem logo à saída da câmara, sem tempo de correção de cor."},
                },
                {
                    .question = {"Why is log footage flat?", "Porque é que a imagem log é lavada?"},
                    .options = {{"It's broken", "Está avariada"},
                                {"It stores more dynamic range to be graded later",
                                 "Guarda mais gama dinâmica para corrigir a cor depois"},
                                {"Wrong white balance", "Equilíbrio de brancos errado"}},
                    .answer = 1,
                    .why = {"Log squeezes highlights and shadows into the file; a LUT or grade restores contrast.",
                            "O log comprime as altas luzes e as sombras no ficheiro; uma LUT ou a correção de cor "
                            "devolve o contraste."},
                },
            },
        .drill =
            {
                .task = {"Film the same scene with auto WB, then 5600K and 3200K. Compare skin tones.",
                         "Filma a mesma cena com WB automático, 5600K e 3200K. Compara os tons de pele."},
                .checklist =
                    {
                        {"I saw auto WB shift colour", "Vi o WB automático mudar a cor"},
                        {"I picked the Kelvin that matched the light", "Escolhi o Kelvin que combinava com a luz"},
                    },
                .techniques = {},
            },
    };
    // Returns a const reference to the colour lesson, built once on the first call and kept for
    // the rest of the run.
    return lesson;
}

// The only lesson in either file whose drill lists techniques. Every card here uses a
// technique(...) visual instead of a diagram.
const Lesson &LessonsVideo::movement()
{
    // Technique names are plain strings, so the compiler cannot check them the way it checks
    // LessonDiagram enumerators; a misspelt name still compiles. The cards use "pushIn",
    // "parallax", "slider" and "orbit", and "slider" appears again in coverage(). drill.techniques
    // lists "lockedOff", "pushIn" and "parallax", in the same order as the drill task's three ways
    // of filming. "lockedOff" appears in no card. The first body escapes its inner quotes as \" so
    // that "this matters" stays inside one literal. Only the third card attaches a tip,
    // CameraTip::stabilisation. The quiz answers are 1, 0 and 1.
    static const Lesson lesson = {
        .id = LessonIDs::videoMovement,
        .title = {"Camera movement", "Movimento de câmara"},
        .summary = {"Move with a reason, hold the ends, choose the right tool.",
                    "Move-te com uma razão, segura as pontas, escolhe a ferramenta certa."},
        .symbol = "move.3d",
        .modes = {AppMode::video},
        .cards =
            {
                {
                    .title = {"Every move needs a motivation", "Cada movimento precisa de uma motivação"},
                    .body = {"Move to reveal something, to follow someone or to add emphasis, never just because "
                             "you can. A slow push-in says \"this matters\"; a pull-out shows where we are. If you "
                             "can't say why the camera moves, lock it off.",
                             "Move a câmara para revelar algo, seguir alguém ou dar ênfase, nunca só porque sim. Uma "
                             "aproximação lenta diz \"isto importa\"; um afastamento mostra onde estamos. Se não "
                             "sabes dizer porque é que a câmara se move, deixa-a fixa."},
                    .visual = technique("pushIn"),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Hold 2–3 seconds before and after", "Segura 2–3 segundos antes e depois"},
                    .body = {"Editors need clean start and end frames. Start still, move at a constant speed, end "
                             "still.",
                             "Os editores precisam de enquadramentos limpos no início e no fim. Começa parado, move a "
                             "velocidade constante, acaba parado."},
                    .visual = technique("parallax"),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Use the right tool", "Usa a ferramenta certa"},
                    .body = {"Tripod for locked-off shots and pans, slider for short, precise moves and parallax, "
                             "gimbal for walking and following, handheld for energy and a documentary feel. A move "
                             "made badly with the wrong tool looks worse than no move at all.",
                             "Tripé para planos fixos e panorâmicas, slider para movimentos curtos e precisos e "
                             "paralaxe, gimbal para andar e seguir, câmara à mão para dar energia e um ar "
                             "documental. Um movimento mal feito com a ferramenta errada fica pior do que nenhum."},
                    .visual = technique("slider"),
                    .tip = CameraTip::stabilisation,
                },
                {
                    .title = {"Speed is emotion", "A velocidade é emoção"},
                    .body = {"Slow moves feel calm, premium and thoughtful; fast moves feel urgent and energetic. "
                             "Match the speed to the mood and the music, and keep it constant within a shot. A slow "
                             "orbit feels grand; a fast one feels frantic.",
                             "Movimentos lentos parecem calmos, requintados e pensados; rápidos parecem urgentes e "
                             "enérgicos. Ajusta a velocidade ao ambiente e à música, e mantém-na constante dentro do "
                             "plano. Uma órbita lenta parece grandiosa; uma rápida parece frenética."},
                    .visual = technique("orbit"),
                    .tip = std::nullopt,
                },
            },
        .quiz =
            {
                {
                    .question = {"The interviewee reaches the most emotional moment. Which move?",
                                 "O entrevistado chega ao momento mais emotivo. Que movimento?"},
                    .options = {{"Whip pan", "Pan chicote"},
                                {"Slow push-in", "Aproximação lenta"},
                                {"Orbit", "Órbita"}},
                    .answer = 1,
                    .why = {"A slow push-in adds emphasis and intimacy.",
                            "Uma aproximação lenta dá ênfase e intimidade."},
                },
                {
                    .question = {"Why hold still at the start and end of a move?",
                                 "Porque segurar parado no início e no fim de um movimento?"},
                    .options = {{"To give the editor clean cut points", "Para dar ao editor pontos de corte limpos"},
                                {"To save battery", "Para poupar bateria"},
                                {"It's a legal requirement", "É uma obrigação legal"}},
                    .answer = 0,
                    .why = {"Clean holds let the editor cut in and out smoothly.",
                            "Pausas limpas deixam o editor entrar e sair do plano com suavidade."},
                },
                {
                    .question = {"Best tool for a smooth walking follow shot?",
                                 "Melhor ferramenta para um seguimento suave a andar?"},
                    .options = {{"Tripod", "Tripé"}, L("Gimbal"), L("Slider")},
                    .answer = 1,
                    .why = {"A gimbal stabilises while you walk.", "O gimbal estabiliza enquanto andas."},
                },
            },
        .drill =
            {
                .task = {"Film one subject three ways: locked-off, slow push-in and a parallax slide. Decide which "
                         "tells the story best.",
                         "Filma um sujeito de três formas: fixo, aproximação lenta e paralaxe. Decide qual conta "
                         "melhor a história."},
                .checklist =
                    {
                        {"Each move held 2–3 s at both ends", "Cada movimento seguro 2–3 s nas duas pontas"},
                        {"Constant speed during the move", "Velocidade constante durante o movimento"},
                        {"I can explain why I'd pick one", "Sei explicar porque escolheria um"},
                    },
                .techniques = {"lockedOff", "pushIn", "parallax"},
            },
    };
    // Returns the movement lesson built on the first call. Any string in its technique lists is
    // kept as written in the table above.
    return lesson;
}

// Four cards and three quiz questions. The drill's checklist repeats the card figures: five shots
// of 5–10 s each, and 30 s of room tone.
const Lesson &LessonsVideo::coverage()
{
    // The first card numbers the five shots inline in its text, 1 to 5, next to
    // LessonDiagram::fiveShot; that numbering is only prose, not a list the code walks. The B-roll
    // card reuses technique("slider"), the same name the movement lesson uses. No card here
    // attaches a CameraTip. Quiz answers are 1, 1 and 0: the first picks L("5–10 s"), matching the
    // "Hold every shot 5–10 seconds" card, and the last picks "A jump cut", whose why gives the
    // ~30° change of angle.
    static const Lesson lesson = {
        .id = LessonIDs::videoCoverage,
        .title = {"Coverage: shoot for the edit", "Cobertura: filmar a pensar na edição"},
        .summary = {"The 5-shot method, B-roll and room tone, so you never run out of shots in the edit.",
                    "O método dos 5 planos, B-roll e som ambiente, para nunca te faltarem planos na edição."},
        .symbol = "film.stack",
        .modes = {AppMode::video},
        .cards =
            {
                {
                    .title = {"The 5-shot method", "O método dos 5 planos"},
                    .body = {"For any action: 1 close-up of the hands, 2 close-up of the face, 3 a wide with both, "
                             "4 over-the-shoulder, 5 a creative angle. Now you can cut freely.",
                             "Para qualquer ação: 1 grande plano das mãos, 2 grande plano do rosto, 3 plano geral com "
                             "os dois, 4 por cima do ombro, 5 um ângulo criativo. Agora podes cortar à vontade."},
                    .visual = diagram(LessonDiagram::fiveShot),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Hold every shot 5–10 seconds", "Segura cada plano 5–10 segundos"},
                    .body = {"Short clips can't be edited. Count to 10, then move to a new size or angle so cuts "
                             "don't jump.",
                             "Clips curtos não se editam. Conta até 10 e muda de tamanho ou ângulo para os cortes não "
                             "saltarem."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
                {
                    .title = {"B-roll covers every cut", "O B-roll cobre todos os cortes"},
                    .body = {"B-roll is the footage laid over an interview: hands, details, the place, people at "
                             "work. It hides the cuts in the speech and shows what the words describe. Shoot more "
                             "than you think you need, at several sizes, with a few slow moves.",
                             "O B-roll são as imagens que ficam por cima da entrevista: mãos, detalhes, o local, "
                             "pessoas a trabalhar. Esconde os cortes na fala e mostra o que as palavras descrevem. "
                             "Filma mais do que pensas precisar, em vários tamanhos, com alguns movimentos lentos."},
                    .visual = technique("slider"),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Room tone", "Som ambiente"},
                    .body = {"Record 30–60 seconds of silence at every location. Editors use it to fill gaps and "
                             "smooth audio cuts.",
                             "Grava 30–60 segundos de silêncio em cada local. Os editores usam-no para preencher "
                             "falhas e suavizar cortes de áudio."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
            },
        .quiz =
            {
                {
                    .question = {"How long should you hold each shot?", "Quanto tempo deves segurar cada plano?"},
                    .options = {L("1–2 s"), L("5–10 s"), L("60 s")},
                    .answer = 1,
                    .why = {"Enough for the editor to choose the best part.",
                            "O suficiente para o editor escolher a melhor parte."},
                },
                {
                    .question = {"What is room tone for?", "Para que serve o som ambiente?"},
                    .options = {{"Music", "Música"},
                                {"Filling audio gaps in the edit", "Preencher falhas de áudio na edição"},
                                {"Checking the mic", "Testar o microfone"}},
                    .answer = 1,
                    .why = {"It hides audio cuts and gaps.", "Esconde cortes e falhas no áudio."},
                },
                {
                    .question = {"Two shots of the same size from the same angle cut together look like…",
                                 "Dois planos do mesmo tamanho e ângulo cortados juntos parecem…"},
                    .options = {{"A jump cut", "Um jump cut"},
                                {"A match cut", "Um match cut"},
                                {"A dissolve", "Uma dissolvência"}},
                    .answer = 0,
                    .why = {"Change size or angle by at least ~30° to avoid jumps.",
                            "Muda o tamanho ou o ângulo em pelo menos ~30° para evitar saltos."},
                },
            },
        .drill =
            {
                .task = {"Film the 5-shot method of someone making coffee, then cut it into a 20-second sequence.",
                         "Filma o método dos 5 planos de alguém a fazer café e monta uma sequência de 20 segundos."},
                .checklist =
                    {
                        {"All 5 shots, each 5–10 s", "Os 5 planos, cada um com 5–10 s"},
                        {"No jump cuts in my edit", "Sem jump cuts na minha montagem"},
                        {"Recorded 30 s of room tone", "Gravei 30 s de som ambiente"},
                    },
                .techniques = {},
            },
    };
    // Returns the coverage lesson. It is built only on the first call, and every later call gets
    // the same object.
    return lesson;
}

// The last video lesson. Its four quiz questions all use answer 1, so the correct option is the
// middle of three throughout.
const Lesson &LessonsVideo::audio()
{
    // The level figures use the Unicode minus sign "−", not the ASCII hyphen, in the card title,
    // body, quiz and checklist. A text search for "-12" will not find them. The level card pairs
    // LessonDiagram::audioMeter with CameraTip::audioInput, and the lav card shows
    // LessonDiagram::lavPlacement. In the peaks question, L("0 dB") and L("−40 dB") surround a
    // two-string pair, and answer 1 selects that pair, "−12 to −6 dB". Its why explains both
    // limits: headroom above, noise floor below. The 15–20 cm and 30-second figures are text and
    // are not used in any calculation.
    static const Lesson lesson = {
        .id = LessonIDs::videoAudio,
        .title = {"Audio clients trust", "Áudio em que os clientes confiam"},
        .summary = {"Lav placement, levels and backups: viewers forgive picture before sound.",
                    "Colocação da lapela, níveis e cópias de segurança: o público perdoa a imagem antes do som."},
        .symbol = "waveform",
        .modes = {AppMode::video},
        .cards =
            {
                {
                    .title = {"Sound is half the film", "O som é metade do filme"},
                    .body = {"Viewers put up with soft or grainy pictures, but they click away from hiss, echo and "
                             "distorted voices. Get the mic close to the mouth, pick a quiet room and always listen "
                             "on headphones while you record.",
                             "O público aguenta imagens pouco nítidas ou com grão, mas desiste perante chiado, eco e "
                             "vozes distorcidas. Põe o microfone perto da boca, escolhe uma sala silenciosa e ouve "
                             "sempre com auscultadores enquanto gravas."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Lav placement", "Colocação da lapela"},
                    .body = {"15–20 cm below the chin, centred, capsule pointing up. Hide it under clothing with a "
                             "loop of cable taped to stop rustle.",
                             "15–20 cm abaixo do queixo, ao centro, cápsula para cima. Esconde-a na roupa com um laço "
                             "de cabo preso para evitar o roçar."},
                    .visual = diagram(LessonDiagram::lavPlacement),
                    .tip = std::nullopt,
                },
                {
                    .title = {"Levels: −12 to −6 dB peaks", "Níveis: picos entre −12 e −6 dB"},
                    .body = {"Set gain during a 30-second test chat, then don't touch it. Turn auto gain off and use "
                             "a limiter if you have one.",
                             "Acerta o ganho durante 30 segundos de conversa de teste e não lhe mexas mais. Desliga o "
                             "ganho automático e usa limitador se tiveres."},
                    .visual = diagram(LessonDiagram::audioMeter),
                    .tip = CameraTip::audioInput,
                },
                {
                    .title = {"Always a backup", "Sempre uma cópia de segurança"},
                    .body = {"Record a second copy: the on-camera mic as a guide track, a safety track a few dB "
                             "lower on the recorder, or a 32-bit float recorder. Clap once at the start so the "
                             "tracks are easy to sync. Cables fail and batteries die at the worst moment.",
                             "Grava uma segunda cópia: o microfone da câmara como pista de referência, uma pista de "
                             "segurança uns dB abaixo no gravador, ou um gravador 32-bit float. Bate uma palma no "
                             "início para sincronizar as pistas com facilidade. Os cabos falham e as pilhas acabam no "
                             "pior momento."},
                    .visual = LessonVisual::none(),
                    .tip = std::nullopt,
                },
            },
        .quiz =
            {
                {
                    .question = {"Where do you clip a lav?", "Onde prendes a lapela?"},
                    .options = {{"On the collar edge", "Na ponta da gola"},
                                {"15–20 cm below the chin", "15–20 cm abaixo do queixo"},
                                {"On the belt", "No cinto"}},
                    .answer = 1,
                    .why = {"Close to the mouth, away from fabric noise.", "Perto da boca, longe do ruído da roupa."},
                },
                {
                    .question = {"Ideal speech peaks?", "Picos ideais de voz?"},
                    .options = {L("0 dB"), {"−12 to −6 dB", "−12 a −6 dB"}, L("−40 dB")},
                    .answer = 1,
                    .why = {"Headroom for laughter without clipping, and well above the noise floor.",
                            "Margem para gargalhadas sem saturar, e bem acima do ruído de fundo."},
                },
                {
                    .question = {"Why use a 32-bit float recorder?", "Porquê usar um gravador 32-bit float?"},
                    .options = {{"Smaller files", "Ficheiros mais pequenos"},
                                {"Gain mistakes can be fixed in post", "Os erros de ganho corrigem-se na pós-produção"},
                                {"It's wireless", "É sem fios"}},
                    .answer = 1,
                    .why = {"It practically can't clip; levels are set later.",
                            "Praticamente não satura; os níveis acertam-se depois."},
                },
                {
                    .question = {"Your on-camera mic is for…", "O microfone na câmara serve para…"},
                    .options = {{"Interviews", "Entrevistas"},
                                {"Ambience and backup", "Ambiente e cópia de segurança"},
                                {"Nothing", "Nada"}},
                    .answer = 1,
                    .why = {"It's too far from the mouth for clean dialogue.",
                            "Está demasiado longe da boca para um diálogo limpo."},
                },
            },
        .drill =
            {
                .task = {"Interview a friend for 1 minute with a lav and the on-camera mic at the same time. Compare "
                         "both tracks with headphones.",
                         "Entrevista um amigo durante 1 minuto com lapela e microfone da câmara ao mesmo tempo. "
                         "Compara as duas pistas com auscultadores."},
                .checklist =
                    {
                        {"Lav hidden with no rustle", "Lapela escondida sem roçar"},
                        {"Peaks between −12 and −6 dB", "Picos entre −12 e −6 dB"},
                        {"I heard the difference between the two mics", "Ouvi a diferença entre os dois microfones"},
                    },
                .techniques = {},
            },
    };
    // Returns the audio lesson built on the first call, as a const reference that stays valid
    // until the program exits.
    return lesson;
}
