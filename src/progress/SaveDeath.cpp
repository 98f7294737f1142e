#include "progress/SaveDeath.h"

#include <algorithm>
#include <array>
#include <functional>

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
    const int32_t values[] = {numeroTentativa, moedasCofre,           moedasPerdidas,       estagioMorreu,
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

namespace {

// Where the next stream the game wrote may start, from `from` on: the header and the
// game's library record open every stream it writes. The size of the log when none.
size_t nextStreamStart(std::span<const uint8_t> bytes, size_t from) {
    static const std::vector<uint8_t> opening = [] {
        std::vector<uint8_t> b = SaveDeath{}.toBytes();
        // Header (17 bytes), then type, id and one length byte before the library name.
        b.resize(17 + 6 + kGameLibraryName.size());
        return b;
    }();
    if (from >= bytes.size()) return bytes.size();
    // A plain search: the browser build's library has no searcher objects, and a log is small.
    const auto found =
        std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), opening.begin(), opening.end());
    return static_cast<size_t>(found - bytes.begin());
}

// A death stream is a few hundred bytes; a guess at a restart point is not read past this.
constexpr size_t kRestartWindow = 4096;

} // namespace

std::vector<SaveDeath> SaveDeath::parseLog(std::span<const uint8_t> bytes, std::string& why) {
    why.clear();
    std::vector<SaveDeath> records;
    RecordStreamReader reader(bytes);
    size_t index = 0;
    bool restarted = false;
    auto fault = [&](const RecordStreamError& e) {
        if (why.empty()) why = "record " + std::to_string(index) + ": " + e.what();
    };
    do {
        ++index;
        const size_t start = reader.position();
        RecordObject object;
        try {
            if (restarted) {
                // Read a guessed start on its own, so a bad guess costs little.
                RecordStreamReader guess(bytes.subspan(start, std::min(kRestartWindow, bytes.size() - start)));
                object = guess.readStream();
                reader.seek(start + guess.position());
                restarted = false;
            } else {
                object = reader.readStream();
            }
        } catch (const RecordStreamError& e) {
            fault(e);
            reader.seek(nextStreamStart(bytes, start + 1));
            restarted = true;
            continue;
        }
        try {
            records.push_back(fromRecord(object));
        } catch (const RecordStreamError& e) {
            fault(e); // a whole stream of something else: read as none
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
