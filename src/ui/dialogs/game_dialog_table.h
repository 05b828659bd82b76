#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vaelmoor {

class CGUIDialog;

// Which build makes a dialog: the system dialogs' (before the world exists), the game dialogs'
// (while the resources load), or its window's own moment (its preload step or its first
// opening), which runs the row's block itself.
enum class DialogPass : uint8_t { kSystem, kGame, kOwnMoment };

// One in-game dialog: its id, the block that builds it (none when an earlier row's block builds
// it with its own), the object that holds it for the run, and its pass.
struct GameDialogRow {
  uint32_t id;
  void (*build)();
  CGUIDialog& (*owner)();
  DialogPass pass;
};

// A dialog of a window that a later folder owns, added to the table at its install. A game
// pass row's block runs right after the block of the table's row `after` (rows of one anchor in
// the order given); a block may check its window's object and build nothing. `find` gives the
// dialog, null while the window's object does not exist; the window's object releases it.
struct FeatureDialogRow {
  uint32_t id;
  uint32_t after;
  void (*build)();
  CGUIDialog* (*find)();
  DialogPass pass;
};

// Every in-game dialog of ui/, in build order: the rows of each pass are built in this order and
// all are released in the reverse order.
std::span<const GameDialogRow> GameDialogTable();

// The rows the features add (not owned; an empty span takes them out). Main thread, at install.
void SetFeatureDialogRows(std::span<const FeatureDialogRow> rows);
std::span<const FeatureDialogRow> FeatureDialogRows();

// The rows of the windows that later sub-folders of ui/ keep whole (the NPC shop's, ui/shop/),
// each folder's added at its install (not owned; a folder's span added again is kept once, and
// ClearWindowFolderDialogRows takes them all out). They are ui's own dialogs: a game pass row's
// block runs right after its anchor's, before a feature's rows of that anchor, and an anchor may
// be another folder's row; ReleaseGameDialogs releases them, the last added first, before ui's
// rows. Main thread, at install.
void AddWindowFolderDialogRows(std::span<const FeatureDialogRow> rows);
void ClearWindowFolderDialogRows();
// Every folder's rows, in the order the folders were added.
std::vector<std::span<const FeatureDialogRow>> WindowFolderDialogRows();

// One row of either kind, in the order the table builds them: each pass's rows with the added
// rows after their anchors, then the rows of their own moment.
struct DialogTableEntry {
  uint32_t id;
  void (*build)();
  DialogPass pass;
  const GameDialogRow* row;
  const FeatureDialogRow* feature;
  // The entry's dialog; null while a feature window's object does not exist.
  CGUIDialog* Dialog() const;
};
std::vector<DialogTableEntry> DialogTableInBuildOrder();

// The dialog of the first row with this id, ui's rows before the added ones (a window folder's
// before a feature's); null when none has it or its window's object is absent.
CGUIDialog* FindTableDialog(uint32_t id);

// Runs the blocks of one pass in table order, the added rows after their anchors.
void BuildDialogPass(DialogPass pass);
// Takes every dialog of ui's rows (its window folders' included) out of the GUI manager, empties
// and hides it, last row first.
void ReleaseGameDialogs();

}  // namespace vaelmoor
