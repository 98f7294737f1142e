/*
 * Drives the snake's head and applies its bites, acid and damage. update picks one of three modes,
 * and mover runs the step they share: settle the cell, test for a bite, choose a way at the cell
 * centre, then walk. Each arrival is pushed to the CobraCompleta it shares with the segments,
 * whose quantidadePartes in turn decides when the head flees or hunts. The head stands still while
 * atacando is set. Placement has to create the chain before liberarMovimento lays the first
 * segment.
 */
#include "bosses/CabecaCobra.h"
#include "bosses/CobraCompleta.h"
#include "bosses/CorpoCobra.h"
#include "bosses/TiposBoss.h"
#include "core/Arena.h"
#include "core/Legendas.h"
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
#include "monsters/Ovo.h"
#include "monsters/RastroAcido.h"
#include "stage/TextoPosicionamento.h"
#include <cmath>

namespace {
float distancia(Celula a, Celula b) { return std::hypot(a.x - b.x, a.y - b.y); }
int sorteio(int a, int b) { return engine::Random::shared().range(a, b); }
} // namespace

// --- Template record ---

void CabecaCobra::lerValores(engine::RecordReader& v) {
    Enemy::lerValores(v);
    rastroAcido = lerModelo(v, "rastroAcido", "RastroAcido");
    if (!rastroAcido) v.fail("rastroAcido", "missing; expected a template of kind 'RastroAcido'");
    acidoPronto = v.booleanOr("acidoPronto", true);
    // Whole cells, because procurarPlayer compares it for equality: with 3, a hero 2 or 4 cells
    // ahead draws no acid.
    distanciaCuspaAcido = v.integer("distanciaCuspaAcido", 0, Grade::kLadoMaximo);
    tempoCarregarAcido = v.number("tempoCarregarAcido", 0, 600);
    // The shield: a hidden child picture shown while segments guard the head.
    if (auto a = v.optionalChild("aura"))
        auraProtecao = engine::addChildPicture(gameObject(), "Aura", *a, 1, true, false).self();
}

// Longer chains move faster: with base 2 and factor 1, three segments give 2 + 1.5 - 1 = 2.5, and
// none gives 1.
float CabecaCobra::velocidade(float velocidadeBase, float fator, int segmentos) {
    return fator * (velocidadeBase + 0.5f * float(segmentos) - 1.0f);
}

// --- Engine steps ---

void CabecaCobra::awake() {
    Enemy::awake();
    passosFuga = 0;
    esperando = true;
    if (auto* a = animacao.get()) {
        a->on("liberarMovimento", [this] { liberarMovimento(); });
        a->on("esguicharAcido", [this] { startRoutine(esguicharAcido()); });
        a->on("finalizarBoss", [this] { finalizarBoss(); });
    }
}

void CabecaCobra::update() {
    if (!model || !labirinto || retirado()) return;
    if (flinch || esperando) return;
    // Hunting is tested before fleeing, so starting a flight must also clear cacando, as both
    // ativarFuga do.
    if (cacando) {
        procurarPlayer();
        cacar();
    } else if (fugindo) {
        fugir();
    } else {
        procurarPlayer();
        movimentar();
    }
}

void CabecaCobra::liberarMovimento() {
    // A second call stops here; it would push the path again and reset the growth gained from
    // eggs.
    if (!esperando) return;
    esperando = false;
    if (CobraCompleta* c = corpoCompleto.get()) {
        c->esperando = false;
        // The first push lays the first segment on the head's own cell.
        c->adicionarDestino(centro(ultimaPosicao));
        // Set after the first push, which found 0 segments against the 4 from colocar. The next
        // two cells reached add one each (1 < 3, 2 < 3); further growth needs a bite on an egg.
        c->quantidadePartes = 3;
    }
    if (Arena* a = arena.get()) {
        a->iniciarMovimentoCamera();
        a->criarCoracoesBoss(hpBase);
    }
}

void CabecaCobra::mostrarAura(bool visivel) {
    if (auraProtecao) auraProtecao->setActive(visivel);
}

// --- Moving ---

void CabecaCobra::movimentar() { mover(Modo::Passeio); }
void CabecaCobra::cacar() { mover(Modo::Caca); }
void CabecaCobra::fugir() { mover(Modo::Fuga); }

void CabecaCobra::ajustarFator(Modo modo) {
    if (modo == Modo::Passeio) {
        // fugindo can be true here: procurarPlayer runs just before in the same update and may
        // have turned the head towards an egg.
        variacaoVelocidade = fugindo ? 5.0f : 1.0f;
        return;
    }
    const bool correndo = modo == Modo::Fuga && passosFuga >= 1;
    const int q = model->checarQualPersonagem(posicaoAtual, id);
    if (q == kNinguem) {
        variacaoVelocidade = correndo ? 5.0f : 1.0f;
    } else if (q >= kPrimeiroMonstro) {
        if (engine::GameObject* o = model->personagem(q))
            if (auto* outro = o->getComponent<Enemy>(); outro && outro->variacaoVelocidade == 1.0f)
                variacaoVelocidade = correndo ? 3.5f : 0.5f;
    }
}

size_t CabecaCobra::escolher(Modo modo, const std::vector<Celula>& caminhos) {
    if (modo == Modo::Passeio) return size_t(sorteio(0, int(caminhos.size())));
    // A flight aims at proximoRespawn, which holds either a respawn point or the cell of an egg.
    const Celula alvo = modo == Modo::Caca ? celulaHeroi()
                        : corpoCompleto    ? corpoCompleto->proximoRespawn
                                           : posicaoAtual;
    size_t escolhido = 0;
    float melhor = 999.0f;
    for (size_t i = 0; i < caminhos.size(); ++i) {
        // Spent once per way on offer, not per cell: with three ways open, 10 falls to 7 in one
        // choice. Below zero counts as no sprint.
        if (modo == Modo::Fuga) --passosFuga;
        const float d = distancia(caminhos[i], alvo);
        if (d < melhor) {
            melhor = d;
            escolhido = i;
        }
    }
    return escolhido;
}

void CabecaCobra::mover(Modo modo) {
    CobraCompleta* cobra = corpoCompleto.get();
    atualizarCelula();
    // With the hero in its cell, the head returns to the last centre it reached, on the board too,
    // and bites from there.
    if (model->checarPosicaoPlayer(posicaoAtual)) {
        posicaoAtual = ultimaPosicao;
        model->atualizarPosicao(posicaoAtual, id);
        if (!atacando) ajustarPosicaoAtacar();
    }
    const Celula alvo = celulaDestino();
    if (alvo != posicaoAtual && checarHaMonstrosNoCaminho(alvo)) {
        if (checarInimigoComida(alvo)) {
            if (!atacando) ajustarPosicaoAtacar();
        } else {
            destino = centro(posicaoAtual);
        }
    }
    ajustarFator(modo);

    std::optional<engine::Vec2> chegou;
    // modo stays fixed for the whole call, so a switch to flight or hunt made here still picks a
    // random way now and takes effect on the next update.
    if (noCentro() && !atacando) {
        if (cobra && modo == Modo::Passeio) {
            // Above 4 the head hunts without having seen the hero: from the opening's 3, two bites
            // on eggs reach 5.
            if (cobra->quantidadePartes == 1) ativarFuga(true);
            else if (cobra->quantidadePartes > 4) cacando = true;
        } else if (cobra && modo == Modo::Fuga) {
            if (cobra->quantidadePartes == 1 && sorteio(0, 100) <= 49) passosFuga = 10;
        }
        // The arrival is only noted here and pushed after the bite checks. If a bite starts in
        // this cell, the push is left to pararDeAtacar.
        if (ultimaPosicao != posicaoAtual) {
            chegou = centro(posicaoAtual);
            ultimaPosicao = posicaoAtual;
        }
        const std::vector<Celula> caminhos = checarProximosCaminhos();
        if (!caminhos.empty()) seguirPara(caminhos[escolher(modo, caminhos)]);
        mostrarCaminhada();
        if (checarPlayerQuadradoAdjacente(direcaoAtual) && !atacando) ajustarPosicaoAtacar();
    }
    if (!atacando) {
        if (chegou && cobra) cobra->adicionarDestino(*chegou);
        andar(velocidade(velocidadeBase, variacaoVelocidade, cobra ? cobra->segmentos() : 0));
    }

    if (modo == Modo::Caca) {
        // -1 means the hero is not forgotten. With a memory of 5, a hero 3 across and 4 down is
        // exactly 5 away and still hunted; one cell farther ends the hunt.
        if (distanciaMemoria != -1.0f && distancia(posicaoAtual, celulaHeroi()) > distanciaMemoria) cacando = false;
    } else if (modo == Modo::Fuga && cobra) {
        // Arriving ends the flight. With one part left, wandering starts another at the next
        // centre, towards the point then farthest.
        if (posicaoAtual == cobra->proximoRespawn) fugindo = false;
        if (cobra->segmentos() <= 1) procurarPlayer();
    }
}

std::vector<Celula> CabecaCobra::checarProximosCaminhos() {
    std::vector<Celula> lista;
    for (Direcoes d : kTodasDirecoes) {
        const Celula c = posicaoAtual + passoDirecao(d);
        if (labirinto->codigo(int(c.x), int(c.y)) == PAREDE) continue;
        if (checarHaMonstrosNoCaminho(c)) {
            // Never into the hero, the door or its own body; other monsters are fair.
            const int primeiro = model->checarQualPersonagem(c);
            if (primeiro == kSlotHeroi || primeiro == kSlotPorta) continue;
            if (engine::GameObject* o = model->personagem(primeiro); o && o->getComponent<CorpoCobra>()) continue;
        }
        lista.push_back(c);
    }
    return lista;
}

bool CabecaCobra::checarInimigoComida(Celula celula) const {
    if (!model) return false;
    const int i = model->checarQualPersonagem(celula);
    if (i < kPrimeiroMonstro) return false;
    engine::GameObject* o = model->personagem(i);
    return o && o->getComponent<Ovo>();
}

bool CabecaCobra::checarInimigoComida(int direcaoAtaque) const {
    if (!direcaoValida(direcaoAtaque)) return false;
    return checarInimigoComida(posicaoAtual + passoDirecao(Direcoes(direcaoAtaque)));
}

void CabecaCobra::ativarFuga(bool acelerar) {
    CobraCompleta* cobra = corpoCompleto.get();
    if (cobra) cobra->definirRespawnProximo(posicaoAtual);
    fugindo = true;
    cacando = false;
    // Segments left set the sprint: 0 or 1 give 10, 2 give 7, 3 give 8. Without acelerar, any
    // sprint still running is kept.
    if (acelerar) {
        const int n = cobra ? cobra->segmentos() : 0;
        passosFuga = n < 2 ? 10 : n + 5;
    }
}

// Reuses the flight to go for food: the egg's cell takes the respawn point's place, and no new
// sprint is granted.
void CabecaCobra::ativarFuga(Celula posicao) {
    if (corpoCompleto) corpoCompleto->proximoRespawn = posicao;
    fugindo = true;
    cacando = false;
}

// --- Sight and spit ---

void CabecaCobra::procurarPlayer() {
    static constexpr Direcoes raios[] = {CIMA, BAIXO, DIREITA, ESQUERDA};
    for (Direcoes raio : raios) {
        if (raio == direcaoOposta(direcaoAtual)) continue;
        Celula c = posicaoAtual;
        for (int b = 1; b <= campoVisao; ++b) {
            c = c + passoDirecao(raio);
            if (model->checarPosicaoPlayer(c)) {
                // The hero overrides an egg found on an earlier ray: an egg ends only its own ray,
                // the hero ends the whole search.
                fugindo = false;
                if (!cacando) legendas::soar(legendas::Som::Avistou, transform().position());
                cacando = true;
                const int alcance = raio == direcaoAtual ? b : 0;
                if (acidoPronto && distanciaCuspaAcido == alcance) {
                    // Both flags change before the animation starts, so the following frames
                    // neither spit again nor walk; esguicharAcido restores them.
                    acidoPronto = false;
                    atacando = true;
                    transform().setPosition(centro(posicaoAtual));
                    if (corpoCompleto) corpoCompleto->ajustarPosicaoTodos();
                    if (auto* a = animacao.get()) a->setTrigger("Acido");
                    else startRoutine(esguicharAcido());
                }
                return;
            }
            if (model->checarExisteMonstro(c) && checarInimigoComida(c)) {
                ativarFuga(c);
                break;
            }
            if (labirinto->codigo(int(c.x), int(c.y)) == PAREDE) break;
        }
    }
}

engine::Routine CabecaCobra::esguicharAcido() {
    // Copied because the routine spans several frames and the line must stay straight. Three cells
    // take 3 x 0.18 = 0.54 s.
    const Direcoes d = direcaoAtual;
    Celula c = posicaoAtual;
    for (int i = 1; i <= distanciaCuspaAcido; ++i) {
        if (retirado() || !model) co_return;
        c = c + passoDirecao(d);
        if (rastroAcido) {
            engine::GameObject& o = instantiate(*rastroAcido, centro(c), transform().rotation());
            if (auto* r = o.getComponent<RastroAcido>()) {
                r->especial = true;
                r->atualizarInfo(model, c, 10.0f, d);
            }
        }
        co_await engine::wait(0.18f);
    }
    if (retirado()) co_return;
    atacando = false;
    // The reload counts from the end of the spit, not from its start.
    invoke("recarregarAcido", tempoCarregarAcido, [this] { acidoPronto = true; });
}

// --- Bites ---

void CabecaCobra::ajustarPosicaoAtacar() {
    atacando = true;
    transform().setPosition(centro(posicaoAtual));
    if (corpoCompleto) corpoCompleto->ajustarPosicaoTodos();
    atacar();
}

void CabecaCobra::causarDano() {
    if (retirado() || !model) return;
    // Tested again at the moment of the strike, since the egg or hero may have gone; this is what
    // ends the repeating bites scheduled below.
    const bool comida = checarInimigoComida(direcaoAtual);
    if (!comida && !checarPlayerQuadradoAdjacente(direcaoAtual)) {
        pararDeAtacar();
        return;
    }
    // Every bite on an egg counts, whether or not the egg survives it.
    if (comida && corpoCompleto) ++corpoCompleto->quantidadePartes;
    model->atacarPersonagem(id, posicaoAtual + passoDirecao(direcaoAtual), forcaAtaque);
    invoke("atacar", tempoAtaque, [this] { atacar(); });
}

void CabecaCobra::pararDeAtacar() {
    // Makes the push mover left out when the bite began. After a meal the snake grows here: 3
    // segments with quantidadePartes at 4 gain their fourth.
    if (corpoCompleto) corpoCompleto->adicionarDestino(centro(posicaoAtual));
    Enemy::pararDeAtacar();
}

// --- Taking hits ---

void CabecaCobra::perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) {
    if (retirado()) return;
    // Shielded while two segments or more guard it.
    if (corpoCompleto && corpoCompleto->segmentos() >= 2) return;
    // Read before atacando is raised below: an idle head answers the hero's blow after 0.25 s,
    // while one already attacking gets no second timer.
    const bool estavaAtacando = atacando;
    vidaAtual -= dano;
    Arena* a = arena.get();
    if (a) a->modificarVidaBoss(vidaAtual);
    if (ataquePorPlayer && !estavaAtacando) invoke("atacar", 0.25f, [this] { atacar(); });
    if (ataquePorPlayer) atacando = true;
    reagirAoGolpe(dano, posicaoAtacante, ataquePorPlayer);
    if (vidaAtual > 0) {
        // The one-frame hurt picture goes with the flash.
        if (auto* an = animacao.get()) an->setTrigger("Ferido");
        startRoutine(mudarCor());
        return;
    }
    if (a) a->pararHeroi();
    retirarDoTabuleiro();
    // The guard above lets through a head with at most one segment, so removing the tail clears
    // the whole chain.
    if (corpoCompleto) corpoCompleto->destruirCauda();
    // The ending waits for the animation's finalizarBoss event; without an animator it has to be
    // called directly.
    if (auto* an = animacao.get()) {
        an->setBool("Morto", true);
        an->setTrigger("Atacado");
    } else {
        finalizarBoss();
    }
}

void CabecaCobra::finalizarBoss() {
    if (Arena* a = arena.get()) a->abrirCaixaDialogo();
    // Its part is over: the fallen head leaves nothing behind the card.
    gameObject().setActive(false);
}

// --- Placement ---

void CabecaCobra::colocar(ColocacaoArena& colocacao, engine::GameObject* colocado, Celula posicao,
                          const engine::Template* modeloCorpo) {
    auto* cabeca = colocado ? colocado->getComponent<CabecaCobra>() : nullptr;
    if (!cabeca) return;
    // Must be owned by a shared_ptr, because addCorpo hands every segment one through
    // shared_from_this.
    auto cobra = std::make_shared<CobraCompleta>(engine::refOf(cabeca));
    cobra->arena = colocacao.arena;
    cobra->modeloCorpo = modeloCorpo;
    cobra->quantidadePartes = 4;
    cabeca->ultimaPosicao = posicao;
    cabeca->corpoCompleto = cobra;
    cabeca->arena = colocacao.arena;
    // colocarRespawn finds the snake through this entry, so the head must be placed before its
    // respawn points.
    colocacao.ultimo[kCabecaCobra] = colocado->self();
}
