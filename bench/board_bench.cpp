#include "app/CenaEstagio.h"
#include "app/Tipos.h"
#include "board/Labirinto.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// A headless engine over the shipped content, with one stage controller and hero.
struct Mesa {
    testsupport::TempDir dados;
    std::unique_ptr<engine::Engine> eng;
    Labirinto* lab = nullptr;
    explicit Mesa(int estagio) {
        eng = testsupport::motorTeste(dados.path, {}, 1);
        app::registrarTipos(eng->templates());
        DadosPartida::zerarDados();
        DadosPartida::Instance().estagioAtual = estagio;
    }
    void novoControlador() {
        eng->scene().clear();
        auto& d = *eng->assets().shared<app::DefinicaoCenaEstagio>(app::kRegistroCenaEstagio);
        lab = app::montarCenaEstagio(eng->scene(), d).labirinto;
        eng->step(); // start steps: the hero is entry 0; the build is left to the timing loop
    }
};

} // namespace

// Generate and build a whole stage: grid, tiles, door, monsters, items.
static void BM_BuildStage(benchmark::State& state) {
    Mesa m(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        m.novoControlador();
        state.ResumeTiming();
        m.lab->comecarGerarEstagio();
    }
    state.SetLabel(std::to_string(m.lab->tamanhoX) + "x" + std::to_string(m.lab->tamanhoY));
}
BENCHMARK(BM_BuildStage)->Arg(3)->Arg(26)->Unit(benchmark::kMicrosecond);

// Board queries on a registry of 200 entries, the worst case a crowded stage reaches.
static void BM_RegistryQueries(benchmark::State& state) {
    Mesa m(1);
    m.novoControlador();
    auto& l = *m.lab;
    for (int i = 0; i < 200; ++i) l.quadro().registrar({float(i % 37), float(i / 37)}, {});
    float k = 0;
    for (auto _ : state) {
        k = k > 30 ? 0 : k + 1;
        benchmark::DoNotOptimize(l.checarQualPersonagem({k, 4}));
        benchmark::DoNotOptimize(l.tabuleiro().checarExisteMonstro({k, 5}));
        benchmark::DoNotOptimize(l.checarPosicaoPlayer({k, 1}));
    }
}
BENCHMARK(BM_RegistryQueries);
