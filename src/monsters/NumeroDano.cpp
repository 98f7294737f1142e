#include "monsters/NumeroDano.h"
#include "engine/ContentError.h"
#include "engine/SpriteRef.h"
#include "engine/SpriteRenderer.h"
#include "monsters/EfeitoSubindo.h"
#include <algorithm>

int NumeroDano::indiceNumero(int danoCausado, bool player) {
    if (danoCausado < 1) return -1;
    const int dano = std::min(danoCausado, 4);
    return player ? dano - 1 : dano + 3;
}

void NumeroDano::mudarDano(int danoCausado, bool player) {
    auto* renderer = gameObject().getComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    const int i = indiceNumero(danoCausado, player);
    renderer->visible = i >= 0 && !numeros[size_t(i)].empty();
    if (!renderer->visible) return;
    const engine::SpriteRef ref = engine::SpriteRef::parse(numeros[size_t(i)]);
    renderer->sprite = ref.name;
    renderer->frame = ref.frame;
}

void NumeroDano::start() {
    transformNumero = &transform();
    nascimento = time().time();
    destroy(gameObject(), kVida);
}

void NumeroDano::update() {
    subirEDesvanecer(gameObject(), *transformNumero, kVelocidade, float(time().time() - nascimento), kVida);
}

void NumeroDano::construir(engine::GameObject& o, const nlohmann::json& registro, const std::string& arquivo) {
    auto& numero = o.addComponent<NumeroDano>();
    const nlohmann::json* valores = registro.contains("values") ? &registro["values"] : nullptr;
    if (!valores || !valores->is_object() || !valores->contains("numeros"))
        throw engine::ContentError(arquivo, "field 'values.numeros': missing");
    const nlohmann::json& lista = (*valores)["numeros"];
    if (!lista.is_array() || lista.size() != numero.numeros.size())
        throw engine::ContentError(arquivo, "field 'values.numeros': expected a list of 8 sprite names");
    for (size_t i = 0; i < lista.size(); ++i) {
        if (!lista[i].is_string() || lista[i].get<std::string>().empty())
            throw engine::ContentError(arquivo, "field 'values.numeros[" + std::to_string(i) + "]': expected a sprite name");
        numero.numeros[i] = lista[i].get<std::string>();
    }
}
