#pragma once
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "progress/DadosPartida.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include "ui/HudLayout.h"
#include "ui/MenuPausa.h"
#include <memory>

// A headless engine with a built HUD and fresh run data.
struct HudNaCena {
    testsupport::TempDir dados_;
    std::unique_ptr<engine::Engine> eng;
    Hud* hud = nullptr;

    explicit HudNaCena(bool arte = false) {
        eng = testsupport::motorTeste(dados_.path, {}, 7, arte);
        DadosPartida::zerarDados();
        hud = &construirHud(eng->scene());
        eng->step();
    }
    DadosPartida& dados() { return DadosPartida::Instance(); }
    void passos(int n) {
        for (int i = 0; i < n; ++i) eng->step();
    }
    // Steps until `segundos` of game time have gone by since this call.
    void esperar(double segundos) {
        const double fim = eng->clock().time() + segundos;
        while (eng->clock().time() < fim) eng->step();
    }
};
