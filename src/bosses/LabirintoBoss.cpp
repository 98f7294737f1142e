/*
 * Runs a boss stage from its definition to the way out. start shows the texts and, three seconds
 * later, comecarGerarEstagio builds the maze, reserves the door's slot and places the bosses, in
 * that order. The bosses call back through the Arena methods for hearts, power-ups, camera and
 * victory. Their defeat opens the victory card, and closing it leads either to the credits or to a
 * door and a chest. labirintoAtual is set in start and read by nearly every later step.
 */
#include "bosses/LabirintoBoss.h"
#include "board/ParedeFalsa.h"
#include "board/Porta.h"
#include "bosses/Escudeiro.h"
#include "core/Cenas.h"
#include "core/Idioma.h"
#include "core/Legendas.h"
#include "core/Preferencias.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "monsters/Enemy.h"
#include "monsters/SpawnMob.h"
#include "online/GooglePlayServices.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "stage/OrdemBosses.h"
#include "stage/TextoLabirinto.h"
#include "stage/TextoPosicionamento.h"
#include "ui/Hud.h"
#include "ui/HudFase.h"
#include "ui/Textos.h"
#include <cmath>

using engine::GameObject;
using engine::Template;

namespace {
// An empty path means that the definition has no such object. The pointer refers to the template
// library's entry, which the caller does not own.
const Template* templateOuNada(const std::string& path) {
    return path.empty() ? nullptr : &engine::Engine::current().templates().get(path);
}
Player* heroiDe(const engine::Ref<GameObject>& o) { return o ? o->getComponent<Player>() : nullptr; }

// The arena's hint and its boss's name, by the first main boss its placement text places.
TextosBoss textosDoBoss(const TiposBoss& tipos, const std::string& inimigos) {
    try {
        // Walks the entries in text order, skipping unknown codes and kinds without texts, so the
        // first kind that has texts names the boss.
        for (const EntradaPosicionamento& e : lerTextoPosicionamento(inimigos, "LabirintoBoss"))
            if (const TipoBoss* t = tipos.tipo(e.codigo); t && t->textos) return t->textos();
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
    // The hero is registered before the door and the bosses, and later code reaches him through
    // kSlotHeroi. Without a Player component, cell (1, 1) stands in.
    quadro().registrar(heroi ? heroi->posicaoAtual : Celula{1, 1}, player);
    rotacao = transform().rotation();

    // Points into the definition held by the run's data rather than to a copy.
    labirintoAtual = &lerEstagioBoss();
    const std::string& nome = telas::nomePorIdioma(labirintoAtual->nomePt, labirintoAtual->nomeEn,
                                                   labirintoAtual->nomeEs, pref::idiomaNomeEstagio());
    if (hudFase) hudFase->atualizarTextos(labirintoAtual->nivel, nome);
    const TextosBoss boss = textosDoBoss(tiposBoss, labirintoAtual->inimigos);
    if (hudFase) hudFase->mostrarDica(boss.dica);
    if (hud) hud->definirNomeBoss(boss.nome);
    // The texts filled in above can be read during these three seconds, before the arena exists.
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
    // These loops are bounded by the stage's own arrays, so the definition's arrays must be at
    // least as long.
    for (size_t i = 0; i < spritesChao.size(); ++i) spritesChao[i] = engine::SpriteRef::parse(def.spritesChao[i]);
    for (size_t i = 0; i < spritesParede.size(); ++i) spritesParede[i] = engine::SpriteRef::parse(def.spritesParede[i]);
    for (size_t i = 0; i < armadilhas.size(); ++i) armadilhas[i] = templateOuNada(def.armadilhas[i]);
    modelos.bau = templateOuNada(def.bauFase);

    gerarLabirinto();
    adicionarPorta();
    adicionarBoss();
    // Set last, once the maze, door slot and bosses are in place.
    construido = true;
    // The hero stays still until the opening glide reaches him.
}

void LabirintoBoss::gerarLabirinto() {
    const EstagioBoss& def = *labirintoAtual;
    // The opening view: the camera leaves the hero and shows the whole arena.
    if (GameObject* cam = cameraPrincipal.get())
        if (auto* m = cam->getComponent<MovimentoCamera>()) m->mostrarArena(def.largura, def.altura);
    // The grid must exist before the base class builds from it, and the hero shares this same grid
    // instead of having a copy.
    labirinto = std::make_shared<Grade>(lerTextoLabirinto(def.labirinto, def.largura, def.altura, "LabirintoBoss"));
    if (Player* heroi = heroiDe(player)) heroi->labirinto = labirinto;
    Labirinto::gerarLabirinto();
    // False-wall trap cells start as traps; nothing else to raise here.
}

void LabirintoBoss::adicionarPorta() {
    // The door holds its slot from now on but lies on no playable cell; liberarPorta later moves
    // and fills this same slot.
    posicaoPorta = kCelulaRetirada;
    quadro().registrar(kCelulaRetirada, portaEstagio);
}

void LabirintoBoss::adicionarBoss() {
    // One record serves the whole loop, so an entry can refer to something placed before it, as
    // the squire's power-up cells do. The order of the text therefore matters.
    ColocacaoArena colocacao{engine::Ref<Arena>(engine::refOf(this)), {}};
    for (const EntradaPosicionamento& e : lerTextoPosicionamento(labirintoAtual->inimigos, "LabirintoBoss")) {
        const TipoBoss* tipo = tiposBoss.tipo(e.codigo);
        // An unknown code is skipped and the remaining entries are still placed.
        if (!tipo) continue;
        const Celula c{float(e.x), float(e.y)};
        GameObject* colocado = nullptr;
        if (!tipo->semModelo) {
            // A kind this build has no template for places nothing.
            if (!tipo->modelo) continue;
            colocado = &registrarPersonagem(*tipo->modelo, c, c, false);
        }
        // Kinds marked semModelo arrive here with a null object, so their placement function has
        // to work without one.
        if (tipo->colocar) tipo->colocar(colocacao, colocado, c);
    }
}

void LabirintoBoss::adicionarPowerUps(Celula posicaoItem) {
    // Without a power-up template the cell still gets an item entry, with an empty reference.
    quadro().adicionarItem(posicaoItem, modelos.powerUp ? criarNaCelula(*modelos.powerUp, posicaoItem).self()
                                                        : engine::Ref<GameObject>{});
}

void LabirintoBoss::criarSpawn(Celula posicao) {
    if (!spawn) return;
    GameObject& o = criarNaCelula(*spawn, posicao);
    if (auto* s = o.getComponent<SpawnMob>()) {
        // The board and the cell are handed over before criarMob runs.
        s->model = engine::Ref<Tabuleiro>(engine::refOf(this));
        s->posicao = posicao;
        s->criarMob();
    }
}

GameObject* LabirintoBoss::registrarNaArena(const Template& modelo, Celula posicao) {
    return &registrarPersonagem(modelo, posicao, posicao, false);
}

GameObject* LabirintoBoss::registrarNoMundo(const Template& modelo, engine::Vec2 posicao) {
    GameObject& o = instantiate(modelo, posicao, rotacao);
    quadro().registrar(celulaDoMundo(posicao.x, posicao.y), o.self());
    if (auto* e = o.getComponent<Enemy>()) {
        // The new character's index is the last in the list: with 6 registered it is 5. This holds
        // only because nothing is registered in between.
        e->atualizarInfo(engine::refOf(this), int(quadro().personagensLabirinto().size()) - 1, labirinto, false);
        // Set after atualizarInfo so that the target is the exact world position given, which need
        // not be a cell centre.
        e->destino = posicao;
    }
    return &o;
}

// The halves are whole numbers: 15 x 11 gives (7, 5).
Celula LabirintoBoss::centroArena() const { return {float(tamanhoX / 2), float(tamanhoY / 2)}; }

void LabirintoBoss::criarCoracoesBoss(int vidaMaxima) {
    if (hud) hud->criarCoracoesBoss(vidaMaxima);
}

void LabirintoBoss::modificarVidaBoss(int vida) {
    if (hud) hud->modificarVidaBoss(vida);
}

void LabirintoBoss::powerUpPlayer() {
    // The ordinary effect on the hero comes first, then the squire is sent fleeing. With another
    // boss in that slot the component lookup finds nothing.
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
    if (GameObject* boss = personagem(kPrimeiroMonstro))
        legendas::soar(legendas::Som::BossAcordou, boss->transform.position());
    // The camera effect is switched on here, when a boss wakes, and not when the stage is built.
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
    // The games service counts the run's boss stages in their order.
    switch (ordemBosses::ordemDoBoss(DadosPartida::Instance().estagioAtual)) {
    case 1: GooglePlayServices::matarBoss1(); break;
    case 2: GooglePlayServices::matarBoss2(); break;
    case 3: GooglePlayServices::matarBoss3(); break;
    default: break;
    }
    // Pausing stays off while the card is open; both the branch without a card and fecharCartao
    // turn it on again.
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
    // Gives the card its way back, since closing it must reach fecharCartao here.
    if (auto* v = card.getComponent<VictoryCard>()) v->model = engine::refOf(this);
}

void LabirintoBoss::fecharCartao(VictoryCard& card) {
    // This value ends the game: the run is marked as won and the credits follow, with no door or
    // chest. Other cards free the hero and open the way out.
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

// Distance is counted in steps along x and y, so diagonal neighbours do not count as next to the
// centre. In a 15 x 15 arena the centre is (7, 7): a hero on (7, 8) is 1 away and the door goes to
// (1, 1), while one on (8, 8) is 2 away and it stays at the centre.
Celula LabirintoBoss::celulaPorta(int largura, int altura, Celula heroi) {
    const Celula c{float(largura / 2), float(altura / 2)};
    const float d = std::abs(heroi.x - c.x) + std::abs(heroi.y - c.y);
    return d <= 1 ? Celula{1, 1} : c;
}

// Keeps the chest off the door's cell: a door at (7, 7) puts it at (7, 6), and a door at (1, 1)
// puts it at (1, 2).
Celula LabirintoBoss::celulaBau(int largura, int altura, Celula porta) {
    const Celula c{float(largura / 2), float(altura / 2)};
    return porta == c ? Celula{c.x, c.y - 1} : Celula{1, 2};
}

void LabirintoBoss::liberarPorta() {
    const EstagioBoss& def = *labirintoAtual;
    posicaoPorta = celulaPorta(def.largura, def.altura, posicaoDe(kSlotHeroi));
    // Moves the slot that adicionarPorta reserved. This happens even without a door template, in
    // which case the slot keeps its empty reference.
    quadro().atualizarPosicao(posicaoPorta, kSlotPorta);
    if (modelos.porta) {
        GameObject& p = instantiate(*modelos.porta, centro(posicaoPorta), rotacao);
        portaEstagio = p.self();
        // Replaces the reference in the door's slot instead of registering a new character, so the
        // other indexes do not shift.
        quadro().substituir(kSlotPorta, posicaoPorta, portaEstagio);
        if (auto* comp = p.getComponent<Porta>()) {
            comp->posicaoPorta = posicaoPorta;
            comp->model = engine::refOf(static_cast<Labirinto*>(this));
        }
    }
    // Must follow the choice of posicaoPorta, from which the chest's cell is worked out.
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
    // A clock stopped at 0 is started again, so the next scene does not begin frozen.
    if (eng.clock().timeScale == 0) eng.clock().timeScale = 1;
    auto& dados = DadosPartida::Instance();
    // Read before passarDeFase moves the run on, so it describes the stage being left.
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
