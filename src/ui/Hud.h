#pragma once
#include "engine/Behaviour.h"
#include "engine/SpriteRef.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Image;
class Label;
} // namespace engine

// The stage overlay: hearts, adrenaline bar, coins, key gauge, stage name, revive
// icon, boss hearts and the pause button. It keeps no game state: the stage
// controller, the hero and the bosses push every change into it.
class Hud : public engine::Behaviour {
public:
    static constexpr int kCoracoes = 5;
    static constexpr int kSegmentosAdrenalina = 6;

    std::vector<engine::Image*> coracoes;             // each slot carries an animator ("Ativo")
    std::vector<engine::GameObject*> pedacosChaves;   // each with an animator ("Ativar")
    engine::GameObject* cristalChave = nullptr;
    engine::Label* textMoedas = nullptr;
    std::vector<engine::Image*> barraAdrenalina;
    std::vector<engine::Image*> animacaoBarraAdrenalina;
    std::vector<engine::Animator*> contornoAdrenalina;  // two, fed "NivelAdrenalina"
    engine::GameObject* painelPausa = nullptr;
    const engine::Template* coracaoBoss = nullptr;
    std::vector<engine::GameObject*> listaCoracoesBoss;
    std::array<engine::SpriteRef, 2> statusOlhoBoss;  // [0] closed (lost), [1] open
    engine::Label* nomeFase = nullptr;
    engine::Image* centroEnergia = nullptr;
    bool desativarPausa = false;
    int32_t energiaMaxima = 0;  // 0 until the first bar update
    engine::Image* anima = nullptr;

    void modificarCoracoes(int32_t quantidadeVida);
    virtual void modificarBarraAdrenalina(int32_t quantidadeAdrenalina);
    void checarMaximoAdrenalina();
    void defirnirStatusCentroEnergia(bool movimento);
    void valorMoedas(int32_t moedas);
    void coletarChave(float chavesColetadas, float totalChaves);
    void atualizarNomeFase(const std::string& nome);
    void btnPausa();
    void criarCoracoesBoss(int32_t quantidade);
    void modificarVidaBoss(int32_t vidaBoss);

    // Full energy units an adrenaline amount reaches: 25, 58 and 99 are one, two
    // and three. The bar's size comes from the ceiling, the hero's fill from his own.
    static int32_t unidadesEnergia(float adrenalina);

    // Boss-heart placement in the HUD's own coordinates, for a row of `quantidade`.
    static engine::Vec2 posicaoCoracaoBoss(int32_t indice, int32_t quantidade);

private:
    engine::Routine abrirCoracoesBoss();
};
