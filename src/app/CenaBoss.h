#pragma once

namespace engine {
class Scene;
class TemplateLibrary;
} // namespace engine

namespace app {

// The record the boss stage scene (5) is built from, and the one naming the boss
// stage controller's own templates.
inline constexpr const char* kRegistroCenaBoss = "Cenas/Boss";
inline constexpr const char* kPartesBoss = "LabirintoBoss/Partes";

// The bosses' template kinds and the boss stage controller kind.
void registrarBoss(engine::TemplateLibrary& templates);

// The boss stage (scene 5), from kRegistroCenaBoss; its camera carries the opening glide.
void construirCenaBoss(engine::Scene& scene);

} // namespace app
