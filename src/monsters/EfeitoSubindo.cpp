/*
 * Makes a picture rise and fade on its own: start notes the birth time and books the removal, and
 * each update passes the age to the shared step function.
 */
#include "monsters/EfeitoSubindo.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/RecordReader.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include <algorithm>
#include <cmath>
#include <limits>

void subirEDesvanecer(engine::GameObject& o, engine::Transform& t, float velocidade, float idade, float vida) {
    const float passo = velocidade * engine::Engine::current().clock().deltaTime();
    const float r = t.rotation() * 3.14159265358979f / 180.0f;
    // Rotation 0 moves straight up and 90 degrees moves left; a negative speed reverses the way.
    t.setPosition(t.position() + engine::Vec2{-std::sin(r), std::cos(r)} * passo);
    if (auto* renderer = o.getComponent<engine::SpriteRenderer>()) {
        // With a life of 0.5 the picture is opaque until 0.25; at 0.375 the rest is 0.125 / 0.25 =
        // 0.5, an alpha of 128.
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

void EfeitoSubindo::construir(engine::GameObject& o, engine::RecordReader& registro) {
    auto& efeito = o.addComponent<EfeitoSubindo>();
    engine::RecordReader v = registro.childOrEmpty("values");
    efeito.velocidade = v.number("velocidade", -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}
