#pragma once
#include "app/DefinicaoCenaEstagio.h"
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class TemplateLibrary;
} // namespace engine
class Hud;
class Labirinto;

namespace app {

// The record the normal stage scene is built from.
inline constexpr const char* kRegistroCenaEstagio = "Cenas/Estagio";

// Adds a stage controller of one kind to an object; a subclass of Labirinto
// registers its own kind and a scene record names it.
using FabricaControlador = std::function<Labirinto&(engine::GameObject&)>;
// A kind may bring its own HUD component too (none: the plain Hud).
using FabricaHud = std::function<Hud&(engine::GameObject&)>;
void registrarControladorEstagio(const std::string& tipo, FabricaControlador fabrica, FabricaHud fabricaHud = {});

// What was built, for the callers that go on working with it.
struct PartesCenaEstagio {
    Labirinto* labirinto = nullptr;
    engine::GameObject* heroi = nullptr;
    Hud* hud = nullptr;
};

// One line per fault: an unknown controller kind or slot, a template that is missing
// or does not build. Each names the record and the field. `problemaDoTemplate` gives
// a template's fault (empty when none, or when it has been told already).
std::vector<std::string> problemasCenaEstagio(const DefinicaoCenaEstagio& d,
                                              const std::function<std::string(const std::string&)>& problemaDoTemplate);
std::vector<std::string> problemasCenaEstagio(const DefinicaoCenaEstagio& d, engine::TemplateLibrary& templates);

// A stage scene from its record: the controller with its templates, the HUD, the
// stage card, the revive panel, the music, then the hero with the camera on him.
// The controller is told to start before everything else (its start reads the
// hero's cell and hands him the HUD). Throws ContentError on the first fault.
PartesCenaEstagio montarCenaEstagio(engine::Scene& scene, const DefinicaoCenaEstagio& d);

// The normal stage (scene 1), from kRegistroCenaEstagio.
void construirCenaEstagio(engine::Scene& scene);

} // namespace app
