#include "ui/Creditos.h"
#include "engine/Engine.h"
#include "ui/Cenas.h"
#include "ui/RedesSociais.h"
#include "ui/Transicao.h"

void Creditos::botaoVoltar() { telas::irViaLoading(cenas::kMenu); }

void Creditos::abrir(std::string RedesSociais::*campo) {
    auto& eng = engine::Engine::current();
    auto redes = eng.assets().shared<RedesSociais>(RedesSociais::kCaminho);
    eng.services().openUrl((*redes).*campo);
}

void Creditos::botaoTwitter() { abrir(&RedesSociais::twitter); }
void Creditos::botaoFacebook() { abrir(&RedesSociais::facebook); }
void Creditos::botaoInstagram() { abrir(&RedesSociais::instagram); }
