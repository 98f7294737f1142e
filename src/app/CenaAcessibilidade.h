#pragma once

class Configuracoes;
namespace engine {
class Button;
class GameObject;
class Scene;
} // namespace engine

namespace app {

// The accessibility page inside the settings panel's root `raiz`, standing in for
// the panel `painel` while open; `abrir` is the panel's button that opens it.
void construirPainelAcessibilidade(engine::Scene& cena, engine::GameObject& raiz, engine::GameObject& painel,
                                   Configuracoes& config, engine::Button& abrir);

} // namespace app
