#include "app/Tipos.h"
#include "board/ParedeFalsa.h"
#include "board/Porta.h"
#include "engine/GameObject.h"
#include "engine/TemplateLibrary.h"
#include "monsters/Balzur.h"
#include "monsters/Bau.h"
#include "monsters/Cofre.h"
#include "monsters/Golem.h"
#include "monsters/Ovo.h"
#include "monsters/Scaly.h"
#include "monsters/Slime.h"
#include "monsters/Spherid.h"
#include "player/Player.h"

namespace app {

namespace {
template <class T>
engine::TemplateLibrary::KindBuilder com() {
    return [](engine::GameObject& o, const nlohmann::json&, const std::string&) { o.addComponent<T>(); };
}
} // namespace

void registrarTipos(engine::TemplateLibrary& t) {
    // Plain pictures: tiles and traps (their effect is the cell code), floor items (their tag).
    auto nada = [](engine::GameObject&, const nlohmann::json&, const std::string&) {};
    t.registerKind("Tile", nada);
    t.registerKind("Item", nada);
    t.registerKind("Porta", com<Porta>());
    t.registerKind("ParedeFalsa", com<ParedeFalsa>());
    t.registerKind("Player", com<Player>());
    t.registerKind("Scaly", com<Scaly>());
    t.registerKind("Balzur", com<Balzur>());
    t.registerKind("Golem", com<Golem>());
    t.registerKind("Slime", com<Slime>());
    t.registerKind("Spherid", com<Spherid>());
    t.registerKind("Ovo", com<Ovo>());
    t.registerKind("Bau", com<Bau>());
    t.registerKind("Cofre", com<Cofre>());
}

} // namespace app
