// The messenger window's letter buttons: delete all, delete one, answer, and the replies of
// their attachment questions.
#include "ui/events/messenger_letter_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/messenger_window_ids.h"
#include "gui/system_message.h"
#include "messenger_case_fixture.h"
#include "stage/my_stage_windows_data.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/events/messenger_window_controls.h"

namespace vaelmoor {
namespace {

// Clicks the letter buttons of the messenger window and checks the rows left in the lists, the box
// raised and the bytes of the requests sent. SetUp shows the received list and hides the sent one,
// because the delete buttons work on the list that is visible. Without an attachment a delete
// removes rows and sends its request in one click. With one marked, the first click only raises a
// question, and the rows go when the reply button on SystemMessageDialog is clicked.
class MessengerLetterControlsTest : public test::MessengerCaseTest {
 protected:
  void SetUp() override {
    MessengerCaseTest::SetUp();
    Received().visible = 1;
    Sent().visible = 0;
  }
  static CGUIListControl& Received() {
    return *Window().GetListControl(kMessengerReceivedLetterList);
  }
  static CGUIListControl& Sent() { return *Window().GetListControl(kMessengerSentLetterList); }
  // A letter row: the sender in cell 0, the letter's number in the key.
  static void AddLetter(CGUIListControl& list, const std::u16string& sender, int32_t number) {
    // The number goes through an unsigned cast, so -1 is stored as 0xFFFFFFFF, the key of a letter
    // without a number.
    list.AddRowWithDetail(sender, u"", static_cast<uint32_t>(number), 1, 0, 0xFFFFFFFFu, 0);
  }
  static std::vector<std::u16string> Senders(CGUIListControl& list) {
    std::vector<std::u16string> out;
    for (int32_t k = 0; k < list.GetRowCount(); ++k) out.push_back(list.GetRow(k)->cells[0]);
    return out;
  }
  // Marks a parcel slot as used, which is what turns a delete click into a question.
  void Attach(size_t slot) { stage_->WindowsData().ParcelSlotsA[slot].used = 1; }
  static void ClickReply(uint32_t id) {
    // The box is shown by hand first, so a later check for 0 proves that the reply closed it.
    SystemMessageDialog.visible = 1;
    ClickIn(SystemMessageDialog, id);
  }
  static int32_t LastBoxKind() {
    const auto all = RecentSystemMessages();
    // The newest box is the last entry; 0 stands for no box recorded.
    return all.empty() ? 0 : all.back().kind;
  }

  // Each id listed here reads back as "T" and its number, so 1045005 gives T1045005.
  test::StringTableFixture strings_{{1045005, 1044027}, {}};
};

TEST_F(MessengerLetterControlsTest, DeleteAllRemovesEverySentRowWithOneRequestOfTheShownBox) {
  // Two senders side by side, an empty sender kept between them and after.
  AddLetter(Sent(), u"Ada", 4);
  // Bo sits right behind Ada, so a loop that steps on after removing Ada would skip Bo, who has
  // just moved up into her index.
  AddLetter(Sent(), u"Bo", 5);
  AddLetter(Sent(), u"", 6);
  AddLetter(Sent(), u"Cy", 7);
  Received().visible = 0;
  Sent().visible = 1;
  // A non-empty body makes the clearing visible afterwards.
  GetMessengerWindowState().LetterBody[0] = 'x';
  ClickIn(Window(), kMessengerLetterDeleteAllButton);
  EXPECT_EQ(Senders(Sent()), std::vector<std::u16string>{u""});
  EXPECT_EQ(Sent().GetRow(0)->checkFlag, 0u);
  EXPECT_EQ(GetMessengerWindowState().LetterBody[0], 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // Four bytes: the 16-bit message number at 0 and the box at 2. One request covers all three
  // removed letters.
  ASSERT_EQ(sent[0].size(), 4u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3908);
  EXPECT_EQ(sent[0][2], 1);  // the sent box
}

TEST_F(MessengerLetterControlsTest, DeleteAllWithoutASenderOrAShownListSendsNothing) {
  // A row with an empty sender is not deletable, so this list counts as having nothing to delete
  // and no request goes out.
  AddLetter(Received(), u"", 1);
  ClickIn(Window(), kMessengerLetterDeleteAllButton);
  EXPECT_EQ(Received().GetRowCount(), 1);
  Received().visible = 0;
  AddLetter(Sent(), u"Ada", 2);
  ClickIn(Window(), kMessengerLetterDeleteAllButton);  // neither list shown
  EXPECT_EQ(Sent().GetRowCount(), 1);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(MessengerLetterControlsTest, AnAttachmentAsksFirstAndTheReplyEmptiesTheReceivedList) {
  AddLetter(Received(), u"Ada", 1);
  AddLetter(Received(), u"Bo", 2);
  // Slot 39 lies far past the two rows, yet it still raises the question: delete all looks beyond
  // the slots of the listed rows.
  Attach(39);
  ClickIn(Window(), kMessengerLetterDeleteAllButton);
  EXPECT_EQ(LastBox(), u"T1045005");
  EXPECT_EQ(LastBoxKind(), kMessengerLetterDeleteAllQuestion);
  // Until the reply comes the list stays whole.
  EXPECT_EQ(Received().GetRowCount(), 2);
  ClickReply(kMessengerLetterDeleteAllYes);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_EQ(Received().GetRowCount(), 0);
  // The reply frees the parcel slot too, so the next delete would not ask about it again.
  EXPECT_EQ(stage_->WindowsData().ParcelSlotsA[39].used, 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3908);
  // The reply puts 255 in the box byte, where the direct delete of the sent list puts 1.
  EXPECT_EQ(sent[0][2], 255);
}

TEST_F(MessengerLetterControlsTest, DeleteOneSendsTheSelectedLettersNumberAndKeepsRowsWithoutOne) {
  AddLetter(Received(), u"Ada", 11);
  AddLetter(Received(), u"Bo", -1);
  AddLetter(Received(), u"", 13);
  MessengerWindowState& s = GetMessengerWindowState();
  // 7 is a marker: any element the handler clears turns to 0 and can be told from one it left
  // alone.
  s.LetterRecipient.fill(7);
  s.LetterBody[5] = 'x';
  for (int32_t row : {1, 2, -1}) {  // no number, no sender, no selection
    Received().selected = row;
    ClickIn(Window(), kMessengerLetterDeleteButton);
  }
  EXPECT_EQ(Received().GetRowCount(), 3);
  // None of the three refused clicks may touch the compose fields, so the marker is still there.
  EXPECT_EQ(s.LetterRecipient[0], 7);
  // The flag is set on row 2, which becomes row 1 once Ada is removed; the check below looks for
  // it there.
  Received().GetRow(2)->checkFlag = 1;
  Received().selected = 0;
  ClickIn(Window(), kMessengerLetterDeleteButton);
  EXPECT_EQ(Senders(Received()), (std::vector<std::u16string>{u"Bo", u""}));
  EXPECT_EQ(Received().GetRow(1)->checkFlag, 0u);
  // Only the first compose field and the body go.
  EXPECT_EQ(s.LetterRecipient[3], 0);
  // The clear covers element 3 and stops before element 4.
  EXPECT_EQ(s.LetterRecipient[4], 7);
  EXPECT_EQ(s.LetterBody[5], 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3906);
  // The direct delete names the letter by the number in its row key, 11 for Ada, at offset 4; the
  // box byte follows at 8.
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 11u);
  EXPECT_EQ(sent[0][8], 0);
}

TEST_F(MessengerLetterControlsTest, DeleteOneOfALetterWithAnAttachmentAsksAndTheReplyRemovesIt) {
  AddLetter(Received(), u"Ada", 11);
  AddLetter(Received(), u"Bo", 12);
  // Row 0 is marked although row 1 is the selected one, to show that the reply drops marks on the
  // rows that remain.
  Received().GetRow(0)->selectedFlag = 1;
  // Slot 1 matches the selected row 1, so this single delete has an attachment to ask about.
  Attach(1);
  Received().selected = 1;
  ClickIn(Window(), kMessengerLetterDeleteButton);
  EXPECT_EQ(LastBox(), u"T1044027");
  EXPECT_EQ(LastBoxKind(), kMessengerLetterDeleteQuestion);
  EXPECT_EQ(Received().GetRowCount(), 2);
  EXPECT_TRUE(Requests().empty());
  ClickReply(kMessengerLetterDeleteYes);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_EQ(Senders(Received()), std::vector<std::u16string>{u"Ada"});
  EXPECT_EQ(Received().GetRow(0)->selectedFlag, 0);
  EXPECT_EQ(GetMessengerWindowState().SelectedLetterIndex, 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3906);
  // On the reply path offset 4 holds 1, the index of the selected row, and not Bo's letter number
  // 12. The box byte is 255 here instead of 0.
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 1u);
  EXPECT_EQ(sent[0][8], 255);
}

TEST_F(MessengerLetterControlsTest, TheAnswerButtonOpensTheComposePageAddressedToTheSender) {
  ClickIn(Window(), kMessengerLetterReplyButton);  // no letter chosen: nothing
  EXPECT_EQ(Window().GetControlById(kMessengerLetterTextEdit), nullptr);
  OnReceivedLettersTab();
  AddLetter(Received(), u"Ada", 1);
  AddLetter(Received(), u"Bo", 2);
  Received().selected = 1;
  // The write tab is added by hand so that its checked state can be read after the click.
  Window().AddRadioButton(kMessengerLetterWriteTab, 2, 17, 57, nullptr, 0, 0, 0, nullptr);
  GetMessengerWindowState().LetterBody[0] = 'x';
  ClickIn(Window(), kMessengerLetterReplyButton);
  EXPECT_EQ(MessengerPage(Window()), 2);
  EXPECT_EQ(Received().visible, 0);
  ASSERT_NE(Window().GetControlById(kMessengerLetterReplyButton), nullptr);
  // The clicked answer button stays in the window and is only hidden, while delete all is taken
  // out of it.
  EXPECT_EQ(Window().GetControlById(kMessengerLetterReplyButton)->visible, 0);
  EXPECT_EQ(Window().GetControlById(kMessengerLetterDeleteAllButton), nullptr);
  EXPECT_NE(
      dynamic_cast<CGUIRadioButton*>(Window().GetControlById(kMessengerLetterWriteTab))->checked,
      0);
  const CGUIIMEEditBox* to = Window().GetIMEEditBox(kMessengerLetterToEdit);
  ASSERT_NE(to, nullptr);
  // The recipient is the sender in cell 0 of the selected row 1.
  EXPECT_EQ(to->buffer.text, u"Bo");
  ASSERT_NE(Window().GetIMEEditBox(kMessengerLetterTextEdit), nullptr);
  EXPECT_NE(Window().GetControlById(kMessengerLetterSendButton), nullptr);
  EXPECT_NE(Window().GetControlById(kMessengerLetterCancelButton), nullptr);
  EXPECT_EQ(GetMessengerWindowState().LetterBody[0], 0);
}

TEST_F(MessengerLetterControlsTest, EitherLetterListTabForgetsTheLetterChosenBefore) {
  for (uint32_t tab : {kMessengerSentLettersTab, kMessengerReceivedLettersTab}) {
    // Both texts are set again on each pass, since the tab clicked in the pass before has emptied
    // them.
    LetterText = u"Meet me at the harbour";
    LetterSender = u"Ada";
    ClickIn(Window(), tab);
    EXPECT_TRUE(LetterText.empty()) << tab;
    EXPECT_TRUE(LetterSender.empty()) << tab;
    EXPECT_NE(Window().GetStatic(kMessengerLetterText), nullptr) << "the letter static is rebuilt";
  }
}

}  // namespace
}  // namespace vaelmoor
