/*
 * Builds game objects from authored records: each builder adds components to the object it is
 * given and hands them what it reads from "values". The hero's builder also turns template paths
 * into pointers. It ends by checking for components it does not add itself, so the sprite renderer
 * and the animator have to be on the object before it runs.
 */
#include "player/TiposHeroi.h"
#include "engine/Animator.h"
#include "engine/AssetStore.h"
#include "engine/AudioSource.h"
#include "engine/ChildPicture.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/RecordReader.h"
#include "engine/Scene.h"
#include "engine/SpriteRef.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLibrary.h"
#include "player/EfeitoCurto.h"
#include "player/Mouse.h"
#include "player/Player.h"
#include "player/Swipe.h"

#include <limits>

#include <nlohmann/json.hpp>

using engine::ContentError;
using engine::RecordReader;

namespace {

// The kinds on the hero's side may leave "values" out.
RecordReader valores(RecordReader& registro) { return registro.childOrEmpty("values"); }

// A template the record names; a broken one is reported as this record's field.
const engine::Template* modelo(RecordReader& v, const std::string& caminho, const char* nome) {
    // An empty path gives a null pointer without a lookup, so code that uses these fields has to
    // allow for null.
    if (caminho.empty()) return nullptr;
    try {
        // Player keeps this address as a raw pointer, so the template has to stay in place in the
        // library for as long as the hero uses it.
        return &engine::Engine::current().templates().get(caminho);
    } catch (const std::exception& e) {
        v.fail(nome, e.what());
    }
}

} // namespace

void montarPlayer(engine::GameObject& o, RecordReader& registro) {
    RecordReader v = valores(registro);
    Player& p = o.addComponent<Player>();
    o.addComponent<engine::AudioSource>();
    o.addComponent<Swipe>();
    o.addComponent<Mouse>();

    if (v.has("spriteDirecoes")) {
        const auto s = v.texts("spriteDirecoes", 4, 4, "sprite names (up, down, left, right)");
        for (size_t i = 0; i < 4; ++i) p.spriteDirecoes[i] = s[i];
    }
    p.danoRecebido = modelo(v, v.nullableText("danoRecebido"), "danoRecebido");
    if (v.has("efeitosIdle")) {
        const auto e = v.nullableTexts("efeitosIdle", 0, 2);
        // With one name given, efeitosIdle[1] stays null. The limit of two in the read above
        // matches the size of the array.
        for (size_t i = 0; i < e.size(); ++i) p.efeitosIdle[i] = modelo(v, e[i], "efeitosIdle");
    }
    p.ganharNivel = v.nullableText("ganharNivel");

    // The power-up aura: a hidden child shown for the rest of the stage.
    if (auto a = v.optionalChild("aura")) engine::addChildPicture(o, "Aura", *a, 0, false, false);

    // The hero always draws and animates: Player relies on both once started.
    if (!o.getComponent<engine::SpriteRenderer>()) registro.fail("sprite", "missing; the hero needs a sprite");
    if (!o.getComponent<engine::Animator>()) registro.fail("animation", "missing; the hero needs an animation");
}

void montarEfeito(engine::GameObject& o, RecordReader& registro) {
    RecordReader v = valores(registro);
    EfeitoCurto& e = o.addComponent<EfeitoCurto>();
    // The component's own default is the fallback here, while a missing velocidade becomes 0.
    e.duracao = v.numberOr("duracao", e.duracao, 0.0f, 1e6f);
    e.velocidade = v.numberOr("velocidade", 0.0f, 0.0f, 1e6f);
    e.som = v.nullableText("som");
}

void montarArmadilha(engine::GameObject& o, RecordReader& registro) {
    RecordReader v = valores(registro);
    o.addComponent<engine::AudioSource>(v.nullableText("som"));
}
