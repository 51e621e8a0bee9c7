#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class Record;

// The navigation surface of one tab: an AdaptiveSplit (list beside a detail in
// regular width, one stack in compact width) or a plain stack. The QML side of
// the host carries out the requests it emits and reports its stack depth.
class NavigationHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool regular READ regular WRITE setRegular NOTIFY regularChanged)
    Q_PROPERTY(int depth READ depth WRITE setDepth NOTIFY depthChanged)
    Q_PROPERTY(bool showingDetail READ showingDetail NOTIFY showingDetailChanged)
    // The stack that pages are pushed on: the detail column in regular width.
    Q_PROPERTY(QQuickItem *stack READ stack WRITE setStack NOTIFY stackChanged)

public:
    explicit NavigationHost(QObject *parent = nullptr);

    bool regular() const { return m_regular; }
    void setRegular(bool regular);
    int depth() const { return m_depth; }
    void setDepth(int depth);
    bool showingDetail() const { return m_shownRecord || m_showingDetail; }
    QQuickItem *stack() const { return m_stack; }
    void setStack(QQuickItem *stack);

    // A screen opened from a list. `record`, when given, is the record the
    // screen shows: once it is deleted the detail returns to the placeholder
    // (regular width) or the stack to its list (compact width).
    bool showDetail(const QVariant &component, const QVariantMap &properties, QObject *record);
    bool push(const QVariant &component, const QVariantMap &properties);
    bool pop();
    // Back to the placeholder (regular) or to the list (compact).
    void reset();

signals:
    void regularChanged();
    void depthChanged();
    void showingDetailChanged();
    void stackChanged();
    // Carried out by the QML host.
    void detailRequested(const QVariant &component, const QVariantMap &properties);
    void pushRequested(const QVariant &component, const QVariantMap &properties);
    void popRequested();
    void resetRequested();

private:
    void watch(QObject *record);
    void recordsChanged();

    bool m_regular = false;
    int m_depth = 0;
    bool m_showingDetail = false;
    QPointer<QQuickItem> m_stack;
    QPointer<Record> m_shownRecord;
    QMetaObject::Connection m_watch;
};

// Attached to any item inside a tab: `Navigation.showDetail(page, {shoot: s}, s)`,
// `Navigation.push(page, {...})`, `Navigation.pop()`, `Navigation.canPop`.
// A host is set on the tab's root item with `Navigation.host: someHost`; the
// other items find the nearest one above them in the item tree.
class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigation is an attached object")
    QML_ATTACHED(Navigation)
    Q_PROPERTY(NavigationHost *host READ host WRITE setHost NOTIFY hostChanged)
    // True on a page above the bottom of the host's stack: it shows a back button.
    Q_PROPERTY(bool canPop READ canPop NOTIFY canPopChanged)

public:
    explicit Navigation(QObject *parent = nullptr);
    static Navigation *qmlAttachedProperties(QObject *object);

    // The host set on this item, or the nearest one above it.
    NavigationHost *host() const;
    void setHost(NavigationHost *host);
    bool canPop() const;

    Q_INVOKABLE bool showDetail(const QVariant &component, const QVariantMap &properties = {},
                                QObject *record = nullptr);
    Q_INVOKABLE bool push(const QVariant &component, const QVariantMap &properties = {});
    Q_INVOKABLE bool pop();

signals:
    void hostChanged();
    void canPopChanged();

private:
    NavigationHost *resolve() const;
    void track();
    void follow(NavigationHost *host) const;

    QPointer<NavigationHost> m_own;
    mutable QPointer<NavigationHost> m_found;
    mutable QPointer<NavigationHost> m_followed;
    mutable QMetaObject::Connection m_depthConnection;
    mutable QMetaObject::Connection m_stackConnection;
};
