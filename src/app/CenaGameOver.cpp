#include "app/CaixasLoja.h"
#include "app/CenaTelas.h"
#include "core/Cenas.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/GameOver.h"
#include "ui/TrilhasMusica.h"

namespace app {

using engine::GameObject;
using engine::Scene;
using telas::TipoBotao;

namespace {

engine::Label& linha(Scene& cena, GameObject& p, float y, const std::string& icone, const std::string& chave) {
    if (!icone.empty()) telas::imagem(cena, "Icone", {-420, y}, {88, 88}, icone, 0, &p);
    auto& legenda =
        telas::rotuloTraduzido(cena, chave, {-110, y}, {480, 90}, "gameover", chave, estilo::kFonteTexto, &p);
    legenda.align = engine::Label::Align::Left;
    legenda.color = estilo::textoSuave();
    auto& valor = telas::rotulo(cena, "Valor", {300, y}, {360, 90}, "", estilo::kFonteSubtitulo, &p);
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
    telas::titulo(cena, "Titulo", {0, 420}, "gameover", vitoria ? "vitoria" : "titulo").color =
        vitoria ? estilo::titulo() : estilo::tituloPerigo();

    GameObject& p = telas::painel(cena, "Painel", {0, 60}, {1100, 540});
    if (vitoria) {
        auto& texto = telas::rotuloTraduzido(cena, "TextoVitoria", {0, 180}, {1000, 90}, "gameover", "vitoriaTexto",
                                             estilo::kFonteTexto, &p);
        texto.color = estilo::destaque();
        go.moedasTotais = engine::refOf(&linha(cena, p, 60, "vault", "cofre"));
        go.moedas = engine::refOf(&linha(cena, p, -60, "hud_coin", "foraDoCofre"));
    } else {
        go.estagio = engine::refOf(&linha(cena, p, 180, "", "estagio"));
        go.moedas = engine::refOf(&linha(cena, p, 60, "hud_coin", "moedasPerdidas"));
        go.moedasTotais = engine::refOf(&linha(cena, p, -60, "vault", "cofre"));
    }
    go.anima = engine::refOf(&linha(cena, p, -180, "hud_revive", "anima"));

    const engine::Vec2 tam{560, estilo::kAlturaBotao};
    telas::botaoTraduzido(cena, "btnVoltarMenu", {-610, -350}, tam, "gameover", "menu",
                          telas::chamar(go, &GameOver::voltarMenu));
    auto& novamente = telas::botaoTraduzido(cena, "btnJogarNovamente", {0, -350}, tam, "gameover", "jogarNovamente",
                                            telas::chamar(go, &GameOver::jogarNovamente), nullptr, TipoBotao::Primario);
    telas::botaoTraduzido(cena, "btnAbrirLoja", {610, -350}, tam, "gameover", "loja",
                          telas::chamar(go, &GameOver::abrirLoja));
    go.msgTutorial = &caixaGameOverLoja();
    engine::Engine::current().ui().focus(&novamente);
}

} // namespace app
