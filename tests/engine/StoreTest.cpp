#include "engine/AssetStore.h"
#include "engine/AtomicFile.h"
#include "engine/Settings.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <nlohmann/json.hpp>

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("labirinto-test-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

} // namespace

TEST(Settings, DefaultsThenValuesSurviveARestart) {
    TempDir d;
    {
        Settings s(d.path / "settings.json");
        EXPECT_EQ(s.getInt("Idioma", -1), -1);
        s.setInt("Idioma", 2);
        s.setInt("Volume", 0);
    }
    Settings again(d.path / "settings.json");
    EXPECT_EQ(again.getInt("Idioma", -1), 2);
    EXPECT_EQ(again.getInt("Volume", 1), 0);
    EXPECT_FALSE(again.takeNotice());
    again.deleteAll();
    EXPECT_EQ(Settings(d.path / "settings.json").getInt("Idioma", 7), 7);
    EXPECT_FALSE(fs::exists(d.path / "settings.json.tmp"));
}

TEST(Settings, DamagedFileFallsBackToDefaultsAndIsKeptAside) {
    const char* damaged[] = {"", "{\"Idioma\": ", "[1,2]", "{\"Idioma\": \"pt\"}", "{\"Idioma\": 99999999999}", "\x01\x02garbage"};
    for (const char* text : damaged) {
        TempDir d;
        write(d.path / "settings.json", text);
        Settings s(d.path / "settings.json");
        EXPECT_EQ(s.getInt("Idioma", -1), -1) << text;
        auto notice = s.takeNotice();
        ASSERT_TRUE(notice) << text;
        EXPECT_NE(notice->find("settings.json"), std::string::npos);
        EXPECT_FALSE(s.takeNotice()) << "told once";
        EXPECT_TRUE(fs::exists(d.path / "settings.json.damaged-1")) << "the damaged file is never deleted";
        s.setInt("Idioma", 1);
        EXPECT_EQ(Settings(d.path / "settings.json").getInt("Idioma", -1), 1);
    }
}

TEST(AtomicFile, ReplacesWholeFileAndFailsCleanly) {
    TempDir d;
    auto f = d.path / "save.bin";
    ASSERT_TRUE(writeFileAtomically(f, "first"));
    ASSERT_TRUE(writeFileAtomically(f, "second"));
    std::string back;
    ASSERT_TRUE(readWholeFile(f, back));
    EXPECT_EQ(back, "second");
    std::string error;
    EXPECT_FALSE(writeFileAtomically(d.path / "no-such-folder" / "x", "y", &error));
    EXPECT_FALSE(error.empty());
}

TEST(AssetStore, ReadsRecordsOverlayWinsAndUnsafePathsAreRefused) {
    TempDir root, overlay;
    write(root.path / "Estagios/Estagio 1.json", R"({"tamanhoX": 11})");
    write(root.path / "Estagios/Estagio 2.json", R"({"tamanhoX": 13})");
    write(overlay.path / "Estagios/Estagio 1.json", R"({"tamanhoX": 7})");
    write(root.path / "Estagios/Broken.json", R"({"tamanhoX": )");
    write(root.path / "secret.json", R"({"x": 1})");

    AssetStore store(root.path, overlay.path);
    EXPECT_EQ(store.json("Estagios/Estagio 1")["tamanhoX"], 7);
    EXPECT_EQ(store.json("Estagios/Estagio 2")["tamanhoX"], 13);
    EXPECT_EQ(store.list("Estagios"),
              (std::vector<std::string>{"Estagios/Broken", "Estagios/Estagio 1", "Estagios/Estagio 2"}));

    auto failsNaming = [&](const std::string& path, const std::string& mention) {
        try {
            store.json(path);
            ADD_FAILURE() << "loaded " << path;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
        }
    };
    failsNaming("Estagios/Estagio 9", "Estagio 9.json");
    failsNaming("Estagios/Broken", "Broken.json");
    for (std::string unsafe : {"../secret", "Estagios/../secret", "/etc/passwd", "", "Estagios//Estagio 1", "a\\b"})
        failsNaming(unsafe, "resource path");
}
