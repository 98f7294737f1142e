/*
 * Replaces files whole through a uniquely named neighbour, reads them back, sets damaged ones
 * aside and clears leftovers. Making and recognising temporary names rest on the same mark, suffix
 * length and letters. Each successful replacement, move or clean-up that changed something ends in
 * BrowserStorage::persist().
 */
#include "engine/AtomicFile.h"
#include "engine/BrowserStorage.h"
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

// Changing any of these three leaves temporaries made under the old pattern unrecognised by
// removeTemporaries().
constexpr std::string_view kTemporaryMark = ".labirinto-tmp-";
constexpr size_t kSuffixLength = 8;
constexpr std::string_view kSuffixLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

// Must run right after the failing call, before another one changes errno.
std::string errnoText() { return std::generic_category().message(errno); }

// Not the game's random source: the names must not change what a seed plays.
std::string freshSuffix() {
    static std::atomic<unsigned> counter{0};
    static const uint64_t base = [] {
        std::random_device device;
        return (uint64_t(device()) << 32) ^ device() ^ uint64_t(::getpid());
    }();
    // The base is drawn once per process and the counter steps atomically, so threads calling
    // together mix from different seeds.
    std::mt19937_64 mix(base + 0x9e3779b97f4a7c15ull * ++counter);
    std::string s;
    for (size_t i = 0; i < kSuffixLength; ++i) s += kSuffixLetters[mix() % kSuffixLetters.size()];
    return s;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part: if 4 of 10 bytes go, the loop continues with the other 6. An
        // interrupted call is repeated; a result of 0 counts as failure, so the loop cannot spin.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// A bare file name has an empty parent path, which open() would refuse, so "." stands for it.
std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// After a rename the folder's entry must reach the disk too, or a power cut can
// bring the old file back. The file is in place by then, so a folder that cannot
// be synced (some file systems refuse) is no failure of the write.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A count, not a flag, so overlapping instances keep the disk full until the last one is gone.
std::atomic<int> g_fullDisks{0};

} // namespace

SimulatedFullDisk::SimulatedFullDisk() { ++g_fullDisks; }
SimulatedFullDisk::~SimulatedFullDisk() { --g_fullDisks; }
bool SimulatedFullDisk::active() { return g_fullDisks > 0; }

int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& made, std::string* error) {
    const std::filesystem::path folder = folderOf(target);
    const std::string name = target.filename().string() + std::string(kTemporaryMark);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = folder / (name + freshSuffix());
        // O_EXCL makes the check and the creation one step, so an existing file is never opened.
        // Only a taken name is retried; other errors end the search at once.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            made = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            if (error) *error = "cannot create " + candidate.string() + ": " + errnoText();
            return -1;
        }
    }
    if (error) *error = "cannot find a free temporary name beside " + target.string();
    return -1;
}

bool isTemporaryName(std::string_view filename) {
    // The last mark counts, since the target's own name may contain one.
    const size_t at = filename.rfind(kTemporaryMark);
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view suffix = filename.substr(at + kTemporaryMark.size());
    if (suffix.size() != kSuffixLength) return false;
    for (char c : suffix)
        if (kSuffixLetters.find(c) == std::string_view::npos) return false;
    return true;
}

size_t removeTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    size_t removed = 0;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path p = it->path();
        if (!isTemporaryName(p.filename().string())) continue;
        // Never into a folder that happens to carry such a name: only our files.
        std::error_code statusError;
        // symlink_status() does not follow links, so a link to a folder is removed as a link and
        // the folder stays. Errors here are kept apart from `ec`, so one stubborn file does not
        // end the walk.
        if (std::filesystem::is_directory(std::filesystem::symlink_status(p, statusError))) continue;
        std::error_code removeError;
        if (std::filesystem::remove(p, removeError)) ++removed;
    }
    if (removed) BrowserStorage::persist();
    return removed;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    std::filesystem::path tmp;
    const int fd = createTemporaryBeside(target, tmp, error);
    if (fd < 0) return false;
    bool ok = !SimulatedFullDisk::active() && writeAll(fd, bytes);
    if (SimulatedFullDisk::active()) errno = ENOSPC;
    // The data must be on disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    ok = ok && ::fsync(fd) == 0;
    // Taken before close() and unlink() can change errno.
    const std::string problem = ok ? std::string() : errnoText();
    // close() stands first so that the descriptor is released even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(tmp.c_str());
        return fail("cannot write " + tmp.string() + (problem.empty() ? std::string() : ": " + problem));
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const std::string why = errnoText();
        ::unlink(tmp.c_str());
        return fail("cannot replace " + target.string() + ": " + why);
    }
    syncFolder(folderOf(target));
    BrowserStorage::persist();
    return true;
}

bool readWholeFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end is normal, so only bad() counts; an empty file gives an empty string and
    // true.
    return !in.bad();
}

std::filesystem::path moveAside(const std::filesystem::path& file, const std::string& label) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = file;
        aside += "." + label + "-" + std::to_string(n);
        // Taken names are skipped because a rename would replace them: "a.json" becomes
        // "a.json.damaged-1", or "-2" if that exists.
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        if (ec) return {};
        BrowserStorage::persist();
        return aside;
    }
    return {};
}

} // namespace engine
