#pragma once
#include "engine/Component.h"
#include <cstdint>
#include <string>

// The audio source of the music object: one track of content/music, looping or
// played once. The engine has one music channel; a source only stops it if it is
// still the last one that started it, so a keeper replacing another is never cut off
// by the old one going away.
class FonteMusica : public engine::Component {
public:
    std::string clip;
    bool loop = true;

    void play();
    void stop();
    bool isPlaying() const;
    void onDestroy() override;

    // How many times play() started a track (a keeper that must not restart the
    // music can be checked by it).
    int inicios = 0;

    // Seconds the track takes played once through (its intro and one pass of its loop).
    static double duracao(const std::string& trilha);

private:
    uint64_t vez_ = 0;
    double fimEm_ = 0;
};
