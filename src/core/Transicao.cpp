/*
 * Loads scenes directly or by way of the loading scene.
 */
#include "core/Transicao.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "engine/Engine.h"

namespace telas {

void irViaLoading(int cena) {
    // Stored before the load, because the loading scene takes its target from here.
    pref::definir(pref::kCenaCarregada, cena);
    engine::Engine::current().scenes().load(cenas::kCaminhoLoading);
}

void irDireto(int cena) { engine::Engine::current().scenes().load(cena); }

} // namespace telas
