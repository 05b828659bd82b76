// Small stage actions: the special stage's notices, a buff cancelled from its icon, the area
// search of the world map, the follow window's toggle, the minimap's pop-ups kept in place and
// player names cycled into the message window.

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/app_globals.h"
#include "field/field_server.h"
#include "field/peer_slots.h"
#include "field/world_map_port.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/minimap_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/war_result_panic_ids.h"
#include "objects/player_object.h"
#include "stage/minimap_layout_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_frame_event_port.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Buffs the bar cannot cancel.
constexpr std::array<int32_t, 13> kFixedBuffs = {10410, 10311, 13310, 13411, 11311, 14310, 11410,
                                                 14401, 14411, 13104, 14104, 13105, 14105};

// A tab of -1 means the skill was not found; index counts from 0 within its list.
struct SkillPlace {
  int32_t tab = -1;
  int32_t index = -1;
};

// The own skill lists in the order the cancel searches them; the last list holding the skill
// wins.
SkillPlace FindInLists(MyInfoState& own, int32_t id) {
  // The order decides ties: lists 11 and 12 come before 5, so a skill held in both 11 and 5 is
  // reported in 5. List 10 comes last and beats the rest.
  const std::pair<int32_t, std::span<SkillData>> lists[] = {
      {0, own.Skills().skillTab0},   {1, own.Skills().skillTab1}, {2, own.Skills().skillTab2},
      {3, own.Skills().skillTab3},   {4, own.Skills().skillTab4}, {11, own.Skills().skillTab11},
      {12, own.Skills().skillTab12}, {5, own.Skills().skillTab5}, {6, own.Skills().skillTab6},
      {7, own.Skills().skillTab7},   {8, own.Skills().skillTab8}, {10, own.Skills().skillTab10}};
  SkillPlace found;
  for (const auto& [tab, list] : lists) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].id != id) continue;
      found = {tab, static_cast<int32_t>(i)};
      // Leaves just the inner loop: the first match within a list counts, but later lists are
      // still searched and may replace it.
      break;
    }
  }
  return found;
}

// The right and bottom edges lie outside: a dialog at x 100 with width 50 holds 100 to 149.
bool Contains(const CGUIDialog& d, int32_t x, int32_t y) {
  return x >= d.x && x < d.x + d.width && y >= d.y && y < d.y + d.height;
}

// Merges the missing and the hidden dialog into null, so callers need one test.
CGUIDialog* ShownDialog(uint32_t id) {
  CGUIDialog* d = FindDialog(id);
  return d != nullptr && d->visible != 0 ? d : nullptr;
}

// The top dialog loses its focus and the pop-up takes it, unless it is on top already.
void BringForward(CGUIDialog& popup) {
  CGUIDialog* top = GUIManager.TopDialog();
  // Repeated calls with the mouse resting on the same pop-up end here, so its focus is not set
  // again.
  if (top == &popup) return;
  if (top != nullptr) top->OnFocusOut();
  popup.focus = 1;
}

// The order matters: UpdateMinimapPopups places the first of these that is shown.
constexpr uint32_t kAreaPopups[] = {kMinimapFriendListDialogId, kMinimapGuildListDialogId,
                                    kMinimapAreaListDialogId};
constexpr uint32_t kSidePopups[] = {kMinimapFriendMenuDialogId, kMinimapAreaMenuDialogId};

}  // namespace

// The special stage's guide belongs to the events; without it the notice goes nowhere.
void NotifySpecialStage(MyStage& stage, int32_t kind, int32_t value) {
  GetStageFrameEventPort().NotifyTutorialGuide(kind, value);
}

// Checks the skill, finds its place in the own lists, sends the request and removes the icon at
// once without waiting for an answer. Negative ids, fixed buffs, unknown skills and skills the
// player does not hold end without a message.
void CancelBuffByIcon(MyStage& stage, int32_t skillId) {
  if (skillId < 0) return;
  if (std::find(kFixedBuffs.begin(), kFixedBuffs.end(), skillId) != kFixedBuffs.end()) return;
  const SkillEntry* skill = GetSkillTable().Find(skillId);
  if (skill == nullptr || g_pMyInfoState == nullptr) return;
  const SkillPlace place = FindInLists(*g_pMyInfoState, skillId);
  if (place.tab < 0) return;
  int32_t position = place.index;
  // Positions in list 10 are sent one higher than the index, so index 3 goes out as 4. Skill 33510
  // is the exception and keeps its index.
  if (place.tab == 10 && skillId != 33510) ++position;
  // These two skills use message 406, which carries just the place. The other skills use 118,
  // which adds the skill level and a value from the skill table and packs tab, position and level
  // into one byte each.
  if (skillId == 32204 || skillId == 31204) {
    GetFieldServer().SendMsg406(static_cast<uint32_t>(place.tab), static_cast<uint32_t>(position));
  } else {
    GetFieldServer().SendMsg118(static_cast<uint8_t>(place.tab), static_cast<uint8_t>(position),
                                static_cast<uint8_t>(g_pMyInfoState->GetSkillLevel(skillId)),
                                skill->value8, 0, 0);
  }
  RemoveBuffIcon(stage, skillId);
}

// Adds one row per matching name, so a name listed on two maps gives two rows. The comparison is
// case-sensitive, and an empty text matches every name.
void SearchWorldMapNames(MyStage& stage, std::u16string_view text) {
  CGUIDialog* window = FindDialog(kNpcSearchDialogId);
  if (window == nullptr) return;
  auto* list =
      dynamic_cast<CGUIListControl*>(window->GetControl(kNpcSearchResultList, kGuiListControl));
  if (list == nullptr) return;
  list->RemoveAllRows();
  WorldMapPort& records = GetWorldMapPort();
  for (int32_t i = 0, n = records.RecordCount(); i < n; ++i) {
    const WorldMapRecord* r = records.GetRecord(i);
    if (r == nullptr) continue;
    for (const std::vector<std::u16string>* names : {&r->Npcs, &r->MoreNpcs}) {
      for (const std::u16string& name : *names) {
        if (name.find(text) == std::u16string::npos) continue;
        // A refused row must be skipped, or the map name below would land in the row added before
        // it.
        if (list->AddRow(name, 0xFF32FF32u, 0, 0) < 0) continue;
        // The new row is the last one; column 1 takes the name of the map.
        list->SetCellText(list->GetRowCount() - 1, 1, r->Name);
      }
    }
  }
  list->UpdateRects();
  // No first row means no name matched, which is told in a message box.
  if (list->GetRow(0) == nullptr)
    ShowSystemMessage(StringText(160101), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
}

// Opening also moves the keyboard focus into an emptied name box, so the player can type at once.
void ToggleFollowWindow(MyStage& stage) {
  CGUIDialog* window = FindDialog(kFollowingDialogId);
  if (window == nullptr) return;
  window->SetVisible(window->visible != 0 ? 0 : 1);
  // Focus is cleared on closing as well, so it does not stay in a hidden window.
  CGUIDialog::ClearFocus();
  if (window->visible == 0) return;
  if (auto* caption = dynamic_cast<CGUIStatic*>(window->GetControl(kFollowingLabel, kGuiStatic)))
    caption->SetText(StringText(1015499));
  // The former top dialog must give up its focus before this window takes it.
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != window) top->OnFocusOut();
  window->focus = 1;
  if (auto* box =
          dynamic_cast<CGUIIMEEditBox*>(window->GetControl(kFollowingNameEdit, kGuiIMEEditBox))) {
    box->buffer.Clear();
    window->RequestFocus(box);
    box->OnFocusIn();
  }
}

// Works in three steps: close the area pop-ups the mouse has left, put the shown one in its place
// beside the minimap, and in size mode 2 bring the pop-up under the mouse to the front.
void UpdateMinimapPopups(MyStage& stage) {
  CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  if (minimap == nullptr) return;
  const int32_t mx = MouseX.load();
  const int32_t my = MouseY.load();
  const CGUIControl* button = minimap->GetControlById(kMinimapAreaTab);
  // The mouse on the tab button keeps the pop-ups open, as it is outside them at that moment.
  const bool onButton = button != nullptr && button->ContainsPoint(mx, my);
  std::vector<CGUIDialog*> left;
  for (uint32_t id : kAreaPopups)
    if (CGUIDialog* popup = ShownDialog(id); popup != nullptr && !Contains(*popup, mx, my))
      left.push_back(popup);
  // Leaving one area pop-up also closes both side menus.
  if (!onButton && !left.empty()) {
    for (CGUIDialog* popup : left) popup->SetVisible(0);
    for (uint32_t id : kSidePopups)
      if (CGUIDialog* popup = FindDialog(id)) popup->SetVisible(0);
    return;
  }
  CGUIDialog* first = nullptr;
  for (uint32_t id : kAreaPopups) {
    first = ShownDialog(id);
    if (first != nullptr) break;
  }
  if (first == nullptr) return;
  MinimapLayoutPort& layout = GetMinimapLayoutPort();
  const int32_t mode = layout.SizeMode();
  int32_t w = 0, h = 0;
  if (layout.FrameSize(mode, w, h)) {
    // The right edges line up: a minimap at x 800 with frame width 200 and a pop-up 150 wide give
    // x 850. In mode 2 the pop-up's bottom sits 20 above the frame's bottom; in other modes it
    // starts right below the frame.
    const int32_t x = minimap->x + w - first->width;
    const int32_t y = mode == 2 ? minimap->y + h - first->height - 20 : minimap->y + h;
    // Moves and refreshes on a real change of place, so a resting minimap costs nothing here.
    if (x != first->x || y != first->y) {
      first->SetLocation(x, y);
      first->Refresh();
    }
  }
  if (mode != 2) return;
  // Side menus win over area pop-ups where they overlap: with the mouse on a side menu, no area
  // pop-up is brought forward.
  bool onSide = false;
  for (uint32_t id : kSidePopups)
    if (const CGUIDialog* side = ShownDialog(id); side != nullptr && Contains(*side, mx, my))
      onSide = true;
  for (uint32_t id : kAreaPopups)
    if (CGUIDialog* popup = ShownDialog(id);
        popup != nullptr && !onSide && Contains(*popup, mx, my))
      BringForward(*popup);
  for (uint32_t id : kSidePopups)
    if (CGUIDialog* side = ShownDialog(id); side != nullptr && Contains(*side, mx, my))
      BringForward(*side);
}

// Advances one step per call. The first call takes a snapshot of the player ids, the second shows
// entry 0, the third entry 1, and so on. The call that meets the end sets the counter back to 0,
// so the one after it takes a new snapshot.
void CyclePlayerNames(MyStage& stage) {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  ++stage.WorldData().NameCycleCounter;
  CGUIIMEEditBox* box = nullptr;
  if (CGUIDialog* window = FindDialog(kPanicMessageDialogId))
    box = dynamic_cast<CGUIIMEEditBox*>(window->GetControl(kPanicMessageEdit, kGuiIMEEditBox));
  // Cleared on each step, so the snapshot call and the closing call leave the box empty.
  if (box != nullptr) box->buffer.Clear();
  if (stage.WorldData().NameCycleCounter < 2) {
    for (int32_t i = 0; i < kPlayerSlots; ++i) {
      const jObject_Player& p = g_pProject->players[i];
      // Slots without a valid peer are stored as 0, which the check below reads as the end.
      stage.WorldData().NameCycleSlots[static_cast<size_t>(i)] =
          p.inUse != 0 && IsPeerIndex(p.GetServerId()) ? p.GetServerId() : 0;
    }
    return;
  }
  const int32_t entry = stage.WorldData().NameCycleCounter - 2;
  // The end of the snapshot starts the cycle again.
  if (entry >= kPlayerSlots || stage.WorldData().NameCycleSlots[static_cast<size_t>(entry)] <= 0) {
    stage.WorldData().NameCycleCounter = 0;
    return;
  }
  // The snapshot holds ids, not names; the name is looked up now. The id was tested with
  // IsPeerIndex when it was stored, which makes it usable as an index.
  const std::u16string& name =
      PeerSlots()[static_cast<size_t>(stage.WorldData().NameCycleSlots[entry])].name;
  // At most 40 UTF-16 units; a shorter or empty name passes unchanged.
  const std::u16string shown = name.substr(0, 40);
  if (box != nullptr) box->buffer.SetText(shown.c_str(), static_cast<int32_t>(shown.size()));
}

}  // namespace vaelmoor
