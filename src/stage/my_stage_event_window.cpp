/*
 * Fills and lays out one event dialog, whose tab buttons and picture panels are chosen by a table
 * of event records. The active record at place 1 names the tab that comes first, and the message
 * handlers compare it with their own tab to decide whether to act unasked. Otherwise a handler
 * acts only when its tab-open flag in the shared StageState is set. Values read from a message are
 * kept in StageState as well as shown, and the donation panel is drawn from StageState and the
 * inventory alone.
 */
#include "stage/my_stage_event_window.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/screen_size.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "stage/gui_dispatch_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_flash_scenes.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_limits.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kWindow = kEventIntegrationDialogId;
// Records with a place above this get no tab button, even when they are active.
constexpr int32_t kLastPlace = 13;

// Pairs a tab button with the picture it brings up, so that the button id in a table record is
// enough to find the panel.
struct EventPanel {
  uint32_t button;
  uint32_t panel;
};
constexpr EventPanel kPanels[] = {{kEventAttendanceTab, kEventAttendancePicture},
                                  {kEventComebackTab, kEventComebackPicture},
                                  {kEventSpecialAttendanceTab, kEventSpecialAttendancePicture},
                                  {kEventDonationTab, kEventDonationPicture},
                                  {kEventBingoTab, kEventBingoPicture}};

// The position in this list matters: it picks the reward cell to fill and is the index used to
// test whether the next reward is reached.
constexpr std::array<int32_t, 7> kAttendanceDayCounts = {1, 2, 3, 5, 7, 15, 30};

// Reads a little-endian field at a byte offset. A null message or one too short for all four bytes
// gives 0, so callers can't tell a missing field from a zero one.
uint32_t EventU32(const uint8_t* m, size_t size, size_t at) {
  return m != nullptr && at + 4 <= size ? GetLe32(m + at) : 0;
}
int32_t EventI32(const uint8_t* m, size_t size, size_t at) {
  return static_cast<int32_t>(EventU32(m, size, at));
}

// The button of the event at place 1 when it is active; 0 otherwise.
uint32_t FirstEventButton() {
  // Without the table the result is 0, which the handlers then compare with their own tab id.
  if (!g_pInterGrationEventUIInfoTbl) return 0;
  for (const auto& [key, r] : g_pInterGrationEventUIInfoTbl->Records()) {
    if (r->nID == 1 && r->cells04[0] != 0) return r->value;
  }
  return 0;
}

// Matches on reward set and day count together. Null means the set has no reward for that day, and
// the caller then empties the cell.
const TB_ATTENDANCEREWARD* FindAttendanceReward(MyStage& stage, int32_t set, int32_t days) {
  for (const auto& [key, r] : CreateAndLoad(stage.Events().AttendanceRewards).Records())
    if (r->rewardSet == set && r->dayCount == days) return r;
  return nullptr;
}

void SetEventText(CGUIDialog& d, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(text.c_str());
}

// Only ever shows the button: with a nonzero claimed value it is left as it was, not hidden.
void ShowPointButton(CGUIDialog* d, uint32_t claimed) {
  if (d == nullptr || claimed != 0) return;
  if (CGUIButton* b = d->GetButton(kEventAttendButton)) b->visible = 1;
}

}  // namespace

void OpenCenteredDialog() {
  CGUIDialog* d = FindDialog(kWindow);
  if (d == nullptr) return;
  d->SetVisible(1);
  // Centred across, but 50 pixels above the middle: an 800x600 dialog on a 1024x768 screen lands
  // at 112, 34.
  d->SetLocation(GetScreenWidth() / 2 - d->width / 2, GetScreenHeight() / 2 - d->height / 2 - 50);
  d->UpdateRect();
  if (!g_pInterGrationEventUIInfoTbl) return;
  // Tab buttons stack downward in table order, not by place number.
  int32_t y = 74;
  for (const auto& [key, r] : g_pInterGrationEventUIInfoTbl->Records()) {
    if (r->cells04[0] == 0 || r->nID > kLastPlace) continue;
    const uint32_t button_id = r->value;
    // Only the event at place 1 gets its panel shown and its button pressed; the other active
    // events get just a button.
    if (r->nID == 1) {
      for (const EventPanel& p : kPanels) {
        if (p.button != button_id) continue;
        if (CGUIControl* panel = d->GetStatic(p.panel)) {
          panel->visible = 1;
          panel->SetX(161);
          panel->SetY(47);
        }
        d->Refresh();
      }
    }
    CGUIButton* button = d->GetButton(button_id);
    if (button == nullptr) continue;
    button->visible = 1;
    button->SetY(y);
    if (r->nID == 1) button->pressed = 1;
    d->Refresh();
    // Reached only for a button that was found and shown, so skipped records leave no gap: three
    // buttons stand at 74, 116 and 158.
    y += 42;
  }
}

namespace {

int32_t DonateStoneItemId() {
  const auto& records = CreateAndLoad(g_pDonateStoneEventInfoTbl).Records();
  // The last record in table order supplies the stone; an empty table gives 0, which the count
  // below treats as no stone.
  if (records.empty()) return 0;
  // The stone's item id stands at byte 5 of the record.
  const uint8_t* cells = records.rbegin()->second->cells04;
  return static_cast<int32_t>(GetLe32(cells + 1));
}

// Adds up the stacks of the stone in its own pocket, so stacks of 30 and 12 give 42. Pockets other
// than 3 and 4 count as none held.
int32_t HeldDonateStones() {
  const int32_t stone = DonateStoneItemId();
  if (stone == 0 || g_pMyInfoState == nullptr) return 0;
  const int32_t pocket = GetItemPocket(stone, 1);
  if (pocket != 3 && pocket != 4) return 0;
  int32_t held = 0;
  const int32_t slots = std::min(GetPocketSlotCount(pocket), kPocketSlots);
  for (int32_t slot = 0; slot < slots; ++slot) {
    const ItemData* item = g_pMyInfoState->ItemAt(pocket, slot);
    if (item != nullptr && item->itemId == stone) held += item->Count;
  }
  return held;
}

}  // namespace

// Does nothing while the window or its donation picture is hidden, so the gauge width in
// StageState is refreshed only when the panel is on view.
void UpdateDonateStonePanel(MyStage&) {
  CGUIDialog* d = FindDialog(kWindow);
  if (d == nullptr || d->visible == 0) return;
  const CGUIStatic* panel = d->GetStatic(kEventDonationPicture);
  if (panel == nullptr || panel->visible == 0) return;
  StageState& s = GetStageState();
  SetEventText(*d, kEventDonationCount, FormatW(u"%d", HeldDonateStones()));
  // Month and day as numbers: a month below 10 has one digit only.
  SetEventText(*d, kEventDonationDate,
               FormatW(StringText(1140505), s.DonateStoneDate / 100, s.DonateStoneDate % 100));
  // Progress runs to 300 over a 550 wide gauge: 150 gives 275.
  s.DonateStoneGaugeWidth = s.DonateStoneProgress / 300.0f * 550.0f;
  CGUIStatic* percent = d->GetStatic(kEventDonationProgress);
  if (percent == nullptr) return;
  const float p = s.DonateStoneProgress;
  if (p >= 300.0f) {
    percent->visible = 0;
    return;
  }
  // The gauge has three stretches of 100, and the text shows the percentage within the current
  // one, placed beside it. Progress 250 reads 50.00% at half the width plus 260, while exactly 100
  // still reads 100.00% on the first stretch.
  const int32_t half_w = d->width / 2;
  float shown = p;
  int32_t x = half_w - 110;
  if (p > 200.0f) {
    shown = p - 200.0f;
    x = half_w + 260;
  } else if (p > 100.0f) {
    shown = p - 100.0f;
    x = half_w + 80;
  }
  percent->SetTextNoResize(FormatW(u"%.2f%%", static_cast<double>(shown)).c_str());
  percent->SetX(x);
  percent->SetY(d->height / 2 + 185);
}

void OnEventRankingList(MyStage& stage, const uint8_t* message, size_t size) {
  // A list that arrives while a flash scene plays is dropped whole; nothing of it is stored for
  // later.
  if (IsFlashPlaying(stage) != 0) return;
  StageState& s = GetStageState();
  const bool first = FirstEventButton() == kEventAttendanceTab;
  // Pass 0 opens the window when this tab is first, pass 1 refills it when the tab is already
  // open. Both can run for one message, so the list is emptied before each fill to avoid doubled
  // cells.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 0 && !first) continue;
    if (pass == 1 && s.EventRankingTabOpen == 0) continue;
    if (pass == 0) {
      GetGuiDispatchPort().FillItemListControls();
      OpenCenteredDialog();
    }
    CGUIDialog* d = FindDialog(kWindow);
    if (d == nullptr) continue;
    d->RemoveNonFixedControls();
    auto* list = dynamic_cast<CGUIListBoxMCol*>(d->GetControlById(kEventCalendar));
    s.EventRankingValue = EventU32(message, size, 1468);
    if (list == nullptr) continue;
    list->RemoveAllItemsF();
    for (size_t i = 0; i < 28; ++i) {
      // 28 entries of 52 bytes start at byte 12 and end at 1468, exactly where the ranking value
      // is read. A short message ends the loop at the first incomplete entry, and entries whose
      // second word isn't positive are left out.
      const size_t at = 12 + 52 * i;
      if (message == nullptr || at + 52 > size) break;
      if (static_cast<int32_t>(GetLe32(message + at + 4)) > 0)
        list->AddCalendarCell(0, message + at);
    }
    list->scrollBar.SetPosition(0);
    list->scrollBar.Cap();
    list->scrollBar.SetTrackRange(0, 4);
    list->visible = 1;
    d->Refresh();
  }
}

void OnAttendanceState(MyStage& stage, const uint8_t* message, size_t size) {
  StageState& s = GetStageState();
  // Stored before either pass is considered, so the set is kept even when the tab is neither first
  // nor open.
  s.AttendanceRewardSet = EventI32(message, size, 12);
  const bool first = FirstEventButton() == kEventComebackTab;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 0 && !first) continue;
    if (pass == 1 && s.AttendanceTabOpen == 0) continue;
    // A set below 1 means no running attendance. Clearing the tab-open flag here also makes pass 1
    // skip if pass 0 came this way.
    if (s.AttendanceRewardSet < 1) {
      s.AttendanceClaimed = s.AttendanceDays = s.AttendanceRewardSet = 0;
      s.AttendanceShown = 0;
      s.AttendanceTabOpen = 0;
      continue;
    }
    CGUIDialog* d = FindDialog(kWindow);
    for (size_t i = 0; i < kAttendanceDayCounts.size(); ++i) {
      CGUISlot* slot =
          d != nullptr ? d->GetSlot(kEventRewardCell1 + static_cast<uint32_t>(i)) : nullptr;
      if (slot == nullptr) continue;
      const TB_ATTENDANCEREWARD* r =
          FindAttendanceReward(stage, s.AttendanceRewardSet, kAttendanceDayCounts[i]);
      if (r != nullptr)
        slot->SetContentEx(static_cast<int32_t>(r->itemId), -1, -1, r->count);
      else
        slot->SetContentEx(-1, -1, -1, -1);
    }
    // Days and claimed state are stored before the dialog check, so they stay current even when
    // the window doesn't exist.
    s.AttendanceDays = EventI32(message, size, 16);
    s.AttendanceClaimed = EventI32(message, size, 20);
    s.AttendanceShown = 1;
    if (d == nullptr) continue;
    if (CGUIButton* claim = d->GetButton(kEventClaimButton)) {
      claim->visible = 0;
      // The claim button starts hidden and returns only if claimed is below the days attended and
      // the next entry is reached. With next at 3, five days are needed; with next at 1, the first
      // condition alone is enough. Past index 6 there is no further reward.
      const int32_t next = AttendanceDayIndex(static_cast<uint32_t>(s.AttendanceClaimed)) + 1;
      const bool reached =
          next <= 6 && s.AttendanceDays >= kAttendanceDayCounts[static_cast<size_t>(next)];
      if (s.AttendanceClaimed < s.AttendanceDays && (reached || next == 1)) claim->visible = 1;
    }
    // Blanked first so that a message without a positive end time doesn't leave an earlier date
    // standing.
    SetEventText(*d, kEventComebackDate, u"");
    if (const int32_t end = EventI32(message, size, 24); end > 0) {
      const LocalTime t = LocalTimeFromUnix(end);
      SetEventText(*d, kEventComebackDate, FormatW(StringText(1140428), t.year, t.month, t.day));
    }
  }
}

void OnEventPointState(MyStage& stage, const uint8_t* message, size_t size) {
  if (IsFlashPlaying(stage) != 0) return;
  StageState& s = GetStageState();
  const uint32_t claimed = EventU32(message, size, 16);
  // When this tab is first the window must be opened before the panel and button are touched,
  // since opening lays out the tabs.
  if (FirstEventButton() == kEventSpecialAttendanceTab) {
    GetGuiDispatchPort().FillItemListControls();
    OpenCenteredDialog();
    s.EventPointValue = EventU32(message, size, 12);
    CGUIDialog* d = FindDialog(kWindow);
    if (d != nullptr) {
      if (CGUIStatic* panel = d->GetStatic(kEventSpecialAttendancePicture)) {
        panel->visible = 1;
        panel->SetY(47);
      }
    }
    ShowPointButton(d, claimed);
  }
  // Runs on its own, so an open tab is updated even when another event holds place 1. If neither
  // case applies, the point value isn't stored.
  if (s.EventPointTabOpen != 0) {
    s.EventPointValue = EventU32(message, size, 12);
    ShowPointButton(FindDialog(kWindow), claimed);
  }
}

}  // namespace vaelmoor
