#pragma once

namespace vaelmoor {

// The world map's ports and its start-up table load.
void InstallWorldMap();

}  // namespace vaelmoor
