#pragma once

#include <QJSValue>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <typeinfo>

class QQuickWindow;
class WindowKeys;

// Attached to a list's delegate: the row is shown only while some of it lies
// inside its view's visible area, while it holds the keyboard focus, and never
// while the view keeps it pooled for reuse (the view's pooled and reused
// signals). Rows a view builds ahead of the scroll (its cache buffer) and rows
// waiting in its pool are then hidden, so a screen reader hears only the rows
// on screen. Each row follows its own view and position in C++; scrolling
// costs a comparison per live row.
//
//     delegate: Item {
//         RowInView.tracked: true
//     }
//
// In a RowList or RowGrid the list's one Tab stop is its current row (not a
// heading, in a list whose `stopAt` leaves headings out). A hidden row is
// skipped by Tab, so when that row leaves the view (or the view pools it, or
// the view comes to rest with the row cut by its edge) without the focus, the
// row moves the list's stop to a row wholly on screen, once the view is at
// rest; otherwise Tab would pass over the whole list. A delegate writes none
// of this. A list whose stop stays where it is (a file dialog's, whose current
// row is the file chosen) sets `stopFollowsSight` to false.
//
// The block also makes the row a Tab stop only while it holds the stop (or
// the keyboard), and the row the keyboard comes to (a click, say) its
// list's current row. It does so to the control that takes the row's keys:
// the row itself when it is a control, else the control its focus scope
// hands the focus to (`focus: true`), so a delegate of its own writes
// neither. Every other control inside the row that takes the keyboard (a
// second button, a chip) is a Tab stop on the same terms, with its own
// policy while the row holds the stop and none otherwise: a click on it in
// another row acts without taking the keyboard. A control written to take
// no focus is left so.
//
// A row pooled with the stop moves it even when the view has reused it for
// another model row before the check: the list checks first whether that
// row is on screen again.
//
// Nothing is done to a row that has left its view (given back, or being
// destroyed), nor to one whose view or window is being destroyed: they take
// their rows apart one by one, and a row shown, hidden or told of to a screen
// reader then is half destroyed.
//
// A row pooled while it holds the keyboard focus gives the focus to its view
// first: the view would otherwise hand the focused row to another model row,
// and the keys meant for one record would act on another.
//
// So does a row holding the focus that the wheel, a flick or a drag takes
// wholly out of sight, once its view comes to rest: a screen reader is told
// of the list the user sees, and the row, no longer focused, is hidden like
// any row out of the view. A view scrolling to the row the arrows chose
// makes no movement of the user's, and its row keeps the focus. While the
// view holds the focus itself, no row of it has the focus (a view hands it
// to its current row), so the list's stop stays where it is until an arrow
// takes the focus back to the rows or the focus leaves the list.
//
// Keys act only on a row in sight, in every list that tracks its rows: while
// the row holding the focus lies wholly outside what the window shows of it
// (scrolled away with the wheel or a flick, in its list or in a page holding
// the list), a key meant for it does nothing, and an arrow goes to the list's
// Tab stop among the rows in sight (the list moves its stop there first), as it does when the view itself holds the
// focus after its row was pooled. Tab, Shift+Tab and Escape still leave it. The view holding the focus itself takes no
// key but those: an arrow goes to its stop among the rows in sight, Tab and Shift+Tab leave from there as they would
// from that row. The window's key filter (WindowKeys) applies this; RowList and ListRow use it.
class RowInView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RowInView is an attached object")
    QML_ATTACHED(RowInView)
    // Set to start following the view; any use of the attached object does it.
    Q_PROPERTY(bool tracked READ tracked WRITE setTracked NOTIFY trackedChanged)
    Q_PROPERTY(bool pooled READ pooled WRITE setPooled NOTIFY pooledChanged)
    // How far below its top the row draws, when that is more than its height
    // (rows of no height whose content hangs below them); negative: the height.
    Q_PROPERTY(qreal extent READ extent WRITE setExtent NOTIFY extentChanged)
    // Whether the row lies at least partly inside the view's visible area.
    Q_PROPERTY(bool inView READ inView NOTIFY inViewChanged)
    // Whether the row holds its list's one Tab stop: it is the current row
    // of a RowList or RowGrid.
    Q_PROPERTY(bool keyStop READ keyStop NOTIFY keyStopChanged)

public:
    explicit RowInView(QObject *parent = nullptr);
    static RowInView *qmlAttachedProperties(QObject *object);

    bool tracked() const { return m_tracked; }
    void setTracked(bool tracked);
    bool pooled() const { return m_pooled; }
    void setPooled(bool pooled);
    bool inView() const { return m_inView; }
    qreal extent() const { return m_extent; }
    void setExtent(qreal extent);

    bool keyStop() const { return m_keyStop; }

signals:
    void trackedChanged();
    void pooledChanged();
    void inViewChanged();
    void extentChanged();
    void keyStopChanged();

private slots:
    void refresh();
    void viewCameToRest();
    void visibilityChanged();
    void listVisibilityChanged();
    void followCurrent();
    void focusMoved();
    // Makes the row's key control a Tab stop only while the row holds the
    // list's stop or the keyboard.
    void applyKeyStop();
    void viewPooled() { setPooled(true); }
    void viewReused()
    {
        // The row may show another piece for its new model row.
        m_keyItem = nullptr;
        m_controlsState = -1;
        setPooled(false);
    }

private:
    friend class WindowKeys;
    // Whether the row is in its view's visible area at this moment, read
    // afresh (a key may come before the view's scroll signals have run).
    bool inSightNow() const;
    // The row nearest the focus at or above `item` that follows a view.
    static RowInView *rowOf(QQuickItem *item);
    // An arrow pressed on a row out of sight (`from`) or on the view itself:
    // the focus goes to the view's stop among the rows wholly in sight.
    // False, and nothing changes, when no row is in sight.
    static bool focusStopInSight(QQuickItem *view, RowInView *from);
    // Whether `view`, a view of rows that follow it, holds the keyboard
    // itself, with no row focused.
    static bool viewHoldsKeys(const QQuickItem *view);
    void attachView();
    void attachWindow(QQuickWindow *window);
    bool holdsFocus() const;
    // Whether the row has left its view, or the row, its view or its window
    // is being destroyed: nothing is done then.
    bool tornDown() const;
    void giveFocusToView();
    // The item taking the row's keys: the row when it is a control, else
    // the item its focus scopes hand the focus to; null when none does (a
    // heading).
    QQuickItem *keyItem();
    // The row's index in its view, -1 when the view shows it for no index.
    int indexOfRow() const;
    void checkKeyStop();
    // Gives the row's other controls the stop's terms (see applyKeyStop).
    void applyToControls(QQuickItem *key, bool stop, bool clicks);
    bool keyStopAway() const;
    // The index of the view's row lying wholly inside its visible area nearest
    // the area's centre, among those `accepts` (a function of the index, when
    // given) takes; -1 when there is none. Making that row current does not
    // scroll the view.
    int indexInView(const QJSValue &accepts) const;
    // Moves the list's stop to its row nearest the middle of the view.
    void moveStopIntoSight();
    // The view's attached object on the row, which tells of its pool.
    QObject *viewAttached() const;
    QPointF viewScroll() const;
    bool viewMoving() const;

    QPointer<QQuickItem> m_row;
    QPointer<QQuickItem> m_view;
    // The types of the row, its view and its window when found: an object
    // being destroyed has lost its own type to its base's by the time it
    // takes its items apart.
    const std::type_info *m_rowType = nullptr;
    const std::type_info *m_viewType = nullptr;
    const std::type_info *m_windowType = nullptr;
    QMetaProperty m_contentX;
    QMetaProperty m_contentY;
    QMetaProperty m_moving;
    QMetaProperty m_currentItem;
    // The view keeps its one stop on its current row, in sight.
    bool m_stopView = false;
    QPointer<QQuickWindow> m_window;
    QList<QMetaObject::Connection> m_viewConnections;
    QMetaObject::Connection m_focusConnection;
    bool m_tracked = true;
    bool m_pooled = false;
    bool m_inView = true;
    qreal m_extent = -1;
    bool m_keyStop = false;
    bool m_keyStopCheckQueued = false;
    // Hidden by its view, which keeps it spare (a section heading no row uses now).
    bool m_spare = false;
    // Whether the row was last shown, by this object or by its view.
    bool m_shown = true;
    bool m_settingVisible = false;
    QMetaObject::Connection m_listConnection;
    // The row went to the view's pool holding the stop: the list is told
    // even if the row shows another model row by then.
    bool m_keyStopLeft = false;
    // The item taking the row's keys, found before the user moved the focus
    // inside the row (its scope then remembers the control last focused).
    QPointer<QQuickItem> m_keyItem;
    // The row's other controls that take the keyboard, with the focus policy
    // each was written with (-1: a plain item taking Tab).
    struct Control {
        QPointer<QQuickItem> item;
        int policy;
    };
    QList<Control> m_controls;
    // What was last given to them: -1 none yet, else the stop and whether a
    // click gives the keyboard, as two bits.
    int m_controlsState = -1;
    // Whether the row held the keyboard at the last focus change.
    bool m_heldFocus = false;
};
