/*
 * Shows a damage figure as a sprite that rises and fades, then removes itself. The sprite names
 * are checked when the template is built, and mudarDano picks one by amount and by its player
 * flag. The fade and the removal both use kVida, so they end together.
 */
#include "monsters/NumeroDano.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/RecordReader.h"
#include "engine/Scene.h"
#include "engine/SpriteRef.h"
#include "engine/SpriteRenderer.h"
#include "monsters/EfeitoSubindo.h"
#include <algorithm>

// The player's sprites come first, at 0 to 3, and the others at 4 to 7. Damage above 4 shares the
// last picture: 9 gives 3 with the flag set and 7 without; 0 or less gives -1, meaning nothing to
// show.
int NumeroDano::indiceNumero(int danoCausado, bool player) {
    if (danoCausado < 1) return -1;
    const int dano = std::min(danoCausado, 4);
    return player ? dano - 1 : dano + 3;
}

void NumeroDano::mudarDano(int danoCausado, bool player) {
    auto* renderer = gameObject().getComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    const int i = indiceNumero(danoCausado, player);
    // The sign test must come first, since -1 turned into size_t would index far outside the
    // array.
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

void NumeroDano::construir(engine::GameObject& o, engine::RecordReader& registro) {
    auto& numero = o.addComponent<NumeroDano>();
    engine::RecordReader v = registro.childOrEmpty("values");
    // Minimum and maximum are both the array's size, so the index in the loop below stays within
    // numeros.
    const auto nomes = v.texts("numeros", numero.numeros.size(), numero.numeros.size(), "sprite names");
    for (size_t i = 0; i < nomes.size(); ++i) {
        const std::string onde = "numeros[" + std::to_string(i) + "]";
        if (nomes[i].empty()) v.fail(onde, "expected a sprite name");
        if (auto problema = engine::Engine::current().sprites().problem(engine::SpriteRef::parse(nomes[i]));
            !problema.empty())
            v.fail(onde, problema);
        numero.numeros[i] = nomes[i];
    }
}
