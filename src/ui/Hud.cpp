/*
 * Turns the numbers pushed by the game into visible parts of the overlay: slots switched on or
 * off, animator parameters, label texts and sprites. The caps on hearts and adrenaline are read
 * from the run data, while the current amounts arrive as arguments. Boss hearts are created on
 * demand, opened one by one by a timed routine and closed again as the boss loses life. Parts that
 * are absent are skipped, so a HUD with fewer pieces still works.
 */
#include "ui/Hud.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "progress/DadosPartida.h"
#include "ui/MenuPausa.h"
#include <algorithm>

namespace {

void mostrar(engine::Component* c, bool visivel) {
    if (c) c->gameObject().setActive(visivel);
}

void aplicarVisual(engine::GameObject* o, const engine::SpriteRef& visual) {
    if (!o) return;
    if (auto* img = o->getComponent<engine::Image>()) {
        img->sprite = visual.name;
        img->frame = visual.frame;
    }
}

} // namespace

// Tested from the highest step down, so 60 gives 2 and 24 gives 0.
int32_t Hud::unidadesEnergia(float adrenalina) {
    if (adrenalina >= 99) return 3;
    if (adrenalina >= 58) return 2;
    if (adrenalina >= 25) return 1;
    return 0;
}

// With a maximum of 4 and a life of 2, slots 0 and 1 are full, 2 and 3 are shown empty and 4 is
// hidden.
void Hud::modificarCoracoes(int32_t quantidadeVida) {
    const int32_t maximo = DadosPartida::Instance().hpPlayer;
    const int n = std::min<int>(kCoracoes, int(coracoes.size()));
    for (int i = 0; i < n; ++i) {
        engine::Image* slot = coracoes[size_t(i)].get();
        if (!slot) continue;
        if (auto* anim = slot->gameObject().getComponent<engine::Animator>())
            anim->setBool("Ativo", i < quantidadeVida);
        mostrar(slot, i < maximo);
    }
}

void Hud::checarMaximoAdrenalina() {
    const DadosPartida& dados = DadosPartida::Instance();
    mostrar(anima.get(), dados.quantidadeAnima > 0);
    energiaMaxima = unidadesEnergia(dados.adrenalinaMaxima);
}

void Hud::modificarBarraAdrenalina(int32_t quantidadeAdrenalina) {
    // The ceiling is worked out on first use and then kept; if it changes later,
    // checarMaximoAdrenalina() has to be called for the bar to grow.
    if (energiaMaxima == 0) checarMaximoAdrenalina();
    for (const auto& contorno : contornoAdrenalina)
        if (contorno) contorno->setInteger("NivelAdrenalina", quantidadeAdrenalina);
    const int n = std::min<int>(kSegmentosAdrenalina, int(barraAdrenalina.size()));
    for (int i = 0; i < n; ++i) {
        engine::Image* segmento = barraAdrenalina[size_t(i)].get();
        // Two segments make one unit: with a ceiling of 2, segments 0 to 3 show, and an amount of
        // 1 lights the glow of segments 0 and 1.
        if (i / 2 < energiaMaxima) {
            mostrar(segmento, true);
            if (size_t(i) < animacaoBarraAdrenalina.size())
                mostrar(animacaoBarraAdrenalina[size_t(i)].get(), i < 2 * quantidadeAdrenalina);
        } else {
            mostrar(segmento, false);
        }
    }
}

void Hud::defirnirStatusCentroEnergia(bool movimento) { mostrar(centroEnergia.get(), movimento); }

void Hud::valorMoedas(int32_t moedas) {
    if (!textMoedas) return;
    // Appended rather than "x" + to_string: GCC 12 at -O3 warns falsely on that sum.
    std::string texto = "x";
    texto += std::to_string(moedas);
    textMoedas->text = std::move(texto);
}

void Hud::coletarChave(float chavesColetadas, float totalChaves) {
    // A stage without keys never calls this; with t = 0 the float maths gives
    // "all" or "none" without trapping, which is fine for a gauge.
    const float cheio = chavesColetadas / totalChaves * 8.0f;
    // The gauge rounds up: 1 key of 3 fills 2.67 eighths, which shows pieces 0, 1 and 2.
    for (size_t i = 0; i < pedacosChaves.size(); ++i)
        if (pedacosChaves[i]) pedacosChaves[i]->setActive(cheio > float(i));
    // Comes after the pieces are switched on, so the trigger reaches animators that are already
    // active.
    if (chavesColetadas == totalChaves) {
        if (cristalChave) cristalChave->setActive(true);
        for (const auto& pedaco : pedacosChaves)
            if (pedaco)
                if (auto* anim = pedaco->getComponent<engine::Animator>()) anim->setTrigger("Ativar");
    }
}

void Hud::atualizarNomeFase(const std::string& nome) {
    if (nomeFase) nomeFase->text = nome;
}

void Hud::mostrarSuperficie(bool visivel) {
    if (superficie) superficie->setActive(visivel);
}

// Without a surface the HUD's own object answers, matching the fallback used for the boss hearts.
bool Hud::superficieVisivel() const {
    return superficie ? superficie->activeInHierarchy() : gameObject().activeInHierarchy();
}

void Hud::btnPausa() {
    if (desativarPausa) return;
    if (painelPausa) {
        if (auto* menu = painelPausa->getComponent<MenuPausa>()) menu->mostrar();
        else painelPausa->setActive(true);
    }
    // Stops game time even when no pause panel is set.
    engine::Engine::current().clock().timeScale = 0;
}

// Up to 8 hearts form one centred row: 3 of them sit at x -40, 0 and 40. From 9 on they split into
// two rows offset by half a pitch, the lower one taking the odd heart: 10 give -50 to 110 above
// and -70 to 90 below.
engine::Vec2 Hud::posicaoCoracaoBoss(int32_t i, int32_t q) {
    if (q < 9) return {float(40 * i - 20 * q + 20), 512};
    const int32_t h = q / 2, f = q / 4;
    if (i < h) return {float(30 - 40 * f + 40 * i), 540};
    return {float(40 * (i - h - f) + 10), 494};
}

void Hud::definirNomeBoss(const std::string& nome) {
    if (auto* l = nomeBoss.get()) l->text = nome;
}

void Hud::criarCoracoesBoss(int32_t quantidade) {
    // To the right of the hearts, level with them: below them the victory card
    // would cut it, to the left lies the hero's panel.
    if (auto* l = nomeBoss.get(); l && !l->text.empty() && quantidade > 0) {
        if (auto* r = l->gameObject().getComponent<engine::UiRect>()) {
            float direita = posicaoCoracaoBoss(0, quantidade).x;
            // The last heart is not always the rightmost: with 10 it sits at 90, while the upper
            // row reaches 110.
            for (int32_t i = 1; i < quantidade; ++i) direita = std::max(direita, posicaoCoracaoBoss(i, quantidade).x);
            const float y =
                (posicaoCoracaoBoss(0, quantidade).y + posicaoCoracaoBoss(quantidade - 1, quantidade).y) / 2;
            // The position is the rect's centre, hence the half width: 3 hearts and a name 320
            // wide give 40 + 36 + 160 = 236.
            r->position = {direita + kFolgaNomeBoss + r->size.x / 2, y};
        }
        l->gameObject().setActive(true);
    }
    if (coracaoBoss) {
        for (int32_t i = 0; i < quantidade; ++i) {
            engine::GameObject& coracao = instantiate(*coracaoBoss, {0, 0}, 0,
                                                      suporteBoss  ? suporteBoss.get()
                                                      : superficie ? superficie.get()
                                                                   : &gameObject());
            auto* rect = coracao.getComponent<engine::UiRect>();
            if (!rect) rect = &coracao.addComponent<engine::UiRect>();
            rect->position = posicaoCoracaoBoss(i, quantidade);
            // Hearts are added to the list, so a second call keeps the earlier ones.
            listaCoracoesBoss.push_back(coracao.self());
        }
    }
    startRoutine(abrirCoracoesBoss());
}

engine::Routine Hud::abrirCoracoesBoss() {
    co_await engine::wait(3.0f);
    // By index: the list may grow while this runs, and every heart in it opens; a
    // heart destroyed meanwhile reads empty and is passed over.
    for (size_t i = 0; i < listaCoracoesBoss.size(); ++i) {
        aplicarVisual(listaCoracoesBoss[i].get(), statusOlhoBoss[1]);
        co_await engine::wait(listaCoracoesBoss.size() > 10 ? 0.1f : 0.2f);
    }
}

// Closes each heart whose index is at or past the remaining life: 7 left of 10 closes 7, 8 and 9.
// It doesn't reopen hearts if life goes up.
void Hud::modificarVidaBoss(int32_t vidaBoss) {
    for (size_t i = 0; i < listaCoracoesBoss.size(); ++i)
        if (int64_t(i) >= vidaBoss) aplicarVisual(listaCoracoesBoss[i].get(), statusOlhoBoss[0]);
}
