#include "bot/Robo.h"
#include "bot/DecisaoBanco.h"
#include "bot/Leitura.h"
#include "bot/MapaPerigo.h"
#include "bot/Plano.h"
#include "bot/RoboEscudeiro.h"
#include "bot/VistaTabuleiro.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Ui.h"
#include "online/GooglePlayServices.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "stage/Grade.h"
#include "tutorial/CanvasTutorial.h"
#include "ui/Creditos.h"
#include "ui/GameOver.h"
#include "ui/Intro.h"
#include "ui/Loja.h"
#include "ui/MenuInicial.h"
#include "ui/TelaSelecaoFases.h"
#include "ui/VictoryCard.h"
#include <algorithm>
#include <sstream>
#include <string_view>

namespace bot {

int Robo::mortes = 0;
int Robo::estagioMaximo = 0;
std::optional<int> Robo::estagioEscolhido;
int Robo::cenaEscolhida = cenas::kEstagio;
RelatorioRobo Robo::relatorio;

namespace {
// The victory card of the last boss (its `bossAtual`).
constexpr int32_t kUltimoChefe = 2;
// Off a stage: seconds a screen is read before its button is pressed, and seconds on
// a screen with no button it knows before a new run is started from there.
constexpr float kSegundosLendoTela = 1.5f;
constexpr float kSegundosPresoForaDeEstagio = 12.0f;

// The shown button of that name, looked for among the buttons: a stage has a few of
// them and hundreds of other objects.
engine::Button* botaoMostrado(engine::Scene& cena, std::string_view nome) {
    for (auto* b : cena.findObjectsOfType<engine::Button>()) {
        const engine::GameObject& o = b->gameObject();
        if (o.name == nome && o.activeInHierarchy()) return b;
    }
    return nullptr;
}
} // namespace

std::optional<Direcoes> Robo::decidir(const VistaTabuleiro& vista) {
    std::optional<Direcoes> passo;
    if (RoboEscudeiro::decidir(vista, passo)) return passo;
    // The snake's arena has a fight of its own.
    if (cobra_.decidir(vista, passo)) {
        segurando_ = false;
        return passo;
    }
    const Leitura l = Leitura::ler(vista, vigia_.atual().segundos);
    segurando_ = false;
    if (auto d = DecisaoLuta::golpe(l, vista, semCaminho_)) return d;
    const MapaPerigo mapa = l.perigo(vista);
    if (auto d = DecisaoLuta::espera(l, mapa)) {
        segurando_ = true;
        return d;
    }
    Plano plano = planejar(l, mapa);
    fuga_.desviar(l, plano);
    saida_.arena(vista, time().deltaTime(), plano);
    passo = plano.primeiroPasso(mapa, l.aqui, l.bloqueadas);
    semCaminho_ = !passo;
    // No way to anything: a step at random.
    if (!passo) passo = static_cast<Direcoes>(engine::Random::shared().range(0, 4));
    return passo;
}

Plano Robo::planejar(const Leitura& l, const MapaPerigo& mapa) {
    Plano plano;
    DecisaoBusca::curar(l, plano);
    if (l.todasChaves) {
        // The door is the goal; coins on the way to the vault are banked first.
        DecisaoBanco::antesDaPorta(l, plano);
        DecisaoSaida::porta(l, plano);
    } else {
        DecisaoBanco::urgente(l, plano);
        DecisaoBusca::perto(l, plano);
        DecisaoBusca::chaves(l, plano);
        DecisaoBanco::quandoDer(l, plano);
        luta_.carregar(l, mapa, plano);
        busca_.explorar(l, plano);
        if (l.quantidadeChave == 0) DecisaoSaida::porta(l, plano);
    }
    DecisaoBusca::sobras(l, plano);
    return plano;
}

namespace {
// Presses a shown button by its name, as a tap on it would.
bool tocar(engine::Scene& cena, const char* nome) {
    auto* b = botaoMostrado(cena, nome);
    if (!b || !b->interactable || !b->onClick) return false;
    b->onClick();
    return true;
}
} // namespace

bool Robo::tocarTela(engine::Scene& cena) {
    // The opening story: its skip control.
    if (cena.findObjectOfType<Intro>()) return tocar(cena, "btnPular");
    // The main menu: play (the tutorial the first time, which starts the run).
    if (cena.findObjectOfType<MenuInicial>()) {
        const bool tutorial = pref::passouTutorial() == 0;
        if (!tocar(cena, "btnJogar")) return false;
        if (tutorial) relatorio.comecarPartida();
        return true;
    }
    // The stage select: the furthest start it offers.
    if (cena.findObjectOfType<TelaSelecaoFases>()) {
        for (int k = int(TelaSelecaoFases::kFasesIniciais.size()) - 1; k >= 0; --k)
            if (tocar(cena, ("btnComecar" + std::to_string(k)).c_str())) {
                relatorio.comecarPartida();
                return true;
            }
        return false;
    }
    // The game over, once the shop is done with: play again.
    if (cena.findObjectOfType<GameOver>()) return tocar(cena, "btnJogarNovamente");
    // The shop, done with: back to the menu.
    if (cena.findObjectOfType<Loja>()) return tocar(cena, "btnMenu");
    return false;
}

int Robo::inicioMaisLonge() {
    const auto& save = DadosPartida::Instance().arquivoSave;
    const auto& inicios = TelaSelecaoFases::kFasesIniciais;
    if (save.fragmentoBoss2) return inicios[2];
    if (save.fragmentoBoss1) return inicios[1];
    return inicios[0];
}

void Robo::novaPartida() {
    DadosPartida::zerarDados();
    auto& dados = DadosPartida::Instance();
    // As the stage select's start button does.
    dados.estagioAtual = estagioEscolhido.value_or(inicioMaisLonge());
    dados.leuEstagio = false;
    if (estagioEscolhido && cenaEscolhida == cenas::kBoss) dados.escolherBossDoEstagio(*estagioEscolhido);
    GooglePlayServices::comecarPartida();
    relatorio.comecarPartida();
    telas::irDireto(estagioEscolhido ? cenaEscolhida : cenas::kEstagio);
}

void Robo::acompanhar(const VistaTabuleiro& vista, Player* heroi) {
    auto& dados = DadosPartida::Instance();
    // The stage number goes up only through the door.
    if (!tentativaEncerrada_ && dados.estagioAtual > estagioEmJogo_) {
        relatorio.vencerEstagio(estagioEmJogo_, segundosEstagio_);
        tentativaEncerrada_ = true;
    }
    if (!vista.temTabuleiro() || !heroi) return;
    // The tutorial is not one of the numbered stages.
    const bool tutorial = engine::Engine::current().scenes().current() == cenas::kTutorial;
    if (!vista.mesmo(lab_)) {
        lab_ = vista.marca();
        estagioEmJogo_ = dados.estagioAtual;
        tentativaEncerrada_ = tutorial;
        segundosEstagio_ = 0;
        luta_.comecar();
        bancoAntes_ = dados.arquivoSave.moedas;
        if (vista.temGrade()) busca_.comecar(vista.grade());
        if (!tutorial) relatorio.comecarEstagio(estagioEmJogo_);
    }
    segundosEstagio_ += time().deltaTime();
    if (dados.arquivoSave.moedas > bancoAntes_ && !tutorial)
        relatorio.guardarMoedas(estagioEmJogo_, dados.arquivoSave.moedas - bancoAntes_);
    bancoAntes_ = dados.arquivoSave.moedas;
    if (heroi_.get() != heroi) {
        heroi_ = engine::refOf(heroi);
        vivoAntes_ = true;
    }
    if (vivoAntes_ && !heroi->vivo) {
        ++mortes;
        // A revive keeps what the run data held at the stage's start; game over keeps nothing.
        const int perdidas = dados.quantidadeAnima > 0 ? vista.moedas() - dados.moedas : vista.moedas();
        if (!tentativaEncerrada_) relatorio.morrer(estagioEmJogo_, perdidas);
        tentativaEncerrada_ = true;
    }
    vivoAntes_ = heroi->vivo;
}

void Robo::update() {
    auto& scene = this->scene();
    auto* heroi = scene.findObjectOfType<Player>();
    const VistaTabuleiro vista(scene, heroi);
    acompanhar(vista, heroi);
    vigia_.quadro(engine::Engine::current().scenes().current(), vista, DadosPartida::Instance().estagioAtual,
                  time().unscaledDeltaTime());
    relatorio.parar(vigia_.maior());
    // The revive panel: a player would take the revive.
    if (auto* b = botaoMostrado(scene, "botaoReviver"); b && b->onClick) {
        b->onClick();
        return;
    }
    if (!vista.temTabuleiro() || !heroi) {
        // Off a stage: read the screen a moment, then do what a player does there.
        const float dt = time().unscaledDeltaTime();
        // Each screen is read afresh.
        if (const int cena = engine::Engine::current().scenes().current(); cena != cenaFora_) {
            cenaFora_ = cena;
            foraDeEstagio_ = 0;
        }
        foraDeEstagio_ += dt;
        if (foraDeEstagio_ <= kSegundosLendoTela) return;
        // Banked coins are spent before the next run; after a won game there is none.
        if (!jogoVencido_ && loja_.conduzir(scene, dt)) return;
        // The credits after the last boss lead to the game-over screen that closes
        // the run; there the game is won and the bot is done.
        if (auto* fim = scene.findObjectOfType<Creditos>(); fim && fim->fimDaPartida) {
            foraDeEstagio_ = 0;
            jogoVencido_ = true;
            fim->botaoVoltar();
            return;
        }
        if (jogoVencido_ && scene.findObjectOfType<GameOver>()) {
            engine::Engine::current().requestQuit();
            return;
        }
        if (!estagioEscolhido) {
            if (tocarTela(scene)) {
                foraDeEstagio_ = 0;
                return;
            }
            // The splash and the loading screen move on by themselves.
            if (foraDeEstagio_ < kSegundosPresoForaDeEstagio) return;
        }
        // A stage asked for on the command line is started again at once; a screen
        // with no way on that a player would take gets a new run.
        foraDeEstagio_ = 0;
        novaPartida();
        return;
    }
    foraDeEstagio_ = 0;
    cenaFora_ = -1;
    estagioMaximo = std::max(estagioMaximo, DadosPartida::Instance().estagioAtual);
    relatorio.alcancar(estagioMaximo);
    if (vista.ehArena() && vista.construido() && !vista.mesmo(bossContado_) &&
        (vista.porta() != kCelulaRetirada || scene.findObjectOfType<VictoryCard>())) {
        bossContado_ = vista.marca();
        relatorio.vencerChefe(DadosPartida::Instance().estagioAtual);
    }
    // The last boss's card closes into the credits, not onto a door: the card is
    // that stage's clear.
    if (auto* card = scene.findObjectOfType<VictoryCard>();
        card && !card->cenaInicial && card->bossAtual == kUltimoChefe && !tentativaEncerrada_) {
        relatorio.vencerEstagio(estagioEmJogo_, segundosEstagio_);
        tentativaEncerrada_ = true;
    }
    // A lesson box: read a moment, then page it as a tap would.
    if (auto* caixa = scene.findObjectOfType<CanvasTutorial>()) {
        paginando_ += time().unscaledDeltaTime();
        if (paginando_ > 0.4f) {
            paginando_ = 0;
            caixa->avancar();
        }
        return;
    }
    paginando_ = 0;
    const VistaTabuleiro::Heroi h = vista.heroi();
    if (!vista.construido() || !h.vivo || h.esperandoAndar || vista.registroVazio()) return;

    const Celula aqui = vista.celulaHeroi();
    busca_.pisar(vista.grade(), aqui);
    if (aqui == ultimaCelula_) parado_ += time().deltaTime();
    else parado_ = 0;
    ultimaCelula_ = aqui;
    // Trading blows or waiting on purpose is not being stuck.
    if (h.esperandoAtacar || segurando_) parado_ = 0;
    if (parado_ > 2.0f) {
        // Stuck behind something it cannot plan round: shake loose.
        heroi->mudarDirecao(static_cast<Direcoes>(engine::Random::shared().range(0, 4)));
        parado_ = 1.0f;
        return;
    }
    if (const auto passo = decidir(vista)) heroi->mudarDirecao(*passo);
}

std::string Robo::resumo() {
    auto& dados = DadosPartida::Instance();
    int moedas = dados.moedas, coracoes = dados.hpAtual;
    if (engine::Engine::exists()) {
        auto& scene = engine::Engine::current().scene();
        const VistaTabuleiro vista(scene, scene.findObjectOfType<Player>());
        if (vista.temTabuleiro()) moedas = vista.moedas();
        if (vista.temHeroi()) coracoes = vista.heroi().hp;
    }
    std::ostringstream o;
    o << "bot: stage=" << std::max(estagioMaximo, dados.estagioAtual) << " coins=" << moedas << " hearts=" << coracoes
      << " deaths=" << mortes << " bosses=" << relatorio.chefes();
    return o.str();
}

} // namespace bot
