/*
 * Places the scripts' text buttons in the NPC dialog and puts the NPC's words into its text
 * static. A button normally takes its value off the Lua stack, gets a position from the dialog's
 * last control, and is then added and given that value. Since the position depends on the last
 * control, buttons appear in the order the script asks for them. The button limit is checked both
 * when a position is sought and when a button is added.
 */
#include "scripting/npc_dialog_buttons.h"

#include <string>

#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "resources/text_renderer.h"
#include "scripting/lua_conversions.h"
#include "scripting/npc_script_registry.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kButtonType = 0;
// Measured from top to top: the height of the last control plays no part.
constexpr int32_t kButtonStep = 15;

// Last in the order of adding, which need not be the lowest on the screen.
const CGUIControl* LastControl(const CGUIDialog& dialog) {
  const int32_t count = dialog.controls.GetSize();
  return count > 0 ? dialog.controls.GetAt(count - 1) : nullptr;
}

}  // namespace

CGUIDialog* FindNpcDialog() {
  return FindDialog(kNpcDialogId);
}

CGUIStatic* FindNpcTextStatic() {
  CGUIDialog* dialog = FindNpcDialog();
  return dialog != nullptr ? dialog->GetStatic(kNpcTextStaticId) : nullptr;
}

bool NpcDialogTakesButton(const CGUIDialog& dialog) {
  int32_t added = 0;
  for (int32_t i = 0; i < dialog.controls.GetSize(); ++i) {
    const CGUIControl* control = dialog.controls.GetAt(i);
    if (control != nullptr && control->fixed == 0) ++added;
  }
  // The flag lives in the scripting state, so repeated refusals give one line. It clears as soon
  // as a check finds room, and the next full dialog is logged again.
  bool& logged = GetScriptingState().npcButtonRefusalLogged;
  if (added < kNpcDialogMaxButtons) {
    logged = false;
    return true;
  }
  if (!logged)
    ScriptLog("Script: the NPC dialog shows " + std::to_string(kNpcDialogMaxButtons) +
              " buttons; the script's further buttons are refused");
  logged = true;
  return false;
}

int32_t NpcTextHeightBottom(const CGUIStatic& text) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  const int32_t height = renderer != nullptr ? renderer->CountWrappedLines(
                                                   std::u16string_view(text.text), text.width - 5,
                                                   kNpcButtonHeight, 1.0f, nullptr, false)
                                             : kNpcButtonHeight;
  return text.y + height;
}

bool NextNpcButtonPosition(const CGUIDialog& dialog, const NpcButtonPlace& place, int32_t* x,
                           int32_t* y) {
  const CGUIControl* last = LastControl(dialog);
  if (last == nullptr || !NpcDialogTakesButton(dialog)) return false;
  // The id alone is not enough: a control with the text's id that is no static is placed by the
  // layout rules below.
  const auto* text = last->id == kNpcTextStaticId ? dynamic_cast<const CGUIStatic*>(last) : nullptr;
  if (text != nullptr) {
    *x = place.left;
    *y = NpcTextHeightBottom(*text) + place.gap;
    return true;
  }
  switch (place.layout) {
    case NpcButtonPlace::Layout::kColumn:
      *x = place.left;
      *y = last->y + kButtonStep;
      break;
    case NpcButtonPlace::Layout::kTwoColumns:
      // Only a last control exactly at `right` closes a row. With left 140 and right 300 the
      // buttons go to (140, y), (300, y), (140, y + 15).
      if (last->x == place.right) {
        *x = place.left;
        *y = last->y + kButtonStep;
      } else {
        *x = place.right;
        *y = last->y;
      }
      break;
    case NpcButtonPlace::Layout::kSeaToHanya:
      *x = 140;
      *y = last->y + kButtonStep;
      break;
  }
  return true;
}

void AddNpcTextButton(CGUIDialog& dialog, uint32_t controlId, int32_t x, int32_t y,
                      const std::u16string& caption, int32_t value, bool refresh) {
  // Checked here as well, for callers that work out the position themselves.
  if (!NpcDialogTakesButton(dialog)) return;
  dialog.AddTextButton(controlId, x, y, caption.c_str(), 0, nullptr);
  if (auto* button = dynamic_cast<CGUIButton*>(dialog.GetControl(controlId, kButtonType)))
    button->userValue1 = value;
  // A caller that adds several buttons can pass false and refresh once at the end.
  if (refresh) dialog.Refresh();
}

int32_t PopScriptValue(lua_State* state) {
  const int32_t value = CheckScriptInt(state, -1);
  lua_settop(state, -2);
  return value;
}

void AddNpcDialogButton(lua_State* state, uint32_t controlId, int32_t textId) {
  // Taken before the dialog is looked up, so a bad argument raises its Lua error even when no
  // dialog is built.
  const int32_t value = PopScriptValue(state);
  CGUIDialog* dialog = FindNpcDialog();
  int32_t x = 0;
  int32_t y = 0;
  // With a one-line text at y 45 the first button goes to 45 + 15 + 15 = 75 and the next to 90.
  if (dialog == nullptr || !NextNpcButtonPosition(*dialog, NpcButtonPlace{}, &x, &y)) return;
  AddNpcTextButton(*dialog, controlId, x, y, StringText(textId), value);
}

void ShowNpcText(const std::u16string& text) {
  if (CGUIStatic* shown = FindNpcTextStatic())
    shown->SetTextNoResize(CutWideText(text, CGUIStatic::kTextUnits - 1).c_str());
}

}  // namespace vaelmoor
