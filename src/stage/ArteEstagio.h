#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SpriteRef.h"

// What a stage record names beside its grid: floor and wall sprites, trap and
// chest templates. The same pass serves --check-content and the stage's load, so
// a record the check refuses never builds with a blank tile or a missing trap.
// `modelo(path)` checks one template and returns its problem, or an empty text
// (--check-content tells each faulty template once).
using VerificaModelo = std::function<std::string(const std::string& path)>;

// A template check that tells every problem, for a single record's load.
VerificaModelo verificaModeloSimples();

// Adds "<onde>: <problem>" when the template at `path` (unless empty) is faulty;
// returns whether it is sound.
bool modeloSao(const VerificaModelo& modelo, const std::string& path, const std::string& onde,
               std::vector<std::string>& faltas);

template <class Registro>
void verificarArteEstagio(const Registro& e, const std::string& nome, std::vector<std::string>& faltas,
                          const VerificaModelo& modelo) {
    auto& sprites = engine::Engine::current().sprites();
    auto sprite = [&](const std::string& s, const std::string& onde) {
        if (s.empty()) return;
        if (auto p = sprites.problem(engine::SpriteRef::parse(s)); !p.empty()) faltas.push_back(onde + ": " + p);
    };
    for (size_t i = 0; i < e.spritesChao.size(); ++i)
        sprite(e.spritesChao[i], nome + ": spritesChao[" + std::to_string(i) + "]");
    for (size_t i = 0; i < e.spritesParede.size(); ++i)
        sprite(e.spritesParede[i], nome + ": spritesParede[" + std::to_string(i) + "]");
    for (size_t i = 0; i < e.armadilhas.size(); ++i)
        modeloSao(modelo, e.armadilhas[i], nome + ": armadilhas[" + std::to_string(i) + "]", faltas);
    modeloSao(modelo, e.bauFase, nome + ": bauFase", faltas);
}
