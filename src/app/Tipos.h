#pragma once

namespace engine {
class TemplateLibrary;
}

namespace app {

// Tells the template library which components each kind of authored object gets.
void registrarTipos(engine::TemplateLibrary& templates);

} // namespace app
