#include "support/TestEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace testing_support {

namespace {

std::string& root()
{
    static std::string folder;
    return folder;
}

// A test may leave a folder it made read-only; the owner can always open it again.
void removeAll()
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (auto i = fs::recursive_directory_iterator(root(), fs::directory_options::skip_permission_denied, error);
         !error && i != fs::recursive_directory_iterator(); i.increment(error)) {
        if (i->is_directory(error))
            fs::permissions(i->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(root(), error);
}

std::string folder(const char* name, mode_t mode)
{
    const std::string path = root() + "/" + name;
    if (::mkdir(path.c_str(), mode) != 0 || ::chmod(path.c_str(), mode) != 0) {
        std::perror(path.c_str());
        std::exit(2);
    }
    return path;
}

} // namespace

void isolateFolders()
{
    if (!root().empty())
        return;
    const char* temp = std::getenv("TMPDIR");
    std::string pattern = std::string(temp && *temp ? temp : "/tmp") + "/aravo-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror(pattern.c_str());
        std::exit(2);
    }
    root() = pattern;
    // Another user may pass through to a test's files, as through the system's
    // temporary folder: tests that open a plan as another user need to.
    ::chmod(root().c_str(), 0755);
    std::atexit(removeAll);
    std::at_quick_exit(removeAll);

    ::setenv("HOME", folder("koti", 0700).c_str(), 1);
    // The configuration, data and cache folders follow the home folder, also in a
    // test that points the home folder elsewhere.
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CACHE_HOME");
    // The runtime folder belongs to the user alone, as the desktop makes it.
    ::setenv("XDG_RUNTIME_DIR", folder("ajo", 0700).c_str(), 1);
    ::setenv("TMPDIR", folder("tmp", 0755).c_str(), 1);
}

} // namespace testing_support
