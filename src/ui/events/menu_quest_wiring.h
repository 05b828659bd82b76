#pragma once

namespace vaelmoor {

// Registers the menu bar's own buttons and the quest window's tabs and level-quest panel, and
// installs the quest tree's filling and the skill windows' side of the skill list.
void InstallMenuQuestCases();

}  // namespace vaelmoor
