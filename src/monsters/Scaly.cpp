#include "monsters/Scaly.h"
#include "core/Tabuleiro.h"
#include "engine/GameObject.h"

void Scaly::procurarPlayer() {
    Enemy::procurarPlayer();
    velocidadeBase = cacando ? kVelocidadeCaca : kVelocidadePasseio;
}

void Scaly::movimentar() {
    if (!model || !labirinto) return;
    atualizarCelula();
    recuarSeHeroiNaCelula();

    // The next cell was taken meanwhile. A hunting scaly there pulls this one
    // into the hunt and it keeps going; anything else sends it back to its own
    // centre, still facing the same way.
    const Celula alvo = celulaDestino();
    if (!(alvo == posicaoAtual) && checarHaMonstrosNoCaminho(alvo)) {
        const int i = model->checarQualPersonagem(alvo);
        if (engine::GameObject* o = i >= kPrimeiroMonstro ? model->personagem(i) : nullptr)
            if (auto* outro = o->getComponent<Scaly>(); outro && outro->cacando) {
                cacando = true;
                velocidadeBase = kVelocidadeCaca;
            }
        if (!cacando) destino = centro(posicaoAtual);
    }

    // Worked out as any monster does, though the wandering step below ignores it.
    ajustarVariacaoVelocidade(true);
    if (noCentro()) passoNoCentro(Passo::Passeio);
    andar(velocidadeBase);
}
