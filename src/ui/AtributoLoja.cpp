/*
 * Keeps a shop entry's picture and "level / max" text in step with its level and looks up its
 * price. Both lookups clamp the level; an empty list gives an empty sprite or a price of 0.
 */
#include "ui/AtributoLoja.h"
#include "engine/GameObject.h"
#include <algorithm>

void AtributoLoja::acharImagem() {
    if (!sRenderer) sRenderer = gameObject().ref<engine::Image>();
}

void AtributoLoja::start() { acharImagem(); }

engine::SpriteRef AtributoLoja::spriteDoNivel(int32_t n) const {
    if (niveisSprite.empty()) return {};
    return niveisSprite[size_t(std::clamp<int32_t>(n, 0, int32_t(niveisSprite.size()) - 1))];
}

int32_t AtributoLoja::precoDoNivel(int32_t n) const {
    if (precoPorNivel.empty()) return 0;
    return precoPorNivel[size_t(std::clamp<int32_t>(n, 0, int32_t(precoPorNivel.size()) - 1))];
}

void AtributoLoja::mudarNivel(int32_t nivelAtual, bool mudaSprite) {
    nivel = nivelAtual;
    // Looked up here too, since mudarNivel() may run before start().
    acharImagem();
    if (auto* img = sRenderer.get()) {
        const auto s = spriteDoNivel(mudaSprite ? nivelAtual : 0);
        img->sprite = s.name;
        img->frame = s.frame;
    }
    if (auto* l = rotuloNivel.get()) l->text = std::to_string(nivel) + " / " + std::to_string(nivelMaximo);
}

int32_t AtributoLoja::checarPrecoPorNivel() const { return precoDoNivel(nivel); }
