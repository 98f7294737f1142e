#pragma once
#include "engine/Behaviour.h"
#include <string>
class Hud : public engine::Behaviour { public:
  void valorMoedas(int32_t m) { moedas = m; } void atualizarNomeFase(const std::string& n) { nome = n; }
  void coletarChave(float, float) {} int moedas = 0; std::string nome; };
