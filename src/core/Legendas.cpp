#include "core/Legendas.h"
#include "core/Preferencias.h"

namespace legendas {

namespace {
Ouvinte gOuvinte = nullptr;
} // namespace

const char* chave(Som som) {
    switch (som) {
    case Som::Avistou: return "avistou";
    case Som::Armadilha: return "armadilha";
    case Som::PortaAbriu: return "portaAbriu";
    case Som::BossAcordou: return "bossAcordou";
    case Som::UltimoCoracao: return "ultimoCoracao";
    case Som::Pavio: return "pavio";
    }
    return "avistou";
}

void definirOuvinte(Ouvinte ouvinte) { gOuvinte = ouvinte; }

void soar(Som som, engine::Vec2 mundo) {
    if (gOuvinte && pref::legendas()) gOuvinte(som, mundo);
}

} // namespace legendas
