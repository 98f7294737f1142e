#include "app/CenaTelas.h"
#include "engine/Scene.h"
#include "ui/ComponentesTela.h"
#include "ui/TelaLoading.h"

namespace app {

// Nothing on screen: the next scene follows a frame or two later.
void construirCenaLoading(engine::Scene& cena) {
    telas::fundoDeTela(cena);
    cena.createObject("TelaLoading").addComponent<TelaLoading>();
}

} // namespace app
