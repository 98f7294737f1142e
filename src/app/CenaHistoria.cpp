/*
 * Builds the opening story: background, paired music, the card loaded from Historia/Abertura and a
 * skip button, made after the Intro component because it calls Intro::pularCena.
 */
#include "app/CenaTelas.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "ui/CartaoHistoria.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/Intro.h"
#include "ui/TrilhasMusica.h"

namespace app {

void construirCenaHistoria(engine::Scene& cena) {
    auto& eng = engine::Engine::current();
    telas::fundoDeTela(cena);
    trilhas::colocarMusicaDupla(cena, trilhas::kAbertura, trilhas::kHistoria);

    telas::construirCartao(cena, eng.assets().load<CartaoHistoria>("Historia/Abertura"));

    engine::GameObject& intro = cena.createObject("Intro");
    Intro& pular = intro.addComponent<Intro>();
    auto& b = telas::botaoTraduzido(cena, "btnPular", {770, -470}, {300, 96}, "historia", "pular",
                                    telas::chamar(pular, &Intro::pularCena));
    // Changes the size on the label the button already carries; the pointer is used unchecked, so
    // botaoTraduzido must give it one.
    b.gameObject().getComponent<engine::Label>()->size = telas::legivel(estilo::kFontePequena);
    // In the bottom-right corner of any screen.
    telas::noCanto(b.gameObject(), {1, -1}, {40, 22});
    // The one control: Enter skips as Escape does.
    eng.ui().focus(&b);
}

} // namespace app
