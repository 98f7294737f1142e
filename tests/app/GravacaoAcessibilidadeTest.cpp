// Recordings keep the accessibility options that change how a step plays (game
// speed, one-handed taps, swipe distance), so the whole program replays a session
// the same in a data folder whose settings say otherwise.
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "support/ExecucaoJogo.h"
#include "support/TempDir.h"
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using testsupport::executar;
using testsupport::TempDir;

nlohmann::json lerJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

// The program replaying `rec` in a fresh data folder; the stage part of its dump.
nlohmann::json reproduzir(const std::filesystem::path& rec) {
    TempDir dados, pasta;
    app::Options o;
    o.headless = true;
    o.replay = rec.string();
    o.dataDir = dados.path.string();
    o.dumpState = (pasta.path / "d.json").string();
    const auto r = executar(o);
    EXPECT_EQ(r.rc, 0) << r.err;
    return lerJson(o.dumpState)["stage"];
}

std::string primeiraLinha(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::string l;
    std::getline(in, l);
    return l;
}

// Writes `rec` again with its header's field `campo` removed.
std::filesystem::path semCampo(const std::filesystem::path& rec, const std::string& campo) {
    std::ifstream in(rec);
    std::string cabecalho;
    std::getline(in, cabecalho);
    auto h = nlohmann::json::parse(cabecalho);
    h.erase(campo);
    std::ostringstream resto;
    resto << in.rdbuf();
    const auto saida = rec.parent_path() / ("sem-" + campo + ".rec");
    std::ofstream out(saida);
    out << h.dump() << "\n" << resto.str();
    return saida;
}

TEST(GravacaoAcessibilidade, ARunAtSeventyPercentReplaysTheSameTwiceAndUnlikeFullSpeed) {
    TempDir dados, pasta;
    {
        std::ofstream f(dados.path / "settings.json");
        f << nlohmann::json{{pref::kVelocidadeJogo, 70}}.dump();
    }
    app::Options o;
    o.headless = true;
    o.scene = cenas::kEstagio;
    o.stage = 1;
    o.seed = 3;
    o.frames = 600;
    o.dataDir = dados.path.string();
    o.record = (pasta.path / "lento.rec").string();
    o.dumpState = (pasta.path / "gravado.json").string();
    ASSERT_EQ(executar(o).rc, 0);
    EXPECT_EQ(nlohmann::json::parse(primeiraLinha(o.record)).value("speed", 0), 70);
    const auto gravado = lerJson(o.dumpState)["stage"];
    const auto primeira = reproduzir(o.record), segunda = reproduzir(o.record);
    EXPECT_EQ(primeira, segunda);
    EXPECT_EQ(primeira, gravado) << "a data folder at full speed replays it at 70 % all the same";
    // Read as a recording from before the speed was kept, it plays at full speed.
    EXPECT_NE(reproduzir(semCampo(o.record, "speed")), primeira);
}

TEST(GravacaoAcessibilidade, OneHandedTapsReplayWithTheModeTheyWereRecordedIn) {
    TempDir pasta;
    const auto rec = pasta.path / "uma-mao.rec";
    {
        std::ofstream f(rec);
        f << R"({"labirinto":"recording","version":1,"seed":3,"scene":1,"stage":1,"width":1280,"height":720,"oneHanded":1})"
          << "\n";
        // After the title card, a tap near the left edge each second, then near the right.
        for (int passo = 0; passo < 900; ++passo) {
            const int fase = passo % 60;
            const float x = (passo / 60) % 3 == 2 ? 1240.0f : 40.0f;
            nlohmann::json j = nlohmann::json::object();
            if (passo >= 240 && (fase == 0 || fase == 1))
                j["t"] = nlohmann::json::array({nlohmann::json::array({7, fase == 0 ? 0 : 3, x, 360.0})});
            f << j.dump() << "\n";
        }
    }
    const auto umaMao = reproduzir(rec);
    EXPECT_EQ(umaMao, reproduzir(rec));
    EXPECT_NE(umaMao, reproduzir(semCampo(rec, "oneHanded"))) << "the taps turned the hero only in that mode";
}

} // namespace
