/*
 * Builds the Kit tab from the context's GearItems. Every gear change fetches them again in addedAt
 * order and regroups them into category sections for KitGearModel. It also recomputes the
 * suggestions for kinds not yet owned, which KitSuggestionList applies as row inserts and
 * removals. The static helpers hold the rules over plain lists, and the row logic reuses symbol
 * and canBeMain from them. Deletes go to the context and come back here as a refresh.
 */
#include "KitViewLogic.h"

#include "GearItem.h"
#include "store/ModelContext.h"
#include "store/RefreshAfterChanges.h"

#include <QQuickItem>
#include <algorithm>

namespace {

// An unknown stored kind counts as `other` here.
GearKind kindOf(const GearItem *item) { return gearKindOrOther(item->kindRaw()); }

const std::set<GearKind> &lensGroup()
{
    // Zoom and prime lenses form one group, so only one lens of either kind is main at a time.
    static const std::set<GearKind> group{GearKind::zoomLens, GearKind::primeLens};
    return group;
}

} // namespace

// --- suggestion rows ---

void KitSuggestionList::setSuggestions(const QList<const SuggestedGear *> &next)
{
    // An identical list emits nothing at all.
    if (next == m_rows)
        return;
    // Kept so that countChanged fires only when the size really differs.
    const int before = count();
    // Removes from the end backwards, so the index of each row not yet visited stays valid after
    // every removeAt.
    for (int r = int(m_rows.size()) - 1; r >= 0; --r) {
        if (!next.contains(m_rows.at(r))) {
            beginRemoveRows({}, r, r);
            m_rows.removeAt(r);
            endRemoveRows();
        }
    }
    // Walks `next` in order and inserts each row missing at its position. For example, rows [A,C]
    // against next [A,B,C]: r=0 matches A, r=1 finds C and inserts B, and r=2 then matches C.
    for (int r = 0; r < next.size(); ++r) {
        if (r < m_rows.size() && m_rows.at(r) == next.at(r))
            continue;
        beginInsertRows({}, r, r);
        m_rows.insert(r, next.at(r));
        endInsertRows();
    }
    // Both lists follow one order, so the steps above always arrive at `next`.
    if (m_rows != next) {
        beginResetModel();
        m_rows = next;
        endResetModel();
    }
    if (count() != before)
        emit countChanged();
}

QString KitSuggestionList::idAt(int row) const
{
    // Negative or past-end rows give an empty id.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row)->id : QString();
}

int KitSuggestionList::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant KitSuggestionList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const SuggestedGear &s = *m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return s.id;
    case NameRole:
        return s.name.text();
    case WhyRole:
        return s.why.text();
    case UnlocksRole:
        return s.unlocks.text();
    case ExamplesRole:
        return s.examples;
    case PriorityRole:
        // A fixed raw name that does not depend on the language, unlike PriorityTextRole.
        return s.priority == SuggestedGear::Priority::essential     ? QStringLiteral("essential")
               : s.priority == SuggestedGear::Priority::recommended ? QStringLiteral("recommended")
                                                                    : QStringLiteral("niceToHave");
    case PriorityTextRole:
        return KitViewLogic::priorityText(s.priority).text();
    default:
        return {};
    }
}

QHash<int, QByteArray> KitSuggestionList::roleNames() const
{
    return {{IdRole, "suggestionId"},          {NameRole, "name"},         {WhyRole, "why"},
            {UnlocksRole, "unlocks"},          {ExamplesRole, "examples"}, {PriorityRole, "priority"},
            {PriorityTextRole, "priorityText"}};
}

// --- the kit list ---

KitViewLogic::KitViewLogic(QObject *parent) : KitViewLogic(ModelContext::main(), parent) {}

KitViewLogic::KitViewLogic(ModelContext *context, QObject *parent)
    : QObject(parent), m_context(context), m_suggestions(new KitSuggestionList(this))
{
    whenChanged<GearItem>(m_context, this, [this] { refresh(); });
    refresh();
}

std::set<GearKind> KitViewLogic::owned(const QList<GearItem *> &gear)
{
    std::set<GearKind> out;
    for (const GearItem *item : gear)
        out.insert(kindOf(item));
    return out;
}

QList<const SuggestedGear *> KitViewLogic::suggestions(const QList<GearItem *> &gear)
{
    const std::set<GearKind> have = owned(gear);
    QList<const SuggestedGear *> out;
    // The rows hold pointers into SuggestedGearCatalog::all(), and setSuggestions compares them by
    // identity.
    for (const SuggestedGear &s : SuggestedGearCatalog::all())
        if (!have.contains(s.kind))
            out.append(&s);
    // The stable sort orders by the Priority value and keeps catalogue order within one priority.
    std::stable_sort(out.begin(), out.end(),
                     [](const SuggestedGear *a, const SuggestedGear *b) { return a->priority < b->priority; });
    return out;
}

QList<KitSection> KitViewLogic::sections(const QList<GearItem *> &gear)
{
    QList<KitSection> out;
    // Categories are walked in EnumTraits order and items in gear order, so each section keeps the
    // kit order. Categories with no items are dropped.
    for (GearCategory c : EnumTraits<GearCategory>::all) {
        KitSection section{c, {}};
        for (GearItem *item : gear)
            if (category(kindOf(item)) == c)
                section.items.append(item);
        if (!section.items.isEmpty())
            out.append(section);
    }
    return out;
}

// Unknown kinds reach here as `other` and so can never be main.
bool KitViewLogic::canBeMain(GearKind kind) { return kind == GearKind::camera || lensGroup().contains(kind); }

void KitViewLogic::makePrimary(GearItem *chosen, const QList<GearItem *> &gear)
{
    // A null item or a kind that cannot be main leaves every flag as it is.
    if (!chosen || !canBeMain(kindOf(chosen)))
        return;
    // A body clears only other bodies. A lens clears both zoom and prime lenses.
    const std::set<GearKind> group =
        kindOf(chosen) == GearKind::camera ? std::set<GearKind>{GearKind::camera} : lensGroup();
    for (GearItem *item : gear) {
        // Read the stored text itself: an unknown kind is in no group.
        const std::optional<GearKind> kind = enumFromRaw<GearKind>(item->kindRaw());
        if (kind && group.contains(*kind))
            item->setIsPrimary(item == chosen);
    }
}

GearItem *KitViewLogic::addSuggestion(ModelContext *context, const SuggestedGear &suggestion)
{
    if (!context)
        return nullptr;
    // Returns null without a context. The name is taken once in the current language and does not
    // follow later language changes.
    return context->insert(new GearItem(suggestion.name.text(), suggestion.kind, QString(), std::nullopt, false));
}

QString KitViewLogic::symbol(GearCategory category)
{
    switch (category) {
    case GearCategory::camera:
        return QStringLiteral("camera");
    case GearCategory::lens:
        return QStringLiteral("camera.aperture");
    case GearCategory::support:
        return QStringLiteral("move.3d");
    case GearCategory::audio:
        return QStringLiteral("mic");
    case GearCategory::lighting:
        return QStringLiteral("lightbulb");
    case GearCategory::filters:
        return QStringLiteral("circle.lefthalf.filled");
    case GearCategory::power:
        return QStringLiteral("battery.100");
    case GearCategory::other:
        break;
    }
    // `other` falls through to the box symbol.
    return QStringLiteral("shippingbox");
}

L KitViewLogic::priorityText(SuggestedGear::Priority priority)
{
    switch (priority) {
    case SuggestedGear::Priority::essential:
        return L("Essential", "Essencial");
    case SuggestedGear::Priority::recommended:
        return L("Recommended", "Recomendado");
    case SuggestedGear::Priority::niceToHave:
        break;
    }
    // niceToHave falls through to the last text.
    return L("Nice to have", "Extra");
}

QList<GearItem *> KitViewLogic::gear() const
{
    // The addedAt order is the kit order that sections keep.
    return m_context ? m_context->fetch<GearItem>(QStringLiteral("addedAt")) : QList<GearItem *>();
}

void KitViewLogic::refresh()
{
    const QList<GearItem *> all = gear();
    QList<KitSection> next = sections(all);
    // Edits that keep every item in its section (notes, names, the main flag)
    // leave the rows alone: each row follows its own record.
    if (next != m_sections) {
        m_sections = std::move(next);
        m_model.setSections(m_sections);
    }
    // Recomputed on every refresh; setSuggestions itself returns early when nothing changed.
    m_suggestions->setSuggestions(suggestions(all));
}

void KitViewLogic::makePrimary(QObject *item)
{
    // Fetches the gear again so the group is judged on the stored records, not on the cached
    // sections.
    if (auto *gearItem = qobject_cast<GearItem *>(item))
        makePrimary(gearItem, gear());
}

void KitViewLogic::deleteAt(int section, const QList<int> &offsets)
{
    // A section index out of range, or no context, removes nothing.
    if (!m_context || section < 0 || section >= m_sections.size())
        return;
    // The section as it was built: deleting does not shift the offsets.
    const QList<GearItem *> items = m_sections.at(section).items;
    QList<int> sorted = offsets;
    std::sort(sorted.begin(), sorted.end());
    // Offsets out of range are skipped one by one, and the rest are still removed.
    for (int offset : sorted)
        if (offset >= 0 && offset < items.size())
            m_context->remove(items.at(offset));
}

void KitViewLogic::addSuggestion(const QString &id)
{
    // A linear search by id; an unknown id inserts nothing.
    for (const SuggestedGear &s : SuggestedGearCatalog::all()) {
        if (s.id == id) {
            addSuggestion(m_context, s);
            return;
        }
    }
}

void KitViewLogic::deleteItem(QObject *item)
{
    auto *gearItem = qobject_cast<GearItem *>(item);
    // Only an object that is in this context's fetched gear is removed; anything else is ignored.
    if (m_context && gearItem && gear().contains(gearItem))
        m_context->remove(gearItem);
}

QString KitViewLogic::sectionTitle(const QString &section) const
{
    // Turns the section role's stored category name back into its enum. An unknown name gives an
    // empty title.
    const std::optional<GearCategory> c = enumFromRaw<GearCategory>(section);
    return c ? title(*c).text() : QString();
}
