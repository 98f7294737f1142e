#include "monsters/EfeitoSubindo.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include <algorithm>
#include <cmath>

void subirEDesvanecer(engine::GameObject& o, engine::Transform& t, float velocidade, float idade, float vida) {
    const float passo = velocidade * engine::Engine::current().clock().deltaTime();
    const float r = t.rotation() * 3.14159265358979f / 180.0f;
    t.setPosition(t.position() + engine::Vec2{-std::sin(r), std::cos(r)} * passo);
    if (auto* renderer = o.getComponent<engine::SpriteRenderer>()) {
        const float resto = std::clamp((vida - idade) / (vida / 2), 0.0f, 1.0f);
        renderer->tint.a = uint8_t(std::lround(255 * resto));
    }
}

void EfeitoSubindo::start() {
    transformEfeito = &transform();
    nascimento = time().time();
    destroy(gameObject(), kVida);
}

void EfeitoSubindo::update() {
    subirEDesvanecer(gameObject(), *transformEfeito, velocidade, float(time().time() - nascimento), kVida);
}

void EfeitoSubindo::construir(engine::GameObject& o, const nlohmann::json& registro, const std::string& arquivo) {
    auto& efeito = o.addComponent<EfeitoSubindo>();
    const nlohmann::json* valores = registro.contains("values") ? &registro["values"] : nullptr;
    if (!valores || !valores->is_object() || !valores->contains("velocidade"))
        throw engine::ContentError(arquivo, "field 'values.velocidade': missing");
    const nlohmann::json& v = (*valores)["velocidade"];
    if (!v.is_number() || !std::isfinite(v.get<double>()))
        throw engine::ContentError(arquivo, "field 'values.velocidade': expected a number");
    efeito.velocidade = v.get<float>();
}
