// The six photo playbooks: shot lists without camera moves, no sound advice, and gear, light and
// checklist lines written for stills (flash, bracketing), with the deliverables usually promised.

#include "PlaybookTables.h"

namespace {

using K = GearKind;
using Level = GearNeed::Level;
using Size = ShotSize;
using Angle = ShotAngle;
using Priority = ShotPriority;
using Phase = ChecklistPhase;

// Builds the interview playbook, aimed at corporate portraits. It has eight shot rows under
// "Headshots" and then "At work", five gear rows, two indoor and two outdoor lighting lines, three
// client lines, two phase notes and three deliverables. Rows that share a section label sit next
// to each other, as they do in every builder here. Each shot row has a section, a description, a
// ShotSize, a ShotAngle, a fifth value, a lens string, a priority and a trailing integer. The
// fifth value is std::nullopt in every shot row of this file. Each L pairs English text with
// Portuguese text.
Playbook makeInterview()
{
    // The Playbook is returned through C++20 designated initializers, which must appear in the
    // order the members are declared. All six builders list the same eleven fields in the same
    // order, so a new field has to go into the same relative place in each of them. Every field is
    // written out, even audio. Omitted ones would fall back to their default or empty value. The
    // gear rows run from the highest need level to the lowest: essential first, niceToHave last.
    // The first gear row names two GearKind values, flash and ledPanel, as alternatives for one
    // line.
    return {
        .type = ShootType::interview,
        .medium = ShootMedium::photo,
        .intro =
            L("Corporate photos: consistent headshots everyone is happy with, plus natural pictures of people at work.",
              "Fotografia corporativa: retratos consistentes de que todos gostam, mais fotos naturais das pessoas a "
              "trabalhar."),
        .shots =
            {
                {L("Headshots", "Retratos"),
                 L("Headshot, plain background, eyes sharp", "Retrato, fundo neutro, olhos nítidos"),
                 Size::mediumCloseUp, Angle::eye, std::nullopt, "85mm", Priority::mustHave, 30},
                {L("Headshots", "Retratos"),
                 L("Relaxed variation: smile, arms crossed or leaning",
                   "Variação descontraída: sorriso, braços cruzados ou encostado"),
                 Size::medium, Angle::eye, std::nullopt, "70mm", Priority::mustHave, 10},
                {L("Headshots", "Retratos"),
                 L("Environmental portrait in their workspace", "Retrato no espaço de trabalho"), Size::medium,
                 Angle::eye, std::nullopt, "35mm", Priority::niceToHave, 10},
                {L("At work", "No trabalho"), L("Team together (group photo)", "Equipa em conjunto (foto de grupo)"),
                 Size::wide, Angle::eye, std::nullopt, "35mm", Priority::mustHave, 10},
                {L("At work", "No trabalho"),
                 L("People in a meeting or conversation", "Pessoas em reunião ou conversa"), Size::medium, Angle::eye,
                 std::nullopt, "50mm", Priority::mustHave, 10},
                {L("At work", "No trabalho"),
                 L("Hands on keyboard, tools or product", "Mãos no teclado, ferramentas ou produto"), Size::insert,
                 Angle::high, std::nullopt, "70mm", Priority::niceToHave, 5},
                {L("At work", "No trabalho"),
                 L("Building exterior / company sign", "Exterior do edifício / logótipo da empresa"), Size::extremeWide,
                 Angle::low, std::nullopt, "24mm", Priority::niceToHave, 5},
                {L("At work", "No trabalho"), L("Office atmosphere, wide", "Ambiente do escritório, plano geral"),
                 Size::wide, Angle::eye, std::nullopt, "24mm", Priority::niceToHave, 5},
            },
        .gear =
            {
                {{K::flash, K::ledPanel},
                 L("Key light (flash or LED)", "Luz principal (flash ou LED)"),
                 Level::essential,
                 L("Same light for every headshot keeps the set consistent.",
                   "A mesma luz em todos os retratos mantém o conjunto consistente.")},
                {{K::softbox},
                 L("Softbox / umbrella", "Softbox / sombrinha"),
                 Level::recommended,
                 L("Soft light flatters faces.", "Luz suave favorece os rostos.")},
                {{K::reflector},
                 L("Reflector", "Refletor"),
                 Level::recommended,
                 L("Fills shadows under the eyes.", "Preenche as sombras debaixo dos olhos.")},
                {{K::primeLens},
                 L("Portrait lens (85mm-ish)", "Objetiva de retrato (~85mm)"),
                 Level::recommended,
                 L("Flattering compression, soft background.", "Compressão favorável, fundo desfocado.")},
                {{K::tripod},
                 L("Tripod", "Tripé"),
                 Level::niceToHave,
                 L("Locks framing so every headshot matches.",
                   "Fixa o enquadramento para os retratos ficarem iguais.")},
            },
        .lightingIndoor = {L("Key light 45° to the side and a little above eye level; reflector on the other side.",
                             "Luz principal a 45° e um pouco acima dos olhos; refletor do outro lado."),
                           L("Keep the same distance to the background for every person.",
                             "Mantém a mesma distância ao fundo para todas as pessoas.")},
        .lightingOutdoor = {L("Open shade with the sun behind the person; reflector for the eyes.",
                              "Sombra aberta com o sol atrás da pessoa; refletor para os olhos."),
                            L("Avoid midday sun on faces.", "Evita o sol do meio-dia no rosto.")},
        .audio = {},
        .client = {L("Agree on background, crop and style from a reference headshot.",
                     "Combina fundo, enquadramento e estilo a partir de um retrato de referência."),
                   L("Send people a what-to-wear note (solid colours, no fine stripes).",
                     "Envia a todos uma nota sobre roupa (cores lisas, sem riscas finas)."),
                   L("Get a schedule: name and time slot for each person.",
                     "Pede um horário: nome e hora de cada pessoa.")},
        .phases = {{Phase::setup,
                    {L("Mark the floor where people stand and lock the light positions.",
                       "Marca no chão onde as pessoas ficam e fixa as posições das luzes.")}},
                   {Phase::rolling,
                    {L("Show people the back of the camera after a few frames; it relaxes them.",
                       "Mostra o ecrã à pessoa após algumas fotos; ajuda a descontrair.")}}},
        .deliverables =
            {
                {L("Edited headshots", "Retratos editados"), L("2 per person", "2 por pessoa"), "4:5", false},
                {L("Team & office set", "Conjunto equipa e escritório"), L("20–40 images", "20–40 imagens"), "3:2",
                 false},
                {L("Social crops", "Recortes para redes"), L("10 images", "10 imagens"), "4:5 / 9:16", true},
            },
    };
}

// Builds the wedding playbook, the largest in the file with eleven shot rows. The sections follow
// the day: "Getting ready", "Ceremony", "Portraits", then "Reception". Its gear has one essential
// row, the flash, and the "Second body" row is listed under K::camera. Its two phase notes use
// Phase::prep and Phase::rolling, while the interview uses setup and rolling. So the builders do
// not share a fixed set of phases. Each builder names only the phases it has advice for.
Playbook makeWedding()
{
    // The lens column holds free text rather than numbers. Ceremony rows give a range, "70-200mm",
    // and other rows give one focal length such as "35mm". The priority column uses only mustHave
    // and niceToHave across the whole file. The three deliverables carry quantities as display
    // text, such as "400–700 images". Only the last one, the social crops, has its trailing
    // boolean set to true, which is the same pattern as the interview and event builders.
    return {
        .type = ShootType::wedding,
        .medium = ShootMedium::photo,
        .intro = L("A wedding story in pictures: details, emotion, family groups and the party, with nothing important "
                   "missed.",
                   "Um casamento contado em fotografias: pormenores, emoção, grupos de família e a festa, sem falhar "
                   "nada importante."),
        .shots =
            {
                {L("Getting ready", "Preparativos"),
                 L("Details: dress, rings, shoes, invitation", "Pormenores: vestido, alianças, sapatos, convite"),
                 Size::insert, Angle::high, std::nullopt, "50mm", Priority::mustHave, 15},
                {L("Getting ready", "Preparativos"),
                 L("Getting ready, candid moments", "Preparativos, momentos espontâneos"), Size::medium, Angle::eye,
                 std::nullopt, "35mm", Priority::mustHave, 20},
                {L("Ceremony", "Cerimónia"), L("Entrance / walk down the aisle", "Entrada / caminho até ao altar"),
                 Size::medium, Angle::eye, std::nullopt, "70-200mm", Priority::mustHave, 5},
                {L("Ceremony", "Cerimónia"),
                 L("Exchange of rings and vows (close)", "Troca de alianças e votos (aproximado)"), Size::closeUp,
                 Angle::eye, std::nullopt, "70-200mm", Priority::mustHave, 10},
                {L("Ceremony", "Cerimónia"), L("First kiss", "Primeiro beijo"), Size::medium, Angle::eye, std::nullopt,
                 "70-200mm", Priority::mustHave, 2},
                {L("Ceremony", "Cerimónia"), L("Guests' reactions", "Reações dos convidados"), Size::medium, Angle::eye,
                 std::nullopt, "85mm", Priority::niceToHave, 10},
                {L("Portraits", "Retratos"),
                 L("Family group photos (list from the couple)", "Fotos de grupo da família (lista dos noivos)"),
                 Size::wide, Angle::eye, std::nullopt, "35mm", Priority::mustHave, 20},
                {L("Portraits", "Retratos"), L("Couple portraits at golden hour", "Retratos do casal na hora dourada"),
                 Size::medium, Angle::eye, std::nullopt, "85mm", Priority::mustHave, 25},
                {L("Reception", "Festa"), L("First dance", "Primeira dança"), Size::wide, Angle::eye, std::nullopt,
                 "35mm", Priority::mustHave, 5},
                {L("Reception", "Festa"), L("Speeches and cake cutting", "Discursos e corte do bolo"), Size::medium,
                 Angle::eye, std::nullopt, "70mm", Priority::mustHave, 15},
                {L("Reception", "Festa"), L("Dance floor energy", "Energia na pista de dança"), Size::wide, Angle::low,
                 std::nullopt, "24mm", Priority::niceToHave, 15},
            },
        .gear =
            {
                {{K::flash},
                 L("Flash with bounce", "Flash com rebatimento"),
                 Level::essential,
                 L("Dark churches and receptions need it.", "Igrejas e salas escuras precisam dele.")},
                {{K::primeLens},
                 L("Fast prime (f/1.8 or wider)", "Objetiva fixa luminosa (f/1.8 ou mais)"),
                 Level::recommended,
                 L("Low light without flash during the ceremony.", "Pouca luz sem flash durante a cerimónia.")},
                {{K::zoomLens},
                 L("Telephoto zoom (70-200mm)", "Zoom teleobjetiva (70-200mm)"),
                 Level::recommended,
                 L("Close moments without being in the way.", "Momentos próximos sem atrapalhar.")},
                {{K::camera},
                 L("Second body", "Segundo corpo"),
                 Level::niceToHave,
                 L("Two lenses ready at once; a backup if one fails.",
                   "Duas objetivas prontas ao mesmo tempo; reserva se uma falhar.")},
                {{K::reflector},
                 L("Reflector", "Refletor"),
                 Level::niceToHave,
                 L("Lifts faces in couple portraits.", "Ilumina os rostos nos retratos do casal.")},
            },
        .lightingIndoor = {L("Bounce flash off a wall or ceiling, never straight at faces.",
                             "Rebate o flash numa parede ou no teto, nunca diretamente nos rostos."),
                           L("Ask whether flash is allowed during the ceremony.",
                             "Pergunta se o flash é permitido durante a cerimónia.")},
        .lightingOutdoor = {L("Portraits in open shade or with the sun behind the couple.",
                              "Retratos em sombra aberta ou com o sol atrás do casal."),
                            L("Plan couple portraits for golden hour.",
                              "Planeia os retratos do casal para a hora dourada.")},
        .audio = {},
        .client = {L("Get the timeline and the must-have family group list.",
                     "Pede o horário e a lista de grupos de família obrigatórios."),
                   L("Ask the officiant about photo rules in the ceremony.",
                     "Pergunta ao celebrante as regras para fotografar na cerimónia."),
                   L("Name a family helper to gather people for groups.",
                     "Combina com um familiar para reunir as pessoas para os grupos.")},
        .phases = {{Phase::prep,
                    {L("Charge and test a second body and flash.", "Carrega e testa um segundo corpo e o flash.")}},
                   {Phase::rolling,
                    {L("Call out family groups from the list, largest first.",
                       "Chama os grupos de família pela lista, do maior para o menor.")}}},
        .deliverables =
            {
                {L("Edited gallery", "Galeria editada"), L("400–700 images", "400–700 imagens"), "3:2", false},
                {L("Sneak peek", "Antevisão"), L("10–20 images", "10–20 imagens"), "3:2", false},
                {L("Social crops", "Recortes para redes"), L("15 images", "15 imagens"), "4:5 / 9:16", true},
            },
    };
}

// Builds the event playbook. It has eight shot rows in the sections "Setting", "Main moments" and
// "People", plus three gear rows that step down from essential to niceToHave with one row per
// level. The lighting lists are uneven, with two indoor lines and one outdoor line. The lists are
// independent, so no code here requires them to match in length. The two client lines and the
// single phase note are the shortest such lists among the builders with a flash-first gear list.
Playbook makeEvent()
{
    // The phases field holds pairs of a ChecklistPhase and a brace list of lines. Here there is a
    // single pair with Phase::arrival and one line. More advice for the same phase would go inside
    // the inner braces, and a new phase would be a new pair. Deliverables again end with the
    // social crops row. That row's trailing boolean is true, and the two rows before it have
    // false. The aspect ratio is a string, so "4:5 / 9:16" packs two ratios into one value.
    return {
        .type = ShootType::event,
        .medium = ShootMedium::photo,
        .intro =
            L("Event photos: the place, the key moments on stage, and lots of people having a good time.",
              "Fotografia de evento: o espaço, os momentos-chave em palco e muitas pessoas a passar um bom momento."),
        .shots =
            {
                {L("Setting", "Ambiente"), L("Venue exterior and signage", "Exterior do local e sinalética"),
                 Size::extremeWide, Angle::low, std::nullopt, "24mm", Priority::mustHave, 5},
                {L("Setting", "Ambiente"),
                 L("Room set up before guests arrive", "Sala montada antes da chegada dos convidados"), Size::wide,
                 Angle::high, std::nullopt, "24mm", Priority::mustHave, 5},
                {L("Setting", "Ambiente"),
                 L("Branding and details (badges, stands, food)", "Marca e pormenores (crachás, stands, comida)"),
                 Size::insert, Angle::eye, std::nullopt, "50mm", Priority::niceToHave, 10},
                {L("Main moments", "Momentos principais"),
                 L("Each speaker on stage, with slides when possible",
                   "Cada orador em palco, com os slides quando possível"),
                 Size::medium, Angle::eye, std::nullopt, "70-200mm", Priority::mustHave, 20},
                {L("Main moments", "Momentos principais"),
                 L("Audience from the stage side", "Público visto do lado do palco"), Size::wide, Angle::high,
                 std::nullopt, "24mm", Priority::mustHave, 5},
                {L("Main moments", "Momentos principais"),
                 L("Awards / key handshakes", "Prémios / apertos de mão principais"), Size::medium, Angle::eye,
                 std::nullopt, "70mm", Priority::mustHave, 10},
                {L("People", "Pessoas"), L("Networking and candid conversations", "Networking e conversas espontâneas"),
                 Size::medium, Angle::eye, std::nullopt, "50mm", Priority::mustHave, 20},
                {L("People", "Pessoas"),
                 L("VIPs and sponsors (from the client's list)", "VIPs e patrocinadores (lista do cliente)"),
                 Size::medium, Angle::eye, std::nullopt, "50mm", Priority::mustHave, 10},
            },
        .gear =
            {
                {{K::flash},
                 L("Flash with bounce", "Flash com rebatimento"),
                 Level::essential,
                 L("Event rooms are dark and mixed-lit.", "As salas de eventos são escuras e com luz mista.")},
                {{K::zoomLens},
                 L("Telephoto zoom", "Zoom teleobjetiva"),
                 Level::recommended,
                 L("Speakers from the back of the room.", "Oradores a partir do fundo da sala.")},
                {{K::primeLens},
                 L("Fast prime", "Objetiva fixa luminosa"),
                 Level::niceToHave,
                 L("Low light without flash during talks.", "Pouca luz sem flash durante as palestras.")},
            },
        .lightingIndoor = {L("Stage lights change: use manual exposure and check the histogram often.",
                             "As luzes de palco mudam: usa exposição manual e vê o histograma com frequência."),
                           L("Bounce flash for people shots; no flash during talks.",
                             "Flash rebatido para fotos de pessoas; sem flash durante as palestras.")},
        .lightingOutdoor = {L("Keep people out of harsh sun; shade or backlight.",
                              "Tira as pessoas do sol forte; sombra ou contraluz.")},
        .audio = {},
        .client = {L("Get the run sheet, the speaker list and the VIP list with photos.",
                     "Pede o alinhamento, a lista de oradores e a lista de VIPs com fotos."),
                   L("Agree on same-day photos for social media, and how many.",
                     "Combina fotos no próprio dia para as redes, e quantas.")},
        .phases = {{Phase::arrival,
                    {L("Find the best spot for stage shots without blocking the audience.",
                       "Encontra o melhor sítio para fotos do palco sem tapar o público.")}}},
        .deliverables =
            {
                {L("Edited gallery", "Galeria editada"), L("150–300 images", "150–300 imagens"), "3:2", false},
                {L("Same-day selects", "Seleção no próprio dia"), L("10–20 images", "10–20 imagens"), "3:2", false},
                {L("Social crops", "Recortes para redes"), L("10 images", "10 imagens"), "4:5 / 9:16", true},
            },
    };
}

// Builds the social-media playbook. It has six shot rows, two under "Hero" and four under
// "Variety". It is the only builder with no essential gear row: its list starts at recommended.
// Its first gear row lists ledPanel before flash, the reverse of the interview's key light row. So
// the order of kinds inside a row is not kept consistent across builders. The flat-lay row uses
// Angle::overhead. Overhead also appears only in the product builder's packaging and flat-lay
// rows.
Playbook makeSocial()
{
    // The lighting lists have one line each, indoor and outdoor. The client list has two lines,
    // one of which names the ratios "4:5, 9:16, 1:1" in its text. There are two deliverables,
    // "4:5" feed images and "9:16" story frames. Both have the trailing boolean set to false,
    // which makes this the only builder in the file where no deliverable has it true.
    return {
        .type = ShootType::social,
        .medium = ShootMedium::photo,
        .intro =
            L("A batch of photos for social media: strong hero images, lots of variety, framed for 4:5 and Stories.",
              "Um lote de fotos para redes sociais: imagens de destaque fortes, muita variedade, enquadradas para 4:5 "
              "e Stories."),
        .shots =
            {
                {L("Hero", "Destaque"), L("Hero portrait, clean background", "Retrato de destaque, fundo limpo"),
                 Size::medium, Angle::eye, std::nullopt, "50mm", Priority::mustHave, 10},
                {L("Hero", "Destaque"), L("Product or service in use", "Produto ou serviço a ser usado"), Size::medium,
                 Angle::eye, std::nullopt, "35mm", Priority::mustHave, 10},
                {L("Variety", "Variedade"), L("Flat lay / top-down detail", "Flat lay / pormenor visto de cima"),
                 Size::insert, Angle::overhead, std::nullopt, "35mm", Priority::mustHave, 10},
                {L("Variety", "Variedade"), L("Close-up textures and hands", "Grandes planos de texturas e mãos"),
                 Size::closeUp, Angle::eye, std::nullopt, "50mm", Priority::niceToHave, 10},
                {L("Variety", "Variedade"), L("Behind the scenes", "Bastidores"), Size::medium, Angle::eye,
                 std::nullopt, "24mm", Priority::niceToHave, 10},
                {L("Variety", "Variedade"), L("Frames with empty space for text", "Fotos com espaço livre para texto"),
                 Size::wide, Angle::eye, std::nullopt, "35mm", Priority::mustHave, 10},
            },
        .gear =
            {
                {{K::ledPanel, K::flash},
                 L("Small light", "Luz pequena"),
                 Level::recommended,
                 L("Consistent look across the batch.", "Aspeto consistente em todo o lote.")},
                {{K::reflector},
                 L("Reflector", "Refletor"),
                 Level::recommended,
                 L("Cheap, fast fill.", "Preenchimento rápido e barato.")},
                {{K::tripod},
                 L("Tripod", "Tripé"),
                 Level::niceToHave,
                 L("Flat lays and consistent framing.", "Flat lays e enquadramento consistente.")},
            },
        .lightingIndoor = {L("Big window light, side-on; reflector opposite.",
                             "Luz de uma janela grande, de lado; refletor do lado oposto.")},
        .lightingOutdoor = {L("Golden hour or open shade; avoid midday sun.",
                              "Hora dourada ou sombra aberta; evita o sol do meio-dia.")},
        .audio = {},
        .client = {L("Get the brand colours, references and the posting calendar.",
                     "Pede as cores da marca, referências e o calendário de publicações."),
                   L("Agree how many images and which formats (4:5, 9:16, 1:1).",
                     "Combina quantas imagens e que formatos (4:5, 9:16, 1:1).")},
        .phases = {{Phase::setup,
                    {L("Turn on a 4:5 or 9:16 frame guide, or leave room for the crop.",
                       "Ativa a grelha 4:5 ou 9:16, ou deixa espaço para o recorte.")}}},
        .deliverables =
            {
                {L("Feed images", "Imagens para o feed"), L("20–30 images", "20–30 imagens"), "4:5", false},
                {L("Story frames", "Imagens para Stories"), L("10 images", "10 imagens"), "9:16", false},
            },
    };
}

// Builds the real estate playbook. It has eight shot rows under "Exterior" and "Interior", and
// every row uses Angle::eye. Most lenses are the "16-24mm" range, with one "24mm" row and one
// "50mm" row. Some L calls take a single argument: the "Exterior" and "Interior" section labels
// and the "Flash" gear label. Every other L call in the file passes two strings. The tripod is the
// one essential gear row, with the wide zoom recommended and the flash as niceToHave.
Playbook makeRealEstate()
{
    // The indoor lighting has two lines and the outdoor has one, and the two arrival-phase lines
    // are combined into a single string. The deliverables are a "3:2" listing gallery and a "4:5 /
    // 9:16" social crops row. Only the second row has the trailing boolean set to true. Quantities
    // stay as text, such as "25–40 images", so nothing here turns them into numbers.
    return {
        .type = ShootType::realEstate,
        .medium = ShootMedium::photo,
        .intro = L("Property photos: bright, straight verticals, every room shown at its best, wide but not distorted.",
                   "Fotografia de imóveis: luminosa, verticais direitas, cada divisão no seu melhor, ampla mas sem "
                   "distorção."),
        .shots =
            {
                {L("Exterior"), L("Front of the property, straight on", "Fachada, de frente"), Size::extremeWide,
                 Angle::eye, std::nullopt, "16-24mm", Priority::mustHave, 10},
                {L("Exterior"), L("Garden, pool or terrace", "Jardim, piscina ou terraço"), Size::wide, Angle::eye,
                 std::nullopt, "16-24mm", Priority::mustHave, 10},
                {L("Exterior"), L("Twilight exterior with lights on", "Exterior ao anoitecer com luzes acesas"),
                 Size::extremeWide, Angle::eye, std::nullopt, "16-24mm", Priority::niceToHave, 15},
                {L("Interior"), L("Living room from the corner", "Sala a partir do canto"), Size::wide, Angle::eye,
                 std::nullopt, "16-24mm", Priority::mustHave, 10},
                {L("Interior"), L("Kitchen", "Cozinha"), Size::wide, Angle::eye, std::nullopt, "16-24mm",
                 Priority::mustHave, 10},
                {L("Interior"), L("Each bedroom and bathroom", "Cada quarto e casa de banho"), Size::wide, Angle::eye,
                 std::nullopt, "16-24mm", Priority::mustHave, 25},
                {L("Interior"), L("View from the windows", "Vista das janelas"), Size::wide, Angle::eye, std::nullopt,
                 "24mm", Priority::niceToHave, 5},
                {L("Interior"),
                 L("Details: finishes, fixtures, decor", "Pormenores: acabamentos, equipamentos, decoração"),
                 Size::closeUp, Angle::eye, std::nullopt, "50mm", Priority::niceToHave, 10},
            },
        .gear =
            {
                {{K::tripod},
                 L("Tripod", "Tripé"),
                 Level::essential,
                 L("Bracketed exposures must line up.", "As exposições em bracketing têm de coincidir.")},
                {{K::zoomLens},
                 L("Wide-angle lens (16mm-ish)", "Grande angular (~16mm)"),
                 Level::recommended,
                 L("Small rooms need width.", "Divisões pequenas precisam de amplitude.")},
                {{K::flash}, L("Flash"), Level::niceToHave, L("Fills dark corners.", "Ilumina cantos escuros.")},
            },
        .lightingIndoor =
            {L("All lights on, blinds open; bracket 3–5 exposures for windows.",
               "Todas as luzes acesas, estores abertos; faz bracketing de 3–5 exposições por causa das janelas."),
             L("Camera at chest height, level, so verticals stay straight.",
               "Câmara à altura do peito, nivelada, para as verticais ficarem direitas.")},
        .lightingOutdoor = {L("Shoot the front when the sun is on it; twilight for drama.",
                              "Fotografa a fachada quando o sol bate nela; anoitecer para mais impacto.")},
        .audio = {},
        .client = {L("Ask the owner to declutter and clean before the shoot.",
                     "Pede ao proprietário para arrumar e limpar antes da sessão."),
                   L("Agree the room list and the delivery size for the listing site.",
                     "Combina a lista de divisões e o tamanho de entrega para o portal.")},
        .phases = {{Phase::arrival,
                    {L("Walk through, open blinds, turn on every light, hide bins and cables.",
                       "Percorre a casa, abre os estores, acende todas as luzes, esconde caixotes e cabos.")}}},
        .deliverables =
            {
                {L("Listing gallery", "Galeria para o anúncio"), L("25–40 images", "25–40 imagens"), "3:2", false},
                {L("Social crops", "Recortes para redes"), L("8 images", "8 imagens"), "4:5 / 9:16", true},
            },
    };
}

// Builds the product playbook. It has six shot rows, four under "Studio" and two under the
// single-argument L("Lifestyle"). The macro row is the only use of Size::extremeCloseUp in the
// file. Its lens text, "90-100mm macro", is the only lens string with a word after the range. This
// is the only builder with two essential gear rows, tripod and softbox. The two-light row accepts
// flash or ledPanel. The row for white and black cards is filed under K::reflector.
Playbook makeProduct()
{
    // The indoor lighting lines give aperture and ISO as prose, "f/8–f/11 at ISO 100", rather than
    // as separate fields. There is one setup-phase note. The deliverables run "1:1" catalogue,
    // "4:5" lifestyle and "9:16" story frames. Only the last has its trailing boolean set to true.
    // The catalogue quantity is "4–6 per product", a per-item count written as text like every
    // other quantity.
    return {
        .type = ShootType::product,
        .medium = ShootMedium::photo,
        .intro = L(
            "Product photos: clean catalogue shots on a plain background, plus lifestyle images that sell the feeling.",
            "Fotografia de produto: fotos de catálogo limpas em fundo neutro, mais imagens lifestyle que vendem a "
            "sensação."),
        .shots =
            {
                {L("Studio", "Estúdio"), L("Hero shot, plain background", "Foto principal, fundo neutro"), Size::medium,
                 Angle::eye, std::nullopt, "70-100mm", Priority::mustHave, 15},
                {L("Studio", "Estúdio"), L("Front, back, side and top views", "Vistas de frente, trás, lado e cima"),
                 Size::medium, Angle::eye, std::nullopt, "70-100mm", Priority::mustHave, 15},
                {L("Studio", "Estúdio"),
                 L("Macro details: texture, logo, materials", "Pormenores macro: textura, logótipo, materiais"),
                 Size::extremeCloseUp, Angle::eye, std::nullopt, "90-100mm macro", Priority::mustHave, 15},
                {L("Studio", "Estúdio"), L("Packaging and what's in the box", "Embalagem e conteúdo da caixa"),
                 Size::medium, Angle::overhead, std::nullopt, "50mm", Priority::niceToHave, 10},
                {L("Lifestyle"), L("Product in use, in a real setting", "Produto em uso, num cenário real"),
                 Size::medium, Angle::eye, std::nullopt, "35-50mm", Priority::mustHave, 20},
                {L("Lifestyle"), L("Styled flat lay", "Flat lay com styling"), Size::wide, Angle::overhead,
                 std::nullopt, "35mm", Priority::niceToHave, 15},
            },
        .gear =
            {
                {{K::tripod},
                 L("Tripod", "Tripé"),
                 Level::essential,
                 L("Identical framing across views; sharp at low ISO.",
                   "Enquadramento igual em todas as vistas; nítido com ISO baixo.")},
                {{K::softbox},
                 L("Softbox / diffusion", "Softbox / difusão"),
                 Level::essential,
                 L("Soft, controlled reflections.", "Reflexos suaves e controlados.")},
                {{K::flash, K::ledPanel},
                 L("Two lights", "Duas luzes"),
                 Level::recommended,
                 L("Key plus rim to shape the product.", "Principal mais contraluz para dar forma ao produto.")},
                {{K::reflector},
                 L("White and black cards", "Cartões brancos e pretos"),
                 Level::recommended,
                 L("Add or remove reflections.", "Acrescentam ou tiram reflexos.")},
            },
        .lightingIndoor =
            {L("Big soft key from the side, white card opposite, black card to add contrast.",
               "Luz principal grande e suave de lado, cartão branco do lado oposto, cartão preto para contraste."),
             L("f/8–f/11 at ISO 100 so the whole product is sharp.",
               "f/8–f/11 com ISO 100 para o produto inteiro ficar nítido.")},
        .lightingOutdoor = {L("Open shade for even light; golden hour for lifestyle.",
                              "Sombra aberta para luz uniforme; hora dourada para lifestyle.")},
        .audio = {},
        .client = {L("Get clean samples (two of each if possible) and the shot list for the online shop.",
                     "Pede amostras limpas (duas de cada, se possível) e a lista de fotos para a loja online."),
                   L("Agree background colour, image size and file format.",
                     "Combina a cor do fundo, o tamanho das imagens e o formato dos ficheiros.")},
        .phases = {{Phase::setup,
                    {L("Clean the product with a lint-free cloth and gloves.",
                       "Limpa o produto com um pano sem pelo e luvas.")}}},
        .deliverables =
            {
                {L("Catalogue images", "Imagens de catálogo"), L("4–6 per product", "4–6 por produto"), "1:1", false},
                {L("Lifestyle images", "Imagens lifestyle"), L("10–20 images", "10–20 imagens"), "4:5", false},
                {L("Story frames", "Imagens para Stories"), L("6 images", "6 imagens"), "9:16", true},
            },
    };
}

} // namespace

namespace PhotoPlaybooks {

// The builders sit in an anonymous namespace, so this table is their only way out of the file. The
// function-local static is built on the first call, and C++ guarantees that happens once, even
// with concurrent first callers. Every builder runs then, all six at once. Later calls return the
// same list. References into it stay valid until the program ends, because the list is never
// rebuilt or changed.
const QList<Playbook> &all()
{
    // Shoot-type order; the accessors below index into it.
    static const QList<Playbook> table = {makeInterview(), makeWedding(),    makeEvent(),
                                          makeSocial(),    makeRealEstate(), makeProduct()};
    // The list is handed back as a const reference, so callers read the shared table in place.
    // They neither copy the six playbooks nor modify them.
    return table;
}

// Index 0 matches makeInterview's place in the table. Nothing checks that the entry's type is
// ShootType::interview. If the table is reordered, each of these six accessors must be renumbered
// to match, or it will return the wrong playbook without any error.
const Playbook &interview() { return all()[0]; }

// Index 1 is the wedding entry. Calling this before any other accessor still builds all six
// playbooks, because the table is created as a whole inside all().
const Playbook &wedding() { return all()[1]; }

// Index 2 is the event entry. all() returns a const QList, so operator[] here gives a const
// reference into the static table rather than a copy.
const Playbook &event() { return all()[2]; }

// Index 3 is the social entry. Its type field reads ShootType::social only while the table keeps
// the order interview, wedding, event, social, realEstate, product.
const Playbook &social() { return all()[3]; }

// Index 4 is the real estate entry. Like its neighbours, it depends on the hard-coded position in
// the table, not on a lookup by ShootType.
const Playbook &realEstate() { return all()[4]; }

// Index 5 is the product entry and the last valid index, since the table holds exactly six
// playbooks. Adding a seventh builder means extending the table and adding an accessor for index
// 6.
const Playbook &product() { return all()[5]; }

} // namespace PhotoPlaybooks
