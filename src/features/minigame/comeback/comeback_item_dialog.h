#pragma once

#include <cstdint>
#include <memory>

#include "gui/gui_dialog.h"

namespace vaelmoor {

class ComebackItemTbl;

// The comeback reward's dialog and its reward table. The stage's comeback-reward handler works
// on the fields directly: it matches the server's step against the table, keeps the found
// record's two values and fills the dialog's texts. Main thread.
class ComebackItemDialog : public CGUIDialog {
 public:
  ComebackItemDialog();
  ~ComebackItemDialog() override;
  ComebackItemDialog(const ComebackItemDialog&) = delete;
  ComebackItemDialog& operator=(const ComebackItemDialog&) = delete;

  // Values back to 0, opened, nothing found; the table is read when it is not loaded yet.
  void Reset();

  uint8_t opened = 0;
  uint8_t found = 0;
  int32_t days = 0;
  int32_t step = 0;
  int32_t value = 0;
  std::unique_ptr<ComebackItemTbl> table;
};

ComebackItemDialog& GetComebackItemDialog();
// Tests: the object as constructed.
void ResetComebackItemDialogState();

}  // namespace vaelmoor
