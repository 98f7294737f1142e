#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace app {

// Counts flashes of a large part of the picture, frame by frame (--flash-report).
// The picture is cut into blocks, each holding its mean relative luminance. A
// block changes when its luminance moves by a tenth of the scale or more from the
// last extreme it reached, the other way, with the darker of the two below 0.8;
// a frame in which blocks covering at least `area` of the picture change the same
// way is one transition of the picture, and two transitions make a flash. Steady
// scrolling and a slow fade move few blocks at once and do not count.
class ContadorClaroes {
public:
    static constexpr int kBlocosX = 32, kBlocosY = 18;
    static constexpr double kVariacao = 0.1, kEscuroMaximo = 0.8;
    static constexpr int kPassosPorSegundo = 60;
    // The shares of the picture reported: a quarter, and a tenth for a stricter look.
    static constexpr double kAreaGrande = 0.25, kAreaMenor = 0.10;

    void quadro(const uint8_t* rgba, int largura, int altura);
    // The most flashes in any stretch of one second (60 frames), for changes over `area`.
    int maximoPorSegundo(double area) const;
    // Flashes in each whole second from the start.
    std::vector<int> porSegundo(double area) const;
    size_t quadros() const { return areaSubiu_.size(); }
    nlohmann::json relatorio() const;

    // Relative luminance of an sRGB colour, 0..1.
    static double luminancia(uint8_t r, uint8_t g, uint8_t b);

private:
    std::vector<int> transicoes(double area) const; // frame indices
    std::vector<double> extremo_;                   // per block
    std::vector<int8_t> sentido_;                   // +1 rising, -1 falling, 0 not yet
    std::vector<double> areaSubiu_, areaDesceu_;    // share of blocks per frame
};

} // namespace app
