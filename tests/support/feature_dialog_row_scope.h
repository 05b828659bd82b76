#pragma once

#include <cstdint>

#include "gui/gui_dialog.h"
#include "ui/dialogs/game_dialog_table.h"

namespace vaelmoor::test {

// Adds one feature window's row to the dialog table while it lives, its dialog found while
// `SetDialog` gives one (none at first: the window's object does not exist).
class FeatureDialogRowScope {
 public:
  explicit FeatureDialogRowScope(uint32_t id) {
    Dialog() = nullptr;
    rows_[0] = {id, 0, nullptr, &Find, DialogPass::kOwnMoment};
    SetFeatureDialogRows(rows_);
  }
  ~FeatureDialogRowScope() {
    SetFeatureDialogRows({});
    Dialog() = nullptr;
  }
  FeatureDialogRowScope(const FeatureDialogRowScope&) = delete;
  FeatureDialogRowScope& operator=(const FeatureDialogRowScope&) = delete;

  void SetDialog(CGUIDialog* dialog) { Dialog() = dialog; }

 private:
  static CGUIDialog*& Dialog() {
    static CGUIDialog* dialog = nullptr;
    return dialog;
  }
  static CGUIDialog* Find() { return Dialog(); }
  FeatureDialogRow rows_[1]{};
};

}  // namespace vaelmoor::test
