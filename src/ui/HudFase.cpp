/*
 * Fills the stage title card, hides it during a pause and switches the whole object off after
 * kDuracao.
 */
#include "ui/HudFase.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"

void HudFase::start() {
    invoke("desativar", kDuracao, [this] { desativar(); });
}

void HudFase::update() {
    // Toggles the picture rather than this object, so update() keeps running to bring it back.
    if (cartao) cartao->setActive(time().timeScale != 0);
}

void HudFase::atualizarTextos(const std::string& numero, const std::string& nome) {
    if (nomeFase) nomeFase->text = nome;
    if (numeroFase) numeroFase->text = numero;
}

void HudFase::mostrarDica(const std::string& dica) {
    if (!dicaFase) return;
    dicaFase->text = dica;
    (painelDica ? *painelDica : dicaFase->gameObject()).setActive(!dica.empty());
}

void HudFase::desativar() { gameObject().setActive(false); }
