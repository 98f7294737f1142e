#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "progress/SaveDeath.h"
#include "progress/SaveFile.h"

// Something the player should be told about the save files, queued until the UI
// takes it. `key` is a stable key for the UI's own text table; `text()` is an
// English line for logs.
struct SaveNotice {
    std::string key;     // one of the SaveSystem::kNotice... keys
    std::string file;    // the file concerned
    std::string reason;  // what was wrong, with the byte offset where it applies
    std::string movedTo; // where the damaged file was put aside ("" when none was)

    std::string text() const;
};

// The save file and the death log in the data folder. Every operation opens and
// closes its files within the call. Writes go to a temporary file that is renamed
// over the old one, so a crash mid-write leaves the previous save whole. A damaged
// file is moved aside (never deleted), the player gets one notice, and play goes on
// from the last good copy, which is kept beside each file.
class SaveSystem {
public:
    // Damaged save: continued from the last good copy.
    static constexpr const char* kNoticeSaveRestored = "save.damaged.restored";
    // Missing save (deleted, lost, or a link to nothing): continued from the last good copy.
    static constexpr const char* kNoticeSaveMissingRestored = "save.missing.restored";
    // Damaged or lost save and no good copy: a new save was started.
    static constexpr const char* kNoticeSaveReset = "save.damaged.reset";
    // Damaged death log: the intact records (or the last good copy) were kept.
    static constexpr const char* kNoticeLogRepaired = "log.damaged.repaired";
    // Damaged death log with no intact record to keep (or a missing one whose copy keeps none).
    static constexpr const char* kNoticeLogReset = "log.damaged.reset";
    // Missing death log (deleted, lost, or a link to nothing): continued from the last good copy.
    static constexpr const char* kNoticeLogMissingRestored = "log.missing.restored";
    // The save file could not be written; progress from now on may not be kept.
    static constexpr const char* kNoticeSaveWriteFailed = "save.writeFailed";
    // The death log could not be written.
    static constexpr const char* kNoticeLogWriteFailed = "log.writeFailed";

    // The running engine's configured data folder; without an engine, the folder of
    // the innermost FixedFolder alive. Empty when there is neither: then every write
    // fails with a notice and nothing is read, so no file lands in the working folder.
    static std::string dataFolder();
    static std::string savePath(); // data folder + "/gamesave.vrk" ("" without a folder)
    static std::string logPath();  // data folder + "/logDeath.vrk" ("" without a folder)

    // Names the data folder, while it lives, for code that runs without an engine:
    // the save printout, the fuzzer, the save tests.
    class FixedFolder {
    public:
        explicit FixedFolder(std::string folder);
        ~FixedFolder();
        FixedFolder(const FixedFolder&) = delete;
        FixedFolder& operator=(const FixedFolder&) = delete;

    private:
        std::string previous_;
    };
    static std::string backupPath(const std::string& path); // the last good copy of a file

    // Notices since the last call, oldest first; each is handed out once.
    static std::vector<SaveNotice> takeNotices();

    // Writers return whether the file was written; a failure also queues a notice.
    static bool SaveGame(int32_t nivelVidaMaxima, int32_t nivelAdrenalinaMaxima, int32_t nivelGanhoAdrenalina,
                         int32_t nivelSorte, int32_t quantidadeRevive, int32_t moedas, int32_t nivelCofre,
                         bool fragmentosBoss1, bool fragmentosBoss2, bool fragmentosBoss3);
    static bool SaveGame();

    // The saved record. A missing file is restored from its last good copy (with a
    // notice), or created all zero when there is none. Never fails: a damaged file
    // gives the last good copy (or a new record) and a notice.
    static SaveFile LoadSave();

    // Each copies `arquivo` (the caller's fresh read), replaces the named members and
    // rewrites the save file. None of them reads the disk.
    static bool SalvarMoedas(int32_t quantidadeMoedas, const SaveFile& arquivo);
    static bool SalvarRevives(int32_t quantidadeRevive, const SaveFile& arquivo);
    static bool SalvarAtributos(int32_t nivelVidaMaxima, int32_t nivelAdrenalina, int32_t nivelGanhoAdrenalina,
                                int32_t nivelSorte, int32_t quantidadeRevive, const SaveFile& arquivo);
    static bool SalvarCofre(int32_t nivelCofre, const SaveFile& arquivo);
    // Sets the fragment of the first true entry only; flags are never cleared.
    static bool SalvarWarp(const std::array<bool, 3>& fragmentos, const SaveFile& arquivo);

    // Appends one death; its attempt number is the count of records already logged
    // (past the highest one kept, when a repaired log has gaps).
    static bool gerarLog(int32_t estagioAtual, int32_t moedasCofre, int32_t moedasPerdidas, int32_t nivelVidaMaxima,
                         int32_t nivelAdrenalina, int32_t nivelGanhoAdrenalina, int32_t nivelSorte);
    // The whole death log, oldest first; none when there is no log. A missing log is
    // restored from its last good copy (with a notice), as a missing save is.
    static std::optional<std::vector<SaveDeath>> LoadLogs();

    // { "save": {...}, "deaths": [...] | null } for the save printout. Reads only:
    // creates, moves and repairs nothing. A missing save or log prints as what the game
    // would go on from: its last good copy, else the all-zero record (no deaths).
    // Throws engine::ContentError naming the damaged file and what is wrong with it.
    static nlohmann::json exportJson();

private:
    static bool writeSave(const SaveFile& save);
    static SaveFile recoverMissingSave(const std::string& path);
};
