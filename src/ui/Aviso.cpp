/*
 * mostrar() makes a persistent host on demand and hands it the line; proxima() takes the front of
 * the queue, sets its time and rebuilds the panel, and update() counts down to the next proxima().
 * An empty texto_ is the hidden state the methods test.
 */
#include "ui/Aviso.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace {

engine::Ref<Aviso> gAviso;

constexpr float kAltura = 96.0f;
// A line of the panel holds about this many characters at its size; a longer
// notice (a refused record's line) gets a taller panel and more time to read.
constexpr size_t kCaracteresPorLinha = 60;
constexpr float kAlturaLinha = 48.0f;

// Estimates the wrapped line count in characters, not bytes: UTF-8 continuation bytes (10xxxxxx)
// are skipped, so an accented letter counts once. 130 characters without a newline give 1 + 129 /
// 60 = 3 lines.
size_t linhasDe(const std::string& texto) {
    size_t linhas = 0, atual = 0;
    for (unsigned char c : texto) {
        if (c == '\n') {
            linhas += 1 + atual / kCaracteresPorLinha;
            atual = 0;
        } else if ((c & 0xC0) != 0x80) {
            ++atual;
        }
    }
    return linhas + 1 + (atual ? (atual - 1) / kCaracteresPorLinha : 0);
}

// One line needs 48 + 24 = 72 and gets the minimum of 96; three lines get 168.
float alturaPara(const std::string& texto) { return std::max(kAltura, float(linhasDe(texto)) * kAlturaLinha + 24.0f); }
constexpr float kMargem = 24.0f;

} // namespace

Aviso* Aviso::atual() { return gAviso.get(); }

void Aviso::mostrar(const std::string& texto) {
    if (texto.empty() || !engine::Engine::exists()) return;
    if (!gAviso) {
        auto& host = engine::Engine::current().scene().createObject("Aviso");
        host.persistent = true;
        gAviso = engine::refOf(&host.addComponent<Aviso>());
    }
    gAviso->enfileirar(texto);
}

void Aviso::enfileirar(const std::string& texto) {
    if (texto == texto_ || std::find(fila_.begin(), fila_.end(), texto) != fila_.end()) return;
    // A full queue drops the new line, not an older one. The line on screen has already left fila_
    // and is not counted.
    if (fila_.size() >= kFilaMaxima) return;
    fila_.push_back(texto);
    // Up at once, not a frame later, so a line shown right before a scene change
    // is already there.
    if (texto_.empty()) proxima();
}

void Aviso::proxima() {
    if (fila_.empty()) {
        texto_.clear();
        if (auto* p = painel_.get()) scene().destroy(*p);
        painel_.reset();
        return;
    }
    texto_ = fila_.front();
    fila_.pop_front();
    // Each estimated line past the second adds 1.5 s, so three lines stay 5.5 s. The max() keeps
    // the unsigned subtraction from wrapping on a single line.
    restante_ = kSegundos + 1.5f * float(std::max<size_t>(linhasDe(texto_), 2) - 2);
    construirPainel();
}

void Aviso::update() {
    if (texto_.empty()) return;
    restante_ -= time().unscaledDeltaTime();
    if (restante_ <= 0) proxima();
}

void Aviso::trazerParaFrente() {
    auto* p = painel_.get();
    if (!p) return;
    const auto& objetos = scene().objects();
    // Rebuilds only if something was created after the panel; restante_ is left alone, so a redraw
    // does not lengthen the notice.
    if (!objetos.empty() && objetos.back().get() != p) construirPainel();
}

void Aviso::construirPainel() {
    if (auto* velho = painel_.get()) scene().destroy(*velho);
    auto& p = scene().createObject("PainelAviso", &gameObject());
    const float altura = alturaPara(texto_);
    // The centre moves down by half the height, so the top edge keeps the same margin for a taller
    // panel.
    p.addComponent<engine::UiRect>(engine::Vec2{0, engine::kCanvasHeight / 2 - kMargem - altura / 2},
                                   engine::Vec2{1400, altura});
    auto& fundo = p.addComponent<engine::Image>();
    fundo.color = engine::Color::hex(0x1c1a2b, 235);
    fundo.borderColor = engine::Color::hex(0x07060d);
    fundo.borderWidth = 8;
    auto& linha = p.addComponent<engine::Label>(texto_, 40);
    linha.color = engine::Color::hex(0xf2eee0);
    linha.shadow = engine::Color::hex(0x07060d);
    painel_ = p.self();
}
