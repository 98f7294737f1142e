/*
 * Builds the two credits scenes, the one with the full text and the closing one with an epilogue.
 * Both create a Creditos component, whose methods are the actions of the buttons, and both end by
 * giving the focus to the way back that controles returns.
 */
#include "app/CenaTelas.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "ui/ComponentesTela.h"
#include "ui/Creditos.h"
#include "ui/Estilo.h"
#include "ui/RedesSociais.h"
#include "ui/TrilhasMusica.h"
#include "ui/Typewriter.h"

namespace app {

using engine::GameObject;
using engine::Scene;
using telas::TipoBotao;

namespace {

// The network buttons whose page is set, centred in a row, and the way back,
// shared by both credits scenes.
engine::Button& controles(Scene& cena, Creditos& c, float y, const std::string& chaveVoltar) {
    // Must stay alive through the function: the rows below hold references to its strings, not
    // copies.
    const auto enderecos = engine::Engine::current().assets().shared<RedesSociais>(RedesSociais::kCaminho);
    const struct {
        const char* nome;
        const char* icone;
        const char* texto;
        void (Creditos::*op)();
        const std::string& endereco;
    } redes[] = {{"botaoTwitter", "ui_net_a", "Twitter", &Creditos::botaoTwitter, enderecos->twitter},
                 {"botaoFacebook", "ui_net_b", "Facebook", &Creditos::botaoFacebook, enderecos->facebook},
                 {"botaoInstagram", "ui_net_c", "Instagram", &Creditos::botaoInstagram, enderecos->instagram}};
    int mostrados = 0;
    // Counted before any button is made, because centring the row needs the final number. Each
    // test adds 0 or 1.
    for (const auto& r : redes) mostrados += !r.endereco.empty();
    int i = 0;
    for (const auto& r : redes) {
        if (r.endereco.empty()) continue;
        const bool icone = telas::temSprite(r.icone);
        // i advances only for networks that are shown, so a skipped one leaves no gap. Two shown
        // give x = -210 and 210; three give -420, 0 and 420.
        const float x = (float(i++) - float(mostrados - 1) / 2) * 420;
        auto& b = telas::botao(cena, r.nome, {x, y}, {380, 112}, icone ? "" : r.texto, telas::chamar(c, r.op));
        // The icon is a child of the button, so {0, 0} is the button's centre; in this case the
        // button's own text is empty.
        if (icone) telas::imagem(cena, "Icone", {0, 0}, {96, 96}, r.icone, 0, &b.gameObject());
    }
    // Without a row of networks the way back takes its place.
    return telas::botaoTraduzido(cena, "botaoVoltar", {0, mostrados ? y - 150 : y}, {440, 112}, "comum", chaveVoltar,
                                 telas::chamar(c, &Creditos::botaoVoltar), nullptr, TipoBotao::Primario);
}

} // namespace

void construirCenaCreditos(Scene& cena) {
    telas::fundoDeTela(cena);
    trilhas::colocarMusica(cena, trilhas::kCreditos);
    Creditos& c = cena.createObject("Creditos").addComponent<Creditos>();
    telas::titulo(cena, "Titulo", {0, 420}, "creditos", "titulo");
    GameObject& p = telas::painel(cena, "Painel", {0, 60}, {1400, 560});
    telas::rotuloTraduzido(cena, "Texto", {0, 0}, {1300, 520}, "creditos", "texto", estilo::kFonteTexto, &p);
    // controles creates the buttons as a side effect and returns the way back, which therefore
    // starts with the focus.
    engine::Engine::current().ui().focus(&controles(cena, c, -300, "voltar"));
}

void construirCenaCreditosFinais(Scene& cena) {
    telas::fundoDeTela(cena);
    trilhas::colocarMusica(cena, trilhas::kCreditos);
    Creditos& c = cena.createObject("Creditos").addComponent<Creditos>();
    // Tells the shared component that it is in the closing scene; the buttons are wired the same
    // way in both.
    c.fimDaPartida = true;
    telas::titulo(cena, "Titulo", {0, 430}, "creditos", "fim");

    // The epilogue writes itself out; the credits follow below it.
    auto& epilogo =
        telas::rotuloTraduzido(cena, "Epilogo", {0, 250}, {1600, 190}, "creditos", "epilogo", estilo::kFonteTexto);
    epilogo.color = estilo::destaque();
    // The translated label already comes with a Typewriter. Marking it unfinished and emptying the
    // label make the epilogue start blank and be typed, not shown whole.
    auto* tw = epilogo.gameObject().getComponent<Typewriter>();
    tw->completou = false;
    tw->tempoDelay = 0.04f;
    epilogo.text.clear();

    GameObject& p = telas::painel(cena, "Painel", {0, -20}, {1400, 330});
    telas::rotuloTraduzido(cena, "Texto", {0, 0}, {1300, 300}, "creditos", "textoCurto", estilo::kFontePequena, &p);
    engine::Engine::current().ui().focus(&controles(cena, c, -270, "continuar"));
}

} // namespace app
