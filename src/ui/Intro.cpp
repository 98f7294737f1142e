/*
 * Leaves for the menu scene when Escape is pressed or pularCena is called.
 */
#include "ui/Intro.h"
#include "core/Cenas.h"
#include "core/Transicao.h"
#include "engine/Engine.h"

void Intro::update() {
    if (engine::Engine::current().input().pressed(engine::Key::Escape)) pularCena();
}

void Intro::pularCena() { telas::irDireto(cenas::kMenu); }
