/*
 * Runs template checks through a replaceable function and collects the problems as text.
 */
#include "stage/ArteEstagio.h"
#include "engine/TemplateLibrary.h"

VerificaModelo verificaModeloSimples() {
    // The engine is looked up at each check, not when the function is made.
    return [](const std::string& path) { return engine::Engine::current().templates().check(path); };
}

bool modeloSao(const VerificaModelo& modelo, const std::string& path, const std::string& onde,
               std::vector<std::string>& faltas) {
    if (path.empty()) return true;
    const std::string problema = modelo(path);
    if (problema.empty()) return true;
    faltas.push_back(onde + ": " + problema);
    return false;
}
