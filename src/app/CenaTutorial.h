#pragma once

namespace engine {
class Scene;
class TemplateLibrary;
} // namespace engine

namespace app {

// The record the tutorial stage scene (3) is built from, and the one naming the
// tutorial's own templates.
inline constexpr const char* kRegistroCenaTutorial = "Cenas/Tutorial";
inline constexpr const char* kPartesTutorial = "Tutorial/Partes";

// The tutorial's template kinds (lesson box, training monster) and its stage
// controller kind with its HUD.
void registrarTutorial(engine::TemplateLibrary& templates);

// The tutorial stage (scene 3), from kRegistroCenaTutorial.
void construirCenaTutorial(engine::Scene& scene);

} // namespace app
