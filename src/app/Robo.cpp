#include "app/Robo.h"
#include "board/Labirinto.h"
#include "bosses/LabirintoBoss.h"
#include "core/Cenas.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Ui.h"
#include "monsters/Enemy.h"
#include "online/GooglePlayServices.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "stage/Grade.h"
#include "tutorial/CanvasTutorial.h"
#include "ui/MenuInicial.h"
#include "ui/TelaSelecaoFases.h"
#include <algorithm>
#include <deque>
#include <sstream>

namespace app {

int Robo::mortes = 0;
int Robo::estagioMaximo = 0;
int Robo::bosses = 0;
std::optional<int> Robo::estagioEscolhido;
RelatorioRobo Robo::relatorio;

namespace {
bool contem(const std::vector<Celula>& v, Celula c) { return std::find(v.begin(), v.end(), c) != v.end(); }
bool armadilha(int codigo) { return codigo == ESPINHO || codigo == TEIA || codigo == PAREDE_FALSA; }
} // namespace

std::optional<Direcoes> Robo::primeiroPasso(const Grade& g, Celula de, const std::vector<Celula>& alvos,
                                            const std::vector<Celula>& bloqueadas, bool evitarArmadilhas) {
    if (alvos.empty()) return std::nullopt;
    const int w = g.tamanhoX(), h = g.tamanhoY();
    auto idx = [&](Celula c) { return int(c.x) * h + int(c.y); };
    std::vector<int> primeiro(size_t(w * h), -1);
    std::vector<bool> visto(size_t(w * h), false);
    std::deque<Celula> fila{de};
    if (!g.dentro(int(de.x), int(de.y))) return std::nullopt;
    visto[size_t(idx(de))] = true;
    while (!fila.empty()) {
        Celula c = fila.front();
        fila.pop_front();
        for (Direcoes d : kTodasDirecoes) {
            Celula n = c + passoDirecao(d);
            int x = int(n.x), y = int(n.y);
            if (!g.dentro(x, y) || visto[size_t(idx(n))]) continue;
            const int primeiroPassoAqui = c == de ? int(d) : primeiro[size_t(idx(c))];
            // A target cell may be a character's (a blow) or the door.
            if (contem(alvos, n)) return static_cast<Direcoes>(primeiroPassoAqui);
            if (g(x, y) == PAREDE || g(x, y) == PORTA || contem(bloqueadas, n)) continue;
            if (evitarArmadilhas && armadilha(g(x, y))) continue;
            visto[size_t(idx(n))] = true;
            primeiro[size_t(idx(n))] = primeiroPassoAqui;
            fila.push_back(n);
        }
    }
    return std::nullopt;
}

std::vector<Celula> Robo::alvos(Labirinto& lab) const {
    std::vector<Celula> a;
    // With every key the door is the only goal.
    if (lab.quantidadeChave > 0 && lab.chavesColetadas >= lab.quantidadeChave) return {lab.posicaoPorta};
    for (size_t i = 0; i < lab.posicaoItens.size(); ++i) a.push_back(lab.posicaoItens[i]);
    for (size_t i = kPrimeiroMonstro; i < lab.posicaoPersonagens.size(); ++i) {
        const auto& ref = lab.personagensLabirinto[i];
        if (!ref || lab.posicaoPersonagens[i] == kCelulaRetirada) continue;
        auto* e = ref->getComponent<Enemy>();
        if (!e) continue;
        const std::string tipo = e->tipo();
        // Keys ride on monsters; chests and the vault pay.
        // The tutorial's dummy is there to be fought.
        if (e->temChave || tipo == "Bau" || tipo == "Cofre" || tipo == "DummyTutorial")
            a.push_back(lab.posicaoPersonagens[i]);
    }
    if (a.empty() && lab.quantidadeChave == 0) a.push_back(lab.posicaoPorta);
    return a;
}

void Robo::decidir(Labirinto& lab, Player& heroi) {
    const Grade& g = *lab.labirinto;
    const Celula aqui = lab.posicaoPersonagens[kSlotHeroi];

    // Something next to the hero that can fight back: strike it first.
    for (Direcoes d : kTodasDirecoes) {
        Celula n = aqui + passoDirecao(d);
        int i = lab.checarQualPersonagem(n);
        if (i < kPrimeiroMonstro) continue;
        const auto& ref = lab.personagensLabirinto[size_t(i)];
        if (!ref) continue;
        auto* e = ref->getComponent<Enemy>();
        if (e && std::string(e->tipo()) != "Ovo") {
            heroi.mudarDirecao(d);
            return;
        }
    }

    std::vector<Celula> bloqueadas;
    for (size_t i = kSlotPorta; i < lab.posicaoPersonagens.size(); ++i) bloqueadas.push_back(lab.posicaoPersonagens[i]);
    auto objetivos = alvos(lab);
    std::optional<Direcoes> passo = primeiroPasso(g, aqui, objetivos, bloqueadas, true);
    if (!passo) passo = primeiroPasso(g, aqui, objetivos, bloqueadas, false);
    if (!passo) {
        // Nothing reachable without a fight: go for the nearest monster.
        std::vector<Celula> monstros;
        for (size_t i = kPrimeiroMonstro; i < lab.posicaoPersonagens.size(); ++i)
            if (lab.personagensLabirinto[i] && lab.posicaoPersonagens[i] != kCelulaRetirada)
                monstros.push_back(lab.posicaoPersonagens[i]);
        passo = primeiroPasso(g, aqui, monstros, {}, false);
    }
    if (passo) heroi.mudarDirecao(*passo);
    else heroi.mudarDirecao(static_cast<Direcoes>(engine::Random::shared().range(0, 4)));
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
    GooglePlayServices::comecarPartida();
    relatorio.comecarPartida();
    telas::irDireto(cenas::kEstagio);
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
        bancoAntes_ = dados.arquivoSave.moedas;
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
    // The revive panel: a player would take the revive.
    if (auto* painel = scene.findByName("botaoReviver")) {
        if (auto* b = painel->getComponent<engine::Button>(); b && b->onClick) {
            b->onClick();
            return;
        }
    }
    if (!lab || !heroi) {
        // Game over or a menu: after a moment, a new run, as a player pressing play
        // would. On the main menu without a chosen stage it presses "play" (the
        // tutorial the first time).
        foraDeEstagio_ += time().unscaledDeltaTime();
        if (foraDeEstagio_ > 1.5f) {
            foraDeEstagio_ = 0;
            if (auto* menu = scene.findObjectOfType<MenuInicial>(); menu && !estagioEscolhido) {
                menu->btnJogar();
                return;
            }
            novaPartida();
        }
        return;
    }
    foraDeEstagio_ = 0;
    estagioMaximo = std::max(estagioMaximo, DadosPartida::Instance().estagioAtual);
    relatorio.alcancar(estagioMaximo);
    if (auto* boss = dynamic_cast<LabirintoBoss*>(lab);
        boss && boss->construido && boss->posicaoPorta != kCelulaRetirada && bossContado_.raw() != lab) {
        bossContado_ = engine::refOf(lab);
        ++bosses;
        relatorio.vencerChefe();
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
    if (!lab->construido || !heroi->vivo || heroi->esperandoAndar || lab->posicaoPersonagens.empty()) return;

    const Celula aqui = lab->posicaoPersonagens[kSlotHeroi];
    if (aqui == ultimaCelula_) parado_ += time().deltaTime();
    else parado_ = 0;
    ultimaCelula_ = aqui;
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
    o << "bot: stage=" << std::max(estagioMaximo, dados.estagioAtual) << " coins=" << moedas << " hearts=" << coracoes << " deaths=" << mortes << " bosses=" << bosses;
    return o.str();
}

} // namespace app
