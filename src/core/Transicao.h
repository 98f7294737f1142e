#pragma once

// Scene changes. Almost every one goes through the loading scene, which reads its
// target from the stored setting "CenaCarregada".
namespace telas {

void irViaLoading(int cena);
void irDireto(int cena);

} // namespace telas
