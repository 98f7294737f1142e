#pragma once
#include <string>
#include <vector>

#include "stage/ArteEstagio.h"
#include "stage/EstagioTutorial.h"
#include "tutorial/PartesTutorial.h"

// The tutorial's record against its parts: one lesson box for every tutorial
// floor cell of the maze (each cell opens the next lesson once), every box a
// lesson box that closes when paged through, the training monster's template,
// and the sprites and templates the record names. --check-content and the
// tutorial's load run this same pass.
std::vector<std::string> problemasTutorial(const EstagioTutorial& e, const std::string& arquivo,
                                           const PartesTutorial& p, const std::string& arquivoPartes,
                                           const VerificaModelo& modelo);
