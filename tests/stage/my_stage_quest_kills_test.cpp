// Field message 704: the progress lines of the quests under way that count the killed kind and
// the hunt counter.
#include "stage/my_stage_quest_kills.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "field/world_messages.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_state.h"
#include "gui/quest_window_ids.h"
#include "net/wire_bytes.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/stage_field_handlers.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"
#include "support/notice_lines_record.h"
#include "support/quest_script_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// Hands raw field messages to the stage's handlers and reads the outcome from the notice lines,
// the hunt counter and the quest window. SetUp gives a fresh MyInfoState five quests, each a
// different case for showing or withholding a line, and publishes it through a global pointer. The
// script fake sets the need of each to 5, and Kill builds the message that the first two tests
// send through the stage's dispatcher or straight to OnQuestMonsterKilled. The last test builds
// message 862 itself.
class QuestKillsTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    // The global pointer does not own the object: info_ does, so TearDown clears the pointer
    // before the member is destroyed.
    g_pMyInfoState = info_.get();
    QuestProgressMap& quests = info_->Quests().m_QuestData;
    // Quest 30 goes in ahead of 12, yet the first test expects the line of 12 first: the order is
    // by quest number.
    quests[30].state = 1;
    quests[30].killMonster[1000301] = 2;
    quests[12].state = 1;
    quests[12].killMonster[1000301] = 5;
    // With 7 of 5 this quest shows no line, while quest 12, at exactly 5 of 5, still shows one as
    // done.
    quests[14].state = 1;
    quests[14].killMonster[1000301] = 7;  // past its need
    quests[40].state = 2;
    quests[40].killMonster[1000301] = 1;  // closed
    quests[50].state = 1;
    quests[50].killMonster[1000999] = 1;  // another kind
    scripts_.names = {
        {30, u"Wolves"}, {12, u"Boars"}, {14, u"Bears"}, {40, u"Closed"}, {50, u"Crows"}};
    for (const int32_t quest : {30, 12, 14, 40, 50})
      scripts_.integers[{"getkillMonsterCount", quest}] = 5;
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    ResetGuiState();
    StageTest::TearDown();
  }
  // The type sits at byte 2 and the killed kind at byte 12, both little-endian; the kind fills
  // bytes 12 to 15, so the record ends with it.
  static std::array<uint8_t, 16> Kill(int32_t kind) {
    std::array<uint8_t, 16> m{};
    PutLe16(m.data() + 2, 704);
    PutLe32(m.data() + 12, static_cast<uint32_t>(kind));
    return m;
  }

  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  QuestScriptPortFake scripts_;
  StringTableFixture strings_{{}, {{1010135, "done"}, {1032205, "%d left"}}};
};

TEST_F(QuestKillsTest, EachQuestUnderWayCountingTheKindShowsItsLineInQuestOrder) {
  // Goal 3, count 2: the first kill reaches the goal and the second finds it reached.
  stage_->Combat().HuntCounter = {1, 1000301, 3, 2};
  const auto m = Kill(1000301);
  ASSERT_TRUE(OnStageHandlerMessage(*stage_, 704, m.data(), m.size()));
  const auto notices = NoticeRecords();
  // Only 12 and 30 qualify: 14 is past its need, 40 is closed and 50 counts another kind.
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].text, u"Boars 5 / 5 (done)");
  // The bracket holds the need less the count: 5 - 2 = 3.
  EXPECT_EQ(notices[1].text, u"Wolves 2 / 5 (3 left)");
  EXPECT_EQ(notices[1].r, 50);
  EXPECT_EQ(notices[1].g, 255);
  EXPECT_EQ(stage_->Combat().HuntCounter.count, 3);
  // The counter stops at its goal.
  OnQuestMonsterKilled(*stage_, m.data(), m.size());
  EXPECT_EQ(stage_->Combat().HuntCounter.count, 3);
}

TEST_F(QuestKillsTest, AKindNoQuestCountsOrAShortRecordShowsNothing) {
  stage_->Combat().HuntCounter = {1, 1000301, 5, 0};  // goal 5, count 0
  const auto other = Kill(1000777);
  OnQuestMonsterKilled(*stage_, other.data(), other.size());
  EXPECT_TRUE(NoticeRecords().empty());
  EXPECT_EQ(stage_->Combat().HuntCounter.count, 0) << "another kind";
  const auto m = Kill(1000301);
  // The buffer is whole; the size of 15 alone cuts off the last byte of the kind and must stop
  // both the lines and the counter.
  OnQuestMonsterKilled(*stage_, m.data(), 15);
  EXPECT_TRUE(NoticeRecords().empty());
  EXPECT_EQ(stage_->Combat().HuntCounter.count, 0);
  // A hidden counter does not count.
  stage_->Combat().HuntCounter.shown = 0;
  // Size and kind are right and the count is 0 of 5, so the cleared shown flag is what holds the
  // counter back.
  OnQuestMonsterKilled(*stage_, m.data(), m.size());
  EXPECT_EQ(stage_->Combat().HuntCounter.count, 0);
}

// 862: the marked quest is kept and the quest window's buttons follow its kind.
TEST_F(QuestKillsTest, AQuestMarkKeepsTheQuestAndShowsTheButtonsOfItsKind) {
  TestDialogs dialogs;
  CGUIDialog& window = dialogs.Add(kQuestJournalDialogId);
  // All three buttons start visible, so a later 0 proves that a mark hid one.
  for (uint32_t id : {15349u, 15350u, 15351u}) {
    ASSERT_TRUE(window.AddButton(id, 0, 0, nullptr, 0, 1, nullptr));
    window.GetControlById(id)->visible = 1;
  }
  // Quest 1201 and value 3 are the same in every mark, so what changes between calls comes from
  // the kind at byte 20 and the sub-kind at byte 21.
  const auto mark = [this](uint8_t kind, uint8_t sub) {
    std::vector<uint8_t> m(24, 0);
    PutLe16(m.data() + 2, 862);
    PutLe32(m.data() + 12, 1201);
    PutLe32(m.data() + 16, 3);
    m[20] = kind;
    m[21] = sub;
    EXPECT_TRUE(OnStageHandlerMessage(*stage_, 862, m.data(), m.size()));
  };
  const auto shown = [&window](uint32_t id) { return window.GetControlById(id)->visible; };
  mark(1, 1);
  EXPECT_EQ(LetterQuestState, 1u);
  EXPECT_EQ(CurrentLetterQuest, 1201u);
  EXPECT_EQ(QuestMarkValue, 3u);
  EXPECT_EQ(shown(kQuestJournalAcceptButton), 0);
  EXPECT_EQ(shown(kQuestJournalRefuseButton), 1);
  EXPECT_EQ(shown(kQuestJournalCompleteButton), 1) << "kind 1 leaves 15351";
  // The first mark left the refuse button visible, so its 0 here is the work of kind 2.
  mark(2, 3);
  EXPECT_EQ(LetterQuestState, 2u);
  EXPECT_EQ(shown(kQuestJournalRefuseButton), 0);
  EXPECT_EQ(shown(kQuestJournalCompleteButton), 1);
  // Kind 1 hid this button; it is shown by hand so that the check after kind 9 can tell if that
  // mark touched it. The kind itself is still stored.
  window.GetControlById(kQuestJournalAcceptButton)->visible = 1;
  mark(9, 1);
  EXPECT_EQ(LetterQuestState, 9u);
  EXPECT_EQ(shown(kQuestJournalAcceptButton), 1) << "another kind changes no button";
}

}  // namespace
}  // namespace vaelmoor::test
