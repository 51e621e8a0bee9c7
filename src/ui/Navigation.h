#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;
class QQmlComponent;
class Record;

// What one tab has open: the pages opened above its list, bottom first, and
// the record the first of them shows. The pages are made here and live here;
// the layouts (an AdaptiveSplit in either width, a plain stack) only place
// them, so a layout drawn afresh finds them again. The QML side carries out
// the requests it emits and reports its stack and depth.
class NavigationHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool regular READ regular WRITE setRegular NOTIFY regularChanged)
    Q_PROPERTY(int depth READ depth WRITE setDepth NOTIFY depthChanged)
    Q_PROPERTY(bool showingDetail READ showingDetail NOTIFY showingDetailChanged)
    // The stack that pages are pushed on: the detail column in regular width.
    Q_PROPERTY(QQuickItem *stack READ stack WRITE setStack NOTIFY stackChanged)
    // The item the pages belong to while no stack shows them.
    Q_PROPERTY(QQuickItem *pageParent READ pageParent WRITE setPageParent NOTIFY pageParentChanged)
    Q_PROPERTY(QList<QQuickItem *> pages READ pages NOTIFY pagesChanged)

public:
    explicit NavigationHost(QObject *parent = nullptr);
    ~NavigationHost() override;

    bool regular() const { return m_regular; }
    void setRegular(bool regular);
    int depth() const { return m_depth; }
    void setDepth(int depth);
    bool showingDetail() const { return !m_pages.isEmpty(); }
    QQuickItem *stack() const { return m_stack; }
    void setStack(QQuickItem *stack);
    QQuickItem *pageParent() const { return m_pageParent; }
    void setPageParent(QQuickItem *item);
    QList<QQuickItem *> pages() const;

    // A screen opened from a list: in regular width it takes the place of
    // what the detail column shows, in compact width it is pushed. `record`,
    // when given, is the record the screen shows: once it is deleted the
    // detail returns to the placeholder (regular) or the stack to its list.
    bool showDetail(const QVariant &component, const QVariantMap &properties, QObject *record);
    bool push(const QVariant &component, const QVariantMap &properties);
    bool pop();
    // Back to the placeholder (regular) or to the list (compact).
    void reset();

    // Forgets every open page without asking the layout to move: the stacks
    // that showed them have been cleared already.
    Q_INVOKABLE void dropPages();
    // Deletes the pages taken off the stacks, once no transition uses them.
    Q_INVOKABLE void purge();

signals:
    void regularChanged();
    void depthChanged();
    void showingDetailChanged();
    void stackChanged();
    void pageParentChanged();
    void pagesChanged();
    // Carried out by the QML host. `replace`: the page takes the place of
    // every page shown before it.
    void detailRequested(QQuickItem *page, bool replace);
    void pushRequested(QQuickItem *page);
    void popRequested();
    void resetRequested();

private:
    QQuickItem *make(const QVariant &component, const QVariantMap &properties);
    void noteOpener(QQuickItem *page);
    void retireAll();
    void watch(QObject *record);
    void recordsChanged();

    bool m_regular = false;
    int m_depth = 0;
    QPointer<QQuickItem> m_stack;
    QPointer<QQuickItem> m_pageParent;
    QList<QPointer<QQuickItem>> m_pages;
    QList<QPointer<QQuickItem>> m_retired;
    // The control that had the keyboard when each page opened: it gets it
    // back when the page is popped.
    QHash<QQuickItem *, QPointer<QQuickItem>> m_openedFrom;
    QHash<QUrl, QQmlComponent *> m_byUrl;
    QPointer<Record> m_shownRecord;
    QMetaObject::Connection m_watch;
};

// The window's navigation state: the open tab, each tab's open pages (one
// NavigationHost per tab) and the full-window covers. Covers belong to the
// window, so a page that opened one can go away under it.
//
// It also owns the window's Escape key: one press closes the innermost open
// popup, sheet or cover (a cover with pages pushed inside it goes back one
// page first), or else goes back one page in the open tab. What holds the
// keyboard inside that popup or page is more inner still: when it takes
// Escape itself (a field putting away what it shows), that is all the key does.
class NavigationModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(int coverCount READ coverCount NOTIFY coversChanged)

public:
    explicit NavigationModel(QObject *parent = nullptr);

    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int index);
    int coverCount() const { return int(m_covers.size()); }

    // The tab's pages, made on first use.
    Q_INVOKABLE NavigationHost *tab(int index);
    // Creates the cover (a popup) for the window and opens it; it closes and
    // destroys itself.
    Q_INVOKABLE QObject *openCover(const QVariant &component, const QVariantMap &properties = {});

    // Creates `component` under `owner` (QML's createObject) and opens it.
    static QObject *createCover(QQmlComponent *component, const QVariantMap &properties, QObject *owner);

    // One step back, as Escape takes it; false when there is nowhere to go.
    Q_INVOKABLE bool back();

    void classBegin() override {}
    void componentComplete() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void currentTabChanged();
    void coversChanged();

private:
    QQuickWindow *window() const;
    QObject *innermostPopup() const;
    bool focusTookEscape(QKeyEvent *key);

    int m_currentTab = 0;
    QHash<int, NavigationHost *> m_tabs;
    QList<QPointer<QObject>> m_covers;
    bool m_offeringEscape = false;
};

// Attached to any item inside a tab: `Navigation.showDetail(page, {shoot: s}, s)`,
// `Navigation.push(page, {...})`, `Navigation.pop()`, `Navigation.canPop`,
// `Navigation.openCover(cover, {...})`. A host is set on the tab's root item
// with `Navigation.host: someHost` and the window's model with
// `Navigation.model: m`; the other items find the nearest one above them.
class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigation is an attached object")
    QML_ATTACHED(Navigation)
    Q_PROPERTY(NavigationHost *host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(NavigationModel *model READ model WRITE setModel NOTIFY modelChanged)
    // True on a page above the bottom of the host's stack: it shows a back button.
    Q_PROPERTY(bool canPop READ canPop NOTIFY canPopChanged)

public:
    explicit Navigation(QObject *parent = nullptr);
    static Navigation *qmlAttachedProperties(QObject *object);

    // The host set on this item, or the nearest one above it.
    NavigationHost *host() const;
    void setHost(NavigationHost *host);
    NavigationModel *model() const;
    void setModel(NavigationModel *model);
    bool canPop() const;

    Q_INVOKABLE bool showDetail(const QVariant &component, const QVariantMap &properties = {},
                                QObject *record = nullptr);
    Q_INVOKABLE bool push(const QVariant &component, const QVariantMap &properties = {});
    Q_INVOKABLE bool pop();
    // A full-window cover for the window this item is in; without a window
    // model (a screen shown alone) it belongs to this item.
    Q_INVOKABLE QObject *openCover(const QVariant &component, const QVariantMap &properties = {});

signals:
    void hostChanged();
    void modelChanged();
    void canPopChanged();

private:
    NavigationHost *resolve() const;
    void track();
    void follow(NavigationHost *host) const;

    QPointer<NavigationHost> m_own;
    QPointer<NavigationModel> m_ownModel;
    mutable QPointer<NavigationHost> m_found;
    mutable QPointer<NavigationHost> m_followed;
    mutable QMetaObject::Connection m_depthConnection;
    mutable QMetaObject::Connection m_stackConnection;
};
