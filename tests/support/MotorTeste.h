#pragma once
// The engine as tests run it: headless, on the shipped content, with its own data
// folder; records laid over the content, a fixed seed and the art only when asked.
#include "engine/Engine.h"
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace testsupport {

// No seed: the clock's, as a player's run has.
inline engine::EngineConfig configuracaoTeste(const std::filesystem::path& dados,
                                              const std::filesystem::path& sobreposicao = {},
                                              std::optional<uint64_t> semente = std::nullopt, bool arte = false) {
    engine::EngineConfig cfg;
    cfg.headless = true;
    cfg.content = LABIRINTO_SOURCE_CONTENT;
    cfg.overlay = sobreposicao;
    cfg.dataDir = dados;
    cfg.loadArt = arte;
    cfg.seed = semente;
    return cfg;
}

inline std::unique_ptr<engine::Engine> motorTeste(const std::filesystem::path& dados,
                                                  const std::filesystem::path& sobreposicao = {},
                                                  std::optional<uint64_t> semente = std::nullopt, bool arte = false) {
    return std::make_unique<engine::Engine>(configuracaoTeste(dados, sobreposicao, semente, arte));
}

} // namespace testsupport
