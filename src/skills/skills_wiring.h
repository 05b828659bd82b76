#pragma once

namespace vaelmoor {

// Installs the skills folder's side of the stage's ports (the per-frame effect update). Main
// thread, at start-up.
void InstallSkills();

}  // namespace vaelmoor
