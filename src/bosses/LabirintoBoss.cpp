#include "bosses/LabirintoBoss.h"
#include "board/ParedeFalsa.h"
#include "board/Porta.h"
#include "bosses/Bomberman.h"
#include "bosses/CabecaCobra.h"
#include "bosses/CobraCompleta.h"
#include "bosses/CorpoCobra.h"
#include "bosses/Escudeiro.h"
#include "core/Cenas.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "monsters/Enemy.h"
#include "monsters/SpawnMob.h"
#include "online/GooglePlayServices.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "stage/TextoLabirinto.h"
#include "stage/TextoPosicionamento.h"
#include "ui/Hud.h"
#include "ui/HudFase.h"
#include "ui/Textos.h"
#include <cmath>

using engine::GameObject;
using engine::Template;

namespace {
const Template* templateOuNada(const std::string& path) {
    return path.empty() ? nullptr : &engine::Engine::current().templates().get(path);
}
Player* heroiDe(const engine::Ref<GameObject>& o) { return o ? o->getComponent<Player>() : nullptr; }

// The texts of an arena are named after its first boss: "Bomberman", "Cobra" or
// "Escudeiro"; empty when the placement text places none.
// The arena's hint and its boss's name, by the first boss its placement text places.
struct TextosBoss {
    std::string dica, nome;
};
TextosBoss textosDoBoss(const std::string& inimigos) {
    try {
        for (const EntradaPosicionamento& e : lerTextoPosicionamento(inimigos, "LabirintoBoss")) {
            if (e.codigo == kBomberPrincipal)
                return {telas::texto("arenas", "dicaBomberman"), telas::texto("arenas", "nomeBomberman")};
            if (e.codigo == kCabecaCobra) return {telas::texto("arenas", "dicaCobra"), telas::texto("arenas", "nomeCobra")};
            if (e.codigo == kEscudeiro)
                return {telas::texto("arenas", "dicaEscudeiro"), telas::texto("arenas", "nomeEscudeiro")};
        }
    } catch (const std::exception&) {
        // The build reads the same text and reports it; the card just goes without a hint.
    }
    return {};
}
} // namespace

// --- Start and build ---

const EstagioBoss& LabirintoBoss::lerEstagioBoss() { return DadosPartida::Instance().lerEstagioBoss(); }

void LabirintoBoss::start() {
    auto& dados = DadosPartida::Instance();
    if (GameObject* p = scene().findWithTag("Player")) player = p->self();
    Player* heroi = heroiDe(player);
    quadro().registrar(heroi ? heroi->posicaoAtual : Celula{1, 1}, player);
    rotacao = transform().rotation();

    labirintoAtual = &lerEstagioBoss();
    const std::string& nome = telas::nomePorIdioma(labirintoAtual->nomePt, labirintoAtual->nomeEn,
                                                   labirintoAtual->nomeEs, pref::idiomaNomeEstagio());
    if (hudFase) hudFase->atualizarTextos(labirintoAtual->nivel, nome);
    const TextosBoss boss = textosDoBoss(labirintoAtual->inimigos);
    if (hudFase) hudFase->mostrarDica(boss.dica);
    if (hud) hud->definirNomeBoss(boss.nome);
    invoke("comecarGerarEstagio", 3.0f, [this] { comecarGerarEstagio(); });
    if (hud && dados.bossAtual) hud->atualizarNomeFase(dados.bossAtual->nivel);
    moedas = dados.moedas;
    if (hud) hud->valorMoedas(moedas);
    if (heroi) heroi->receberHud(hud.get());
    quantidadeChave = 1;
    chavesColetadas = 1;
}

void LabirintoBoss::comecarGerarEstagio() {
    const EstagioBoss& def = *labirintoAtual;
    tamanhoX = def.largura;
    tamanhoY = def.altura;
    // No keys: the door opens as soon as it exists (0 of 0).
    quantidadeChave = 0;
    chavesColetadas = 0;
    for (size_t i = 0; i < spritesChao.size(); ++i) spritesChao[i] = engine::SpriteRef::parse(def.spritesChao[i]);
    for (size_t i = 0; i < spritesParede.size(); ++i) spritesParede[i] = engine::SpriteRef::parse(def.spritesParede[i]);
    for (size_t i = 0; i < armadilhas.size(); ++i) armadilhas[i] = templateOuNada(def.armadilhas[i]);
    modelos.bau = templateOuNada(def.bauFase);

    gerarLabirinto();
    adicionarPorta();
    adicionarBoss();
    construido = true;
    // The hero stays still until the opening glide reaches him.
}

void LabirintoBoss::gerarLabirinto() {
    const EstagioBoss& def = *labirintoAtual;
    // The opening view: the camera leaves the hero and shows the whole arena.
    if (GameObject* cam = cameraPrincipal.get())
        if (auto* m = cam->getComponent<MovimentoCamera>()) m->mostrarArena(def.largura, def.altura);
    labirinto = std::make_shared<Grade>(lerTextoLabirinto(def.labirinto, def.largura, def.altura, "LabirintoBoss"));
    if (Player* heroi = heroiDe(player)) heroi->labirinto = labirinto;
    Labirinto::gerarLabirinto();
    // False-wall trap cells start as traps; nothing else to raise here.
}

void LabirintoBoss::adicionarPorta() {
    posicaoPorta = kCelulaRetirada;
    quadro().registrar(kCelulaRetirada, portaEstagio);
}

void LabirintoBoss::adicionarBoss() {
    const std::vector<EntradaPosicionamento> entradas =
        lerTextoPosicionamento(labirintoAtual->inimigos, "LabirintoBoss");
    engine::Ref<Bomberman> bomberAtual;
    engine::Ref<Escudeiro> escudeiroAtual;
    std::shared_ptr<CobraCompleta> cobraAtual;
    for (const EntradaPosicionamento& e : entradas) {
        const Celula c{float(e.x), float(e.y)};
        const Template* t = nullptr;
        switch (e.codigo) {
        case kBomberPrincipal: t = bossBomberman; break;
        case kCloneBomber: t = cloneBomberman; break;
        case kCabecaCobra: t = cobrinhaCabeca; break;
        case kEscudeiro: t = escudeiro; break;
        case kRespawnCobra:
            if (cobraAtual) cobraAtual->addRespawn(c);
            criarSpawn(c);
            continue;
        case kPowerUpEscudeiro:
            // Every code-7 cell is the squire's; only the first gets a power-up now.
            if (escudeiroAtual) {
                escudeiroAtual->posicoesPowerUp.push_back(c);
                if (escudeiroAtual->posicoesPowerUp.size() == 1) adicionarPowerUps(c);
            }
            continue;
        default: continue;  // 4 places nothing
        }
        // A new main boss ends the snake whose respawn points were being listed.
        if (e.codigo == kBomberPrincipal || e.codigo == kEscudeiro) cobraAtual.reset();
        // A kind this build has no template for places nothing.
        if (!t) continue;
        GameObject& o = registrarPersonagem(*t, c, c, false);
        auto* b = o.getComponent<Bomberman>();
        if (b) b->arena = engine::refOf(this);
        if (auto* q = o.getComponent<Escudeiro>()) {
            q->arena = engine::refOf(this);
            escudeiroAtual = engine::refOf(q);
        }
        if (e.codigo == kBomberPrincipal && b) {
            bomberAtual = engine::refOf(b);
        } else if (e.codigo == kCloneBomber && b && bomberAtual) {
            b->bossPrincipal = bomberAtual;
            bomberAtual->clones.push_back(engine::refOf(b));
        }
        if (auto* cabeca = o.getComponent<CabecaCobra>(); cabeca && e.codigo == kCabecaCobra) {
            cobraAtual = std::make_shared<CobraCompleta>(engine::refOf(cabeca));
            cobraAtual->arena = engine::refOf(this);
            cobraAtual->quantidadePartes = 4;
            cabeca->ultimaPosicao = c;
            cabeca->corpoCompleto = cobraAtual;
            cabeca->arena = engine::refOf(this);
        }
    }
}

void LabirintoBoss::adicionarPowerUps(Celula posicaoItem) {
    quadro().adicionarItem(posicaoItem, modelos.powerUp ? criarNaCelula(*modelos.powerUp, posicaoItem).self() : engine::Ref<GameObject>{});
}

void LabirintoBoss::criarSpawn(Celula posicao) {
    if (!spawn) return;
    GameObject& o = criarNaCelula(*spawn, posicao);
    if (auto* s = o.getComponent<SpawnMob>()) {
        s->model = engine::Ref<Tabuleiro>(engine::refOf(this));
        s->posicao = posicao;
        s->criarMob();
    }
}

GameObject* LabirintoBoss::spawnarMonstro(const Template& monstro, Celula posicaoNovoInimigo) {
    GameObject& o = registrarPersonagem(monstro, posicaoNovoInimigo, posicaoNovoInimigo, false);
    if (auto* b = o.getComponent<Bomberman>()) {
        b->arena = engine::refOf(this);
        if (GameObject* principal = personagem(kPrimeiroMonstro))
            if (auto* p = principal->getComponent<Bomberman>()) {
                b->bossPrincipal = engine::refOf(p);
                p->clones.push_back(engine::refOf(b));
            }
    }
    return &o;
}

GameObject* LabirintoBoss::addParteCobra(engine::Vec2 posicao, CobraCompleta& cobraCompleta) {
    if (!cobrinhaCorpo) return nullptr;
    GameObject& o = instantiate(*cobrinhaCorpo, posicao, rotacao);
    auto* corpo = o.getComponent<CorpoCobra>();
    if (corpo) {
        corpo->destino = posicao;
        cobraCompleta.addCorpo(*corpo);
    }
    quadro().registrar(celulaDoMundo(posicao.x, posicao.y), o.self());
    if (auto* e = o.getComponent<Enemy>()) {
        e->atualizarInfo(engine::refOf(this), int(quadro().personagensLabirinto().size()) - 1, labirinto, false);
        e->destino = posicao;
    }
    return &o;
}

void LabirintoBoss::powerUpPlayer() {
    Labirinto::powerUpPlayer();
    // Power-ups lie only in the squire's arena, whose first character it is.
    if (GameObject* o = personagem(kPrimeiroMonstro))
        if (auto* q = o->getComponent<Escudeiro>()) q->estadoFuga(true);
}

void LabirintoBoss::liberarMovimentos() {
    if (Player* heroi = heroiDe(player)) heroi->esperandoAndar = false;
    if (hud) hud->mostrarSuperficie(true);
}

void LabirintoBoss::iniciarMovimentoCamera() {
    if (GameObject* cam = cameraPrincipal.get())
        if (auto* m = cam->getComponent<MovimentoCamera>()) m->ativarEfeito = true;
}

void LabirintoBoss::destruirParedesFalsas() {
    // Breaking a wall takes it out of the list: walk a copy.
    const auto paredes = quadro().paredesFalsasLabirinto();
    for (const auto& p : paredes)
        if (p)
            if (auto* pf = p->getComponent<ParedeFalsa>()) pf->atingir();
}

// --- Victory ---

void LabirintoBoss::abrirCaixaDialogo() {
    const int estagio = DadosPartida::Instance().estagioAtual;
    if (estagio == 27) GooglePlayServices::matarBoss3();
    else if (estagio == 18) GooglePlayServices::matarBoss2();
    else if (estagio == 9) GooglePlayServices::matarBoss1();
    if (hud) hud->desativarPausa = true;
    const Template* t = labirintoAtual ? templateOuNada(labirintoAtual->victoryCard) : nullptr;
    if (!t) {
        // A definition without a card goes straight to the door.
        if (hud) hud->desativarPausa = false;
        if (Player* heroi = heroiDe(player)) heroi->esperandoAndar = false;
        liberarPorta();
        return;
    }
    GameObject& card = scene().instantiate(*t, {0, 0});
    if (auto* v = card.getComponent<VictoryCard>()) v->model = engine::refOf(this);
}

void LabirintoBoss::fecharCartao(VictoryCard& card) {
    if (card.bossAtual == 2) {
        // The stage is never left through a door after the last boss, so the
        // final challenge is judged here.
        if (labirintoAtual && labirintoAtual->ultimaFase && DadosPartida::Instance().atributosMinimos())
            GooglePlayServices::finalChallenge();
        DadosPartida::Instance().jogoVencido = true;
        telas::irDireto(cenas::kCreditosFinais);
        return;
    }
    if (hud) hud->desativarPausa = false;
    destroy(card.gameObject());
    if (Player* heroi = heroiDe(player)) heroi->esperandoAndar = false;
    liberarPorta();
}

Celula LabirintoBoss::celulaPorta(int largura, int altura, Celula heroi) {
    const Celula c{float(largura / 2), float(altura / 2)};
    const float d = std::abs(heroi.x - c.x) + std::abs(heroi.y - c.y);
    return d <= 1 ? Celula{1, 1} : c;
}

Celula LabirintoBoss::celulaBau(int largura, int altura, Celula porta) {
    const Celula c{float(largura / 2), float(altura / 2)};
    return porta == c ? Celula{c.x, c.y - 1} : Celula{1, 2};
}

void LabirintoBoss::liberarPorta() {
    const EstagioBoss& def = *labirintoAtual;
    posicaoPorta = celulaPorta(def.largura, def.altura, posicaoDe(kSlotHeroi));
    quadro().atualizarPosicao(posicaoPorta, kSlotPorta);
    if (modelos.porta) {
        GameObject& p = instantiate(*modelos.porta, centro(posicaoPorta), rotacao);
        portaEstagio = p.self();
        quadro().substituir(kSlotPorta, posicaoPorta, portaEstagio);
        if (auto* comp = p.getComponent<Porta>()) {
            comp->posicaoPorta = posicaoPorta;
            comp->model = engine::refOf(static_cast<Labirinto*>(this));
        }
    }
    liberarBauBoss();
}

void LabirintoBoss::liberarBauBoss() {
    if (!modelos.bau) return;
    const Celula c = celulaBau(labirintoAtual->largura, labirintoAtual->altura, posicaoPorta);
    registrarPersonagem(*modelos.bau, c, c, true);
}

// --- Leaving ---

void LabirintoBoss::passarEstagio() {
    auto& eng = engine::Engine::current();
    if (eng.clock().timeScale == 0) eng.clock().timeScale = 1;
    auto& dados = DadosPartida::Instance();
    const bool ultima = labirintoAtual && labirintoAtual->ultimaFase;
    dados.passarDeFase();
    if (ultima) {
        if (dados.atributosMinimos()) GooglePlayServices::finalChallenge();
        dados.jogoVencido = true;
        telas::irViaLoading(cenas::kGameOver);
    } else {
        telas::irViaLoading(cenas::kEstagio);
    }
}

void LabirintoBoss::chamarCenaCreditos() { telas::irDireto(cenas::kCreditosFinais); }
