/*
 * Builds the revive panel as a tree of scene objects: a backdrop, a box on it, and in the box a
 * title, a count and two buttons. Language, text scale, contrast and the number left are read once
 * while building, so a later change to them does not reach a panel already built. The root comes
 * back inactive, and the caller activates it when it is needed. A press travels from the button's
 * onClick to the owner held in ref.
 */
#include "ui/PainelAnima.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "progress/DadosPartida.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include <algorithm>
#include <array>
#include <string>

namespace {

using engine::Color;
using engine::GameObject;

struct TextosAnima {
    const char* titulo;
    const char* restantes;
    const char* reviver;
    const char* desistir;
};

const TextosAnima& textos() {
    // Rows must stay in the order telas::indiceDoIdioma counts in (Portuguese, English, Spanish),
    // since its result indexes them directly.
    static const std::array<TextosAnima, 3> porIdioma{{
        {"Você caiu!", "Animas restantes: ", "Reviver", "Desistir"},
        {"You fell!", "Animas left: ", "Revive", "Give up"},
        {"¡Has caído!", "Animas restantes: ", "Revivir", "Rendirse"},
    }};
    return porIdioma[telas::indiceDoIdioma(pref::idiomaTextos())];
}

GameObject& elemento(engine::Scene& s, const char* nome, engine::Vec2 pos, engine::Vec2 tam, GameObject* pai) {
    GameObject& o = s.createObject(nome, pai);
    o.addComponent<engine::UiRect>(pos, tam);
    return o;
}

GameObject& botao(engine::Scene& s, const char* nome, const char* texto, engine::Vec2 pos, Color cor, GameObject* pai) {
    GameObject& b = elemento(s, nome, pos, {440, telas::tocavel(120)}, pai);
    auto& face = b.addComponent<engine::Image>();
    face.color = cor;
    face.borderColor = Color::hex(0x07060d);
    face.borderWidth = 12;
    auto& l = b.addComponent<engine::Label>(texto, 54);
    l.shadow = Color::hex(0x07060d);
    b.addComponent<engine::Button>();
    return b;
}

} // namespace

GameObject& construirPainelAnima(engine::Scene& s, engine::Ref<DonoPainelAnima> ref) {
    const TextosAnima& t = textos();
    GameObject& fundo = elemento(s, "PainelAnima", {0, 0}, {1920, 1080}, nullptr);
    fundo.getComponent<engine::UiRect>()->fillParent();
    fundo.addComponent<engine::Image>().color = Color::hex(0x07060d, 170);
    // Keeps 40 units of the canvas free when it is narrower than 1080: a canvas 1000 wide gives a
    // box of 960, one of 1920 the full 1040.
    const float larguraCaixa = std::min(1040.0f, engine::canvasSize().x - 40);
    GameObject& painel = elemento(s, "Caixa", {0, 0}, {larguraCaixa, 560}, &fundo);
    auto& img = painel.addComponent<engine::Image>();
    img.color = Color::hex(0x1c1a2b);
    img.borderColor = Color::hex(0x07060d);
    img.borderWidth = 12;
    GameObject& titulo = elemento(s, "Titulo", {0, 170}, {larguraCaixa - 80, 120 * engine::textScale()}, &painel);
    auto& lt = titulo.addComponent<engine::Label>(t.titulo, 92);
    lt.font = engine::Label::Font::Title;
    lt.color = Color::hex(0xffe9a8);
    lt.shadow = Color::hex(0x07060d);
    // The number is written into the text here: with quantidadeAnima at 2 the English label reads
    // "Animas left: 2".
    GameObject& conta = elemento(s, "quantidadeAnima", {0, 40}, {960, 80}, &painel);
    conta
        .addComponent<engine::Label>(
            std::string(t.restantes) + std::to_string(DadosPartida::Instance().quantidadeAnima), 50)
        .color = Color::hex(0xd8d4f0);
    // Its green is under 7:1 with white: high contrast takes the darker primary one.
    const Color verde = pref::altoContraste() ? estilo::primario() : Color::hex(0x3b6e4f);
    // The two buttons sit 500 apart and are 440 wide, which leaves 60 units between them.
    GameObject& reviver = botao(s, "botaoReviver", t.reviver, {-250, -150}, verde, &painel);
    GameObject& desistir = botao(s, "botaoDesistir", t.desistir, {250, -150}, Color::hex(0x6e3b3b), &painel);
    // The panel opens by itself at the hero's death: Enter answers at once.
    reviver.getComponent<engine::Button>()->autoFocus = true;
    // The callback outlives this function, so it captures the Ref by value; once that Ref tests
    // empty, a press does nothing.
    reviver.getComponent<engine::Button>()->onClick = [ref] {
        if (ref) ref->usarAnima();
    };
    desistir.getComponent<engine::Button>()->onClick = [ref] {
        if (ref) ref->recusarAnima();
    };
    fundo.setActive(false);
    return fundo;
}
