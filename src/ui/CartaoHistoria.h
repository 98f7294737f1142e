#pragma once
#include "engine/Math.h"
#include "engine/Ui.h"
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
class RecordReader;
class Scene;
} // namespace engine

// An authored card (content/Historia/<name>.json): its phases and its pieces. A piece
// is a picture (a sprite, or a plain panel) and/or a text in the three languages,
// written letter by letter when its phase shows it.
struct CartaoHistoria {
    struct Peca {
        int faseAtivar = 0;
        int faseDesativar = 0;
        bool visivel = false; // shown before the first phase
        engine::Vec2 posicao;
        engine::Vec2 tamanho{100, 100};
        std::string sprite;   // "name" or "name:frame"
        bool esticar = false; // fill the rect exactly (tiles laid edge to edge)
        engine::Color cor = engine::Color::white();
        bool painel = false;               // a filled panel with the border instead of a picture
        std::array<std::string, 3> textos; // empty: no text
        float tamanhoFonte = 56;
        bool titulo = false;
        engine::Label::Align alinhamento = engine::Label::Align::Center;
        float tempoDelay = 0.035f;
    };

    bool cenaInicial = true;
    int bossAtual = 0;
    std::vector<float> tempoPorFases;
    int quantidadeFases = 0;
    std::vector<Peca> objetos;

    // Needs at least one phase and a wait for each; pieces inside the canvas.
    static CartaoHistoria fromJson(const nlohmann::json& j, const std::string& file);
    static CartaoHistoria ler(engine::RecordReader& registro);
};

namespace telas {

// Builds the card as a scene object with a VictoryCard and one child per piece.
engine::GameObject& construirCartao(engine::Scene& cena, const CartaoHistoria& cartao);
// The same onto an object being made (a full-canvas rect, the card, its pieces).
void montarCartao(engine::GameObject& raiz, const CartaoHistoria& cartao);
// A template kind for cards authored as templates: the card's fields under "values".
void montarCartaoDoModelo(engine::GameObject& raiz, engine::RecordReader& registro);

} // namespace telas
