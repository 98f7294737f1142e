#include "support/MotorTeste.h"
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CenaEstagio.h"
#include "app/Tipos.h"
#include "board/Labirinto.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "progress/DadosPartida.h"
#include "stage/GeradorLabirinto.h"

namespace {

namespace fs = std::filesystem;

void gerar(benchmark::State& state) {
    Estagio e;
    e.nivel = "bench";
    e.largura = static_cast<int>(state.range(0));
    e.altura = static_cast<int>(state.range(1));
    e.quantidadeEspinho = static_cast<int>(state.range(2));
    e.quantidadeTeia = static_cast<int>(state.range(2));
    engine::Random::shared().seed(1);
    for (auto _ : state) {
        GeradorLabirinto g(e);
        benchmark::DoNotOptimize(g.gerarLabirinto());
    }
}

// A square stage of side `lado` with a few monsters, laid over the shipped content
// in a folder of its own, and the whole stage scene built from it.
struct EstagioGrande {
    fs::path pasta;
    std::unique_ptr<engine::Engine> eng;
    Labirinto* lab = nullptr;

    explicit EstagioGrande(int lado) {
        std::random_device rd;
        pasta = fs::temp_directory_path() / ("labirinto-bench-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(pasta / "Estagios");
        fs::create_directories(pasta / "dados");
        nlohmann::json j = nlohmann::json::parse(R"({
          "nivel": "B", "nomePt": "Bancada", "nomeEn": "Bench", "nomeEs": "Banco", "antesDoBoss": false,
          "qntdChavesChao": 6, "qntdChavesInimigos": 2, "quantidadeScaly": 6, "quantidadeBalzur": 4,
          "quantidadeGolem": 3, "quantidadeSlime": 4, "quantidadeSpherid": 3, "quantidadeOvosSpherid": 3,
          "quantidadeEspinho": 10, "quantidadeTeia": 8, "temBau": true, "temCofre": false,
          "armadilhas": ["Templates/Espinho", "Templates/Teia", "Templates/ArmadilhaParedeFalsa", "Templates/PisoTutorial"],
          "bauFase": "Templates/Bau", "cofre": "Templates/Cofre" })");
        j["largura"] = j["altura"] = lado;
        for (int i = 0; i < 6; ++i) j["spritesChao"].push_back("floor_cavern:" + std::to_string(i));
        for (int i = 0; i < 16; ++i) j["spritesParede"].push_back("wall_cavern:" + std::to_string(i));
        std::ofstream(pasta / "Estagios" / "Estagio 1.json") << j.dump();
        eng = testsupport::motorTeste(pasta / "dados", pasta, 1);
        app::registrarTipos(eng->templates());
        DadosPartida::zerarDados();
        DadosPartida::Instance().estagioAtual = 1;
    }
    ~EstagioGrande() {
        eng.reset();
        std::error_code ec;
        fs::remove_all(pasta, ec);
    }
    // A fresh stage scene, started (title card up) but not built.
    void montar() {
        eng->scene().clear();
        app::construirCenaEstagio(eng->scene());
        eng->step();
        lab = eng->scene().findObjectOfType<Labirinto>();
        lab->cancelInvoke("comecarGerarEstagio");
    }
};

// The whole build 3 s into a stage: maze, one tile object per cell, door, monsters,
// items. The player waits on the title card while it runs, in one frame.
void construirEstagio(benchmark::State& state) {
    EstagioGrande e(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        e.montar();
        state.ResumeTiming();
        e.lab->comecarGerarEstagio();
    }
    state.SetLabel(std::to_string(e.lab->tamanhoX) + "x" + std::to_string(e.lab->tamanhoY));
}

// A frame of the built stage scene over its first ten game seconds (600 frames, a
// fixed count: left to choose, the benchmark ran the small board for half an hour
// of game and timed its breeding spherids instead): what a large board costs every
// frame. Together with the build, this is what GeradorLabirinto::kLadoMaximo is
// chosen by.
void quadroEstagio(benchmark::State& state) {
    EstagioGrande e(int(state.range(0)));
    e.montar();
    e.lab->comecarGerarEstagio();
    for (auto _ : state) e.eng->step();
    state.SetLabel(std::to_string(e.lab->tamanhoX) + "x" + std::to_string(e.lab->tamanhoY));
}

} // namespace

BENCHMARK(gerar)->Args({21, 15, 4})->Args({101, 101, 120})->Unit(benchmark::kMicrosecond);
BENCHMARK(construirEstagio)
    ->Arg(41)
    ->Arg(101)
    ->Arg(151)
    ->Arg(GeradorLabirinto::kLadoMaximo)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(quadroEstagio)
    ->Arg(41)
    ->Arg(101)
    ->Arg(151)
    ->Arg(GeradorLabirinto::kLadoMaximo)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);
