/*
 * Builds the shop from the catalogue asset: one button per entry, a coin counter, the way back and
 * a hidden pop-up for the chosen upgrade. Loja is created first, since the buttons call its
 * methods and the parts built afterwards are stored in its fields. Each catalogue entry becomes an
 * AtributoLoja on its own button, pushed to loja.atributos in catalogue order, and the button
 * opens the pop-up with that same index. Positions are worked out once, from the text size and
 * canvas at build time.
 */
#include "app/CaixasLoja.h"
#include "app/CenaTelas.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/AssetStore.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "progress/CatalogoLoja.h"
#include "ui/AtributoLoja.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/Loja.h"
#include "ui/Textos.h"
#include "ui/TrilhasMusica.h"
#include <algorithm>
#include <memory>
#include <vector>

namespace app {

using engine::GameObject;
using engine::Scene;
using telas::TipoBotao;

namespace {

// A sound object that plays itself once; the shop destroys it a little later.
const engine::Template& som(const char* nome, const char* clip) {
    // Loja keeps plain pointers to these templates, so they must outlive the scene: the list is
    // static, and each template has its own heap block that stays put when the vector grows. A
    // name is built once; a later call with the same name returns the first template whatever clip
    // it passes.
    static std::vector<std::unique_ptr<engine::Template>> feitos;
    for (auto& t : feitos)
        if (t->name == nome) return *t;
    // The lambda holds the clip pointer, not a copy of the text, so clip must stay valid as long
    // as the template; string literals do.
    feitos.push_back(std::make_unique<engine::Template>(
        engine::Template{nome, [clip](GameObject& o) { o.addComponent<engine::AudioSource>(clip).play(); }}));
    return *feitos.back();
}

// The banked coins, B/M beside a coin, with the frame that flashes on a refusal.
engine::Label& contadorMoedas(Scene& cena, const std::string& nome, engine::Vec2 pos, GameObject* pai,
                              GameObject** destaque) {
    GameObject& caixa = telas::painel(cena, nome, pos, {440, 116}, pai);
    telas::imagem(cena, "Moeda", {-160, 0}, {80, 80}, "hud_coin", 0, &caixa);
    auto& l = telas::rotulo(cena, "Valor", {50, 0}, {300, 90}, "", estilo::kFonteSubtitulo, &caixa);
    l.font = engine::Label::Font::Title;
    l.color = estilo::titulo();
    l.align = engine::Label::Align::Left;
    // Callers that pass null get no frame. The frame is 470 by 146 around a box of 440 by 116, so
    // it stands out 15 on each side, and it starts inactive.
    if (destaque) {
        GameObject& d = telas::elemento(cena, "DestaqueMoedas", {0, 0}, {470, 146}, &caixa);
        auto& img = d.addComponent<engine::Image>();
        img.color = engine::Color::hex(0xd8313a, 70);
        img.borderColor = estilo::perigoRealce();
        img.borderWidth = estilo::kBorda;
        d.setActive(false);
        *destaque = &d;
    }
    return l;
}

// Where the pop-up's parts go: the wide layout on the reference canvas at text size
// 100 %, else a column (a larger text size or a tall screen) that grows with it.
struct LugaresPopUp {
    // painel is placed on the pop-up's root; the other positions are centres measured from the
    // panel's centre, with y growing upwards. The reference layout fills the fields by position,
    // so their order matters.
    engine::Vec2 painel, tamPainel;
    engine::Vec2 moldura, tamMoldura, tamImagem;
    engine::Vec2 nome, tamNome, nivel, tamNivel, descricao, tamDescricao;
    engine::Vec2 legendaPreco, moedaPreco, preco;
    engine::Vec2 legendaCofre, moedasCofre, fechar, comprar;
};

LugaresPopUp lugaresPopUp() {
    const float t = engine::textScale();
    const engine::Vec2 canvas = engine::canvasSize();
    if (t <= 1 && !engine::canvasPortrait())
        return {{0, 40},    {1440, 780}, {-440, 80},   {440, 440},   {384, 384}, {230, 300},
                {860, 100}, {230, 220},  {860, 60},    {230, 90},    {900, 190}, {40, -60},
                {250, -60}, {440, -60},  {-440, -200}, {-440, -280}, {60, -280}, {460, -280}};
    LugaresPopUp l;
    const bool estreito = canvas.x < 1500;
    const float largura = std::min(1800.0f, canvas.x - 48);
    // The panel less 50 on each side. With an upright canvas 1080 wide at text size 1, largura is
    // 1032 and dentro 932, which makes the description 190 * 1.6 * 900 / 932, about 294 high.
    const float dentro = largura - 100;
    // The description's lines, as many as a narrower wrap and a larger text make them.
    const float altoDescricao = 190 * t * std::max(1.0f, 1.6f * t * 900 / dentro);
    const float altoBotao = telas::tocavel(estilo::kAlturaBotao);
    // The picture frame is a square with this side, and the name (100) and level (60) share its
    // height: 240 up to text size 1.375, then 160 * t + 20.
    const float altoCabeca = std::max(240.0f, (100 + 60) * t + 20);
    const float altoPreco = 90 * t, altoCofre = 60 * t + 10 + 116;
    const float altoPe = estreito ? altoCofre + 20 + altoBotao : std::max(altoCofre, altoBotao);
    // Adds up the rows and gaps that the cursor y steps through below, with 40 at the top and
    // bottom. A gap changed in one place has to be changed in the other.
    const float alto =
        std::min(canvas.y - 48, 40 + altoCabeca + 20 + altoDescricao + 20 + altoPreco + 30 + altoPe + 40);
    l.painel = {0, 0};
    l.tamPainel = {largura, alto};
    float y = alto / 2 - 40; // the cursor, going down the panel
    const float esquerda = -largura / 2 + 50;
    l.tamMoldura = {altoCabeca, altoCabeca};
    l.tamImagem = {altoCabeca - 40, altoCabeca - 40};
    l.moldura = {esquerda + altoCabeca / 2, y - altoCabeca / 2};
    const float xTexto = esquerda + altoCabeca + 30, larguraTexto = largura / 2 - 50 - xTexto;
    l.tamNome = {larguraTexto, 100 * t};
    l.nome = {xTexto + larguraTexto / 2, y - 50 * t};
    l.tamNivel = {larguraTexto, 60 * t};
    l.nivel = {xTexto + larguraTexto / 2, y - 100 * t - 30 * t};
    y -= altoCabeca + 20;
    l.tamDescricao = {dentro, altoDescricao};
    l.descricao = {0, y - altoDescricao / 2};
    y -= altoDescricao + 20;
    l.legendaPreco = {-150, y - altoPreco / 2};
    l.moedaPreco = {60, y - altoPreco / 2};
    l.preco = {250, y - altoPreco / 2};
    y -= altoPreco + 30;
    // Narrow: the vault stands above the buttons, which are 420 apart and 380 wide, leaving 40
    // between them. Wide: the vault goes to the left of the same row and the buy button ends 50
    // from the panel's right edge, 190 being half its width.
    if (estreito) {
        l.legendaCofre = {0, y - 30 * t};
        l.moedasCofre = {0, y - 60 * t - 10 - 58};
        y -= altoCofre + 20;
        l.fechar = {-210, y - altoBotao / 2};
        l.comprar = {210, y - altoBotao / 2};
    } else {
        l.legendaCofre = {esquerda + 220, y - 30 * t};
        l.moedasCofre = {esquerda + 220, y - 60 * t - 10 - 58};
        l.fechar = {largura / 2 - 50 - 190 - 420, y - altoBotao / 2};
        l.comprar = {largura / 2 - 50 - 190, y - altoBotao / 2};
    }
    return l;
}

// Creates the picture, name, level, description and price empty and leaves Loja refs to them. The
// root is deactivated last, so the whole pop-up stays hidden until something activates loja.popUp.
void construirPopUp(Scene& cena, Loja& loja) {
    const LugaresPopUp lp = lugaresPopUp();
    GameObject& raiz = telas::elemento(cena, "PopUp", {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight});
    raiz.getComponent<engine::UiRect>()->fillParent();
    telas::veu(cena, "Veu", &raiz).addComponent<engine::Button>().navigable = false;
    GameObject& p = telas::painel(cena, "Painel", lp.painel, lp.tamPainel, &raiz, estilo::painelEscuro());

    GameObject& moldura = telas::painel(cena, "Moldura", lp.moldura, lp.tamMoldura, &p);
    loja.costelacaoAtualAtributo = engine::refOf(&telas::imagem(cena, "Imagem", {0, 0}, lp.tamImagem, "", 0, &moldura));

    auto& nome = telas::rotulo(cena, "Nome", lp.nome, lp.tamNome, "", estilo::kFonteSubtitulo, &p);
    nome.font = engine::Label::Font::Title;
    nome.color = estilo::titulo();
    loja.nomeDoAtributoPopUp = engine::refOf(&nome);
    auto& nivel = telas::rotulo(cena, "Nivel", lp.nivel, lp.tamNivel, "", estilo::kFontePequena, &p);
    nivel.color = estilo::textoSuave();
    loja.nivelPopUp = engine::refOf(&nivel);
    auto& desc = telas::rotulo(cena, "Descricao", lp.descricao, lp.tamDescricao, "", estilo::kFontePequena, &p);
    loja.descricaoAtributo = engine::refOf(&desc);

    // The price of the next level.
    auto& legenda = telas::rotuloTraduzido(cena, "LegendaPreco", lp.legendaPreco, {300, 90 * engine::textScale()},
                                           "loja", "preco", estilo::kFonteTexto, &p);
    legenda.align = engine::Label::Align::Right;
    legenda.color = estilo::textoSuave();
    telas::imagem(cena, "MoedaPreco", lp.moedaPreco, {80, 80}, "hud_coin", 0, &p);
    auto& valor =
        telas::rotulo(cena, "Preco", lp.preco, {280, 90 * engine::textScale()}, "", estilo::kFonteSubtitulo, &p);
    valor.font = engine::Label::Font::Title;
    valor.align = engine::Label::Align::Left;
    loja.valorAtributo = engine::refOf(&valor);

    auto& cofre = telas::rotuloTraduzido(cena, "LegendaCofre", lp.legendaCofre, {440, 60 * engine::textScale()}, "loja",
                                         "cofre", estilo::kFontePequena, &p);
    cofre.color = estilo::textoSuave();
    GameObject* destaquePopUp = nullptr;
    loja.moedasPopUp = engine::refOf(&contadorMoedas(cena, "MoedasPopUp", lp.moedasCofre, &p, &destaquePopUp));

    auto& fechar = telas::botaoTraduzido(cena, "btnFecharPopUp", lp.fechar, {380, estilo::kAlturaBotao}, "loja",
                                         "fechar", telas::chamar(loja, &Loja::fecharPopUp), &p);
    loja.botaoFechar = engine::refOf(&fechar);
    auto& comprar =
        telas::botaoTraduzido(cena, "btnComprar", lp.comprar, {380, estilo::kAlturaBotao}, "loja", "comprar",
                              telas::chamar(loja, &Loja::comprarMelhoria), &p, TipoBotao::Primario);
    loja.botaoComprar = comprar.gameObject().self();
    const float larguraMaximo = engine::textScale() > 1 ? 420 : 380;
    // Takes the same place as the buy button. Both are left active here, and Loja holds a handle
    // to each so that one can give way to the other.
    auto& maximo = telas::rotuloTraduzido(cena, "NivelMaximo", lp.comprar,
                                          {larguraMaximo, estilo::kAlturaBotao * engine::textScale()}, "loja",
                                          "nivelMaximo", estilo::kFonteTexto, &p);
    maximo.font = engine::Label::Font::Title;
    maximo.color = estilo::titulo();
    loja.avisoMaximo = maximo.gameObject().self();

    loja.destaquePopUp = destaquePopUp->self();
    loja.popUp = raiz.self();
    raiz.setActive(false);
}

} // namespace

void construirCenaLoja(Scene& cena) {
    telas::fundoDeTela(cena);
    trilhas::colocarMusica(cena, trilhas::kMenu);

    GameObject& controle = cena.createObject("Loja");
    Loja& loja = controle.addComponent<Loja>();
    const CatalogoLoja catalogo = engine::Engine::current().assets().load<CatalogoLoja>(CatalogoLoja::kCaminho);

    GameObject& raiz = telas::elemento(cena, "Tela", {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight});
    raiz.getComponent<engine::UiRect>()->fillParent();
    loja.raizLoja = raiz.self();
    // Wide: title and coins along the top, the five boxes in a row, the way back
    // under them. Upright: the coins under the title, the boxes in rows of three.
    const bool emPe = engine::canvasPortrait();
    const engine::Vec2 canvas = engine::canvasSize();
    const float t = engine::textScale();
    telas::titulo(cena, "Titulo", {0, emPe ? canvas.y / 2 - 150 : 420.0f}, "loja", "titulo", &raiz);
    GameObject* destaque = nullptr;
    const engine::Vec2 lugarMoedas = emPe ? engine::Vec2{0, canvas.y / 2 - 310} : engine::Vec2{680, 420};
    loja.moedasCofre = engine::refOf(&contadorMoedas(cena, "MoedasCofre", lugarMoedas, &raiz, &destaque));
    loja.destaqueMoedas = destaque->self();

    // Upright at the largest text sizes the names need two boxes a row.
    const bool largas = emPe && t > 1.1f;
    // The step is larger than the box, leaving 20 between boxes at two to a row, 25 at three to a
    // row and 30 in the single landscape row.
    const float passo = largas ? 500 : emPe ? 345 : 360, largura = largas ? 480 : emPe ? 320 : 330;
    const float altura = largas ? 400 : 470, passoLinha = altura + 20;
    const size_t porLinha = largas ? 2 : emPe ? 3 : catalogo.entradas.size();
    // Rounds up: five entries at three to a row give (5 + 2) / 3 = 2 rows. An empty catalogue in
    // landscape makes porLinha 0; the max avoids dividing by zero here, and the loop, where i /
    // porLinha has no such guard, does not run.
    const size_t linhas = (catalogo.entradas.size() + porLinha - 1) / std::max<size_t>(1, porLinha);
    // Upright the rows fill the room between the coins and the way back.
    const float yBaixo = emPe ? -canvas.y / 2 + 200 : -410.0f;
    // The middle between the coin box's bottom edge and the top of the back button, each with 20
    // to spare. On a canvas 1920 high those limits are 572 and -678, so the rows centre on -53.
    const float meioLinhas = emPe ? ((canvas.y / 2 - 310 - 58 - 20) + (yBaixo + 62 + 20)) / 2 : 20;
    for (size_t i = 0; i < catalogo.entradas.size(); ++i) {
        const EntradaLoja& e = catalogo.entradas[i];
        // A short last row is centred by its own count. With five entries at three to a row and a
        // step of 345, the first row stands at -345, 0 and 345, and the second, holding two, at
        // -172.5 and 172.5.
        const size_t linha = i / porLinha, naLinha = std::min(porLinha, catalogo.entradas.size() - linha * porLinha);
        const float x = (float(i % porLinha) - float(naLinha - 1) / 2) * passo;
        const float y = emPe ? (float(linhas - 1) / 2 - float(linha)) * passoLinha + meioLinhas : 20;
        auto& b = telas::botao(cena, "btnAtributo" + std::to_string(i), {x, y}, {largura, altura}, "",
                               telas::chamar(loja, &Loja::AbrirPopUp, int32_t(i)), &raiz);
        GameObject& o = b.gameObject();
        // A larger text takes room from the picture, upwards.
        const float subida = 40 * (t - 1), baixa = (470 - altura) / 2;
        const float lado = largas ? 200 : 256;
        auto& img = telas::imagem(cena, "Imagem", {0, 70 + subida - baixa / 2}, {lado, lado}, "", 0, &o);
        auto& nome = telas::rotulo(cena, "Nome", {0, -110 + subida + baixa}, {largura - 20, 70 * t}, "",
                                   estilo::kFonteTexto, &o);
        nome.font = engine::Label::Font::Title;
        // baixa makes up for the shorter box: the level's centre stays 55 above the bottom edge,
        // at -180 in a box 470 high and at -145 in one of 400.
        auto& nivel =
            telas::rotulo(cena, "Nivel", {0, -180 + baixa}, {largura - 20, 56 * t}, "", estilo::kFontePequena, &o);
        nivel.color = estilo::textoSuave();

        AtributoLoja& a = o.addComponent<AtributoLoja>();
        a.nivelMaximo = e.nivelMaximo;
        for (const auto& sp : e.niveisSprite) a.niveisSprite.push_back(engine::SpriteRef::parse(sp));
        a.precoPorNivel = e.precoPorNivel;
        a.nome = e.nome;
        a.descricao = e.descricao;
        a.sRenderer = engine::refOf(&img);
        a.rotuloNivel = engine::refOf(&nivel);
        nome.text = telas::textoDaLista(e.nome, pref::idiomaTextos());
        loja.atributos.push_back(engine::refOf(&a));
    }
    telas::botaoTraduzido(cena, "btnMenu", {0, yBaixo}, {estilo::kLarguraBotao, estilo::kAlturaBotao}, "loja", "voltar",
                          telas::chamar(loja, &Loja::botaoMenu), &raiz);

    construirPopUp(cena, loja);
    // These are addresses, not copies, so the boxes and the templates have to live at least as
    // long as Loja uses them.
    loja.mensagensTutorial = {&caixaLoja(0), &caixaLoja(1)};
    loja.mensagensRecusa = {&caixaRecusaLoja(0), &caixaRecusaLoja(1)};
    loja.somPositivo = &som("SomCompra", "purchase");
    loja.somNegativo = &som("SomRecusa", "refusal");
}

} // namespace app
