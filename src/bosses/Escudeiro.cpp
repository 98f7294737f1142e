/*
 * Drives a shielded boss that switches between charging, hunting and fleeing. It stands still
 * until an animation event calls liberarMovimento; after that update picks one behaviour per
 * frame, with flight ahead of the charge and the charge ahead of the hunt. estadoFuga lowers the
 * guard to start a flight and raises it again when perderVida parries a blow or takes a wound. The
 * flags fugindo, dash, dashLiberado and invulneravel carry this state between frames, and the
 * arena reference links it to hearts, power-ups and the victory dialogue.
 */
#include "bosses/Escudeiro.h"
#include "bosses/TiposBoss.h"
#include "core/Arena.h"
#include "core/Tabuleiro.h"
#include "engine/AnimationController.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/ChildPicture.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RecordReader.h"
#include "engine/Scene.h"
#include "engine/SpriteRef.h"
#include "engine/SpriteRenderer.h"
#include "player/Player.h"
#include "stage/TextoPosicionamento.h"
#include <cmath>

namespace {
// True when exactly one of the two is vertical: CIMA with ESQUERDA is, CIMA with BAIXO or with
// itself is not.
bool perpendiculares(Direcoes a, Direcoes b) { return (a == CIMA || a == BAIXO) != (b == CIMA || b == BAIXO); }
} // namespace

// --- Template record ---

void Escudeiro::lerValores(engine::RecordReader& v) {
    Enemy::lerValores(v);
    tempoLiberarDash = v.number("tempoLiberarDash", 0, 600);
    dashLiberado = v.boolean("dashLiberado");
    // Must be read before the aura below, which is created with this value as its last argument.
    invulneravel = v.boolean("invulneravel");
    tempoParaVirar = v.number("tempoParaVirar", 0.01f, 60);
    rastro = lerModelo(v, "rastro");
    somDash = v.nullableText("somDash");
    // The aura: a child picture shown while the guard is up.
    if (auto a = v.optionalChild("aura"))
        auraProtecao = engine::addChildPicture(gameObject(), "Aura", *a, 3, true, invulneravel).self();
}

// --- Engine steps ---

void Escudeiro::awake() {
    Enemy::awake();
    // Set directly instead of through ajustarDash, so the opening charge does not spend
    // dashLiberado.
    dash = true;
    direcaoObjetivo = direcaoAtual;
    esperando = true;
    if (auto* a = animacao.get()) {
        a->setBool("Dash", true);
        a->setInteger("Direcao", direcaoAtual);
        a->on("liberarMovimento", [this] { liberarMovimento(); });
        a->on("finalizarBoss", [this] { finalizarBoss(); });
        a->on("pararSomDash", [this] { pararSomDash(); });
        // The charge loops its picture; its sound starts again only once it has ended.
        a->on("tocarSomDash", [this] {
            tocarSomDash();
            if (auto* s = audioS.get(); s && s->clip == somDash && !s->isPlaying()) s->play();
        });
    }
}

void Escudeiro::update() {
    if (!model || !labirinto || retirado()) return;
    // Covers both the entrance, before liberarMovimento, and the time after death, when perderVida
    // sets esperando again.
    if (flinch || esperando) return;
    if (fugindo) {
        fugir();
        return;
    }
    // While an attack is running the charge flag may stay set, but the squire hunts instead of
    // charging.
    if (dash && !atacando) {
        usarDash();
        return;
    }
    // It hunts every frame, whatever its hunting flag says.
    procurarPlayer();
    cacar();
}

void Escudeiro::liberarMovimento() {
    esperando = false;
    if (arena) {
        arena->iniciarMovimentoCamera();
        arena->criarCoracoesBoss(hpBase);
    }
}

// --- Looking and charging ---

void Escudeiro::procurarPlayer() {
    // One ray only, straight ahead.
    Celula c = posicaoAtual;
    // The hero is tested before the wall on each cell, and the ray ends at the first PAREDE or
    // after campoVisao cells.
    for (int i = 1; i <= campoVisao; ++i) {
        c = c + passoDirecao(direcaoAtual);
        if (model->checarPosicaoPlayer(c)) {
            ajustarDash(true);
            return;
        }
        if (labirinto->codigo(int(c.x), int(c.y)) == PAREDE) return;
    }
}

// Ending a charge always works; starting one needs dashLiberado. A start spends it and sets the
// timer that gives it back, so the wait counts from the beginning of the charge: with 4 seconds, a
// charge lasting 1 leaves 3 to wait.
void Escudeiro::ajustarDash(bool usandoDash) {
    if (!usandoDash || dashLiberado) {
        dash = usandoDash;
        if (auto* a = animacao.get()) a->setBool("Dash", usandoDash);
        if (!usandoDash) return;
    }
    if (dashLiberado) {
        dashLiberado = false;
        invoke("liberarDash", tempoLiberarDash, [this] { liberarDash(); });
    }
}

void Escudeiro::tocarSomDash() {
    auto* s = audioS.get();
    if (!s || somDash.empty()) return;
    // Only selects the clip, and playback starts in the animation event set up in awake. A dash
    // sound still playing is left alone.
    if (s->clip != somDash || !s->isPlaying()) s->clip = somDash;
}

void Escudeiro::usarDash() {
    tocarSomDash();
    atualizarCelula();
    // Having entered the hero's cell, it takes back its previous cell on the board too, ends the
    // charge and lines up for an attack. The rest of the method still runs this frame.
    if (model->checarPosicaoPlayer(posicaoAtual)) {
        posicaoAtual = ultimaPosicao;
        model->atualizarPosicao(posicaoAtual, id);
        ajustarDash(false);
        ajustarPosicaoAtacar();
    }
    const Celula alvo = celulaDestino();
    if (alvo != posicaoAtual && checarHaMonstrosNoCaminho(alvo)) {
        // Another monster on the way: the target goes back to the centre of its own cell, so it
        // does not walk into the other one.
        destino = centro(posicaoAtual);
        ajustarDash(false);
    }
    const int q = model->checarQualPersonagem(posicaoAtual, id);
    if (q == kNinguem || q == kSlotPorta) {
        // Triples the pace: a base speed of 2 moves at 6.
        variacaoVelocidade = 3.0f;
    } else if (q >= kPrimeiroMonstro) {
        // Sharing a cell with another enemy ends the charge only if that enemy's multiplier is
        // exactly 1.
        if (engine::GameObject* o = model->personagem(q))
            if (auto* outro = o->getComponent<Enemy>(); outro && outro->variacaoVelocidade == 1.0f) ajustarDash(false);
    }
    // The next cell is chosen only at a cell centre, so the charge follows the grid and cannot
    // turn or stop halfway.
    if (noCentro()) {
        // Against a wall, a monster or the door the charge ends.
        if (quadroAdjacenteDisponivel(direcaoAtual)) destino = centro(celulaDestino() + passoDirecao(direcaoAtual));
        else ajustarDash(false);
        mostrarCaminhada();
        if (checarPlayerQuadradoAdjacente(direcaoAtual)) {
            // One blow, and no attack loop after it.
            causarDano();
            cancelInvoke("atacar");
            ajustarDash(false);
        }
    }
    deixarRastro();
    andar(velocidadeBase * variacaoVelocidade);
}

// Leaves a fading-out copy of the current picture behind. One is made on each charging frame and
// lives 0.2 seconds, so at 60 frames a second about 12 exist at once.
void Escudeiro::deixarRastro() {
    if (!rastro) return;
    engine::GameObject& r = instantiate(*rastro, transform().position(), transform().rotation());
    if (auto* copia = r.getComponent<engine::SpriteRenderer>())
        if (auto* meu = sRenderer.get()) {
            // Sheet, frame and mirroring are copied so that the ghost shows the pose of this very
            // frame.
            copia->sprite = meu->sprite;
            copia->frame = meu->frame;
            copia->flipX = meu->flipX;
            copia->tint = engine::Color{0, 40, 0, 255};
        }
    destroy(r, 0.2f);
}

// --- Fleeing ---

void Escudeiro::fugir() {
    atualizarCelula();
    if (model->checarPosicaoPlayer(posicaoAtual)) {
        posicaoAtual = ultimaPosicao;
        // The board must be told as well, or it would still hold the squire on the hero's cell.
        model->atualizarPosicao(posicaoAtual, id);
    }
    const Celula alvo = celulaDestino();
    if (alvo != posicaoAtual && checarHaMonstrosNoCaminho(alvo)) {
        destino = centro(posicaoAtual);
        // Current and wanted direction get the same random value, so the squire changes course at
        // once, without the turning routine below.
        const auto r = Direcoes(engine::Random::shared().range(0, 4));
        direcaoAtual = r;
        direcaoObjetivo = r;
    }
    if (direcaoAtual == direcaoObjetivo) {
        // A new way is picked only at a cell centre; with no free neighbour the old target stays.
        if (noCentro()) {
            const std::vector<Celula> caminhos = checarProximosCaminhos();
            if (!caminhos.empty()) {
                // The free neighbour farthest from the hero, the way back included.
                const Celula c = maisLongeDoHeroi(caminhos);
                if (c.x > posicaoAtual.x) direcaoObjetivo = DIREITA;
                else if (c.x < posicaoAtual.x) direcaoObjetivo = ESQUERDA;
                else if (c.y > posicaoAtual.y) direcaoObjetivo = CIMA;
                else direcaoObjetivo = BAIXO;
                destino = centro(celulaDestino() + passoDirecao(direcaoObjetivo));
            }
            cacando = false;
        }
        andar(velocidadeBase * variacaoVelocidade);
    } else if (!ativouMudancaDirecao) {
        // It stands while it turns.
        ativouMudancaDirecao = true;
        if (auto* a = animacao.get()) a->setBool("Virando", true);
        // The flag set above keeps later frames from starting a second turn while this one runs.
        virarDirecao = startRoutine(mudarDirecao());
    }
}

engine::Routine Escudeiro::mudarDirecao() {
    // The target noted now picks the way round; a newer one is only taken up at a
    // perpendicular step, so a turn never outlasts two steps after its last change.
    const Direcoes t = direcaoObjetivo;
    // Each pass waits tempoParaVirar and then makes one quarter turn. A reversal needs two: at
    // 0.25 seconds, CIMA to BAIXO shows ESQUERDA after 0.25 and BAIXO after 0.5, while DIREITA to
    // ESQUERDA goes by way of CIMA.
    for (;;) {
        const Direcoes d = direcaoAtual;
        co_await engine::wait(tempoParaVirar);
        if ((d == CIMA && t == BAIXO) || (d == BAIXO && t == CIMA)) direcaoAtual = ESQUERDA;
        else if ((d == ESQUERDA && t == DIREITA) || (d == DIREITA && t == ESQUERDA)) direcaoAtual = CIMA;
        else if (perpendiculares(d, t)) direcaoAtual = direcaoObjetivo;
        // It backs away with its shield to the hero: the picture shows the other side.
        if (auto* a = animacao.get()) {
            a->setBool("Andando", true);
            a->setInteger("Direcao", direcaoOposta(direcaoAtual));
        }
        if (auto* r = sRenderer.get()) {
            if (direcaoAtual == ESQUERDA) r->flipX = true;
            else if (direcaoAtual == DIREITA) r->flipX = false;
        }
        if (direcaoAtual == direcaoObjetivo) break;
    }
    // Lets fugir start another turn later.
    ativouMudancaDirecao = false;
    if (auto* a = animacao.get()) a->setBool("Virando", false);
}

// --- Guard and flight ---

void Escudeiro::mudarGuarda(bool guarda) {
    invulneravel = guarda;
    if (auraProtecao) auraProtecao->setActive(guarda);
    // The animator gets the current value of fugindo, so callers must change that field before
    // calling this.
    if (auto* a = animacao.get()) a->setBool("Fugindo", fugindo);
}

// Lowers the guard and starts the flight, or ends the flight and raises the guard. Both ways stop
// a charge first. Repeating a call is harmless to the speed and to the power-ups, since those
// change only when fugindo does.
void Escudeiro::estadoFuga(bool deveFugir) {
    ajustarDash(false);
    if (deveFugir) {
        if (!fugindo) {
            // A blow can stop the turning routine before it clears this flag; left set, it would
            // keep fugir from ever starting a turn.
            ativouMudancaDirecao = false;
            fugindo = true;
            direcaoObjetivo = direcaoAtual;
            // Flight is slower than walking: a base speed of 2 gives 0.8.
            variacaoVelocidade = 0.4f;
        }
        mudarGuarda(false);
        return;
    }
    if (fugindo) {
        fugindo = false;
        variacaoVelocidade = 1.0f;
        if (arena && !posicoesPowerUp.empty()) {
            // Draws one of the cells noted by colocarPowerUp, possibly the same one as last time.
            const int i = engine::Random::shared().range(0, int(posicoesPowerUp.size()));
            arena->adicionarPowerUps(posicoesPowerUp[size_t(i)]);
        }
    }
    mudarGuarda(true);
}

// Compares the blow's side with the direction of movement, and the shield side is the one behind
// it. Moving DIREITA from (5, 5), a blow from (4, 5) is parried, while blows from (6, 5) and (5,
// 6) wound.
bool Escudeiro::checarPlayerAtacouFrente(Celula p) const {
    return (p.x < posicaoAtual.x && direcaoAtual == DIREITA) || (p.x > posicaoAtual.x && direcaoAtual == ESQUERDA) ||
           (p.y > posicaoAtual.y && direcaoAtual == BAIXO) || (p.y < posicaoAtual.y && direcaoAtual == CIMA);
}

// --- Taking hits ---

void Escudeiro::encararAtacante(Celula p) {
    if (p.x < posicaoAtual.x) virar(ESQUERDA);
    else if (p.x > posicaoAtual.x) virar(DIREITA);
    else if (p.y > posicaoAtual.y) virar(CIMA);
    else if (p.y < posicaoAtual.y) virar(BAIXO);
    // Both the last cell and the target become the present one, which cancels a step in progress.
    ultimaPosicao = posicaoAtual;
    destino = centro(posicaoAtual);
    if (auto* a = animacao.get()) a->setInteger("Direcao", direcaoAtual);
}

// With the guard up the blow is a miss and nothing else changes. Otherwise a turn in progress is
// stopped, and the side of the blow decides between a parry and a wound.
void Escudeiro::perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) {
    if (retirado()) return;
    if (invulneravel) {
        if (model) model->gerarMiss(posicaoAtacante);
        return;
    }
    if (ativouMudancaDirecao) {
        // A routine left running would go on changing direcaoAtual after the blow has been judged.
        stopRoutine(virarDirecao);
        if (auto* a = animacao.get()) a->setBool("Virando", false);
    }
    if (checarPlayerAtacouFrente(posicaoAtacante)) {
        if (ataquePorPlayer) {
            transform().setPosition(centro(posicaoAtual));
            encararAtacante(posicaoAtacante);
            if (model) model->gerarMiss(posicaoAtacante);
        }
        if (auto* a = animacao.get()) a->setTrigger("Defender");
        estadoFuga(false);
        // A parry locks the charge for the full tempoLiberarDash. The old timer is cancelled
        // first, because one started 3 seconds ago with a wait of 4 would unlock it after 1.
        dashLiberado = false;
        cancelInvoke("liberarDash");
        invoke("liberarDash", tempoLiberarDash, [this] { liberarDash(); });
    } else {
        vidaAtual -= dano;
        if (arena) arena->modificarVidaBoss(vidaAtual);
        // Must come before atacando is set below, so that a second blow during an attack does not
        // schedule another one.
        if (!atacando && ataquePorPlayer) invoke("atacar", 0.25f, [this] { atacar(); });
        if (ataquePorPlayer) atacando = true;
        reagirAoGolpe(dano, posicaoAtacante, ataquePorPlayer);
        if (ataquePorPlayer)
            if (auto* r = sRenderer.get()) {
                if (direcaoAtual == ESQUERDA) r->flipX = true;
                else if (direcaoAtual == DIREITA) r->flipX = false;
            }
        if (vidaAtual <= 0) {
            if (arena) arena->pararHeroi();
            retirarDoTabuleiro();
            // Keeps update idle while the death animation plays. Its finalizarBoss event then ends
            // the fight; without an animator the method is called directly.
            esperando = true;
            mudarGuarda(false);
            if (auto* a = animacao.get()) {
                a->setBool("Morto", true);
                a->setTrigger("Atacado");
            } else {
                finalizarBoss();
            }
        } else {
            if (auto* a = animacao.get()) a->setTrigger("Ferido");
            // A wound ends the flight just as a parry does: the guard rises and a new power-up is
            // laid.
            estadoFuga(false);
            startRoutine(mudarCor());
        }
    }
    // Reached by parries and wounds alike, but not by a blow against the raised guard, which
    // returned earlier.
    if (arena)
        if (engine::GameObject* h = arena->heroiArena())
            if (auto* heroi = h->getComponent<Player>()) heroi->desativarAura();
}

void Escudeiro::finalizarBoss() {
    if (arena) arena->abrirCaixaDialogo();
}

// --- Placement ---

void Escudeiro::colocar(ColocacaoArena& colocacao, engine::GameObject* colocado, Celula) {
    auto* q = colocado ? colocado->getComponent<Escudeiro>() : nullptr;
    if (!q) return;
    q->arena = colocacao.arena;
    // Remembered so that power-up entries later in the placement text can find their squire.
    colocacao.ultimo[kEscudeiro] = colocado->self();
}

// Does nothing unless a squire was placed earlier. With three such entries after it, all three
// cells are kept, but only the first gets an item now; the others wait for the draw in estadoFuga.
void Escudeiro::colocarPowerUp(ColocacaoArena& colocacao, engine::GameObject*, Celula posicao) {
    engine::GameObject* o = colocacao.ultimo[kEscudeiro].get();
    auto* q = o ? o->getComponent<Escudeiro>() : nullptr;
    if (!q) return;
    q->posicoesPowerUp.push_back(posicao);
    if (q->posicoesPowerUp.size() == 1)
        if (Arena* a = colocacao.arena.get()) a->adicionarPowerUps(posicao);
}
