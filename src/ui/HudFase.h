#pragma once
#include "engine/Behaviour.h"
#include <string>
class HudFase : public engine::Behaviour { public: void atualizarTextos(const std::string&, const std::string&) {} };
