// Every test program runs with a home folder of its own: a temporary folder,
// made before anything else of the program runs and removed when it ends.
// What the application keeps in its own folders (QStandardPaths puts them in
// the home folder, under ~/.qttest in its test mode), what it saves to the
// home folder by default, and what a program the test starts writes there,
// never reach the home folder of whoever runs the tests.
//
// It is compiled into each test program itself, not into a support library:
// nothing refers to it, and a linker takes from a library only what is
// referred to.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

class TestHome {
public:
    TestHome()
    {
        // A test program started by another (a second instance, a child that
        // dies) shares the home of the one that started it.
        const char *inherited = std::getenv("LOMVU_TEST_HOME");
        const char *home = std::getenv("HOME");
        if (inherited && home && std::string(inherited) == home)
            return;
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/lomvu-test-home-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            return;
        m_path = pattern;
        ::setenv("HOME", m_path.c_str(), 1);
        ::setenv("LOMVU_TEST_HOME", m_path.c_str(), 1);
        // The folders the XDG variables name would otherwise win over the home folder.
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            ::unsetenv(name);
    }
    ~TestHome()
    {
        // Only the program that made it removes it: not a child that forked from it.
        if (m_path.empty() || ::getpid() != m_owner)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

private:
    std::string m_path;
    pid_t m_owner = ::getpid();
};

const TestHome home;

} // namespace
