#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include <string>

class FonteMusica;

// The music keeper of a scene. Its object is tagged "Music" and carries a
// FonteMusica. When the scene starts it finds the music object already in charge
// (one may have survived from an earlier scene): the same track goes on without a
// break and this keeper leaves; another track is replaced by this keeper's. The
// object in charge survives scene changes.
class MusicPlayer : public engine::Behaviour {
public:
    std::string musica;
    engine::Ref<engine::GameObject> tocadorMusica;

    void start() override;

protected:
    // The music object in charge before this keeper decides: the first one tagged
    // "Music" (an older one that survived comes before this scene's objects).
    engine::GameObject* encontrarAtual() const;
    static FonteMusica* fonteDe(engine::GameObject* o);
    void assumir();
};
