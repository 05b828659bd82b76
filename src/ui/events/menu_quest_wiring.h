#pragma once

namespace vaelmoor {

// Registers the menu bar's own buttons and the quest window's tabs and level-quest panel.
void InstallMenuQuestCases();

}  // namespace vaelmoor
