// The menu bar's own buttons, the information window's messenger and cash-shop buttons, the
// cash-offer pre-actions and the quest window's available and level-quest tabs, over the
// dialogs the table builds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "charselect/my_char_select.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/quest_tables.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "net/messenger_stage_port.h"
#include "objects/my_player_object.h"
#include "platform/wide_text.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_war.h"
#include "stage/stage_state.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "state/own_skills.h"
#include "state/own_trade.h"
#include "state/skill_window_port.h"
#include "support/event_games_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/messenger_stage_port_fake.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/events/main_menu_case.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Builds the real system and game dialogs, sends clicks or events to their controls and compares
// the visible controls, texts, boxes and sent message types with what is expected. Quest texts
// come from this small Lua script, while map, event and messenger answers come from fakes that a
// test sets before it presses. The quest and skill tests fill the player's state first and then
// press a tab, since the lists are made from that state. The soul shop tests use their own fixture
// with its own player, stage and info objects. Sprites, dialogs and the held item are global, so
// changes to them must be undone.
constexpr const char* kQuests = R"lua(
Q = {}
local function q(id) return Q[id] or {} end
function getName(id) return q(id).name or "" end
function getNeedLevel(id) return q(id).level or 0 end
function getInfo(id) return q(id).info or {} end
function getRewardMoney(id) return q(id).money or 0 end
function getRewardExp(id) return q(id).exp or 0 end
function getRewardItemKind(id) return 0 end
function getRewardPvpPoint(id) return 0 end
function getGoalItemKind(id) return 0 end
Q[101] = {name = "Beetles", level = 12}
Q[1612] = {name = "Twelfth", info = {"Climb the hill."}, money = 300, exp = 0}
)lua";

class MenuQuestCasesTest : public test::UiCaseTest {
 protected:
  MenuQuestCasesTest() {
    // An empty result means the script ran without an error. EXPECT is used because the ASSERT
    // macros return from their function and cannot stand in a constructor.
    EXPECT_EQ(Run(kQuests), "");
    BuildDialogPass(DialogPass::kSystem);
    BuildDialogPass(DialogPass::kGame);
    map_.theme = 1;
    map_.stage = 1;
  }
  void TearDown() override {
    GetQuestArrays() = {};
    HeldItemRef.Clear();
    SystemMessageDialog.RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
  // The event goes straight to the dialog with the control as sender, so neither position nor
  // picture plays a part. A failed ASSERT leaves just this helper; the calling test runs on.
  static void Press(CGUIDialog& dialog, uint32_t id) {
    CGUIControl* c = dialog.GetControlById(id);
    ASSERT_NE(c, nullptr) << id;
    dialog.SendEvent(kGuiEventClicked, 1, c);
  }
  static CGUIDialog& Info() { return GetMenuDialogs().InformationWindowDialog; }
  static CGUIDialog& QuestWindow() { return GetNpcQuestDialogs().QuestDialog; }
  // Null when the control is absent or is no tree.
  static CGUIListBoxTree* Tree() {
    return dynamic_cast<CGUIListBoxTree*>(QuestWindow().GetControlById(kQuestTree));
  }
  // One quest list record: quest id, lowest and highest level, category.
  static void ListQuest(int32_t quest, uint8_t low, uint8_t high, int16_t category) {
    QuestArrays& lists = GetQuestArrays();
    QuestDialogRecord r{};
    r.started = 1;
    r.bytes[0] = low;
    r.bytes[1] = high;
    r.bytes[3] = 0xFF;  // any faction
    r.bytes[5] = 0xFF;  // no transformer condition
    // The record holds the quest id less one: quest 101 is stored as 100, and the tree shows 101
    // again.
    r.words[0] = static_cast<uint16_t>(quest - 1);
    r.words[1] = 0xFFFF;  // no prerequisite
    r.words[3] = static_cast<uint16_t>(category);
    lists.dialogList.push_back(r);
    // The count is stored apart from the list, so it is renewed with every record added.
    lists.dialogCount = static_cast<int32_t>(lists.dialogList.size());
  }
  std::vector<uint16_t> SentTypes() {
    std::vector<uint16_t> types;
    for (const auto& m : Sent()) types.push_back(Type(m));
    return types;
  }

  test::MapLocationPortFake map_;
  // The fixture gives each of these ids the text "T" and its number, so a box reading T1040036
  // tells which string was asked for.
  test::StringTableFixture strings_{{1040036, 1065043, 1074285, 1032021, 190102, 1015557}};
};

TEST_F(MenuQuestCasesTest, TheMessengerButtonOpensTheFriendsPageAndClosesIt) {
  CGUIDialog* messenger = FindDialog(kMessengerDialogId);
  ASSERT_NE(messenger, nullptr);
  ASSERT_EQ(messenger->visible, 0);
  Press(Info(), kInfoInterchangeButton);
  EXPECT_EQ(messenger->visible, 1);
  EXPECT_EQ(messenger->focus, 1);
  ASSERT_NE(messenger->GetControlById(kMessengerWhisperButton), nullptr);
  ASSERT_NE(messenger->GetRadioButton(kMessengerSortRadio0), nullptr);
  EXPECT_TRUE(messenger->GetRadioButton(kMessengerSortRadio0)->checked) << "the first sort tab";
  ASSERT_NE(messenger->GetControlById(kMessengerChangeFeeButton), nullptr);
  EXPECT_EQ(messenger->GetControlById(kMessengerChangeFeeButton)->visible, 0)
      << "the mentor buttons wait";
  EXPECT_TRUE(messenger->GetRadioButton(kMessengerFriendsTab)->checked);
  // The same button closes the window it opened.
  Press(Info(), kInfoInterchangeButton);
  EXPECT_EQ(messenger->visible, 0);
}

TEST_F(MenuQuestCasesTest, TheCashShopButtonAsksOnlyWhereTheShopOpens) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // On theme 1, stage 1 the press ends in a box and nothing is sent.
  Press(Info(), kInfoShopButton);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1040036"});
  EXPECT_TRUE(SentTypes().empty());
  ClearRecentSystemMessages();
  // Stage 55 lets the same press through: no box, one message of type 205. The earlier box was
  // cleared, so an empty list here speaks for this press.
  map_.stage = 55;
  Press(Info(), kInfoShopButton);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{205});
}

TEST_F(MenuQuestCasesTest, TheMainButtonAsksForTheSoulShopUnlessTheMapRefuses) {
  CGUIDialog* launcher = FindDialog(kMainMenuBarDialogId);
  ASSERT_NE(launcher, nullptr);
  CGUIDialog* panel = FindDialog(kCommunitySubmenuDialogId);
  ASSERT_NE(panel, nullptr);
  // The submenu is opened by hand so that its closing can be seen; otherwise the check below would
  // hold without any work done.
  panel->SetVisible(1);
  Press(*launcher, kMenuSoulShopButton);
  EXPECT_EQ(panel->visible, 0) << "the submenus close first";
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T190102"});
  EXPECT_EQ(CurrentMessageBoxKind, 37523);
  ClearRecentSystemMessages();
  // Theme 102 swaps the question for a refusal box. The comparison is with the whole list, so a
  // question beside it would fail too.
  map_.theme = 102;
  Press(*launcher, kMenuSoulShopButton);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1065043"});
}

TEST_F(MenuQuestCasesTest, TheInformationToggleRefusesOnAnInfinityDungeon) {
  // The toggle is checked against the state found, not against an assumed hidden window.
  const uint8_t before = Info().visible;
  OnGUIEvent(kGuiEventClicked, 29004, nullptr);
  EXPECT_NE(Info().visible, before);
  OnGUIEvent(kGuiEventClicked, 29004, nullptr);
  EXPECT_EQ(Info().visible, before);
  // Two clicks have brought the window back to where it began, so a third would change it; on
  // theme 2003 it stays and a box is shown.
  map_.theme = 2003;
  OnGUIEvent(kGuiEventClicked, 29004, nullptr);
  EXPECT_EQ(Info().visible, before);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074285"});
}

TEST_F(MenuQuestCasesTest, CashOfferButtonsOpenTheRecommendedItemsOnceUnlessAWorkRuns) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& offer = GetCashBuyDialogs().RecommendCashDialog;
  CGUIDialog& bar = GetItemWorkDialogs().UnificationBarDialog;
  ASSERT_EQ(offer.visible, 0);
  // With a service request pending, the click opens neither window and asks the server for
  // nothing.
  state_->Display().service.serviceBusy = 1;
  OnGUIEvent(kGuiEventClicked, kUnificationBarMaterialEnchantButton, nullptr);
  EXPECT_EQ(offer.visible, 0);
  EXPECT_EQ(bar.visible, 0);
  EXPECT_TRUE(SentTypes().empty());
  state_->Display().service.serviceBusy = 0;
  OnGUIEvent(kGuiEventClicked, 49091, nullptr);
  EXPECT_EQ(offer.visible, 1);
  EXPECT_EQ(bar.visible, 0) << "the NPC's button opens no bar";
  // The offer is already shown by button 49091, so this press opens the bar and sends no second
  // request: one 229 for two clicks.
  OnGUIEvent(kGuiEventClicked, kUnificationBarMaterialEnchantButton, nullptr);
  EXPECT_EQ(bar.visible, 1);
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{229}) << "asked once, while it was hidden";
}

TEST_F(MenuQuestCasesTest, TheAvailableTabListsTheQuestsThePlayerMayStart) {
  // At level 12 quest 101 (11 to 20) and quest 104 (1 to 99) fit, quest 102 starts at 30, and
  // quest 103 fits but is already taken.
  state_->Character().level = 12;
  ListQuest(101, 11, 20, 0);  // a level band
  ListQuest(102, 30, 40, 1);  // too high
  ListQuest(103, 1, 99, 2);
  state_->Quests().m_QuestData[103].state = 1;  // already taken
  ListQuest(104, 1, 99, 7);                     // no category node
  CGUIRadioButton* tab = QuestWindow().GetRadioButton(kQuestAvailableTab);
  ASSERT_NE(tab, nullptr);
  // Press sends the bare event and does not go through the radio's own mouse handling, so the tab
  // is checked by hand first.
  tab->SetChecked(1, 1, 0);
  Press(QuestWindow(), kQuestAvailableTab);
  const QuestTreeTabNodes& nodes = GetQuestWindowState().QuestTreeNodes[0];
  const ListBoxTreeNode* first = Tree()->FindNodeById(0, nodes.first);
  ASSERT_NE(first, nullptr);
  // Category 7 has no node of its own, yet quest 104 must still appear under the first node, in
  // list order after 101.
  std::vector<uint32_t> listed;
  for (const ListBoxTreeNode* n : first->children) listed.push_back(n->data);
  EXPECT_EQ(listed, (std::vector<uint32_t>{101, 104}));
  // Band 1 covers levels 11 to 20. Quest 104 reaches from 1 to 99 and is not put in this band,
  // which leaves 101 alone.
  const ListBoxTreeNode* band = Tree()->FindNodeById(0, nodes.bands[1]);
  ASSERT_NE(band, nullptr);
  ASSERT_EQ(band->children.size(), 1u) << "levels 11 to 20";
  EXPECT_EQ(band->children[0]->data, 101u);
  // A second press lists them afresh, not twice.
  Press(QuestWindow(), kQuestAvailableTab);
  // The node id is read from the window state again, because listing afresh may have given the
  // node another id. Two children, not four, show that the old entries were removed.
  EXPECT_EQ(Tree()->FindNodeById(0, GetQuestWindowState().QuestTreeNodes[0].first)->children.size(),
            2u);
}

// The panel's goal line, drawn each frame, marks the level quest reached once every goal item
// is held; the tab then offers the complete button instead of the give-up.
TEST_F(MenuQuestCasesTest, TheLevelQuestTabOffersCompletionOnceTheFrameSawEveryGoalItem) {
  // Quest 1612 now wants two of item 8010001. It also gets experience, because the test draws the
  // experience line, whose text is empty when the quest gives none.
  EXPECT_EQ(Run("Q[1612].exp = 50 "
                "function getGoalItemKind(id) return id == 1612 and 1 or 0 end "
                "function getGoalItem(id, n) return 8010001 end "
                "function getGoalItemCount(id, n) return 2 end"),
            "");
  ListQuest(1612, 17, 17, 0);
  state_->Character().level = 17;
  state_->Quests().m_QuestData[1612].state = 1;
  CGUIRadioButton* tab = QuestWindow().GetRadioButton(kQuestLevelTab);
  ASSERT_NE(tab, nullptr);
  tab->SetChecked(1, 1, 0);
  // The first press puts the quest on the panel, the drawing compares the pockets with its goals
  // and keeps the result, and the second press picks the buttons by that result. Without the
  // drawing between them, the second press would have nothing new to go by.
  const auto press_and_draw = [&] {
    Press(QuestWindow(), kQuestLevelTab);
    QuestWindow().GetStatic(kQuestLevelExp)->Render();
    Press(QuestWindow(), kQuestLevelTab);
  };
  press_and_draw();
  EXPECT_EQ(QuestWindow().GetButton(kQuestLevelCancelButton)->visible, 1) << "nothing held";
  EXPECT_EQ(QuestWindow().GetButton(kQuestLevelCompleteButton)->visible, 0);
  ItemData& held = state_->Pockets().pockets[0][0];
  held.itemId = 8010001;
  // Two is exactly what getGoalItemCount returns, the smallest stack that meets the goal.
  SetItemStackCount(held, 2);
  press_and_draw();
  EXPECT_EQ(QuestWindow().GetButton(kQuestLevelCancelButton)->visible, 0);
  EXPECT_EQ(QuestWindow().GetButton(kQuestLevelCompleteButton)->visible, 1);
  EXPECT_EQ(QuestWindow().GetButton(kQuestLevelAcceptButton)->visible, 0);
  // The next frames keep it: the goal panel tests the quest the panel shows.
  QuestWindow().GetStatic(kQuestLevelExp)->Render();
  EXPECT_EQ(QuestWindow().GetButton(kQuestLevelCompleteButton)->visible, 1);
  // Item id 0 empties the pocket slot. This time no tab is pressed: one drawing alone must take
  // the complete button away.
  held.itemId = 0;
  QuestWindow().GetStatic(kQuestLevelExp)->Render();
  EXPECT_EQ(QuestWindow().GetButton(kQuestLevelCompleteButton)->visible, 0)
      << "the goal item gone, the complete button goes";
}

TEST_F(MenuQuestCasesTest, TheLevelQuestTabShowsTheLevelsQuestOrItsHint) {
  ListQuest(1611, 11, 11, 0);
  ListQuest(1612, 17, 17, 0);
  CGUIRadioButton* tab = QuestWindow().GetRadioButton(kQuestLevelTab);
  ASSERT_NE(tab, nullptr);
  tab->SetChecked(1, 1, 0);
  // The records hold the single levels 11 and 17, so level 12 falls on neither and the panel shows
  // its hint instead of a quest.
  state_->Character().level = 12;
  Press(QuestWindow(), kQuestLevelTab);
  EXPECT_EQ(std::u16string(QuestWindow().GetStatic(kQuestLevelHint)->text), u"T1032021");
  ASSERT_NE(QuestWindow().GetButton(kQuestLevelAcceptButton), nullptr);
  EXPECT_EQ(QuestWindow().GetButton(kQuestLevelAcceptButton)->visible, 0);
  state_->Character().level = 17;
  Press(QuestWindow(), kQuestLevelTab);
  EXPECT_EQ(std::u16string(QuestWindow().GetStatic(kQuestLevelHint)->text), u"");
  // The script gives quest 1612 no level, so getNeedLevel returns 0 for it; the 17 in the title
  // has to come from elsewhere than that function.
  EXPECT_EQ(std::u16string(QuestWindow().GetStatic(kQuestLevelTitle)->text),
            u"{0xFF00FF00}[17] Twelfth{END}");
  EXPECT_EQ(std::u16string(QuestWindow().GetStatic(kQuestLevelInfo)->text), u"Climb the hill.");
  // The script's 300 money brings up string 1015557, whose test text has no place for the amount;
  // the check is therefore on the string chosen, not on the number.
  EXPECT_EQ(std::u16string(QuestWindow().GetStatic(kQuestLevelMoney)->text), u"T1015557");
  EXPECT_EQ(std::u16string(QuestWindow().GetStatic(kQuestLevelExp)->text), u"") << "no experience";
  EXPECT_EQ(GetQuestWindowState().CurrentLevelQuest, 1612);
  // Level 17 with no state set for the quest offers the accept button; state 1 below turns it into
  // the give-up.
  EXPECT_EQ(QuestWindow().GetButton(kQuestLevelAcceptButton)->visible, 1) << "it may be taken";
  // Taken, the panel offers the give-up instead.
  state_->Quests().m_QuestData[1612].state = 1;
  Press(QuestWindow(), kQuestLevelTab);
  EXPECT_EQ(QuestWindow().GetButton(kQuestLevelAcceptButton)->visible, 0);
  EXPECT_EQ(QuestWindow().GetButton(kQuestLevelCancelButton)->visible, 1);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The skill list's window side: the tabs holding skills are added and the first is chosen,
// which fills the skill window's list.
TEST_F(MenuQuestCasesTest, TheSkillListAddsItsTabsAndFillsTheFirst) {
  state_->Skills().skillTab0[0].id = 4;
  state_->Skills().skillTab0[1].id = 33107;
  SkillWindowPort& windows = GetSkillWindowPort();
  CGUIDialog& skills = GetInventoryDialogs().SkillDialog;
  // Tabs may be left over from building the dialog, so they are removed first and the null check
  // proves it before any is added.
  windows.ClearSkillWindows();
  EXPECT_EQ(skills.GetRadioButton(kSkillTab0Radio), nullptr);
  windows.AddTabButton(1, kSkillTab0Radio, 16, 43, true);
  windows.AddTabButton(1, kSkillTab0Radio, 16, 43, true);  // once
  ASSERT_NE(skills.GetRadioButton(kSkillTab0Radio), nullptr);
  // Adding a tab does not have to fill the list; this event for the tab does, in the order of the
  // skill records.
  windows.SendRadioChanged(kSkillTab0Radio);
  auto* list = dynamic_cast<CGUIListBoxSCol*>(skills.GetControlById(kSkillWindowList));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetItemCount(), 2);
  EXPECT_EQ(list->GetItem(0)->data, 4u);
  EXPECT_EQ(list->GetItem(1)->data, 33107u);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The skill list message itself fills the skill window's first tab through the windows' side.
TEST_F(MenuQuestCasesTest, TheSkillListMessageFillsTheSkillWindow) {
  state_->loaded = 1;
  std::vector<uint8_t> message(708, 0);
  // Bytes 13 to 15 stay zero, so the four-byte little-endian id reads as 4.
  message[12] = 4;  // tab 0, first record: skill 4
  message[32] = 3;  // its level
  state_->OnSkillList(message.data(), message.size());
  CGUIDialog& skills = GetInventoryDialogs().SkillDialog;
  ASSERT_NE(skills.GetRadioButton(kSkillTab0Radio), nullptr);
  auto* list = dynamic_cast<CGUIListBoxSCol*>(skills.GetControlById(kSkillWindowList));
  ASSERT_NE(list, nullptr);
  // The other records of the message are all zero, and an id of 0 makes no row: one skill, one
  // entry.
  ASSERT_EQ(list->GetItemCount(), 1);
  EXPECT_EQ(list->GetItem(0)->data, 4u);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// A tab radio without its picture is neither drawn nor clickable: every tab the skill list can
// add takes its own picture from the sprite table, none shared with another tab.
TEST_F(MenuQuestCasesTest, EverySkillTabRadioHasItsOwnPicture) {
  const std::u16string_view files[] = {u"radio_3a.spr", u"radio_3b.spr", u"radio_3c.spr",
                                       u"radio_3d.spr", u"radio_3e.spr", u"radio_3i.spr",
                                       u"radio_3j.spr"};
  std::vector<jSprite*> loaded;
  for (std::u16string_view file : files) {
    // A missing file gives a negative slot. It must be caught here, since the cast to size_t below
    // would turn it into a huge index.
    const int32_t slot = GuiSpriteSlot(file);
    ASSERT_GE(slot, 0) << Utf16ToUtf8(file) << " has no slot";
    jSprite& sprite = GlobalSpriteTable()[static_cast<size_t>(slot)];
    // Two frames of 44 by 24 stand in for the picture. The frames are moved into the table's
    // sprite; the plain count can still be read from the emptied source afterwards.
    auto made = test::FramesOfSize({{44, 24}, {44, 24}});
    sprite.frames = std::move(made->frames);
    sprite.frameCount = made->frameCount;
    sprite.imagesLoaded = 1;
    // The sprite table outlives the test, so the filled entries are remembered and emptied at the
    // end.
    loaded.push_back(&sprite);
  }
  SkillWindowPort& windows = GetSkillWindowPort();
  CGUIDialog& skills = GetInventoryDialogs().SkillDialog;
  windows.ClearSkillWindows();
  std::vector<jSprite*> seen;
  for (uint32_t id : {kSkillTab0Radio, kSkillTab1Radio, kSkillTab2Radio, kSkillTab3Radio,
                      kSkillTab4Radio, kSkillTab11Radio, kSkillTab12Radio}) {
    // The sprites have to be filled before this call: the radio takes its width from its picture,
    // and the check for 44 below depends on that.
    windows.AddTabButton(1, id, 16, 43, id == kSkillTab0Radio);
    CGUIRadioButton* radio = skills.GetRadioButton(id);
    ASSERT_NE(radio, nullptr) << id;
    EXPECT_NE(radio->sprite, nullptr) << id;
    EXPECT_EQ(radio->width, 44) << id;
    // No earlier tab may hold the same sprite pointer. Which file belongs to which tab is not
    // checked, just that none is shared.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), radio->sprite), 0) << id;
    seen.push_back(radio->sprite);
  }
  // The radios go before their sprites are emptied, so none is left pointing at a sprite without
  // frames.
  windows.ClearSkillWindows();
  for (jSprite* sprite : loaded) {
    sprite->frames.reset();
    sprite->frameCount = 0;
    sprite->imagesLoaded = 0;
  }
}

}  // namespace
}  // namespace vaelmoor
namespace vaelmoor {
namespace {

// A tab the skill list adds to the shown window takes a click where it is drawn: the radio is
// hit there, the click checks it and the list fills with that tab's skills.
TEST_F(MenuQuestCasesTest, ATabTheSkillListAddsTakesAClickWhereItIsDrawn) {
  jSprite& sprite = GlobalSpriteTable()[static_cast<size_t>(GuiSpriteSlot(u"radio_3d.spr"))];
  auto made = test::FramesOfSize({{44, 24}, {44, 24}});
  sprite.frames = std::move(made->frames);
  sprite.frameCount = made->frameCount;
  sprite.imagesLoaded = 1;
  state_->loaded = 1;
  std::vector<uint8_t> message(708, 0);
  message[172] = 4;  // tab 3, first record: skill 4 (four-byte ids from 172)
  message[252] = 3;  // its level
  state_->OnSkillList(message.data(), message.size());
  CGUIDialog& skills = GetInventoryDialogs().SkillDialog;
  CGUIRadioButton* tab = skills.GetRadioButton(kSkillTab3Radio);
  ASSERT_NE(tab, nullptr);
  // The point is the middle of the drawn tab: offset 16 across and 127 down in the window, plus
  // half of the 44 by 24 picture.
  const int32_t px = skills.x + 16 + 22, py = skills.y + 127 + 12;
  EXPECT_TRUE(tab->ContainsPoint(px, py));
  // This goes through the radio's own mouse handling, unlike Press above, so the check mark and
  // the list filling both have to follow from the click itself.
  EXPECT_TRUE(tab->HandleMouse(WM_LBUTTONDOWN, px, py, 0, 0));
  EXPECT_EQ(tab->checked, 1);
  auto* list = dynamic_cast<CGUIListBoxSCol*>(skills.GetControlById(kSkillWindowList));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetItemCount(), 1);
  EXPECT_EQ(list->GetItem(0)->data, 4u);
  GetSkillWindowPort().ClearSkillWindows();
  sprite.frames.reset();
  sprite.frameCount = 0;
  sprite.imagesLoaded = 0;
}

// The soul shop button: the refusals of the press with and without an item on the mouse, each a
// box, a notice or silence, before the question of its kind.
constexpr int32_t kBlade = 8010005;  // a usable item: kind 2 with a price

// The cases' set-ups reach the state through the fixture, so it is public.
class SoulShopButtonTest : public test::UiCaseTest {
 public:
  SoulShopButtonTest() {
    BuildDialogPass(DialogPass::kSystem);
    BuildDialogPass(DialogPass::kGame);
    map_.theme = 1;
    map_.stage = 1;
  }
  void SetUp() override {
    test::UiCaseTest::SetUp();
    // Game data is emptied before the single blade record is parsed and again in TearDown, so no
    // other test's items mix in.
    ResetGameDataState();
    test::ItemFileWriter file;
    file.Add(test::ItemRecordWriter(0, kBlade, u"Blade").Field(27, 2).Field(19, 100), 0);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    stage_.LocalPlayer = &own_;
    // The globals now point at members of this fixture, replacing what the base set-up left there.
    // TearDown must null them, or they would dangle once the fixture is destroyed.
    g_pMyStage = &stage_;
    info_.loaded = 1;
    g_pMyInfoState = &info_;
    SetMessengerStagePort(&messenger_);
    CaptionEntryList.clear();
  }
  void TearDown() override {
    CaptionEntryList.clear();
    SetMessengerStagePort(nullptr);
    g_pMyInfoState = nullptr;
    g_pMyStage = nullptr;
    // One test moves to channel 5, and this puts the index back for whoever runs next.
    GetMyCharSelect().SetChannelIndex(-1);
    HeldItemRef.Clear();
    ResetGameDataState();
    test::UiCaseTest::TearDown();
  }
  // The item service window shown with one of its works listed active.
  static void ServiceWork(uint32_t mode) {
    CGUIDialog* window = FindDialog(kCaptionsDialogId);
    ASSERT_NE(window, nullptr);
    window->visible = 1;
    CaptionEntryList.push_back({mode, 1});
  }
  // Resets the player object's own fields alone; flags in the stage state, the info object and the
  // fakes are undone by the tests themselves.
  void ClearOwn() {
    own_.PlayerStateA = 0;
    own_.ActionBlockState = 0;
    own_.m_actionStateBytes = {};
    own_.m_actionStateValue = 0;
    own_.m_actionLocks = {};
  }
  // The pocket slot and the hand must name the same item and place, container 1 and slot 3. The
  // lock counter case below writes to that same slot.
  void HoldBlade() {
    info_.ItemAt(1, 3)->itemId = kBlade;
    HeldItemRef.Set(kBlade, 1, 3);
  }
  // What one press showed: the boxes' texts and the notice's text.
  std::pair<std::vector<std::u16string>, std::u16string> Press() {
    ClearRecentSystemMessages();
    MainNoticeLines = CNoticeLines{};
    OnSoulShopButton();
    // (A wide line is followed by an empty one, so the first line is the notice.)
    return {BoxTexts(), MainNoticeLines.count > 0 ? std::u16string(MainNoticeLines.texts[0]) : u""};
  }

  test::MapLocationPortFake map_;
  test::EventMapPortFake events_;
  test::EventGamesPortFake games_;
  test::FeatureWindowPortFake features_;
  test::MessengerStagePortFake messenger_;
  test::StringTableFixture strings_{{190102,  1016078, 1100071, 1120007, 1120038, 1020048, 1100158,
                                     1043013, 1030058, 1090110, 1073053, 1130163, 1130098, 1130017,
                                     1063025, 1065033, 1130011, 1065207, 1120006, 1120037, 1130063,
                                     1016095, 1074089, 1075006, 1082015}};
  jObject_MyPlayer own_;
  MyStage stage_;
  MyInfoState info_;
};

using Texts = std::vector<std::u16string>;

TEST_F(SoulShopButtonTest, WithoutAnItemEachStateOfThePlayerRefusesWithItsBox) {
  struct Case {
    const char* name;
    std::function<void(SoulShopButtonTest&)> set;
    std::u16string box;
  };
  // The values vary on purpose: 2, 3 and -4 refuse as 1 does, so a check for exactly 1 or for
  // above zero would fail some row.
  const std::vector<Case> cases{
      {"state A", [](auto& t) { t.own_.PlayerStateA = 1; }, u"T1100071"},
      {"fishing", [](auto&) { GetStageState().FishingStateA = 1; }, u"T1120007"},
      {"mining", [](auto&) { GetStageState().FishingStateB = 2; }, u"T1120038"},
      {"own flag", [](auto& t) { t.info_.MyInfoFlagA = 1; }, u"T1020048"},
      {"block state", [](auto& t) { t.own_.ActionBlockState = 3; }, u"T1100158"},
      {"chat room kept small",
       [](auto&) {
         CGUIDialog* minimap = FindDialog(kMinimapDialogId);
         // A failed ASSERT leaves just this lambda. The row then fails at its box comparison, as
         // the button was not shown.
         ASSERT_NE(minimap, nullptr);
         ASSERT_NE(minimap->GetControlById(kMinimapChatRoomButton), nullptr);
         minimap->GetControlById(kMinimapChatRoomButton)->visible = 1;
       },
       u"T1043013"},
      {"pending request", [](auto& t) { t.own_.m_actionStateBytes[1] = 1; }, u"T1030058"},
      {"pending int", [](auto& t) { t.own_.m_actionStateValue = -4; }, u"T1030058"},
      {"activity", [](auto& t) { t.own_.m_actionLocks[2] = 1; }, u"T1090110"},
      {"service work", [](auto&) { ServiceWork(500019); }, u"T1073053"},
      {"gamble spinning",
       [](auto& t) {
         // With the gamble window open, state 3 gives another box than state 0 in the next row.
         t.games_.gamble_open = true;
         t.features_.gambleWindowState = 3;
       },
       u"T1130163"},
      {"gamble idle",
       [](auto& t) {
         t.games_.gamble_open = true;
         t.features_.gambleWindowState = 0;
       },
       u"T1130098"},
      {"cash request", [](auto& t) { t.info_.Display().service.serviceBusy = 1; }, u"T1130017"},
      {"screen effect", [](auto& t) { t.features_.screenEffectPlaying = true; }, u"T1130017"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The plain question proves two things: the press passes when nothing is set, and the row
    // before was fully undone.
    ASSERT_EQ(Press().first, Texts{u"T190102"}) << "nothing set yet";
    c.set(*this);
    EXPECT_EQ(Press().first, Texts{c.box});
    // Undo for the next row.
    ClearOwn();
    GetStageState().FishingStateA = 0;
    GetStageState().FishingStateB = 0;
    info_.MyInfoFlagA = 0;
    info_.Display().service.serviceBusy = 0;
    if (CGUIDialog* minimap = FindDialog(kMinimapDialogId); minimap != nullptr)
      if (CGUIControl* restore = minimap->GetControlById(kMinimapChatRoomButton))
        restore->visible = 0;
    if (CGUIDialog* window = FindDialog(kCaptionsDialogId)) window->visible = 0;
    CaptionEntryList.clear();
    // Closing the window is enough to undo the gamble rows. The window state stays as it was, and
    // the next row's plain question shows that it does not count while closed.
    games_.gamble_open = false;
    features_.screenEffectPlaying = false;
  }
}

TEST_F(SoulShopButtonTest, TheChecksOfEveryPressComeFirst) {
  // The fate war holds theme 10's faction stages on channel 5 only.
  map_.theme = 10;
  map_.stage = 25;
  events_.fate_war = 1;
  // Theme 10, stage 25 with the war on is still open to the press while the channel is not 5.
  EXPECT_EQ(Press().first, Texts{u"T190102"});
  GetMyCharSelect().SetChannelIndex(5);
  EXPECT_EQ(Press(), std::pair(Texts{}, std::u16string(u"T1063025")));
  map_.theme = 1;
  map_.stage = 1;

  // The gt_ event's map and its running state refuse in silence.
  events_.gt_state = 1;
  // A refusal in silence leaves no box and no notice, so the whole pair is compared rather than
  // the boxes alone.
  EXPECT_EQ(Press(), std::pair(Texts{}, std::u16string()));
  events_.gt_state = 0;
  map_.theme = 105;
  map_.stage = 11;
  EXPECT_EQ(Press(), std::pair(Texts{}, std::u16string()));

  // The cross-server war's stage: a notice while the war runs, else the later box.
  map_.theme = 301;
  map_.stage = 2;
  // String 1065207 is used both ways: as a box here, and as a notice without a box once the war
  // runs.
  EXPECT_EQ(Press(), std::pair(Texts{u"T1065207"}, std::u16string()));
  events_.chaos_server_war = 1;
  EXPECT_EQ(Press(), std::pair(Texts{}, std::u16string(u"T1065207")));
  map_.theme = 1;
  map_.stage = 1;

  messenger_.battleMatch = true;
  EXPECT_EQ(Press().first, Texts{u"T1065033"});
  // The match flag is taken back before the trade mode is set, so the last box has one possible
  // cause.
  messenger_.battleMatch = false;
  info_.Trade().tradeMode = 1;
  EXPECT_EQ(Press().first, Texts{u"T1130011"});
}

TEST_F(SoulShopButtonTest, AHeldItemIsRefusedByTheStateItMeetsAndDroppedWhereSaid) {
  struct Case {
    const char* name;
    std::function<void(SoulShopButtonTest&)> set;
    std::u16string box;
    bool dropped;
  };
  // A held item changes the answer: fishing, mining and state A bring up other strings than
  // without an item, while a pending request keeps string 1030058.
  const std::vector<Case> cases{
      {"fishing", [](auto&) { GetStageState().FishingStateA = 1; }, u"T1120006", true},
      {"mining", [](auto&) { GetStageState().FishingStateB = 1; }, u"T1120037", true},
      {"state A", [](auto& t) { t.own_.PlayerStateA = 1; }, u"T1130063", true},
      {"pending request", [](auto& t) { t.own_.m_actionStateBytes[0] = 2; }, u"T1030058", true},
      {"attach work", [](auto&) { ServiceWork(500012); }, u"T1016095", true},
      {"rainbow work", [](auto&) { ServiceWork(500013); }, u"T1082015", true},
      {"work 500028", [](auto&) { ServiceWork(500028); }, u"T1074089", true},
      {"lock counter", [](auto& t) { t.info_.ItemAt(1, 3)->LockCounter = 1; }, u"T1075006", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldBlade();
    ASSERT_EQ(Press().first, Texts{u"T1016078"}) << "nothing set yet";
    // The first press may have emptied the hand, so the blade is taken up again before the refusal
    // under test.
    HoldBlade();
    c.set(*this);
    EXPECT_EQ(Press().first, Texts{c.box});
    // An id of -1 is an empty hand. The eight rows above all expect the drop; a row with dropped
    // set to false would expect the blade to stay.
    EXPECT_EQ(HeldItemRef.itemId, c.dropped ? -1 : kBlade);
    ClearOwn();
    GetStageState().FishingStateA = 0;
    GetStageState().FishingStateB = 0;
    // HoldBlade writes just the item id, so a lock left here would refuse the next row's first
    // press.
    info_.ItemAt(1, 3)->LockCounter = 0;
    if (CGUIDialog* window = FindDialog(kCaptionsDialogId)) window->visible = 0;
    CaptionEntryList.clear();
  }
}

}  // namespace
}  // namespace vaelmoor
