/*
 * Converts the progress record between its struct form and a generic record object, and from there
 * to and from stream bytes; JSON is output only. Writing goes through toRecord into the stream
 * writer, and parse runs the reader's object back through fromRecord. Both directions depend on
 * one shared member table, so its order, the arrays in toRecord and the indexes in fromRecord must
 * change together.
 */
#include "progress/SaveFile.h"

#include <array>

#include "progress/RecordStreamReader.h"
#include "progress/RecordStreamWriter.h"
#include <nlohmann/json.hpp>

namespace {
// Order matters: the seven Int32 entries come first and the three Boolean ones after, because
// members are matched to fields by position.
constexpr std::array<MemberLayout, 10> kLayout{{
    {"nivelVidaMaxima", PrimitiveType::Int32},
    {"nivelAdrenalinaMaxima", PrimitiveType::Int32},
    {"nivelGanhoAdrenalina", PrimitiveType::Int32},
    {"nivelSorte", PrimitiveType::Int32},
    {"quantidadeRevive", PrimitiveType::Int32},
    {"moedas", PrimitiveType::Int32},
    {"nivelCofre", PrimitiveType::Int32},
    {"fragmentoBoss1", PrimitiveType::Boolean},
    {"fragmentoBoss2", PrimitiveType::Boolean},
    {"fragmentoBoss3", PrimitiveType::Boolean},
}};
} // namespace

RecordObject SaveFile::toRecord() const {
    RecordObject o;
    o.className = kClassName;
    const int32_t ints[] = {
        nivelVidaMaxima, nivelAdrenalinaMaxima, nivelGanhoAdrenalina, nivelSorte, quantidadeRevive, moedas, nivelCofre};
    const bool flags[] = {fragmentoBoss1, fragmentoBoss2, fragmentoBoss3};
    for (size_t i = 0; i < 7; ++i) o.members.push_back(RecordMember::int32(kLayout[i].name, ints[i]));
    // Flags start at entry 7, after the integers: i = 2 takes the name in kLayout[9],
    // fragmentoBoss3.
    for (size_t i = 0; i < 3; ++i) o.members.push_back(RecordMember::boolean(kLayout[7 + i].name, flags[i]));
    return o;
}

SaveFile SaveFile::fromRecord(const RecordObject& object) {
    // Must come before the indexing below, which relies on ten members in table order.
    checkLayout(object, kClassName, kLayout);
    const auto& m = object.members;
    SaveFile s;
    s.nivelVidaMaxima = m[0].asInt32();
    s.nivelAdrenalinaMaxima = m[1].asInt32();
    s.nivelGanhoAdrenalina = m[2].asInt32();
    s.nivelSorte = m[3].asInt32();
    s.quantidadeRevive = m[4].asInt32();
    s.moedas = m[5].asInt32();
    s.nivelCofre = m[6].asInt32();
    s.fragmentoBoss1 = m[7].asBoolean();
    s.fragmentoBoss2 = m[8].asBoolean();
    s.fragmentoBoss3 = m[9].asBoolean();
    return s;
}

std::vector<uint8_t> SaveFile::toBytes() const {
    RecordStreamWriter w;
    w.writeStream(toRecord());
    return w.take();
}

std::optional<SaveFile> SaveFile::parse(std::span<const uint8_t> bytes, std::string& why) {
    try {
        RecordStreamReader reader(bytes);
        SaveFile s = fromRecord(reader.readStream());
        // Extra bytes reject the whole save even though its record was read: 320 bytes with the
        // stream ending at 317 reports 3 left over.
        if (!reader.atEnd()) {
            throw RecordStreamError("byte " + std::to_string(reader.position()) + ": " +
                                    std::to_string(bytes.size() - reader.position()) +
                                    " bytes follow the end of the save");
        }
        return s;
    } catch (const RecordStreamError& e) {
        // Only format errors become an empty result; other exceptions reach the caller.
        why = e.what();
        return std::nullopt;
    }
}

nlohmann::json SaveFile::toJson() const {
    return {
        {"nivelVidaMaxima", nivelVidaMaxima},
        {"nivelAdrenalinaMaxima", nivelAdrenalinaMaxima},
        {"nivelGanhoAdrenalina", nivelGanhoAdrenalina},
        {"nivelSorte", nivelSorte},
        {"quantidadeRevive", quantidadeRevive},
        {"moedas", moedas},
        {"nivelCofre", nivelCofre},
        {"fragmentoBoss1", fragmentoBoss1},
        {"fragmentoBoss2", fragmentoBoss2},
        {"fragmentoBoss3", fragmentoBoss3},
    };
}
