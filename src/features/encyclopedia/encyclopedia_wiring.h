#pragma once

namespace vaelmoor {

// Installs the encyclopedia's ports. Once, at start-up.
void InstallEncyclopedia();

}  // namespace vaelmoor
