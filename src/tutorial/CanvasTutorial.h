#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include <cstdint>
#include <string>
#include <vector>

class LabirintoTutorial;
struct TabelaTextos;
enum class FormaControle : uint8_t;
namespace engine {
class RecordReader;
}

// A lesson box: pages of text written letter by letter, paged by a tap, a click,
// Enter or Space; Escape closes it at once. Past the last page it asks the stage
// to close it, which frees the hero.
class CanvasTutorial : public engine::Behaviour {
public:
    engine::Ref<LabirintoTutorial> model;
    int32_t numeroEtapas = 1;
    int32_t etapaAtual = 0;
    engine::Ref<engine::GameObject> setinhaContinuacao;
    std::vector<engine::Ref<engine::GameObject>> textos;
    // The way of steering the box was worded for: the player's last, when it opened.
    FormaControle forma{};

    void start() override;
    void update() override;
    // One press: finishes the page being written, or turns to the next one.
    void avancar();
    void fechar();

    // The template kind "CanvasTutorial": the box from its record's values
    // ("titulo" and "paginas" as keys of textos/tutorial, "mao" an optional swipe direction).
    static void construir(engine::GameObject& raiz, engine::RecordReader& registro);

    // The key of a text worded for a way of steering: `chave` followed by "Teclas",
    // "Toque" or "Mouse" when the table has one, else `chave` itself (worded for every way).
    static std::string chavePara(const TabelaTextos& tabela, const std::string& chave, FormaControle forma);

private:
    bool primeiroQuadro_ = true;
};
