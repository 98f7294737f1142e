#pragma once
#include <string>

// One-line notices for the player, from layers below the screens (the games
// service's unlocks). The screens register how a line is shown; until they do, a
// line is dropped.
namespace avisos {

using Exibidor = void (*)(const std::string& texto);

void definirExibidor(Exibidor exibidor);
void mostrar(const std::string& texto);

} // namespace avisos
