/*
 * Sends the player out of the credits by the back button, Escape or a network button. The network
 * buttons share one helper that reads the page addresses from an asset.
 */
#include "ui/Creditos.h"
#include "core/Cenas.h"
#include "core/Transicao.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/PlatformServices.h"
#include "ui/RedesSociais.h"

void Creditos::update() {
    if (engine::Engine::current().input().pressed(engine::Key::Escape)) botaoVoltar();
}

void Creditos::botaoVoltar() { telas::irViaLoading(fimDaPartida ? cenas::kGameOver : cenas::kMenu); }

// The member pointer picks which address to read, so one body serves the three buttons.
void Creditos::abrir(std::string RedesSociais::*campo) {
    auto& eng = engine::Engine::current();
    auto redes = eng.assets().shared<RedesSociais>(RedesSociais::kCaminho);
    // A page that is not set has no button; nothing to open either way.
    if (const std::string& url = (*redes).*campo; !url.empty()) eng.services().openUrl(url);
}

void Creditos::botaoTwitter() { abrir(&RedesSociais::twitter); }
void Creditos::botaoFacebook() { abrir(&RedesSociais::facebook); }
void Creditos::botaoInstagram() { abrir(&RedesSociais::instagram); }
