#pragma once

namespace vaelmoor {

// Registers the guild, alliance and guild-war dialogs' cases.
void InstallGuildDialogCases();

}  // namespace vaelmoor
