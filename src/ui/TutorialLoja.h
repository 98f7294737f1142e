#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include <cstdint>
#include <vector>

class Loja;
class Typewriter;

// A paged message box of the shop introduction. A press (pointer, touch, Enter or
// Space) first finishes the page being written, then turns to the next one; the
// last page waits for the box's button unless podeFechar lets a press close it.
class TutorialLoja : public engine::Behaviour {
public:
    int32_t numeroEtapas = 1;
    int32_t etapaAtual = 0;
    engine::Ref<engine::GameObject> setinhaContinuacao;
    std::vector<engine::Ref<Typewriter>> textos;
    bool podeFechar = false;
    engine::Ref<Loja> loja;
    // The box's button, shown once the last page is written.
    engine::Ref<engine::GameObject> botao;

    void start() override;
    void update() override;

    // What one press does: finish the page, turn to the next, or close when allowed.
    void avancar();
    // The box's button is showing: its last page is written.
    bool botaoVisivel() const { return botao && botao->activeSelf(); }

    void abrirPopUpCompra();
    void comprarItem();
    void abrirLoja();
    // Closes a box that only tells something (the refusal of the guided purchase).
    void entendido();

private:
    void mostrarEtapa(int32_t etapa);
    bool ultimaEscrita() const;
    void fechar();
};
