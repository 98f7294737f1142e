#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The language rule: how a device language and a stored "Idioma" pick a text.
// 0 Portuguese, 1 English, 2 Spanish.
namespace telas {

// Device language codes: "pt" 0, "es" 2, anything else 1.
int idiomaDoCodigo(const std::string& codigo);
int idiomaDoDispositivo();
// Records with one field per language: 0 Portuguese, 1 English, any other Spanish.
size_t indiceDoIdioma(int idioma);
const std::string& nomePorIdioma(const std::string& pt, const std::string& en, const std::string& es, int idioma);
// Lists indexed by language, by the same rule (any value but 0 and 1 is Spanish);
// a list too short for that index takes its first entry.
const std::string& textoDaLista(const std::vector<std::string>& lista, int idioma);

} // namespace telas
