/*
 * Does its setup once in start, then leaves the scene change to a real-time timer.
 */
#include "ui/SplashScreen.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "core/Transicao.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "online/GooglePlayServices.h"

void SplashScreen::start() {
    auto& eng = engine::Engine::current();
    // An unset preference leaves the volume alone; otherwise it becomes full or mute.
    if (int v = pref::volumeSplash(); v != pref::kNaoDefinido) eng.audio().setVolume(v != 0 ? 1.0f : 0.0f);
    pref::guardarIdiomaDoDispositivoSeFaltar();
    GooglePlayServices::logar();
    invokeRealtime("mudarTela", kEspera, [this] { mudarTela(); });
}

void SplashScreen::mudarTela() { telas::irDireto(cenas::kHistoria); }
