/*
 * Settles at scene start which object keeps the music, by comparing the first one tagged "Music"
 * with its own.
 */
#include "ui/MusicPlayer.h"
#include "engine/Scene.h"
#include "ui/FonteMusica.h"

engine::GameObject* MusicPlayer::encontrarAtual() const { return scene().findWithTag("Music"); }

FonteMusica* MusicPlayer::fonteDe(engine::GameObject* o) { return o ? o->getComponent<FonteMusica>() : nullptr; }

void MusicPlayer::assumir() {
    tocadorMusica = gameObject().self();
    gameObject().persistent = true;
}

void MusicPlayer::start() {
    engine::GameObject* atual = encontrarAtual();
    if (!atual) return;
    if (atual != &gameObject()) {
        FonteMusica* antiga = fonteDe(atual);
        // The old object stays only if it is really playing this track; one that holds it but has
        // stopped is replaced.
        if (antiga && antiga->clip == musica && antiga->isPlaying()) {
            destroy(gameObject());
            return;
        }
        destroy(*atual);
    }
    tocadorMusica = gameObject().self();
    FonteMusica* fonte = fonteDe(&gameObject());
    // A source that already holds this track is left alone, so it does not start over.
    if (fonte && fonte->clip != musica) {
        fonte->clip = musica;
        fonte->loop = true;
        fonte->play();
    }
    assumir();
}
