/*
 * Runs a normal stage's board: it shows the stage's texts, builds the maze three seconds later,
 * then answers the characters' queries and creates monsters and false walls as play asks for them.
 * The build copies the generator's grid, sizes, key counts and door cell into the controller, lays
 * tiles and traps, registers the door, and leaves monsters, items, chest and vault to construtor_.
 * The hero and the registered enemies are handed the same grid pointer, while quadro_ holds who
 * stands where, the items and the false walls. Registration order matters: the hero goes in at
 * start, the door next and the monsters after it.
 */
#include "board/Labirinto.h"
#include "board/ParedeFalsa.h"
#include "board/Porta.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLibrary.h"
#include "engine/TileLayer.h"
#include "monsters/Enemy.h"
#include "monsters/Golem.h"
#include "monsters/Slime.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "stage/Direcoes.h"
#include "stage/GeradorLabirinto.h"
#include "ui/Hud.h"
#include "ui/HudFase.h"
#include <algorithm>
#include <cstdint>

using engine::GameObject;
using engine::Random;
using engine::Template;

namespace {
// The upper bound is taken as exclusive: range(0, n) indexes a list of n entries, and range(3,
// tamanhoX) has to stay on the grid.
int range(int a, int b) { return Random::shared().range(a, b); }
// An empty path means the stage has nothing for that slot and gives null, so users of the result
// must test it.
const Template* templateOuNada(const std::string& path) {
    return path.empty() ? nullptr : &engine::Engine::current().templates().get(path);
}

} // namespace

// --- Start and build ---

const Estagio& Labirinto::lerEstagio(int) { return DadosPartida::Instance().lerEstagioNormal(); }

void Labirinto::start() {
    auto& dados = DadosPartida::Instance();
    if (GameObject* p = scene().findWithTag("Player")) player = p->self();
    Player* heroi = player ? player->getComponent<Player>() : nullptr;
    // The hero's entry is made even when no hero is found, at cell (1, 1) with an empty object, so
    // that later entries still fall into their own slots.
    quadro_.registrar(heroi ? heroi->posicaoAtual : Celula{1, 1}, player);
    rotacao = transform().rotation();

    // The base lerEstagio ignores this number and returns the current normal stage; being virtual,
    // it lets a derived controller choose by number.
    const Estagio& estagio = lerEstagio(dados.estagioAtual);
    const std::string& nome =
        telas::nomePorIdioma(estagio.nomePt, estagio.nomeEn, estagio.nomeEs, pref::idiomaNomeEstagio());
    if (hudFase) hudFase->atualizarTextos(estagio.nivel, nome);
    // Until this delay has passed there is no grid, which is why code that can run earlier, such
    // as posicaoAfastada, tests labirinto first.
    invoke("comecarGerarEstagio", 3.0f, [this] { comecarGerarEstagio(); });
    if (hud && dados.estagioNormalAtual) hud->atualizarNomeFase(dados.estagioNormalAtual->nivel);
    // Must be loaded before the build runs, because the build compares moedas with 0 to decide
    // about the vault.
    moedas = dados.moedas;
    if (hud) hud->valorMoedas(moedas);
    if (heroi) heroi->receberHud(hud.get());
}

// Each step leans on the earlier ones: tiles need the grid and its sizes, the door must be
// registered before the first monster to get its slot, and free-cell draws can only avoid monsters
// and items that are already on the board.
void Labirinto::comecarGerarEstagio() {
    const Estagio& estagio = lerEstagio(DadosPartida::Instance().estagioAtual);
    GeradorLabirinto gerador(estagio);

    // The controller's fixed arrays set the loop lengths (8 floor sprites, 16 wall sprites, 4
    // traps), so the stage record must offer at least that many entries of each.
    for (size_t i = 0; i < spritesChao.size(); ++i) spritesChao[i] = engine::SpriteRef::parse(estagio.spritesChao[i]);
    for (size_t i = 0; i < spritesParede.size(); ++i)
        spritesParede[i] = engine::SpriteRef::parse(estagio.spritesParede[i]);
    for (size_t i = 0; i < armadilhas.size(); ++i) armadilhas[i] = templateOuNada(estagio.armadilhas[i]);
    modelos.bau = templateOuNada(estagio.bauFase);
    modelos.cofre = templateOuNada(estagio.cofre);
    saida_.definirProximo(estagio.antesDoBoss, estagio.bossSeguinte);

    labirinto = gerador.gerarLabirinto();
    tamanhoX = gerador.tamanhoX;
    tamanhoY = gerador.tamanhoY;
    construtor_.lerDoGerador(gerador);
    posicaoPorta = gerador.posicaoPorta;
    qntdChaveNoChao = gerador.qntdChaveNoChao;
    qntdChaveNoInimigo = gerador.qntdChaveNoInimigo;
    chavesColetadas = 0;
    // The door's goal covers both sources: 2 keys on the floor and 1 carried by monsters make 3,
    // and the third pickup opens the door.
    quantidadeChave = qntdChaveNoChao + qntdChaveNoInimigo;

    Player* heroi = player ? player->getComponent<Player>() : nullptr;
    // The hero receives the pointer and not a copy, so a cell changed later, such as a false wall
    // that closes, changes for him as well.
    if (heroi) heroi->labirinto = labirinto;

    gerarLabirinto();
    adicionarPorta();
    construtor_.adicionarMonstros();
    construtor_.adicionarItens();
    construtor_.adicionarBauECofre(moedas != 0);
    construido = true;
    // Cleared last, once every placement has run, so the hero does not leave his waiting state on
    // a half-built board.
    if (heroi) heroi->esperandoAndar = false;
}

// Builds a four-bit index of the walls around a cell: 1 for y + 1, 2 for x - 1, 4 for x + 1, 8 for
// y - 1. Walls at y + 1 and x + 1 give 1 + 4 = 5, hence spritesParede[5]; the range 0 to 15
// matches that array's 16 entries. Neighbours beyond the border are not read and count as open.
int Labirinto::detectarParedes(int x, int y) const {
    const Grade& g = *labirinto;
    int mask = 0;
    if (y < tamanhoY - 1 && g(x, y + 1) == PAREDE) mask += 1;
    if (x >= 1 && g(x - 1, y) == PAREDE) mask += 2;
    if (x < tamanhoX - 1 && g(x + 1, y) == PAREDE) mask += 4;
    if (y >= 1 && g(x, y - 1) == PAREDE) mask += 8;
    return mask;
}

void Labirinto::gerarLabirinto() {
    // The floor template is required because the whole tile layer is made from it; a missing door
    // or false wall template is tolerated instead.
    if (!modelos.chao) throw engine::ContentError("Labirinto", "the stage scene has no floor tile template");
    pisosLabirinto.clear();
    pisosLabirinto.reserve(size_t(tamanhoX) * size_t(tamanhoY));
    // Floor and walls are one tile layer made from the floor template: its sprite
    // renderer gives the drawing order every tile is drawn at, then stands aside.
    GameObject& camada = criarNaCelula(*modelos.chao, {0, 0});
    auto& pisos = camada.addComponent<engine::TileLayer>(tamanhoX, tamanhoY, kLadoCelula);
    if (auto* modelo = camada.getComponent<engine::SpriteRenderer>()) {
        pisos.order = modelo->order;
        pisos.tint = modelo->tint;
        pisos.flipX = modelo->flipX;
        modelo->visible = false;
    }
    camadaPisos = camada.ref<engine::TileLayer>();
    engine::Ref<GameObject> ultimo;
    // x must stay the outer loop and y the inner one, since pisosLabirinto is filled by push_back
    // and read by index: with tamanhoY = 10, cell (2, 3) is entry 23.
    for (int x = 0; x < tamanhoX; ++x) {
        for (int y = 0; y < tamanhoY; ++y) {
            const int32_t c = (*labirinto)(x, y);
            const Celula cel{float(x), float(y)};
            // The comparison relies on the tile codes being contiguous from CHAO to PORTA.
            // Whatever is not PAREDE in that range, the door's cell included, gets a random sprite
            // from the first six of the eight floor sprites.
            if (c >= CHAO && c <= PORTA) {
                pisos.set(x, y,
                          c == PAREDE ? spritesParede[size_t(detectarParedes(x, y))]
                                      : spritesChao[size_t(range(0, 6))]);
                // A tile is no object: nothing stands in for its cell.
                ultimo = {};
            } else if (c >= ESPINHO && c <= PISO_TUTORIAL) {
                // The distance from ESPINHO picks the template, so the order of the trap codes
                // must match the order of the record's trap list.
                if (const Template* t = armadilhas[size_t(c - ESPINHO)]) ultimo = criarNaCelula(*t, cel).self();
            }
            // Any other code creates nothing; the previous entry stands in, so the
            // entry of (x, y) is always at x * tamanhoY + y.
            pisosLabirinto.push_back(ultimo);
        }
    }
}

void Labirinto::adicionarPorta() {
    if (!modelos.porta) {
        // Without a door template the slot is still taken by an empty entry; otherwise the first
        // monster would land in the door's slot.
        quadro_.registrar(posicaoPorta, {});
        return;
    }
    // The door is drawn 0.2 units higher than its cell's coordinate, yet it is registered at the
    // plain cell, so queries are unaffected by the shift.
    GameObject& p =
        instantiate(*modelos.porta, {coordenadaMundo(posicaoPorta.x), coordenadaMundo(posicaoPorta.y) + 0.2f}, rotacao);
    portaEstagio = p.self();
    quadro_.registrar(posicaoPorta, portaEstagio);
    if (auto* comp = p.getComponent<Porta>()) {
        comp->posicaoPorta = posicaoPorta;
        comp->model = engine::refOf(this);
    }
}

GameObject& Labirinto::criarNaCelula(const Template& t, Celula c) { return instantiate(t, centro(c), rotacao); }

// The object is drawn at c but occupies `registrada` on the board; the two may differ, though
// criarMonstro passes the same cell twice. The returned object is registered even if it has no
// Enemy component, in which case it gets no id, grid or loot flag.
GameObject& Labirinto::registrarPersonagem(const Template& t, Celula c, Celula registrada, bool comLoot) {
    // The entry's cell is taken before the object is made: its creation step may
    // already ask the board.
    const int id = quadro_.registrar(registrada, {});
    GameObject& o = criarNaCelula(t, c);
    quadro_.substituir(id, registrada, o.self());
    if (auto* e = o.getComponent<Enemy>()) e->atualizarInfo(engine::refOf(this), id, labirinto, comLoot);
    return o;
}

// Only plain floor counts as free, so walls, traps and the door's cell are refused along with
// occupied cells. The grid is read without a bounds check here; callers must pass a cell inside
// it.
bool Labirinto::celulaLivre(int x, int y, bool exigeSemItem) const {
    const Celula c{float(x), float(y)};
    if ((*labirinto)(x, y) != CHAO || checarExisteMonstro(c)) return false;
    return !exigeSemItem || !quadro_.temItem(c);
}

// Scans the very region sortearCelulaLivre draws from, with the same test. Keep the lower bound of
// 3 equal in both, or the draw could start with no cell it can ever hit.
bool Labirinto::existeCelulaLivre(bool exigeSemItem) const {
    for (int x = 3; x < tamanhoX; ++x)
        for (int y = 3; y < tamanhoY; ++y)
            if (celulaLivre(x, y, exigeSemItem)) return true;
    return false;
}

std::optional<Celula> Labirinto::sortearCelulaLivre(bool exigeSemItem) {
    // The draw itself never gives up; it is only started when a free cell exists,
    // so it always ends (a board with none would otherwise spin for ever).
    if (!existeCelulaLivre(exigeSemItem)) return std::nullopt;
    for (;;) {
        int x = range(3, tamanhoX);
        int y = range(3, tamanhoY);
        if (celulaLivre(x, y, exigeSemItem)) return Celula{float(x), float(y)};
    }
}

// --- Creations during play ---

GameObject* Labirinto::criarMonstro(const Template& monstro, Celula posicaoNovoInimigo) {
    // Monsters created during play are registered with comLoot false.
    return &registrarPersonagem(monstro, posicaoNovoInimigo, posicaoNovoInimigo, false);
}

GameObject* Labirinto::adicionarOvo(Celula posicaoAtual) {
    const Template* t = modelos.modelosMonstro[kTipoOvoSpherid];
    return t ? criarMonstro(*t, posicaoAtual) : nullptr;
}

GameObject* Labirinto::adicionarSpherid(Celula posicaoAtual) {
    const Template* t = modelos.modelosMonstro[kTipoSpherid];
    return t ? criarMonstro(*t, posicaoAtual) : nullptr;
}

GameObject* Labirinto::criarSlime(Celula posicaoAtual) {
    const Template* slime = modelos.modelosMonstro[kTipoSlime];
    // The hero's entry is read just below, so an empty registry has to stop here.
    if (!slime || quadro().posicaoPersonagens().empty()) return nullptr;
    const Celula c = posicaoAfastada(posicaoAtual, quadro().posicaoPersonagens()[kSlotHeroi]);
    GameObject* o = criarMonstro(*slime, c);
    // Keeps the new slime from reproducing in turn, so one creation does not start a chain.
    if (auto* s = o->getComponent<Slime>()) s->podeReproduzir = false;
    return o;
}

GameObject* Labirinto::criarMonstroEspecial(Celula posicaoAtacante, Celula posicaoAtual,
                                            const std::vector<const Template*>& inimigos) {
    // A door with nobody to release shows its knock and lets nothing out.
    if (inimigos.empty()) return nullptr;
    const Template* t = inimigos[size_t(range(0, int(inimigos.size())))];
    // The drawn entry may itself be null even though the list is not empty; then nothing comes
    // out.
    if (!t) return nullptr;
    const Celula c = posicaoAfastada(posicaoAtual, posicaoAtacante);
    GameObject* o = criarMonstro(*t, c);
    // A golem released this way is woken and set hunting at once.
    if (auto* g = o->getComponent<Golem>()) {
        g->animacaoAcordar();
        g->cacando = true;
    }
    return o;
}

// Tries the cell directly opposite r, then the two cells on the other axis, and falls back to o.
// With o = (5, 5) and r = (4, 5) the order is (6, 5), (5, 6), (5, 4), (5, 5). The x axis decides
// first, so y matters only when both share a column. Only walls close a cell: characters standing
// there are not considered. With no grid yet, or r equal to o, the result is o.
Celula Labirinto::posicaoAfastada(Celula o, Celula r) const {
    auto aberta = [&](Celula c) { return labirinto && labirinto->codigo(int(c.x), int(c.y)) != PAREDE; };
    auto vertical = [&]() -> Celula {
        if (aberta({o.x, o.y + 1})) return {o.x, o.y + 1};
        if (aberta({o.x, o.y - 1})) return {o.x, o.y - 1};
        return o;
    };
    auto horizontal = [&]() -> Celula {
        if (aberta({o.x + 1, o.y})) return {o.x + 1, o.y};
        if (aberta({o.x - 1, o.y})) return {o.x - 1, o.y};
        return o;
    };
    if (r.x < o.x) return aberta({o.x + 1, o.y}) ? Celula{o.x + 1, o.y} : vertical();
    if (r.x > o.x) return aberta({o.x - 1, o.y}) ? Celula{o.x - 1, o.y} : vertical();
    if (r.y > o.y) return aberta({o.x, o.y - 1}) ? Celula{o.x, o.y - 1} : horizontal();
    if (r.y < o.y) return aberta({o.x, o.y + 1}) ? Celula{o.x, o.y + 1} : horizontal();
    return o;
}

void Labirinto::criarParedeFalsa(int x, int y) {
    if (!modelos.paredeFalsa) {
        quadro_.adicionarParedeFalsa({});
        return;
    }
    // The entry is reserved before the object exists and filled in afterwards, as
    // registrarPersonagem does; the id then ties the wall to its entry.
    const int id = quadro_.adicionarParedeFalsa({});
    GameObject& o = criarNaCelula(*modelos.paredeFalsa, {float(x), float(y)});
    quadro_.definirParedeFalsa(id, o.self());
    if (auto* p = o.getComponent<ParedeFalsa>()) {
        p->model = engine::refOf(this);
        p->ativou = false;
        p->id = id;
        p->posicaoAtual = {float(x), float(y)};
    }
}

// --- Board queries ---

bool Labirinto::checarExisteMonstro(Celula posicao) const { return quadro_.checarExisteMonstro(posicao); }
bool Labirinto::checarPosicaoPlayer(Celula posicao) const { return quadro_.checarPosicaoPlayer(posicao); }
bool Labirinto::checarExistePlayerProximo(Celula posicao) const { return quadro_.checarExistePlayerProximo(posicao); }
int Labirinto::checarQualPersonagem(Celula posicao) const { return quadro_.checarQualPersonagem(posicao); }
int Labirinto::checarQualPersonagem(Celula posicao, int id) const { return quadro_.checarQualPersonagem(posicao, id); }
Celula Labirinto::posicaoDe(int id) const { return quadro_.posicaoDe(id); }
GameObject* Labirinto::personagem(int id) const { return quadro_.personagem(id); }

// Also false when there is no hero object or it has no Player component.
bool Labirinto::heroiEsperandoAndar() const {
    const GameObject* o = personagem(kSlotHeroi);
    const Player* heroi = o ? o->getComponent<Player>() : nullptr;
    return heroi && heroi->esperandoAndar;
}

void Labirinto::atualizarPosicao(Celula posicao, int id) { quadro_.atualizarPosicao(posicao, id); }

bool Labirinto::checarExisteItem(Celula posicao) {
    // The reference is taken before the effect runs, because the object is still needed for
    // destroy after its entry has left the list.
    engine::Ref<GameObject> item = quadro_.itemEm(posicao);
    if (!quadro_.temItem(posicao)) return false;
    const std::string tag = item ? item->tag : std::string();
    // The object's tag selects the effect. An item with another tag, or an entry without an
    // object, is still removed and still reported as true.
    if (tag == "Coin") receberMoedas(1);
    else if (tag == "Key") receberChave();
    else if (tag == "Herb") curarPlayer();
    else if (tag == "PowerUp") powerUpPlayer();
    // The effect may have added items; the first one on the cell goes.
    quadro_.retirarItem(posicao);
    if (item) destroy(*item);
    return true;
}

bool Labirinto::checarExisteParedeFalsa(Celula posicao) const { return quadro_.checarExisteParedeFalsa(posicao); }

void Labirinto::destruirParedeFalsa(Celula posicao) {
    // Only passes the hit on; what becomes of the wall is up to its own atingir.
    if (GameObject* o = quadro_.paredeFalsaEm(posicao))
        if (auto* p = o->getComponent<ParedeFalsa>()) p->atingir();
}
