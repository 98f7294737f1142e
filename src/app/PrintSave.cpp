/*
 * Prints a data folder's save as indented JSON, turning an exception into one line on err and a
 * result of 1.
 */
#include "app/PrintSave.h"

#include <string>

#include "engine/ContentError.h"
#include "progress/SaveSystem.h"
#include <nlohmann/json.hpp>

int imprimirSave(const std::filesystem::path& dataFolder, std::ostream& out, std::ostream& err) {
    // Has a name so that it lives until the function returns; an unnamed temporary would be
    // destroyed before the export.
    const SaveSystem::FixedFolder pasta(dataFolder.string());
    int codigo = 0;
    try {
        out << SaveSystem::exportJson().dump(2) << "\n";
    } catch (const std::exception& e) {
        std::string linha = e.what();
        // One line, whatever the reason carries.
        for (char& c : linha)
            if (c == '\n' || c == '\r') c = ' ';
        err << "labirinto: cannot print the save: " << linha << "\n";
        codigo = 1;
    }
    return codigo;
}
