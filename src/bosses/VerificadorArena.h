#pragma once
#include <string>
#include <vector>

#include "stage/ArteEstagio.h"
#include "stage/EstagioBoss.h"

// Whether a boss record that reads well can also be won and left: it places a boss,
// its victory card is a boss's card, its vault level is one the vault table has,
// and its fragment flags unlock that boss's fragment (the save sets only the first
// true one). Plus the sprites and templates it names. --check-content and the
// arena's load run this same pass; `arquivo` names the record in every line.
std::vector<std::string> problemasArena(const EstagioBoss& b, const std::string& arquivo, const VerificaModelo& modelo);
