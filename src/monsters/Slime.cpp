#include "monsters/Slime.h"
#include "core/Tabuleiro.h"
#include "engine/Animator.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RecordReader.h"
#include <algorithm>
#include <cmath>

namespace {

float distancia(Celula a, Celula b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A piece that is gone, or goes at the end of this frame, no longer counts.
RastroAcido* vivo(const engine::Ref<RastroAcido>& r) {
    RastroAcido* p = r.get();
    return p && !p->gameObject().destroyed() ? p : nullptr;
}

} // namespace

void Slime::lerValores(engine::RecordReader& valores) {
    Enemy::lerValores(valores);
    rastroAcido = lerModelo(valores, "rastroAcido", "RastroAcido");
    if (!rastroAcido) valores.fail("rastroAcido", "missing; expected a template of kind 'RastroAcido'");
}

engine::Ref<RastroAcido> Slime::rastroMaisNovo() const {
    return vivo(ultimoRastro) ? ultimoRastro : engine::Ref<RastroAcido>{};
}

// --- Frame step ---

void Slime::update() {
    // A dying slime stays where it fell until its death has played out.
    if (!model || !labirinto || retirado() || invulneravel) return;
    if (movimentando) {
        if (cacando) cacar();
        if (!atacando && !cacando) movimentar();
    }
    // A pausing slime still keeps watch.
    if (!cacando) procurarPlayer();
}

void Slime::agendarMovimento() {
    invoke("movimentar", tempoProximoMovimento, [this] {
        // The split schedules the next step of a slime that died meanwhile.
        if (!invulneravel && !retirado()) movimentar();
    });
}

// --- Wandering: one cell, then a pause ---

void Slime::movimentar() {
    if (!model || !labirinto) return;
    movimentando = true;
    atualizarCelula();
    model->atualizarPosicao(posicaoAtual, id);
    recuarSeHeroiNaCelula();
    // The next cell was taken meanwhile: back to the own centre, same direction.
    if (checarHaMonstrosNoCaminho(celulaDestino())) destino = centro(posicaoAtual);

    if (noCentro()) {
        movimentando = false;
        std::vector<Celula> caminhos = checarProximosCaminhos();
        if (!caminhos.empty()) {
            // Never back the way it came, unless that is the only way.
            if (caminhos.size() > 1) std::erase(caminhos, ultimaPosicao);
            criarAcido();
            const Celula escolhida = caminhos[size_t(engine::Random::shared().range(0, int(caminhos.size())))];
            if (escolhida.x > posicaoAtual.x) direcaoAtual = DIREITA;
            else if (escolhida.x < posicaoAtual.x) direcaoAtual = ESQUERDA;
            else if (escolhida.y > posicaoAtual.y) direcaoAtual = CIMA;
            else if (escolhida.y < posicaoAtual.y) direcaoAtual = BAIXO;
            destino = centro(escolhida);
        }
        agendarMovimento();
        if (auto* a = animacao.get()) a->setInteger("Direcao", direcaoAtual);
        if (RastroAcido* r = vivo(ultimoRastro)) r->addDirecaoFinal(direcaoAtual);
        virar(direcaoAtual);
        atacarSeHeroiAFrente();
    }
    if (auto* a = animacao.get()) a->setBool("Andando", movimentando);
    andar(velocidadeBase);
}

// --- Hunting: the base choice of cell, a shorter pause ---

void Slime::cacar() {
    if (!model || !labirinto) return;
    tempoProximoMovimento = kPausaCaca;
    atualizarCelula();
    recuarSeHeroiNaCelula();
    ajustarVariacaoVelocidade(false);
    if (noCentro()) {
        movimentando = false;
        criarAcido();
        agendarMovimento();
        passoNoCentro(Passo::Caca);
    }
    if (!atacando) {
        if (RastroAcido* r = vivo(ultimoRastro)) r->addDirecaoFinal(direcaoAtual);
        andar(velocidadeBase * variacaoVelocidade);
    }
    if (distanciaMemoria != -1.0f && distancia(posicaoAtual, celulaHeroi()) > distanciaMemoria) {
        tempoProximoMovimento = kPausaPasseio;
        cacando = false;
    }
}

// --- Acid ---

void Slime::criarAcido() {
    if (!rastroAcido || !model) return;
    RastroAcido* ultimo = vivo(ultimoRastro);
    if (ultimo && ultimo->posicao == posicaoAtual) return;
    engine::GameObject& o = instantiate(*rastroAcido, centro(posicaoAtual), transform().rotation());
    RastroAcido* novo = o.getComponent<RastroAcido>();
    if (!novo) return;
    // Still the direction it arrived in: the new piece opens towards where it came from.
    novo->atualizarInfo(model, posicaoAtual, kTempoRastro, direcaoAtual);
    if (ultimo) ultimo->adicionarProximoAcido(novo);
    ultimoRastro = engine::refOf(novo);
}

// --- Hits, the split and the end ---

void Slime::perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) {
    if (invulneravel || retirado()) return;
    receberGolpe(dano, posicaoAtacante, ataquePorPlayer);
    if (vidaAtual > 0) {
        startRoutine(mudarCor());
        return;
    }
    // Still on the board: it keeps its cell until the split or its removal.
    invulneravel = true;
    if (auto* a = animacao.get()) {
        a->setBool("Morto", true);
        a->setTrigger("Atacado");
    } else {
        destruir();
    }
}

void Slime::destruir() {
    if (!podeReproduzir) {
        Enemy::destruir();
        return;
    }
    podeReproduzir = false;
    if (auto* a = animacao.get()) {
        a->setBool("Morto", false);
        a->setBool("Atacando", false);
    }
    vidaAtual = hpBase;
    if (model) model->criarSlime(posicaoAtual);
    invulneravel = false;
    movimentando = false;
    atacando = false;
    destino = centro(posicaoAtual);
    // A slime killed on its way between cells had no pause pending; without one
    // it would never move again.
    if (!isInvoking("movimentar")) agendarMovimento();
}
