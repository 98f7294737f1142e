#include "ui/SplashScreen.h"
#include "core/Cenas.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "core/Transicao.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "online/GooglePlayServices.h"

void SplashScreen::start() {
    auto& eng = engine::Engine::current();
    if (int v = pref::volumeSplash(); v != pref::kNaoDefinido) eng.audio().setVolume(v != 0 ? 1.0f : 0.0f);
    if (pref::idiomaSplash() == pref::kNaoDefinido) pref::definir(pref::kIdioma, telas::idiomaDoDispositivo());
    GooglePlayServices::logar();
    invokeRealtime("mudarTela", kEspera, [this] { mudarTela(); });
}

void SplashScreen::mudarTela() { telas::irDireto(cenas::kHistoria); }
