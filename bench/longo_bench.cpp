// The shipped stage 26 over game minutes: left alone, its spherids breed for as long
// as it runs; with the autoplayer, what one of its decisions costs there.
#include "EstagioBench.h"
#include "app/CenaEstagio.h"
#include "app/Game.h"
#include "app/Tipos.h"
#include "board/Labirinto.h"
#include "bot/Robo.h"
#include "core/Cenas.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "stage/Vagas.h"
#include "support/MotorTeste.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

constexpr int kEstagio = 26;

// Stage 26 from the shipped content (seed 3), past its title card and build.
struct Estagio26 : benchsupport::EstagioBench {
    fs::path dados;

    explicit Estagio26(bool comRobo) {
        std::random_device rd;
        dados = fs::temp_directory_path() / ("labirinto-bench-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dados);
        construir(testsupport::motorTeste(dados, {}, 3), kEstagio, [&] {
            app::Game::registerScenes();
            if (!comRobo) return;
            engine::GameObject& robo = eng->scene().createObject("Robo");
            robo.persistent = true;
            robo.addComponent<bot::Robo>();
            bot::Robo::estagioEscolhido = kEstagio;
            bot::Robo::cenaEscolhida = cenas::kEstagio;
        });
    }
    ~Estagio26() {
        eng.reset();
        bot::Robo::estagioEscolhido.reset();
        std::error_code ec;
        fs::remove_all(dados, ec);
    }
    int retirados() const { return int(lab->quadro().posicaoPersonagens().size()) - int(kPrimeiroMonstro) - vivos(); }
};

// Stage 26 with the hero standing still for N game seconds (120, 300, 600): the
// spherids breed all the while. The time is the mean step over the last ten game
// seconds, the crowd of that moment; segundos_jogo / segundos_parede is the whole
// run's game seconds per wall second of stepping.
void BM_Estagio26Parado(benchmark::State& state) {
    const int quadros = int(state.range(0)) * 60, medidos = 10 * 60;
    for (auto _ : state) {
        Estagio26 e(false);
        if (!e.pronto(state)) return;
        const auto t0 = Relogio::now();
        for (int i = 0; i < quadros - medidos; ++i) e.passo();
        const auto t1 = Relogio::now();
        for (int i = 0; i < medidos; ++i) e.passo();
        const auto t2 = Relogio::now();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count() / medidos);
        state.counters["segundos_jogo"] = quadros / 60.0;
        state.counters["segundos_parede"] = std::chrono::duration<double>(t2 - t0).count();
        state.counters["vivos"] = e.vivos();
        state.counters["retirados"] = e.retirados();
    }
}
BENCHMARK(BM_Estagio26Parado)
    ->Arg(120)
    ->Arg(300)
    ->Arg(600)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One decision of the autoplayer on stage 26 after 20 game seconds of its play (the
// hero kept alive): reading the board, pricing its dangers and searching the ways
// to its goals. Between decisions the stage steps on (the bot held back), so each
// decides on a board one frame or more on from the last, as in play: a search the
// last decision made is answered from what it kept only where nothing moved. A
// fixed count of decisions: left to go on, the bot clears the stage.
void BM_DecisaoRobo(benchmark::State& state) {
    Estagio26 e(true);
    if (!e.pronto(state)) return;
    for (int i = 0; i < 20 * 60; ++i) e.passo();
    engine::GameObject* o = e.eng->scene().findByName("Robo");
    auto* robo = o ? o->getComponent<bot::Robo>() : nullptr;
    if (!robo || !e.lab->construido) {
        state.SkipWithError("the bot is not on the stage");
        return;
    }
    robo->enabled = false;
    for (auto _ : state) {
        // On to a frame where it decides: not while the hero is between cells.
        e.passo();
        for (int i = 0; i < 600 && e.heroi->esperandoAndar; ++i) e.passo();
        const auto t0 = Relogio::now();
        robo->update();
        state.SetIterationTime(std::chrono::duration<double>(Relogio::now() - t0).count());
    }
    if (e.eng->scene().findObjectOfType<Labirinto>() != e.lab) {
        state.SkipWithError("the stage ended while deciding");
        return;
    }
    state.counters["monstros"] = e.vivos();
}
BENCHMARK(BM_DecisaoRobo)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
