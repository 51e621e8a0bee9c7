/*
 * Grades how well a set of owned gear kinds suits a technique and turns the grade into a verdict,
 * a symbol name and a two-language sentence. The static functions do the work: `bestOption` picks
 * the option the owned kinds allow, and `isIdeal` compares that option with the technique's first
 * listed tool. The instance side holds a technique id and the raw owned strings set from QML. Each
 * setter emits `changed` only on a real change, and each read property looks the technique up
 * again and converts the kinds again, so nothing is cached between reads.
 */
#include "TechniqueKitBadgeLogic.h"

#include "content/TechniqueLibrary.h"

namespace {
// `best` exists and is the first listed option (two options without gear count as the same).
bool isIdeal(const Technique &technique, const std::optional<ToolOption> &best)
{
    // The `isEmpty` check keeps `first()` from running on an empty tool list, so a technique with
    // no listed tools is never ideal, even when a best option exists.
    return best && !technique.tools.isEmpty() && best->kind == technique.tools.first().kind;
}
} // namespace

TechniqueKitBadgeLogic::Verdict TechniqueKitBadgeLogic::verdict(const Technique &technique, const QSet<GearKind> &owned)
{
    // With no option the owned kinds allow, the verdict is `needsGear`; with one, it is ideal only
    // when that option's kind matches the first listed tool's kind.
    const auto best = technique.bestOption(owned);
    if (!best)
        return Verdict::needsGear;
    return isIdeal(technique, best) ? Verdict::ideal : Verdict::doable;
}

L TechniqueKitBadgeLogic::status(const Technique &technique, const QSet<GearKind> &owned)
{
    const auto best = technique.bestOption(owned);
    // Runs its own checks rather than calling `verdict`, because the doable sentence needs the
    // first tool's kind to name it.
    if (isIdeal(technique, best))
        return L("Your kit has the ideal tool", "O teu kit tem a ferramenta ideal");
    if (best && !technique.tools.isEmpty() && technique.tools.first().kind) {
        // The English and Portuguese halves are built apart so each keeps its own word order
        // around the shared short name.
        const L name = shortName(*technique.tools.first().kind);
        return L(QStringLiteral("Doable with your kit. A ") + name.en + QStringLiteral(" would be better"),
                 QStringLiteral("Possível com o teu kit. Um ") + name.pt + QStringLiteral(" seria melhor"));
    }
    return L("Needs gear you don't own yet", "Precisa de material que ainda não tens");
}

QString TechniqueKitBadgeLogic::symbol(Verdict verdict)
{
    // `needsGear` breaks out of the switch, so the closing return also covers any value outside
    // the enum.
    switch (verdict) {
    case Verdict::ideal:
        return QStringLiteral("checkmark.circle.fill");
    case Verdict::doable:
        return QStringLiteral("checkmark.circle");
    case Verdict::needsGear:
        break;
    }
    return QStringLiteral("xmark.circle");
}

QSet<GearKind> TechniqueKitBadgeLogic::kinds(const QStringList &raw)
{
    QSet<GearKind> out;
    for (const QString &r : raw)
        out.insert(gearKindOrOther(r));
    return out;
}

void TechniqueKitBadgeLogic::setTechniqueId(const QString &id)
{
    // Every property shares the one `changed` signal, so skipping equal values avoids re-reading
    // all of them for nothing.
    if (id == m_techniqueId)
        return;
    m_techniqueId = id;
    emit changed();
}

void TechniqueKitBadgeLogic::setOwned(const QStringList &owned)
{
    if (owned == m_owned)
        return;
    m_owned = owned;
    emit changed();
}

Technique TechniqueKitBadgeLogic::technique() const
{
    // An unknown id yields a default-constructed technique, so the properties still have something
    // to grade.
    return TechniqueLibrary::technique(m_techniqueId).value_or(Technique{});
}

QString TechniqueKitBadgeLogic::verdictName() const
{
    // Recomputed on each read from the current id and owned list.
    switch (verdict(technique(), kinds(m_owned))) {
    case Verdict::ideal:
        return QStringLiteral("ideal");
    case Verdict::doable:
        return QStringLiteral("doable");
    case Verdict::needsGear:
        break;
    }
    return QStringLiteral("needsGear");
}

QString TechniqueKitBadgeLogic::symbol() const { return symbol(verdict(technique(), kinds(m_owned))); }

QString TechniqueKitBadgeLogic::status() const { return status(technique(), kinds(m_owned)).text(); }
