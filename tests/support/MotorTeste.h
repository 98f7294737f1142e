#pragma once
// The engine as tests run it: headless, on the shipped content, with its own data
// folder; records laid over the content, a fixed seed and the art only when asked.
#include "engine/Engine.h"
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace testsupport {

struct OpcoesMotor {
    std::filesystem::path sobreposicao;
    std::optional<uint64_t> semente;
    bool arte = false;
};

inline engine::EngineConfig configuracaoTeste(const std::filesystem::path& dados, const OpcoesMotor& o = {}) {
    engine::EngineConfig cfg;
    cfg.headless = true;
    cfg.content = LABIRINTO_SOURCE_CONTENT;
    cfg.overlay = o.sobreposicao;
    cfg.dataDir = dados;
    cfg.loadArt = o.arte;
    cfg.seed = o.semente;
    return cfg;
}

inline std::unique_ptr<engine::Engine> motorTeste(const std::filesystem::path& dados, const OpcoesMotor& o = {}) {
    return std::make_unique<engine::Engine>(configuracaoTeste(dados, o));
}

} // namespace testsupport
