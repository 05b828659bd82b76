/*
 * Forwards a key-down to the free OnKeyDown; without the namespace prefix the method would call
 * itself without end.
 */
#include "stage/stage_edit_box_keys.h"

#include "gui/gui_ime_edit_box.h"
#include "stage/edit_box_key_down.h"

namespace vaelmoor {

void StageEditBoxKeys::OnKeyDown(CGUIIMEEditBox& box, uint32_t message, uint32_t key,
                                 uint32_t lParam) {
  vaelmoor::OnKeyDown(box, message, key, lParam);
}

}  // namespace vaelmoor
