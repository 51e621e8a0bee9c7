#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class LomvuApp;
class ModelContext;

// The whole application in a throwaway profile: the real Main.qml over a
// store and preferences in a temporary folder, operated only as a person
// would, with mouse and key events at items found by objectName (the input
// functions of QmlTestEnv, bound to this window). The engine and the store can
// be stopped and started again on the same profile.
class Journey {
public:
    Journey();
    ~Journey();

    QString folder() const { return m_dir.path(); }
    QString storePath() const;

    // Opens the store and loads Main.qml in a window of `size`.
    QQuickWindow *start(QSize size = {1280, 800});
    // Closes the window, the engine and the store, as quitting does.
    void stop();
    QQuickWindow *restart()
    {
        const QSize size = m_size;
        stop();
        return start(size);
    }

    QQuickWindow *window() const { return m_window; }
    ModelContext *context() const;

    // The first visible item of that objectName anywhere in the window,
    // popups and dialogs included (under `within` when given).
    QQuickItem *find(const QString &objectName, QQuickItem *within = nullptr) const;
    // Waits for it to be visible (and its popup to have finished opening).
    QQuickItem *waitFor(const QString &objectName, QQuickItem *within = nullptr, int timeoutMs = 15000) const;
    // The first visible item whose "text" is `text`.
    QQuickItem *findText(const QString &text, QQuickItem *within = nullptr) const;
    QList<QQuickItem *> findAll(const QString &objectName, QQuickItem *within = nullptr) const;
    // Waits until nothing in the window moves (QmlTestEnv::still).
    bool settle() const;

    // A left click in the middle of the item (or at `at` inside it). False
    // when the item is missing, hidden or outside the window.
    bool click(QQuickItem *item, QPointF at = {-1, -1});
    bool click(const QString &objectName) { return click(waitFor(objectName)); }
    // Scrolls with the mouse wheel (over the item's list) until the item is
    // inside the window.
    bool reveal(QQuickItem *item);
    // Turns the mouse wheel `notches` notches down over the middle of the item.
    void wheel(QQuickItem *over, int notches);
    // Clicks the tab whose title is `title` (sidebar or tab bar).
    bool openTab(const QString &title);
    void type(const QString &text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The item holding the keyboard focus.
    QQuickItem *focused() const { return m_window ? m_window->activeFocusItem() : nullptr; }
    // Presses Tab (or Shift+Tab) until the focus is on an item that `wanted`
    // accepts; false when it is not reached within `presses`.
    bool tabTo(const std::function<bool(QQuickItem *)> &wanted, int presses = 120, bool backwards = false);
    // The same, for an item whose objectName starts with `prefix`.
    bool tabToName(const QString &prefix, int presses = 120);
    // A root tab through the keyboard: Tab to its button, then Space.
    bool openTabByKeys(const QString &title);
    // A new shoot through the form, from the tab titled `tab`; returns its
    // detail, left on screen.
    QQuickItem *planShoot(const QString &title, const QString &tab = QStringLiteral("Shoots"));
    // The Known models sheet of the gear page `detail`, through its link
    // button; returns the sheet's search field.
    QQuickItem *openKnownModels(QQuickItem *detail);
    // The same from the Kit tab, through the gear row `row`.
    QQuickItem *openKnownModelsOf(const QString &row = QStringLiteral("gearRow_camera"));
    // The shot editor of a new shoot's first shot, opened from its row.
    QQuickItem *openFirstShot(const QString &title, const QString &tab = QStringLiteral("Shoots"));
    // Picks `path` in the storyboard's file dialog of `editor`.
    bool pickInDialog(QQuickItem *editor, const QString &path);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<LomvuApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QSize m_size;
};
