/*
 * Calls the Lua functions that put buttons into the NPC dialog and checks each button's id, place,
 * caption and stored value. The fixture supplies the dialog, a fixed-width test font and captions
 * made from text ids, so positions and texts can be worked out by hand. A button's height follows
 * from the text shown and the buttons already there, so the order of the script calls matters.
 * Some functions also keep a number or flag in the scripting state, and that is checked along with
 * guards that add no button.
 */
#include "scripting/npc_dialog_buttons.h"
#include "gui/shop_window_ids.h"

#include <gtest/gtest.h>

#include <string>

#include "npc_dialog_fixture.h"
#include "scripting/npc_button_functions.h"
#include "scripting/scripting_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

using NpcDialogButtonsTest = test::NpcDialogTest;

// Ten words of four letters: two lines at the static's wrap width of 295 pixels.
constexpr const char* kTwoLines = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj";

TEST_F(NpcDialogButtonsTest, ButtonsStackFifteenPixelsUnderTheWrappedTextAndEachOther) {
  // The text has to be set first, because the buttons are placed under its wrapped height. At 8
  // pixels a glyph 295 pixels hold 36 glyphs: seven words with their spaces take 34, an eighth
  // would make 39, so three words go to the second line.
  ASSERT_EQ(Run(std::string("NPC_SAY(") + std::to_string(kNpcId) + ", 0, '" + kTwoLines +
                "')\nADD_REPAIR_BTN(7)\nADD_REPAIR_EQUIPMENT(8)"),
            "");
  const auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->id, 49105u);
  EXPECT_EQ(buttons[0]->x, 140);
  EXPECT_EQ(buttons[0]->y, 85);  // 40 + 2 lines of 15 + 15
  EXPECT_EQ(buttons[0]->userValue1, 7);
  EXPECT_EQ(std::u16string(buttons[0]->text), u"T1032042");
  EXPECT_EQ(buttons[0]->fixed, 0);
  EXPECT_EQ(buttons[1]->id, 49064u);
  EXPECT_EQ(buttons[1]->y, 100);
  EXPECT_EQ(buttons[1]->userValue1, 8);
}

TEST_F(NpcDialogButtonsTest, TheSinglePlayerInfinityDungeonButtonKeepsItsNumber) {
  ASSERT_EQ(Run(std::string("NPC_SAY(") + std::to_string(kNpcId) + ", 0, '" + kTwoLines +
                "')\nINFINITY_DUNGEON_1P(3.7)"),
            "");
  const auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->id, 71700u);
  EXPECT_EQ(buttons[0]->x, 140);
  EXPECT_EQ(buttons[0]->y, 85);
  // The script passes 3.7 and the button stores the truncated 3.
  EXPECT_EQ(buttons[0]->userValue1, 3);
  EXPECT_EQ(std::u16string(buttons[0]->text), u"T1032264");
}

TEST_F(NpcDialogButtonsTest, AnEmptyTextCountsAsOneLine) {
  ASSERT_EQ(Run("ADD_REPAIR_BTN(1)"), "");
  ASSERT_EQ(Buttons().size(), 1u);
  // No text was set, yet one line of 15 is counted, and with the gap of 15 the button lands at 70.
  EXPECT_EQ(Buttons()[0]->y, 40 + 30);
}

TEST_F(NpcDialogButtonsTest, ARepeatedIdKeepsTheNewValueOnTheFirstButton) {
  ASSERT_EQ(Run("ADD_DONATION_BTN(1)\nADD_DONATION_BTN(2)"), "");
  const auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  // The value is stored by id, and both buttons share one id. The second call therefore overwrites
  // the first button's 1 with 2, and the new button keeps 0.
  EXPECT_EQ(buttons[0]->userValue1, 2);
  EXPECT_EQ(buttons[1]->userValue1, 0);
}

TEST_F(NpcDialogButtonsTest, ExButtonsComeInPairsForFiveNpcsOnly) {
  ASSERT_EQ(Run("ADD_EX_BTN(4314011)"), "");
  auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->id, 49013u);
  // This pair starts 45 under the single line, not the usual 15, which gives 100; its second
  // button follows at 115.
  EXPECT_EQ(buttons[0]->y, 40 + 15 + 45);
  EXPECT_EQ(buttons[1]->id, 49014u);
  EXPECT_EQ(buttons[1]->y, buttons[0]->y + 15);
  EXPECT_EQ(std::u16string(buttons[1]->text), u"T1032062");
  EXPECT_EQ(buttons[1]->userValue1, 4314011);
  // Buttons added by scripts are not fixed, so this removes them, and the empty list below then
  // shows that NPC 1 gets no pair.
  dialog_.RemoveNonFixedControls();
  ASSERT_EQ(Run("ADD_EX_BTN(1)"), "");
  EXPECT_TRUE(Buttons().empty());
}

// A script that adds buttons in a loop stops at what the dialog shows; the refusal is logged
// once for the filled dialog, and an emptied dialog takes buttons again.
TEST_F(NpcDialogButtonsTest, AButtonLoopStopsAtWhatTheDialogShows) {
  // The loops cover functions that add one button a call and ADD_EX_BTN, which adds two, since
  // both kinds have to stop at the same limit.
  const char* const kLoops[] = {
      "for i = 1, 5000 do ADD_QUEST_ANSWER(7, 'yes', 1) end",
      "for i = 1, 5000 do ADD_EX_BTN(4314011) end",
      "for i = 1, 5000 do ADD_NEW_SHOP_BTN(5, 2) end",
      "for i = 1, 5000 do ADD_NPC_HELPER_PAGE(4314021) end",
      "for i = 1, 5000 do ADD_QUEST_BTN(7, 'quest') end",
      "for i = 1, 5000 do ADD_REPAIR_BTN(i) end",
  };
  for (const char* loop : kLoops) {
    // Emptying the dialog also makes the refusal message due again: each loop expects one of its
    // own.
    dialog_.RemoveNonFixedControls();
    testing::internal::CaptureStderr();
    // A refused button is no Lua error, so the script runs through all 5000 rounds and Run returns
    // an empty text.
    EXPECT_EQ(Run(loop), "") << loop;
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Buttons().size(), static_cast<size_t>(kNpcDialogMaxButtons)) << loop;
    const std::string refusal = "further buttons are refused";
    const size_t first = log.find(refusal);
    EXPECT_NE(first, std::string::npos) << loop << "\n" << log;
    // The search goes on just behind the first hit; finding nothing there proves one message for
    // thousands of refused calls.
    EXPECT_EQ(log.find(refusal, first + 1), std::string::npos) << loop << "\n" << log;
  }
  dialog_.RemoveNonFixedControls();
  ASSERT_EQ(Run("ADD_REPAIR_BTN(1)"), "");
  EXPECT_EQ(Buttons().size(), 1u);
}

TEST_F(NpcDialogButtonsTest, CompositeButtonsSitOneUnderTheOtherWithOneValue) {
  // A single argument serves both buttons, so the 7 must appear in each of them.
  ASSERT_EQ(Run("ADD_CHANGE_SEANCECARD_BTN(7)"), "");
  const auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->id, 49215u);
  EXPECT_EQ(buttons[1]->id, 49216u);
  EXPECT_EQ(buttons[1]->y - buttons[0]->y, 15);
  EXPECT_EQ(buttons[0]->userValue1, 7);
  EXPECT_EQ(buttons[1]->userValue1, 7);
}

TEST_F(NpcDialogButtonsTest, WarpButtonsKeepThePendingWarpAndChooseTheirTextByNpc) {
  ASSERT_EQ(Run("NPC_WARP_THEME_1(4314048)"), "");
  EXPECT_EQ(std::u16string(Buttons().at(0)->text), u"T1012084");
  EXPECT_EQ(GetScriptingState().PendingWarpNumber, 4314048);
  // Without this the next at(0) would still return the button of the call before.
  dialog_.RemoveNonFixedControls();
  ASSERT_EQ(Run("NPC_WARP_THEME_1(1)"), "");
  EXPECT_EQ(std::u16string(Buttons().at(0)->text), u"T300202");
  EXPECT_EQ(GetScriptingState().PendingWarpNumber, 1);
  // Only NPC 4221001 gets this one; the number is kept all the same.
  dialog_.RemoveNonFixedControls();
  ASSERT_EQ(Run("NPC_WARP_THEME_52_19(1)"), "");
  EXPECT_TRUE(Buttons().empty());
  EXPECT_EQ(GetScriptingState().PendingWarpNumber, 1);
  // Columns without the pending warp leave it.
  ASSERT_EQ(Run("NPC_WARP_TO_HELL_OF_GUNYL(9)"), "");
  // The argument was 9, so a 1 here shows that this function did not write the number.
  EXPECT_EQ(GetScriptingState().PendingWarpNumber, 1);
}

TEST_F(NpcDialogButtonsTest, TwoColumnButtonsFillRowsLeftThenRight) {
  // The third button starts a new row: back in the left column and 15 lower.
  ASSERT_EQ(Run("NPC_WARP_THEME_1(1)\nNPC_WARP_THEME_10(1)\nNPC_WARP_THEME_16(1)"), "");
  auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0]->x, 140);
  EXPECT_EQ(buttons[1]->x, 300);
  EXPECT_EQ(buttons[1]->y, buttons[0]->y);
  EXPECT_EQ(buttons[2]->x, 140);
  EXPECT_EQ(buttons[2]->y, buttons[0]->y + 15);
  dialog_.RemoveNonFixedControls();
  ASSERT_EQ(Run("NPC_WARP_TO_HELL_OF_NANCHEOP(1)\nNPC_WARP_TO_HELL_OF_AMHYUL(1)\n"
                "NPC_WARP_TO_HELL_OF_EUNPEA(1)"),
            "");
  buttons = Buttons();
  ASSERT_EQ(buttons.size(), 3u);
  // These functions use columns at 130 and 305, while the theme warps above use 140 and 300.
  EXPECT_EQ(buttons[0]->x, 130);
  EXPECT_EQ(buttons[1]->x, 305);
  EXPECT_EQ(buttons[2]->x, 130);
}

TEST_F(NpcDialogButtonsTest, GuardsThatFailLeaveTheArgumentAndAddNothing) {
  // Theme 1, stage 1 is not the map here; the seal and empty entries read nothing either.
  EXPECT_EQ(Eval("select('#', ADD_NPC_CHRISTMAS(5))"), "0");
  // A guard that fails does not even check its argument.
  EXPECT_EQ(Run("ADD_NPC_CHRISTMAS('not a number')"), "");
  // These are called without any argument, so a result of 0 also shows that no number was demanded
  // before the guard turned the call away.
  for (const char* name : {"ADD_TREE_EVENT", "ADD_SHOP_BTN", "ADD_FACTION1_EVENT"})
    EXPECT_EQ(Eval(std::string("select('#', ") + name + "())"), "0") << name;
  EXPECT_TRUE(Buttons().empty());
}

TEST_F(NpcDialogButtonsTest, ShopFlagsAndTheNewShopKindAreKeptForTheClickHandlers) {
  ASSERT_EQ(Run("ADD_NEW_SHOP_BTN(5, 2)\nADD_LEGEND_WEAPON_SHOP_BTN(3)"), "");
  // The first argument, 5, becomes the button's value and the second, 2, the kind.
  EXPECT_EQ(GetScriptingState().NewShopKind, 2);
  EXPECT_EQ(GetScriptingState().LegendWeaponShopFlag, 1);
  ASSERT_EQ(Buttons().at(0)->id, 49008u);
  EXPECT_EQ(Buttons()[0]->userValue1, 5);
  // An open shop keeps the kind and adds nothing.
  CGUIDialog shop;
  shop.id = kNpcShopDialogId;
  shop.visible = 1;
  // The guard looks for a visible dialog with the shop's id in the manager's list, so the shop has
  // to be entered there and not merely exist.
  GUIManager.dialogList.Add(&shop);
  ASSERT_EQ(Run("ADD_NEW_SHOP_BTN(6, 9)\nADD_GABO_SHOP_BTN(1)"), "");
  EXPECT_EQ(GetScriptingState().NewShopKind, 2);
  EXPECT_EQ(GetScriptingState().GaboShopFlag, 0);
  EXPECT_EQ(Buttons().size(), 2u);
  // The list holds the address of a local object, so it is emptied before shop goes out of scope.
  GUIManager.dialogList.RemoveAll();
}

TEST_F(NpcDialogButtonsTest, TheTournamentButtonLeavesTheDialogUnrefreshed) {
  dialog_.Refresh();
  ASSERT_EQ(Run("ADD_TOURNAMENT_BTN(1)"), "");
  CGUIButton* button = Buttons().at(0);
  // A width of 0 means the screen rectangle has not been worked out yet: this function adds its
  // button without refreshing the dialog.
  EXPECT_EQ(button->rcScreen.right - button->rcScreen.left, 0);
  ASSERT_EQ(Run("ADD_REPAIR_BTN(1)"), "");
  // ADD_REPAIR_BTN does refresh, and the refresh covers the whole dialog, so the older button gets
  // its rectangle too.
  EXPECT_GT(button->rcScreen.right - button->rcScreen.left, 0);
}

TEST_F(NpcDialogButtonsTest, WithoutTheDialogTheValueIsStillTaken) {
  GUIManager.dialogList.RemoveAll();
  EXPECT_EQ(Eval("select('#', ADD_REPAIR_BTN(1))"), "0");
  // The argument is still checked when there is no dialog to fill, so a script with a wrong
  // argument fails in either case.
  EXPECT_NE(Run("ADD_REPAIR_BTN('x')").find("number expected"), std::string::npos);
}

// The trade shop's function, registered by start-up for the tenth edition only: button 49341
// with text 1140439 under the text, holding the NPC's number; a ninth edition's registration
// names it ADD_9YEAR_SHOP.
TEST_F(NpcDialogButtonsTest, TheTradeShopButtonHoldsItsNumberUnderTheEditionsName) {
  // The fixture's registration has the tenth edition's name only; the ninth appears after the
  // explicit call further down.
  EXPECT_EQ(Eval("type(ADD_9YEAR_SHOP)"), "nil");
  ASSERT_EQ(Run("ADD_10YEAR_TRADE_SHOP_BTN(4314003)"), "");
  auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->id, 49341u);
  EXPECT_EQ(buttons[0]->x, 140);
  EXPECT_EQ(buttons[0]->y, 40 + 30);
  EXPECT_EQ(buttons[0]->userValue1, 4314003);
  EXPECT_EQ(buttons[0]->fixed, 0);
  EXPECT_EQ(std::u16string(buttons[0]->text), std::u16string(StringText(1140439)));
  EXPECT_NE(Run("ADD_10YEAR_TRADE_SHOP_BTN('x')").find("number expected"), std::string::npos);

  dialog_.RemoveNonFixedControls();
  RegisterTradeShopScriptFunction(ScriptState, 9);
  // Edition 11 has no trade shop name, so this call must not create a function by the same
  // pattern.
  RegisterTradeShopScriptFunction(ScriptState, 11);
  EXPECT_EQ(Eval("type(ADD_11YEAR_SHOP)"), "nil");
  ASSERT_EQ(Run("ADD_9YEAR_SHOP(4300129)"), "");
  buttons = Buttons();
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->id, 49341u);
  EXPECT_EQ(buttons[0]->userValue1, 4300129);
}

}  // namespace
}  // namespace vaelmoor
