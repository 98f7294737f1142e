/*
 * Runs a bomber boss and its clones with one class, told apart by isBoss. Both wait until the
 * opening releases them, then wander or flee from the hero and drop bombs at cell centres.
 * Animation events registered in awake drive the bombs, teleports and summoning. A hit that the
 * main bomber survives shields it and leads to teleportar, which uses up a clone for its place or,
 * with none left, goes to the arena's centre and summons more. The clones list and each clone's
 * bossPrincipal link the two sides and must change together.
 */
#include "bosses/Bomberman.h"
#include "bosses/TiposBoss.h"
#include "core/Arena.h"
#include "core/Tabuleiro.h"
#include "engine/AnimationController.h"
#include "engine/Animator.h"
#include "engine/ChildPicture.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RecordReader.h"
#include "engine/Scene.h"
#include "engine/SpriteRef.h"
#include "engine/SpriteRenderer.h"
#include "monsters/Bomba.h"
#include "stage/TextoPosicionamento.h"
#include "stage/Vagas.h"
#include <algorithm>
#include <cmath>

namespace {
int sorteio(int a, int b) { return engine::Random::shared().range(a, b); }
} // namespace

// --- Template record ---

void Bomberman::lerValores(engine::RecordReader& v) {
    Enemy::lerValores(v);
    forcaBomba = v.integer("forcaBomba", 0, 64);
    tempoExplosao = v.number("tempoExplosao", 0.1f, 60);
    tempoFrequenciaBomba = v.number("tempoFrequenciaBomba", 0.1f, 600);
    nivelPoder = v.integerOr("nivelPoder", 0);
    invulneravel = v.booleanOr("invulneravel", false);
    isBoss = v.boolean("isBoss");
    bomba = lerModelo(v, "bomba", "Bomba");
    if (!bomba) v.fail("bomba", "missing; expected a template of kind 'Bomba'");
    clone = lerModelo(v, "clone", "Bomberman");
    // Only the main bomber summons, so a clone's own template may leave this slot empty.
    if (isBoss && !clone) v.fail("clone", "missing; the main bomber needs a template of kind 'Bomberman'");
    // The aura: a hidden child picture shown while the main bomber is shielded.
    if (auto a = v.optionalChild("aura"))
        auraProtecao = engine::addChildPicture(gameObject(), "Aura", *a, 1, true, invulneravel).self();
}

// --- Engine steps ---

void Bomberman::awake() {
    Enemy::awake();
    comecouPartida = false;
    podeSoltarBomba = false;
    // The first bomb waits three periods: with tempoFrequenciaBomba at 2, the delay is 6.
    invoke("liberarBombas", 3 * tempoFrequenciaBomba, [this] { liberarBombas(); });
    // Holds update back until liberarClones, liberarClone or acordar clears it.
    esperando = true;
    invocando = true;
    if (auto* a = animacao.get()) {
        a->setBool("Principal", isBoss);
        a->on("criarBomba", [this] { criarBomba(); });
        a->on("teleportar", [this] { teleportar(); });
        a->on("criarClones", [this] { criarClones(); });
        a->on("liberarClones", [this] { liberarClones(); });
        a->on("finalizarBoss", [this] { finalizarBoss(); });
        a->on("liberarMovimento", [this] { liberarMovimento(); });
    }
}

void Bomberman::update() {
    if (!model || !labirinto || retirado()) return;
    if (flinch || esperando) return;
    if (cacando) {
        // invocando stops the walk while a bomb or a summoning is under way. A bomber that is not
        // fleeing still looks for the hero meanwhile.
        if (invocando) return;
        cacar();
    } else {
        procurarPlayer();
    }
    if (!invocando && !cacando) movimentar();
}

// --- Wandering and fleeing ---

void Bomberman::movimentar() {
    atualizarCelula();
    // A bomber never strikes: a hero on its cell only sends it back.
    if (model->checarPosicaoPlayer(posicaoAtual)) {
        posicaoAtual = ultimaPosicao;
        // The board must hear of the step back too, or its queries would keep finding the bomber
        // on the hero's cell.
        model->atualizarPosicao(posicaoAtual, id);
    }
    desviarSeDestinoOcupado();
    ajustarVariacaoVelocidade(true);
    if (noCentro()) {
        if (podeSoltarBomba) invocarBombas();
        // A new step is chosen only at a cell's centre. If the way is blocked, only the direction
        // changes; destino stays, and the new direction is tried at a later check.
        if (quadroAdjacenteDisponivel(direcaoAtual)) destino = centro(celulaDestino() + passoDirecao(direcaoAtual));
        else direcaoAtual = Direcoes(sorteio(0, 4));
        mostrarCaminhada();
    }
    andar(velocidadeBase * variacaoVelocidade);
}

void Bomberman::cacar() {
    atualizarCelula();
    if (model->checarPosicaoPlayer(posicaoAtual)) {
        posicaoAtual = ultimaPosicao;
        model->atualizarPosicao(posicaoAtual, id);
    }
    desviarSeDestinoOcupado();
    ajustarVariacaoVelocidade(false);
    if (noCentro()) {
        if (podeSoltarBomba) invocarBombas();
        const std::vector<Celula> caminhos = checarProximosCaminhos();
        if (!caminhos.empty()) seguirPara(maisLongeDoHeroi(caminhos));
        mostrarCaminhada();
        // One flight lasts until a centre is reached and the next cell chosen; after that update
        // goes back to procurarPlayer.
        cacando = false;
    }
    andar(velocidadeBase * variacaoVelocidade);
}

// --- Bombs ---

void Bomberman::invocarBombas() {
    if (!podeSoltarBomba) return;
    invocando = true;
    // Closed at once and reopened by the timer, so one period gives one bomb. With a period of 2
    // the delay falls between 1.6 and 2.4, which keeps several bombers from dropping in step.
    podeSoltarBomba = false;
    const float r = engine::Random::shared().range(0.8f, 1.2f);
    invoke("liberarBombas", tempoFrequenciaBomba * r, [this] { liberarBombas(); });
    if (auto* a = animacao.get()) a->setTrigger("CriarBomba");
    // Dropping a bomb lowers the main bomber's shield, including the one raised while summoning,
    // and so opens it to hits.
    if (isBoss) mudarVulnerabilidade(false);
}

void Bomberman::criarBomba() {
    // Cleared before the guards, so an early return does not leave the bomber held.
    invocando = false;
    if (!bomba || !model || retirado()) return;
    engine::GameObject& b = instantiate(*bomba, centro(posicaoAtual), transform().rotation());
    if (auto* c = b.getComponent<Bomba>()) c->gerarBomba(model, labirinto, posicaoAtual, tempoExplosao, forcaBomba);
}

void Bomberman::liberarBombas() { podeSoltarBomba = true; }

// --- Taking hits ---

void Bomberman::perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) {
    // A shielded bomber ignores the hit completely: no life lost and no reaction.
    if (invulneravel || retirado()) return;
    vidaAtual -= dano;
    reagirAoGolpe(dano, posicaoAtacante, ataquePorPlayer);

    if (vidaAtual > 0) {
        if (isBoss) bossSofreDano();
        else startRoutine(mudarCor());
        return;
    }

    esperando = true;
    // The main bomber takes its clones with it; each retirarClone call shortens the list, so the
    // loop ends. A fallen clone leaves its main bomber's list instead, so that it is no longer
    // counted or used for a teleport.
    if (isBoss) {
        if (arena) arena->pararHeroi();
        while (!clones.empty()) retirarClone(clones.size() - 1, true);
        if (arena) arena->modificarVidaBoss(vidaAtual);
    } else if (auto* principal = bossPrincipal.get()) {
        principal->tirarDaLista(this);
    }
    retirarDoTabuleiro();
    // With an animator the rest of the death is left to the animation, whose finalizarBoss event
    // closes the fight. Without one, the last step is called directly.
    if (auto* a = animacao.get()) {
        a->setBool("Morto", true);
        a->setTrigger("Atacado");
    } else if (isBoss) {
        finalizarBoss();
    } else {
        destruir();
    }
}

void Bomberman::bossSofreDano() {
    if (arena) arena->modificarVidaBoss(vidaAtual);
    // The shield goes up before the animation, so further hits do nothing until teleportar lowers
    // it.
    mudarVulnerabilidade(true);
    invocando = true;
    if (auto* a = animacao.get()) a->setTrigger("PowerUp");
    else teleportar();
}

void Bomberman::mudarVulnerabilidade(bool invulneravelAgora) {
    invulneravel = invulneravelAgora;
    if (auraProtecao) auraProtecao->setActive(invulneravelAgora);
}

// --- Opening and waking ---

void Bomberman::liberarClones() {
    // The boss's hearts are created on the first call only; calls after later summonings just wake
    // the clones.
    if (!comecouPartida) {
        if (arena) {
            arena->criarCoracoesBoss(hpBase);
            arena->modificarVidaBoss(vidaAtual);
        }
        comecouPartida = true;
    }
    // Walks a copy, so a change to clones during the calls cannot disturb the loop.
    const auto acordados = clones;
    for (auto& c : acordados)
        if (c) c->liberarClone();
    esperando = false;
}

void Bomberman::liberarClone() {
    esperando = false;
    // The clone is already free to act; the delayed acordar is what starts the arena's camera
    // movement.
    invoke("acordar", 2.0f, [this] { acordar(); });
    if (auto* a = animacao.get()) a->setTrigger("Acordou");
}

void Bomberman::acordar() {
    if (arena) arena->iniciarMovimentoCamera();
    esperando = false;
}

// --- Placement ---

void Bomberman::colocarPrincipal(ColocacaoArena& colocacao, engine::GameObject* colocado, Celula) {
    auto* b = colocado ? colocado->getComponent<Bomberman>() : nullptr;
    if (!b) return;
    b->arena = colocacao.arena;
    // Clones placed later find their main bomber through this slot, so the main one has to be
    // placed first.
    colocacao.ultimo[kBomberPrincipal] = colocado->self();
}

void Bomberman::colocarClone(ColocacaoArena& colocacao, engine::GameObject* colocado, Celula) {
    auto* b = colocado ? colocado->getComponent<Bomberman>() : nullptr;
    if (!b) return;
    b->arena = colocacao.arena;
    if (engine::GameObject* p = colocacao.ultimo[kBomberPrincipal].get())
        if (auto* principal = p->getComponent<Bomberman>()) {
            // Linked both ways: the clone needs its main bomber to leave the list when it falls,
            // and the main one needs the clone for teleports.
            b->bossPrincipal = engine::refOf(principal);
            principal->clones.push_back(engine::refOf(b));
        }
}

// --- Teleport and summoning ---

Celula Bomberman::centroArena() const {
    if (!arena) return posicaoAtual;
    return arena->centroArena();
}

void Bomberman::teleportar() {
    if (retirado()) return;
    // Read before a clone is used up. With one clone left, this teleport takes its place and
    // summons nobody; the next one finds the list empty, goes to the centre and summons.
    const bool semClones = clones.empty();
    Celula alvo;
    if (!semClones) {
        // The cell is copied before retirarClone takes the clone off the board. A handle whose
        // clone is gone gives the centre instead.
        alvo = clones.front() ? clones.front()->posicaoAtual : centroArena();
        retirarClone(0, false);
        invocando = false;
    } else {
        alvo = centroArena();
    }
    posicaoAtual = alvo;
    // The last cell, the target and the drawn position all move together; an old value would send
    // the bomber walking back to where it was.
    ultimaPosicao = alvo;
    destino = centro(alvo);
    transform().setPosition(destino);
    if (model) model->atualizarPosicao(posicaoAtual, id);
    // Must come before invocarClones, which raises the shield again for the summoning.
    mudarVulnerabilidade(false);
    if (semClones) invocarClones();
}

void Bomberman::invocarClones() {
    mudarVulnerabilidade(true);
    invocando = true;
    if (auto* a = animacao.get()) a->setTrigger("CriarClones");
}

void Bomberman::criarClones() {
    // At full life the event summons nobody.
    if (vidaAtual == hpBase || !clone || !arena || retirado()) return;
    // Tops the group up to four: with one clone left, three are made. The number is fixed before
    // the loop because each new clone makes the list longer.
    const int novos = 4 - int(clones.size());
    for (int i = 0; i < novos; ++i) {
        engine::GameObject* o = arena->registrarNaArena(*clone, centroArena());
        auto* b = o ? o->getComponent<Bomberman>() : nullptr;
        if (!b) continue;
        b->arena = arena;
        // A summoned clone follows the arena's first boss, as the placed ones do.
        if (engine::GameObject* principal = model ? model->personagem(kPrimeiroMonstro) : nullptr)
            if (auto* p = principal->getComponent<Bomberman>()) {
                b->bossPrincipal = engine::refOf(p);
                p->clones.push_back(engine::refOf(b));
            }
    }
}

void Bomberman::finalizarBoss() {
    // The same event on a clone does nothing; only the main bomber closes the fight.
    if (!isBoss || !arena) return;
    arena->abrirCaixaDialogo();
    arena->destruirParedesFalsas();
    // Its part is over: the fallen bomber leaves no body behind the card.
    gameObject().setActive(false);
}

// --- Clone list ---

void Bomberman::tirarDaLista(Bomberman* c) {
    clones.erase(
        std::remove_if(clones.begin(), clones.end(), [c](const engine::Ref<Bomberman>& r) { return r.raw() == c; }),
        clones.end());
}

void Bomberman::retirarClone(size_t indice, bool comFumaca) {
    // The handle is copied first, since the erase destroys the one in the list. indice must be
    // below clones.size().
    engine::Ref<Bomberman> ref = clones[indice];
    clones.erase(clones.begin() + std::ptrdiff_t(indice));
    Bomberman* c = ref.get();
    // A clone that no longer exists still loses its entry, which lets the loop in perderVida
    // finish.
    if (!c) return;
    c->esperando = true;
    if (comFumaca) {
        // loot is switched off before destruir runs. The other branch skips destruir, so the clone
        // is taken off the board here by hand.
        c->loot = false;
        c->destruir();
    } else {
        c->retirarDoTabuleiro();
        destroy(c->gameObject());
    }
}
