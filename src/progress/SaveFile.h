#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "progress/RecordStream.h"

// The saved progress: attribute levels, revives, banked coins, vault level and the
// boss fragments. A new record is all zero.
struct SaveFile {
    int32_t nivelVidaMaxima = 0;
    int32_t nivelAdrenalinaMaxima = 0;
    int32_t nivelGanhoAdrenalina = 0;
    int32_t nivelSorte = 0;
    int32_t quantidadeRevive = 0;
    int32_t moedas = 0;
    int32_t nivelCofre = 0;
    bool fragmentoBoss1 = false;
    bool fragmentoBoss2 = false;
    bool fragmentoBoss3 = false;

    bool operator==(const SaveFile&) const = default;

    static constexpr const char* kClassName = "SaveFile";

    RecordObject toRecord() const;
    // Throws RecordStreamError when the object is of another class or shape.
    static SaveFile fromRecord(const RecordObject& object);

    // The record as one stream (317 bytes).
    std::vector<uint8_t> toBytes() const;
    // A whole save file: exactly one stream and nothing after it. On failure returns
    // none and puts what was wrong into `why`.
    static std::optional<SaveFile> parse(std::span<const uint8_t> bytes, std::string& why);

    nlohmann::json toJson() const;
};
