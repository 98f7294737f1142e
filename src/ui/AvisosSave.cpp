/*
 * Collects the notices left by the save system, the settings and the browser storage, writes them
 * to standard error and queues a translated line for each in the pop-up. relatarAvisosNovos() does
 * the collecting and filtering; mostrarAvisosPendentes() first makes sure the save files of this
 * engine and folder have been read, then calls it. The file-level variables remember, per engine,
 * what was checked and which once-only notices were told.
 */
#include "ui/AvisosSave.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"

#include <array>
#include <iostream>
#include <set>
#include <utility>
#include <vector>

#include "engine/BrowserStorage.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "ui/Aviso.h"

namespace {

// A notice key with its line in each language; linha is indexed by telas::indiceDoIdioma().
struct Textos {
    const char* chave;
    std::array<const char*, 3> linha; // Portuguese, English, Spanish
};

// The size must match the number of entries. Too many do not compile, but too few leave a null
// chave at the end, and linhaDoJogador() would compare a string with it.
const std::array<Textos, 13> kTextos{{
    {SaveSystem::kNoticeSaveRestored,
     {"Seu progresso salvo estava danificado; o jogo seguiu da última cópia boa.",
      "Your saved progress was damaged; the game went on from the last good copy.",
      "Tu progreso guardado estaba dañado; el juego siguió desde la última copia buena."}},
    {SaveSystem::kNoticeSaveMissingRestored,
     {"Seu arquivo de progresso sumiu; o jogo seguiu da última cópia boa.",
      "Your save file was missing; the game went on from the last good copy.",
      "Tu archivo de progreso no estaba; el juego siguió desde la última copia buena."}},
    {SaveSystem::kNoticeSaveReset,
     {"Seu progresso salvo estava danificado e sem cópia boa; um novo começou.",
      "Your saved progress was damaged with no good copy; a new one was started.",
      "Tu progreso guardado estaba dañado y sin copia buena; se empezó uno nuevo."}},
    {SaveSystem::kNoticeLogRepaired,
     {"O registro de mortes estava danificado; as entradas intactas foram mantidas.",
      "The death log was damaged; its intact entries were kept.",
      "El registro de muertes estaba dañado; se conservaron las entradas intactas."}},
    {SaveSystem::kNoticeLogReset,
     {"O registro de mortes estava danificado e recomeçou do zero.", "The death log was damaged and starts anew.",
      "El registro de muertes estaba dañado y empieza de nuevo."}},
    {SaveSystem::kNoticeLogMissingRestored,
     {"Seu registro de mortes sumiu; o jogo seguiu da última cópia boa.",
      "Your death log was missing; the game went on from the last good copy.",
      "Tu registro de muertes no estaba; el juego siguió desde la última copia buena."}},
    {SaveSystem::kNoticeSaveWriteFailed,
     {"Não foi possível salvar o progresso; o que vier agora pode se perder.",
      "Your progress could not be saved; what comes next may be lost.",
      "No se pudo guardar el progreso; lo que venga ahora puede perderse."}},
    {SaveSystem::kNoticeLogWriteFailed,
     {"Não foi possível gravar o registro de mortes.", "The death log could not be written.",
      "No se pudo escribir el registro de muertes."}},
    {engine::Settings::kNoticeRestored,
     {"Suas configurações estavam danificadas; o jogo seguiu da última cópia boa.",
      "Your settings were damaged; the game went on from the last good copy.",
      "Tus ajustes estaban dañados; el juego siguió desde la última copia buena."}},
    {engine::Settings::kNoticeMissingRestored,
     {"Seu arquivo de configurações sumiu; o jogo seguiu da última cópia boa.",
      "Your settings file was missing; the game went on from the last good copy.",
      "Tu archivo de ajustes no estaba; el juego siguió desde la última copia buena."}},
    {engine::Settings::kNoticeReset,
     {"Suas configurações estavam danificadas e sem cópia boa; voltaram ao padrão.",
      "Your settings were damaged with no good copy; the defaults apply.",
      "Tus ajustes estaban dañados y sin copia buena; se usan los de fábrica."}},
    {engine::Settings::kNoticeWriteFailed,
     {"Não foi possível salvar as configurações.", "Your settings could not be saved.",
      "No se pudieron guardar los ajustes."}},
    {engine::BrowserStorage::kNoticeJournalDamaged,
     {"Uma cópia recente dos seus dados estava danificada e foi ignorada; o jogo seguiu da cópia guardada.",
      "A recent copy of your data was damaged and was ignored; the game went on from the stored copy.",
      "Una copia reciente de tus datos estaba dañada y se ignoró; el juego siguió desde la copia guardada."}},
}};

// Said once per engine: a full disk would otherwise repeat it on every write.
bool umaVez(const std::string& chave) {
    // Only failed writes are held back this way; a notice with another key is shown again if a
    // later call collects it.
    return chave == SaveSystem::kNoticeSaveWriteFailed || chave == SaveSystem::kNoticeLogWriteFailed ||
           chave == engine::Settings::kNoticeWriteFailed;
}

// Finds the line by key with a linear search. A key that is not in kTextos falls back to outra,
// the notice's own text, so a new notice still reaches the player before it has translations.
std::string linhaDoJogador(const std::string& chave, int idioma, const std::string& outra) {
    const size_t k = telas::indiceDoIdioma(idioma);
    for (const auto& t : kTextos)
        if (chave == t.chave) return t.linha[k];
    return outra;
}

// The folder whose files were already checked in this engine.
const engine::Engine* gMotorVerificado = nullptr;
std::string gPastaVerificada;
// The engine whose run the once-only notices were told in, and those told.
const engine::Engine* gMotorDosAvisos = nullptr;
// Kept between calls, unlike the set of keys inside relatarAvisosNovos(), and emptied when the
// running engine changes.
std::set<std::string> gDitosUmaVez;

} // namespace

std::string textoAvisoSave(const SaveNotice& aviso, int idioma) {
    return linhaDoJogador(aviso.key, idioma, aviso.text());
}

bool relatarAvisosNovos() {
    if (!engine::Engine::exists()) return false;
    auto& eng = engine::Engine::current();
    // Key and English line of each, oldest first.
    std::vector<std::pair<std::string, std::string>> novos;
    // Taking the notices hands them over, so each one has to be dealt with in this call. The
    // settings and the browser storage give at most one per call.
    for (const SaveNotice& aviso : SaveSystem::takeNotices()) novos.emplace_back(aviso.key, aviso.text());
    if (auto aviso = eng.settings().takeNotice()) novos.emplace_back(aviso->key, aviso->text);
    if (auto aviso = engine::BrowserStorage::takeNotice()) novos.emplace_back(aviso->key, aviso->text);
    // Leaves before the language preference is read, which keeps the call after every frame light.
    if (novos.empty()) return false;
    // Another engine starts with nothing told, so its first failed write is reported again. The
    // stored pointer is only compared, never followed.
    if (gMotorDosAvisos != &eng) {
        gMotorDosAvisos = &eng;
        gDitosUmaVez.clear();
    }
    const int idioma = pref::idiomaAvisos();
    std::set<std::string> ditos;
    bool mostrou = false;
    for (const auto& [chave, linha] : novos) {
        // insert() reports false for a key already told in this engine; the notice is then left
        // out of both standard error and the pop-up.
        if (umaVez(chave) && !gDitosUmaVez.insert(chave).second) continue;
        // Also for headless runs and logs, where nobody sees the screen.
        std::cerr << "labirinto: " << linha << "\n";
        // Within one call a key goes to the pop-up once, while standard error gets each notice.
        // Two notices with the same key but different texts thus give two log lines and one pop-up
        // line.
        if (ditos.insert(chave).second) {
            Aviso::mostrar(linhaDoJogador(chave, idioma, linha));
            mostrou = true;
        }
    }
    // A panel that was already up keeps its place when a line is only queued behind it, so it is
    // redrawn here above objects created since.
    if (mostrou)
        if (auto* a = Aviso::atual()) a->trazerParaFrente();
    return mostrou;
}

void mostrarAvisosPendentes() {
    if (!engine::Engine::exists()) return;
    auto& eng = engine::Engine::current();
    const std::string pasta = eng.dataFolder().string();
    // Both the engine and the folder are compared, so a change of either causes one more read. An
    // empty folder is not recorded, which leaves the check pending until a call that has one.
    if (!pasta.empty() && (gMotorVerificado != &eng || gPastaVerificada != pasta)) {
        gMotorVerificado = &eng;
        gPastaVerificada = pasta;
        // Called for what they do on the way: the notices they leave are picked up by
        // relatarAvisosNovos() just below.
        SaveSystem::LoadSave();
        SaveSystem::LoadLogs();
    }
    relatarAvisosNovos();
    // Needed even with nothing new to report: a line carried over from the previous scene would
    // otherwise lie under the objects the new scene has made.
    if (auto* a = Aviso::atual()) a->trazerParaFrente();
}
