#pragma once

namespace bot {

class Plano;
struct Leitura;

// When the bot takes its coins to the vault: before the door once every key is in
// hand, at once when it carries many (or any while weak, a death would lose them),
// and otherwise when nothing better is left to do.
class DecisaoBanco {
public:
    static void antesDaPorta(const Leitura& l, Plano& plano);
    static void urgente(const Leitura& l, Plano& plano);
    static void quandoDer(const Leitura& l, Plano& plano);
};

} // namespace bot
