#include "ui/ObjetoVictoryCard.h"

// A piece has no behaviour of its own; the card shows and hides it.
