#pragma once

// Fixed places in the board's character registry. The hero and the door come
// first; every monster, chest, vault and egg is registered after them.
inline constexpr int kSlotHeroi = 0;
inline constexpr int kSlotPorta = 1;
inline constexpr int kPrimeiroMonstro = 2;
// The attacker of a blow with no character behind it: acid or a blast.
inline constexpr int kSemAtacante = -1;
// What a registry search answers when nobody stands on the cell.
inline constexpr int kNinguem = -1;
