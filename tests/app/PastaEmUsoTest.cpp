// A second game on a data folder in use: refused in the player's language, with
// nothing of the folder touched; commands that only read still work beside it.
#include "engine/AtomicFile.h"
#include "engine/DataFolderLock.h"
#include "support/ExecucaoJogo.h"
#include "support/TempDir.h"
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace {

namespace fs = std::filesystem;
using testsupport::executar;
using testsupport::TempDir;

std::map<std::string, std::pair<std::string, fs::file_time_type>> listing(const fs::path& folder) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::string bytes;
        engine::readWholeFile(e.path(), bytes);
        out[e.path().filename().string()] = {bytes, fs::last_write_time(e.path())};
    }
    return out;
}

app::Options jogo(const fs::path& pasta) {
    app::Options o;
    o.headless = true;
    o.frames = 5;
    o.dataDir = pasta.string();
    return o;
}

} // namespace

TEST(PastaEmUso, ASecondGameSaysSoInThePlayersLanguageAndTouchesNothing) {
    struct Caso {
        const char* ajustes; // settings.json as the player left it, or none
        const char* linha;
    };
    const Caso casos[] = {
        {nullptr, "The game is already running with the data folder "},
        {R"({"Idioma": 0})", "O jogo já está aberto com a pasta de dados "},
        {R"({"Idioma": 2})", "El juego ya está abierto con la carpeta de datos "},
        // Damaged settings: refused all the same, from the defaults, and left as they are.
        {"{ damaged", "The game is already running with the data folder "},
    };
    for (const Caso& c : casos) {
        TempDir d;
        ASSERT_EQ(executar(jogo(d.path)).rc, 0); // the folder as a player has it
        if (c.ajustes) std::ofstream(d.path / "settings.json") << c.ajustes;
        engine::DataFolderLock primeiro(d.path);
        ASSERT_EQ(primeiro.state(), engine::DataFolderLock::State::Held);
        fs::path sobra;
        ::close(engine::createTemporaryBeside(d.path / "gamesave.vrk", sobra, nullptr)); // a killed write's
        const auto antes = listing(d.path);
        const auto e = executar(jogo(d.path));
        EXPECT_EQ(e.rc, 1) << c.linha;
        EXPECT_EQ(e.err, std::string("labirinto: ") + c.linha + d.path.string() + "\n");
        EXPECT_EQ(listing(d.path), antes) << c.linha;
    }
}

TEST(PastaEmUso, ReadingCommandsBesideARunningGameSucceedAndWriteNothing) {
    TempDir d;
    ASSERT_EQ(executar(jogo(d.path)).rc, 0);
    std::ofstream(d.path / "settings.json") << "{ damaged"; // a check must not repair it
    engine::DataFolderLock primeiro(d.path);
    ASSERT_EQ(primeiro.state(), engine::DataFolderLock::State::Held);
    const auto antes = listing(d.path);
    app::Options imprimir;
    imprimir.printSave = true;
    imprimir.dataDir = d.path.string();
    const auto p = executar(imprimir);
    EXPECT_EQ(p.rc, 0) << p.err;
    EXPECT_NE(p.out.find("\"save\""), std::string::npos);
    app::Options verificar;
    verificar.checkContent = true;
    verificar.dataDir = d.path.string();
    const auto v = executar(verificar);
    EXPECT_EQ(v.rc, 0) << v.out << v.err;
    EXPECT_NE(v.err.find("nothing changed"), std::string::npos) << v.err;
    EXPECT_EQ(listing(d.path), antes);
}

TEST(PastaEmUso, TheNextStartCleansWhatAKilledWriteLeft) {
    TempDir d;
    ASSERT_EQ(executar(jogo(d.path)).rc, 0);
    fs::path sobra;
    ::close(engine::createTemporaryBeside(d.path / "gamesave.vrk", sobra, nullptr));
    std::ofstream(d.path / "gamesave.vrk.tmp") << "not ours";
    ASSERT_EQ(executar(jogo(d.path)).rc, 0);
    EXPECT_FALSE(fs::exists(sobra));
    EXPECT_TRUE(fs::exists(d.path / "gamesave.vrk.tmp"));
}
