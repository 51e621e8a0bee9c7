/*
 * Holds and releases a screen-saver inhibition over the session bus, never blocking on it.
 * inhibit() marks the hold at once and sends an asynchronous Inhibit call. replied() keeps the
 * returned cookie, or sends UnInhibit straight back when release() came first. release() sends
 * UnInhibit for a known cookie, or reparents a still-unanswered call so that its answer ends the
 * hold later. The destructor and aboutToQuit both call release().
 */
#include "IdleInhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcIdle, "lomvu.idle", QtWarningMsg)

namespace {

// Fire-and-forget UnInhibit for `cookie`, dropped silently when there is no bus connection.
void sendUnInhibit(uint cookie)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(IdleInhibitor::service), QString::fromLatin1(IdleInhibitor::path),
        QString::fromLatin1(IdleInhibitor::interface), QStringLiteral("UnInhibit"));
    call << cookie;
    // No reply is needed; the message is queued on the connection at once.
    call.setAutoStartService(false);
    bus.asyncCall(call);
    qCDebug(lcIdle) << "released" << cookie;
}

} // namespace

IdleInhibitor::IdleInhibitor(QObject *parent) : QObject(parent)
{
    // Without an application object, only release() and destruction end the hold.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &IdleInhibitor::release);
}

IdleInhibitor::~IdleInhibitor() { release(); }

void IdleInhibitor::inhibit(const QString &reason)
{
    if (m_held)
        return;
    // Set before the bus check, so a later inhibit() returns early even when no call went out, and
    // release() only clears the flag.
    m_held = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCDebug(lcIdle) << "no session bus";
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                                       QString::fromLatin1(interface), QStringLiteral("Inhibit"));
    const QString app =
        QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Lomvu") : QCoreApplication::applicationName();
    call << app << reason;
    call.setAutoStartService(false);
    // Asynchronous: the GUI never waits on the desktop.
    m_pending = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(m_pending, &QDBusPendingCallWatcher::finished, this, &IdleInhibitor::replied);
}

void IdleInhibitor::replied(QDBusPendingCallWatcher *watcher)
{
    // Deleted in every case, whether its answer is used or not.
    watcher->deleteLater();
    if (watcher != m_pending)
        return;
    m_pending = nullptr;
    // The cookie is the service's uint answer.
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError()) {
        qCDebug(lcIdle) << "inhibit failed:" << reply.error().message();
        return;
    }
    if (!m_held) { // released while the call was on its way
        sendUnInhibit(reply.value());
        return;
    }
    m_cookie = reply.value();
    qCDebug(lcIdle) << "held" << *m_cookie;
}

void IdleInhibitor::release()
{
    if (!m_held)
        return;
    m_held = false;
    if (m_cookie) {
        sendUnInhibit(*m_cookie);
        m_cookie.reset();
        return;
    }
    // Held with neither cookie nor pending call: the Inhibit call failed or was never sent.
    if (!m_pending)
        return;
    // The answer is still on its way: let it end the hold when it comes,
    // even after this object is gone.
    QDBusPendingCallWatcher *pending = m_pending;
    m_pending = nullptr;
    // Cuts replied() off from this call, so the lambda below alone handles its answer.
    disconnect(pending, nullptr, this, nullptr);
    // As a child of this object it would die with it; under the application it outlives it.
    pending->setParent(QCoreApplication::instance());
    connect(pending, &QDBusPendingCallWatcher::finished, pending, [](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (!reply.isError())
            sendUnInhibit(reply.value());
    });
}
