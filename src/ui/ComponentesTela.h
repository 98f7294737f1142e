#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ui.h"
#include "ui/VisualBotao.h"
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

// Building blocks of the screens, so every screen has the same panels, buttons and
// titles. Positions and sizes are canvas units relative to the parent's centre.
namespace telas {

// The kinds of button face.
enum class TipoBotao { Normal, Primario, Perigo };
Aparencia aparenciaDe(TipoBotao tipo);
Aparencia aparenciaSelecionada();

// Whether a sprite exists (false without art).
bool temSprite(const std::string& nome);

// The backdrop of a screen: the camera's clear colour.
void fundoDeTela(engine::Scene& cena);

engine::GameObject& elemento(engine::Scene& cena, const std::string& nome, engine::Vec2 pos, engine::Vec2 tam,
                             engine::GameObject* pai = nullptr);
// A filled panel with the dark border.
engine::GameObject& painel(engine::Scene& cena, const std::string& nome, engine::Vec2 pos, engine::Vec2 tam,
                           engine::GameObject* pai = nullptr, engine::Color cor = engine::Color::clear());
// A full-canvas veil that dims what lies behind a panel.
engine::GameObject& veu(engine::Scene& cena, const std::string& nome, engine::GameObject* pai = nullptr);
// A text size never under 12 CSS pixels on the screen drawn on now (the size
// itself wherever that is already more, as on a desktop window).
float legivel(float tamanhoFonte);
// A drawn button side never under 44 CSS pixels now (a little over, for rounding).
float tocavel(float lado);

engine::Label& rotulo(engine::Scene& cena, const std::string& nome, engine::Vec2 pos, engine::Vec2 tam,
                      const std::string& texto, float tamanhoFonte, engine::GameObject* pai = nullptr);
// A label whose text comes from the catalogue and follows language changes (it is
// tagged "Texto" and carries a finished Typewriter).
engine::Label& rotuloTraduzido(engine::Scene& cena, const std::string& nome, engine::Vec2 pos, engine::Vec2 tam,
                               const std::string& tabela, const std::string& chave, float tamanhoFonte,
                               engine::GameObject* pai = nullptr);
engine::Label& titulo(engine::Scene& cena, const std::string& nome, engine::Vec2 pos, const std::string& tabela,
                      const std::string& chave, engine::GameObject* pai = nullptr);
engine::Image& imagem(engine::Scene& cena, const std::string& nome, engine::Vec2 pos, engine::Vec2 tam,
                      const std::string& sprite, int frame = 0, engine::GameObject* pai = nullptr);

// A button with a face, a press and focus look and its text (none when empty).
engine::Button& botao(engine::Scene& cena, const std::string& nome, engine::Vec2 pos, engine::Vec2 tam,
                      const std::string& texto, std::function<void()> aoClicar, engine::GameObject* pai = nullptr,
                      TipoBotao tipo = TipoBotao::Normal);
// The same with a catalogue text that follows language changes.
engine::Button& botaoTraduzido(engine::Scene& cena, const std::string& nome, engine::Vec2 pos, engine::Vec2 tam,
                               const std::string& tabela, const std::string& chave, std::function<void()> aoClicar,
                               engine::GameObject* pai = nullptr, TipoBotao tipo = TipoBotao::Normal);

// Stacks the visible objects of a column around `centro`, `passo` apart, so a hidden
// button leaves no gap.
void arrumarColuna(const std::vector<engine::GameObject*>& coluna, float centro, float passo);

// Lays `itens` out in rows from `topo` down, centred on x = 0: as many a row as
// fit `larguraDisponivel` at `larguraMinima` each (`folga` apart), each as wide as
// its row lets it up to `larguraMaxima`, `alto` tall. Returns the last row's foot.
float grade(const std::vector<engine::GameObject*>& itens, float topo, float larguraDisponivel, float larguraMinima,
            float larguraMaxima, float alto, float folga);

// Keeps `o` in a corner of its parent (the canvas for a root), `margem` from its
// sides, whatever their shape: `canto` -1 or 1 each way (left/bottom, right/top).
void noCanto(engine::GameObject& o, engine::Vec2 canto, engine::Vec2 margem);

// Enables or disables every button under `raiz` (a panel on top blocks those behind).
void bloquearBotoes(engine::GameObject& raiz, bool bloqueados);

// A button action that calls an operation of a component while it exists.
template <class T, class... P, class... A>
std::function<void()> chamar(T& alvo, void (T::*op)(P...), A... args) {
    return [r = engine::refOf(&alvo), op, args...] {
        if (T* t = r.get()) (t->*op)(args...);
    };
}

// Points of the pointer and of every touch held this frame, in canvas units.
std::vector<engine::Vec2> ponteirosSegurados();

} // namespace telas
