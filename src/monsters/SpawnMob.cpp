#include "monsters/SpawnMob.h"
#include "core/Tabuleiro.h"
#include "engine/ContentError.h"
#include "monsters/Enemy.h"
#include <cmath>

void SpawnMob::posicionar(Celula celula, engine::Ref<Tabuleiro> tabuleiro) {
    model = std::move(tabuleiro);
    posicao = celula;
    criarMob();
}

void SpawnMob::criarMob() {
    Tabuleiro* lab = model.get();
    if (!lab || !inimigo) return;
    lab->criarMonstro(*inimigo, posicao);
    podeReproduzir = false;
    iniciouContagem = false;
}

void SpawnMob::liberarReproducao() { podeReproduzir = true; }

void SpawnMob::start() { podeReproduzir = false; }

bool SpawnMob::celulaVazia() const {
    const Tabuleiro* lab = model.get();
    return lab && !lab->checarExisteMonstro(posicao) && !lab->checarPosicaoPlayer(posicao);
}

void SpawnMob::update() {
    if (!model || !inimigo) return;
    if (!iniciouContagem && celulaVazia()) {
        iniciouContagem = true;
        invoke("liberarReproducao", tempoReproducao, [this] { liberarReproducao(); });
    }
    if (podeReproduzir && celulaVazia()) criarMob();
}

void SpawnMob::construir(engine::GameObject& o, const nlohmann::json& registro, const std::string& arquivo) {
    auto& s = o.addComponent<SpawnMob>();
    const auto v = registro.find("values");
    if (v == registro.end()) throw engine::ContentError(arquivo, "field 'values': missing");
    if (!v->is_object()) throw engine::ContentError(arquivo, "field 'values': expected an object");
    s.inimigo = Enemy::lerModelo(*v, "inimigo", arquivo);
    if (!s.inimigo) throw engine::ContentError(arquivo, "field 'values.inimigo': missing");
    const auto t = v->find("tempoReproducao");
    if (t == v->end()) throw engine::ContentError(arquivo, "field 'values.tempoReproducao': missing");
    if (!t->is_number() || !std::isfinite(t->get<double>()) || t->get<double>() < 0 || t->get<double>() > 3600)
        throw engine::ContentError(arquivo, "field 'values.tempoReproducao': expected seconds from 0 to 3600");
    s.tempoReproducao = t->get<float>();
}
