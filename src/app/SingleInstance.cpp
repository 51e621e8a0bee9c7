#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// How long a running instance has to take a message, and an idle peer to send one.
constexpr int answerMs = 1000;
const QByteArray acknowledgement = QByteArrayLiteral("ok\n");

QString reason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Room for the socket's own name in a socket address (108 bytes on Linux).
constexpr qsizetype longestFolder = 80;

// Nothing there yet, or a folder of ours (whatever its mode: start() tightens it).
bool freeOrOurs(const QString &folder)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISDIR(st.st_mode) && st.st_uid == getuid();
}
} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

void SingleInstance::serve(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIs(socket->socketDescriptor(), getuid())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // A peer that never finishes its line is dropped.
    QTimer::singleShot(5 * answerMs, socket, [socket] { socket->abort(); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > maxMessage)
                socket->abort();
            return;
        }
        const QByteArray raw = socket->readLine(maxMessage + 1);
        if (!raw.endsWith('\n')) {
            socket->abort();
            return;
        }
        const QString line = QString::fromUtf8(raw).trimmed();
        socket->write(acknowledgement);
        socket->flush();
        socket->disconnectFromServer();
        emit activationRequested();
        if (!line.isEmpty())
            emit urlRequested(line);
    });
}

bool SingleInstance::peerIs(qintptr socketDescriptor, uid_t uid)
{
    struct ucred cred {};
    socklen_t size = sizeof cred;
    if (socketDescriptor < 0 || ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 ||
        size != sizeof cred)
        return false;
    return cred.uid == uid;
}

QString SingleInstance::makePrivateFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("The folder %1 could not be created: %2").arg(folder, reason(errno));
    struct stat st {};
    // lstat: a link planted in our place is not our folder.
    if (::lstat(path.constData(), &st) != 0)
        return QStringLiteral("The folder %1 could not be read: %2").arg(folder, reason(errno));
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("%1 is not a folder.").arg(folder);
    if (st.st_uid != getuid())
        return QStringLiteral("The folder %1 belongs to another user.").arg(folder);
    if ((st.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return QStringLiteral("The folder %1 could not be made private: %2").arg(folder, reason(errno));
    return {};
}

QString SingleInstance::socketFolder(const QString &dataFolder, const QString &tempFolder)
{
    const QString own = dataFolder + QStringLiteral("/run");
    if (QFile::encodeName(own).size() <= longestFolder)
        return own;
    const QString shared = tempFolder + QStringLiteral("/lomvu-%1").arg(getuid());
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString candidate = attempt == 0 ? shared : shared + QStringLiteral("-%1").arg(attempt);
        if (freeOrOurs(candidate))
            return candidate;
    }
    // All taken: start() reports whose the first one is.
    return shared;
}

QString SingleInstance::serverPath()
{
    // Per user, and per data folder so that test profiles do not meet.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString name = QStringLiteral("instance-%1").arg(qHash(data), 0, 16);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString base = runtime.isEmpty() ? socketFolder(data, QDir::tempPath()) : runtime + QStringLiteral("/lomvu");
    return base + u'/' + name;
}

SingleInstance::Start SingleInstance::start(const QString &message)
{
    const QString folder = QFileInfo(serverPath()).absolutePath();
    // The data folder itself may not exist yet on a first start.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.startsWith(data + u'/'))
        QDir().mkpath(data);
    if (const QString why = makePrivateFolder(folder); !why.isEmpty()) {
        m_error = QStringLiteral("Lomvu could not start its single-instance check. ") + why;
        return Start::failed;
    }
    if (listen())
        return Start::listening;
    if (!m_error.isEmpty())
        return Start::failed;
    return forward(message) ? Start::forwarded : Start::failed;
}

bool SingleInstance::listen()
{
    const QString path = serverPath();
    // Ask first: listening replaces a live socket file instead of failing,
    // which would leave two instances side by side.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(300)) {
        probe.abort();
        return false; // someone listens: forward to it
    }
    // Nobody answers: a stale socket from a crashed instance, or none.
    QLocalServer::removeServer(path);
    if (!m_server.listen(path)) {
        m_error = QStringLiteral("Lomvu could not listen on %1: %2").arg(path, m_server.errorString());
        return false;
    }
    return true;
}

bool SingleInstance::forward(const QString &message)
{
    const QString path = serverPath();
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(answerMs)) {
        m_error = QStringLiteral("Lomvu is already running but could not be reached: ") + socket.errorString();
        return false;
    }
    if (!peerIs(socket.socketDescriptor(), getuid())) {
        socket.abort();
        m_error = QStringLiteral("The Lomvu socket %1 belongs to another user; nothing was sent.").arg(path);
        return false;
    }
    QByteArray bytes = message.toUtf8();
    bytes.replace('\n', ' ');
    if (bytes.size() >= maxMessage) {
        m_error = QStringLiteral("The address to open is too long.");
        return false;
    }
    socket.write(bytes + '\n');
    socket.waitForBytesWritten(answerMs);
    QByteArray answer;
    QDeadlineTimer deadline(answerMs);
    while (!answer.endsWith('\n') && !deadline.hasExpired() && socket.state() == QLocalSocket::ConnectedState) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        answer += socket.read(acknowledgement.size() - answer.size());
        if (answer.size() >= acknowledgement.size())
            break;
    }
    answer += socket.read(acknowledgement.size() - answer.size());
    if (answer != acknowledgement) {
        m_error = QStringLiteral("Lomvu is already running but did not answer within a second.");
        return false;
    }
    return true;
}
