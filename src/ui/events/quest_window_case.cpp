/*
 * Runs the clicks of the quest windows: QuestWindowCase::OnGuiEvent picks a helper by event id,
 * and the helper either refuses with a notice or box or sends the field server message 122 (take),
 * 123 (give up) or 124 (complete). Quest records, pockets and the running quest clock come from
 * g_pMyInfoState, the chosen reward from the scripting state, and values kept between clicks from
 * the one QuestWindowState. A recorded NPC meeting has to go out before the completion it counts
 * for. Several helpers reset the hover or event pointer because the pressed control's dialog is
 * being closed or emptied.
 */
#include "ui/events/quest_window_case.h"

#include <vector>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gui/feature_window_port.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/quest_script_port.h"
#include "gui/system_message.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "scripting/item_quest_window.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/npc_talk.h"
#include "scripting/quest_progress.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_tree_filling.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/events/case_helpers.h"
#include "ui/events/quest_list_tabs.h"
#include "ui/inventory/bag_instant_use.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kItemQuestDialog = kItemQuestDialogId;
// Upper bound on the goals ReportCompletion collects; OnQuestCompleteButton has its own bound,
// kNpcGoalRows.
constexpr size_t kGoalRows = 4;

// Any type other than 124 and 122 goes out as 123, so callers pass only these three. The quest id
// is cut to 16 bits, and the reward is used by 124 alone.
void SendQuest(uint16_t type, int32_t quest, uint32_t reward = 0) {
  if (type == 124) {
    const FieldMsg124 m = BuildFieldMsg124(static_cast<uint16_t>(quest), reward);
    GetFieldServer().SendMsg124(m.data());
  } else if (type == 122) {
    FieldMsg122 m;
    m.Init().SetQuestId(static_cast<uint16_t>(quest));
    GetFieldServer().SendMsg122(m.data());
  } else {
    const FieldMsg123 m = BuildFieldMsg123(static_cast<uint16_t>(quest));
    GetFieldServer().SendMsg123(m.data());
  }
}

// A meeting the NPC's talk recorded goes out before a completion report, so the server counts
// it for that quest.
void SendPendingMeetReport() {
  // A goal value of 0 means no meeting is recorded, so callers may call this before every
  // completion.
  if (GetScriptingState().meetReport.goalValue == 0) return;
  uint8_t report[20] = {};
  BuildMeetNpcReport(report);
  GetFieldServer().SendMsg125(report);
}

// Null both without an own state and for a quest that has no record; callers read null as "no time
// limit known". The pointer leads into the live map, so writes through it change the player's
// record.
QUESTDATA* Record(int32_t quest) {
  if (g_pMyInfoState == nullptr) return nullptr;
  QuestProgressMap& records = g_pMyInfoState->Quests().m_QuestData;
  const auto it = records.find(quest);
  return it != records.end() ? &it->second : nullptr;
}

// Closes only the window. The clock itself lives in the own state, and callers stop it separately
// with ClearTargetMarks.
void CloseQuestTime() {
  CGUIDialog& time = GetNpcQuestDialogs().QuestTimeDialog;
  CGUIDialog::ClearFocus();
  time.SetVisible(0);
  time.RemoveNonFixedControls();
}

// Exactly one of the two call panels is visible afterwards, and the shown one is placed before it
// is refreshed.
void SwitchPanels(bool collapse) {
  NpcQuestDialogs& n = GetNpcQuestDialogs();
  QuestWindowState& s = GetQuestWindowState();
  CGUIDialog& open = n.QuestCallDialog;
  CGUIDialog& closed = n.QuestCallClosedDialog;
  open.SetVisible(collapse ? 0 : 1);
  closed.SetVisible(collapse ? 1 : 0);
  CGUIDialog& shown = collapse ? closed : open;
  PlaceQuestCallPanel(shown);
  // Only the open panel takes the focus, and the old focus is cleared first so that two dialogs do
  // not hold it.
  if (!collapse) {
    CGUIDialog::ClearFocus();
    shown.focus = 1;
  }
  shown.Refresh();
  s.QuestCallPanelOpen = collapse ? 1 : 0;
  s.QuestCallPanelClosed = collapse ? 0 : 1;
}

// The held count of an item over the slots of its pocket (pockets 1 to `lastPocket`).
int64_t Held(int32_t item, int32_t pocket, int32_t lastPocket = 4) {
  // Pockets count from 1 while the array counts from 0, so pocket 1 reads index 0. A pocket
  // outside the range holds nothing, which makes any positive goal for such an item count as
  // unmet.
  if (g_pMyInfoState == nullptr || pocket < 1 || pocket > lastPocket) return 0;
  int64_t held = 0;
  for (const ItemData& slot : g_pMyInfoState->Pockets().pockets[static_cast<size_t>(pocket - 1)])
    if (slot.itemId == item) held += ItemStackCount(slot);
  // Stacks are summed in 64 bits: slots of 30 and 25 of the same item give 55, enough for a goal
  // of 50.
  return held;
}

// An item id of 0 marks a free slot. A pocket number out of range, or a missing own state, answers
// "not full", so the caller goes on instead of refusing.
bool PocketFull(int32_t pocket) {
  if (g_pMyInfoState == nullptr || pocket < 1 || pocket > kInventoryPockets) return false;
  const auto& slots = g_pMyInfoState->Pockets().pockets[static_cast<size_t>(pocket - 1)];
  // Only the slots the player has count: with 24 of them in a longer array, a free entry at index
  // 24 does not make room. The array size bounds the loop the other way.
  const int32_t n = std::min(GetPocketSlotCount(pocket), static_cast<int32_t>(slots.size()));
  for (int32_t i = 0; i < n; ++i)
    if (slots[static_cast<size_t>(i)].itemId == 0) return false;
  return true;
}

// Reports the item quest held in CompletionQuestId. The checks run in order: a reward is chosen,
// its pocket has room, the goals are held. The first two refusals return false, while unmet goals
// return true; all three leave the dialog open and send nothing.
bool ReportCompletion(GuiEvent& event) {
  ScriptingState& item_quest = GetScriptingState();
  const int32_t q = item_quest.CompletionQuestId;
  if (q <= 0) return true;
  const int32_t kinds = QuestScriptInt("getRewardItemKind", q);
  // A choice is needed only among several reward kinds; with one kind or none the index may still
  // be -1 here.
  if (kinds > 1 && item_quest.ChosenRewardIndex < 0) {
    AddTextNotice(1074173, 255, 0, 0, 1600);
    return false;
  }
  struct Goal {
    int32_t item, count, pocket;
  };
  std::vector<Goal> goals;
  const int32_t goalKinds = QuestScriptInt("getGoalItemKind", q);
  // Script goals count from 1. Entries without a valid item are not collected, and the size
  // comparison further down then keeps the quest unmet.
  for (int32_t i = 1; i <= goalKinds && goals.size() < kGoalRows; ++i) {
    const int32_t item = QuestScriptInt("getGoalItem", q, i, 2);
    const int32_t count = QuestScriptInt("getGoalItemCount", q, i, 2);
    if (item > 0) goals.push_back({item, count, GetItemPocket(item, -1)});
  }
  // Reached with -1 only when there was nothing to choose, so the first reward stands in and its
  // pocket can still be checked.
  if (item_quest.ChosenRewardIndex == -1) item_quest.ChosenRewardIndex = 0;
  const auto chosen = static_cast<size_t>(item_quest.ChosenRewardIndex);
  const int32_t rewardItem = chosen < item_quest.UseItemQuestReward.size()
                                 ? item_quest.UseItemQuestReward[chosen].rewardId
                                 : 0;
  if (rewardItem > 0 && PocketFull(GetItemPocket(rewardItem, -1))) {
    ShowTextBox(110021);
    return false;
  }
  // Starts as met only if every goal the script announces was collected; a single short count then
  // turns it off. With goals of 5 and 10 and held counts of 5 and 9, the report is refused.
  bool met = static_cast<int32_t>(goals.size()) == goalKinds;
  for (const Goal& g : goals)
    if (g.count > 0 && Held(g.item, g.pocket) < g.count) met = false;
  if (!met) {
    AddTextNotice(1074231, 255, 50, 50, 1600);
    return true;
  }
  SendPendingMeetReport();
  // With at most one reward kind the message carries 0; the item id goes along only when the
  // player had a choice.
  SendQuest(124, q, kinds <= 1 ? 0u : static_cast<uint32_t>(rewardItem));
  // The clock belongs to one quest, so completing another one leaves it running.
  if (TimedQuestActive() != 0 && TimedQuestId() == q) {
    if (g_pMyInfoState != nullptr) g_pMyInfoState->ClearTargetMarks();
    CloseQuestTime();
  }
  if (event.control != nullptr && event.control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    event.control->dialog->SetVisible(0);
  }
  // The pressed button's dialog was just hidden, so the event lets go of it.
  event.control = nullptr;
  return true;
}

// A taken quest with a time limit: its timer starts and the quest time window shows.
void StartTimedQuest(int32_t q, int32_t time) {
  // The own state's clock names its quest: the quest windows show its time left, and the frame
  // update reports that quest (message 124) when the time runs out.
  g_pMyInfoState->Display().displayState.targetMark = static_cast<uint32_t>(q);
  // The own state is not checked here: both callers have a limit above 0 only from Record, which
  // finds nothing without an own state. TimedQuestActive reads the level pair to tell whether the
  // clock runs.
  g_pMyInfoState->SetLevelPair(static_cast<uint32_t>(time));
  GetNpcQuestDialogs().QuestTimeDialog.SetVisible(1);
}

// The NPC dialog closes with its page.
void CloseNpcSayDialog() {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.RemoveNonFixedControls();
  CGUIDialog::ClearFocus();
  npc.SetVisible(0);
}

// The guided quests an NPC offers and the tutorial step each starts.
struct GuidedQuest {
  int32_t quest;
  uint32_t step;
};
// Quest ids are unique here, so at most one entry matches an accepted quest. Quest 1104, for
// example, starts step 3.
constexpr GuidedQuest kGuidedQuests[] = {{1101, 2},  {1102, 0},  {1103, 1}, {1104, 3},
                                         {1106, 13}, {1107, 14}, {1112, 4}};

// Each refusal returns before message 122 is sent and before the record or the tutorial state
// changes, so a refused quest leaves no trace.
void OnNpcQuestAccept(int32_t q) {
  QuestWindowState& s = GetQuestWindowState();
  QUESTDATA* record = Record(q);
  const int32_t time = record != nullptr ? record->limitTime : 0;
  // Only one clock exists. A quest without a limit can still be taken while it runs; a second
  // timed quest cannot.
  if (TimedQuestActive() > 0 && time > 0) return ShowTextBox(1032006);
  // The cast to a signed byte matters: a faction byte of 255 becomes -1, which stands for no
  // faction.
  const bool no_faction =
      g_pMyInfoState != nullptr && static_cast<int8_t>(g_pMyInfoState->Character().faction) == -1;
  // Quests 60 and 64 are held back only when both hold: the messenger server is not ready and the
  // player has no faction.
  if ((q == 60 || q == 64) && !GetMessengerServer().IsReady() && no_faction) {
    CloseNpcSayDialog();
    return ShowTextBox(1052003);
  }
  SendQuest(122, q);
  for (const GuidedQuest& g : kGuidedQuests) {
    if (g.quest != q) continue;
    s.TutorialQuestActive = 1;
    s.TutorialQuestStep = g.step;
  }
  // Quest 861 starts counting from 0 on every accept; giving it up or completing it clears both
  // values again.
  if (q == 861) {
    s.Quest861Flag = 1;
    s.Quest861Counter = 0;
  }
  if (record != nullptr) record->info = 0;
  // Without a record the limit is 0, so the quest is taken but no clock starts.
  if (time > 0) StartTimedQuest(q, time);
}

// 49012, the accept button of an NPC's last offer page: its tag holds the quest. The NPC
// dialog closes after it, whatever the accept said.
bool AcceptOfferedQuest(GuiEvent& event) {
  // The quest id is read before the dialog drops its page. A missing control, or one that is no
  // button, gives 0: nothing is accepted, yet the dialog still closes.
  const auto* button = dynamic_cast<const CGUIButton*>(event.control);
  const int32_t q = button != nullptr ? button->userValue1 : 0;
  if (q > 0) OnNpcQuestAccept(q);
  // The hovered control may belong to the page being removed, so the pointer is reset before the
  // removal.
  GUIHoverControl = nullptr;
  CloseNpcSayDialog();
  event.control = nullptr;
  return true;
}

// Takes the quest id the own state returns from GetQuestRewards; 0 means there is none and the
// click does nothing. It applies the same one-clock rule as OnNpcQuestAccept, but not the faction
// check or the tutorial steps.
bool TakeScrollQuest() {
  const int32_t q = g_pMyInfoState != nullptr ? g_pMyInfoState->GetQuestRewards() : 0;
  if (q == 0) return true;
  QUESTDATA* record = Record(q);
  const int32_t time = record != nullptr ? record->limitTime : 0;
  if (TimedQuestActive() != 0 && time > 0) {
    ShowTextBox(1032006);
    return true;
  }
  SendQuest(122, q);
  // A quest taken again starts at its first text step.
  if (record != nullptr) record->info = 0;
  if (time > 0) StartTimedQuest(q, time);
  return true;
}

// Runs on reply 16042. The cancel button itself only opens the question, so nothing is given up
// before this point.
bool GiveUpScrollQuest(GuiEvent& event) {
  const int32_t q = g_pMyInfoState != nullptr ? g_pMyInfoState->GetQuestRewards() : 0;
  if (q == 0) return true;
  const QUESTDATA* record = Record(q);
  if (record != nullptr && record->limitTime > 0) {
    // No null check is needed: a quest id other than 0 can only have come from an existing own
    // state.
    g_pMyInfoState->ClearTargetMarks();
    GetNpcQuestDialogs().QuestTimeDialog.SetVisible(0);
  }
  SendQuest(123, q);
  // Deals with the dialog of the pressed control; the item-quest dialog is looked up and hidden
  // separately.
  HideOwnerDialogResetHover(event.control);
  if (CGUIDialog* scroll = FindDialog(kItemQuestDialog)) {
    CGUIDialog::ClearFocus();
    scroll->SetVisible(0);
  }
  return true;
}

// The answer is the low byte of the box's first game value, so 258 would go out as 2. It is read
// before the value is zeroed and the box emptied.
bool ScrollQuestAnswer(GuiEvent& event) {
  GetFieldServer().SendMsg633(
      BuildFieldMsg633(static_cast<uint8_t>(SystemMessageDialog.gameValues[0] & 0xFF)).data());
  SystemMessageDialog.gameValues[0] = 0;
  CGUIDialog::ClearFocus();
  SystemMessageDialog.SetVisible(0);
  SystemMessageDialog.RemoveNonFixedControls();
  event.control = nullptr;
  return false;
}

// Null when the id is missing or belongs to another kind of control, so callers test one pointer
// for both.
CGUIListBoxTree* TreeOf(CGUIDialog& dialog, uint32_t id) {
  return dynamic_cast<CGUIListBoxTree*>(dialog.GetControlById(id));
}

// The button is not a fixed control: code that empties the window calls this after
// RemoveNonFixedControls, or the button would be gone too.
void AddGiveUpButton(CGUIDialog& window) {
  window.AddButton(kQuestGiveUpButton, 95, 347, GuiSprite(u"btn_QuestCancel.spr"), 0, 0, nullptr);
}

// The quests that cannot be given up, and those that ask first.
bool KeptForGood(int32_t q) {
  return (q >= 1507 && q <= 1516) || q == 1528 || q == 1529 || (q >= 2258 && q <= 2267);
}
// Quests 1801 to 1900 ask first, except 1832 to 1836: 1850 opens the question, 1833 is given up at
// once.
bool AsksBeforeGivingUp(int32_t q) {
  return q >= 1801 && q <= 1900 && !(q >= 1832 && q <= 1836);
}

// Gives up the quest of the tree's selected row (the quest window's or the journal's).
bool GiveUpTreeQuest(bool questWindow) {
  // Both trees share these rules; only the quest window is emptied and gets its button back. The
  // order matters: the question comes first, then the refusal for quests that stay, and only then
  // message 123.
  NpcQuestDialogs& n = GetNpcQuestDialogs();
  CGUIDialog& owner = questWindow ? n.QuestDialog : n.QuestJournalDialog;
  CGUIListBoxTree* tree =
      TreeOf(owner, questWindow ? uint32_t{kQuestTree} : uint32_t{kQuestJournalTree});
  ListBoxTreeRow* row = tree != nullptr ? tree->GetItem(tree->GetSelectedIndex(0)) : nullptr;
  // With no row selected there is nothing to give up.
  if (row == nullptr) return true;
  const auto q = static_cast<int32_t>(row->data);
  // Quest rows carry their id as data. A row with 0 or less skips the message and only goes
  // through the window clean-up below.
  if (q > 0) {
    if (AsksBeforeGivingUp(q)) {
      ShowTextBox(1032020, 16041);
      return true;
    }
    if ((q >= 1112 && q <= 1114) || q == 1340 || q == 1344)
      if (g_pMyStage != nullptr) ClearNpcTarget(*g_pMyStage);
    if (KeptForGood(q)) {
      ShowTextBox(1032022);
      return true;
    }
    // Nothing local changes before this line except the NPC target, which was cleared above for
    // 1112 to 1114, 1340 and 1344.
    SendQuest(123, q);
    if (q == 861) {
      GetQuestWindowState().Quest861Flag = 0;
      GetQuestWindowState().Quest861Counter = 0;
    }
    const QUESTDATA* record = Record(q);
    if (record != nullptr && record->limitTime > 0) {
      // Giving up a timed quest stops the own state's clock.
      if (g_pMyInfoState != nullptr) g_pMyInfoState->ClearTargetMarks();
      CloseQuestTime();
    }
    n.NpcSayDialog.SetVisible(0);
  }
  // Reset before the window's controls are removed, as the hovered one may be among them.
  GUIHoverControl = nullptr;
  if (questWindow) {
    owner.RemoveNonFixedControls();
    CGUIDialog::ClearFocus();
    AddGiveUpButton(owner);
  }
  // A group row leaves the NPC dialog open until here: the row forgets its value and it closes.
  if (n.NpcSayDialog.visible != 0) {
    row->data = 0;
    n.NpcSayDialog.SetVisible(0);
  }
  owner.Refresh();
  return true;
}

bool OnQuestWindowGiveUp() {
  return GiveUpTreeQuest(true);
}

bool OnQuestListGiveUp() {
  return GiveUpTreeQuest(false);
}

// The in-progress (state 1) or completed (state 2) tab of the quest window's tree.
bool ShowProgressTab(GuiEvent& event, uint8_t state) {
  // The tree is not emptied, only topped up, so opening a tab twice adds no quest twice. The state
  // doubles as the tab number: 1 fills tab 1, 2 fills tab 2.
  CGUIDialog& window = GetNpcQuestDialogs().QuestDialog;
  window.RemoveNonFixedControls();
  if (state == 1) AddGiveUpButton(window);
  // The texts describe the quest selected earlier, so they are blanked when the tab changes.
  for (uint32_t id : {kQuestDescription, kQuestLevelTitle, kQuestLevelInfo, kQuestLevelMoney,
                      kQuestLevelExp, kQuestLevelHint})
    if (CGUIStatic* line = window.GetStatic(id)) line->SetTextNoResize(u"");
  CGUIListBoxTree* tree = TreeOf(window, kQuestTree);
  if (g_pMyInfoState != nullptr && tree != nullptr) {
    const uint32_t tab = state;
    for (const auto& [q, record] : g_pMyInfoState->Quests().m_QuestData) {
      // Level quests 1600 to 1799 stay out of both tabs, while 194 to 196 are hidden only in
      // progress and do appear once completed.
      if (record.state != state || (q >= 1600 && q <= 1799)) continue;
      if (state == 1 && (q == 194 || q == 195 || q == 196)) continue;
      // AddQuestToQuestTree inserts without this test, so a quest already in the tab has to be
      // skipped here.
      if (tree->FindNodeByData(tab, q) != nullptr) continue;
      AddQuestToQuestTree(tab, q);
    }
    // The saved position is restored first and capped afterwards, since the list may now be
    // shorter than when it was saved. A negative tab has no saved position and keeps the current
    // one.
    const int32_t shown = GetQuestTab();
    if (shown >= 0) tree->scrollBar.position = tree->savedPositions[static_cast<size_t>(shown)];
    tree->scrollBar.Cap();
    tree->scrollBar.UpdateThumbRect();
    tree->RebuildRows();
    tree->UpdateRects();
  }
  // The controls were taken out: nothing is refreshed through the pressed one.
  event.control = nullptr;
  return true;
}

// 16002: the quests in progress, with the give-up button.
bool OnQuestWindowProgressTab(GuiEvent& event) {
  return ShowProgressTab(event, 1);
}

// 16003: the completed quests.
bool OnQuestWindowCompletedTab(GuiEvent& event) {
  return ShowProgressTab(event, 2);
}

// The quest journal opens or closes; opened, its checked tab fills its tree again.
bool ToggleQuestJournal() {
  // -1 means no selection, so a quest picked during the last opening does not carry over.
  GetQuestWindowState().QuestListSelectedQuest = -1;
  CGUIDialog& journal = GetNpcQuestDialogs().QuestJournalDialog;
  journal.SetVisible(journal.visible ? 0 : 1);
  if (CGUIStatic* line = journal.GetStatic(kQuestJournalDescription)) line->SetTextNoResize(u"");
  CGUIDialog::ClearFocus();
  // Tests the state after the switch: a journal just closed needs no filling.
  if (journal.visible == 0) return true;
  for (uint32_t id : {kQuestJournalUnderWayTab, kQuestJournalCompletedTab, kQuestJournalListTab,
                      kQuestJournalLetterTab}) {
    CGUIRadioButton* tab = journal.GetRadioButton(id);
    if (tab == nullptr || !tab->checked) continue;
    // Sending the tab a click reuses its normal handler to fill the tree. Only the first checked
    // tab gets one.
    journal.SendEvent(kGuiEventClicked, 1, tab);
    break;
  }
  return true;
}

// The information window's journal button refuses on the maps that keep the journal shut.
bool OpenJournalFromInformation() {
  // These checks belong to the information window's button; event 29109 goes straight to
  // ToggleQuestJournal.
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if (IsChaosServerWarLobby(theme, stage) || IsChaosServerWarStage(theme, stage)) {
    ShowTextBox(1065207);
    return true;
  }
  if (GetFeatureWindowPort().IsTraGrMap()) {
    AddTextNotice(1065264, 255, 0, 0, 1600);
    return true;
  }
  return ToggleQuestJournal();
}

constexpr size_t kNpcGoalRows = 10;

// The NPC dialog's (and the reward dialog's) complete button: the quest the NPC dialog shows is
// reported with the chosen reward and its PvP points once its goal items are held and the
// rewards have room.
bool OnQuestCompleteButton() {
  // Everything here works on RewardQuestId and QuestRewardSlots, not on the item quest's
  // CompletionQuestId and UseItemQuestReward. All paths return true, including the refusals.
  ScriptingState& talk = GetScriptingState();
  const int32_t q = talk.RewardQuestId;
  if (q <= 0) return true;
  const int32_t kinds = QuestScriptInt("getRewardItemKind", q);
  const int32_t points = QuestScriptInt("getRewardPvpPoint", q);
  // Stays 0 without a script state, which matches neither of the NPC ids tested further down.
  int32_t npc = 0;
  if (ScriptState != nullptr) {
    LuaDispatcher call(ScriptState, "getNPCid", 1);
    call.PopInt(npc);
  }
  const int32_t chosen = talk.ChosenRewardIndex;
  if (kinds > 1 && chosen < 0) {
    AddTextNotice(1074173, 255, 0, 0, 1600);
    return true;
  }
  const int32_t goalKinds = QuestScriptInt("getGoalItemKind", q);
  int32_t met = 0;
  for (int32_t i = 1; i <= goalKinds && static_cast<size_t>(i) <= kNpcGoalRows; ++i) {
    const int32_t item = QuestScriptInt("getGoalItem", q, i, 2);
    const int32_t need = QuestScriptInt("getGoalItemCount", q, i, 2);
    // The search covers all kInventoryPockets pockets instead of the default four, so goal items
    // may also lie in a later pocket.
    if (item > 0 && need > 0 && Held(item, GetItemPocket(item, -1), kInventoryPockets) >= need)
      ++met;
  }
  const bool hasChoice = chosen >= 0 && static_cast<size_t>(chosen) < talk.QuestRewardSlots.size();
  // -1 marks "no choice made"; it decides below whether one reward or all of them need room.
  const int32_t rewardItem =
      hasChoice ? talk.QuestRewardSlots[static_cast<size_t>(chosen)].rewardId : -1;
  if (hasChoice && rewardItem > 0 && PocketFull(GetItemPocket(rewardItem, -1))) {
    ShowTextBox(110021);
    return true;
  }
  // Every announced goal must be counted as held: with 3 goals and 2 held, the quest is refused.
  if (met != goalKinds) {
    AddTextNotice(1074231, 255, 50, 50, 1600);
    return true;
  }
  // The recorded meeting goes once the goals are held, even when a reward's pocket then refuses.
  SendPendingMeetReport();
  // Without a choice the player may receive every listed reward, so one full pocket among them
  // stops the report.
  if (rewardItem == -1) {
    const int32_t rewards = QuestScriptInt("getRewardItemKind", q);
    for (int32_t j = 1; j <= rewards; ++j) {
      if (PocketFull(GetItemPocket(QuestScriptInt("getRewardItem", q, j, 2), -1))) {
        ShowTextBox(110021);
        return true;
      }
    }
  }
  const bool pair = q == 1487 || q == 1488;
  uint32_t value = static_cast<uint32_t>(rewardItem);
  // The order of the cases decides: for quests 1487 and 1488, NPC 4314020 gives 1 even with a
  // single reward kind. NPC 4314021 gives 0, as does any other quest with one kind; otherwise the
  // chosen item's id is sent.
  if (npc == 4314020 && pair)
    value = 1;
  else if ((npc == 4314021 && pair) || kinds == 1)
    value = 0;
  const FieldMsg124 m =
      BuildFieldMsg124(static_cast<uint16_t>(q), value, static_cast<uint16_t>(points));
  GetFieldServer().SendMsg124(m.data());
  QuestWindowState& s = GetQuestWindowState();
  if (q == 861) {
    s.Quest861Flag = 0;
    s.Quest861Counter = 0;
  }
  if (TimedQuestActive() != 0 && TimedQuestId() == q) {
    if (g_pMyInfoState != nullptr) g_pMyInfoState->ClearTargetMarks();
    CloseQuestTime();
  }
  CGUIDialog& npcDialog = GetNpcQuestDialogs().NpcSayDialog;
  CGUIDialog::ClearFocus();
  npcDialog.SetVisible(0);
  npcDialog.RemoveNonFixedControls();
  // The complete button is still found after the removal, so it is hidden by hand or it would show
  // on the next page.
  if (CGUIButton* complete = npcDialog.GetButton(kNpcSayCompleteButton)) complete->visible = 0;
  return true;
}

// The level-quest panel takes (122) or gives up (123) the quest it shows, and swaps its two
// buttons.
void ToggleLevelQuest(bool take) {
  // The buttons swap as soon as the message is sent, without waiting for the server's answer.
  const int32_t q = GetQuestWindowState().CurrentLevelQuest;
  SendQuest(take ? 122 : 123, q);
  CGUIDialog& window = GetNpcQuestDialogs().QuestDialog;
  if (CGUIButton* on = window.GetButton(kQuestLevelAcceptButton)) on->visible = take ? 0 : 1;
  if (CGUIButton* off = window.GetButton(kQuestLevelCancelButton)) off->visible = take ? 1 : 0;
}

}  // namespace

// The journal's option box reports itself at once: 2 while it is checked, 1 when not.
void OnQuestListOptionCheck() {
  const auto* box = dynamic_cast<const CGUICheckBox*>(
      GetNpcQuestDialogs().QuestJournalDialog.GetControlById(kQuestJournalOptionCheck));
  FieldMsg864 m;
  // A missing box is reported like an unchecked one, as 1.
  m.Init().SetOptionState(box != nullptr && box->checked ? 2 : 1);
  GetFieldServer().SendPacket(m.data(), FieldMsg864::kSize);
}

// The helper's own result is passed on where it has one; ids without a case return true and do
// nothing.
bool QuestWindowCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kQuestCallCollapseButton:
      SwitchPanels(true);
      return true;
    case kQuestCallOpenButton:
      SwitchPanels(false);
      return true;
    case kItemQuestAcceptButton:
      return TakeScrollQuest();
    case kItemQuestCancelButton:
      ShowTextBox(1032020, 16041);
      return true;
    case 16042:
      return GiveUpScrollQuest(event);
    case 16040:
      return ScrollQuestAnswer(event);
    case kItemQuestCompleteButton:
      return ReportCompletion(event);
    case kNpcSayCompleteButton:
      return OnQuestCompleteButton();
    case kQuestJournalMenuButton:
      return OpenJournalFromInformation();
    case kQuestJournalOptionCheck:
      OnQuestListOptionCheck();
      return true;
    case 29109:
      return ToggleQuestJournal();
    case 49012:
      return AcceptOfferedQuest(event);
    case kQuestGiveUpButton:
      return OnQuestWindowGiveUp();
    case kQuestJournalGiveUpButton:
      return OnQuestListGiveUp();
    case kQuestUnderWayTab:
      return OnQuestWindowProgressTab(event);
    case kQuestCompletedTab:
      return OnQuestWindowCompletedTab(event);
    case kQuestLevelAcceptButton:
    case kQuestLevelCancelButton:
      ToggleLevelQuest(event.id == kQuestLevelAcceptButton);
      return true;
    case kQuestJournalFilterCheck: {
      CGUIDialog& journal = GetNpcQuestDialogs().QuestJournalDialog;
      if (CGUIStatic* line = journal.GetStatic(kQuestJournalTitle)) line->SetTextNoResize(u"");
      QuestWindowState& s = GetQuestWindowState();
      // The switch flips before the tab is rebuilt, so the rebuild runs with the new setting.
      s.HideLowLevelQuests = s.HideLowLevelQuests == 0 ? 1 : 0;
      RebuildCheckedQuestListTab();
      return true;
    }
    default:
      return true;
  }
}

// Worked out from the own display state on each call, so it follows the clock without being kept
// in step by hand.
int32_t TimedQuestActive() {
  return g_pMyInfoState != nullptr && g_pMyInfoState->Display().displayState.levelPair[1] > 0 ? 1
                                                                                              : 0;
}

// The target mark names the timed quest only while the clock runs, so callers test
// TimedQuestActive first.
int32_t TimedQuestId() {
  return g_pMyInfoState != nullptr
             ? static_cast<int32_t>(g_pMyInfoState->Display().displayState.targetMark)
             : 0;
}

// One shared instance, created on the first call and kept until the program ends.
QuestWindowState& GetQuestWindowState() {
  static QuestWindowState state;
  return state;
}

}  // namespace vaelmoor
