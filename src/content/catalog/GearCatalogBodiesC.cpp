/*
 * Supplies a fixed table of thirteen camera bodies (Nikon Z, Fujifilm X and Panasonic Lumix) as
 * GearModel rows, built once and handed out by reference from all(). Each row pairs readable text
 * with the numbers in its BodySpec. The summary and each fact's title and advice are written as an
 * English string followed by a Portuguese one. The BodySpec holds the 4K and Full HD frame-rate
 * limits, crops, minimum log ISO, log name and stabilisation flag. GearModel, GearKind and
 * BodySpec come from the included header, and nothing in this file reads the rows back.
 */
#include "GearCatalogTables.h"

// Nikon Z, Fujifilm X and Panasonic Lumix bodies, full frame down to Micro Four
// Thirds.

namespace GearCatalogBodiesC {

// Returns the whole table by const reference, so every caller sees the same vector and none can
// change it. Rows come back in the order written here: the Nikon bodies first, then Fujifilm, then
// Panasonic. The vector is a function-local static, so it outlives the call, and a held reference
// stays valid until program exit.
const std::vector<GearModel> &all()
{
    // Built on the first call only; since C++11 a function-local static is initialised exactly
    // once, even if several threads make that first call together. The designated initializers
    // must follow GearModel's and BodySpec's member order, and any member left out takes its
    // default. Six bodies leave .highFPS out (Z8, X-S20, X-T5, X-M5, GH7, G9II); these are the
    // ones whose facts or summary state uncropped 4K at their top rate. In the Z6III, HighFPS{120,
    // 1.5} matches its fact text: a 24-70 at 1.5× frames like 36-105 (24×1.5=36, 70×1.5=105).
    static const std::vector<GearModel> rows{
        GearModel{
            .id = "nikon-z6iii",
            .kind = GearKind::camera,
            .brand = "Nikon",
            .name = "Z6III",
            .aliases = {"z6iii", "z6 iii", "z 6iii", "z6 3", "z6m3"},
            .summary = {"24MP full-frame hybrid with a partially stacked sensor, 6K-oversampled 4K 60p, 6K raw and "
                        "N-Log.",
                        "Híbrida full-frame de 24MP com sensor parcialmente empilhado, 4K 60p sobreamostrado de 6K, "
                        "6K raw e N-Log."},
            .facts =
                {
                    {{"4K up to 60p: full width, 6K oversampled", "4K até 60p: largura total, sobreamostragem 6K"},
                     {"Your sharpest mode, with a fast readout for less rolling shutter.",
                      "O teu modo mais nítido, com leitura rápida e menos rolling shutter."}},
                    {{"4K 100/120p: DX crop (1.5×)", "4K 100/120p: recorte DX (1,5×)"},
                     {"4–5× slow motion, but a 24-70 frames like 36-105mm.",
                      "Câmara lenta 4–5×, mas uma 24-70 enquadra como 36-105mm."}},
                    {{"N-Log from ISO 800", "N-Log a partir de ISO 800"},
                     {"Turn on View Assist to see a normal image while recording N-Log.",
                      "Ativa o View Assist para veres uma imagem normal enquanto gravas em N-Log."}},
                },
            .body = BodySpec{.fullWidthFPS = 60,
                             .highFPS = BodySpec::HighFPS{120, 1.5},
                             .fhdMaxFPS = 240,
                             .logMinISO = 800,
                             .logName = "N-Log",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "nikon-z8",
            .kind = GearKind::camera,
            .brand = "Nikon",
            .name = "Z8",
            .aliases = {"nikon z8", "nikon z 8"},
            .summary = {"45.7MP stacked full-frame body with 8K, uncropped 4K up to 120p and internal raw video: a "
                        "Z9 in a smaller body.",
                        "Corpo full-frame empilhado de 45,7MP com 8K, 4K sem recorte até 120p e vídeo raw interno: "
                        "uma Z9 num corpo mais pequeno."},
            .facts =
                {
                    {{"4K up to 120p: full width", "4K até 120p: largura total"},
                     {"Change frame rate without changing your framing.",
                      "Muda de cadência sem mudar o enquadramento."}},
                    {{"Internal N-RAW and ProRes RAW", "N-RAW e ProRes RAW internos"},
                     {"Maximum grading room, but huge files: budget for fast CFexpress cards and storage.",
                      "Máxima margem de correção, mas ficheiros enormes: prevê cartões CFexpress rápidos e "
                      "armazenamento."}},
                    {{"N-Log from ISO 800", "N-Log a partir de ISO 800"},
                     {"Expose a little bright and grade with Nikon's N-Log LUT.",
                      "Expõe um pouco mais claro e corrige com a LUT N-Log da Nikon."}},
                },
            .body = BodySpec{.fullWidthFPS = 120,
                             .fhdMaxFPS = 120,
                             .logMinISO = 800,
                             .logName = "N-Log",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "nikon-zf",
            .kind = GearKind::camera,
            .brand = "Nikon",
            .name = "Zf",
            .aliases = {"nikon zf", "nikon z f"},
            .summary = {"24MP full-frame body with retro dials, strong IBIS and N-Log: classic handling with modern "
                        "video.",
                        "Corpo full-frame de 24MP com comandos retro, IBIS forte e N-Log: manuseamento clássico com "
                        "vídeo moderno."},
            .facts =
                {
                    {{"4K 30p full width; 60p DX crop (1.5×)", "4K 30p em largura total; 60p com recorte DX (1,5×)"},
                     {"Stay at 25/30p for the full view; 50/60p needs a wider lens.",
                      "Fica em 25/30p para o ângulo completo; 50/60p precisa de uma objetiva mais larga."}},
                    {{"N-Log from ISO 800", "N-Log a partir de ISO 800"},
                     {"Turn on View Assist to see a normal image while recording N-Log.",
                      "Ativa o View Assist para veres uma imagem normal enquanto gravas em N-Log."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.5},
                             .fhdMaxFPS = 120,
                             .logMinISO = 800,
                             .logName = "N-Log",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "nikon-z5ii",
            .kind = GearKind::camera,
            .brand = "Nikon",
            .name = "Z5II",
            .aliases = {"z5ii", "z5 ii", "z 5ii", "z5 2"},
            .summary = {"Affordable 24MP full-frame body with IBIS, N-Log and Nikon's latest autofocus: a solid "
                        "first full-frame video camera.",
                        "Corpo full-frame acessível de 24MP com IBIS, N-Log e o autofoco mais recente da Nikon: uma "
                        "primeira full-frame sólida para vídeo."},
            .facts =
                {
                    {{"4K 30p full width; 60p DX crop (1.5×)", "4K 30p em largura total; 60p com recorte DX (1,5×)"},
                     {"For 50/60p slow motion plan a wider lens: a 24mm frames like 36mm.",
                      "Para câmara lenta a 50/60p leva uma objetiva mais larga: uma 24mm enquadra como 36mm."}},
                    {{"N-Log from ISO 800", "N-Log a partir de ISO 800"},
                     {"Expose a little bright and grade; for quick jobs use a standard Picture Control.",
                      "Expõe um pouco mais claro e faz correção de cor; para trabalhos rápidos usa um Picture "
                      "Control standard."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.5},
                             .fhdMaxFPS = 120,
                             .logMinISO = 800,
                             .logName = "N-Log",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "nikon-z50ii",
            .kind = GearKind::camera,
            .brand = "Nikon",
            .name = "Z50II",
            .aliases = {"z50ii", "z50 ii", "z 50ii", "z50 2"},
            .summary = {"20.9MP APS-C body with 5.6K-oversampled 4K 30p, N-Log and a flip-out screen, but no IBIS.",
                        "Corpo APS-C de 20,9MP com 4K 30p sobreamostrado de 5,6K, N-Log e ecrã articulado, mas sem "
                        "IBIS."},
            .facts =
                {
                    {{"4K 30p full width; 60p crops 1.5×", "4K 30p em largura total; 60p recorta 1,5×"},
                     {"Stay at 25/30p for the widest view and sharpest detail.",
                      "Fica em 25/30p para o ângulo mais largo e o detalhe mais nítido."}},
                    {{"No IBIS", "Sem IBIS"},
                     {"Use VR lenses, electronic VR (it crops) or a gimbal.",
                      "Usa objetivas VR, o VR eletrónico (recorta) ou um gimbal."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.5},
                             .fhdMaxFPS = 120,
                             .logMinISO = 800,
                             .logName = "N-Log",
                             .hasIBIS = false,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "fujifilm-xs20",
            .kind = GearKind::camera,
            .brand = "Fujifilm",
            .name = "X-S20",
            .aliases = {"x-s20", "xs20", "x s20"},
            .summary = {"26MP APS-C hybrid with IBIS, 6.2K, uncropped 4K 60p and F-Log2 in a small body with a big "
                        "battery.",
                        "Híbrida APS-C de 26MP com IBIS, 6,2K, 4K 60p sem recorte e F-Log2 num corpo pequeno com "
                        "bateria grande."},
            .facts =
                {
                    {{"4K up to 60p: no extra crop", "4K até 60p: sem recorte extra"},
                     {"Change frame rate without changing your framing; Full HD goes to 240p.",
                      "Muda de cadência sem mudar o enquadramento; o Full HD vai até 240p."}},
                    {{"F-Log2 from ISO 1250", "F-Log2 a partir de ISO 1250"},
                     {"More dynamic range than F-Log, but the high minimum ISO needs an ND in daylight.",
                      "Mais gama dinâmica do que o F-Log, mas o ISO mínimo alto exige um ND com luz do dia."}},
                    {{"Optional cooling fan", "Ventoinha opcional"},
                     {"The FAN-001 clips on the back for long 6.2K and 4K 60p takes.",
                      "A FAN-001 encaixa na traseira para planos longos em 6,2K e 4K 60p."}},
                },
            .body = BodySpec{.fullWidthFPS = 60,
                             .fhdMaxFPS = 240,
                             .logMinISO = 1250,
                             .logName = "F-Log2",
                             .hasIBIS = true,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "fujifilm-xt5",
            .kind = GearKind::camera,
            .brand = "Fujifilm",
            .name = "X-T5",
            .aliases = {"x-t5", "xt5", "x t5"},
            .summary = {"40MP APS-C stills camera with capable video: 6.2K, uncropped 4K 60p, F-Log2 and IBIS under "
                        "classic dials.",
                        "Câmara APS-C de 40MP pensada para fotografia, com vídeo capaz: 6,2K, 4K 60p sem recorte, "
                        "F-Log2 e IBIS sob comandos clássicos."},
            .facts =
                {
                    {{"4K up to 60p: no extra crop", "4K até 60p: sem recorte extra"},
                     {"Frame once and switch frame rates without your framing changing.",
                      "Enquadra uma vez e muda de cadência sem alterar o enquadramento."}},
                    {{"F-Log2 from ISO 1250", "F-Log2 a partir de ISO 1250"},
                     {"Wide dynamic range for grading; keep an ND on in daylight to hold your shutter.",
                      "Grande gama dinâmica para correção; usa um ND com luz do dia para manter a velocidade de "
                      "obturação."}},
                    {{"Stills-first handling", "Manuseamento pensado para fotografia"},
                     {"Dials and a tilting screen suit photographers; add a grip or cage for long video days.",
                      "Os comandos e o ecrã basculante servem fotógrafos; junta um punho ou uma cage para dias "
                      "longos de vídeo."}},
                },
            .body = BodySpec{.fullWidthFPS = 60,
                             .fhdMaxFPS = 240,
                             .logMinISO = 1250,
                             .logName = "F-Log2",
                             .hasIBIS = true,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "fujifilm-xh2s",
            .kind = GearKind::camera,
            .brand = "Fujifilm",
            .name = "X-H2S",
            .aliases = {"x-h2s", "xh2s", "x h2s"},
            .summary = {"26MP stacked APS-C video body with 6.2K, 4K 120p, internal ProRes, F-Log2 and IBIS: "
                        "Fujifilm's speed and video flagship.",
                        "Corpo APS-C de vídeo com sensor empilhado de 26MP, 6,2K, 4K 120p, ProRes interno, F-Log2 "
                        "e IBIS: o topo de gama da Fujifilm em velocidade e vídeo."},
            .facts =
                {
                    {{"4K 100/120p: slight crop (1.29×)", "4K 100/120p: recorte ligeiro (1,29×)"},
                     {"4K up to 60p uses the full width; 120p narrows the view a little.",
                      "O 4K até 60p usa a largura total; 120p aperta um pouco o ângulo."}},
                    {{"Internal ProRes", "ProRes interno"},
                     {"ProRes to CFexpress cards gives edit-ready files for fast deliveries.",
                      "ProRes em cartões CFexpress dá ficheiros prontos a editar para entregas rápidas."}},
                },
            .body = BodySpec{.fullWidthFPS = 60,
                             .highFPS = BodySpec::HighFPS{120, 1.29},
                             .fhdMaxFPS = 240,
                             .logMinISO = 1250,
                             .logName = "F-Log2",
                             .hasIBIS = true,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "fujifilm-xm5",
            .kind = GearKind::camera,
            .brand = "Fujifilm",
            .name = "X-M5",
            .aliases = {"x-m5", "xm5", "x m5"},
            .summary = {"Small, light 26MP APS-C body with 6.2K, uncropped 4K 60p and F-Log2, but no IBIS.",
                        "Corpo APS-C pequeno e leve de 26MP com 6,2K, 4K 60p sem recorte e F-Log2, mas sem IBIS."},
            .facts =
                {
                    {{"4K up to 60p: no extra crop", "4K até 60p: sem recorte extra"},
                     {"Keep the same framing at every 4K frame rate.",
                      "Mantém o mesmo enquadramento em todas as cadências 4K."}},
                    {{"No IBIS", "Sem IBIS"},
                     {"Use OIS lenses, digital stabilisation (it crops) or a gimbal.",
                      "Usa objetivas OIS, a estabilização digital (recorta) ou um gimbal."}},
                },
            .body = BodySpec{.fullWidthFPS = 60,
                             .fhdMaxFPS = 240,
                             .logMinISO = 1250,
                             .logName = "F-Log2",
                             .hasIBIS = false,
                             .sensorCrop = 1.5},
        },
        GearModel{
            .id = "panasonic-s5iix",
            .kind = GearKind::camera,
            .brand = "Panasonic",
            .name = "Lumix S5IIX",
            .aliases = {"s5iix", "s5 iix", "s5m2x", "dc-s5m2x"},
            .summary = {"The S5II with pro video extras: internal ProRes, recording to USB SSDs and raw output over "
                        "HDMI.",
                        "A S5II com extras de vídeo profissional: ProRes interno, gravação em SSD por USB e saída "
                        "raw por HDMI."},
            .facts =
                {
                    {{"4K 50/60p: APS-C crop (1.5×)", "4K 50/60p: recorte APS-C (1,5×)"},
                     {"4K up to 30p uses the full width, as on the S5II.",
                      "O 4K até 30p usa a largura total, como na S5II."}},
                    {{"Record to a USB SSD", "Grava num SSD por USB"},
                     {"ProRes straight to an external SSD: long events without expensive cards.",
                      "ProRes diretamente para um SSD externo: eventos longos sem cartões caros."}},
                    {{"V-Log dual native ISO 640 / 4000", "V-Log com ISO nativo duplo 640 / 4000"},
                     {"Stay at 640 in good light and jump to 4000 in dark venues.",
                      "Fica em 640 com boa luz e salta para 4000 em locais escuros."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.5},
                             .fhdMaxFPS = 180,
                             .logMinISO = 640,
                             .logName = "V-Log",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "panasonic-s9",
            .kind = GearKind::camera,
            .brand = "Panasonic",
            .name = "Lumix S9",
            .aliases = {"lumix s9", "dc-s9"},
            .summary = {"Tiny 24MP full-frame body with IBIS, V-Log and real-time LUTs, but no viewfinder or "
                        "mechanical shutter.",
                        "Corpo full-frame minúsculo de 24MP com IBIS, V-Log e LUTs em tempo real, mas sem visor nem "
                        "obturador mecânico."},
            .facts =
                {
                    {{"4K 50/60p: APS-C crop (1.5×)", "4K 50/60p: recorte APS-C (1,5×)"},
                     {"4K up to 30p uses the full width; plan a wider lens for 50/60p.",
                      "O 4K até 30p usa a largura total; leva uma objetiva mais larga para 50/60p."}},
                    {{"Real Time LUT", "LUT em tempo real"},
                     {"Load a look to deliver finished colour straight from camera, or record V-Log to grade later.",
                      "Carrega um visual para entregar cor final direto da câmara, ou grava em V-Log para corrigir "
                      "depois."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.5},
                             .fhdMaxFPS = 120,
                             .logMinISO = 640,
                             .logName = "V-Log",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "panasonic-gh7",
            .kind = GearKind::camera,
            .brand = "Panasonic",
            .name = "Lumix GH7",
            .aliases = {"gh7", "lumix gh7", "dc-gh7"},
            .summary = {"25MP Micro Four Thirds video body with uncropped 4K 120p, internal ProRes RAW, a cooling fan "
                        "and 32-bit float audio with the XLR module.",
                        "Corpo de vídeo Micro Four Thirds de 25MP com 4K 120p sem recorte, ProRes RAW interno, "
                        "ventoinha e áudio 32 bits float com o módulo XLR."},
            .facts =
                {
                    {{"4K up to 120p: full width", "4K até 120p: largura total"},
                     {"The 2× sensor crop means a 12-35mm frames like 24-70mm.",
                      "O recorte 2× do sensor faz uma 12-35mm enquadrar como 24-70mm."}},
                    {{"V-Log from ISO 500", "V-Log a partir de ISO 500"},
                     {"Expose a little bright and grade; the small sensor gets noisy sooner in dark venues.",
                      "Expõe um pouco mais claro e faz correção de cor; o sensor pequeno ganha ruído mais cedo em "
                      "locais escuros."}},
                    {{"32-bit float audio", "Áudio 32 bits float"},
                     {"With the DMW-XLR2 module, levels can't clip: set loudness in the edit.",
                      "Com o módulo DMW-XLR2 o som não satura: acerta o volume na edição."}},
                },
            .body = BodySpec{.fullWidthFPS = 120,
                             .fhdMaxFPS = 240,
                             .logMinISO = 500,
                             .logName = "V-Log",
                             .hasIBIS = true,
                             .sensorCrop = 2.0},
        },
        GearModel{
            .id = "panasonic-g9ii",
            .kind = GearKind::camera,
            .brand = "Panasonic",
            .name = "Lumix G9II",
            .aliases = {"g9ii", "g9 ii", "g9m2", "dc-g9m2"},
            .summary = {"25MP Micro Four Thirds hybrid with phase-detect autofocus, uncropped 4K 120p, V-Log and very "
                        "strong IBIS.",
                        "Híbrida Micro Four Thirds de 25MP com autofoco por deteção de fase, 4K 120p sem recorte, "
                        "V-Log e IBIS muito forte."},
            .facts =
                {
                    {{"4K up to 120p: full width", "4K até 120p: largura total"},
                     {"Slow motion without changing lenses or framing.",
                      "Câmara lenta sem mudar de objetiva nem de enquadramento."}},
                    {{"Very strong IBIS", "IBIS muito forte"},
                     {"Steady handheld shots, even slow walking ones, without a gimbal.",
                      "Planos na mão estáveis, mesmo a andar devagar, sem gimbal."}},
                },
            .body = BodySpec{.fullWidthFPS = 120,
                             .fhdMaxFPS = 240,
                             .logMinISO = 500,
                             .logName = "V-Log",
                             .hasIBIS = true,
                             .sensorCrop = 2.0},
        },
    };
    // sensorCrop is a separate number from the HighFPS crop. It is 1.0 for full frame, 1.5 for
    // APS-C and 2.0 for Micro Four Thirds, which is how the GH7 fact turns a 12-35 into 24-70. The
    // X-H2S shows the two differ: its sensorCrop is 1.5 but its 120p crop is 1.29, measured
    // against its own full-width view. Every id here is distinct and every alias is lowercase.
    // When adding a body, keep its fact text in step with its BodySpec, as "N-Log from ISO 800"
    // sits beside logMinISO = 800.
    return rows;
}

} // namespace GearCatalogBodiesC
