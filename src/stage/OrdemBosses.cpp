/*
 * Answers which stages are boss stages by asking the preceding stage's record. The public
 * functions all rest on one lookup, which turns a missing or unreadable record into a plain no.
 */
#include "stage/OrdemBosses.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "stage/Estagio.h"
#include <exception>
#include <string>

namespace ordemBosses {

namespace {
bool levaAoBoss(int estagio) {
    if (estagio < 1) return false;
    auto& assets = engine::Engine::current().assets();
    const std::string caminho = "Estagios/Estagio " + std::to_string(estagio);
    if (!assets.exists(caminho)) return false;
    try {
        return assets.shared<Estagio>(caminho)->antesDoBoss;
    } catch (const std::exception&) {
        return false;
    }
}
} // namespace

bool estagioDeBoss(int estagio) { return levaAoBoss(estagio - 1); }

int bossesAntes(int estagio) {
    int n = 0;
    // For stage 5, k runs 1 to 3, which covers boss stages 2 to 4.
    for (int k = 1; k + 1 < estagio; ++k)
        if (levaAoBoss(k)) ++n;
    return n;
}

int ordemDoBoss(int estagio) { return estagioDeBoss(estagio) ? bossesAntes(estagio) + 1 : 0; }

} // namespace ordemBosses
