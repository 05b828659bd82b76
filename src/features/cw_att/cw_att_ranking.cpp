/*
 * Runs the CW_ATT window, from its sprites and controls to the messages it sends and the results
 * it shows. One process-wide slot owns the window: it is created first, its dialog is built and
 * registered in a second step, and release unregisters the dialog before deleting it. The three
 * tabs share one dialog and differ only in which controls are visible. Requests leave as field
 * messages 856, 858 and 860, and the handlers for the answers give back the button or the
 * permission that was withdrawn when the request went out.
 */
#include "features/cw_att/cw_att_ranking.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "core/text_helpers.h"
#include "field/field_server.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_button.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

std::unique_ptr<CwAttRanking>& CwAttSlot() {
  return ProcessOwned<std::unique_ptr<CwAttRanking>, struct CwAttWindowSlot>();
}

constexpr uint32_t kCwAttList = 71991;
constexpr uint32_t kCwAttDonateButton = 72002;
constexpr uint32_t kCwAttApplyButton = 72005;
constexpr size_t kCwAttEntries = 20;
// An entry holds its rank at byte 0, a 20-byte name at 4, three numbers at 24, 28 and 32 and a
// Unix time at 36, the numbers in little-endian order.
constexpr size_t kCwAttEntrySize = 40;
// A 12-byte header and 20 entries of 40 bytes make 812 bytes, the least OnRankingList accepts.
constexpr size_t kCwAttListSize = 12 + kCwAttEntries * kCwAttEntrySize;
constexpr size_t kCwAttNameBytes = 20;

constexpr GuiSpriteFile kCwAttSprites[] = {
    {1055, u"Dialog_CW_ATT_Rank.spr"},   {1056, u"Radio_CW_ATT_Ranking.spr"},
    {1057, u"Radio_CW_ATT_Donate.spr"},  {1058, u"Radio_CW_ATT_Apply.spr"},
    {1059, u"btn_CW_ATT_Donate.spr"},    {1060, u"btn_CW_ATT_Apply.spr"},
    {1061, u"Screen_Donation_Item.spr"},
};

int32_t CwAttFrameWidth(int32_t slot) {
  return GuiFrameWidth(GlobalSpriteAt(slot), 0);
}

// The texts of the two results by code -4 to 0; 0 for a code outside.
int32_t CwAttResultText(int8_t result, bool donation) {
  static constexpr int32_t kDonation[] = {1010180, 1060045, 1060087, 1060086, 1060089};
  static constexpr int32_t kApply[] = {1010180, 1060088, 1060083, 1051022, 1060090};
  if (result < -4 || result > 0) return 0;
  // Code -4 reads entry 0 and code 0 reads entry 4; a donation result of -2 reads entry 2, text
  // 1060087.
  return (donation ? kDonation : kApply)[result + 4];
}

}  // namespace

std::span<const GuiSpriteFile> CwAttRanking::SpriteFiles() {
  return kCwAttSprites;
}

void CwAttRanking::LoadSprites() {
  LoadGuiSpriteFiles(SpriteFiles());
}

void CwAttRanking::BuildDialog() {
  // A second call must do nothing, or the controls and the dialog's place in the manager's list
  // would be added twice.
  if (built) return;
  built = true;
  CGUIDialog& d = dialog;
  BeginDialog(d, kDialogId, GlobalSpriteAt(1055));
  d.captionHeight = 20;
  d.CenterOnScreen(0, 0);
  const int32_t w = d.width;
  const int32_t h = d.height;
  // The tabs are stacked by the first sprite's height: at 40 they start at 110, 150 and 189, the
  // third one pixel above even spacing.
  const int32_t tab = GuiFrameHeight(GlobalSpriteAt(1056), 0);
  d.AddRadioButton(71988, 0, 22, 110, GlobalSpriteAt(1056), 0, 1, 0, nullptr);
  d.AddRadioButton(71989, 0, 22, 110 + tab, GlobalSpriteAt(1057), 0, 1, 0, nullptr);
  d.AddRadioButton(71990, 0, 22, 2 * tab + 109, GlobalSpriteAt(1058), 0, 1, 0, nullptr);
  CGUIListControl* list = nullptr;
  if (d.AddListControl(kCwAttList, 88, 119, 526, 360, 10, nullptr, 0, 0, &list) &&
      list != nullptr) {
    const int32_t widths[] = {85, 80, 54, 100, 108, 105};
    for (int32_t c = 0; c < 6; ++c) list->SetColumnWidth(c, widths[c]);
    list->scrollBarWidth = 16;
    list->border = 10;
    list->rowHeight = 33;
    list->margin = 0;
    list->fixed = 1;
    list->UpdateRects();
    // Hidden until OnRankingList has filled the list and shows it.
    list->visible = 0;
  }
  const int32_t s = CwAttFrameWidth(1061);
  // The columns step by the frame width s of sprite 1061 plus small gaps. With s = 40 they start
  // at 247, 289, 329, 371 and 411, and the second row at y = 380. Only two rows exist: every index
  // from 5 on gets the second y.
  const int32_t xs[] = {247, s + 249, 2 * s + 249, 3 * s + 251, 4 * s + 251};
  for (int32_t i = 0; i < kSlotCount; ++i) {
    CGUISlot* slot = nullptr;
    const int32_t y = i < 5 ? 338 : s + 340;
    if (d.AddSlot(kFirstSlot + static_cast<uint32_t>(i), xs[i % 5], y, 0, 32, 32, 1, &slot) &&
        slot != nullptr)
      slot->visible = 0;
  }
  d.AddButton(kCwAttDonateButton, w / 2 - CwAttFrameWidth(1059) / 2 + 27, h - 126,
              GlobalSpriteAt(1059), 0, 1, nullptr);
  // Lies in the donate button's place, centred by its own width; the tab methods never show both.
  d.AddButton(kCwAttApplyButton, w / 2 - CwAttFrameWidth(1060) / 2 + 27, h - 126,
              GlobalSpriteAt(1060), 0, 1, nullptr);
  d.AddButton(72008, w / 2 - CwAttFrameWidth(981) / 2 + 4, h - 39, GlobalSpriteAt(981), 0, 1,
              nullptr);
  d.AddButton(72009, w - CwAttFrameWidth(239) - 10, 15, GlobalSpriteAt(239), 0, 1, nullptr);
  d.Refresh();
  GUIManager.dialogList.Add(&d);
  // A change of screen resolution centres it again.
  RelayoutDialogSlots[kRelayoutCwAttRanking] = &d;
}

void CwAttRanking::Open(uint8_t show) {
  dialog.SetVisible(show);
  if (show != 1) return;
  // Has to come before ShowRankingTab, which sends the request. Setting it here also lets a
  // reopened window ask again when an earlier request got no answer.
  RankingRequestAllowed = 1;
  ShowRankingTab();
  // ShowRankingTab leaves the radio buttons alone, so the first tab is checked here to match what
  // is shown.
  if (CGUIRadioButton* r = dialog.GetRadioButton(71988)) r->SetChecked(1, 1, 0);
  dialog.CenterOnScreen(0, 0);
  dialog.OnFocusIn();
}

void CwAttRanking::SetShown(uint32_t id, uint8_t shown) {
  if (CGUIControl* c = dialog.GetControlById(id)) c->visible = shown;
}

// Each tab method calls this, so items laid in the donation slots do not survive a change of tab.
void CwAttRanking::EmptySlots() {
  for (int32_t i = 0; i < kSlotCount; ++i)
    if (CGUISlot* s = dialog.GetSlot(kFirstSlot + static_cast<uint32_t>(i)))
      s->SetContent(-1, -1, -1);
}

// Old rows are removed before the request, so outdated ranks are not seen while the answer is
// under way. If a request is already pending no second one is sent, and its answer fills the list.
void CwAttRanking::ShowRankingTab() {
  if (CGUIListControl* list = dialog.GetListControl(kCwAttList)) {
    list->visible = 0;
    list->RemoveAllRows();
  }
  SetShown(kCwAttDonateButton, 0);
  SetShown(kCwAttApplyButton, 0);
  for (int32_t i = 0; i < kSlotCount; ++i) SetShown(kFirstSlot + static_cast<uint32_t>(i), 0);
  EmptySlots();
  RequestRanking();
}

void CwAttRanking::ShowDonateTab() {
  SetShown(kCwAttList, 0);
  SetShown(kCwAttDonateButton, 1);
  SetShown(kCwAttApplyButton, 0);
  for (int32_t i = 0; i < kSlotCount; ++i) SetShown(kFirstSlot + static_cast<uint32_t>(i), 1);
  EmptySlots();
}

void CwAttRanking::ShowApplyTab() {
  SetShown(kCwAttList, 0);
  SetShown(kCwAttDonateButton, 0);
  SetShown(kCwAttApplyButton, 1);
  for (int32_t i = 0; i < kSlotCount; ++i) SetShown(kFirstSlot + static_cast<uint32_t>(i), 0);
  EmptySlots();
}

// Allows one request at a time: the flag falls with the send and rises again with an accepted list
// or the next Open(1).
void CwAttRanking::RequestRanking() {
  if (RankingRequestAllowed == 0) return;
  auto m = NewUnnumberedFieldMessage<12>(860);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  RankingRequestAllowed = 0;
}

bool CwAttRanking::SendDonation() {
  auto m = NewUnnumberedFieldMessage<24>(858);
  // One byte per slot follows the 12-byte header, and 0xFF marks a slot left empty. With only the
  // third slot filled, from source index 7, byte 14 becomes 7 and the others stay 0xFF.
  std::memset(m.data() + 12, 0xFF, kSlotCount);
  bool any = false;
  for (int32_t i = 0; i < kSlotCount; ++i) {
    const CGUISlot* s = dialog.GetSlot(kFirstSlot + static_cast<uint32_t>(i));
    if (s == nullptr) break;
    if (s->ContentId >= 1) {
      m[12 + static_cast<size_t>(i)] = static_cast<uint8_t>(s->SourceIndex & 0xFF);
      any = true;
    }
  }
  // With nothing to give no message leaves, and the false result lets the caller tell the player.
  if (!any) return false;
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  return true;
}

void CwAttRanking::HideDonateButton() {
  SetShown(kCwAttDonateButton, 0);
}

void CwAttRanking::SendApply() {
  auto m = NewUnnumberedFieldMessage<12>(856);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  SetShown(kCwAttApplyButton, 0);
}

void CwAttRanking::OnApplyResult(const uint8_t* record, size_t size) {
  if (record == nullptr || size < 13) return;
  // The code is the signed byte after the header: 0xFE is -2 and shows 1060083. A code outside the
  // table shows no box.
  if (const int32_t text = CwAttResultText(static_cast<int8_t>(record[12]), false))
    ShowTextBox(text);
  SetShown(kCwAttApplyButton, 1);
}

void CwAttRanking::OnDonationResult(const uint8_t* record, size_t size) {
  if (record == nullptr || size < 13) return;
  if (const int32_t text = CwAttResultText(static_cast<int8_t>(record[12]), true))
    ShowTextBox(text);
  // Sending leaves the slots filled; they are emptied here for every code, refusals included.
  EmptySlots();
  SetShown(kCwAttDonateButton, 1);
}

void CwAttRanking::OnRankingList(const uint8_t* record, size_t size) {
  if (record == nullptr || size < kCwAttListSize) return;
  CGUIListControl* list = dialog.GetListControl(kCwAttList);
  if (list == nullptr) return;
  list->RemoveAllRows();
  for (size_t i = 0; i < kCwAttEntries; ++i) {
    const uint8_t* e = record + 12 + i * kCwAttEntrySize;
    const auto rank = static_cast<int32_t>(GetLe32(e));
    // The first rank below 1 ends the list, so a shorter ranking still comes in a full-size record
    // and the entries behind that one are ignored.
    if (rank < 1) break;
    if (list->AddRow(FormatW(u"%d", rank), 0xFFFFFFE7u, 0, 1) < 0) break;
    const int32_t row = list->GetRowCount() - 1;
    // The extra byte stays zero, so a name that fills all 20 bytes is still terminated.
    char narrow[kCwAttNameBytes + 1] = {};
    std::memcpy(narrow, e + 4, kCwAttNameBytes);
    char16_t wide[kCwAttNameBytes + 1] = {};
    AnsiToWide(wide, narrow, ClientCodePage, kCwAttNameBytes + 1);
    list->SetCellText(row, 1, wide);
    list->SetCellText(row, 2, FormatW(u"%d", static_cast<int32_t>(GetLe32(e + 24))));
    list->SetCellText(row, 3, FormatW(u"%d", static_cast<int32_t>(GetLe32(e + 28))));
    list->SetCellText(row, 4, FormatW(u"%Id", static_cast<int32_t>(GetLe32(e + 32))));
    const LocalTime t = LocalTimeFromUnix(static_cast<int32_t>(GetLe32(e + 36)));
    list->SetCellText(row, 5, FormatW(StringText(1046025), t.month, t.day, t.hour));
  }
  list->UpdateRects();
  list->visible = 1;
  RankingRequestAllowed = 1;
}

// Null before CreateCwAttRanking and after ReleaseCwAttRanking, so callers have to test it.
CwAttRanking* TheCwAttRanking() {
  return CwAttSlot().get();
}

// Returns the existing window when there is one. The dialog has no controls until
// BuildCwAttRankingDialog runs.
CwAttRanking& CreateCwAttRanking() {
  auto& slot = CwAttSlot();
  if (!slot) slot = std::make_unique<CwAttRanking>();
  return *slot;
}

void BuildCwAttRankingDialog() {
  CwAttRanking* window = TheCwAttRanking();
  if (window == nullptr || window->built) return;
  window->LoadSprites();
  window->BuildDialog();
}

void ReleaseCwAttRanking() {
  auto& slot = CwAttSlot();
  if (slot) {
    // The manager's list and the relayout slots hold plain pointers to a dialog that lives inside
    // the window, so both must let go of it before the reset deletes it.
    GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&slot->dialog));
    ForgetRelayoutDialog(&slot->dialog);
  }
  slot.reset();
}

}  // namespace vaelmoor
