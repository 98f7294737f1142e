/*
 * Refills one board cell with monsters from a template. posicionar makes the first at once; after
 * that, update waits for the cell to be empty, starts a single countdown, and spawns when it has
 * run out and the cell is empty.
 */
#include "monsters/SpawnMob.h"
#include "core/Tabuleiro.h"
#include "engine/ContentError.h"
#include "engine/RecordReader.h"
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
    // Resetting both flags rearms the cycle. iniciouContagem starts out true, so no countdown can
    // begin before the first monster.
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
    // If the cell is occupied when the countdown ends, podeReproduzir stays set and the spawn
    // waits without counting again.
    if (podeReproduzir && celulaVazia()) criarMob();
}

void SpawnMob::construir(engine::GameObject& o, engine::RecordReader& registro) {
    auto& s = o.addComponent<SpawnMob>();
    engine::RecordReader v = registro.child("values");
    s.inimigo = Enemy::lerModelo(v, "inimigo");
    if (!s.inimigo) v.fail("inimigo", "missing; expected a template path");
    s.tempoReproducao = v.seconds("tempoReproducao", 0, 3600);
}
