#include "app/Tipos.h"
#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "engine/SpriteStore.h"
#include "engine/TemplateLibrary.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

void escrever(const std::filesystem::path& p, const std::string& texto) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << texto;
}

struct Sobreposicao {
    testsupport::TempDir dados, pasta;
};

// A player's folder laid over the content covers the pictures too: a sprite of the
// same name replaces the shipped one, a new one joins them.
TEST(SobreposicaoSprites, ReplacesAndAddsSprites) {
    Sobreposicao s;
    escrever(s.pasta.path / "sprites" / "meus.txt",
             "o ink\n\nsprite coin 2x2 frames=1\noo\noo\nend\n\nsprite minha_moeda 2x2 frames=2\noooo\noooo\nend\n");
    auto eng = testsupport::motorTeste(s.dados.path, s.pasta.path, 1, true);
    const auto* moeda = eng->sprites().find("coin");
    ASSERT_NE(moeda, nullptr);
    EXPECT_EQ(moeda->sprite->frames, 1);
    EXPECT_EQ(moeda->sprite->frameWidth, 2);
    ASSERT_NE(eng->sprites().find("minha_moeda"), nullptr);
    EXPECT_NE(eng->sprites().find("chest"), nullptr); // the shipped ones stay
}

TEST(SobreposicaoSprites, ABrokenSpriteIsRefusedNamingItsFile) {
    Sobreposicao s;
    escrever(s.pasta.path / "sprites" / "quebrado.txt", "o ink\n\nsprite coin 2x2 frames=1\noo\n");
    try {
        testsupport::motorTeste(s.dados.path, s.pasta.path, 1, true);
        FAIL() << "a sprite with missing rows was accepted";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("quebrado.txt"), std::string::npos) << e.what();
    }
}

// A reference to a sprite or frame that does not exist is refused when the record
// is loaded, not drawn as nothing.
TEST(SobreposicaoSprites, AReferenceToNothingIsRefusedAtLoad) {
    const struct {
        const char* sprite;
        const char* problema;
    } casos[] = {{"nope:99", "sprite 'nope' does not exist"}, {"coin:99", "has only"}};
    for (const auto& c : casos) {
        Sobreposicao s;
        escrever(s.pasta.path / "Templates" / "Moeda.json",
                 std::string(R"({ "kind": "Item", "name": "Moeda", "tag": "Coin", "sprite": ")") + c.sprite + "\" }");
        auto eng = testsupport::motorTeste(s.dados.path, s.pasta.path, 1, true);
        app::registrarTipos(eng->templates());
        try {
            eng->templates().get("Templates/Moeda");
            FAIL() << c.sprite << " was accepted";
        } catch (const engine::ContentError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("field 'sprite'"), std::string::npos) << m;
            EXPECT_NE(m.find(c.problema), std::string::npos) << m;
        }
    }
}

} // namespace
