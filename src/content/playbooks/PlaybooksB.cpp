// The social, real estate and product video playbooks: the shot lists with their camera moves,
// the specific gear, light, sound and client advice, the extra on-set lines and the deliverables.

#include "PlaybookTables.h"

namespace {

using K = GearKind;
using Level = GearNeed::Level;
using Size = ShotSize;
using Angle = ShotAngle;
using Priority = ShotPriority;

// Assembles the social video playbook as one aggregate value from literal data only, so it takes
// no input, has no branches and cannot fail; it runs once per process, when all() first fills its
// cached table. Most text comes through L with an English string and a Portuguese string, but a
// few entries, such as the first deliverable label, pass a single string, so whatever L does with
// one argument applies to them.
Playbook makeSocial()
{
    // Designated initializers must follow the declaration order of Playbook's members, so .type
    // through .deliverables cannot be reordered here without also matching the struct; any member
    // left out is value-initialized. Each shot row is group label, description, size, angle,
    // camera move key, lens, priority and a trailing integer. The move keys are plain strings, not
    // enum values, so the compiler does not check their spelling. Worked numbers: the eight
    // trailing integers sum to 65, and 50 of that falls on the six mustHave rows.
    return {
        .type = ShootType::social,
        .medium = ShootMedium::video,
        .intro = L("Short vertical content: a hook in the first second, fast variety, and an ending that loops or "
                   "calls to action.",
                   "Conteúdo vertical curto: um gancho no primeiro segundo, variedade rápida e um final em loop ou com "
                   "chamada à ação."),
        .shots =
            {
                {L("Hook", "Gancho"),
                 L("Scroll-stopping opener (crash zoom or whip)", "Abertura que trava o scroll (crash zoom ou whip)"),
                 Size::mediumCloseUp, Angle::eye, "crashZoom", "24-70mm", Priority::mustHave, 5},
                {L("Hook", "Gancho"),
                 L("Person or product walks into frame toward camera",
                   "Pessoa ou produto entra no quadro em direção à câmara"),
                 Size::medium, Angle::eye, "lead", "24mm", Priority::mustHave, 5},
                {L("Story", "História"), L("Talking to camera segment", "Segmento a falar para a câmara"),
                 Size::mediumCloseUp, Angle::eye, "lockedOff", "35mm", Priority::mustHave, 15},
                {L("Story", "História"), L("Behind the scenes / process", "Bastidores / processo"), Size::closeUp,
                 Angle::high, "handheld", "35mm", Priority::mustHave, 10},
                {L("Story", "História"), L("Three detail inserts", "Três inserts de detalhe"), Size::insert,
                 Angle::overhead, "pushIn", "50mm", Priority::mustHave, 10},
                {L("Story", "História"), L("Whip transitions between locations", "Transições whip entre locais"),
                 Size::medium, Angle::eye, "whipPan", "24mm", Priority::niceToHave, 10},
                {L("Ending", "Final"), L("Reveal / payoff", "Revelação / desfecho"), Size::medium, Angle::eye, "reveal",
                 "24mm", Priority::mustHave, 5},
                {L("Ending", "Final"), L("Loopable last shot", "Último plano em loop"), Size::closeUp, Angle::eye,
                 "orbit", "24mm", Priority::niceToHave, 5},
            },
        .gear =
            {
                {{K::wirelessMic, K::lavMic},
                 L("Wireless mic", "Microfone sem fios"),
                 Level::essential,
                 L("Talking-to-camera audio.", "Áudio para quem fala para a câmara.")},
                {{K::gimbal, K::handle},
                 L("Gimbal or handle", "Gimbal ou pega"),
                 Level::recommended,
                 L("Energetic moving shots.", "Planos em movimento com energia.")},
                {{K::ledPanel},
                 L("Small LED light", "Luz LED pequena"),
                 Level::recommended,
                 L("Consistent light on faces.", "Luz consistente nos rostos.")},
                {{K::tripod},
                 L("Tripod", "Tripé"),
                 Level::recommended,
                 L("Talking-to-camera segments.", "Segmentos a falar para a câmara.")},
            },
        .lightingIndoor =
            {
                L("Face a window or use a soft light in front, slightly to one side.",
                  "Fica virado para uma janela ou usa luz suave à frente, ligeiramente de lado."),
                L("Add a coloured practical in the background for depth and brand colour.",
                  "Acrescenta uma luz prática colorida no fundo para profundidade e cor da marca."),
            },
        .lightingOutdoor =
            {
                L("Golden hour or open shade; avoid squinting midday sun.",
                  "Hora dourada ou sombra aberta; evita o sol do meio-dia que faz semicerrar os olhos."),
                L("ND on to keep motion blur natural.", "ND montado para manter o desfoque de movimento natural."),
            },
        .audio =
            {
                L("Lav or wireless mic for anything spoken; captions will carry the rest.",
                  "Lapela ou microfone sem fios para tudo o que é falado; as legendas fazem o resto."),
                L("Record clean ambience for sound design under music.",
                  "Grava ambiente limpo para o desenho de som por baixo da música."),
            },
        .client =
            {
                L("Agree platforms, number of videos and lengths.",
                  "Combina plataformas, número de vídeos e durações."),
                L("Ask for brand colours, fonts and tone examples.", "Pede cores, fontes e exemplos de tom da marca."),
                L("Confirm music licensing for each platform (paid ads need cleared music).",
                  "Confirma licenças de música para cada plataforma (anúncios pagos precisam de música licenciada)."),
            },
        .phases =
            {
                {ChecklistPhase::setup,
                 {L("Frame for 9:16 natively: keep faces and text in the safe centre.",
                    "Enquadra nativamente para 9:16: mantém rostos e texto no centro seguro.")}},
                {ChecklistPhase::rolling,
                 {L("Shoot each idea 3 ways: wide, medium, close.",
                    "Filma cada ideia de 3 formas: largo, médio, próximo.")}},
            },
        .deliverables =
            {
                {L("Reels / TikToks"), L("3 × 15–30 s"), "9:16", false},
                {L("Feed version", "Versão para o feed"), L("30 s"), "4:5", false},
            },
    };
}

// Builds the real estate playbook in the same field order as the social one, with eleven shots,
// the longest list in this file. Shot group labels are not contiguous: "Exterior" opens the list
// and returns for the twilight shot at the end, so the rows run in listed order rather than being
// grouped by label. Worked numbers: the trailing integers total 80, split evenly as 40 across the
// seven mustHave rows and 40 across the four niceToHave rows.
Playbook makeRealEstate()
{
    // Each gear row starts with a braced list of GearKind values, then a label, a need level and a
    // one-line reason; the social mic row lists two kinds, the rows here list one each. Within
    // every builder in this file the gear rows are written from essential down to niceToHave (here
    // two, three, then one), and nothing in this file sorts them, so that order holds only as long
    // as it is kept by hand. Lighting, audio and client lists are plain sequences of L text, three
    // indoor lines here against two outdoor.
    return {
        .type = ShootType::realEstate,
        .medium = ShootMedium::video,
        .intro = L("Make the space feel bigger and brighter: wide lenses, smooth slow moves, every light on, verticals "
                   "straight.",
                   "Faz o espaço parecer maior e mais luminoso: grandes angulares, movimentos lentos e suaves, todas "
                   "as luzes acesas, verticais direitas."),
        .shots =
            {
                {L("Exterior"), L("Property establishing shot", "Plano de estabelecimento da propriedade"),
                 Size::extremeWide, Angle::high, "aerial", "24mm", Priority::mustHave, 10},
                {L("Exterior"), L("Facade, tilting up", "Fachada, em tilt para cima"), Size::wide, Angle::low, "tilt",
                 "24mm", Priority::mustHave, 5},
                {L("Interior"), L("Entrance: move through the front door", "Entrada: atravessar a porta da frente"),
                 Size::wide, Angle::eye, "dolly", "24mm", Priority::mustHave, 5},
                {L("Interior"), L("Living room slow push", "Sala com aproximação lenta"), Size::wide, Angle::eye,
                 "dolly", "24mm", Priority::mustHave, 5},
                {L("Interior"), L("Kitchen: slide along the island", "Cozinha: deslizar ao longo da ilha"),
                 Size::medium, Angle::eye, "truck", "24mm", Priority::mustHave, 5},
                {L("Interior"), L("Bedroom reveal past the doorframe", "Quarto revelado pela ombreira"), Size::wide,
                 Angle::eye, "reveal", "24mm", Priority::mustHave, 5},
                {L("Interior"), L("Bathroom details", "Detalhes da casa de banho"), Size::insert, Angle::eye, "slider",
                 "35mm", Priority::niceToHave, 5},
                {L("Interior"), L("View from the window or terrace", "Vista da janela ou do terraço"), Size::wide,
                 Angle::eye, "pan", "24mm", Priority::mustHave, 5},
                {L("Lifestyle", "Estilo de vida"),
                 L("Coffee on the terrace (lifestyle detail)", "Café no terraço (detalhe de estilo de vida)"),
                 Size::closeUp, Angle::eye, "parallax", "50mm", Priority::niceToHave, 10},
                {L("Lifestyle", "Estilo de vida"), L("Neighbourhood B-roll", "B-roll do bairro"), Size::wide,
                 Angle::eye, "lockedOff", "24-70mm", Priority::niceToHave, 15},
                {L("Exterior"), L("Twilight exterior with lights on", "Exterior ao anoitecer com luzes acesas"),
                 Size::wide, Angle::eye, "lockedOff", "24mm", Priority::niceToHave, 10},
            },
        .gear =
            {
                {{K::tripod},
                 L("Tripod", "Tripé"),
                 Level::essential,
                 L("Straight verticals and locked-off twilight shots.",
                   "Verticais direitas e planos fixos ao anoitecer.")},
                {{K::variableND},
                 L("Variable ND", "ND variável"),
                 Level::essential,
                 L("Bright exteriors and windows.", "Exteriores e janelas com muita luz.")},
                {{K::gimbal}, L("Gimbal"), Level::recommended, L("Smooth walkthroughs.", "Visitas suaves.")},
                {{K::slider},
                 L("Slider"),
                 Level::recommended,
                 L("Details and kitchen moves.", "Detalhes e movimentos na cozinha.")},
                {{K::drone},
                 L("Drone"),
                 Level::recommended,
                 L("Plot, pool and surroundings.", "Terreno, piscina e envolvente.")},
                {{K::ledPanel},
                 L("LED light", "Luz LED"),
                 Level::niceToHave,
                 L("Lift dark corners.", "Levantar cantos escuros.")},
            },
        .lightingIndoor =
            {
                L("Turn on every light and open every blind.", "Acende todas as luzes e abre todos os estores."),
                L("Expose for the room and let windows go slightly bright, or shoot HLG/S-Log3 to hold them.",
                  "Expõe para a divisão e deixa as janelas um pouco claras, ou filma em HLG/S-Log3 para as segurar."),
                L("Match white balance to daylight; swap warm bulbs if they clash.",
                  "Acerta o WB à luz do dia; troca lâmpadas quentes se destoarem."),
            },
        .lightingOutdoor =
            {
                L("Shoot the facade when the sun lights it (see sun times).",
                  "Filma a fachada quando o sol lhe bate (vê as horas do sol)."),
                L("Twilight (blue hour) with interior lights on looks premium.",
                  "O anoitecer (hora azul) com luzes interiores acesas fica premium."),
            },
        .audio =
            {
                L("Usually music only: record a little ambience (birds, sea) for texture.",
                  "Normalmente só música: grava algum ambiente (pássaros, mar) para dar textura."),
                L("If an agent presents, use a lav.", "Se um agente apresentar, usa lapela."),
            },
        .client =
            {
                L("Ask the owner to declutter and hide personal items.",
                  "Pede ao proprietário para arrumar e esconder objetos pessoais."),
                L("Confirm access times, keys and parking.", "Confirma horários de acesso, chaves e estacionamento."),
                L("Check drone permissions for the area.", "Confirma as autorizações de drone para a zona."),
            },
        .phases =
            {
                {ChecklistPhase::setup,
                 {L("Keep verticals straight: level the camera, no tilt, wide lens at chest height.",
                    "Mantém as verticais direitas: câmara nivelada, sem tilt, grande angular à altura do peito.")}},
            },
        .deliverables =
            {
                {L("Property film", "Filme do imóvel"), L("60–90 s"), "16:9", false},
                {L("Vertical tour", "Visita vertical"), L("30–45 s"), "9:16", true},
            },
    };
}

// Builds the product playbook, whose gear list is the largest of the three, with seven rows, four
// of them essential. Its shots mix fixed focal lengths from 35mm to 70mm, the macro row using the
// longest, and several camera moves reuse keys seen in the other builders, such as "slider",
// "orbit" and "lockedOff". Worked numbers: the eight trailing integers total 115; the five
// mustHave rows account for 85 of that and the three niceToHave rows for 30.
Playbook makeProduct()
{
    // Deliverable rows are label, length text, aspect ratio string and a boolean flag. Lengths
    // such as "2 × 15 s" or "60–90 s" are free text that nothing in this file parses, and the
    // ratio is a string like "16:9" rather than a number pair. This playbook and the real estate
    // one give only a setup phase line, while the social one also adds a rolling phase line, so
    // the phase list may hold any subset of ChecklistPhase values.
    return {
        .type = ShootType::product,
        .medium = ShootMedium::video,
        .intro = L(
            "Controlled light, slow precise moves and lots of detail: make the product look its absolute best.",
            "Luz controlada, movimentos lentos e precisos e muito detalhe: fazer o produto parecer o melhor possível."),
        .shots =
            {
                {L("Hero", "Herói"), L("Hero rotation on a clean background", "Rotação heroica num fundo limpo"),
                 Size::medium, Angle::eye, "lazySusan", "50mm", Priority::mustHave, 20},
                {L("Hero", "Herói"),
                 L("Slider pass with foreground element", "Passagem de slider com elemento em primeiro plano"),
                 Size::medium, Angle::eye, "slider", "50mm", Priority::mustHave, 15},
                {L("Hero", "Herói"), L("Orbit / 3D move", "Órbita / movimento 3D"), Size::medium, Angle::eye, "orbit",
                 "35mm", Priority::niceToHave, 10},
                {L("Details", "Detalhes"), L("Macro textures and materials", "Texturas e materiais em macro"),
                 Size::extremeCloseUp, Angle::eye, "slider", "70mm", Priority::mustHave, 15},
                {L("Details", "Detalhes"), L("Top-down flat lay", "Flat lay visto de cima"), Size::wide,
                 Angle::overhead, "lockedOff", "35mm", Priority::niceToHave, 10},
                {L("Details", "Detalhes"), L("Packaging / unboxing", "Embalagem / unboxing"), Size::closeUp,
                 Angle::high, "lockedOff", "50mm", Priority::niceToHave, 10},
                {L("In use", "Em uso"), L("Hands using the product", "Mãos a usar o produto"), Size::closeUp,
                 Angle::high, "lockedOff", "50mm", Priority::mustHave, 15},
                {L("In use", "Em uso"), L("Lifestyle in context", "Estilo de vida em contexto"), Size::medium,
                 Angle::eye, "gimbal", "35mm", Priority::mustHave, 20},
            },
        .gear =
            {
                {{K::tripod},
                 L("Tripod", "Tripé"),
                 Level::essential,
                 L("Precise, repeatable framing.", "Enquadramento preciso e repetível.")},
                {{K::slider},
                 L("Slider"),
                 Level::essential,
                 L("The core product move.", "O movimento base de produto.")},
                {{K::ledPanel},
                 L("Key light", "Luz principal"),
                 Level::essential,
                 L("You control everything in product work.", "No produto controlas tudo.")},
                {{K::softbox},
                 L("Softbox / diffusion", "Softbox / difusão"),
                 Level::essential,
                 L("Soft, even reflections.", "Reflexos suaves e uniformes.")},
                {{K::reflector},
                 L("Reflector / bounce cards", "Refletor / cartões de rebate"),
                 Level::recommended,
                 L("Shape reflections and fill.", "Moldar reflexos e enchimento.")},
                {{K::sandbags},
                 L("Sandbags", "Sacos de areia"),
                 Level::recommended,
                 L("Stable stands and slider.", "Tripés e slider estáveis.")},
                {{K::gimbal},
                 L("Gimbal"),
                 Level::niceToHave,
                 L("Lifestyle and orbit shots.", "Planos de estilo de vida e órbitas.")},
            },
        .lightingIndoor =
            {
                L("One large soft key from the side or back-side; reflectors for fill.",
                  "Uma luz principal grande e suave de lado ou de trás-lado; refletores para encher."),
                L("For glossy products, light the reflection: large diffused source, black cards to add contrast.",
                  "Para produtos brilhantes, ilumina o reflexo: fonte grande difusa e cartões pretos para contraste."),
                L("Backlight liquids and glass to make them glow.",
                  "Ilumina por trás líquidos e vidro para brilharem."),
            },
        .lightingOutdoor =
            {
                L("Open shade or golden hour; diffuse direct sun.",
                  "Sombra aberta ou hora dourada; difunde o sol direto."),
            },
        .audio =
            {
                L("Usually music + sound design: record foley (clicks, pours, rustle) close up.",
                  "Normalmente música + desenho de som: grava sons de pormenor (cliques, verter, roçar) de perto."),
            },
        .client =
            {
                L("Get several clean, unmarked product samples.",
                  "Pede várias amostras do produto limpas e sem marcas."),
                L("Agree the hero features to highlight.", "Combina as características principais a destacar."),
                L("Confirm brand colours and any legal claims on screen.",
                  "Confirma cores da marca e alegações legais no ecrã."),
            },
        .phases =
            {
                {ChecklistPhase::setup,
                 {L("Clean the product with gloves and a blower before every shot.",
                    "Limpa o produto com luvas e uma pera de ar antes de cada plano.")}},
            },
        .deliverables =
            {
                {L("Hero film", "Filme principal"), L("30 s"), "16:9", false},
                {L("Social cuts", "Versões para redes"), L("2 × 15 s"), "9:16", true},
                {L("Bumper"), L("6 s"), "16:9", false},
            },
    };
}

} // namespace

namespace PlaybooksB {

// Serves as the single source for this group's three playbooks; the named accessors below index
// into the list it returns instead of calling the builders themselves, so each builder runs only
// when this table is first filled.
const QList<Playbook> &all()
{
    // A function-local static is initialized exactly once, on the first call, and C++11 makes that
    // initialization thread-safe, so concurrent first callers all see one fully built table. All
    // three builders run at that moment, in the listed order, and the table lives until program
    // exit.
    static const QList<Playbook> table = {makeSocial(), makeRealEstate(), makeProduct()};
    // Returning a const reference avoids copying the table on each call, and because the static
    // outlives every caller, references taken from it, including those returned by the accessors
    // below, stay valid for the rest of the run.
    return table;
}

// Index 0 is valid only because makeSocial is first in the initializer list of all(); reordering
// or inserting entries there silently changes what this accessor returns, since the lookup is by
// position, not by the playbook's type field.
const Playbook &social() { return all()[0]; }

// Position 1 matches makeRealEstate's place in the table; the same ordering rule as the social
// accessor applies, so these three indices and the initializer list must change together.
const Playbook &realEstate() { return all()[1]; }

// Position 2 is the last entry of the three-element table; QList's const operator[] does not
// range-check in release builds, so shrinking the table without updating this index would read
// past its end.
const Playbook &product() { return all()[2]; }

} // namespace PlaybooksB
