#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include <vector>

class Configuracoes;
class ToqueLongo;
class Typewriter;

// The main menu: play, the shop (once the shop introduction is done), the death log,
// the settings panel, and the reset of all progress behind a confirmation.
class MenuInicial : public engine::Behaviour {
public:
    engine::Ref<Configuracoes> configuracoes;
    engine::Ref<engine::GameObject> botaoLoja;
    engine::Ref<engine::GameObject> painelResetar;
    std::vector<engine::Ref<Typewriter>> textosPainelReset = std::vector<engine::Ref<Typewriter>>(4);

    // The main column (buttons re-stacked when the shop button shows or hides) and
    // the root of every control behind the panels.
    std::vector<engine::Ref<engine::GameObject>> coluna;
    engine::Ref<engine::GameObject> raizMenu;
    engine::Ref<ToqueLongo> atalhoBoss; // the held title that opens btnBoss
    float centroColuna = -90, passoColuna = 140;

    void start() override;
    void update() override;

    void btnJogar();
    void btnBoss();
    void btnLoja();
    void btnMenuLogsMorte();
    void abrirConfiguracoes();
    void abrirReset();
    void fecharReset();
    void resetarDados();
    void logarGooglePlay();

private:
    void arrumar();
    bool algumPainelAberto() const;
    bool painelAberto_ = false;
};
