// The name tickets' question answers, the name dialog's OK (message 257) and cancel, and the
// pet and toy bars' icons.
#include "ui/events/name_ticket_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/system_dialog_ids.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Walks the name ticket flow from an answer in the question box, through the name dialog, to the
// message that goes out on the wire. A test puts tickets in the fifth pocket and clicks a button
// made by Answer, which records the ticket's slot in the name ticket state and opens the name
// dialog; Enter then supplies the text that the OK click reads. The dialogs are fixture members
// whose addresses go into the global dialog list, so TearDown has to take them off that list
// before the fixture is destroyed. The client code page is global too and is saved and put back
// around each test. The last test uses the same fixture for the pet and toy windows.
class NameTicketCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    saved_code_page_ = ClientCodePage;
    // Code page 949 is the Korean multibyte one, where an ASCII letter takes one byte, so the byte
    // lengths checked below equal the number of letters in the names.
    ClientCodePage = 949;
    name_.id = kSmallInputDialogId;
    name_.AddStatic(kSmallInputPrompt, 0, 0, nullptr, 0, 1, nullptr);
    name_.AddIMEEditBox(kSmallInputEntry, u"", 48, 0, 0, 0, 80, 16, 1, nullptr);
    name_.AddButton(kSmallInputOkButton, 0, 0, nullptr, 0, 1, nullptr);
    name_.AddButton(kSmallInputCancelButton, 0, 0, nullptr, 0, 1, nullptr);
    // The OK click acts on this tag: with 0 in userValue1 it neither sends nor closes, as a later
    // test shows.
    name_.GetButton(kSmallInputOkButton)->userValue1 = kSmallInputNameTag;
    GUIManager.dialogList.Add(&name_);
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
    GUIManager.dialogList.Add(&box_);
  }
  void TearDown() override {
    for (CGUIDialog* d : {&name_, &box_, &pet_, &toy_})
      for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
        if (GUIManager.dialogList.GetAt(i) == d) GUIManager.dialogList.Remove(i);
    ClientCodePage = saved_code_page_;
    UiCaseTest::TearDown();
  }
  // The question box loses its run-time buttons when it closes; each answer makes them again.
  CGUIControl* Answer(uint32_t id) {
    box_.visible = 1;
    // A test may answer the same question twice, so a button left from the earlier answer goes
    // first and the lookup by id finds the new one.
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    return box_.GetButton(id);
  }
  CGUIIMEEditBox& Edit() { return *name_.GetIMEEditBox(kSmallInputEntry); }
  // The pocket in the name counts from one, hence index 4; the slot counts from zero. The
  // reference lets a test write straight into the player's state.
  static ItemData& Pocket5(int32_t slot) {
    return g_pMyInfoState->Pockets().pockets[4][static_cast<size_t>(slot)];
  }
  // Replaces the edit buffer directly, without key events, so a test can set any text in one step.
  void Enter(const std::u16string& text) {
    Edit().buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }

  CGUIDialog name_;
  CGUIDialog box_;
  CGUIDialog pet_;
  CGUIDialog toy_;
  uint32_t saved_code_page_ = 0;
  // Each listed id reads as T and its number, for example T1074376, so an expectation names the
  // string by its id.
  test::StringTableFixture strings_{{1113058, 1074376, 1022052, 1022042, 1022022, 100020}};
};

TEST_F(NameTicketCaseTest, AConfirmedTicketOpensTheEmptiedNameDialogWithItsText) {
  Pocket5(3).itemId = 7849001;
  // Old text is left in the box on purpose, so the empty buffer below shows that opening the
  // dialog clears it.
  Enter(u"old");
  Click(Answer(18520));
  EXPECT_FALSE(box_.visible) << "the question closes";
  EXPECT_TRUE(name_.visible);
  EXPECT_EQ(name_.focus, 1);
  EXPECT_EQ(std::u16string(name_.GetStatic(kSmallInputPrompt)->text), u"T1074376");
  EXPECT_EQ(Edit().buffer.text, u"");
  // SetUp built the box with a limit of 48, so 20 can only come from opening the dialog.
  EXPECT_EQ(Edit().maxBytes, 20);
  EXPECT_EQ(Edit().maxWidth, 180);
  EXPECT_EQ(GetNameTicketState().NameTicketSlot, 3);
}

TEST_F(NameTicketCaseTest, TwoTicketsGiveTheLaterSlotAndNoneGivesMinusOne) {
  Pocket5(2).itemId = 7820501;
  Pocket5(9).itemId = 7820501;
  Pocket5(11).itemId = 7849001;  // the other kind does not count
  Click(Answer(18518));
  EXPECT_EQ(GetNameTicketState().NameTicketSlot, 9);
  EXPECT_EQ(std::u16string(name_.GetStatic(kSmallInputPrompt)->text), u"T1113058");
  // Slot 11 still holds the other kind of ticket, so the -1 below also shows that the two kinds
  // are not mixed up.
  Pocket5(2).itemId = 0;
  Pocket5(9).itemId = 0;
  Click(Answer(18518));
  EXPECT_EQ(GetNameTicketState().NameTicketSlot, -1);
}

TEST_F(NameTicketCaseTest, OkSendsTheNameAndTheTicketSlotAndCloses) {
  // A fatal failure inside a helper returns only from that helper; this macro ends the test as
  // well, so nothing runs without a connection.
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Pocket5(4).itemId = 7820501;
  Pocket5(7).itemId = 7820501;
  Click(Answer(18518));
  Enter(u"NewHero");
  Click(name_.GetButton(kSmallInputOkButton));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t>& m = sent[0];
  // The 36 bytes are 12 before the name, 20 for the name and 4 for the slot: the name fills bytes
  // 12 to 31 and the slot bytes 32 to 35.
  ASSERT_EQ(m.size(), 36u);
  EXPECT_EQ(Type(m), 257);
  EXPECT_EQ(GetLe16(m.data() + 4), 36);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 12)), "NewHero");
  // NewHero takes 7 bytes, so bytes 19 to 31 must all be zero; the string comparison above stops
  // at the first of them and would miss stray data behind it.
  for (size_t i = 12 + 7; i < 32; ++i) EXPECT_EQ(m[i], 0) << i;
  EXPECT_EQ(static_cast<int32_t>(GetLe32(m.data() + 32)), 7);
  EXPECT_FALSE(name_.visible);
  EXPECT_EQ(Edit().buffer.text, u"NewHero") << "the text stays";
}

TEST_F(NameTicketCaseTest, RefusedNamesKeepTheDialogOpenWithTheirBoxes) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Click(Answer(18518));
  struct Case {
    std::u16string name;
    std::u16string box;
  };
  const Case cases[] = {
      {u"", u"T1022052"},
      {u"abc", u"T1022022"},
      // 20 bytes do not fit the 20-byte field with its NUL: refused, never cut.
      {u"abcdefghijklmnopqrst", u"T1022022"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    // Drops the previous case's boxes, so the comparison below sees only what this click raised.
    ClearRecentSystemMessages();
    Enter(c.name);
    Click(name_.GetButton(kSmallInputOkButton));
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{c.box});
    EXPECT_TRUE(name_.visible);
    EXPECT_EQ(Edit().buffer.text, c.name);
  }
  // 19 bytes fit.
  Enter(u"abcdefghijklmnopqrs");
  Click(name_.GetButton(kSmallInputOkButton));
  // This is the first look at the wire after all four clicks, so a single message also shows that
  // the three refused names sent nothing.
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "abcdefghijklmnopqrs");
}

TEST_F(NameTicketCaseTest, OkWithoutItsTagDoesNothingAndCancelCloses) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Click(Answer(18518));
  name_.GetButton(kSmallInputOkButton)->userValue1 = 0;
  Enter(u"NewHero");
  Click(name_.GetButton(kSmallInputOkButton));
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(name_.visible);
  Click(name_.GetButton(kSmallInputCancelButton));
  EXPECT_FALSE(name_.visible);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NameTicketCaseTest, TheBarIconsToggleTheirWindowsUnderTheCharacterPanel) {
  for (CGUIDialog* d : {&pet_, &toy_}) {
    d->id = d == &pet_ ? uint32_t{kPetDialogId} : uint32_t{kToyDialogId};
    // A start away from the origin makes the move to 0, 0 visible when the icon opens the window.
    d->x = 300;
    d->y = 200;
    d->AddButton(1, 0, 0, nullptr, 0, 1, nullptr);
    GUIManager.dialogList.Add(d);
  }
  CGUIDialog bar;
  bar.AddStatic(kPetBarIcon, 0, 0, nullptr, 0, 1, nullptr);
  bar.AddStatic(kToyBarIcon, 0, 0, nullptr, 0, 1, nullptr);
  Click(bar.GetStatic(kPetBarIcon));
  EXPECT_TRUE(pet_.visible);
  EXPECT_FALSE(toy_.visible);
  EXPECT_EQ(pet_.x, 0);
  EXPECT_EQ(pet_.y, 0) << "no character panel or soul window here";
  Click(bar.GetStatic(kPetBarIcon));
  EXPECT_FALSE(pet_.visible);
  Click(bar.GetStatic(kToyBarIcon));
  EXPECT_TRUE(toy_.visible);
  EXPECT_EQ(toy_.x, 0);
}

}  // namespace
}  // namespace vaelmoor
