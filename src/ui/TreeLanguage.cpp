/*
 * Keeps the key that the window's tree is built for in step with the stored app language, holding
 * a change back while the user is busy. Every path reaches follow through a queued call: a stored
 * change, pick, or a watched window change. If the stored language equals the key, any wait ends;
 * if it was not picked and the user is busy, AppLanguage is told to show the old key, waiting is
 * set and the windows are watched. Otherwise apply sets the new key and installs Qt's texts for
 * it.
 */
#include "TreeLanguage.h"
#include "WindowOverlay.h"

#include "AppLanguage.h"
#include "Preferences.h"
#include "QtTexts.h"
#include "ShownLanguage.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <utility>

namespace {
// A popup's item is parented to its QQuickPopup object; tool tips are not counted as busy.
bool isPopupItem(QQuickItem *item)
{
    QObject *popup = item->parent();
    return popup && popup->inherits("QQuickPopup") && !popup->inherits("QQuickToolTip");
}

// Read-only text fields do not count as taking typing.
bool takesTyping(QQuickItem *item)
{
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) &&
           !item->property("readOnly").toBool();
}

// Hidden windows and windows that are not Qt Quick windows are skipped.
QList<QQuickWindow *> shownWindows()
{
    QList<QQuickWindow *> out;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(w); quick && quick->isVisible())
            out.append(quick);
    return out;
}
} // namespace

TreeLanguage::TreeLanguage(QObject *parent) : QObject(parent), m_key(Preferences::instance().appLanguage())
{
    QtTexts::apply(AppLanguage::resolved());
    // Queued, so follow runs only after the event that stored the language has returned.
    connect(&Preferences::instance(), &Preferences::appLanguageChanged, this, &TreeLanguage::follow,
            Qt::QueuedConnection);
}

TreeLanguage::~TreeLanguage()
{
    // Drops the watches and the held-back language, so AppLanguage no longer reports the old one
    // as shown.
    unwatch();
    AppLanguage::setShown(std::nullopt);
}

void TreeLanguage::pick(const QString &language)
{
    m_picked = true;
    Preferences::instance().setAppLanguage(language);
    // Also when the stored language is already this one but still waits.
    QMetaObject::invokeMethod(this, &TreeLanguage::follow, Qt::QueuedConnection);
}

bool TreeLanguage::userIsBusy()
{
    for (QQuickWindow *window : shownWindows()) {
        if (takesTyping(window->activeFocusItem()))
            return true;
        if (QQuickItem *overlay = windowOverlay(window))
            for (QQuickItem *item : overlay->childItems())
                if (item->isVisible() && isPopupItem(item))
                    return true;
    }
    return false;
}

void TreeLanguage::follow()
{
    m_recheckQueued = false;
    const QString now = Preferences::instance().appLanguage();
    // Taken and reset here, so a later change stored by anything else waits again.
    const bool picked = std::exchange(m_picked, false);
    if (now == m_key) {
        // Back to the language shown (or already there): nothing waits.
        unwatch();
        AppLanguage::setShown(std::nullopt);
        setWaiting(false);
        return;
    }
    if (!picked && userIsBusy()) {
        // The window goes on in the language it shows until the user is done.
        AppLanguage::setShown(m_key);
        setWaiting(true);
        watch();
        return;
    }
    apply(now);
}

void TreeLanguage::apply(const QString &language)
{
    unwatch();
    AppLanguage::setShown(std::nullopt);
    m_key = language;
    // Before the rebuild, so the new tree's dialogs read Qt's texts in the new language.
    QtTexts::apply(AppLanguage::resolved());
    setWaiting(false);
    emit keyChanged();
}

void TreeLanguage::setWaiting(bool waiting)
{
    if (m_waiting == waiting)
        return;
    m_waiting = waiting;
    emit waitingChanged();
}

void TreeLanguage::watch()
{
    // Starts from nothing so that repeated waits never stack duplicate connections.
    unwatch();
    for (QQuickWindow *window : shownWindows()) {
        m_watches.append(connect(window, &QQuickWindow::activeFocusItemChanged, this, &TreeLanguage::recheckSoon));
        m_watches.append(connect(window, &QWindow::visibleChanged, this, &TreeLanguage::recheckSoon));
        QQuickItem *overlay = windowOverlay(window);
        if (!overlay)
            continue;
        m_watches.append(connect(overlay, &QQuickItem::childrenChanged, this, &TreeLanguage::recheckSoon));
        // A popup closing hides its item under the overlay, which may end the wait.
        for (QQuickItem *item : overlay->childItems())
            m_watches.append(connect(item, &QQuickItem::visibleChanged, this, &TreeLanguage::recheckSoon));
    }
}

void TreeLanguage::unwatch()
{
    for (const QMetaObject::Connection &c : std::as_const(m_watches))
        disconnect(c);
    m_watches.clear();
}

void TreeLanguage::recheckSoon()
{
    // After the event that closed a sheet has returned, never inside its handler.
    if (std::exchange(m_recheckQueued, true))
        return;
    QMetaObject::invokeMethod(this, &TreeLanguage::follow, Qt::QueuedConnection);
}
