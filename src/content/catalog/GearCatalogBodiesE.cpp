/*
 * Supplies a fixed table of twelve interchangeable-lens camera bodies as GearModel rows. The table
 * is built once and returned by reference from all(). Unlike the compact table, no row sets
 * fixedLens or builtInND, so the framing for a row comes from sensorCrop alone. That value runs
 * from 1.0 for the full-frame bodies to 2.0 for the OM-3, then is multiplied by the highFPS crop
 * in the modes that add one. Each row's English and Portuguese facts restate its BodySpec values,
 * such as frame limits, crops, log ISO floors and missing stabilisation, as advice for the user.
 */
#include "GearCatalogTables.h"

// Entry-level and compact interchangeable-lens bodies, several without a log
// profile or in-body stabilisation: the facts say what to do instead.

namespace GearCatalogBodiesE {

// Returns the same vector on every call. The reference points at a function-local static, so it
// stays valid for the whole program and cannot be used to change the rows. This all() lives in its
// own namespace, so it does not clash with the all() of the other catalog tables.
const std::vector<GearModel> &all()
{
    // The designated initializers must keep the declaration order of GearModel and BodySpec, or
    // the code fails to compile. Members left out take their struct defaults: highFPS is omitted
    // on the R50, Z30, Z fc and OM-3, whose facts give 4K no cropped faster mode. fullWidthFPS is
    // the top uncropped 4K rate, and highFPS is a faster mode with its extra crop. For the R10, an
    // 18mm lens frames like 18 × 1.6 = 28.8mm at 30p but 18 × 1.6 × 1.56 ≈ 44.9mm at 60p. For the
    // FX2, sensorCrop 1.0 and a 1.5 crop make a 24mm frame like 36mm at 60p.
    static const std::vector<GearModel> rows{
        GearModel{
            .id = "canon-r50",
            .kind = GearKind::camera,
            .brand = "Canon",
            .name = "EOS R50",
            .aliases = {"eos r50", "canon r50"},
            .summary = {"Small 24MP APS-C starter body with uncropped, 6K-oversampled 4K 30p and great autofocus, but "
                        "no log and no IBIS.",
                        "Corpo APS-C de iniciação, pequeno, com 24MP, 4K 30p sem recorte sobreamostrado de 6K e "
                        "ótimo autofoco, mas sem log nem IBIS."},
            .facts =
                {
                    {{"4K 30p: full width, 6K oversampled", "4K 30p: largura total, sobreamostragem 6K"},
                     {"A sharp, uncropped 4K image with Dual Pixel AF.",
                      "Imagem 4K nítida e sem recorte, com Dual Pixel AF."}},
                    {{"Full HD up to 100/120p", "Full HD até 100/120p"},
                     {"Good for slow motion, but high frame rate mode records no sound.",
                      "Boa para câmara lenta, mas o modo de alta cadência não grava som."}},
                    {{"No log profile", "Sem perfil log"},
                     {"Use a neutral picture style with contrast and sharpness lowered, and set white balance in "
                      "camera.",
                      "Usa um estilo neutro com contraste e nitidez reduzidos, e acerta o equilíbrio de brancos na "
                      "câmara."}},
                    {{"No IBIS", "Sem IBIS"},
                     {"Use IS lenses such as the RF-S 18-45, movie digital IS (it crops) or a gimbal.",
                      "Usa objetivas IS como a RF-S 18-45, o IS digital de vídeo (recorta) ou um gimbal."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .fhdMaxFPS = 120,
                             .logMinISO = 100,
                             .logName = QString(),
                             .hasIBIS = false,
                             .sensorCrop = 1.6},
        },
        GearModel{
            .id = "canon-r10",
            .kind = GearKind::camera,
            .brand = "Canon",
            .name = "EOS R10",
            .aliases = {"eos r10", "canon r10"},
            .summary = {"24MP APS-C body with 6K-oversampled 4K 30p, a cropped 4K 60p and fast autofocus; no log and "
                        "no IBIS.",
                        "Corpo APS-C de 24MP com 4K 30p sobreamostrado de 6K, 4K 60p com recorte e autofoco rápido; "
                        "sem log nem IBIS."},
            .facts =
                {
                    {{"4K 30p full width; 60p crops ~1.56×", "4K 30p em largura total; 60p recorta ~1,56×"},
                     {"Stay at 25/30p for the widest view and best detail.",
                      "Fica em 25/30p para o ângulo mais largo e mais detalhe."}},
                    {{"No log profile", "Sem perfil log"},
                     {"Lower contrast and sharpness in a neutral picture style, and set white balance by hand.",
                      "Baixa o contraste e a nitidez num estilo neutro e acerta o equilíbrio de brancos "
                      "manualmente."}},
                    {{"No IBIS", "Sem IBIS"},
                     {"Use IS lenses, movie digital IS (it crops) or a gimbal.",
                      "Usa objetivas IS, o IS digital de vídeo (recorta) ou um gimbal."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.56},
                             .fhdMaxFPS = 120,
                             .logMinISO = 100,
                             .logName = QString(),
                             .hasIBIS = false,
                             .sensorCrop = 1.6},
        },
        GearModel{
            .id = "canon-r100",
            .kind = GearKind::camera,
            .brand = "Canon",
            .name = "EOS R100",
            .aliases = {"eos r100", "canon r100"},
            .summary = {"Canon's cheapest RF body: fine for stills and Full HD, but 4K is 24/25p only and heavily "
                        "cropped.",
                        "O corpo RF mais barato da Canon: serve para fotografia e Full HD, mas o 4K é só 24/25p e "
                        "com muito recorte."},
            .facts =
                {
                    {{"4K 24/25p only, ~1.55× crop", "4K só a 24/25p, recorte ~1,55×"},
                     {"4K also drops to slower contrast AF: Full HD keeps Dual Pixel AF.",
                      "Em 4K o AF passa a contraste, mais lento: o Full HD mantém o Dual Pixel AF."}},
                    {{"Full HD up to 60p", "Full HD até 60p"},
                     {"Slow motion above 60p is 720p only.", "Câmara lenta acima de 60p só em 720p."}},
                    {{"No log profile", "Sem perfil log"},
                     {"Use a neutral/flat picture style with contrast and sharpness down, and nail white balance in "
                      "camera.",
                      "Usa um estilo neutro/plano com contraste e nitidez em baixo, e acerta o equilíbrio de brancos "
                      "na câmara."}},
                    {{"No IBIS", "Sem IBIS"},
                     {"Use stabilised (IS/OSS/VR) lenses, electronic stabilisation (it crops) or a gimbal.",
                      "Usa objetivas estabilizadas (IS/OSS/VR), estabilização eletrónica (recorta) ou um gimbal."}},
                },
            .body = BodySpec{.fullWidthFPS = 0,
                             .highFPS = BodySpec::HighFPS{25, 1.55},
                             .fhdMaxFPS = 60,
                             .logMinISO = 100,
                             .logName = QString(),
                             .hasIBIS = false,
                             .sensorCrop = 1.6},
        },
        GearModel{
            .id = "sony-zv-e10",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "ZV-E10",
            .aliases = {"zv-e10", "zve10", "zv e10", "ilce-zve10"},
            .summary = {"24MP APS-C vlogging body with 6K-oversampled 4K 24/25p and a mic jack; no IBIS, no "
                        "viewfinder and 8-bit log.",
                        "Corpo APS-C de vlog com 24MP, 4K 24/25p sobreamostrado de 6K e entrada de micro; sem IBIS, "
                        "sem visor e log de 8 bits."},
            .facts =
                {
                    {{"4K 24/25p full width; 30p crops ~1.23×", "4K 24/25p em largura total; 30p recorta ~1,23×"},
                     {"Stay at 25p for the widest view and best detail.",
                      "Fica em 25p para o ângulo mais largo e mais detalhe."}},
                    {{"8-bit S-Log3", "S-Log3 de 8 bits"},
                     {"8-bit log breaks up under heavy grading: expose carefully, or use a standard profile.",
                      "O log de 8 bits degrada-se com correções fortes: expõe com cuidado ou usa um perfil "
                      "standard."}},
                    {{"No IBIS", "Sem IBIS"},
                     {"Use OSS lenses, Active electronic stabilisation (it crops) or a gimbal.",
                      "Usa objetivas OSS, a estabilização eletrónica Ativa (recorta) ou um gimbal."}},
                },
            .body = BodySpec{.fullWidthFPS = 24,
                             .highFPS = BodySpec::HighFPS{30, 1.23},
                             .fhdMaxFPS = 120,
                             .logMinISO = 800,
                             .logName = "S-Log3",
                             .hasIBIS = false,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "sony-a6400",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "A6400",
            .aliases = {"a6400", "alpha 6400", "ilce-6400"},
            .summary = {"24MP APS-C hybrid with 6K-oversampled 4K 24/25p, fast tracking autofocus and a flip-up "
                        "screen; no IBIS.",
                        "Híbrida APS-C de 24MP com 4K 24/25p sobreamostrado de 6K, autofoco de seguimento rápido e "
                        "ecrã basculante para cima; sem IBIS."},
            .facts =
                {
                    {{"4K 24/25p full width; 30p crops 1.2×", "4K 24/25p em largura total; 30p recorta 1,2×"},
                     {"25p keeps the full sensor width: the best mode for client work.",
                      "O 25p mantém a largura total do sensor: o melhor modo para trabalho de clientes."}},
                    {{"Full HD up to 100/120p", "Full HD até 100/120p"},
                     {"4–5× slow motion for short moments; softer than 4K.",
                      "Câmara lenta 4–5× para momentos curtos; mais suave do que o 4K."}},
                    {{"8-bit S-Log3", "S-Log3 de 8 bits"},
                     {"It bands easily in the grade: expose carefully, or use HLG or a standard profile.",
                      "Cria bandas facilmente na correção: expõe com cuidado ou usa HLG ou um perfil standard."}},
                    {{"No IBIS", "Sem IBIS"},
                     {"Use OSS lenses or a gimbal; keep handheld shots short and wide.",
                      "Usa objetivas OSS ou um gimbal; mantém os planos na mão curtos e largos."}},
                },
            .body = BodySpec{.fullWidthFPS = 24,
                             .highFPS = BodySpec::HighFPS{30, 1.2},
                             .fhdMaxFPS = 120,
                             .logMinISO = 800,
                             .logName = "S-Log3",
                             .hasIBIS = false,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "sony-a7c",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "A7C",
            .aliases = {"a7c", "alpha 7c", "ilce-7c"},
            .summary = {"24MP full frame in a compact body with IBIS and a flip-out screen; 4K is full width only at "
                        "24/25p and log is 8-bit.",
                        "Full-frame de 24MP num corpo compacto com IBIS e ecrã articulado; o 4K só tem largura total "
                        "a 24/25p e o log é de 8 bits."},
            .facts =
                {
                    {{"4K 24/25p full width; 30p crops 1.2×", "4K 24/25p em largura total; 30p recorta 1,2×"},
                     {"Stay at 25p for the full sensor width and best detail.",
                      "Fica em 25p para a largura total do sensor e mais detalhe."}},
                    {{"Mic and headphone jacks", "Entradas de micro e auscultadores"},
                     {"Rare on a body this small: monitor your audio while recording.",
                      "Raro num corpo tão pequeno: monitoriza o áudio enquanto gravas."}},
                },
            .body = BodySpec{.fullWidthFPS = 24,
                             .highFPS = BodySpec::HighFPS{30, 1.2},
                             .fhdMaxFPS = 120,
                             .logMinISO = 800,
                             .logName = "S-Log3",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "sony-fx2",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "FX2",
            .aliases = {"fx2", "ilme-fx2", "fx 2"},
            .summary = {"33MP full-frame cinema body with a tilting viewfinder, a cooling fan and dual base ISO: the "
                        "FX line for hybrid shooters.",
                        "Corpo de cinema full-frame de 33MP com visor basculante, ventoinha e ISO base duplo: a "
                        "linha FX para quem faz foto e vídeo."},
            .facts =
                {
                    {{"4K 50/60p: Super 35 crop (1.5×)", "4K 50/60p: recorte Super 35 (1,5×)"},
                     {"4K up to 30p uses the full width, oversampled from 7K.",
                      "O 4K até 30p usa a largura total, com sobreamostragem de 7K."}},
                    {{"Dual base ISO 800 / 4000", "ISO base duplo 800 / 4000"},
                     {"In S-Log3, use the 4000 base in dim rooms for cleaner shadows.",
                      "Em S-Log3, usa a base 4000 em salas escuras para sombras mais limpas."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.5},
                             .fhdMaxFPS = 120,
                             .logMinISO = 800,
                             .logName = "S-Log3",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "fujifilm-xe5",
            .kind = GearKind::camera,
            .brand = "Fujifilm",
            .name = "X-E5",
            .aliases = {"x-e5", "xe5", "x e5"},
            .summary = {"Compact 40MP rangefinder-style body with IBIS, 6.2K and F-Log2: a discreet travel and "
                        "documentary camera.",
                        "Corpo compacto de 40MP estilo telémetro com IBIS, 6,2K e F-Log2: uma câmara discreta para "
                        "viagem e documentário."},
            .facts =
                {
                    {{"4K 30p full width; 60p crops ~1.14×", "4K 30p em largura total; 60p recorta ~1,14×"},
                     {"Stay at 25/30p for the widest view; 50/60p frames a little tighter.",
                      "Fica em 25/30p para o ângulo mais largo; 50/60p enquadra um pouco mais apertado."}},
                    {{"F-Log2 for grading", "F-Log2 para correção de cor"},
                     {"Wide dynamic range, but a high minimum ISO: keep an ND handy in daylight.",
                      "Grande gama dinâmica, mas com ISO mínimo alto: tem um ND à mão com luz do dia."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.14},
                             .fhdMaxFPS = 240,
                             .logMinISO = 1000,
                             .logName = "F-Log2",
                             .hasIBIS = true,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "fujifilm-xt30-iii",
            .kind = GearKind::camera,
            .brand = "Fujifilm",
            .name = "X-T30 III",
            .aliases = {"x-t30 iii", "xt30 iii", "xt30iii", "x-t30iii"},
            .summary = {"Light 26MP APS-C body with classic dials, 6.2K and F-Log2, but no IBIS.",
                        "Corpo APS-C leve de 26MP com comandos clássicos, 6,2K e F-Log2, mas sem IBIS."},
            .facts =
                {
                    {{"4K 30p full width; 60p crops ~1.18×", "4K 30p em largura total; 60p recorta ~1,18×"},
                     {"Plan a slightly wider lens for 50/60p slow motion.",
                      "Leva uma objetiva um pouco mais larga para câmara lenta a 50/60p."}},
                    {{"No IBIS", "Sem IBIS"},
                     {"Use OIS lenses, digital stabilisation (it crops) or a gimbal.",
                      "Usa objetivas OIS, a estabilização digital (recorta) ou um gimbal."}},
                    {{"F-Log2 from ISO 1250", "F-Log2 a partir de ISO 1250"},
                     {"High minimum ISO: use an ND outdoors to keep your shutter near 1/50.",
                      "ISO mínimo alto: usa um ND no exterior para manter a velocidade perto de 1/50."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.18},
                             .fhdMaxFPS = 240,
                             .logMinISO = 1250,
                             .logName = "F-Log2",
                             .hasIBIS = false,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "fujifilm-xt50",
            .kind = GearKind::camera,
            .brand = "Fujifilm",
            .name = "X-T50",
            .aliases = {"x-t50", "xt50", "x t50"},
            .summary = {"Compact 40MP APS-C body with IBIS, a Film Simulation dial, 6.2K and F-Log2.",
                        "Corpo APS-C compacto de 40MP com IBIS, seletor de Simulação de Película, 6,2K e F-Log2."},
            .facts =
                {
                    {{"4K 30p full width; 60p crops ~1.14×", "4K 30p em largura total; 60p recorta ~1,14×"},
                     {"Stay at 25/30p for the widest view; 50/60p frames a little tighter.",
                      "Fica em 25/30p para o ângulo mais largo; 50/60p enquadra um pouco mais apertado."}},
                    {{"Film Simulation dial", "Seletor de Simulação de Película"},
                     {"Pick a finished look in camera for fast deliveries; record F-Log2 when you plan to grade.",
                      "Escolhe um visual final na câmara para entregas rápidas; grava em F-Log2 quando fores "
                      "corrigir a cor."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.14},
                             .fhdMaxFPS = 240,
                             .logMinISO = 1000,
                             .logName = "F-Log2",
                             .hasIBIS = true,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "nikon-z30",
            .kind = GearKind::camera,
            .brand = "Nikon",
            .name = "Z30",
            .aliases = {"z30", "z 30", "nikon z30"},
            .summary = {"20.9MP APS-C vlogging body without a viewfinder: uncropped 4K 30p, a flip-out screen and a "
                        "mic jack; no log and no IBIS.",
                        "Corpo APS-C de vlog de 20,9MP sem visor: 4K 30p sem recorte, ecrã articulado e entrada de "
                        "micro; sem log nem IBIS."},
            .facts =
                {
                    {{"4K 30p with no crop", "4K 30p sem recorte"},
                     {"Full HD goes to 120p for slow motion.", "O Full HD vai até 120p para câmara lenta."}},
                    {{"No log profile", "Sem perfil log"},
                     {"Use the Flat Picture Control with sharpening down and set white balance by hand.",
                      "Usa o Picture Control Plano com a nitidez em baixo e acerta o equilíbrio de brancos "
                      "manualmente."}},
                    {{"No IBIS", "Sem IBIS"},
                     {"Use VR lenses, electronic VR (it crops) or a gimbal.",
                      "Usa objetivas VR, o VR eletrónico (recorta) ou um gimbal."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .fhdMaxFPS = 120,
                             .logMinISO = 100,
                             .logName = QString(),
                             .hasIBIS = false,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "nikon-zfc",
            .kind = GearKind::camera,
            .brand = "Nikon",
            .name = "Z fc",
            .aliases = {"zfc", "z fc", "nikon zfc"},
            .summary = {"20.9MP APS-C body with retro dials and a flip-out screen: uncropped 4K 30p, but no log and "
                        "no IBIS.",
                        "Corpo APS-C de 20,9MP com comandos retro e ecrã articulado: 4K 30p sem recorte, mas sem log "
                        "nem IBIS."},
            .facts =
                {
                    {{"4K 30p with no crop", "4K 30p sem recorte"},
                     {"Full width of the APS-C sensor; Full HD goes to 120p.",
                      "Largura total do sensor APS-C; o Full HD vai até 120p."}},
                    {{"No log profile", "Sem perfil log"},
                     {"Shoot the Flat Picture Control, lower sharpening and nail white balance in camera.",
                      "Filma com o Picture Control Plano, baixa a nitidez e acerta o equilíbrio de brancos na "
                      "câmara."}},
                    {{"No IBIS", "Sem IBIS"},
                     {"Pair it with VR lenses or a gimbal for handheld movement.",
                      "Junta-lhe objetivas VR ou um gimbal para movimento na mão."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .fhdMaxFPS = 120,
                             .logMinISO = 100,
                             .logName = QString(),
                             .hasIBIS = false,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "om-system-om-3",
            .kind = GearKind::camera,
            .brand = "OM System",
            .name = "OM-3",
            .aliases = {"om-3", "om3", "om system om-3"},
            .summary = {"20MP Micro Four Thirds body with retro styling, a stacked sensor, uncropped 4K 60p, "
                        "OM-Log400 and very strong IBIS.",
                        "Corpo Micro Four Thirds de 20MP com estilo retro, sensor empilhado, 4K 60p sem recorte, "
                        "OM-Log400 e IBIS muito forte."},
            .facts =
                {
                    {{"4K up to 60p: full width", "4K até 60p: largura total"},
                     {"The 2× sensor crop means a 12-40mm frames like 24-80mm.",
                      "O recorte 2× do sensor faz uma 12-40mm enquadrar como 24-80mm."}},
                    {{"OM-Log400 from ISO 400", "OM-Log400 a partir de ISO 400"},
                     {"Expose a little bright and grade; keep an ND handy in daylight.",
                      "Expõe um pouco mais claro e faz correção de cor; tem um ND à mão com luz do dia."}},
                    {{"Very strong IBIS", "IBIS muito forte"},
                     {"Steady handheld shots without a gimbal; turn it off on a tripod.",
                      "Planos na mão estáveis sem gimbal; desliga-o no tripé."}},
                },
            .body = BodySpec{.fullWidthFPS = 60,
                             .fhdMaxFPS = 120,
                             .logMinISO = 400,
                             .logName = "OM-Log400",
                             .hasIBIS = true,
                             .sensorCrop = 2.0},
        },
    };
    // The R100 row sets fullWidthFPS to 0 and keeps its only 4K mode, 25p at a 1.55 crop, in
    // highFPS, matching its fact that 4K is 24/25p only and cropped. A lens there frames 1.6 ×
    // 1.55 ≈ 2.48 times its focal length. logMinISO follows the log facts where they state an ISO
    // floor: 1250 for the X-T30 III and 400 for the OM-3. Rows whose facts say there is no log
    // profile carry a default-constructed QString logName with logMinISO 100.
    return rows;
}

} // namespace GearCatalogBodiesE
