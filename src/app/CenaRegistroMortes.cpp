/*
 * Builds the death log screen: a panel with eight text rows, a page label below or beside the
 * arrows, and a way back to the menu. The MenuLogs component is made first, because the rows and
 * the page label are handed to it as references and the buttons are bound to its methods. Those
 * labels start with empty text.
 */
#include "app/CenaTelas.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/MenuLogs.h"
#include "ui/TrilhasMusica.h"
#include <algorithm>

namespace app {

using engine::GameObject;
using telas::TipoBotao;

void construirCenaRegistroMortes(engine::Scene& cena) {
    telas::fundoDeTela(cena);
    trilhas::colocarMusica(cena, trilhas::kMenu);

    MenuLogs& logs = cena.createObject("MenuLogs").addComponent<MenuLogs>();
    // Upright the arrows and the page number go under the panel.
    const bool emPe = engine::canvasPortrait();
    const engine::Vec2 canvas = engine::canvasSize();
    const float t = engine::textScale();
    telas::titulo(cena, "Titulo", {0, emPe ? canvas.y / 2 - 24 - 140 * t : 430.0f}, "logs", "titulo");

    // Eight lines, each as tall as the text size makes it.
    const float passoLinha = 75 * std::max(1.0f, t), larguraPainel = std::min(1180.0f, canvas.x - 48);
    // The two branches meet at t = 1, where 8 * 75 + 80 is 680. At t = 1.5 a row is 112.5 high and
    // the panel 980, with the first row at 393.75 and the last at -393.75.
    const float altoPainel = t > 1 ? 8 * passoLinha + 80 : 680;
    GameObject& p = telas::painel(cena, "Painel", {0, 20}, {larguraPainel, altoPainel});
    for (size_t i = 0; i < 8; ++i) {
        auto& l = telas::rotulo(cena, "Variavel" + std::to_string(i),
                                {0, (t > 1 ? 3.5f * passoLinha : 262.0f) - float(i) * passoLinha},
                                {larguraPainel - 140, 72 * std::max(1.0f, t)}, "", estilo::kFonteTexto, &p);
        l.align = engine::Label::Align::Left;
        logs.variaveis[i] = engine::refOf(&l);
    }
    // Centre of the arrows when upright: from the panel's centre at 20, down half its height, a
    // gap of 40 and half of a 150 high arrow. For a 680 high panel that is -435.
    const float yPe = 20 - altoPainel / 2 - 40 - 75;
    auto& pagina = telas::rotulo(cena, "Pagina", {0, emPe ? yPe : -360.0f}, {400, 70 * t}, "", estilo::kFontePequena);
    pagina.color = estilo::textoSuave();
    logs.pagina = engine::refOf(&pagina);

    const struct {
        const char* nome;
        const char* sprite;
        const char* texto;
        float x;
        int passo;
    } setas[] = {{"btnAnterior", "ui_arrow_left", "<", -720, -1}, {"btnProximo", "ui_arrow_right", ">", 720, +1}};
    for (const auto& s : setas) {
        const bool figura = telas::temSprite(s.sprite);
        // Upright only the sign of x counts, which puts the arrows at -300 and 300, clear of the
        // 400 wide page label between them.
        const engine::Vec2 lugar = emPe ? engine::Vec2{s.x > 0 ? 300.0f : -300.0f, yPe} : engine::Vec2{s.x, 20};
        auto& b = telas::botao(cena, s.nome, lugar, {150, 150}, figura ? "" : s.texto,
                               telas::chamar(logs, &MenuLogs::btnMudarLog, int32_t(s.passo)));
        if (figura) telas::imagem(cena, "Seta", {0, 0}, {96, 96}, s.sprite, 0, &b.gameObject());
        else b.gameObject().getComponent<engine::Label>()->size = estilo::kFonteTitulo;
    }
    auto& voltar =
        telas::botaoTraduzido(cena, "btnVoltarMenu", {0, emPe ? yPe - 200 : -455.0f}, {440, 108}, "comum", "voltar",
                              telas::chamar(logs, &MenuLogs::btnVoltarMenu), nullptr, TipoBotao::Primario);
    engine::Engine::current().ui().focus(&voltar);
}

} // namespace app
