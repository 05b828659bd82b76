/*
 * Builds the quest window's tree from the quest list records. InitQuestTreeCategories makes a
 * tab's fixed nodes and keeps their ids in the quest window state; AddQuestToQuestTree and
 * FillQuestWindowTree read those ids to find parents, so it has to run first for the tab. A quest
 * normally gets two rows, one under the tab's first node and one under its category or level band.
 * Records number quests from 0 while ids start at 1, so a record's number is always the id minus
 * one.
 */
#include "ui/events/quest_tree_filling.h"

#include "charselect/my_char_select.h"
#include "gamedata/quest_tables.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "platform/format.h"
#include "scripting/quest_progress.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_quests.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/quest_window_state.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kQuestTree = 16007;
// E_FAIL as a signed value, -2147467259, so it can be compared with the int32_t node id that
// AddQuestNode returns.
constexpr int32_t kFailedInsert = static_cast<int32_t>(0x80004005u);

CGUIListBoxTree* TreeQuestTree() {
  return dynamic_cast<CGUIListBoxTree*>(
      GetNpcQuestDialogs().QuestDialog.GetControl(kQuestTree, kGuiListBoxTree));
}

// The quest list record's fields by name.
struct QuestListEntryView {
  // Only a reference is held, so a view must not outlive its list entry or a change to the list.
  const QuestDialogRecord& r;
  uint8_t listed() const { return r.started; }
  uint8_t minLevel() const { return r.bytes[0]; }
  uint8_t maxLevel() const { return r.bytes[1]; }
  // The signed casts make a stored 0xFF read as -1, which the offer tests treat as no condition.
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
  // The smaller of the declared count and the stored size bounds every loop, so an index below it
  // is valid in dialogList.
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
  // Level 20 divides to 2 and drops to band 1, while 21 stays in band 2. Level 0 drops to -1 and
  // is raised to 0 below.
  if (level % 10 == 0) --band;
  if (band < 0) band = 0;
  return static_cast<size_t>(band > 19 ? 19 : band);
}

// The node a quest of `category` hangs under in `tab`, -1 when the category has none.
int32_t TreeCategoryNode(const QuestTreeTabNodes& nodes, int32_t category, int32_t needLevel) {
  if (category == 0) return nodes.bands[TreeBandOf(needLevel)];
  if (category >= 1 && category <= 5) return nodes.categories[static_cast<size_t>(category)];
  // Callers test for -2, which stays distinct from -1, the parent passed for top-level nodes.
  return -2;
}

void TreeShowFailedInsert(int32_t quest) {
  ShowReadyTextBox(FormatW(u"Fail Insert QuestData %s", QuestScriptText("getName", quest)));
}

}  // namespace

// Makes the fixed nodes of one tab. It removes nothing from the tree, so RebuildQuestTrees clears
// that beforehand.
void InitQuestTreeCategories(uint32_t group) {
  CGUIListBoxTree* tree = TreeQuestTree();
  if (group > 3) return;
  QuestTreeTabNodes& nodes = GetQuestWindowState().QuestTreeNodes[group];
  // The kept ids are reset before the tree is tested, so none from an earlier build survive when
  // the tree is missing.
  nodes = {};
  if (tree == nullptr) return;
  const auto add = [&](int32_t parent, int32_t text) {
    return tree->AddQuestNode(group, parent, 0, StringText(text));
  };
  nodes.first = add(-1, 1015120);
  nodes.categories[4] = add(-1, 1015121);
  nodes.levels = add(-1, 1015122);
  for (int32_t k = 0; k < 20; ++k) {
    // k = 0 gives 1 to 10 and k = 19 gives 191 to 200, the same bands TreeBandOf picks.
    const std::u16string band = FormatW(StringText(1015570), 10 * k + 1, 10 * k + 10);
    nodes.bands[static_cast<size_t>(k)] = tree->AddQuestNode(group, nodes.levels, 0, band.c_str());
  }
  nodes.categories[1] = add(-1, 1015123);
  nodes.categories[2] = add(-1, 1015124);
  nodes.categories[3] = add(-1, 1015125);
  nodes.categories[5] = add(-1, 1015126);
}

// Adds one known quest to a tab without asking whether it is offered. Quests 1600 to 1799, 1474
// and 1538 are left out, as are those without a list record.
void AddQuestToQuestTree(uint32_t tab, int32_t questId) {
  if ((questId >= 1600 && questId <= 1799) || questId == 1474 || questId == 1538) return;
  CGUIListBoxTree* tree = TreeQuestTree();
  if (tree == nullptr || tab > 3) return;
  const QuestArrays& quests = GetQuestArrays();
  for (int32_t i = 0; i < TreeListCount(); ++i) {
    const QuestListEntryView e{quests.dialogList[static_cast<size_t>(i)]};
    if (e.questNumber() != questId - 1) continue;
    // Category -1 keeps the quest out of the tree altogether, the first node included.
    if (e.category() == -1) return;
    const QuestTreeTabNodes& nodes = GetQuestWindowState().QuestTreeNodes[tab];
    const auto id = static_cast<uint32_t>(questId);
    tree->AddQuestNode(tab, nodes.first, id, u"");
    // The script is asked for the level only when category 0 needs a band; FillQuestWindowTree
    // takes the record's lowest level instead.
    const int32_t parent = TreeCategoryNode(
        nodes, e.category(), e.category() == 0 ? QuestScriptInt("getNeedLevel", questId) : 0);
    // The row under the first node is already in, so a quest of an unknown category is listed
    // there alone.
    if (parent == -2) return;
    if (tree->AddQuestNode(tab, parent, id, u"") == kFailedInsert) TreeShowFailedInsert(questId);
    return;
  }
}

// Tells whether the player could start the quest now; the first failing condition ends the test.
bool IsQuestListRecordOffered(int32_t index) {
  const QuestArrays& quests = GetQuestArrays();
  if (index < 0 || index >= TreeListCount() || g_pMyInfoState == nullptr) return false;
  // These three entries are matched by their place in the list, not by quest number, and need
  // server index 5.
  if (index >= 745 && index <= 747 && GetMyCharSelect().GetServerIndex() != 5) return false;
  const QuestListEntryView e{quests.dialogList[static_cast<size_t>(index)]};
  const OwnCharacter& me = g_pMyInfoState->Character();
  const int32_t level = me.level;
  const auto job = static_cast<int8_t>(me.job1);
  const auto faction = static_cast<int8_t>(me.faction);
  if (e.listed() == 0) return false;
  if (level < e.minLevel() || level > e.maxLevel()) return false;
  if (e.job() == 0 && job != 0) return false;
  // A record job of 21 accepts any job except 0; another positive value must match exactly. Record
  // job 0 is for players with job 0 only.
  if (e.job() >= 1 && (job == 0 || (e.job() != 21 && job != e.job()))) return false;
  // A faction limit above 31 switches the faction comparison off.
  if (e.faction() >= 0 && e.factionLimit() <= 31 && faction != e.faction()) return false;
  if (e.transformer() >= 0 && me.transformer == 0) return false;
  if (e.sex() > 0 && e.sex() != static_cast<int8_t>(me.sex)) return false;
  if ((e.questNumber() == 59 || e.questNumber() == 63) && faction >= 0) return false;
  const int32_t q = e.questNumber() + 1;
  // Stored before the state test below, so a quest 1100 that is already started still has its
  // state recorded.
  if (q == 1100) GetQuestWindowState().Quest1100State = TreeQuestState(q);
  if (TreeQuestState(q) != 0) return false;
  // With prerequisite 58 and wanted state 2, quest 59 must be at state 2. Wanted state 0 also
  // accepts a quest without a progress record, and values outside 0 to 2 demand nothing.
  const int16_t wanted = e.prerequisiteState();
  if (e.prerequisite() != -1 && wanted >= 0 && wanted <= 2 &&
      TreeQuestState(e.prerequisite() + 1) != wanted)
    return false;
  return true;
}

// Adds the offered quests to tab 0 and leaves rebuilding the rows to the caller.
void FillQuestWindowTree() {
  CGUIListBoxTree* tree = TreeQuestTree();
  if (tree == nullptr) return;
  const QuestArrays& quests = GetQuestArrays();
  const QuestTreeTabNodes& nodes = GetQuestWindowState().QuestTreeNodes[0];
  for (int32_t i = 0; i < TreeListCount(); ++i) {
    if (!IsQuestListRecordOffered(i)) continue;
    const QuestListEntryView e{quests.dialogList[static_cast<size_t>(i)]};
    // The rows carry the quest id, which the tree's drawing and details look the quest up by.
    const auto id = static_cast<uint32_t>(e.questNumber() + 1);
    tree->AddQuestNode(0, nodes.first, id, u"");
    const int32_t parent = TreeCategoryNode(nodes, e.category(), e.minLevel());
    if (parent != -2) tree->AddQuestNode(0, parent, id, u"");
  }
}

}  // namespace vaelmoor
