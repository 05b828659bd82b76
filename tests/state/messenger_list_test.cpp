/*
 * Feeds hand-built messages to MyInfoState::OnMessengerList and checks the rows of the list
 * control, the row buttons that turn visible and the arrays behind Messenger(). The handler
 * receives nothing but bytes and a size, so the fixture puts the dialog into the global GUIManager
 * and the names into the global NameTable, where the handler looks them up. Messages start from
 * Empty(), and a test overwrites single entries by byte offset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/shared_lookups.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/messenger_window_ids.h"
#include "state/my_info_state.h"
#include "state/own_messenger.h"
#include "state/state_message_builder.h"

namespace vaelmoor {
namespace {

using test::StateMessage;

class MessengerListTest : public ::testing::Test {
 protected:
  MessengerListTest() {
    ClientCodePage = 949;
    window_.id = kMessengerDialogId;
    window_.AddListControl(kMessengerRecruitFoundList, 0, 0, 300, 200, 3, nullptr, 0, 0, &list_);
    list_->visible = 1;
    for (uint32_t id = kMessengerRecruitRowFirst; id <= kMessengerRecruitRowLast; ++id) {
      CGUIButton* b = nullptr;
      window_.AddButton(id, 0, 0, nullptr, 0, 1, &b);
      // Buttons start hidden, so ShownButtons() counts just the ones the handler turned on.
      b->visible = 0;
      buttons_.push_back(b);
    }
    GUIManager.dialogList.Add(&window_);
    for (int32_t id = 1; id <= 20; ++id)
      NameTable.push_back(
          {0,
           static_cast<uint32_t>(id),
           {u"first" + std::u16string(1, static_cast<char16_t>(u'A' + id - 1)), u"second", u""}});
    NameTableCount = static_cast<int32_t>(NameTable.size());
  }
  void TearDown() override {
    // The manager holds the address of a fixture member, so the dialog has to leave the list
    // before window_ is destroyed.
    GUIManager.dialogList.RemoveAll();
    ClientCodePage = 0;
    ResetGameDataState();
    ResetGuiState();
  }
  // An empty list as the client builds one: ids -1, values C 1.
  static StateMessage Empty() {
    StateMessage m(0, 11204);
    m.U16(0, 3803).U16(2, 0);
    // The 100 entries lie in parallel blocks: 36-byte records from 4, ids from 3604, 32-bit values
    // from 4004 and 4404, and 64-byte texts from 4804, which end at 4804 + 6400 = 11204. An id of
    // -1 matches no name.
    for (size_t k = 0; k < 100; ++k) m.I32(3604 + 4 * k, -1).U32(4404 + 4 * k, 1);
    return m;
  }
  int32_t ShownButtons() const {
    int32_t n = 0;
    for (const CGUIButton* b : buttons_) n += b->visible;
    return n;
  }

  CGUIDialog window_;
  CGUIListControl* list_ = nullptr;
  std::vector<CGUIButton*> buttons_;
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(MessengerListTest, TwelveKnownEntriesShowTwelveRowsAndSevenButtons) {
  StateMessage m = Empty();
  for (size_t k = 0; k < 12; ++k) {
    // The step of 3 leaves gaps: id 12 sits at position 33, yet the rows must come out without
    // holes. Twelve rows light seven buttons, while three rows light three in a later test.
    m.I32(3604 + 4 * (k * 3), static_cast<int32_t>(k + 1)).Text(4804 + 64 * (k * 3), "note");
  }
  state_->OnMessengerList(m.data(), m.size());
  ASSERT_EQ(list_->GetRowCount(), 12);
  EXPECT_EQ(list_->rows[0]->cells[0], u"firstA");
  EXPECT_EQ(list_->rows[0]->cells[1], u"second");
  EXPECT_EQ(list_->rows[0]->cells[2], u"note");
  EXPECT_EQ(ShownButtons(), 7);
}

TEST_F(MessengerListTest, UnknownEntriesAreSkippedAndKeepTheirCopies) {
  // The message carries -1 at this position, so 99 survives only if an unmatched id is skipped
  // before the copy.
  state_->Messenger().messengerIds[3] = 99;
  state_->OnMessengerList(Empty().data(), 11204);
  EXPECT_EQ(list_->GetRowCount(), 0);
  EXPECT_EQ(ShownButtons(), 0);
  EXPECT_EQ(state_->Messenger().messengerIds[3], 99);
}

TEST_F(MessengerListTest, AKnownEntryIsCopiedAtItsOwnPosition) {
  StateMessage m = Empty();
  m.I32(3604 + 4 * 2, 1).I32(3604 + 4 * 9, 2);
  m.I32(3604 + 4 * 57, 3).U32(4004 + 4 * 57, 44).U32(4404 + 4 * 57, 45);
  // Record 57 starts at 4 + 36 * 57 = 2056. The 20 letters fill its text completely; the expected
  // string stops at S because the twentieth byte is zero after the copy.
  m.Text(4 + 36 * 57, "ABCDEFGHIJKLMNOPQRST").U8(4 + 36 * 57 + 20, 6).I32(4 + 36 * 57 + 28, 8);
  state_->OnMessengerList(m.data(), m.size());
  EXPECT_EQ(list_->GetRowCount(), 3);
  EXPECT_EQ(list_->rows[2]->cells[0], u"firstC");
  EXPECT_EQ(state_->Messenger().messengerIds[57], 3);
  EXPECT_EQ(state_->Messenger().messengerValuesA[57], 44u);
  EXPECT_EQ(state_->Messenger().messengerValuesB[57], 45u);
  const Record36& r = state_->Messenger().records36[57];
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.zero.data())), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(r.marks[0], 6);
  EXPECT_EQ(r.first, 8);
  EXPECT_EQ(ShownButtons(), 3);
}

TEST_F(MessengerListTest, EachRowNamesTheEntryItShows) {
  StateMessage m = Empty();
  m.I32(3604 + 4 * 2, 1).I32(3604 + 4 * 9, 2);
  state_->OnMessengerList(m.data(), m.size());
  ASSERT_EQ(list_->GetRowCount(), 2);
  EXPECT_EQ(MyInfoState::MessengerListEntry(*list_, 0), 2);
  EXPECT_EQ(MyInfoState::MessengerListEntry(*list_, 1), 9);
  // With two rows, 2 is one past the end; like -1 it must give -1 instead of reaching into the
  // rows.
  EXPECT_EQ(MyInfoState::MessengerListEntry(*list_, 2), -1);
  EXPECT_EQ(MyInfoState::MessengerListEntry(*list_, -1), -1);
}

TEST_F(MessengerListTest, AHiddenListIgnoresTheMessage) {
  // Id 1 is in NameTable, so the hidden list is the one reason for no row and no copy.
  list_->visible = 0;
  StateMessage m = Empty();
  m.I32(3604, 1);
  state_->OnMessengerList(m.data(), m.size());
  EXPECT_EQ(list_->GetRowCount(), 0);
  // The entry stays as the table started: no place.
  EXPECT_EQ(state_->Messenger().messengerIds[0], -1);
}

}  // namespace
}  // namespace vaelmoor
