#pragma once
#include <string>

namespace engine {
class Scene;
}

// The least sizes a screen shows now, in CSS pixels (points) of the output the
// engine draws on: the smallest line of text and the smallest drawn button, each
// with the object that has it. Hidden objects do not count.
struct MedidasTela {
    float menorTexto = 0; // line height; 0 without text
    std::string objetoTexto;
    float botaoLargura = 0, botaoAltura = 0; // the button whose shorter side is least; 0 without one
    std::string objetoBotao;
    int botoes = 0;

    static MedidasTela medir(const engine::Scene& cena);
    // One line: "ui: text >= 15.3 css px ('Nome'), buttons >= 48.0x44.2 css px ('Botao') of 5".
    std::string linha() const;
};
