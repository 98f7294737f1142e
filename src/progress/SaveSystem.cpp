#include "progress/SaveSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <span>
#include <system_error>

#include "engine/AssetStore.h"
#include "engine/AtomicFile.h"
#include "engine/Browser.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

std::string gFixedFolder; // set only by SaveSystem::FixedFolder
constexpr const char* kNoFolder = "no data folder is configured";
std::vector<SaveNotice> gNotices;

// Far above any real file; past these sizes a file is garbage, not a save.
constexpr uintmax_t kSaveLimit = 64 * 1024;
constexpr uintmax_t kLogLimit = 64 * 1024 * 1024;

using Bytes = std::vector<uint8_t>;

enum class Read { Missing, Ok, Failed };

Read readFile(const std::string& path, uintmax_t limit, Bytes& out, std::string& why) {
    if (path.empty()) return Read::Missing; // no data folder: there is nothing to read
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return Read::Missing;
    if (ec) {
        why = "cannot be examined: " + ec.message();
        return Read::Failed;
    }
    if (!fs::is_regular_file(status)) {
        why = "not a regular file";
        return Read::Failed;
    }
    const uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        why = "cannot be examined: " + ec.message();
        return Read::Failed;
    }
    if (size > limit) {
        why = "the file is " + std::to_string(size) + " bytes, far more than a save holds";
        return Read::Failed;
    }
    std::ifstream in(path, std::ios::binary);
    out.assign(static_cast<size_t>(size), 0);
    if (!in || !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) {
        why = "cannot be read";
        return Read::Failed;
    }
    return Read::Ok;
}

// The engine's atomic write, which also keeps the browser's copy of the folder.
bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& why) {
    if (path.empty()) {
        why = kNoFolder;
        return false;
    }
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    return engine::writeFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &why);
}

// Keeps the newest good contents beside the file; rewritten only when they differ.
void refreshBackup(const std::string& path, std::span<const uint8_t> bytes, uintmax_t limit) {
    const std::string backup = SaveSystem::backupPath(path);
    Bytes old;
    std::string why;
    if (readFile(backup, limit, old, why) == Read::Ok &&
        std::equal(old.begin(), old.end(), bytes.begin(), bytes.end())) {
        return;
    }
    writeFileAtomically(backup, bytes, why); // the main file is good; a stale copy is no loss yet
}

// Keeps a damaged file under a new name and returns that name ("" if it could not be
// kept). `stayInPlace` copies a regular file instead of renaming it, so the path is
// never empty: a crash before the repair lands still finds a file to repair, rather
// than a missing one that would be started afresh.
std::string putAsideHere(const std::string& path, bool stayInPlace) {
    std::error_code ec;
    for (int n = 1; n < 100000; ++n) {
        const std::string target = path + ".damaged-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        if (stayInPlace && fs::is_regular_file(path, ec) && fs::copy_file(path, target, ec) && !ec) {
            return target;
        }
        fs::rename(path, target, ec);
        if (!ec) return target;
        if (fs::copy_file(path, target, ec) && !ec) return target;
        return "";
    }
    return "";
}

std::string putAside(const std::string& path, bool stayInPlace) {
    std::string kept = putAsideHere(path, stayInPlace);
    if (!kept.empty()) engine::Browser::persist();
    return kept;
}

void notify(const char* key, const std::string& file, const std::string& reason, const std::string& movedTo = "") {
    gNotices.push_back({key, file, reason, movedTo});
}

int32_t highestAttempt(const std::vector<SaveDeath>& records) {
    int32_t highest = std::numeric_limits<int32_t>::min();
    for (const SaveDeath& d : records) highest = std::max(highest, d.numeroTentativa);
    return highest;
}

struct LogState {
    std::optional<std::vector<SaveDeath>> records;
    Bytes bytes;          // the good log as it stands (or should stand) on disk
    bool writable = true; // false while a damaged log could not be put aside
};

bool writeLog(const Bytes& bytes) {
    std::string why;
    if (!writeFileAtomically(SaveSystem::logPath(), bytes, why)) {
        notify(SaveSystem::kNoticeLogWriteFailed, SaveSystem::logPath(), why);
        return false;
    }
    refreshBackup(SaveSystem::logPath(), bytes, kLogLimit);
    return true;
}

// A log that is gone (deleted, lost, or a link to nothing) while its last good copy
// is still there goes on from that copy, as a missing save does: otherwise the next
// death would start a new log and its write would replace the copy.
LogState recoverMissingLog(const std::string& path) {
    LogState state;
    std::error_code ec;
    const bool dangling = fs::is_symlink(fs::symlink_status(path, ec));
    const std::string backup = SaveSystem::backupPath(path);
    Bytes backupBytes;
    std::string backupWhy;
    const Read rb = readFile(backup, kLogLimit, backupBytes, backupWhy);
    if (rb == Read::Missing && !dangling) return state; // no death logged yet
    std::vector<SaveDeath> kept;
    if (rb == Read::Ok) kept = SaveDeath::parseLog(backupBytes, backupWhy);
    // A damaged copy is kept aside before a write refreshes it.
    if (rb != Read::Missing && !backupWhy.empty()) putAside(backup, false);
    const std::string movedTo = dangling ? putAside(path, false) : "";
    std::string why = dangling ? "the file is a link to nothing" : "the file is missing";
    if (!backupWhy.empty()) why += "; its last good copy: " + backupWhy;
    // A link that could not be put aside is left for the next start to try again.
    state.writable = !dangling || !movedTo.empty();
    if (!kept.empty()) {
        state.bytes = backupWhy.empty() ? std::move(backupBytes) : SaveDeath::logBytes(kept);
        if (state.writable) writeLog(state.bytes);
        why += "; kept " + std::to_string(kept.size()) + " records";
        state.records = std::move(kept);
    }
    notify(state.records ? SaveSystem::kNoticeLogMissingRestored : SaveSystem::kNoticeLogReset, path, why, movedTo);
    return state;
}

LogState loadLog() {
    const std::string path = SaveSystem::logPath();
    LogState state;
    std::string why;
    const Read r = readFile(path, kLogLimit, state.bytes, why);
    if (r == Read::Missing) return recoverMissingLog(path);
    std::vector<SaveDeath> intact;
    if (r == Read::Ok) {
        intact = SaveDeath::parseLog(state.bytes, why);
        if (why.empty()) {
            refreshBackup(path, state.bytes, kLogLimit);
            state.records = std::move(intact);
            return state;
        }
    }

    // Damaged: keep every record it still holds and those of the last good copy. Both
    // are states of a log that only grows, so the copy's records come first and the
    // damaged file adds those numbered after them.
    const std::string movedTo = putAside(path, true);
    const std::string backup = SaveSystem::backupPath(path);
    Bytes backupBytes;
    std::string backupWhy;
    const Read rb = readFile(backup, kLogLimit, backupBytes, backupWhy);
    if (rb == Read::Ok) {
        std::vector<SaveDeath> saved = SaveDeath::parseLog(backupBytes, backupWhy);
        if (!saved.empty()) {
            const int32_t highest = highestAttempt(saved);
            for (const SaveDeath& d : intact)
                if (d.numeroTentativa > highest) saved.push_back(d);
            intact = std::move(saved);
        }
    }
    if (rb != Read::Missing && !backupWhy.empty()) putAside(backup, false);
    state.bytes = SaveDeath::logBytes(intact);
    // Rewriting over a file that could not be kept aside would destroy it.
    state.writable = !movedTo.empty();
    if (state.writable) {
        if (!intact.empty()) {
            writeLog(state.bytes);
        } else {
            std::error_code ec;
            fs::remove_all(path, ec); // its bytes are kept aside; no log is left
        }
    }
    if (!intact.empty()) state.records = intact;
    notify(intact.empty() ? SaveSystem::kNoticeLogReset : SaveSystem::kNoticeLogRepaired, path,
           why + (intact.empty() ? "" : "; kept " + std::to_string(intact.size()) + " records"), movedTo);
    return state;
}

} // namespace

std::string SaveNotice::text() const {
    std::string line = file + ": " + reason;
    if (!movedTo.empty()) line += " (kept as " + movedTo + ")";
    if (key == SaveSystem::kNoticeSaveRestored || key == SaveSystem::kNoticeSaveMissingRestored)
        line += "; continuing from the last good save";
    else if (key == SaveSystem::kNoticeSaveReset) line += "; no good copy, starting a new save";
    else if (key == SaveSystem::kNoticeLogRepaired) line += "; the death log keeps its intact records";
    else if (key == SaveSystem::kNoticeLogReset) line += "; the death log starts anew";
    else if (key == SaveSystem::kNoticeLogMissingRestored) line += "; the death log goes on from its last good copy";
    return line;
}

SaveSystem::FixedFolder::FixedFolder(std::string folder) : previous_(std::move(gFixedFolder)) {
    gFixedFolder = std::move(folder);
}
SaveSystem::FixedFolder::~FixedFolder() { gFixedFolder = std::move(previous_); }

std::string SaveSystem::dataFolder() {
    if (engine::Engine::exists()) return engine::Engine::current().dataFolder().string();
    return gFixedFolder;
}

namespace {
std::string inDataFolder(const char* name) {
    const std::string folder = SaveSystem::dataFolder();
    return folder.empty() ? std::string() : folder + "/" + name;
}
} // namespace

std::string SaveSystem::savePath() { return inDataFolder("gamesave.vrk"); }
std::string SaveSystem::logPath() { return inDataFolder("logDeath.vrk"); }
// Without a data folder there is no copy either, not a ".bak" in the working folder.
std::string SaveSystem::backupPath(const std::string& path) { return path.empty() ? path : path + ".bak"; }

std::vector<SaveNotice> SaveSystem::takeNotices() {
    std::vector<SaveNotice> out;
    out.swap(gNotices);
    return out;
}

bool SaveSystem::writeSave(const SaveFile& save) {
    const Bytes bytes = save.toBytes();
    std::string why;
    if (!writeFileAtomically(savePath(), bytes, why)) {
        notify(kNoticeSaveWriteFailed, savePath(), why);
        return false;
    }
    refreshBackup(savePath(), bytes, kSaveLimit);
    return true;
}

bool SaveSystem::SaveGame(int32_t nivelVidaMaxima, int32_t nivelAdrenalinaMaxima, int32_t nivelGanhoAdrenalina,
                          int32_t nivelSorte, int32_t quantidadeRevive, int32_t moedas, int32_t nivelCofre,
                          bool fragmentosBoss1, bool fragmentosBoss2, bool fragmentosBoss3) {
    return writeSave({nivelVidaMaxima, nivelAdrenalinaMaxima, nivelGanhoAdrenalina, nivelSorte, quantidadeRevive,
                      moedas, nivelCofre, fragmentosBoss1, fragmentosBoss2, fragmentosBoss3});
}

bool SaveSystem::SaveGame() { return writeSave(SaveFile{}); }

// A save that is gone (deleted, lost, or a link to nothing) while its last good copy
// is still there goes on from that copy; the all-zero save is only for a first start.
SaveFile SaveSystem::recoverMissingSave(const std::string& path) {
    std::error_code ec;
    const bool dangling = fs::is_symlink(fs::symlink_status(path, ec));
    const std::string backup = backupPath(path);
    Bytes backupBytes;
    std::string backupWhy;
    const Read rb = readFile(backup, kSaveLimit, backupBytes, backupWhy);
    if (rb == Read::Missing && !dangling) {
        // Created once; an unwritable folder must not turn this into an endless retry.
        SaveGame();
        return SaveFile{};
    }
    std::optional<SaveFile> good;
    if (rb == Read::Ok) good = SaveFile::parse(backupBytes, backupWhy);
    // Writing the new save refreshes the copy: a damaged one is kept aside first.
    if (rb != Read::Missing && !good) putAside(backup, false);
    const std::string movedTo = dangling ? putAside(path, false) : "";
    std::string why = dangling ? "the file is a link to nothing" : "the file is missing";
    if (!good && rb != Read::Missing) why += "; its last good copy: " + backupWhy;
    notify(good ? kNoticeSaveMissingRestored : kNoticeSaveReset, path, why, movedTo);
    const SaveFile result = good.value_or(SaveFile{});
    // A link that could not be put aside is left for the next start to try again.
    if (!dangling || !movedTo.empty()) writeSave(result);
    return result;
}

SaveFile SaveSystem::LoadSave() {
    const std::string path = savePath();
    Bytes bytes;
    std::string why;
    const Read r = readFile(path, kSaveLimit, bytes, why);
    if (r == Read::Missing) return recoverMissingSave(path);
    if (r == Read::Ok) {
        if (auto save = SaveFile::parse(bytes, why)) {
            refreshBackup(path, bytes, kSaveLimit);
            return *save;
        }
    }

    const std::string movedTo = putAside(path, true);
    const std::string backup = backupPath(path);
    std::optional<SaveFile> good;
    Bytes backupBytes;
    std::string backupWhy;
    const Read rb = readFile(backup, kSaveLimit, backupBytes, backupWhy);
    if (rb == Read::Ok) good = SaveFile::parse(backupBytes, backupWhy);
    if (rb != Read::Missing && !good) putAside(backup, false);
    const SaveFile result = good.value_or(SaveFile{});
    notify(good ? kNoticeSaveRestored : kNoticeSaveReset, path, why, movedTo);
    // Rewriting over a file that could not be kept aside would destroy it.
    if (!movedTo.empty()) writeSave(result);
    return result;
}

bool SaveSystem::SalvarMoedas(int32_t quantidadeMoedas, const SaveFile& arquivo) {
    SaveFile s = arquivo;
    s.moedas = quantidadeMoedas;
    return writeSave(s);
}

bool SaveSystem::SalvarRevives(int32_t quantidadeRevive, const SaveFile& arquivo) {
    SaveFile s = arquivo;
    s.quantidadeRevive = quantidadeRevive;
    return writeSave(s);
}

bool SaveSystem::SalvarAtributos(int32_t nivelVidaMaxima, int32_t nivelAdrenalina, int32_t nivelGanhoAdrenalina,
                                 int32_t nivelSorte, int32_t quantidadeRevive, const SaveFile& arquivo) {
    SaveFile s = arquivo;
    s.nivelVidaMaxima = nivelVidaMaxima;
    s.nivelAdrenalinaMaxima = nivelAdrenalina;
    s.nivelGanhoAdrenalina = nivelGanhoAdrenalina;
    s.nivelSorte = nivelSorte;
    s.quantidadeRevive = quantidadeRevive;
    return writeSave(s);
}

bool SaveSystem::SalvarCofre(int32_t nivelCofre, const SaveFile& arquivo) {
    SaveFile s = arquivo;
    s.nivelCofre = nivelCofre;
    return writeSave(s);
}

bool SaveSystem::SalvarWarp(const std::array<bool, 3>& fragmentos, const SaveFile& arquivo) {
    SaveFile s = arquivo;
    if (fragmentos[0]) s.fragmentoBoss1 = true;
    else if (fragmentos[1]) s.fragmentoBoss2 = true;
    else if (fragmentos[2]) s.fragmentoBoss3 = true;
    return writeSave(s);
}

bool SaveSystem::gerarLog(int32_t estagioAtual, int32_t moedasCofre, int32_t moedasPerdidas, int32_t nivelVidaMaxima,
                          int32_t nivelAdrenalina, int32_t nivelGanhoAdrenalina, int32_t nivelSorte) {
    LogState state = loadLog();
    if (!state.writable) {
        notify(kNoticeLogWriteFailed, logPath(), "the damaged log could not be put aside");
        return false;
    }
    // The count of records, or past the highest number kept when a repair left gaps:
    // an attempt number is never given twice.
    int32_t n = 0;
    if (state.records && !state.records->empty()) {
        n = static_cast<int32_t>(std::min<size_t>(state.records->size(), std::numeric_limits<int32_t>::max()));
        const int32_t highest = highestAttempt(*state.records);
        if (highest >= n && highest < std::numeric_limits<int32_t>::max()) n = highest + 1;
    }
    const SaveDeath death{
        n,         moedasCofre, moedasPerdidas, estagioAtual, nivelVidaMaxima, nivelAdrenalina, nivelGanhoAdrenalina,
        nivelSorte};
    // The whole log goes through the temporary file too: a torn append would cut the
    // newest record in half.
    Bytes bytes = std::move(state.bytes);
    const Bytes added = death.toBytes();
    bytes.insert(bytes.end(), added.begin(), added.end());
    return writeLog(bytes);
}

std::optional<std::vector<SaveDeath>> SaveSystem::LoadLogs() { return loadLog().records; }

nlohmann::json SaveSystem::exportJson() {
    if (dataFolder().empty()) throw engine::ContentError("gamesave.vrk", kNoFolder);
    nlohmann::json out;
    Bytes bytes;
    std::string why;
    switch (readFile(savePath(), kSaveLimit, bytes, why)) {
    case Read::Missing: {
        // What the game would go on from: the last good copy, else a new save.
        Bytes backupBytes;
        std::string backupWhy;
        std::optional<SaveFile> good;
        if (readFile(backupPath(savePath()), kSaveLimit, backupBytes, backupWhy) == Read::Ok)
            good = SaveFile::parse(backupBytes, backupWhy);
        out["save"] = good.value_or(SaveFile{}).toJson();
        break;
    }
    case Read::Failed: throw engine::ContentError(savePath(), why);
    case Read::Ok: {
        const auto save = SaveFile::parse(bytes, why);
        if (!save) throw engine::ContentError(savePath(), why);
        out["save"] = save->toJson();
        break;
    }
    }
    switch (readFile(logPath(), kLogLimit, bytes, why)) {
    case Read::Missing: {
        // What the game would go on from: the records its last good copy keeps.
        out["deaths"] = nullptr;
        Bytes backupBytes;
        std::string backupWhy;
        if (readFile(backupPath(logPath()), kLogLimit, backupBytes, backupWhy) == Read::Ok) {
            const auto deaths = SaveDeath::parseLog(backupBytes, backupWhy);
            if (!deaths.empty()) {
                out["deaths"] = nlohmann::json::array();
                for (const auto& d : deaths) out["deaths"].push_back(d.toJson());
            }
        }
        break;
    }
    case Read::Failed: throw engine::ContentError(logPath(), why);
    case Read::Ok: {
        const auto deaths = SaveDeath::parseLog(bytes, why);
        if (!why.empty()) throw engine::ContentError(logPath(), why);
        out["deaths"] = nlohmann::json::array();
        for (const auto& d : deaths) out["deaths"].push_back(d.toJson());
        break;
    }
    }
    return out;
}
