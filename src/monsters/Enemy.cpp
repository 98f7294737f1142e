/*
 * Drives a monster from its template record to its death and loot. configurar reads the values,
 * awake hooks the animation events, and atualizarInfo binds the monster to board and grid, without
 * which update does nothing. Each frame it either looks for the hero and wanders, or hunts; both
 * walk from cell centre to cell centre through the same small steps and keep the board told of the
 * cell. Attacks run as a loop between a timer and the animation's "causarDano" event. Taking the
 * monster off the board sets retirado_, which stops movement, attacks and further hits.
 */
#include "monsters/Enemy.h"
#include "core/Legendas.h"
#include "core/Tabuleiro.h"
#include "engine/AnimationController.h"
#include "engine/Animator.h"
#include "engine/AssetStore.h"
#include "engine/AudioSource.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/RecordReader.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLibrary.h"
#include "monsters/NumeroDano.h"
#include "online/GooglePlayServices.h"
#include "progress/DadosPartida.h"
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

float distancia(Celula a, Celula b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

// The upper bound is not drawn: sorteio(0, 4) gives 0 to 3, one for each direction.
int sorteio(int a, int b) { return engine::Random::shared().range(a, b); }

Celula vizinho(Celula c, Direcoes d) { return c + passoDirecao(d); }

// --- Reading a template's "values" ---

const engine::Template* templateOpcional(engine::RecordReader& v, const char* campo,
                                         const char* tipoExigido = nullptr) {
    // An absent field gives null, which callers read as "no such effect"; a field that is present
    // must name a template that loads.
    const nlohmann::json* j = v.optionalRaw(campo);
    if (!j) return nullptr;
    if (!j->is_string() || j->get<std::string>().empty()) v.fail(campo, "expected a template path");
    const std::string caminho = j->get<std::string>();
    const std::string& arquivo = v.file();
    auto& eng = engine::Engine::current();
    try {
        if (tipoExigido) {
            // The kind is checked on the raw record, before the template itself is fetched.
            const nlohmann::json& r = eng.assets().json(caminho);
            if (!r.is_object() || r.value("kind", std::string()) != tipoExigido)
                v.fail(campo, "'" + caminho + "' must be of kind '" + tipoExigido + "'");
        }
        return &eng.templates().get(caminho);
    } catch (const engine::ContentError& e) {
        // A message that already begins with this record's file name passes on unchanged; any
        // other is reported against the field that named the template.
        if (std::string(e.what()).rfind(arquivo + ": ", 0) == 0) throw;
        v.fail(campo, e.what());
    }
}

} // namespace

// --- Template record ---

void Enemy::adicionarSom(engine::GameObject& o) { o.addComponent<engine::AudioSource>(); }

void Enemy::configurar(engine::RecordReader& registro) {
    // Values come first: lerValores sets modeloCristal_, which the end of this method needs. The
    // sound names gathered here are hooked up later by ligarAnimacao.
    engine::RecordReader valores = registro.child("values");
    lerValores(valores);

    // Sounds the animations ask for by "tocarSom:<clip>".
    sons_.clear();
    if (const std::string a = registro.textOr("animation", ""); !a.empty()) {
        auto ctl = engine::Engine::current().assets().shared<engine::AnimationController>(a);
        const std::string prefixo = "tocarSom:";
        // An event "tocarSom:bite" stores "bite"; a bare "tocarSom:" names no clip and is skipped.
        for (const auto& [estado, clip] : ctl->states)
            for (const auto& e : clip.events)
                if (e.call.rfind(prefixo, 0) == 0 && e.call.size() > prefixo.size())
                    sons_.push_back(e.call.substr(prefixo.size()));
    }

    // The key crystal is the first child, hidden until the monster carries a key.
    if (modeloCristal_) {
        engine::GameObject& o = gameObject();
        engine::GameObject& c = o.scene().instantiate(*modeloCristal_, o.transform.position(), 0, &o);
        c.setActive(false);
    }
}

void Enemy::lerValoresComuns(engine::RecordReader& v) {
    // The fields that even a chest or a vault takes. Those two call this alone and so need no
    // health, speed or attack in their records.
    nuvemFumaca = templateOpcional(v, "nuvemFumaca");
    danoRecebido = templateOpcional(v, "danoRecebido");
    modeloCristal_ = templateOpcional(v, "cristal", "CristalChave");
    eBoss = v.booleanOr("eBoss", eBoss);
    // The choice is cast straight to Direcoes, so this list must keep the order of that enum.
    if (v.has("direcao")) direcaoAtual = Direcoes(v.choice("direcao", {"CIMA", "BAIXO", "ESQUERDA", "DIREITA"}));
}

void Enemy::lerValores(engine::RecordReader& v) {
    lerValoresComuns(v);
    hpBase = v.integer("hpBase", 1, 100000);
    velocidadeBase = v.number("velocidadeBase", 0, 100);
    forcaAtaque = v.integer("forcaAtaque", 1, 4);
    tempoAtaque = v.number("tempoAtaque", 0.05f, 60);
    campoVisao = v.integer("campoVisao", 0, Grade::kLadoMaximo);
    const std::string regraMemoria = "-1 (never forget) or a distance above 0 and up to 4096";
    if (!v.has("distanciaMemoria")) v.fail("distanciaMemoria", "missing; expected " + regraMemoria);
    // The range lets -1 through but also values such as -0.5 and 0, which the next check turns
    // down.
    const float memoria = v.number("distanciaMemoria", -1, 4096);
    if (memoria != -1.0f && memoria <= 0) v.fail("distanciaMemoria", "expected " + regraMemoria);
    distanciaMemoria = memoria;
    chancesDroparCura = v.number("chancesDroparCura", 0, 100);
}

const engine::Template* Enemy::lerModelo(engine::RecordReader& valores, const char* campo, const char* tipoExigido) {
    return templateOpcional(valores, campo, tipoExigido);
}

// --- Engine steps ---

void Enemy::awake() { ligarAnimacao(); }

void Enemy::ligarAnimacao() {
    engine::GameObject& o = gameObject();
    sRenderer = o.ref<engine::SpriteRenderer>();
    animacao = o.ref<engine::Animator>();
    audioS = o.ref<engine::AudioSource>();
    // The crystal is found by position, as child 0, so no other child may be put before it.
    cristal = o.child(0) ? o.child(0)->self() : engine::Ref<engine::GameObject>{};
    if (auto* a = animacao.get()) {
        // These two events carry the fight: "causarDano" lands the blow in mid-attack, and
        // "destruir" ends the object after the death animation.
        a->on("causarDano", [this] { causarDano(); });
        a->on("destruir", [this] { destruir(); });
        for (const auto& som : sons_) a->on("tocarSom:" + som, [this, som] { tocarSom(som); });
    }
}

void Enemy::start() {
    atacando = false;
    variacaoVelocidade = 1.0f;
    vidaAtual = hpBase;
    engine::GameObject& o = gameObject();
    sRenderer = o.ref<engine::SpriteRenderer>();
    animacao = o.ref<engine::Animator>();
    audioS = o.ref<engine::AudioSource>();
    cristal = o.child(0) ? o.child(0)->self() : engine::Ref<engine::GameObject>{};
}

void Enemy::update() {
    // A dying monster is off the board and stays where it fell: walking on would
    // register it on a cell again while its death plays.
    if (!model || !labirinto || retirado_) return;
    // A flinching monster stands still and neither looks nor hunts until sofrerFlinch clears the
    // flag.
    if (flinch) return;
    // A hero spotted in this frame is hunted from the next one. A hunt given up inside cacar goes
    // over to wandering in the same frame.
    if (cacando) cacar();
    else procurarPlayer();
    if (!atacando && !cacando) movimentar();
}

// --- Binding ---

void Enemy::atualizarInfo(engine::Ref<Tabuleiro> tabuleiro, int indice, std::shared_ptr<Grade> grade, bool comLoot) {
    model = std::move(tabuleiro);
    id = indice;
    labirinto = std::move(grade);
    loot = comLoot;
    const engine::Vec2 p = transform().position();
    posicaoAtual = celulaDoMundo(p.x, p.y);
    // Previous and current cell start out equal, so a retreat before the first step stays in
    // place.
    ultimaPosicao = posicaoAtual;
    destino = centro(posicaoAtual);
}

// --- Cell bookkeeping ---

void Enemy::atualizarCelula() {
    const engine::Vec2 p = transform().position();
    const Celula r = celulaDoMundo(p.x, p.y);
    // The board hears only of changes. Comparing first also keeps ultimaPosicao a different cell
    // from the current one after each step.
    if (r == posicaoAtual) return;
    ultimaPosicao = posicaoAtual;
    posicaoAtual = r;
    model->atualizarPosicao(posicaoAtual, id);
}

void Enemy::recuarSeHeroiNaCelula() {
    if (!model->checarPosicaoPlayer(posicaoAtual)) return;
    // The cell goes back before the attack is set up, because ajustarPosicaoAtacar centres the
    // monster on posicaoAtual.
    posicaoAtual = ultimaPosicao;
    model->atualizarPosicao(posicaoAtual, id);
    ajustarPosicaoAtacar();
}

void Enemy::desviarSeDestinoOcupado() {
    const Celula alvo = celulaDestino();
    // The monster's own cell is left out of the test, since it is itself registered there. When
    // another monster holds the target, it heads back to its own centre and tries a random
    // direction.
    if (alvo == posicaoAtual || !checarHaMonstrosNoCaminho(alvo)) return;
    destino = centro(posicaoAtual);
    direcaoAtual = Direcoes(sorteio(0, 4));
}

// Two monsters on one cell must not keep step. If both walk at 1.0, the first to run drops to 0.5;
// the second then sees 0.5 and stays at full speed, so they draw apart. Full speed returns once
// the cell holds nobody else.
void Enemy::ajustarVariacaoVelocidade(bool portaLibera) {
    const int q = model->checarQualPersonagem(posicaoAtual, id);
    if (q == kNinguem) {
        variacaoVelocidade = 1.0f;
    } else if (q >= kPrimeiroMonstro) {
        if (engine::GameObject* o = model->personagem(q))
            if (auto* outro = o->getComponent<Enemy>(); outro && outro->variacaoVelocidade == 1.0f)
                variacaoVelocidade = 0.5f;
    } else if (q == kSlotPorta && portaLibera) {
        variacaoVelocidade = 1.0f;
    }
}

// Exact equality works because moveTowards ends on its target instead of passing it.
bool Enemy::noCentro() const { return transform().position() == destino; }

void Enemy::passoNoCentro(Passo passo) {
    if (passo == Passo::Passeio) {
        // A blocked way only changes the direction; the step itself is tried again in the next
        // frame, as the monster is still at its centre.
        if (quadroAdjacenteDisponivel(direcaoAtual)) destino = centro(vizinho(celulaDestino(), direcaoAtual));
        else direcaoAtual = Direcoes(sorteio(0, 4));
    } else if (passo == Passo::Caca) {
        const std::vector<Celula> caminhos = checarProximosCaminhos();
        // With no free neighbour destino stays as it is and the monster waits at its centre.
        if (!caminhos.empty()) seguirPara(caminhos[escolherCaminho(caminhos)]);
    }
    mostrarCaminhada();
    atacarSeHeroiAFrente();
}

void Enemy::atacarSeHeroiAFrente() {
    // The check on atacando keeps an attack under way from being started anew in each frame.
    if (checarPlayerQuadradoAdjacente(direcaoAtual) && !atacando) ajustarPosicaoAtacar();
}

void Enemy::andar(float velocidade) {
    transform().setPosition(engine::moveTowards(transform().position(), destino, velocidade * time().deltaTime()));
}

Celula Enemy::celulaDestino() const { return celulaDoMundo(destino.x, destino.y); }

// Without a board the hero counts as being on the cell for removed characters.
Celula Enemy::celulaHeroi() const { return model ? model->posicaoDe(kSlotHeroi) : kCelulaRetirada; }

void Enemy::virar(Direcoes direcao) {
    direcaoAtual = direcao;
    if (auto* r = partePropria(sRenderer)) {
        // Only sideways directions touch the flip; up and down keep the side last faced.
        if (direcao == DIREITA) r->flipX = true;
        else if (direcao == ESQUERDA) r->flipX = false;
    }
}

void Enemy::mostrarCaminhada() {
    virar(direcaoAtual);
    if (auto* a = partePropria(animacao)) {
        // The parameter lookups are kept for one animator and made again when another takes its
        // place.
        if (a != parametrosDe_) {
            parametrosDe_ = a;
            parametroAndando_ = a->parameter("Andando");
            parametroDirecao_ = a->parameter("Direcao");
        }
        a->setBool(parametroAndando_, true);
        a->setInteger(parametroDirecao_, direcaoAtual);
    }
}

// --- Wandering ---

void Enemy::movimentar() {
    atualizarCelula();
    recuarSeHeroiNaCelula();
    desviarSeDestinoOcupado();
    ajustarVariacaoVelocidade(true);
    if (noCentro()) passoNoCentro(Passo::Passeio);
    andar(velocidadeBase * variacaoVelocidade);
}

// --- Looking ---

namespace {
// A whole cell near the board: one where stepping one cell at a time adds exactly.
bool celulaInteira(Celula c) {
    // Below a million a float holds every whole number, so adding one cell at a time loses
    // nothing. Infinite and not-a-number coordinates fail here too.
    return std::isfinite(c.x) && std::isfinite(c.y) && std::floor(c.x) == c.x && std::floor(c.y) == c.y &&
           std::fabs(c.x) < 1e6f && std::fabs(c.y) < 1e6f;
}
} // namespace

// Hunting starts; its start is a sound that carries information.
void Enemy::avistar() {
    // The sound is given only on the change into hunting, not on each later sighting.
    if (!cacando) legendas::soar(legendas::Som::Avistou, transform().position());
    cacando = true;
}

void Enemy::procurarPlayer() {
    if (campoVisao <= 0) return;
    // Only the hero's cell answers the board's question, so only the ray that
    // reaches it needs walking, and only up to it.
    const Celula heroi = model->posicaoDe(kSlotHeroi);
    if (celulaInteira(posicaoAtual) && celulaInteira(heroi)) {
        const float dx = heroi.x - posicaoAtual.x, dy = heroi.y - posicaoAtual.y;
        // Both differences zero means the same cell and both non-zero means no shared row or
        // column; a straight ray needs exactly one of them to be zero.
        if ((dx == 0) == (dy == 0)) return; // on the monster's cell, or off its row and column
        const Direcoes raio = dx == 0 ? (dy > 0 ? CIMA : BAIXO) : (dx > 0 ? DIREITA : ESQUERDA);
        // One difference is zero, so the sum is the distance. From (2,2) to a hero at (5,2) it is
        // 3 to the right: a campoVisao of 3 reaches him and 2 does not.
        const int passos = int(std::fabs(dx + dy));
        if (raio == direcaoOposta(direcaoAtual) || passos > campoVisao) return;
        Celula c = posicaoAtual;
        // Only the cells in between are tested for walls, here x = 3 and 4. The hero's own cell is
        // left out, as in the slower search below, where he is looked for before the wall.
        for (int i = 1; i < passos; ++i) {
            c = vizinho(c, raio);
            if (labirinto->codigo(int(c.x), int(c.y)) == PAREDE) return;
        }
        if (model->checarPosicaoPlayer(heroi)) avistar();
        return;
    }
    // Up, down, right, left; never the ray straight behind.
    static constexpr Direcoes raios[] = {CIMA, BAIXO, DIREITA, ESQUERDA};
    // Reached when either cell is not a whole one, where stepping might not land exactly on the
    // hero's cell; the board is then asked about each cell along the way.
    for (Direcoes raio : raios) {
        if (raio == direcaoOposta(direcaoAtual)) continue;
        Celula c = posicaoAtual;
        for (int i = 1; i <= campoVisao; ++i) {
            c = vizinho(c, raio);
            if (model->checarPosicaoPlayer(c)) {
                avistar();
                return;
            }
            if (labirinto->codigo(int(c.x), int(c.y)) == PAREDE) break;
        }
    }
}

// --- Free neighbours ---

bool Enemy::checarHaMonstrosNoCaminho(Celula posicaoChecada) const {
    return model && model->checarExisteMonstro(posicaoChecada);
}

bool Enemy::quadroAdjacenteDisponivel(int direcaoRecebida) const {
    // Without a grid no neighbour counts as free, whereas without a board no monster is found in
    // the way.
    if (!direcaoValida(direcaoRecebida) || !labirinto) return false;
    const Celula c = vizinho(posicaoAtual, Direcoes(direcaoRecebida));
    if (labirinto->codigo(int(c.x), int(c.y)) == PAREDE) return false;
    return !checarHaMonstrosNoCaminho(c);
}

bool Enemy::checarPlayerQuadradoAdjacente(int direcaoRecebida) const {
    if (!direcaoValida(direcaoRecebida) || !model) return false;
    return model->checarPosicaoPlayer(vizinho(posicaoAtual, Direcoes(direcaoRecebida)));
}

std::vector<Celula> Enemy::checarProximosCaminhos() {
    // The result keeps the order of kTodasDirecoes, which settles ties in escolherCaminho, and is
    // empty when the monster is shut in.
    std::vector<Celula> lista;
    for (Direcoes d : kTodasDirecoes) {
        const Celula c = vizinho(posicaoAtual, d);
        if (labirinto->codigo(int(c.x), int(c.y)) != PAREDE && !checarHaMonstrosNoCaminho(c)) lista.push_back(c);
    }
    return lista;
}

// --- Hunting ---

size_t Enemy::escolherCaminho(const std::vector<Celula>& caminhos) const {
    // In a corridor the way back is never taken, even when it leads nearer the hero.
    if (caminhos.size() == 2) {
        // Two free neighbours of which one is ultimaPosicao make a corridor: the other one is
        // taken without measuring.
        if (caminhos[0] == ultimaPosicao) return 1;
        if (caminhos[1] == ultimaPosicao) return 0;
    }
    const Celula heroi = celulaHeroi();
    // Index 0 stands when nothing better turns up. In a dead end the only neighbour is the way
    // back, which the loop skips, so the monster turns round. An equal distance keeps the earlier
    // cell.
    size_t escolhido = 0;
    float melhor = 999.0f;
    for (size_t i = 0; i < caminhos.size(); ++i) {
        if (caminhos[i] == ultimaPosicao) continue;
        const float d = distancia(caminhos[i], heroi);
        if (d < melhor) {
            escolhido = i;
            melhor = d;
        }
    }
    return escolhido;
}

Celula Enemy::maisLongeDoHeroi(const std::vector<Celula>& caminhos) const {
    const Celula heroi = celulaHeroi();
    // The list must hold at least one cell, because an entry is returned in any case. Equal
    // distances keep the first.
    size_t melhor = 0;
    float maior = 0;
    for (size_t i = 0; i < caminhos.size(); ++i) {
        const float d = distancia(caminhos[i], heroi);
        if (d > maior) {
            maior = d;
            melhor = i;
        }
    }
    return caminhos[melhor];
}

void Enemy::seguirPara(Celula c) {
    Direcoes d;
    // The cell only gives the direction, sideways before up and down; destino then moves one cell
    // that way from its present cell. The monster's own cell changes nothing.
    if (c.x > posicaoAtual.x) d = DIREITA;
    else if (c.x < posicaoAtual.x) d = ESQUERDA;
    else if (c.y > posicaoAtual.y) d = CIMA;
    else if (c.y < posicaoAtual.y) d = BAIXO;
    else return;
    virar(d);
    destino = centro(vizinho(celulaDestino(), d));
}

void Enemy::cacar() {
    atualizarCelula();
    recuarSeHeroiNaCelula();
    desviarSeDestinoOcupado();
    // Unlike in wandering, a door on the cell does not restore full speed here.
    ajustarVariacaoVelocidade(false);
    if (noCentro()) passoNoCentro(Passo::Caca);
    // Tested after passoNoCentro, which may just have started an attack; walking on would pull the
    // monster off the centre it was put on.
    if (!atacando) andar(velocidadeBase * variacaoVelocidade);
    // With a distanciaMemoria of 5 a hero exactly 5 away is still hunted, and the hunt ends beyond
    // that. A value of -1 never ends it.
    if (distanciaMemoria != -1.0f && distancia(posicaoAtual, celulaHeroi()) > distanciaMemoria) cacando = false;
}

// --- Attack loop ---

void Enemy::ajustarPosicaoAtacar() {
    // The flag goes up first and keeps update from wandering off until pararDeAtacar clears it.
    atacando = true;
    transform().setPosition(centro(posicaoAtual));
    atacar();
}

void Enemy::atacar() {
    // This only starts the animation; the damage waits for its "causarDano" event, and causarDano
    // in turn books the next call here.
    if (retirado_) return;
    if (auto* a = animacao.get()) {
        a->setInteger("Direcao", direcaoAtual);
        a->setTrigger("Atacar");
        a->setBool("Atacando", true);
    }
}

void Enemy::causarDano() {
    if (retirado_ || !model) return;
    // The faced cell decides: a hero who has stepped round to another side ends the attack, even
    // though he is still adjacent.
    if (!checarPlayerQuadradoAdjacente(direcaoAtual)) {
        pararDeAtacar();
        return;
    }
    Celula alvo = vizinho(posicaoAtual, direcaoAtual);
    for (Direcoes d : kTodasDirecoes)
        if (checarPlayerQuadradoAdjacente(d)) {
            virar(d);
            alvo = vizinho(posicaoAtual, d);
            break;
        }
    model->atacarPersonagem(id, alvo, forcaAtaque);
    // Keeps the loop going: the pause of tempoAtaque runs from the blow, not from the start of the
    // animation.
    invoke("atacar", tempoAtaque, [this] { atacar(); });
}

void Enemy::pararDeAtacar() {
    atacando = false;
    // An attack still pending is left to run: its blow finds nobody and ends here again.
    if (auto* a = animacao.get()) a->setBool("Atacando", false);
}

// --- Taking hits ---

void Enemy::perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) {
    // A monster already beaten takes no more hits while its death plays, so it cannot die twice.
    if (retirado_) return;
    receberGolpe(dano, posicaoAtacante, ataquePorPlayer);
    if (vidaAtual > 0) {
        startRoutine(mudarCor());
        return;
    }
    // The cell is freed now, while the picture stays until the animation's "destruir" event calls
    // destruir.
    retirarDoTabuleiro();
    if (auto* a = animacao.get()) {
        a->setBool("Morto", true);
        a->setTrigger("Atacado");
    } else {
        // Without a death animation nobody would ever call the removal.
        destruir();
    }
}

void Enemy::receberGolpe(int dano, Celula posicaoAtacante, bool ataquePorPlayer) {
    // Read before the hit changes atacando. A monster already fighting has its own next attack
    // coming, so only an idle one gets a counterattack after 0.25 seconds. On a killing blow
    // retirarDoTabuleiro cancels it again.
    const bool estavaAtacando = atacando;
    vidaAtual -= dano;
    if (!estavaAtacando && ataquePorPlayer) invoke("atacar", 0.25f, [this] { atacar(); });
    // Hit by the hero, the monster stops walking and fights back. If he is not on the faced cell
    // when the blow lands, causarDano lets go of the attack.
    if (ataquePorPlayer) atacando = true;
    reagirAoGolpe(dano, posicaoAtacante, ataquePorPlayer);
}

void Enemy::reagirAoGolpe(int dano, Celula posicaoAtacante, bool ataquePorPlayer) {
    transform().setPosition(centro(posicaoAtual));
    if (danoRecebido) {
        engine::GameObject& n = instantiate(*danoRecebido, transform().position(), transform().rotation());
        if (auto* numero = n.getComponent<NumeroDano>()) numero->mudarDano(dano, true);
    }
    if (ataquePorPlayer) {
        // Sideways wins over up and down: an attacker to the upper left turns the monster left.
        // One on the same cell leaves the direction alone.
        if (posicaoAtacante.x < posicaoAtual.x) virar(ESQUERDA);
        else if (posicaoAtacante.x > posicaoAtual.x) virar(DIREITA);
        else if (posicaoAtacante.y > posicaoAtual.y) virar(CIMA);
        else if (posicaoAtacante.y < posicaoAtual.y) virar(BAIXO);
        // With the previous cell set to the current one, no neighbour counts as the way back, so
        // the next hunting step may go in any direction.
        ultimaPosicao = posicaoAtual;
        destino = centro(posicaoAtual);
        if (auto* a = animacao.get()) a->setInteger("Direcao", direcaoAtual);
    } else {
        // Damage that is not the hero's starts no counterattack; it only freezes the monster for a
        // moment.
        startRoutine(sofrerFlinch());
    }
}

void Enemy::retirarDoTabuleiro() {
    // The flag stops update, atacar and causarDano, so an animation event that still arrives does
    // no damage.
    retirado_ = true;
    cancelInvoke("atacar");
    if (model) model->atualizarPosicao(kCelulaRetirada, id);
}

engine::Routine Enemy::sofrerFlinch() {
    flinch = true;
    co_await engine::wait(0.1f);
    flinch = false;
}

engine::Routine Enemy::mudarCor() {
    if (auto* r = sRenderer.get()) r->tint = {128, 128, 128, 255};
    co_await engine::wait(0.25f);
    // The renderer is asked for again, as it may have gone during the wait.
    if (auto* r = sRenderer.get()) r->tint = engine::Color::white();
}

// --- Removal and loot ---

void Enemy::destruir() {
    // Both the death animation and perderVida can lead here; the flag lets the kill be counted and
    // the loot paid once.
    if (destruido_) return;
    destruido_ = true;
    retirado_ = true;
    cancelInvoke("atacar");
    reportarAbate();
    if (loot) gerarLoot();
    // Repeated for a monster that comes here without passing through perderVida; otherwise its
    // cell would stay taken.
    if (model) model->atualizarPosicao(kCelulaRetirada, id);
    criarFumaca();
    destroy(gameObject());
}

void Enemy::criarFumaca() {
    if (!nuvemFumaca) return;
    engine::GameObject& f = instantiate(*nuvemFumaca, transform().position(), transform().rotation());
    destroy(f, 0.5f);
}

void Enemy::reportarAbate() { GooglePlayServices::matarInimigo(); }

Enemy::Loot Enemy::sortearLoot(int hpBase, float chancesDroparCura, float chancesSegundoDrop,
                               const std::function<int(int, int)>& range) {
    // With hpBase 4 the first draw gives 0 to 4 coins. Only a zero can earn a second draw, which
    // with chancesSegundoDrop at 20 takes a roll of 0 to 19. The herb gets its second try in the
    // same way. Later draws are made only when needed, so the number of calls to range varies.
    Loot l;
    l.moedas = range(0, hpBase + 1);
    if (l.moedas == 0 && chancesSegundoDrop > float(range(0, 100))) l.moedas = range(0, hpBase + 1);
    l.cura = chancesDroparCura >= float(range(0, 100));
    if (!l.cura && chancesSegundoDrop > float(range(0, 100))) l.cura = chancesDroparCura >= float(range(0, 100));
    return l;
}

void Enemy::gerarLoot() {
    if (!model) return;
    const Loot l = sortearLoot(hpBase, chancesDroparCura, DadosPartida::Instance().chancesSegundoDrop, sorteio);
    model->receberLoot(l.moedas, l.cura, temChave);
}

void Enemy::ativarChave() {
    temChave = true;
    engine::GameObject& o = gameObject();
    // The child is looked up here as well, so a key can be given before awake or start has filled
    // cristal.
    cristal = o.child(0) ? o.child(0)->self() : engine::Ref<engine::GameObject>{};
    if (cristal) cristal->setActive(true);
}

void Enemy::tocarSom(const std::string& efeitoSom) {
    if (auto* s = audioS.get()) {
        // A monster has one source, so the new clip takes the place of the one set before.
        s->clip = efeitoSom;
        s->play();
    }
}
