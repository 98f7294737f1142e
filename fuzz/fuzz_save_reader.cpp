// Fuzz target for the save readers. Built with -fsanitize=fuzzer it checks, for any
// bytes: the stream reader never overreads, an accepted record writes back to a
// stream that reads as the same record, and the save system, given the bytes as
// its save file and death log, neither crashes nor loses them.
// Built with -DLABIRINTO_FUZZ_SEEDS it is instead a program that writes a seed
// corpus of valid records into the folder named by its argument.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "progress/RecordStreamReader.h"
#include "progress/RecordStreamWriter.h"
#include "progress/SaveDeath.h"
#include "progress/SaveFile.h"
#include "progress/SaveSystem.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

void writeFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

#ifndef LABIRINTO_FUZZ_SEEDS

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "fuzz_save_reader: %s\n", what);
    std::abort();
}

void checkRecords(const Bytes& data) {
    RecordStreamReader reader(data);
    while (!reader.atEnd()) {
        const size_t before = reader.position();
        RecordObject object;
        try {
            object = reader.readStream();
        } catch (const RecordStreamError&) {
            return;
        }
        if (reader.position() <= before || reader.position() > data.size()) broken("reader position");
        try {
            const SaveFile s = SaveFile::fromRecord(object);
            std::string why;
            const auto back = SaveFile::parse(s.toBytes(), why);
            if (!back || !(*back == s)) broken("SaveFile round trip");
        } catch (const RecordStreamError&) {}
        try {
            const SaveDeath d = SaveDeath::fromRecord(object);
            std::string why;
            const auto back = SaveDeath::parseLog(d.toBytes(), why);
            if (!why.empty() || back.size() != 1 || !(back[0] == d)) broken("SaveDeath round trip");
        } catch (const RecordStreamError&) {}
        // Any record of primitive members must write and read back unchanged.
        RecordStreamWriter writer;
        writer.writeStream(object);
        RecordStreamReader again(writer.bytes());
        const RecordObject copy = again.readStream();
        if (!again.atEnd() || copy.className != object.className || copy.members.size() != object.members.size()) {
            broken("record round trip");
        }
        for (size_t i = 0; i < copy.members.size(); ++i) {
            if (copy.members[i].name != object.members[i].name || copy.members[i].type != object.members[i].type ||
                copy.members[i].bits != object.members[i].bits) {
                broken("member round trip");
            }
        }
    }
}

fs::path gFolder; // outlives the exit handler that removes it

// The bytes as the save file and as the death log of an otherwise good folder.
void checkSaveSystem(const Bytes& data) {
    if (gFolder.empty()) {
        // A memory file system keeps the many small synced writes cheap.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        gFolder = base / ("labirinto-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(gFolder);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(gFolder, ec);
        });
    }
    const fs::path& folder = gFolder;
    for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
    const SaveSystem::FixedFolder fixed(folder.string());

    const SaveFile good{2, 1, 3, 4, 1, 500, 1, true, true, false};
    const std::vector<SaveDeath> deaths = {{0, 10, 5, 3, 1, 0, 0, 0}, {1, 20, 7, 9, 2, 1, 1, 1}};
    writeFile(folder / "gamesave.vrk.bak", good.toBytes());
    writeFile(folder / "gamesave.vrk", data);
    writeFile(folder / "logDeath.vrk.bak", SaveDeath::logBytes(deaths));
    writeFile(folder / "logDeath.vrk", data);
    SaveSystem::takeNotices();

    std::string why;
    const auto asSave = SaveFile::parse(data, why);
    const SaveFile loaded = SaveSystem::LoadSave();
    if (loaded != (asSave ? *asSave : good)) broken("LoadSave lost the good copy");
    if (!asSave && readFile(folder / "gamesave.vrk.damaged-1") != data) broken("damaged save not kept");

    const auto asLog = SaveDeath::parseLog(data, why);
    const auto logs = SaveSystem::LoadLogs();
    if (!logs) broken("LoadLogs lost the good copy");
    if (why.empty() && *logs != asLog) broken("LoadLogs misread a good log");
    if (!why.empty() && readFile(folder / "logDeath.vrk.damaged-1") != data) broken("damaged log not kept");
    if (!why.empty() && logs->size() < deaths.size()) broken("LoadLogs kept less than the good copy");

    const size_t notices = SaveSystem::takeNotices().size();
    if (notices != (asSave ? 0u : 1u) + (why.empty() ? 0u : 1u)) broken("notice count");
    // Repaired files read clean, with no second notice.
    if (SaveSystem::LoadSave() != loaded || SaveSystem::LoadLogs() != logs) broken("repair not kept");
    if (!SaveSystem::takeNotices().empty()) broken("notice repeated");
}

#endif

} // namespace

#ifndef LABIRINTO_FUZZ_SEEDS

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Bytes bytes(data, data + size);
    checkRecords(bytes);
    // The file round trip is a hundred times slower than parsing; a fixed eighth of
    // the inputs (chosen by their bytes, so a run reproduces) goes through it.
    uint32_t hash = 2166136261u;
    for (uint8_t b : bytes) hash = (hash ^ b) * 16777619u;
    if (hash % 8 == 0) checkSaveSystem(bytes);
    return 0;
}

#else

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const fs::path dir = argv[1];
    fs::create_directories(dir);
    writeFile(dir / "save-zero", SaveFile{}.toBytes());
    writeFile(dir / "save-full", SaveFile{3, 2, 9, 9, 12, 99999, 2, true, true, true}.toBytes());
    writeFile(dir / "save-negative", SaveFile{-1, INT32_MIN, INT32_MAX, 0, 1, -250, 1, false, true, false}.toBytes());
    writeFile(dir / "death-one", SaveDeath{0, 100, 250, 27, 3, 2, 9, 9}.toBytes());
    writeFile(
        dir / "death-log",
        SaveDeath::logBytes({{0, 40, 12, 3, 1, 0, 2, 0}, {1, 80, 0, 9, 2, 1, 3, 1}, {2, 100, 250, 27, 3, 2, 9, 9}}));
    return 0;
}

#endif
