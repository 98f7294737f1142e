/*
 * Keeps one bound on grid sides for the stage record readers.
 */
#include "stage/CamposJson.h"

#include "stage/Grade.h"

namespace camposJson {

int lado(engine::RecordReader& r, const char* campo) { return r.integer(campo, 1, Grade::kLadoMaximo); }

} // namespace camposJson
