#pragma once
#include <filesystem>
#include <ostream>

// --print-save: the save file and the death log of a data folder as JSON,
// { "save": {...}, "deaths": [...] | null }. Reads only. Returns 0, or 1 after one
// line on `err` naming the damaged file and what is wrong with it.
int imprimirSave(const std::filesystem::path& dataFolder, std::ostream& out, std::ostream& err);
