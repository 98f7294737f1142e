#include "progress/SaveDeath.h"

#include <array>

#include "progress/RecordStreamReader.h"
#include "progress/RecordStreamWriter.h"
#include <nlohmann/json.hpp>

namespace {
constexpr std::array<MemberLayout, 8> kLayout{{
    {"numeroTentativa", PrimitiveType::Int32},
    {"moedasCofre", PrimitiveType::Int32},
    {"moedasPerdidas", PrimitiveType::Int32},
    {"estagioMorreu", PrimitiveType::Int32},
    {"nivelVidaMaxima", PrimitiveType::Int32},
    {"nivelAdrenalinaMaxima", PrimitiveType::Int32},
    {"nivelGanhoAdrenalina", PrimitiveType::Int32},
    {"nivelSorte", PrimitiveType::Int32},
}};
} // namespace

RecordObject SaveDeath::toRecord() const {
    RecordObject o;
    o.className = kClassName;
    const int32_t values[] = {numeroTentativa, moedasCofre, moedasPerdidas, estagioMorreu,
                              nivelVidaMaxima, nivelAdrenalinaMaxima, nivelGanhoAdrenalina, nivelSorte};
    for (size_t i = 0; i < kLayout.size(); ++i) {
        o.members.push_back(RecordMember::int32(kLayout[i].name, values[i]));
    }
    return o;
}

SaveDeath SaveDeath::fromRecord(const RecordObject& object) {
    checkLayout(object, kClassName, kLayout);
    const auto& m = object.members;
    SaveDeath d;
    d.numeroTentativa = m[0].asInt32();
    d.moedasCofre = m[1].asInt32();
    d.moedasPerdidas = m[2].asInt32();
    d.estagioMorreu = m[3].asInt32();
    d.nivelVidaMaxima = m[4].asInt32();
    d.nivelAdrenalinaMaxima = m[5].asInt32();
    d.nivelGanhoAdrenalina = m[6].asInt32();
    d.nivelSorte = m[7].asInt32();
    return d;
}

std::vector<uint8_t> SaveDeath::toBytes() const {
    RecordStreamWriter w;
    w.writeStream(toRecord());
    return w.take();
}

std::vector<SaveDeath> SaveDeath::parseLog(std::span<const uint8_t> bytes, std::string& why) {
    why.clear();
    std::vector<SaveDeath> records;
    RecordStreamReader reader(bytes);
    do {
        try {
            records.push_back(fromRecord(reader.readStream()));
        } catch (const RecordStreamError& e) {
            why = "record " + std::to_string(records.size() + 1) + ": " + e.what();
            break;
        }
    } while (!reader.atEnd());
    return records;
}

std::vector<uint8_t> SaveDeath::logBytes(const std::vector<SaveDeath>& records) {
    RecordStreamWriter w;
    for (const auto& r : records) w.writeStream(r.toRecord());
    return w.take();
}

nlohmann::json SaveDeath::toJson() const {
    return {
        {"numeroTentativa", numeroTentativa},
        {"moedasCofre", moedasCofre},
        {"moedasPerdidas", moedasPerdidas},
        {"estagioMorreu", estagioMorreu},
        {"nivelVidaMaxima", nivelVidaMaxima},
        {"nivelAdrenalinaMaxima", nivelAdrenalinaMaxima},
        {"nivelGanhoAdrenalina", nivelGanhoAdrenalina},
        {"nivelSorte", nivelSorte},
    };
}
