/*
 * Burns the character standing on one board cell until an animation event, or a timer when there
 * is no animator, removes the object. Placement and each update share one damage check, which
 * remembers only the last target hurt: after hitting 5 and then 7, it can hit 5 again.
 */
#include "monsters/Explosao.h"
#include "core/Tabuleiro.h"
#include "engine/Animator.h"
#include "engine/ContentError.h"
#include "engine/RecordReader.h"
#include "monsters/Enemy.h"
#include <cmath>

void Explosao::awake() {
    if (auto* a = gameObject().getComponent<engine::Animator>()) a->on("sumir", [this] { sumir(); });
    // Without an animation nothing would ever end the burn.
    else destroy(gameObject(), tempoSumir);
}

void Explosao::start() { causouDano = -1; }

void Explosao::update() { causarDano(); }

void Explosao::atualizarInfo(engine::Ref<Tabuleiro> tabuleiro, Celula celula) {
    model = std::move(tabuleiro);
    posicao = celula;
    causarDano();
}

void Explosao::causarDano() {
    Tabuleiro* lab = model.get();
    if (!lab) return;
    const int alvo = lab->checarQualPersonagem(posicao);
    if (alvo == kNinguem || alvo == kSlotPorta || alvo == causouDano) return;
    // A boss, or a hero still waiting to walk, is let off without being stored in causouDano, so
    // the next frame tests again and burns the hero if he is still here once the wait ends.
    if (alvo >= kPrimeiroMonstro) {
        engine::GameObject* objeto = lab->personagem(alvo);
        if (auto* e = objeto ? objeto->getComponent<Enemy>() : nullptr; e && e->eBoss) return;
    } else if (lab->heroiEsperandoAndar()) {
        return;
    }
    causouDano = alvo;
    lab->atacarPersonagem(kSemAtacante, posicao, kDano);
}

void Explosao::sumir() { destroy(gameObject()); }

void Explosao::mostrarPeca(Peca peca) {
    if (auto* a = gameObject().getComponent<engine::Animator>()) a->setInteger("Peca", peca);
}

void Explosao::construir(engine::GameObject& o, engine::RecordReader& registro) {
    auto& e = o.addComponent<Explosao>();
    auto v = registro.optionalChild("values");
    if (!v || !v->has("tempoSumir")) return;
    const float t = v->seconds("tempoSumir", 0, 60);
    // Zero needs its own check because the range passed above starts at 0.
    if (t <= 0) v->fail("tempoSumir", "expected seconds above 0 and up to 60");
    e.tempoSumir = t;
}
