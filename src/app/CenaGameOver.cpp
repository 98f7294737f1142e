/*
 * Builds the screen that closes a run, lost or won. GameOver::partidaVencida() picks the wording
 * and the rows; text size and canvas shape pick the layout. The controller object is created
 * first, because the rows built later leave it refs to their value labels and the buttons call its
 * methods. Sizes flow downwards: the panel's width gives the columns, the columns' height the row
 * step, that step the panel's height, and its bottom edge the buttons.
 */
#include "app/CaixasLoja.h"
#include "app/CenaTelas.h"
#include "core/Cenas.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/GameOver.h"
#include "ui/TrilhasMusica.h"
#include <algorithm>

namespace app {

using engine::GameObject;
using engine::Scene;
using telas::TipoBotao;

namespace {

// The panel's rows: an icon, the legend and the value. On the reference canvas at
// text size 100 % as they always were; else as wide as the panel lets them.
struct Colunas {
    float icone = -420, legenda = -110, larguraLegenda = 480, valor = 300, larguraValor = 360, alto = 90;
};

// Works from the panel's edges, so the legend gets what the icon, the value and the gaps leave. In
// landscape at text size 1.5 with largura 1650 the legend is 1050 wide and centred on -140, ending
// at 385; the value, 360 wide, starts at 425 and ends 40 short of the panel's edge.
Colunas colunas(float largura) {
    Colunas c;
    const float t = engine::textScale();
    if (t <= 1 && !engine::canvasPortrait()) return c;
    c.larguraValor = engine::canvasPortrait() ? 260 : 360;
    c.icone = -largura / 2 + 100;
    c.larguraLegenda = largura - 160 - c.larguraValor - 80;
    c.legenda = -largura / 2 + 160 + c.larguraLegenda / 2;
    c.valor = largura / 2 - 40 - c.larguraValor / 2;
    c.alto = 90 * std::max(1.0f, 0.85f * t);
    // Upright at the larger sizes a legend takes two lines.
    if (engine::canvasPortrait() && t > 1.2f) c.alto *= 2;
    return c;
}

// chave serves both as the object's name and as the text key. The value label is returned empty;
// the caller stores a ref to it in GameOver. An empty icone leaves the icon out and keeps the
// columns aligned.
engine::Label& linha(Scene& cena, GameObject& p, float y, const std::string& icone, const std::string& chave,
                     const Colunas& c) {
    if (!icone.empty()) telas::imagem(cena, "Icone", {c.icone, y}, {88, 88}, icone, 0, &p);
    auto& legenda = telas::rotuloTraduzido(cena, chave, {c.legenda, y}, {c.larguraLegenda, c.alto}, "gameover", chave,
                                           estilo::kFonteTexto, &p);
    legenda.align = engine::Label::Align::Left;
    legenda.color = estilo::textoSuave();
    auto& valor = telas::rotulo(cena, "Valor", {c.valor, y}, {c.larguraValor, c.alto}, "", estilo::kFonteSubtitulo, &p);
    valor.align = engine::Label::Align::Right;
    valor.font = engine::Label::Font::Title;
    return valor;
}

} // namespace

void construirCenaGameOver(Scene& cena) {
    telas::fundoDeTela(cena);
    trilhas::colocarMusica(cena, trilhas::kMenu);

    GameObject& controle = cena.createObject("GameOver");
    GameOver& go = controle.addComponent<GameOver>();
    // After the last boss's credits the same screen closes a won run: it says so, and
    // puts what the vault kept first.
    const bool vitoria = GameOver::partidaVencida();
    // Upright the title stands higher and the three buttons stack under the panel.
    const bool emPe = engine::canvasPortrait();
    const engine::Vec2 canvas = engine::canvasSize();
    telas::titulo(cena, "Titulo", {0, emPe ? canvas.y / 2 - 24 - 140 * engine::textScale() : 420.0f}, "gameover",
                  vitoria ? "vitoria" : "titulo")
        .color = vitoria ? estilo::titulo() : estilo::tituloPerigo();

    const float t = engine::textScale();
    const float larguraPainel = std::min(1100.0f * std::max(1.0f, t), canvas.x - 48);
    const Colunas c = colunas(larguraPainel);
    // Rows 120 apart, more for a larger text.
    const float passo = std::max(120.0f, c.alto + 20);
    GameObject& p = telas::painel(cena, "Painel", {0, 60}, {larguraPainel, 540 + 4 * (passo - 120)});
    // The text takes the top slot on a won run, so go.estagio is left unset there; moedas and
    // moedasTotais are set on both paths, in swapped order.
    if (vitoria) {
        auto& texto = telas::rotuloTraduzido(cena, "TextoVitoria", {0, 1.5f * passo}, {larguraPainel - 100, c.alto},
                                             "gameover", "vitoriaTexto", estilo::kFonteTexto, &p);
        texto.color = estilo::destaque();
        go.moedasTotais = engine::refOf(&linha(cena, p, 0.5f * passo, "vault", "cofre", c));
        go.moedas = engine::refOf(&linha(cena, p, -0.5f * passo, "hud_coin", "foraDoCofre", c));
    } else {
        go.estagio = engine::refOf(&linha(cena, p, 1.5f * passo, "", "estagio", c));
        go.moedas = engine::refOf(&linha(cena, p, 0.5f * passo, "hud_coin", "moedasPerdidas", c));
        go.moedasTotais = engine::refOf(&linha(cena, p, -0.5f * passo, "vault", "cofre", c));
    }
    go.anima = engine::refOf(&linha(cena, p, -1.5f * passo, "hud_revive", "anima", c));
    // The panel's bottom edge: its centre is at 60, so with rows 120 apart it is 60 - 270 = -210.
    // The buttons stay at -350 until a taller panel pushes them down.
    const float pePainel = 60 - (540 + 4 * (passo - 120)) / 2;

    const engine::Vec2 tam{emPe ? std::min(660.0f, canvas.x - 48) : 560.0f, estilo::kAlturaBotao};
    const float passoBotao = telas::tocavel(tam.y) + 30;
    const float yBotoes = std::min(-350.0f, pePainel - 20 - telas::tocavel(tam.y) / 2);
    // Side by side the play-again button is in the middle; stacked it moves to the top, with menu
    // and shop below it.
    const engine::Vec2 lugarMenu = emPe ? engine::Vec2{0, yBotoes - passoBotao} : engine::Vec2{-610, yBotoes};
    const engine::Vec2 lugarLoja = emPe ? engine::Vec2{0, yBotoes - 2 * passoBotao} : engine::Vec2{610, yBotoes};
    telas::botaoTraduzido(cena, "btnVoltarMenu", lugarMenu, tam, "gameover", "menu",
                          telas::chamar(go, &GameOver::voltarMenu));
    auto& novamente = telas::botaoTraduzido(cena, "btnJogarNovamente", {0, yBotoes}, tam, "gameover", "jogarNovamente",
                                            telas::chamar(go, &GameOver::jogarNovamente), nullptr, TipoBotao::Primario);
    telas::botaoTraduzido(cena, "btnAbrirLoja", lugarLoja, tam, "gameover", "loja",
                          telas::chamar(go, &GameOver::abrirLoja));
    go.msgTutorial = &caixaGameOverLoja();
    engine::Engine::current().ui().focus(&novamente);
}

} // namespace app
