#pragma once

// Where the boss stages fall in a run, read from the stage records instead of
// assumed numbers: stage N is a boss stage when the record of stage N - 1 has
// antesDoBoss (its exit leads to the arena). A record that is missing or does not
// read counts as no boss; the stage itself reports it when it is played.
namespace ordemBosses {

bool estagioDeBoss(int estagio);
// How many boss stages come before stage `estagio`.
int bossesAntes(int estagio);
// The place of boss stage `estagio` among the run's boss stages, 1 for the first;
// 0 when it is not a boss stage.
int ordemDoBoss(int estagio);

} // namespace ordemBosses
