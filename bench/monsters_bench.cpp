// The frame cost of game logic on crowded and on large stages: mazes filled with
// spherids and eggs, or left empty, the hero standing in them.
#include "EstagioBench.h"
#include "app/CenaEstagio.h"
#include "app/Tipos.h"
#include "board/Labirinto.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "monsters/Enemy.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "support/MotorTeste.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// A content overlay holding one stage record, removed afterwards.
struct Sobreposicao {
    fs::path pasta;
    explicit Sobreposicao(const nlohmann::json& estagio) {
        std::random_device rd;
        pasta = fs::temp_directory_path() / ("labirinto-bench-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(pasta / "Estagios");
        std::ofstream(pasta / "Estagios" / "Estagio 1.json") << estagio.dump();
    }
    ~Sobreposicao() {
        std::error_code ec;
        fs::remove_all(pasta, ec);
    }
};

nlohmann::json estagioLotado(int lado, int spherids, int ovos) {
    nlohmann::json j = nlohmann::json::parse(R"({
      "nivel": "B", "nomePt": "Bancada", "nomeEn": "Bench", "nomeEs": "Banco", "antesDoBoss": false,
      "qntdChavesChao": 4, "qntdChavesInimigos": 0,
      "quantidadeScaly": 0, "quantidadeBalzur": 0, "quantidadeGolem": 0, "quantidadeSlime": 0,
      "quantidadeEspinho": 6, "quantidadeTeia": 6, "temBau": false, "temCofre": false,
      "armadilhas": ["Templates/Espinho", "Templates/Teia", "Templates/ArmadilhaParedeFalsa", "Templates/PisoTutorial"],
      "bauFase": "Templates/Bau", "cofre": "Templates/Cofre" })");
    j["largura"] = lado;
    j["altura"] = lado;
    j["quantidadeSpherid"] = spherids;
    j["quantidadeOvosSpherid"] = ovos;
    for (int i = 0; i < 6; ++i) j["spritesChao"].push_back("floor_cavern:" + std::to_string(i));
    for (int i = 0; i < 16; ++i) j["spritesParede"].push_back("wall_cavern:" + std::to_string(i));
    return j;
}

struct EstagioLotado : benchsupport::EstagioBench {
    Sobreposicao sobreposicao;
    fs::path dados;

    // arte: sprites loaded and an offscreen picture of largura × altura to draw on.
    EstagioLotado(int lado, int spherids, int ovos, bool arte = false, int largura = 1280, int altura = 720)
        : sobreposicao(estagioLotado(lado, spherids, ovos)) {
        dados = sobreposicao.pasta / "dados";
        fs::create_directories(dados);
        auto cfg = testsupport::configuracaoTeste(dados, sobreposicao.pasta, 3, arte);
        cfg.width = largura;
        cfg.height = altura;
        construir(std::make_unique<engine::Engine>(cfg), 1);
    }
    ~EstagioLotado() { eng.reset(); } // before the folders it writes into go
};

// One frame of the whole stage scene: hero, monsters, eggs, bombs, HUD, delayed
// calls and routines. The hero stands still and cannot die, so the crowd stays.
void BM_QuadroEstagioLotado(benchmark::State& state) {
    const int monstros = int(state.range(0));
    EstagioLotado e(41, monstros / 2, monstros - monstros / 2);
    if (!e.pronto(state)) return;
    const int inicio = e.vivos();
    for (auto _ : state) e.passo();
    state.counters["monstros_inicio"] = inicio;
    state.counters["monstros_fim"] = e.vivos();
    state.counters["registro"] = double(e.lab->quadro().posicaoPersonagens().size());
}
BENCHMARK(BM_QuadroEstagioLotado)->Arg(50)->Arg(200)->Arg(500)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The same on an empty 201 x 201 stage: what the board's size alone costs a frame.
void BM_QuadroEstagioVazio(benchmark::State& state) {
    EstagioLotado e(201, 0, 0);
    if (!e.pronto(state)) return;
    for (auto _ : state) e.passo();
    state.counters["monstros"] = e.vivos();
}
BENCHMARK(BM_QuadroEstagioVazio)->Iterations(600)->Unit(benchmark::kMicrosecond);

// Drawing one frame of the 200-monster stage on a phone's landscape screen
// (2532 x 1170), offscreen with the software renderer: the native side of the
// browser's drawing figure.
void BM_DesenhoEstagioLotado(benchmark::State& state) {
    EstagioLotado e(41, 100, 100, true, 2532, 1170);
    if (!e.pronto(state)) return;
    for (auto _ : state) {
        e.passo();
        e.eng->render();
    }
    state.counters["monstros"] = e.vivos();
}
BENCHMARK(BM_DesenhoEstagioLotado)->Iterations(120)->Unit(benchmark::kMillisecond);

// A 201 x 201 stage that starts with 1,000 spherids and 1,000 eggs and runs for
// 35 game seconds, long past the sterile spell, so eggs hatch and spherids
// breed; the time is the mean frame over the last five seconds.
void BM_QuadroSpheridCriando(benchmark::State& state) {
    constexpr int kQuadrosAntes = 30 * 60, kQuadrosMedidos = 5 * 60;
    for (auto _ : state) {
        EstagioLotado e(201, 1000, 1000);
        if (!e.pronto(state)) return;
        const int inicio = e.vivos();
        for (int i = 0; i < kQuadrosAntes; ++i) e.passo();
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kQuadrosMedidos; ++i) e.passo();
        const std::chrono::duration<double> gasto = std::chrono::steady_clock::now() - t0;
        state.SetIterationTime(gasto.count() / kQuadrosMedidos);
        state.counters["monstros_inicio"] = inicio;
        state.counters["monstros"] = e.vivos();
        state.counters["registro"] = double(e.lab->quadro().posicaoPersonagens().size());
    }
}
BENCHMARK(BM_QuadroSpheridCriando)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
