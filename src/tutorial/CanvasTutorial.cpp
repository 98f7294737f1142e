/*
 * Builds a tutorial message box from a scene record and then pages through it on the player's
 * input. construir checks the texts first, asks LayoutLicao where things go, and creates the veil,
 * the hand, the panel and one label per page, with only the first active. From then on etapaAtual
 * indexes textos: update turns key, mouse and touch presses into avancar or fechar, and avancar
 * finishes a page's typing before it moves on. Closing goes through the tutorial maze when there
 * is one.
 */
#include "tutorial/CanvasTutorial.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RecordReader.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "player/Player.h"
#include "tutorial/LabirintoTutorial.h"
#include "tutorial/LayoutLicao.h"
#include "tutorial/MaoTutorial.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/Textos.h"
#include "ui/Typewriter.h"
#include <array>
#include <iterator>
#include <utility>

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr const char* kTabela = "tutorial";
// The position of the chosen word is cast to Direcoes in construir, so this order has to match
// that enum.
constexpr const char* kDirecoes[] = {"CIMA", "BAIXO", "ESQUERDA", "DIREITA"};

// The way of steering a text speaks of, as the suffix of its key in the table.
constexpr std::array<std::pair<FormaControle, const char*>, 3> kSufixos{
    {{FormaControle::TECLAS, "Teclas"}, {FormaControle::TOQUE, "Toque"}, {FormaControle::MOUSE, "Mouse"}}};

const char* sufixo(FormaControle f) {
    for (const auto& [forma, s] : kSufixos)
        if (forma == f) return s;
    return "";
}

// The hand on its lane, sliding the way of its arrow; a player on keys sees the key
// to press instead, standing still.
void construirMao(engine::Scene& cena, GameObject& raiz, Direcoes direcao, Vec2 meio, FormaControle forma) {
    GameObject& o = telas::elemento(cena, "MaoTutorial", {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight}, &raiz);
    auto& mao = o.addComponent<MaoTutorial>();
    const Celula p = passoDirecao(direcao);
    const Vec2 d{p.x, p.y};
    for (int i = 0; i < 4; ++i) {
        // All four images share one spot, kDistanciaSetinha from the middle along the direction,
        // and differ only in the index i.
        mao.setinhas[size_t(i)] = telas::imagem(cena, "Setinha", meio + d * LayoutLicao::kDistanciaSetinha,
                                                {LayoutLicao::kSetinha, LayoutLicao::kSetinha}, "tutorial_arrow", i, &o)
                                      .gameObject()
                                      .self();
    }
    const Vec2 tamanho{LayoutLicao::kMao, LayoutLicao::kMao};
    // With keys, mao.mao is not assigned and the key image sits on the middle. Otherwise the hand
    // starts half of kCurso behind the middle, on the side away from the arrow.
    if (forma == FormaControle::TECLAS) telas::imagem(cena, "Tecla", meio, tamanho, "tutorial_key", int(direcao), &o);
    else
        mao.mao = telas::imagem(cena, "Mao", meio - d * (LayoutLicao::kCurso / 2), tamanho, "tutorial_hand", 0, &o)
                      .gameObject()
                      .self();
    mao.mostrarSetinhas(direcao);
}

bool pressionou(const engine::InputState& in) {
    if (in.mouseDown || in.pressed(engine::Key::Enter) || in.pressed(engine::Key::Space)) return true;
    // Only a touch that has just begun counts, so a finger kept on the screen does not go on
    // turning pages.
    for (const auto& t : in.touches)
        if (t.phase == engine::Touch::Phase::Began) return true;
    return false;
}

FormaControle formaDoHeroi(const engine::Scene& cena) {
    GameObject* o = cena.findWithTag("Player");
    const Player* heroi = o ? o->getComponent<Player>() : nullptr;
    // Without a tagged hero the answer is NENHUMA, and chavePara then gives the unsuffixed texts.
    return heroi ? heroi->formaControle : FormaControle::NENHUMA;
}

} // namespace

std::string CanvasTutorial::chavePara(const TabelaTextos& tabela, const std::string& chave, FormaControle forma) {
    // With TOQUE, "dicaContinuar" becomes "dicaContinuarToque" if the table has it; otherwise the
    // plain key is used.
    const std::string variante = chave + sufixo(forma);
    return forma != FormaControle::NENHUMA && tabela.textos.count(variante) ? variante : chave;
}

void CanvasTutorial::construir(GameObject& raiz, engine::RecordReader& registro) {
    engine::RecordReader v = registro.childOrEmpty("values");
    const std::vector<std::string> chaves =
        v.texts("paginas", 1, engine::RecordReader::kAny, "text keys of textos/tutorial");
    // -1 stands for no hand.
    const int direcaoMao = v.has("mao") ? v.choice("mao", {std::begin(kDirecoes), std::end(kDirecoes)}) : -1;
    const std::string chaveTitulo = v.textOr("titulo", "");
    // A key the table lacks would show as "[tutorial.key]" on the box; a text worded
    // for one way of steering needs its words for the other two as well.
    const auto tabela = engine::Engine::current().assets().shared<TabelaTextos>(std::string("textos/") + kTabela);
    auto exigirTexto = [&](const std::string& campo, const std::string& chave) {
        // The plain key is required even when all three worded variants exist, since chavePara
        // falls back to it.
        if (!tabela->textos.count(chave)) v.fail(campo, "no text '" + chave + "' in textos/" + kTabela);
        size_t tem = 0;
        for (const auto& [formaSufixo, s] : kSufixos) tem += tabela->textos.count(chave + s);
        // tem may be 0 or 3; with 1 or 2 the loop names the variant that is absent.
        if (tem != 0 && tem != kSufixos.size())
            for (const auto& [formaSufixo, s] : kSufixos)
                if (!tabela->textos.count(chave + s))
                    v.fail(campo, "text '" + chave + "' has words for some ways of steering but none in '" + chave + s +
                                      "' of textos/" + kTabela);
    };
    for (size_t i = 0; i < chaves.size(); ++i) exigirTexto("paginas[" + std::to_string(i) + "]", chaves[i]);
    if (!chaveTitulo.empty()) exigirTexto("titulo", chaveTitulo);

    engine::Scene& cena = raiz.scene();
    const FormaControle forma = formaDoHeroi(cena);
    LayoutLicao::Areas areas;
    // If the scene yields no areas, the layout is still worked out from default ones.
    if (auto a = LayoutLicao::daCena(cena, direcaoMao)) areas = *a;
    const LayoutLicao layout = LayoutLicao::calcular(areas, direcaoMao);

    raiz.addComponent<engine::UiRect>().fillParent();
    auto& caixa = raiz.addComponent<CanvasTutorial>();
    caixa.forma = forma;
    GameObject& veu = telas::veu(cena, "Veu", &raiz);
    veu.getComponent<engine::Image>()->color = engine::Color::hex(0x140f1c, 120);
    // Takes the pointer off the board: a tap pages the box and steers nobody.
    veu.addComponent<engine::Button>().navigable = false;
    if (layout.meioMao) construirMao(cena, raiz, Direcoes(direcaoMao), *layout.meioMao, forma);

    // A layout whose box has no width falls back to the standard size.
    const Vec2 tamanho = layout.caixa.w > 0 ? Vec2{layout.caixa.w, layout.caixa.h} : LayoutLicao::tamanhoCaixa();
    // Title at the top, the hint at the foot, the page between, each line as tall
    // as the player's text size makes it.
    const float ts = engine::textScale();
    const float linhasDica = float(LayoutLicao::linhasDica());
    const float topoPagina = tamanho.y / 2 - 17 - 90 * ts, pePagina = -tamanho.y / 2 + 14 + 60 * ts * linhasDica;
    // The 16.5 balances the title's 107 units against the hint's 74: at text scale 1 with a
    // one-line hint the page is centred exactly on the panel, whatever its height.
    const float meioPagina = (topoPagina + pePagina) / 2 + 16.5f;
    // The cap grows as the box narrows, because the text wraps into more lines: at half the width
    // of kCaixa, 180 becomes 360.
    const float altoPagina = std::min(topoPagina - pePagina, 180 * ts * LayoutLicao::kCaixa.x / tamanho.x);
    // Keeps the hint clear of the arrow. In a panel 1000 wide it takes 740 from a left margin of
    // 80 and ends at 820, while the arrow starts at 884.
    const float larguraDica = linhasDica > 1 ? tamanho.x - 260 : std::min(900.0f, tamanho.x - 260);
    GameObject& p = telas::painel(cena, "Painel", layout.caixa.center(), tamanho, &raiz, estilo::painelEscuro());
    if (!chaveTitulo.empty()) {
        auto& t = telas::rotuloTraduzido(cena, "Titulo", {0, tamanho.y / 2 - 17 - 45 * ts}, {tamanho.x - 160, 90 * ts},
                                         kTabela, chavePara(*tabela, chaveTitulo, forma), estilo::kFonteSubtitulo, &p);
        t.font = engine::Label::Font::Title;
        t.color = estilo::titulo();
    }
    for (size_t i = 0; i < chaves.size(); ++i) {
        auto& l =
            telas::rotulo(cena, "Pagina", {0, meioPagina}, {tamanho.x - 140, altoPagina}, "", estilo::kFonteTexto, &p);
        l.color = estilo::texto();
        GameObject& pagina = l.gameObject();
        auto& tw = pagina.addComponent<Typewriter>();
        const auto tr = telas::traducoes(kTabela, chavePara(*tabela, chaves[i], forma));
        // The fourth language slot repeats the second translation.
        tw.textosIdiomas = {tr[0], tr[1], tr[2], tr[1]};
        tw.tempoDelay = 0.02f;
        pagina.setActive(i == 0);
        // Pushed in the order of paginas, which is the order avancar shows them in.
        caixa.textos.push_back(pagina.self());
    }
    caixa.numeroEtapas = int32_t(chaves.size());
    auto& dica = telas::rotuloTraduzido(
        cena, "Dica", {-tamanho.x / 2 + 80 + larguraDica / 2, -tamanho.y / 2 + 14 + 30 * ts * linhasDica},
        {larguraDica, 60 * ts * linhasDica}, kTabela, chavePara(*tabela, "dicaContinuar", forma), estilo::kFontePequena,
        &p);
    dica.align = engine::Label::Align::Left;
    dica.color = estilo::textoSuave();
    caixa.setinhaContinuacao =
        telas::imagem(cena, "Setinha", {tamanho.x / 2 - 80, -tamanho.y / 2 + 46}, {72, 72}, "ui_arrow_right", 0, &p)
            .gameObject()
            .self();
}

void CanvasTutorial::start() {
    // Taken afresh from the list, and at least 1, so that with no pages the arrow is hidden and
    // the first press closes the box.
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
    // Tested first, so Escape closes the box from any page, even while the text is still being
    // typed.
    if (in.pressed(engine::Key::Escape)) fechar();
    else if (pressionou(in)) avancar();
}

void CanvasTutorial::avancar() {
    // Guards the indexing below against an empty list or an index outside it.
    if (etapaAtual < 0 || etapaAtual >= int32_t(textos.size())) {
        fechar();
        return;
    }
    // A press on a page still typing only completes it. Two pages can therefore take four presses:
    // complete, turn, complete, close.
    if (GameObject* pagina = textos[size_t(etapaAtual)].get())
        if (auto* tw = pagina->getComponent<Typewriter>(); tw && !tw->completou) {
            tw->completar();
            return;
        }
    etapaAtual += 1;
    // Both limits are checked because numeroEtapas is a field of its own and could exceed the list
    // that is indexed next.
    if (etapaAtual >= numeroEtapas || etapaAtual >= int32_t(textos.size())) {
        fechar();
        return;
    }
    if (GameObject* antes = textos[size_t(etapaAtual - 1)].get()) antes->setActive(false);
    if (GameObject* agora = textos[size_t(etapaAtual)].get()) agora->setActive(true);
    // On the last page there is nothing left to turn to.
    if (etapaAtual == numeroEtapas - 1 && setinhaContinuacao) setinhaContinuacao->setActive(false);
}

void CanvasTutorial::fechar() {
    // The maze is told which box to close; the box destroys itself only when model gives no maze.
    if (LabirintoTutorial* lab = model.get()) lab->fecharMensagem(gameObject());
    else destroy(gameObject());
}
