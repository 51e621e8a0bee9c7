#pragma once

#include "L.h"

#include <QFileSystemWatcher>
#include <QLocalServer>
#include <QObject>
#include <QUrl>
#include <memory>
#include <optional>
#include <sys/types.h>

// One running instance per user and data folder. A second launch hands its
// URL argument (if any) to the running one over a local socket and exits.
// The socket lives in a folder only this user can enter, and both ends check
// that the other one runs as the same user. The instance that listens also
// holds a lock file beside the socket: once its window has closed it stops
// listening, but work still stopping may hold the process a moment longer,
// and a launch meanwhile waits for that process to end (a second window
// would open the same store beside it).
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Start { listening, forwarded, failed };
    // The longest message a peer may send, in bytes (a URL or a file path).
    static constexpr qint64 maxMessage = 64 * 1024;

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Listens, or, when another instance already listens, hands `message` to
    // it. `failed` (with errorString()) when neither worked: the folder cannot
    // be made private, the socket cannot listen, or the running instance did
    // not answer within a second.
    Start start(const QString &message);
    // Why it failed, in the app's language.
    QString errorString() const { return m_error.text(); }
    // Later launches no longer hand over to this one, but wait for its
    // process to end. Done when the event loop ends.
    void stopListening();
    // The lock is let go when the process ends, not when this object does:
    // the process may outlive it while work stops.
    void keepLockUntilExit() { m_keepLock = true; }
    // How long a launch waits for an instance that is closing.
    static constexpr int closingWaitMs = 10000;

    // The socket's full path: in XDG_RUNTIME_DIR when it names a folder of
    // this user's short enough for a socket address, else in a folder of the
    // data folder (see socketFolder()).
    // Empty when no folder could be had (`error` then holds errno, and `why`
    // says what failed).
    static QString serverPath(int *error = nullptr, L *why = nullptr);
    // The socket's folder without a runtime folder. The data folder is the
    // user's own, so no other user can take the name first. Only when its
    // path is too long for a socket address does the socket go to the
    // temporary folder, into a folder of a random name that only this user
    // can create (so no name planted there can be in the way); its path is
    // kept in the data folder, where later launches find it. Empty (and
    // `error` set to errno, `why` naming the folder or file that failed)
    // when that folder cannot be had.
    static QString socketFolder(const QString &dataFolder, const QString &tempFolder, int *error = nullptr,
                                L *why = nullptr);
    // Whether the process at the other end of a connected local socket runs
    // as `uid`.
    static bool peerIs(qintptr socketDescriptor, uid_t uid);
    // Makes `folder` (or checks that it is) a folder owned by this user that
    // nobody else can enter. Returns the reason when it is not.
    static std::optional<L> makePrivateFolder(const QString &folder);

signals:
    // A later launch asked to open this URL, as it wrote it (empty: just
    // show the window).
    void urlRequested(const QString &url);
    void activationRequested();

private:
    // Finds the socket's path and makes its folder; why not, when it cannot.
    std::optional<L> prepare();
    // Takes the lock without waiting: true when taken, false when another
    // instance holds it, nothing (with m_error) when it cannot be used.
    std::optional<bool> lock();
    bool listen();
    // Follows the socket's folder, so that a socket removed while running is made again.
    void watch();
    void recover();
    // `connected` tells whether anyone listened.
    bool forward(const QString &message, bool *connected = nullptr);
    void serve(class QLocalSocket *socket);

    QLocalServer m_server;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    // The socket this launch listens on or forwards to, found once.
    QString m_path;
    L m_error;
    int m_lock = -1;
    bool m_keepLock = false;
    bool m_stopped = false;
};
