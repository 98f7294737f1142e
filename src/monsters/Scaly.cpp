#include "monsters/Scaly.h"
#include "board/Labirinto.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace {

engine::Vec2 centro(Celula c) { return {coordenadaMundo(c.x), coordenadaMundo(c.y)}; }

} // namespace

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
        const auto& lista = model->personagensLabirinto;
        if (i > 1 && size_t(i) < lista.size() && lista[size_t(i)])
            if (auto* outro = lista[size_t(i)]->getComponent<Scaly>(); outro && outro->cacando) {
                cacando = true;
                velocidadeBase = kVelocidadeCaca;
            }
        if (!cacando) destino = centro(posicaoAtual);
    }

    // Worked out as any monster does, though the wandering step below ignores it.
    ajustarVariacaoVelocidade(true);
    if (noCentro()) {
        if (quadroAdjacenteDisponivel(direcaoAtual)) destino = centro(celulaDestino() + passoDirecao(direcaoAtual));
        else direcaoAtual = Direcoes(engine::Random::shared().range(0, 4));
        mostrarCaminhada();
        if (checarPlayerQuadradoAdjacente(direcaoAtual) && !atacando) ajustarPosicaoAtacar();
    }
    andar(velocidadeBase);
}
