#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes a whole file so that a crash mid-write leaves the old one intact, and two
// writers of the same file never share a half-written one: a temporary file of
// this write's own (created exclusively in the same folder), synced, renamed over
// the target, then the folder synced so the rename itself lasts.
// Returns false (and sets error) when anything fails; the old file is kept then
// and the temporary file is gone.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

// Creates a new, empty file beside `target` under a name no other writer holds
// (the target's name, ".labirinto-tmp-", eight letters or digits) and returns its
// descriptor, open for writing, or -1 with `error` set. The caller removes it.
int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& made, std::string* error);

// True for the names createTemporaryBeside makes, and only for them.
bool isTemporaryName(std::string_view filename);

// Removes the temporary files a killed write left directly in `folder`; returns
// how many went. Only for a folder no other writer is using.
size_t removeTemporaries(const std::filesystem::path& folder);

// For tests of a full disk: while one exists, every atomic write fails as on a
// full disk, after its temporary file was made (which then goes), so callers see
// the failure they would see in play. Moves aside still work.
class SimulatedFullDisk {
public:
    SimulatedFullDisk();
    ~SimulatedFullDisk();
    SimulatedFullDisk(const SimulatedFullDisk&) = delete;
    SimulatedFullDisk& operator=(const SimulatedFullDisk&) = delete;
    static bool active();
};

// Reads a whole file; false when it cannot be opened or read.
bool readWholeFile(const std::filesystem::path& file, std::string& out);

// Moves a damaged file aside under a fresh name beside it and returns that name
// (empty when the move failed). Never deletes anything.
std::filesystem::path moveAside(const std::filesystem::path& file, const std::string& label = "damaged");

} // namespace engine
