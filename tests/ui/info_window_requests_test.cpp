// The information window's dictionary, mini-game and request buttons.
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/menu_ids.h"
#include "gui/system_message.h"
#include "stage/stage_state.h"
#include "support/cash_shop_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/gui_block_port_fake.h"
#include "support/messenger_windows_port_fake.h"
#include "support/monster_dictionary_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/events/info_window_case.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses the information window's buttons and checks the windows, notices and messages that
// follow, with fakes answering the ports behind them. The stage state is shared between tests, so
// it is put back to its defaults before and after each one. The field is connected just in the
// tests that expect a message to go out.
class InfoWindowRequestsTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    info_.id = kInformationWindowDialogId;
    info_.visible = 1;
    // These two are listed so that the buttons can open them. info_ stays off the list, since its
    // buttons are clicked directly.
    for (CGUIDialog* d : {&dictionary_, &games_}) GUIManager.dialogList.Add(d);
    dictionary_.id = kMonsterDictionaryDialogId;
    games_.id = kMiniGameChoiceDialogId;
    GetStageState() = {};
  }
  void TearDown() override {
    // Both dialogs are members of the fixture, so each list entry pointing at them has to go
    // before they are destroyed. The walk runs from the end down, so a removal does not shift the
    // entries still to be visited.
    for (CGUIDialog* d : {&dictionary_, &games_})
      for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
        if (GUIManager.dialogList.GetAt(i) == d) GUIManager.dialogList.Remove(i);
    GetStageState() = {};
    test::UiCaseTest::TearDown();
  }
  // Adds the button the first time its id is pressed and uses it again later, so a test can press
  // the same control twice to see a toggle.
  void Press(uint32_t id) {
    CGUIButton* b = info_.GetButton(id);
    if (b == nullptr) info_.AddButton(id, 0, 0, nullptr, 0, 1, &b);
    Click(b);
  }

  CGUIDialog info_, dictionary_, games_;
  test::MonsterDictionaryPortFake pages_;
  test::FeatureWindowPortFake features_;
  test::StringTableFixture strings_{{1040007, 1065264, 1065207, 1061011, 1061020}};
};

TEST_F(InfoWindowRequestsTest, TheDictionaryOpensOnItsCheckedPagesAndResetsWhenItCloses) {
  CGUIRadioButton* radio = nullptr;
  // Tab 2 starts checked and tab 8 does not, so opening shows the pages of tab 2, which arrive as
  // the range 31 to 60.
  dictionary_.AddRadioButton(kMonsterDictionaryTab2, 1, 0, 0, nullptr, 0, 1, 1, &radio);
  dictionary_.AddRadioButton(kMonsterDictionaryTab8, 1, 0, 0, nullptr, 0, 1, 0, nullptr);
  Press(kInfoMonsterInfoButton);
  EXPECT_EQ(dictionary_.visible, 1);
  EXPECT_EQ(dictionary_.focus, 1);
  EXPECT_EQ(pages_.calls, (std::vector<std::string>{"clear", "load", "show 31 60"}));
  // The record is emptied so that the close is judged alone: it clears and resets but loads
  // nothing.
  pages_.calls.clear();
  Press(kInfoMonsterInfoButton);
  EXPECT_EQ(dictionary_.visible, 0);
  EXPECT_EQ(pages_.calls, (std::vector<std::string>{"clear", "reset"}));
}

TEST_F(InfoWindowRequestsTest, TheMiniGameWindowTogglesUnlessTheEventMapKeepsItShut) {
  Press(kInfoAppendixGameButton);
  EXPECT_EQ(games_.visible, 1);
  Press(kInfoAppendixGameButton);
  EXPECT_EQ(games_.visible, 0);
  // The window is shut at this point, so the refused press has to leave it shut and give the
  // reason as a notice.
  features_.traGrMap = true;
  Press(kInfoAppendixGameButton);
  EXPECT_EQ(games_.visible, 0);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1065264");
}

TEST_F(InfoWindowRequestsTest, TheRequestButtonSendsItsRequestUnlessTheShopHoldsThePlayer) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Press(kInfoHotKeyButton);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 425);
  EXPECT_EQ(sent[0].size(), 12u);

  // The fake is held by a pointer so that it can be dropped in the middle of the test. The second
  // half needs a player whom the shop no longer holds.
  auto shop = std::make_unique<test::CashShopPortFake>();
  shop->shop_state_byte = 2;
  Press(kInfoHotKeyButton);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1040007"), 200, 0, 0, 1600));
  shop.reset();

  // The yes of the inventory's question sends the same request and closes the box.
  CGUIButton* yes = nullptr;
  // Button 15222 sits on the shared message box and not on info_, yet it has to lead to the same
  // message 425.
  SystemMessageDialog.AddButton(15222, 0, 0, nullptr, 0, 0, &yes);
  SystemMessageDialog.SetVisible(1);
  Click(yes);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 425);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
}

// While the divination game runs the request waits, with the phase's notice.
TEST_F(InfoWindowRequestsTest, TheRequestButtonWaitsForTheDivinationGame) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::GuiBlockPortFake block;
  // States 1 and 2 both hold the request back, each with its own text. State 0, set after the
  // loop, lets the same press through.
  for (const auto& [state, notice] :
       {std::pair<int32_t, const char16_t*>{1, u"T1061011"}, {2, u"T1061020"}}) {
    SCOPED_TRACE(state);
    block.divination_state = state;
    Press(kInfoHotKeyButton);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(notice), 255, 0, 0, 1000));
  }
  block.divination_state = 0;
  Press(kInfoHotKeyButton);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 425);
}

TEST_F(InfoWindowRequestsTest, TheGuildButtonTogglesTheGuildMessengerOnTheEventMapWithoutItsFlag) {
  test::MessengerWindowsPortFake window;
  Press(kInfoGuildWindowButton);
  ASSERT_EQ(window.guild_calls.size(), 1u);
  EXPECT_EQ(window.guild_calls[0].page, 0);
  // The press asks for a toggle and not for a plain opening, so one button can both show and hide
  // the messenger.
  EXPECT_EQ(window.guild_calls[0].toggle, 1);
  // Theme 106 refuses only while its event flag is set, which nothing sets yet.
  features_.traGrMap = true;
  Press(kInfoGuildWindowButton);
  EXPECT_EQ(window.guild_calls.size(), 2u);
}

}  // namespace
}  // namespace vaelmoor
