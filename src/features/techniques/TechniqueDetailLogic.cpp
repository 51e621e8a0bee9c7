/*
 * Turns one library technique into the values a QML page binds to: section anchors, localised
 * texts, use-case rows, kit-dependent tool rows, comparisons, related ids and the chosen media
 * variant. setTechniqueId and setTechnique replace the technique and emit the technique, media and
 * owned signals, plus variantClipChanged when a chosen clip is cleared. The owned kit set is
 * refreshed from GearItem changes in the model context. The list getters rebuild from m_technique
 * on each read, and look other techniques up in the library, dropping ids it lacks.
 */
#include "TechniqueDetailLogic.h"

#include "TechniqueMediaLogic.h"
#include "content/MovementLibrary.h"
#include "content/TechniqueLibrary.h"
#include "models/GearItem.h"
#include "models/store/ModelContext.h"
#include "store/RefreshAfterChanges.h"

#include <algorithm>

namespace {
// Resolves each localised text to the current language, keeping order and count.
QStringList resolved(const QList<L> &list)
{
    QStringList out;
    for (const L &l : list)
        out.append(l.text());
    return out;
}
} // namespace

// Starts on the main model context, so the kit is read and watched from construction; setContext
// can switch it.
TechniqueDetailLogic::TechniqueDetailLogic(QObject *parent) : QObject(parent) { setContext(ModelContext::main()); }

QList<TechniqueDetailLogic::Anchor> TechniqueDetailLogic::anchors(const Technique &t)
{
    // Narrative, how and when always come first, and mistakes and drill always close the list.
    // Kit, compared and film appear only when their data exists, so tools without comparisons or
    // films give six anchors.
    QList<Anchor> out{Anchor::narrative, Anchor::how, Anchor::when};
    if (!t.tools.isEmpty() || !t.settings.isEmpty())
        out.append(Anchor::kit);
    if (!t.comparedWith.isEmpty())
        out.append(Anchor::compared);
    if (!t.inFilm.isEmpty())
        out.append(Anchor::film);
    out << Anchor::mistakes << Anchor::drill;
    return out;
}

QString TechniqueDetailLogic::key(Anchor anchor)
{
    // Indexed by the enum's integer value, so the keys must stay in the same order as Anchor's
    // enumerators.
    static const char *const keys[] = {"narrative", "how", "when", "kit", "compared", "film", "mistakes", "drill"};
    return QString::fromLatin1(keys[int(anchor)]);
}

L TechniqueDetailLogic::title(Anchor anchor)
{
    switch (anchor) {
    case Anchor::narrative:
        return L("Narrative", "Narrativa");
    case Anchor::how:
        return L("How it works", "Como funciona");
    case Anchor::when:
        return L("When to use", "Quando usar");
    case Anchor::kit:
        return L("Your kit", "O teu kit");
    case Anchor::compared:
        return L("Compared with", "Comparação");
    case Anchor::film:
        return L("In film", "No cinema");
    case Anchor::mistakes:
        return L("Mistakes", "Erros");
    case Anchor::drill:
        // drill falls through to the return after the switch, which also answers any value outside
        // the enum.
        break;
    }
    return L("Drill", "Exercício");
}

QString TechniqueDetailLogic::symbol(Anchor anchor)
{
    // Indexed by Anchor's integer value, in the same order as its enumerators.
    static const char *const symbols[] = {"theatermasks",
                                          "gearshape.2",
                                          "film.stack",
                                          "camera",
                                          "arrow.left.arrow.right",
                                          "popcorn",
                                          "exclamationmark.triangle",
                                          "figure.run"};
    return QString::fromLatin1(symbols[int(anchor)]);
}

L TechniqueDetailLogic::label(ShootType type) { return ::label(type); }

QString TechniqueDetailLogic::symbol(ShootType type)
{
    // Indexed by ShootType's integer value, so these entries follow that enum's order.
    static const char *const symbols[] = {"person.wave.2", "heart", "person.3", "iphone", "house", "cube"};
    return QString::fromLatin1(symbols[int(type)]);
}

L TechniqueDetailLogic::label(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::easy:
        return L("Easy", "Fácil");
    case Difficulty::medium:
        return L("Medium", "Médio");
    case Difficulty::advanced:
        // advanced falls through to the shared return below the switch.
        break;
    }
    return L("Advanced", "Avançado");
}

QSet<GearKind> TechniqueDetailLogic::ownedKinds(const QList<GearItem *> &items)
{
    QSet<GearKind> out;
    for (const GearItem *item : items)
        out.insert(gearKindOrOther(item->kindRaw()));
    return out;
}

QList<Technique> TechniqueDetailLogic::related(const Technique &technique)
{
    QList<Technique> out;
    // Ids the library lacks are skipped; repeats are kept.
    for (const QString &id : technique.related)
        if (auto t = TechniqueLibrary::technique(id))
            out.append(*t);
    return out;
}

bool TechniqueDetailLogic::usable(const ToolOption &option, const QSet<GearKind> &owned)
{
    // An option with no kind needs no gear and is always usable; otherwise the user must own that
    // kind.
    return !option.kind || owned.contains(*option.kind);
}

void TechniqueDetailLogic::setContext(ModelContext *context)
{
    // Drops the watch on the previous context first, so its gear changes stop refreshing this
    // page.
    disconnect(m_connection);
    m_context = context;
    if (context)
        m_connection = whenChanged<GearItem>(context, this, [this] { refreshOwned(); });
    // Also runs for a null context, which empties the owned set.
    refreshOwned();
}

void TechniqueDetailLogic::refreshOwned()
{
    QSet<GearKind> next = m_context ? ownedKinds(m_context->fetch<GearItem>()) : QSet<GearKind>();
    // Emits only when the set differs, so gear edits that leave the kinds unchanged don't rebuild
    // the tool rows.
    if (next == m_owned)
        return;
    m_owned = std::move(next);
    emit ownedChanged();
}

void TechniqueDetailLogic::setTechniqueId(const QString &id)
{
    // A repeat of the current id is skipped only if it was found or is empty; an id that was not
    // found is looked up again.
    if (id == m_technique.id && (m_found || id.isEmpty()))
        return;
    Technique technique = TechniqueLibrary::technique(id).value_or(Technique{});
    // An unknown id still gives a default technique carrying that id, so techniqueId reads back
    // what was set while found stays false.
    technique.id = id;
    setTechnique(technique);
}

void TechniqueDetailLogic::setTechnique(const Technique &technique)
{
    m_technique = technique;
    // Recomputed from the library, so a technique passed in directly with an id the library lacks
    // reports false.
    m_found = TechniqueLibrary::technique(technique.id).has_value();
    // Another technique starts with no variant chosen.
    if (!m_variantClip.isEmpty()) {
        m_variantClip.clear();
        emit variantClipChanged();
    }
    emit techniqueChanged();
    emit mediaChanged();
    // toolRows notifies on ownedChanged but depends on the technique's tools, so a new technique
    // must emit it too.
    emit ownedChanged();
}

QString TechniqueDetailLogic::categoryTitle() const { return ::title(m_technique.category).text(); }

QString TechniqueDetailLogic::categorySymbol() const { return ::symbol(m_technique.category); }

QVariantList TechniqueDetailLogic::anchorList() const
{
    QVariantList out;
    for (Anchor a : anchors(m_technique))
        out.append(QVariantMap{{QStringLiteral("key"), key(a)},
                               {QStringLiteral("title"), title(a).text()},
                               {QStringLiteral("symbol"), symbol(a)}});
    return out;
}

QStringList TechniqueDetailLogic::howItWorks() const { return resolved(m_technique.howItWorks); }

QString TechniqueDetailLogic::diagramMove() const
{
    // A missing move id and an id the movement library doesn't know both give an empty string,
    // which hides the diagram.
    if (!m_technique.moveID || !MovementLibrary::move(*m_technique.moveID))
        return {};
    return rawValue(*m_technique.moveID);
}

QVariantList TechniqueDetailLogic::whenToUse() const
{
    QVariantList out;
    for (const UseCase &u : m_technique.whenToUse)
        out.append(QVariantMap{{QStringLiteral("symbol"), symbol(u.shootType)},
                               {QStringLiteral("label"), label(u.shootType).text()},
                               {QStringLiteral("example"), u.example.text()}});
    return out;
}

QVariantList TechniqueDetailLogic::toolRows() const
{
    QVariantList out;
    for (qsizetype i = 0; i < m_technique.tools.size(); ++i) {
        const ToolOption &option = m_technique.tools.at(i);
        out.append(QVariantMap{{QStringLiteral("usable"), usable(option, m_owned)},
                               {QStringLiteral("first"), i == 0},
                               {QStringLiteral("note"), option.note.text()}});
    }
    return out;
}

QStringList TechniqueDetailLogic::settings() const { return resolved(m_technique.settings); }

QVariantList TechniqueDetailLogic::comparisons() const
{
    QVariantList out;
    // Comparisons naming a technique absent from the library are dropped.
    for (const Comparison &c : m_technique.comparedWith)
        if (const auto other = TechniqueLibrary::technique(c.techniqueID))
            out.append(QVariantMap{{QStringLiteral("id"), other->id},
                                   {QStringLiteral("name"), other->name.text()},
                                   {QStringLiteral("difference"), c.difference.text()}});
    return out;
}

QStringList TechniqueDetailLogic::inFilm() const { return resolved(m_technique.inFilm); }

QStringList TechniqueDetailLogic::mistakes() const { return resolved(m_technique.mistakes); }

QVariantList TechniqueDetailLogic::variants() const
{
    QVariantList out;
    for (const MediaVariant &v : m_technique.variants)
        out.append(QVariantMap{{QStringLiteral("label"), v.label.text()}, {QStringLiteral("clip"), v.clip}});
    return out;
}

void TechniqueDetailLogic::setVariantClip(const QString &clip)
{
    if (clip == m_variantClip)
        return;
    m_variantClip = clip;
    emit variantClipChanged();
    // mediaIsVideo depends on the chosen clip, so the media signal follows every change of it.
    emit mediaChanged();
}

bool TechniqueDetailLogic::showsPicker() const
{
    // Collects the distinct choices the variants would give: equal results merge, so variants that
    // resolve to the same picture count once, and the picker shows only with two or more distinct
    // ones.
    QList<TechniqueMediaLogic::Choice> pictures;
    for (const MediaVariant &v : m_technique.variants) {
        const auto choice = TechniqueMediaLogic::choose(m_technique, v.clip, false);
        if (!pictures.contains(choice))
            pictures.append(choice);
    }
    return pictures.size() >= 2;
}

bool TechniqueDetailLogic::mediaIsVideo() const
{
    // True only when choose picks the video kind for the current variant clip.
    return TechniqueMediaLogic::choose(m_technique, m_variantClip, false).kind ==
           TechniqueMediaLogic::Choice::Kind::video;
}

void TechniqueDetailLogic::mediaAppeared()
{
    // Fills only an empty choice, so a direction already picked is kept when the media block
    // appears again.
    if (m_variantClip.isEmpty() && !m_technique.variants.isEmpty())
        setVariantClip(m_technique.variants.first().clip);
}

QStringList TechniqueDetailLogic::related() const
{
    QStringList out;
    for (const Technique &t : related(m_technique))
        out.append(t.id);
    return out;
}

QStringList TechniqueDetailLogic::ownedRaw() const
{
    QStringList out;
    // Walks every GearKind in enum order instead of the set, so the output order is stable
    // whatever the set's hashing.
    for (GearKind k : EnumTraits<GearKind>::all)
        if (m_owned.contains(k))
            out.append(rawValue(k));
    return out;
}
