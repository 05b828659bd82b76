// Small stage actions: a buff cancelled from its icon, the area search of the world map and
// the follow window's toggle.

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "field/field_server.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "stage/my_stage.h"
#include "stage/world_map_records_port.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// Buffs the bar cannot cancel.
constexpr std::array<int32_t, 13> kFixedBuffs = {10410, 10311, 13310, 13411, 11311, 14310, 11410,
                                                 14401, 14411, 13104, 14104, 13105, 14105};

struct SkillPlace {
  int32_t tab = -1;
  int32_t index = -1;
};

// The own skill lists in the order the cancel searches them; the last list holding the skill
// wins.
SkillPlace FindInLists(MyInfoState& own, int32_t id) {
  const std::pair<int32_t, std::span<SkillData>> lists[] = {
      {0, own.skillTab0}, {1, own.skillTab1},   {2, own.skillTab2},   {3, own.skillTab3},
      {4, own.skillTab4}, {11, own.skillTab11}, {12, own.skillTab12}, {5, own.skillTab5},
      {6, own.skillTab6}, {7, own.skillTab7},   {8, own.skillTab8},   {10, own.skillTab10}};
  SkillPlace found;
  for (const auto& [tab, list] : lists) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].id != id) continue;
      found = {tab, static_cast<int32_t>(i)};
      break;
    }
  }
  return found;
}

}  // namespace

void MyStage::CancelBuffByIcon(int32_t skillId) {
  if (skillId < 0) return;
  if (std::find(kFixedBuffs.begin(), kFixedBuffs.end(), skillId) != kFixedBuffs.end()) return;
  const SkillEntry* skill = GetSkillTable().Find(skillId);
  if (skill == nullptr || g_pMyInfoState == nullptr) return;
  const SkillPlace place = FindInLists(*g_pMyInfoState, skillId);
  if (place.tab < 0) return;
  int32_t position = place.index;
  if (place.tab == 10 && skillId != 33510) ++position;
  if (skillId == 32204 || skillId == 31204) {
    GetFieldServer().SendMsg406(static_cast<uint32_t>(place.tab), static_cast<uint32_t>(position));
  } else {
    GetFieldServer().SendMsg118(static_cast<uint8_t>(place.tab), static_cast<uint8_t>(position),
                                static_cast<uint8_t>(g_pMyInfoState->GetSkillLevel(skillId)),
                                skill->value8, 0, 0);
  }
  RemoveBuffIcon(skillId);
}

void MyStage::SearchWorldMapNames(std::u16string_view text) {
  CGUIDialog* window = FindDialog(24337);
  if (window == nullptr) return;
  auto* list = dynamic_cast<CGUIListControl*>(window->GetControl(24342, kGuiListControl));
  if (list == nullptr) return;
  list->RemoveAllRows();
  WorldMapRecordsPort& records = GetWorldMapRecordsPort();
  for (int32_t i = 0, n = records.RecordCount(); i < n; ++i) {
    const WorldMapRecord* r = records.GetRecord(i);
    if (r == nullptr) continue;
    for (const std::vector<std::u16string>* names : {&r->Npcs, &r->MoreNpcs}) {
      for (const std::u16string& name : *names) {
        if (name.find(text) == std::u16string::npos) continue;
        if (list->AddRow(name, 0xFF32FF32u, 0, 0) < 0) continue;
        list->SetCellText(list->GetRowCount() - 1, 1, r->Name);
      }
    }
  }
  list->UpdateRects();
  if (list->GetRow(0) == nullptr)
    ShowSystemMessage(StringText(160101), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void MyStage::ToggleFollowWindow() {
  CGUIDialog* window = FindDialog(37770);
  if (window == nullptr) return;
  window->SetVisible(window->visible != 0 ? 0 : 1);
  CGUIDialog::ClearFocus();
  if (window->visible == 0) return;
  if (auto* caption = dynamic_cast<CGUIStatic*>(window->GetControl(37772, kGuiStatic)))
    caption->SetText(StringText(1015499));
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != window) top->OnFocusOut();
  window->focus = 1;
  if (auto* box = dynamic_cast<CGUIIMEEditBox*>(window->GetControl(37771, kGuiIMEEditBox))) {
    box->buffer.Clear();
    window->RequestFocus(box);
    box->OnFocusIn();
  }
}

}  // namespace vaelmoor
