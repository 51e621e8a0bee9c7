#include "Navigation.h"
#include "UiLog.h"

#include "store/ModelContext.h"
#include "store/Record.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

NavigationHost::NavigationHost(QObject *parent) : QObject(parent) {}

void NavigationHost::setRegular(bool regular)
{
    if (m_regular == regular)
        return;
    m_regular = regular;
    emit regularChanged();
}

void NavigationHost::setDepth(int depth)
{
    if (m_depth == depth)
        return;
    m_depth = depth;
    emit depthChanged();
}

void NavigationHost::setStack(QQuickItem *stack)
{
    if (m_stack == stack)
        return;
    m_stack = stack;
    emit stackChanged();
}

bool NavigationHost::showDetail(const QVariant &component, const QVariantMap &properties, QObject *record)
{
    if (!component.isValid())
        return false;
    qCDebug(lcUi) << "show detail" << component << "for" << record;
    watch(record);
    const bool was = showingDetail();
    m_showingDetail = true;
    emit detailRequested(component, properties);
    if (!was)
        emit showingDetailChanged();
    return true;
}

bool NavigationHost::push(const QVariant &component, const QVariantMap &properties)
{
    if (!component.isValid())
        return false;
    emit pushRequested(component, properties);
    return true;
}

bool NavigationHost::pop()
{
    if (m_depth <= 1)
        return false;
    emit popRequested();
    return true;
}

void NavigationHost::reset()
{
    qCDebug(lcUi) << "back to the placeholder";
    watch(nullptr);
    const bool was = showingDetail();
    m_showingDetail = false;
    emit resetRequested();
    if (was)
        emit showingDetailChanged();
}

void NavigationHost::watch(QObject *record)
{
    QObject::disconnect(m_watch);
    m_shownRecord = qobject_cast<Record *>(record);
    if (!m_shownRecord || !m_shownRecord->context())
        return;
    m_watch = connect(m_shownRecord->context(), &ModelContext::didChange, this, &NavigationHost::recordsChanged);
}

void NavigationHost::recordsChanged()
{
    // A removed record stays alive until its deletion is saved, marked deleted.
    if (m_shownRecord && !m_shownRecord->isDeleted())
        return;
    reset();
}

Navigation::Navigation(QObject *parent) : QObject(parent)
{
    // A page is created before its stack adopts it: look again once it moves.
    if (auto *item = qobject_cast<QQuickItem *>(parent))
        connect(item, &QQuickItem::parentChanged, this, [this] {
            m_found = nullptr;
            track();
        });
}

Navigation *Navigation::qmlAttachedProperties(QObject *object) { return new Navigation(object); }

NavigationHost *Navigation::host() const { return resolve(); }

void Navigation::setHost(NavigationHost *host)
{
    if (m_own == host)
        return;
    m_own = host;
    emit hostChanged();
    track();
}

NavigationHost *Navigation::resolve() const
{
    if (m_own)
        return m_own;
    if (m_found)
        return m_found;
    // Pages pushed on a stack are reparented into it, so the nearest host
    // above in the item tree is the tab's own.
    for (QObject *o = parent(); o;) {
        auto *item = qobject_cast<QQuickItem *>(o);
        QObject *next = item && item->parentItem() ? item->parentItem() : o->parent();
        if (o != parent()) {
            if (auto *nav = qobject_cast<Navigation *>(qmlAttachedPropertiesObject<Navigation>(o, false));
                nav && nav->m_own) {
                m_found = nav->m_own;
                return m_found;
            }
        }
        o = next;
    }
    return nullptr;
}

void Navigation::track()
{
    follow(resolve());
    emit canPopChanged();
}

void Navigation::follow(NavigationHost *host) const
{
    if (m_followed == host)
        return;
    QObject::disconnect(m_depthConnection);
    QObject::disconnect(m_stackConnection);
    m_followed = host;
    if (!host)
        return;
    auto *self = const_cast<Navigation *>(this);
    m_depthConnection = connect(host, &NavigationHost::depthChanged, self, &Navigation::canPopChanged);
    m_stackConnection = connect(host, &NavigationHost::stackChanged, self, &Navigation::canPopChanged);
}

bool Navigation::canPop() const
{
    NavigationHost *h = resolve();
    follow(h);
    if (!h)
        return false;
    // Only pages on the host's stack go back: not the list beside the detail
    // column, and not the bottom page (hidden under the others anyway).
    auto *item = qobject_cast<QQuickItem *>(parent());
    QQuickItem *stack = h->stack();
    if (!item || !stack || h->depth() <= 1)
        return false;
    for (QQuickItem *i = item->parentItem(); i; i = i->parentItem())
        if (i == stack)
            return true;
    return false;
}

bool Navigation::showDetail(const QVariant &component, const QVariantMap &properties, QObject *record)
{
    NavigationHost *h = resolve();
    return h && h->showDetail(component, properties, record);
}

bool Navigation::push(const QVariant &component, const QVariantMap &properties)
{
    NavigationHost *h = resolve();
    return h && h->push(component, properties);
}

bool Navigation::pop()
{
    NavigationHost *h = resolve();
    return h && h->pop();
}
