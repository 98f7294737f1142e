/*
 * Builds the opening screen: backdrop, a pair of music tracks, logo, subtitle and a row of five
 * animated figures. Without the logo sprite the name is written out in the title font instead.
 */
#include "app/CenaTelas.h"
#include "engine/Scene.h"
#include "ui/AnimacaoImagem.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/SplashScreen.h"
#include "ui/TrilhasMusica.h"

namespace app {

void construirCenaSplash(engine::Scene& cena) {
    // First, so the language is settled before any text starts.
    cena.createObject("SplashScreen").addComponent<SplashScreen>();
    telas::fundoDeTela(cena);
    trilhas::colocarMusicaDupla(cena, trilhas::kAbertura, trilhas::kHistoria);

    if (telas::temSprite("ui_logo")) {
        telas::imagem(cena, "Logo", {0, 200}, {1400, 420}, "ui_logo");
    } else {
        auto& logo = telas::rotulo(cena, "Logo", {0, 210}, {1800, 260}, "LABIRINTO", 230);
        logo.font = engine::Label::Font::Title;
        logo.color = estilo::titulo();
    }
    auto& sub =
        telas::rotuloTraduzido(cena, "Subtitulo", {0, -10}, {1600, 90}, "splash", "subtitulo", estilo::kFonteSubtitulo);
    sub.color = estilo::destaque();

    // The hero and the maze's dwellers, as they look on the board.
    const struct {
        const char* sprite;
        int quadros;
    } elenco[] = {{"scaly_walk_down", 4},
                  {"slime_walk_down", 4},
                  {"hero_idle_down", 2},
                  {"golem_walk_down", 4},
                  {"balzur_walk_down", 4}};
    // The count has to match the table above. The figures stand 230 apart around the middle one,
    // at x = -460, -230, 0, 230 and 460.
    for (int i = 0; i < 5; ++i) {
        auto& img = telas::imagem(cena, elenco[i].sprite, {float(i - 2) * 230, -250}, {200, 250}, elenco[i].sprite);
        auto& anima = img.gameObject().addComponent<AnimacaoImagem>();
        anima.quadros = elenco[i].quadros;
        // Index 2 is the hero's place in the table, so moving that row means changing this test.
        // Two frames at 0.5 make a cycle of 1.0, against 0.72 for four at 0.18.
        anima.tempoQuadro = i == 2 ? 0.5f : 0.18f;
    }
}

} // namespace app
