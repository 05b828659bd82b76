#pragma once

namespace vaelmoor {

// Installs the element rules of the property inventory. Once, at start-up.
void InstallElements();

}  // namespace vaelmoor
