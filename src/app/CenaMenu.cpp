/*
 * Builds the start menu: a title that can be held down, a column of four buttons, two corner
 * buttons, and the hidden settings and reset panels. MenuInicial is created first and works as the
 * hub, taking handles to the parts while the buttons call back into it; the settings panel has its
 * own Configuracoes component on its root, which the menu refers to. On the reference canvas at
 * text size 1 fixed coordinates hold; a larger text or an upright canvas has the layouts computed
 * instead.
 */
#include "app/CenaAcessibilidade.h"
#include "app/CenaTelas.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/ComponentesTela.h"
#include "ui/Configuracoes.h"
#include "ui/Estilo.h"
#include "ui/MenuInicial.h"
#include "ui/Textos.h"
#include "ui/ToqueLongo.h"
#include "ui/TrilhasMusica.h"
#include "ui/Typewriter.h"
#include <algorithm>

namespace app {

using engine::GameObject;
using engine::Scene;
using telas::TipoBotao;

namespace {

// How long the title must be held to reach the boss shortcut.
constexpr float kSegurarAtalhoBoss = 3.0f;

// Away from the reference canvas at text size 100 %, the settings panel becomes a
// column of rows: each row takes as many buttons as fit the panel's width at the
// player's text size, the panel as tall as its rows.
void arrumarConfiguracoes(GameObject& p, GameObject& acessivel, GameObject& fechar) {
    const float t = engine::textScale();
    // On this early return the places and sizes given in construirConfiguracoes stand as they are;
    // what follows overwrites them.
    if (t <= 1 && !engine::canvasPortrait()) return;
    // Finds a direct child by name, or gives null. The names must match those given in
    // construirConfiguracoes: a title or language legend that is not found is skipped and takes no
    // room.
    auto filho = [&](const char* nome) -> GameObject* {
        for (GameObject* c : p.transform.children())
            if (c->name == nome) return c;
        return nullptr;
    };
    const engine::Vec2 canvas = engine::canvasSize();
    const float largura = std::min(1320.0f * std::max(1.0f, t), canvas.x - 48);
    const float dentro = largura - 80, alto = telas::tocavel(112 * std::max(1.0f, 0.8f * t)), folga = 24;
    // Rows first, to know the panel's height; then placed from its top.
    auto linhas = [&](float topo) {
        // Places the rows from topo downwards and returns the y below the last one, bottom margin
        // included. It runs twice: from 0 the result is negative, so -linhas(0) is the height
        // needed; from altura / 2 it sets the final places over the first ones. At text size 1.5
        // the first pass goes from -40 past the title to -245 and past the legend to -360.
        float y = topo - 40;
        if (auto* o = filho("Titulo")) {
            o->getComponent<engine::UiRect>()->position = {0, y - 65 * t};
            o->getComponent<engine::UiRect>()->size = {dentro, 130 * t};
            y -= 130 * t + 10;
        }
        if (auto* o = filho("LegendaIdioma")) {
            o->getComponent<engine::UiRect>()->position = {0, y - 35 * t};
            o->getComponent<engine::UiRect>()->size = {dentro, 70 * t};
            y -= 70 * t + 10;
        }
        y = telas::grade({filho("btnIdioma0"), filho("btnIdioma1"), filho("btnIdioma2")}, y, dentro, 370 * t, 560 * t,
                         alto, folga) -
            folga;
        y = telas::grade({filho("btnSom"), filho("btnLogin")}, y, dentro, 520 * t, 700 * t, alto, folga) - folga;
        y = telas::grade({filho("btnProfecia"), filho("btnTutorial"), filho("btnCreditos")}, y, dentro, 370 * t,
                         560 * t, alto, folga) -
            folga;
        y = telas::grade({&acessivel, &fechar}, y, dentro, 300 * t, 560 * t, alto, folga);
        return y - 40;
    };
    const float altura = std::min(canvas.y - 48, -linhas(0));
    auto* r = p.getComponent<engine::UiRect>();
    r->size = {largura, altura};
    linhas(altura / 2);
    // The sound button's icon and word keep to its left and right halves.
    if (auto* som = filho("btnSom"))
        for (GameObject* c : som->transform.children()) {
            auto* cr = c->getComponent<engine::UiRect>();
            // Read after the second pass, when the row has been laid out for good. The icon, 96
            // wide, ends 138 from the left edge; the legend starts at 170 and stops 70 short of
            // the right. For a width of 780 they are centred on -300 and 50, the legend 540 wide.
            const float w = som->getComponent<engine::UiRect>()->size.x;
            if (c->name == "IconeSom") cr->position = {-w / 2 + 90, 0};
            if (c->name == "LegendaSom") {
                cr->position = {50, 0};
                cr->size = {w - 240, alto - 12};
            }
        }
}

void construirConfiguracoes(Scene& cena, MenuInicial& menu) {
    GameObject& raiz = telas::elemento(cena, "Configuracoes", {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight});
    raiz.getComponent<engine::UiRect>()->fillParent();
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
        // i is at once the argument of mudarIdioma and the place in botoesIdiomas, so the order of
        // nomes must agree with what Configuracoes takes each index to mean. The centres fall at
        // -400, 0 and 400.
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

    // The text is fetched once through telas::texto instead of using botaoTraduzido, and the
    // label's ref goes to Configuracoes, which can then replace it.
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
    auto& fechar = telas::botaoTraduzido(cena, "btnFecharConfig", {290, -340}, {420, 112}, "comum", "fechar",
                                         telas::chamar(c, &Configuracoes::botaoFecharConfig), &p, TipoBotao::Primario);
    // Has to follow the last child of p, since the rows are found by name among its children, and
    // comes before the accessibility panel, which is handed the same p and button.
    arrumarConfiguracoes(p, acessivel.gameObject(), fechar.gameObject());
    construirPainelAcessibilidade(cena, raiz, p, c, acessivel);

    menu.configuracoes = engine::refOf(&c);
    raiz.setActive(false);
}

void construirPainelReset(Scene& cena, MenuInicial& menu) {
    GameObject& raiz = telas::elemento(cena, "PainelResetar", {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight});
    raiz.getComponent<engine::UiRect>()->fillParent();
    telas::veu(cena, "Veu", &raiz);
    // Narrower on a tall screen, taller for a larger text: the warning and the
    // body take the rows they need, the two buttons side by side or stacked.
    const float t = engine::textScale();
    const float largura = std::min(1180.0f * std::max(1.0f, t), engine::canvasSize().x - 48);
    const float dentro = largura - 130;
    // A line to spare where the wrap is narrower than the reference's.
    const float altoAviso = 120 * t * std::max(1.0f, 1050 * t / dentro);
    // Both heights grow as the text wraps in a narrower panel. On a canvas 1080 wide at text size
    // 1, largura is 1032 and dentro 902, so the warning gets 120 * 1050 / 902, about 140, and the
    // body 170 * 1000 / 902 + 60, about 248.
    const float altoCorpo = 170 * t * std::max(1.0f, 1000 * t / dentro) + (dentro < 1000 ? 60 * t : 0);
    // Two buttons of 440 * t and a gap of 40 must fit side by side. At text size 1 that is 920, so
    // a dentro of 902 stacks them.
    const bool empilhados = dentro < 2 * 440 * t + 40;
    const float altoBotao = telas::tocavel(120 * std::max(1.0f, 0.9f * t));
    const float altura = t <= 1 && !empilhados ? 600
                                               : 40 + altoAviso + 20 + altoCorpo + 30 +
                                                     (empilhados ? 2 * altoBotao + 20 : altoBotao) + 40;
    GameObject& p = telas::painel(cena, "Painel", {0, 0}, {largura, altura}, &raiz, estilo::painelEscuro());
    const float topo = altura / 2;
    // The same condition that gave the fixed height of 600 above; the fixed places below are meant
    // for that height, so the two tests must change together.
    const bool referencia = t <= 1 && !empilhados;
    const engine::Vec2 lugarAviso = referencia ? engine::Vec2{0, 190} : engine::Vec2{0, topo - 40 - altoAviso / 2};
    const engine::Vec2 lugarCorpo =
        referencia ? engine::Vec2{0, 30} : engine::Vec2{0, topo - 40 - altoAviso - 20 - altoCorpo / 2};
    // Away from the reference, the lowest button is placed from the panel's bottom edge; when
    // stacked, btnSim is there and btnNao one button and 20 higher.
    const float yBotoes = referencia ? -180 : -topo + 40 + altoBotao / 2;
    const engine::Vec2 lugarNao =
        empilhados ? engine::Vec2{0, yBotoes + altoBotao + 20} : engine::Vec2{260 * t, yBotoes};
    const engine::Vec2 lugarSim = empilhados ? engine::Vec2{0, yBotoes} : engine::Vec2{-260 * t, yBotoes};
    const engine::Vec2 tamBotao{std::min(440 * t, dentro), 120};

    auto& aviso = telas::rotuloTraduzido(cena, "Aviso", lugarAviso, {referencia ? 1050 : dentro, altoAviso}, "menu",
                                         "resetTitulo", estilo::kFonteSubtitulo, &p);
    aviso.font = engine::Label::Font::Title;
    aviso.color = estilo::perigoRealce();
    // The warning writes itself out when the panel opens.
    aviso.gameObject().getComponent<Typewriter>()->completou = false;
    // Relies on rotuloTraduzido having put a Typewriter on the label, as the pointer is not
    // checked. The text is cleared too, so the label starts blank.
    aviso.gameObject().getComponent<Typewriter>()->tempoDelay = 0.03f;
    aviso.text.clear();

    // Cancel first: it is the one the keyboard lands on.
    auto& nao = telas::botaoTraduzido(cena, "btnNao", lugarNao, tamBotao, "menu", "resetNao",
                                      telas::chamar(menu, &MenuInicial::fecharReset), &p, TipoBotao::Primario);
    auto& sim = telas::botaoTraduzido(cena, "btnSim", lugarSim, tamBotao, "menu", "resetSim",
                                      telas::chamar(menu, &MenuInicial::resetarDados), &p, TipoBotao::Perigo);
    auto& corpo = telas::rotuloTraduzido(cena, "Corpo", lugarCorpo, {referencia ? 1000 : dentro, altoCorpo}, "menu",
                                         "resetCorpo", estilo::kFonteTexto, &p);

    // btnSim is listed before btnNao, although btnNao is built first for the keyboard; the list's
    // order is separate from the build order.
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
    raiz.getComponent<engine::UiRect>()->fillParent();
    menu.raizMenu = raiz.self();
    const float t = engine::textScale();
    const engine::Vec2 canvas = engine::canvasSize();
    const bool emPe = engine::canvasPortrait();
    // The title as wide as the canvas allows; upright it stands higher.
    const float escalaLogo = std::min(1.0f, (canvas.x - 48) / 1300);
    // escalaLogo is measured against 1300, the width of the written title: a canvas 1080 wide
    // gives 1032 / 1300, about 0.79, and the picture, the text box and the font size shrink alike.
    const float yLogo = emPe ? canvas.y / 2 - 320 : 370;

    // The title; held down for a few seconds it opens the boss shortcut.
    GameObject* logo = nullptr;
    // Without the sprite the title is written as text. Either branch sets logo, so the long press
    // below has an object to go on.
    if (telas::temSprite("ui_logo")) {
        logo = &telas::imagem(cena, "Logo", {0, yLogo}, {1100 * escalaLogo, 260 * escalaLogo}, "ui_logo", 0, &raiz)
                    .gameObject();
    } else {
        auto& l = telas::rotulo(cena, "Logo", {0, yLogo}, {1300 * escalaLogo, 230 * escalaLogo}, "LABIRINTO",
                                190 * escalaLogo, &raiz);
        l.font = engine::Label::Font::Title;
        l.color = estilo::titulo();
        logo = &l.gameObject();
    }
    auto& atalho = logo->addComponent<ToqueLongo>();
    atalho.segundos = kSegurarAtalhoBoss;
    atalho.aoSegurar = telas::chamar(menu, &MenuInicial::btnBoss);
    menu.atalhoBoss = engine::refOf(&atalho);

    const engine::Vec2 tam{std::min(660 * t, canvas.x - 48),
                           estilo::kAlturaBotao * (emPe ? std::max(1.0f, 0.9f * t) : 1.0f)};
    // The four are built at {0, 0}, since their places are not decided here: MenuInicial receives
    // them in column order, with the step and centre set below when the layout is not the
    // reference one.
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

    // The two small buttons keep to the bottom corners of any canvas.
    const engine::Vec2 canto{std::min(330 * t, canvas.x / 2 - 50), 96 * std::max(1.0f, 0.9f * t)};
    // Each corner button is at most half the canvas less 50 wide, which with the inset of 35
    // leaves 30 between the two.
    auto& reset = telas::botaoTraduzido(cena, "btnResetar", {0, 0}, canto, "menu", "resetar",
                                        telas::chamar(menu, &MenuInicial::abrirReset), &raiz, TipoBotao::Perigo);
    auto& online = telas::botaoTraduzido(cena, "btnOnline", {0, 0}, canto, "menu", "online",
                                         telas::chamar(menu, &MenuInicial::logarGooglePlay), &raiz);
    for (auto* b : {&reset, &online}) {
        b->gameObject().getComponent<engine::Label>()->size = telas::legivel(estilo::kFontePequena);
        telas::noCanto(b->gameObject(), {b == &reset ? -1.0f : 1.0f, -1}, {35, 22});
    }
    if (emPe || t > 1) {
        // The column between the title and the corners, its buttons a step apart.
        menu.passoColuna = telas::tocavel(tam.y) + (emPe ? 40 : 16);
        // 130 is half the title picture's height before scaling. On a canvas of 1080 by 1920 at
        // text size 1, topo is 640 - 103 - 30 = 507; if tocavel leaves 96 as it is, pe is -812,
        // and the column centres near -153.
        const float topo = yLogo - 130 * escalaLogo - 30, pe = -canvas.y / 2 + 22 + telas::tocavel(canto.y) + 30;
        menu.centroColuna = (topo + pe) / 2;
    }

    construirConfiguracoes(cena, menu);
    construirPainelReset(cena, menu);
    engine::Engine::current().ui().focus(&jogar);
}

} // namespace app
