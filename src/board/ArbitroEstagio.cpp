/*
 * Carries out blows, pickups, loot and traps on the Labirinto it refers to, changing its grid,
 * coin and key counts and HUD. A blow looks up who stands on a cell and passes the damage to that
 * object's Enemy, Porta or Player component. Loot is paid over time by routines that run on the
 * stage; moedasPendentes_ holds what they still owe, so their coin payments go through
 * pagarPendentes. Pickup effects appear at the cell in slot kSlotHeroi, which is why the registry
 * is first checked for being empty.
 */
#include "board/ArbitroEstagio.h"
#include "board/Labirinto.h"
#include "board/Porta.h"
#include "core/Legendas.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "monsters/Enemy.h"
#include "online/GooglePlayServices.h"
#include "player/Player.h"
#include "ui/Hud.h"
#include <algorithm>

namespace {

// Null when the stage has no player object or that object has no Player component, so callers test
// the result.
Player* heroiDe(const Labirinto& lab) { return lab.player ? lab.player->getComponent<Player>() : nullptr; }

} // namespace

void ArbitroEstagio::mostrarEfeito(const engine::Template* efeito, Celula celula) {
    if (efeito) lab_.instantiate(*efeito, centro(celula), lab_.rotacao);
}

// --- Blows ---

void ArbitroEstagio::atacarPersonagem(int idAtacante, Celula posicao, int dano) {
    // Acid or a blast has no character behind it; the hero's cell stands in.
    const bool porPersonagem = idAtacante != kSemAtacante;
    const int quem = porPersonagem ? idAtacante : kSlotHeroi;
    // An attacker number outside the registry gives kCelulaRetirada instead of a read past the
    // end.
    const Celula posicaoAtacante = quem >= 0 && size_t(quem) < lab_.quadro().posicaoPersonagens().size()
                                       ? lab_.quadro().posicaoPersonagens()[size_t(quem)]
                                       : kCelulaRetirada;

    const int alvo = lab_.checarQualPersonagem(posicao);
    if (alvo == kNinguem) {
        // Only a character's blow shows a miss; a blow without an attacker does nothing on an
        // empty cell.
        if (porPersonagem) lab_.gerarMiss(posicao);
        return;
    }
    const engine::Ref<engine::GameObject>& objeto = lab_.quadro().personagensLabirinto()[size_t(alvo)];
    if (!objeto) return;
    // The slot number decides which component is asked for: Enemy from kPrimeiroMonstro up, Porta
    // at kSlotPorta, and Player for what remains. The door is also told whether all keys are in
    // hand.
    if (alvo >= kPrimeiroMonstro) {
        if (auto* e = objeto->getComponent<Enemy>()) e->perderVida(dano, posicaoAtacante, porPersonagem);
    } else if (alvo == kSlotPorta) {
        if (auto* p = objeto->getComponent<Porta>())
            p->baterNaPorta(posicaoAtacante, lab_.chavesColetadas == lab_.quantidadeChave, porPersonagem);
    } else if (auto* heroi = objeto->getComponent<Player>()) {
        heroi->perderVida(dano, posicaoAtacante);
    }
}

void ArbitroEstagio::gerarMiss(Celula posicao) { mostrarEfeito(lab_.modelos.efeitoMiss, posicao); }

// --- Pickups ---

void ArbitroEstagio::receberMoedas(int quantidade) {
    lab_.moedas += quantidade;
    if (lab_.hud) lab_.hud->valorMoedas(lab_.moedas);
    if (!lab_.quadro().posicaoPersonagens().empty())
        mostrarEfeito(lab_.modelos.efeitoMoeda, lab_.quadro().posicaoPersonagens()[kSlotHeroi]);
    // The coin achievements count every payment, also one of 0 coins.
    GooglePlayServices::coletarMoeda(quantidade);
}

void ArbitroEstagio::curarPlayer() {
    if (Player* heroi = heroiDe(lab_)) heroi->receberVida(1);
    if (!lab_.quadro().posicaoPersonagens().empty())
        mostrarEfeito(lab_.modelos.efeitoCura, lab_.quadro().posicaoPersonagens()[kSlotHeroi]);
}

void ArbitroEstagio::receberChave() {
    lab_.chavesColetadas += 1;
    // The door opens on the key that completes the set: with 3 needed, the second key leaves it
    // alone and the third opens it.
    if (lab_.chavesColetadas == lab_.quantidadeChave && lab_.portaEstagio)
        if (auto* p = lab_.portaEstagio->getComponent<Porta>()) p->abrir();
    if (lab_.hud) lab_.hud->coletarChave(float(lab_.chavesColetadas), float(lab_.quantidadeChave));
    if (!lab_.quadro().posicaoPersonagens().empty())
        mostrarEfeito(lab_.modelos.efeitoChave, lab_.quadro().posicaoPersonagens()[kSlotHeroi]);
}

void ArbitroEstagio::powerUpPlayer() {
    if (Player* heroi = heroiDe(lab_)) {
        heroi->nivelAdrenalina = 100;
        heroi->ajustarNivelAdrenalina(true);
        heroi->ativarAura();
    }
    if (!lab_.quadro().posicaoPersonagens().empty())
        mostrarEfeito(lab_.modelos.efeitoPowerUp, lab_.quadro().posicaoPersonagens()[kSlotHeroi]);
}

// --- Loot ---

// comChave, not chave: that name is the key's template slot.
void ArbitroEstagio::receberLoot(int quantidadeMoedas, bool cura, bool comChave) {
    // The debt is booked before the routine starts, so the coins already count as owed during its
    // first wait. max keeps a negative amount from lowering what other chests owe.
    moedasPendentes_ += std::max(quantidadeMoedas, 0);
    lab_.startRoutine(pagarLoot(quantidadeMoedas, cura, comChave));
}

// With everything in the loot, the coins come after 0.1 s, the heal at about 0.35 s and the key at
// about 0.6 s. A part that is absent also drops its wait, so a key alone comes after 0.1 s.
engine::Routine ArbitroEstagio::pagarLoot(int quantidadeMoedas, bool cura, bool comChave) {
    co_await engine::wait(0.1f);
    if (quantidadeMoedas >= 1) {
        pagarPendentes(quantidadeMoedas);
        co_await engine::wait(0.25f);
    }
    if (cura) {
        lab_.curarPlayer();
        co_await engine::wait(0.25f);
    }
    if (comChave) lab_.receberChave();
}

void ArbitroEstagio::receberLootBoss(int quantidadeMoedas, bool cura) {
    moedasPendentes_ += std::max(quantidadeMoedas, 0);
    lab_.startRoutine(pagarLootBoss(quantidadeMoedas, cura));
}

// Pays in six equal parts, then the remainder. For 20 coins that is 3 every 0.2 s, then 2; for 5
// coins the six parts are 0 and all 5 come at the end.
engine::Routine ArbitroEstagio::pagarLootBoss(int quantidadeMoedas, bool cura) {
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
        lab_.curarPlayer();
    }
}

void ArbitroEstagio::pagarPendentes(int quantidade) {
    // Pays no more than is still owed: with 5 pending, a request for 8 pays 5. Once the debt has
    // been settled early, a routine still running pays 0, so no coin is paid twice.
    const int pago = std::clamp(quantidade, 0, moedasPendentes_);
    moedasPendentes_ -= pago;
    lab_.receberMoedas(pago);
}

// --- Traps ---

void ArbitroEstagio::ativarArmadilha(int x, int y) {
    if (!lab_.labirinto || !lab_.labirinto->dentro(x, y)) return;
    Grade& grade = *lab_.labirinto;
    const int32_t codigo = grade(x, y);
    if (codigo != PISO_TUTORIAL) {
        // Floor tiles are stored column by column: with tamanhoY = 10, cell (2, 3) is entry 23.
        // max keeps a negative height from turning into a huge size_t.
        const size_t i = size_t(x) * size_t(std::max(lab_.tamanhoY, 0)) + size_t(y);
        if (i < lab_.pisosLabirinto.size())
            if (engine::GameObject* piso = lab_.pisosLabirinto[i].get()) {
                if (auto* a = piso->getComponent<engine::Animator>()) a->setTrigger("Ativar");
                if (auto* s = piso->getComponent<engine::AudioSource>()) s->play();
                legendas::soar(legendas::Som::Armadilha, centro(Celula{float(x), float(y)}));
            }
    }
    const Celula aqui{float(x), float(y)};
    Player* heroi = heroiDe(lab_);
    switch (codigo) {
    case ESPINHO:
        // The trap's own cell as the attacker's: the hero keeps his facing.
        if (heroi) heroi->perderVida(1, aqui);
        break;
    case TEIA:
        if (heroi) heroi->ficarPreso();
        break;
    case PAREDE_FALSA:
        // Rewriting the cell makes the trap work once, because the next activation reads PAREDE
        // and falls to the default case.
        grade(x, y) = PAREDE;
        lab_.criarParedeFalsa(x, y);
        break;
    case PISO_TUTORIAL:
        // Each tutorial cell opens its dialogue once; stepping on it again finds it in the list.
        if (std::find(pisosTutorialAtivados_.begin(), pisosTutorialAtivados_.end(), aqui) ==
            pisosTutorialAtivados_.end()) {
            pisosTutorialAtivados_.push_back(aqui);
            lab_.abrirCaixaDialogo();
        }
        break;
    default: break;
    }
}

void ArbitroEstagio::pararPlayer() {
    Player* heroi = heroiDe(lab_);
    if (!heroi || lab_.quadro().posicaoPersonagens().empty()) return;
    // Puts the hero at the centre of his registered cell, so that a stop in mid-step does not
    // leave him between two cells.
    heroi->transform().setPosition(centro(lab_.quadro().posicaoPersonagens()[kSlotHeroi]));
    if (heroi->animacao) heroi->animacao->setBool("Correndo", false);
    heroi->velocidadeAtual = 0;
    heroi->esperandoAndar = true;
}
