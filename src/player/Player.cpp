/*
 * Runs the hero on the grid: steps between cell centres, attacks, damage, traps, adrenaline and
 * the pause keys. mudarDirecao queues a direction, or turns him at once towards a monster beside
 * him; movimentar then takes the queued way when it is open and chooses between running, standing
 * and attacking. Attack and death are started on the animator, and its events call ataqueFeito and
 * morrer to carry out the result. Adrenaline rises while he runs and falls otherwise, and its bar
 * feeds back into speed and damage. After start he waits until liberarMovimento.
 */
#include "player/Player.h"
#include "core/Cenas.h"
#include "core/Legendas.h"
#include "core/Tabuleiro.h"
#include "core/Transicao.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "monsters/NumeroDano.h"
#include "progress/DadosPartida.h"
#include "ui/Hud.h"
#include "ui/MenuPausa.h"
#include <algorithm>

using engine::Key;

namespace {

// The aura points where the hero runs: 0 degrees up, counter-clockwise.
float rotacaoAura(Direcoes d) {
    switch (d) {
    case CIMA: return 0;
    case BAIXO: return 180;
    case ESQUERDA: return 90;
    case DIREITA: return -90;
    }
    return 0;
}

} // namespace

void Player::awake() {
    // The stage controller reads the hero's cell in its own start, before ours.
    auto p = transform().position();
    posicaoAtual = celulaDoMundo(p.x, p.y);
}

void Player::start() {
    esperandoAndar = true;
    vivo = true;
    engine::GameObject& eu = gameObject();
    animacao = eu.ref<engine::Animator>();
    sRenderer = eu.ref<engine::SpriteRenderer>();
    audioS = eu.ref<engine::AudioSource>();
    if (engine::GameObject* aura = eu.findChild("Aura")) {
        auraAtaque = aura->self();
        animacaoAura = aura->ref<engine::Animator>();
    }
    // The scene's board, when nobody handed one over.
    if (!model)
        for (const auto& o : scene().objects())
            if (!o->destroyed() && o->getComponent<Tabuleiro>()) {
                model = o->ref<Tabuleiro>();
                break;
            }
    // The hero's template always supplies these (checked when it is built).
    animacao->on("ataqueFeito", [this] { ataqueFeito(); });
    animacao->on("resetarAtacar", [this] { resetarAtacar(); });
    animacao->on("morrer", [this] { morrer(); });
    animacao->on("criarBalao", [this] { criarBalao(); });
    animacao->on("passo", [this] { audioS->playOneShot("step", 0.35f); });

    const DadosPartida& dados = DadosPartida::Instance();
    hpBase = dados.hpPlayer;
    hpAtual = dados.hpAtual;
    ataqueBase = dados.ataquePlayer;
    velocidadeBase = dados.velocidadePlayer;
    aumentoAdrenalina = dados.aumentoAdrenalina;
    adrenalinaMaxima = dados.adrenalinaMaxima;
    nivelAdrenalina = dados.adrenalinaPlayer;
    // Derives the bar from the level carried over. This has to come before movimentar, which adds
    // the bar to the speed.
    ajustarNivelAdrenalina(false);

    direcaoAtual = CIMA;
    posicaoAtual = posicaoChecagem = Celula{1, 1};
    destino = centro(posicaoAtual);
    movimentar();
    esperandoAtacar = false;
    sofrendoAtaque = false;
    atualizarHud();
}

// The adrenaline step follows movimentar because it reads the speed and attack state set there.
// Keys are read after the move, so a queued turn takes effect on the next frame. They are read
// even while he waits or is trapped, since pausing goes through them.
void Player::update() {
    if (vivo && !esperandoAndar && !presoArmadilha) movimentar();
    lerTeclado();
    if (!esperandoAndar) ajustarNivelAdrenalina(velocidadeAtual != 0 && !esperandoAtacar);
}

void Player::lerTeclado() {
    auto& eng = engine::Engine::current();
    const engine::InputState& in = eng.input();
    // While paused the arrows belong to the pause panel's buttons.
    const bool pausado = eng.clock().timeScale == 0;
    if (!pausado) {
        // One direction a frame: with two arrows pressed together, the first in this order wins.
        if (in.pressed(Key::Up)) mudarDirecao(CIMA, FormaControle::TECLAS);
        else if (in.pressed(Key::Down)) mudarDirecao(BAIXO, FormaControle::TECLAS);
        else if (in.pressed(Key::Left)) mudarDirecao(ESQUERDA, FormaControle::TECLAS);
        else if (in.pressed(Key::Right)) mudarDirecao(DIREITA, FormaControle::TECLAS);
    }
    // Space or Escape (a gamepad's Start arrives as Escape) pause like the pause
    // button and, while the pause panel is up, resume; losing the window only
    // pauses. Both ways live here, so one press never pauses and resumes at once.
    if (in.pressed(Key::Space) || in.pressed(Key::Escape)) {
        if (!pausado) {
            if (hud) hud->btnPausa();
        } else if (hud && hud->painelPausa && hud->painelPausa->activeSelf()) {
            // Time stopped for another reason is not the panel's to restart.
            if (auto* menu = hud->painelPausa->getComponent<MenuPausa>()) menu->botaoContinuar();
        }
    } else if (in.focusLost && !pausado && hud) {
        hud->btnPausa();
    }
}

// --- Movement ---

void Player::movimentar() {
    Tabuleiro* lab = tabuleiro();
    // Each level of the bar adds one unit per second, so a base of 3 with bar 2 runs at 5. During
    // a flinch the speed is 0.
    velocidadeAtual = sofrendoAtaque ? 0.0f : velocidadeBase + float(barraAdrenalina);

    engine::Vec2 p = transform().position();
    posicaoAtual = celulaDoMundo(p.x, p.y);
    if (lab) {
        lab->atualizarPosicao(posicaoAtual, kSlotHeroi);
        lab->checarExisteItem(posicaoAtual);
    }

    // A queued way that is a wall stays queued and is tried again each time, so a turn asked for
    // early happens at the first opening. Aiming at this cell's centre first keeps him from
    // cutting the corner when he changes axis.
    if (direcaoAtual != proximaDirecao && quadroAdjacenteDisponivel(proximaDirecao)) {
        direcaoAtual = proximaDirecao;
        destino = centro(posicaoAtual);
    }

    p = transform().position();
    // The next step is chosen only on the centre itself. The comparison is exact, so it relies on
    // moveTowards ending precisely on destino.
    if (p == destino) {
        if (!spriteDirecoes[size_t(direcaoAtual)].empty()) sRenderer->sprite = spriteDirecoes[size_t(direcaoAtual)];
        // Each facing has its own drawing, so the sheets are never mirrored.
        animacao->setInteger("Direcao", direcaoAtual);

        // A monster on the queued way starts the attack once. esperandoAtacar then keeps this
        // branch and the running one closed until mudarDirecao receives a way without a monster.
        if (checarMonstroQuadradoAdjacente(proximaDirecao) && !esperandoAtacar) {
            esperandoAtacar = true;
            ajustarPosicaoAtacar(proximaDirecao);
            animacao->setBool("Correndo", false);
            pararAura();
        }
        if (!quadroAdjacenteDisponivel(direcaoAtual)) {
            animacao->setBool("Correndo", false);
            pararAura();
            velocidadeAtual = 0;
        } else if (!checarMonstroQuadradoAdjacente(direcaoAtual) && !esperandoAtacar) {
            animacao->setBool("Correndo", true);
            animacao->setBool("Atacando", false);
            if (auraAtiva()) {
                if (animacaoAura) animacaoAura->setBool("Movimento", true);
                auraAtaque->transform.localRotation = rotacaoAura(direcaoAtual);
            }
            const Celula daqui = celulaDoMundo(destino.x, destino.y);
            destino = centro(daqui + passoDirecao(direcaoAtual));
        } else if (!esperandoAtacar) {
            // A character ahead that the hero is not squaring up to (the queued way
            // is a wall): he stands as before a wall, so standing never fills the bar.
            animacao->setBool("Correndo", false);
            pararAura();
            velocidadeAtual = 0;
        }
    }

    // Runs once for each cell entered, so standing on a trap does not set it off every frame.
    if (!(posicaoChecagem == posicaoAtual)) {
        posicaoChecagem = posicaoAtual;
        checarQuadradoAtual();
    }

    // Moves last, with the speed settled above, so a 0 set by a wall or a character ahead holds
    // him in this same frame.
    transform().setPosition(engine::moveTowards(transform().position(), destino, velocidadeAtual * time().deltaTime()));
}

// The request stays in proximaDirecao even when the way is blocked, for movimentar to try later. A
// way without a monster also ends the attack stance, which is how he leaves a fight. NENHUMA keeps
// the last control form.
void Player::mudarDirecao(Direcoes direcaoRecebida, FormaControle forma) {
    if (forma != FormaControle::NENHUMA) formaControle = forma;
    proximaDirecao = direcaoRecebida;
    if (checarMonstroQuadradoAdjacente(direcaoRecebida)) {
        ajustarPosicaoAtacar(direcaoRecebida);
    } else {
        esperandoAtacar = false;
        if (animacao) animacao->setBool("Atacando", false);
    }
}

// False while he waits for release, so movimentar keeps him standing. Only walls count here: a
// monster's cell is still available, and checarMonstroQuadradoAdjacente has to be asked
// separately.
bool Player::quadroAdjacenteDisponivel(Direcoes direcaoRecebida) const {
    if (esperandoAndar || !labirinto) return false;
    const Celula c = posicaoAtual + passoDirecao(direcaoRecebida);
    return labirinto->codigo(int(c.x), int(c.y)) != PAREDE;
}

bool Player::checarMonstroQuadradoAdjacente(Direcoes direcaoRecebida) const {
    const Tabuleiro* lab = tabuleiro();
    return lab && lab->checarExisteMonstro(posicaoAtual + passoDirecao(direcaoRecebida));
}

void Player::checarQuadradoAtual() {
    Tabuleiro* lab = tabuleiro();
    if (!lab || !labirinto) return;
    const int x = int(posicaoAtual.x), y = int(posicaoAtual.y);
    // Every code above PORTA is passed on as a trap, so this depends on the numeric order of the
    // cell codes.
    if (labirinto->codigo(x, y) > PORTA) lab->ativarArmadilha(x, y);
}

void Player::ajustarPosicaoAtacar(Direcoes direcaoNova) {
    direcaoAtual = direcaoNova;
    if (animacao) animacao->setInteger("Direcao", direcaoAtual);
    atacar();
}

// Sets the trigger only; the damage comes in ataqueFeito. When trapped or waiting he has already
// turned in ajustarPosicaoAtacar but does not strike.
void Player::atacar() {
    if (presoArmadilha || esperandoAndar) return;
    if (animacao) animacao->setTrigger("Atacar");
}

void Player::resetarAtacar() { animacao->resetTrigger("Atacar"); }

// Clears both the wait set by start and the trap set by ficarPreso, which books this call.
void Player::liberarMovimento() {
    if (animacao) animacao->setBool("Correndo", true);
    if (auraAtiva() && animacaoAura) animacaoAura->setBool("Movimento", true);
    esperandoAndar = false;
    presoArmadilha = false;
}

void Player::receberHud(Hud* novoHud) {
    hud = engine::refOf(novoHud);
    atualizarHud();
}

void Player::atualizarHud() {
    if (!hud) return;
    hud->modificarCoracoes(hpAtual);
    modificarBarraAdrenalina();
}

void Player::centralizar() { transform().setPosition(centro(posicaoAtual)); }

void Player::pararAura() {
    if (!auraAtiva()) return;
    if (animacaoAura) animacaoAura->setBool("Movimento", false);
    auraAtaque->transform.localRotation = 0;
}

// --- Combat and health ---

void Player::ataqueFeito() {
    // Worked out when the animation reaches the blow, so the target is the cell he faces now, not
    // the one he faced when the trigger was set.
    const Celula alvo = posicaoAtual + passoDirecao(direcaoAtual);
    audioS->playOneShot("blow");
    if (Tabuleiro* lab = tabuleiro()) lab->atacarPersonagem(kSlotHeroi, alvo, ataqueBase + barraAdrenalina);
    animacao->setBool("Atacando", true);
    esperandoAtacar = true;
    // Paid after the blow, which used the bar as it stood: at level 60 he hits with the base plus
    // 2, then drops to 40 or just under, where the bar is 1.
    nivelAdrenalina -= 20;
    ajustarNivelAdrenalina(false);
}

// Aiming at the current centre drops the step in progress, so movimentar chooses a fresh one from
// here.
void Player::encarar(Direcoes d) {
    direcaoAtual = d;
    destino = centro(posicaoAtual);
}

// Health stops at 0. Each hit snaps him to his cell's centre, holds him for 0.2 seconds and turns
// him towards the attacker; then he either blinks or starts dying.
void Player::perderVida(int dano, Celula posicaoAtacante) {
    hpAtual = std::max(0, hpAtual - dano);

    centralizar();
    sofrendoAtaque = true;
    invoke("removerFlinch", 0.2f, [this] { removerFlinch(); });

    if (danoRecebido) {
        engine::GameObject& numero = instantiate(*danoRecebido, transform().position(), transform().rotation());
        // false: the digits of damage taken by the hero.
        if (auto* n = numero.getComponent<NumeroDano>()) n->mudarDano(dano, false);
    }

    // The horizontal offset is tested first: an attacker one cell right and one up makes him face
    // DIREITA. An attacker on his own cell leaves the facing as it was.
    if (posicaoAtacante.x < posicaoAtual.x) encarar(ESQUERDA);
    else if (posicaoAtacante.x > posicaoAtual.x) encarar(DIREITA);
    else if (posicaoAtacante.y > posicaoAtual.y) encarar(CIMA);
    else if (posicaoAtacante.y < posicaoAtual.y) encarar(BAIXO);
    if (animacao) animacao->setInteger("Direcao", direcaoAtual);

    if (hud) hud->modificarCoracoes(hpAtual);

    if (hpAtual > 0) {
        if (audioS) audioS->playOneShot("hit_taken");
        if (hpAtual == 1) legendas::soar(legendas::Som::UltimoCoracao, transform().position());
        startRoutine(piscarDano());
        return;
    }
    vivo = false;
    // Morto keeps further hits on a dead hero from restarting the animation and the sound. The
    // board hears of the death later, through morrer.
    if (animacao && !animacao->getBool("Morto")) {
        animacao->setBool("Morto", true);
        animacao->setTrigger("Atacado");
        if (audioS) audioS->playOneShot("death");
    }
}

engine::Routine Player::piscarDano() {
    if (sRenderer) sRenderer->tint = kCorDano;
    co_await engine::wait(0.25f);
    if (sRenderer) sRenderer->tint = engine::Color::white();
}

// The end of a flinch also ends a trap: the booked release is cancelled and movimentar may run
// again, so a hit can free him before the 3 seconds are over.
void Player::removerFlinch() {
    sofrendoAtaque = false;
    cancelInvoke("liberarMovimento");
    presoArmadilha = false;
}

void Player::ficarPreso() {
    centralizar();
    if (animacao) animacao->setBool("Correndo", false);
    pararAura();
    // Set by hand because movimentar does not run while he is trapped. With the old speed left in
    // place, update would take him for running and fill the bar.
    velocidadeAtual = 0;
    presoArmadilha = true;
    invoke("liberarMovimento", 3.0f, [this] { liberarMovimento(); });
}

// A dead hero is not revived, and health stops at hpBase: 3 of 4 plus 2 gives 4.
void Player::receberVida(int quantidadeRecebida) {
    if (hpAtual > 0) hpAtual = std::min(hpBase, hpAtual + quantidadeRecebida);
    if (hud) hud->modificarCoracoes(hpAtual);
}

void Player::morrer() {
    if (Tabuleiro* lab = tabuleiro()) {
        // He leaves the board's slot before the board is told of the death.
        lab->atualizarPosicao(kCelulaRetirada, kSlotHeroi);
        lab->morteDoPlayer();
    }
}

void Player::abrirGameOver() {
    if (const Tabuleiro* lab = tabuleiro()) DadosPartida::Instance().moedas = lab->moedasDoEstagio();
    telas::irDireto(cenas::kGameOver);
}

// start reads this value back, which is how health carries over.
void Player::salvarInformacoes() { DadosPartida::Instance().hpAtual = hpAtual; }

// --- Adrenaline ---

int Player::barraDoNivel(float nivel) {
    // Tested from the top down, so the highest threshold reached wins: 57.9 gives 1 and 58 gives
    // 2.
    if (nivel >= 99) return 3;
    if (nivel >= 58) return 2;
    if (nivel >= 25) return 1;
    return 0;
}

// Moves the level by the frame's share, between 0 and adrenalinaMaxima, and redraws the bar only
// when it changes. With a rate of 10 and a frame of 0.02 seconds, 24.9 rises to 25.1, so the bar
// goes from 0 to 1 and the sound plays.
void Player::ajustarNivelAdrenalina(bool sobe) {
    barraAdrenalinaAtual = barraAdrenalina;
    const float d = time().deltaTime() * aumentoAdrenalina;
    if (sobe) {
        nivelAdrenalina = std::min(nivelAdrenalina + d, adrenalinaMaxima);
    } else {
        nivelAdrenalina -= d;
        if (nivelAdrenalina <= 0) nivelAdrenalina = 0;
    }
    barraAdrenalina = barraDoNivel(nivelAdrenalina);
    if (hud) hud->defirnirStatusCentroEnergia(sobe);
    if (barraAdrenalina != barraAdrenalinaAtual && vivo) {
        if (barraAdrenalina > barraAdrenalinaAtual) tocarSom(ganharNivel);
        modificarBarraAdrenalina();
    }
}

// The second call clamps the level at 0 and refreshes the bar; it also drains one frame's share on
// top of quantidade.
void Player::removerAdreinalina(float quantidade) {
    nivelAdrenalina -= quantidade;
    ajustarNivelAdrenalina(false);
}

void Player::modificarBarraAdrenalina() {
    if (hud) hud->modificarBarraAdrenalina(barraAdrenalina);
}

void Player::powerUp() {
    // The rising call clamps to adrenalinaMaxima, so the bar reaches 3 only if that maximum is at
    // least 99.
    nivelAdrenalina = 100;
    ajustarNivelAdrenalina(true);
    ativarAura();
}

void Player::ativarAura() {
    if (auraAtaque) auraAtaque->setActive(true);
}

void Player::desativarAura() {
    if (auraAtaque) auraAtaque->setActive(false);
}

// A true result also means auraAtaque is set, which movimentar and pararAura rely on before
// rotating it.
bool Player::auraAtiva() const { return auraAtaque && auraAtaque->activeSelf(); }

// --- Looks and sounds ---

void Player::criarBalao() {
    // The parity picks one of two balloons; an empty entry shows nothing.
    const int i = engine::Random::shared().range(0, 20) % 2;
    if (const engine::Template* balao = efeitosIdle[size_t(i)])
        instantiate(*balao, transform().position(), transform().rotation());
}

void Player::tocarSom(const std::string& efeitoSom) {
    if (!audioS || efeitoSom.empty()) return;
    audioS->clip = efeitoSom;
    audioS->play();
}
