/*
 * Builds the common parts of the screens (panels, labels, buttons, titles) and arranges them. The
 * builders stack on elemento(), which creates the object with its UiRect; the translated variants
 * build with empty text and let traduzir() fill it. Font sizes of labels and the sides of buttons
 * pass through legivel() and tocavel(), so the result can be larger than asked for. The layout
 * helpers work on objects that already exist and change only their UiRect.
 */
#include "ui/ComponentesTela.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/UiSystem.h"
#include "ui/Estilo.h"
#include "ui/Textos.h"
#include "ui/Typewriter.h"
#include <algorithm>

namespace telas {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

Aparencia aparenciaDe(TipoBotao tipo) {
    switch (tipo) {
    case TipoBotao::Primario: return {estilo::primario(), estilo::primarioRealce(), estilo::tinta(), "", 0};
    case TipoBotao::Perigo: return {estilo::perigo(), estilo::perigoRealce(), estilo::tinta(), "", 0};
    case TipoBotao::Normal: break;
    }
    // Reached by Normal and by a value outside the enum alike.
    return {estilo::botao(), estilo::botaoRealce(), estilo::tinta(), "", 0};
}

Aparencia aparenciaSelecionada() {
    return {estilo::selecionado(), estilo::selecionadoRealce(), estilo::titulo(), "", 0};
}

bool temSprite(const std::string& nome) { return engine::Engine::current().sprites().has(nome); }

void fundoDeTela(Scene& cena) {
    GameObject& cam = cena.createObject("Main Camera");
    cam.addComponent<engine::Camera>().background = estilo::fundo();
}

GameObject& elemento(Scene& cena, const std::string& nome, Vec2 pos, Vec2 tam, GameObject* pai) {
    GameObject& o = cena.createObject(nome, pai);
    o.addComponent<engine::UiRect>(pos, tam);
    return o;
}

GameObject& painel(Scene& cena, const std::string& nome, Vec2 pos, Vec2 tam, GameObject* pai, Color cor) {
    GameObject& o = elemento(cena, nome, pos, tam, pai);
    auto& img = o.addComponent<engine::Image>();
    // A colour with alpha 0 stands for "use the default panel colour", so this function cannot
    // make a fully transparent panel.
    img.color = cor.a ? cor : estilo::painel();
    img.borderColor = estilo::tinta();
    img.borderWidth = estilo::kBorda;
    return o;
}

GameObject& veu(Scene& cena, const std::string& nome, GameObject* pai) {
    GameObject& o = elemento(cena, nome, {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight}, pai);
    o.getComponent<engine::UiRect>()->fillParent();
    // Alpha 210 of 255 lets about 18% of what lies behind show through.
    o.addComponent<engine::Image>().color = Color::hex(0x140f1c, 210);
    return o;
}

// Raises a font size to the smallest readable one at the current screen scale and never lowers it.
// If that minimum comes to 30 canvas units, 24 becomes 30 and 40 stays 40. Without an engine there
// is no scale to ask for, and the size is returned unchanged.
float legivel(float tamanhoFonte) {
    if (!engine::Engine::exists()) return tamanhoFonte;
    return std::max(tamanhoFonte, engine::Engine::current().canvasUnitsForCss(engine::UiSystem::kTextCss + 0.5f));
}

// The same for one side of a button, with the minimum size for touch.
float tocavel(float lado) {
    if (!engine::Engine::exists()) return lado;
    return std::max(lado, engine::Engine::current().canvasUnitsForCss(engine::UiSystem::kButtonCss + 2));
}

engine::Label& rotulo(Scene& cena, const std::string& nome, Vec2 pos, Vec2 tam, const std::string& texto,
                      float tamanhoFonte, GameObject* pai) {
    GameObject& o = elemento(cena, nome, pos, tam, pai);
    auto& l = o.addComponent<engine::Label>(texto, legivel(tamanhoFonte));
    l.color = estilo::texto();
    l.shadow = estilo::tinta();
    return l;
}

namespace {
// Gives the object its texts in the three languages and writes the current one into its Label. The
// Label has to be there already, otherwise nothing is written here.
void traduzir(GameObject& o, const std::string& tabela, const std::string& chave) {
    auto tr = traducoes(tabela, chave);
    auto& tw = o.addComponent<Typewriter>();
    tw.textosIdiomas = {tr[0], tr[1], tr[2], ""};
    tw.completou = true;
    o.tag = "Texto";
    // Shown at once, before the component's first step.
    if (auto* l = o.getComponent<engine::Label>()) l->text = textoDaLista(tw.textosIdiomas, pref::idiomaTextos());
}
} // namespace

engine::Label& rotuloTraduzido(Scene& cena, const std::string& nome, Vec2 pos, Vec2 tam, const std::string& tabela,
                               const std::string& chave, float tamanhoFonte, GameObject* pai) {
    engine::Label& l = rotulo(cena, nome, pos, tam, "", tamanhoFonte, pai);
    traduzir(l.gameObject(), tabela, chave);
    return l;
}

engine::Label& titulo(Scene& cena, const std::string& nome, Vec2 pos, const std::string& tabela,
                      const std::string& chave, GameObject* pai) {
    // One line, as tall as the player's text size makes it, as wide as the canvas lets it.
    // Upright a long title takes two lines.
    const float largura = std::min(1700.0f, engine::canvasSize().x - 48);
    // A canvas 1080 wide gives 1032, so two lines and a height of 280 times the text scale; one
    // 1920 wide is capped at 1700 and gets one line.
    const float linhas = largura < 1400 ? 2 : 1;
    engine::Label& l = rotuloTraduzido(cena, nome, pos, {largura, 140 * linhas * engine::textScale()}, tabela, chave,
                                       estilo::kFonteTitulo, pai);
    l.font = engine::Label::Font::Title;
    l.color = estilo::titulo();
    return l;
}

engine::Image& imagem(Scene& cena, const std::string& nome, Vec2 pos, Vec2 tam, const std::string& sprite, int frame,
                      GameObject* pai) {
    GameObject& o = elemento(cena, nome, pos, tam, pai);
    auto& img = o.addComponent<engine::Image>();
    img.sprite = sprite;
    img.frame = frame;
    return img;
}

engine::Button& botao(Scene& cena, const std::string& nome, Vec2 pos, Vec2 tam, const std::string& texto,
                      std::function<void()> aoClicar, GameObject* pai, TipoBotao tipo) {
    // Each side is raised on its own, so a wide, low button only grows in height. Callers that
    // place buttons close together must allow for that.
    GameObject& o = elemento(cena, nome, pos, {tocavel(tam.x), tocavel(tam.y)}, pai);
    auto& img = o.addComponent<engine::Image>();
    img.borderWidth = estilo::kBordaBotao;
    auto& l = o.addComponent<engine::Label>(texto, legivel(estilo::kFonteBotao));
    l.color = estilo::texto();
    l.shadow = estilo::tinta();
    l.font = engine::Label::Font::Title;
    auto& v = o.addComponent<VisualBotao>();
    // The Image has no colour of its own set above; the look for this tipo is applied once the
    // Image and the Label are in place.
    v.aplicar(aparenciaDe(tipo));
    auto& b = o.addComponent<engine::Button>();
    // The sound is started before the callback, so it does not depend on what the callback does to
    // the screen. An empty aoClicar gives a button that only makes the sound.
    b.onClick = [aoClicar = std::move(aoClicar)] {
        auto& audio = engine::Engine::current().audio();
        audio.play("menu_select");
        if (aoClicar) aoClicar();
    };
    return b;
}

engine::Button& botaoTraduzido(Scene& cena, const std::string& nome, Vec2 pos, Vec2 tam, const std::string& tabela,
                               const std::string& chave, std::function<void()> aoClicar, GameObject* pai,
                               TipoBotao tipo) {
    engine::Button& b = botao(cena, nome, pos, tam, "", std::move(aoClicar), pai, tipo);
    traduzir(b.gameObject(), tabela, chave);
    return b;
}

// Lays items out in centred rows from topo downwards and returns the bottom edge of the last row,
// so the caller can go on from there. With 5 items, 1000 available, a minimum of 300 and a gap of
// 20, there are 3 per row, each 320 wide unless larguraMaxima is less.
float grade(const std::vector<GameObject*>& itens, float topo, float larguraDisponivel, float larguraMinima,
            float larguraMaxima, float alto, float folga) {
    if (itens.empty()) return topo;
    const int n = int(itens.size());
    // A row of k items has only k - 1 gaps, so one gap is added to the available width before
    // dividing. The lower bound of 1 keeps a column when even one item is too wide, and prevents a
    // division by zero below.
    const int porLinha = std::clamp(int((larguraDisponivel + folga) / (larguraMinima + folga)), 1, n);
    const int linhas = (n + porLinha - 1) / porLinha;
    const float largura = std::min(larguraMaxima, (larguraDisponivel - folga * float(porLinha - 1)) / float(porLinha));
    for (int i = 0; i < n; ++i) {
        auto* r = itens[size_t(i)]->getComponent<engine::UiRect>();
        // The item keeps its cell: i still advances, so a gap is left in the row.
        if (!r) continue;
        // The last row may be shorter and is centred by its own count: in the example its two
        // items stand at x = -170 and 170, the full row at -340, 0 and 340.
        const int linha = i / porLinha, naLinha = std::min(porLinha, n - linha * porLinha);
        const float x = (float(i % porLinha) - float(naLinha - 1) / 2) * (largura + folga);
        r->position = {x, topo - alto / 2 - float(linha) * (alto + folga)};
        r->size = {largura, alto};
    }
    return topo - float(linhas) * alto - float(linhas - 1) * folga;
}

// Anchors the object to a corner or edge and moves it inwards by the margin plus half its size.
// For canto {1, -1}, margem {20, 20} and size {200, 100} the position is {-120, 70}. The size is
// read now, so it must be set before this call.
void noCanto(GameObject& o, Vec2 canto, Vec2 margem) {
    auto* r = o.getComponent<engine::UiRect>();
    if (!r) return;
    r->anchor = canto;
    r->position = {-canto.x * (margem.x + r->size.x / 2), -canto.y * (margem.y + r->size.y / 2)};
}

// Spaces the active objects evenly around centro and closes the gaps of hidden ones; null entries
// are skipped. Three visible objects with centro 0 and passo 100 stand at 100, 0 and -100. Call it
// again after showing or hiding one.
void arrumarColuna(const std::vector<GameObject*>& coluna, float centro, float passo) {
    int visiveis = 0;
    for (GameObject* o : coluna) visiveis += o && o->activeSelf();
    float y = centro + float(visiveis - 1) * passo / 2;
    for (GameObject* o : coluna) {
        if (!o || !o->activeSelf()) continue;
        if (auto* r = o->getComponent<engine::UiRect>()) r->position.y = y;
        y -= passo;
    }
}

// Walks the whole tree below raiz. No earlier state is remembered: passing false makes every
// button in it interactable, including one that was off before the block.
void bloquearBotoes(GameObject& raiz, bool bloqueados) {
    if (auto* b = raiz.getComponent<engine::Button>()) b->interactable = !bloqueados;
    for (size_t i = 0; i < raiz.childCount(); ++i)
        if (GameObject* c = raiz.child(i)) bloquearBotoes(*c, bloqueados);
}

std::vector<Vec2> ponteirosSegurados() {
    auto& eng = engine::Engine::current();
    const auto& in = eng.input();
    std::vector<Vec2> out;
    // mouseDown is tested as well, so a press counts even if mouseHeld is not set in that frame.
    if (in.mouseHeld || in.mouseDown) out.push_back(eng.screenToCanvas(in.mouse));
    for (const auto& t : in.touches)
        if (t.phase == engine::Touch::Phase::Began || t.phase == engine::Touch::Phase::Moved ||
            t.phase == engine::Touch::Phase::Stationary)
            out.push_back(eng.screenToCanvas(t.position));
    // Positions are in canvas units, the mouse first; touches in other phases, such as ended ones,
    // are left out.
    return out;
}

} // namespace telas
