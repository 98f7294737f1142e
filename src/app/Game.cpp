#include "app/Game.h"
#include "app/CenaTutorial.h"
#include "app/ContadorClaroes.h"
#include "app/DespejoEstado.h"
#include "app/DespejoEstagio.h"
#include "app/DespejoLoja.h"
#include "app/Gravacao.h"
#include "app/PrintSave.h"
#include "app/RegistroCenas.h"
#include "app/Tipos.h"
#include "app/VerificadorConteudo.h"
#include "bosses/VerificadorArena.h"
#include "bot/Robo.h"
#include "core/Avisos.h"
#include "core/Cenas.h"
#include "core/Idioma.h"
#include "core/Legendas.h"
#include "core/Preferencias.h"
#include "engine/AssetStore.h"
#include "engine/AtomicFile.h"
#include "engine/Browser.h"
#include "engine/BrowserStorage.h"
#include "engine/ContentError.h"
#include "engine/DataFolder.h"
#include "engine/DataFolderLock.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/TemplateLibrary.h"
#include "progress/CatalogoLoja.h"
#include "progress/DadosPartida.h"
#include "stage/ArteEstagio.h"
#include "stage/Estagio.h"
#include "stage/EstagioTutorial.h"
#include "tutorial/VerificadorTutorial.h"
#include "ui/Aviso.h"
#include "ui/AvisosSave.h"
#include "ui/Legendas.h"
#include "ui/MedidasTela.h"
#include "ui/Textos.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace app {

namespace {

// The game speed as the recordings and the settings keep it.
int percentual(float velocidade) { return int(std::lround(velocidade * 100.0f)); }

// The engine's accessibility state a recording keeps, and a replay puts back.
AjustesGravados ajustesDoMotor(engine::Engine& e) {
    return {percentual(e.clock().gameSpeed), e.inputMap().sideTaps, e.inputMap().swipeSensitivity};
}
void aplicarAjustes(engine::Engine& e, const AjustesGravados& a) {
    e.clock().gameSpeed = float(a.velocidade) / 100.0f;
    e.inputMap().sideTaps = a.umaMao;
    e.inputMap().swipeSensitivity = a.sensibilidade;
}
// Headless without a length would run forever; ten seconds of game is plenty to look.
constexpr int kDefaultHeadlessFrames = 600;

// A second start on a folder in use says so in the player's language, read from
// the folder's settings without writing any of it, and touches nothing.
int recusarPastaEmUso(engine::EngineConfig cfg) {
    const std::filesystem::path pasta = cfg.dataDir;
    const bool outraAba = engine::DataFolderLock::sharedByTabs();
    std::string linha =
        outraAba ? "The game is open in another tab." : "The game is already running with the data folder ";
    try {
        cfg.dataDir.clear();
        cfg.headless = true;
        cfg.loadArt = false;
        engine::Engine eng(cfg);
        eng.settings() = engine::Settings::readOnly(pasta / "settings.json");
        linha = telas::texto("comum", outraAba ? "abertoEmOutraAba" : "jaEmExecucao");
    } catch (const std::exception&) {
        // Content that cannot even give this line still gets it in English.
    }
    if (!outraAba) linha += pasta.string();
    std::cerr << "labirinto: " << linha << "\n";
    engine::Browser::refuse(linha);
    return 1;
}
} // namespace

std::filesystem::path Game::findContent() {
    if (const char* env = std::getenv("LABIRINTO_CONTENT"); env && *env) return env;
    // Never the working folder: the installed layout beside the program first, then a
    // build folder's neighbours, then where the build was configured to install.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto dir = exe.parent_path();
        for (auto candidate :
             {(dir / LABIRINTO_CONTENT_FROM_BIN).lexically_normal(), dir / "content", dir.parent_path() / "content"})
            if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    if (std::filesystem::is_directory(LABIRINTO_SOURCE_CONTENT, ec)) return LABIRINTO_SOURCE_CONTENT;
    return LABIRINTO_INSTALLED_CONTENT;
}

int Game::tellPage(bool byAddress, const std::string& detail, int code, const std::string& dataDir) {
    if (!engine::Browser::active()) return code;
    // The program's line is a phrase of its own; what to do follows as a sentence.
    const bool fim = !detail.empty() && std::string_view(".!?").find(detail.back()) != std::string_view::npos;
    const std::string frase = fim ? detail : detail + ".";
    std::string linha =
        (byAddress ? "The address asks for what the game does not take: " : "The game could not start: ") + frase +
        " " + (byAddress ? "Open the game without the \"arg\" parts of the address." : "Reload the page.");
    try {
        // The texts need an engine: the running one, else one that only reads.
        std::unique_ptr<engine::Engine> proprio;
        if (!engine::Engine::exists()) {
            engine::EngineConfig cfg;
            cfg.headless = true;
            cfg.loadArt = false;
            cfg.content = findContent();
            proprio = std::make_unique<engine::Engine>(cfg);
            proprio->settings() = engine::Settings::readOnly(engine::DataFolder::choose(dataDir) / "settings.json");
        }
        const size_t idioma = telas::indiceDoIdioma(pref::idiomaAvisos());
        linha = telas::traducoes("pagina", byAddress ? "enderecoRecusado" : "naoComecou")[idioma] + frase + " " +
                telas::traducoes("pagina", byAddress ? "semArgumentos" : "recarregue")[idioma];
    } catch (const std::exception&) {
        // Content that cannot even give this line still gets it in English.
    }
    engine::Browser::fail(linha);
    return code;
}

void Game::registerScenes() { registrarCenas(engine::Engine::current().scenes()); }

namespace {

// What the scene just built will read: the records a check can refuse before
// anything of the scene has started. One line per fault.
std::vector<std::string> problemasDaCena(int cena) {
    auto& eng = engine::Engine::current();
    auto& assets = eng.assets();
    std::vector<std::string> faltas;
    try {
        // The tutorial scene plays a normal stage until the tutorial exists.
        if (cena == cenas::kEstagio || cena == cenas::kTutorial) {
            const Estagio& e = DadosPartida::Instance().lerEstagioNormal();
            const std::string nome = "Estagio " + std::to_string(DadosPartida::Instance().estagioAtual);
            verificarArteEstagio(e, nome, faltas, verificaModeloSimples());
            modeloSao(verificaModeloSimples(), e.cofre, nome + ": cofre", faltas);
        }
        if (cena == cenas::kTutorial) {
            const auto e = assets.load<EstagioTutorial>(EstagioTutorial::kRegistro);
            const auto p = assets.shared<PartesTutorial>(kPartesTutorial);
            for (auto& f : problemasTutorial(e, assets.displayName(EstagioTutorial::kRegistro), *p,
                                             assets.displayName(kPartesTutorial), verificaModeloSimples()))
                faltas.push_back(f);
        }
        if (cena == cenas::kBoss) {
            const EstagioBoss& b = DadosPartida::Instance().lerEstagioBoss();
            for (auto& f : problemasArena(b, b.arquivo, verificaModeloSimples())) faltas.push_back(f);
        }
        if (cena == cenas::kLoja)
            for (auto& f : problemasLoja()) faltas.push_back(f);
    } catch (const engine::ContentError& e) {
        faltas.push_back(e.what());
    }
    return faltas;
}

} // namespace

void Game::onSceneLoaded() {
    mostrarAvisosPendentes();
    auto& eng = engine::Engine::current();
    std::vector<std::string> faltas;
    if (auto falha = tomarFalhaConstrucao(); !falha.empty()) faltas.push_back(falha);
    else faltas = problemasDaCena(eng.scenes().current());
    if (faltas.empty()) return;
    // Nothing of the scene has started yet, so nothing is lost by leaving it.
    for (const auto& f : faltas) std::cerr << "labirinto: " << f << "\n";
    Aviso::mostrar(telas::texto("comum", "conteudoRecusado") + faltas.front());
    eng.scenes().load(cenas::kMenu);
    eng.scenes().apply(eng.scene());
}

int Game::run() {
    std::unique_ptr<Reprodutor> reprodutor;
    if (!options_.replay.empty()) {
        try {
            reprodutor = std::make_unique<Reprodutor>(options_.replay);
        } catch (const std::exception& e) {
            std::cerr << "labirinto: " << e.what() << "\n";
            return tellPage(true, e.what(), 1, options_.dataDir);
        }
        // The recording says where the session began.
        options_.seed = reprodutor->cabecalho().seed;
        options_.scene = reprodutor->cabecalho().scene;
        options_.stage = reprodutor->cabecalho().stage;
    }
    engine::EngineConfig cfg;
    cfg.headless = options_.headless;
    if (options_.size) {
        cfg.width = options_.size->first;
        cfg.height = options_.size->second;
    }
    cfg.fitDisplay = !options_.size;
    if (options_.pixelRatio) cfg.pixelRatio = *options_.pixelRatio;
    if (reprodutor && cfg.headless) {
        cfg.width = reprodutor->cabecalho().width;
        cfg.height = reprodutor->cabecalho().height;
        cfg.pixelRatio = reprodutor->cabecalho().pixelRatio;
    }
    cfg.content = findContent();
    cfg.overlay = options_.content;
    cfg.dataDir = engine::DataFolder::choose(options_.dataDir);
    cfg.seed = options_.seed;
    cfg.frameTimes = options_.frameTimes;
    if (options_.printSave) return imprimirSave(cfg.dataDir, std::cout, std::cerr);
    if (options_.checkContent) cfg.headless = true;
    if (!options_.content.empty() && !std::filesystem::is_directory(options_.content)) {
        const std::string linha = "content folder " + options_.content + " does not exist";
        std::cerr << "labirinto: " << linha << "\n";
        return tellPage(true, linha, 1, options_.dataDir);
    }
    // A game that may write holds its folder for as long as it runs (this lock
    // outlives the engine below); a content check only reads, and takes none.
    std::unique_ptr<engine::DataFolderLock> trava;
    std::filesystem::path pastaSoLeitura;
    if (options_.checkContent) {
        pastaSoLeitura = cfg.dataDir;
        cfg.dataDir.clear();
    } else {
        trava = std::make_unique<engine::DataFolderLock>(cfg.dataDir);
        if (trava->state() == engine::DataFolderLock::State::Failed) {
            std::cerr << "labirinto: " << trava->problem() << "\n";
            return tellPage(false, trava->problem(), 1, options_.dataDir);
        }
        if (trava->state() == engine::DataFolderLock::State::Taken) return recusarPastaEmUso(cfg);
        trava->removeLeftovers();
        // A page's last changes may still be in its journal only.
        engine::BrowserStorage::open(cfg.dataDir);
    }
    try {
        // On the heap: in a web page the frame loop outlives this call's stack.
        auto engine = std::make_unique<engine::Engine>(cfg);
        engine::Engine& eng = *engine;
        if (options_.checkContent) {
            eng.settings() = engine::Settings::readOnly(pastaSoLeitura / "settings.json");
            if (auto notice = eng.settings().takeNotice()) std::cerr << "labirinto: " << notice->text << "\n";
            registrarTipos(eng.templates());
            auto faltas = verificarConteudo();
            for (const auto& f : faltas) std::cout << f << "\n";
            if (faltas.empty()) std::cout << "content: all records are sound\n";
            return faltas.empty() ? 0 : 1;
        }
        return loop(reprodutor.get());
    } catch (const engine::ContentError& e) {
        std::cerr << "labirinto: bad content: " << e.what() << "\n";
        return tellPage(false, std::string("bad content: ") + e.what(), 1, options_.dataDir);
    } catch (const std::exception& e) {
        std::cerr << "labirinto: " << e.what() << "\n";
        return tellPage(false, e.what(), 1, options_.dataDir);
    }
}

int Game::loop(Reprodutor* reprodutor) {
    auto& eng = engine::Engine::current();
    registrarTipos(eng.templates());
    registerScenes();
    eng.onTurn = aoGirarTela;
    engine::Browser::setPageTexts([] {
        // In the notices' language, which the page keeps for its own lines before
        // the next start.
        const size_t i = telas::indiceDoIdioma(pref::idiomaAvisos());
        return nlohmann::json{{"sound", telas::traducoes("comum", "tocarParaSom")[i]},
                              {"stopped", telas::traducoes("pagina", "parou")[i]},
                              {"language", pref::idiomaAvisos()},
                              {"reload", telas::traducoes("pagina", "recarregue")[i]},
                              {"update", telas::traducoes("pagina", "novaVersao")[i]},
                              {"updateYes", telas::traducoes("pagina", "recarregar")[i]},
                              {"updateNo", telas::traducoes("pagina", "depois")[i]}}
            .dump();
    });
    if (options_.bot) {
        engine::GameObject& robo = eng.scene().createObject("Robo");
        robo.persistent = true;
        robo.addComponent<bot::Robo>();
        bot::Robo::estagioEscolhido = options_.stage;
        if (options_.scene == cenas::kBoss) bot::Robo::cenaEscolhida = cenas::kBoss;
    }
    // A repaired save or log is told on the first screen that can show it.
    eng.scenes().onLoaded = &Game::onSceneLoaded;
    avisos::definirExibidor(&Aviso::mostrar);
    legendas::definirOuvinte(&Legendas::ouvir);
    // A text the code asks for and the tables lack is told before the first screen.
    if (const auto faltas = telas::problemasChavesTextos(); !faltas.empty()) {
        for (const auto& f : faltas) std::cerr << "labirinto: " << f << "\n";
        Aviso::mostrar(telas::texto("comum", "conteudoRecusado") + faltas.front());
    }
    // Controls, game speed and sound levels as the settings keep them.
    pref::aplicarNoMotor();
    DespejoEstado::adicionarParte(despejarEstagio);
    DespejoEstado::adicionarParte(despejarLoja);
    // A stage number, and the bot, mean the stage scene unless a scene is named.
    const int cenaInicial = options_.scene.value_or(options_.stage || options_.bot ? cenas::kEstagio : kCenaInicial);
    // A bot started on a stage is in a run already; elsewhere it starts one through the screens.
    if (options_.bot &&
        (cenaInicial == cenas::kEstagio || cenaInicial == cenas::kBoss || cenaInicial == cenas::kTutorial))
        bot::Robo::relatorio.comecarPartida();
    if (options_.stage) {
        const std::string registro = "Estagios/Estagio " + std::to_string(*options_.stage);
        // A boss stage has no normal record of its own number: its arena is the boss record's.
        if (cenaInicial != cenas::kBoss && !eng.assets().exists(registro)) {
            const std::string linha =
                "there is no stage " + std::to_string(*options_.stage) + " (no record " + registro + ")";
            std::cerr << "labirinto: " << linha << "\n";
            return tellPage(true, linha, 1);
        }
        DadosPartida::Instance().estagioAtual = *options_.stage;
        DadosPartida::Instance().leuEstagio = false; // a record cached for another number must not serve
        // Asked for on the command line, a record that cannot be built ends the
        // program with its one line (bad content) instead of a trip to the menu.
        if (cenaInicial == cenas::kEstagio) DadosPartida::Instance().lerEstagioNormal();
        if (cenaInicial == cenas::kBoss) DadosPartida::Instance().escolherBossDoEstagio(*options_.stage);
    }
    // Started past the splash, a window or a page takes the device's language as
    // the splash would have; headless runs keep the stored settings as they are, so
    // a check plays the same on any machine's locale.
    if (cenaInicial != kCenaInicial && !eng.headless()) pref::guardarIdiomaDoDispositivoSeFaltar();
    eng.scenes().load(cenaInicial);
    eng.scenes().apply(eng.scene());

    std::optional<long> limit;
    if (options_.frames) limit = *options_.frames;
    if (options_.seconds) limit = std::lround(*options_.seconds / engine::Clock::kFixedStep);
    if (reprodutor && (!limit || *limit > long(reprodutor->passos()))) limit = long(reprodutor->passos());
    if (!limit && eng.headless()) limit = kDefaultHeadlessFrames;

    std::shared_ptr<Gravador> gravador;
    if (!options_.record.empty()) {
        CabecalhoGravacao c;
        c.seed = engine::Random::shared().seedValue();
        c.scene = cenaInicial;
        c.stage = options_.stage;
        eng.outputSize(c.width, c.height);
        c.pixelRatio = eng.pixelRatio();
        c.ajustes = ajustesDoMotor(eng);
        gravador = std::make_shared<Gravador>(options_.record, c);
        eng.beforeStep = [g = gravador.get(), e = &eng](engine::InputState& in) { g->gravar(in, ajustesDoMotor(*e)); };
    } else if (reprodutor) {
        // A replay plays at the speed and with the touch options it was recorded
        // with, whatever the settings say now.
        aplicarAjustes(eng, reprodutor->ajustes());
        eng.beforeStep = [reprodutor, e = &eng](engine::InputState& in) {
            int w, h;
            e->outputSize(w, h);
            reprodutor->aplicar(in, w, h);
            aplicarAjustes(*e, reprodutor->ajustes());
        };
    }

    // What is written at exit. It holds copies, not references: in a web page it
    // runs from the frame loop, long after this call's stack is gone.
    auto terminar = [opcoes = options_, gravador]() -> int {
        auto& motor = engine::Engine::current();
        relatarAvisosNovos(); // what the last frame had to say still reaches the log
        int code = 0;
        motor.beforeStep = nullptr;
        if (opcoes.bot) std::cout << bot::Robo::resumo() << "\n";
        if (!opcoes.botReport.empty()) {
            std::string error;
            auto relatorio = bot::Robo::relatorio.json();
            // Times and standstills of a slowed game are in its slower game seconds.
            if (const int v = percentual(motor.clock().gameSpeed); v != 100) relatorio["gameSpeed"] = v;
            if (!engine::writeFileAtomically(opcoes.botReport, relatorio.dump(2) + "\n", &error)) {
                std::cerr << "labirinto: cannot write bot report " << opcoes.botReport << ": " << error << "\n";
                code = 1;
            }
        }
        if (gravador) gravador->fechar();
        if (opcoes.measureUi) std::cout << MedidasTela::medir(motor.scene()).linha() << "\n";
        if (!opcoes.screenshot.empty()) {
            std::string error;
            if (!motor.screenshot(opcoes.screenshot, &error)) {
                std::cerr << "labirinto: cannot write screenshot " << opcoes.screenshot << ": " << error << "\n";
                code = 1;
            }
        }
        if (!opcoes.dumpState.empty()) {
            std::string error;
            if (!engine::writeFileAtomically(opcoes.dumpState, DespejoEstado::coletar().dump(2) + "\n", &error)) {
                std::cerr << "labirinto: cannot write state " << opcoes.dumpState << ": " << error << "\n";
                code = 1;
            }
        }
        return code;
    };

    // A save that fails to write mid-scene is told at once, not at the next scene.
    if (eng.headless()) {
        std::unique_ptr<ContadorClaroes> claroes;
        if (!options_.flashReport.empty()) claroes = std::make_unique<ContadorClaroes>();
        std::vector<uint8_t> quadro;
        for (long i = 0; i < *limit && !eng.quitRequested(); ++i) {
            eng.step();
            relatarAvisosNovos();
            int w = 0, h = 0;
            if (claroes && eng.readPixels(quadro, w, h)) claroes->quadro(quadro.data(), w, h);
        }
        if (claroes) {
            std::string error;
            if (!engine::writeFileAtomically(options_.flashReport, claroes->relatorio().dump(2) + "\n", &error)) {
                std::cerr << "labirinto: cannot write flash report " << options_.flashReport << ": " << error << "\n";
                return std::max(terminar(), 1);
            }
        }
        return terminar();
    }
    engine::Browser::setStateDump([] { return DespejoEstado::coletar().dump(2); });
    return engine::Browser::runLoop(
        [e = &eng, limit] {
            if (!e->runFrame()) return false;
            relatarAvisosNovos();
            return !(limit && long(e->clock().frameCount()) >= *limit);
        },
        terminar);
}

} // namespace app
