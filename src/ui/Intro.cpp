#include "ui/Intro.h"
#include "engine/Engine.h"
#include "ui/Cenas.h"
#include "ui/Transicao.h"

void Intro::update() {
    if (engine::Engine::current().input().pressed(engine::Key::Escape)) pularCena();
}

void Intro::pularCena() { telas::irDireto(cenas::kMenu); }
