#include "app/CenaAcessibilidade.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/ComponentesTela.h"
#include "ui/Configuracoes.h"
#include "ui/Estilo.h"
#include "ui/PainelAcessibilidade.h"
#include <string>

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
constexpr float kAlturaLinha = 130, kAlturaBotao = 100;

Vec2 celula(size_t i) { return {kColunas[i / 5], kLinhas[i % 5]}; }

engine::Button& botaoValor(Scene& cena, const std::string& n, Vec2 pos, Vec2 tam, std::function<void()> acao,
                           GameObject* pai) {
    auto& b = telas::botao(cena, n, pos, tam, "", std::move(acao), pai);
    b.gameObject().getComponent<engine::Label>()->size = kFonte;
    return b;
}

// One option's name and the button that steps through its values, in cell i.
void opcao(Scene& cena, PainelAcessibilidade& pa, GameObject& pagina, size_t i, const char* chave,
           PainelAcessibilidade::Opcao o) {
    const Vec2 c = celula(i);
    const std::string n = chave;
    auto& l = telas::rotuloTraduzido(cena, "Nome_" + n, {c.x - 140, c.y}, {600, kAlturaLinha}, kTabela, chave, kFonte,
                                     &pagina);
    l.align = engine::Label::Align::Left;
    auto& b = botaoValor(cena, "btnOpcao_" + n, {c.x + 320, c.y}, {240, kAlturaBotao},
                         telas::chamar(pa, &PainelAcessibilidade::mudarOpcao, int32_t(o)), &pagina);
    pa.valores[size_t(o)] = b.gameObject().ref<engine::Label>();
    if (i == 0) pa.primeiraOpcao = engine::refOf(&b);
}

void construirOpcoes(Scene& cena, PainelAcessibilidade& pa, GameObject& pagina) {
    opcao(cena, pa, pagina, 0, "tamanhoTexto", PainelAcessibilidade::kTamanhoTexto);
    opcao(cena, pa, pagina, 1, "daltonico", PainelAcessibilidade::kDaltonico);
    opcao(cena, pa, pagina, 2, "contraste", PainelAcessibilidade::kContraste);
    opcao(cena, pa, pagina, 3, "legendas", PainelAcessibilidade::kLegendas);
    opcao(cena, pa, pagina, 4, "calmas", PainelAcessibilidade::kCalmas);
    opcao(cena, pa, pagina, 5, "velocidade", PainelAcessibilidade::kVelocidade);
    opcao(cena, pa, pagina, 6, "musica", PainelAcessibilidade::kMusica);
    opcao(cena, pa, pagina, 7, "efeitos", PainelAcessibilidade::kEfeitos);
    opcao(cena, pa, pagina, 8, "umaMao", PainelAcessibilidade::kUmaMao);
    opcao(cena, pa, pagina, 9, "sensibilidade", PainelAcessibilidade::kSensibilidade);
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
}

void construirControles(Scene& cena, PainelAcessibilidade& pa, GameObject& pagina) {
    for (size_t i = 0; i < PainelAcessibilidade::kAcoes; ++i) {
        const Vec2 c = celula(i);
        const engine::Key acao = pref::kAcoesControle[i].acao;
        const std::string n = pref::kAcoesControle[i].chaveTecla + 6; // after "Tecla."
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
    }
    const Vec2 tam{640, 110};
    auto& padroes =
        telas::botaoTraduzido(cena, "btnPadroesControles", {-360, -400}, tam, kTabela, "padroes",
                              telas::chamar(pa, &PainelAcessibilidade::restaurarControles), &pagina, TipoBotao::Perigo);
    auto& voltar =
        telas::botaoTraduzido(cena, "btnVoltarControles", {360, -400}, tam, "comum", "voltar",
                              telas::chamar(pa, &PainelAcessibilidade::voltar), &pagina, TipoBotao::Primario);
    for (auto* b : {&padroes, &voltar}) b->gameObject().getComponent<engine::Label>()->size = kFonte;
}

} // namespace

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
    construirOpcoes(cena, pa, opcoes);
    pa.paginaOpcoes = opcoes.self();

    GameObject& controles = telas::elemento(cena, "PaginaControles", {0, 0}, {1840, 1040}, &p);
    auto& tituloControles = telas::rotuloTraduzido(cena, "TituloControles", {0, 445}, {1700, 150}, kTabela,
                                                   "tituloControles", estilo::kFonteSubtitulo, &controles);
    tituloControles.font = engine::Label::Font::Title;
    tituloControles.color = estilo::titulo();
    construirControles(cena, pa, controles);
    pa.paginaControles = controles.self();
    controles.setActive(false);

    // What a remap or a reset did, below the rows of either page.
    auto& msg = telas::rotulo(cena, "MensagemAcessibilidade", {0, -318}, {1760, 64}, "", 34, &p);
    msg.color = estilo::textoSuave();
    pa.mensagem = engine::refOf(&msg);
    p.setActive(false);
}

} // namespace app
