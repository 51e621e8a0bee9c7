#include "QuitSignals.h"

#include "SaveStatus.h"
#include "StoryboardBound.h"
#include "StoryboardPick.h"
#include "services/review/ReviewRunner.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int pipeFds[2] = {-1, -1};
constexpr std::array handled = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int signal)
{
    const int saved = errno;
    const char byte = char(signal);
    // Async-signal-safe; a full pipe means a quit is already on its way.
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], &byte, 1);
    errno = saved;
}
} // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    if (pipeFds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeFds) != 0)
        return;
    ::fcntl(pipeFds[1], F_SETFL, O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : handled)
        if (::sigaction(s, &action, nullptr) != 0)
            return;
    m_notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        if (::read(pipeFds[0], &byte, 1) != 1)
            return;
        emit received(int(byte));
        SaveStatus *status = SaveStatus::ofWindow();
        if (status && status->waitBeforeQuit()) {
            connect(status, &SaveStatus::quitNow, this, &QuitSignals::quit, Qt::UniqueConnection);
            return;
        }
        quit();
    });
}

void QuitSignals::quit()
{
    emit quitting();
    QCoreApplication::quit();
}

QuitSignals::~QuitSignals()
{
    // Back to the default actions: a later signal ends the process at once.
    for (int s : handled)
        ::signal(s, SIG_DFL);
    delete m_notifier;
    m_notifier = nullptr;
    for (int &fd : pipeFds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

int ProcessEnd::finish(int status)
{
    // Pictures no one will see any more, for screens, a PDF or a pick.
    StoryboardBound::stopDecoding();
    m_status = status;
    return status;
}

ProcessEnd::~ProcessEnd()
{
    if (ReviewRunner::pool()->waitForDone(0) && StoryboardPick::pool()->waitForDone(0))
        return;
    // What the skipped ends would still have written (the preferences are
    // written at each change).
    std::fflush(nullptr);
    ::_exit(m_status);
}
