#include "ui/Typewriter.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include <algorithm>

namespace {

const std::string kMarcador = "\xC2\xAC"; // "¬"
const std::string kBarraN = "\\n";

// The search resumes after the inserted text, so a replacement is not scanned again. The pattern
// must not be empty, or the search would never run out of matches.
void substituirTodos(std::string& s, const std::string& de, const std::string& para) {
    for (size_t at = s.find(de); at != std::string::npos; at = s.find(de, at + para.size()))
        s.replace(at, de.size(), para);
}

// Bytes of the code point that starts at s[i]; a stray byte counts as one.
size_t larguraUtf8(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The leading bits give the length: 0xC3, the first byte of "é", shifted right by 5 is 6, so 2
    // bytes. The result is at least 1 on each path, which keeps the loops that add it moving
    // forward.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A character cut off by the end of the string counts as one byte, so the continuation check
    // stays inside it.
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// Byte offset of code point `indice`, or s.size() past the end.
size_t deslocamento(const std::string& s, size_t indice) {
    size_t i = 0;
    // Walks from the start, since widths vary: in "aéb" index 2 goes 0, 1, 3.
    for (size_t n = 0; n < indice && i < s.size(); ++n) i += larguraUtf8(s, i);
    return std::min(i, s.size());
}

std::string caractereEm(const std::string& s, size_t indice) {
    size_t i = deslocamento(s, indice);
    // Past the end the result is empty, so looking for the "n" after a final backslash just fails
    // to match.
    if (i >= s.size()) return {};
    return s.substr(i, larguraUtf8(s, i));
}

// What a label may show: the notation never appears on screen.
std::string semNotacao(std::string s) {
    substituirTodos(s, kMarcador, "");
    substituirTodos(s, kBarraN, "\n");
    return s;
}

} // namespace

size_t Typewriter::comprimento(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += larguraUtf8(s, i)) ++n;
    return n;
}

std::string Typewriter::prefixo(const std::string& s, size_t caracteres) {
    return s.substr(0, deslocamento(s, caracteres));
}

std::string Typewriter::textoDoIdioma() const { return telas::textoDaLista(textosIdiomas, idioma); }

void Typewriter::mostrar(const std::string& s) {
    if (!texto) return;
    texto->text = semNotacao(s);
    // Sized for the whole text, so it keeps its size while it writes itself out.
    texto->fitText = semNotacao(textoCompleto);
}

void Typewriter::mostrarItens() {
    for (auto& item : itemAparecer)
        if (item) item->setActive(true);
}

void Typewriter::start() {
    idioma = pref::idiomaTextos();
    textoCompleto = textoDoIdioma();
    for (auto& item : itemSumir)
        if (item) item->setActive(false);
    texto = gameObject().ref<engine::Label>();
    posicaoAtual = 0;
    mostrar("");
    // A text already marked as complete appears whole at once, without a routine.
    if (completou) {
        completar();
        return;
    }
    escrita = startRoutine(escrever());
}

engine::Routine Typewriter::escrever() {
    for (;;) {
        // At or past the end (a language switch can leave the position beyond a
        // shorter text): the whole text, and done.
        if (posicaoAtual < 0) posicaoAtual = 0;
        if (size_t(posicaoAtual) >= comprimento(textoCompleto) || completou) {
            textoCompleto = semNotacao(textoCompleto);
            mostrar(textoCompleto);
            completou = true;
            // Drops the handle of the ending routine, so a later completar does not try to stop
            // it.
            escrita = {};
            co_return;
        }
        const std::string c = caractereEm(textoCompleto, size_t(posicaoAtual));
        if (c == "\\") {
            // Steps over the backslash to see what follows. Without an "n" the backslash stays in
            // the text and is shown together with the next character.
            posicaoAtual += 1;
            if (caractereEm(textoCompleto, size_t(posicaoAtual)) == "n") {
                posicaoAtual += 1;
                // Converts the remaining breaks as well, so later ones pass as ordinary
                // characters.
                substituirTodos(textoCompleto, kBarraN, "\n");
            }
        } else if (c == kMarcador) {
            // The first item stands for the whole list: while it is inactive, the marker activates
            // them all.
            if (!itemAparecer.empty() && itemAparecer.front() && !itemAparecer.front()->activeSelf()) mostrarItens();
            substituirTodos(textoCompleto, kMarcador, "");
        }
        // After a marker this shows the character that took its place: "a¬b" at position 1 becomes
        // "ab" and the position 2. For a, backslash, n, b the position goes 1, 3, 4 and is cut to
        // 3, the length left after the replacement.
        posicaoAtual += 1;
        // A line break near the end would count past the shortened text.
        posicaoAtual = int32_t(std::min(size_t(posicaoAtual), comprimento(textoCompleto)));
        mostrar(prefixo(textoCompleto, size_t(posicaoAtual)));
        co_await engine::waitRealtime(tempoDelay);
    }
}

void Typewriter::completar() {
    if (escrita) {
        stopRoutine(escrita);
        escrita = {};
    }
    // The marker may not have been reached yet, so skipping ahead has to bring the items out
    // itself.
    mostrarItens();
    textoCompleto = semNotacao(textoCompleto);
    completou = true;
    mostrar(textoCompleto);
}

void Typewriter::mudarIdioma() {
    idioma = pref::idiomaTextos();
    textoCompleto = textoDoIdioma();
    // A finished text is replaced on the label at once; one still being written keeps its position
    // and continues in the new language at the next step.
    if (completou && texto) {
        textoCompleto = semNotacao(textoCompleto);
        mostrar(textoCompleto);
    }
}

void Typewriter::mudarIdiomaDeTodos(engine::Scene& cena) {
    for (auto& o : cena.objects()) {
        if (o->destroyed() || o->tag != "Texto") continue;
        if (auto* tw = o->getComponent<Typewriter>()) tw->mudarIdioma();
    }
}
