#pragma once

namespace engine {
class GameObject;
class RecordReader;
} // namespace engine

// Builders of the authored kinds on the hero's side: the hero himself, the short
// effects, and trap tiles that sound when they fire. Each reads its record's
// "values" and throws ContentError(file, ...) for a missing or mistyped field.
void montarPlayer(engine::GameObject& o, engine::RecordReader& registro);
void montarEfeito(engine::GameObject& o, engine::RecordReader& registro);
void montarArmadilha(engine::GameObject& o, engine::RecordReader& registro);
