#include "SingleInstance.h"

#include <QLocalSocket>
#include <QStandardPaths>
#include <unistd.h>

SingleInstance::SingleInstance(QObject *parent) : QObject(parent)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QString line = QString::fromUtf8(socket->readLine()).trimmed();
                emit activationRequested();
                if (!line.isEmpty())
                    emit urlRequested(QUrl(line));
                socket->disconnectFromServer();
            });
        }
    });
}

QString SingleInstance::serverName()
{
    // Per user, and per data folder so that test profiles do not meet.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QStringLiteral("lomvu-%1-%2").arg(getuid()).arg(qHash(data), 0, 16);
}

bool SingleInstance::forward(const QString &message)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(500))
        return false;
    socket.write(message.toUtf8() + '\n');
    socket.waitForBytesWritten(1000);
    socket.waitForDisconnected(1000);
    return true;
}

bool SingleInstance::listen()
{
    // Ask first: listening with access options replaces a live socket file
    // instead of failing, which would leave two instances on one store.
    QLocalSocket probe;
    probe.connectToServer(serverName());
    if (probe.waitForConnected(300)) {
        probe.abort();
        return false;
    }
    // Nobody answers: a stale socket from a crashed instance, or none.
    QLocalServer::removeServer(serverName());
    return m_server.listen(serverName());
}
