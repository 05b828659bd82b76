// The messenger window's party recruitment board: its two forms, the cascaded place combo
// boxes, the registration, the answer and the end of a registration.
#include "ui/events/messenger_recruit_board.h"
#include "state/party_state.h"
#include "state/state_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/shared_lookups.h"
#include "gui/gui_check_box.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/messenger_window_ids.h"
#include "messenger_case_fixture.h"
#include "net/messenger_server.h"
#include "platform/format.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_messenger.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/system_dialogs.h"

namespace vaelmoor {
namespace {

// Clicks controls of a messenger window and compares what comes out: combo items, shown flags,
// notices and request bytes. SetUp adds the controls the board looks up and fills NameTable with
// six rows, so the expected lists and place codes can be traced to a row. Which branch a click
// takes depends on shared state that a case sets first: the flags of GetMessengerServer(), the
// party flag and the OwnMessenger records. Tab clicks fill the combo boxes, so a case that reads
// or chooses an item clicks the tab before it.
class MessengerRecruitBoardTest : public test::MessengerCaseTest {
 protected:
  void SetUp() override {
    MessengerCaseTest::SetUp();
    ResetStateState();
    CGUIDialog& d = Window();
    // Starts shown, so the case that ends a registration can see the window go to 0.
    d.visible = 1;
    for (uint32_t id : {kMessengerRecruitRegisterButton, kMessengerRecruitCloseButton,
                        kMessengerRecruitSearchButton, kMessengerRecruitResetButton,
                        kMessengerRecruitAnswerButton, kMessengerRecruitCancelButton})
      d.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    for (uint32_t id :
         {kMessengerRecruitAreaCombo, kMessengerRecruitPlaceCombo, kMessengerRecruitSizeCombo,
          kMessengerRecruitSearchAreaCombo, kMessengerRecruitSearchPlaceCombo})
      d.AddComboBox(id, 0, 0, 50, 10, nullptr, 0, 0, nullptr);
    for (uint32_t id :
         {kMessengerRecruitRelationTexts, kMessengerRecruitRelationMarks, kMessengerRecruitLine})
      d.AddStatic(id, 0, 0, nullptr, 0, 0, nullptr);
    d.AddIMEEditBox(kMessengerRecruitTextEdit, nullptr, 64, 300, 0, 0, 100, 16, 0, nullptr);
    d.AddCheckBox(kMessengerRecruitOpenBox, 0, 0, nullptr, 0, 0, 0, nullptr);
    d.AddListControl(kMessengerRecruitFoundList, 0, 0, 50, 50, 3, nullptr, 0, 0, nullptr);
    // Two runs of one area, a repeated place and an empty name.
    NameTable = {{0, 101, {u"North", u"Ford", u""}}, {0, 102, {u"North", u"Ford", u""}},
                 {0, 103, {u"North", u"Hill", u""}}, {0, 201, {u"South", u"Bay", u""}},
                 {0, 202, {u"", u"Nowhere", u""}},   {0, 104, {u"North", u"Mire", u""}}};
    // The count is kept apart from the vector and has to follow it whenever rows change. Row 202
    // has a place but no area name; it shows up in no list, although it stands between South and
    // the second run of North.
    NameTableCount = static_cast<int32_t>(NameTable.size());
  }
  void TearDown() override {
    // Table and count are global and are cleared together. A count left at 6 over an empty vector
    // would let a loop over the count run past the rows.
    NameTable.clear();
    NameTableCount = 0;
    GetMessengerServer().windowState = 0;
    ResetStageState();
    MessengerCaseTest::TearDown();
  }
  // Dereferences the cast unchecked, so the id must name a combo box that is still in the window.
  // The case that removes two combo boxes does not call this for them.
  static CGUIComboBox& Combo(uint32_t id) {
    return *dynamic_cast<CGUIComboBox*>(Window().GetControlById(id));
  }
  // Keeps index order and repeated texts, so a comparison also catches a wrong order or a
  // duplicate item.
  static std::vector<std::u16string> Items(uint32_t id) {
    std::vector<std::u16string> out;
    for (int32_t k = 0; k < Combo(id).GetItemCount(); ++k)
      out.push_back(Combo(id).GetItem(k)->text);
    return out;
  }
  static uint8_t Shown(uint32_t id) { return Window().GetControlById(id)->visible; }
  // Writes straight into the edit box's buffer, with no key or IME input involved.
  static void TypeAd(const std::u16string& text) {
    Window()
        .GetIMEEditBox(kMessengerRecruitTextEdit)
        ->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }
  // Keeps the text of the notice and drops its other four values.
  static std::u16string Notice() { return std::get<0>(NewestNotice()); }

  // An id in the first list reads back as T and its number, so a check on a notice tells which
  // string was used. 1050901 gets a text of its own because it appears as a combo item.
  test::StringTableFixture strings_{{1050983, 1010057, 1050989, 1050902, 1050903, 1050904, 1050934,
                                     1050935, 1050936, 1050905, 1050906},
                                    {{1050901, "All"}}};
};

// Areas are listed once per run of equal names in table order: 101 to 103 give North, 201 gives
// South, 104 gives North again. Places are gathered by area name over the whole table, so the
// first North also lists Mire from row 104, while the second Ford, row 102, adds nothing.
TEST_F(MessengerRecruitBoardTest, TheRegistrationFormListsEachRunOfAnAreaAndItsPlaces) {
  ClickIn(Window(), kMessengerRecruitRegisterTab);
  EXPECT_EQ(Items(kMessengerRecruitAreaCombo),
            (std::vector<std::u16string>{u"North", u"South", u"North"}));
  EXPECT_EQ(Combo(kMessengerRecruitAreaCombo).selected, 0);
  EXPECT_EQ(Items(kMessengerRecruitPlaceCombo),
            (std::vector<std::u16string>{u"Ford", u"Hill", u"Mire"}));
  EXPECT_EQ(Items(kMessengerRecruitSizeCombo),
            (std::vector<std::u16string>{u"2", u"3", u"4", u"5", u"6"}));
  EXPECT_EQ(Shown(kMessengerRecruitRegisterButton), 1);
  EXPECT_EQ(Shown(kMessengerRecruitCancelButton), 0);
  EXPECT_EQ(Shown(kMessengerRecruitSearchButton), 0);
  EXPECT_EQ(Shown(kMessengerRecruitSearchAreaCombo), 0);
  EXPECT_EQ(Shown(kMessengerRecruitFoundList), 0);
  // SetUp passes no such coordinate, so 242 comes from the layout the tab click applies.
  EXPECT_EQ(Window().GetControlById(kMessengerRecruitRelationMarks)->x, 242);
  // The index is set first and the click then runs the combo's handler, which refills the places
  // for the area now chosen. Index 1 is South, with Bay as its one place.
  Combo(kMessengerRecruitAreaCombo).SetSelectedByIndex(1);
  ClickIn(Window(), kMessengerRecruitAreaCombo);
  EXPECT_EQ(Items(kMessengerRecruitPlaceCombo), std::vector<std::u16string>{u"Bay"});
  // The flag takes effect when the form is set up, so the tab is clicked again after setting it.
  GetMessengerServer().windowRequestDone = 1;
  ClickIn(Window(), kMessengerRecruitRegisterTab);  // an own advertisement shows the cancel instead
  EXPECT_EQ(Shown(kMessengerRecruitRegisterButton), 0);
  EXPECT_EQ(Shown(kMessengerRecruitCancelButton), 1);
}

TEST_F(MessengerRecruitBoardTest, TheSearchFormStartsWithAllAndSendsItsRegionCode) {
  ClickIn(Window(), kMessengerRecruitSearchTab);
  EXPECT_EQ(Items(kMessengerRecruitSearchAreaCombo),
            (std::vector<std::u16string>{u"All", u"North", u"South", u"North"}));
  EXPECT_EQ(Items(kMessengerRecruitSearchPlaceCombo), std::vector<std::u16string>{u"All"});
  EXPECT_EQ(Shown(kMessengerRecruitRegisterButton), 0);
  EXPECT_EQ(Shown(kMessengerRecruitAnswerButton), 1);
  EXPECT_EQ(Shown(kMessengerRecruitFoundList), 1);
  // All takes index 0 here and moves the areas up by one: South is index 2, where the registration
  // form has it at 1.
  Combo(kMessengerRecruitSearchAreaCombo).SetSelectedByIndex(2);
  ClickIn(Window(), kMessengerRecruitSearchAreaCombo);
  EXPECT_EQ(Items(kMessengerRecruitSearchPlaceCombo),
            (std::vector<std::u16string>{u"All", u"Bay"}));
  Combo(kMessengerRecruitSearchPlaceCombo).SetSelectedByIndex(1);
  // The one request comes from the tab click, when both boxes still stood on All. Choosing South
  // and Bay afterwards sends nothing, so the region code is 0.
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3802);
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 0u);  // all and all
}

TEST_F(MessengerRecruitBoardTest, WithoutItsComboBoxesTheSearchAsksWithNoAreaAndNoPlace) {
  Window().RemoveControl(kMessengerRecruitSearchAreaCombo);
  Window().RemoveControl(kMessengerRecruitSearchPlaceCombo);
  ClickIn(Window(), kMessengerRecruitSearchTab);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // A missing combo box counts as index -1. The code is then 10 * (-1000 - 1) = -10010, which
  // travels as an unsigned value and is cast back to signed for the comparison. With both boxes at
  // index 0 the same formula gives 0.
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 4)), 10 * (1000 * -1 + -1));
}

TEST_F(MessengerRecruitBoardTest, RegisteringSendsThePlaceSizeTextAndOpenFlag) {
  ClickIn(Window(), kMessengerRecruitRegisterTab);
  // An empty text is answered with a box and sends nothing, as the count of one request further
  // down shows.
  TypeAd(u"");
  ClickIn(Window(), kMessengerRecruitRegisterButton);
  EXPECT_EQ(LastBox(), u"T1010057");
  // Item 1 of Ford, Hill, Mire is Hill, row 103. The combo index is not the row index, since row 1
  // is the repeated Ford, 102.
  Combo(kMessengerRecruitPlaceCombo).SetSelectedByIndex(1);
  // The sizes start at 2, so item 3 stands for 5 members.
  Combo(kMessengerRecruitSizeCombo).SetSelectedByIndex(3);
  dynamic_cast<CGUICheckBox*>(Window().GetControlById(kMessengerRecruitOpenBox))->checked = 1;
  TypeAd(u"Ford run, need a healer");
  ClickIn(Window(), kMessengerRecruitRegisterButton);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // The type is at 0, the place code at 4, the size at 8 and the text from 12. The open flag at 76
  // leaves the text 64 bytes.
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
  // With a text present, the empty-text box cannot be what stops these clicks.
  TypeAd(u"ad");
  GetMessengerServer().windowRequestDone = 1;
  ClickIn(Window(), kMessengerRecruitRegisterButton);
  // An existing registration is refused silently, unlike the two refusals that follow.
  EXPECT_TRUE(Notice().empty());
  GetMessengerServer().windowRequestDone = 0;
  GetMessengerServer().windowSecondFlag = 1;
  ClickIn(Window(), kMessengerRecruitRegisterButton);
  EXPECT_EQ(Notice(), u"T1050983");
  GetMessengerServer().windowSecondFlag = 0;
  GetPartyState().PartyActive() = 1;
  ClickIn(Window(), kMessengerRecruitRegisterButton);
  EXPECT_EQ(Notice(), u"T1050906");
  EXPECT_TRUE(Requests().empty());
}

TEST_F(MessengerRecruitBoardTest, AnsweringNeedsTheOptionAChosenAdAndTheRequirementOnItsPlaces) {
  OwnMessenger& own = g_pMyInfoState->Messenger();
  CGUIListControl& found = *Window().GetListControl(kMessengerRecruitFoundList);
  // The third argument is the row's value: row 0 stands for entry 0 and row 1 for entry 1, whose
  // name is blanked below.
  found.AddRow(u"North", 0xFFFFFFFFu, 0, 0);
  found.AddRow(u"North", 0xFFFFFFFFu, 1, 0);
  std::string ada = "Ada";
  std::copy(ada.begin(), ada.end(), own.records36[0].zero.begin());
  own.records36[1].zero.fill(0);
  // Id 30031 with mark 2 is refused for an own requirement of 1. Later only the id changes, to
  // 30052, and the answer goes out, so the requirement depends on the place id.
  own.messengerIds[0] = 30031;
  own.records36[0].marks[0] = 2;
  own.recruitRequirement = 1;
  // The option's check box does not exist yet, and its absence counts as the option being off.
  ClickIn(Window(), kMessengerRecruitAnswerButton);
  EXPECT_EQ(Notice(), u"T1050903");
  CGUIDialog& options = GetSystemDialogs().OptionsDialog;
  CGUICheckBox* allowed = nullptr;
  options.AddCheckBox(kOptionsFieldOption2Check, 0, 0, nullptr, 0, 0, 1, &allowed);
  ASSERT_NE(allowed, nullptr);
  allowed->checked = 1;
  found.selected = 1;  // a row without a name
  ClickIn(Window(), kMessengerRecruitAnswerButton);
  EXPECT_EQ(Notice(), u"T1050904");
  found.selected = 0;
  ClickIn(Window(), kMessengerRecruitAnswerButton);
  EXPECT_EQ(Notice(), u"T1050934");
  own.messengerIds[0] = 30052;  // past the places with a requirement
  ClickIn(Window(), kMessengerRecruitAnswerButton);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3804);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 2)), "Ada");
  EXPECT_EQ(std::u16string(GetMessengerWindowState().RecruitTargetName.data()), u"Ada");
  // The options dialog is shared between cases, so the box is taken out again. It also shows the
  // order of the tests: without the box 1050903 would be due, yet the second flag gives 1050989
  // first.
  options.RemoveControl(kOptionsFieldOption2Check);
  GetMessengerServer().windowSecondFlag = 1;
  ClickIn(Window(), kMessengerRecruitAnswerButton);
  EXPECT_EQ(Notice(), u"T1050989");
  GetMessengerServer().windowSecondFlag = 0;
}

// The list skips entries it has no item name for, so a row stands for the entry its value names:
// the answer goes to that entry's advertiser, not to the entry of the row's number.
TEST_F(MessengerRecruitBoardTest, TheAnswerGoesToTheAdOfTheRowsOwnEntry) {
  OwnMessenger& own = g_pMyInfoState->Messenger();
  CGUIListControl& found = *Window().GetListControl(kMessengerRecruitFoundList);
  found.AddRow(u"North", 0xFFFFFFFFu, 5, 0);  // entries 0-4 were skipped
  const std::string stale = "Old";
  std::copy(stale.begin(), stale.end(), own.records36[0].zero.begin());
  const std::string bea = "Bea";
  std::copy(bea.begin(), bea.end(), own.records36[5].zero.begin());
  own.messengerIds[0] = 30031;  // the stale entry would be refused by its requirement
  own.records36[0].marks[0] = 2;
  own.messengerIds[5] = 30052;
  own.recruitRequirement = 1;
  CGUIDialog& options = GetSystemDialogs().OptionsDialog;
  CGUICheckBox* allowed = nullptr;
  options.AddCheckBox(kOptionsFieldOption2Check, 0, 0, nullptr, 0, 0, 1, &allowed);
  ASSERT_NE(allowed, nullptr);
  allowed->checked = 1;
  // Row number 0 and value 5 differ here, so reading the name or the place id by row number would
  // show up as a refusal or as Old.
  found.selected = 0;
  ClickIn(Window(), kMessengerRecruitAnswerButton);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 2)), "Bea");
  EXPECT_EQ(std::u16string(GetMessengerWindowState().RecruitTargetName.data()), u"Bea");
  options.RemoveControl(kOptionsFieldOption2Check);
}

TEST_F(MessengerRecruitBoardTest, EndingARegistrationNeedsASecondMember) {
  ClickIn(Window(), kMessengerRecruitCloseButton);
  EXPECT_EQ(Notice(), u"T1050905");
  GetMessengerServer().windowSecondFlag = 1;
  ClickIn(Window(), kMessengerRecruitCloseButton);
  EXPECT_EQ(Notice(), u"T1050936");
  // Cleared before the next step, because this flag has a refusal of its own that would hide the
  // one for windowState.
  GetMessengerServer().windowSecondFlag = 0;
  GetMessengerServer().windowRequestDone = 1;
  GetMessengerServer().windowState = 1;
  ClickIn(Window(), kMessengerRecruitCloseButton);
  EXPECT_EQ(Notice(), u"T1050935");
  EXPECT_TRUE(Requests().empty());
  // The state 1 was refused a moment ago with the same flags; 2 lets the request out and hides the
  // window.
  GetMessengerServer().windowState = 2;
  ClickIn(Window(), kMessengerRecruitCloseButton);
  EXPECT_EQ(Window().visible, 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // The bytes DE 0E are 0x0EDE in little-endian order, type 3806. Comparing the whole message also
  // proves that the six bytes after the type are zero.
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0xDE, 0x0E, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vaelmoor
