/*
 * Holds seven camera bodies as one constant table, read through all(). Each GearModel row joins
 * lookup identity (id, brand, name, lower-case aliases) with bilingual text and a BodySpec of
 * numbers. The text is the summary and the facts, English first and Portuguese second, and each
 * fact is a headline plus an advice line. The prose and the BodySpec describe the same recording
 * modes, so editing one side means checking the other. The vector is built on the first call and
 * only read afterwards.
 */
#include "GearCatalogTables.h"

// The core full-frame and Super 35 bodies most client work is shot on. The first
// row is the application's reference body (default setup and starter kit).

namespace GearCatalogBodies {

// Returns a function-local static. C++ initialises it once, even when first calls race, and it
// lives until exit, so callers may keep the returned reference. Rows stay in written order.
const std::vector<GearModel> &all()
{
    // Every row has kind camera and a BodySpec. Ids are distinct lower-case brand-model slugs,
    // also distinct from those in GearCatalogBodiesB. fullWidthFPS is the top 4K rate with no
    // extra crop; highFPS, when set, gives a faster 4K rate and its crop. Where a fact names a
    // pair such as 50/60p, the field holds the higher number. For example, the A7 IV's "4K 50/60p:
    // Super 35 crop (1.5×)" is stored as HighFPS{60, 1.5}, and its "Full HD up to 100/120p" as
    // fhdMaxFPS 120. The EOS R6 Mark II leaves highFPS at its default, since its 4K is uncropped
    // at every rate.
    static const std::vector<GearModel> rows{
        GearModel{
            .id = "sony-a7v",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "A7 V",
            .aliases = {"a7v", "alpha 7 v", "ilce-7m5"},
            .summary = {"33MP full-frame hybrid. Oversampled 4K, strong autofocus and long recording: a do-it-all "
                        "client camera.",
                        "Híbrida full-frame de 33MP. 4K com sobreamostragem, autofoco forte e gravação longa: uma "
                        "câmara completa para clientes."},
            .facts =
                {
                    {{"4K 25/50p: full width, 7K oversampled", "4K 25/50p: largura total, sobreamostragem 7K"},
                     {"Your sharpest, cleanest mode. Full-width 50p needs Angle of View Priority on.",
                      "O modo mais nítido e limpo. 50p em largura total precisa da Prioridade ao Ângulo de Visão."}},
                    {{"4K 100p: Super 35 crop (1.5×)", "4K 100p: recorte Super 35 (1,5×)"},
                     {"4× slow motion, but a 24-70 behaves like 36-105mm.",
                      "Câmara lenta 4×, mas uma 24-70 comporta-se como 36-105mm."}},
                    {{"Full HD up to 200/240p (S&Q)", "Full HD até 200/240p (S&Q)"},
                     {"Extreme slow motion for short moments.", "Câmara lenta extrema para momentos curtos."}},
                    {{"Profiles: S-Cinetone → HLG → S-Log3", "Perfis: S-Cinetone → HLG → S-Log3"},
                     {"Learn in that order. S-Cinetone looks finished in camera; S-Log3 needs grading.",
                      "Aprende por esta ordem. S-Cinetone fica bonito direto da câmara; S-Log3 precisa de correção "
                      "de cor."}},
                    {{"IBIS + Active SteadyShot", "IBIS + SteadyShot Ativo"},
                     {"Active mode is stronger but crops slightly. Turn stabilisation off on a tripod.",
                      "O modo Ativo é mais forte mas recorta um pouco. Desliga a estabilização no tripé."}},
                    {{"Long recording", "Gravação longa"},
                     {"Reviewers report ~90 minutes of continuous 4K 60p, good for ceremonies.",
                      "As análises indicam ~90 minutos seguidos em 4K 60p, bom para cerimónias."}},
                },
            .body = BodySpec{.fullWidthFPS = 60,
                             .highFPS = BodySpec::HighFPS{120, 1.5},
                             .fhdMaxFPS = 240,
                             .logMinISO = 800,
                             .logName = "S-Log3",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "sony-a7iv",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "A7 IV",
            .aliases = {"a7iv", "a7 iv", "alpha 7 iv", "ilce-7m4"},
            .summary = {"33MP full-frame hybrid with 7K-oversampled 4K up to 30p, 10-bit S-Log3 and reliable "
                        "autofocus: a safe first client camera.",
                        "Híbrida full-frame de 33MP com 4K sobreamostrado de 7K até 30p, S-Log3 de 10 bits e "
                        "autofoco fiável: uma primeira câmara segura para clientes."},
            .facts =
                {
                    {{"4K 24/25/30p: full width, 7K oversampled", "4K 24/25/30p: largura total, sobreamostragem 7K"},
                     {"Your sharpest mode: use it for interviews and most client work.",
                      "O teu modo mais nítido: usa-o em entrevistas e na maior parte do trabalho para clientes."}},
                    {{"4K 50/60p: Super 35 crop (1.5×)", "4K 50/60p: recorte Super 35 (1,5×)"},
                     {"2× slow motion, but a 24-70 behaves like 36-105mm.",
                      "Câmara lenta 2×, mas uma 24-70 comporta-se como 36-105mm."}},
                    {{"Full HD up to 100/120p", "Full HD até 100/120p"},
                     {"4–5× slow motion for short moments; the image is softer than 4K.",
                      "Câmara lenta 4–5× para momentos curtos; a imagem é mais suave do que em 4K."}},
                    {{"S-Log3 from ISO 800", "S-Log3 a partir de ISO 800"},
                     {"Expose a little bright and grade; S-Cinetone looks finished without grading.",
                      "Expõe um pouco mais claro e faz correção de cor; o S-Cinetone fica bonito sem correção."}},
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
            .id = "sony-a7siii",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "A7S III",
            .aliases = {"a7siii", "a7s3", "a7s iii", "ilce-7sm3"},
            .summary = {"12MP full-frame low-light specialist: full-width 4K, 120p with barely any crop and very "
                        "clean high ISO.",
                        "Especialista full-frame de 12MP em pouca luz: 4K em largura total, 120p quase sem recorte "
                        "e ISO alto muito limpo."},
            .facts =
                {
                    {{"4K 100/120p: slight crop (1.1×)", "4K 100/120p: recorte ligeiro (1,1×)"},
                     {"4–5× slow motion with almost the same framing as 4K 25/50p.",
                      "Câmara lenta 4–5× com quase o mesmo enquadramento do 4K 25/50p."}},
                    {{"S-Log3 base ISO 640 and 12800", "ISO base do S-Log3: 640 e 12800"},
                     {"The second base keeps dark venues clean: don't fear ISO 12800 in log.",
                      "A segunda base mantém limpos os locais escuros: não tenhas medo de ISO 12800 em log."}},
                    {{"Full HD up to 200/240p (S&Q)", "Full HD até 200/240p (S&Q)"},
                     {"Extreme slow motion for action details; the image is softer.",
                      "Câmara lenta extrema para detalhes de ação; a imagem é mais suave."}},
                },
            .body = BodySpec{.fullWidthFPS = 60,
                             .highFPS = BodySpec::HighFPS{120, 1.1},
                             .fhdMaxFPS = 240,
                             .logMinISO = 640,
                             .logName = "S-Log3",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "sony-fx3",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "FX3",
            .aliases = {"ilme-fx3", "fx 3"},
            .summary = {"Compact cinema camera with the A7S III sensor, a cooling fan and an XLR handle: built for "
                        "long, run-and-gun client shoots.",
                        "Câmara de cinema compacta com o sensor da A7S III, ventoinha e pega XLR: feita para "
                        "filmagens longas e ágeis para clientes."},
            .facts =
                {
                    {{"4K up to 60p full width; 120p crops 1.1×", "4K até 60p em largura total; 120p recorta 1,1×"},
                     {"Slow motion at almost the same framing, so you rarely change lenses.",
                      "Câmara lenta quase com o mesmo enquadramento, por isso raramente mudas de objetiva."}},
                    {{"Dual base ISO 800 / 12800", "ISO base duplo 800 / 12800"},
                     {"In S-Log3, switch to the high base in dark venues instead of lifting shadows in the grade.",
                      "Em S-Log3, passa para a base alta em locais escuros em vez de levantar as sombras na "
                      "correção."}},
                    {{"Cooling fan", "Ventoinha"},
                     {"Long 4K takes without overheating: good for ceremonies and conferences.",
                      "Planos longos em 4K sem sobreaquecer: bom para cerimónias e conferências."}},
                    {{"XLR handle", "Pega XLR"},
                     {"Two XLR inputs with phantom power on the top handle for pro mics.",
                      "Duas entradas XLR com alimentação phantom na pega superior para microfones "
                      "profissionais."}},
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
            .id = "sony-fx30",
            .kind = GearKind::camera,
            .brand = "Sony",
            .name = "FX30",
            .aliases = {"ilme-fx30", "fx 30"},
            .summary = {"APS-C cinema camera with 6K-oversampled 4K, S-Log3, a cooling fan and an optional XLR "
                        "handle: the affordable way into Sony's cinema line.",
                        "Câmara de cinema APS-C com 4K sobreamostrado de 6K, S-Log3, ventoinha e pega XLR "
                        "opcional: a entrada acessível na linha de cinema da Sony."},
            .facts =
                {
                    {{"4K up to 60p: full width, 6K oversampled", "4K até 60p: largura total, sobreamostragem 6K"},
                     {"Your cleanest mode; remember the APS-C sensor already makes a 24mm frame like 36mm.",
                      "O modo mais limpo; lembra-te de que o sensor APS-C já faz uma 24mm enquadrar como 36mm."}},
                    {{"4K 100/120p: extra crop (1.6×)", "4K 100/120p: recorte extra (1,6×)"},
                     {"Great slow motion, but plan a much wider lens for the same framing.",
                      "Ótima câmara lenta, mas leva uma objetiva bem mais larga para o mesmo enquadramento."}},
                    {{"Dual base ISO 800 / 2500", "ISO base duplo 800 / 2500"},
                     {"In S-Log3, use the 2500 base in dim rooms for cleaner shadows.",
                      "Em S-Log3, usa a base 2500 em salas escuras para sombras mais limpas."}},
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
            .id = "canon-r6ii",
            .kind = GearKind::camera,
            .brand = "Canon",
            .name = "EOS R6 Mark II",
            .aliases = {"r6ii", "r6 mark ii", "r6m2", "r6 ii"},
            .summary = {"24MP full-frame hybrid with uncropped, 6K-oversampled 4K 60p, excellent autofocus and "
                        "C-Log3.",
                        "Híbrida full-frame de 24MP com 4K 60p sem recorte, sobreamostrado de 6K, excelente "
                        "autofoco e C-Log3."},
            .facts =
                {
                    {{"4K up to 60p: full width, 6K oversampled", "4K até 60p: largura total, sobreamostragem 6K"},
                     {"No crop at any 4K rate, so your lenses keep their framing.",
                      "Sem recorte em nenhuma cadência 4K, por isso as objetivas mantêm o enquadramento."}},
                    {{"Full HD up to 180p", "Full HD até 180p"},
                     {"High frame rate mode records no sound: plan audio separately.",
                      "O modo de alta cadência não grava som: planeia o áudio à parte."}},
                    {{"C-Log3 from ISO 800", "C-Log3 a partir de ISO 800"},
                     {"Turn on View Assist to see a normal image while recording log.",
                      "Ativa o View Assist para veres uma imagem normal enquanto gravas em log."}},
                },
            .body = BodySpec{.fullWidthFPS = 60,
                             .fhdMaxFPS = 180,
                             .logMinISO = 800,
                             .logName = "C-Log3",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
        GearModel{
            .id = "panasonic-s5ii",
            .kind = GearKind::camera,
            .brand = "Panasonic",
            .name = "Lumix S5II",
            .aliases = {"s5ii", "s5 ii", "s5m2", "lumix s5 ii", "dc-s5m2"},
            .summary = {"24MP full-frame hybrid with phase-detect autofocus, a cooling fan and V-Log: long "
                        "recording without overheating.",
                        "Híbrida full-frame de 24MP com autofoco por deteção de fase, ventoinha e V-Log: gravação "
                        "longa sem sobreaquecer."},
            .facts =
                {
                    {{"4K 50/60p: APS-C crop (1.5×)", "4K 50/60p: recorte APS-C (1,5×)"},
                     {"4K up to 30p uses the full width; for 50/60p plan a wider lens.",
                      "O 4K até 30p usa a largura total; para 50/60p leva uma objetiva mais larga."}},
                    {{"V-Log dual native ISO 640 / 4000", "V-Log com ISO nativo duplo 640 / 4000"},
                     {"Stay at 640 in good light and jump to 4000 in dark venues.",
                      "Fica em 640 com boa luz e salta para 4000 em locais escuros."}},
                    {{"Cooling fan", "Ventoinha"},
                     {"No recording time limit: safe for full ceremonies and talks.",
                      "Sem limite de tempo de gravação: seguro para cerimónias e palestras inteiras."}},
                },
            .body = BodySpec{.fullWidthFPS = 30,
                             .highFPS = BodySpec::HighFPS{60, 1.5},
                             .fhdMaxFPS = 180,
                             .logMinISO = 640,
                             .logName = "V-Log",
                             .hasIBIS = true,
                             .sensorCrop = 1.0},
        },
    };
    // sensorCrop and the highFPS crop are separate numbers. The FX30 stores sensorCrop 1.5, so its
    // fact says a 24mm frames like 36mm (24 × 1.5). Its 4K 100/120p, which the fact calls an extra
    // crop, is HighFPS crop 1.6. On the full-frame A7 IV, the highFPS crop of 1.5 alone turns a
    // 24-70 into 36-105mm (24 × 1.5, 70 × 1.5). logMinISO is the lowest log ISO the facts name:
    // 640 for the A7S III and S5II, and 800 elsewhere.
    return rows;
}

} // namespace GearCatalogBodies
