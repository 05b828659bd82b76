/*
 * Draws the goal lines of the quest selected in a quest tree. Both public functions hand
 * BuildGoalText a GoalWindow, which names the tree, the tabs and the layout of their dialog.
 * BuildGoalText reads the selected quest, asks the quest scripts for the kill and item goals,
 * compares them with the own kill records and pockets, and places each line by the number of
 * goals. The clock of the timed quest comes last. All of it is worked out anew on each call, and
 * no result is kept.
 */
#include "ui/static/quest_goal_lines.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "gamedata/item_database.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "scripting/quest_progress.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/monster_dictionary_port.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kGoalColour = 0xFFFF6600;
constexpr uint32_t kTimeColour = 0xFF00E600;
constexpr std::array<int32_t, 7> kChargeItems = {8590001, 8590002, 8590007, 8590009,
                                                 8510011, 8510021, 8510031};

// What differs between the two windows: timeDx is the clock's x offset from the window's corner,
// and journal selects JournalPlace instead of QuestWindowPlace.
struct GoalWindow {
  uint32_t tree;
  uint32_t inProgressTab;
  uint32_t completedTab;
  int32_t timeDx;
  bool journal;
};

constexpr GoalWindow kQuestWindow{kQuestTree, kQuestUnderWayTab, kQuestCompletedTab, 150, false};
constexpr GoalWindow kJournalWindow{kQuestJournalTree, kQuestJournalUnderWayTab,
                                    kQuestJournalCompletedTab, 160, true};

bool Checked(const CGUIDialog& d, uint32_t id) {
  const CGUIRadioButton* r = d.GetRadioButton(id);
  return r != nullptr && r->checked != 0;
}

// Writes quest only on success; false means that the tree is absent or has no selected row, and
// the caller then draws nothing.
bool SelectedQuest(const CGUIDialog& d, uint32_t treeId, int32_t& quest) {
  auto* tree = dynamic_cast<CGUIListBoxTree*>(d.GetControl(treeId, kGuiListBoxTree));
  if (tree == nullptr) return false;
  const ListBoxTreeRow* row = tree->GetItem(tree->GetSelectedIndex(-1));
  if (row == nullptr) return false;
  quest = static_cast<int32_t>(row->data);
  return true;
}

// Missing own state, quest record or monster entry each count as 0 kills, so a fresh quest starts
// from 0.
int32_t KillCount(int32_t quest, int32_t monster) {
  const MyInfoState* s = OwnState();
  if (s == nullptr) return 0;
  const auto& progress = s->Quests().m_QuestData;
  const auto record = progress.find(quest);
  if (record == progress.end()) return 0;
  const auto kills = record->second.killMonster.find(monster);
  return kills != record->second.killMonster.end() ? kills->second : 0;
}

bool IsChargeItem(int32_t id) {
  return std::find(kChargeItems.begin(), kChargeItems.end(), id) != kChargeItems.end();
}

// The charge percentage of the first record of the item in its pocket; 0 without one.
int32_t FirstChargePercent(int32_t id) {
  const MyInfoState* s = OwnState();
  const int32_t pocket = GetItemPocket(id, -1);
  // Pockets are numbered from 1 while the array starts at 0, so a number outside 1 to
  // kInventoryPockets has to be turned away before the index is formed.
  if (s == nullptr || pocket < 1 || pocket > kInventoryPockets) return 0;
  for (const ItemData& item : s->Pockets().pockets[static_cast<size_t>(pocket - 1)])
    if (item.itemId == id) return std::max(ChargePercent(item), 0);
  return 0;
}

std::u16string ItemName(int32_t id) {
  const char16_t* name = GetItemDatabase().GetItemName(id);
  return name != nullptr ? name : u"";
}

void DrawGoal(int32_t x, int32_t y, const char16_t* format, const std::u16string& name,
              int32_t shown, int32_t goal) {
  char16_t text[256] = {};
  FormatToBufferW(text, 256, format, name, shown, goal);
  DrawStaticText(x, y, text, 0x10001, kGoalColour);
}

struct Offset {
  int32_t dx = 0;
  int32_t dy = 0;
};

// The quest window's places of item goal i of k.
std::optional<Offset> QuestWindowPlace(bool killQuest, bool completed, int32_t i, int32_t k) {
  if (killQuest) {
    if (k >= 5 || (completed && k == 4)) return std::nullopt;
    // Up to three item lines are stacked 13 pixels apart to end just above the kill line at 105:
    // with k = 3 they stand at 66, 79 and 92.
    return Offset{0, k == 4 ? 66 + 13 * i : 105 - 13 * (k - i)};
  }
  if (k >= 5) return std::nullopt;
  // Without a kill line the last item takes 105 itself: k = 3 gives 79, 92 and 105.
  return Offset{0, 105 - 13 * (k - 1 - i)};
}

// The journal window's places of item goal i of k.
std::optional<Offset> JournalPlace(bool killQuest, bool completed, bool enough, int32_t i,
                                   int32_t k) {
  if (killQuest) {
    if (enough) return i < 5 ? std::optional<Offset>(Offset{170, 105 + 13 * i}) : std::nullopt;
    if (k >= 6) return std::nullopt;
    if (k == 5) return Offset{170, 105 + 13 * i};
    if (!completed) return Offset{0, k == 4 ? 66 + 13 * i : 105 - 13 * (k - i)};
    // Two columns, filled row by row: i = 3 gives dx 200 and dy 105.
    return Offset{200 * (i % 2), 92 + 13 * (i / 2)};
  }
  if (k >= 6) return std::nullopt;
  if (!completed) return Offset{150 * (i % 2), 105 + 13 * (i / 2)};
  return Offset{0, k == 5 ? 66 + 13 * i : 105 - 13 * (k - 1 - i)};
}

void DrawTimeLeft(const CGUIDialog& window, int32_t quest, int32_t dx) {
  const MyInfoState* own = OwnState();
  if (own == nullptr || TimedQuestId(*own) != quest) return;
  const int32_t ticks = TimedQuestTicksLeft(*own);
  if (ticks <= 0) return;
  // The clock runs at 40 ticks a second: 150000 ticks are 3750 seconds, m is 62 and hours 1, which
  // prints 01 : 02 : 30. m % 10 needs no % 60 first, because 60 is a multiple of 10.
  const int32_t s = ticks / 40;
  const int32_t m = s / 60;
  const int32_t hours = m >= 60 ? m / 60 : 0;
  char16_t text[64] = {};
  FormatToBufferW(text, 64, u" 0%d : %d%d : %d%d ", hours, (m % 60) / 10, m % 10, (s % 60) / 10,
                  s % 10);
  DrawStaticText(window.x + dx, window.y + 300, text, 0x10001, kTimeColour);
}

void BuildGoalText(CGUIStatic& control, const GoalWindow& w) {
  const CGUIDialog* window = control.dialog;
  int32_t quest = 0;
  if (window == nullptr || !SelectedQuest(*window, w.tree, quest)) return;
  const bool completed = Checked(*window, w.completedTab);
  const bool inProgress = Checked(*window, w.inProgressTab);
  const ScreenPoint p = ControlPoint(control);

  const int32_t monster = QuestScriptInt("getkillMonsterID", quest);
  if (monster > 0) {
    const int32_t goal = QuestScriptInt("getkillMonsterCount", quest);
    std::u16string name = GetMonsterDictionaryPort().EntryName(monster);
    if (name.size() > 63) name.resize(63);
    // A completed quest shows the full goal without reading the kill record; otherwise kills past
    // the goal are cut to it.
    const int32_t kills = completed ? goal : std::min(KillCount(quest, monster), goal);
    DrawGoal(p.x, p.y + 105, u"[%s] %d / %d", name, kills, goal);
  }

  const int32_t kinds = QuestScriptInt("getGoalItemKind", quest);
  for (int32_t n = 1; n <= kinds; ++n) {
    // The scripts number the goals from 1, the layout functions from 0.
    const int32_t i = n - 1;
    const int32_t item = QuestScriptInt("getGoalItem", quest, n, 2);
    const int32_t need = QuestScriptInt("getGoalItemCount", quest, n, 2);
    int32_t held = HeldItemCount(item);
    // For charge items, held becomes all or nothing: with need 1, two held and the first at 100
    // percent it is 1, at 99 percent it is 0.
    const int32_t charge = IsChargeItem(item) ? FirstChargePercent(item) : 0;
    // A charge item counts only once enough are held and the first one is fully charged.
    if (IsChargeItem(item) && held > 0) held = charge >= 100 && held >= need ? need : 0;
    const bool killQuest = monster != 0 || item <= 0;
    int32_t shown = held;
    bool heldShown = false;
    if (completed)
      shown = need;
    else if (killQuest)
      shown = std::min(held, need);
    else if (held >= need && inProgress)
      shown = need;
    else
      heldShown = true;
    if (!killQuest && kinds == 1 && heldShown && charge > 100) continue;
    const std::optional<Offset> at =
        w.journal ? JournalPlace(killQuest, completed, held >= need, i, kinds)
                  : QuestWindowPlace(killQuest, completed, i, kinds);
    // A goal without a place is left out; the others keep theirs, as places depend on i and not on
    // the lines drawn.
    if (!at) continue;
    DrawGoal(p.x + at->dx, p.y + at->dy, u"[%s]  %d / %d\n", ItemName(item), shown, need);
  }
  DrawTimeLeft(*window, quest, w.timeDx);
}

}  // namespace

void BuildQuestGoalText(CGUIStatic& control) {
  BuildGoalText(control, kQuestWindow);
}

void BuildJournalQuestGoalText(CGUIStatic& control) {
  if (QuestTrees.DailyMissionViewShown != 0) return;
  BuildGoalText(control, kJournalWindow);
}

}  // namespace vaelmoor
