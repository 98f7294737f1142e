#include "monsters/Enemy.h"
#include "core/Tabuleiro.h"
#include "engine/AnimationController.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "monsters/NumeroDano.h"
#include "online/GooglePlayServices.h"
#include "progress/DadosPartida.h"
#include <cmath>
#include <cstdio>

namespace {

float distancia(Celula a, Celula b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

int sorteio(int a, int b) { return engine::Random::shared().range(a, b); }

Celula vizinho(Celula c, Direcoes d) { return c + passoDirecao(d); }

// --- Reading a template's "values" ---

std::string nomeCampo(const char* campo) { return std::string("field 'values.") + campo + "'"; }

const nlohmann::json* campoOpcional(const nlohmann::json& v, const char* campo) {
    auto it = v.find(campo);
    return it == v.end() ? nullptr : &*it;
}

const nlohmann::json& campoObrigatorio(const nlohmann::json& v, const char* campo, const std::string& arquivo) {
    const nlohmann::json* j = campoOpcional(v, campo);
    if (!j) throw engine::ContentError(arquivo, nomeCampo(campo) + ": missing");
    return *j;
}

int inteiroEntre(const nlohmann::json& j, const char* campo, const std::string& arquivo, int minimo, int maximo) {
    if (!j.is_number_integer() || j.get<long long>() < minimo || j.get<long long>() > maximo)
        throw engine::ContentError(arquivo, nomeCampo(campo) + ": expected a whole number from " +
                                                std::to_string(minimo) + " to " + std::to_string(maximo));
    return j.get<int>();
}

float realEntre(const nlohmann::json& j, const char* campo, const std::string& arquivo, float minimo, float maximo) {
    if (!j.is_number() || !std::isfinite(j.get<double>()) || j.get<double>() < minimo || j.get<double>() > maximo) {
        char faixa[96];
        std::snprintf(faixa, sizeof faixa, ": expected a number from %g to %g", double(minimo), double(maximo));
        throw engine::ContentError(arquivo, nomeCampo(campo) + faixa);
    }
    return j.get<float>();
}

const engine::Template* templateOpcional(const nlohmann::json& v, const char* campo, const std::string& arquivo,
                                         const char* tipoExigido = nullptr) {
    const nlohmann::json* j = campoOpcional(v, campo);
    if (!j) return nullptr;
    if (!j->is_string() || j->get<std::string>().empty())
        throw engine::ContentError(arquivo, nomeCampo(campo) + ": expected a template path");
    const std::string caminho = j->get<std::string>();
    auto& eng = engine::Engine::current();
    try {
        if (tipoExigido) {
            const nlohmann::json& r = eng.assets().json(caminho);
            if (!r.is_object() || r.value("kind", std::string()) != tipoExigido)
                throw engine::ContentError(arquivo, nomeCampo(campo) + ": '" + caminho + "' must be of kind '" +
                                                        tipoExigido + "'");
        }
        return &eng.templates().get(caminho);
    } catch (const engine::ContentError& e) {
        if (std::string(e.what()).rfind(arquivo + ": ", 0) == 0) throw;
        throw engine::ContentError(arquivo, nomeCampo(campo) + ": " + e.what());
    }
}

} // namespace

// --- Template record ---

void Enemy::configurar(const nlohmann::json& registro, const std::string& arquivo) {
    auto it = registro.find("values");
    if (it == registro.end()) throw engine::ContentError(arquivo, "field 'values': missing");
    if (!it->is_object()) throw engine::ContentError(arquivo, "field 'values': expected an object");
    lerValores(*it, arquivo);

    // Sounds the animations ask for by "tocarSom:<clip>".
    sons_.clear();
    if (auto a = registro.find("animation"); a != registro.end() && a->is_string()) {
        auto ctl = engine::Engine::current().assets().shared<engine::AnimationController>(a->get<std::string>());
        const std::string prefixo = "tocarSom:";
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

void Enemy::lerValoresComuns(const nlohmann::json& v, const std::string& arquivo) {
    nuvemFumaca = templateOpcional(v, "nuvemFumaca", arquivo);
    danoRecebido = templateOpcional(v, "danoRecebido", arquivo);
    modeloCristal_ = templateOpcional(v, "cristal", arquivo, "CristalChave");
    if (const auto* j = campoOpcional(v, "eBoss")) {
        if (!j->is_boolean()) throw engine::ContentError(arquivo, nomeCampo("eBoss") + ": expected true or false");
        eBoss = j->get<bool>();
    }
    if (const auto* j = campoOpcional(v, "direcao")) {
        static const char* nomes[] = {"CIMA", "BAIXO", "ESQUERDA", "DIREITA"};
        bool achou = false;
        for (int d = 0; d < 4 && !achou; ++d)
            if (j->is_string() && j->get<std::string>() == nomes[d]) {
                direcaoAtual = Direcoes(d);
                achou = true;
            }
        if (!achou)
            throw engine::ContentError(arquivo, nomeCampo("direcao") + ": expected CIMA, BAIXO, ESQUERDA or DIREITA");
    }
}

void Enemy::lerValores(const nlohmann::json& v, const std::string& arquivo) {
    lerValoresComuns(v, arquivo);
    hpBase = lerInteiro(v, "hpBase", arquivo, 1, 100000);
    velocidadeBase = lerReal(v, "velocidadeBase", arquivo, 0, 100);
    forcaAtaque = lerInteiro(v, "forcaAtaque", arquivo, 1, 4);
    tempoAtaque = lerReal(v, "tempoAtaque", arquivo, 0.05f, 60);
    campoVisao = lerInteiro(v, "campoVisao", arquivo, 0, Grade::kLadoMaximo);
    const auto& memoria = campoObrigatorio(v, "distanciaMemoria", arquivo);
    if (!(memoria.is_number() && memoria.get<double>() == -1.0)) {
        if (!memoria.is_number() || !std::isfinite(memoria.get<double>()) || memoria.get<double>() <= 0 ||
            memoria.get<double>() > 4096)
            throw engine::ContentError(arquivo, nomeCampo("distanciaMemoria") +
                                                    ": expected -1 (never forget) or a distance above 0 and up to 4096");
    }
    distanciaMemoria = memoria.get<float>();
    chancesDroparCura = lerReal(v, "chancesDroparCura", arquivo, 0, 100);
}

int Enemy::lerInteiro(const nlohmann::json& v, const char* campo, const std::string& arquivo, int minimo, int maximo,
                      std::optional<int> padrao) {
    const nlohmann::json* j = campoOpcional(v, campo);
    if (!j && padrao) return *padrao;
    return inteiroEntre(campoObrigatorio(v, campo, arquivo), campo, arquivo, minimo, maximo);
}

float Enemy::lerReal(const nlohmann::json& v, const char* campo, const std::string& arquivo, float minimo,
                     float maximo, std::optional<float> padrao) {
    const nlohmann::json* j = campoOpcional(v, campo);
    if (!j && padrao) return *padrao;
    return realEntre(campoObrigatorio(v, campo, arquivo), campo, arquivo, minimo, maximo);
}

const engine::Template* Enemy::lerModelo(const nlohmann::json& v, const char* campo, const std::string& arquivo,
                                         const char* tipoExigido) {
    return templateOpcional(v, campo, arquivo, tipoExigido);
}

std::string Enemy::lerTexto(const nlohmann::json& v, const char* campo, const std::string& arquivo) {
    const nlohmann::json* j = campoOpcional(v, campo);
    if (!j) return {};
    if (!j->is_string()) throw engine::ContentError(arquivo, nomeCampo(campo) + ": expected text");
    return j->get<std::string>();
}

// --- Engine steps ---

void Enemy::awake() { ligarAnimacao(); }

void Enemy::ligarAnimacao() {
    engine::GameObject& o = gameObject();
    sRenderer = o.ref<engine::SpriteRenderer>();
    animacao = o.ref<engine::Animator>();
    audioS = o.ref<engine::AudioSource>();
    cristal = o.child(0) ? o.child(0)->self() : engine::Ref<engine::GameObject>{};
    if (auto* a = animacao.get()) {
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
    if (flinch) return;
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
    ultimaPosicao = posicaoAtual;
    destino = centro(posicaoAtual);
}

// --- Cell bookkeeping ---

void Enemy::atualizarCelula() {
    const engine::Vec2 p = transform().position();
    const Celula r = celulaDoMundo(p.x, p.y);
    if (r == posicaoAtual) return;
    ultimaPosicao = posicaoAtual;
    posicaoAtual = r;
    model->atualizarPosicao(posicaoAtual, id);
}

void Enemy::recuarSeHeroiNaCelula() {
    if (!model->checarPosicaoPlayer(posicaoAtual)) return;
    posicaoAtual = ultimaPosicao;
    model->atualizarPosicao(posicaoAtual, id);
    ajustarPosicaoAtacar();
}

void Enemy::desviarSeDestinoOcupado() {
    const Celula alvo = celulaDestino();
    if (alvo == posicaoAtual || !checarHaMonstrosNoCaminho(alvo)) return;
    destino = centro(posicaoAtual);
    direcaoAtual = Direcoes(sorteio(0, 4));
}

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

bool Enemy::noCentro() const { return transform().position() == destino; }

void Enemy::passoNoCentro(Passo passo) {
    if (passo == Passo::Passeio) {
            if (quadroAdjacenteDisponivel(direcaoAtual)) destino = centro(vizinho(celulaDestino(), direcaoAtual));
            else direcaoAtual = Direcoes(sorteio(0, 4));
    } else if (passo == Passo::Caca) {
            const std::vector<Celula> caminhos = checarProximosCaminhos();
            if (!caminhos.empty()) seguirPara(caminhos[escolherCaminho(caminhos)]);
    }
    mostrarCaminhada();
    atacarSeHeroiAFrente();
}

void Enemy::atacarSeHeroiAFrente() {
    if (checarPlayerQuadradoAdjacente(direcaoAtual) && !atacando) ajustarPosicaoAtacar();
}

void Enemy::andar(float velocidade) {
    transform().setPosition(engine::moveTowards(transform().position(), destino, velocidade * time().deltaTime()));
}

Celula Enemy::celulaDestino() const { return celulaDoMundo(destino.x, destino.y); }

Celula Enemy::celulaHeroi() const {
    return model ? model->posicaoDe(kSlotHeroi) : kCelulaRetirada;
}

void Enemy::virar(Direcoes direcao) {
    direcaoAtual = direcao;
    if (auto* r = sRenderer.get()) {
        if (direcao == DIREITA) r->flipX = true;
        else if (direcao == ESQUERDA) r->flipX = false;
    }
}

void Enemy::mostrarCaminhada() {
    virar(direcaoAtual);
    if (auto* a = animacao.get()) {
        a->setBool("Andando", true);
        a->setInteger("Direcao", direcaoAtual);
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

void Enemy::procurarPlayer() {
    if (campoVisao <= 0) return;
    // Up, down, right, left; never the ray straight behind.
    static constexpr Direcoes raios[] = {CIMA, BAIXO, DIREITA, ESQUERDA};
    for (Direcoes raio : raios) {
        if (raio == direcaoOposta(direcaoAtual)) continue;
        Celula c = posicaoAtual;
        for (int i = 1; i <= campoVisao; ++i) {
            c = vizinho(c, raio);
            if (model->checarPosicaoPlayer(c)) {
                cacando = true;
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
        if (caminhos[0] == ultimaPosicao) return 1;
        if (caminhos[1] == ultimaPosicao) return 0;
    }
    const Celula heroi = celulaHeroi();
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

void Enemy::seguirPara(Celula c) {
    Direcoes d;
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
    ajustarVariacaoVelocidade(false);
    if (noCentro()) passoNoCentro(Passo::Caca);
    if (!atacando) andar(velocidadeBase * variacaoVelocidade);
    if (distanciaMemoria != -1.0f && distancia(posicaoAtual, celulaHeroi()) > distanciaMemoria) cacando = false;
}

// --- Attack loop ---

void Enemy::ajustarPosicaoAtacar() {
    atacando = true;
    transform().setPosition(centro(posicaoAtual));
    atacar();
}

void Enemy::atacar() {
    if (retirado_) return;
    if (auto* a = animacao.get()) {
        a->setInteger("Direcao", direcaoAtual);
        a->setTrigger("Atacar");
        a->setBool("Atacando", true);
    }
}

void Enemy::causarDano() {
    if (retirado_ || !model) return;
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
    invoke("atacar", tempoAtaque, [this] { atacar(); });
}

void Enemy::pararDeAtacar() {
    atacando = false;
    // A counter-attack still pending would start the loop again without the hero.
    cancelInvoke("atacar");
    if (auto* a = animacao.get()) a->setBool("Atacando", false);
}

// --- Taking hits ---

void Enemy::perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) {
    if (retirado_) return;
    receberGolpe(dano, posicaoAtacante, ataquePorPlayer);
    if (vidaAtual > 0) {
        startRoutine(mudarCor());
        return;
    }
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
    const bool estavaAtacando = atacando;
    vidaAtual -= dano;
    if (!estavaAtacando && ataquePorPlayer) invoke("atacar", 0.25f, [this] { atacar(); });
    if (ataquePorPlayer) atacando = true;
    transform().setPosition(centro(posicaoAtual));

    if (danoRecebido) {
        engine::GameObject& n = instantiate(*danoRecebido, transform().position(), transform().rotation());
        if (auto* numero = n.getComponent<NumeroDano>()) numero->mudarDano(dano, true);
    }

    if (ataquePorPlayer) {
        if (posicaoAtacante.x < posicaoAtual.x) virar(ESQUERDA);
        else if (posicaoAtacante.x > posicaoAtual.x) virar(DIREITA);
        else if (posicaoAtacante.y > posicaoAtual.y) virar(CIMA);
        else if (posicaoAtacante.y < posicaoAtual.y) virar(BAIXO);
        ultimaPosicao = posicaoAtual;
        destino = centro(posicaoAtual);
        if (auto* a = animacao.get()) a->setInteger("Direcao", direcaoAtual);
    } else {
        startRoutine(sofrerFlinch());
    }
}

void Enemy::retirarDoTabuleiro() {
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
    if (auto* r = sRenderer.get()) r->tint = engine::Color::white();
}

// --- Removal and loot ---

void Enemy::destruir() {
    if (destruido_) return;
    destruido_ = true;
    retirado_ = true;
    cancelInvoke("atacar");
    reportarAbate();
    if (loot) gerarLoot();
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
    cristal = o.child(0) ? o.child(0)->self() : engine::Ref<engine::GameObject>{};
    if (cristal) cristal->setActive(true);
}

void Enemy::tocarSom(const std::string& efeitoSom) {
    if (auto* s = audioS.get()) {
        s->clip = efeitoSom;
        s->play();
    }
}
