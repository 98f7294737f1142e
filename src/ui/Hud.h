#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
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
    static constexpr float kFolgaNomeBoss = 36; // canvas units from the last heart to the name

    // Every part is held by a handle: a part destroyed under the HUD reads empty.
    std::vector<engine::Ref<engine::Image>> coracoes;           // each slot carries an animator ("Ativo")
    std::vector<engine::Ref<engine::GameObject>> pedacosChaves; // each with an animator ("Ativar")
    engine::Ref<engine::GameObject> cristalChave;
    engine::Ref<engine::Label> textMoedas;
    std::vector<engine::Ref<engine::Image>> barraAdrenalina;
    std::vector<engine::Ref<engine::Image>> animacaoBarraAdrenalina;
    std::vector<engine::Ref<engine::Animator>> contornoAdrenalina; // two, fed "NivelAdrenalina"
    engine::Ref<engine::GameObject> painelPausa;
    const engine::Template* coracaoBoss = nullptr;
    std::vector<engine::Ref<engine::GameObject>> listaCoracoesBoss;
    std::array<engine::SpriteRef, 2> statusOlhoBoss; // [0] closed (lost), [1] open
    engine::Ref<engine::Label> nomeFase;
    engine::Ref<engine::Label> nomeBoss;
    engine::Ref<engine::Image> centroEnergia;
    bool desativarPausa = false;
    int32_t energiaMaxima = 0; // 0 until the first bar update
    engine::Ref<engine::Image> anima;
    // The drawing surface that carries every part above and the boss hearts (not
    // the pause panel). Empty: the HUD's own object.
    engine::Ref<engine::GameObject> superficie;
    // Where the boss hearts and his name hang (under the stage name); none: the surface.
    engine::Ref<engine::GameObject> suporteBoss;

    // Shows or hides the drawing surface; what it displays is kept meanwhile.
    void mostrarSuperficie(bool visivel);
    bool superficieVisivel() const;

    void modificarCoracoes(int32_t quantidadeVida);
    virtual void modificarBarraAdrenalina(int32_t quantidadeAdrenalina);
    void checarMaximoAdrenalina();
    void defirnirStatusCentroEnergia(bool movimento);
    void valorMoedas(int32_t moedas);
    void coletarChave(float chavesColetadas, float totalChaves);
    void atualizarNomeFase(const std::string& nome);
    void btnPausa();
    void criarCoracoesBoss(int32_t quantidade);
    // The name written beside the boss's hearts once they appear (none when empty).
    void definirNomeBoss(const std::string& nome);
    void modificarVidaBoss(int32_t vidaBoss);

    // Full energy units an adrenaline amount reaches: 25, 58 and 99 are one, two
    // and three. The bar's size comes from the ceiling, the hero's fill from his own.
    static int32_t unidadesEnergia(float adrenalina);

    // Boss-heart placement in the HUD's own coordinates, for a row of `quantidade`.
    static engine::Vec2 posicaoCoracaoBoss(int32_t indice, int32_t quantidade);

private:
    engine::Routine abrirCoracoesBoss();
};
