/*
 * Reduces each RGBA frame to a grid of mean luminances, compares them with the extremes remembered
 * from earlier frames, and stores two shares per frame: blocks that rose and blocks that fell. The
 * per-second counts and the JSON report are worked out from those shares alone. Frames have to
 * arrive in playing order, since the remembered extremes and the frame indices both depend on it.
 */
#include "app/ContadorClaroes.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace app {

namespace {
// Built on first use, so pow is not run for each pixel.
const std::array<double, 256>& linear() {
    static const std::array<double, 256> t = [] {
        std::array<double, 256> a{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            a[size_t(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return a;
    }();
    return t;
}
} // namespace

double ContadorClaroes::luminancia(uint8_t r, uint8_t g, uint8_t b) {
    const auto& l = linear();
    return 0.2126 * l[r] + 0.7152 * l[g] + 0.0722 * l[b];
}

void ContadorClaroes::quadro(const uint8_t* rgba, int largura, int altura) {
    constexpr int n = kBlocosX * kBlocosY;
    std::vector<double> soma(n, 0.0);
    std::vector<int> conta(n, 0);
    for (int y = 0; y < altura; ++y) {
        // With 720 rows, row 39 gives 702 / 720 = 0 and row 40 gives 1. An image with fewer rows
        // than kBlocosY leaves some blocks without pixels; these are skipped below and kept out of
        // the divisor.
        const int by = std::min(kBlocosY - 1, y * kBlocosY / std::max(altura, 1));
        const uint8_t* linha = rgba + size_t(y) * size_t(largura) * 4;
        for (int x = 0; x < largura; ++x) {
            const int bx = std::min(kBlocosX - 1, x * kBlocosX / std::max(largura, 1));
            const uint8_t* p = linha + size_t(x) * 4;
            soma[size_t(by * kBlocosX + bx)] += luminancia(p[0], p[1], p[2]);
            ++conta[size_t(by * kBlocosX + bx)];
        }
    }
    // The first frame only sets the starting extremes, so it records 0 for both shares.
    const bool primeiro = extremo_.empty();
    if (primeiro) {
        extremo_.assign(n, 0.0);
        sentido_.assign(n, 0);
    }
    int subiram = 0, desceram = 0, blocos = 0;
    for (int i = 0; i < n; ++i) {
        if (!conta[size_t(i)]) continue;
        ++blocos;
        const double l = soma[size_t(i)] / conta[size_t(i)];
        double& e = extremo_[size_t(i)];
        int8_t& s = sentido_[size_t(i)];
        if (primeiro) {
            e = l;
            continue;
        }
        // A block still moving the way it last went only pushes its extreme on.
        if ((s > 0 && l > e) || (s < 0 && l < e)) {
            e = l;
            continue;
        }
        // From an extreme of 0.50, a block at 0.62 counts as a rise; 0.70 then only moves the
        // extreme, 0.61 is too small a drop, and 0.55 counts as a fall. A drop from 0.95 to 0.82
        // is ignored, both being above kEscuroMaximo.
        if (l - e >= kVariacao && std::min(l, e) < kEscuroMaximo) {
            ++subiram;
            s = 1;
            e = l;
        } else if (e - l >= kVariacao && std::min(l, e) < kEscuroMaximo) {
            ++desceram;
            s = -1;
            e = l;
        }
    }
    const double total = std::max(blocos, 1);
    areaSubiu_.push_back(subiram / total);
    areaDesceu_.push_back(desceram / total);
}

// A frame that passes both ways is listed once. Indices come out ascending, which the sliding
// window in maximoPorSegundo relies on.
std::vector<int> ContadorClaroes::transicoes(double area) const {
    std::vector<int> t;
    for (size_t i = 0; i < areaSubiu_.size(); ++i)
        if (areaSubiu_[i] >= area || areaDesceu_[i] >= area) t.push_back(int(i));
    return t;
}

int ContadorClaroes::maximoPorSegundo(double area) const {
    const std::vector<int> t = transicoes(area);
    int melhor = 0;
    size_t inicio = 0;
    for (size_t fim = 0; fim < t.size(); ++fim) {
        while (t[fim] - t[inicio] >= kPassosPorSegundo) ++inicio;
        // Integer halving drops an unpaired transition: three in the window make one flash.
        melhor = std::max(melhor, int(fim - inicio + 1) / 2);
    }
    return melhor;
}

std::vector<int> ContadorClaroes::porSegundo(double area) const {
    // Rounded up, so 61 frames give two entries, the last for a partial second.
    std::vector<int> transicoesPorSegundo((quadros() + kPassosPorSegundo - 1) / kPassosPorSegundo, 0);
    for (int q : transicoes(area)) ++transicoesPorSegundo[size_t(q / kPassosPorSegundo)];
    // Halved per second: transitions at frames 59 and 61 give 0 in both entries, though
    // maximoPorSegundo counts one flash.
    for (int& v : transicoesPorSegundo) v /= 2;
    return transicoesPorSegundo;
}

nlohmann::json ContadorClaroes::relatorio() const {
    auto parte = [this](double area) {
        return nlohmann::json{
            {"area", area}, {"maxFlashesPerSecond", maximoPorSegundo(area)}, {"flashesPerSecond", porSegundo(area)}};
    };
    // The largest share of the picture that changed one way in one frame, and when.
    double maior = 0;
    size_t quando = 0;
    for (size_t i = 0; i < quadros(); ++i)
        if (std::max(areaSubiu_[i], areaDesceu_[i]) > maior) {
            // The strict comparison keeps the earliest frame on a tie.
            maior = std::max(areaSubiu_[i], areaDesceu_[i]);
            quando = i;
        }
    return {{"frames", quadros()},
            {"large", parte(kAreaGrande)},
            {"smaller", parte(kAreaMenor)},
            {"largestChange", {{"area", maior}, {"frame", quando}}}};
}

} // namespace app
