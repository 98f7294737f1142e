#include "bot/DecisaoBusca.h"
#include "bot/Leitura.h"
#include "bot/Plano.h"
#include "bot/Precos.h"

namespace bot {

namespace {
// Steps a coin may lie off the way before it is left.
constexpr int kPerto = 6;
} // namespace

void DecisaoBusca::curar(const Leitura& l, Plano& plano) {
    if (l.fraco && !l.ervas.empty()) plano.depois(l.ervas, kLivre);
}

void DecisaoBusca::perto(const Leitura& l, Plano& plano) {
    // What lies close by is taken on the way; far coins are not worth the time.
    plano.depois(Plano::juntar({&l.chaves, &l.vencendo, &l.moedasNoChao, &l.ervas, &l.baus}), kPrecoVisao, kPerto);
}

void DecisaoBusca::chaves(const Leitura& l, Plano& plano) {
    plano.depois(Plano::juntar({&l.chaves, &l.vencendo}), kPrecoVisao);
    plano.depois(Plano::juntar({&l.chaves, &l.vencendo}), kLivre);
}

void DecisaoBusca::explorar(const Leitura& l, Plano& plano) const {
    if (!l.chaves.empty() || !l.chavesEmMonstros.empty() || l.todasChaves) return;
    const auto porVisitar = exploracao_.porVisitar(l.grade);
    plano.depois(porVisitar, kPrecoVisao);
    plano.depois(porVisitar, kLivre);
}

void DecisaoBusca::sobras(const Leitura& l, Plano& plano) {
    plano.depois(Plano::juntar({&l.moedasNoChao, &l.baus, &l.cofre}), kLivre);
    plano.depois(l.todos, kLivre);
}

} // namespace bot
