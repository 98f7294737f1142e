#include "app/CenaTelas.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "ui/ComponentesTela.h"
#include "ui/Estilo.h"
#include "ui/MenuLogs.h"
#include "ui/TrilhasMusica.h"

namespace app {

using engine::GameObject;
using telas::TipoBotao;

void construirCenaRegistroMortes(engine::Scene& cena) {
    telas::fundoDeTela(cena);
    trilhas::colocarMusica(cena, trilhas::kMenu);

    MenuLogs& logs = cena.createObject("MenuLogs").addComponent<MenuLogs>();
    telas::titulo(cena, "Titulo", {0, 430}, "logs", "titulo");

    GameObject& p = telas::painel(cena, "Painel", {0, 20}, {1180, 680});
    for (size_t i = 0; i < 8; ++i) {
        auto& l = telas::rotulo(cena, "Variavel" + std::to_string(i), {0, 262 - float(i) * 75}, {1040, 72}, "",
                                estilo::kFonteTexto, &p);
        l.align = engine::Label::Align::Left;
        logs.variaveis[i] = engine::refOf(&l);
    }
    auto& pagina = telas::rotulo(cena, "Pagina", {0, -360}, {400, 70}, "", estilo::kFontePequena);
    pagina.color = estilo::textoSuave();
    logs.pagina = engine::refOf(&pagina);

    const struct {
        const char* nome;
        const char* sprite;
        const char* texto;
        float x;
        int passo;
    } setas[] = {{"btnAnterior", "ui_arrow_left", "<", -720, -1}, {"btnProximo", "ui_arrow_right", ">", 720, +1}};
    for (const auto& s : setas) {
        const bool figura = telas::temSprite(s.sprite);
        auto& b = telas::botao(cena, s.nome, {s.x, 20}, {150, 150}, figura ? "" : s.texto,
                               telas::chamar(logs, &MenuLogs::btnMudarLog, int32_t(s.passo)));
        if (figura) telas::imagem(cena, "Seta", {0, 0}, {96, 96}, s.sprite, 0, &b.gameObject());
        else b.gameObject().getComponent<engine::Label>()->size = estilo::kFonteTitulo;
    }
    auto& voltar = telas::botaoTraduzido(cena, "btnVoltarMenu", {0, -455}, {440, 108}, "comum", "voltar",
                                         telas::chamar(logs, &MenuLogs::btnVoltarMenu), nullptr, TipoBotao::Primario);
    engine::Engine::current().ui().focus(&voltar);
}

} // namespace app
