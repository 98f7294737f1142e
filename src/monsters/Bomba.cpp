/*
 * Runs a bomb from lit fuse to burnt-out blast. gerarBomba places it, starts the fuse sound and
 * launches the explodir routine, which waits out the fuse, burns the bomb's own cell and then
 * grows four arms ring by ring. Each arm carries an open flag and a reference to its burning tip
 * across the waits. The board answers for false walls and the grid for walls in general; the
 * object destroys itself when the arms are done.
 */
#include "monsters/Bomba.h"
#include "core/Legendas.h"
#include "core/Tabuleiro.h"
#include "engine/AudioSource.h"
#include "engine/RecordReader.h"
#include "engine/SpriteRenderer.h"
#include "monsters/Enemy.h"
#include "monsters/Explosao.h"
#include <cmath>

namespace {

// Up, down, right, left: the order the arms burn in, with the picture of each
// arm's body and of its tip.
constexpr Celula kPasso[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
constexpr Explosao::Peca kBraco[] = {Explosao::BRACO_VERTICAL, Explosao::BRACO_VERTICAL, Explosao::BRACO_HORIZONTAL,
                                     Explosao::BRACO_HORIZONTAL};
constexpr Explosao::Peca kPonta[] = {Explosao::PONTA_CIMA, Explosao::PONTA_BAIXO, Explosao::PONTA_DIREITA,
                                     Explosao::PONTA_ESQUERDA};

} // namespace

void Bomba::awake() { audioS = gameObject().ref<engine::AudioSource>(); }

void Bomba::gerarBomba(engine::Ref<Tabuleiro> tabuleiro, std::shared_ptr<Grade> grade, Celula posicao,
                       float tempoExplosao, int forcaBomba) {
    // A bomb burns once; arming it again would light a second blast.
    if (armada_) return;
    armada_ = true;
    model = std::move(tabuleiro);
    forca = forcaBomba;
    posicaoBomba = posicao;
    transform().setPosition(centro(posicao));
    labirinto = std::move(grade);
    if (auto* s = audioS.get(); s && !somPavio.empty()) {
        s->clip = somPavio;
        s->loop = true;
        s->play();
        legendas::soar(legendas::Som::Pavio, centro(posicao));
    }
    startRoutine(explodir(tempoExplosao));
}

bool Bomba::checarParedeFalsa(int x, int y) const {
    const Tabuleiro* lab = model.get();
    return lab && lab->checarExisteParedeFalsa({float(x), float(y)});
}

// Gives null when there is no template or the made object carries no Explosao; the blast then goes
// on without that picture.
Explosao* Bomba::criarExplosao(Celula celula, int peca) {
    if (!explosao) return nullptr;
    engine::GameObject& o = instantiate(*explosao, centro(celula), transform().rotation());
    Explosao* e = o.getComponent<Explosao>();
    if (!e) return nullptr;
    e->mostrarPeca(Explosao::Peca(peca));
    e->atualizarInfo(model, celula);
    return e;
}

engine::Routine Bomba::explodir(float tempoExplosao) {
    std::array<bool, kBracos> aberto{true, true, true, true};
    // The burning tip of each arm: it becomes arm body once the arm grows past it.
    std::array<engine::Ref<Explosao>, kBracos> ponta{};
    co_await engine::wait(tempoExplosao);

    explodiu_ = true;
    if (auto* s = audioS.get()) {
        // The fuse and the blast share one source, so the looping fuse is stopped and its loop
        // switched off before the blast clip plays once.
        s->stop();
        s->loop = false;
        if (!somExplosao.empty()) {
            s->clip = somExplosao;
            s->play();
        }
    }
    criarExplosao(posicaoBomba, Explosao::CENTRO);
    // Only hidden, not destroyed: this object still has to run the arms.
    if (auto* r = gameObject().getComponent<engine::SpriteRenderer>()) r->visible = false;
    const int x = int(posicaoBomba.x), y = int(posicaoBomba.y);
    // A bomb lying on a false wall breaks that wall and spends its whole blast there: with every
    // arm closed, nothing burns beyond the centre.
    if (checarParedeFalsa(x, y)) {
        if (Tabuleiro* lab = model.get()) lab->destruirParedeFalsa(posicaoBomba);
        aberto.fill(false);
    }

    // With forca 2 and a delay of 0.1, the cells next to the bomb burn 0.1 seconds after the
    // centre and those two away after 0.2. A forca of 0 burns the centre alone.
    for (int i = 1; forca >= i; ++i) {
        co_await engine::wait(tempoDelayExplosoesLaterais);
        for (int k = 0; k < kBracos; ++k) {
            if (!aberto[size_t(k)]) continue;
            const Celula c{posicaoBomba.x + kPasso[k].x * float(i), posicaoBomba.y + kPasso[k].y * float(i)};
            // Without a grid every cell counts as a wall, so the arms end at once.
            const bool parede = !labirinto || labirinto->codigo(int(c.x), int(c.y)) == PAREDE;
            if (parede) {
                aberto[size_t(k)] = false;
                // A solid wall gets no flame. A false wall also reads as PAREDE, but it burns as
                // the arm's last cell and is broken below.
                if (!checarParedeFalsa(int(c.x), int(c.y))) continue;
            }
            // The earlier tip may have burnt out and gone by now, hence the check on the
            // reference.
            if (auto* anterior = ponta[size_t(k)].get()) anterior->mostrarPeca(kBraco[k]);
            ponta[size_t(k)] = engine::refOf(criarExplosao(c, kPonta[k]));
            if (parede)
                if (Tabuleiro* lab = model.get()) lab->destruirParedeFalsa(c);
        }
        // Once the four arms are closed there is no reason to wait for the remaining rings.
        if (aberto == std::array<bool, kBracos>{}) break;
    }
    destroy(gameObject());
}

void Bomba::construir(engine::GameObject& o, engine::RecordReader& registro) {
    o.addComponent<engine::AudioSource>();
    auto& b = o.addComponent<Bomba>();
    engine::RecordReader v = registro.child("values");
    b.explosao = Enemy::lerModelo(v, "explosao", "Explosao");
    if (!b.explosao) v.fail("explosao", "missing; expected a template of kind 'Explosao'");
    b.tempoDelayExplosoesLaterais = v.seconds("tempoDelayExplosoesLaterais", 0, 10);
    b.somExplosao = v.textOr("somExplosao", b.somExplosao);
    b.somPavio = v.textOr("somPavio", b.somPavio);
}
