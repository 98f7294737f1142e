#include "engine/DataFolderLock.h"
#include "engine/AtomicFile.h"
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace engine {

bool DataFolderLock::sharedByTabs() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;
#endif
}

DataFolderLock::DataFolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec)) {
        std::filesystem::create_directories(folder_, ec);
        if (!std::filesystem::is_directory(folder_, ec)) {
            problem_ = "data folder " + folder_.string() + " cannot be created";
            return;
        }
    }
#ifdef __EMSCRIPTEN__
    // The page asks the browser for its own lock before the game starts; a flock
    // here would only see this tab.
    if (const char* busy = std::getenv("LABIRINTO_DATA_TAKEN"); busy && *busy == '1') {
        state_ = State::Taken;
        return;
    }
    state_ = State::Held;
#else
    const std::filesystem::path file = folder_ / kFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); // a lock needs no write access
    if (fd_ < 0) {
        problem_ = "data folder " + folder_.string() + " is not writable";
        return;
    }
    int r;
    do {
        r = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0) {
        state_ = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        state_ = State::Taken;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // A file system without locks: play on unguarded rather than refuse to start.
    state_ = State::Held;
#endif
}

DataFolderLock::~DataFolderLock() {
    // The file stays: removing it could let a third start lock a fresh file while
    // a second still holds the old one.
    if (fd_ >= 0) ::close(fd_);
}

size_t DataFolderLock::removeLeftovers() const {
    if (state_ != State::Held) return 0;
    return removeTemporaries(folder_);
}

} // namespace engine
