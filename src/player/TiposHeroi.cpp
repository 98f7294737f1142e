#include "player/TiposHeroi.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/SpriteRef.h"
#include "engine/SpriteRenderer.h"
#include "player/EfeitoCurto.h"
#include "player/Mouse.h"
#include "player/Player.h"
#include "player/Swipe.h"

using engine::ContentError;
using nlohmann::json;

namespace {

const json& valores(const json& registro, const std::string& file) {
    static const json vazio = json::object();
    if (!registro.contains("values")) return vazio;
    const json& v = registro["values"];
    if (!v.is_object()) throw ContentError(file, "field 'values': expected an object");
    return v;
}

std::string campo(const char* nome) { return std::string("field 'values.") + nome + "'"; }

std::string texto(const json& v, const char* nome, const std::string& file) {
    if (!v.contains(nome) || v[nome].is_null()) return {};
    if (!v[nome].is_string()) throw ContentError(file, campo(nome) + ": expected text");
    return v[nome].get<std::string>();
}

float numero(const json& v, const char* nome, float padrao, float minimo, const std::string& file) {
    if (!v.contains(nome)) return padrao;
    if (!v[nome].is_number()) throw ContentError(file, campo(nome) + ": expected a number");
    const double n = v[nome].get<double>();
    if (!(n >= minimo) || n > 1e6) throw ContentError(file, campo(nome) + ": expected a number from " + std::to_string(minimo));
    return float(n);
}

// A template the record names; a broken one is reported as this record's field.
const engine::Template* modelo(const std::string& caminho, const char* nome, const std::string& file) {
    if (caminho.empty()) return nullptr;
    try {
        return &engine::Engine::current().templates().get(caminho);
    } catch (const std::exception& e) {
        throw ContentError(file, campo(nome) + ": " + e.what());
    }
}

} // namespace

void montarPlayer(engine::GameObject& o, const json& registro, const std::string& file) {
    const json& v = valores(registro, file);
    Player& p = o.addComponent<Player>();
    o.addComponent<engine::AudioSource>();
    o.addComponent<Swipe>();
    o.addComponent<Mouse>();

    if (v.contains("spriteDirecoes")) {
        const json& s = v["spriteDirecoes"];
        if (!s.is_array() || s.size() != 4)
            throw ContentError(file, campo("spriteDirecoes") + ": expected 4 sprite names (up, down, left, right)");
        for (size_t i = 0; i < 4; ++i) {
            if (!s[i].is_string()) throw ContentError(file, campo("spriteDirecoes") + ": expected sprite names");
            p.spriteDirecoes[i] = s[i].get<std::string>();
        }
    }
    p.danoRecebido = modelo(texto(v, "danoRecebido", file), "danoRecebido", file);
    if (v.contains("efeitosIdle")) {
        const json& e = v["efeitosIdle"];
        if (!e.is_array() || e.size() > 2) throw ContentError(file, campo("efeitosIdle") + ": expected up to 2 templates");
        for (size_t i = 0; i < e.size(); ++i) {
            if (e[i].is_null()) continue;
            if (!e[i].is_string()) throw ContentError(file, campo("efeitosIdle") + ": expected template paths");
            p.efeitosIdle[i] = modelo(e[i].get<std::string>(), "efeitosIdle", file);
        }
    }
    p.ganharNivel = texto(v, "ganharNivel", file);

    // The power-up aura: a hidden child shown for the rest of the stage.
    if (v.contains("aura")) {
        const json& a = v["aura"];
        if (!a.is_object()) throw ContentError(file, campo("aura") + ": expected an object");
        const std::string sprite = texto(a, "sprite", file);
        const std::string animacao = texto(a, "animation", file);
        int ordem = 0;
        if (a.contains("order")) {
            if (!a["order"].is_number_integer()) throw ContentError(file, campo("aura") + ": field 'order': expected a whole number");
            ordem = a["order"].get<int>();
        }
        engine::GameObject& aura = o.scene().createObject("Aura", &o);
        if (!sprite.empty()) {
            auto ref = engine::SpriteRef::parse(sprite);
            aura.addComponent<engine::SpriteRenderer>(ref.name, ref.frame, ordem);
        }
        if (!animacao.empty())
            aura.addComponent<engine::Animator>(
                engine::Engine::current().assets().shared<engine::AnimationController>(animacao));
        aura.setActive(false);
    }
}

void montarEfeito(engine::GameObject& o, const json& registro, const std::string& file) {
    const json& v = valores(registro, file);
    EfeitoCurto& e = o.addComponent<EfeitoCurto>();
    e.duracao = numero(v, "duracao", e.duracao, 0.0f, file);
    e.velocidade = numero(v, "velocidade", 0.0f, 0.0f, file);
    e.som = texto(v, "som", file);
}

void montarArmadilha(engine::GameObject& o, const json& registro, const std::string& file) {
    const json& v = valores(registro, file);
    o.addComponent<engine::AudioSource>(texto(v, "som", file));
}
