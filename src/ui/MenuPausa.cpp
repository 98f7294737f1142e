/*
 * Drives the pause panel: mostrar opens it, and the continue and menu buttons are the two ways
 * out. The engine volume is 0 when muted, 0.5 behind the panel and 1 after it, while the stored
 * preference only tells on from off. mostrar leaves the clock alone, but both ways out set the
 * time scale to 1.
 */
#include "ui/MenuPausa.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "core/Transicao.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "progress/DadosPartida.h"
#include <string>

// A missing "Volume" means sound on, the way a fresh installation starts.
namespace {
int volumeGuardado() { return pref::volumePausa(); }
} // namespace

void MenuPausa::mostrarSom(int indice) {
    if (!botaoSom) return;
    const engine::SpriteRef& visual = statusSom[indice > 0 ? 1 : 0];
    botaoSom->sprite = visual.name;
    botaoSom->frame = visual.frame;
}

void MenuPausa::mostrar() {
    auto& eng = engine::Engine::current();
    gameObject().setActive(true);
    const int v = volumeGuardado();
    mostrarSom(v);
    if (v > 0) eng.audio().setVolume(0.5f);
    const DadosPartida& dados = DadosPartida::Instance();
    if (moedasCofre)
        moedasCofre->text = std::to_string(dados.arquivoSave.moedas) + "/" + std::to_string(dados.maximoNoCofre);
    if (quantidadeAnima) quantidadeAnima->text = std::to_string(dados.quantidadeAnima);
    if (botaoInicial) eng.ui().focus(botaoInicial);
}

void MenuPausa::botaoContinuar() {
    auto& eng = engine::Engine::current();
    gameObject().setActive(false);
    eng.clock().timeScale = 1;
    // A volume of 0 means the sound is muted and must stay so; the panel's 0.5 goes back to 1.
    if (eng.audio().volume() > 0) eng.audio().setVolume(1);
}

void MenuPausa::btnAlterarSom() {
    auto& eng = engine::Engine::current();
    if (volumeGuardado() != 0) {
        eng.audio().setVolume(0);
        pref::definir(pref::kVolume, 0);
        mostrarSom(0);
    } else {
        // Half volume, because the panel is still open; leaving it raises this to 1.
        eng.audio().setVolume(0.5f);
        pref::definir(pref::kVolume, 1);
        mostrarSom(1);
    }
}

void MenuPausa::botaoRetornarMenu() {
    auto& eng = engine::Engine::current();
    if (eng.audio().volume() > 0) eng.audio().setVolume(1);
    DadosPartida::zerarDados();
    // The clock belongs to the engine, not to this scene, so it is set running before the menu
    // loads.
    eng.clock().timeScale = 1;
    telas::irViaLoading(cenas::kMenu);
}
