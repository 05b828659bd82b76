#pragma once

#include <cstdint>
#include <string>

#include "gui/npc_dialog_ids.h"
#include "lua.h"

namespace vaelmoor {

class CGUIDialog;
class CGUIStatic;

// The NPC dialog's ids are named in gui/npc_dialog_ids.h (NpcDialogControlId).
inline constexpr int32_t kNpcButtonHeight = 15;

// The NPC dialog among the managed dialogs; null while it is not built (nothing is shown).
CGUIDialog* FindNpcDialog();
CGUIStatic* FindNpcTextStatic();

// Where the next text button of the NPC dialog goes: one column at `left`, or two columns
// (`left` < `right`) that fill rows left then right, or the sea-to-Hanya rule (`left` under the
// text, 140 under a button). `gap` is the distance under the NPC's wrapped text.
struct NpcButtonPlace {
  enum class Layout { kColumn, kTwoColumns, kSeaToHanya };
  Layout layout = Layout::kColumn;
  int32_t left = 140;
  int32_t right = 0;
  int32_t gap = 15;
};

// The buttons the scripts add to the dialog (its non-fixed controls) that it can show: its art is
// 340 pixels high and its text begins at 45, so under a one-line text 18 rows of 15 pixels fit,
// in two columns at most. A script that asks for more is refused with a log line.
inline constexpr int32_t kNpcDialogMaxButtons = 36;

// Whether the dialog takes another script button; logs the first refusal once it is full.
bool NpcDialogTakesButton(const CGUIDialog& dialog);

// The static's y plus the height of its text wrapped at its width less 5 (15 a line, an empty
// text one line; one line without a text renderer).
int32_t NpcTextHeightBottom(const CGUIStatic& text);

// The place of the next button under the dialog's last control; false when the dialog has no
// controls or takes no more buttons (NpcDialogTakesButton).
bool NextNpcButtonPosition(const CGUIDialog& dialog, const NpcButtonPlace& place, int32_t* x,
                           int32_t* y);

// Adds a non-fixed text button sized to its caption; the value goes to the first button of that
// id in the dialog (a repeated id keeps the new value on the old button). The dialog is refreshed
// unless `refresh` is false. Nothing once the dialog takes no more buttons.
void AddNpcTextButton(CGUIDialog& dialog, uint32_t controlId, int32_t x, int32_t y,
                      const std::u16string& caption, int32_t value, bool refresh = true);

// The script's value: the last argument, checked as a number (raising the Lua argument error)
// and removed.
int32_t PopScriptValue(lua_State* state);

// The one text-button rule: pops the value, puts a button with the string-table caption one
// column at x 140, 15 pixels under the NPC's text or under the last control, gives it the value
// and refreshes the dialog. Without the dialog only the value is taken.
void AddNpcDialogButton(lua_State* state, uint32_t controlId, int32_t textId);

// The NPC's words into static 49500 without resizing it, cut to the static's buffer on a
// character boundary.
void ShowNpcText(const std::u16string& text);

}  // namespace vaelmoor
