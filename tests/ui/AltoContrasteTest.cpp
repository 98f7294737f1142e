// High contrast: every text of the menus and screens at 7:1 or more against what it
// is written on, by the contrast ratio of relative luminances.
#include "TelasFixture.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "ui/Estilo.h"
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Linearises each 8-bit channel before weighting it. The weights add up to 1, so black gives 0 and
// white gives 1. Alpha plays no part, so callers have to leave out see-through colours themselves.
double luminancia(engine::Color c) {
    auto lin = [](uint8_t v) {
        const double x = v / 255.0;
        // Dark channels take the straight segment and the rest the power curve: 10 / 255 is about
        // 0.039 and is divided by 12.92, while 11 / 255 is about 0.043 and goes through pow.
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contraste(engine::Color a, engine::Color b) {
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST(AltoContraste, EveryTextStyleStandsAtSevenToOneOnItsBackgroundAndTheUsualLookIsKept) {
    Telas t;
    pref::definir(pref::kAltoContraste, 1);
    for (const auto& par : estilo::kParesTexto) EXPECT_GE(contraste(par.texto(), par.fundo()), 7.0) << par.nome;
    // Off, the screens keep their colours.
    pref::definir(pref::kAltoContraste, 0);
    EXPECT_EQ(estilo::texto().r, 0xff);
    EXPECT_EQ(estilo::texto().b, 0xc4);
    EXPECT_EQ(estilo::botao().g, 0x41);
    EXPECT_LT(contraste(estilo::textoSuave(), estilo::painel()), 7.0)
        << "the usual soft text is the reason for the mode";
}

// Each label of each screen (and of the HUD) against the nearest panel drawn under it (a filled rect
// of an ancestor, else the screen's background). Labels on pictures are left to
// their picture's own dark ground.
TEST(AltoContraste, EveryLabelOfTheMenusStandsAtSevenToOneOnItsPanel) {
    const struct {
        const char* nome;
        int cena;
    } telas[] = {{"menu", cenas::kMenu},
                 {"stage select", cenas::kSelecaoFases},
                 {"game over", cenas::kGameOver},
                 {"shop", cenas::kLoja},
                 {"death log", cenas::kRegistroMortes},
                 {"credits", cenas::kCreditos},
                 {"stage, its HUD and pause panel", cenas::kEstagio},
                 {"bomber's arena", cenas::kBoss},
                 {"splash", cenas::kSplash},
                 {"opening story", cenas::kHistoria},
                 {"tutorial", cenas::kTutorial},
                 {"closing credits", cenas::kCreditosFinais}};
    std::vector<std::string> faltas;
    int medidos = 0;
    for (const auto& tela : telas) {
        Telas t;
        // Set before the load, so the screen is built with the mode already on.
        pref::definir(pref::kAltoContraste, 1);
        pref::definir(pref::kPassouTutorial, 1);
        pref::definir(pref::kTutorial2, 1);
        t.carregar(tela.cena);
        t.passos(2);
        engine::Color tela_fundo = estilo::fundo();
        // A camera's background replaces the style's default; with several cameras the last one in
        // the list counts.
        for (auto& o : t.cena().objects())
            if (auto* c = o->getComponent<engine::Camera>()) tela_fundo = c->background;
        for (auto& op : t.cena().objects()) {
            engine::GameObject& o = *op;
            auto* l = o.getComponent<engine::Label>();
            if (o.destroyed() || !l || l->text.empty() || l->color.a == 0) continue;
            engine::Color fundo = tela_fundo;
            bool sobreImagem = false;
            // The walk starts at the label's own object, so an image beside the label counts as
            // its ground. Images with alpha below 128 are passed over as too faint, and the first
            // one at 128 or more ends the search, whether it is a picture or a plain fill.
            for (engine::GameObject* a = &o; a; a = a->transform.parent()) {
                auto* img = a->getComponent<engine::Image>();
                if (!img || img->color.a < 128) continue;
                if (!img->sprite.empty()) sobreImagem = true;
                else fundo = img->color;
                break;
            }
            if (sobreImagem) continue;
            ++medidos;
            const double r = contraste(l->color, fundo);
            if (r < 7.0) {
                std::ostringstream os;
                os << tela.nome << ": '" << o.name << "' \"" << l->text << "\" " << r << ":1";
                faltas.push_back(os.str());
            }
        }
    }
    // Without this floor, screens that built no labels would leave the list of faults empty and
    // the test would pass having measured nothing.
    EXPECT_GT(medidos, 20);
    for (const auto& f : faltas) ADD_FAILURE() << f;
}
