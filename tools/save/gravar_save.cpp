// gravar_save DIR [member=value ...]
// Writes DIR/gamesave.vrk with every member zero or false except those given, e.g.
//   gravar_save /tmp/d moedas=500 nivelVidaMaxima=1 fragmentoBoss1=1
#include "progress/SaveSystem.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: gravar_save DIR [member=value ...]\n";
        return 2;
    }
    SaveFile s;
    // Both tables map a name to the address of a member of s, so an argument is written straight
    // into the record. A new member needs an entry here and a place in the SaveGame call below.
    const std::map<std::string, int32_t*> inteiros = {{"nivelVidaMaxima", &s.nivelVidaMaxima},
                                                      {"nivelAdrenalinaMaxima", &s.nivelAdrenalinaMaxima},
                                                      {"nivelGanhoAdrenalina", &s.nivelGanhoAdrenalina},
                                                      {"nivelSorte", &s.nivelSorte},
                                                      {"quantidadeRevive", &s.quantidadeRevive},
                                                      {"moedas", &s.moedas},
                                                      {"nivelCofre", &s.nivelCofre}};
    const std::map<std::string, bool*> logicos = {{"fragmentoBoss1", &s.fragmentoBoss1},
                                                  {"fragmentoBoss2", &s.fragmentoBoss2},
                                                  {"fragmentoBoss3", &s.fragmentoBoss3}};
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const auto eq = a.find('=');
        const std::string nome = a.substr(0, eq);
        try {
            // Has to come before the value is cut out: npos + 1 wraps to 0, so without this check
            // an argument with no '=' would be parsed whole as its own value.
            if (eq == std::string::npos) throw std::invalid_argument("no value");
            // Flags go through the same number parsing, so fragmentoBoss1=1 works and
            // fragmentoBoss1=true is rejected. Any number other than zero sets the flag.
            const int v = std::stoi(a.substr(eq + 1));
            if (auto it = inteiros.find(nome); it != inteiros.end()) *it->second = v;
            else if (auto jt = logicos.find(nome); jt != logicos.end()) *jt->second = v != 0;
            else throw std::invalid_argument("unknown member");
        } catch (const std::exception&) {
            std::cerr << "gravar_save: bad argument '" << a << "'\n";
            // Arguments are read before the folder is created, so a bad one leaves the disk
            // untouched.
            return 2;
        }
    }
    std::filesystem::create_directories(argv[1]);
    // No engine runs here, so the folder is named for the write.
    const SaveSystem::FixedFolder pasta(argv[1]);
    // Values go by position, seven numbers and then three flags; swapping two of the same type
    // would still compile and store them under the wrong members.
    if (!SaveSystem::SaveGame(s.nivelVidaMaxima, s.nivelAdrenalinaMaxima, s.nivelGanhoAdrenalina, s.nivelSorte,
                              s.quantidadeRevive, s.moedas, s.nivelCofre, s.fragmentoBoss1, s.fragmentoBoss2,
                              s.fragmentoBoss3)) {
        std::cerr << "gravar_save: could not write " << SaveSystem::savePath() << "\n";
        return 1;
    }
    std::cout << SaveSystem::savePath() << "\n";
    return 0;
}
