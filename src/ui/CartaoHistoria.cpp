/*
 * Reads an authored card from JSON into a CartaoHistoria and turns that into scene objects. ler()
 * checks ranges and fills in defaults, and montarCartao() builds from the result without checking
 * it again, so a card made by hand must keep the same rules. Loading from a file and building from
 * a template share both steps. The built root holds a VictoryCard that refers to one
 * ObjetoVictoryCard per piece.
 */
#include "ui/CartaoHistoria.h"
#include "engine/ContentError.h"
#include "engine/RecordReader.h"
#include "engine/Scene.h"
#include "engine/SpriteRef.h"
#include "engine/Ui.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/ObjetoVictoryCard.h"
#include "ui/Typewriter.h"
#include "ui/VictoryCard.h"
#include <cmath>

#include <nlohmann/json.hpp>

namespace {

using engine::RecordReader;

// Reads an optional colour, giving padrao when the field is absent. "#ff8000" becomes 0xff8000
// with alpha 255, and "#ff800080" the same colour with alpha 128.
engine::Color cor(RecordReader& r, const std::string& campo, engine::Color padrao) {
    const nlohmann::json* v = r.optionalRaw(campo);
    if (!v) return padrao;
    // The code after each check relies on fail() not returning: it reads v as a string and cuts it
    // at fixed positions.
    auto invalida = [&] { r.fail(campo, "expected a colour \"#rrggbb\" or \"#rrggbbaa\""); };
    if (!v->is_string()) invalida();
    const std::string s = v->get<std::string>();
    // The digits are checked here because stoul alone would accept a sign or leading spaces and
    // would stop quietly at the first character that is not hexadecimal.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
        s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        invalida();
    const uint32_t rgb = uint32_t(std::stoul(s.substr(1, 6), nullptr, 16));
    const uint8_t a = s.size() == 9 ? uint8_t(std::stoul(s.substr(7, 2), nullptr, 16)) : 255;
    return engine::Color::hex(rgb, a);
}

// Reads an optional pair of numbers, each between -lim and lim.
engine::Vec2 par(RecordReader& r, const std::string& campo, float lim, engine::Vec2 padrao) {
    if (!r.has(campo)) return padrao;
    const auto v = r.numbers(campo, 2, 2, -lim, lim);
    return {v[0], v[1]};
}

} // namespace

CartaoHistoria CartaoHistoria::fromJson(const nlohmann::json& j, const std::string& file) {
    RecordReader r(j, file);
    CartaoHistoria c = ler(r);
    r.finish();
    return c;
}

CartaoHistoria CartaoHistoria::ler(RecordReader& r) {
    CartaoHistoria c;
    c.cenaInicial = r.booleanOr("cenaInicial", c.cenaInicial);
    c.bossAtual = r.integerOr("bossAtual", 0, 0, 2);
    c.quantidadeFases = r.integer("quantidadeFases", 1, 1000);
    c.tempoPorFases = r.numbers("tempoPorFases", 0, RecordReader::kAny, 0, 600);
    // Extra waits are accepted, missing ones are not: three phases with two entries fail, three
    // with four pass.
    if (c.tempoPorFases.size() < size_t(c.quantidadeFases))
        r.fail("tempoPorFases", "expected at least " + std::to_string(c.quantidadeFases) + " entries (one per phase)");
    for (RecordReader& o : r.children("objetos")) {
        Peca p;
        p.faseAtivar = o.integer("faseAtivar", -1, 1000);
        // An absent faseDesativar reads as -1, not as the 0 that a default-made Peca holds.
        p.faseDesativar = o.integerOr("faseDesativar", -1, -1, 1000);
        p.visivel = o.booleanOr("visivel", p.visivel);
        p.posicao = par(o, "posicao", 2000, {0, 0});
        p.tamanho = par(o, "tamanho", 4000, {100, 100});
        // par() uses a range that is symmetric around zero, so negative sizes get through it and
        // zero and below are refused here.
        if (p.tamanho.x <= 0 || p.tamanho.y <= 0) o.fail("tamanho", "expected a positive width and height");
        p.sprite = o.textOr("sprite", p.sprite);
        p.esticar = o.booleanOr("esticar", p.esticar);
        p.painel = o.booleanOr("painel", p.painel);
        // Read after painel, because the default depends on it: the panel colour for a panel,
        // white for a picture.
        p.cor = cor(o, "cor", p.painel ? estilo::painel() : engine::Color::white());
        if (o.has("textos")) {
            const auto t = o.texts("textos", 3, 3, "texts (pt, en, es)");
            for (size_t k = 0; k < 3; ++k) p.textos[k] = t[k];
        }
        p.tamanhoFonte = o.numberOr("tamanhoFonte", 56, 16, 300);
        p.titulo = o.booleanOr("titulo", p.titulo);
        p.tempoDelay = o.numberOr("tempoDelay", 0.035f, 0.001f, 5);
        if (o.has("alinhar")) {
            // Must stay in the same order as the names given to choice(), whose result is the
            // index here: "esquerda" is 0 and gives Left.
            static const engine::Label::Align alinhamentos[] = {
                engine::Label::Align::Left, engine::Label::Align::Center, engine::Label::Align::Right};
            p.alinhamento = alinhamentos[o.choice("alinhar", {"esquerda", "centro", "direita"})];
        }
        c.objetos.push_back(std::move(p));
    }
    return c;
}

namespace telas {

engine::GameObject& construirCartao(engine::Scene& cena, const CartaoHistoria& c) {
    engine::GameObject& raiz = cena.createObject("VictoryCard");
    montarCartao(raiz, c);
    return raiz;
}

void montarCartaoDoModelo(engine::GameObject& raiz, engine::RecordReader& registro) {
    engine::RecordReader valores = registro.childOrEmpty("values");
    montarCartao(raiz, CartaoHistoria::ler(valores));
}

// Adds the card and its pieces to raiz. A UiRect already on raiz is kept as it is; otherwise a
// full-canvas one is added.
void montarCartao(engine::GameObject& raiz, const CartaoHistoria& c) {
    engine::Scene& cena = raiz.scene();
    if (!raiz.getComponent<engine::UiRect>())
        raiz.addComponent<engine::UiRect>(engine::Vec2{0, 0},
                                          engine::Vec2{engine::kCanvasWidth, engine::kCanvasHeight});
    auto& card = raiz.addComponent<VictoryCard>();
    card.cenaInicial = c.cenaInicial;
    card.bossAtual = c.bossAtual;
    card.tempoPorFases = c.tempoPorFases;
    card.quantidadeFases = c.quantidadeFases;
    for (size_t i = 0; i < c.objetos.size(); ++i) {
        const auto& p = c.objetos[i];
        engine::GameObject& o = elemento(cena, "Peca" + std::to_string(i), p.posicao, p.tamanho, &raiz);
        // A piece with neither a panel nor a sprite gets no Image. If it has both, the panel wins
        // and the sprite is not used.
        if (p.painel || !p.sprite.empty()) {
            auto& img = o.addComponent<engine::Image>();
            img.color = p.cor;
            if (p.painel) {
                img.borderColor = estilo::tinta();
                img.borderWidth = estilo::kBorda;
            } else {
                auto ref = engine::SpriteRef::parse(p.sprite);
                img.sprite = ref.name;
                img.frame = ref.frame;
                img.preserveAspect = !p.esticar;
            }
        }
        bool temTexto = false;
        for (const auto& t : p.textos) temTexto |= !t.empty();
        // One filled language is enough to create the Label. It starts empty, and the texts go to
        // the Typewriter in the order Portuguese, English, Spanish, with the fourth slot left
        // empty.
        if (temTexto) {
            auto& l = o.addComponent<engine::Label>("", p.tamanhoFonte);
            l.color = p.titulo ? estilo::titulo() : estilo::texto();
            l.shadow = estilo::tinta();
            l.align = p.alinhamento;
            if (p.titulo) l.font = engine::Label::Font::Title;
            auto& tw = o.addComponent<Typewriter>();
            tw.textosIdiomas = {p.textos[0], p.textos[1], p.textos[2], ""};
            tw.tempoDelay = p.tempoDelay;
            o.tag = "Texto";
        }
        // Added even to a piece without picture or text, so card.objetos has one entry per
        // authored piece, in the same order.
        auto& peca = o.addComponent<ObjetoVictoryCard>();
        peca.faseAtivar = p.faseAtivar;
        peca.faseDesativar = p.faseDesativar;
        card.objetos.push_back(engine::refOf(&peca));
        o.setActive(p.visivel);
    }
}

} // namespace telas
