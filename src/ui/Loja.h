#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/Ui.h"
#include <array>
#include <cstdint>
#include <vector>

class AtributoLoja;
class TutorialLoja;

// The attribute shop: banked coins buy levels of four attributes and revives. It
// keeps nothing between visits: every start and every closed pop-up re-reads the
// save file, and a purchase is on disk before the pop-up closes.
class Loja : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> popUp;
    std::vector<engine::Ref<AtributoLoja>> atributos; // 0 Fortitude .. 3 Fortuna, 4 anima
    std::vector<int32_t> nivelAtributo = std::vector<int32_t>(5);
    engine::Ref<engine::Label> moedasCofre;
    engine::Ref<engine::Label> moedasPopUp;
    int32_t moedas = 0;
    int32_t indexAtributoAtual = -1;
    engine::Ref<engine::GameObject> botaoComprar;
    engine::Ref<engine::Label> valorAtributo;
    engine::Ref<engine::Image> costelacaoAtualAtributo;
    engine::Ref<engine::Label> nomeDoAtributoPopUp;
    engine::Ref<engine::Label> descricaoAtributo;
    std::array<const engine::Template*, 2> mensagensTutorial{};
    // Why the guided purchase was refused: [0] too few coins, [1] the highest level.
    std::array<const engine::Template*, 2> mensagensRecusa{};
    const engine::Template* somPositivo = nullptr;
    const engine::Template* somNegativo = nullptr;
    engine::Ref<engine::GameObject> destaqueMoedas;

    // Beside the pop-up's buy button: what shows instead of it at the highest level,
    // the close button, the level line; and the screen behind the pop-up.
    engine::Ref<engine::GameObject> avisoMaximo;
    engine::Ref<engine::Button> botaoFechar;
    engine::Ref<engine::Label> nivelPopUp;
    engine::Ref<engine::GameObject> raizLoja;
    // The same highlight on the pop-up's own counter.
    engine::Ref<engine::GameObject> destaquePopUp;

    static constexpr int32_t kAnima = 4;
    static constexpr float kTempoDestaque = 1.5f;
    static constexpr float kVidaSom = 2.0f;

    void start() override;
    void update() override;

    void atualizarDados();
    void AbrirPopUp(int32_t indexAtributo);
    void fecharPopUp();
    void comprarMelhoria();
    void abrirDestaqueMoedas();
    void abrirTutorial(int32_t id);
    // The guided purchase was refused: a box that says why, over the pop-up.
    void abrirRecusa();
    void botaoMenu();

    // The vault ceiling of the save as last read.
    int32_t teto() const { return teto_; }
    // The price the pop-up of entry k shows and a purchase of it charges.
    int32_t precoDe(int32_t k) const;
    bool popUpAberto() const { return indexAtributoAtual >= 0; }
    bool tutorialAberto() const;

private:
    engine::Routine destacar();
    void aplicarCamada();
    std::string textoMoedas() const;

    int32_t teto_ = 0;
    engine::RoutineHandle destaque_;
    engine::Ref<TutorialLoja> caixa_;
    int camada_ = -1;
    int32_t ultimaEntrada_ = 0;
};
