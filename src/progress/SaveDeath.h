#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "progress/RecordStream.h"

// One logged death: which attempt it was, the coins banked and lost, the stage and
// the attribute levels at the time.
struct SaveDeath {
    int32_t numeroTentativa = 0;
    int32_t moedasCofre = 0;
    int32_t moedasPerdidas = 0;
    int32_t estagioMorreu = 0;
    int32_t nivelVidaMaxima = 0;
    int32_t nivelAdrenalinaMaxima = 0;
    int32_t nivelGanhoAdrenalina = 0;
    int32_t nivelSorte = 0;

    bool operator==(const SaveDeath&) const = default;

    static constexpr const char* kClassName = "SaveDeath";

    RecordObject toRecord() const;
    // Throws RecordStreamError when the object is of another class or shape.
    static SaveDeath fromRecord(const RecordObject& object);

    // The record as one stream (292 bytes).
    std::vector<uint8_t> toBytes() const;
    // A whole death log: streams back to back. Returns every record that can be read:
    // a record of another class is skipped, and past a damaged stream reading goes on
    // at the next place a stream of the game starts. `why` stays empty when the whole
    // log was read, else says what the first fault was.
    static std::vector<SaveDeath> parseLog(std::span<const uint8_t> bytes, std::string& why);
    static std::vector<uint8_t> logBytes(const std::vector<SaveDeath>& records);

    nlohmann::json toJson() const;
};
