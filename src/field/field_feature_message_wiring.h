#pragma once

namespace vaelmoor {

// Registers the field folder's handlers of the pet, item-listing, result and event ids.
void InstallFieldFeatureMessages();

}  // namespace vaelmoor
