/*
 * Builds the screen where the player picks one of three starting stages and sees the boss
 * fragments. Cards 1 and 2 get a locked face with an open panel over it, while card 0 has the open
 * panel alone. The open panels, pyramids and gems are stored by index in the TelaSelecaoFases
 * component, which also receives the button presses, so it has to exist before the loops run.
 * Sizes follow the orientation and the text scale, and missing sprites are replaced by other
 * pictures.
 */
#include "app/CenaTelas.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/TelaSelecaoFases.h"
#include "ui/Textos.h"
#include "ui/TrilhasMusica.h"
#include <algorithm>

namespace app {

using engine::GameObject;
using telas::TipoBotao;

namespace {

// What a locked starting point shows; the unlocked card covers it.
void construirTrancado(engine::Scene& cena, GameObject& cartao, int k) {
    const engine::Vec2 tam = cartao.getComponent<engine::UiRect>()->size;
    // e is 1 for a card 640 high and 0.875 for one 560 high, which keeps the parts at the same
    // relative heights.
    const float e = tam.y / 640, t = engine::textScale();
    GameObject& trancado = telas::elemento(cena, "Trancado", {0, 0}, tam, &cartao);
    if (telas::temSprite("ui_lock")) telas::imagem(cena, "Cadeado", {0, 90 * e}, {192, 192}, "ui_lock", 0, &trancado);
    else telas::painel(cena, "Cadeado", {0, 90 * e}, {192, 192}, &trancado, estilo::vazio());
    // The box grows by 50 for each step of 1 in t and its centre drops by half of that, so its top
    // edge stays at -50 * e, clear of the lock. At e = 1 and t = 2 it is 250 high around -175.
    auto& dica =
        telas::rotuloTraduzido(cena, "Dica", {0, -150 * e - 25 * (t - 1)}, {tam.x - 80, 200 * e + 50 * (t - 1)},
                               "selecao", k == 1 ? "bloqueado1" : "bloqueado2", estilo::kFontePequena, &trancado);
    dica.color = estilo::textoSuave();
}

} // namespace

void construirCenaSelecaoFases(engine::Scene& cena) {
    telas::fundoDeTela(cena);
    trilhas::colocarMusica(cena, trilhas::kMenu);

    GameObject& controle = cena.createObject("TelaSelecaoFases");
    TelaSelecaoFases& tela = controle.addComponent<TelaSelecaoFases>();
    // Wide: the three cards in a row. Upright: two, then one, a little smaller.
    const bool emPe = engine::canvasPortrait();
    const engine::Vec2 canvas = engine::canvasSize();
    const float t = engine::textScale();
    const float altoTitulo = 280 * t;
    const float yTitulo = emPe ? canvas.y / 2 - 24 - altoTitulo / 2 : 420;
    telas::titulo(cena, "Titulo", {0, yTitulo}, "selecao", "titulo");
    const engine::Vec2 tamCartao = emPe ? engine::Vec2{480, 560} : engine::Vec2{520, 640};
    const float k8 = tamCartao.y / 640; // the card's parts, drawn for 640 high
    // Centre of the upper card row, 20 below the title; only the upright layout uses it. On a
    // canvas 1920 high with t = 1 the title is at 796 and this is 356.
    const float linha0 = yTitulo - altoTitulo / 2 - 20 - tamCartao.y / 2;

    const bool temPiramide = telas::temSprite("ui_pyramid");
    const bool temJoia = telas::temSprite("ui_gem");
    engine::Button* primeiro = nullptr;
    for (int k = 0; k < 3; ++k) {
        // Upright, k / 2 is an integer division giving rows 0, 0 and 1, with x at -250, 250 and 0.
        // Wide, x is -580, 0 and 580, leaving 60 between cards.
        const engine::Vec2 lugar =
            emPe ? engine::Vec2{k < 2 ? (float(k) - 0.5f) * 500 : 0.0f, linha0 - float(k / 2) * (tamCartao.y + 20)}
                 : engine::Vec2{float(k - 1) * 580, 30};
        GameObject& cartao = telas::painel(cena, "Cartao" + std::to_string(k), lugar, tamCartao);

        // Has to come before Aberto, which is the later child of the same card and so lies over
        // the locked face.
        if (k > 0) construirTrancado(cena, cartao, k);
        // Smaller than the card by one border width on each side, so the card's own border stays
        // visible around it; its own border is cleared below.
        GameObject& aberto = telas::painel(cena, "Aberto", {0, 0},
                                           tamCartao - engine::Vec2{2 * estilo::kBorda, 2 * estilo::kBorda}, &cartao);
        aberto.getComponent<engine::Image>()->borderColor = engine::Color::clear();
        const float ladoPir = emPe ? 240 : 288;
        auto& pir = temPiramide
                        ? telas::imagem(cena, "Piramide", {0, 130 * k8}, {ladoPir, ladoPir}, "ui_pyramid", k, &aberto)
                        : telas::imagem(cena, "Piramide", {0, 130 * k8}, {192, 192}, "hud_crystal", 1, &aberto);
        const int fase = TelaSelecaoFases::kFasesIniciais[size_t(k)];
        telas::rotulo(cena, "Estagio", {0, -80 * k8}, {tamCartao.x - 60, 80 * std::max(1.0f, t * 0.9f)},
                      telas::texto("selecao", "estagio") + " " + std::to_string(fase), estilo::kFonteSubtitulo, &aberto)
            .font = engine::Label::Font::Title;
        auto& b = telas::botaoTraduzido(
            cena, "btnComecar" + std::to_string(k), {0, -220 * k8}, {400, 116}, "selecao", "comecar",
            telas::chamar(tela, &TelaSelecaoFases::selecionarFase, int32_t(fase)), &aberto, TipoBotao::Primario);
        if (!primeiro) primeiro = &b;
        // This entry takes the whole open panel and not the button in it, so the pyramid, stage
        // number and button are reached together through one reference.
        tela.botoes[size_t(k)] = aberto.self();
        tela.piramide[size_t(k)] = pir.gameObject().self();
    }

    // One socket per boss fragment, the gem in it once won.
    // Upright the word stands over the sockets.
    const float yJoias = emPe ? linha0 - (tamCartao.y + 20) - tamCartao.y / 2 - 30 - 80 * t - 70 : -395;
    // Upright, yJoias goes down from the lower card's edge by a gap of 30, 80 * t for this caption
    // and 70 to the sockets' centre, so the caption ends 10 above the 120 high sockets. Wide, it
    // ends at x = -210 and the first socket starts at -200.
    auto& legenda = telas::rotuloTraduzido(
        cena, "Fragmentos", emPe ? engine::Vec2{0, yJoias + 70 + 40 * t} : engine::Vec2{-420, -395},
        {emPe ? 900.0f : 420.0f, 80 * t}, "selecao", "fragmentos", estilo::kFonteTexto);
    legenda.color = estilo::textoSuave();
    legenda.align = emPe ? engine::Label::Align::Center : engine::Label::Align::Right;
    // Each fragment's gem has its own colour: the bomber's fire, the snake's venom,
    // the squire's steel.
    const engine::Color cores[3] = {engine::Color::hex(0xf07a2a), engine::Color::hex(0xb4f03c),
                                    engine::Color::hex(0x7fc6e0)};
    for (int k = 0; k < 3; ++k) {
        const engine::Vec2 pos{float(k - 1) * 140, yJoias};
        telas::imagem(cena, "Encaixe", pos, {120, 120}, temJoia ? "ui_gem" : "hud_crystal", 0);
        auto& joia = telas::imagem(cena, "Joia", pos, {120, 120}, temJoia ? "ui_gem" : "hud_crystal", 1);
        // The tints are meant for ui_gem; the hud_crystal stand-by keeps its own colour.
        if (temJoia) joia.color = cores[k];
        tela.joias[size_t(k)] = joia.gameObject().self();
    }

    auto& voltar = telas::botaoTraduzido(cena, "btnVoltar", {-760, -470}, {330 * std::max(1.0f, t), 96}, "comum",
                                         "voltar", telas::chamar(tela, &TelaSelecaoFases::voltar));
    voltar.gameObject().getComponent<engine::Label>()->size = telas::legivel(estilo::kFontePequena);
    telas::noCanto(voltar.gameObject(), {-1, -1}, {35, 22});
    // Card 0 is the one without a locked face, so the focus starts on its button. The loop sets
    // primeiro on its first pass, so it is not null here.
    engine::Engine::current().ui().focus(primeiro);
}

} // namespace app
