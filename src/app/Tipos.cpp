#include "app/Tipos.h"
#include "app/CenaBoss.h"
#include "app/CenaTutorial.h"
#include "board/ParedeFalsa.h"
#include "board/Porta.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RecordReader.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "monsters/Balzur.h"
#include "monsters/Bau.h"
#include "monsters/BauBoss.h"
#include "monsters/Bomba.h"
#include "monsters/Cofre.h"
#include "monsters/EfeitoSubindo.h"
#include "monsters/Explosao.h"
#include "monsters/Golem.h"
#include "monsters/MarcaDaltonica.h"
#include "monsters/NumeroDano.h"
#include "monsters/Ovo.h"
#include "monsters/RastroAcido.h"
#include "monsters/Scaly.h"
#include "monsters/Slime.h"
#include "monsters/SpawnMob.h"
#include "monsters/Spherid.h"
#include "player/TiposHeroi.h"
#include "ui/CartaoHistoria.h"

#include <nlohmann/json.hpp>

namespace app {

namespace {

// The board's pieces: their classes stay free of record reading.
void montarParedeFalsa(engine::GameObject& o, engine::RecordReader&) { o.addComponent<ParedeFalsa>(); }

// The door component is added in any case; the damage effect is optional, and a record without
// "values" or without that field leaves the pointer as Porta set it.
void montarPorta(engine::GameObject& o, engine::RecordReader& registro) {
    auto& porta = o.addComponent<Porta>();
    auto v = registro.optionalChild("values");
    if (!v || !v->has("efeitoDanoPorta")) return;
    const nlohmann::json& efeito = v->raw("efeitoDanoPorta");
    // Checked before the conversion so that the error names the field; get<std::string>() on
    // another JSON type would throw a general type error instead.
    if (!efeito.is_string()) v->fail("efeitoDanoPorta", "expected a template path");
    // Stores the address of the library's template, not a copy, so the template has to outlive the
    // door.
    porta.efeitoDanoPorta = &engine::Engine::current().templates().get(efeito.get<std::string>());
}

// The kinds whose things carry a colour-blind-safe sign while that mode is on.
template <auto construirTipo>
void comMarca(engine::GameObject& o, engine::RecordReader& registro) {
    construirTipo(o, registro);
    MarcaDaltonica::anexar(o);
}

} // namespace

// Every kind in one form: its name and the function that builds it from its record.
void registrarTipos(engine::TemplateLibrary& t) {
    using engine::TemplateLibrary;
    // Plain pictures: tiles and traps (their effect is the cell code), floor items (their tag).
    t.registerKind("Tile", TemplateLibrary::noComponents);
    t.registerKind("Item", comMarca<TemplateLibrary::noComponents>);
    t.registerKind("Porta", comMarca<montarPorta>);
    t.registerKind("ParedeFalsa", montarParedeFalsa);
    t.registerKind("Player", montarPlayer);
    t.registerKind("Efeito", montarEfeito);
    t.registerKind("Armadilha", comMarca<montarArmadilha>);
    t.registerKind("Scaly", comMarca<Enemy::construir<Scaly>>);
    t.registerKind("Balzur", comMarca<Enemy::construir<Balzur>>);
    t.registerKind("Golem", comMarca<Enemy::construir<Golem>>);
    t.registerKind("Slime", comMarca<Enemy::construir<Slime>>);
    t.registerKind("RastroAcido", comMarca<RastroAcido::construir>);
    t.registerKind("Spherid", comMarca<Enemy::construir<Spherid>>);
    t.registerKind("Ovo", Enemy::construir<Ovo>);
    t.registerKind("Bau", Enemy::construir<Bau>);
    t.registerKind("BauBoss", Enemy::construir<BauBoss>);
    t.registerKind("Cofre", comMarca<Enemy::construir<Cofre>>);
    t.registerKind("Bomba", Bomba::construir);
    t.registerKind("Explosao", comMarca<Explosao::construir>);
    t.registerKind("SpawnMob", SpawnMob::construir);
    t.registerKind("NumeroDano", NumeroDano::construir);
    t.registerKind("EfeitoSubindo", EfeitoSubindo::construir);
    t.registerKind("VictoryCard", telas::montarCartaoDoModelo);
    // The smoke puff and the key crystal are plain pictures with an animation.
    t.registerKind("Fumaca", TemplateLibrary::noComponents);
    t.registerKind("CristalChave", TemplateLibrary::noComponents);
    registrarTutorial(t);
    registrarBoss(t);
}

} // namespace app
