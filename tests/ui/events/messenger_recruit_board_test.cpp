// The messenger window's party recruitment board: its two forms, the cascaded place combo
// boxes, the registration, the answer and the end of a registration.
#include "ui/events/messenger_recruit_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/shared_lookups.h"
#include "gui/gui_check_box.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "messenger_case_fixture.h"
#include "net/messenger_server.h"
#include "platform/format.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_messenger.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/messenger_window_state.h"

namespace vaelmoor {
namespace {

class MessengerRecruitBoardTest : public test::MessengerCaseTest {
 protected:
  void SetUp() override {
    MessengerCaseTest::SetUp();
    CGUIDialog& d = Window();
    d.visible = 1;
    for (uint32_t id : {71449u, 71450u, 71451u, 71452u, 71453u, 71475u})
      d.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    for (uint32_t id : {71456u, 71457u, 71459u, 71460u, 71461u})
      d.AddComboBox(id, 0, 0, 50, 10, nullptr, 0, 0, nullptr);
    for (uint32_t id : {71465u, 71466u, 71467u}) d.AddStatic(id, 0, 0, nullptr, 0, 0, nullptr);
    d.AddIMEEditBox(71463, nullptr, 64, 300, 0, 0, 100, 16, 0, nullptr);
    d.AddCheckBox(71476, 0, 0, nullptr, 0, 0, 0, nullptr);
    d.AddListControl(71455, 0, 0, 50, 50, 3, nullptr, 0, 0, nullptr);
    // Two runs of one area, a repeated place and an empty name.
    NameTable = {{0, 101, {u"North", u"Ford", u""}}, {0, 102, {u"North", u"Ford", u""}},
                 {0, 103, {u"North", u"Hill", u""}}, {0, 201, {u"South", u"Bay", u""}},
                 {0, 202, {u"", u"Nowhere", u""}},   {0, 104, {u"North", u"Mire", u""}}};
    NameTableCount = static_cast<int32_t>(NameTable.size());
  }
  void TearDown() override {
    NameTable.clear();
    NameTableCount = 0;
    GetMessengerServer().windowState = 0;
    ResetStageState();
    MessengerCaseTest::TearDown();
  }
  static CGUIComboBox& Combo(uint32_t id) {
    return *dynamic_cast<CGUIComboBox*>(Window().GetControlById(id));
  }
  static std::vector<std::u16string> Items(uint32_t id) {
    std::vector<std::u16string> out;
    for (int32_t k = 0; k < Combo(id).GetItemCount(); ++k)
      out.push_back(Combo(id).GetItem(k)->text);
    return out;
  }
  static uint8_t Shown(uint32_t id) { return Window().GetControlById(id)->visible; }
  static void TypeAd(const std::u16string& text) {
    Window().GetIMEEditBox(71463)->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }
  static std::u16string Notice() { return std::get<0>(NewestNotice()); }

  test::StringTableFixture strings_{{1050983, 1010057, 1050989, 1050902, 1050903, 1050904, 1050934,
                                     1050935, 1050936, 1050905, 1050906},
                                    {{1050901, "All"}}};
};

TEST_F(MessengerRecruitBoardTest, TheRegistrationFormListsEachRunOfAnAreaAndItsPlaces) {
  ClickIn(Window(), 71446);
  EXPECT_EQ(Items(71456), (std::vector<std::u16string>{u"North", u"South", u"North"}));
  EXPECT_EQ(Combo(71456).selected, 0);
  EXPECT_EQ(Items(71457), (std::vector<std::u16string>{u"Ford", u"Hill", u"Mire"}));
  EXPECT_EQ(Items(71459), (std::vector<std::u16string>{u"2", u"3", u"4", u"5", u"6"}));
  EXPECT_EQ(Shown(71449), 1);
  EXPECT_EQ(Shown(71475), 0);
  EXPECT_EQ(Shown(71451), 0);
  EXPECT_EQ(Shown(71460), 0);
  EXPECT_EQ(Shown(71455), 0);
  EXPECT_EQ(Window().GetControlById(71466)->x, 242);
  Combo(71456).SetSelectedByIndex(1);
  ClickIn(Window(), 71456);
  EXPECT_EQ(Items(71457), std::vector<std::u16string>{u"Bay"});
  GetMessengerServer().windowRequestDone = 1;
  ClickIn(Window(), 71446);  // an own advertisement shows the cancel instead
  EXPECT_EQ(Shown(71449), 0);
  EXPECT_EQ(Shown(71475), 1);
}

TEST_F(MessengerRecruitBoardTest, TheSearchFormStartsWithAllAndSendsItsRegionCode) {
  ClickIn(Window(), 71447);
  EXPECT_EQ(Items(71460), (std::vector<std::u16string>{u"All", u"North", u"South", u"North"}));
  EXPECT_EQ(Items(71461), std::vector<std::u16string>{u"All"});
  EXPECT_EQ(Shown(71449), 0);
  EXPECT_EQ(Shown(71453), 1);
  EXPECT_EQ(Shown(71455), 1);
  Combo(71460).SetSelectedByIndex(2);
  ClickIn(Window(), 71460);
  EXPECT_EQ(Items(71461), (std::vector<std::u16string>{u"All", u"Bay"}));
  Combo(71461).SetSelectedByIndex(1);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3802);
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 0u);  // all and all
}

TEST_F(MessengerRecruitBoardTest, WithoutItsComboBoxesTheSearchAsksWithNoAreaAndNoPlace) {
  Window().RemoveControl(71460);
  Window().RemoveControl(71461);
  ClickIn(Window(), 71447);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 4)), 10 * (1000 * -1 + -1));
}

TEST_F(MessengerRecruitBoardTest, RegisteringSendsThePlaceSizeTextAndOpenFlag) {
  ClickIn(Window(), 71446);
  TypeAd(u"");
  ClickIn(Window(), 71449);
  EXPECT_EQ(LastBox(), u"T1010057");
  Combo(71457).SetSelectedByIndex(1);
  Combo(71459).SetSelectedByIndex(3);
  dynamic_cast<CGUICheckBox*>(Window().GetControlById(71476))->checked = 1;
  TypeAd(u"Ford run, need a healer");
  ClickIn(Window(), 71449);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 80u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3800);
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 103u);  // North, Hill
  EXPECT_EQ(GetStageState().RecruitPlaceIndex, 103);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 5u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)),
            "Ford run, need a healer");
  EXPECT_EQ(sent[0][76], 1);
}

TEST_F(MessengerRecruitBoardTest, RegisteringIsRefusedWhenAlreadyRegisteredAppliedOrInAParty) {
  TypeAd(u"ad");
  GetMessengerServer().windowRequestDone = 1;
  ClickIn(Window(), 71449);
  EXPECT_TRUE(Notice().empty());
  GetMessengerServer().windowRequestDone = 0;
  GetMessengerServer().windowSecondFlag = 1;
  ClickIn(Window(), 71449);
  EXPECT_EQ(Notice(), u"T1050983");
  GetMessengerServer().windowSecondFlag = 0;
  GetStageState().PartyActive = 1;
  ClickIn(Window(), 71449);
  EXPECT_EQ(Notice(), u"T1050906");
  EXPECT_TRUE(Requests().empty());
}

TEST_F(MessengerRecruitBoardTest, AnsweringNeedsTheOptionAChosenAdAndTheRequirementOnItsPlaces) {
  OwnMessenger& own = g_pMyInfoState->Messenger();
  CGUIListControl& found = *Window().GetListControl(71455);
  found.AddRow(u"North", 0xFFFFFFFFu, 0, 0);
  found.AddRow(u"North", 0xFFFFFFFFu, 0, 0);
  std::string ada = "Ada";
  std::copy(ada.begin(), ada.end(), own.records36[0].zero.begin());
  own.records36[1].zero.fill(0);
  own.messengerIds[0] = 30031;
  own.records36[0].marks[0] = 2;
  own.recruitRequirement = 1;
  ClickIn(Window(), 71453);
  EXPECT_EQ(Notice(), u"T1050903");
  CGUIDialog& options = GetSystemDialogs().OptionsDialog;
  CGUICheckBox* allowed = nullptr;
  options.AddCheckBox(kOptionsFieldOption2Check, 0, 0, nullptr, 0, 0, 1, &allowed);
  ASSERT_NE(allowed, nullptr);
  allowed->checked = 1;
  found.selected = 1;  // a row without a name
  ClickIn(Window(), 71453);
  EXPECT_EQ(Notice(), u"T1050904");
  found.selected = 0;
  ClickIn(Window(), 71453);
  EXPECT_EQ(Notice(), u"T1050934");
  own.messengerIds[0] = 30052;  // past the places with a requirement
  ClickIn(Window(), 71453);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3804);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 2)), "Ada");
  EXPECT_EQ(std::u16string(GetMessengerWindowState().RecruitTargetName.data()), u"Ada");
  options.RemoveControl(kOptionsFieldOption2Check);
  GetMessengerServer().windowSecondFlag = 1;
  ClickIn(Window(), 71453);
  EXPECT_EQ(Notice(), u"T1050989");
  GetMessengerServer().windowSecondFlag = 0;
}

TEST_F(MessengerRecruitBoardTest, EndingARegistrationNeedsASecondMember) {
  ClickIn(Window(), 71450);
  EXPECT_EQ(Notice(), u"T1050905");
  GetMessengerServer().windowSecondFlag = 1;
  ClickIn(Window(), 71450);
  EXPECT_EQ(Notice(), u"T1050936");
  GetMessengerServer().windowSecondFlag = 0;
  GetMessengerServer().windowRequestDone = 1;
  GetMessengerServer().windowState = 1;
  ClickIn(Window(), 71450);
  EXPECT_EQ(Notice(), u"T1050935");
  EXPECT_TRUE(Requests().empty());
  GetMessengerServer().windowState = 2;
  ClickIn(Window(), 71450);
  EXPECT_EQ(Window().visible, 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0xDE, 0x0E, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vaelmoor
