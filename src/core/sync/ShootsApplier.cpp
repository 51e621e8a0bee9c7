/*
 * Applies the shoots document to the stored Shoot records and their shots, checklist items and
 * deliverables, and works out which elements of such a document would change anything. applyShoots
 * matches each element to a stored shoot by its text id, and applyShoot creates the shoot when
 * none matches. applyShoot then sets the shoot's own fields and reconciles its children: shots and
 * checklist items are matched by their own ids, updated in place, created when unknown, and
 * removed only when their list is whole. Deliverables are replaced as one list. Missing or
 * mistyped members fall back to defaults through the lenient readers of SyncDocuments.
 */
#include "SyncDocuments.h"

#include "ChecklistItem.h"
#include "Clock.h"
#include "PlanFile.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>
#include <cmath>
#include <limits>

namespace SyncDocuments {

namespace {

// The member's string, or `fallback` when it is missing or not a string; a number such as 3 gives
// the fallback.
QString s(const QJsonObject &o, const char *key, const QString &fallback = {})
{
    return string(o.value(QLatin1String(key))).value_or(fallback);
}

// Read through boolean(), so 1 and 0 count as well as true and false; 2 or "true" gives the
// fallback.
bool b(const QJsonObject &o, const char *key, bool fallback)
{
    return boolean(o.value(QLatin1String(key))).value_or(fallback);
}

// Truncates toward zero, so 3.9 gives 3 and -2.5 gives -2, and true reads as 1. Values at or
// beyond ±2^63 are pinned to the qint64 limits before the cast, because casting an out-of-range
// double is undefined behaviour.
qint64 whole(const QJsonObject &o, const char *key, qint64 fallback)
{
    const auto n = number(o.value(QLatin1String(key)));
    if (!n || std::isnan(*n))
        return fallback;
    constexpr double top = 9.2233720368547748e18; // 2^63
    if (*n >= top)
        return std::numeric_limits<qint64>::max();
    if (*n <= -top)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(*n);
}

// The first `count` user-perceived characters, so a combining mark is never split off.
QString leading(const QString &text, int count)
{
    // The finder starts at position 0, and each toNextBoundary() steps past one grapheme. With 20
    // graphemes and a count of 16, it stops at the 16th boundary and returns that prefix. With 10
    // graphemes it reaches -1 first and returns the text whole. A count of 0 gives an empty
    // string.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (seen < count && finder.toNextBoundary() != -1)
        ++seen;
    return seen < count ? text : text.left(finder.position());
}

// Elements of a child list, with positions counted over every element, and whether
// the list is whole. A missing member, or one that is no array, is nothing, so the
// children stay; only an explicit list, an empty one included, says what is left.
struct Children {
    // Each element carries its index in the raw array, so skipped non-objects still count toward
    // later positions.
    QList<std::pair<int, QJsonObject>> elements;
    // False when any element is not an object or lacks a text "id". Objects without an id are
    // still listed here; the appliers skip them.
    bool complete = true;
};

std::optional<Children> children(const QJsonObject &o, const char *key)
{
    const QJsonValue value = o.value(QLatin1String(key));
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    Children out;
    out.complete = isWholeList(array);
    // Elements that are no objects are skipped one by one rather than emptying the list.
    for (int i = 0; i < array.size(); ++i) {
        if (array.at(i).isObject())
            out.elements.append({i, array.at(i).toObject()});
    }
    return out;
}

// Every field is reassigned, so a member missing from the element resets the shot to the default
// rather than keeping the stored value.
void assignShot(Shot *shot, const QJsonObject &e, int index)
{
    // With no "order", the shot takes its index in the raw array.
    shot->setOrder(whole(e, "order", index));
    shot->setSegment(text(e.value(QStringLiteral("segment"))));
    shot->setTitle(text(e.value(QStringLiteral("title"))));
    shot->setSizeRaw(s(e, "size", QStringLiteral("medium")));
    shot->setAngleRaw(s(e, "angle", QStringLiteral("eye")));
    // A missing or non-string "moveID" clears the stored move.
    shot->setMoveID(string(e.value(QStringLiteral("moveID"))));
    shot->setLens(s(e, "lens"));
    shot->setPriorityRaw(s(e, "priority", QStringLiteral("niceToHave")));
    shot->setMinutes(whole(e, "minutes", 5));
    shot->setIsVertical(b(e, "isVertical", false));
    shot->setDone(b(e, "done", false));
    shot->setNotes(s(e, "notes"));
}

// Like assignShot, every field is reset from the element or from its default. The order falls back
// to the element's array index.
void assignItem(ChecklistItem *item, const QJsonObject &e, int index)
{
    item->setPhaseRaw(s(e, "phase", QStringLiteral("prep")));
    item->setText(text(e.value(QStringLiteral("text"))));
    item->setDone(b(e, "done", false));
    item->setOrder(whole(e, "order", index));
}

// Records without a sync id are left out. When two records share an id, the first in the list
// wins, the same rule mergeLists uses for the server's items.
template <class T> QHash<QString, T *> bySyncID(const QList<T *> &records)
{
    QHash<QString, T *> out;
    for (T *r : records) {
        if (const auto id = r->syncID(); id && !out.contains(*id))
            out.insert(*id, r);
    }
    return out;
}

// A missing or non-array "shots" member leaves the shots untouched. An element without a text id
// is skipped. Two elements with one id both write to the same shot, so the later one's fields
// stand.
void applyShots(Shoot *shoot, const QJsonObject &e, ModelContext *context)
{
    const auto elements = children(e, "shots");
    if (!elements)
        return;
    QHash<QString, Shot *> byID = bySyncID(shoot->shots());
    // Holds both the matched stored shots and the newly created ones, so neither kind is removed
    // below.
    QSet<Shot *> matched;
    for (const auto &[index, element] : elements->elements) {
        const auto id = string(element.value(QStringLiteral("id")));
        if (!id)
            continue;
        // A stored shot without a sync id is never in byID, so it never matches and goes when the
        // list is complete.
        Shot *shot = byID.value(*id);
        if (!shot) {
            // The constructor's values are placeholders; assignShot overwrites every one of them
            // just below.
            shot = new Shot(index, QString(), QString(), ShotSize::medium, ShotAngle::eye, std::nullopt, QString(),
                            ShotPriority::niceToHave, 5, false);
            shot->setSyncID(*id);
            shot->setShoot(shoot);
            // One id named twice makes one record, not two that share it.
            byID.insert(*id, shot);
        }
        matched.insert(shot);
        assignShot(shot, element, index);
    }
    // An incomplete list may hold damaged elements that stand for stored shots, so nothing is
    // removed.
    if (!elements->complete)
        return;
    // The loop runs over a snapshot of the list taken before any removal.
    for (Shot *shot : QList<Shot *>(shoot->shots())) {
        if (!matched.contains(shot))
            context->remove(shot);
    }
}

// Mirrors applyShots for the checklist. A missing or non-array member leaves the items alone, and
// items are removed only when the list is complete.
void applyChecklist(Shoot *shoot, const QJsonObject &e, ModelContext *context)
{
    const auto elements = children(e, "checklist");
    if (!elements)
        return;
    QHash<QString, ChecklistItem *> byID = bySyncID(shoot->checklist());
    QSet<ChecklistItem *> matched;
    for (const auto &[index, element] : elements->elements) {
        const auto id = string(element.value(QStringLiteral("id")));
        if (!id)
            continue;
        ChecklistItem *item = byID.value(*id);
        if (!item) {
            item = new ChecklistItem(ChecklistPhase::prep, QString(), index);
            item->setSyncID(*id);
            item->setShoot(shoot);
            byID.insert(*id, item);
        }
        matched.insert(item);
        assignItem(item, element, index);
    }
    if (!elements->complete)
        return;
    for (ChecklistItem *item : QList<ChecklistItem *>(shoot->checklist())) {
        if (!matched.contains(item))
            context->remove(item);
    }
}

// Only the canonical 8-4-4-4-12 hex form is accepted. A missing, braced or malformed id gets a
// fresh random UUID, so that deliverable's id changes on every apply.
QUuid deliverableID(const QJsonValue &value)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    const auto id = string(value);
    if (id && form.match(*id).hasMatch())
        return QUuid::fromString(*id);
    return QUuid::createUuid();
}

// Unlike the child lists, this check counts only objects, not ids. For [object, 7] it compares 1
// parsed element with 2 raw ones and keeps the stored list. An empty array passes, so it clears
// the deliverables.
void applyDeliverables(Shoot *shoot, const QJsonObject &e)
{
    const auto elements = children(e, "deliverables");
    // Deliverables are replaced as a list, so a damaged one keeps the stored list.
    if (!elements || elements->elements.size() != e.value(QLatin1String("deliverables")).toArray().size())
        return;
    QList<Deliverable> out;
    for (const auto &[index, element] : elements->elements) {
        Q_UNUSED(index)
        Deliverable d;
        // The element's position plays no part for deliverables; their order is the array's order.
        d.id = deliverableID(element.value(QStringLiteral("id")));
        d.title = text(element.value(QStringLiteral("title")));
        d.length = text(element.value(QStringLiteral("length")));
        d.aspect = s(element, "aspect", QStringLiteral("16:9"));
        d.delivered = b(element, "delivered", false);
        out.append(d);
    }
    shoot->setDeliverables(out);
}

// The type, date and createdAt change only when a usable value is present. Every other field is
// reset from the element or from its default.
void assignShoot(Shoot *shoot, const QJsonObject &e)
{
    shoot->setTitle(s(e, "title"));
    shoot->setClient(s(e, "client"));
    if (const auto type = string(e.value(QStringLiteral("type"))))
        shoot->setShootTypeRaw(*type);
    if (const auto text = string(e.value(QStringLiteral("date")))) {
        // The formatter sees at most the first 16 user-perceived characters. When it reads no
        // date, the stored date stays.
        if (const auto when = PlanFile::dateFormatter().date(leading(*text, 16)))
            shoot->setDate(*when);
    }
    shoot->setLocationName(s(e, "locationName"));
    shoot->setIsIndoor(b(e, "isIndoor", true));
    shoot->setWantsVertical(b(e, "wantsVertical", false));
    shoot->setMediumRaw(s(e, "medium", QStringLiteral("video")));
    shoot->setGoal(s(e, "goal"));
    shoot->setAudience(s(e, "audience"));
    shoot->setNotes(s(e, "notes"));
    if (const auto created = date(e.value(QStringLiteral("createdAt"))))
        shoot->setCreatedAtMicros(*created);
}

} // namespace

// A new shoot is inserted with placeholder fields and the current clock time as its date, then
// filled in. Its sync id comes from the element, which callers pass with a text id. The shoot's
// own fields are set first, then shots, checklist and deliverables, and each child applier
// attaches its new records to this shoot.
Shoot *applyShoot(Shoot *shoot, const QJsonObject &element, ModelContext *context)
{
    if (!shoot) {
        shoot = new Shoot(QString(), QString(), ShootType::event, Clock::now(), QString(), true, false, QString(),
                          QString(), QString());
        shoot->setSyncID(string(element.value(QStringLiteral("id"))));
        context->insert(shoot);
    }
    assignShoot(shoot, element);
    applyShots(shoot, element, context);
    applyChecklist(shoot, element, context);
    applyDeliverables(shoot, element);
    return shoot;
}

// A null context does nothing. `stored` is fetched once, before any change, so shoots created
// during this pass are never removal candidates. A stored shoot without a sync id never matches,
// so it is removed whenever `removeMissing` holds.
void applyShoots(const QList<QJsonObject> &document, ModelContext *context, bool removeMissing)
{
    if (!context)
        return;
    const QList<Shoot *> stored = context->fetch<Shoot>();
    QHash<QString, Shoot *> byID = bySyncID(stored);
    QSet<Shoot *> matched;
    for (const QJsonObject &element : document) {
        const auto id = string(element.value(QStringLiteral("id")));
        if (!id)
            continue;
        Shoot *shoot = applyShoot(byID.value(*id), element, context);
        // One id named twice makes one record, not two that share it.
        byID.insert(*id, shoot);
        matched.insert(shoot);
    }
    if (!removeMissing)
        return;
    for (Shoot *shoot : stored) {
        if (!matched.contains(shoot))
            context->remove(shoot);
    }
}

// Reads the document without touching the store. A non-array document leaves `applies` and `whole`
// false and everything else empty.
ShootsChanges shootsChanges(const QJsonValue &document, const QHash<QString, QJsonObject> &local)
{
    ShootsChanges out;
    if (!document.isArray())
        return out;
    out.applies = true;
    const QJsonArray list = document.toArray();
    out.whole = isWholeList(list);
    QHash<QString, int> seen;
    QList<std::pair<QString, QJsonObject>> elements;
    for (const QJsonValue &v : list) {
        if (!v.isObject())
            continue;
        const QJsonObject element = v.toObject();
        const auto id = string(element.value(QStringLiteral("id")));
        if (!id)
            continue;
        // Ids are counted over the whole list before the second loop, so every copy of a repeated
        // id is sent on. For the ids a, b, a, both elements with id a are changed, and b is
        // changed only if it differs locally.
        out.named.insert(*id);
        ++seen[*id];
        for (const char *children : {"shots", "checklist"}) {
            // A missing member reads as an empty array, which counts as whole, so the isArray test
            // is what catches it. A child without a text id also makes the element unsound.
            if (!isWholeList(element.value(QLatin1String(children)).toArray()) ||
                !element.value(QLatin1String(children)).isArray())
                out.sound = false;
        }
        elements.append({*id, element});
    }
    for (const auto &[id, element] : elements) {
        const auto it = local.constFind(id);
        // Objects compare by content, not by key order. An element unknown locally always counts
        // as changed.
        if (seen.value(id) > 1 || it == local.constEnd() || *it != element)
            out.changed.append(element);
    }
    return out;
}

} // namespace SyncDocuments
