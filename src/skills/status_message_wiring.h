#pragma once

namespace vaelmoor {

// Registers the field handlers of the duel's start and end, the aura effect and the player
// shadow (166, 167, 381, 391). Called by InstallSkills; main thread, at start-up.
void InstallStatusMessages();

}  // namespace vaelmoor
