#pragma once
#include <string>
#include <vector>

// The screens' own content, for --check-content: every text table, the opening
// story and its pictures, the network addresses, the tracks the keepers play and the
// sprites the screens draw. One line per fault; empty when all is sound.
std::vector<std::string> verificarConteudoTelas();
