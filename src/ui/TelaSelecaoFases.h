#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include <array>
#include <cstdint>

// The stage select: start buttons at stage 1 and, once the first and second
// bosses' fragments are won, at the stages after them; one gem per fragment won.
class TelaSelecaoFases : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::GameObject>, 3> botoes;
    std::array<engine::Ref<engine::GameObject>, 3> joias;
    std::array<engine::Ref<engine::GameObject>, 3> piramide; // 1 and 2 follow the fragments

    // The stage each start button begins at (set with the scene).
    static constexpr std::array<int32_t, 3> kFasesIniciais{1, 10, 19};

    void start() override;
    // Escape goes back, like the back button.
    void update() override;
    void selecionarFase(int32_t fase);
    void voltar();
};
