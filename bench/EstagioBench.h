#pragma once
// A stage scene as the benchmarks time it: built in its own engine from the content
// (and any records laid over it), past its title card and build.
#include "app/CenaEstagio.h"
#include "app/Tipos.h"
#include "board/Labirinto.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "stage/Vagas.h"
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace benchsupport {

struct EstagioBench {
    std::unique_ptr<engine::Engine> eng;
    Labirinto* lab = nullptr;
    Player* heroi = nullptr;

    // Stage `estagio` of a fresh run on `motor`; `antes` adds what must be in the
    // scene before the stage is (the autoplayer, say).
    void construir(std::unique_ptr<engine::Engine> motor, int estagio, const std::function<void()>& antes = {}) {
        eng = std::move(motor);
        app::registrarTipos(eng->templates());
        DadosPartida::zerarDados();
        DadosPartida::Instance().estagioAtual = estagio;
        if (antes) antes();
        app::construirCenaEstagio(eng->scene());
        for (int i = 0; i < 3 * 60 + 2; ++i) eng->step(); // the title card, then the build
        lab = eng->scene().findObjectOfType<Labirinto>();
        heroi = eng->scene().findObjectOfType<Player>();
    }
    // False (and the benchmark skipped) when the stage did not build.
    bool pronto(benchmark::State& state) const {
        if (lab && heroi && lab->construido) return true;
        state.SkipWithError("the stage did not build");
        return false;
    }
    // One frame with the hero kept alive: left alone he falls within a minute.
    void passo() {
        heroi->hpAtual = 1000;
        eng->step();
    }
    // The monsters on the board, eggs included.
    int vivos() const {
        int n = 0;
        const auto& registro = lab->quadro().posicaoPersonagens();
        for (size_t i = size_t(kPrimeiroMonstro); i < registro.size(); ++i) n += !(registro[i] == kCelulaRetirada);
        return n;
    }
};

} // namespace benchsupport
