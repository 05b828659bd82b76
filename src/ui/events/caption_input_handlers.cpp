/*
 * Builds the NPC's amount window and sends the amount typed into it. The button handler creates
 * the edit box 70481 that the confirm handler later reads, so the window must have been built
 * first for an amount to be found. The confirm handler leaves the window open in every case.
 */
#include "ui/events/caption_input_handlers.h"

#include <string>

#include "field/field_server.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "platform/wide_text.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr int64_t kLowestAmount = 1000;
constexpr size_t kAmountChars = 20;

CGUIDialog& AmountWindow() {
  return GetItemProcessingDialogs().NumberEntryDialog;
}

// The static is created with no size, and its width is set afterwards through the returned
// pointer, if there is one.
void AddAmountStatic(CGUIDialog& d, uint32_t id, int32_t x, int32_t y) {
  CGUIStatic* s = nullptr;
  d.AddStatic(id, x, y, nullptr, 0, 0, &s);
  if (s != nullptr) s->width = 168;
}

}  // namespace

void OnNpcAmountDialogButton() {
  if (CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog; npc.visible != 0) npc.SetVisible(0);
  CGUIDialog& d = AmountWindow();
  if (d.visible == 0) {
    d.SetVisible(1);
    CGUIDialog::ClearFocus();
  }
  // Clearing the earlier controls first lets the button be pressed again without adding a second
  // set with the same ids.
  d.RemoveNonFixedControls();
  AddAmountStatic(d, 70477, 15, 303);
  AddAmountStatic(d, 70478, 18, 47);
  d.AddIMEEditBox(70481, u"", 9, 81, 82, 292, 100, 15, 0, nullptr);
  d.AddButton(1, GuiFrameWidth(d.sprite, 0) - 30, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 0,
              nullptr);
  d.AddButton(70479, 60, 346, GuiSprite(u"btn_dialog_start.spr"), 0, 0, nullptr);
  d.AddButton(70480, 142, 346, GuiSprite(u"btn_dialog_close.spr"), 0, 0, nullptr);
  d.Refresh();
}

void OnAmountDialogConfirm() {
  CGUIIMEEditBox* edit = AmountWindow().GetIMEEditBox(70481);
  const std::u16string text =
      edit != nullptr ? edit->buffer.text.substr(0, kAmountChars) : std::u16string();
  // Leading digits with an optional sign; 0 without any.
  const int64_t amount = WToI(text);
  // Without the own state the money counts as 0, so no amount can be sent.
  const int64_t money = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
  // The money is checked before the lowest amount. With 500 in hand, typing 2000 shows 1071016 and
  // keeps the text, while typing 300 shows 1140041 and empties the edit box.
  if (amount > money) return ShowTextBox(1071016);
  if (amount < kLowestAmount) {
    ShowTextBox(1140041);
    if (edit != nullptr) edit->buffer.Clear();
    return;
  }
  // The message has 16 bytes, and the amount fills the last four in little-endian order.
  auto m = NewUnnumberedFieldMessage<16>(517);
  PutLe32(m.data() + 12, static_cast<uint32_t>(amount));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  if (edit != nullptr) edit->buffer.Clear();
}

}  // namespace vaelmoor
