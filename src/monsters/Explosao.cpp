#include "monsters/Explosao.h"
#include "board/Labirinto.h"
#include "engine/Animator.h"
#include "engine/ContentError.h"
#include "monsters/Enemy.h"
#include "player/Player.h"
#include <cmath>

void Explosao::awake() {
    if (auto* a = gameObject().getComponent<engine::Animator>()) a->on("sumir", [this] { sumir(); });
    // Without an animation nothing would ever end the burn.
    else destroy(gameObject(), tempoSumir);
}

void Explosao::start() { causouDano = -1; }

void Explosao::update() { causarDano(); }

void Explosao::atualizarInfo(Labirinto* controlador, Celula celula) {
    model = engine::refOf(controlador);
    posicao = celula;
    causarDano();
}

void Explosao::causarDano() {
    Labirinto* lab = model.get();
    if (!lab) return;
    const int alvo = lab->checarQualPersonagem(posicao);
    if (alvo == -1 || alvo == 1 || alvo == causouDano) return;
    const auto& lista = lab->personagensLabirinto;
    engine::GameObject* objeto = size_t(alvo) < lista.size() ? lista[size_t(alvo)].get() : nullptr;
    if (alvo >= 2) {
        if (auto* e = objeto ? objeto->getComponent<Enemy>() : nullptr; e && e->eBoss) return;
    } else if (auto* heroi = objeto ? objeto->getComponent<Player>() : nullptr; heroi && heroi->esperandoAndar) {
        return;
    }
    causouDano = alvo;
    lab->atacarPersonagem(-1, posicao, kDano);
}

void Explosao::sumir() { destroy(gameObject()); }

void Explosao::mostrarPeca(Peca peca) {
    if (auto* a = gameObject().getComponent<engine::Animator>()) a->setInteger("Peca", peca);
}

void Explosao::construir(engine::GameObject& o, const nlohmann::json& registro, const std::string& arquivo) {
    auto& e = o.addComponent<Explosao>();
    const auto v = registro.find("values");
    if (v == registro.end()) return;
    if (!v->is_object()) throw engine::ContentError(arquivo, "field 'values': expected an object");
    if (auto t = v->find("tempoSumir"); t != v->end()) {
        if (!t->is_number() || !std::isfinite(t->get<double>()) || t->get<double>() <= 0 || t->get<double>() > 60)
            throw engine::ContentError(arquivo, "field 'values.tempoSumir': expected seconds above 0 and up to 60");
        e.tempoSumir = t->get<float>();
    }
}
