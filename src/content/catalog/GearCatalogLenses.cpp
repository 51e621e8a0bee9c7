/*
 * Builds the core lens table once and supplies the helper that adds the two standard notes to any
 * lens table. rows() lists each lens with its summary, any notes of its own and a LensSpec. all()
 * passes that list once through withStandardFacts. For every row with a filter thread,
 * withStandardFacts calls zoomFacts to add a filter-thread note and a stabilisation note after the
 * row's own notes. Both helpers sit outside the anonymous namespace, so other lens tables can
 * reuse them and get the same wording. The finished table lives in a function-local static and is
 * handed out by reference.
 */
#include "GearCatalogTables.h"
#include "NumberFormat.h"

// The core lenses: the reference zoom of the default setup and the starter kit,
// then the common standard zooms and primes. These are the only lens rows with
// notes of their own; every lens with a screw-in thread also gets the two
// standard notes after them.

namespace GearCatalogLenses {

// Returns exactly two notes: the filter-thread note first, then one stabilisation note chosen by
// ois. Each note is a title and a body, and each of those is given as English then Portuguese.
// withStandardFacts calls it for primes as well as zooms. For example, zoomFacts(67, true) gives
// "Filter thread 67mm" with the 67mm ND advice, then "Optical stabilisation".
std::vector<GearFact> zoomFacts(int filterThread, bool ois)
{
    // The thread size is turned into text once and inserted into all four strings below, two per
    // language. This keeps the title and the advice showing the same number.
    const QString mm = NumberFormat::integer(filterThread);
    std::vector<GearFact> facts;
    // The first pair is the title and the second is the advice. Both are built by concatenation
    // because the size is only known at run time, unlike the fixed literals of the stabilisation
    // notes.
    facts.push_back(
        {L(QStringLiteral("Filter thread ") + mm + QStringLiteral("mm"),
           QStringLiteral("Rosca de filtro ") + mm + QStringLiteral("mm")),
         L(QStringLiteral("Your ND and mist filters need to be ") + mm + QStringLiteral("mm, or use step-up rings."),
           QStringLiteral("Os teus filtros ND e mist têm de ser ") + mm +
               QStringLiteral("mm, ou usa anéis adaptadores."))});
    // Exactly one branch runs, so the result always holds two notes. A lens without its own
    // stabilisation gets a note telling the user to rely on the body's IBIS, and on a tripod or
    // gimbal at the long end.
    if (ois)
        facts.push_back({{"Optical stabilisation", "Estabilização ótica"},
                         {"Works with the body's IBIS for steadier handheld shots.",
                          "Trabalha com o IBIS do corpo para planos na mão mais estáveis."}});
    else
        facts.push_back({{"No optical stabilisation", "Sem estabilização ótica"},
                         {"Rely on the body's IBIS; use a tripod or gimbal at the long end.",
                          "Confia no IBIS do corpo; usa tripé ou gimbal no lado longo."}});
    return facts;
}

// Own notes first, then the standard ones when a filter screws on.
std::vector<GearModel> withStandardFacts(std::vector<GearModel> rows)
{
    // The vector is taken by value, so the rows passed in are edited in place and handed back;
    // both callers pass a fresh rows() result. Each row keeps its own notes at the front and gets
    // the standard pair appended. For example, the Sigma 24-70 row holds three own notes and ends
    // with five: its three, then "Filter thread 82mm" and "No optical stabilisation".
    for (GearModel &row : rows) {
        // Only the filter thread is tested, so every row must carry a lens, because row.lens is
        // dereferenced without a check. Rows with no thread keep just their own notes.
        if (!row.lens->filterThread)
            continue;
        // zoomFacts returns a fresh vector, so its notes can be moved out instead of copied. The
        // loop appends them in order, with the filter-thread note first.
        for (GearFact &fact : zoomFacts(*row.lens->filterThread, row.lens->hasOIS))
            row.facts.push_back(std::move(fact));
    }
    // Returning the by-value parameter moves it out, so the whole table is not copied again.
    return rows;
}

namespace {

// LensSpec columns: focalMin, focalMax, maxAperture (widest, at the short end), hasOIS, filterThread.
std::vector<GearModel> rows()
{
    // Each GearModel is filled with designated initializers, and any field left out takes its
    // default. For example, the Sony 85mm f/1.8 sets no facts of its own and receives only the
    // standard pair on top of that default. Primes store the same value as focalMin and focalMax,
    // as in {85, 85, 1.8, false, 67}. Every row here has a filter thread, so each one gains the
    // standard pair. Both 24-70 zooms get the 82mm note and the non-stabilised note, while the
    // Tamron 70-180 ({70, 180, 2.8, true, 67}) gets the 67mm and the stabilised one.
    return {
        GearModel{
            .id = "sigma-24-70-dgdn-art",
            .kind = GearKind::zoomLens,
            .brand = "Sigma",
            .name = "24-70mm f/2.8 DG DN Art",
            .aliases = {"sigma 24-70", "24-70 dg dn", "24-70mm f/2.8 dg dn ii art"},
            .summary = {"Constant f/2.8 standard zoom: the workhorse for events, weddings and corporate work.",
                        "Zoom padrão f/2.8 constante: o cavalo de batalha para eventos, casamentos e corporativo."},
            .facts = {{{"f/2.8 constant aperture", "Abertura constante f/2.8"},
                       {"Exposure stays the same while you zoom. In dark venues f/2.8 is your limit.",
                        "A exposição não muda com o zoom. Em locais escuros f/2.8 é o limite."}},
                      {{"De-click the aperture ring", "Desativa os cliques do anel de abertura"},
                       {"A smooth ring lets you change exposure mid-shot without jumps.",
                        "Um anel suave permite mudar a exposição a meio do plano sem saltos."}},
                      {{"24mm vs 70mm", "24mm vs 70mm"},
                       {"24mm: space, movement, parallax. 50–70mm: flattering interviews, compressed backgrounds.",
                        "24mm: espaço, movimento, paralaxe. 50–70mm: entrevistas favoráveis, fundos comprimidos."}}},
            .lens = LensSpec{24, 70, 2.8, false, 82},
        },
        GearModel{
            .id = "sony-24-70-gm2",
            .kind = GearKind::zoomLens,
            .brand = "Sony",
            .name = "FE 24-70mm f/2.8 GM II",
            .aliases = {"24-70 gm ii", "24-70 gm2", "sel2470gm2"},
            .summary = {"Sony's flagship f/2.8 standard zoom: very sharp, with fast, quiet autofocus for events.",
                        "O zoom padrão f/2.8 topo de gama da Sony: muito nítido, com autofoco rápido e silencioso "
                        "para eventos."},
            .facts = {{{"Light for an f/2.8 zoom", "Leve para um zoom f/2.8"},
                       {"At about 695 g it is easy to carry and to balance on a gimbal all day.",
                        "Com cerca de 695 g é fácil de levar e de equilibrar num gimbal o dia inteiro."}}},
            .lens = LensSpec{24, 70, 2.8, false, 82},
        },
        GearModel{
            .id = "tamron-28-75-g2",
            .kind = GearKind::zoomLens,
            .brand = "Tamron",
            .name = "28-75mm f/2.8 Di III VXD G2",
            .aliases = {"28-75 g2", "tamron 28-75"},
            .summary = {"Affordable constant f/2.8 standard zoom: light, sharp and quick to focus.",
                        "Zoom padrão f/2.8 constante e acessível: leve, nítido e rápido a focar."},
            .facts = {{{"Shared 67mm filters", "Filtros de 67mm partilhados"},
                       {"Most Tamron mirrorless zooms take 67mm, so one ND fits the whole set.",
                        "A maioria dos zooms Tamron para mirrorless usa 67mm, por isso um só ND serve para todos."}}},
            .lens = LensSpec{28, 75, 2.8, false, 67},
        },
        GearModel{
            .id = "tamron-70-180-g2",
            .kind = GearKind::zoomLens,
            .brand = "Tamron",
            .name = "70-180mm f/2.8 Di III VC VXD G2",
            .aliases = {"70-180", "tamron 70-180"},
            .summary = {"Compact stabilised f/2.8 telephoto zoom: ceremonies from the back, compressed portraits "
                        "and details.",
                        "Teleobjetiva zoom f/2.8 compacta e estabilizada: cerimónias filmadas do fundo da sala, "
                        "retratos comprimidos e detalhes."},
            .facts = {{{"Reach from the back", "Alcance ao fundo"},
                       {"180mm lets you film vows and speeches without walking into the aisle.",
                        "Os 180mm deixam-te filmar votos e discursos sem entrar no corredor."}}},
            .lens = LensSpec{70, 180, 2.8, true, 67},
        },
        GearModel{
            .id = "sony-pz-16-35-f4",
            .kind = GearKind::zoomLens,
            .brand = "Sony",
            .name = "FE PZ 16-35mm f/4 G",
            .aliases = {"pz 16-35", "16-35 pz", "selp1635g"},
            .summary = {"Light power-zoom wide angle for gimbals and vlogging: smooth servo zoom in a lens that "
                        "never changes length.",
                        "Grande angular leve com zoom motorizado para gimbal e vlog: zoom servo suave numa objetiva "
                        "que nunca muda de comprimento."},
            .facts = {{{"Power zoom", "Zoom motorizado"},
                       {"Zoom from the lens or the body at a steady speed for slow, even push-ins.",
                        "Faz zoom pela objetiva ou pelo corpo a velocidade constante, para aproximações "
                        "lentas e regulares."}},
                      {{"Internal zoom and focus", "Zoom e foco internos"},
                       {"The length never changes, so a gimbal stays balanced across the whole range.",
                        "O comprimento nunca muda, por isso o gimbal fica equilibrado em toda a gama."}}},
            .lens = LensSpec{16, 35, 4, false, 72},
        },
        GearModel{
            .id = "sigma-18-50-dcdn",
            .kind = GearKind::zoomLens,
            .brand = "Sigma",
            .name = "18-50mm f/2.8 DC DN Contemporary",
            .aliases = {"18-50", "sigma 18-50"},
            .summary = {"Tiny constant f/2.8 standard zoom for APS-C: the natural partner for an FX30 or A6700.",
                        "Zoom padrão f/2.8 constante e minúsculo para APS-C: o par natural de uma FX30 ou A6700."},
            .facts = {{{"Made for APS-C", "Para corpos APS-C"},
                       {"On an APS-C body it frames like about 27-75mm on full frame.",
                        "Num corpo APS-C enquadra como cerca de 27-75mm em full frame."}}},
            .lens = LensSpec{18, 50, 2.8, false, 55},
        },
        GearModel{
            .id = "sony-35-gm",
            .kind = GearKind::primeLens,
            .brand = "Sony",
            .name = "FE 35mm f/1.4 GM",
            .aliases = {"35 gm", "35mm gm", "sel35f14gm"},
            .summary = {"Fast, sharp 35mm prime: the documentary focal length for events and walking shots.",
                        "Objetiva fixa de 35mm luminosa e nítida: a focal do documentário para eventos e planos a "
                        "andar."},
            .facts = {{{"The storytelling focal length", "A focal de contar histórias"},
                       {"Wide enough for context, close enough for faces: it sees a room the way you do.",
                        "Larga o suficiente para dar contexto e próxima o suficiente para rostos: vê uma sala como "
                        "tu a vês."}},
                      {{"f/1.4 needs care", "f/1.4 exige cuidado"},
                       {"Stop down to f/2–2.8 when people move; keep f/1.4 for subjects that stay put.",
                        "Fecha para f/2–2.8 quando as pessoas se mexem; guarda o f/1.4 para quem fica quieto."}}},
            .lens = LensSpec{35, 35, 1.4, false, 67},
        },
        GearModel{
            .id = "sigma-35-dgdn-art",
            .kind = GearKind::primeLens,
            .brand = "Sigma",
            .name = "35mm f/1.4 DG DN Art",
            .aliases = {"sigma 35", "35mm f/1.4 dg dn"},
            .summary = {"Fast 35mm prime with Art-line sharpness for less than the camera makers' own.",
                        "Objetiva fixa de 35mm luminosa, com a nitidez da linha Art por menos dinheiro do que as das "
                        "próprias marcas das câmaras."},
            .facts = {{{"Aperture ring with de-click", "Anel de abertura sem cliques"},
                       {"Switch the clicks off for silent, smooth exposure changes during a take.",
                        "Desliga os cliques para mudar a exposição em silêncio e sem saltos durante o plano."}}},
            .lens = LensSpec{35, 35, 1.4, false, 67},
        },
        GearModel{
            .id = "sigma-85-dgdn-art",
            .kind = GearKind::primeLens,
            .brand = "Sigma",
            .name = "85mm f/1.4 DG DN Art",
            .aliases = {"sigma 85", "85mm f/1.4 dg dn"},
            .summary = {"Fast 85mm portrait prime: soft backgrounds for interviews and wedding close-ups.",
                        "Objetiva fixa de retrato de 85mm e luminosa: fundos suaves para entrevistas e grandes "
                        "planos de casamento."},
            .facts = {{{"Interview close-ups", "Grandes planos de entrevista"},
                       {"85mm keeps the camera at a comfortable distance and melts the background away.",
                        "Os 85mm mantêm a câmara a uma distância confortável e desfocam o fundo por completo."}}},
            .lens = LensSpec{85, 85, 1.4, false, 77},
        },
        GearModel{
            .id = "sony-85-f18",
            .kind = GearKind::primeLens,
            .brand = "Sony",
            .name = "FE 85mm f/1.8",
            .aliases = {"85 1.8", "sel85f18"},
            .summary = {"Light, affordable portrait prime for interviews and details.",
                        "Objetiva de retrato leve e acessível para entrevistas e detalhes."},
            .lens = LensSpec{85, 85, 1.8, false, 67},
        },
    };
}

} // namespace

// Hands out one shared, read-only table for the whole program. The reference stays valid until the
// program exits.
const std::vector<GearModel> &all()
{
    // A function-local static is built on the first call only, and C++ guarantees that this first
    // build is safe even when several threads call at once. Later calls skip rows() and
    // withStandardFacts entirely. If building throws, the next call tries again.
    static const std::vector<GearModel> table = withStandardFacts(rows());
    return table;
}

} // namespace GearCatalogLenses
