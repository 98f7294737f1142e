/*
 * Writes an arena record to an overlay folder, starts an engine on it, and builds the boss scene
 * for the stage number given. Tests then advance the game in steps and look at the controller, the
 * hero or a bomber through the plain pointers kept here.
 */
#pragma once
// The boss stage scene built for real, with the shipped bomber arena or one laid over it.
#include "app/CenaBoss.h"
#include "app/Tipos.h"
#include "bosses/Bomberman.h"
#include "bosses/LabirintoBoss.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace testsupport {

// The shipped arena with its placement text replaced (empty: as shipped).
inline nlohmann::json arenaBomber(const std::string& inimigos = "") {
    std::ifstream f(std::string(LABIRINTO_SOURCE_CONTENT) + "/LabirintoBoss/Bomberman.json");
    nlohmann::json j = nlohmann::json::parse(f);
    if (!inimigos.empty()) j["inimigos"] = inimigos;
    return j;
}

struct ArenaTeste {
    // Declared before the engine, so the folders are destroyed after it.
    TempDir overlay, data;
    std::unique_ptr<engine::Engine> eng;
    LabirintoBoss* lab = nullptr;
    Player* heroi = nullptr;

    explicit ArenaTeste(const nlohmann::json& rec = arenaBomber(), int numero = 9) {
        overlay.write("LabirintoBoss/Bomberman.json", rec.dump());
        eng = motorTeste(data.path, overlay.path, 5);
        app::registrarTipos(eng->templates());
        // The run data is one shared instance, so it is cleared first and the stage number set
        // afterwards, before the scene is built.
        DadosPartida::zerarDados();
        DadosPartida::Instance().estagioAtual = numero;
        app::construirCenaBoss(eng->scene());
        lab = eng->scene().findObjectOfType<LabirintoBoss>();
        heroi = eng->scene().findObjectOfType<Player>();
    }
    void segundos(float s) {
        // Sixty steps to a second, with the fraction dropped: 0.5 runs 30 steps, 0.01 runs none.
        for (int i = 0; i < int(s * 60); ++i) eng->step();
    }
    // Null both when the id has no object and when its object is not a Bomberman.
    Bomberman* bomber(int id) const {
        engine::GameObject* o = lab->personagem(id);
        return o ? o->getComponent<Bomberman>() : nullptr;
    }
};

} // namespace testsupport
