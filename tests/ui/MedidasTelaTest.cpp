/*
 * Builds a small scene of two labels and two buttons by hand and checks that measuring it names
 * the smallest text and the smallest button shown, with their sizes in CSS pixels.
 */
#include "ui/MedidasTela.h"
#include "TelasFixture.h"
#include "core/Cenas.h"
#include <gtest/gtest.h>

// The least text and button of a screen, in CSS pixels of a phone held upright
// (390 x 844 at 3 output pixels each): a canvas unit is 1170 / 1080 / 3 of one.
TEST(MedidasTela, TheLeastTextAndButtonInCssPixels) {
    Telas t(true, 1170, 2532, 3);
    engine::Scene& cena = t.cena();
    // About 0.361, so the 30-unit text comes to 10.83 CSS pixels and the 300 x 100 button to 108.3
    // x 36.1, the same figures the summary line must print.
    const float css = 1170.0f / 1080.0f / 3.0f;
    engine::GameObject& texto = cena.createObject("Miudo");
    texto.addComponent<engine::UiRect>(engine::Vec2{0, 0}, engine::Vec2{400, 60});
    texto.addComponent<engine::Label>("abc", 30.0f);
    engine::GameObject& grande = cena.createObject("Grande");
    grande.addComponent<engine::UiRect>(engine::Vec2{0, 200}, engine::Vec2{400, 100});
    grande.addComponent<engine::Label>("abc", 60.0f);
    engine::GameObject& botao = cena.createObject("Pequeno");
    botao.addComponent<engine::UiRect>(engine::Vec2{0, -200}, engine::Vec2{300, 100});
    botao.addComponent<engine::Button>();
    // Smaller than the visible button on both sides: if inactive objects were counted, this one
    // would take the name and both sizes, and the count would be 2.
    engine::GameObject& oculto = cena.createObject("Oculto");
    oculto.addComponent<engine::UiRect>(engine::Vec2{0, -400}, engine::Vec2{20, 20});
    oculto.addComponent<engine::Button>();
    oculto.setActive(false);

    const MedidasTela m = MedidasTela::medir(cena);
    EXPECT_EQ(m.objetoTexto, "Miudo");
    EXPECT_NEAR(m.menorTexto, 30 * css, 0.01f);
    EXPECT_EQ(m.objetoBotao, "Pequeno") << "a hidden button is not drawn";
    EXPECT_NEAR(m.botaoLargura, 300 * css, 0.01f);
    EXPECT_NEAR(m.botaoAltura, 100 * css, 0.01f);
    EXPECT_EQ(m.botoes, 1);
    EXPECT_NE(m.linha().find("buttons >= 108.3x36.1 css px ('Pequeno') of 1"), std::string::npos) << m.linha();
}
