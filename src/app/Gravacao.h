#pragma once
#include "engine/Input.h"
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What beside the input decides how a step plays (accessibility options): kept in
// the recording, so a replay plays the same whatever its own settings say.
struct AjustesGravados {
    int velocidade = 100;    // game speed, percent (older recordings: 100)
    bool umaMao = false;     // one-handed taps
    int sensibilidade = 100; // swipe sensitivity, percent
    bool operator==(const AjustesGravados&) const = default;
};

// What a recording starts from: the seed and where the session began.
struct CabecalhoGravacao {
    uint64_t seed = 0;
    int scene = 0;
    std::optional<int> stage;
    int width = 1280, height = 720; // output size the pointer positions refer to
    float pixelRatio = 1;           // its output pixels per CSS pixel (a phone's dense screen)
    AjustesGravados ajustes;        // as the session began
};

// --record: the header, then one line of JSON per step with that step's input.
class Gravador {
public:
    // Throws std::runtime_error when the file cannot be written.
    Gravador(const std::filesystem::path& file, const CabecalhoGravacao& cabecalho);
    // A change of the settings goes with the step it came before (a line's "v", "u", "s").
    void gravar(const engine::InputState& input, const AjustesGravados& ajustes = {});
    void fechar();

    static std::string linha(const engine::InputState& input);

private:
    std::ofstream out_;
    std::filesystem::path file_;
    AjustesGravados ajustes_;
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
    // The settings of the step aplicar last handed back (the header's before any).
    const AjustesGravados& ajustes() const { return ajustes_; }

    // A step's input; the settings it changes, into *ajustes.
    static engine::InputState ler(const std::string& linha, const std::string& onde,
                                  AjustesGravados* ajustes = nullptr);

private:
    CabecalhoGravacao cabecalho_;
    std::vector<engine::InputState> passos_;
    std::vector<AjustesGravados> ajustesPassos_; // per step
    size_t proximo_ = 0;
    AjustesGravados ajustes_;
};

} // namespace app
