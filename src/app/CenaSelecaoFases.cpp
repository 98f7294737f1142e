#include "app/CenaTelas.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/TelaSelecaoFases.h"
#include "ui/Textos.h"
#include "ui/TrilhasMusica.h"

namespace app {

using engine::GameObject;
using telas::TipoBotao;

namespace {

// What a locked starting point shows; the unlocked card covers it.
void construirTrancado(engine::Scene& cena, GameObject& cartao, int k) {
    GameObject& trancado = telas::elemento(cena, "Trancado", {0, 0}, {520, 640}, &cartao);
    if (telas::temSprite("ui_lock")) telas::imagem(cena, "Cadeado", {0, 90}, {192, 192}, "ui_lock", 0, &trancado);
    else telas::painel(cena, "Cadeado", {0, 90}, {192, 192}, &trancado, estilo::vazio());
    auto& dica = telas::rotuloTraduzido(cena, "Dica", {0, -150}, {440, 200}, "selecao",
                                        k == 1 ? "bloqueado1" : "bloqueado2", estilo::kFontePequena, &trancado);
    dica.color = estilo::textoSuave();
}

} // namespace

void construirCenaSelecaoFases(engine::Scene& cena) {
    telas::fundoDeTela(cena);
    trilhas::colocarMusica(cena, trilhas::kMenu);

    GameObject& controle = cena.createObject("TelaSelecaoFases");
    TelaSelecaoFases& tela = controle.addComponent<TelaSelecaoFases>();
    telas::titulo(cena, "Titulo", {0, 420}, "selecao", "titulo");

    const bool temPiramide = telas::temSprite("ui_pyramid");
    const bool temJoia = telas::temSprite("ui_gem");
    engine::Button* primeiro = nullptr;
    for (int k = 0; k < 3; ++k) {
        const float x = float(k - 1) * 580;
        GameObject& cartao = telas::painel(cena, "Cartao" + std::to_string(k), {x, 30}, {520, 640});

        if (k > 0) construirTrancado(cena, cartao, k);
        GameObject& aberto =
            telas::painel(cena, "Aberto", {0, 0}, {520 - 2 * estilo::kBorda, 640 - 2 * estilo::kBorda}, &cartao);
        aberto.getComponent<engine::Image>()->borderColor = engine::Color::clear();
        auto& pir = temPiramide ? telas::imagem(cena, "Piramide", {0, 130}, {288, 288}, "ui_pyramid", k, &aberto)
                                : telas::imagem(cena, "Piramide", {0, 130}, {192, 192}, "hud_crystal", 1, &aberto);
        const int fase = TelaSelecaoFases::kFasesIniciais[size_t(k)];
        telas::rotulo(cena, "Estagio", {0, -80}, {460, 80},
                      telas::texto("selecao", "estagio") + " " + std::to_string(fase), estilo::kFonteSubtitulo, &aberto)
            .font = engine::Label::Font::Title;
        auto& b = telas::botaoTraduzido(
            cena, "btnComecar" + std::to_string(k), {0, -220}, {400, 116}, "selecao", "comecar",
            telas::chamar(tela, &TelaSelecaoFases::selecionarFase, int32_t(fase)), &aberto, TipoBotao::Primario);
        if (!primeiro) primeiro = &b;
        tela.botoes[size_t(k)] = aberto.self();
        tela.piramide[size_t(k)] = pir.gameObject().self();
    }

    // One socket per boss fragment, the gem in it once won.
    auto& legenda = telas::rotuloTraduzido(cena, "Fragmentos", {-420, -395}, {420, 80}, "selecao", "fragmentos",
                                           estilo::kFonteTexto);
    legenda.color = estilo::textoSuave();
    legenda.align = engine::Label::Align::Right;
    // Each fragment's gem has its own colour: the bomber's fire, the snake's venom,
    // the squire's steel.
    const engine::Color cores[3] = {engine::Color::hex(0xf07a2a), engine::Color::hex(0xb4f03c),
                                    engine::Color::hex(0x7fc6e0)};
    for (int k = 0; k < 3; ++k) {
        const engine::Vec2 pos{float(k - 1) * 140, -395};
        telas::imagem(cena, "Encaixe", pos, {120, 120}, temJoia ? "ui_gem" : "hud_crystal", 0);
        auto& joia = telas::imagem(cena, "Joia", pos, {120, 120}, temJoia ? "ui_gem" : "hud_crystal", 1);
        if (temJoia) joia.color = cores[k];
        tela.joias[size_t(k)] = joia.gameObject().self();
    }

    auto& voltar = telas::botaoTraduzido(cena, "btnVoltar", {-760, -470}, {330, 96}, "comum", "voltar",
                                         telas::chamar(tela, &TelaSelecaoFases::voltar));
    voltar.gameObject().getComponent<engine::Label>()->size = estilo::kFontePequena;
    engine::Engine::current().ui().focus(primeiro);
}

} // namespace app
