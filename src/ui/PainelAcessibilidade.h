#pragma once
#include "core/Preferencias.h"
#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/Ui.h"
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

// The accessibility page of the settings panel: each option a button that steps
// through its values and stores the choice at once, a page of controls to remap
// (press the new key or button; one that another action holds is refused and
// named), and a way back to every default. It lives inside the settings panel and
// takes its place while open.
class PainelAcessibilidade : public engine::Behaviour {
public:
    enum Opcao : int32_t {
        kTamanhoTexto,
        kDaltonico,
        kContraste,
        kLegendas,
        kCalmas,
        kVelocidade,
        kMusica,
        kEfeitos,
        kUmaMao,
        kSensibilidade,
        kOpcoes
    };
    static constexpr size_t kAcoes = std::size(pref::kAcoesControle);
    // Seconds a remap waits for its key before giving up.
    static constexpr float kEsperaCaptura = 6.0f;

    std::array<engine::Ref<engine::Label>, kOpcoes> valores;   // the value shown on each option's button
    std::array<engine::Ref<engine::Label>, kAcoes> nomesAcoes; // each action's name
    std::array<engine::Ref<engine::Label>, kAcoes> teclas;     // each action's key, on its button
    std::array<engine::Ref<engine::Label>, kAcoes> botoesPad;  // each action's gamepad button
    engine::Ref<engine::GameObject> paginaOpcoes, paginaControles;
    engine::Ref<engine::GameObject> painelConfig; // the settings panel this page stands in for
    engine::Ref<engine::Label> mensagem;          // what a remap did or why it was refused
    engine::Ref<engine::Button> primeiraOpcao, primeiroControle, botaoAbrir;

    void update() override;

    // Opens the page over the settings panel; voltar goes back one page (controls to
    // options, options to the settings panel); fechar leaves at once.
    void abrir();
    void voltar();
    void fechar();
    bool aberta() const;
    bool controlesAbertos() const;

    void mudarOpcao(int32_t opcao);
    void restaurarPadroes();
    void abrirControles();
    void capturarTecla(int32_t acao);
    void capturarBotao(int32_t acao);
    void restaurarControles();
    bool capturando() const { return capturando_ >= 0; }

    // The value an option takes after `atual` when its button is pressed.
    static int proximoValor(int32_t opcao, int atual);
    static int valorGuardado(int32_t opcao);
    // What a key or a gamepad button is called on its button.
    static std::string nomeTecla(int32_t keycode);
    static std::string nomeBotaoPad(int button);
    static std::string nomeAcao(engine::Key acao);

private:
    void capturar(int32_t acao, bool botao);
    // Every remapped key and pad button back to its default, taken at once.
    void apagarControles();
    void mostrarValores();
    void mostrarControles();
    void concluirCaptura(const engine::InputMap::Captured& c);
    void pararCaptura();
    void avisar(const std::string& texto);
    int capturando_ = -1;
    bool capturandoBotao_ = false;
    float esperaCaptura_ = 0;
};
