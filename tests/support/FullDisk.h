#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process can grow past `room` bytes, as on a
// disk that is full (or has only that much room left): writes past it fail
// with EFBIG, which the store reports as a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = room;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { release(); }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    void release()
    {
        if (m_full)
            ::setrlimit(RLIMIT_FSIZE, &m_saved);
        m_full = false;
    }

private:
    rlimit m_saved{};
    bool m_full = true;
};
