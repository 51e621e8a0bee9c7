#include "Navigation.h"
#include "FocusReturn.h"
#include "UiLog.h"
#include "WindowOverlay.h"

#include "store/ModelContext.h"
#include "store/Record.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QtQml/qqml.h>
#include <utility>

namespace {

// A page popped is hidden before it goes: deleted while shown, it would tell
// a screen reader it is shown from its own destructor, half gone already.
void hideAndDelete(QQuickItem *page)
{
    if (!page)
        return;
    page->setVisible(false);
    page->deleteLater();
}

} // namespace

NavigationHost::NavigationHost(QObject *parent) : QObject(parent) {}

NavigationHost::~NavigationHost()
{
    // The pages are ours whatever item shows them. The host goes with its
    // tree, whose teardown the bus hears nothing of.
    for (const QPointer<QQuickItem> &page : std::as_const(m_pages))
        delete page.data();
    for (const QPointer<QQuickItem> &page : std::as_const(m_retired))
        delete page.data();
}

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

void NavigationHost::setPageParent(QQuickItem *item)
{
    if (m_pageParent == item)
        return;
    m_pageParent = item;
    emit pageParentChanged();
}

QList<QQuickItem *> NavigationHost::pages() const
{
    QList<QQuickItem *> out;
    for (const QPointer<QQuickItem> &page : m_pages)
        if (page)
            out.append(page);
    return out;
}

QQuickItem *NavigationHost::make(const QVariant &component, const QVariantMap &properties)
{
    auto *c = qobject_cast<QQmlComponent *>(component.value<QObject *>());
    if (!c) {
        // A page named by its file.
        const QUrl url = component.typeId() == QMetaType::QUrl ? component.toUrl() : QUrl(component.toString());
        QQmlEngine *engine = qmlEngine(this);
        if (url.isEmpty() || !engine)
            return nullptr;
        c = m_byUrl.value(url);
        if (!c) {
            c = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, this);
            m_byUrl.insert(url, c);
        }
    }
    if (!c->isReady()) {
        qCWarning(lcUi) << "cannot open page:" << c->errorString();
        return nullptr;
    }
    // A page made from a file takes the context of the item it belongs to:
    // it goes quietly with that item, its bindings no longer evaluated.
    QQmlContext *context = c->creationContext();
    if (!context && m_pageParent)
        context = qmlContext(m_pageParent);
    if (!context)
        context = qmlContext(this);
    if (!context)
        context = c->engine()->rootContext();
    QObject *made = c->beginCreate(context);
    auto *page = qobject_cast<QQuickItem *>(made);
    if (!page) {
        if (made)
            c->completeCreate();
        delete made;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    page->setParent(m_pageParent ? static_cast<QObject *>(m_pageParent.data()) : this);
    page->setParentItem(m_pageParent);
    c->setInitialProperties(page, properties);
    c->completeCreate();
    return page;
}

void NavigationHost::noteOpener(QQuickItem *page)
{
    QQuickWindow *window = page->window();
    m_openedFrom.insert(page, window ? window->activeFocusItem() : nullptr);
    connect(page, &QObject::destroyed, this, [this, page] { m_openedFrom.remove(page); });
}

bool NavigationHost::showDetail(const QVariant &component, const QVariantMap &properties, QObject *record)
{
    QQuickItem *page = make(component, properties);
    if (!page)
        return false;
    qCDebug(lcUi) << "show detail" << page << "for" << record;
    const bool was = showingDetail();
    watch(record);
    if (m_regular)
        retireAll();
    noteOpener(page);
    m_pages.append(page);
    emit pagesChanged();
    emit detailRequested(page, m_regular);
    if (!was)
        emit showingDetailChanged();
    return true;
}

bool NavigationHost::push(const QVariant &component, const QVariantMap &properties)
{
    QQuickItem *page = make(component, properties);
    if (!page)
        return false;
    const bool was = showingDetail();
    noteOpener(page);
    m_pages.append(page);
    emit pagesChanged();
    emit pushRequested(page);
    if (!was)
        emit showingDetailChanged();
    return true;
}

bool NavigationHost::pop()
{
    if (m_depth <= 1)
        return false;
    // A page pushed on the stack directly (not through here) is popped all the same.
    const bool had = !m_pages.isEmpty();
    QPointer<QQuickItem> opener;
    QPointer<QQuickItem> popped;
    if (had) {
        popped = m_pages.last();
        opener = m_openedFrom.take(popped);
        m_retired.append(m_pages.takeLast());
        if (m_pages.isEmpty())
            watch(nullptr);
        emit pagesChanged();
    }
    emit popRequested();
    if (had && m_pages.isEmpty())
        emit showingDetailChanged();
    FocusReturn::afterPop(m_stack, popped, opener);
    return true;
}

void NavigationHost::reset()
{
    qCDebug(lcUi) << "back to the placeholder";
    const bool was = showingDetail();
    watch(nullptr);
    retireAll();
    emit pagesChanged();
    emit resetRequested();
    if (was)
        emit showingDetailChanged();
}

void NavigationHost::dropPages()
{
    if (m_pages.isEmpty())
        return;
    watch(nullptr);
    retireAll();
    emit pagesChanged();
    emit showingDetailChanged();
}

void NavigationHost::retireAll()
{
    m_retired.append(m_pages);
    m_pages.clear();
}

void NavigationHost::purge()
{
    const QList<QPointer<QQuickItem>> retired = std::exchange(m_retired, {});
    for (const QPointer<QQuickItem> &page : retired)
        hideAndDelete(page);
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

NavigationModel::NavigationModel(QObject *parent) : QObject(parent) {}

void NavigationModel::setCurrentTab(int index)
{
    if (m_currentTab == index)
        return;
    m_currentTab = index;
    emit currentTabChanged();
}

NavigationHost *NavigationModel::tab(int index)
{
    NavigationHost *&host = m_tabs[index];
    if (!host) {
        host = new NavigationHost(this);
        QQmlEngine::setObjectOwnership(host, QQmlEngine::CppOwnership);
        // The pages it makes go with the window's tree.
        if (QQmlContext *context = qmlContext(this))
            QQmlEngine::setContextForObject(host, context);
    }
    return host;
}

QObject *NavigationModel::createCover(QQmlComponent *component, const QVariantMap &properties, QObject *owner)
{
    if (!component || !component->isReady()) {
        if (component)
            qCWarning(lcUi) << "cannot open cover:" << component->errorString();
        return nullptr;
    }
    QObject *cover = nullptr;
    QMetaObject::invokeMethod(component, "createObject", Q_RETURN_ARG(QObject *, cover), Q_ARG(QObject *, owner),
                              Q_ARG(QVariantMap, properties));
    if (cover)
        QMetaObject::invokeMethod(cover, "open");
    return cover;
}

QObject *NavigationModel::openCover(const QVariant &component, const QVariantMap &properties)
{
    // The root view's item owns it: the cover outlives any page, and goes
    // with the tree when the language rebuilds it.
    QObject *cover = createCover(qobject_cast<QQmlComponent *>(component.value<QObject *>()), properties,
                                 parent() ? parent() : this);
    if (!cover)
        return nullptr;
    m_covers.append(cover);
    connect(cover, &QObject::destroyed, this, [this] {
        m_covers.removeIf([](const QPointer<QObject> &c) { return c.isNull(); });
        emit coversChanged();
    });
    emit coversChanged();
    return cover;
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

void Navigation::setModel(NavigationModel *model)
{
    if (m_ownModel == model)
        return;
    m_ownModel = model;
    emit modelChanged();
}

NavigationModel *Navigation::model() const
{
    for (QObject *o = parent(); o;) {
        if (auto *nav = qobject_cast<Navigation *>(qmlAttachedPropertiesObject<Navigation>(o, false));
            nav && nav->m_ownModel)
            return nav->m_ownModel;
        auto *item = qobject_cast<QQuickItem *>(o);
        o = item && item->parentItem() ? item->parentItem() : o->parent();
    }
    return nullptr;
}

QObject *Navigation::openCover(const QVariant &component, const QVariantMap &properties)
{
    if (NavigationModel *m = model())
        return m->openCover(component, properties);
    return NavigationModel::createCover(qobject_cast<QQmlComponent *>(component.value<QObject *>()), properties,
                                        parent());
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

namespace {

constexpr int closeOnEscape = 0x10; // Popup.CloseOnEscape

} // namespace

void NavigationModel::componentComplete()
{
    // The key reaches the focused item, not the window, when shortcuts are
    // looked up: only the application sees both on their way.
    QCoreApplication::instance()->installEventFilter(this);
}

QQuickWindow *NavigationModel::window() const
{
    auto *root = qobject_cast<QQuickItem *>(parent());
    return root ? root->window() : nullptr;
}

QObject *NavigationModel::innermostPopup() const
{
    QQuickItem *overlay = windowOverlay(window());
    if (!overlay)
        return nullptr;
    // Drawn last is on top: the highest z, then the latest among equals.
    QObject *top = nullptr;
    qreal topZ = 0;
    for (QQuickItem *item : overlay->childItems()) {
        QObject *popup = item->parent();
        if (!item->isVisible() || !popup || !popup->inherits("QQuickPopup") || popup->inherits("QQuickToolTip"))
            continue;
        if (!top || item->z() >= topZ) {
            top = popup;
            topZ = item->z();
        }
    }
    return top;
}

bool NavigationModel::back()
{
    if (QObject *popup = innermostPopup()) {
        // A cover with pages pushed inside goes back one page.
        if (popup->metaObject()->indexOfMethod("back()") >= 0) {
            QVariant wentBack;
            QMetaObject::invokeMethod(popup, "back", Q_RETURN_ARG(QVariant, wentBack));
            if (wentBack.toBool())
                return true;
        }
        if (!(popup->property("closePolicy").toInt() & closeOnEscape))
            return true; // it must be closed by its own buttons; nothing under it moves
        QMetaObject::invokeMethod(popup, popup->inherits("QQuickDialog") ? "reject" : "close");
        return true;
    }
    NavigationHost *host = m_tabs.value(m_currentTab);
    return host && host->pop();
}

bool NavigationModel::focusTookEscape(QKeyEvent *key)
{
    QQuickWindow *w = window();
    QPointer<QQuickItem> focus = w ? w->activeFocusItem() : nullptr;
    if (!focus)
        return false;
    // The popup holding the keyboard, if any: a popup opened over it (a
    // combo box's list) is more inner than the control that opened it.
    QQuickItem *popupItem = nullptr;
    for (QQuickItem *item = focus; item && !popupItem; item = item->parentItem())
        if (item->inherits("QQuickPopupItem"))
            popupItem = item;
    QObject *popup = innermostPopup();
    if (popup != (popupItem ? popupItem->parent() : nullptr))
        return false;
    // The item and those around it, as the window would deliver the key, up
    // to the popup, whose own item would close it.
    const QScopedValueRollback offering(m_offeringEscape, true);
    for (QPointer<QQuickItem> item = focus.data(); item && item != popupItem; item = item->parentItem()) {
        key->accept();
        QCoreApplication::sendEvent(item, key);
        if (key->isAccepted())
            return true;
    }
    return false;
}

bool NavigationModel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    if (m_offeringEscape)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    auto *item = qobject_cast<QQuickItem *>(watched);
    QQuickWindow *target = item ? item->window() : qobject_cast<QQuickWindow *>(watched);
    if (!target || target != window())
        return QObject::eventFilter(watched, event);
    const NavigationHost *host = m_tabs.value(m_currentTab);
    if (!innermostPopup() && !(host && host->depth() > 1))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken here, so that no popup's own Escape shortcut closes it (with
        // two open, that would be the one beneath).
        event->accept();
        return true;
    }
    if (!focusTookEscape(key) && !back())
        return false;
    event->accept();
    return true;
}
