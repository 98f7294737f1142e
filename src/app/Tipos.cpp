#include "app/Tipos.h"
#include "board/ParedeFalsa.h"
#include "board/Porta.h"
#include "engine/AudioSource.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/TemplateLibrary.h"
#include "monsters/Balzur.h"
#include "monsters/Bau.h"
#include "monsters/BauBoss.h"
#include "monsters/Bomba.h"
#include "monsters/Cofre.h"
#include "monsters/EfeitoSubindo.h"
#include "monsters/Explosao.h"
#include "monsters/Golem.h"
#include "monsters/NumeroDano.h"
#include "monsters/Ovo.h"
#include "monsters/RastroAcido.h"
#include "monsters/Scaly.h"
#include "monsters/Slime.h"
#include "monsters/SpawnMob.h"
#include "monsters/Spherid.h"
#include "player/TiposHeroi.h"
#include "ui/CartaoHistoria.h"

namespace app {

namespace {
template <class T>
engine::TemplateLibrary::KindBuilder com() {
    return [](engine::GameObject& o, const nlohmann::json&, const std::string&) { o.addComponent<T>(); };
}
// Monsters, chests and the vault: a sound source and the kind's own tunables.
template <class T>
engine::TemplateLibrary::KindBuilder inimigo() {
    return [](engine::GameObject& o, const nlohmann::json& registro, const std::string& arquivo) {
        o.addComponent<engine::AudioSource>();
        o.addComponent<T>().configurar(registro, arquivo);
    };
}
} // namespace

void registrarTipos(engine::TemplateLibrary& t) {
    // Plain pictures: tiles and traps (their effect is the cell code), floor items (their tag).
    auto nada = [](engine::GameObject&, const nlohmann::json&, const std::string&) {};
    t.registerKind("Tile", nada);
    t.registerKind("Item", nada);
    t.registerKind("Porta", [&t](engine::GameObject& o, const nlohmann::json& registro, const std::string& arquivo) {
        auto& porta = o.addComponent<Porta>();
        const auto& v = registro.contains("values") ? registro["values"] : nlohmann::json::object();
        if (v.contains("efeitoDanoPorta")) {
            if (!v["efeitoDanoPorta"].is_string())
                throw engine::ContentError(arquivo, "field 'values.efeitoDanoPorta': expected a template path");
            porta.efeitoDanoPorta = &t.get(v["efeitoDanoPorta"].get<std::string>());
        }
    });
    t.registerKind("ParedeFalsa", com<ParedeFalsa>());
    t.registerKind("Player", montarPlayer);
    t.registerKind("Efeito", montarEfeito);
    t.registerKind("Armadilha", montarArmadilha);
    t.registerKind("Scaly", inimigo<Scaly>());
    t.registerKind("Balzur", inimigo<Balzur>());
    t.registerKind("Golem", inimigo<Golem>());
    t.registerKind("Slime", inimigo<Slime>());
    t.registerKind("RastroAcido", RastroAcido::construir);
    t.registerKind("Spherid", inimigo<Spherid>());
    t.registerKind("Ovo", inimigo<Ovo>());
    t.registerKind("Bau", inimigo<Bau>());
    t.registerKind("BauBoss", inimigo<BauBoss>());
    t.registerKind("Cofre", inimigo<Cofre>());
    t.registerKind("Bomba", Bomba::construir);
    t.registerKind("Explosao", Explosao::construir);
    t.registerKind("SpawnMob", SpawnMob::construir);
    // The smoke puff and the key crystal are plain pictures with an animation.
    t.registerKind("NumeroDano", NumeroDano::construir);
    t.registerKind("EfeitoSubindo", EfeitoSubindo::construir);
    t.registerKind("VictoryCard", telas::montarCartaoDoModelo);
    t.registerKind("Fumaca", nada);
    t.registerKind("CristalChave", nada);
}

} // namespace app
