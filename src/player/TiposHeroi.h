#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class GameObject;
}

// Builders of the authored kinds on the hero's side: the hero himself, the short
// effects, and trap tiles that sound when they fire. Each reads its record's
// "values" and throws ContentError(file, ...) for a missing or mistyped field.
void montarPlayer(engine::GameObject& o, const nlohmann::json& registro, const std::string& file);
void montarEfeito(engine::GameObject& o, const nlohmann::json& registro, const std::string& file);
void montarArmadilha(engine::GameObject& o, const nlohmann::json& registro, const std::string& file);
