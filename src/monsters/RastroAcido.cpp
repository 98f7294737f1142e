/*
 * Runs one acid puddle from laying to removal: it picks a picture from its entry and exit
 * directions, hurts the hero when he steps on its cell, and retires on two timers. Whoever lays it
 * calls atualizarInfo first, which binds board and cell, and can correct the exit through
 * addDirecaoFinal once the trail's next direction is known. Pieces link from older to newer, so a
 * vanishing piece can tell its successor to redraw itself as the trail's new end. Direction
 * changes and drying finish in mudarAcido, the one place that writes the renderer's sprite.
 */
#include "monsters/RastroAcido.h"
#include "core/Tabuleiro.h"
#include "engine/AssetStore.h"
#include "engine/Audio.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PixelArt.h"
#include "engine/RecordReader.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/SpriteStore.h"

namespace {

// A value that is no direction leaves the field as it was.
void oposta(Direcoes direcao, Direcoes& alvo) {
    if (direcaoValida(direcao)) alvo = direcaoOposta(direcao);
}

bool vertical(Direcoes d) { return d == CIMA || d == BAIXO; }

// Slots past the end of a shorter list stay empty; no shape reaches them, because shape indices
// stop below kFormas. Each name is checked against the sprite store while loading, and a failure
// reports the exact entry, such as "acidoSecos[3]".
void lerPinturas(engine::RecordReader& v, const char* campo,
                 std::array<engine::SpriteRef, RastroAcido::kPinturas>& destino) {
    const auto nomes = v.texts(campo, RastroAcido::kFormas, RastroAcido::kPinturas, "sprite names");
    auto& sprites = engine::Engine::current().sprites();
    for (size_t i = 0; i < nomes.size(); ++i) {
        const std::string onde = std::string(campo) + "[" + std::to_string(i) + "]";
        if (nomes[i].empty()) v.fail(onde, "expected a sprite name");
        destino[i] = engine::SpriteRef::parse(nomes[i]);
        if (auto problema = sprites.problem(destino[i]); !problema.empty()) v.fail(onde, problema);
    }
}

} // namespace

// --- Shape ---

int RastroAcido::formaAcido(Direcoes inicial, Direcoes final, bool especial) {
    if (especial) return vertical(inicial) ? ESPECIAL_VERTICAL : ESPECIAL_HORIZONTAL;
    if (!direcaoValida(inicial)) return VERTICAL;
    // Entry and exit weights: a straight cancels out, an end doubles up, and a
    // corner lands on an odd sum that names it.
    static constexpr int entrada[] = {1, -1, 2, -2};
    static constexpr int saida[] = {-1, 1, -2, 2};
    // With `inicial` 0, a `final` of 0 gives 1 - 1 = 0, a straight; 1 gives 1 + 1 = 2, an end; 2
    // gives 1 - 2 = -1, BAIXO_ESQUERDA; 3 gives 1 + 2 = 3, BAIXO_DIREITA.
    int a = entrada[inicial];
    if (direcaoValida(final)) a += saida[final];
    switch (a) {
    case 0: return vertical(inicial) ? VERTICAL : HORIZONTAL;
    case 1: return CIMA_DIREITA;
    case 3: return BAIXO_DIREITA;
    case -1: return BAIXO_ESQUERDA;
    case -3: return CIMA_ESQUERDA;
    // The four end shapes hold indices 0 to 3, so the entry direction's own value is the picture
    // index. Reordering Direcoes or Forma would break this and the weight tables.
    default: return int(inicial); // ±2, ±4: an end piece
    }
}

void RastroAcido::mudarAcido() {
    // atualizarInfo may draw before start has run, so the renderer is fetched on demand.
    if (!sRenderer) sRenderer = gameObject().ref<engine::SpriteRenderer>();
    auto* r = sRenderer.get();
    if (!r) return;
    const int i = forma();
    if (i < 0 || i >= kFormas) return;
    const engine::SpriteRef& s = secando ? acidoSecos[size_t(i)] : acidoNormais[size_t(i)];
    if (s.empty()) return;
    r->sprite = s.name;
    r->frame = s.frame;
}

// --- Engine steps ---

void RastroAcido::start() {
    sRenderer = gameObject().ref<engine::SpriteRenderer>();
    // causouDano keeps what the laying check found: clearing it here would hurt a
    // hero standing on the cell a second time on the piece's first frame.
    secando = false;
}

void RastroAcido::update() { causarDano(); }

// --- Laying and linking ---

void RastroAcido::atualizarInfo(engine::Ref<Tabuleiro> tabuleiro, Celula posicaoAtual, float tempoSumir,
                                Direcoes direcaoInformada) {
    model = std::move(tabuleiro);
    posicao = posicaoAtual;
    // Needs `model` and `posicao`, so both are set above it.
    causarDano();
    direcaoInicial = direcaoInformada;
    oposta(direcaoInicial, direcaoFinal);
    mudarAcido();
    // Both timers call the same method, which acts by turn: with tempoSumir at 10, the piece dries
    // at 7.5 seconds and vanishes at 10.
    invoke("mudarStatus", 0.75f * tempoSumir, [this] { mudarStatus(); });
    invoke("mudarStatus", tempoSumir, [this] { mudarStatus(); });
}

void RastroAcido::addDirecaoInicial(Direcoes direcao) {
    direcaoInicial = direcao;
    oposta(direcaoInicial, direcaoFinal);
    mudarAcido();
}

void RastroAcido::addDirecaoFinal(Direcoes direcao) {
    direcaoFinal = direcao;
    mudarAcido();
}

void RastroAcido::adicionarProximoAcido(RastroAcido* proximo) { proximoAcido = engine::refOf(proximo); }

void RastroAcido::anteriorSecou() {
    // An entry opposite to the exit makes the weights double up in formaAcido, which yields an end
    // piece.
    oposta(direcaoFinal, direcaoInicial);
    mudarAcido();
}

// --- Hurting and drying ---

void RastroAcido::causarDano() {
    // Runs every frame; causouDano limits the damage to one hit per stay and is cleared only once
    // the hero is off the cell, so coming back hurts again.
    Tabuleiro* lab = model.get();
    if (!lab) return;
    if (!lab->checarPosicaoPlayer(posicao)) {
        causouDano = false;
        return;
    }
    if (causouDano) return;
    causouDano = true;
    engine::Engine::current().audio().play("acid");
    lab->atacarPersonagem(kSemAtacante, posicao, 1);
}

void RastroAcido::mudarStatus() {
    if (!secando) {
        secando = true;
        mudarAcido();
        return;
    }
    if (sumiu) return;
    sumiu = true;
    if (RastroAcido* proximo = proximoAcido.get(); proximo && !proximo->gameObject().destroyed())
        proximo->anteriorSecou();
    destroy(gameObject());
}

// --- Template ---

void RastroAcido::construir(engine::GameObject& o, engine::RecordReader& registro) {
    auto& acido = o.addComponent<RastroAcido>();
    engine::RecordReader v = registro.child("values");
    lerPinturas(v, "acidoNormais", acido.acidoNormais);
    lerPinturas(v, "acidoSecos", acido.acidoSecos);
    acido.especial = v.booleanOr("especial", acido.especial);
    if (!o.getComponent<engine::SpriteRenderer>())
        throw engine::ContentError(registro.file(), "field 'sprite': missing");
}
