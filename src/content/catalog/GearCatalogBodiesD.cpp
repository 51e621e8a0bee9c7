/*
 * Supplies a fixed table of five fixed-lens cameras as GearModel rows. The table is built once and
 * handed out by reference from all(). Each row pairs English and Portuguese text for its summary
 * and facts with a BodySpec whose fixedLens gives real focal lengths in mm. Multiplying those
 * lengths by sensorCrop gives the equivalents quoted in the text: for the first entry, 23 × 1.5 =
 * 34.5, about 35mm. highFPS pairs a 4K frame rate with the extra crop that mode adds, and
 * builtInND holds the stops of the internal filter where a row sets one.
 */
#include "GearCatalogTables.h"

// Compacts and the pocket gimbal camera: each carries its built-in lens (and ND,
// where it has one), which the calculators use in place of any kit lens.

namespace GearCatalogBodiesD {

// Returns the same vector on every call. The reference points at a function-local static, so it
// stays valid for the rest of the program and callers may keep it, but the const lets them only
// read the rows. A row's position is simply the order written below.
const std::vector<GearModel> &all()
{
    // C++ builds this static once, on the first call, even if several threads call at once.
    // Designated initializers must follow each struct's member declaration order, or the code
    // fails to compile. Members left out, such as highFPS on the G7 X, builtInND on the Pocket 3
    // and filterThread everywhere but the X100VI, take the defaults from their struct. Worked
    // numbers: the G7 X gives 8.8–36.8 × 2.7 ≈ 24–100mm. The V1 gives 8.2–25.6 × 1.95 ≈ 16–50mm.
    // The Pocket 3 gives 7.4 × 2.7 ≈ 20mm. maxAperture stores only the wide-end f-number, 1.8 on
    // the f/1.8-2.8 G7 X.
    static const std::vector<GearModel> rows{
        GearModel{
            .id = "fujifilm-x100vi",
            .kind = GearKind::camera,
            .brand = "Fujifilm",
            .name = "X100VI",
            .aliases = {"x100vi", "x100 vi", "x100-vi"},
            .summary = {"40MP APS-C compact with a fixed 35mm-equivalent f/2 lens, IBIS, a 4-stop ND and F-Log2: a "
                        "discreet documentary camera.",
                        "Compacta APS-C de 40MP com objetiva fixa equivalente a 35mm f/2, IBIS, ND de 4 stops e "
                        "F-Log2: uma câmara discreta para documentário."},
            .facts =
                {
                    {{"4K 30p full width; 60p crops ~1.14×", "4K 30p em largura total; 60p recorta ~1,14×"},
                     {"The fixed lens can't go wider, so 50/60p frames a little tighter.",
                      "A objetiva fixa não fica mais larga, por isso 50/60p enquadra um pouco mais apertado."}},
                    {{"Built-in 4-stop ND", "ND de 4 stops integrado"},
                     {"Cuts 4 stops for slower shutters in daylight; in bright sun add a 49mm ND on the adapter ring.",
                      "Corta 4 stops para velocidades mais lentas com luz do dia; com sol forte junta um ND de 49mm "
                      "no anel adaptador."}},
                    {{"Fixed 23mm f/2 lens", "Objetiva fixa 23mm f/2"},
                     {"A 35mm-equivalent view: great for documentary, too wide for tight interviews.",
                      "Ângulo equivalente a 35mm: ótimo para documentário, largo demais para entrevistas "
                      "apertadas."}},
                    {{"In-body stabilisation", "Estabilização no corpo"},
                     {"A first for the X100 series: steadier handheld video.",
                      "Uma estreia na série X100: vídeo na mão mais estável."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.14},
                             .fhdMaxFPS = 240,
                             .logMinISO = 1000,
                             .logName = "F-Log2",
                             .hasIBIS = true,
                             .sensorCrop = 1.5,
                             .fixedLens = LensSpec{.focalMin = 23,
                                                   .focalMax = 23,
                                                   .maxAperture = 2.0,
                                                   .hasOIS = false,
                                                   .filterThread = 49},
                             .builtInND = 4},
        },
        GearModel{
            .id = "canon-g7x-iii",
            .kind = GearKind::camera,
            .brand = "Canon",
            .name = "PowerShot G7 X Mark III",
            .aliases = {"g7x iii", "g7x mark iii", "g7xiii", "g7x3", "g7 x mark iii"},
            .summary = {"1-inch vlogging compact with a 24-100mm-equivalent f/1.8-2.8 zoom, a 3-stop ND and a mic "
                        "jack; no log profile.",
                        "Compacta de vlog de 1 polegada com zoom equivalente a 24-100mm f/1.8-2.8, ND de 3 stops e "
                        "entrada de micro; sem perfil log."},
            .facts =
                {
                    {{"4K 30p without crop", "4K 30p sem recorte"},
                     {"Full HD goes to 120p for slow motion.", "O Full HD vai até 120p para câmara lenta."}},
                    {{"Built-in 3-stop ND", "ND de 3 stops integrado"},
                     {"Switch it on outdoors to keep a slow shutter at wide apertures.",
                      "Liga-o no exterior para manter a velocidade lenta com aberturas grandes."}},
                    {{"Mic jack, no headphones", "Entrada de micro, sem auscultadores"},
                     {"An external mic transforms the sound; watch the level meters on screen.",
                      "Um micro externo transforma o som; vigia os medidores de nível no ecrã."}},
                },
            .body =
                BodySpec{.fullWidthFPS = 30,
                         .fhdMaxFPS = 120,
                         .logMinISO = 100,
                         .logName = QString(),
                         .hasIBIS = false,
                         .sensorCrop = 2.7,
                         .fixedLens = LensSpec{.focalMin = 8.8, .focalMax = 36.8, .maxAperture = 1.8, .hasOIS = true},
                         .builtInND = 3},
        },
        GearModel{
            .id = "canon-powershot-v1",
            .kind = GearKind::camera,
            .brand = "Canon",
            .name = "PowerShot V1",
            .aliases = {"powershot v1", "canon v1"},
            .summary = {"Vlogging compact with a large 1.4-inch sensor, 16-50mm-equivalent zoom, cooling fan, C-Log3 "
                        "and a 3-stop ND.",
                        "Compacta de vlog com sensor grande de 1,4 polegadas, zoom equivalente a 16-50mm, ventoinha, "
                        "C-Log3 e ND de 3 stops."},
            .facts =
                {
                    {{"4K 30p oversampled; 60p crops ~1.4×", "4K 30p com sobreamostragem; 60p recorta ~1,4×"},
                     {"Electronic stabilisation isn't available at 4K 60p: walk carefully or use 30p.",
                      "A estabilização eletrónica não funciona em 4K 60p: anda com cuidado ou usa 30p."}},
                    {{"Fan-cooled", "Com ventoinha"},
                     {"Canon quotes over 2 hours of 4K 30p: fine for long talks.",
                      "A Canon indica mais de 2 horas de 4K 30p: serve para palestras longas."}},
                    {{"Mic and headphone jacks", "Entradas de micro e auscultadores"},
                     {"Monitor your audio: rare on a compact.", "Monitoriza o áudio: raro numa compacta."}},
                },
            .body =
                BodySpec{.fullWidthFPS = 30,
                         .highFPS = BodySpec::HighFPS{60, 1.4},
                         .fhdMaxFPS = 120,
                         .logMinISO = 800,
                         .logName = "C-Log3",
                         .hasIBIS = false,
                         .sensorCrop = 1.95,
                         .fixedLens = LensSpec{.focalMin = 8.2, .focalMax = 25.6, .maxAperture = 2.8, .hasOIS = true},
                         .builtInND = 3},
        },
        GearModel{
            .id = "sony-zv-1-ii",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "ZV-1 II",
            .aliases = {"zv-1 ii", "zv1 ii", "zv-1m2", "zv1m2"},
            .summary = {"1-inch vlogging compact with a wide 18-50mm-equivalent zoom, a directional 3-capsule mic and "
                        "S-Cinetone.",
                        "Compacta de vlog de 1 polegada com zoom grande angular equivalente a 18-50mm, micro "
                        "direcional de 3 cápsulas e S-Cinetone."},
            .facts =
                {
                    {{"4K 30p with a slight crop (1.1×)", "4K 30p com recorte ligeiro (1,1×)"},
                     {"There's no uncropped 4K; Full HD goes to 120p for slow motion.",
                      "Não há 4K sem recorte; o Full HD vai até 120p para câmara lenta."}},
                    {{"18-50mm-equivalent zoom", "Zoom equivalente a 18-50mm"},
                     {"Wide enough for selfie vlogs at arm's length, but f/1.8 only at the wide end.",
                      "Largo o suficiente para vlogs em selfie com o braço esticado, mas f/1.8 só no lado largo."}},
                    {{"Directional mic with windscreen", "Micro direcional com proteção de vento"},
                     {"Usable outdoors on its own; the mic jack takes an external mic for better sound.",
                      "Utilizável no exterior sem mais nada; a entrada de micro aceita um micro externo para melhor "
                      "som."}},
                },
            .body =
                BodySpec{.fullWidthFPS = 0,
                         .highFPS = BodySpec::HighFPS{30, 1.1},
                         .fhdMaxFPS = 120,
                         .logMinISO = 800,
                         .logName = "S-Log3",
                         .hasIBIS = false,
                         .sensorCrop = 2.7,
                         .fixedLens = LensSpec{.focalMin = 6.9, .focalMax = 18.5, .maxAperture = 1.8, .hasOIS = false},
                         .builtInND = 3},
        },
        GearModel{
            .id = "dji-osmo-pocket-3",
            .kind = GearKind::camera,
            .brand = "DJI",
            .name = "Osmo Pocket 3",
            .aliases = {"pocket 3", "osmo pocket 3", "op3"},
            .summary = {"1-inch gimbal camera with a 20mm-equivalent f/2 lens, face tracking and D-Log M: smooth "
                        "walking shots from your pocket.",
                        "Câmara com gimbal e sensor de 1 polegada, objetiva equivalente a 20mm f/2, seguimento de "
                        "rosto e D-Log M: planos a andar suaves a partir do bolso."},
            .facts =
                {
                    {{"4K up to 60p; 120p in slow-motion mode", "4K até 60p; 120p no modo câmara lenta"},
                     {"Full HD slow motion goes to 240p.", "A câmara lenta em Full HD vai até 240p."}},
                    {{"3-axis mechanical gimbal", "Gimbal mecânico de 3 eixos"},
                     {"Use Follow mode for walking, Tilt Locked for steady pans, FPV for dynamic rolls.",
                      "Usa o modo Follow a andar, Tilt Locked para pans estáveis e FPV para rotações dinâmicas."}},
                    {{"D-Log M (10-bit)", "D-Log M (10 bits)"},
                     {"Grade with DJI's LUT; use HLG or Normal for fast social turnarounds.",
                      "Corrige com a LUT da DJI; usa HLG ou Normal para entregas rápidas em redes sociais."}},
                    {{"Magnetic NDs", "NDs magnéticos"},
                     {"No filter thread: use the snap-on ND set to keep a 1/50 shutter in daylight.",
                      "Sem rosca: usa o conjunto de NDs de encaixe para manter 1/50 com luz do dia."}},
                },
            .body =
                BodySpec{.fullWidthFPS = 60,
                         .highFPS = BodySpec::HighFPS{120, 1.0},
                         .fhdMaxFPS = 240,
                         .logMinISO = 100,
                         .logName = "D-Log M",
                         .hasIBIS = true,
                         .sensorCrop = 2.7,
                         .fixedLens = LensSpec{.focalMin = 7.4, .focalMax = 7.4, .maxAperture = 2.0, .hasOIS = false}},
        },
    };
    // The ZV-1 II row sets fullWidthFPS to 0 and puts its only 4K rate, 30p at a 1.1 crop, in
    // highFPS, matching its fact that there is no uncropped 4K. Its 4K wide end then frames like
    // 6.9 × 2.7 × 1.1 ≈ 20.5mm. The Pocket 3's highFPS crop of 1.0 adds no crop to its 120p mode.
    return rows;
}

} // namespace GearCatalogBodiesD
