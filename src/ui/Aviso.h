#pragma once
#include <cstddef>
#include <deque>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

// A small pop-up at the top of the screen: one line at a time, each for a few
// seconds of real time (it runs on while the game is paused), the rest queued. It
// lives on an object that survives scene changes, so a line shown just before a
// scene loads stays up in the next one.
class Aviso : public engine::Behaviour {
public:
    static constexpr float kSegundos = 4.0f;
    static constexpr size_t kFilaMaxima = 8;

    // Queues a line, making the pop-up on first use. A line already showing or
    // waiting is not queued twice. Without an engine the line is dropped.
    static void mostrar(const std::string& texto);
    // The pop-up of the running engine; none before its first line.
    static Aviso* atual();

    // Redraws the panel above everything the current scene has made so far (the
    // canvas draws in creation order); for after a scene load.
    void trazerParaFrente();

    // The line on screen; empty while hidden.
    const std::string& texto() const { return texto_; }
    size_t naFila() const { return fila_.size(); }
    engine::GameObject* painel() const { return painel_.get(); }

    void update() override;

private:
    void enfileirar(const std::string& texto);
    void proxima();
    void construirPainel();

    std::deque<std::string> fila_;
    std::string texto_;
    float restante_ = 0;
    engine::Ref<engine::GameObject> painel_;
};
