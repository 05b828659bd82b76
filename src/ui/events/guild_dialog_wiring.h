#pragma once

namespace vaelmoor {

// Registers the guild, alliance and guild-war dialogs' cases and installs the guild benefit
// log's window.
void InstallGuildDialogCases();

}  // namespace vaelmoor
