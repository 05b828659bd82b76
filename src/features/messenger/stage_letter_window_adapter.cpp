/*
 * Forwards the stage's letter window call, arguments unchanged, to the free function of the same
 * name, adding the global stage.
 */
#include "features/messenger/stage_letter_window_adapter.h"

#include "features/messenger/letter_window.h"
#include "stage/my_stage.h"

namespace vaelmoor {

void StageLetterWindowAdapter::ToggleLetterWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle,
                                                  const char16_t* name) {
  vaelmoor::ToggleLetterWindow(g_pMyStage, dialog, page, toggle, name);
}

}  // namespace vaelmoor
