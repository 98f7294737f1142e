#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SpriteRef.h"
#include "engine/Ui.h"
#include <cstdint>
#include <string>
#include <vector>

// One entry of the attribute shop: a button image showing the picture of its
// current level. For the anima entry the level is the number of revives owned and
// the picture never changes.
class AtributoLoja : public engine::Behaviour {
public:
    int32_t nivel = 0;
    int32_t nivelMaximo = 0;
    std::vector<engine::SpriteRef> niveisSprite;
    std::vector<int32_t> precoPorNivel;
    engine::Ref<engine::Image> sRenderer;
    std::vector<std::string> nome;
    std::vector<std::string> descricao;
    // The "level n / max" line under the entry (none in a bare entry).
    engine::Ref<engine::Label> rotuloNivel;

    void start() override;
    void mudarNivel(int32_t nivelAtual, bool mudaSprite);
    // The price of the next level; a level past the list reads its last price.
    int32_t checarPrecoPorNivel() const;

    // The picture of a level, the nearest end of the list when outside it.
    engine::SpriteRef spriteDoNivel(int32_t n) const;
    int32_t precoDoNivel(int32_t n) const;

private:
    void acharImagem();
};
