// The referee's side of the board: blows, pickups, traps and loot.
#include "board/Labirinto.h"
#include "board/Porta.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "monsters/Enemy.h"
#include "online/GooglePlayServices.h"
#include "player/Player.h"
#include "ui/Hud.h"
#include <algorithm>

namespace {

// Null when there is no player object or it lacks a Player component, so callers test the result.
Player* heroiDe(const Labirinto& lab) { return lab.player ? lab.player->getComponent<Player>() : nullptr; }

} // namespace

void Labirinto::mostrarEfeito(const engine::Template* efeito, Celula celula) {
    if (efeito) instantiate(*efeito, centro(celula), rotacao);
}

// --- Blows ---

void Labirinto::atacarPersonagem(int idAtacante, Celula posicao, int dano) {
    // Acid or a blast has no character behind it; the hero's cell stands in.
    const bool porPersonagem = idAtacante != kSemAtacante;
    const int quem = porPersonagem ? idAtacante : kSlotHeroi;
    // An id outside the registry yields kCelulaRetirada instead of reading past the end of the
    // list.
    const Celula posicaoAtacante = quem >= 0 && size_t(quem) < quadro().posicaoPersonagens().size()
                                       ? quadro().posicaoPersonagens()[size_t(quem)]
                                       : kCelulaRetirada;

    const int alvo = checarQualPersonagem(posicao);
    if (alvo == kNinguem) {
        // Only a character's blow on an empty cell shows a miss; acid and blasts pass silently.
        if (porPersonagem) gerarMiss(posicao);
        return;
    }
    const engine::Ref<engine::GameObject>& objeto = quadro().personagensLabirinto()[size_t(alvo)];
    // An entry can lack an object, for instance a door registered without a template; such a
    // target takes no blow.
    if (!objeto) return;
    // The slot number tells the kinds apart: kPrimeiroMonstro and above are monsters, kSlotPorta
    // is the door, and what remains is treated as the hero.
    if (alvo >= kPrimeiroMonstro) {
        if (auto* e = objeto->getComponent<Enemy>()) e->perderVida(dano, posicaoAtacante, porPersonagem);
    } else if (alvo == kSlotPorta) {
        // The door is told whether the key set is complete; on a stage with no keys 0 == 0 makes
        // that true from the first knock.
        if (auto* p = objeto->getComponent<Porta>())
            p->baterNaPorta(posicaoAtacante, chavesColetadas == quantidadeChave, porPersonagem);
    } else if (auto* heroi = objeto->getComponent<Player>()) {
        heroi->perderVida(dano, posicaoAtacante);
    }
}

void Labirinto::gerarMiss(Celula posicao) { mostrarEfeito(modelos.efeitoMiss, posicao); }

// --- Pickups ---

void Labirinto::receberMoedas(int quantidade) {
    moedas += quantidade;
    if (hud) hud->valorMoedas(moedas);
    // The effect needs the hero's cell, which does not exist until start has registered him.
    if (!quadro().posicaoPersonagens().empty())
        mostrarEfeito(modelos.efeitoMoeda, quadro().posicaoPersonagens()[kSlotHeroi]);
    // The coin achievements count every payment, also one of 0 coins.
    GooglePlayServices::coletarMoeda(quantidade);
}

void Labirinto::curarPlayer() {
    if (Player* heroi = heroiDe(*this)) heroi->receberVida(1);
    if (!quadro().posicaoPersonagens().empty())
        mostrarEfeito(modelos.efeitoCura, quadro().posicaoPersonagens()[kSlotHeroi]);
}

void Labirinto::receberChave() {
    chavesColetadas += 1;
    // Testing for equality makes the door open on the pickup that completes the set and not again
    // on a later one.
    if (chavesColetadas == quantidadeChave && portaEstagio)
        if (auto* p = portaEstagio->getComponent<Porta>()) p->abrir();
    if (hud) hud->coletarChave(float(chavesColetadas), float(quantidadeChave));
    if (!quadro().posicaoPersonagens().empty())
        mostrarEfeito(modelos.efeitoChave, quadro().posicaoPersonagens()[kSlotHeroi]);
}

void Labirinto::powerUpPlayer() {
    if (Player* heroi = heroiDe(*this)) {
        // The level is written first, so that the adjustment that follows works from the full
        // value.
        heroi->nivelAdrenalina = 100;
        heroi->ajustarNivelAdrenalina(true);
        heroi->ativarAura();
    }
    if (!quadro().posicaoPersonagens().empty())
        mostrarEfeito(modelos.efeitoPowerUp, quadro().posicaoPersonagens()[kSlotHeroi]);
}

// --- Loot ---

// comChave, not chave: that name is the key's template slot.
void Labirinto::receberLoot(int quantidadeMoedas, bool cura, bool comChave) {
    // The coins are recorded as owed at once, although they are paid only after a delay; a
    // negative amount adds nothing.
    moedasPendentes += std::max(quantidadeMoedas, 0);
    startRoutine(pagarLoot(quantidadeMoedas, cura, comChave));
}

// Spaces the rewards out in time. With all three, coins arrive at 0.1 s, the heal at 0.35 s and
// the key at 0.6 s; a missing reward also drops its pause, so a heal without coins comes at 0.1 s.
engine::Routine Labirinto::pagarLoot(int quantidadeMoedas, bool cura, bool comChave) {
    co_await engine::wait(0.1f);
    if (quantidadeMoedas >= 1) {
        pagarPendentes(quantidadeMoedas);
        co_await engine::wait(0.25f);
    }
    if (cura) {
        curarPlayer();
        co_await engine::wait(0.25f);
    }
    if (comChave) receberChave();
}

void Labirinto::receberLootBoss(int quantidadeMoedas, bool cura) {
    moedasPendentes += std::max(quantidadeMoedas, 0);
    startRoutine(pagarLootBoss(quantidadeMoedas, cura));
}

// Pays in six equal parts 0.2 s apart, then the remainder. For 20 coins that is six times 3, then
// 2 at 1.2 s, and the heal, if any, at 1.4 s. With fewer than 6 coins the six parts are 0 and the
// remainder carries the whole sum.
engine::Routine Labirinto::pagarLootBoss(int quantidadeMoedas, bool cura) {
    const int parcela = quantidadeMoedas / 6;
    const int resto = quantidadeMoedas % 6;
    for (int i = 0; i < 6; ++i) {
        pagarPendentes(parcela);
        co_await engine::wait(0.2f);
    }
    // The remainder is paid with or without the heal, so no coin of the chest is lost.
    if (cura || resto != 0) pagarPendentes(resto);
    if (cura) {
        co_await engine::wait(0.2f);
        curarPlayer();
    }
}

// Moves coins from owed to owned, never more than is still owed: asking for 5 with 3 pending pays
// 3 and leaves 0. The pending sum cannot go below zero, which std::clamp needs for a valid range.
void Labirinto::pagarPendentes(int quantidade) {
    const int pago = std::clamp(quantidade, 0, moedasPendentes);
    moedasPendentes -= pago;
    receberMoedas(pago);
}

// --- Traps ---

void Labirinto::ativarArmadilha(int x, int y) {
    // Nothing happens before the build has made the grid, nor for a cell outside it.
    if (!labirinto || !labirinto->dentro(x, y)) return;
    const int32_t codigo = (*labirinto)(x, y);
    if (codigo != PISO_TUTORIAL) {
        // Same index as the fill order in gerarLabirinto: x * tamanhoY + y.
        const size_t i = size_t(x) * size_t(std::max(tamanhoY, 0)) + size_t(y);
        if (i < pisosLabirinto.size())
            if (engine::GameObject* piso = pisosLabirinto[i].get()) {
                if (auto* a = piso->getComponent<engine::Animator>()) a->setTrigger("Ativar");
                if (auto* s = piso->getComponent<engine::AudioSource>()) s->play();
            }
    }
    const Celula aqui{float(x), float(y)};
    Player* heroi = heroiDe(*this);
    switch (codigo) {
    case ESPINHO:
        // The trap's own cell as the attacker's: the hero keeps his facing.
        if (heroi) heroi->perderVida(1, aqui);
        break;
    case TEIA:
        if (heroi) heroi->ficarPreso();
        break;
    // The grid cell turns into a wall before the object is made, so the trap cannot fire there
    // twice and everyone sharing the grid finds the cell closed.
    case PAREDE_FALSA:
        (*labirinto)(x, y) = PAREDE;
        criarParedeFalsa(x, y);
        break;
    case PISO_TUTORIAL:
        // Each tutorial cell opens its lesson box once; cells already stepped on are remembered in
        // this list.
        if (std::find(pisosTutorialAtivados.begin(), pisosTutorialAtivados.end(), aqui) ==
            pisosTutorialAtivados.end()) {
            pisosTutorialAtivados.push_back(aqui);
            abrirCaixaDialogo();
        }
        break;
    default: break;
    }
}

// Puts the hero back on the centre of the cell the registry holds for him, so that picture and
// board agree, then ends the run animation, zeroes his speed and returns him to the waiting state.
void Labirinto::pararPlayer() {
    Player* heroi = heroiDe(*this);
    if (!heroi || quadro().posicaoPersonagens().empty()) return;
    heroi->transform().setPosition(centro(quadro().posicaoPersonagens()[kSlotHeroi]));
    if (heroi->animacao) heroi->animacao->setBool("Correndo", false);
    heroi->velocidadeAtual = 0;
    heroi->esperandoAndar = true;
}
