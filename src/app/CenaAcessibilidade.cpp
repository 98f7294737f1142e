/*
 * Builds the accessibility panel: an options page and a controls page that share one panel and one
 * message line. Each page is first made at fixed coordinates while a Pagina records its title,
 * rows and footer buttons; on a portrait canvas arrumarAcessibilidade then uses those records to
 * measure both pages and place every part again. The PainelAcessibilidade component is handed
 * references to labels and buttons as they are made, and its methods are the buttons' actions. The
 * records hold plain pointers and last only for the build.
 */
#include "app/CenaAcessibilidade.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/ComponentesTela.h"
#include "ui/Configuracoes.h"
#include "ui/Estilo.h"
#include "ui/PainelAcessibilidade.h"
#include <algorithm>
#include <string>
#include <vector>

namespace app {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using telas::TipoBotao;

namespace {

constexpr const char* kTabela = "acessibilidade";
// Rows of both pages: two columns of five, each a name that may wrap to two lines
// at the largest text size beside its buttons.
constexpr float kLinhas[] = {300, 165, 30, -105, -240};
constexpr float kColunas[] = {-455, 455};
constexpr float kFonte = 40;
// Rows in kLinhas are 135 apart, so a 130 tall name leaves 5 units before the next one. Raising
// the height without respacing kLinhas makes neighbouring names overlap.
constexpr float kAlturaLinha = 130, kAlturaBotao = 100;

// Cells run down the first column and then down the second: i = 7 gives column 7 / 5 = 1 and row 7
// % 5 = 2, so {455, 30}. With two columns of five, i must stay below 10.
Vec2 celula(size_t i) { return {kColunas[i / 5], kLinhas[i % 5]}; }

// One page's parts, kept while it is built so a tall screen or a larger text can
// lay them out again.
struct Linha {
    GameObject* nome;
    // Left to right. arrumarPagina reads the number of buttons from a page's first row, so every
    // row of one page needs the same number: one for options, two for controls.
    std::vector<GameObject*> botoes;
};
struct Pagina {
    GameObject* titulo = nullptr;
    std::vector<Linha> linhas;
    // The order in which telas::grade receives the buttons on a portrait canvas; it need not match
    // their left-to-right order in the fixed layout.
    std::vector<GameObject*> rodape;
};

// The text starts empty. Both builders pass the button's label on to PainelAcessibilidade, which
// is how the value gets written.
engine::Button& botaoValor(Scene& cena, const std::string& n, Vec2 pos, Vec2 tam, std::function<void()> acao,
                           GameObject* pai) {
    auto& b = telas::botao(cena, n, pos, tam, "", std::move(acao), pai);
    b.gameObject().getComponent<engine::Label>()->size = kFonte;
    return b;
}

// One option's name and the button that steps through its values, in cell i.
void opcao(Scene& cena, PainelAcessibilidade& pa, GameObject& pagina, Pagina& partes, size_t i, const char* chave,
           PainelAcessibilidade::Opcao o) {
    // Around the cell's centre the name spans -440 to 160 and the button 200 to 440. In the left
    // column the name therefore starts at -455 - 440 = -895, inside the panel's edge at -920.
    const Vec2 c = celula(i);
    const std::string n = chave;
    auto& l = telas::rotuloTraduzido(cena, "Nome_" + n, {c.x - 140, c.y}, {600, kAlturaLinha}, kTabela, chave, kFonte,
                                     &pagina);
    l.align = engine::Label::Align::Left;
    auto& b = botaoValor(cena, "btnOpcao_" + n, {c.x + 320, c.y}, {240, kAlturaBotao},
                         telas::chamar(pa, &PainelAcessibilidade::mudarOpcao, int32_t(o)), &pagina);
    // The same enum value picks the slot in valores and is the argument of mudarOpcao, so a button
    // and its label stay paired whatever cell the option sits in.
    pa.valores[size_t(o)] = b.gameObject().ref<engine::Label>();
    if (i == 0) pa.primeiraOpcao = engine::refOf(&b);
    partes.linhas.push_back({&l.gameObject(), {&b.gameObject()}});
}

// The number is the cell on the page and the enum is the option itself. Swapping numbers moves
// options around, but whichever takes cell 0 also becomes primeiraOpcao.
void construirOpcoes(Scene& cena, PainelAcessibilidade& pa, GameObject& pagina, Pagina& partes) {
    opcao(cena, pa, pagina, partes, 0, "tamanhoTexto", PainelAcessibilidade::kTamanhoTexto);
    opcao(cena, pa, pagina, partes, 1, "daltonico", PainelAcessibilidade::kDaltonico);
    opcao(cena, pa, pagina, partes, 2, "contraste", PainelAcessibilidade::kContraste);
    opcao(cena, pa, pagina, partes, 3, "legendas", PainelAcessibilidade::kLegendas);
    opcao(cena, pa, pagina, partes, 4, "calmas", PainelAcessibilidade::kCalmas);
    opcao(cena, pa, pagina, partes, 5, "velocidade", PainelAcessibilidade::kVelocidade);
    opcao(cena, pa, pagina, partes, 6, "musica", PainelAcessibilidade::kMusica);
    opcao(cena, pa, pagina, partes, 7, "efeitos", PainelAcessibilidade::kEfeitos);
    opcao(cena, pa, pagina, partes, 8, "umaMao", PainelAcessibilidade::kUmaMao);
    opcao(cena, pa, pagina, partes, 9, "sensibilidade", PainelAcessibilidade::kSensibilidade);
    const Vec2 tam{560, 110};
    auto& controles = telas::botaoTraduzido(cena, "btnControles", {-620, -400}, tam, kTabela, "controles",
                                            telas::chamar(pa, &PainelAcessibilidade::abrirControles), &pagina);
    auto& padroes =
        telas::botaoTraduzido(cena, "btnPadroes", {0, -400}, {640, 110}, kTabela, "padroes",
                              telas::chamar(pa, &PainelAcessibilidade::restaurarPadroes), &pagina, TipoBotao::Perigo);
    auto& fechar =
        telas::botaoTraduzido(cena, "btnFecharAcessibilidade", {620, -400}, tam, "comum", "voltar",
                              telas::chamar(pa, &PainelAcessibilidade::voltar), &pagina, TipoBotao::Primario);
    for (auto* b : {&controles, &padroes, &fechar}) b->gameObject().getComponent<engine::Label>()->size = kFonte;
    partes.rodape = {&controles.gameObject(), &fechar.gameObject(), &padroes.gameObject()};
}

void construirControles(Scene& cena, PainelAcessibilidade& pa, GameObject& pagina, Pagina& partes) {
    // Rows, labels and buttons share the index i, which is also what the capture methods receive.
    // kAcoes must fit the ten cells of celula and the entries of pref::kAcoesControle.
    for (size_t i = 0; i < PainelAcessibilidade::kAcoes; ++i) {
        const Vec2 c = celula(i);
        const engine::Key acao = pref::kAcoesControle[i].acao;
        // Pointer arithmetic that drops the first six characters, so every chaveTecla has to begin
        // with that prefix. The rest keeps the object names of each row distinct.
        const std::string n = pref::kAcoesControle[i].chaveTecla + 6; // after "Tecla."
        // The text comes ready from nomeAcao instead of being tied to a table key, and the label
        // is kept in nomesAcoes so the component can reach it later.
        auto& l = telas::rotulo(cena, "Acao_" + n, {c.x - 280, c.y}, {320, kAlturaLinha},
                                PainelAcessibilidade::nomeAcao(acao), kFonte, &pagina);
        l.align = engine::Label::Align::Left;
        pa.nomesAcoes[i] = engine::refOf(&l);
        auto& tecla = botaoValor(cena, "btnTecla_" + n, {c.x + 10, c.y}, {240, kAlturaBotao},
                                 telas::chamar(pa, &PainelAcessibilidade::capturarTecla, int32_t(i)), &pagina);
        auto& pad = botaoValor(cena, "btnPad_" + n, {c.x + 300, c.y}, {240, kAlturaBotao},
                               telas::chamar(pa, &PainelAcessibilidade::capturarBotao, int32_t(i)), &pagina);
        pa.teclas[i] = tecla.gameObject().ref<engine::Label>();
        pa.botoesPad[i] = pad.gameObject().ref<engine::Label>();
        if (i == 0) pa.primeiroControle = engine::refOf(&tecla);
        partes.linhas.push_back({&l.gameObject(), {&tecla.gameObject(), &pad.gameObject()}});
    }
    const Vec2 tam{640, 110};
    auto& padroes =
        telas::botaoTraduzido(cena, "btnPadroesControles", {-360, -400}, tam, kTabela, "padroes",
                              telas::chamar(pa, &PainelAcessibilidade::restaurarControles), &pagina, TipoBotao::Perigo);
    auto& voltar =
        telas::botaoTraduzido(cena, "btnVoltarControles", {360, -400}, tam, "comum", "voltar",
                              telas::chamar(pa, &PainelAcessibilidade::voltar), &pagina, TipoBotao::Primario);
    for (auto* b : {&padroes, &voltar}) b->gameObject().getComponent<engine::Label>()->size = kFonte;
    partes.rodape = {&voltar.gameObject(), &padroes.gameObject()};
}

// Positions are centres, as the callers compute them. The object must carry a UiRect, because the
// pointer is used directly.
void medir(GameObject& o, Vec2 pos, Vec2 tam) {
    auto* r = o.getComponent<engine::UiRect>();
    r->position = pos;
    r->size = tam;
}

// The height `pg` takes laid out `dentro` wide with rows `alto` tall, and, when
// `topo` is given, its parts placed from there down: rows of a name and its
// buttons, in two columns where they fit (top to bottom, then the next column),
// the title over them and the page's buttons under them.
float arrumarPagina(Pagina& pg, float dentro, float alto, float folga, float tituloAlto, const float* topo) {
    // Text sizes below 1 count as 1, so small text does not narrow the buttons or the space
    // reserved for names.
    const float t = std::max(1.0f, engine::textScale());
    const size_t nBotoes = pg.linhas.empty() ? 0 : pg.linhas[0].botoes.size();
    const float larguraBotao = 240 * std::max(1.0f, 0.8f * t);
    const float nomeMinimo = 300 * t;
    const float celulaMinima = nomeMinimo + float(nBotoes) * (larguraBotao + folga);
    // With t = 1, folga = 16 and one button per row, a cell needs 300 + 256 = 556, so two columns
    // need 2 * 556 + 32 = 1144. With two buttons the cell needs 812 and the pair 1656.
    const int colunas = dentro >= 2 * celulaMinima + 2 * folga ? 2 : 1;
    // Rounds up, so nine rows in two columns give five and four. With no rows this is 0, but then
    // the loop that divides by it does not run.
    const size_t porColuna = (pg.linhas.size() + size_t(colunas) - 1) / size_t(colunas);
    const float celula = (dentro - float(colunas - 1) * 2 * folga) / float(colunas);
    const float nome = celula - float(nBotoes) * (larguraBotao + folga);
    float y = topo ? *topo : 0;
    if (pg.titulo && topo) medir(*pg.titulo, {0, y - tituloAlto / 2}, {dentro, tituloAlto});
    y -= tituloAlto + folga;
    // Without `topo` the rows are only counted, not moved; the height below comes from porColuna
    // alone.
    for (size_t i = 0; i < pg.linhas.size() && topo; ++i) {
        const float esquerda = -dentro / 2 + float(i / porColuna) * (celula + 2 * folga);
        const float centro = y - float(i % porColuna) * (alto + folga) - alto / 2;
        medir(*pg.linhas[i].nome, {esquerda + nome / 2, centro}, {nome, alto});
        float x = esquerda + nome + folga;
        for (GameObject* b : pg.linhas[i].botoes) {
            medir(*b, {x + larguraBotao / 2, centro}, {larguraBotao, alto});
            x += larguraBotao + folga;
        }
    }
    y -= float(porColuna) * (alto + folga);
    // The footer goes through grade in the measuring pass too, with y counted from 0. The call
    // with `topo` therefore has to be the last one for a page, or its footer would not line up
    // with its rows.
    y = telas::grade(pg.rodape, y - folga, dentro, 420 * t, 640 * t, alto, folga);
    return (topo ? *topo : 0) - y;
}

// On a tall screen the fixed rows above would not fit: both
// pages are laid out again for the canvas, the panel as tall as the taller page
// needs, rows giving up their spare height (never under a fingertip) where the
// screen is short.
void arrumarAcessibilidade(GameObject& painel, GameObject& opcoes, GameObject& controles, Pagina& a, Pagina& b,
                           GameObject& mensagem) {
    // Sideways the fixed rows hold every text size; upright they stack in one column.
    if (!engine::canvasPortrait()) return;
    const float t = engine::textScale();
    const Vec2 canvas = engine::canvasSize();
    // Leaves 24 units free on each side. A canvas 1080 wide gives largura 1032 and dentro 952, too
    // narrow for two columns on either page.
    const float largura = std::min(1840.0f, canvas.x - 48), dentro = largura - 80;
    const float msgAlto = 120 * std::max(1.0f, t), margem = 40; // two lines
    float alto = telas::tocavel(kAlturaBotao * std::max(1.0f, 0.8f * t)), folga = 16;
    float tituloAlto = 130 * std::max(1.0f, 0.8f * t);
    // Captures by reference, so each call measures with the current alto, folga and tituloAlto.
    // That is what lets the loop below see the effect of its own shrinking.
    auto preciso = [&] {
        return 2 * margem + msgAlto +
               std::max(arrumarPagina(a, dentro, alto, folga, tituloAlto, nullptr),
                        arrumarPagina(b, dentro, alto, folga, tituloAlto, nullptr));
    };
    const float cabe = canvas.y - 48;
    // At most eight rounds, each value stopping at its own floor. folga goes 16, 12.8, 10.24,
    // 8.19, 6.55 and then stays at 6; a tituloAlto of 130 reaches 90 in the fourth round.
    for (int i = 0; i < 8 && preciso() > cabe; ++i) {
        alto = std::max(telas::tocavel(kAlturaBotao), alto * 0.95f);
        folga = std::max(6.0f, folga * 0.8f);
        tituloAlto = std::max(90.0f, tituloAlto * 0.9f);
    }
    const float altura = std::min(cabe, preciso());
    // Panel and pages get the same size and centre, so a position computed from `topo` means the
    // same in all three.
    for (GameObject* o : {&painel, &opcoes, &controles}) medir(*o, {0, 0}, {largura, altura});
    const float topo = altura / 2 - margem;
    arrumarPagina(a, dentro, alto, folga, tituloAlto, &topo);
    arrumarPagina(b, dentro, alto, folga, tituloAlto, &topo);
    medir(mensagem, {0, -altura / 2 + margem + msgAlto / 2}, {dentro, msgAlto});
}

} // namespace

// Links both ways: `config` gets a reference to the new component, and the component keeps the
// settings panel and the button that opens it.
void construirPainelAcessibilidade(Scene& cena, GameObject& raiz, GameObject& painel, Configuracoes& config,
                                   engine::Button& abrir) {
    GameObject& p = telas::painel(cena, "PainelAcessibilidade", {0, 0}, {1840, 1040}, &raiz, estilo::painelEscuro());
    auto& pa = p.addComponent<PainelAcessibilidade>();
    pa.painelConfig = painel.self();
    pa.botaoAbrir = engine::refOf(&abrir);
    config.acessibilidade = engine::refOf(&pa);

    GameObject& opcoes = telas::elemento(cena, "PaginaOpcoes", {0, 0}, {1840, 1040}, &p);
    auto& titulo = telas::rotuloTraduzido(cena, "TituloAcessibilidade", {0, 445}, {1700, 150}, kTabela, "titulo",
                                          estilo::kFonteSubtitulo, &opcoes);
    titulo.font = engine::Label::Font::Title;
    titulo.color = estilo::titulo();
    Pagina partesOpcoes, partesControles;
    partesOpcoes.titulo = &titulo.gameObject();
    construirOpcoes(cena, pa, opcoes, partesOpcoes);
    pa.paginaOpcoes = opcoes.self();

    GameObject& controles = telas::elemento(cena, "PaginaControles", {0, 0}, {1840, 1040}, &p);
    auto& tituloControles = telas::rotuloTraduzido(cena, "TituloControles", {0, 445}, {1700, 150}, kTabela,
                                                   "tituloControles", estilo::kFonteSubtitulo, &controles);
    tituloControles.font = engine::Label::Font::Title;
    tituloControles.color = estilo::titulo();
    partesControles.titulo = &tituloControles.gameObject();
    construirControles(cena, pa, controles, partesControles);
    pa.paginaControles = controles.self();
    // The options page is the one left active, so the panel first shows that one.
    controles.setActive(false);

    // What a remap or a reset did, below the rows of either page.
    auto& msg = telas::rotulo(cena, "MensagemAcessibilidade", {0, -318}, {1760, 64}, "", 34, &p);
    msg.color = estilo::textoSuave();
    pa.mensagem = engine::refOf(&msg);
    // Needs both pages and the message complete, since the panel's height depends on the taller
    // page plus the message.
    arrumarAcessibilidade(p, opcoes, controles, partesOpcoes, partesControles, msg.gameObject());
    p.setActive(false);
}

} // namespace app
