#pragma once

#include <span>
#include <vector>

#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

// The feature windows' rows of the dialog table. In the order the game dialogs' build makes
// them: the infinity dungeon's after the look change, the TraGr event's after the refining, and
// after the upgrade window the AD raid ranking, the CW_ATT ranking (when its object exists), the
// NPC scene, the auto-hunt windows and the seance card album. Then the windows built at their
// own moment, each row naming the block that moment runs: the couple dialogs after the game
// dialogs' build, the preload's keeper game, OX quiz, gamble, timed quest, wedding and whisper
// windows, and the cash shop's dialogs, built on each opening of the shop.
std::span<const FeatureDialogRow> FeatureWindowDialogRows();

// Adds the rows to the table. Called by InstallFeatures; main thread, at start-up.
void InstallFeatureDialogRows();

// The files the built feature windows load into their own sprite slots.
std::vector<GuiSpriteFile> FeatureWindowSpriteFiles();

}  // namespace vaelmoor
