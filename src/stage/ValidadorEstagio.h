#pragma once
#include <string>
#include <vector>

#include "stage/Estagio.h"

// Checks that a normal stage can be built: the maze can be generated and every
// placement of the build can succeed. Returns one line per fault, each of the form
// "<name>: <rule>: <what is wrong>"; an empty list means the record is sound.
// Whether the named sprites and templates exist is the content checker's question;
// here only the slots the stage uses must be filled.
std::vector<std::string> validarEstagio(const Estagio& estagio, const std::string& name);
