// Closing the window with a screen reader listening: whatever popup,
// dialog, picker or menu is open, or was opened and shut, the window goes
// without a word of it to the reader, and the store's last changes are
// saved before any of it goes.
#include "Journey.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ReviewRecord.h"
#include "ScreenReader.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContainer.h"
#include "store/ModelContext.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <functional>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

using ScreenReaderEvents::eventsRead;
using ScreenReaderEvents::readEvent;

ReviewCheck check(CheckID id, CheckStatus status)
{
    const QString raw = rawValue(id);
    return {id, status, L::both(raw + " value"), L::both(raw + " what"), L::both(raw + " why"), std::nullopt};
}

// A control clicked on the way to a popup: the index-th showing control of
// that objectName in the topmost popup shown, else in the window's screens.
// With a text, the control is an empty field, clicked and then typed into.
struct Step {
    QString name;
    int index = 0;
    Qt::MouseButton button = Qt::LeftButton;
    QString text;
};

// The way to one popup, dialog, picker or menu of the app: a root tab, then
// the controls clicked in turn; the last one opens it.
struct Way {
    int tab = 0;
    QList<Step> steps;
    QString popup; // what opened, for the messages
    QString kind;  // its kind: a menu, a dialog, a file dialog, a picker
};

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

// The titles of the shoots a fresh start of the store finds on disk.
QStringList storedShootTitles(const QString &path)
{
    QString error;
    auto container = ModelContainer::open(path, &error);
    if (!container)
        return {error};
    QStringList titles;
    for (Shoot *s : container->mainContext()->fetch<Shoot>())
        titles << s->title();
    return titles;
}

} // namespace

class TestWindowClose : public QObject {
    Q_OBJECT

    // The ways to every popup, found once, in the desktop window: the
    // phone's shows the same controls, and a language changes no name.
    static const QList<Way> &ways()
    {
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

private slots:
    void initTestCase()
    {
        // As when a screen reader is running: controls publish their roles.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        QStringList kinds;
        bool typedPicker = false;
        for (const Way &way : ways()) {
            kinds << way.kind;
            // A picker that only shows once a field holds text is reached too.
            typedPicker = typedPicker || (way.kind == QLatin1String("QQuickComboBox") &&
                                          std::any_of(way.steps.begin(), way.steps.end(),
                                                      [](const Step &s) { return !s.text.isEmpty(); }));
            if (qEnvironmentVariableIsSet("LOMVU_WALK_DUMP"))
                qDebug().noquote() << describe(way) << way.kind;
        }
        for (const char *kind : {"QQuickMenu", "QQuickDialog", "QQuickComboBox", "fileDialogPanel"})
            QVERIFY2(kinds.contains(QLatin1String(kind)), kind);
        QVERIFY(typedPicker);
    }

    void windowClosesQuietly_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("leftOpen");
        QTest::addColumn<int>("half");
        const QList<std::tuple<const char *, QSize, int>> windows = {{"en", QSize(390, 844), 0},
                                                                     {"pt", QSize(1280, 800), 0},
                                                                     {"pt", QSize(390, 844), 1},
                                                                     {"en", QSize(1280, 800), 1}};
        for (const auto &[language, size, half] : windows)
            for (const bool open : {false, true})
                QTest::addRow("%s %dpx, %s", language, size.width(), open ? "each open" : "each opened and shut")
                    << QString::fromLatin1(language) << size << open << half;
    }

    // With a screen reader reading everything it is told of, the window
    // closes with each popup, dialog, picker and menu of the app open (with
    // the popups it was opened from), and after each of them was opened and
    // shut. A shoot planned just before the close, well inside the store's
    // wait to save, is on disk afterwards, saved before any of the window
    // went.
    void windowClosesQuietly()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(bool, leftOpen);
        QFETCH(int, half);
        ScreenReader reader;
        Preferences::instance().setAppLanguage(language);
        const QList<Way> &all = ways();
        // The ways that lead on to no other popup: following one opens the
        // popups it was opened from as well. Each is taken in a phone and a
        // desktop window, in English and in Portuguese: half of them in the
        // first two, the other half in the last two.
        QList<Way> shown;
        qsizetype leaves = 0;
        for (const Way &way : all) {
            const bool leadsOn = std::any_of(all.begin(), all.end(), [&](const Way &other) {
                return other.tab == way.tab && other.steps.size() > way.steps.size() &&
                       describe(Way{other.tab, other.steps.mid(0, way.steps.size()), {}, {}}) ==
                           describe(Way{way.tab, way.steps, {}, {}});
            });
            if (!leadsOn && leaves++ % 2 == half)
                shown << way;
        }
        QVERIFY(!shown.isEmpty());

        eventsRead() = 0;
        int windows = 0;
        for (qsizetype first = 0; first < shown.size(); first = leftOpen ? first + 1 : shown.size()) {
            Journey j;
            QVERIFY(j.start(size));
            fillForTheWalk(j.context());
            const qsizetype last = leftOpen ? first + 1 : shown.size();
            QPointer<QQuickItem> popup;
            for (qsizetype i = first; i < last; ++i) {
                const Way &way = shown.at(i);
                QVERIFY2(follow(j, way, way.steps.size()), qPrintable(describe(way)));
                const QList<QQuickItem *> popups = shownPopups(j.window());
                QVERIFY2(!popups.isEmpty() && popupName(popups.constLast(), way.steps.constLast()) == way.popup,
                         qPrintable(describe(way)));
                popup = popups.constLast();
            }
            if (!leftOpen) {
                QVERIFY(follow(j, Way{0, {}, {}, {}}, 0));
                QVERIFY(shownPopups(j.window()).isEmpty());
            }
            // Taken apart only once the store is saved.
            bool savedFirst = false;
            QObject *goes = popup ? static_cast<QObject *>(popup.data()) : j.window()->contentItem();
            connect(goes, &QObject::destroyed, j.context(),
                    [&savedFirst, context = j.context()] { savedFirst = !context->hasChanges(); });
            const QString title = QStringLiteral("Planned on the way out %1").arg(first);
            j.context()->insert(
                new Shoot(title, QString(), ShootType::interview, QDateTime(), QString(), false, false, {}, {}, {}));
            QVERIFY(j.context()->hasChanges());
            j.stop();
            QVERIFY(savedFirst);
            QVERIFY2(storedShootTitles(j.storePath()).contains(title), qPrintable(title));
            ++windows;
        }
        QCOMPARE(windows, leftOpen ? shown.size() : 1);
        QVERIFY(eventsRead() > 0);
    }
};

QTEST_MAIN(TestWindowClose)
#include "tst_windowclose.moc"
