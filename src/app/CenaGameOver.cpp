#include "app/CenaTelas.h"
#include "core/Cenas.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/GameOver.h"
#include "ui/TrilhasMusica.h"
#include "ui/Typewriter.h"

namespace app {

using engine::GameObject;
using engine::Scene;
using telas::TipoBotao;

namespace {

// The box that sends a player who has not had the shop introduction to the shop.
// It cannot be closed: its button is the way on.
void construirMensagemLoja(GameObject& raiz) {
    Scene& cena = raiz.scene();
    raiz.addComponent<engine::UiRect>(engine::Vec2{0, 0}, engine::Vec2{engine::kCanvasWidth, engine::kCanvasHeight});
    GameObject& veu = telas::veu(cena, "Veu", &raiz);
    veu.addComponent<engine::Button>().navigable = false;  // takes the pointer off the screen behind
    GameObject& p = telas::painel(cena, "Painel", {0, -40}, {1240, 520}, &raiz, estilo::painelEscuro());
    auto& texto = telas::rotuloTraduzido(cena, "Texto", {0, 90}, {1100, 260}, "gameover", "mensagemLoja",
                                         estilo::kFonteTexto, &p);
    auto* tw = texto.gameObject().getComponent<Typewriter>();
    tw->completou = false;
    tw->tempoDelay = 0.03f;
    texto.text.clear();
    auto& ir = telas::botaoTraduzido(cena, "btnAbrirLoja", {0, -170}, {480, 120}, "gameover", "irLoja",
                                     [] { telas::irViaLoading(cenas::kLoja); }, &p, TipoBotao::Primario);
    // Nothing behind the box is reachable, by pointer or by keys.
    for (auto& o : cena.objects()) {
        bool dentro = false;
        for (const GameObject* g = o.get(); g && !dentro; g = g->transform.parent()) dentro = g == &raiz;
        if (auto* b = o->getComponent<engine::Button>(); b && !dentro) b->interactable = false;
    }
    engine::Engine::current().ui().focus(&ir);
}

const engine::Template& mensagemLoja() {
    static const engine::Template t{"MensagemLoja", construirMensagemLoja};
    return t;
}

engine::Label& linha(Scene& cena, GameObject& p, float y, const std::string& icone, const std::string& chave) {
    if (!icone.empty()) telas::imagem(cena, "Icone", {-420, y}, {88, 88}, icone, 0, &p);
    auto& legenda = telas::rotuloTraduzido(cena, chave, {-110, y}, {480, 90}, "gameover", chave, estilo::kFonteTexto, &p);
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
    telas::titulo(cena, "Titulo", {0, 420}, "gameover", "titulo").color = estilo::perigoRealce();

    GameObject& p = telas::painel(cena, "Painel", {0, 60}, {1100, 540});
    go.estagio = engine::refOf(&linha(cena, p, 180, "", "estagio"));
    go.moedas = engine::refOf(&linha(cena, p, 60, "hud_coin", "moedasPerdidas"));
    go.moedasTotais = engine::refOf(&linha(cena, p, -60, "vault", "cofre"));
    go.anima = engine::refOf(&linha(cena, p, -180, "hud_revive", "anima"));

    const engine::Vec2 tam{560, estilo::kAlturaBotao};
    telas::botaoTraduzido(cena, "btnVoltarMenu", {-610, -350}, tam, "gameover", "menu",
                                       telas::chamar(go, &GameOver::voltarMenu));
    auto& denovo = telas::botaoTraduzido(cena, "btnJogarNovamente", {0, -350}, tam, "gameover", "jogarNovamente",
                                         telas::chamar(go, &GameOver::jogarNovamente), nullptr, TipoBotao::Primario);
    telas::botaoTraduzido(cena, "btnAbrirLoja", {610, -350}, tam, "gameover", "loja",
                          telas::chamar(go, &GameOver::abrirLoja));
    go.msgTutorial = &mensagemLoja();
    engine::Engine::current().ui().focus(&denovo);
}

} // namespace app
