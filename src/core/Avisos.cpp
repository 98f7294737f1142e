/*
 * Hands notice lines to one registered function; registering another replaces it, nullptr drops
 * lines again.
 */
#include "core/Avisos.h"

namespace avisos {

namespace {
Exibidor gExibidor = nullptr;
} // namespace

void definirExibidor(Exibidor exibidor) { gExibidor = exibidor; }

void mostrar(const std::string& texto) {
    if (gExibidor) gExibidor(texto);
}

} // namespace avisos
