#pragma once

namespace vaelmoor {

// Registers the field folder's own handlers of the feature ids in the field message registry.
void InstallFieldMessages();

}  // namespace vaelmoor
