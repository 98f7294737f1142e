#include "ui/Intro.h"
#include "ui/Cenas.h"
#include "ui/Transicao.h"

void Intro::pularCena() { telas::irDireto(cenas::kMenu); }
