#include "app/CaixasLoja.h"
#include "app/CenaTelas.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/AssetStore.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "progress/CatalogoLoja.h"
#include "ui/AtributoLoja.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/Loja.h"
#include "ui/Textos.h"
#include "ui/TrilhasMusica.h"
#include <memory>
#include <vector>

namespace app {

using engine::GameObject;
using engine::Scene;
using telas::TipoBotao;

namespace {

// A sound object that plays itself once; the shop destroys it a little later.
const engine::Template& som(const char* nome, const char* clip) {
    static std::vector<std::unique_ptr<engine::Template>> feitos;
    for (auto& t : feitos)
        if (t->name == nome) return *t;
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

void construirPopUp(Scene& cena, Loja& loja) {
    GameObject& raiz = telas::elemento(cena, "PopUp", {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight});
    telas::veu(cena, "Veu", &raiz).addComponent<engine::Button>().navigable = false;
    GameObject& p = telas::painel(cena, "Painel", {0, 40}, {1440, 780}, &raiz, estilo::painelEscuro());

    GameObject& moldura = telas::painel(cena, "Moldura", {-440, 80}, {440, 440}, &p);
    loja.costelacaoAtualAtributo = engine::refOf(&telas::imagem(cena, "Imagem", {0, 0}, {384, 384}, "", 0, &moldura));

    auto& nome = telas::rotulo(cena, "Nome", {230, 300}, {860, 100}, "", estilo::kFonteSubtitulo, &p);
    nome.font = engine::Label::Font::Title;
    nome.color = estilo::titulo();
    loja.nomeDoAtributoPopUp = engine::refOf(&nome);
    auto& nivel = telas::rotulo(cena, "Nivel", {230, 220}, {860, 60}, "", estilo::kFontePequena, &p);
    nivel.color = estilo::textoSuave();
    loja.nivelPopUp = engine::refOf(&nivel);
    auto& desc = telas::rotulo(cena, "Descricao", {230, 90}, {900, 190}, "", estilo::kFontePequena, &p);
    loja.descricaoAtributo = engine::refOf(&desc);

    // The price of the next level.
    auto& legenda =
        telas::rotuloTraduzido(cena, "LegendaPreco", {40, -60}, {300, 90}, "loja", "preco", estilo::kFonteTexto, &p);
    legenda.align = engine::Label::Align::Right;
    legenda.color = estilo::textoSuave();
    telas::imagem(cena, "MoedaPreco", {250, -60}, {80, 80}, "hud_coin", 0, &p);
    auto& valor = telas::rotulo(cena, "Preco", {440, -60}, {280, 90}, "", estilo::kFonteSubtitulo, &p);
    valor.font = engine::Label::Font::Title;
    valor.align = engine::Label::Align::Left;
    loja.valorAtributo = engine::refOf(&valor);

    auto& cofre = telas::rotuloTraduzido(cena, "LegendaCofre", {-440, -200}, {440, 60}, "loja", "cofre",
                                         estilo::kFontePequena, &p);
    cofre.color = estilo::textoSuave();
    GameObject* destaquePopUp = nullptr;
    loja.moedasPopUp = engine::refOf(&contadorMoedas(cena, "MoedasPopUp", {-440, -280}, &p, &destaquePopUp));

    auto& fechar = telas::botaoTraduzido(cena, "btnFecharPopUp", {60, -280}, {380, estilo::kAlturaBotao}, "loja",
                                         "fechar", telas::chamar(loja, &Loja::fecharPopUp), &p);
    loja.botaoFechar = engine::refOf(&fechar);
    auto& comprar =
        telas::botaoTraduzido(cena, "btnComprar", {460, -280}, {380, estilo::kAlturaBotao}, "loja", "comprar",
                              telas::chamar(loja, &Loja::comprarMelhoria), &p, TipoBotao::Primario);
    loja.botaoComprar = comprar.gameObject().self();
    auto& maximo = telas::rotuloTraduzido(cena, "NivelMaximo", {460, -280}, {380, estilo::kAlturaBotao}, "loja",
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
    loja.raizLoja = raiz.self();
    telas::titulo(cena, "Titulo", {0, 420}, "loja", "titulo", &raiz);
    GameObject* destaque = nullptr;
    loja.moedasCofre = engine::refOf(&contadorMoedas(cena, "MoedasCofre", {680, 420}, &raiz, &destaque));
    loja.destaqueMoedas = destaque->self();

    const float passo = 360;
    for (size_t i = 0; i < catalogo.entradas.size(); ++i) {
        const EntradaLoja& e = catalogo.entradas[i];
        const float x = (float(i) - 2) * passo;
        auto& b = telas::botao(cena, "btnAtributo" + std::to_string(i), {x, 20}, {330, 470}, "",
                               telas::chamar(loja, &Loja::AbrirPopUp, int32_t(i)), &raiz);
        GameObject& o = b.gameObject();
        auto& img = telas::imagem(cena, "Imagem", {0, 70}, {256, 256}, "", 0, &o);
        auto& nome = telas::rotulo(cena, "Nome", {0, -110}, {310, 70}, "", estilo::kFonteTexto, &o);
        nome.font = engine::Label::Font::Title;
        auto& nivel = telas::rotulo(cena, "Nivel", {0, -180}, {310, 56}, "", estilo::kFontePequena, &o);
        nivel.color = estilo::textoSuave();

        AtributoLoja& a = o.addComponent<AtributoLoja>();
        a.nivelMaximo = e.nivelMaximo;
        for (const auto& s : e.niveisSprite) a.niveisSprite.push_back(engine::SpriteRef::parse(s));
        a.precoPorNivel = e.precoPorNivel;
        a.nome = e.nome;
        a.descricao = e.descricao;
        a.sRenderer = engine::refOf(&img);
        a.rotuloNivel = engine::refOf(&nivel);
        nome.text = telas::textoDaLista(e.nome, pref::idiomaTextos());
        loja.atributos.push_back(engine::refOf(&a));
    }
    telas::botaoTraduzido(cena, "btnMenu", {0, -410}, {estilo::kLarguraBotao, estilo::kAlturaBotao}, "loja", "voltar",
                          telas::chamar(loja, &Loja::botaoMenu), &raiz);

    construirPopUp(cena, loja);
    loja.mensagensTutorial = {&caixaLoja(0), &caixaLoja(1)};
    loja.mensagensRecusa = {&caixaRecusaLoja(0), &caixaRecusaLoja(1)};
    loja.somPositivo = &som("SomCompra", "purchase");
    loja.somNegativo = &som("SomRecusa", "refusal");
}

} // namespace app
