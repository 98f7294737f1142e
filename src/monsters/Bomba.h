#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "stage/Celula.h"
#include "stage/Grade.h"
#include <array>
#include <memory>
#include <string>

namespace engine {
class RecordReader;
class AudioSource;
} // namespace engine
class Explosao;
class Tabuleiro;

// A lit bomb on a cell. It is not a character: nothing registers it and anyone
// walks over it. When its fuse is out it bursts on its own cell, then one ring
// further along each of the four arms every `tempoDelayExplosoesLaterais`
// seconds up to its range; a wall ends an arm, breaking it if it is a false wall.
class Bomba : public engine::Behaviour {
public:
    engine::Ref<Tabuleiro> model;
    std::shared_ptr<Grade> labirinto;
    Celula posicaoBomba;
    // Cells per arm.
    int forca = 0;
    const engine::Template* explosao = nullptr;
    float tempoDelayExplosoesLaterais = 0.1f;
    engine::Ref<engine::AudioSource> audioS;
    // Sound clips: the burning fuse (looped while armed) and the blast.
    std::string somPavio;
    std::string somExplosao;

    void awake() override;

    // Arms the bomb on `posicao` and lights its fuse of `tempoExplosao` seconds.
    void gerarBomba(engine::Ref<Tabuleiro> tabuleiro, std::shared_ptr<Grade> grade, Celula posicao, float tempoExplosao,
                    int forcaBomba);
    engine::Routine explodir(float tempoExplosao);
    bool checarParedeFalsa(int x, int y) const;

    // The blast has started (the bomb's own cell is burning).
    bool explodiu() const { return explodiu_; }

    // Template kind "Bomba": "values": { "explosao": template of kind Explosao,
    // "tempoDelayExplosoesLaterais": seconds, "somExplosao": clip, "somPavio": clip }.
    static void construir(engine::GameObject& o, engine::RecordReader& registro);

private:
    // The arms in the order they burn: up, down, right, left.
    static constexpr int kBracos = 4;
    Explosao* criarExplosao(Celula celula, int peca);
    bool explodiu_ = false;
    bool armada_ = false;
};
