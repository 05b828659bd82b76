/*
 * Tests free functions that split and classify text, order messenger rows, hide and show dialogs,
 * answer questions about global state and reload a motion set. Many of them take input from
 * globals instead of arguments: the row comparisons read MessengerSortColumn and
 * MessengerSortDescending, and the dialog functions work on dialogs registered in GUIManager. A
 * test therefore sets the globals and port fakes first, makes the call, then checks the result and
 * the state left behind. Globals outlive a test, so several tests put them back.
 */
#include "gamedata/text_routines.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/chapter_machine.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "gamedata_test_files.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "platform/message_box.h"
#include "resources/motion_set.h"
#include "support/map_location_port_fake.h"
#include "support/own_player_port_fake.h"
#include "support/quest_alarm_place_port_fake.h"
#include "support/scratch_dir.h"
#include "support/server_choice_port_fake.h"

namespace vaelmoor {
namespace {

// Words count from 1 and a run of spaces or tabs is one separator, so "give  sword" has a word 2
// but no word 3. Word 0 or a word past the end gives an empty result of length 0.
TEST(TextRoutinesTest, NthWordSkipsRunsOfBlanks) {
  struct Case {
    const char16_t* line;
    int32_t n;
    const char16_t* word;
  };
  const Case cases[] = {
      {u"give  sword", 2, u"sword"},
      {u"give  sword", 3, u""},
      {u"  \tgive sword", 1, u"give"},
      {u"a\tb c", 3, u"c"},
      {u"", 1, u""},
      {u"word", 0, u""},
      {u"one two ", 2, u"two"},
  };
  for (const Case& c : cases) {
    // The old content shows that a missing word clears the output instead of leaving it alone.
    std::u16string out = u"stale";
    const int32_t length = GetNthWord(c.line, out, c.n);
    EXPECT_EQ(out, c.word) << c.n;
    EXPECT_EQ(length, static_cast<int32_t>(out.size()));
  }
}

TEST(TextRoutinesTest, DigitAndCaseHelpers) {
  EXPECT_TRUE(IsDigitsOnly(u"0123456789"));
  EXPECT_FALSE(IsDigitsOnly(u""));
  EXPECT_FALSE(IsDigitsOnly(nullptr));
  EXPECT_FALSE(IsDigitsOnly(u"12a"));
  EXPECT_FALSE(IsDigitsOnly(u"-1"));
  EXPECT_TRUE(IsDigitsOnlyA("42"));
  EXPECT_FALSE(IsDigitsOnlyA(" 42"));
  EXPECT_FALSE(IsDigitsOnlyA(""));

  char16_t text[] = u"abz{AZ\u00e9";
  EXPECT_EQ(ToUpperAsciiW(text), 7);
  EXPECT_EQ(std::u16string(text), u"ABZ{AZ\u00e9");
  char16_t empty[] = u"";
  EXPECT_EQ(ToUpperAsciiW(empty), 0);
}

TEST(TextRoutinesTest, MessengerRowsOrderByTheSortColumn) {
  MessengerRow a{"bob", 5, 100, -3}, b{"al", 9, 255, 4}, c{"\xE0x", 1, 200, 0};
  MessengerSortDescending = false;
  MessengerSortColumn = 3;  // 200 is a negative byte, 255 counts as 127
  // Ascending order here is c, a, b: 200 reads as -56, then 100, then 127.
  EXPECT_TRUE(MessengerRowLess(a, b));
  EXPECT_TRUE(MessengerRowLess(c, a));
  EXPECT_TRUE(MessengerRowLess(c, b));
  EXPECT_FALSE(MessengerRowLess(b, a));
  MessengerSortDescending = true;
  EXPECT_TRUE(MessengerRowLess(b, a));
  EXPECT_FALSE(MessengerRowLess(a, b));
  // A row is not less than itself in descending order either. Negating the ascending answer would
  // give true here and break the strict ordering that sorting needs.
  EXPECT_FALSE(MessengerRowLess(a, a));
  MessengerSortDescending = false;

  MessengerSortColumn = 0;
  EXPECT_TRUE(MessengerRowLess(c, a));
  MessengerSortColumn = 1;  // bytes compare unsigned
  // Unsigned, the first letters order as 'a', 'b', 0xE0, so the rows run b, a, c; with signed
  // bytes 0xE0 would come first.
  EXPECT_TRUE(MessengerRowLess(b, a));
  EXPECT_TRUE(MessengerRowLess(a, c));
  MessengerSortColumn = 5;  // larger first
  EXPECT_TRUE(MessengerRowLess(b, a));
  EXPECT_FALSE(MessengerRowLess(a, b));
  // A column without a rule makes two rows equal in both directions.
  for (int32_t column : {2, 4, 6, -1}) {
    MessengerSortColumn = column;
    EXPECT_FALSE(MessengerRowLess(a, b)) << column;
    EXPECT_FALSE(MessengerRowLess(b, a)) << column;
  }

  MessengerRow2 x{"bob", u"\u00ff"}, y{"al", u"\uac00"};
  MessengerSortColumn = 2;
  EXPECT_TRUE(MessengerRowLess2(y, x));
  MessengerSortColumn = 4;
  // Whole 16-bit units are compared: 0x00FF is below 0xAC00, although their little-endian bytes,
  // FF 00 and 00 AC, would order the other way.
  EXPECT_TRUE(MessengerRowLess2(x, y));
  MessengerSortDescending = true;
  EXPECT_TRUE(MessengerRowLess2(y, x));
  MessengerSortDescending = false;
  for (int32_t column : {0, 1, 3, 5}) {
    MessengerSortColumn = column;
    EXPECT_FALSE(MessengerRowLess2(x, y)) << column;
    EXPECT_FALSE(MessengerRowLess2(y, x)) << column;
  }
}

class ViewDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [dialog, id] :
         {std::pair{&pending_, 27000u}, {&alarm_, 16053u}, {&second_, 16060u}}) {
      dialog->id = id;
      dialog->visible = 1;
      GUIManager.dialogList.Add(dialog);
    }
    alarm_.width = 200;
    ViewFlagDialogsHidden = 0;
    DialogHidePending = 0;
  }
  // The list holds pointers to this fixture's members, so it is emptied before they are destroyed.
  void TearDown() override { GUIManager.dialogList.RemoveAll(); }
  CGUIDialog pending_, alarm_, second_;
  test::MapLocationPortFake map_;
  test::QuestAlarmPlacePortFake place_;
  test::OwnPlayerPortFake player_;
};

TEST_F(ViewDialogsTest, HideAndShowTheViewFlagDialogs) {
  EXPECT_TRUE(IsViewFlagOn());
  ToggleViewFlagDialogs(true);
  EXPECT_EQ(ViewFlagDialogsHidden, 1);
  EXPECT_FALSE(alarm_.visible);
  EXPECT_FALSE(second_.visible);
  EXPECT_FALSE(IsViewFlagOn());

  // While hold is set, a request to show is dropped, not queued: the dialogs appear only after a
  // second call.
  place_.hold = true;
  place_.hud_height = 37;
  ToggleViewFlagDialogs(false);  // held: nothing changes
  EXPECT_EQ(ViewFlagDialogsHidden, 1);
  EXPECT_FALSE(alarm_.visible);

  place_.hold = false;
  ToggleViewFlagDialogs(false);
  EXPECT_EQ(ViewFlagDialogsHidden, 0);
  EXPECT_TRUE(alarm_.visible);
  // Showing is not the mirror of hiding: both dialogs were hidden, but only the alarm dialog
  // returns, placed at the right screen edge (width 200) and at the HUD height, 37.
  EXPECT_FALSE(second_.visible);
  EXPECT_EQ(alarm_.x, GetScreenWidth() - 200);
  EXPECT_EQ(alarm_.y, 37);
  EXPECT_TRUE(IsViewFlagOn());
}

// Theme 105 with stage 20 blocks hiding and leaves the flag at 0; stage 21 of the same theme does
// not.
TEST_F(ViewDialogsTest, GtEventBattleMapsKeepTheDialogs) {
  map_.theme = 105;
  map_.stage = 20;
  ToggleViewFlagDialogs(true);
  EXPECT_TRUE(alarm_.visible);
  EXPECT_EQ(ViewFlagDialogsHidden, 0);
  map_.stage = 21;
  ToggleViewFlagDialogs(true);
  EXPECT_FALSE(alarm_.visible);
}

TEST_F(ViewDialogsTest, PendingHideWaitsForThePlayersMode) {
  EXPECT_TRUE(HideDialogAndSetPending());  // no player object yet
  EXPECT_FALSE(pending_.visible);
  EXPECT_EQ(DialogHidePending, 1);

  pending_.visible = 1;
  DialogHidePending = 0;
  player_.mode = 1;
  // Mode 1 refuses the hide and changes neither the dialog nor the pending flag, so the caller has
  // to try again.
  EXPECT_FALSE(HideDialogAndSetPending());
  EXPECT_TRUE(pending_.visible);
  EXPECT_EQ(DialogHidePending, 0);
  player_.mode = 2;
  EXPECT_TRUE(HideDialogAndSetPending());
  EXPECT_FALSE(pending_.visible);
}

TEST(TextRoutinesTest, StateQuestions) {
  ChapterIndex = 3;
  ChapterPhase = 4;
  EXPECT_TRUE(IsStatePair3And4());
  ChapterPhase = 3;
  EXPECT_FALSE(IsStatePair3And4());
  ChapterIndex = 0;
  ChapterPhase = 0;

  EXPECT_FALSE(IsStateFive());
  EXPECT_FALSE(IsCode1012());
  // Both questions answer false before this fake exists and follow its server index and
  // PartnerCode afterwards.
  test::ServerChoicePortFake server;
  server.server_index = 5;
  PartnerCode = "1012";
  EXPECT_TRUE(IsStateFive());
  EXPECT_TRUE(IsCode1012());
  server.server_index = 4;
  PartnerCode = "1013";
  EXPECT_FALSE(IsStateFive());
  EXPECT_FALSE(IsCode1012());
  ResetLaunchGlobals();
}

TEST(TextRoutinesTest, MemoryStatusGivesConsistentFigures) {
  uint32_t status[5] = {1, 1, 1, 1, 1};
  EXPECT_TRUE(GetMemoryStatus(status));
  // The array holds two 64-bit sizes, low word first, then a load figure from 0 to 100.
  const uint64_t total = status[0] | (static_cast<uint64_t>(status[1]) << 32);
  const uint64_t available = status[2] | (static_cast<uint64_t>(status[3]) << 32);
  EXPECT_GT(total, 0u);
  EXPECT_LE(available, total);
  EXPECT_LE(status[4], 100u);
}

using ReloadMotionSetTest = test::ScratchDirTest;

// Builds a minimal motion file: a 256-byte, zero-padded name field followed by a zero count. The
// name must fit in the field, because std::copy does not check the bound.
void WriteMotionFile(const std::string& name) {
  std::vector<uint8_t> motion(256, 0);
  std::copy(name.begin(), name.end(), motion.begin());
  test::PutLe(motion, 0);
  test::WriteBytes(name, motion);
}

// Matches part of the name, so a directory in front of the file name does no harm; an empty owner
// gives false.
bool Names(const std::unique_ptr<jMotionSet>& set, std::u16string_view file) {
  return set && std::u16string_view(set->name.c_str()).find(file) != std::u16string_view::npos;
}

TEST_F(ReloadMotionSetTest, ReplacesTheOwnersSetOrLeavesItEmpty) {
  WriteMotionFile("walk.mot");
  WriteMotionFile("run.mot");
  std::unique_ptr<jMotionSet> owner;
  ReloadMotionSet(owner, u"run.mot");
  ASSERT_TRUE(Names(owner, u"run.mot"));
  ReloadMotionSet(owner, u"walk.mot");
  EXPECT_TRUE(Names(owner, u"walk.mot"));

  RecordedMessageBoxes boxes;
  // A failed load does not keep the previous set: the owner held walk.mot and ends up null.
  ReloadMotionSet(owner, u"missing.mot");
  EXPECT_EQ(owner, nullptr);
}

}  // namespace
}  // namespace vaelmoor
