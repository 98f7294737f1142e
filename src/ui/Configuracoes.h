#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SpriteRef.h"
#include "engine/Ui.h"
#include "ui/PainelAcessibilidade.h"
#include "ui/VisualBotao.h"
#include <array>
#include <cstdint>

// The settings panel of the main menu: language, sound, sign-in to the online
// service, the accessibility page, and shortcuts to the opening story, the tutorial
// and the credits. It reads
// the stored settings the first time it is shown and on each of its buttons.
class Configuracoes : public engine::Behaviour {
public:
    std::array<engine::Ref<VisualBotao>, 3> botoesIdiomas;
    engine::Ref<VisualBotao> botaoGpgs;
    std::array<Aparencia, 2> statusBotoes; // [0] normal, [1] selected
    engine::Ref<engine::Image> botaoSom;
    std::array<engine::SpriteRef, 2> statusBotaoSom; // [0] sound off, [1] sound on
    engine::Ref<engine::Label> textoBotaoLogin;
    engine::Ref<PainelAcessibilidade> acessibilidade;

    void start() override;

    void ajustarBotaoSom();
    void resetarBotoes();
    void mudarIdioma(int32_t idioma);
    void botaoLogar();
    void botaoLigarSom();
    void botaoResetar();
    void botaoFecharConfig();
    void botaoProfecia();
    void botaoAbrirTutorial();
    void botaoCreditos();
    void botaoAcessibilidade();

    // Shows the panel; only the first show after the scene loads reads the stored settings.
    void mostrar();

private:
    void ajustarBotaoLogin();
    void selecionarIdioma(int32_t idioma);
};
