/*
 * Hands music over between scenes: if the current keeper already has one of this pair's tracks, it
 * stays and the music is not restarted; otherwise this keeper takes over with musicas[0]. Once
 * that track stops, update() loops musicas[1].
 */
#include "ui/ListaMusicPlayer.h"
#include "engine/Scene.h"
#include "ui/FonteMusica.h"

// The empty check comes first so that a source without a clip cannot match an unset track.
bool ListaMusicPlayer::tocaUmaDasDuas(FonteMusica* f) const {
    return f && !f->clip.empty() && (f->clip == musicas[0] || f->clip == musicas[1]);
}

void ListaMusicPlayer::start() {
    engine::GameObject* atual = encontrarAtual();
    if (!atual) return;
    if (atual != &gameObject()) {
        if (tocaUmaDasDuas(fonteDe(atual))) {
            destroy(gameObject());
            return;
        }
        destroy(*atual);
    } else if (tocaUmaDasDuas(fonteDe(atual))) {
        assumir();
        return;
    }
    tocadorMusica = gameObject().self();
    if (FonteMusica* fonte = fonteDe(&gameObject())) {
        fonte->clip = musicas[0];
        fonte->loop = false;
        fonte->play();
    }
    assumir();
}

void ListaMusicPlayer::update() {
    if (!tocadorMusica) return;
    FonteMusica* fonte = fonteDe(tocadorMusica.get());
    if (fonte && !fonte->isPlaying() && fonte->clip == musicas[0]) {
        fonte->clip = musicas[1];
        fonte->loop = true;
        fonte->play();
    }
}
