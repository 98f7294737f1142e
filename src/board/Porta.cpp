#include "board/Porta.h"
#include "board/Labirinto.h"

void Porta::baterNaPorta(Celula, bool, bool) {}

void Porta::abrir() {}
