#include "ui/AvisosSave.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"

#include <array>
#include <set>

#include "engine/Engine.h"
#include "ui/Aviso.h"

namespace {

struct Textos {
    const char* chave;
    std::array<const char*, 3> linha; // Portuguese, English, Spanish
};

const std::array<Textos, 6> kTextos{{
    {SaveSystem::kNoticeSaveRestored,
     {"Seu progresso salvo estava danificado; o jogo seguiu da última cópia boa.",
      "Your saved progress was damaged; the game went on from the last good copy.",
      "Tu progreso guardado estaba dañado; el juego siguió desde la última copia buena."}},
    {SaveSystem::kNoticeSaveReset,
     {"Seu progresso salvo estava danificado e sem cópia boa; um novo começou.",
      "Your saved progress was damaged with no good copy; a new one was started.",
      "Tu progreso guardado estaba dañado y sin copia buena; se empezó uno nuevo."}},
    {SaveSystem::kNoticeLogRepaired,
     {"O registro de mortes estava danificado; as entradas intactas foram mantidas.",
      "The death log was damaged; its intact entries were kept.",
      "El registro de muertes estaba dañado; se conservaron las entradas intactas."}},
    {SaveSystem::kNoticeLogReset,
     {"O registro de mortes estava danificado e recomeçou do zero.",
      "The death log was damaged and starts anew.",
      "El registro de muertes estaba dañado y empieza de nuevo."}},
    {SaveSystem::kNoticeSaveWriteFailed,
     {"Não foi possível salvar o progresso; o que vier agora pode se perder.",
      "Your progress could not be saved; what comes next may be lost.",
      "No se pudo guardar el progreso; lo que venga ahora puede perderse."}},
    {SaveSystem::kNoticeLogWriteFailed,
     {"Não foi possível gravar o registro de mortes.",
      "The death log could not be written.",
      "No se pudo escribir el registro de muertes."}},
}};

// The folder whose files were already checked in this engine.
const engine::Engine* gMotorVerificado = nullptr;
std::string gPastaVerificada;

} // namespace

std::string textoAvisoSave(const SaveNotice& aviso, int idioma) {
    const size_t k = telas::indiceDoIdioma(idioma);
    for (const auto& t : kTextos)
        if (aviso.key == t.chave) return t.linha[k];
    return aviso.text();
}

void mostrarAvisosPendentes() {
    if (!engine::Engine::exists()) return;
    auto& eng = engine::Engine::current();
    const std::string pasta = eng.dataFolder().string();
    if (!pasta.empty() && (gMotorVerificado != &eng || gPastaVerificada != pasta)) {
        gMotorVerificado = &eng;
        gPastaVerificada = pasta;
        SaveSystem::LoadSave();
        SaveSystem::LoadLogs();
    }
    const int idioma = pref::idiomaTextos();
    std::set<std::string> ditos;
    for (const SaveNotice& aviso : SaveSystem::takeNotices())
        if (ditos.insert(aviso.key).second) Aviso::mostrar(textoAvisoSave(aviso, idioma));
    if (auto* a = Aviso::atual()) a->trazerParaFrente();
}
