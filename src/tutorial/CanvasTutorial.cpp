/*
 * Builds and runs a tutorial message box whose pages are typed out one at a time. construir reads
 * the record, checks the text keys, then creates a veil, an optional hand, the panel and one label
 * per page, whose handles go into textos. start resets the page counter; after that a press goes
 * from update to avancar, which finishes the typing, turns the page or closes the box through
 * fechar. etapaAtual is the index into textos of the page on show.
 */
#include "tutorial/CanvasTutorial.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/AssetStore.h"
#include "engine/Input.h"
#include "engine/RecordReader.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "tutorial/LabirintoTutorial.h"
#include "tutorial/MaoTutorial.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/Textos.h"
#include "ui/Typewriter.h"
#include <iterator>

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr const char* kTabela = "tutorial";
// Same order as kPassos and the arrow images: the index read from mao selects in all three, so
// change them together.
constexpr const char* kDirecoes[] = {"CIMA", "BAIXO", "ESQUERDA", "DIREITA"};
const Vec2 kPassos[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// The hand above the box, sliding the way of its arrow.
void construirMao(engine::Scene& cena, GameObject& raiz, int direcao) {
    const Vec2 meio{0, 210};
    GameObject& o = telas::elemento(cena, "MaoTutorial", {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight}, &raiz);
    auto& mao = o.addComponent<MaoTutorial>();
    for (int d = 0; d < 4; ++d) {
        const Vec2 p{meio.x + kPassos[d].x * 250, meio.y + kPassos[d].y * 250};
        mao.setinhas[size_t(d)] = telas::imagem(cena, "Setinha", p, {128, 128}, "tutorial_arrow", d, &o).gameObject().self();
    }
    // Starts 80 units back from the middle, away from the arrow, and 40 lower: for DIREITA the
    // hand begins at (-80, 170) and its arrow sits at (250, 210).
    const Vec2 inicio{meio.x - kPassos[direcao].x * 80, meio.y - kPassos[direcao].y * 80 - 40};
    mao.mao = telas::imagem(cena, "Mao", inicio, {208, 208}, "tutorial_hand", 0, &o).gameObject().self();
    mao.mostrarSetinhas(direcao);
}

// Only a touch that has just begun counts, so a finger left on the screen does not keep turning
// pages.
bool pressionou(const engine::InputState& in) {
    if (in.mouseDown || in.pressed(engine::Key::Enter) || in.pressed(engine::Key::Space)) return true;
    for (const auto& t : in.touches)
        if (t.phase == engine::Touch::Phase::Began) return true;
    return false;
}

} // namespace

void CanvasTutorial::construir(GameObject& raiz, engine::RecordReader& registro) {
    // The values are read and their text keys checked before the first component is added to raiz.
    engine::RecordReader v = registro.childOrEmpty("values");
    const std::vector<std::string> chaves =
        v.texts("paginas", 1, engine::RecordReader::kAny, "text keys of textos/tutorial");
    const int direcaoMao = v.has("mao") ? v.choice("mao", {std::begin(kDirecoes), std::end(kDirecoes)}) : -1;
    const std::string chaveTitulo = v.textOr("titulo", "");
    // A key the table lacks would show as "[tutorial.key]" on the box.
    const auto tabela = engine::Engine::current().assets().shared<TabelaTextos>(std::string("textos/") + kTabela);
    auto exigirTexto = [&](const std::string& campo, const std::string& chave) {
        if (!tabela->textos.count(chave)) v.fail(campo, "no text '" + chave + "' in textos/" + kTabela);
    };
    for (size_t i = 0; i < chaves.size(); ++i) exigirTexto("paginas[" + std::to_string(i) + "]", chaves[i]);
    if (!chaveTitulo.empty()) exigirTexto("titulo", chaveTitulo);

    engine::Scene& cena = raiz.scene();
    raiz.addComponent<engine::UiRect>(Vec2{0, 0}, Vec2{engine::kCanvasWidth, engine::kCanvasHeight});
    auto& caixa = raiz.addComponent<CanvasTutorial>();
    GameObject& veu = telas::veu(cena, "Veu", &raiz);
    veu.getComponent<engine::Image>()->color = engine::Color::hex(0x140f1c, 120);
    // Takes the pointer off the board: a tap pages the box and steers nobody.
    veu.addComponent<engine::Button>().navigable = false;
    if (direcaoMao >= 0) construirMao(cena, raiz, direcaoMao);

    GameObject& p = telas::painel(cena, "Painel", {0, -262}, {1560, 470}, &raiz, estilo::painelEscuro());
    if (!chaveTitulo.empty()) {
        auto& t = telas::rotuloTraduzido(cena, "Titulo", {0, 168}, {1400, 90}, kTabela, chaveTitulo,
                                         estilo::kFonteSubtitulo, &p);
        t.font = engine::Label::Font::Title;
        t.color = estilo::titulo();
    }
    // Pages share one spot on the panel, so only the first starts active; avancar switches them.
    for (size_t i = 0; i < chaves.size(); ++i) {
        auto& l = telas::rotulo(cena, "Pagina", {0, 28}, {1420, 250}, "", estilo::kFonteTexto, &p);
        l.color = estilo::texto();
        GameObject& pagina = l.gameObject();
        auto& tw = pagina.addComponent<Typewriter>();
        const auto tr = telas::traducoes(kTabela, chaves[i]);
        // Four language slots are filled from three translations: the last repeats the second.
        tw.textosIdiomas = {tr[0], tr[1], tr[2], tr[1]};
        tw.tempoDelay = 0.02f;
        pagina.setActive(i == 0);
        caixa.textos.push_back(pagina.self());
    }
    caixa.numeroEtapas = int32_t(chaves.size());
    auto& dica = telas::rotuloTraduzido(cena, "Dica", {-250, -182}, {900, 60}, kTabela, "dicaContinuar",
                                        estilo::kFontePequena, &p);
    dica.align = engine::Label::Align::Left;
    dica.color = estilo::textoSuave();
    caixa.setinhaContinuacao = telas::imagem(cena, "Setinha", {700, -180}, {72, 72}, "ui_arrow_right", 0, &p).gameObject().self();
}

void CanvasTutorial::start() {
    // An empty textos still gives one step; the first press then finds no page and closes the box.
    numeroEtapas = std::max<int32_t>(1, int32_t(textos.size()));
    etapaAtual = 0;
    if (numeroEtapas == 1 && setinhaContinuacao) setinhaContinuacao->setActive(false);
}

void CanvasTutorial::update() {
    // The press that brought the hero here must not also turn the first page.
    if (primeiroQuadro_) {
        primeiroQuadro_ = false;
        return;
    }
    const engine::InputState& in = engine::Engine::current().input();
    // Escape wins over a press in the same frame and closes the box from whatever page is showing,
    // typed out or not.
    if (in.pressed(engine::Key::Escape)) fechar();
    else if (pressionou(in)) avancar();
}

void CanvasTutorial::avancar() {
    if (etapaAtual < 0 || etapaAtual >= int32_t(textos.size())) {
        fechar();
        return;
    }
    // While a page is typing, a press only completes it. With two pages, one press completes the
    // first, the next turns to the second and hides the arrow, and two more complete that page and
    // close the box.
    if (GameObject* pagina = textos[size_t(etapaAtual)].get())
        if (auto* tw = pagina->getComponent<Typewriter>(); tw && !tw->completou) {
            tw->completar();
            return;
        }
    etapaAtual += 1;
    // The size test keeps the textos index below in range even if numeroEtapas were larger.
    if (etapaAtual >= numeroEtapas || etapaAtual >= int32_t(textos.size())) {
        fechar();
        return;
    }
    if (GameObject* antes = textos[size_t(etapaAtual - 1)].get()) antes->setActive(false);
    if (GameObject* agora = textos[size_t(etapaAtual)].get()) agora->setActive(true);
    if (etapaAtual == numeroEtapas - 1 && setinhaContinuacao) setinhaContinuacao->setActive(false);
}

void CanvasTutorial::fechar() {
    // With a LabirintoTutorial behind the box, closing is left to it; a box without one destroys
    // its own object.
    if (LabirintoTutorial* lab = model.get()) lab->fecharMensagem(gameObject());
    else destroy(gameObject());
}
