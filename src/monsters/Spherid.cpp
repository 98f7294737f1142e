#include "monsters/Spherid.h"
#include "core/Tabuleiro.h"
#include "engine/Random.h"
#include "engine/RecordReader.h"
#include "monsters/Bomba.h"

void Spherid::lerValores(engine::RecordReader& v) {
    Enemy::lerValores(v);
    // A sterile spell shorter than a few frames would lay an egg on every frame
    // two spherids stay pressed together.
    tempoEsteril = v.number("tempoEsteril", 0.5f, 3600);
    bomba = lerModelo(v, "bomba", "Bomba");
    tempoExplosao = v.numberOr("tempoExplosao", 2.0f, 0, 60);
}

void Spherid::awake() {
    Enemy::awake();
    desativarReproducao();
}

void Spherid::atualizarInfo(engine::Ref<Tabuleiro> tabuleiro, int indice, std::shared_ptr<Grade> grade, bool comLoot) {
    Enemy::atualizarInfo(std::move(tabuleiro), indice, std::move(grade), comLoot);
    desativarReproducao();
}

void Spherid::desativarReproducao() {
    podeReproduzir = false;
    // One pending end of sterility at a time: an older one would cut this spell short.
    cancelInvoke("reativarReproducao");
    invoke("reativarReproducao", tempoEsteril, [this] { reativarReproducao(); });
}

void Spherid::reativarReproducao() { podeReproduzir = true; }

bool Spherid::checarSeOutroSpherid(Celula posicaoChecada) {
    Tabuleiro* lab = model.get();
    if (!lab) return false;
    const int i = lab->checarQualPersonagem(posicaoChecada);
    if (i < kPrimeiroMonstro) return false;
    engine::GameObject* objeto = lab->personagem(i);
    auto* outro = objeto ? dynamic_cast<Spherid*>(objeto->getComponent<Enemy>()) : nullptr;
    if (!outro || outro == this) return false;
    if (!podeReproduzir) return false;
    lab->adicionarOvo(posicaoAtual);
    outro->desativarReproducao();
    desativarReproducao();
    return true;
}

void Spherid::movimentar() {
    atualizarCelula();
    recuarSeHeroiNaCelula();
    // The base turns away from a target someone else has taken; a fertile
    // spherid that finds another spherid there mates instead and keeps walking.
    const Celula alvo = celulaDestino();
    if (alvo != posicaoAtual && checarHaMonstrosNoCaminho(alvo) && !checarSeOutroSpherid(alvo)) {
        destino = centro(posicaoAtual);
        direcaoAtual = Direcoes(engine::Random::shared().range(0, 4));
    }
    ajustarVariacaoVelocidade(true);
    if (noCentro()) passoNoCentro(Passo::Passeio);
    andar(velocidadeBase * variacaoVelocidade);
}

void Spherid::destruir() {
    if (!bombaDeixada_ && bomba && model) {
        engine::GameObject& o = instantiate(*bomba, transform().position(), transform().rotation());
        if (auto* b = o.getComponent<Bomba>()) b->gerarBomba(model, labirinto, posicaoAtual, tempoExplosao, 1);
    }
    bombaDeixada_ = true;
    Enemy::destruir();
}
