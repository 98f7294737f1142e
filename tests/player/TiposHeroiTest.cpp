// Broken hero and effect records are refused with the file and the field.
#include "app/Tipos.h"
#include "engine/Engine.h"
#include "engine/TemplateLibrary.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>

using testsupport::TempDir;

// Each row puts one broken record into an overlay folder and asks the template library to check
// it; the returned message must name both the file and the culprit.
TEST(TiposHeroi, BrokenRecordsNameTheFileAndTheField) {
    struct Caso {
        const char* caminho;
        const char* registro;
        // Text the message has to contain: the field path, the name of the missing template, or a
        // whole phrase.
        const char* campo;
    };
    const Caso casos[] = {
        {"Templates/Player", R"({"kind": "Player", "values": {"spriteDirecoes": ["a", "b", "c"]}})",
         "values.spriteDirecoes"},
        {"Templates/Player", R"({"kind": "Player", "values": {"efeitosIdle": [3]}})", "values.efeitosIdle"},
        {"Templates/Player", R"({"kind": "Player", "values": {"efeitosIdle": ["a", "b", "c"]}})", "values.efeitosIdle"},
        {"Templates/Player", R"({"kind": "Player", "values": {"aura": "hero_aura"}})", "values.aura"},
        {"Templates/Player", R"({"kind": "Player", "values": {"ganharNivel": 1}})", "values.ganharNivel"},
        {"Templates/Player", R"({"kind": "Player", "values": {"danoRecebido": "Templates/NaoExiste"}})", "NaoExiste"},
        {"Templates/Player", R"({"kind": "Player", "values": []})", "values"},
        {"Templates/Player", R"({"kind": "Player", "animation": "animations/hero"})", "field 'sprite': missing"},
        {"Templates/Player", R"({"kind": "Player", "sprite": "hero_idle_up"})", "field 'animation': missing"},
        {"Templates/EfeitoCura", R"({"kind": "Efeito", "values": {"duracao": -1}})", "values.duracao"},
        {"Templates/EfeitoCura", R"({"kind": "Efeito", "values": {"velocidade": "rapido"}})", "values.velocidade"},
        {"Templates/Espinho", R"({"kind": "Armadilha", "values": {"som": false}})", "values.som"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.registro);
        // Fresh folders for each row, and an engine built on them, so no record or cached result
        // from the row before can answer.
        TempDir overlay, dados;
        overlay.write(std::string(c.caminho) + ".json", c.registro);
        engine::Engine eng(testsupport::configuracaoTeste(dados.path, overlay.path));
        app::registrarTipos(eng.templates());
        const std::string problema = eng.templates().check(c.caminho);
        // The message is searched for the bare file name, so its folder may be printed in any
        // form: "Templates/Player" is cut after the slash and becomes "Player.json".
        const std::string arquivo = std::string(c.caminho).substr(std::string(c.caminho).find('/') + 1) + ".json";
        // An empty message fails both searches, because neither text is empty.
        EXPECT_NE(problema.find(arquivo), std::string::npos) << problema;
        EXPECT_NE(problema.find(c.campo), std::string::npos) << problema;
    }
}
