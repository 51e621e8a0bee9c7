/*
 * Holds a second, longer table of everyday lens models, built like the core table but with no
 * notes of their own. rows() lists each lens with an id, kind, brand, name, aliases, an English
 * and Portuguese summary and a LensSpec; no row sets facts. all() feeds that list once through
 * GearCatalogLenses::withStandardFacts, so each lens gains the filter-thread note and the
 * stabilisation note. Every row here has a filter thread, so none is skipped. The wording of both
 * notes comes entirely from GearCatalogLenses::zoomFacts.
 */
#include "GearCatalogTables.h"

// Everyday zooms and primes of the main mirrorless systems: kit and mid-range
// lenses that commissioned video work is most often shot on. They carry only
// the two standard notes built from their filter thread and stabilisation.

namespace GearCatalogLensesB {

namespace {

// LensSpec columns: focalMin, focalMax, maxAperture (widest, at the short end), hasOIS, filterThread.
std::vector<GearModel> rows()
{
    // maxAperture keeps only the widest value, at the short end, so variable-aperture zooms lose
    // their long-end figure. The FE 28-60mm f/4-5.6 is stored as 4, and so is the RF 24-105mm
    // f/4-7.1, the same as the constant f/4L; the narrower figure appears only in the name and
    // summary. hasOIS decides which stabilisation note is added: {24, 105, 4, true, 77} gives
    // "Filter thread 77mm" then "Optical stabilisation", while {16, 55, 2.8, false, 72} gives "No
    // optical stabilisation". Primes repeat one focal length in both focal columns, as in {50, 50,
    // 1.8, false, 49}.
    return {
        GearModel{
            .id = "sony-28-60",
            .kind = GearKind::zoomLens,
            .brand = "Sony",
            .name = "FE 28-60mm f/4-5.6",
            .aliases = {"28-60", "sel2860"},
            .summary = {"Tiny retractable kit zoom: a light, cheap option for a gimbal or a second body.",
                        "Zoom de kit pequeno e retrátil: uma opção leve e barata para o gimbal ou um segundo corpo."},
            .lens = LensSpec{28, 60, 4, false, 40},
        },
        GearModel{
            .id = "sony-24-105-g",
            .kind = GearKind::zoomLens,
            .brand = "Sony",
            .name = "FE 24-105mm f/4 G OSS",
            .aliases = {"24-105 g", "sel24105g"},
            .summary = {"Stabilised constant f/4 zoom with a long range: one lens for a whole event day.",
                        "Zoom f/4 constante e estabilizado com grande alcance: uma só objetiva para um dia inteiro de "
                        "evento."},
            .lens = LensSpec{24, 105, 4, true, 77},
        },
        GearModel{
            .id = "sony-20-70-g",
            .kind = GearKind::zoomLens,
            .brand = "Sony",
            .name = "FE 20-70mm f/4 G",
            .aliases = {"20-70", "sel2070g"},
            .summary = {"Constant f/4 zoom that starts at 20mm: wide enough for interiors, long enough for interviews.",
                        "Zoom f/4 constante que começa nos 20mm: largo o suficiente para interiores, longo o "
                        "suficiente para entrevistas."},
            .lens = LensSpec{20, 70, 4, false, 72},
        },
        GearModel{
            .id = "sony-16-50-pz",
            .kind = GearKind::zoomLens,
            .brand = "Sony",
            .name = "E PZ 16-50mm f/3.5-5.6 OSS",
            .aliases = {"16-50 pz", "selp1650"},
            .summary = {"Small stabilised power-zoom kit lens for APS-C: handy for vlogging, but dark in low light.",
                        "Zoom motorizado de kit para APS-C, pequeno e estabilizado: prático para vlog, mas escuro com "
                        "pouca luz."},
            .lens = LensSpec{16, 50, 3.5, true, 40},
        },
        GearModel{
            .id = "sony-50-f18",
            .kind = GearKind::primeLens,
            .brand = "Sony",
            .name = "FE 50mm f/1.8",
            .aliases = {"50 1.8", "sel50f18f"},
            .summary = {"Cheap, light 50mm prime: an easy first step to soft backgrounds, though its autofocus is slow "
                        "and audible.",
                        "Objetiva fixa de 50mm barata e leve: um primeiro passo fácil para fundos desfocados, embora o "
                        "autofoco seja lento e audível."},
            .lens = LensSpec{50, 50, 1.8, false, 49},
        },
        GearModel{
            .id = "tamron-17-70",
            .kind = GearKind::zoomLens,
            .brand = "Tamron",
            .name = "17-70mm f/2.8 Di III-A VC RXD",
            .aliases = {"17-70", "tamron 17-70"},
            .summary = {"Stabilised constant f/2.8 zoom for APS-C: a range of about 26-105mm equivalent that covers "
                        "most jobs.",
                        "Zoom f/2.8 constante e estabilizado para APS-C: um alcance equivalente a cerca de 26-105mm "
                        "que cobre a maioria dos trabalhos."},
            .lens = LensSpec{17, 70, 2.8, true, 67},
        },
        GearModel{
            .id = "canon-rf-24-105-f4l",
            .kind = GearKind::zoomLens,
            .brand = "Canon",
            .name = "RF 24-105mm f/4L IS USM",
            .aliases = {"rf 24-105 f4", "rf24-105 l"},
            .summary = {"Canon's L-series constant f/4 all-rounder with optical stabilisation: the classic event and "
                        "documentary zoom.",
                        "Zoom polivalente da série L da Canon, f/4 constante e com estabilização ótica: o clássico "
                        "para eventos e documentário."},
            .lens = LensSpec{24, 105, 4, true, 77},
        },
        GearModel{
            .id = "canon-rf-24-105-stm",
            .kind = GearKind::zoomLens,
            .brand = "Canon",
            .name = "RF 24-105mm f/4-7.1 IS STM",
            .aliases = {"rf 24-105 stm"},
            .summary =
                {"Light, inexpensive stabilised kit zoom; it closes to f/7.1 at the long end, so it struggles indoors.",
                 "Zoom de kit leve, barato e estabilizado; fecha até f/7.1 no lado longo, por isso sofre em "
                 "interiores."},
            .lens = LensSpec{24, 105, 4, true, 67},
        },
        GearModel{
            .id = "canon-rf-24-70-f28",
            .kind = GearKind::zoomLens,
            .brand = "Canon",
            .name = "RF 24-70mm f/2.8L IS USM",
            .aliases = {"rf 24-70", "rf24-70"},
            .summary =
                {"Canon's stabilised f/2.8 standard zoom: the L-series workhorse for weddings and events.",
                 "Zoom padrão f/2.8 estabilizado da Canon: o cavalo de batalha da série L para casamentos e eventos."},
            .lens = LensSpec{24, 70, 2.8, true, 82},
        },
        GearModel{
            .id = "canon-rf-28-70-f28",
            .kind = GearKind::zoomLens,
            .brand = "Canon",
            .name = "RF 28-70mm f/2.8 IS STM",
            .aliases = {"rf 28-70"},
            .summary = {"Compact, stabilised constant f/2.8 zoom: a bright standard for smaller RF bodies at a "
                        "sensible price.",
                        "Zoom f/2.8 constante, compacto e estabilizado: uma objetiva luminosa para corpos RF pequenos "
                        "a um preço sensato."},
            .lens = LensSpec{28, 70, 2.8, true, 67},
        },
        GearModel{
            .id = "canon-rf-50-f18",
            .kind = GearKind::primeLens,
            .brand = "Canon",
            .name = "RF 50mm f/1.8 STM",
            .aliases = {"rf 50 1.8", "nifty fifty"},
            .summary = {"Tiny, cheap 50mm prime: a fast aperture for low light and soft backgrounds.",
                        "Objetiva fixa de 50mm pequena e barata: abertura grande para pouca luz e fundos suaves."},
            .lens = LensSpec{50, 50, 1.8, false, 43},
        },
        GearModel{
            .id = "canon-rfs-18-45",
            .kind = GearKind::zoomLens,
            .brand = "Canon",
            .name = "RF-S 18-45mm f/4.5-6.3 IS STM",
            .aliases = {"rf-s 18-45", "18-45"},
            .summary = {"Small retractable APS-C kit zoom: fine in daylight, dark indoors at f/4.5-6.3.",
                        "Zoom de kit APS-C pequeno e retrátil: bom à luz do dia, escuro em interiores a f/4.5-6.3."},
            .lens = LensSpec{18, 45, 4.5, true, 49},
        },
        GearModel{
            .id = "canon-rfs-18-150",
            .kind = GearKind::zoomLens,
            .brand = "Canon",
            .name = "RF-S 18-150mm f/3.5-6.3 IS STM",
            .aliases = {"rf-s 18-150", "18-150"},
            .summary = {"Stabilised APS-C travel zoom from wide angle to telephoto: one lens for run-and-gun days, in "
                        "good light.",
                        "Zoom de viagem APS-C estabilizado, da grande angular à teleobjetiva: uma só objetiva para "
                        "dias de correria, com boa luz."},
            .lens = LensSpec{18, 150, 3.5, true, 55},
        },
        GearModel{
            .id = "nikon-z-24-70-f4",
            .kind = GearKind::zoomLens,
            .brand = "Nikon",
            .name = "NIKKOR Z 24-70mm f/4 S",
            .aliases = {"z 24-70 f4", "24-70 f/4 s"},
            .summary =
                {"Compact constant f/4 S-line zoom: sharp and light, the classic Nikon Z kit lens.",
                 "Zoom f/4 constante e compacto da linha S: nítido e leve, a objetiva de kit clássica da Nikon Z."},
            .lens = LensSpec{24, 70, 4, false, 72},
        },
        GearModel{
            .id = "nikon-z-24-120-f4",
            .kind = GearKind::zoomLens,
            .brand = "Nikon",
            .name = "NIKKOR Z 24-120mm f/4 S",
            .aliases = {"z 24-120", "24-120"},
            .summary = {"Constant f/4 S-line zoom with a long 24-120mm range: one sharp lens for a whole event.",
                        "Zoom f/4 constante da linha S com um longo alcance de 24-120mm: uma só objetiva nítida para "
                        "um evento inteiro."},
            .lens = LensSpec{24, 120, 4, false, 77},
        },
        GearModel{
            .id = "nikon-z-24-70-f28",
            .kind = GearKind::zoomLens,
            .brand = "Nikon",
            .name = "NIKKOR Z 24-70mm f/2.8 S",
            .aliases = {"z 24-70 f2.8", "24-70 f/2.8 s"},
            .summary = {"Nikon's f/2.8 S-line standard zoom: top sharpness for weddings and commercial work.",
                        "Zoom padrão f/2.8 da linha S da Nikon: nitidez de topo para casamentos e trabalho comercial."},
            .lens = LensSpec{24, 70, 2.8, false, 82},
        },
        GearModel{
            .id = "nikon-z-24-50",
            .kind = GearKind::zoomLens,
            .brand = "Nikon",
            .name = "NIKKOR Z 24-50mm f/4-6.3",
            .aliases = {"z 24-50", "24-50"},
            .summary = {"Tiny collapsible full-frame kit zoom: light for travel, dark indoors.",
                        "Zoom de kit full frame minúsculo e retrátil: leve para viajar, escuro em interiores."},
            .lens = LensSpec{24, 50, 4, false, 52},
        },
        GearModel{
            .id = "nikon-z-40-f2",
            .kind = GearKind::primeLens,
            .brand = "Nikon",
            .name = "NIKKOR Z 40mm f/2",
            .aliases = {"z 40", "40mm f/2"},
            .summary = {"Small, light and inexpensive 40mm prime: a natural everyday view and f/2 for low light.",
                        "Objetiva fixa de 40mm pequena, leve e barata: um ângulo natural para o dia a dia e f/2 para "
                        "pouca luz."},
            .lens = LensSpec{40, 40, 2, false, 52},
        },
        GearModel{
            .id = "nikon-z-dx-16-50",
            .kind = GearKind::zoomLens,
            .brand = "Nikon",
            .name = "NIKKOR Z DX 16-50mm f/3.5-6.3 VR",
            .aliases = {"z dx 16-50", "16-50 vr"},
            .summary = {"Slim retractable stabilised DX kit zoom: keeps a Z50 or Z30 light for vlogging.",
                        "Zoom de kit DX fino, retrátil e estabilizado: mantém uma Z50 ou Z30 leve para vlog."},
            .lens = LensSpec{16, 50, 3.5, true, 46},
        },
        GearModel{
            .id = "fujifilm-xf-18-55",
            .kind = GearKind::zoomLens,
            .brand = "Fujifilm",
            .name = "XF 18-55mm f/2.8-4 R LM OIS",
            .aliases = {"xf 18-55", "18-55"},
            .summary = {"Fujifilm's premium kit zoom: brighter than most at f/2.8-4, stabilised and sharp.",
                        "O zoom de kit de gama alta da Fujifilm: mais luminoso do que a maioria, a f/2.8-4, "
                        "estabilizado e nítido."},
            .lens = LensSpec{18, 55, 2.8, true, 58},
        },
        GearModel{
            .id = "fujifilm-xf-16-80",
            .kind = GearKind::zoomLens,
            .brand = "Fujifilm",
            .name = "XF 16-80mm f/4 R OIS WR",
            .aliases = {"xf 16-80", "16-80"},
            .summary = {"Stabilised, weather-resistant constant f/4 zoom (about 24-120mm equivalent): the versatile "
                        "X-mount event lens.",
                        "Zoom f/4 constante, estabilizado e resistente às intempéries (equivalente a cerca de "
                        "24-120mm): a objetiva versátil de eventos da montagem X."},
            .lens = LensSpec{16, 80, 4, true, 72},
        },
        GearModel{
            .id = "fujifilm-xc-15-45",
            .kind = GearKind::zoomLens,
            .brand = "Fujifilm",
            .name = "XC 15-45mm f/3.5-5.6 OIS PZ",
            .aliases = {"xc 15-45", "15-45"},
            .summary = {"Light stabilised power-zoom kit lens: wide enough for vlogging, but slow in low light.",
                        "Zoom motorizado de kit, leve e estabilizado: largo o suficiente para vlog, mas escuro com "
                        "pouca luz."},
            .lens = LensSpec{15, 45, 3.5, true, 52},
        },
        GearModel{
            .id = "fujifilm-xf-16-55-ii",
            .kind = GearKind::zoomLens,
            .brand = "Fujifilm",
            .name = "XF 16-55mm f/2.8 R LM WR II",
            .aliases = {"xf 16-55", "16-55"},
            .summary = {"Constant f/2.8 standard zoom, much smaller and lighter than the first version: the X-mount "
                        "workhorse.",
                        "Zoom padrão f/2.8 constante, muito mais pequeno e leve do que a primeira versão: o cavalo de "
                        "batalha da montagem X."},
            .lens = LensSpec{16, 55, 2.8, false, 72},
        },
        GearModel{
            .id = "fujifilm-xf-35-f14",
            .kind = GearKind::primeLens,
            .brand = "Fujifilm",
            .name = "XF 35mm f/1.4 R",
            .aliases = {"xf 35", "35 1.4"},
            .summary = {"Fujifilm's classic 35mm f/1.4 (about 50mm equivalent): lovely rendering, but its autofocus is "
                        "slow and noisy for video.",
                        "A clássica 35mm f/1.4 da Fujifilm (equivalente a cerca de 50mm): imagem bonita, mas o "
                        "autofoco é lento e ruidoso para vídeo."},
            .lens = LensSpec{35, 35, 1.4, false, 52},
        },
        GearModel{
            .id = "panasonic-s-20-60",
            .kind = GearKind::zoomLens,
            .brand = "Panasonic",
            .name = "Lumix S 20-60mm f/3.5-5.6",
            .aliases = {"s 20-60", "20-60"},
            .summary =
                {"Light L-mount kit zoom that starts at a wide 20mm: versatile for interiors and vlogging.",
                 "Zoom de kit leve para a montagem L que começa nuns largos 20mm: versátil para interiores e vlog."},
            .lens = LensSpec{20, 60, 3.5, false, 67},
        },
        GearModel{
            .id = "panasonic-s-24-105",
            .kind = GearKind::zoomLens,
            .brand = "Panasonic",
            .name = "Lumix S 24-105mm f/4 Macro OIS",
            .aliases = {"s 24-105", "lumix 24-105"},
            .summary = {"Stabilised constant f/4 zoom that focuses close: a versatile L-mount lens for events and "
                        "product details.",
                        "Zoom f/4 constante e estabilizado que foca muito perto: uma objetiva versátil de montagem L "
                        "para eventos e detalhes de produto."},
            .lens = LensSpec{24, 105, 4, true, 77},
        },
        GearModel{
            .id = "panasonic-12-60",
            .kind = GearKind::zoomLens,
            .brand = "Panasonic",
            .name = "Lumix G Vario 12-60mm f/3.5-5.6 OIS",
            .aliases = {"12-60 lumix", "g vario 12-60"},
            .summary =
                {"Stabilised Micro Four Thirds kit zoom (24-120mm equivalent): a flexible range for daylight work.",
                 "Zoom de kit estabilizado para Micro Quatro Terços (equivalente a 24-120mm): um alcance flexível para "
                 "trabalho com luz do dia."},
            .lens = LensSpec{12, 60, 3.5, true, 58},
        },
        GearModel{
            .id = "panasonic-leica-12-60",
            .kind = GearKind::zoomLens,
            .brand = "Panasonic",
            .name = "Leica DG 12-60mm f/2.8-4 OIS",
            .aliases = {"leica 12-60", "dg 12-60"},
            .summary = {"Brighter stabilised Micro Four Thirds zoom (24-120mm equivalent): a sharp all-rounder for "
                        "events on a GH or G9.",
                        "Zoom estabilizado e mais luminoso para Micro Quatro Terços (equivalente a 24-120mm): um "
                        "polivalente nítido para eventos numa GH ou G9."},
            .lens = LensSpec{12, 60, 2.8, true, 62},
        },
    };
}

} // namespace

// Returns a reference to one table shared for the rest of the program. The first call builds it
// and later calls return the same vector unchanged. This table is separate from
// GearCatalogLenses::all(), so a caller that wants every lens must read both.
const std::vector<GearModel> &all()
{
    // The standard notes come from the core lens code, so changing zoomFacts or the filter-thread
    // check there changes this table too. Only functions are shared, not the other file's static
    // table, so the two tables can be built in either order. The static is created on first use,
    // safely even with concurrent first calls, and rows() runs only once. For example, the Nikon Z
    // 40mm row {40, 40, 2, false, 52} gains "Filter thread 52mm" and "No optical stabilisation".
    static const std::vector<GearModel> table = GearCatalogLenses::withStandardFacts(rows());
    return table;
}

} // namespace GearCatalogLensesB
