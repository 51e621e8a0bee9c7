/*
 * Drives the full application for end-to-end tests. The constructor points preferences and
 * standard paths at a temporary folder, start() opens the store and loads the main QML into a
 * window, and stop() tears down the window, the engine and then the store, so that restart() can
 * reopen the same profile. Lookups and input go through QmlTestEnv against the current window, and
 * most of them give null or false while no window is open. The higher steps (planShoot,
 * openFirstShot, openKnownModelsOf) chain clicks and waits, returning null at the first step that
 * fails.
 */
#include "Journey.h"

#include "EngineSetup.h"
#include "LomvuApp.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "WindowTeardown.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

Journey::Journey()
{
    // Test mode makes QStandardPaths hand out test locations, and the preferences file lives in
    // the temporary folder, so the user's own profile is not touched. English is set so that tabs
    // can be matched by their English titles.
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
    // A store that fails to open leaves a warning and a null window; m_app stays set, so stop()
    // still releases it.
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
    // Services start only once Main.qml has loaded into a window, and a further 50 ms of event
    // loop runs after exposure before the window is handed back.
    m_app->startServices();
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
    // As the end of the event loop does: a window whose close was refused
    // goes all the same.
    if (m_engine)
        WindowTeardown::begin();
    // The engine and its tree go while the store is still open; m_app is reset last.
    m_engine.reset();
    // Deferred deletions of the old tree go before the store does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WindowTeardown::end();
    m_app.reset();
}

ModelContext *Journey::context() const { return m_app ? m_app->mainContext() : nullptr; }

QList<QQuickItem *> Journey::findAll(const QString &objectName, QQuickItem *within) const
{
    // With neither a `within` nor an open window there is nothing to search, so an empty list
    // comes back.
    if (!within && !m_window)
        return {};
    return QmlTestEnv::findAll(within ? static_cast<QObject *>(within) : m_window, objectName, true);
}

QQuickItem *Journey::find(const QString &objectName, QQuickItem *within) const
{
    return findAll(objectName, within).value(0);
}

QQuickItem *Journey::findText(const QString &text, QQuickItem *within) const
{
    if (!within && !m_window)
        return nullptr;
    return QmlTestEnv::findText(within ? static_cast<QObject *>(within) : m_window, text);
}

QQuickItem *Journey::waitFor(const QString &objectName, QQuickItem *within, int timeoutMs) const
{
    if (!within && !m_window)
        return nullptr;
    return QmlTestEnv::waitFor(within ? static_cast<QObject *>(within) : m_window, objectName, timeoutMs);
}

bool Journey::settle() const { return QmlTestEnv::waitStill(m_window); }

bool Journey::click(QQuickItem *item, QPointF at) { return m_window && QmlTestEnv::click(item, at); }

bool Journey::reveal(QQuickItem *item) { return m_window && QmlTestEnv::reveal(item); }

void Journey::wheel(QQuickItem *over, int notches) { QmlTestEnv::wheel(over, notches); }

QQuickItem *Journey::planShoot(const QString &title, const QString &tab)
{
    if (!openTab(tab) || !click(QStringLiteral("planShootButton")))
        return nullptr;
    if (!click(waitFor(QStringLiteral("titleField"))))
        return nullptr;
    type(title);
    if (!click(QStringLiteral("createButton")))
        return nullptr;
    return waitFor(QStringLiteral("shootDetailView"));
}

QQuickItem *Journey::openKnownModels(QQuickItem *detail)
{
    QQuickItem *link = detail ? find(QStringLiteral("linkButton"), detail) : nullptr;
    if (!link || !reveal(link) || !click(link))
        return nullptr;
    return waitFor(QStringLiteral("searchField"));
}

QQuickItem *Journey::openKnownModelsOf(const QString &row)
{
    if (!openTab(QStringLiteral("Kit")) || !waitFor(QStringLiteral("kitList")) || !click(row))
        return nullptr;
    return openKnownModels(waitFor(QStringLiteral("gearDetailView")));
}

QQuickItem *Journey::openFirstShot(const QString &title, const QString &tab)
{
    QQuickItem *detail = planShoot(title, tab);
    if (!detail)
        return nullptr;
    // The first shot's title inside the first shot row, clicked 4 px in from its left edge at half
    // its height.
    QQuickItem *row = find(QStringLiteral("shotTitle"), find(QStringLiteral("shotDelegate"), detail));
    if (!row || !click(row, {4, row->height() / 2}))
        return nullptr;
    return waitFor(QStringLiteral("shotEditorView"));
}

// Qt's own file dialog: Ctrl+L edits the path, Return takes the file, once
// the dialog has opened with the keyboard in it.
bool Journey::pickInDialog(QQuickItem *editor, const QString &path)
{
    QQuickItem *pick = find(QStringLiteral("pickImageButton"), editor);
    if (!reveal(pick) || !click(pick))
        return false;
    // True when the focus sits inside a popup that does not contain the editor, which tells the
    // dialog apart from any popup the editor itself sits in.
    const auto inDialog = [&] {
        for (QQuickItem *i = m_window->activeFocusItem(); i; i = i->parentItem())
            if (i->inherits("QQuickPopupItem") && !i->isAncestorOf(editor))
                return true;
        return false;
    };
    if (!QTest::qWaitFor(inDialog, 15000) || !settle())
        return false;
    key(Qt::Key_L, Qt::ControlModifier);
    type(path);
    key(Qt::Key_Return);
    // True once the keys are sent; whether the file was taken is left for the caller to check.
    return true;
}

bool Journey::openTab(const QString &title)
{
    // Sidebar buttons are tried before tab-bar buttons, indices 0 to 9 of each, and the first
    // whose text equals `title` is clicked.
    for (const QString &prefix : {QStringLiteral("sidebarTab"), QStringLiteral("tabButton")})
        for (int i = 0; i < 10; ++i)
            if (QQuickItem *tab = find(prefix + QString::number(i)); tab && tab->property("text") == title)
                return click(tab);
    return false;
}

void Journey::type(const QString &text)
{
    if (m_window)
        QmlTestEnv::type(m_window, text);
}

void Journey::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (m_window)
        QmlTestEnv::key(m_window, key, modifiers);
}

bool Journey::tabTo(const std::function<bool(QQuickItem *)> &wanted, int presses, bool backwards)
{
    // The focus is checked before each press, so `presses` Tabs give presses + 1 checks: with 2
    // the order is check, Tab, check, Tab, check, then false; with 0 only the current focus
    // counts.
    for (int i = 0;; ++i) {
        if (QQuickItem *item = focused(); item && wanted(item))
            return true;
        if (i == presses)
            return false;
        key(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

bool Journey::tabToName(const QString &prefix, int presses)
{
    return tabTo([&](QQuickItem *item) { return item->objectName().startsWith(prefix); }, presses);
}

bool Journey::openTabByKeys(const QString &title)
{
    const bool found = tabTo([&](QQuickItem *item) {
        const QString name = item->objectName();
        return (name.startsWith(QLatin1String("sidebarTab")) || name.startsWith(QLatin1String("tabButton"))) &&
               item->property("text").toString() == title;
    });
    // Space activates the focused button, and settle() is only reached when the button was found.
    if (found)
        key(Qt::Key_Space);
    return found && settle();
}
