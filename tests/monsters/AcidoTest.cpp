// Acid puddles: the shape each draws, the hurt once per stay, drying and the
// trail's end moving on as its oldest piece goes.
#include "engine/SpriteRenderer.h"
#include "monsters/RastroAcido.h"
#include "player/Player.h"
#include "support/TabuleiroTeste.h"

using testsupport::TabuleiroTeste;

namespace {

const auto& kSala = testsupport::kSala7x7;

// The board with a stand-in hero at entry 0 that only counts what it loses.
struct Poca : TabuleiroTeste {
    // Filled by the constructor and owned by the scene, so it is good for as long as the board
    // lives.
    Player* heroi = nullptr;
    Poca() : TabuleiroTeste(kSala) {
        engine::GameObject& o = eng->scene().createObject("Heroi");
        heroi = &o.addComponent<Player>();
        // The component is switched off, yet damage still arrives in hpAtual, and that is all the
        // tests read.
        heroi->enabled = false;
        // perdido() subtracts from this same 20, so the two numbers must change together. The most
        // a test here takes is 6, which keeps the hero well above zero.
        heroi->hpAtual = 20;
        // The new object takes over the hero's entry at the position that entry already holds.
        // lab->player is then pointed at the same object, so the board and the maze agree on who
        // the hero is.
        lab->quadro().substituir(kSlotHeroi, lab->posicaoDe(kSlotHeroi), o.self());
        lab->player = o.self();
    }
    // Lays a piece the way a trail would: instantiate the template at the cell's centre, then hand
    // it the board, its cell, a life of 10 seconds and the direction of travel into the cell. The
    // scene owns the piece, so the returned reference dies with it; a test that outlasts a piece
    // must hold an engine::Ref instead.
    RastroAcido& poca(Celula c, Direcoes entrada, const char* modelo = "Templates/RastroAcido") {
        engine::GameObject& o = eng->scene().instantiate(eng->templates().get(modelo), centro(c));
        RastroAcido* r = o.getComponent<RastroAcido>();
        EXPECT_TRUE(r);
        r->atualizarInfo(engine::refOf<Labirinto>(lab), c, 10.0f, entrada);
        return *r;
    }
    int perdido() const { return 20 - heroi->hpAtual; }
    // Runs whole frames until the clock reaches the instant, so it may stop slightly past it, and
    // it returns at once if the instant has gone by. That is why the tests aim a tenth of a second
    // to either side of a change and not at the change itself.
    void ate(double instante) {
        while (agora() < instante) passos(1);
    }
};

const engine::SpriteRenderer& pintura(const RastroAcido& r) {
    return *r.gameObject().getComponent<engine::SpriteRenderer>();
}

} // namespace

TEST(RastroAcidoForma, EveryEntryAndExitHasItsPicture) {
    using F = RastroAcido::Forma;
    struct Caso {
        Direcoes entrada, saida;
        int forma;
    };
    // Both columns are directions of travel, so the side a piece joins at its start is the
    // opposite of its entry. Going up and then left joins the bottom and the left, BAIXO_ESQUERDA,
    // and so does going right and then down. Equal directions give a straight piece, and opposite
    // ones give an end: in CIMA, out BAIXO is PONTA_BAIXO, open at the bottom where the trail came
    // in.
    const Caso casos[] = {
        {CIMA, CIMA, F::VERTICAL},
        {CIMA, BAIXO, F::PONTA_BAIXO},
        {CIMA, ESQUERDA, F::BAIXO_ESQUERDA},
        {CIMA, DIREITA, F::BAIXO_DIREITA},
        {BAIXO, CIMA, F::PONTA_CIMA},
        {BAIXO, BAIXO, F::VERTICAL},
        {BAIXO, ESQUERDA, F::CIMA_ESQUERDA},
        {BAIXO, DIREITA, F::CIMA_DIREITA},
        {ESQUERDA, CIMA, F::CIMA_DIREITA},
        {ESQUERDA, BAIXO, F::BAIXO_DIREITA},
        {ESQUERDA, ESQUERDA, F::HORIZONTAL},
        {ESQUERDA, DIREITA, F::PONTA_DIREITA},
        {DIREITA, CIMA, F::CIMA_ESQUERDA},
        {DIREITA, BAIXO, F::BAIXO_ESQUERDA},
        {DIREITA, ESQUERDA, F::PONTA_ESQUERDA},
        {DIREITA, DIREITA, F::HORIZONTAL},
    };
    Poca t;
    // The same two pieces serve all sixteen rows, which also shows that new directions replace the
    // old ones and leave no trace of the row before.
    RastroAcido& r = t.poca({3, 3}, CIMA);
    RastroAcido& cuspe = t.poca({4, 4}, CIMA, "Templates/CuspeAcido");
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "in " << c.entrada << ", out " << c.saida);
        // The bare mapping is checked first and the drawn piece after it, so a failure tells a
        // wrong shape from a piece that did not redraw.
        EXPECT_EQ(RastroAcido::formaAcido(c.entrada, c.saida, false), c.forma);
        r.addDirecaoInicial(c.entrada);
        r.addDirecaoFinal(c.saida);
        EXPECT_EQ(pintura(r).sprite, "acid_fresh");
        // The shape's enum value is also the frame number in the sheet, so reordering Forma would
        // change the pictures.
        EXPECT_EQ(pintura(r).frame, c.forma);

        // A spit splat only knows upright and sideways.
        cuspe.addDirecaoInicial(c.entrada);
        cuspe.addDirecaoFinal(c.saida);
        // The entry alone decides for a splat: in CIMA, out ESQUERDA stays upright with frame 0,
        // while in ESQUERDA, out CIMA lies sideways with frame 1.
        const bool emPe = c.entrada == CIMA || c.entrada == BAIXO;
        EXPECT_EQ(cuspe.forma(), emPe ? F::ESPECIAL_VERTICAL : F::ESPECIAL_HORIZONTAL);
        EXPECT_EQ(pintura(cuspe).sprite, "acid_spit");
        EXPECT_EQ(pintura(cuspe).frame, emPe ? 0 : 1);
    }

    // A fresh piece is an end open towards where the trail came from.
    RastroAcido& nova = t.poca({2, 2}, ESQUERDA);
    // No exit has been given yet, so it defaults to the opposite of the entry. Travelling left
    // means coming from the right, which is the ESQUERDA, DIREITA row of the table.
    EXPECT_EQ(nova.direcaoFinal, DIREITA);
    EXPECT_EQ(nova.forma(), F::PONTA_DIREITA);
}

TEST(RastroAcido, HurtsOnceForEachStayFreshOrDry) {
    Poca t;
    t.heroiEm({3, 3});
    // Read before the piece is laid, so the drying time below counts from its birth and not from
    // the hero's moves.
    const double laid = t.agora();
    RastroAcido& a = t.poca({3, 3}, DIREITA);
    t.passos(10);
    EXPECT_EQ(t.perdido(), 1) << "laid under the hero: one point for the whole stay";

    t.heroiEm({4, 3});
    // These frames pass with the hero away, which ends the first stay; coming back then counts as
    // a new one.
    t.passos(2);
    t.heroiEm({3, 3});
    t.passos(5);
    EXPECT_EQ(t.perdido(), 2) << "off and on again";

    // Three quarters of 10 seconds is 7.5, so the piece has just turned dry. The hero has stood on
    // it since coming back, so the change falls in the middle of a stay and the count must remain
    // 2.
    t.ate(laid + 7.6);
    ASSERT_TRUE(a.secando);
    EXPECT_EQ(pintura(a).sprite, "acid_dry");
    EXPECT_EQ(t.perdido(), 2) << "drying does not hurt a hero who stays";
    t.heroiEm({4, 3});
    t.passos(1);
    t.heroiEm({3, 3});
    t.passos(1);
    EXPECT_EQ(t.perdido(), 3) << "dry acid hurts too";

    // A second piece on the same cell hurts on its own account.
    t.poca({3, 3}, CIMA);
    t.passos(1);
    EXPECT_EQ(t.perdido(), 4);
    t.heroiEm({4, 3});
    t.passos(1);
    t.heroiEm({3, 3});
    t.passos(1);
    // Both pieces are still there and each counts its own stays, so one return to the cell costs
    // two points: 4 + 2 = 6.
    EXPECT_EQ(t.perdido(), 6);
}

TEST(RastroAcido, TheOldestPieceGoesAtTenSecondsAndTheNextBecomesAnEnd) {
    Poca t;
    const double inicio = t.agora();
    RastroAcido& a = t.poca({2, 3}, DIREITA);
    a.addDirecaoFinal(DIREITA);
    t.segundos(2);
    RastroAcido& b = t.poca({3, 3}, DIREITA);
    b.addDirecaoFinal(CIMA);
    // The older piece is told which one follows it. This link is what lets the end of the trail
    // move on when the older piece goes.
    a.adicionarProximoAcido(&b);
    // a and b are plain references and dangle once their pieces are destroyed. These Refs turn
    // false instead, so the checks after ten seconds go through them.
    const engine::Ref<RastroAcido> ra = engine::refOf(&a);
    const engine::Ref<RastroAcido> rb = engine::refOf(&b);
    EXPECT_EQ(b.forma(), RastroAcido::CIMA_ESQUERDA);

    t.ate(inicio + 7.4);
    EXPECT_FALSE(a.secando) << "fresh for three quarters of its life";
    t.ate(inicio + 7.6);
    EXPECT_TRUE(a.secando);
    EXPECT_EQ(pintura(a).sprite, "acid_dry");
    // Drying swaps the sheet and keeps the shape.
    EXPECT_EQ(pintura(a).frame, RastroAcido::HORIZONTAL);

    t.ate(inicio + 9.9);
    ASSERT_TRUE(ra);
    // By now b is 7.9 seconds old and dry itself, but it keeps its bend for as long as the piece
    // before it is there.
    EXPECT_EQ(b.forma(), RastroAcido::CIMA_ESQUERDA);
    t.ate(inicio + 10.1);
    EXPECT_FALSE(ra) << "gone at ten seconds";
    ASSERT_TRUE(rb);
    // With a gone, b's entry becomes the opposite of its exit: out CIMA gives in BAIXO, and that
    // pair is PONTA_CIMA in the table of shapes.
    EXPECT_EQ(rb->direcaoInicial, BAIXO);
    EXPECT_EQ(rb->forma(), RastroAcido::PONTA_CIMA) << "the new end shows only its exit";
    EXPECT_EQ(pintura(*rb).frame, RastroAcido::PONTA_CIMA);
    // b was laid two seconds after a, so its own ten seconds end at 12.
    t.ate(inicio + 12.1);
    EXPECT_FALSE(rb);
}

TEST(RastroAcido, ABadRecordNamesItsFileAndField) {
    auto registro = [](nlohmann::json valores) {
        return nlohmann::json{{"kind", "RastroAcido"}, {"sprite", "acid_fresh"}, {"values", std::move(valores)}};
    };
    // Twelve is the smallest length accepted, which makes this the good list. The bad rows use 11
    // and 17, one outside each end of the range 12 to 16.
    std::vector<std::string> doze(12, "acid_fresh:0");
    // The smoke template exists but is of another kind, so this row fails on the kind and not on a
    // missing file.
    nlohmann::json semAcido = testsupport::valoresTeste();
    semAcido["rastroAcido"] = "Templates/Fumaca";
    const std::pair<nlohmann::json, const char*> casos[] = {
        {registro({{"acidoSecos", doze}}), "field 'values.acidoNormais': missing"},
        {registro({{"acidoNormais", std::vector<std::string>(11, "acid_fresh")}, {"acidoSecos", doze}}),
         "field 'values.acidoNormais': expected an array of 12 to 16 sprite names"},
        {registro({{"acidoNormais", doze}, {"acidoSecos", std::vector<std::string>(17, "acid_dry")}}),
         "field 'values.acidoSecos': expected an array of 12 to 16"},
        {registro({{"acidoNormais", doze}, {"acidoSecos", nlohmann::json::array({1, 2})}}),
         "field 'values.acidoSecos'"},
        {registro({{"acidoNormais", doze}, {"acidoSecos", doze}, {"especial", "sim"}}),
         "field 'values.especial': expected true or false"},
        {{{"kind", "Slime"}, {"values", testsupport::valoresTeste()}}, "field 'values.rastroAcido': missing"},
        {{{"kind", "Slime"}, {"values", semAcido}}, "must be of kind 'RastroAcido'"},
    };
    std::map<std::string, nlohmann::json> extras;
    for (size_t i = 0; i < std::size(casos); ++i) extras["Templates/Ruim" + std::to_string(i)] = casos[i].first;
    // A single wall cell is board enough, since the records are checked and nothing is placed. The
    // bad ones go in with the board so that its template store can find them by name.
    TabuleiroTeste t({"#"}, testsupport::valoresTeste(), 0.2f, extras);
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].second);
        // check() hands back the problem as text, and an empty text means the record is sound, as
        // the last loop expects.
        const std::string problema = t.eng->templates().check("Templates/Ruim" + std::to_string(i));
        EXPECT_NE(problema.find("Ruim" + std::to_string(i) + ".json"), std::string::npos) << problema;
        EXPECT_NE(problema.find(casos[i].second), std::string::npos) << problema;
    }
    for (const char* p : {"Templates/RastroAcido", "Templates/CuspeAcido"})
        EXPECT_EQ(t.eng->templates().check(p), "") << p;
}
