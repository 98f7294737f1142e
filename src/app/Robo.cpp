#include "app/Robo.h"
#include "app/MapaPerigo.h"
#include "app/RoboEscudeiro.h"
#include "board/Labirinto.h"
#include "bosses/LabirintoBoss.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Ui.h"
#include "monsters/Bomba.h"
#include "monsters/Enemy.h"
#include "monsters/Explosao.h"
#include "monsters/RastroAcido.h"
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

namespace app {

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

struct Monstro {
    Celula pos;
    Enemy* e;
    bool luta;  // fights back (not a chest, the vault or an egg)
};

std::vector<Monstro> monstrosDe(Labirinto& lab) {
    std::vector<Monstro> v;
    const Grade& g = *lab.labirinto;
    for (size_t i = kPrimeiroMonstro; i < lab.quadro().posicaoPersonagens().size(); ++i) {
        const Celula c = lab.quadro().posicaoPersonagens()[i];
        const auto& ref = lab.quadro().personagensLabirinto()[i];
        // A dormant golem waits on a wall cell.
        if (!ref || c == kCelulaRetirada || g.ehParede(int(c.x), int(c.y))) continue;
        auto* e = ref->getComponent<Enemy>();
        if (!e) continue;
        const std::string tipo = e->tipo();
        v.push_back({c, e, tipo != "Bau" && tipo != "BauBoss" && tipo != "Cofre" && tipo != "Ovo"});
    }
    return v;
}
} // namespace

void Robo::decidir(Labirinto& lab, Player& heroi) {
    if (RoboEscudeiro::decidir(lab, heroi)) return;
    // The snake's arena has a fight of its own.
    if (cobra_.decidir(lab, heroi)) {
        segurando_ = false;
        return;
    }
    const Grade& g = *lab.labirinto;
    const Celula aqui = lab.quadro().posicaoPersonagens()[kSlotHeroi];
    auto& dados = DadosPartida::Instance();
    // The bar when the blow lands: the stance drains it during the swing.
    const int dano = dados.ataquePlayer + Player::barraDoNivel(heroi.nivelAdrenalina - kQuedaNoGolpe);
    const int hpMax = std::max(1, dados.hpPlayer);
    const bool fraco = heroi.hpAtual <= 1 || heroi.hpAtual * 2 <= hpMax;
    const bool ferido = heroi.hpAtual < hpMax;
    // A charged blow is worth trading even when it does not fell: it is followed by
    // a retreat to charge again.
    const bool carregado = dano > dados.ataquePlayer;
    const auto monstros = monstrosDe(lab);
    // How long this stage has gone without anything moving it on.
    const double parado = vigia_.atual().segundos;
    bool haErva = false;
    for (size_t i = 0; i < lab.quadro().itensLabirinto().size(); ++i)
        if (lab.quadro().itensLabirinto()[i] && lab.quadro().itensLabirinto()[i]->tag == "Herb") haErva = true;
    // Weak with no herb to be had, the laps that charge the blow end once the bar is
    // as full as it gets (or after a long wait): the key carrier is fought, or the
    // hero would run laps till the end of time.
    const bool noTeto = Player::barraDoNivel(dados.adrenalinaMaxima - kQuedaNoGolpe) <=
                        Player::barraDoNivel(heroi.nivelAdrenalina - kQuedaNoGolpe);
    const bool ousar = fraco && !haErva && ((carregado && noTeto) || parado > kSegundosAteOusar);
    const bool podeAbrirLuta = carregado ? (!fraco || ousar) : ousar;
    bool cacadorPerto = false;
    for (const auto& m : monstros)
        if (m.luta && m.e->cacando && distancia(m.pos, aqui) <= kPertoDemais) cacadorPerto = true;
    segurando_ = false;

    // Something beside the hero: strike it when the blow is worth taking.
    for (Direcoes d : kTodasDirecoes) {
        const Celula n = aqui + passoDirecao(d);
        const int i = lab.checarQualPersonagem(n);
        if (i < kPrimeiroMonstro) continue;
        const auto& ref = lab.quadro().personagensLabirinto()[size_t(i)];
        auto* e = ref ? ref->getComponent<Enemy>() : nullptr;
        if (!e) continue;
        const std::string tipo = e->tipo();
        bool golpe;
        if (tipo == "Ovo") golpe = semCaminho_;
        else if (tipo == "DummyTutorial") golpe = true;  // there to be fought
        else if (tipo == "Bau" || tipo == "BauBoss") golpe = e->temChave || !cacadorPerto || semCaminho_;
        else if (tipo == "Cofre") golpe = lab.moedas > 0 || semCaminho_;
        // A blow that does not fell it only draws the answer: walk away instead and
        // come back charged. A charged blow may open a fight, not answer a swing.
        else golpe = (podeAbrirLuta && !e->atacando && (!fraco || e->temChave)) || e->vida() <= dano || semCaminho_;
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
        if (!m.luta) continue;
        const bool vence = m.e->vida() <= dano;
        mapa.marcarVisao(m.pos, m.e->direcaoAtual, m.e->campoVisao, fraco ? kPrecoVisaoFraco : (vence ? 0 : kPrecoVisao));
        for (Direcoes d : kTodasDirecoes)
            mapa.somar(m.pos + passoDirecao(d), fraco ? kPrecoAlcanceFraco : (vence ? 0 : kPrecoAlcance));
    }
    auto& scene = this->scene();
    for (auto* b : scene.findObjectsOfType<Bomba>()) mapa.marcarCruz(b->posicaoBomba, b->forca, kPrecoFogo);
    for (auto* x : scene.findObjectsOfType<Explosao>()) mapa.somar(x->posicao, kPrecoFogo);
    for (auto* a : scene.findObjectsOfType<RastroAcido>())
        if (a->posicao != kCelulaRetirada) mapa.somar(a->posicao, kPrecoFogo);

    // A hunter it can fell in one blow: wait where it stands still for it to arrive.
    const Celula adiante = aqui + passoDirecao(heroi.direcaoAtual);
    if (heroi.velocidadeAtual == 0 && !heroi.esperandoAtacar && g.ehParede(int(adiante.x), int(adiante.y)) &&
        mapa.custo(aqui) < kPrecoFogo) {
        for (const auto& m : monstros) {
            if (m.luta && m.e->cacando && m.e->vida() <= dano && distancia(m.pos, aqui) <= 3) {
                heroi.mudarDirecao(heroi.direcaoAtual);
                segurando_ = true;
                return;
            }
        }
    }

    std::vector<Celula> bloqueadas;
    for (size_t i = kSlotPorta; i < lab.quadro().posicaoPersonagens().size(); ++i) bloqueadas.push_back(lab.quadro().posicaoPersonagens()[i]);

    std::vector<Celula> ervas, chaves, moedas, chavesEmMonstros, vencendo, baus, cofre, todos;
    for (size_t i = 0; i < lab.quadro().posicaoItens().size() && i < lab.quadro().itensLabirinto().size(); ++i) {
        const auto& item = lab.quadro().itensLabirinto()[i];
        if (item && item->tag == "Herb") {
            if (ferido) ervas.push_back(lab.quadro().posicaoItens()[i]);
        } else if (item && item->tag == "Key") {
            chaves.push_back(lab.quadro().posicaoItens()[i]);
        } else {
            moedas.push_back(lab.quadro().posicaoItens()[i]);
        }
    }
    for (const auto& m : monstros) {
        const std::string tipo = m.e->tipo();
        todos.push_back(m.pos);
        if (tipo == "Cofre") {
            if (lab.moedas > 0) cofre.push_back(m.pos);
        } else if (!m.luta) {
            // A chest holding a key is wanted like a key; otherwise only while nothing hunts near.
            if (tipo != "Ovo" && m.e->temChave) chaves.push_back(m.pos);
            else if (tipo != "Ovo" && !cacadorPerto) baus.push_back(m.pos);
        } else if (tipo == "DummyTutorial") {
            vencendo.push_back(m.pos);
        } else if (m.e->temChave) {
            chavesEmMonstros.push_back(m.pos);
            if (podeAbrirLuta || m.e->vida() <= dano) vencendo.push_back(m.pos);
        }
    }
    const bool todasChaves = lab.quantidadeChave > 0 && lab.chavesColetadas >= lab.quantidadeChave;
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
        if (lab.moedas >= kMoedasParaGuardar) camadas.push_back({cofre, kPrecoVisao});
        camadas.push_back({{lab.posicaoPorta}, livre});
    } else {
        if (lab.moedas >= kMoedasParaGuardar || (fraco && lab.moedas > 0)) camadas.push_back({cofre, kPrecoVisao});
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
        if (lab.quantidadeChave == 0) camadas.push_back({{lab.posicaoPorta}, livre});
    }
    camadas.push_back({juntar({&moedas, &baus, &cofre}), livre});
    camadas.push_back({todos, livre});

    // Going round in circles (a hunter chased round a pillar chases the hero round
    // it too): break off to places drawn at random for a while, so that the chase
    // takes another shape. Not in a boss arena: there a wait for the boss to open up
    // is the fight itself.
    if (parado > kSegundosAteDesviar && !dynamic_cast<LabirintoBoss*>(&lab)) {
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
    if (auto saida = saidaArena_.planejar(lab, time().deltaTime())) {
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

void Robo::acompanhar(Labirinto* lab, Player* heroi) {
    auto& dados = DadosPartida::Instance();
    // The stage number goes up only through the door.
    if (!tentativaEncerrada_ && dados.estagioAtual > estagioEmJogo_) {
        relatorio.vencerEstagio(estagioEmJogo_, segundosEstagio_);
        tentativaEncerrada_ = true;
    }
    if (!lab || !heroi) return;
    // The tutorial is not one of the numbered stages.
    const bool tutorial = engine::Engine::current().scenes().current() == cenas::kTutorial;
    if (lab_.get() != lab) {
        lab_ = engine::refOf(lab);
        estagioEmJogo_ = dados.estagioAtual;
        tentativaEncerrada_ = tutorial;
        segundosEstagio_ = 0;
        patrulha_ = Celula{-9, -9};
        bancoAntes_ = dados.arquivoSave.moedas;
        if (lab->labirinto) exploracao_.comecar(*lab->labirinto);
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
        const int perdidas = dados.quantidadeAnima > 0 ? lab->moedas - dados.moedas : lab->moedas;
        if (!tentativaEncerrada_) relatorio.morrer(estagioEmJogo_, perdidas);
        tentativaEncerrada_ = true;
    }
    vivoAntes_ = heroi->vivo;
}

void Robo::update() {
    auto& scene = this->scene();
    auto* lab = scene.findObjectOfType<Labirinto>();
    auto* heroi = scene.findObjectOfType<Player>();
    acompanhar(lab, heroi);
    vigia_.quadro(engine::Engine::current().scenes().current(), lab, DadosPartida::Instance().estagioAtual,
                  time().unscaledDeltaTime());
    relatorio.parar(vigia_.maior());
    // The revive panel: a player would take the revive.
    if (auto* painel = scene.findByName("botaoReviver")) {
        if (auto* b = painel->getComponent<engine::Button>(); b && b->onClick) {
            b->onClick();
            return;
        }
    }
    if (!lab || !heroi) {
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
    if (auto* boss = dynamic_cast<LabirintoBoss*>(lab);
        boss && boss->construido && bossContado_.get() != lab &&
        (boss->posicaoPorta != kCelulaRetirada || scene.findObjectOfType<VictoryCard>())) {
        bossContado_ = engine::refOf(lab);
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
    if (!lab->construido || !heroi->vivo || heroi->esperandoAndar || lab->quadro().posicaoPersonagens().empty()) return;

    const Celula aqui = lab->quadro().posicaoPersonagens()[kSlotHeroi];
    exploracao_.pisar(*lab->labirinto, aqui);
    if (aqui == ultimaCelula_) parado_ += time().deltaTime();
    else parado_ = 0;
    ultimaCelula_ = aqui;
    // Trading blows or waiting on purpose is not being stuck.
    if (heroi->esperandoAtacar || segurando_) parado_ = 0;
    if (parado_ > 2.0f) {
        // Stuck behind something it cannot plan round: shake loose.
        heroi->mudarDirecao(static_cast<Direcoes>(engine::Random::shared().range(0, 4)));
        parado_ = 1.0f;
        return;
    }
    decidir(*lab, *heroi);
}

std::string Robo::resumo() {
    auto& dados = DadosPartida::Instance();
    int moedas = dados.moedas, coracoes = dados.hpAtual;
    if (engine::Engine::exists()) {
        auto& scene = engine::Engine::current().scene();
        if (auto* lab = scene.findObjectOfType<Labirinto>()) moedas = lab->moedas;
        if (auto* heroi = scene.findObjectOfType<Player>()) coracoes = heroi->hpAtual;
    }
    std::ostringstream o;
    o << "bot: stage=" << std::max(estagioMaximo, dados.estagioAtual) << " coins=" << moedas << " hearts=" << coracoes << " deaths=" << mortes << " bosses=" << relatorio.chefes();
    return o.str();
}

} // namespace app
