#include "app/CenaAcessibilidade.h"
#include "app/CenaTelas.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "ui/ComponentesTela.h"
#include "ui/Configuracoes.h"
#include "ui/Estilo.h"
#include "ui/MenuInicial.h"
#include "ui/Textos.h"
#include "ui/ToqueLongo.h"
#include "ui/TrilhasMusica.h"
#include "ui/Typewriter.h"

namespace app {

using engine::GameObject;
using engine::Scene;
using telas::TipoBotao;

namespace {

// How long the title must be held to reach the boss shortcut.
constexpr float kSegurarAtalhoBoss = 3.0f;

void construirConfiguracoes(Scene& cena, MenuInicial& menu) {
    GameObject& raiz = telas::elemento(cena, "Configuracoes", {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight});
    Configuracoes& c = raiz.addComponent<Configuracoes>();
    telas::veu(cena, "Veu", &raiz);
    GameObject& p = telas::painel(cena, "PainelConfig", {0, 0}, {1320, 940}, &raiz, estilo::painelEscuro());
    telas::titulo(cena, "Titulo", {0, 380}, "configuracoes", "titulo", &p);

    c.statusBotoes = {telas::aparenciaDe(TipoBotao::Normal), telas::aparenciaSelecionada()};
    c.statusBotaoSom = {engine::SpriteRef{"ui_sound", 0}, engine::SpriteRef{"ui_sound", 1}};

    telas::rotuloTraduzido(cena, "LegendaIdioma", {0, 265}, {1100, 70}, "configuracoes", "idioma", estilo::kFonteTexto,
                           &p)
        .color = estilo::textoSuave();
    const char* nomes[3] = {"Português", "English", "Español"};
    for (int i = 0; i < 3; ++i) {
        auto& b = telas::botao(cena, std::string("btnIdioma") + std::to_string(i), {float(i - 1) * 400, 165},
                               {370, 112}, nomes[i], telas::chamar(c, &Configuracoes::mudarIdioma, int32_t(i)), &p);
        c.botoesIdiomas[size_t(i)] = b.gameObject().ref<VisualBotao>();
    }

    auto& som =
        telas::botao(cena, "btnSom", {-300, 10}, {520, 112}, "", telas::chamar(c, &Configuracoes::botaoLigarSom), &p);
    auto& icone = telas::imagem(cena, "IconeSom", {-170, 0}, {96, 96}, "ui_sound", 1, &som.gameObject());
    c.botaoSom = engine::refOf(&icone);
    auto& legendaSom = telas::rotuloTraduzido(cena, "LegendaSom", {50, 0}, {340, 100}, "configuracoes", "som",
                                              estilo::kFonteBotao, &som.gameObject());
    legendaSom.font = engine::Label::Font::Title;

    auto& login = telas::botao(cena, "btnLogin", {300, 10}, {520, 112}, telas::texto("configuracoes", "login"),
                               telas::chamar(c, &Configuracoes::botaoLogar), &p);
    c.botaoGpgs = login.gameObject().ref<VisualBotao>();
    c.textoBotaoLogin = login.gameObject().ref<engine::Label>();

    telas::botaoTraduzido(cena, "btnProfecia", {-400, -150}, {370, 112}, "configuracoes", "profecia",
                          telas::chamar(c, &Configuracoes::botaoProfecia), &p);
    telas::botaoTraduzido(cena, "btnTutorial", {0, -150}, {370, 112}, "configuracoes", "tutorial",
                          telas::chamar(c, &Configuracoes::botaoAbrirTutorial), &p);
    telas::botaoTraduzido(cena, "btnCreditos", {400, -150}, {370, 112}, "configuracoes", "creditos",
                          telas::chamar(c, &Configuracoes::botaoCreditos), &p);
    auto& acessivel = telas::botaoTraduzido(cena, "btnAcessibilidade", {-290, -340}, {560, 112}, "acessibilidade",
                                            "botao", telas::chamar(c, &Configuracoes::botaoAcessibilidade), &p);
    telas::botaoTraduzido(cena, "btnFecharConfig", {290, -340}, {420, 112}, "comum", "fechar",
                          telas::chamar(c, &Configuracoes::botaoFecharConfig), &p, TipoBotao::Primario);
    construirPainelAcessibilidade(cena, raiz, p, c, acessivel);

    menu.configuracoes = engine::refOf(&c);
    raiz.setActive(false);
}

void construirPainelReset(Scene& cena, MenuInicial& menu) {
    GameObject& raiz = telas::elemento(cena, "PainelResetar", {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight});
    telas::veu(cena, "Veu", &raiz);
    GameObject& p = telas::painel(cena, "Painel", {0, 0}, {1180, 600}, &raiz, estilo::painelEscuro());

    auto& aviso = telas::rotuloTraduzido(cena, "Aviso", {0, 190}, {1050, 120}, "menu", "resetTitulo",
                                         estilo::kFonteSubtitulo, &p);
    aviso.font = engine::Label::Font::Title;
    aviso.color = estilo::perigoRealce();
    // The warning writes itself out when the panel opens.
    aviso.gameObject().getComponent<Typewriter>()->completou = false;
    aviso.gameObject().getComponent<Typewriter>()->tempoDelay = 0.03f;
    aviso.text.clear();

    // Cancel first: it is the one the keyboard lands on.
    auto& nao = telas::botaoTraduzido(cena, "btnNao", {260, -180}, {440, 120}, "menu", "resetNao",
                                      telas::chamar(menu, &MenuInicial::fecharReset), &p, TipoBotao::Primario);
    auto& sim = telas::botaoTraduzido(cena, "btnSim", {-260, -180}, {440, 120}, "menu", "resetSim",
                                      telas::chamar(menu, &MenuInicial::resetarDados), &p, TipoBotao::Perigo);
    auto& corpo =
        telas::rotuloTraduzido(cena, "Corpo", {0, 30}, {1000, 170}, "menu", "resetCorpo", estilo::kFonteTexto, &p);

    menu.textosPainelReset = {aviso.gameObject().ref<Typewriter>(), sim.gameObject().ref<Typewriter>(),
                              nao.gameObject().ref<Typewriter>(), corpo.gameObject().ref<Typewriter>()};
    menu.painelResetar = raiz.self();
    raiz.setActive(false);
}

} // namespace

void construirCenaMenu(Scene& cena) {
    telas::fundoDeTela(cena);
    trilhas::colocarMusica(cena, trilhas::kMenu);

    GameObject& controle = cena.createObject("MenuInicial");
    MenuInicial& menu = controle.addComponent<MenuInicial>();

    GameObject& raiz = telas::elemento(cena, "Menu", {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight});
    menu.raizMenu = raiz.self();

    // The title; held down for a few seconds it opens the boss shortcut.
    GameObject* logo = nullptr;
    if (telas::temSprite("ui_logo")) {
        logo = &telas::imagem(cena, "Logo", {0, 370}, {1100, 260}, "ui_logo", 0, &raiz).gameObject();
    } else {
        auto& l = telas::rotulo(cena, "Logo", {0, 370}, {1300, 230}, "LABIRINTO", 190, &raiz);
        l.font = engine::Label::Font::Title;
        l.color = estilo::titulo();
        logo = &l.gameObject();
    }
    auto& atalho = logo->addComponent<ToqueLongo>();
    atalho.segundos = kSegurarAtalhoBoss;
    atalho.aoSegurar = telas::chamar(menu, &MenuInicial::btnBoss);
    menu.atalhoBoss = engine::refOf(&atalho);

    const engine::Vec2 tam{660, estilo::kAlturaBotao};
    auto& jogar = telas::botaoTraduzido(cena, "btnJogar", {0, 0}, tam, "menu", "jogar",
                                        telas::chamar(menu, &MenuInicial::btnJogar), &raiz, TipoBotao::Primario);
    auto& loja = telas::botaoTraduzido(cena, "btnLoja", {0, 0}, tam, "menu", "loja",
                                       telas::chamar(menu, &MenuInicial::btnLoja), &raiz);
    auto& mortes = telas::botaoTraduzido(cena, "btnMenuLogsMorte", {0, 0}, tam, "menu", "registroMortes",
                                         telas::chamar(menu, &MenuInicial::btnMenuLogsMorte), &raiz);
    auto& config = telas::botaoTraduzido(cena, "btnConfiguracoes", {0, 0}, tam, "menu", "configuracoes",
                                         telas::chamar(menu, &MenuInicial::abrirConfiguracoes), &raiz);
    menu.botaoLoja = loja.gameObject().self();
    menu.coluna = {jogar.gameObject().self(), loja.gameObject().self(), mortes.gameObject().self(),
                   config.gameObject().self()};

    const engine::Vec2 canto{330, 96};
    auto& reset = telas::botaoTraduzido(cena, "btnResetar", {-760, -470}, canto, "menu", "resetar",
                                        telas::chamar(menu, &MenuInicial::abrirReset), &raiz, TipoBotao::Perigo);
    auto& online = telas::botaoTraduzido(cena, "btnOnline", {760, -470}, canto, "menu", "online",
                                         telas::chamar(menu, &MenuInicial::logarGooglePlay), &raiz);
    for (auto* b : {&reset, &online}) b->gameObject().getComponent<engine::Label>()->size = estilo::kFontePequena;

    construirConfiguracoes(cena, menu);
    construirPainelReset(cena, menu);
    engine::Engine::current().ui().focus(&jogar);
}

} // namespace app
