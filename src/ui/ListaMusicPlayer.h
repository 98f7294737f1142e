#pragma once
#include "ui/MusicPlayer.h"
#include <string>

// A keeper with two tracks: [0] played once, then [1] looping for as long as this
// keeper is in charge. A scene change while the first plays does not restart it
// when the next scene's keeper has the same pair.
class ListaMusicPlayer : public MusicPlayer {
public:
    std::string musicas[2];

    void start() override;
    void update() override;

private:
    bool tocaUmaDasDuas(FonteMusica* f) const;
};
