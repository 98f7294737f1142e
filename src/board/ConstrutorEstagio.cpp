/*
 * Fills a generated stage with monsters, keys, coins, a chest and a vault, drawing cells at random
 * and registering the results on the Labirinto. lerDoGerador must run first, as it brings the
 * monster counts and the chest and vault flags that the other steps read. Most draws repeat until
 * they hit a valid cell, so a scan beforehand makes sure that one exists; the chest and vault use
 * a fixed number of tries instead. Enemy keys go to characters already registered, so their place
 * in the order of the build matters.
 */
#include "board/ConstrutorEstagio.h"
#include "board/Labirinto.h"
#include "board/Porta.h"
#include "engine/Random.h"
#include "monsters/Enemy.h"
#include "stage/GeradorLabirinto.h"
#include <set>
#include <vector>

using engine::GameObject;
using engine::Template;

namespace {
// The callers count on b being excluded: range(0, 3) picks a cell offset of 0, 1 or 2, and
// range(kPrimeiroMonstro, n) a valid index.
int range(int a, int b) { return engine::Random::shared().range(a, b); }
} // namespace

void ConstrutorEstagio::lerDoGerador(const GeradorLabirinto& gerador) {
    quantidades = gerador.quantidades;
    temBau_ = gerador.temBau;
    temCofre_ = gerador.temCofre;
}

void ConstrutorEstagio::adicionarBauECofre(bool heroiTemMoedas) {
    if (temBau_) adicionarBau();
    if (temCofre_ && heroiTemMoedas) adicionarCofre();
}

// Places one kind of monster, or nothing if its count is 0 or it has no template. The door learns
// of the kind before any cell is drawn, so it does so even when the board turns out to be full.
void ConstrutorEstagio::adicionarTipo(size_t tipo) {
    const TipoMonstro& k = kTiposMonstro[tipo];
    const Template* t = lab_.modelos.modelosMonstro[tipo];
    if (quantidades[tipo] == 0 || !t) return;
    if (k.slotPorta && lab_.portaEstagio)
        if (auto* p = lab_.portaEstagio->getComponent<Porta>())
            p->adicionarMonstro(lab_.modelos.modelosMonstro[indiceTipoMonstro(k.slotPorta)]);
    if (k.colocacao == TipoMonstro::Colocacao::LINHA_E_COLUNA_PROPRIAS) {
        adicionarGolems(tipo);
        return;
    }
    for (int i = 0; i < quantidades[tipo]; ++i) {
        auto cel = lab_.sortearCelulaLivre();
        // With no free cell left, the rest of this kind is dropped.
        if (!cel) return;
        lab_.registrarPersonagem(*t, *cel, *cel, k.comLoot);
    }
}

void ConstrutorEstagio::adicionarGolems(size_t tipo) {
    // Golems share no column or row with the door or with each other. After one at (5, 7), column
    // 5 and row 7 are closed to the next. As golems are registered at {0, 0}, these sets are what
    // keeps them apart.
    std::set<int> colunas{int(lab_.posicaoPorta.x)}, linhas{int(lab_.posicaoPorta.y)};
    for (int i = 0; i < quantidades[tipo]; ++i) {
        // Only draw while some cell can take a golem; otherwise the draw never ends.
        bool possivel = false;
        for (int x = 3; x < lab_.tamanhoX && !possivel; ++x)
            for (int y = 3; y < lab_.tamanhoY && !possivel; ++y)
                possivel = !colunas.count(x) && !linhas.count(y) && lab_.celulaLivre(x, y, false);
        if (!possivel) break;
        int x, y;
        for (;;) {
            x = range(3, lab_.tamanhoX);
            y = range(3, lab_.tamanhoY);
            if (colunas.count(x) || linhas.count(y)) continue;
            if (!lab_.celulaLivre(x, y, false)) continue;
            break;
        }
        colunas.insert(x);
        linhas.insert(y);
        // A dormant golem is not on the board until it wakes.
        lab_.registrarPersonagem(*lab_.modelos.modelosMonstro[tipo], {float(x), float(y)}, {0, 0},
                                 kTiposMonstro[tipo].comLoot);
    }
}

// Gives each key to a random enemy that has none yet. The scan for such an enemy comes first,
// since the draw below would otherwise never end; with 3 keys and 2 enemies the third pass stops
// here. The draw also relies on ativarChave setting temChave.
void ConstrutorEstagio::distribuirChavesInimigos() {
    for (int k = 0; k < lab_.qntdChaveNoInimigo; ++k) {
        const int n = int(lab_.quadro_.personagensLabirinto().size());
        auto carregador = [&](int i) -> Enemy* {
            auto& ref = lab_.quadro_.personagensLabirinto()[size_t(i)];
            return ref ? ref->getComponent<Enemy>() : nullptr;
        };
        bool algum = false;
        for (int i = kPrimeiroMonstro; i < n && !algum; ++i)
            if (auto* e = carregador(i)) algum = !e->temChave;
        if (!algum) break;
        for (;;) {
            Enemy* e = carregador(range(kPrimeiroMonstro, n));
            if (!e || e->temChave) continue;
            e->ativarChave();
            break;
        }
    }
}

void ConstrutorEstagio::adicionarMonstros() {
    // The kinds that may carry a key come first in the build's order; the keys are
    // handed out among what stands on the board once they are all placed.
    bool chavesDadas = false;
    for (size_t tipo : ordemDaConstrucao()) {
        if (!kTiposMonstro[tipo].podeTerChave && !chavesDadas) {
            distribuirChavesInimigos();
            chavesDadas = true;
        }
        adicionarTipo(tipo);
    }
    // Covers a build order in which no kind without keys came up to trigger the handing out.
    if (!chavesDadas) distribuirChavesInimigos();
}

void ConstrutorEstagio::adicionarItens() {
    // Keys and coins are spread over blocks of 3 by 3 cells. A stage of 11 by 8 has 3 by 2 blocks,
    // and columns 9 and 10 and rows 6 and 7 belong to none.
    const int bx = lab_.tamanhoX / 3, by = lab_.tamanhoY / 3;
    const int K = lab_.qntdChaveNoChao;
    const Grade& g = *lab_.labirinto;
    // The random draw keeps block (0, 0) to its corner cell (2, 2); a key for every
    // block may lie anywhere in its block, or the corner block could never take one.
    auto blocoTemChao = [&](int a, int b, int o) {
        for (int dx = o; dx < 3; ++dx)
            for (int dy = o; dy < 3; ++dy)
                if (g.codigo(3 * a + dx, 3 * b + dy) == CHAO) return true;
        return false;
    };
    auto colocar = [&](const Template* t, int x, int y) {
        const Celula c{float(x), float(y)};
        // Without a template the item is still recorded at its cell, with an empty reference.
        lab_.quadro_.adicionarItem(c, t ? lab_.criarNaCelula(*t, c).self() : engine::Ref<GameObject>{});
    };

    if (K > 0 && K < bx * by) {
        std::vector<bool> marcado(size_t(bx * by), false);
        for (int colocadas = 0; colocadas < K;) {
            // This test must match the conditions of the draw below, so that the loop goes on only
            // while an unmarked block can still take a key.
            bool possivel = false;
            for (int a = 0; a < bx && !possivel; ++a)
                for (int b = 0; b < by && !possivel; ++b)
                    possivel = !marcado[size_t(a * by + b)] && blocoTemChao(a, b, (a == 0 && b == 0) ? 2 : 0);
            if (!possivel) break;
            const int a = range(0, bx), b = range(0, by);
            // One key per block at most. Blocks are numbered a * by + b, so with by = 2 block (2,
            // 1) is entry 5.
            if (marcado[size_t(a * by + b)]) continue;
            const int o = (a == 0 && b == 0) ? 2 : 0;
            const int x = 3 * a + range(o, 3);
            const int y = 3 * b + range(o, 3);
            if (g(x, y) != CHAO) continue;
            colocar(lab_.modelos.chave, x, y);
            marcado[size_t(a * by + b)] = true;
            ++colocadas;
        }
    } else if (K > 0 && K == bx * by && lab_.tamanhoX >= 3) {
        for (int a = 0; a < bx; ++a) {
            if (lab_.tamanhoY < 3) break;
            for (int b = 0; b < by; ++b) {
                // A block without floor is skipped, as the draw inside it would never find a cell.
                if (!blocoTemChao(a, b, 0)) continue;
                for (;;) {
                    const int x = 3 * a + range(0, 3);
                    const int y = 3 * b + range(0, 3);
                    if (g(x, y) != CHAO) continue;
                    colocar(lab_.modelos.chave, x, y);
                    break;
                }
            }
        }
    }

    if (lab_.tamanhoX >= 6 && lab_.tamanhoY >= 3) {
        // Starting at a = 1 leaves columns 0 to 2 without coins. Each other block gets two tries
        // and at most one coin; keys are already placed, so temItem keeps coins off them.
        for (int a = 1; a < bx; ++a)
            for (int b = 0; b < by; ++b)
                for (int tentativa = 0; tentativa < 2; ++tentativa) {
                    const int x = 3 * a + range(0, 3);
                    const int y = 3 * b + range(0, 3);
                    const Celula c{float(x), float(y)};
                    if (g(x, y) == CHAO && !lab_.quadro_.temItem(c)) {
                        colocar(lab_.modelos.moeda, x, y);
                        break;
                    }
                }
    }
}

void ConstrutorEstagio::adicionarBau() {
    if (!lab_.modelos.bau) return;
    // The limit of 42 tries keeps a crowded board from holding up the build; if all of them miss,
    // the stage has no chest.
    for (int i = 0; i < 42; ++i) {
        const int x = range(3, lab_.tamanhoX), y = range(3, lab_.tamanhoY);
        if (!lab_.celulaLivre(x, y, true)) continue;
        lab_.registrarPersonagem(*lab_.modelos.bau, {float(x), float(y)}, {float(x), float(y)}, true);
        return;
    }
}

void ConstrutorEstagio::adicionarCofre() {
    if (!lab_.modelos.cofre) return;
    // As with the chest, the vault is left out when no try finds a free cell.
    for (int i = 0; i < 42; ++i) {
        const int x = range(3, lab_.tamanhoX), y = range(3, lab_.tamanhoY);
        if (!lab_.celulaLivre(x, y, true)) continue;
        lab_.registrarPersonagem(*lab_.modelos.cofre, {float(x), float(y)}, {float(x), float(y)}, true);
        return;
    }
}
