#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testing_support {

// The process may write no file past a few kilobytes while the object lives: a
// write past it fails as on a disk that fills up, on any disk and for any user
// (root included). The write that crosses the limit is taken in part.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes = 4096)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

} // namespace testing_support
