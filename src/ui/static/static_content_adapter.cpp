/*
 * Routes a static control's drawing and mouse messages to the case registered for its id. The case
 * is looked up anew on each call, and without one the result is false.
 */
#include "ui/static/static_content_adapter.h"

#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/static/static_case_table.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "ui/static/static_mouse_cases.h"

namespace vaelmoor {

bool StaticContentAdapter::Render(CGUIStatic& control) {
  StaticDrawCase* c = GetStaticCaseTable().draws.Find(control.id);
  if (c == nullptr) return false;
  c->Draw(control);
  return true;
}

bool StaticContentAdapter::HandleMouse(CGUIStatic& control, uint32_t message, int32_t x, int32_t y,
                                       uint64_t wParam, int64_t lParam) {
  const StaticMouse mouse{message, x, y, wParam, lParam};
  // The wheel has to be taken first: MouseCases gives null for 0x20A, and the message would end
  // there as not consumed.
  if (message == 0x20A) return ScrollListByWheel(control, mouse);
  IdRegistry<StaticMouseCase>* cases = GetStaticCaseTable().MouseCases(message);
  if (cases == nullptr) return false;
  bool result = false;
  if (StaticMouseCase* c = cases->Find(control.id)) result = c->OnMouse(control, mouse);
  // Worked out on each move after the case has run, and also without a case, so a move over a
  // static outside the equipment range clears the mark. It does not change the result.
  if (message == 0x200) {
    GetStaticContentState().InspectSlotHover = control.id >= kUserInfoFirstEquipment &&
                                                       control.id <= kUserInfoLastEquipment &&
                                                       ShownDialog(kUserInfoDialogId) != nullptr
                                                   ? 1
                                                   : 0;
  }
  return result;
}

}  // namespace vaelmoor
