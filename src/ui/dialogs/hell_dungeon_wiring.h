#pragma once

namespace vaelmoor {

// The hell-dungeon entry window's answer to the dungeon table. Called by InstallUi.
void InstallHellDungeonWindow();

}  // namespace vaelmoor
