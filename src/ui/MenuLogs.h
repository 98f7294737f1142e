#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Ui.h"
#include "progress/SaveDeath.h"
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The death log: one logged death per page, with arrows that wrap both ways. Its
// texts are in Portuguese only.
class MenuLogs : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::Label>, 8> variaveis;
    std::optional<std::vector<SaveDeath>> logsGerais;
    int32_t indexAtual = 0;
    // "3 / 5" under the page (not one of the eight).
    engine::Ref<engine::Label> pagina;

    static constexpr const char* kSemMortes = "Você ainda não morreu!";

    void start() override;
    // Escape goes back, like the back button.
    void update() override;
    void atualizarTela();
    void btnMudarLog(int32_t i);
    void btnVoltarMenu();
};
