#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// How long a running instance has to take a message, and an idle peer to send one.
constexpr int answerMs = 1000;
const QByteArray acknowledgement = QByteArrayLiteral("ok\n");

QString reason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Both halves with "%1" and "%2" filled at once (a path may hold a "%").
L filled(const L &text, const QString &a, const QString &b = {})
{
    return b.isNull() ? L(text.en.arg(a), text.pt.arg(a)) : L(text.en.arg(a, b), text.pt.arg(a, b));
}

const L noFile("the file %1 could not be used (%2)", "não foi possível usar o ficheiro %1 (%2)");
const L check("Lomvu could not start its single-instance check: ",
              "O Lomvu não conseguiu iniciar a verificação de instância única: ");

// Room for the socket's own name in a socket address (108 bytes on Linux).
constexpr qsizetype longestFolder = 80;

// A folder of ours that nobody else can enter, not a link to one.
bool isPrivateFolderOfOurs(const QByteArray &folder)
{
    struct stat st {};
    return ::lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & 077) == 0;
}

// The fallback folder under `tempFolder`, kept in a file of the data folder:
// the one named there while it is still ours and private, else a new one.
// The file is locked meanwhile, so launches at the same moment agree.
QString sharedSocketFolder(const QString &dataFolder, const QString &tempFolder, int *error, L *why)
{
    auto failWith = [error, why](int code, const L &what, const QString &path) {
        if (error)
            *error = code;
        if (why)
            *why = filled(what, path, reason(code));
        return QString();
    };
    const L noFolder("no private folder could be made in %1 (%2)",
                     "não foi possível criar uma pasta privada em %1 (%2)");
    if (!QDir().mkpath(dataFolder))
        return failWith(errno ? errno : EACCES, noFolder, dataFolder);
    const QString pointerPath = dataFolder + QStringLiteral("/run-folder");
    const QByteArray pointer = QFile::encodeName(pointerPath);
    const int fd = ::open(pointer.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return failWith(errno, noFile, pointerPath);
    const auto closing = qScopeGuard([fd] { ::close(fd); }); // also releases the lock
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return failWith(errno, noFile, pointerPath);
    QByteArray named(4096, '\0');
    const ssize_t n = ::pread(fd, named.data(), size_t(named.size()), 0);
    named.truncate(n > 0 ? qsizetype(n) : 0);
    if (!named.isEmpty() && isPrivateFolderOfOurs(named))
        return QFile::decodeName(named);
    // mkdtemp makes a name nobody had and a folder only we can enter.
    QByteArray fresh = QFile::encodeName(tempFolder + QStringLiteral("/lomvu-XXXXXX"));
    if (!::mkdtemp(fresh.data()))
        return failWith(errno, noFolder, tempFolder);
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, fresh.constData(), size_t(fresh.size()), 0) != fresh.size()) {
        const int code = errno ? errno : EIO;
        ::rmdir(fresh.constData());
        return failWith(code, noFile, pointerPath);
    }
    return QFile::decodeName(fresh);
}

// Whether XDG_RUNTIME_DIR names a folder of ours we may write in. One that is
// missing, not a folder, or another user's (after su, which keeps the
// caller's environment) is as good as none.
bool isUsableRuntimeFolder(const QString &folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return false;
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           ::access(path.constData(), W_OK | X_OK) == 0;
}
} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
    // Nothing answers a launch once the event loop has ended.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SingleInstance::stopListening);
}

SingleInstance::~SingleInstance()
{
    // A lock kept stays with the process: the kernel lets it go at the end.
    if (m_lock >= 0 && !m_keepLock)
        ::close(m_lock);
}

void SingleInstance::stopListening()
{
    m_stopped = true;
    m_watcher.reset();
    m_server.close();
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

std::optional<L> SingleInstance::makePrivateFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return filled(L("the folder %1 could not be made (%2)", "não foi possível criar a pasta %1 (%2)"), folder,
                      reason(errno));
    struct stat st {};
    // lstat: a link planted in our place is not our folder.
    if (::lstat(path.constData(), &st) != 0)
        return filled(L("the folder %1 could not be read (%2)", "não foi possível ler a pasta %1 (%2)"), folder,
                      reason(errno));
    if (!S_ISDIR(st.st_mode))
        return filled(L("%1 is not a folder", "%1 não é uma pasta"), folder);
    if (st.st_uid != getuid())
        return filled(L("the folder %1 belongs to another user", "a pasta %1 pertence a outro utilizador"), folder);
    if ((st.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return filled(
            L("the folder %1 could not be made private (%2)", "não foi possível tornar a pasta %1 privada (%2)"),
            folder, reason(errno));
    return std::nullopt;
}

QString SingleInstance::socketFolder(const QString &dataFolder, const QString &tempFolder, int *error, L *why)
{
    const QString own = dataFolder + QStringLiteral("/run");
    if (QFile::encodeName(own).size() <= longestFolder)
        return own;
    return sharedSocketFolder(dataFolder, tempFolder, error, why);
}

QString SingleInstance::serverPath(int *error, L *why)
{
    // Per user, and per data folder so that test profiles do not meet.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString name = QStringLiteral("instance-%1").arg(qHash(data), 0, 16);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString inRuntime = runtime + QStringLiteral("/lomvu");
    // A runtime folder too long for a socket address is passed over as the data folder's own is.
    const QString base = isUsableRuntimeFolder(runtime) && QFile::encodeName(inRuntime).size() <= longestFolder
                             ? inRuntime
                             : socketFolder(data, QDir::tempPath(), error, why);
    return base.isEmpty() ? QString() : base + u'/' + name;
}

SingleInstance::Start SingleInstance::start(const QString &message)
{
    if (const auto why = prepare()) {
        m_error = check + *why + L::both(QStringLiteral("."));
        return Start::failed;
    }
    const QDeadlineTimer closing(closingWaitMs);
    for (;;) {
        m_error = {};
        const std::optional<bool> locked = lock();
        if (!locked)
            return Start::failed;
        if (*locked) {
            if (listen()) {
                watch();
                return Start::listening;
            }
            if (!m_error.en.isEmpty())
                return Start::failed;
            // Someone listens without the lock: an earlier version of Lomvu.
            return forward(message) ? Start::forwarded : Start::failed;
        }
        bool connected = false;
        if (forward(message, &connected))
            return Start::forwarded;
        if (connected)
            return Start::failed;
        // Locked, and nobody listens: the instance is closing (or just
        // starting, before it listens).
        if (closing.hasExpired()) {
            m_error = L("Lomvu is still closing; try again in a moment.",
                        "O Lomvu ainda está a fechar; tenta de novo daqui a pouco.");
            return Start::failed;
        }
        QThread::msleep(50);
    }
}

std::optional<bool> SingleInstance::lock()
{
    if (m_lock < 0) {
        const QString path = m_path + QStringLiteral(".lock");
        m_lock = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_lock < 0) {
            m_error = check + filled(noFile, path, reason(errno)) + L::both(QStringLiteral("."));
            return std::nullopt;
        }
    }
    int result = 0;
    do
        result = ::flock(m_lock, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

std::optional<L> SingleInstance::prepare()
{
    L why;
    m_path = serverPath(nullptr, &why);
    if (m_path.isEmpty())
        return why;
    const QString folder = QFileInfo(m_path).absolutePath();
    // The data folder itself may not exist yet on a first start.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.startsWith(data + u'/'))
        QDir().mkpath(data);
    return makePrivateFolder(folder);
}

void SingleInstance::watch()
{
    // Made only by the instance that listens: a launch that hands over ends at once.
    if (!m_watcher) {
        m_watcher = std::make_unique<QFileSystemWatcher>();
        connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, &SingleInstance::recover);
    }
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_watcher->addPath(QFileInfo(m_path).absolutePath());
}

void SingleInstance::recover()
{
    if (m_stopped)
        return;
    struct stat st {};
    if (::lstat(QFile::encodeName(m_path).constData(), &st) == 0 && S_ISSOCK(st.st_mode))
        return;
    // Our socket is gone (a cleaner of the temporary folder took it, or its
    // folder): listen again where later launches will look, so that they
    // hand over instead of starting beside this one.
    m_server.close();
    // When that fails too, a later launch starts a window of its own.
    if (prepare() || !listen())
        return;
    watch();
}

bool SingleInstance::listen()
{
    const QString &path = m_path;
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
        m_error = filled(L("Lomvu could not start its single-instance check: it cannot listen on %1 (%2).",
                           "O Lomvu não conseguiu iniciar a verificação de instância única: não consegue escutar em "
                           "%1 (%2)."),
                         path, m_server.errorString());
        return false;
    }
    return true;
}

bool SingleInstance::forward(const QString &message, bool *connected)
{
    const QString &path = m_path;
    QLocalSocket socket;
    socket.connectToServer(path);
    const bool reached = socket.waitForConnected(answerMs);
    if (connected)
        *connected = reached;
    if (!reached) {
        m_error = filled(L("Lomvu is already running but could not be reached (%1).",
                           "O Lomvu já está aberto, mas não foi possível contactá-lo (%1)."),
                         socket.errorString());
        return false;
    }
    if (!peerIs(socket.socketDescriptor(), getuid())) {
        socket.abort();
        m_error = filled(L("The Lomvu socket %1 belongs to another user; nothing was sent.",
                           "O socket do Lomvu %1 pertence a outro utilizador; nada foi enviado."),
                         path);
        return false;
    }
    QByteArray bytes = message.toUtf8();
    bytes.replace('\n', ' ');
    if (bytes.size() >= maxMessage) {
        m_error = L("The address to open is too long.", "O endereço a abrir é demasiado longo.");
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
        m_error = L("Lomvu is already running but did not answer within a second.",
                    "O Lomvu já está aberto, mas não respondeu no espaço de um segundo.");
        return false;
    }
    return true;
}
