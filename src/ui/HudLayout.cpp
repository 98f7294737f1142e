#include "ui/HudLayout.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/Animator.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "ui/ComponentesTela.h"
#include "ui/HudImagemAnimada.h"
#include "ui/MenuPausa.h"
#include <algorithm>
#include <cstring>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// One art pixel of a 16-pixel icon is 6 canvas units at 1080 lines.
constexpr float kPixel = 6;
// 96 units, which is also the step between adrenaline segments, so they join without a gap.
constexpr float kIcone = 16 * kPixel;
constexpr float kBorda = 2 * kPixel;
// The HUD's own origin sits below the canvas centre so that the boss hearts'
// rows (y 494 to 540 in its coordinates) fall just under the stage name.
constexpr Vec2 kOrigemHud{0, -160};

// The pause button's least drawn side, CSS pixels: a drawn button of 44 is the
// least, and the art's whole-pixel scaling may take up to a sixth off.
constexpr float kDedoCss = 54;

const Color kTinta = Color::hex(0x140f1c);
const Color kPedra0 = Color::hex(0x262a36, 230);
const Color kPedra1 = Color::hex(0x3b4150);
const Color kCreme = Color::hex(0xfff3c4);
const Color kOuro = Color::hex(0xffc93c);
const Color kSombra = Color::hex(0x140f1c, 200);

// Texts of the overlay in the stored language ("Idioma": 0 pt, 1 en, 2 es).
const char* textoHud(const char* chave) {
    struct Texto {
        const char* chave;
        const char* idiomas[3];
    };
    static const Texto textos[] = {
        {"estagio", {"ESTÁGIO", "STAGE", "ETAPA"}},
        {"pausa", {"Pausa", "Paused", "Pausa"}},
        {"continuar", {"Continuar", "Continue", "Continuar"}},
        {"menu", {"Menu", "Menu", "Menú"}},
    };
    // Without an engine the preferences are not consulted and 0 is passed instead.
    const size_t idioma = telas::indiceDoIdioma(engine::Engine::exists() ? pref::idiomaTextos() : 0);
    for (const auto& t : textos)
        if (std::strcmp(t.chave, chave) == 0) return t.idiomas[idioma];
    // A key missing from the table comes back as its own text, so the label shows the key instead
    // of staying blank.
    return chave;
}

// An object with a rect placed by its canvas centre, whatever its parent.
GameObject& ui(engine::Scene& s, const std::string& nome, GameObject* pai, Vec2 centroCanvas, Vec2 tamanho) {
    // Subtracting the parent's canvas centre gives the stored position. The HUD root sits at {0,
    // -160}, so a panel asked for at {0, 455} is stored as {0, 615} and still appears at 455. A
    // parent without a rect subtracts nothing.
    GameObject& o = s.createObject(nome, pai);
    Vec2 origem;
    if (pai)
        if (auto* r = pai->getComponent<engine::UiRect>()) origem = r->canvasCentre();
    o.addComponent<engine::UiRect>(centroCanvas - origem, tamanho);
    return o;
}

engine::Image& painel(GameObject& o, Color fundo) {
    auto& img = o.addComponent<engine::Image>();
    img.color = fundo;
    img.borderColor = kTinta;
    img.borderWidth = kBorda;
    return img;
}

// Pass proporcao as false for art that must stretch to its rect, as the adrenaline rails do.
engine::Image& figura(GameObject& o, const std::string& sprite, int frame, bool proporcao = true) {
    auto& img = o.addComponent<engine::Image>();
    img.sprite = sprite;
    img.frame = frame;
    img.preserveAspect = proporcao;
    return img;
}

// A picture run by an animation controller (see HudImagemAnimada).
engine::Animator& animar(GameObject& o, const std::string& controlador) {
    auto& eng = engine::Engine::current();
    auto ctl = eng.assets().shared<engine::AnimationController>(controlador);
    auto* img = o.getComponent<engine::Image>();
    auto& r = o.addComponent<engine::SpriteRenderer>(img ? img->sprite : std::string(), img ? img->frame : 0);
    r.visible = false; // the canvas draws it, not the world
    auto& anim = o.addComponent<engine::Animator>(ctl);
    o.addComponent<HudImagemAnimada>();
    return anim;
}

engine::Label& texto(GameObject& o, const std::string& t, float tamanho, Color cor,
                     engine::Label::Align alinhamento = engine::Label::Align::Center,
                     engine::Label::Font fonte = engine::Label::Font::Body) {
    auto& l = o.addComponent<engine::Label>(t, telas::legivel(tamanho));
    l.color = cor;
    l.shadow = kSombra;
    l.align = alinhamento;
    l.font = fonte;
    l.wrap = false;
    return l;
}

// rotulo is a key for textoHud, not the text itself.
engine::Button& botaoComTexto(engine::Scene& s, const std::string& nome, GameObject* pai, Vec2 centro, Vec2 tamanho,
                              const char* rotulo) {
    GameObject& o = ui(s, nome, pai, centro, tamanho);
    painel(o, kPedra1);
    auto& b = o.addComponent<engine::Button>();
    // The label is a child with the same canvas centre, so its stored offset is zero and it stays
    // in the middle of the button wherever that goes.
    GameObject& l = ui(s, nome + " Texto", &o, centro, tamanho);
    texto(l, textoHud(rotulo), 60, kCreme, engine::Label::Align::Center, engine::Label::Font::Title);
    return b;
}

// The reference canvas the HUD is written in, and the upright one.
constexpr Vec2 kReferencia{engine::kCanvasWidth, engine::kCanvasHeight};
constexpr Vec2 kReferenciaEmPe{engine::kCanvasHeight, engine::kCanvasWidth};

// Hangs a piece of the surface from a point of its edge (`ancora`, in halves of its
// size), where its centre is `centro` on the canvas `referencia`: it keeps that
// distance from the edge on a canvas of any shape.
void ancorar(GameObject& peca, Vec2 ancora, Vec2 centro, Vec2 referencia = kReferencia) {
    auto* r = peca.getComponent<engine::UiRect>();
    if (!r) return;
    const Vec2 relativo = centro - kOrigemHud;
    r->position = relativo - Vec2{ancora.x * referencia.x / 2, ancora.y * referencia.y / 2};
    r->anchor = ancora;
}

// --- the pieces of the HUD, in canvas coordinates ---

void construirVidaEAdrenalina(engine::Scene& s, GameObject& raiz, Hud& hud) {
    // Panel 720 x 192 in the top-left corner, 30 from the edges.
    GameObject& p = ui(s, "PainelVida", &raiz, {-570, 414}, {720, 192});
    painel(p, kPedra0);

    constexpr float yCoracoes = 455, xPrimeiro = -858;
    for (int i = 0; i < Hud::kCoracoes; ++i) {
        GameObject& c =
            ui(s, "Coracao " + std::to_string(i), &p, {xPrimeiro + 90.0f * float(i), yCoracoes}, {kIcone, kIcone});
        hud.coracoes.push_back(engine::refOf(&figura(c, "hud_heart", 2)));
        animar(c, "animations/hud_coracao");
    }
    GameObject& anima = ui(s, "Anima", &p, {-390, yCoracoes}, {kIcone, kIcone});
    hud.anima = engine::refOf(&figura(anima, "hud_revive", 0));
    anima.setActive(false);

    constexpr float yBarra = 367, xBarra = xPrimeiro + 96 * 2.5f;
    constexpr float larguraBarra = 96 * Hud::kSegmentosAdrenalina;
    auto contorno = [&](const char* nome, float y) {
        GameObject& o = ui(s, nome, &p, {xBarra, y}, {larguraBarra, kBorda});
        figura(o, "hud_adrenaline_rail", 0, false);
        hud.contornoAdrenalina.push_back(engine::refOf(&animar(o, "animations/hud_contorno_adrenalina")));
    };
    contorno("ContornoAdrenalina 0", yBarra + 30);
    for (int i = 0; i < Hud::kSegmentosAdrenalina; ++i) {
        const Vec2 centro{xPrimeiro + 96.0f * float(i), yBarra};
        // A darkened socket under every segment: units not yet bought still show
        // as room on the bar.
        GameObject& encaixe = ui(s, "EncaixeAdrenalina " + std::to_string(i), &p, centro, {kIcone, kIcone / 2});
        figura(encaixe, "hud_adrenaline", 0).color = Color::hex(0x707070);
        GameObject& seg = ui(s, "Segmento " + std::to_string(i), &p, centro, {kIcone, kIcone / 2});
        hud.barraAdrenalina.push_back(engine::refOf(&figura(seg, "hud_adrenaline", 0)));
        seg.setActive(false);
        GameObject& brilho = ui(s, "Brilho " + std::to_string(i), &seg, centro, {kIcone, kIcone / 2});
        hud.animacaoBarraAdrenalina.push_back(engine::refOf(&figura(brilho, "hud_adrenaline_fill", 0)));
        // A little later along the bar each, so the glint runs left to right.
        animar(brilho, "animations/hud_barra_adrenalina").advance(0.05f * float(i));
        brilho.setActive(false);
    }
    contorno("ContornoAdrenalina 1", yBarra - 30);

    GameObject& centro = ui(s, "CentroEnergia", &p, {-270, yBarra}, {64, 64});
    hud.centroEnergia = engine::refOf(&figura(centro, "hud_energy", 0));
    animar(centro, "animations/hud_energia");
    centro.setActive(false);
}

// The stage-name panel's height: its two lines grow with the player's text size.
float alturaPainelNome() { return 12 + 98 * engine::textScale(); }

void construirNomeFase(engine::Scene& s, GameObject& raiz, Hud& hud) {
    // Its top stays 30 under the canvas top; it grows downwards.
    const float t = engine::textScale(), alto = alturaPainelNome(), topo = 510;
    GameObject& p = ui(s, "PainelNome", &raiz, {0, topo - alto / 2}, {340, alto});
    painel(p, kPedra0);
    GameObject& legenda = ui(s, "Legenda", &p, {0, topo - 7 - 17 * t}, {300, 34 * t});
    texto(legenda, textoHud("estagio"), 34, kCreme);
    GameObject& nome = ui(s, "NomeFase", &p, {0, topo - 8 - 66 * t}, {300, 64 * t});
    hud.nomeFase = engine::refOf(&texto(nome, "", 60, kOuro, engine::Label::Align::Center, engine::Label::Font::Title));
}

void construirMoedasEChaves(engine::Scene& s, GameObject& raiz, Hud& hud) {
    GameObject& moedas = ui(s, "PainelMoedas", &raiz, {664, 455}, {288, 110});
    painel(moedas, kPedra0);
    GameObject& icone = ui(s, "IconeMoeda", &moedas, {584, 455}, {kIcone, kIcone});
    figura(icone, "hud_coin", 0);
    GameObject& valor = ui(s, "TextoMoedas", &moedas, {718, 455}, {160, 90});
    hud.textMoedas =
        engine::refOf(&texto(valor, "x0", 64, kCreme, engine::Label::Align::Left, engine::Label::Font::Title));

    // Eight key pieces in two rows of four over their empty slots, then the crystal.
    GameObject& chaves = ui(s, "PainelChaves", &raiz, {725, 333}, {410, 110});
    painel(chaves, kPedra0);
    for (int i = 0; i < 8; ++i) {
        const Vec2 c{576.0f + 64.0f * float(i % 4), i < 4 ? 353.0f : 313.0f};
        GameObject& fundo = ui(s, "EncaixeChave " + std::to_string(i), &chaves, c, {64, 64});
        figura(fundo, "hud_key_piece", 0);
        GameObject& pedaco = ui(s, "PedacoChave " + std::to_string(i), &chaves, c, {64, 64});
        figura(pedaco, "hud_key_glow", 0);
        animar(pedaco, "animations/hud_chave");
        pedaco.setActive(false);
        hud.pedacosChaves.push_back(pedaco.self());
    }
    GameObject& encaixe = ui(s, "EncaixeCristal", &chaves, {864, 333}, {kIcone, kIcone});
    figura(encaixe, "hud_crystal", 0);
    GameObject& cristal = ui(s, "CristalChave", &chaves, {864, 333}, {kIcone, kIcone});
    figura(cristal, "hud_crystal", 1);
    cristal.setActive(false);
    hud.cristalChave = cristal.self();
}

void construirBotaoPausa(engine::Scene& s, GameObject& raiz, Hud& hud) {
    // Never drawn under a fingertip's size on a dense phone screen.
    const float lado = std::max(kIcone, engine::Engine::current().canvasUnitsForCss(kDedoCss));
    GameObject& o = ui(s, "BotaoPausa", &raiz, {882, 455}, {lado, lado});
    figura(o, "hud_pause", 0);
    auto& b = o.addComponent<engine::Button>();
    // Space and Escape reach it through the hero; arrows and Tab leave it alone.
    b.navigable = false;
    b.onClick = [&hud] { hud.btnPausa(); };
}

void construirPainelPausa(engine::Scene& s, GameObject& raiz, Hud& hud) {
    GameObject& fundo = ui(s, "PainelPausa", &raiz, {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight});
    // Centred on the canvas whatever its shape (the HUD's own origin is lower).
    fundo.getComponent<engine::UiRect>()->fillParent().anchor = {0, 0};
    fundo.getComponent<engine::UiRect>()->position = Vec2{0, 0} - kOrigemHud;
    fundo.addComponent<engine::Image>().color = Color::hex(0x0b0a12, 170);
    auto& menu = fundo.addComponent<MenuPausa>();
    menu.statusSom = {engine::SpriteRef::parse("ui_sound:0"), engine::SpriteRef::parse("ui_sound:1")};
    hud.painelPausa = fundo.self();

    GameObject& caixa = ui(s, "CaixaPausa", &fundo, {0, 20}, {720, 560});
    painel(caixa, Color::hex(0x262a36));
    GameObject& titulo = ui(s, "TituloPausa", &caixa, {0, 225}, {640, 100});
    texto(titulo, textoHud("pausa"), 96, kOuro, engine::Label::Align::Center, engine::Label::Font::Title);

    GameObject& iconeCofre = ui(s, "IconeCofre", &caixa, {-250, 110}, {kIcone, kIcone});
    figura(iconeCofre, "hud_coin", 0);
    GameObject& cofre = ui(s, "MoedasCofre", &caixa, {-80, 110}, {230, 80});
    menu.moedasCofre = &texto(cofre, "0/0", 56, kCreme, engine::Label::Align::Left);
    GameObject& iconeAnima = ui(s, "IconeAnima", &caixa, {120, 110}, {kIcone, kIcone});
    figura(iconeAnima, "hud_revive", 0);
    GameObject& anima = ui(s, "QuantidadeAnima", &caixa, {230, 110}, {110, 80});
    menu.quantidadeAnima = &texto(anima, "0", 56, kCreme, engine::Label::Align::Left);

    // Buttons of a fingertip's height at least on a dense phone screen.
    const float alto = telas::tocavel(110);
    const float yLinha = alto > 110 ? -150.0f : -140.0f;
    auto& continuar = botaoComTexto(s, "BotaoContinuar", &caixa, {0, -10}, {560, alto}, "continuar");
    continuar.onClick = [&menu] { menu.botaoContinuar(); };
    menu.botaoInicial = &continuar;

    GameObject& som = ui(s, "BotaoSom", &caixa, {-215, yLinha}, {std::max(130.0f, alto), alto});
    painel(som, kPedra1);
    auto& botaoSom = som.addComponent<engine::Button>();
    botaoSom.onClick = [&menu] { menu.btnAlterarSom(); };
    GameObject& iconeSom = ui(s, "IconeSom", &som, {-215, yLinha}, {kIcone, kIcone});
    menu.botaoSom = &figura(iconeSom, "ui_sound", 1);

    auto& voltar = botaoComTexto(s, "BotaoMenu", &caixa, {75, yLinha}, {410, alto}, "menu");
    voltar.onClick = [&menu] { menu.botaoRetornarMenu(); };
    // Space resumes like Escape, whichever of them has the focus; Enter presses it.
    for (engine::Button* b : {&continuar, &botaoSom, &voltar}) b->spacePresses = false;

    fundo.setActive(false);
}

} // namespace

void arrumarHud(engine::Scene& scene, bool emPe) {
    GameObject* superficie = scene.findByName("SuperficieHud");
    if (!superficie) return;
    auto achar = [&](const char* nome) -> GameObject* {
        for (GameObject* c : superficie->transform.children())
            if (c->name == nome) return c;
        return nullptr;
    };
    GameObject *vida = achar("PainelVida"), *nome = achar("PainelNome"), *moedas = achar("PainelMoedas"),
               *chaves = achar("PainelChaves"), *pausa = achar("BotaoPausa"), *suporte = achar("SuporteBoss");
    if (!vida || !nome || !moedas || !chaves || !pausa || !suporte) return;
    const float altoNome = nome->getComponent<engine::UiRect>()->size.y;
    const float lado = pausa->getComponent<engine::UiRect>()->size.x;
    if (!emPe) {
        // Wide: hearts top-left, the stage name and boss top-centre, coins, keys and
        // pause top-right, each kept where it is from its corner.
        ancorar(*vida, {-1, 1}, Vec2{-570, 414});
        ancorar(*nome, {0, 1}, Vec2{0, 510 - altoNome / 2});
        ancorar(*suporte, {0, 1}, kOrigemHud - Vec2{0, std::max(110.0f, altoNome) - 110});
        ancorar(*moedas, {1, 1}, Vec2{664, 455});
        ancorar(*chaves, {1, 1}, Vec2{725, 333});
        ancorar(*pausa, {1, 1}, Vec2{930 - lado / 2, 503 - lado / 2});
        return;
    }
    // Upright (1080 across): hearts and coins along the top, the keys and the
    // stage name in a row under them, the boss under that; the pause button in
    // the bottom-right corner, where the thumb of the hand holding the phone is.
    const float topo = kReferenciaEmPe.y / 2, direita = kReferenciaEmPe.x / 2, esquerda = -direita;
    constexpr float m = 24;
    ancorar(*vida, {-1, 1}, Vec2{esquerda + m + 360, topo - m - 96}, kReferenciaEmPe);
    ancorar(*moedas, {1, 1}, Vec2{direita - m - 144, topo - m - 55}, kReferenciaEmPe);
    const float linha2 = topo - m - 192 - 16 - 55;
    ancorar(*chaves, {1, 1}, Vec2{direita - m - 205, linha2}, kReferenciaEmPe);
    ancorar(*nome, {-1, 1}, Vec2{esquerda + m + 170, linha2 + 55 - altoNome / 2}, kReferenciaEmPe);
    // The hearts' first row lies 512 above the holder's centre: 48 under row two.
    const float baixoLinha2 = linha2 + 55 - std::max(110.0f, altoNome);
    ancorar(*suporte, {0, 1}, Vec2{0, baixoLinha2 - 48 - 512}, kReferenciaEmPe);
    ancorar(*pausa, {1, -1}, Vec2{direita - 48 - lado / 2, -topo + 96 + lado / 2}, kReferenciaEmPe);
}

const engine::Template& modeloCoracaoBoss() {
    static const engine::Template modelo{"CoracaoBoss", [](GameObject& o) {
                                             // 9-pixel art at four units a pixel: 36 wide on a 40-unit pitch.
                                             o.addComponent<engine::UiRect>(Vec2{0, 0}, Vec2{36, 36});
                                             auto& img = o.addComponent<engine::Image>();
                                             img.sprite = "hud_boss_heart";
                                             img.frame = 0;
                                         }};
    return modelo;
}

Hud& construirHud(engine::Scene& scene, const std::function<Hud&(engine::GameObject&)>& fabrica) {
    // Written on the reference canvas, then hung from the edges of the real one.
    const bool emPe = engine::canvasPortrait();
    const engine::ReferenceCanvas referencia;
    GameObject& raiz = scene.createObject("Hud");
    raiz.addComponent<engine::UiRect>(kOrigemHud, Vec2{0, 0}).stretch = {1, 1};
    Hud& hud = fabrica ? fabrica(raiz) : raiz.addComponent<Hud>();
    hud.coracaoBoss = &modeloCoracaoBoss();
    hud.statusOlhoBoss = {engine::SpriteRef::parse("hud_boss_heart:0"), engine::SpriteRef::parse("hud_boss_heart:1")};

    // What the HUD shows sits on one surface that a boss stage keeps hidden during
    // its opening; the pause panel stays outside it, so a pause is always seen.
    GameObject& superficie =
        ui(scene, "SuperficieHud", &raiz, kOrigemHud, Vec2{engine::kCanvasWidth, engine::kCanvasHeight});
    superficie.getComponent<engine::UiRect>()->fillParent();
    hud.superficie = superficie.self();
    construirVidaEAdrenalina(scene, superficie, hud);
    construirNomeFase(scene, superficie, hud);
    construirMoedasEChaves(scene, superficie, hud);
    construirBotaoPausa(scene, superficie, hud);
    // The boss hearts' rows hang under the stage name; a holder of no size keeps
    // their coordinates those of the surface on the reference canvas.
    GameObject& suporte =
        ui(scene, "SuporteBoss", &superficie, kOrigemHud - Vec2{0, alturaPainelNome() - 110}, Vec2{0, 0});
    hud.suporteBoss = suporte.self();
    // Whose hearts they are; placed beside them when they are made.
    GameObject& nomeBoss = ui(scene, "NomeBoss", &suporte, {300, 355}, {320, 44});
    hud.nomeBoss =
        engine::refOf(&texto(nomeBoss, "", 38, kOuro, engine::Label::Align::Left, engine::Label::Font::Title));
    nomeBoss.setActive(false);
    arrumarHud(scene, emPe);
    // Last, so it draws over everything else of the HUD.
    construirPainelPausa(scene, raiz, hud);
    return hud;
}

HudFase& construirHudFase(engine::Scene& scene) {
    GameObject& raiz = scene.createObject("HudFase");
    raiz.addComponent<engine::UiRect>(Vec2{0, 0}, Vec2{engine::kCanvasWidth, engine::kCanvasHeight});
    HudFase& fase = raiz.addComponent<HudFase>();

    // Each line as tall as the player's text size makes it; the card keeps its centre.
    const float t = engine::textScale(), topo = 80 + 190 * t;
    GameObject& cartao = ui(scene, "CartaoFase", &raiz, {0, 80}, {1000, 380 * t});
    painel(cartao, Color::hex(0x262a36, 240));
    fase.cartao = &cartao;
    GameObject& legenda = ui(scene, "LegendaFase", &cartao, {0, topo - 55 * t}, {900, 60 * t});
    texto(legenda, textoHud("estagio"), 52, kCreme);
    GameObject& numero = ui(scene, "NumeroFase", &cartao, {0, topo - 155 * t}, {900, 160 * t});
    fase.numeroFase = &texto(numero, "", 150, kOuro, engine::Label::Align::Center, engine::Label::Font::Title);
    GameObject& nome = ui(scene, "NomeFase", &cartao, {0, topo - 295 * t}, {900, 100 * t});
    fase.nomeFase = &texto(nome, "", 76, Color::white(), engine::Label::Align::Center, engine::Label::Font::Title);
    // The hint hangs under the card, on a strip of its own, only where there is one.
    const float baixo = 80 - 190 * t;
    GameObject& faixa = ui(scene, "PainelDica", &cartao, {0, baixo - 65 * t}, {1000, 130 * t});
    painel(faixa, Color::hex(0x262a36, 240));
    GameObject& dica = ui(scene, "DicaFase", &faixa, {0, baixo - 65 * t}, {940, 112 * t});
    fase.dicaFase = &texto(dica, "", 40, kCreme);
    fase.dicaFase->wrap = true;
    fase.painelDica = &faixa;
    faixa.setActive(false);
    return fase;
}
