#include "tutorial/HudTutorial.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "tutorial/LabirintoTutorial.h"

void HudTutorial::start() {
    jaChamouTutorial = false;
    if (engine::GameObject* o = scene().findByName("Labirinto")) model = o->ref<LabirintoTutorial>();
}

void HudTutorial::modificarBarraAdrenalina(int32_t quantidadeAdrenalina) {
    // A power-up can fill more than one unit at once: it still counts as the first.
    if (quantidadeAdrenalina >= 1 && !jaChamouTutorial) {
        jaChamouTutorial = true;
        if (LabirintoTutorial* lab = model.get()) lab->abrirCaixaDialogo(mensagemCarga);
    }
    Hud::modificarBarraAdrenalina(quantidadeAdrenalina);
}
