/*
 * Picks the data folder's path from the command line, the environment or the working directory,
 * and separately makes that folder and proves it writable by creating a file in it. choose()
 * creates nothing, so its result still has to go through prepare().
 */
#include "engine/DataFolder.h"
#include "engine/AtomicFile.h"
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace engine {

std::filesystem::path DataFolder::choose(const std::string& commandLine) {
    if (!commandLine.empty()) return commandLine;
    // A variable that is set but empty counts as unset, here and below.
    if (const char* env = std::getenv("LABIRINTO_DATA_DIR"); env && *env) return env;
    // With XDG_DATA_HOME=/data this gives /data/labirinto.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "labirinto";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "labirinto";
    return std::filesystem::current_path() / "labirinto-data";
}

std::string DataFolder::prepare(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) return "data folder " + folder.string() + " cannot be created";
    // A name of this start's own: starts side by side must not take each other's probe.
    std::filesystem::path probe;
    const int fd = createTemporaryBeside(folder / ".write-test", probe, nullptr);
    if (fd < 0) return "data folder " + folder.string() + " is not writable";
    ::close(fd);
    std::filesystem::remove(probe, ec);
    return {};
}

} // namespace engine
