#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "stage/Celula.h"
#include <string>

namespace engine {
class RecordReader;
}
class Tabuleiro;

// Keeps one monster coming out of a fixed cell: once the cell has stood empty
// for `tempoReproducao` seconds, the next monster appears there as soon as the
// cell is empty again.
class SpawnMob : public engine::Behaviour {
public:
    Celula posicao;
    const engine::Template* inimigo = nullptr;
    float tempoReproducao = 5.0f;
    engine::Ref<Tabuleiro> model;

    void start() override;
    void update() override;

    // Binds the spawner to its cell and stage and makes its first monster at once.
    void posicionar(Celula celula, engine::Ref<Tabuleiro> tabuleiro);
    void criarMob();
    void liberarReproducao();

    // Template kind "SpawnMob": "values": { "inimigo": monster template, "tempoReproducao": seconds }.
    static void construir(engine::GameObject& o, engine::RecordReader& registro);

private:
    bool celulaVazia() const;
    bool podeReproduzir = false;
    bool iniciouContagem = true;
};
