#include "bot/Robo.h"
#include "bot/MapaPerigo.h"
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
#include <cmath>
#include <sstream>

namespace bot {

int Robo::mortes = 0;
int Robo::estagioMaximo = 0;
std::optional<int> Robo::estagioEscolhido;
int Robo::cenaEscolhida = cenas::kEstagio;
RelatorioRobo Robo::relatorio;

namespace {
bool armadilha(int codigo) { return codigo == ESPINHO || codigo == TEIA || codigo == PAREDE_FALSA; }
int distancia(Celula a, Celula b) { return int(std::abs(a.x - b.x) + std::abs(a.y - b.y)); }

// Prices on top of a step. A trap costs a heart or three seconds; a blast or acid
// is walked through only when there is no other way out.
constexpr int kPrecoEspinho = 30;
constexpr int kPrecoTeia = 20;  // three seconds held, the adrenaline gone
constexpr int kPrecoParedeFalsa = 10;
constexpr int kPrecoArmadilhaFraco = 400;  // one heart left: a spike ends the run
constexpr int kPrecoFogo = 150;
constexpr int kPrecoVisaoFraco = 8;
constexpr int kPrecoVisao = 1;
constexpr int kPrecoAlcanceFraco = 25;
constexpr int kPrecoAlcance = 6;
// Coins worth a detour to the vault before anything else.
constexpr int kMoedasParaGuardar = 10;
// A hunter this near makes a chest a bad place to stand.
constexpr int kPertoDemais = 4;
// Adrenaline lost between the order to strike and the blow landing.
constexpr float kQuedaNoGolpe = 2.0f;
// Steps a coin may lie off the way before it is left.
constexpr int kPerto = 6;
// Game seconds without anything moving the stage on before a weak hero fights a key
// carrier at any bar, and before it breaks off from what it is doing.
constexpr double kSegundosAteOusar = 45;
constexpr double kSegundosAteDesviar = 20;
// The victory card of the last boss (its `bossAtual`).
constexpr int32_t kUltimoChefe = 2;
// Off a stage: seconds a screen is read before its button is pressed, and seconds on
// a screen with no button it knows before a new run is started from there.
constexpr float kSegundosLendoTela = 1.5f;
constexpr float kSegundosPresoForaDeEstagio = 12.0f;
// Breaking off: seconds of each half (off, then the plan), frames per place.
constexpr double kSegundosDesvio = 6;
constexpr int kQuadrosDesvio = 60 * 3;

using Personagem = VistaTabuleiro::Personagem;

// Fights back: not a chest, the vault or an egg.
bool luta(const Personagem& m) { return m.tipo != "Bau" && m.tipo != "BauBoss" && m.tipo != "Cofre" && m.tipo != "Ovo"; }

// The monsters standing on the board: a dormant golem waits on a wall cell.
std::vector<Personagem> monstrosDe(const VistaTabuleiro& vista) {
    std::vector<Personagem> v;
    for (auto& p : vista.personagens())
        if (!p.naParede) v.push_back(std::move(p));
    return v;
}
} // namespace

void Robo::decidir(const VistaTabuleiro& vista, Player& heroi) {
    if (RoboEscudeiro::decidir(vista, heroi)) return;
    // The snake's arena has a fight of its own.
    if (cobra_.decidir(vista, heroi)) {
        segurando_ = false;
        return;
    }
    const Grade& g = vista.grade();
    const Celula aqui = vista.celulaHeroi();
    const VistaTabuleiro::Heroi h = vista.heroi();
    auto& dados = DadosPartida::Instance();
    // The bar when the blow lands: the stance drains it during the swing.
    const int dano = dados.ataquePlayer + Player::barraDoNivel(h.adrenalina - kQuedaNoGolpe);
    const int hpMax = std::max(1, dados.hpPlayer);
    const bool fraco = h.hp <= 1 || h.hp * 2 <= hpMax;
    const bool ferido = h.hp < hpMax;
    // A charged blow is worth trading even when it does not fell: it is followed by
    // a retreat to charge again.
    const bool carregado = dano > dados.ataquePlayer;
    const auto monstros = monstrosDe(vista);
    const auto itens = vista.itens();
    // How long this stage has gone without anything moving it on.
    const double parado = vigia_.atual().segundos;
    bool haErva = false;
    for (const auto& item : itens)
        if (item.existe && item.tag == "Herb") haErva = true;
    // Weak with no herb to be had, the laps that charge the blow end once the bar is
    // as full as it gets (or after a long wait): the key carrier is fought, or the
    // hero would run laps till the end of time.
    const bool noTeto = Player::barraDoNivel(dados.adrenalinaMaxima - kQuedaNoGolpe) <=
                        Player::barraDoNivel(h.adrenalina - kQuedaNoGolpe);
    const bool ousar = fraco && !haErva && ((carregado && noTeto) || parado > kSegundosAteOusar);
    const bool podeAbrirLuta = carregado ? (!fraco || ousar) : ousar;
    bool cacadorPerto = false;
    for (const auto& m : monstros)
        if (luta(m) && m.cacando && distancia(m.celula, aqui) <= kPertoDemais) cacadorPerto = true;
    segurando_ = false;

    // Something beside the hero: strike it when the blow is worth taking.
    for (Direcoes d : kTodasDirecoes) {
        const auto e = vista.personagemEm(aqui + passoDirecao(d));
        if (!e) continue;
        const std::string& tipo = e->tipo;
        bool golpe;
        if (tipo == "Ovo") golpe = semCaminho_;
        else if (tipo == "DummyTutorial") golpe = true;  // there to be fought
        else if (tipo == "Bau" || tipo == "BauBoss") golpe = e->temChave || !cacadorPerto || semCaminho_;
        else if (tipo == "Cofre") golpe = vista.moedas() > 0 || semCaminho_;
        // A blow that does not fell it only draws the answer: walk away instead and
        // come back charged. A charged blow may open a fight, not answer a swing.
        else golpe = (podeAbrirLuta && !e->atacando && (!fraco || e->temChave)) || e->vida <= dano || semCaminho_;
        if (golpe) {
            heroi.mudarDirecao(d);
            return;
        }
    }

    MapaPerigo mapa(g);
    for (int x = 0; x < g.tamanhoX(); ++x)
        for (int y = 0; y < g.tamanhoY(); ++y)
            if (armadilha(g(x, y))) {
                const int preco = g(x, y) == ESPINHO ? kPrecoEspinho : g(x, y) == TEIA ? kPrecoTeia : kPrecoParedeFalsa;
                mapa.somar(Celula{float(x), float(y)}, fraco ? kPrecoArmadilhaFraco : preco);
            }
    for (const auto& m : monstros) {
        if (!luta(m)) continue;
        const bool vence = m.vida <= dano;
        mapa.marcarVisao(m.celula, m.direcao, m.campoVisao, fraco ? kPrecoVisaoFraco : (vence ? 0 : kPrecoVisao));
        for (Direcoes d : kTodasDirecoes)
            mapa.somar(m.celula + passoDirecao(d), fraco ? kPrecoAlcanceFraco : (vence ? 0 : kPrecoAlcance));
    }
    for (const auto& b : vista.bombas()) mapa.marcarCruz(b.celula, b.forca, kPrecoFogo);
    for (const Celula& x : vista.explosoes()) mapa.somar(x, kPrecoFogo);
    for (const Celula& a : vista.acidos()) mapa.somar(a, kPrecoFogo);

    // A hunter it can fell in one blow: wait where it stands still for it to arrive.
    const Celula adiante = aqui + passoDirecao(h.direcao);
    if (h.velocidade == 0 && !h.esperandoAtacar && g.ehParede(int(adiante.x), int(adiante.y)) &&
        mapa.custo(aqui) < kPrecoFogo) {
        for (const auto& m : monstros) {
            if (luta(m) && m.cacando && m.vida <= dano && distancia(m.celula, aqui) <= 3) {
                heroi.mudarDirecao(h.direcao);
                segurando_ = true;
                return;
            }
        }
    }

    const std::vector<Celula> bloqueadas = vista.ocupadas();

    std::vector<Celula> ervas, chaves, moedas, chavesEmMonstros, vencendo, baus, cofre, todos;
    for (const auto& item : itens) {
        if (item.existe && item.tag == "Herb") {
            if (ferido) ervas.push_back(item.celula);
        } else if (item.existe && item.tag == "Key") {
            chaves.push_back(item.celula);
        } else {
            moedas.push_back(item.celula);
        }
    }
    for (const auto& m : monstros) {
        const std::string& tipo = m.tipo;
        todos.push_back(m.celula);
        if (tipo == "Cofre") {
            if (vista.moedas() > 0) cofre.push_back(m.celula);
        } else if (!luta(m)) {
            // A chest holding a key is wanted like a key; otherwise only while nothing hunts near.
            if (tipo != "Ovo" && m.temChave) chaves.push_back(m.celula);
            else if (tipo != "Ovo" && !cacadorPerto) baus.push_back(m.celula);
        } else if (tipo == "DummyTutorial") {
            vencendo.push_back(m.celula);
        } else if (m.temChave) {
            chavesEmMonstros.push_back(m.celula);
            if (podeAbrirLuta || m.vida <= dano) vencendo.push_back(m.celula);
        }
    }
    const bool todasChaves = vista.quantidadeChave() > 0 && vista.chavesColetadas() >= vista.quantidadeChave();
    auto juntar = [](std::initializer_list<const std::vector<Celula>*> partes) {
        std::vector<Celula> v;
        for (auto* p : partes) v.insert(v.end(), p->begin(), p->end());
        return v;
    };
    // Goals in the order they are wanted, each with the most danger per cell worth
    // walking through for it: coins are not worth a trap or a monster's reach.
    struct Camada {
        std::vector<Celula> alvos;
        int limite;
        int teto = MapaPerigo::kSemLimite;
    };
    std::vector<Camada> camadas;
    constexpr int livre = MapaPerigo::kSemLimite;
    if (fraco && !ervas.empty()) camadas.push_back({ervas, livre});
    if (todasChaves) {
        // The door is the goal; coins on the way to the vault are banked first.
        if (vista.moedas() >= kMoedasParaGuardar) camadas.push_back({cofre, kPrecoVisao});
        camadas.push_back({{vista.porta()}, livre});
    } else {
        if (vista.moedas() >= kMoedasParaGuardar || (fraco && vista.moedas() > 0)) camadas.push_back({cofre, kPrecoVisao});
        // What lies close by is taken on the way; far coins are not worth the time.
        camadas.push_back({juntar({&chaves, &vencendo, &moedas, &ervas, &baus}), kPrecoVisao, kPerto});
        camadas.push_back({juntar({&chaves, &vencendo}), kPrecoVisao});
        camadas.push_back({juntar({&chaves, &vencendo}), livre});
        camadas.push_back({cofre, kPrecoVisao});
        // Only carriers it cannot fell yet are left: run laps until the blow will.
        if (!chavesEmMonstros.empty()) {
            if (patrulha_ == aqui || patrulha_ == Celula{-9, -9}) patrulha_ = mapa.maisLonge(aqui, bloqueadas);
            camadas.push_back({{patrulha_}, kPrecoVisao});
        }
        camadas.push_back({chavesEmMonstros, livre});
        // Keys are missing and none is in sight: search the floor not walked yet.
        if (chaves.empty() && chavesEmMonstros.empty() && !todasChaves) {
            const auto porVisitar = exploracao_.porVisitar(g);
            camadas.push_back({porVisitar, kPrecoVisao});
            camadas.push_back({porVisitar, livre});
        }
        if (vista.quantidadeChave() == 0) camadas.push_back({{vista.porta()}, livre});
    }
    camadas.push_back({juntar({&moedas, &baus, &cofre}), livre});
    camadas.push_back({todos, livre});

    // Going round in circles (a hunter chased round a pillar chases the hero round
    // it too): break off to places drawn at random for a while, so that the chase
    // takes another shape. Not in a boss arena: there a wait for the boss to open up
    // is the fight itself.
    if (parado > kSegundosAteDesviar && !vista.ehArena()) {
        if ((desvioQuadros_ -= 1) <= 0 || aqui == desvio_ || g(int(desvio_.x), int(desvio_.y)) != CHAO) {
            auto& sorte = engine::Random::shared();
            desvio_ = Celula{float(sorte.range(1, g.tamanhoX() - 1)), float(sorte.range(1, g.tamanhoY() - 1))};
            desvioQuadros_ = kQuadrosDesvio;
        }
        // Half the time: the plan itself gets its chance in the other half.
        if (int(parado / kSegundosDesvio) % 2 == 0 && g(int(desvio_.x), int(desvio_.y)) == CHAO)
            camadas.insert(camadas.begin(), {{desvio_}, kPrecoVisao});
    }

    // A boss arena after its victory has a plan of its own.
    if (auto saida = saidaArena_.planejar(vista, time().deltaTime())) {
        camadas.clear();
        for (auto& alvos : *saida) camadas.push_back({std::move(alvos), livre});
    }

    std::optional<Direcoes> passo;
    for (const auto& c : camadas) {
        passo = mapa.primeiroPasso(aqui, c.alvos, bloqueadas, c.limite, c.teto);
        if (passo) break;
    }
    semCaminho_ = !passo;
    if (passo) heroi.mudarDirecao(*passo);
    else heroi.mudarDirecao(static_cast<Direcoes>(engine::Random::shared().range(0, 4)));
}

namespace {
// Presses a shown button by its name, as a tap on it would.
bool tocar(engine::Scene& cena, const char* nome) {
    engine::GameObject* o = cena.findByName(nome);
    auto* b = o && o->activeInHierarchy() ? o->getComponent<engine::Button>() : nullptr;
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
        patrulha_ = Celula{-9, -9};
        bancoAntes_ = dados.arquivoSave.moedas;
        if (vista.temGrade()) exploracao_.comecar(vista.grade());
        if (!tutorial) relatorio.comecarEstagio(estagioEmJogo_);
    }
    segundosEstagio_ += time().deltaTime();
    if (dados.arquivoSave.moedas > bancoAntes_ && !tutorial) relatorio.guardarMoedas(estagioEmJogo_, dados.arquivoSave.moedas - bancoAntes_);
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
    if (auto* painel = scene.findByName("botaoReviver")) {
        if (auto* b = painel->getComponent<engine::Button>(); b && b->onClick) {
            b->onClick();
            return;
        }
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
    exploracao_.pisar(vista.grade(), aqui);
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
    decidir(vista, *heroi);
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
    o << "bot: stage=" << std::max(estagioMaximo, dados.estagioAtual) << " coins=" << moedas << " hearts=" << coracoes << " deaths=" << mortes << " bosses=" << relatorio.chefes();
    return o.str();
}

} // namespace bot
