#pragma once
#include <string>

#include "progress/SaveSystem.h"

// The player's line for something the save system has to say, in a language
// (0 Portuguese, 1 English, any other Spanish).
std::string textoAvisoSave(const SaveNotice& aviso, int idioma);

// Hands what the save system and the stored settings have to say since the last
// call to the pop-up, in the stored language, and to standard error. A failed write
// is told once per engine. Cheap when there is nothing: the program calls it after
// every frame. Returns whether a line was shown.
bool relatarAvisosNovos();

// Hands what the save system has to say to the pop-up, in the stored language
// ("Idioma"). Called by the program after each scene load. The first call with a
// data folder also reads the save file and the death log once, so a damaged one
// is repaired and reported at start rather than when a screen first needs it.
void mostrarAvisosPendentes();
