#pragma once

namespace vaelmoor {

// Installs the premium beauty shop, its page numbers and its preview figure beside the scene's
// objects. Once, at start-up.
void InstallShops();

}  // namespace vaelmoor
