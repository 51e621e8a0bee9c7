/*
 * Assembles the technique library from the four content tables. Both that library and the
 * camera-move clip table are function statics, built on first use. Lookups by id or category scan
 * all() in order, so on a duplicate id the earlier table wins, and results keep library order.
 */
#include "TechniqueLibrary.h"

#include "TechniqueTables.h"

namespace {

// Demonstration clips of the camera moves; labels name the direction of each variant.
QHash<QString, TechniqueLibrary::MoveClips> makeMovementMedia()
{
    const L right("Right", "Direita"), left("Left", "Esquerda");
    const L up("Up", "Subir"), down("Down", "Descer");
    const L in("In", "Entrar"), out("Out", "Sair");

    // One row per MoveID, fifteen in all. For pan, tilt, truck, boom and dolly zoom the primary
    // clip is also the first variant's clip, and orbit's first variant reuses "orbit". Rows with
    // an empty variant list give no direction picker entries.
    const std::pair<MoveID, TechniqueLibrary::MoveClips> rows[] = {
        {MoveID::lockedOff, {"locked-off", {}}},
        {MoveID::pan, {"pan-right", {{right, "pan-right"}, {left, "pan-left"}}}},
        {MoveID::tilt, {"tilt-up", {{up, "tilt-up"}, {down, "tilt-down"}}}},
        {MoveID::pushIn, {"push-in", {}}},
        {MoveID::pullOut, {"pull-out", {}}},
        {MoveID::truck, {"dolly-right", {{right, "dolly-right"}, {left, "dolly-left"}}}},
        {MoveID::parallax, {"parallax", {}}},
        {MoveID::follow, {"follow", {}}},
        {MoveID::lead, {"lead", {}}},
        {MoveID::orbit,
         {"orbit",
          {{{"Arc right", "Arco à direita"}, "orbit"},
           {{"Arc left", "Arco à esquerda"}, "arc-left"},
           {{"360°", "360°"}, "orbit-360"}}}},
        {MoveID::boom, {"pedestal-up", {{up, "pedestal-up"}, {down, "pedestal-down"}}}},
        {MoveID::reveal, {"reveal", {}}},
        {MoveID::whipPan, {"whip-pan", {}}},
        {MoveID::handheld, {"handheld", {}}},
        {MoveID::dollyZoom, {"dolly-zoom", {{in, "dolly-zoom"}, {out, "dolly-zoom-out"}}}},
    };

    QHash<QString, TechniqueLibrary::MoveClips> table;
    for (const auto &[move, clips] : rows)
        table.insert(rawValue(move), clips);
    return table;
}

} // namespace

const QHash<QString, TechniqueLibrary::MoveClips> &TechniqueLibrary::movementMedia()
{
    static const QHash<QString, MoveClips> table = makeMovementMedia();
    return table;
}

const QList<Technique> &TechniqueLibrary::all()
{
    // The concatenation copies each table once. The result is the list that technique() and
    // byCategory() scan.
    static const QList<Technique> techniques =
        MovementTechniques::all() + MovementCatalogA::all() + MovementCatalogB::all() + MovementCatalogC::all();
    return techniques;
}

std::optional<Technique> TechniqueLibrary::technique(const QString &id)
{
    for (const Technique &t : all())
        if (t.id == id)
            return t;
    return std::nullopt;
}

QList<Technique> TechniqueLibrary::byCategory(TechniqueCategory category)
{
    QList<Technique> found;
    for (const Technique &t : all())
        if (t.category == category)
            found.append(t);
    return found;
}
