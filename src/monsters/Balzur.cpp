#include "monsters/Balzur.h"
#include "core/Tabuleiro.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "monsters/Scaly.h"
#include <cmath>

// --- Hunting, unseen ---

void Balzur::cacar() {
    Enemy::cacar();
    const Celula heroi = celulaHeroi();
    // A diagonal neighbour (at the square root of 2) is already too far to be seen.
    sumir(std::hypot(posicaoAtual.x - heroi.x, posicaoAtual.y - heroi.y) > 1.0f);
    if (!cacando) sumir(false);
}

bool Balzur::invisivel() const {
    const auto* r = sRenderer.get();
    return r && !r->visible;
}

void Balzur::sumir(bool esconder) {
    auto* r = sRenderer.get();
    if (!r) return;
    if (r->visible == esconder) {
        if (nuvemFumaca) {
            engine::GameObject& f = instantiate(*nuvemFumaca, transform().position(), transform().rotation());
            destroy(f, 0.5f);
        }
        tocarSom("smoke");
    }
    r->visible = !esconder;
    if (temChave && cristal) cristal->setActive(!esconder);
}

// --- Wandering after scalies ---

void Balzur::movimentar() {
    if (!model || !labirinto) return;
    const Celula antes = posicaoAtual;
    atualizarCelula();
    // A fresh cell: a scaly to either side may turn it at once.
    if (!(posicaoAtual == antes)) procurarScalies();
    recuarSeHeroiNaCelula();
    desviarSeDestinoOcupado();
    ajustarVariacaoVelocidade(true);
    // A scaly in sight has already set the way.
    if (noCentro()) passoNoCentro(procurarScalies() ? Passo::Parado : Passo::Passeio);
    andar(velocidadeBase * variacaoVelocidade);
}

bool Balzur::procurarScalies() {
    if (campoVisao < 1 || !model || !labirinto) return false;
    // Across its way: up and down when it faces sideways, right and left otherwise.
    const bool deLado = direcaoAtual == ESQUERDA || direcaoAtual == DIREITA;
    const Direcoes raios[2] = {deLado ? CIMA : DIREITA, deLado ? BAIXO : ESQUERDA};
    bool bloqueado[2] = {false, false};
    for (int i = 1; i <= campoVisao; ++i) {
        for (int r = 0; r < 2; ++r) {
            const Celula passo = passoDirecao(raios[r]);
            const Celula c{posicaoAtual.x + passo.x * float(i), posicaoAtual.y + passo.y * float(i)};
            if (i >= kDistanciaMinimaScaly && !bloqueado[r] && model->checarExisteMonstro(c)) {
                const int k = model->checarQualPersonagem(c);
                // The first monster entry is never taken for a scaly.
                engine::GameObject* o = k > kPrimeiroMonstro ? model->personagem(k) : nullptr;
                if (o && o->getComponent<Scaly>()) {
                    virar(raios[r]);
                    destino = centro(posicaoAtual);
                    return true;
                }
            }
        }
        // Walls close a ray only after its cell was searched, so the nearer
        // cells block although they are never searched.
        for (int r = 0; r < 2; ++r) {
            const Celula passo = passoDirecao(raios[r]);
            const Celula c{posicaoAtual.x + passo.x * float(i), posicaoAtual.y + passo.y * float(i)};
            if (labirinto->codigo(int(c.x), int(c.y)) == PAREDE) bloqueado[r] = true;
        }
        if (bloqueado[0] && bloqueado[1]) return false;
    }
    return false;
}
