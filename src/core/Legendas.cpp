/*
 * Passes a sound on to the single registered listener, rereading the captions option on each call.
 */
#include "core/Legendas.h"
#include "core/Preferencias.h"

namespace legendas {

namespace {
Ouvinte gOuvinte = nullptr;
} // namespace

void definirOuvinte(Ouvinte ouvinte) { gOuvinte = ouvinte; }

void soar(Som som, engine::Vec2 mundo) {
    if (gOuvinte && pref::legendas()) gOuvinte(som, mundo);
}

} // namespace legendas
