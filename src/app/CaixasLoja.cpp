#include "app/CaixasLoja.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/Ui.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/TutorialLoja.h"
#include "ui/Typewriter.h"
#include <algorithm>
#include <string>
#include <vector>

namespace app {

using engine::GameObject;
using engine::Scene;

namespace {

struct Caixa {
    std::string tabela;
    std::vector<std::string> paginas;
    std::string botao;
    void (TutorialLoja::*acao)();
    engine::Vec2 pos, tam;
    bool veu; // dims the screen behind (the game-over box) or leaves it in view (the shop's)
};

void construir(GameObject& raiz, const Caixa& c) {
    Scene& cena = raiz.scene();
    raiz.addComponent<engine::UiRect>().fillParent();
    // Takes the pointer off the screen behind; never reached by keys.
    raiz.addComponent<engine::Button>().navigable = false;
    if (c.veu) telas::veu(cena, "Veu", &raiz);
    // As wide as the canvas allows; on a narrow one the button goes under the text.
    const engine::Vec2 canvas = engine::canvasSize();
    const float largura = std::min(c.tam.x, canvas.x - 48);
    const bool empilhada = largura < 1300;
    // Wide enough for the longest button text in one line ("Go to the shop").
    const float larguraBotao = 440 * std::max(1.0f, 0.9f * engine::textScale());
    const float larguraTexto = empilhada ? largura - 100 : largura - larguraBotao - 140;
    const float larguraReferencia = c.tam.x - 440 - 140;
    // The page's lines grow with the text size and with the narrower wrap.
    const float t = engine::textScale();
    const float altoTexto = (c.tam.y - 70) * t * t * std::max(1.0f, larguraReferencia / larguraTexto);
    const float alto = altoTexto + 70 + (empilhada ? 150 : 0);
    // The shop's boxes keep their foot where it was; the game over's its centre.
    engine::Vec2 pos = c.pos;
    if (!c.veu) pos.y = c.pos.y - c.tam.y / 2 + alto / 2;
    pos.y = std::min(pos.y, canvas.y / 2 - 24 - alto / 2);
    GameObject& p = telas::painel(cena, "Painel", pos, {largura, alto}, &raiz, estilo::painelEscuro());
    TutorialLoja& tl = raiz.addComponent<TutorialLoja>();
    const float xTexto = -largura / 2 + 50 + larguraTexto / 2;
    const float yTexto = empilhada ? alto / 2 - 35 - altoTexto / 2 : 0;
    for (size_t i = 0; i < c.paginas.size(); ++i) {
        auto& l = telas::rotuloTraduzido(cena, "Pagina" + std::to_string(i), {xTexto, yTexto},
                                         {larguraTexto, altoTexto}, c.tabela, c.paginas[i], estilo::kFonteTexto, &p);
        l.align = engine::Label::Align::Left;
        auto* tw = l.gameObject().getComponent<Typewriter>();
        tw->completou = false;
        tw->tempoDelay = 0.03f;
        l.text.clear();
        tl.textos.push_back(l.gameObject().ref<Typewriter>());
    }
    tl.numeroEtapas = int32_t(c.paginas.size());
    const engine::Vec2 lugarBotao = empilhada ? engine::Vec2{largura / 2 - 50 - larguraBotao / 2, -alto / 2 + 35 + 60}
                                              : engine::Vec2{largura / 2 - 50 - larguraBotao / 2, 0};
    auto& b = telas::botaoTraduzido(cena, "btnCaixaLoja", lugarBotao, {larguraBotao, 120}, c.tabela, c.botao,
                                    telas::chamar(tl, c.acao), &p, telas::TipoBotao::Primario);
    tl.botao = b.gameObject().self();
    // More pages follow: a small arrow where the button will be.
    if (telas::temSprite("ui_arrow_right")) {
        auto& seta = telas::imagem(cena, "Seta", lugarBotao, {96, 96}, "ui_arrow_right", 0, &p);
        tl.setinhaContinuacao = seta.gameObject().self();
    } else {
        auto& seta = telas::rotulo(cena, "Seta", lugarBotao, {120, 96}, ">>", estilo::kFonteSubtitulo, &p);
        seta.color = estilo::titulo();
        tl.setinhaContinuacao = seta.gameObject().self();
    }
}

// Over the bottom of the shop (and of its pop-up, whose buttons it stands for).
const engine::Vec2 kPosCaixa{0, -380};
// Centred at y -380, a height of 280 covers -520 to -240.
const engine::Vec2 kTamCaixa{1560, 280};

} // namespace

const engine::Template& caixaLoja(int id) {
    static const engine::Template t0{"MensagemLoja0", [](GameObject& r) {
                                         construir(r, {"loja",
                                                       {"intro0a", "intro0b"},
                                                       "intro0botao",
                                                       &TutorialLoja::abrirPopUpCompra,
                                                       kPosCaixa,
                                                       kTamCaixa,
                                                       false});
                                     }};
    static const engine::Template t1{"MensagemLoja1", [](GameObject& r) {
                                         construir(r, {"loja",
                                                       {"intro1a", "intro1b"},
                                                       "intro1botao",
                                                       &TutorialLoja::comprarItem,
                                                       kPosCaixa,
                                                       kTamCaixa,
                                                       false});
                                     }};
    return id == 0 ? t0 : t1;
}

const engine::Template& caixaRecusaLoja(int motivo) {
    static const engine::Template t0{
        "MensagemRecusaMoedas", [](GameObject& r) {
            construir(r,
                      {"loja", {"recusaMoedas"}, "recusaBotao", &TutorialLoja::entendido, kPosCaixa, kTamCaixa, false});
        }};
    static const engine::Template t1{
        "MensagemRecusaMaximo", [](GameObject& r) {
            construir(r,
                      {"loja", {"recusaMaximo"}, "recusaBotao", &TutorialLoja::entendido, kPosCaixa, kTamCaixa, false});
        }};
    return motivo == 0 ? t0 : t1;
}

const engine::Template& caixaGameOverLoja() {
    static const engine::Template t{
        "MensagemLoja", [](GameObject& r) {
            construir(r,
                      {"gameover", {"mensagemLoja"}, "irLoja", &TutorialLoja::abrirLoja, {0, -40}, {1500, 420}, true});
            // Nothing behind the box is reachable, by pointer or by keys: its button is the way on.
            for (auto& o : r.scene().objects()) {
                bool dentro = false;
                for (const GameObject* g = o.get(); g && !dentro; g = g->transform.parent()) dentro = g == &r;
                if (auto* b = o->getComponent<engine::Button>(); b && !dentro) b->interactable = false;
            }
            engine::Engine::current().ui().focus(nullptr);
        }};
    return t;
}

} // namespace app
