#include <benchmark/benchmark.h>

#include "engine/Random.h"
#include "stage/GeradorLabirinto.h"

namespace {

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

} // namespace

BENCHMARK(gerar)->Args({21, 15, 4})->Args({101, 101, 120})->Unit(benchmark::kMicrosecond);
