// The free-warp window's question replies: saving a place, deleting one and warping to it.
#include "ui/events/free_warp_replies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Drives the free-warp replies by clicking a button with the reply's id in a system message box,
// then checks the saved places, the box texts and the messages of type 393. Reply shows the box
// and builds the button, the handler changes the shared stage state, and Sent393 and LastBox read
// what came out. The setup connects first and installs a stage whose local player is the fixture's
// own, since the replies read both through globals. The same message type serves three actions,
// told apart by the number at byte 12: 1 saves, 2 deletes and 3 warps.
class FreeWarpRepliesTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    ResetStageState();
    stage_ = std::make_unique<MyStage>();
    stage_->LocalPlayer = &player_;
    g_pMyStage = stage_.get();
    GetFreeWarpDialogs().FreeWarpDialog.id = kFreeWarpDialogId;
  }
  void TearDown() override {
    // The global is cleared before the stage is destroyed, so it never names a dead stage. The
    // player is a member and outlives both.
    g_pMyStage = nullptr;
    stage_.reset();
    ResetStageState();
    test::UiCaseTest::TearDown();
  }
  void Reply(uint32_t id) {
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
    // A test may send the same reply several times. Removing the old button first keeps one
    // control per id, so GetButton finds the new one.
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    Click(box_.GetButton(id));
  }
  // The array counts from 0, so index 2 is the pocket that the checks call pocket 3.
  static void PutWarpItem(int32_t slot, int32_t item) {
    g_pMyInfoState->Pockets().pockets[2][static_cast<size_t>(slot)].itemId = item;
  }
  // The tests count on a call returning what was sent since the previous one: the cooldown test
  // reads two messages here and then expects none.
  std::vector<std::vector<uint8_t>> Sent393() {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == 393) out.push_back(m);
    return out;
  }
  // Gives an empty string when no box was raised, so a missing box fails the comparison instead of
  // reading past an empty list.
  static std::u16string LastBox() {
    const auto texts = BoxTexts();
    return texts.empty() ? std::u16string() : texts.back();
  }

  CGUIDialog box_;
  jObject_MyPlayer player_;
  std::unique_ptr<MyStage> stage_;
  test::StringTableFixture strings_{
      {1010157, 1010149, 1010091, 1090113, 1030058, 1082015, 1073025, 1074129}, {}};
};

TEST_F(FreeWarpRepliesTest, SavingKeepsTheCurrentPlaceAndSendsItAsTheNextEntry) {
  StageState& s = GetStageState();
  s.CurrentTheme = 12;
  s.CurrentStage = 4;
  s.FreeWarpCount = 1;
  player_.SetPos(321.96, 88.04);
  // Two warp items lie in the pocket, in slots 2 and 9, so that the slot byte shows which one is
  // picked.
  PutWarpItem(2, 8849003);
  PutWarpItem(9, 8890201);
  Reply(37627);
  EXPECT_EQ(box_.visible, 0);
  EXPECT_EQ(LastBox(), u"T1010157");
  EXPECT_EQ(s.FreeWarpCount, 2);
  EXPECT_EQ(s.FreeWarpPoints[1].theme, 12);
  EXPECT_EQ(s.FreeWarpPoints[1].x, 322);  // to a tenth first: 322.0
  EXPECT_EQ(s.FreeWarpPoints[1].y, 88);
  EXPECT_EQ(s.FreeWarpSelection, 65535);  // the rows are built again
  const auto sent = Sent393();
  ASSERT_EQ(sent.size(), 1u);
  const auto& m = sent[0];
  ASSERT_EQ(m.size(), 460u);
  // After the action and the entry's index come blocks of three 4-byte values, one per place.
  // Entry 1 is therefore 4 bytes into each: theme at 24 + 4 = 28, stage at 36 + 4 = 40, x at 48 +
  // 4 = 52 and y at 60 + 4 = 64.
  EXPECT_EQ(GetLe32(m.data() + 12), 1u);
  EXPECT_EQ(GetLe32(m.data() + 16), 1u);
  EXPECT_EQ(GetLe32(m.data() + 24), 0xFFFFFFFFu);  // the other places stay -1
  EXPECT_EQ(GetLe32(m.data() + 28), 12u);
  EXPECT_EQ(GetLe32(m.data() + 40), 4u);
  EXPECT_EQ(GetLe32(m.data() + 52), 322u);
  EXPECT_EQ(GetLe32(m.data() + 64), 88u);
  EXPECT_EQ(m[456], 9);  // the last warp item of pocket 3
}

// The place is kept to a tenth first, half-way going up, and then as its whole part: 99.95
// becomes 100 where cutting alone would give 99; negatives keep their sign on the wire.
TEST_F(FreeWarpRepliesTest, ASavedPlaceIsRoundedToATenthBeforeItsWholePart) {
  struct Case {
    double in;
    int16_t kept;
  };
  // Traced: -99.96 goes to -100.0 and is kept as -100, while -99.95 lies half-way, goes up to
  // -99.9 and is cut to -99. -0.06 goes to -0.1 and is cut to 0, and 321.94 goes to 321.9 and is
  // cut to 321.
  for (const Case& c : std::vector<Case>{
           {99.95, 100}, {-2.25, -2}, {-0.06, 0}, {321.94, 321}, {-99.96, -100}, {-99.95, -99}}) {
    // Each save raises the count, so it is put back to 0 to keep every case in entry 0 and below
    // the limit of three.
    GetStageState().FreeWarpCount = 0;
    player_.x = c.in;
    player_.y = c.in;
    Reply(37627);
    const auto sent = Sent393();
    ASSERT_EQ(sent.size(), 1u) << c.in;
    const SavedWarpPoint& point = GetStageState().FreeWarpPoints[0];
    EXPECT_EQ(static_cast<int16_t>(point.x), c.kept) << c.in;
    EXPECT_EQ(static_cast<int16_t>(point.y), c.kept) << c.in;
    // A negative place is widened with its sign, so -2 is expected as 0xFFFFFFFE in the 4-byte
    // field.
    EXPECT_EQ(GetLe32(sent[0].data() + 48), static_cast<uint32_t>(c.kept)) << c.in;
    EXPECT_EQ(GetLe32(sent[0].data() + 60), static_cast<uint32_t>(c.kept)) << c.in;
  }
}

TEST_F(FreeWarpRepliesTest, SavingAFourthPlaceOrWithoutAPlayerSendsNothing) {
  GetStageState().FreeWarpCount = 3;
  Reply(37627);
  // With room for a place again, the absent player is the one remaining reason for sending
  // nothing.
  GetStageState().FreeWarpCount = 0;
  stage_->LocalPlayer = nullptr;
  Reply(37627);
  EXPECT_EQ(GetStageState().FreeWarpCount, 0);
  EXPECT_TRUE(Sent393().empty());
}

TEST_F(FreeWarpRepliesTest, DeletingRemovesTheChosenPlaceAndSaysSo) {
  StageState& s = GetStageState();
  s.FreeWarpCount = 2;
  s.FreeWarpPoints[1].theme = 9;
  // Entry 3 does not exist while two places are saved, so the reply raises the box for a missing
  // choice and leaves the count at 2.
  s.FreeWarpSelection = 3;
  Reply(37630);
  EXPECT_EQ(LastBox(), u"T1010149");
  EXPECT_EQ(s.FreeWarpCount, 2);
  s.FreeWarpSelection = 0;
  Reply(37630);
  EXPECT_EQ(LastBox(), u"T1010091");
  EXPECT_EQ(s.FreeWarpCount, 1);
  // Theme 9 was in entry 1. Deleting entry 0 moves it down, so the saved places stay packed from
  // the front.
  EXPECT_EQ(s.FreeWarpPoints[0].theme, 9);
  const auto sent = Sent393();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 2u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u);
  EXPECT_EQ(sent[0][456], 255);  // no warp item in pocket 3
}

TEST_F(FreeWarpRepliesTest, AWarpGoesTwiceWithTheItemThenWithoutAndStartsTheCooldown) {
  StageState& s = GetStageState();
  s.FreeWarpSelection = 1;
  GetFreeWarpDialogs().FreeWarpDialog.visible = 1;
  Reply(37633);  // no warp item: a white line and nothing sent
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074129");
  EXPECT_EQ(std::get<1>(NewestNotice()), 255);
  EXPECT_EQ(GetFreeWarpDialogs().FreeWarpDialog.visible, 0);
  EXPECT_TRUE(Sent393().empty());
  // The refusal before this left no cooldown behind, so the same reply goes through as soon as an
  // item is there.
  PutWarpItem(5, 8849036);
  Reply(37633);
  EXPECT_EQ(s.WarpCooldown, 200);
  EXPECT_EQ(s.WarpPending, 1);
  const auto sent = Sent393();
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& m : sent) {
    EXPECT_EQ(GetLe32(m.data() + 12), 3u);
    EXPECT_EQ(GetLe32(m.data() + 16), 1u);
  }
  EXPECT_EQ(sent[0][456], 5);
  // The two messages differ in the slot byte: the first names slot 5 and the second has 255, the
  // value for no item.
  EXPECT_EQ(sent[1][456], 255);
  Reply(37633);  // within the cooldown
  EXPECT_EQ(LastBox(), u"T1073025");
  EXPECT_TRUE(Sent393().empty());
}

TEST_F(FreeWarpRepliesTest, AWarpIsRefusedInItsOrder) {
  // With an item in the pocket and entry 0 chosen, nothing but the row's own obstacle stands in
  // the way of the warp.
  PutWarpItem(0, 8849003);
  const struct {
    const char* what;
    void (*make)(jObject_MyPlayer&, StageState&);
    std::u16string box;
  } cases[] = {
      {"blocked", [](jObject_MyPlayer& p, StageState&) { p.m_actionLocks[2] = 1; }, u"T1090113"},
      {"counter", [](jObject_MyPlayer& p, StageState&) { p.m_actionStateBytes[1] = 1; },
       u"T1030058"},
      {"busy", [](jObject_MyPlayer& p, StageState&) { p.m_busy = 1; }, u"T1030058"},
      {"warps blocked", [](jObject_MyPlayer&, StageState& s) { s.WarpBlocked = 1; }, u"T1082015"},
      {"no place chosen", [](jObject_MyPlayer&, StageState& s) { s.FreeWarpSelection = 65535; },
       u"T1010149"},
  };
  for (const auto& c : cases) {
    // The locks belong to the player and are not part of the stage state, so they are cleared by
    // hand; the obstacle of one row would otherwise refuse the next.
    player_.m_actionLocks = {};
    player_.m_actionStateBytes = {};
    player_.m_busy = 0;
    ResetStageState();
    // Set before the row's change runs, because the last row replaces it with 65535, the value for
    // no choice.
    GetStageState().FreeWarpSelection = 0;
    c.make(player_, GetStageState());
    Reply(37633);
    EXPECT_EQ(LastBox(), c.box) << c.what;
    // A refused warp must not start the cooldown, or the player would have to wait for nothing.
    EXPECT_EQ(GetStageState().WarpCooldown, 0) << c.what;
  }
  EXPECT_TRUE(Sent393().empty());
}

}  // namespace
}  // namespace vaelmoor
