#include "bot/RoboLoja.h"
#include "core/Preferencias.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "progress/CatalogoLoja.h"
#include "progress/DadosPartida.h"
#include "ui/AtributoLoja.h"
#include "ui/GameOver.h"
#include "ui/Loja.h"
#include "ui/TutorialLoja.h"
#include <algorithm>

namespace bot {

namespace {
// What a level is worth to this bot: a heart most, then a higher adrenaline
// ceiling, faster charging, luck with loot. A revive only while none is in hand.
constexpr std::array<int, 5> kValor{10, 6, 3, 1, 4};
// A tap a moment after the last, as a player reads the screen.
constexpr float kEntreToques = 0.3f;
// The loading screen between the game over and the shop never takes this long.
constexpr float kDesisteCaminho = 20.0f;
// Far more taps than buying every level takes from one vault.
constexpr int kToquesPorVisita = 80;
} // namespace

int RoboLoja::escolher(const Ofertas& ofertas, int32_t banco, int32_t teto) {
    int melhor = -1;
    // value / price, compared by cross-multiplying to stay exact.
    long long valorMelhor = 0, precoMelhor = 1;
    for (int k = 0; k < int(ofertas.size()); ++k) {
        const Oferta& o = ofertas[size_t(k)];
        const int valor = k == Loja::kAnima && o.nivel >= 1 ? 0 : kValor[size_t(k)];
        if (valor <= 0 || o.preco <= 0 || o.nivel >= o.nivelMaximo || o.preco > teto) continue;
        if (melhor < 0 || valor * precoMelhor > valorMelhor * o.preco) {
            melhor = k;
            valorMelhor = valor;
            precoMelhor = o.preco;
        }
    }
    if (melhor < 0 || ofertas[size_t(melhor)].preco > banco) return -1;
    return melhor;
}

RoboLoja::Ofertas RoboLoja::ofertasDoSave() {
    Ofertas o{};
    auto& dados = DadosPartida::Instance();
    dados.abrirSaveFile();
    const SaveFile& s = dados.arquivoSave;
    const std::array<int32_t, 5> niveis{s.nivelVidaMaxima, s.nivelAdrenalinaMaxima, s.nivelGanhoAdrenalina,
                                        s.nivelSorte, s.quantidadeRevive};
    const CatalogoLoja catalogo = engine::Engine::current().assets().load<CatalogoLoja>(CatalogoLoja::kCaminho);
    for (size_t k = 0; k < o.size() && k < catalogo.entradas.size(); ++k) {
        const EntradaLoja& e = catalogo.entradas[k];
        const int32_t i = k == size_t(Loja::kAnima) ? 0 : niveis[k];
        o[k] = {niveis[k], e.nivelMaximo,
                e.precoPorNivel.empty()
                    ? 0
                    : e.precoPorNivel[size_t(std::clamp<int32_t>(i, 0, int32_t(e.precoPorNivel.size()) - 1))]};
    }
    return o;
}

RoboLoja::Ofertas RoboLoja::ofertasDa(const Loja& loja) {
    Ofertas o{};
    for (size_t k = 0; k < o.size() && k < loja.atributos.size(); ++k)
        if (const auto* a = loja.atributos[k].get()) o[k] = {a->nivel, a->nivelMaximo, loja.precoDe(int32_t(k))};
    return o;
}

bool RoboLoja::conduzir(engine::Scene& cena, float dt) {
    if (auto* loja = cena.findObjectOfType<Loja>()) {
        aCaminho_ = false;
        if (!naLoja_) {
            naLoja_ = true;
            espera_ = 0;
            toques_ = 0;
        }
        espera_ += dt;
        if (espera_ < kEntreToques) return true;
        espera_ = 0;
        if (++toques_ <= kToquesPorVisita && passoNaLoja(cena, *loja)) return true;
        naLoja_ = false;
        return false;
    }
    naLoja_ = false;
    if (aCaminho_) {
        espera_ += dt;
        if (espera_ < kDesisteCaminho) return true;
        aCaminho_ = false;
        return false;
    }
    if (auto* fim = cena.findObjectOfType<GameOver>()) {
        const auto& s = DadosPartida::Instance().arquivoSave;
        const bool convite = pref::tutorial2() == 0;
        if (convite || escolher(ofertasDoSave(), s.moedas,
                                DadosPartida::Instance().niveisAtributo.lerMaximoMoedaCofre(s.nivelCofre)) >= 0) {
            fim->abrirLoja();
            aCaminho_ = true;
            espera_ = 0;
            return true;
        }
    }
    return false;
}

bool RoboLoja::passoNaLoja(engine::Scene& cena, Loja& loja) {
    // The introduction's boxes first: page them, then press their button.
    if (loja.tutorialAberto()) {
        if (auto* caixa = cena.findObjectOfType<TutorialLoja>()) {
            if (!caixa->botaoVisivel()) {
                caixa->avancar();
            } else if (auto* b = caixa->botao->getComponent<engine::Button>(); b && b->onClick) {
                b->onClick();
            }
            return true;
        }
    }
    const int k = escolher(ofertasDa(loja), loja.moedas, loja.teto());
    if (loja.popUpAberto()) {
        // The pop-up of the entry wanted: buy; any other: close it.
        if (loja.indexAtributoAtual == k) loja.comprarMelhoria();
        else loja.fecharPopUp();
        return true;
    }
    if (k < 0) return false;
    loja.AbrirPopUp(k);
    return true;
}

} // namespace bot
