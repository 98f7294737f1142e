/*
 * Keeps a separate sign object over its owner and decides each frame what it shows. Attaching
 * creates it hidden; every update then copies the owner's position and picks either the hunting
 * mark or a sign from the sprite name and frame. It destroys itself once the owner is gone.
 */
#include "monsters/MarcaDaltonica.h"
#include "core/Preferencias.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "monsters/Bau.h"
#include "monsters/Cofre.h"
#include "monsters/Enemy.h"
#include "monsters/Ovo.h"

namespace {
// Searching backwards from position 0 can match only at the start: "acid_2" passes, "old_acid_2"
// does not.
bool comeca(const std::string& s, const char* prefixo) { return s.rfind(prefixo, 0) == 0; }
} // namespace

MarcaDaltonica::Quadro MarcaDaltonica::quadroPara(const std::string& sprite, int quadro) {
    if (sprite == "key") return CHAVE;
    if (sprite == "coin") return MOEDA;
    if (sprite == "herb") return ERVA;
    if (sprite == "vault") return COFRE;
    // Closed, opening, opening, open: only the open gate lets the hero through.
    if (sprite == "door") return quadro >= 3 ? PORTA_ABERTA : PORTA_FECHADA;
    if (sprite == "trap_spike") return quadro == 1 ? ESPINHOS_ATIVOS : ESPINHOS;
    if (sprite == "trap_web") return TEIA_ARANHA;
    if (comeca(sprite, "acid_")) return ACIDO;
    if (comeca(sprite, "explosion_")) return EXPLOSAO;
    return NENHUM;
}

void MarcaDaltonica::anexar(engine::GameObject& dono) {
    // Tested once here, so an owner attached while the mode is off gets no sign later; seguir
    // tests again to hide existing signs when it is switched off.
    if (!pref::modoDaltonico()) return;
    engine::GameObject& o = dono.scene().createObject("MarcaDaltonica");
    o.addComponent<engine::SpriteRenderer>(kSprite).visible = false;
    o.addComponent<MarcaDaltonica>().dono = dono.self();
}

void MarcaDaltonica::update() { seguir(); }

void MarcaDaltonica::seguir() {
    engine::GameObject* d = dono.get();
    if (!d) {
        scene().destroy(gameObject());
        return;
    }
    auto* marca = gameObject().getComponent<engine::SpriteRenderer>();
    const auto* visto = d->getComponent<engine::SpriteRenderer>();
    if (!marca) return;
    // Hidden first, so every early return below leaves no stale sign on screen.
    marca->visible = false;
    if (!visto || !visto->visible || !d->activeInHierarchy() || !pref::modoDaltonico()) return;
    transform().setPosition(d->transform.position());
    marca->order = visto->order + 1;
    // A monster (not a chest, an egg or the vault) shows a "!" while it hunts the hero.
    if (auto* e = d->getComponent<Enemy>();
        e && !dynamic_cast<Cofre*>(e) && !dynamic_cast<Bau*>(e) && !dynamic_cast<Ovo*>(e)) {
        marca->sprite = kSpriteViu;
        marca->frame = 0;
        // One above the ordinary signs: over an owner of order 3 this mark draws at 5, a plain
        // sign at 4.
        marca->order = visto->order + 2;
        marca->visible = e->cacando && !e->retirado();
        return;
    }
    const Quadro q = quadroPara(visto->sprite, visto->frame);
    if (q == NENHUM) return;
    marca->sprite = kSprite;
    marca->frame = q;
    marca->visible = true;
}
