#pragma once
#include <string>
#include <vector>

namespace app {

// --check-content: every authored record read and cross-checked — stage records
// against their placement rules and the sprites and templates they name, every
// template built once, every animation, sound and track parsed. One line per fault.
std::vector<std::string> verificarConteudo();

} // namespace app
