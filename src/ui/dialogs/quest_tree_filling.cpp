#include "ui/dialogs/quest_tree_filling.h"

#include "charselect/my_char_select.h"
#include "field/world_map_port.h"
#include "gamedata/quest_tables.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "platform/format.h"
#include "scripting/quest_progress.h"
#include "scripting/quest_table.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_quests.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/dialogs/text_boxes.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kJournalTree = kQuestJournalTree;
constexpr int32_t kFailedInsert = static_cast<int32_t>(0x80004005u);

CGUIListBoxTree* TreeQuestTree() {
  return dynamic_cast<CGUIListBoxTree*>(
      GetNpcQuestDialogs().QuestDialog.GetControl(kQuestTree, kGuiListBoxTree));
}

// The quest list record's fields by name.
struct QuestListEntryView {
  const QuestDialogRecord& r;
  uint8_t listed() const { return r.started; }
  uint8_t minLevel() const { return r.bytes[0]; }
  uint8_t maxLevel() const { return r.bytes[1]; }
  int8_t job() const { return static_cast<int8_t>(r.bytes[2]); }
  int8_t faction() const { return static_cast<int8_t>(r.bytes[3]); }
  int8_t factionLimit() const { return static_cast<int8_t>(r.bytes[4]); }
  int8_t transformer() const { return static_cast<int8_t>(r.bytes[5]); }
  int8_t sex() const { return static_cast<int8_t>(r.byteJ); }
  int16_t questNumber() const { return static_cast<int16_t>(r.words[0]); }
  int16_t prerequisite() const { return static_cast<int16_t>(r.words[1]); }
  int16_t prerequisiteState() const { return static_cast<int16_t>(r.words[2]); }
  int16_t category() const { return static_cast<int16_t>(r.words[3]); }
};

int32_t TreeListCount() {
  const QuestArrays& quests = GetQuestArrays();
  const auto stored = static_cast<int32_t>(quests.dialogList.size());
  return quests.dialogCount < stored ? quests.dialogCount : stored;
}

// The quest's progress state without making a record for it (0 when it has none).
uint8_t TreeQuestState(int32_t quest) {
  if (g_pMyInfoState == nullptr) return 0;
  const QuestProgressMap& records = g_pMyInfoState->Quests().m_QuestData;
  const auto it = records.find(quest);
  return it != records.end() ? it->second.state : 0;
}

// The level band of a lowest level: 1-10 band 0, 11-20 band 1, ...; 0 gives band 0 and levels
// above 200 the last band.
size_t TreeBandOf(int32_t level) {
  int32_t band = level / 10;
  if (level % 10 == 0) --band;
  if (band < 0) band = 0;
  return static_cast<size_t>(band > 19 ? 19 : band);
}

// The node a quest of `category` hangs under in `tab`, -1 when the category has none.
int32_t TreeCategoryNode(const QuestTreeTabNodes& nodes, int32_t category, int32_t needLevel) {
  if (category == 0) return nodes.bands[TreeBandOf(needLevel)];
  if (category >= 1 && category <= 5) return nodes.categories[static_cast<size_t>(category)];
  return -2;
}

void TreeShowFailedInsert(int32_t quest) {
  ShowReadyTextBox(FormatW(u"Fail Insert QuestData %s", QuestScriptText("getName", quest)));
}

// The fields the offer tests read, alike in the quest list records and the quest table.
struct OfferFields {
  uint8_t listed = 0, minLevel = 0, maxLevel = 0;
  int8_t job = 0, faction = 0, factionLimit = 0, transformer = 0, sex = 0;
  int16_t questNumber = 0, prerequisite = -1, prerequisiteState = -1;
};

// The quest table's fields by their meaning in the offer tests: they stand where the quest
// list record's stand.
OfferFields OfferFieldsOf(const QuestRecord& r) {
  return {r.listed,
          r.minLevel,
          r.maxLevel,
          static_cast<int8_t>(r.job1Req),
          r.factionReq,
          r.job2Req,
          r.transformerReq,
          r.sexReq,
          static_cast<int16_t>(r.questNumber),
          static_cast<int16_t>(r.value12),
          r.value14};
}

// The offer tests in their order; `index` is the record's place in its table.
bool IsOffered(const OfferFields& e, int32_t index) {
  if (g_pMyInfoState == nullptr) return false;
  if (index >= 745 && index <= 747 && GetMyCharSelect().GetServerIndex() != 5) return false;
  const OwnCharacter& me = g_pMyInfoState->Character();
  const int32_t level = me.level;
  const auto job = static_cast<int8_t>(me.job1);
  const auto faction = static_cast<int8_t>(me.faction);
  if (e.listed == 0) return false;
  if (level < e.minLevel || level > e.maxLevel) return false;
  if (e.job == 0 && job != 0) return false;
  if (e.job >= 1 && (job == 0 || (e.job != 21 && job != e.job))) return false;
  if (e.faction >= 0 && e.factionLimit <= 31 && faction != e.faction) return false;
  if (e.transformer >= 0 && me.transformer == 0) return false;
  if (e.sex > 0 && e.sex != static_cast<int8_t>(me.sex)) return false;
  if ((e.questNumber == 59 || e.questNumber == 63) && faction >= 0) return false;
  const int32_t q = e.questNumber + 1;
  if (q == 1100) GetQuestWindowState().Quest1100State = TreeQuestState(q);
  if (TreeQuestState(q) != 0) return false;
  const int16_t wanted = e.prerequisiteState;
  if (e.prerequisite != -1 && wanted >= 0 && wanted <= 2 &&
      TreeQuestState(e.prerequisite + 1) != wanted)
    return false;
  return true;
}

int32_t TableCount() {
  const int32_t count = GetQuestTable().count;
  return count < kQuestTableSlots ? count : kQuestTableSlots;
}

CGUIListBoxTree* JournalTree() {
  return dynamic_cast<CGUIListBoxTree*>(
      GetNpcQuestDialogs().QuestJournalDialog.GetControl(kJournalTree, kGuiListBoxTree));
}

// The quest table's group of a record: 1-23 an area group, 101-103 the special groups.
int16_t GroupOf(const QuestRecord& r) {
  return static_cast<int16_t>(r.category);
}

// The group node a journal tab hangs a quest of group `g` under: 101 and 102 have nodes 20 and
// 21, 103 is never listed (-2), other groups their own node; -1 when that node does not exist.
int32_t GroupNode(uint32_t tab, int16_t g) {
  if (g == 103) return -2;
  const int32_t index = g == 101 ? 20 : g == 102 ? 21 : g;
  if (index < 0 || index >= 23) return -1;
  return GetQuestWindowState().QuestListGroupNodes[tab][static_cast<size_t>(index)];
}

// HideLowLevelQuests: a record far below the player is left out, unless of group 102.
bool HiddenAsLowLevel(const QuestRecord& r) {
  if (GetQuestWindowState().HideLowLevelQuests == 0 || g_pMyInfoState == nullptr) return false;
  return r.minLevel < g_pMyInfoState->Character().level - 20 && GroupOf(r) != 102;
}

// The category nodes of one tab in their order, through `add`(parent, text) of the tab's tree:
// the first node, category 4, the level node with its 20 bands, then categories 1, 2, 3 and 5.
template <class Add>
void AddCategoryNodes(QuestTreeTabNodes& nodes, const Add& add) {
  nodes.first = add(-1, StringText(1015120));
  nodes.categories[4] = add(-1, StringText(1015121));
  nodes.levels = add(-1, StringText(1015122));
  for (int32_t k = 0; k < 20; ++k) {
    const std::u16string band = FormatW(StringText(1015570), 10 * k + 1, 10 * k + 10);
    nodes.bands[static_cast<size_t>(k)] = add(nodes.levels, band.c_str());
  }
  nodes.categories[1] = add(-1, StringText(1015123));
  nodes.categories[2] = add(-1, StringText(1015124));
  nodes.categories[3] = add(-1, StringText(1015125));
  nodes.categories[5] = add(-1, StringText(1015126));
}

}  // namespace

void InitQuestTreeCategories(uint32_t group) {
  CGUIListBoxTree* tree = TreeQuestTree();
  if (group > 3) return;
  QuestTreeTabNodes& nodes = GetQuestWindowState().QuestTreeNodes[group];
  nodes = {};
  if (tree == nullptr) return;
  AddCategoryNodes(nodes, [&](int32_t parent, const char16_t* text) {
    return tree->AddQuestNode(group, parent, 0, text);
  });
}

void InitQuestTreeCategories15335(uint32_t group) {
  CGUIListBoxTree* tree = JournalTree();
  if (group > 3) return;
  QuestTreeTabNodes& nodes = GetQuestWindowState().QuestListCategoryNodes[group];
  nodes = {};
  if (tree == nullptr) return;
  AddCategoryNodes(nodes, [&](int32_t parent, const char16_t* text) {
    return tree->AddQuestNodeB(static_cast<int32_t>(group), parent, 0, text);
  });
}

void AddQuestToQuestTree(uint32_t tab, int32_t questId) {
  if ((questId >= 1600 && questId <= 1799) || questId == 1474 || questId == 1538) return;
  CGUIListBoxTree* tree = TreeQuestTree();
  if (tree == nullptr || tab > 3) return;
  const QuestArrays& quests = GetQuestArrays();
  for (int32_t i = 0; i < TreeListCount(); ++i) {
    const QuestListEntryView e{quests.dialogList[static_cast<size_t>(i)]};
    if (e.questNumber() != questId - 1) continue;
    if (e.category() == -1) return;
    const QuestTreeTabNodes& nodes = GetQuestWindowState().QuestTreeNodes[tab];
    const auto id = static_cast<uint32_t>(questId);
    tree->AddQuestNode(tab, nodes.first, id, u"");
    const int32_t parent = TreeCategoryNode(
        nodes, e.category(), e.category() == 0 ? QuestScriptInt("getNeedLevel", questId) : 0);
    if (parent == -2) return;
    if (tree->AddQuestNode(tab, parent, id, u"") == kFailedInsert) TreeShowFailedInsert(questId);
    return;
  }
}

bool IsQuestListRecordOffered(int32_t index) {
  if (index < 0 || index >= TreeListCount()) return false;
  const QuestListEntryView e{GetQuestArrays().dialogList[static_cast<size_t>(index)]};
  return IsOffered(
      {e.listed(), e.minLevel(), e.maxLevel(), e.job(), e.faction(), e.factionLimit(),
       e.transformer(), e.sex(), e.questNumber(), e.prerequisite(), e.prerequisiteState()},
      index);
}

bool IsQuestTableRecordOffered(int32_t index) {
  const QuestTableBlock& table = GetQuestTable();
  if (index < 0 || index >= TableCount()) return false;
  return IsOffered(OfferFieldsOf(table.records[index]), index);
}

namespace {

// Puts every quest list record the player may start now into tab 0 of `tree`, under the tab's
// first node and again under its category's node, through `add`(parent, quest id).
template <class Add>
void FillOfferedQuestListRecords(const QuestTreeTabNodes& nodes, const Add& add) {
  const QuestArrays& quests = GetQuestArrays();
  for (int32_t i = 0; i < TreeListCount(); ++i) {
    if (!IsQuestListRecordOffered(i)) continue;
    const QuestListEntryView e{quests.dialogList[static_cast<size_t>(i)]};
    // The rows carry the quest id, which the tree's drawing and details look the quest up by.
    const auto id = static_cast<uint32_t>(e.questNumber() + 1);
    add(nodes.first, id);
    const int32_t parent = TreeCategoryNode(nodes, e.category(), e.minLevel());
    if (parent != -2) add(parent, id);
  }
}

}  // namespace

void FillQuestWindowTree() {
  CGUIListBoxTree* tree = TreeQuestTree();
  if (tree == nullptr) return;
  FillOfferedQuestListRecords(
      GetQuestWindowState().QuestTreeNodes[0],
      [&](int32_t parent, uint32_t id) { tree->AddQuestNode(0, parent, id, u""); });
}

void FillQuestListCategoryTree() {
  CGUIListBoxTree* tree = JournalTree();
  if (tree == nullptr) return;
  FillOfferedQuestListRecords(
      GetQuestWindowState().QuestListCategoryNodes[0],
      [&](int32_t parent, uint32_t id) { tree->AddQuestNodeB(0, parent, id, u""); });
}

void InitQuestListGroupNodes(uint32_t tab) {
  CGUIListBoxTree* tree = JournalTree();
  if (tree == nullptr || tab > 3) return;
  QuestWindowState& state = GetQuestWindowState();
  state.QuestListTitleNode =
      tree->AddQuestNodeB(static_cast<int32_t>(tab), -1, 0, StringText(1120100));
  std::array<int32_t, 23>& groups = state.QuestListGroupNodes[tab];
  groups.fill(-1);
  const std::vector<std::u16string>& names = GetWorldMapPort().AreaNames();
  for (size_t k = 0; k < groups.size() && k < names.size(); ++k)
    groups[k] = tree->AddQuestNodeB(static_cast<int32_t>(tab), -1, 0, names[k].c_str());
}

void AddQuestToQuestListTree(uint32_t tab, int32_t questId) {
  if (questId >= 1600 && questId <= 1799) return;
  CGUIListBoxTree* tree = JournalTree();
  if (tree == nullptr || tab > 3) return;
  const QuestTableBlock& table = GetQuestTable();
  for (int32_t i = 0; i < TableCount(); ++i) {
    const QuestRecord& r = table.records[i];
    if (static_cast<int32_t>(r.questNumber) != questId - 1) continue;
    const int32_t group = GroupOf(r) - 1;
    if (group < 0 || group >= 23) return;
    const int32_t parent =
        GetQuestWindowState().QuestListGroupNodes[tab][static_cast<size_t>(group)];
    if (parent < 0) return;
    if (tree->AddQuestNodeB(static_cast<int32_t>(tab), parent, static_cast<uint32_t>(questId),
                            nullptr) == kFailedInsert)
      TreeShowFailedInsert(questId);
    return;
  }
}

void FillQuestListTab(int32_t tab) {
  CGUIListBoxTree* tree = JournalTree();
  if (tree == nullptr || tab < 0 || tab > 3) return;
  const QuestTableBlock& table = GetQuestTable();
  const auto utab = static_cast<uint32_t>(tab);
  // The rows carry quest ids, which the tree's drawing and details look the quest up by.
  const auto add = [&](int32_t parent, int32_t questId, const QuestRecord& r) {
    tree->AddQuestNodeB(tab, parent, static_cast<uint32_t>(questId), r.name);
  };
  if (tab == 0) {
    for (int32_t i = 0; i < TableCount(); ++i) {
      if (!IsQuestTableRecordOffered(i)) continue;
      const QuestRecord& r = table.records[i];
      const int32_t parent = GroupNode(utab, GroupOf(r));
      if (HiddenAsLowLevel(r) || parent < 0) continue;
      add(parent, r.questNumber + 1, r);
    }
  } else if (tab == 1) {
    tree->AddQuestNodeB(1, GetQuestWindowState().QuestListTitleNode, 1474, StringText(1120100));
    if (g_pMyInfoState == nullptr) return;
    for (const auto& [q, record] : g_pMyInfoState->Quests().m_QuestData) {
      if (record.state != 1 || q == 194 || q == 195 || q == 196 || q == 1474) continue;
      for (int32_t i = 0; i < TableCount(); ++i) {
        const QuestRecord& r = table.records[i];
        if (static_cast<int32_t>(r.questNumber) != q - 1) continue;
        const int32_t parent = GroupNode(utab, GroupOf(r));
        // A missing group node puts the quest at the top level; group 103 is not listed.
        if (!HiddenAsLowLevel(r) && parent != -2) add(parent, q, r);
        break;
      }
    }
  } else if (tab == 2) {
    for (int32_t i = 0; i < TableCount(); ++i) {
      const QuestRecord& r = table.records[i];
      if (r.listed == 0 || HiddenAsLowLevel(r)) continue;
      const int32_t q = r.questNumber + 1;
      if (TreeQuestState(q) != 2 || q == 1474) continue;
      const int32_t parent = GroupNode(utab, GroupOf(r));
      if (parent >= 0) add(parent, q, r);
    }
  } else if (tab == 3 && g_pLetterQuestTbl != nullptr) {
    // The listed letter quests under their area's group; the filter leaves out those whose
    // level the player has passed.
    const int32_t level = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
    const bool filter = GetQuestWindowState().HideLowLevelQuests != 0;
    for (const auto& [key, record] : g_pLetterQuestTbl->Records()) {
      if (record->listed != 1 || (filter && level > record->minLevel)) continue;
      const auto& groups = GetQuestWindowState().QuestListGroupNodes[3];
      const int32_t parent = record->areaGroup < groups.size() ? groups[record->areaGroup] : -1;
      const char16_t* title = g_pLetterQuestTbl->TextOf(record->name);
      tree->AddQuestNodeB(3, parent, record->questId, title != nullptr ? title : u"");
    }
  }
}

}  // namespace vaelmoor
