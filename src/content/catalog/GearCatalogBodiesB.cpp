/*
 * Holds ten more camera bodies in the same GearModel shape as GearCatalogBodies, as one constant
 * table read through all(). Each row's facts and BodySpec describe the same recording modes, so a
 * change to one side needs the other checked. Ids and aliases are lower-case, and no id repeats
 * one from the first body table. The vector is built on the first call and returned by reference
 * from then on.
 */
#include "GearCatalogTables.h"

// Popular Sony and Canon hybrids: older and compact full frame, APS-C and
// vlogging bodies, and Canon's current RF line.

namespace GearCatalogBodiesB {

// Returns a function-local static. It is initialised once, even when first calls race, and kept
// until exit. Rows keep their written order.
const std::vector<GearModel> &all()
{
    // fullWidthFPS is the fastest uncropped 4K rate, not the fastest 4K rate. The A7 III stores 25
    // with HighFPS{30, 1.2}, matching "4K 30p crops about 1.2×". The EOS R6 Mark III and R5 Mark
    // II store 120 and leave highFPS unset, since none of their 4K rates is cropped; the R8 and R7
    // leave it unset too. logName can carry more than the profile name, as "S-Log3 (8-bit)" does.
    // hasIBIS is false on the ZV-E10 II, R8 and R50 V, and each of those rows has a "No IBIS" fact
    // naming other ways to stabilise.
    static const std::vector<GearModel> rows{
        GearModel{
            .id = "sony-a7iii",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "A7 III",
            .aliases = {"a7iii", "a7 iii", "alpha 7 iii", "ilce-7m3"},
            .summary = {"24MP full-frame classic: still a capable client camera, but full-width 4K is 24/25p only "
                        "and log is 8-bit.",
                        "Clássica full-frame de 24MP: ainda capaz para clientes, mas o 4K em largura total é só "
                        "24/25p e o log é de 8 bits."},
            .facts =
                {
                    {{"4K 24/25p: full width, 6K oversampled", "4K 24/25p: largura total, sobreamostragem 6K"},
                     {"4K 30p crops about 1.2×: stay at 25p for the widest view and best detail.",
                      "O 4K 30p recorta cerca de 1,2×: fica em 25p para o ângulo mais largo e mais detalhe."}},
                    {{"8-bit S-Log3", "S-Log3 de 8 bits"},
                     {"8-bit log bands under heavy grading: nail exposure, or use a standard or HLG profile.",
                      "O log de 8 bits cria bandas com correções fortes: acerta a exposição ou usa um perfil "
                      "standard ou HLG."}},
                    {{"Full HD up to 100/120p", "Full HD até 100/120p"},
                     {"4–5× slow motion for short moments; softer than 4K.",
                      "Câmara lenta 4–5× para momentos curtos; mais suave do que o 4K."}},
                },
            .body = BodySpec{.fullWidthFPS = 25,
                             .highFPS = BodySpec::HighFPS{30, 1.2},
                             .fhdMaxFPS = 120,
                             .logMinISO = 800,
                             .logName = "S-Log3 (8-bit)",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "sony-a7cii",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "A7C II",
            .aliases = {"a7cii", "a7c ii", "a7c2", "ilce-7cm2"},
            .summary = {"33MP full frame in a compact body: 7K-oversampled 4K, S-Log3 and IBIS for travel and small "
                        "client jobs.",
                        "Full-frame de 33MP num corpo compacto: 4K sobreamostrado de 7K, S-Log3 e IBIS para viagens "
                        "e pequenos trabalhos para clientes."},
            .facts =
                {
                    {{"4K 24/25/30p: full width, 7K oversampled", "4K 24/25/30p: largura total, sobreamostragem 7K"},
                     {"The sharpest mode: use it for interviews and general coverage.",
                      "O modo mais nítido: usa-o em entrevistas e na cobertura geral."}},
                    {{"4K 50/60p: Super 35 crop (1.5×)", "4K 50/60p: recorte Super 35 (1,5×)"},
                     {"2× slow motion, but your lens frames 1.5× tighter.",
                      "Câmara lenta 2×, mas a objetiva enquadra 1,5× mais apertado."}},
                    {{"Mic and headphone jacks", "Entradas de micro e auscultadores"},
                     {"Monitor your audio even on this small body.", "Monitoriza o áudio mesmo neste corpo pequeno."}},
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
            .id = "sony-a6700",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "A6700",
            .aliases = {"a6700", "alpha 6700", "ilce-6700"},
            .summary = {"26MP APS-C hybrid with 6K-oversampled 4K 60p, 4K 120p, IBIS and Sony's cinema profiles in "
                        "a small body.",
                        "Híbrida APS-C de 26MP com 4K 60p sobreamostrado de 6K, 4K 120p, IBIS e os perfis de cinema "
                        "da Sony num corpo pequeno."},
            .facts =
                {
                    {{"4K up to 60p: full width, 6K oversampled", "4K até 60p: largura total, sobreamostragem 6K"},
                     {"Your cleanest mode; the APS-C sensor already makes a 24mm frame like 36mm.",
                      "O modo mais limpo; o sensor APS-C já faz uma 24mm enquadrar como 36mm."}},
                    {{"4K 100/120p: extra crop (1.6×)", "4K 100/120p: recorte extra (1,6×)"},
                     {"Slow motion with a much tighter view: plan a wider lens.",
                      "Câmara lenta com um ângulo muito mais apertado: leva uma objetiva mais larga."}},
                    {{"S-Log3 and S-Cinetone", "S-Log3 e S-Cinetone"},
                     {"The same profiles as the FX cameras: easy to match with an FX3 or FX30.",
                      "Os mesmos perfis das câmaras FX: fácil de igualar com uma FX3 ou FX30."}},
                },
            .body = BodySpec{.fullWidthFPS = 60,
                             .highFPS = BodySpec::HighFPS{120, 1.6},
                             .fhdMaxFPS = 240,
                             .logMinISO = 800,
                             .logName = "S-Log3",
                             .hasIBIS = true,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "sony-zv-e10ii",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "ZV-E10 II",
            .aliases = {"zv-e10 ii", "zve10ii", "zv e10 ii", "zv-e10m2"},
            .summary = {"26MP APS-C vlogging body with 5.6K-oversampled 4K and 10-bit S-Log3, but no IBIS or "
                        "viewfinder.",
                        "Corpo APS-C de vlog com 26MP, 4K sobreamostrado de 5,6K e S-Log3 de 10 bits, mas sem IBIS "
                        "nem visor."},
            .facts =
                {
                    {{"4K 30p full width; 60p crops 1.1×", "4K 30p em largura total; 60p recorta 1,1×"},
                     {"4K 50/60p barely changes the framing: fine for 2× slow motion.",
                      "O 4K 50/60p quase não muda o enquadramento: serve para câmara lenta 2×."}},
                    {{"No IBIS", "Sem IBIS"},
                     {"Use OSS lenses, Active electronic stabilisation (it crops) or a gimbal.",
                      "Usa objetivas OSS, a estabilização eletrónica Ativa (recorta) ou um gimbal."}},
                    {{"10-bit S-Log3 and S-Cinetone", "S-Log3 de 10 bits e S-Cinetone"},
                     {"Much more grading room than the first ZV-E10's 8-bit files.",
                      "Muito mais margem de correção do que os ficheiros de 8 bits da primeira ZV-E10."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.1},
                             .fhdMaxFPS = 120,
                             .logMinISO = 800,
                             .logName = "S-Log3",
                             .hasIBIS = false,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "sony-zv-e1",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "ZV-E1",
            .aliases = {"zv-e1", "zve1", "zv e1"},
            .summary = {"12MP full-frame vlogging body with the FX3's low-light sensor, strong stabilisation and "
                        "auto framing, in a tiny body without a viewfinder.",
                        "Corpo full-frame de vlog com 12MP e o sensor da FX3 para pouca luz, estabilização forte e "
                        "enquadramento automático, num corpo minúsculo sem visor."},
            .facts =
                {
                    {{"4K 100/120p: slight crop (1.1×)", "4K 100/120p: recorte ligeiro (1,1×)"},
                     {"Added by a firmware update: install it if your camera doesn't offer 120p.",
                      "Chegou com uma atualização de firmware: instala-a se a tua câmara não oferecer 120p."}},
                    {{"Low-light sensor", "Sensor para pouca luz"},
                     {"The same 12MP sensor as the FX3 and A7S III: clean at high ISO in dark venues.",
                      "O mesmo sensor de 12MP da FX3 e da A7S III: limpo a ISO alto em locais escuros."}},
                    {{"Dynamic Active stabilisation", "Estabilização Ativa Dinâmica"},
                     {"The strongest mode for walking shots, with a noticeable crop; switch it off on a tripod.",
                      "O modo mais forte para planos a andar, com recorte visível; desliga-o no tripé."}},
                },
            .body = BodySpec{.fullWidthFPS = 60,
                             .highFPS = BodySpec::HighFPS{120, 1.1},
                             .fhdMaxFPS = 240,
                             .logMinISO = 800,
                             .logName = "S-Log3",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "canon-r6iii",
            .kind = GearKind::camera,
            .brand = "Canon",
            .name = "EOS R6 Mark III",
            .aliases = {"r6iii", "r6 mark iii", "r6m3", "r6 iii"},
            .summary = {"Full-frame hybrid with uncropped 4K up to 120p, C-Log3 and strong IBIS: a fast, all-round "
                        "event camera.",
                        "Híbrida full-frame com 4K sem recorte até 120p, C-Log3 e IBIS forte: uma câmara rápida e "
                        "versátil para eventos."},
            .facts =
                {
                    {{"4K up to 120p: full width", "4K até 120p: largura total"},
                     {"Slow motion without changing lenses or framing.",
                      "Câmara lenta sem mudar de objetiva nem de enquadramento."}},
                    {{"Full HD up to 180p", "Full HD até 180p"},
                     {"Extreme slow motion for short moments; the image is softer than 4K.",
                      "Câmara lenta extrema para momentos curtos; a imagem é mais suave do que em 4K."}},
                    {{"C-Log3 from ISO 800", "C-Log3 a partir de ISO 800"},
                     {"Expose a little bright and use View Assist to see a normal image while recording.",
                      "Expõe um pouco mais claro e usa o View Assist para veres uma imagem normal enquanto "
                      "gravas."}},
                },
            .body = BodySpec{.fullWidthFPS = 120,
                             .fhdMaxFPS = 180,
                             .logMinISO = 800,
                             .logName = "C-Log3",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "canon-r5ii",
            .kind = GearKind::camera,
            .brand = "Canon",
            .name = "EOS R5 Mark II",
            .aliases = {"r5ii", "r5 mark ii", "r5m2", "r5 ii"},
            .summary = {"45MP full-frame flagship hybrid with 8K, uncropped 4K up to 120p and C-Log3: top detail for "
                        "demanding clients.",
                        "Híbrida topo de gama full-frame de 45MP com 8K, 4K sem recorte até 120p e C-Log3: o máximo "
                        "de detalhe para clientes exigentes."},
            .facts =
                {
                    {{"4K up to 120p: full width", "4K até 120p: largura total"},
                     {"4K Fine oversamples from 8K for the most detail at normal frame rates.",
                      "O 4K Fine faz sobreamostragem a partir de 8K para o máximo de detalhe em cadências "
                      "normais."}},
                    {{"Full HD up to 240p", "Full HD até 240p"},
                     {"Extreme slow motion for short moments.", "Câmara lenta extrema para momentos curtos."}},
                    {{"Optional cooling fan", "Ventoinha opcional"},
                     {"The CF-R20EP fan accessory extends long 8K and high-frame-rate 4K takes.",
                      "O acessório de ventilação CF-R20EP prolonga os planos longos em 8K e em 4K de alta "
                      "cadência."}},
                },
            .body = BodySpec{.fullWidthFPS = 120,
                             .fhdMaxFPS = 240,
                             .logMinISO = 800,
                             .logName = "C-Log3",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "canon-r8",
            .kind = GearKind::camera,
            .brand = "Canon",
            .name = "EOS R8",
            .aliases = {"eos r8", "canon r8"},
            .summary = {"Light 24MP full-frame body with the R6 Mark II's uncropped 4K 60p and C-Log3, but no IBIS "
                        "and a small battery.",
                        "Corpo full-frame leve de 24MP com o 4K 60p sem recorte e o C-Log3 da R6 Mark II, mas sem "
                        "IBIS e com bateria pequena."},
            .facts =
                {
                    {{"4K up to 60p: full width, 6K oversampled", "4K até 60p: largura total, sobreamostragem 6K"},
                     {"The same clean 4K as the R6 Mark II in a lighter body.",
                      "O mesmo 4K limpo da R6 Mark II num corpo mais leve."}},
                    {{"No IBIS", "Sem IBIS"},
                     {"Use IS lenses, movie digital IS (it crops) or a gimbal.",
                      "Usa objetivas IS, o IS digital de vídeo (recorta) ou um gimbal."}},
                    {{"Small battery", "Bateria pequena"},
                     {"The LP-E17 drains fast in 4K: carry spares or power the camera over USB-C.",
                      "A LP-E17 esgota-se depressa em 4K: leva baterias extra ou alimenta a câmara por USB-C."}},
                },
            .body = BodySpec{.fullWidthFPS = 60,
                             .fhdMaxFPS = 180,
                             .logMinISO = 800,
                             .logName = "C-Log3",
                             .hasIBIS = false,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "canon-r7",
            .kind = GearKind::camera,
            .brand = "Canon",
            .name = "EOS R7",
            .aliases = {"eos r7", "canon r7"},
            .summary = {"32.5MP APS-C body with IBIS, 4K 60p without extra crop and C-Log3: a strong second camera "
                        "next to full frame.",
                        "Corpo APS-C de 32,5MP com IBIS, 4K 60p sem recorte extra e C-Log3: uma boa segunda câmara "
                        "ao lado de uma full-frame."},
            .facts =
                {
                    {{"4K up to 60p: no extra crop", "4K até 60p: sem recorte extra"},
                     {"Use 4K Fine at 24–30p: it is oversampled from 7K and the sharpest.",
                      "Usa o 4K Fine a 24–30p: é sobreamostrado de 7K e o mais nítido."}},
                    {{"APS-C crop (1.6×)", "Recorte APS-C (1,6×)"},
                     {"A 24-70 frames like 38-112mm: plan a wider lens for interiors.",
                      "Uma 24-70 enquadra como 38-112mm: leva uma objetiva mais larga para interiores."}},
                    {{"In-body stabilisation", "Estabilização no corpo"},
                     {"Combines with IS lenses for steady handheld shots; turn it off on a tripod.",
                      "Combina com objetivas IS para planos na mão estáveis; desliga-a no tripé."}},
                },
            .body = BodySpec{.fullWidthFPS = 60,
                             .fhdMaxFPS = 120,
                             .logMinISO = 800,
                             .logName = "C-Log3",
                             .hasIBIS = true,
                             .sensorCrop = 1.6},
        },
        GearModel{
            .id = "canon-r50v",
            .kind = GearKind::camera,
            .brand = "Canon",
            .name = "EOS R50 V",
            .aliases = {"r50 v", "r50v", "eos r50 v"},
            .summary = {"24MP APS-C vlogging body with 6K-oversampled 4K 30p, C-Log3 and a vertical tripod socket, "
                        "but no IBIS or viewfinder.",
                        "Corpo APS-C de vlog com 24MP, 4K 30p sobreamostrado de 6K, C-Log3 e rosca de tripé "
                        "vertical, mas sem IBIS nem visor."},
            .facts =
                {
                    {{"4K 30p full width; 60p crops ~1.56×", "4K 30p em largura total; 60p recorta ~1,56×"},
                     {"Plan a wider lens if you need 4K 50/60p.",
                      "Leva uma objetiva mais larga se precisares de 4K 50/60p."}},
                    {{"No IBIS", "Sem IBIS"},
                     {"Use an IS lens, movie digital IS (it crops) or a gimbal.",
                      "Usa uma objetiva IS, o IS digital de vídeo (recorta) ou um gimbal."}},
                    {{"Made for vertical video", "Feita para vídeo vertical"},
                     {"A second tripod socket on the side mounts it upright for social content.",
                      "Uma segunda rosca de tripé na lateral monta-a na vertical para conteúdos de redes "
                      "sociais."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.56},
                             .fhdMaxFPS = 120,
                             .logMinISO = 800,
                             .logName = "C-Log3",
                             .hasIBIS = false,
                             .sensorCrop = 1.6},
        },
    };
    // sensorCrop and the highFPS crop are separate numbers. The R7 stores sensorCrop 1.6, which is
    // why its fact turns a 24-70 into 38-112mm (24 × 1.6 = 38.4, 70 × 1.6 = 112). The R50 V also
    // stores 1.6, plus HighFPS{60, 1.56} for its ~1.56× 60p crop. The Sony APS-C rows (A6700,
    // ZV-E10 II) use 1.5, and the full-frame rows 1.0.
    return rows;
}

} // namespace GearCatalogBodiesB
