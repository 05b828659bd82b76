#pragma once

#include <cstdint>
#include <span>

namespace vaelmoor {

class CGUIDialog;

// Which build makes a dialog: the system dialogs' (before the world exists) or the game
// dialogs' (while the resources load).
enum class DialogPass : uint8_t { kSystem, kGame };

// One in-game dialog: its id, the block that builds it (none when an earlier row's block builds
// it with its own), the object that holds it for the run, and its pass.
struct GameDialogRow {
  uint32_t id;
  void (*build)();
  CGUIDialog& (*owner)();
  DialogPass pass;
};

// Every in-game dialog, in build order: the rows of each pass are built in this order and all
// are released in the reverse order.
std::span<const GameDialogRow> GameDialogTable();

// Runs the blocks of one pass in table order.
void BuildDialogPass(DialogPass pass);
// Takes every dialog of the table out of the GUI manager, empties and hides it, last row first.
void ReleaseGameDialogs();

}  // namespace vaelmoor
