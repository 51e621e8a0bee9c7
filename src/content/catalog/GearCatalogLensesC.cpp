/*
 * Builds the lens catalogue for this group as a fixed table of GearModel rows and exposes it
 * through one read-only accessor. rows() writes each lens out with designated initialisers: an id,
 * a kind, a brand, a display name, search aliases, a two-language summary, optional facts and a
 * LensSpec. all() calls rows() once, passes the result through
 * GearCatalogLenses::withStandardFacts, and keeps that output in a function-local static. Every
 * caller then shares the same finished vector.
 */
#include "GearCatalogTables.h"

// Telephotos, wide and fast primes, superzooms and the smaller systems. Apart
// from the one pancake without a filter thread, the rows carry only the two
// standard notes built from their filter thread and stabilisation.

namespace GearCatalogLensesC {

namespace {

// LensSpec columns: focalMin, focalMax, maxAperture (widest, at the short end), hasOIS, filterThread.
std::vector<GearModel> rows()
{
    // Each summary pair puts English first and Portuguese second. Designated initialisers must
    // follow the member order of GearModel. Members left out, such as facts on most rows, take
    // their default values. Every primeLens row repeats one focal length in both columns (for
    // example 50, 50), and every zoomLens row gives two different lengths. For a variable-aperture
    // zoom only the wide-end f-number is kept: the RF 100-400mm f/5.6-8 is stored as 5.6, so its
    // f/8 long end is not recorded. The Z 26mm row is the only one with std::nullopt for
    // filterThread, and its own facts explain how filters fit.
    return {
        GearModel{
            .id = "sony-70-200-gm2",
            .kind = GearKind::zoomLens,
            .brand = "Sony",
            .name = "FE 70-200mm f/2.8 GM OSS II",
            .aliases = {"70-200 gm ii", "70-200 gm2", "sel70200gm2"},
            .summary = {"Light, stabilised f/2.8 telephoto zoom with very fast autofocus: ceremonies, speeches and "
                        "compressed portraits.",
                        "Teleobjetiva zoom f/2.8 leve e estabilizada, com autofoco muito rápido: cerimónias, discursos "
                        "e retratos comprimidos."},
            .lens = LensSpec{70, 200, 2.8, true, 77},
        },
        GearModel{
            .id = "sony-24-50-g",
            .kind = GearKind::zoomLens,
            .brand = "Sony",
            .name = "FE 24-50mm f/2.8 G",
            .aliases = {"24-50 g", "sel2450g"},
            .summary = {"Compact constant f/2.8 zoom: a light, bright standard for small bodies and gimbals.",
                        "Zoom f/2.8 constante e compacto: uma objetiva padrão leve e luminosa para corpos pequenos e "
                        "gimbals."},
            .lens = LensSpec{24, 50, 2.8, false, 67},
        },
        GearModel{
            .id = "sony-16-25-g",
            .kind = GearKind::zoomLens,
            .brand = "Sony",
            .name = "FE 16-25mm f/2.8 G",
            .aliases = {"16-25 g", "sel1625g"},
            .summary = {"Compact constant f/2.8 wide zoom: interiors, venues and gimbal walk-throughs.",
                        "Zoom grande angular f/2.8 constante e compacto: interiores, espaços de eventos e percursos "
                        "com gimbal."},
            .lens = LensSpec{16, 25, 2.8, false, 67},
        },
        GearModel{
            .id = "sony-e-11-f18",
            .kind = GearKind::primeLens,
            .brand = "Sony",
            .name = "E 11mm f/1.8",
            .aliases = {"e 11mm", "sel11f18"},
            .summary = {"Ultra-wide APS-C prime (about 17mm equivalent): made for vlogging at arm's length and tight "
                        "interiors.",
                        "Objetiva fixa ultra grande angular para APS-C (equivalente a cerca de 17mm): feita para vlog "
                        "de braço esticado e interiores apertados."},
            .lens = LensSpec{11, 11, 1.8, false, 55},
        },
        GearModel{
            .id = "sony-e-15-f14g",
            .kind = GearKind::primeLens,
            .brand = "Sony",
            .name = "E 15mm f/1.4 G",
            .aliases = {"e 15mm", "sel15f14g"},
            .summary = {"Fast wide APS-C prime (about 22mm equivalent): vlogs, interiors and low-light scenes.",
                        "Objetiva fixa grande angular e luminosa para APS-C (equivalente a cerca de 22mm): vlogs, "
                        "interiores e cenas com pouca luz."},
            .lens = LensSpec{15, 15, 1.4, false, 55},
        },
        GearModel{
            .id = "sony-20-f18g",
            .kind = GearKind::primeLens,
            .brand = "Sony",
            .name = "FE 20mm f/1.8 G",
            .aliases = {"fe 20mm", "sel20f18g"},
            .summary = {"Light, sharp 20mm prime: wide interiors, vlogs and night scenes at f/1.8.",
                        "Objetiva fixa de 20mm leve e nítida: interiores largos, vlogs e cenas noturnas a f/1.8."},
            .lens = LensSpec{20, 20, 1.8, false, 67},
        },
        GearModel{
            .id = "sony-e-18-135",
            .kind = GearKind::zoomLens,
            .brand = "Sony",
            .name = "E 18-135mm f/3.5-5.6 OSS",
            .aliases = {"18-135", "sel18135"},
            .summary =
                {"Stabilised APS-C travel zoom (about 27-200mm equivalent): one lens for run-and-gun in daylight.",
                 "Zoom de viagem APS-C estabilizado (equivalente a cerca de 27-200mm): uma só objetiva para filmar à "
                 "pressa com luz do dia."},
            .lens = LensSpec{18, 135, 3.5, true, 55},
        },
        GearModel{
            .id = "sony-50-f14gm",
            .kind = GearKind::primeLens,
            .brand = "Sony",
            .name = "FE 50mm f/1.4 GM",
            .aliases = {"50 gm", "sel50f14gm"},
            .summary = {"Compact, fast 50mm with G Master sharpness and quick, quiet autofocus: interviews and "
                        "low-light events.",
                        "Objetiva de 50mm compacta e luminosa, com a nitidez G Master e autofoco rápido e silencioso: "
                        "entrevistas e eventos com pouca luz."},
            .lens = LensSpec{50, 50, 1.4, false, 67},
        },
        GearModel{
            .id = "tamron-28-200",
            .kind = GearKind::zoomLens,
            .brand = "Tamron",
            .name = "28-200mm f/2.8-5.6 Di III RXD",
            .aliases = {"tamron 28-200", "a071"},
            .summary =
                {"All-in-one zoom that opens to f/2.8 at the wide end: travel and documentary days with a single lens.",
                 "Zoom tudo-em-um que abre a f/2.8 no lado largo: dias de viagem e documentário com uma só objetiva."},
            .lens = LensSpec{28, 200, 2.8, false, 67},
        },
        GearModel{
            .id = "tamron-17-50-f4",
            .kind = GearKind::zoomLens,
            .brand = "Tamron",
            .name = "17-50mm f/4 Di III VXD",
            .aliases = {"tamron 17-50", "a068"},
            .summary = {"Constant f/4 zoom from an ultra-wide 17mm to 50mm: interiors and walk-throughs without "
                        "changing lenses.",
                        "Zoom f/4 constante desde uns ultra largos 17mm até 50mm: interiores e percursos sem trocar de "
                        "objetiva."},
            .lens = LensSpec{17, 50, 4, false, 67},
        },
        GearModel{
            .id = "tamron-18-300",
            .kind = GearKind::zoomLens,
            .brand = "Tamron",
            .name = "18-300mm f/3.5-6.3 Di III-A VC VXD",
            .aliases = {"tamron 18-300", "b061"},
            .summary = {"Stabilised APS-C superzoom (about 27-450mm equivalent): the most reach in one lens, best in "
                        "daylight.",
                        "Superzoom APS-C estabilizado (equivalente a cerca de 27-450mm): o maior alcance numa só "
                        "objetiva, melhor com luz do dia."},
            .lens = LensSpec{18, 300, 3.5, true, 67},
        },
        GearModel{
            .id = "tamron-20-40",
            .kind = GearKind::zoomLens,
            .brand = "Tamron",
            .name = "20-40mm f/2.8 Di III VXD",
            .aliases = {"tamron 20-40", "a062"},
            .summary =
                {"Small, light constant f/2.8 zoom from 20 to 40mm: a bright lens for gimbals and vlogging.",
                 "Zoom f/2.8 constante, pequeno e leve, dos 20 aos 40mm: uma objetiva luminosa para gimbal e vlog."},
            .lens = LensSpec{20, 40, 2.8, false, 67},
        },
        GearModel{
            .id = "tamron-11-20",
            .kind = GearKind::zoomLens,
            .brand = "Tamron",
            .name = "11-20mm f/2.8 Di III-A RXD",
            .aliases = {"tamron 11-20", "b060"},
            .summary = {"Constant f/2.8 ultra-wide zoom for APS-C: interiors, vlogging and gimbal shots.",
                        "Zoom ultra grande angular f/2.8 constante para APS-C: interiores, vlog e planos com gimbal."},
            .lens = LensSpec{11, 20, 2.8, false, 67},
        },
        GearModel{
            .id = "sigma-28-70-c",
            .kind = GearKind::zoomLens,
            .brand = "Sigma",
            .name = "28-70mm f/2.8 DG DN Contemporary",
            .aliases = {"sigma 28-70", "28-70 dg dn"},
            .summary = {"Light constant f/2.8 standard zoom: a gimbal-friendly alternative to the heavier 24-70s.",
                        "Zoom padrão f/2.8 constante e leve: uma alternativa amiga do gimbal às 24-70 mais pesadas."},
            .lens = LensSpec{28, 70, 2.8, false, 67},
        },
        GearModel{
            .id = "sigma-16-300-c",
            .kind = GearKind::zoomLens,
            .brand = "Sigma",
            .name = "16-300mm f/3.5-6.7 DC OS Contemporary",
            .aliases = {"sigma 16-300", "16-300"},
            .summary = {"Stabilised APS-C superzoom (about 24-450mm equivalent): from interiors to distant stage shots "
                        "in one lens, in good light.",
                        "Superzoom APS-C estabilizado (equivalente a cerca de 24-450mm): de interiores a planos "
                        "distantes do palco numa só objetiva, com boa luz."},
            .lens = LensSpec{16, 300, 3.5, true, 67},
        },
        GearModel{
            .id = "sigma-10-18-c",
            .kind = GearKind::zoomLens,
            .brand = "Sigma",
            .name = "10-18mm f/2.8 DC DN Contemporary",
            .aliases = {"sigma 10-18", "10-18 dc dn"},
            .summary =
                {"Compact constant f/2.8 ultra-wide zoom for APS-C: vlogging and tight interiors.",
                 "Zoom ultra grande angular f/2.8 constante e compacto para APS-C: vlog e interiores apertados."},
            .lens = LensSpec{10, 18, 2.8, false, 67},
        },
        GearModel{
            .id = "sigma-17-40-art",
            .kind = GearKind::zoomLens,
            .brand = "Sigma",
            .name = "17-40mm f/1.8 DC Art",
            .aliases = {"sigma 17-40", "17-40 f1.8"},
            .summary = {"Very fast f/1.8 zoom for APS-C: prime-like low-light ability across 17-40mm.",
                        "Zoom f/1.8 muito luminoso para APS-C: desempenho com pouca luz de objetiva fixa em toda a "
                        "gama de 17-40mm."},
            .lens = LensSpec{17, 40, 1.8, false, 67},
        },
        GearModel{
            .id = "sigma-16-f14-c",
            .kind = GearKind::primeLens,
            .brand = "Sigma",
            .name = "16mm f/1.4 DC DN Contemporary",
            .aliases = {"sigma 16mm", "16 1.4"},
            .summary = {"Fast wide APS-C prime (about 24mm equivalent): a low-light favourite for vlogs and interiors.",
                        "Objetiva fixa grande angular e luminosa para APS-C (equivalente a cerca de 24mm): uma das "
                        "preferidas para vlogs e interiores com pouca luz."},
            .lens = LensSpec{16, 16, 1.4, false, 67},
        },
        GearModel{
            .id = "sigma-30-f14-c",
            .kind = GearKind::primeLens,
            .brand = "Sigma",
            .name = "30mm f/1.4 DC DN Contemporary",
            .aliases = {"sigma 30mm", "30 1.4"},
            .summary =
                {"Affordable fast APS-C standard prime (about 45mm equivalent): interviews and low light on a budget.",
                 "Objetiva fixa normal, luminosa e acessível para APS-C (equivalente a cerca de 45mm): entrevistas e "
                 "pouca luz com pouco orçamento."},
            .lens = LensSpec{30, 30, 1.4, false, 52},
        },
        GearModel{
            .id = "sigma-56-f14-c",
            .kind = GearKind::primeLens,
            .brand = "Sigma",
            .name = "56mm f/1.4 DC DN Contemporary",
            .aliases = {"sigma 56mm", "56 1.4"},
            .summary = {"Compact fast APS-C portrait prime (about 85mm equivalent): interviews with soft backgrounds.",
                        "Objetiva fixa de retrato compacta e luminosa para APS-C (equivalente a cerca de 85mm): "
                        "entrevistas com fundos suaves."},
            .lens = LensSpec{56, 56, 1.4, false, 55},
        },
        GearModel{
            .id = "viltrox-27-f12-pro",
            .kind = GearKind::primeLens,
            .brand = "Viltrox",
            .name = "AF 27mm f/1.2 Pro",
            .aliases = {"viltrox 27", "27mm f1.2"},
            .summary =
                {"Very fast APS-C standard prime (about 40mm equivalent): f/1.2 for dark venues and shallow focus.",
                 "Objetiva fixa normal muito luminosa para APS-C (equivalente a cerca de 40mm): f/1.2 para locais "
                 "escuros e pouca profundidade de campo."},
            .lens = LensSpec{27, 27, 1.2, false, 67},
        },
        GearModel{
            .id = "viltrox-13-f14",
            .kind = GearKind::primeLens,
            .brand = "Viltrox",
            .name = "AF 13mm f/1.4",
            .aliases = {"viltrox 13", "13mm f1.4"},
            .summary = {"Fast ultra-wide APS-C prime (about 20mm equivalent): vlogging and interiors in low light.",
                        "Objetiva fixa ultra grande angular e luminosa para APS-C (equivalente a cerca de 20mm): vlog "
                        "e interiores com pouca luz."},
            .lens = LensSpec{13, 13, 1.4, false, 67},
        },
        GearModel{
            .id = "viltrox-56-f14",
            .kind = GearKind::primeLens,
            .brand = "Viltrox",
            .name = "AF 56mm f/1.4",
            .aliases = {"viltrox 56", "viltrox 56mm"},
            .summary = {"Affordable fast APS-C portrait prime (about 85mm equivalent) for interviews.",
                        "Objetiva fixa de retrato luminosa e acessível para APS-C (equivalente a cerca de 85mm) para "
                        "entrevistas."},
            .lens = LensSpec{56, 56, 1.4, false, 52},
        },
        GearModel{
            .id = "viltrox-75-f12-pro",
            .kind = GearKind::primeLens,
            .brand = "Viltrox",
            .name = "AF 75mm f/1.2 Pro",
            .aliases = {"viltrox 75", "75mm f1.2"},
            .summary =
                {"Very fast APS-C portrait prime (about 110mm equivalent): tight close-ups with very shallow focus.",
                 "Objetiva fixa de retrato muito luminosa para APS-C (equivalente a cerca de 110mm): grandes planos "
                 "apertados com muito pouca profundidade de campo."},
            .lens = LensSpec{75, 75, 1.2, false, 77},
        },
        GearModel{
            .id = "canon-rf-70-200-z",
            .kind = GearKind::zoomLens,
            .brand = "Canon",
            .name = "RF 70-200mm f/2.8L IS USM Z",
            .aliases = {"rf 70-200 z", "rf70-200 z"},
            .summary = {"Internal-zoom stabilised f/2.8 telephoto that takes Canon's optional power-zoom adapter: "
                        "ceremonies, speeches and stage work.",
                        "Teleobjetiva f/2.8 estabilizada com zoom interno, compatível com o adaptador de zoom "
                        "motorizado opcional da Canon: cerimónias, discursos e palco."},
            .lens = LensSpec{70, 200, 2.8, true, 82},
        },
        GearModel{
            .id = "canon-rf-100-400",
            .kind = GearKind::zoomLens,
            .brand = "Canon",
            .name = "RF 100-400mm f/5.6-8 IS USM",
            .aliases = {"rf 100-400", "rf100-400"},
            .summary = {"Light, affordable stabilised telephoto zoom for daylight sport, wildlife and distant details.",
                        "Teleobjetiva zoom leve, acessível e estabilizada para desporto, natureza e detalhes distantes "
                        "com luz do dia."},
            .lens = LensSpec{100, 400, 5.6, true, 67},
        },
        GearModel{
            .id = "canon-rf-16-f28",
            .kind = GearKind::primeLens,
            .brand = "Canon",
            .name = "RF 16mm f/2.8 STM",
            .aliases = {"rf 16mm", "rf16"},
            .summary = {"Tiny, inexpensive ultra-wide prime: vlogs, interiors and big spaces.",
                        "Objetiva fixa ultra grande angular, minúscula e barata: vlogs, interiores e espaços amplos."},
            .lens = LensSpec{16, 16, 2.8, false, 43},
        },
        GearModel{
            .id = "canon-rf-35-f18",
            .kind = GearKind::primeLens,
            .brand = "Canon",
            .name = "RF 35mm f/1.8 Macro IS STM",
            .aliases = {"rf 35mm", "rf35 1.8"},
            .summary =
                {"Stabilised 35mm prime with half-life-size macro: everyday storytelling plus close product details.",
                 "Objetiva fixa de 35mm estabilizada com macro de meio tamanho real: histórias do dia a dia e detalhes "
                 "de produto de perto."},
            .lens = LensSpec{35, 35, 1.8, true, 52},
        },
        GearModel{
            .id = "canon-rfs-10-18",
            .kind = GearKind::zoomLens,
            .brand = "Canon",
            .name = "RF-S 10-18mm f/4.5-6.3 IS STM",
            .aliases = {"rf-s 10-18", "10-18 stm"},
            .summary =
                {"Light stabilised ultra-wide zoom for APS-C RF bodies: vlogging and interiors in good light.",
                 "Zoom ultra grande angular leve e estabilizado para corpos RF APS-C: vlog e interiores com boa luz."},
            .lens = LensSpec{10, 18, 4.5, true, 49},
        },
        GearModel{
            .id = "canon-rfs-55-210",
            .kind = GearKind::zoomLens,
            .brand = "Canon",
            .name = "RF-S 55-210mm f/5-7.1 IS STM",
            .aliases = {"rf-s 55-210", "55-210"},
            .summary = {"Light stabilised APS-C telephoto zoom: cheap reach for daylight sport and details.",
                        "Teleobjetiva zoom APS-C leve e estabilizada: alcance barato para desporto e detalhes com luz "
                        "do dia."},
            .lens = LensSpec{55, 210, 5, true, 55},
        },
        GearModel{
            .id = "nikon-z-28-400",
            .kind = GearKind::zoomLens,
            .brand = "Nikon",
            .name = "NIKKOR Z 28-400mm f/4-8 VR",
            .aliases = {"z 28-400", "28-400"},
            .summary = {"Stabilised 28-400mm superzoom: one lens for travel and documentary days, best in good light.",
                        "Superzoom 28-400mm estabilizado: uma só objetiva para dias de viagem e documentário, melhor "
                        "com boa luz."},
            .lens = LensSpec{28, 400, 4, true, 77},
        },
        GearModel{
            .id = "nikon-z-70-200-s",
            .kind = GearKind::zoomLens,
            .brand = "Nikon",
            .name = "NIKKOR Z 70-200mm f/2.8 VR S",
            .aliases = {"z 70-200", "70-200 vr s"},
            .summary =
                {"Nikon's stabilised f/2.8 telephoto zoom: sharp reach for ceremonies, speeches and stage work.",
                 "Teleobjetiva zoom f/2.8 estabilizada da Nikon: alcance nítido para cerimónias, discursos e palco."},
            .lens = LensSpec{70, 200, 2.8, true, 77},
        },
        GearModel{
            .id = "nikon-z-24-70-s2",
            .kind = GearKind::zoomLens,
            .brand = "Nikon",
            .name = "NIKKOR Z 24-70mm f/2.8 S II",
            .aliases = {"z 24-70 s ii", "24-70 f/2.8 s ii"},
            .summary = {"Second-generation f/2.8 S-line standard zoom, lighter than the first: Nikon's premium "
                        "all-rounder for weddings and events.",
                        "Segunda geração do zoom padrão f/2.8 da linha S, mais leve do que a primeira: o polivalente "
                        "de topo da Nikon para casamentos e eventos."},
            .lens = LensSpec{24, 70, 2.8, false, 77},
        },
        GearModel{
            .id = "nikon-z-50-f18s",
            .kind = GearKind::primeLens,
            .brand = "Nikon",
            .name = "NIKKOR Z 50mm f/1.8 S",
            .aliases = {"z 50 1.8", "z 50mm s"},
            .summary = {"Sharp, quiet 50mm S-line prime: interviews and low-light events at a sensible price.",
                        "Objetiva fixa de 50mm da linha S, nítida e silenciosa: entrevistas e eventos com pouca luz a "
                        "um preço sensato."},
            .lens = LensSpec{50, 50, 1.8, false, 62},
        },
        GearModel{
            .id = "nikon-z-26-f28",
            .kind = GearKind::primeLens,
            .brand = "Nikon",
            .name = "NIKKOR Z 26mm f/2.8",
            .aliases = {"z 26mm", "z 26"},
            .summary = {"Pancake prime: makes the body pocketable for street and travel.",
                        "Fixa panqueca: torna o corpo quase de bolso para rua e viagem."},
            .facts = {{{"No regular filter thread", "Sem rosca de filtro normal"},
                       {"Filters go on the supplied hood/adapter: check before buying an ND.",
                        "Os filtros vão no para-sol/adaptador fornecido: confirma antes de comprar um ND."}}},
            .lens = LensSpec{26, 26, 2.8, false, std::nullopt},
        },
        GearModel{
            .id = "nikon-zdx-24-f17",
            .kind = GearKind::primeLens,
            .brand = "Nikon",
            .name = "NIKKOR Z DX 24mm f/1.7",
            .aliases = {"z dx 24", "dx 24mm"},
            .summary =
                {"Small, fast DX prime (about 36mm equivalent): everyday storytelling and low light on a Z50 or Z30.",
                 "Objetiva fixa DX pequena e luminosa (equivalente a cerca de 36mm): histórias do dia a dia e pouca "
                 "luz numa Z50 ou Z30."},
            .lens = LensSpec{24, 24, 1.7, false, 46},
        },
        GearModel{
            .id = "nikon-zdx-18-140",
            .kind = GearKind::zoomLens,
            .brand = "Nikon",
            .name = "NIKKOR Z DX 18-140mm f/3.5-6.3 VR",
            .aliases = {"z dx 18-140", "18-140"},
            .summary = {"Stabilised DX travel zoom (about 27-210mm equivalent): one lens for run-and-gun in daylight.",
                        "Zoom de viagem DX estabilizado (equivalente a cerca de 27-210mm): uma só objetiva para filmar "
                        "à pressa com luz do dia."},
            .lens = LensSpec{18, 140, 3.5, true, 62},
        },
        GearModel{
            .id = "fujifilm-xf-23-f2",
            .kind = GearKind::primeLens,
            .brand = "Fujifilm",
            .name = "XF 23mm f/2 R WR",
            .aliases = {"xf 23 f2", "xf23mmf2"},
            .summary =
                {"Compact weather-resistant 23mm prime (about 35mm equivalent): quick autofocus for documentary work.",
                 "Objetiva fixa de 23mm compacta e resistente às intempéries (equivalente a cerca de 35mm): autofoco "
                 "rápido para documentário."},
            .lens = LensSpec{23, 23, 2, false, 43},
        },
        GearModel{
            .id = "fujifilm-xf-27-f28",
            .kind = GearKind::primeLens,
            .brand = "Fujifilm",
            .name = "XF 27mm f/2.8 R WR",
            .aliases = {"xf 27", "xf27mmf2.8"},
            .summary = {"Pancake prime (about 40mm equivalent): makes an X body small and discreet.",
                        "Fixa panqueca (equivalente a cerca de 40mm): torna um corpo X pequeno e discreto."},
            .lens = LensSpec{27, 27, 2.8, false, 39},
        },
        GearModel{
            .id = "fujifilm-xf-16-50",
            .kind = GearKind::zoomLens,
            .brand = "Fujifilm",
            .name = "XF 16-50mm f/2.8-4.8 R LM WR",
            .aliases = {"xf 16-50", "16-50 lm wr"},
            .summary = {"Light, weather-resistant kit zoom that starts at a wide 16mm: an everyday lens for X bodies.",
                        "Zoom de kit leve e resistente às intempéries que começa nuns largos 16mm: uma objetiva para o "
                        "dia a dia em corpos X."},
            .lens = LensSpec{16, 50, 2.8, false, 58},
        },
        GearModel{
            .id = "fujifilm-xf-33-f14",
            .kind = GearKind::primeLens,
            .brand = "Fujifilm",
            .name = "XF 33mm f/1.4 R LM WR",
            .aliases = {"xf 33", "xf33"},
            .summary = {"Fast standard prime (about 50mm equivalent) with quick, quiet linear-motor autofocus: well "
                        "suited to video.",
                        "Objetiva fixa normal e luminosa (equivalente a cerca de 50mm) com autofoco por motor linear "
                        "rápido e silencioso: bem adaptada a vídeo."},
            .lens = LensSpec{33, 33, 1.4, false, 58},
        },
        GearModel{
            .id = "fujifilm-xf-70-300",
            .kind = GearKind::zoomLens,
            .brand = "Fujifilm",
            .name = "XF 70-300mm f/4-5.6 R LM OIS WR",
            .aliases = {"xf 70-300", "70-300"},
            .summary = {"Light stabilised telephoto zoom (about 105-450mm equivalent) for daylight sport, nature and "
                        "distant details.",
                        "Teleobjetiva zoom leve e estabilizada (equivalente a cerca de 105-450mm) para desporto, "
                        "natureza e detalhes distantes com luz do dia."},
            .lens = LensSpec{70, 300, 4, true, 67},
        },
        GearModel{
            .id = "panasonic-s-18-40",
            .kind = GearKind::zoomLens,
            .brand = "Panasonic",
            .name = "Lumix S 18-40mm f/4.5-6.3",
            .aliases = {"s 18-40", "s-r1840"},
            .summary =
                {"Tiny, very light full-frame zoom that starts at 18mm: vlogging and travel on a small L-mount body.",
                 "Zoom full frame minúsculo e muito leve que começa nos 18mm: vlog e viagem num corpo pequeno de "
                 "montagem L."},
            .lens = LensSpec{18, 40, 4.5, false, 62},
        },
        GearModel{
            .id = "panasonic-s-28-200",
            .kind = GearKind::zoomLens,
            .brand = "Panasonic",
            .name = "Lumix S 28-200mm f/4-7.1 Macro OIS",
            .aliases = {"s 28-200", "s-r28200"},
            .summary =
                {"Compact stabilised full-frame superzoom that also focuses close: travel and documentary in one lens.",
                 "Superzoom full frame compacto e estabilizado que também foca perto: viagem e documentário numa só "
                 "objetiva."},
            .lens = LensSpec{28, 200, 4, true, 67},
        },
        GearModel{
            .id = "panasonic-g-25-f17",
            .kind = GearKind::primeLens,
            .brand = "Panasonic",
            .name = "Lumix G 25mm f/1.7",
            .aliases = {"g 25mm", "h-h025"},
            .summary =
                {"Cheap, light fast prime for Micro Four Thirds (50mm equivalent): low light and soft backgrounds.",
                 "Objetiva fixa luminosa, barata e leve para Micro Quatro Terços (equivalente a 50mm): pouca luz e "
                 "fundos suaves."},
            .lens = LensSpec{25, 25, 1.7, false, 46},
        },
        GearModel{
            .id = "panasonic-12-32",
            .kind = GearKind::zoomLens,
            .brand = "Panasonic",
            .name = "Lumix G Vario 12-32mm f/3.5-5.6 OIS",
            .aliases = {"12-32", "h-fs12032"},
            .summary =
                {"Tiny retractable Micro Four Thirds kit zoom (24-64mm equivalent): pocketable, best in daylight.",
                 "Zoom de kit minúsculo e retrátil para Micro Quatro Terços (equivalente a 24-64mm): cabe no bolso, "
                 "melhor com luz do dia."},
            .lens = LensSpec{12, 32, 3.5, true, 37},
        },
        GearModel{
            .id = "om-12-45-f4",
            .kind = GearKind::zoomLens,
            .brand = "OM System",
            .name = "M.Zuiko 12-45mm f/4 PRO",
            .aliases = {"12-45 pro", "zuiko 12-45"},
            .summary = {"Small, weather-sealed constant f/4 PRO zoom (24-90mm equivalent): an everyday lens for Micro "
                        "Four Thirds.",
                        "Zoom PRO f/4 constante, pequeno e protegido contra intempéries (equivalente a 24-90mm): uma "
                        "objetiva para o dia a dia em Micro Quatro Terços."},
            .lens = LensSpec{12, 45, 4, false, 58},
        },
        GearModel{
            .id = "om-14-150-ii",
            .kind = GearKind::zoomLens,
            .brand = "OM System",
            .name = "M.Zuiko 14-150mm f/4-5.6 II",
            .aliases = {"14-150", "zuiko 14-150"},
            .summary =
                {"Weather-sealed Micro Four Thirds travel zoom (28-300mm equivalent): one lens for outdoor days.",
                 "Zoom de viagem para Micro Quatro Terços protegido contra intempéries (equivalente a 28-300mm): uma "
                 "só objetiva para dias no exterior."},
            .lens = LensSpec{14, 150, 4, false, 58},
        },
    };
}

} // namespace

// Returns a const reference to a single vector that stays alive until the program ends. The first
// call builds it, and every later call returns the same object without rebuilding it. Because the
// vector is const, callers can only read rows. A caller that needs a changed list has to copy it
// first.
const std::vector<GearModel> &all()
{
    // C++ initialises a function-local static exactly once, even when several threads make the
    // first call at the same time. So rows() and withStandardFacts run a single time here in
    // normal use. If either of them throws, the static counts as not initialised, and the next
    // call to all() tries to build the table again. rows() returns its vector by value, so the
    // temporary goes straight into withStandardFacts.
    static const std::vector<GearModel> table = GearCatalogLenses::withStandardFacts(rows());
    return table;
}

} // namespace GearCatalogLensesC
