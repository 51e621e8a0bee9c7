#include "PopupWalk.h"

#include "Journey.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ReviewRecord.h"
#include "ScreenReader.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>

namespace PopupWalk {

namespace {

ReviewCheck check(CheckID id, CheckStatus status)
{
    const QString raw = rawValue(id);
    return {id, status, L::both(raw + " value"), L::both(raw + " what"), L::both(raw + " why"), std::nullopt};
}

} // namespace

QString describe(const Way &way)
{
    QStringList parts{QStringLiteral("tab %1").arg(way.tab)};
    for (const Step &s : way.steps)
        parts << QStringLiteral("%1#%2%3%4")
                     .arg(s.name)
                     .arg(s.index)
                     .arg(s.button == Qt::RightButton ? "(right)" : "")
                     .arg(s.text.isEmpty() ? QString() : QStringLiteral("=\"%1\"").arg(s.text));
    return parts.join(QStringLiteral(" > ")) + QStringLiteral(" => ") + way.popup;
}

// The popups shown, in the order the overlay stacks them.
QList<QQuickItem *> shownPopups(QQuickWindow *window)
{
    QList<QQuickItem *> out;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickPopupItem"))
            out << item;
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(QmlTestEnv::rootOf(window));
    return out;
}

namespace {

// The kind of popup an item of it opened: a picker is told by the control
// that opens it.
QString kindOf(QQuickItem *popupItem, bool picker)
{
    if (picker)
        return QStringLiteral("QQuickComboBox");
    const QObject *popup = popupItem->parent();
    // Every file dialog is the one panel, a dialog of its own kind here.
    if (popup && popup->objectName() == QLatin1String("fileDialogPanel"))
        return QStringLiteral("fileDialogPanel");
    for (const char *kind : {"QQuickMenu", "QQuickDialog"})
        if (popup && popup->inherits(kind))
            return QString::fromLatin1(kind);
    return QStringLiteral("QQuickPopup");
}

} // namespace

// A popup by its name, or its type, and the kind of control that opened it
// (named alike up to a '_'): one dialog may be opened from several places.
QString popupName(QQuickItem *popupItem, const Step &opener)
{
    const QObject *popup = popupItem->parent();
    QString name = popup ? popup->objectName() : QString();
    if (name.isEmpty())
        name = QString::fromLatin1(popup ? popup->metaObject()->className() : "popup")
                   .section(QStringLiteral("_QML"), 0, 0);
    return name + QStringLiteral(" from ") + opener.name.section(u'_', 0, 0);
}

namespace {

// Where controls are looked for: the topmost popup, else the screens.
QQuickItem *scopeOf(QQuickWindow *window)
{
    const QList<QQuickItem *> popups = shownPopups(window);
    return popups.isEmpty() ? window->contentItem() : popups.constLast();
}

// The list view whose row the item is, if any.
QQuickItem *rowOf(QQuickItem *item)
{
    QQuickItem *list = item->parentItem();
    while (list && !list->inherits("QQuickItemView"))
        list = list->parentItem();
    return list;
}

bool isControl(QQuickItem *item) { return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox"); }

// An empty field a person can type into: some controls only show once it
// holds text.
bool isEmptyField(QQuickItem *item)
{
    return item->inherits("QQuickTextInput") && item->property("text").toString().isEmpty() &&
           !item->property("readOnly").toBool();
}

// The showing items of that name under the scope, in tree order.
QList<QQuickItem *> named(QQuickItem *scope, const QString &name)
{
    QList<QQuickItem *> out;
    for (QQuickItem *item : QmlTestEnv::findAll(scope, name, true))
        if (QmlTestEnv::showing(item))
            out << item;
    return out;
}

// What a person can try on a screen or in a popup: each named control, and
// the first row of each list, clicked and right-clicked, and each empty
// field typed into. The root tabs are
// the walk's own way between screens; nothing that deletes is pressed, so
// every way found stays open to the next window.
QList<Step> tries(QQuickItem *scope)
{
    static const QRegularExpression deletes(QStringLiteral("delete|remove|signOut|erase"),
                                            QRegularExpression::CaseInsensitiveOption);
    QList<Step> out;
    QHash<QString, int> seen;
    QSet<std::pair<QQuickItem *, QString>> lists;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0 || !item->isEnabled())
            return;
        const QString name = item->objectName();
        const bool tabs = name.startsWith(QLatin1String("sidebarTab")) || name.startsWith(QLatin1String("tabButton"));
        if (tabs)
            return;
        if (!name.isEmpty() && isEmptyField(item)) {
            const int index = seen.value(name);
            seen[name] = index + 1;
            out << Step{name, index, Qt::LeftButton, QStringLiteral("a")};
        }
        if (!name.isEmpty() && isControl(item) && !name.contains(deletes)) {
            const int index = seen.value(name);
            seen[name] = index + 1;
            // A list's rows: the first of a kind (named alike up to a '_')
            // only, and by both buttons.
            QQuickItem *list = rowOf(item);
            if (!list) {
                out << Step{name, index, Qt::LeftButton, {}};
            } else if (const std::pair<QQuickItem *, QString> kind{list, name.section(u'_', 0, 0)};
                       !lists.contains(kind)) {
                lists.insert(kind);
                out << Step{name, index, Qt::LeftButton, {}} << Step{name, index, Qt::RightButton, {}};
            }
            if (item->inherits("QQuickComboBox"))
                return;
        }
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(scope);
    return out;
}

// Everything named and showing in the window, as a mark of where it stands.
QString whereNow(QQuickWindow *window)
{
    QStringList names;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        if (!item->objectName().isEmpty())
            names << item->objectName();
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(QmlTestEnv::rootOf(window));
    return names.join(u',');
}

bool press(Journey &j, const Step &step)
{
    QQuickItem *item = named(scopeOf(j.window()), step.name).value(step.index);
    if (!item || !QmlTestEnv::click(item, {-1, -1}, step.button) || !j.settle())
        return false;
    if (!step.text.isEmpty()) {
        j.type(step.text);
        return item->property("text").toString() == step.text && j.settle();
    }
    return true;
}

} // namespace

// From wherever the window stands: popups closed, the tab's first screen,
// then the way's steps up to `count`.
bool follow(Journey &j, const Way &way, qsizetype count)
{
    for (int i = 0; i < 8 && !shownPopups(j.window()).isEmpty(); ++i) {
        j.key(Qt::Key_Escape);
        j.settle();
    }
    if (!shownPopups(j.window()).isEmpty() || !QmlTestEnv::openTab(j.window(), way.tab) || !j.settle())
        return false;
    for (int i = 0; i < 8; ++i) {
        QQuickItem *back = named(j.window()->contentItem(), QStringLiteral("backButton")).value(0);
        if (!back || !j.click(back) || !j.settle())
            break;
    }
    for (qsizetype i = 0; i < count && i < way.steps.size(); ++i)
        if (!press(j, way.steps.at(i)))
            return false;
    return true;
}

// Every popup, dialog, picker and menu a person can open, found by trying
// each control of every screen reached from the root tabs (the first row of
// a list opens a screen) and of every popup opened on the way. Each try
// starts where its place stands when followed afresh, so that every way
// found leads to its popup in a new window too.
QList<Way> walkThePopups(Journey &j, int tabs)
{
    QList<Way> found;
    QSet<QString> known;
    QList<Way> places;
    for (int tab = 0; tab < tabs; ++tab)
        places << Way{tab, {}, {}, {}};
    while (!places.isEmpty()) {
        const Way place = places.takeFirst();
        if (!follow(j, place, place.steps.size()))
            continue;
        const QString there = whereNow(j.window());
        for (const Step &step : tries(scopeOf(j.window()))) {
            if (whereNow(j.window()) != there && !follow(j, place, place.steps.size()))
                continue;
            const QList<QQuickItem *> under = shownPopups(j.window());
            QQuickItem *control = named(scopeOf(j.window()), step.name).value(step.index);
            const bool picker = control && control->inherits("QQuickComboBox");
            const bool row = control && rowOf(control);
            if (!press(j, step))
                continue;
            Way next{place.tab, place.steps + QList<Step>{step}, {}, {}};
            QQuickItem *opened = nullptr;
            for (QQuickItem *popup : shownPopups(j.window()))
                if (!under.contains(popup))
                    opened = popup;
            if (opened) {
                next.popup = popupName(opened, step);
                next.kind = kindOf(opened, picker);
                if (known.contains(next.popup))
                    continue;
                known.insert(next.popup);
                found << next;
                if (next.steps.size() < 4)
                    places << next;
                continue;
            }
            // Text in a field showed controls not there before: the place
            // with the text typed is walked in turn.
            if (!step.text.isEmpty()) {
                const QStringList before = there.split(u',');
                const QStringList after = whereNow(j.window()).split(u',');
                const bool more = std::any_of(after.begin(), after.end(),
                                              [&](const QString &name) { return !before.contains(name); });
                if (more && next.steps.size() < 4)
                    places << next;
                continue;
            }
            // A row of a tab's list opened a screen: walked in turn, once
            // whichever list it came from.
            if (!row || step.button != Qt::LeftButton || !place.steps.isEmpty() || whereNow(j.window()) == there)
                continue;
            QStringList screens;
            for (const QString &name : whereNow(j.window()).split(u','))
                if (name.endsWith(QLatin1String("View")) && !there.split(u',').contains(name))
                    screens << name;
            const QString screen = QStringLiteral("screen ") + (screens.isEmpty() ? step.name : screens.join(u','));
            if (!known.contains(screen)) {
                known.insert(screen);
                places << next;
            }
        }
    }
    return found;
}

// What the walk needs to find every popup: a shoot with a shot, and a review.
void fillForTheWalk(ModelContext *context)
{
    auto *shoot =
        new Shoot(QStringLiteral("Harbour at dawn"), QStringLiteral("Lumen"), ShootType::interview,
                  QDateTime(QDate(2031, 5, 2), QTime(9, 0)), QStringLiteral("Porto"), true, false, {}, {}, {});
    shoot->addShot(new Shot(0, QStringLiteral("Interview"), QStringLiteral("Hands"), ShotSize::medium, ShotAngle::eye,
                            std::nullopt, QStringLiteral("35mm"), ShotPriority::niceToHave, 10, false));
    context->insert(shoot);
    context->insert(new ReviewRecord(QStringLiteral("Harbour walk"), ReviewKind::video, std::nullopt,
                                     QStringLiteral("640×360"), std::nullopt,
                                     {check(CheckID::exposure, CheckStatus::warn)}, {}, QStringLiteral("ILCE-7M4"),
                                     L::both(QStringLiteral("Note.")), QStringLiteral("Sony A7 IV")));
}

QList<Way> leaves(const QList<Way> &all)
{
    QList<Way> out;
    for (const Way &way : all) {
        const bool leadsOn = std::any_of(all.begin(), all.end(), [&](const Way &other) {
            return other.tab == way.tab && other.steps.size() > way.steps.size() &&
                   describe(Way{other.tab, other.steps.mid(0, way.steps.size()), {}, {}}) ==
                       describe(Way{way.tab, way.steps, {}, {}});
        });
        if (!leadsOn)
            out << way;
    }
    return out;
}

const QList<Way> &everyWay()
{
    // In the desktop window: the phone's shows the same controls, and a
    // language changes no name.
    static const QList<Way> found = [] {
        ScreenReader reader;
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        if (!j.start(QSize(1280, 800)))
            return QList<Way>();
        fillForTheWalk(j.context());
        return walkThePopups(j, 5);
    }();
    return found;
}

} // namespace PopupWalk
