#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Ui.h"
#include <cstdint>
#include <string>
#include <vector>

// Writes the text of the chosen language letter by letter into the label on its
// object. Inside a text, backslash + n stands for a line break, and "¬" marks where
// the objects of itemAparecer appear (it is never shown). Positions count
// characters (code points), not bytes, so accented letters are revealed whole.
class Typewriter : public engine::Behaviour {
public:
    std::string textoCompleto;
    float tempoDelay = 0.05f;
    bool completou = false;
    int32_t posicaoAtual = 0;
    std::vector<std::string> textosIdiomas = std::vector<std::string>(4);
    int32_t idioma = 1;
    engine::Ref<engine::Label> texto;
    engine::RoutineHandle escrita;
    std::vector<engine::Ref<engine::GameObject>> itemAparecer;
    std::vector<engine::Ref<engine::GameObject>> itemSumir;

    void start() override;
    engine::Routine escrever();
    void completar();
    void mudarIdioma();

    // Every object tagged "Texto" in the scene (hidden ones too) takes the stored language.
    static void mudarIdiomaDeTodos(engine::Scene& cena);

    // Helpers on UTF-8 text, by code point.
    static size_t comprimento(const std::string& s);
    static std::string prefixo(const std::string& s, size_t caracteres);

private:
    void mostrar(const std::string& s);
    void mostrarItens();
    std::string textoDoIdioma() const;
};
