#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/gui_dialog.h"

namespace vaelmoor {

class jSprite;

// The four-choice dialog (50501) that skill execution opens and the stage keeps as its attached
// panel: four texts beside a radio group, and two buttons. It stays in the GUI manager's list
// while the object lives.
class FourChoiceDialog {
 public:
  FourChoiceDialog() = default;
  ~FourChoiceDialog();
  FourChoiceDialog(const FourChoiceDialog&) = delete;
  FourChoiceDialog& operator=(const FourChoiceDialog&) = delete;

  // Builds and shows the dialog centred on the screen with the focus, the first choice checked;
  // a dialog this object already showed is hidden and emptied first. Its background
  // ("Dialog_jomiyang.spr", loaded once) gives its size; without it the size is 0.
  void Init();

  CGUIDialog dialog;
  std::unique_ptr<jSprite> background;
  std::array<std::u16string, 4> texts;
  int32_t choice = 0;
};

}  // namespace vaelmoor
