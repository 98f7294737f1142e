#include "ui/CartaoHistoria.h"
#include "bosses/ObjetoVictoryCard.h"
#include "bosses/VictoryCard.h"
#include "engine/ContentError.h"
#include "engine/Scene.h"
#include "engine/SpriteRef.h"
#include "engine/Ui.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/Typewriter.h"
#include <cmath>

namespace {

using nlohmann::json;

[[noreturn]] void falha(const std::string& file, const std::string& campo, const std::string& esperado) {
    throw engine::ContentError(file, "field '" + campo + "': expected " + esperado);
}

const json& exigir(const json& j, const std::string& campo, const std::string& file, const std::string& esperado) {
    if (!j.contains(campo)) falha(file, campo, esperado);
    return j[campo];
}

int inteiro(const json& j, const std::string& campo, const std::string& file, int min, int max, int padrao,
            bool obrigatorio) {
    if (!j.contains(campo)) {
        if (obrigatorio) falha(file, campo, "a whole number");
        return padrao;
    }
    const json& v = j[campo];
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max)
        falha(file, campo, "a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return int(v.get<long long>());
}

float numero(const json& j, const std::string& campo, const std::string& file, float min, float max, float padrao) {
    if (!j.contains(campo)) return padrao;
    const json& v = j[campo];
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min || v.get<double>() > max)
        falha(file, campo, "a number from " + std::to_string(min) + " to " + std::to_string(max));
    return v.get<float>();
}

engine::Vec2 par(const json& j, const std::string& campo, const std::string& file, float lim, engine::Vec2 padrao) {
    if (!j.contains(campo)) return padrao;
    const json& v = j[campo];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        falha(file, campo, "two numbers");
    engine::Vec2 p{v[0].get<float>(), v[1].get<float>()};
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > lim || std::fabs(p.y) > lim)
        falha(file, campo, "two numbers within " + std::to_string(int(lim)));
    return p;
}

engine::Color cor(const json& j, const std::string& campo, const std::string& file, engine::Color padrao) {
    if (!j.contains(campo)) return padrao;
    const json& v = j[campo];
    auto invalida = [&] { falha(file, campo, "a colour \"#rrggbb\" or \"#rrggbbaa\""); };
    if (!v.is_string()) invalida();
    const std::string s = v.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        invalida();
    const uint32_t rgb = uint32_t(std::stoul(s.substr(1, 6), nullptr, 16));
    const uint8_t a = s.size() == 9 ? uint8_t(std::stoul(s.substr(7, 2), nullptr, 16)) : 255;
    return engine::Color::hex(rgb, a);
}

} // namespace

CartaoHistoria CartaoHistoria::fromJson(const json& j, const std::string& file) {
    if (!j.is_object()) throw engine::ContentError(file, "expected an object");
    CartaoHistoria c;
    if (j.contains("cenaInicial")) {
        if (!j["cenaInicial"].is_boolean()) falha(file, "cenaInicial", "true or false");
        c.cenaInicial = j["cenaInicial"].get<bool>();
    }
    c.bossAtual = inteiro(j, "bossAtual", file, 0, 2, 0, false);
    c.quantidadeFases = inteiro(j, "quantidadeFases", file, 1, 1000, 0, true);
    const json& tempos = exigir(j, "tempoPorFases", file, "a list of seconds");
    if (!tempos.is_array()) falha(file, "tempoPorFases", "a list of seconds");
    for (size_t i = 0; i < tempos.size(); ++i) {
        const json& t = tempos[i];
        if (!t.is_number() || !std::isfinite(t.get<double>()) || t.get<double>() < 0 || t.get<double>() > 600)
            falha(file, "tempoPorFases[" + std::to_string(i) + "]", "seconds from 0 to 600");
        c.tempoPorFases.push_back(t.get<float>());
    }
    if (c.tempoPorFases.size() < size_t(c.quantidadeFases))
        falha(file, "tempoPorFases", "at least " + std::to_string(c.quantidadeFases) + " entries (one per phase)");
    const json& objetos = exigir(j, "objetos", file, "a list of pieces");
    if (!objetos.is_array()) falha(file, "objetos", "a list of pieces");
    for (size_t i = 0; i < objetos.size(); ++i) {
        const json& o = objetos[i];
        const std::string nome = "objetos[" + std::to_string(i) + "].";
        if (!o.is_object()) falha(file, "objetos[" + std::to_string(i) + "]", "an object");
        Peca p;
        p.faseAtivar = inteiro(o, "faseAtivar", file, -1, 1000, 0, true);
        p.faseDesativar = inteiro(o, "faseDesativar", file, -1, 1000, -1, false);
        if (o.contains("visivel")) {
            if (!o["visivel"].is_boolean()) falha(file, nome + "visivel", "true or false");
            p.visivel = o["visivel"].get<bool>();
        }
        p.posicao = par(o, "posicao", file, 2000, {0, 0});
        p.tamanho = par(o, "tamanho", file, 4000, {100, 100});
        if (p.tamanho.x <= 0 || p.tamanho.y <= 0) falha(file, nome + "tamanho", "a positive width and height");
        if (o.contains("sprite")) {
            if (!o["sprite"].is_string()) falha(file, nome + "sprite", "a sprite name");
            p.sprite = o["sprite"].get<std::string>();
        }
        if (o.contains("esticar")) {
            if (!o["esticar"].is_boolean()) falha(file, nome + "esticar", "true or false");
            p.esticar = o["esticar"].get<bool>();
        }
        if (o.contains("painel")) {
            if (!o["painel"].is_boolean()) falha(file, nome + "painel", "true or false");
            p.painel = o["painel"].get<bool>();
        }
        p.cor = cor(o, "cor", file, p.painel ? estilo::painel() : engine::Color::white());
        if (o.contains("textos")) {
            const json& t = o["textos"];
            if (!t.is_array() || t.size() != 3) falha(file, nome + "textos", "three texts (pt, en, es)");
            for (size_t k = 0; k < 3; ++k) {
                if (!t[k].is_string()) falha(file, nome + "textos", "three texts (pt, en, es)");
                p.textos[k] = t[k].get<std::string>();
            }
        }
        p.tamanhoFonte = numero(o, "tamanhoFonte", file, 16, 300, 56);
        if (o.contains("titulo")) {
            if (!o["titulo"].is_boolean()) falha(file, nome + "titulo", "true or false");
            p.titulo = o["titulo"].get<bool>();
        }
        p.tempoDelay = numero(o, "tempoDelay", file, 0.001f, 5, 0.035f);
        if (o.contains("alinhar")) {
            const json& a = o["alinhar"];
            const std::string v = a.is_string() ? a.get<std::string>() : "";
            if (v == "esquerda") p.alinhamento = engine::Label::Align::Left;
            else if (v == "direita") p.alinhamento = engine::Label::Align::Right;
            else if (v == "centro") p.alinhamento = engine::Label::Align::Center;
            else falha(file, nome + "alinhar", "\"esquerda\", \"centro\" or \"direita\"");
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

void montarCartaoDoModelo(engine::GameObject& raiz, const nlohmann::json& registro, const std::string& arquivo) {
    static const nlohmann::json vazio = nlohmann::json::object();
    const auto& v = registro.is_object() && registro.contains("values") ? registro["values"] : vazio;
    montarCartao(raiz, CartaoHistoria::fromJson(v, arquivo));
}

void montarCartao(engine::GameObject& raiz, const CartaoHistoria& c) {
    engine::Scene& cena = raiz.scene();
    if (!raiz.getComponent<engine::UiRect>())
        raiz.addComponent<engine::UiRect>(engine::Vec2{0, 0}, engine::Vec2{engine::kCanvasWidth, engine::kCanvasHeight});
    auto& card = raiz.addComponent<VictoryCard>();
    card.cenaInicial = c.cenaInicial;
    card.bossAtual = c.bossAtual;
    card.tempoPorFases = c.tempoPorFases;
    card.quantidadeFases = c.quantidadeFases;
    for (size_t i = 0; i < c.objetos.size(); ++i) {
        const auto& p = c.objetos[i];
        engine::GameObject& o = elemento(cena, "Peca" + std::to_string(i), p.posicao, p.tamanho, &raiz);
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
        auto& peca = o.addComponent<ObjetoVictoryCard>();
        peca.faseAtivar = p.faseAtivar;
        peca.faseDesativar = p.faseDesativar;
        card.objetos.push_back(engine::refOf(&peca));
        o.setActive(p.visivel);
    }
}

} // namespace telas
