#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class LomvuApp;

// The one harness of the screen tests: a profile of its own (store and
// preferences in a temporary folder), a record of every QML warning, screens
// loaded in a window, and input as a person gives it: mouse and key events at
// items found by objectName. Journey drives the whole application with the
// same input functions.
class QmlTestEnv {
public:
    QmlTestEnv();
    ~QmlTestEnv();

    LomvuApp &app() { return *m_app; }
    QString folder() const { return m_dir.path(); }
    std::unique_ptr<QQmlApplicationEngine> engine() const;

    // Warnings and errors printed since the last call.
    QStringList takeWarnings();

    // The whole application (Main.qml) in a window of `size`, shown; null when
    // it fails to load. The window lives until the next load or unload().
    QQuickWindow *loadMain(QSize size);
    // A window made from QML text (which imports Lomvu and places a screen).
    // `properties` set the window's own properties before it is built.
    QQuickWindow *load(const QByteArray &qml, QSize size = {390, 844}, const QVariantMap &properties = {});
    // A window with a navigation stack whose first page is `screen` (QML, such
    // as `LessonView { lessonId: "x" }`), as a tab holds its screens.
    QQuickWindow *loadInStack(const QString &screen, QSize size = {390, 844});
    // The page on top of that window's stack.
    static QQuickItem *currentPage(QQuickWindow *window);
    void unload();

    // --- places ---
    // The review's file panel offers no drive but those the test sets up
    // itself (ReviewFilePicker::setVolumeSource): memory cards mounted on the
    // machine running the tests would add places, shrink the panel's list
    // and change what a test finds. Set in every test that links this
    // harness as its application object is made; a test that sets drives of
    // its own comes back to this, never to the machine's.
    static void hideMachineDrives();

    // --- finding items ---
    // The first item of that objectName under `root` (a window, an item or a
    // popup), shown or not.
    static QQuickItem *find(QObject *root, const QString &objectName);
    // Every item of that objectName under `root`, in tree order; only those a
    // person can see when `showingOnly`.
    static QList<QQuickItem *> findAll(QObject *root, const QString &objectName, bool showingOnly = false);
    // The first showing item whose "text" is `text`.
    static QQuickItem *findText(QObject *root, const QString &text);
    // The first visible item under `item` whose objectName starts with `prefix`.
    static QQuickItem *findPrefixed(QQuickItem *item, const QString &prefix);
    // The item above the window's content item (overlay and popups included).
    static QQuickItem *rootOf(QQuickWindow *window);
    // Waits for a showing item of that name (and for a sheet's opening transition).
    static QQuickItem *waitFor(QObject *root, const QString &objectName, int timeoutMs = 15000);
    // The "text" of the item of that name, or a note that it is missing.
    static QString text(QObject *root, const QString &objectName);
    // Whether the item and every item above it are visible and not transparent
    // (the items of a closed popup stay visible under their hidden popup item).
    static bool showing(QQuickItem *item);
    // Whether nothing in the window is on its way anywhere: no stack view
    // pushing or popping, no popup opening or closing, no view scrolling,
    // gliding or springing back.
    static bool still(QQuickWindow *window);
    // Waits for the window to be still; false when it is not within the time.
    static bool waitStill(QQuickWindow *window, int timeoutMs = 15000);

    // --- reading ---
    // What keeps the showing texts under `root` from being read, one line
    // each: a text cut short or running past its own width, a word wider than
    // its text (so broken inside it), a text reaching out of `bounds` (scene
    // coordinates) sideways, two texts drawn over each other. Texts scrolled
    // out of their view are left out. Empty when every text reads whole.
    static QStringList textFaults(QQuickItem *root, const QRectF &bounds);

    // --- input ---
    // A click in the middle of the item (or at `at` inside it), once it stands
    // still. False when the item is missing, hidden or outside its window.
    static bool click(QQuickItem *item, QPointF at = {-1, -1}, Qt::MouseButton button = Qt::LeftButton);
    // Scrolls the view the item sits in with the mouse wheel until the item is
    // inside that view.
    static bool reveal(QQuickItem *item);
    // Turns the mouse wheel `notches` notches down (up when negative) over the
    // middle of the item, one event a notch.
    static void wheel(QQuickItem *over, int notches);
    // Types the text into the focused field of the window, one key a character.
    static void type(QQuickWindow *window, const QString &text);
    static void key(QQuickWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Clicks the field, selects what it holds and types `text` over it.
    static bool typeInto(QQuickItem *field, const QString &text);
    // Drags the row leftwards across most of its width, as a swipe that
    // uncovers its actions; true once the row stands open.
    static bool swipeLeft(QQuickItem *row);
    // Clicks the root tab at `index`, in the sidebar or the tab bar, whichever shows.
    static bool openTab(QQuickWindow *window, int index);
    // Opens the combo box and clicks its entry at `index`.
    static bool choose(QQuickItem *comboBox, int index);
    // In the review's open file panel: types `folder` into the name field,
    // takes it with Enter and waits for each of `files` to be listed, then
    // ticks them in order (leaves them unticked when `tick` is false). False
    // when the panel, the folder or a file is not there in time.
    static bool showInReviewPanel(QQuickWindow *window, const QString &folder, const QStringList &files,
                                  bool tick = true);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<LomvuApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
