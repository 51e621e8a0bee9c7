#include "QmlTestEnv.h"

#include "EngineSetup.h"
#include "LomvuApp.h"
#include "Preferences.h"
#include "ReviewFilePicker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {
QMutex warningsLock;
QStringList warnings;
QtMessageHandler previous = nullptr;

void collectWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        // XDG notes from QStandardPaths are about the machine, not about us;
        // so is Qt's animation timer saying that a driver it was told to stop
        // was not running (seen as a window closed on a busy machine).
        if (!message.contains(QLatin1String("XDG_RUNTIME_DIR")) &&
            !message.contains(QLatin1String("stopAnimationDriver: driver is not running"))) {
            QMutexLocker lock(&warningsLock);
            warnings << message;
        }
    }
    if (previous)
        previous(type, context, message);
}

void collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &match, QList<QQuickItem *> &out)
{
    if (!item)
        return;
    if (match(item))
        out << item;
    for (QQuickItem *child : item->childItems())
        collect(child, match, out);
}

// The item to search from: a window's whole scene (popups and dialogs sit in
// the overlay beside its content item), a popup's content, or the item itself.
QQuickItem *searchRoot(QObject *root)
{
    if (auto *window = qobject_cast<QQuickWindow *>(root)) {
        QQuickItem *content = window->contentItem();
        return content->parentItem() ? content->parentItem() : content;
    }
    if (auto *item = qobject_cast<QQuickItem *>(root))
        return item;
    return root ? root->property("contentItem").value<QQuickItem *>() : nullptr;
}

// A stack view drops presses while a push or pop runs, and a sheet moves
// while it opens: wait for the item to stand still before pressing it.
void settle(QQuickItem *item)
{
    QmlTestEnv::waitStill(item->window(), 5000);
    QDeadlineTimer deadline(5000);
    QRectF last;
    while (!deadline.hasExpired()) {
        bool busy = false;
        for (QQuickItem *p = item; p && !busy; p = p->parentItem())
            busy = p->inherits("QQuickStackView") && p->property("busy").toBool();
        const QRectF now = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (!busy && now == last)
            return;
        last = now;
        QTest::qWait(40);
    }
}
// Whether the point of the item is inside the window and inside the
// scrolling view that holds the item.
bool inView(QQuickItem *item, QPointF at)
{
    const QPointF point = item->mapToScene(at);
    if (!QRectF(QPointF(0, 0), item->window()->size()).contains(point))
        return false;
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem())
        if (view->inherits("QQuickFlickable") &&
            !view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).contains(point))
            return false;
    return true;
}
} // namespace

void QmlTestEnv::hideMachineDrives()
{
    ReviewFilePicker::setVolumeSource([] { return QList<MountedVolume>(); });
}

namespace {
void hideMachineDrivesAtStart() { QmlTestEnv::hideMachineDrives(); }
} // namespace
// Before any test function runs: a test may set drives of its own before its
// first window, and keeps them.
Q_COREAPP_STARTUP_FUNCTION(hideMachineDrivesAtStart)

QmlTestEnv::QmlTestEnv()
{
    QStandardPaths::setTestModeEnabled(true);
    Preferences::useFile(m_dir.filePath(QStringLiteral("prefs.ini")));
    EngineSetup::prepareProcess();
    m_app = std::make_unique<LomvuApp>(m_dir.filePath(QStringLiteral("default.store")));
    previous = qInstallMessageHandler(collectWarning);
}

QmlTestEnv::~QmlTestEnv()
{
    unload();
    qInstallMessageHandler(previous);
    m_app.reset();
}

std::unique_ptr<QQmlApplicationEngine> QmlTestEnv::engine() const
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    EngineSetup::prepare(*engine);
    return engine;
}

QStringList QmlTestEnv::takeWarnings()
{
    QMutexLocker lock(&warningsLock);
    QStringList out = warnings;
    warnings.clear();
    return out;
}

static QQuickWindow *shown(QQmlApplicationEngine &engine, QSize size)
{
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return nullptr;
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    QmlTestEnv::waitStill(window);
    return window;
}

QQuickWindow *QmlTestEnv::loadMain(QSize size)
{
    unload();
    m_engine = engine();
    m_engine->load(QUrl(QStringLiteral("qrc:/Lomvu/app/Main.qml")));
    // As the application does once its window is loaded.
    if (!m_engine->rootObjects().isEmpty())
        m_app->startServices();
    return shown(*m_engine, size);
}

QQuickWindow *QmlTestEnv::load(const QByteArray &qml, QSize size, const QVariantMap &properties)
{
    unload();
    m_engine = engine();
    if (!properties.isEmpty())
        m_engine->setInitialProperties(properties);
    m_engine->loadData(qml);
    return shown(*m_engine, size);
}

QQuickWindow *QmlTestEnv::loadInStack(const QString &screen, QSize size)
{
    return load(QStringLiteral(R"(
        import QtQuick
        import QtQuick.Controls
        import Lomvu
        ApplicationWindow {
            width: %1; height: %2; visible: true
            property alias stack: stack
            NavigationStack { id: stack; anchors.fill: parent; initialItem: %3 }
        })")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(screen)
                    .toUtf8(),
                size);
}

QQuickItem *QmlTestEnv::currentPage(QQuickWindow *window)
{
    auto *stack = window ? window->property("stack").value<QObject *>() : nullptr;
    return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

void QmlTestEnv::unload()
{
    if (!m_engine)
        return;
    for (QObject *root : m_engine->rootObjects())
        if (auto *window = qobject_cast<QQuickWindow *>(root))
            window->close();
    m_engine.reset();
    // Deferred deletions of the old tree go before anything else does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQuickItem *QmlTestEnv::findPrefixed(QQuickItem *item, const QString &prefix)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName().startsWith(prefix))
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findPrefixed(child, prefix))
            return found;
    return nullptr;
}

QQuickItem *QmlTestEnv::rootOf(QQuickWindow *window)
{
    QQuickItem *content = window->contentItem();
    return content->parentItem() ? content->parentItem() : content;
}

QQuickItem *QmlTestEnv::find(QObject *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        root = window->contentItem();
    if (root->objectName() == objectName)
        return qobject_cast<QQuickItem *>(root);
    // Visual children first (Loader, Repeater and StackView content), then QObject children.
    if (auto *item = qobject_cast<QQuickItem *>(root))
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *hit = find(child, objectName))
                return hit;
    return root->findChild<QQuickItem *>(objectName);
}

QList<QQuickItem *> QmlTestEnv::findAll(QObject *root, const QString &objectName, bool showingOnly)
{
    QList<QQuickItem *> out;
    collect(
        searchRoot(root), [&](QQuickItem *i) { return i->objectName() == objectName && (!showingOnly || showing(i)); },
        out);
    return out;
}

QQuickItem *QmlTestEnv::findText(QObject *root, const QString &text)
{
    QList<QQuickItem *> out;
    collect(
        searchRoot(root), [&](QQuickItem *i) { return i->property("text").toString() == text && showing(i); }, out);
    return out.value(0);
}

QQuickItem *QmlTestEnv::waitFor(QObject *root, const QString &objectName, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QQuickItem *item = nullptr;
    while (!(item = findAll(root, objectName, true).value(0)) && !deadline.hasExpired())
        QTest::qWait(20);
    if (item) {
        // A sheet's opening transition, a page's push.
        waitStill(item->window(), int(std::max<qint64>(deadline.remainingTime(), 1000)));
        settle(item);
    }
    return item;
}

QString QmlTestEnv::text(QObject *root, const QString &objectName)
{
    QQuickItem *item = find(root, objectName);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
}

bool QmlTestEnv::showing(QQuickItem *item)
{
    if (!item || item->opacity() <= 0)
        return false;
    for (QQuickItem *p = item; p; p = p->parentItem())
        if (!p->isVisible())
            return false;
    return true;
}

namespace {

struct ShownText {
    QQuickItem *item;
    QString text;
    QRectF drawn; // in the scene, where the glyphs are
    QRectF seen;  // the part of that inside every clipping item above it
};

QRectF sceneRectOf(const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

QString quoted(const QString &text)
{
    const QString line = text.simplified();
    return QStringLiteral("\"%1\"").arg(line.size() > 40 ? line.left(39) + QChar(0x2026) : line);
}

} // namespace

QStringList QmlTestEnv::textFaults(QQuickItem *root, const QRectF &bounds)
{
    QStringList faults;
    QList<ShownText> texts;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        for (QQuickItem *child : item->childItems())
            walk(child);
        if (!item->inherits("QQuickText"))
            return;
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty())
            return;
        const qreal left = item->property("leftPadding").toReal();
        const qreal top = item->property("topPadding").toReal();
        const qreal room = item->width() - left - item->property("rightPadding").toReal();
        const qreal height = item->height() - top - item->property("bottomPadding").toReal();
        const qreal wide = item->property("contentWidth").toReal();
        const qreal high = item->property("contentHeight").toReal();
        const int h = item->property("effectiveHorizontalAlignment").toInt();
        const int v = item->property("verticalAlignment").toInt();
        const qreal x = left + (h & Qt::AlignRight ? room - wide : h & Qt::AlignHCenter ? (room - wide) / 2 : 0);
        const qreal y = top + (v & Qt::AlignBottom ? height - high : v & Qt::AlignVCenter ? (height - high) / 2 : 0);
        ShownText shown{item, text, item->mapRectToScene(QRectF(x, y, wide, high)), {}};
        shown.seen = shown.drawn;
        for (QQuickItem *p = item->parentItem(); p; p = p->parentItem())
            if (p->clip())
                shown.seen = shown.seen.intersected(sceneRectOf(p));
        if (shown.seen.isEmpty())
            return;
        texts << shown;

        if (item->property("truncated").toBool())
            faults << QStringLiteral("%1 is cut short").arg(quoted(text));
        else if (wide > room + 0.5)
            faults << QStringLiteral("%1 is %2 px wide in %3").arg(quoted(text)).arg(wide).arg(room);
        if (item->property("wrapMode").toInt() != 0) {
            const QFontMetricsF metrics(item->property("font").value<QFont>());
            for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                if (metrics.horizontalAdvance(word) > room + 0.5) {
                    faults << QStringLiteral("%1 breaks inside \"%2\" (%3 px wide)").arg(quoted(text), word).arg(room);
                    break;
                }
        }
        if (shown.drawn.left() < bounds.left() - 0.5 || shown.drawn.right() > bounds.right() + 0.5)
            faults << QStringLiteral("%1 at x %2..%3 leaves %4..%5")
                          .arg(quoted(text))
                          .arg(shown.drawn.left())
                          .arg(shown.drawn.right())
                          .arg(bounds.left())
                          .arg(bounds.right());
    };
    walk(root);
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype k = i + 1; k < texts.size(); ++k)
            if (const QRectF both = texts[i].seen.intersected(texts[k].seen); both.width() > 1 && both.height() > 1)
                faults << QStringLiteral("%1 is drawn over %2").arg(quoted(texts[i].text), quoted(texts[k].text));
    return faults;
}

bool QmlTestEnv::still(QQuickWindow *window)
{
    if (!window)
        return true;
    // A popup is visible from the start of its opening transition to the end
    // of its closing one, and opened only in between. Popups hang off the
    // items (or the window) that declare them, not off the scene.
    auto popupMoving = [](const QObject *owner) {
        const auto children = owner->children();
        return std::any_of(children.begin(), children.end(), [](const QObject *o) {
            return o->inherits("QQuickPopup") && o->property("visible").toBool() != o->property("opened").toBool();
        });
    };
    if (popupMoving(window))
        return false;
    QList<QQuickItem *> busy;
    collect(
        rootOf(window),
        [&](QQuickItem *i) {
            if (i->inherits("QQuickStackView") && i->property("busy").toBool())
                return true;
            if (i->inherits("QQuickFlickable") && (i->property("moving").toBool() || i->property("flicking").toBool() ||
                                                   i->property("dragging").toBool()))
                return true;
            return popupMoving(i);
        },
        busy);
    return busy.isEmpty();
}

// Where everything shown in the window stands, and where every view of it
// has scrolled to.
static QList<QRectF> places(QQuickWindow *window)
{
    QList<QRectF> out;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        // Its place in its parent: a spinning or fading item stands still.
        out << QRectF(item->x(), item->y(), item->width(), item->height());
        if (item->inherits("QQuickFlickable"))
            out << QRectF(item->property("contentX").toReal(), item->property("contentY").toReal(),
                          item->property("contentWidth").toReal(), item->property("contentHeight").toReal());
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(QmlTestEnv::rootOf(window));
    return out;
}

// Waits for the window to draw a frame: layouts and lists place their items
// as it is made.
static bool nextFrame(QQuickWindow *window, int timeoutMs)
{
    if (!window->isExposed())
        return true;
    bool drawn = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    window->update();
    const bool framed = QTest::qWaitFor([&drawn] { return drawn; }, timeoutMs);
    QObject::disconnect(connection);
    return framed;
}

bool QmlTestEnv::waitStill(QQuickWindow *window, int timeoutMs)
{
    if (!window)
        return true;
    QDeadlineTimer deadline(timeoutMs);
    auto remaining = [&] { return int(std::max<qint64>(deadline.remainingTime(), 0)); };
    while (!deadline.hasExpired()) {
        // A change queued by the last event (a pop, a popup's close) starts
        // only once the loop has run.
        QCoreApplication::processEvents();
        if (!QTest::qWaitFor([window] { return still(window); }, remaining()))
            return false;
        // Still once a whole frame has left everything where it was: what
        // the last frame laid out or brought to rest may only act in the
        // next (a list putting back its place, a list moving its Tab stop).
        if (!nextFrame(window, remaining()))
            return false;
        QCoreApplication::processEvents();
        const QList<QRectF> before = places(window);
        if (!nextFrame(window, remaining()))
            return false;
        QCoreApplication::processEvents();
        if (still(window) && places(window) == before)
            return true;
    }
    return false;
}

// With LOMVU_TEST_WHY set, a refused click prints the item and every item
// above it with its visibility, opacity and place in the window.
static void why(QQuickItem *item, const char *what)
{
    if (!qEnvironmentVariableIsSet("LOMVU_TEST_WHY"))
        return;
    qDebug() << "click refused:" << what << item;
    for (QQuickItem *p = item; p; p = p->parentItem())
        qDebug() << "   " << p << p->isVisible() << p->opacity()
                 << p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
}

bool QmlTestEnv::click(QQuickItem *item, QPointF at, Qt::MouseButton button)
{
    if (!item || !item->window() || !showing(item)) {
        if (item)
            why(item, "not showing");
        return false;
    }
    settle(item);
    if (!showing(item))
        return false;
    QQuickWindow *window = item->window();
    if (at.x() < 0)
        at = QPointF(item->width() / 2, item->height() / 2);
    // A person scrolls an item into view before tapping it.
    if (!inView(item, at)) {
        reveal(item);
        settle(item);
    }
    const QPoint point = item->mapToScene(at).toPoint();
    if (!inView(item, at)) {
        why(item, "not in view");
        return false;
    }
    QTest::mouseClick(window, button, {}, point);
    QTest::qWait(20);
    return true;
}

void QmlTestEnv::wheel(QQuickItem *over, int notches)
{
    QQuickWindow *window = over ? over->window() : nullptr;
    if (!window)
        return;
    // The window takes a second event of the same time for a repeat and drops it.
    static ulong wheelTime = 1000;
    const QPointF at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2));
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        event.setTimestamp(++wheelTime);
        QGuiApplication::sendEvent(window, &event);
        QTest::qWait(10);
    }
}

bool QmlTestEnv::reveal(QQuickItem *item)
{
    if (!item || !item->window())
        return false;
    QQuickWindow *window = item->window();
    const QRectF windowRect(0, 0, window->width(), window->height());
    QQuickItem *first = nullptr; // the innermost scrolling view, for the answer when all fit
    for (int step = 0; step < 40; ++step) {
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // The finger goes on the innermost scrolling view that does not show
        // the whole item (a text area scrolls inside the page that holds it),
        // at a point of that view inside the window, and drags the content along.
        QQuickItem *view = nullptr;
        QRectF viewRect;
        for (QQuickItem *p = item->parentItem(); p && !view; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            if (!first)
                first = p;
            const QRectF own = p->mapRectToScene(QRectF(0, 0, p->width(), p->height())).adjusted(-1, -1, 1, 1);
            const QRectF shown = own.intersected(windowRect);
            // An item taller or wider than its view only needs its start shown.
            const QRectF need(r.topLeft(),
                              QSizeF(std::min(r.width(), shown.width()), std::min(r.height(), shown.height())));
            if (!shown.isEmpty() && !shown.contains(need)) {
                view = p;
                viewRect = shown;
            }
        }
        if (!view)
            return first != nullptr;
        const QPointF centre = viewRect.center();
        // How far the content has to move (negative: up or to the left).
        qreal dy = 0, dx = 0;
        if (r.bottom() > viewRect.bottom())
            dy = std::max(viewRect.bottom() - r.bottom() - 8, viewRect.top() - r.top() + 8);
        else if (r.top() < viewRect.top())
            dy = viewRect.top() - r.top() + 8;
        if (r.right() > viewRect.right())
            dx = std::max(viewRect.right() - r.right() - 8, viewRect.left() - r.left() + 8);
        else if (r.left() < viewRect.left())
            dx = viewRect.left() - r.left() + 8;
        if (dx == 0 && dy == 0)
            return true;
        // Slow strokes of at most a third of the view (plus the drag threshold),
        // so that the content follows the finger and does not fly on.
        const qreal limitY = viewRect.height() / 3, limitX = viewRect.width() / 3;
        dy = std::clamp(dy, -limitY, limitY);
        dx = std::clamp(dx, -limitX, limitX);
        const QPointF from(centre.x() - dx / 2, centre.y() - dy / 2);
        const QPointF lead(dx == 0 ? 0 : std::copysign(12.0, dx), dy == 0 ? 0 : std::copysign(12.0, dy));
        QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
        const int moves = 12;
        for (int m = 1; m <= moves; ++m)
            QTest::mouseMove(window, (from + lead + QPointF(dx, dy) * m / moves).toPoint(), 16);
        QTest::qWait(120); // stand still before lifting: no flick
        QTest::mouseRelease(window, Qt::LeftButton, {}, (from + lead + QPointF(dx, dy)).toPoint());
        QDeadlineTimer settled(2000);
        while (view->property("moving").toBool() && !settled.hasExpired())
            QTest::qWait(20);
        QTest::qWait(20);
    }
    return false;
}

void QmlTestEnv::type(QQuickWindow *window, const QString &text)
{
    // One key per character, as typed (QTest has no keyClicks for windows):
    // the key a keyboard names it by, its capital (a space is Qt::Key_Space,
    // which a control may take as a press of its own).
    for (const QChar c : text) {
        const int key = c.isPrint() ? int(c.toUpper().unicode()) : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
    }
    QTest::qWait(20);
}

void QmlTestEnv::key(QQuickWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window, key, modifiers);
    QTest::qWait(20);
}

bool QmlTestEnv::typeInto(QQuickItem *field, const QString &text)
{
    if (!click(field))
        return false;
    QQuickWindow *window = field->window();
    key(window, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        key(window, Qt::Key_Backspace);
    else
        type(window, text);
    return true;
}

bool QmlTestEnv::swipeLeft(QQuickItem *row)
{
    if (!row || !row->window() || !showing(row))
        return false;
    settle(row);
    QQuickWindow *window = row->window();
    const QPoint at = row->mapToScene(QPointF(row->width() * 0.8, row->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, at - QPoint(step * 25, 0), 10);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at - QPoint(250, 0), 10);
    // The row settles open, or springs back.
    QQuickItem *delegate = row;
    while (delegate && !delegate->inherits("QQuickSwipeDelegate"))
        delegate = delegate->parentItem();
    auto *swipe = delegate ? delegate->property("swipe").value<QObject *>() : nullptr;
    return swipe && QTest::qWaitFor([swipe] { return swipe->property("complete").toBool(); }, 5000) &&
           waitStill(window);
}

bool QmlTestEnv::openTab(QQuickWindow *window, int index)
{
    for (const QString &prefix : {QStringLiteral("sidebarTab"), QStringLiteral("tabButton")})
        if (QQuickItem *tab = findAll(window, prefix + QString::number(index), true).value(0))
            return click(tab);
    return false;
}

bool QmlTestEnv::choose(QQuickItem *comboBox, int index)
{
    if (!click(comboBox))
        return false;
    // A choice may rebuild the screen that held the box (the language does).
    const QPointer<QObject> popup = comboBox->property("popup").value<QObject *>();
    if (!popup)
        return false;
    QDeadlineTimer deadline(5000);
    while (!popup->property("opened").toBool() && !deadline.hasExpired())
        QTest::qWait(20);
    auto *list = popup->property("contentItem").value<QQuickItem *>();
    if (!list)
        return false;
    QQuickItem *entry = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index));
    if (!click(entry))
        return false;
    deadline.setRemainingTime(5000);
    while (popup && popup->property("visible").toBool() && !deadline.hasExpired())
        QTest::qWait(20);
    return true;
}

bool QmlTestEnv::showInReviewPanel(QQuickWindow *window, const QString &folder, const QStringList &files, bool tick)
{
    QQuickItem *name = waitFor(window, QStringLiteral("reviewFileName"));
    if (!name || !waitStill(window) || !typeInto(name, folder))
        return false;
    key(window, Qt::Key_Return);
    QQuickItem *list = findAll(window, QStringLiteral("reviewFileList"), true).value(0);
    if (!list)
        return false;
    for (const QString &file : files) {
        QQuickItem *row = nullptr;
        if (!QTest::qWaitFor([&] { return (row = findText(list, file)) != nullptr; }, 15000))
            return false;
        if (tick && (!reveal(row) || !click(row)))
            return false;
    }
    return true;
}
