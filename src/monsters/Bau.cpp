/*
 * Opens a chest at the first hit of any strength, whatever the damage or the attacker. The hit
 * goes straight to destruir, which pays one random draw of coins, a herb or both to the board,
 * then frees the cell and removes the object.
 */
#include "monsters/Bau.h"
#include "core/Tabuleiro.h"
#include "engine/ContentError.h"
#include "engine/Random.h"
#include "engine/RecordReader.h"

void Bau::lerValores(engine::RecordReader& v) {
    lerValoresComuns(v);
    chancesDroparMoeda = v.number("chancesDroparMoeda", 0, 100);
    chancesDroparCura = v.number("chancesDroparCura", 0, 100);
    minimoMoedas = v.integerOr("minimoMoedas", 3, 0, 100000);
    maximoMoedas = v.integerOr("maximoMoedas", 10, 1, 100001);
    if (maximoMoedas <= minimoMoedas)
        v.fail("maximoMoedas", "expected more than minimoMoedas (" + std::to_string(minimoMoedas) + ")");
    somAbrir = v.textOr("somAbrir", "");
}

void Bau::perderVida(int, Celula, bool) { destruir(); }

void Bau::destruir() {
    // Opened once: a second hit in the same frame must not pay again.
    if (aberto_) return;
    // Set before anything is paid, so a repeated call ends at the check above.
    aberto_ = true;
    gerarLootBau();
    retirarDoTabuleiro();
    if (!somAbrir.empty()) tocarSom(somAbrir);
    criarFumaca();
    destroy(gameObject());
}

Enemy::Loot Bau::sortearLootBau(float chancesDroparMoeda, float chancesDroparCura, int minimoMoedas, int maximoMoedas,
                                const std::function<int(int, int)>& range) {
    Loot l;
    // With chances of 60 and 30, a draw of 59 gives coins only, 60 to 89 a herb only, and 90 or
    // more both. Chances adding up to 100 leave no room for both.
    const float r = float(range(0, 100));
    if (chancesDroparMoeda > r) {
        l.moedas = range(minimoMoedas, maximoMoedas);
    } else if (chancesDroparMoeda + chancesDroparCura > r) {
        l.cura = true;
    } else {
        l.moedas = range(minimoMoedas, maximoMoedas);
        l.cura = true;
    }
    return l;
}

void Bau::gerarLootBau() {
    if (!model) return;
    const Loot l = sortearLootBau(chancesDroparMoeda, chancesDroparCura, minimoMoedas, maximoMoedas,
                                  [](int a, int b) { return engine::Random::shared().range(a, b); });
    model->receberLoot(l.moedas, l.cura, temChave);
}
