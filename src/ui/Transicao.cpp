/*
 * Changes scenes; irViaLoading stores the target first because TelaLoading reads it when it
 * starts.
 */
#include "ui/Transicao.h"
#include "engine/Engine.h"
#include "ui/Cenas.h"
#include "ui/Preferencias.h"

namespace telas {

void irViaLoading(int cena) {
    pref::definir(pref::kCenaCarregada, cena);
    engine::Engine::current().scenes().load(cenas::kCaminhoLoading);
}

void irDireto(int cena) { engine::Engine::current().scenes().load(cena); }

} // namespace telas
