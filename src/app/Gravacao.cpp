/*
 * Stores a session's input as text, one JSON object per line, and reads it back. The writer puts a
 * header first, then one line per step, naming only what is not at rest and the settings that
 * changed since the line before, so steps must be written in the order they were played. The
 * reader parses and checks the whole text while it is constructed, carrying the settings from the
 * header through each step, so a bad line stops the replay before its first step. After that each
 * call hands out one stored step along with the settings that held for it.
 */
#include "app/Gravacao.h"
#include "app/CommandLine.h"
#include "core/Preferencias.h"
#include "engine/Renderer.h"
#include <algorithm>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace app {

using engine::InputState;
using engine::Touch;
using nlohmann::json;

namespace {
constexpr int kVersao = 1;
// One bit for each key below Count: with 5 keys it would be 31. A mask with a higher bit set is a
// larger number, so ler needs only a "greater than" test to refuse unknown keys. Count must stay
// below 32, the width of the shifted type.
constexpr uint32_t kTeclasValidas = (1u << static_cast<uint32_t>(engine::Key::Count)) - 1;
constexpr size_t kToquesMaximos = 10;
// A recording takes the values the settings offer.
bool velocidadeValida(int64_t v) {
    return std::find(std::begin(pref::kVelocidadesJogo), std::end(pref::kVelocidadesJogo), v) !=
           std::end(pref::kVelocidadesJogo);
}
bool sensibilidadeValida(int64_t v) { return v >= pref::kSensibilidadeMin && v <= pref::kSensibilidadeMax; }

// The settings that differ from `antes`, as a header or a step writes them.
void escreverAjustes(json& j, const AjustesGravados& a, const AjustesGravados& antes, bool cabecalho) {
    // Compared with `antes`, not with the defaults: after a step at 85, going back to 100 does
    // write "v":100, or the reader would stay at 85.
    if (a.velocidade != antes.velocidade) j[cabecalho ? "speed" : "v"] = a.velocidade;
    if (a.umaMao != antes.umaMao) j[cabecalho ? "oneHanded" : "u"] = a.umaMao ? 1 : 0;
    if (a.sensibilidade != antes.sensibilidade) j[cabecalho ? "swipe" : "s"] = a.sensibilidade;
}

// Reads the settings a header or a step sets; what is absent stays as it was.
void lerAjustes(const json& j, AjustesGravados& a, bool cabecalho,
                const std::function<std::runtime_error(std::string)>& falha) {
    // Empty when the field is absent, so the caller leaves its setting alone. The value is tested
    // at 64 bits before it is narrowed to int, so a huge number cannot wrap into the allowed
    // range.
    const auto campo = [&](const char* nome, const std::function<bool(int64_t)>& valido,
                           const char* regra) -> std::optional<int> {
        if (!j.contains(nome)) return std::nullopt;
        const auto& v = j[nome];
        if (!v.is_number_integer() || !valido(v.get<int64_t>()))
            throw falha(std::string(cabecalho ? "header field '" : "bad '") + nome + "'" +
                        (cabecalho ? " is " + v.dump() + ", must be " + regra : ""));
        return v.get<int>();
    };
    if (auto v = campo(cabecalho ? "speed" : "v", velocidadeValida, "100, 85 or 70")) a.velocidade = *v;
    if (auto v = campo(
            cabecalho ? "oneHanded" : "u", [](int64_t x) { return x == 0 || x == 1; }, "0 or 1"))
        a.umaMao = *v == 1;
    if (auto v = campo(cabecalho ? "swipe" : "s", sensibilidadeValida, "50 to 200")) a.sensibilidade = *v;
}
} // namespace

Gravador::Gravador(const std::filesystem::path& file, const CabecalhoGravacao& c) : out_(file), file_(file) {
    if (!out_) throw std::runtime_error("cannot write recording " + file.string());
    json h{{"labirinto", "recording"}, {"version", kVersao}, {"seed", c.seed},
           {"scene", c.scene},         {"width", c.width},   {"height", c.height}};
    if (c.stage) h["stage"] = *c.stage;
    // Left out at 1, which is what the reader assumes when the field is absent.
    if (c.pixelRatio != 1) h["pixelRatio"] = c.pixelRatio;
    // Only settings away from their defaults are named: a recording with every
    // option at its default stays as it always was.
    escreverAjustes(h, c.ajustes, AjustesGravados{}, true);
    // The header has stated these settings, so the first step is compared with them and repeats
    // none.
    ajustes_ = c.ajustes;
    out_ << h.dump() << "\n";
}

// An idle step gives "{}". The pointer position goes in only with a button pressed, held or
// released, so plain pointer movement is not kept and reads back as InputState's default.
std::string Gravador::linha(const InputState& in) {
    json j = json::object();
    if (in.keysPressed) j["k"] = in.keysPressed;
    if (in.keysHeld) j["h"] = in.keysHeld;
    if (in.mouseDown) j["md"] = 1;
    if (in.mouseUp) j["mu"] = 1;
    if (in.mouseHeld) j["mh"] = 1;
    if (in.mouseDown || in.mouseUp || in.mouseHeld) j["m"] = {in.mouse.x, in.mouse.y};
    if (in.focusLost) j["f"] = 1;
    if (!in.touches.empty()) {
        json t = json::array();
        // Four values in a fixed order, id, phase, x and y, which ler picks out by index.
        for (const auto& x : in.touches) t.push_back({x.id, static_cast<int>(x.phase), x.position.x, x.position.y});
        j["t"] = std::move(t);
    }
    return j.dump();
}

// Steps with unchanged settings are written as they are. Otherwise the changed ones join the
// step's own object: going from 100 to 85 puts "v":85 on that line, and later lines at 85 say
// nothing.
void Gravador::gravar(const InputState& in, const AjustesGravados& ajustes) {
    if (ajustes == ajustes_) {
        out_ << linha(in) << "\n";
        return;
    }
    auto j = json::parse(linha(in));
    escreverAjustes(j, ajustes, ajustes_, false);
    ajustes_ = ajustes;
    out_ << j.dump() << "\n";
}

void Gravador::fechar() {
    // Flushing before the test brings out a failure of the last buffered writes. A failure of an
    // earlier write also shows here, since the stream keeps its error state.
    out_.flush();
    if (!out_) throw std::runtime_error("cannot write recording " + file_.string());
    out_.close();
}

InputState Reprodutor::ler(const std::string& linha, const std::string& onde, AjustesGravados* ajustes) {
    // With false as the last argument a syntax error gives a discarded value, not the parser's own
    // exception, so the message can name the line.
    auto j = json::parse(linha, nullptr, false);
    auto falha = [&](const std::string& o_que) { return std::runtime_error(onde + ": " + o_que); };
    if (j.is_discarded() || !j.is_object()) throw falha("not a JSON object");
    InputState in;
    // An absent field is 0, matching what linha leaves out. Negative and fractional numbers are
    // refused, and the limit is tested at 64 bits: 4294967297 would otherwise narrow to 1.
    auto inteiro = [&](const char* k, uint32_t limite) -> uint32_t {
        if (!j.contains(k)) return 0;
        if (!j[k].is_number_unsigned() || j[k].get<uint64_t>() > limite) throw falha(std::string("bad '") + k + "'");
        return j[k].get<uint32_t>();
    };
    in.keysPressed = inteiro("k", kTeclasValidas);
    in.keysHeld = inteiro("h", kTeclasValidas);
    in.mouseDown = inteiro("md", 1);
    in.mouseUp = inteiro("mu", 1);
    in.mouseHeld = inteiro("mh", 1);
    in.focusLost = inteiro("f", 1);
    // Starts from the caller's settings, so those the line does not name carry over. The copy goes
    // back only once every setting in the line has passed.
    AjustesGravados lidos = ajustes ? *ajustes : AjustesGravados{};
    lerAjustes(j, lidos, false, falha);
    if (ajustes) *ajustes = lidos;
    auto ponto = [&](const json& a, size_t i) {
        if (!a[i].is_number()) throw falha("bad position");
        float v = a[i].get<float>();
        // Written as a negation so that NaN, for which both comparisons are false, is refused too.
        if (!(v > -1e6f && v < 1e6f)) throw falha("bad position");
        return v;
    };
    if (j.contains("m")) {
        const auto& m = j["m"];
        if (!m.is_array() || m.size() != 2) throw falha("bad 'm'");
        in.mouse = {ponto(m, 0), ponto(m, 1)};
    }
    if (j.contains("t")) {
        const auto& t = j["t"];
        if (!t.is_array() || t.size() > kToquesMaximos) throw falha("bad 't'");
        for (const auto& x : t) {
            if (!x.is_array() || x.size() != 4 || !x[0].is_number_integer() || !x[1].is_number_integer() ||
                x[1].get<int>() < 0 || x[1].get<int>() > static_cast<int>(Touch::Phase::Canceled))
                throw falha("bad touch");
            in.touches.push_back(
                {x[0].get<int64_t>(), static_cast<Touch::Phase>(x[1].get<int>()), {ponto(x, 2), ponto(x, 3)}});
        }
    }
    return in;
}

Reprodutor::Reprodutor(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read recording " + file.string());
    std::string linha;
    if (!std::getline(in, linha)) throw std::runtime_error(file.string() + ": empty recording");
    auto h = json::parse(linha, nullptr, false);
    if (h.is_discarded() || !h.is_object() || h.value("labirinto", "") != "recording")
        throw std::runtime_error(file.string() + ": not a labirinto recording");
    if (!h.contains("version") || h["version"] != kVersao)
        throw std::runtime_error(file.string() + ": recording version not supported");
    // A whole number within [menor, maior]; anything else is named, never wrapped.
    auto campo = [&](const char* k, int64_t menor, int64_t maior) -> int {
        if (!h.contains(k) || !h[k].is_number_integer())
            throw std::runtime_error(file.string() + ": header field '" + k + "' missing");
        const bool semSinal = h[k].is_number_unsigned();
        // An unsigned value above INT64_MAX is held at INT64_MAX, so it fails the range test;
        // converted directly, 18446744073709551615 would become -1.
        const int64_t v = semSinal && h[k].get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX : h[k].get<int64_t>();
        if (v < menor || v > maior)
            throw std::runtime_error(file.string() + ": header field '" + k + "' is " + h[k].dump() + ", must be " +
                                     std::to_string(menor) + " to " + std::to_string(maior));
        return int(v);
    };
    // Read apart from the other fields because every 64-bit unsigned value is a valid seed, and
    // campo returns an int.
    if (!h.contains("seed") || !h["seed"].is_number_unsigned())
        throw std::runtime_error(file.string() + ": header field 'seed' missing");
    cabecalho_.seed = h["seed"].get<uint64_t>();
    cabecalho_.scene = campo("scene", 0, INT32_MAX);
    // Headless, the replay draws at the recorded size: the same limit as --size.
    cabecalho_.width = campo("width", 16, kImagemMaxima);
    cabecalho_.height = campo("height", 16, kImagemMaxima);
    if (h.contains("stage")) cabecalho_.stage = campo("stage", 1, kEstagioMaximo);
    // Older recordings have none: a plain screen.
    if (h.contains("pixelRatio")) {
        const auto& r = h["pixelRatio"];
        if (!r.is_number() || !(r.get<double>() >= 0.25 && r.get<double>() <= 16))
            throw std::runtime_error(file.string() + ": header field 'pixelRatio' is " + r.dump() +
                                     ", must be 0.25 to 16");
        cabecalho_.pixelRatio = r.get<float>();
    }
    // Older recordings name none of them: every option at its default.
    lerAjustes(h, cabecalho_.ajustes, true,
               [&](const std::string& o_que) { return std::runtime_error(file.string() + ": " + o_que); });
    ajustes_ = cabecalho_.ajustes;
    size_t n = 1;
    AjustesGravados ajustes = cabecalho_.ajustes;
    while (std::getline(in, linha)) {
        ++n;
        passos_.push_back(ler(linha, file.string() + " line " + std::to_string(n), &ajustes));
        // Keeps the full settings of each step, not just the change, at the same index as in
        // passos_; aplicar relies on both lists having equal length.
        ajustesPassos_.push_back(ajustes);
    }
}

// Past the last step the input and the current settings stay untouched.
void Reprodutor::aplicar(InputState& input, int width, int height) {
    if (terminou()) return;
    // Must come before proximo_ advances on the next line, or the step would get its successor's
    // settings.
    ajustes_ = ajustesPassos_[proximo_];
    InputState s = passos_[proximo_++];
    // At the recorded size positions pass through unchanged, with no rounding. Otherwise they go
    // from the recorded screen to the canvas and on to the current screen, on a copy, so the
    // stored step keeps its own.
    if (width != cabecalho_.width || height != cabecalho_.height) {
        // The same spot of the picture, wherever the picture sits in this output.
        auto mudar = [&](engine::Vec2 p) {
            const engine::Vec2 c = engine::Renderer::screenToCanvas(p, cabecalho_.width, cabecalho_.height);
            return engine::Renderer::canvasToScreen(c, width, height);
        };
        s.mouse = mudar(s.mouse);
        for (auto& t : s.touches) t.position = mudar(t.position);
    }
    input = s;
}

} // namespace app
