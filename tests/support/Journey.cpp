#include "Journey.h"

#include "EngineSetup.h"
#include "LomvuApp.h"
#include "Preferences.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QStandardPaths>
#include <QTest>
#include <functional>

namespace {
bool showing(QQuickItem *item)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return false;
    // Items of a closed popup stay visible under their hidden popup item.
    for (QQuickItem *p = item; p; p = p->parentItem())
        if (!p->isVisible())
            return false;
    return true;
}

void collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &match, QList<QQuickItem *> &out)
{
    if (!item || !item->isVisible())
        return;
    if (match(item) && showing(item))
        out << item;
    for (QQuickItem *child : item->childItems())
        collect(child, match, out);
}
} // namespace

Journey::Journey()
{
    QStandardPaths::setTestModeEnabled(true);
    Preferences::useFile(m_dir.filePath(QStringLiteral("prefs.ini")));
    Preferences::instance().setAppLanguage(QStringLiteral("en"));
    EngineSetup::prepareProcess();
}

Journey::~Journey() { stop(); }

QString Journey::storePath() const { return m_dir.filePath(QStringLiteral("default.store")); }

QQuickWindow *Journey::start(QSize size)
{
    m_size = size;
    m_app = std::make_unique<LomvuApp>(storePath());
    if (!m_app->isOpen()) {
        qWarning("%s", qPrintable(m_app->failureMessage()));
        return nullptr;
    }
    m_engine = std::make_unique<QQmlApplicationEngine>();
    EngineSetup::prepare(*m_engine);
    m_engine->load(QUrl(QStringLiteral("qrc:/Lomvu/app/Main.qml")));
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
    if (!m_window)
        return nullptr;
    m_window->resize(size);
    if (!QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    QTest::qWait(50);
    return m_window;
}

void Journey::stop()
{
    if (m_window)
        m_window->close();
    m_window = nullptr;
    m_engine.reset();
    // Deferred deletions of the old tree go before the store does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app.reset();
}

ModelContext *Journey::context() const { return m_app ? m_app->mainContext() : nullptr; }

QQuickItem *Journey::rootItem() const
{
    // Above the content item: the overlay of popups and dialogs is its sibling.
    return m_window ? m_window->contentItem()->parentItem() ? m_window->contentItem()->parentItem()
                                                           : m_window->contentItem()
                    : nullptr;
}

QList<QQuickItem *> Journey::findAll(const QString &objectName, QQuickItem *within) const
{
    QList<QQuickItem *> out;
    collect(within ? within : rootItem(), [&](QQuickItem *i) { return i->objectName() == objectName; }, out);
    return out;
}

QQuickItem *Journey::find(const QString &objectName, QQuickItem *within) const
{
    return findAll(objectName, within).value(0);
}

QQuickItem *Journey::findText(const QString &text, QQuickItem *within) const
{
    QList<QQuickItem *> out;
    collect(
        within ? within : rootItem(), [&](QQuickItem *i) { return i->property("text").toString() == text; }, out);
    return out.value(0);
}

QQuickItem *Journey::waitFor(const QString &objectName, QQuickItem *within, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QQuickItem *item = nullptr;
    while (!(item = find(objectName, within)) && !deadline.hasExpired())
        QTest::qWait(20);
    if (item)
        QTest::qWait(350); // a sheet's opening transition
    return item;
}

// A stack view drops presses while a push or pop runs, and a sheet moves
// while it opens: wait for the item to stand still before pressing it.
static void settle(QQuickItem *item)
{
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

bool Journey::click(QQuickItem *item, QPointF at)
{
    if (!item || !m_window || !showing(item))
        return false;
    settle(item);
    if (!showing(item))
        return false;
    if (at.x() < 0)
        at = QPointF(item->width() / 2, item->height() / 2);
    const QPoint point = item->mapToScene(at).toPoint();
    if (!QRect(QPoint(0, 0), m_window->size()).contains(point))
        return false;
    QTest::mouseClick(m_window, Qt::LeftButton, {}, point);
    QTest::qWait(20);
    return true;
}

bool Journey::reveal(QQuickItem *item)
{
    if (!item || !m_window)
        return false;
    // The wheel goes to the scrolling view the item sits in, at a point of
    // that view inside the window.
    QQuickItem *view = item->parentItem();
    while (view && !view->inherits("QQuickFlickable"))
        view = view->parentItem();
    if (!view)
        return false;
    const QRectF viewRect = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()))
                                .intersected(QRectF(0, 0, m_window->width(), m_window->height()));
    const QPointF over = viewRect.center();
    for (int step = 0; step < 60; ++step) {
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (r.top() >= viewRect.top() && r.bottom() <= viewRect.bottom())
            return true;
        const int delta = r.bottom() > viewRect.bottom() ? -120 : 120;
        QWheelEvent wheel(over, m_window->mapToGlobal(over), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_window, &wheel);
        QTest::qWait(30);
    }
    return false;
}

bool Journey::openTab(const QString &title)
{
    for (const QString &prefix : {QStringLiteral("sidebarTab"), QStringLiteral("tabButton")})
        for (int i = 0; i < 10; ++i)
            if (QQuickItem *tab = find(prefix + QString::number(i)); tab && tab->property("text") == title)
                return click(tab);
    return false;
}

void Journey::type(const QString &text)
{
    // One key per character, as typed (QTest has no keyClicks for windows).
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(m_window, &press);
        QCoreApplication::sendEvent(m_window, &release);
    }
    QTest::qWait(20);
}

void Journey::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, key, modifiers);
    QTest::qWait(20);
}
