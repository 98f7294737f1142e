/*
 * Runs imprimirSave on temporary data folders and checks the JSON on its first stream, the error
 * text on its second and its return code. Each test fills a folder through SaveSystem or with raw
 * bytes, or leaves it empty, then prints it and parses the text back. SaveSystem's current folder
 * is shared state, so a test that writes through it first holds a FixedFolder on the temporary
 * path. The last test runs a short headless game between writing and printing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/PrintSave.h"
#include "progress/SaveSystem.h"
#include "support/TempDir.h"

namespace {

TEST(PrintSave, PrintsTheSaveAndEveryLoggedDeath) {
    testsupport::TempDir dados;
    // Held in an optional so the folder can be switched halfway: emplace below destroys this guard
    // before it builds the next one.
    std::optional<SaveSystem::FixedFolder> pasta(std::in_place, dados.path.string());
    SaveSystem::SaveGame(2, 1, 3, 0, 4, 250, 1, true, false, true);
    SaveSystem::gerarLog(3, 100, 12, 1, 0, 0, 0);
    SaveSystem::gerarLog(9, 150, 0, 2, 1, 0, 0);
    SaveSystem::gerarLog(18, 400, 77, 3, 1, 2, 1);
    // SaveSystem now points away from the data, so the values can reach the printout only through
    // the path argument. The dataFolder check below shows that printing leaves this setting as it
    // was.
    pasta.emplace("/elsewhere");

    std::ostringstream out, err;
    ASSERT_EQ(imprimirSave(dados.path, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(SaveSystem::dataFolder(), "/elsewhere");
    const std::string texto = out.str();
    // With start position 0, rfind can match only at the very beginning, so this is a starts-with
    // test.
    EXPECT_EQ(texto.rfind("{\n  \"", 0), 0u) << texto; // two-space indentation
    const auto j = nlohmann::json::parse(texto);
    const nlohmann::json save = {{"nivelVidaMaxima", 2},  {"nivelAdrenalinaMaxima", 1}, {"nivelGanhoAdrenalina", 3},
                                 {"nivelSorte", 0},       {"quantidadeRevive", 4},      {"moedas", 250},
                                 {"nivelCofre", 1},       {"fragmentoBoss1", true},     {"fragmentoBoss2", false},
                                 {"fragmentoBoss3", true}};
    EXPECT_EQ(j["save"], save);
    ASSERT_TRUE(j["deaths"].is_array());
    ASSERT_EQ(j["deaths"].size(), 3u);
    const nlohmann::json ultima = {{"numeroTentativa", 2},      {"moedasCofre", 400},   {"moedasPerdidas", 77},
                                   {"estagioMorreu", 18},       {"nivelVidaMaxima", 3}, {"nivelAdrenalinaMaxima", 1},
                                   {"nivelGanhoAdrenalina", 2}, {"nivelSorte", 1}};
    EXPECT_EQ(j["deaths"][2], ultima);
    // Attempts are numbered from 0 in the order they were logged, so the third death carries
    // number 2.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(j["deaths"][i]["numeroTentativa"], i);
    EXPECT_EQ(j["deaths"][0]["estagioMorreu"], 3);
}

TEST(PrintSave, MissingLogPrintsNullAndAnEmptyFolderTheZeroSave) {
    testsupport::TempDir dados;
    std::ostringstream out, err;
    ASSERT_EQ(imprimirSave(dados.path, out, err), 0);
    const auto j = nlohmann::json::parse(out.str());
    EXPECT_TRUE(j["deaths"].is_null());
    EXPECT_EQ(j["save"]["moedas"], 0);
    // Printing reads only.
    EXPECT_FALSE(std::filesystem::exists(dados.path / "gamesave.vrk"));
}

TEST(PrintSave, DamagedFileGivesOneLineAndExitOne) {
    const char* arquivos[] = {"gamesave.vrk", "logDeath.vrk"};
    for (const char* nome : arquivos) {
        testsupport::TempDir dados;
        // The explicit length of 10 is needed because the first byte is zero: without it the
        // string would end up empty. The temporary stream closes at the end of the statement, so
        // the bytes are on disk before the printer reads them.
        std::ofstream(dados.path / nome, std::ios::binary) << std::string("\x00\x01\x00\x00\x00 torn", 10);
        std::ostringstream out, err;
        EXPECT_EQ(imprimirSave(dados.path, out, err), 1) << nome;
        EXPECT_EQ(out.str(), "");
        const std::string e = err.str();
        // Guards the next check: for an empty string size() - 1 wraps round to npos, which is also
        // what find returns, and the comparison would pass.
        ASSERT_FALSE(e.empty());
        // The first newline is also the last character, so there is exactly one line and it is
        // terminated.
        EXPECT_EQ(e.find('\n'), e.size() - 1) << e;
        EXPECT_NE(e.find(nome), std::string::npos) << e;
        // Left where it was, for the player to keep.
        EXPECT_TRUE(std::filesystem::exists(dados.path / nome));
    }
}

} // namespace

namespace {

// The save deleted beside its good copy: a headless start goes on from the copy,
// says so on standard error, and the printout shows the saved values.
TEST(PrintSave, AStartAfterTheSaveWasDeletedKeepsTheSavedValues) {
    testsupport::TempDir dados;
    {
        // The inner scope drops this guard before the game starts with its own dataDir.
        SaveSystem::FixedFolder pasta(dados.path.string());
        ASSERT_TRUE(SaveSystem::SaveGame(2, 1, 3, 0, 4, 250, 1, true, false, true));
    }
    std::filesystem::remove(dados.path / "gamesave.vrk");

    app::Options o;
    o.headless = true;
    o.frames = 3;
    o.dataDir = dados.path.string();
    ::testing::internal::CaptureStderr();
    const int codigo = app::Game(o).run();
    const std::string erros = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(codigo, 0) << erros;
    EXPECT_NE(erros.find("gamesave.vrk"), std::string::npos) << erros;

    std::ostringstream out, err;
    ASSERT_EQ(imprimirSave(dados.path, out, err), 0) << err.str();
    const auto j = nlohmann::json::parse(out.str());
    EXPECT_EQ(j["save"]["moedas"], 250);
    EXPECT_EQ(j["save"]["quantidadeRevive"], 4);
    EXPECT_EQ(j["save"]["fragmentoBoss3"], true);
    EXPECT_TRUE(std::filesystem::exists(dados.path / "gamesave.vrk"));
}

} // namespace
