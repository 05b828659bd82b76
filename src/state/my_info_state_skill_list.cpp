/*
 * Unpacks the 708-byte message 115 into the skill records of each listed tab, then rebuilds the
 * skill windows from them. A table tells where each tab's data sits, and one loop walks it, noting
 * which tabs hold a positive id. In the normal form that note decides which tab buttons appear; in
 * the alternate form two fixed buttons are added instead. The loop also zeroes the skill value map
 * for the ids it meets, the same map that the setter and getter at the end work on.
 */
#include "core/client_log.h"
#include "gamedata/startup_data.h"
#include "gui/inventory_window_ids.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "state/player_form_port.h"
#include "state/skill_window_port.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// The last block read is tab 12's second levels, 698 + 10 = 708, so this one size check covers
// every offset in the table.
constexpr size_t kMsg115Size = 708;

// Where one tab sits in message 115: its ids (2 or 4 bytes each), levels and second levels
// (0: the tab has none), and the tab's radio button in skill window 1 (0: none).
struct Msg115Tab {
  int32_t tab;
  int32_t count;
  size_t ids;
  size_t idBytes;
  size_t levels;
  size_t levels2;
  uint32_t button;
  int32_t buttonY;
};

// The blocks of a tab follow one another: tab 1 has 20 two-byte ids at 52, levels at 52 + 40 = 92
// and second levels at 92 + 20 = 112.
constexpr Msg115Tab kMsg115Tabs[] = {
    {0, 10, 12, 2, 32, 42, kSkillTab0Radio, 43},
    {1, 20, 52, 2, 92, 112, kSkillTab1Radio, 71},
    {2, 10, 132, 2, 152, 162, kSkillTab2Radio, 99},
    {3, 20, 172, 4, 252, 272, kSkillTab3Radio, 127},
    {4, 10, 292, 4, 332, 342, kSkillTab4Radio, 155},
    {5, 10, 352, 4, 392, 0, 0, 0},
    {6, 10, 404, 4, 444, 0, 0, 0},
    {8, 10, 536, 4, 576, 0, 0, 0},
    {11, 10, 588, 4, 628, 638, kSkillTab11Radio, 183},
    {12, 10, 648, 4, 688, 698, kSkillTab12Radio, 211},
};
// Twenty 4-byte values for tab 1, 456 to 535, just before the ids of tab 8.
constexpr size_t kTabOneValues = 456;

// The message loop uses the result without a null check, so a tab added to the table needs a case
// here too. Tabs 7 and 10 have records but no table row, so message 115 leaves them alone.
SkillData* SkillListRecords(MyInfoState& s, int32_t tab) {
  switch (tab) {
    case 0:
      return s.Skills().skillTab0.data();
    case 1:
      return s.Skills().skillTab1.data();
    case 2:
      return s.Skills().skillTab2.data();
    case 3:
      return s.Skills().skillTab3.data();
    case 4:
      return s.Skills().skillTab4.data();
    case 5:
      return s.Skills().skillTab5.data();
    case 6:
      return s.Skills().skillTab6.data();
    case 7:
      return s.Skills().skillTab7.data();
    case 8:
      return s.Skills().skillTab8.data();
    case 10:
      return s.Skills().skillTab10.data();
    case 11:
      return s.Skills().skillTab11.data();
    case 12:
      return s.Skills().skillTab12.data();
    default:
      return nullptr;
  }
}

}  // namespace

void MyInfoState::OnSkillList(const uint8_t* message, size_t available) {
  if (loaded == 0 || message == nullptr) return;
  if (available < kMsg115Size) {
    g_ClientLog.WriteLine("skill list message of %d bytes refused",
                          static_cast<int32_t>(available));
    return;
  }
  SkillWindowPort& windows = GetSkillWindowPort();
  windows.SwitchOffActiveSkills();
  bool non_empty[13] = {};
  for (const Msg115Tab& t : kMsg115Tabs) {
    SkillData* records = SkillListRecords(*this, t.tab);
    for (int32_t i = 0; i < t.count; ++i) {
      const size_t at = static_cast<size_t>(i);
      const uint8_t* id_at = message + t.ids + at * t.idBytes;
      // The cast to int16_t keeps the sign of a two-byte id: 0xFFFF becomes -1 and does not count
      // as a skill in the tab.
      const int32_t id = t.idBytes == 2 ? static_cast<int16_t>(GetLe16(id_at))
                                        : static_cast<int32_t>(GetLe32(id_at));
      SkillData& record = records[i];
      Skills().skillValueMap[id] = 0;
      record.id = id;
      record.level = static_cast<int8_t>(message[t.levels + at]);
      if (t.levels2 != 0) record.level2 = message[t.levels2 + at];
      if (t.tab == 1)
        record.tabOneValue = static_cast<int32_t>(GetLe32(message + kTabOneValues + 4 * at));
      if (id > 0) non_empty[t.tab] = true;
    }
  }
  // A later match replaces an earlier one, and the tab 6 pass runs second, so a match there wins
  // over tab 0.
  for (const SkillData& record : Skills().skillTab0) {
    if (record.id >= 8 && record.id <= 10) {
      selectedSkillId() = record.id;
      windows.ShowSelectedSkillHud(record.id);
    }
  }
  for (const SkillData& record : Skills().skillTab6) {
    if (record.id == 8 || record.id == 9 || (record.id == 10 && Skills().altSkillLayout != 0)) {
      selectedSkillId() = record.id;
      windows.ShowSelectedSkillHud(record.id);
    }
  }
  windows.ClearSkillWindows();
  if (GetPlayerFormPort().AlternateForm()) {
    windows.AddTabButton(2, kSkillSoulTab6Button, 590, 49, true);
    windows.AddTabButton(2, kSkillSoulTab5Button, 590, 86, false);
    windows.SendRadioChanged(kSkillSoulTab6Button);
  } else {
    for (const Msg115Tab& t : kMsg115Tabs)
      if (t.button != 0 && non_empty[t.tab])
        windows.AddTabButton(1, t.button, 16, t.buttonY, t.tab == 0);
    if (non_empty[0]) windows.SendRadioChanged(kSkillTab0Radio);
  }
  windows.RefreshSkillSlots();
}

void MyInfoState::LoadRarOdaTable() {
  Skills().rarOdaTable.Load(TableFilePath(u"rarodaskill.etb").c_str());
  Skills().rarOdaTable.stateTexts = {StringText(1015193), StringText(1015194), StringText(1015195)};
}

bool MyInfoState::SetSkillMapValue(int32_t skillId, int32_t value) {
  Skills().skillValueMap[skillId] = value;
  return true;
}

// Uses find so that a lookup adds no entry: -1 means the id was never entered, while 0 is what the
// skill list stores.
int32_t MyInfoState::GetSkillMapValue(int32_t skillId) const {
  const auto it = Skills().skillValueMap.find(skillId);
  return it != Skills().skillValueMap.end() ? it->second : -1;
}

}  // namespace vaelmoor
