/*
 * Checks the damage number and the rising effect by building them from templates in a small engine
 * and stepping it by hand. Mundo supplies that engine together with a temporary overlay directory,
 * where a test can write its own template records before asking for them. The tests cover the
 * choice of picture, the distance, fading and lifetime of the rise, and the error text for
 * malformed records. Times are counted in steps of a sixtieth of a second.
 */
#include "monsters/NumeroDano.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLibrary.h"
#include "monsters/EfeitoSubindo.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>

namespace {

// The directory is declared before the engine so that it is destroyed after it; the engine is
// given its path.
struct Mundo {
    testsupport::TempDir overlay;
    std::unique_ptr<engine::Engine> eng;
    Mundo() {
        eng = testsupport::motorTeste({}, overlay.path);
        // Both kinds must be registered before a template of that kind is fetched or checked.
        eng->templates().registerKind("NumeroDano", NumeroDano::construir);
        eng->templates().registerKind("EfeitoSubindo", EfeitoSubindo::construir);
    }
    engine::GameObject& criar(const std::string& caminho, engine::Vec2 onde, float rotacao = 0) {
        return eng->scene().instantiate(eng->templates().get(caminho), onde, rotacao);
    }
};

} // namespace

TEST(NumeroDano, PictureByDamageAndVictim) {
    // Damage counts up to 4 and becomes damage minus 1, plus 4 when the victim is not the player.
    // So 9 on the player gives 3, and 2 on a monster gives 1 + 4 = 5. Zero or less has no picture
    // and gives -1.
    struct Caso {
        int dano;
        bool player;
        int indice;
    } casos[] = {{1, true, 0},  {4, true, 3}, {1, false, 4}, {4, false, 7},
                 {2, false, 5}, {9, true, 3}, {0, true, -1}, {-2, false, -1}};
    for (const auto& k : casos)
        EXPECT_EQ(NumeroDano::indiceNumero(k.dano, k.player), k.indice) << k.dano << " " << k.player;

    Mundo m;
    auto& o = m.criar("Templates/NumeroDano", {0, 0});
    auto* numero = o.getComponent<NumeroDano>();
    auto* r = o.getComponent<engine::SpriteRenderer>();
    numero->mudarDano(4, false);
    // Entries of numeros are written as "sprite:frame", so the renderer's two fields are joined
    // the same way. Damage 4 on a monster is entry 3 + 4 = 7.
    EXPECT_EQ(r->sprite + ":" + std::to_string(r->frame), numero->numeros[7]);
    numero->mudarDano(1, true);
    EXPECT_EQ(r->sprite + ":" + std::to_string(r->frame), numero->numeros[0]);
    EXPECT_TRUE(r->visible);
    numero->mudarDano(0, true);
    EXPECT_FALSE(r->visible);
}

TEST(NumeroDano, RisesAboutOneAndAQuarterUnitsThenIsGone) {
    Mundo m;
    auto& o = m.criar("Templates/NumeroDano", {3, 2});
    // A handle that turns false once the object is destroyed; it ends the loop below.
    auto vivo = o.self();
    o.getComponent<NumeroDano>()->mudarDano(2, true);
    float ultimoY = 2;
    uint8_t alfa = 255;
    int passos = 0;
    while (vivo && passos < 120) {
        // Position and alpha are read before each step, since the object may be gone after it.
        // They end up holding the values from just before the last step.
        ultimoY = o.transform.position().y;
        alfa = o.getComponent<engine::SpriteRenderer>()->tint.a;
        m.eng->step();
        ++passos;
    }
    EXPECT_FALSE(vivo);
    // Half a second is 30 steps; the tolerance accepts 28 to 32.
    EXPECT_NEAR(passos / 60.0, 0.5, 2.5 / 60);
    EXPECT_NEAR(ultimoY - 2, 1.25, 2.5 / 60 + 1e-4);
    EXPECT_LT(alfa, 40);
}

TEST(EfeitoSubindo, RisesAlongItsOwnAxisAtItsSpeed) {
    Mundo m;
    m.overlay.write("Templates/EfeitoTeste.json",
                    R"({ "kind": "EfeitoSubindo", "sprite": "fx_heal", "values": { "velocidade": 1.2 } })");
    auto& reto = m.criar("Templates/EfeitoTeste", {0, 0});
    auto& virado = m.criar("Templates/EfeitoTeste", {0, 0}, 90);
    m.eng->step();
    m.eng->step();
    // Two steps at 1.2 units a second: 1.2 * 2 / 60 = 0.04 units.
    const float d = 1.2f * 2 / 60;
    EXPECT_NEAR(reto.transform.position().y, d, 1e-5);
    EXPECT_NEAR(reto.transform.position().x, 0, 1e-5);
    // Turned a quarter to the left, "up" points along -x.
    EXPECT_NEAR(virado.transform.position().x, -d, 1e-5);
    EXPECT_NEAR(virado.transform.position().y, 0, 1e-5);
    auto vivo = reto.self();
    // Makes 42 steps in all, 0.7 seconds, by which time the effect must have removed itself.
    for (int i = 0; i < 40; ++i) m.eng->step();
    EXPECT_FALSE(vivo);
}

TEST(NumeroDano, BadRecordsNameTheFileAndTheField) {
    Mundo m;
    struct Caso {
        const char* arquivo;
        const char* registro;
        const char* campo;
    } casos[] = {
        {"Templates/N1.json", R"({ "kind": "NumeroDano" })", "values.numeros"},
        {"Templates/N2.json", R"({ "kind": "NumeroDano", "values": { "numeros": ["a:0", "a:1"] } })", "values.numeros"},
        {"Templates/N3.json", R"({ "kind": "NumeroDano", "values": { "numeros": ["a","a","a",3,"a","a","a","a"] } })",
         "values.numeros[3]"},
        {"Templates/E1.json", R"({ "kind": "EfeitoSubindo", "values": { "velocidade": "rapido" } })",
         "values.velocidade"},
        {"Templates/E2.json", R"({ "kind": "EfeitoSubindo" })", "values.velocidade"},
    };
    for (const auto& k : casos) {
        m.overlay.write(k.arquivo, k.registro);
        std::string caminho = k.arquivo;
        // Drops the five characters of ".json", as templates are asked for without it. Below,
        // substr(10) also drops "Templates/", so "Templates/N1.json" is looked for in the error as
        // "N1".
        caminho = caminho.substr(0, caminho.size() - 5);
        const std::string erro = m.eng->templates().check(caminho);
        EXPECT_NE(erro.find(caminho.substr(10)), std::string::npos) << erro;
        EXPECT_NE(erro.find(k.campo), std::string::npos) << erro;
    }
}
