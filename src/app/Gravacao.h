#pragma once
#include "engine/Input.h"
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What a recording starts from: the seed and where the session began.
struct CabecalhoGravacao {
    uint64_t seed = 0;
    int scene = 0;
    std::optional<int> stage;
    int width = 1280, height = 720; // output size the pointer positions refer to
    float pixelRatio = 1;           // its output pixels per CSS pixel (a phone's dense screen)
    int velocidade = 100;           // game speed in percent when it began (older recordings: 100)
};

// --record: the header, then one line of JSON per step with that step's input.
class Gravador {
public:
    // Throws std::runtime_error when the file cannot be written.
    Gravador(const std::filesystem::path& file, const CabecalhoGravacao& cabecalho);
    // The game speed goes with the step it changed before (a line's "v").
    void gravar(const engine::InputState& input, int velocidade = 100);
    void fechar();

    static std::string linha(const engine::InputState& input);

private:
    std::ofstream out_;
    std::filesystem::path file_;
    int velocidade_ = 100;
};

// --replay: reads a recording whole, then hands its steps back one by one.
class Reprodutor {
public:
    // Throws std::runtime_error with the file, the line and what is wrong.
    explicit Reprodutor(const std::filesystem::path& file);
    const CabecalhoGravacao& cabecalho() const { return cabecalho_; }
    size_t passos() const { return passos_.size(); }
    bool terminou() const { return proximo_ >= passos_.size(); }
    // The next step's input, with pointer positions scaled to the current output size.
    void aplicar(engine::InputState& input, int width, int height);
    // The game speed in percent of the step aplicar last handed back (the header's before any).
    int velocidade() const { return velocidade_; }

    // A step's input; its game speed, when the line changes it, into *velocidade.
    static engine::InputState ler(const std::string& linha, const std::string& onde, int* velocidade = nullptr);

private:
    CabecalhoGravacao cabecalho_;
    std::vector<engine::InputState> passos_;
    std::vector<int> velocidades_; // per step
    size_t proximo_ = 0;
    int velocidade_ = 100;
};

} // namespace app
