#pragma once
#include "engine/Ref.h"
#include "stage/Celula.h"
#include <functional>
#include <map>
#include <string>

class Arena;
namespace engine {
class GameObject;
struct Template;
} // namespace engine

// What the entries of one placement text have laid so far, for the entries after
// them: a clone joins the bomber before it, a respawn point the snake before it
// (the placement text is refused unless each follows the right main boss).
struct ColocacaoArena {
    engine::Ref<Arena> arena;
    // Per placement code, the last character of that code that took up its part.
    std::map<int, engine::Ref<engine::GameObject>> ultimo;
};

// The arena's hint and its boss's name, in the player's language.
struct TextosBoss {
    std::string dica, nome;
};

// One placement code of a boss arena.
struct TipoBoss {
    // The character it lays on its cell; with none the entry lays nothing, unless
    // the kind lays no character of its own (`semModelo`).
    const engine::Template* modelo = nullptr;
    bool semModelo = false;
    // What the kind does with what it laid (nullptr for a `semModelo` kind).
    std::function<void(ColocacaoArena&, engine::GameObject* colocado, Celula)> colocar = nullptr;
    // A main boss's texts: the arena's hint and name come from its first main boss.
    std::function<TextosBoss()> textos = nullptr;
};

// The placement codes of boss arenas and their kinds, registered as template kinds
// are; a code with no kind places nothing.
class TiposBoss {
public:
    void registrar(int codigo, TipoBoss tipo) { tipos_[codigo] = std::move(tipo); }
    const TipoBoss* tipo(int codigo) const {
        const auto it = tipos_.find(codigo);
        return it == tipos_.end() ? nullptr : &it->second;
    }

private:
    std::map<int, TipoBoss> tipos_;
};
