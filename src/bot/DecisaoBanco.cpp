#include "bot/DecisaoBanco.h"
#include "bot/Leitura.h"
#include "bot/Plano.h"
#include "bot/Precos.h"

namespace bot {

namespace {
// Coins worth a detour to the vault before anything else.
constexpr int kMoedasParaGuardar = 10;
} // namespace

void DecisaoBanco::antesDaPorta(const Leitura& l, Plano& plano) {
    if (l.moedas >= kMoedasParaGuardar) plano.depois(l.cofre, kPrecoVisao);
}

void DecisaoBanco::urgente(const Leitura& l, Plano& plano) {
    if (l.moedas >= kMoedasParaGuardar || (l.fraco && l.moedas > 0)) plano.depois(l.cofre, kPrecoVisao);
}

void DecisaoBanco::quandoDer(const Leitura& l, Plano& plano) { plano.depois(l.cofre, kPrecoVisao); }

} // namespace bot
