#include "ui/TelaLoading.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

void TelaLoading::start() {
    auto& eng = engine::Engine::current();
    if (eng.clock().timeScale == 0) eng.clock().timeScale = 1;
    cena = pref::cenaCarregada();
    // A target that is this very scene would load it again for ever.
    if (eng.scenes().resolve(cena) == eng.scenes().numberOf(cenas::kCaminhoLoading)) cena = cenas::kMenu;
    startRoutine(carregar());
}

engine::Routine TelaLoading::carregar() {
    auto op = engine::Engine::current().scenes().loadAsync(cena);
    while (!op->isDone) co_await engine::nextFrame();
}
