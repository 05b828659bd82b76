// The yes of the special-map question: the own player's refusals, the move to the special map
// and the return point kept for the way back.
#include "ui/events/special_map_case.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/screen_size.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_war.h"
#include "stage/stage_state.h"
#include "support/feature_window_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Answers yes to the special map question and checks what goes to the server and what stays behind
// for the way back. SetUp places the own player at theme 3, stage 4 on a local stage; Reply clicks
// a fresh yes button, and Moves picks the type 133 messages out of what was sent. The stage state
// is shared with the handler, which reads the current place from it and writes the return point
// and the key block there. A refusal shows itself as a box text, a notice line or silence, with no
// move sent.
class SpecialMapCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    saved_resolution_ = ResolutionIndex;
    ResolutionIndex = 0;
    stage_ = std::make_unique<MyStage>();
    player_ = std::make_unique<jObject_MyPlayer>();
    stage_->LocalPlayer = player_.get();
    g_pMyStage = stage_.get();
    player_->x = 412.75;
    player_->y = 300.5;
    GetStageState().CurrentTheme = 3;
    GetStageState().CurrentStage = 4;
    box_.id = kSystemMessageDialogId;
  }
  void TearDown() override {
    // The global lets go of the stage before the stage is destroyed, and the stage goes before the
    // player its LocalPlayer points to.
    g_pMyStage = nullptr;
    stage_.reset();
    player_.reset();
    ResetStageState();
    ResolutionIndex = saved_resolution_;
    box_.RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
  void Reply() {
    CGUIButton* b = nullptr;
    // A test may reply several times, so the old button is removed first and one control holds the
    // id.
    box_.RemoveControl(SpecialMapCase::kId);
    box_.AddButton(SpecialMapCase::kId, 10, 10, nullptr, 0, 0, &b);
    box_.visible = 1;
    Click(b);
  }
  std::vector<std::vector<uint8_t>> Moves() {
    std::vector<std::vector<uint8_t>> moves;
    for (auto& m : Sent())
      if (Type(m) == 133) moves.push_back(m);
    return moves;
  }

  std::unique_ptr<MyStage> stage_;
  std::unique_ptr<jObject_MyPlayer> player_;
  CGUIDialog box_;
  int32_t saved_resolution_ = 0;
  // A listed id reads back as T and its number, so 1130017 is expected as T1130017.
  test::StringTableFixture strings_{{1100157, 1100089, 1130017}};
};

TEST_F(SpecialMapCaseTest, TheMoveGoesToTheSpecialMapAndTheWayBackIsKept) {
  Reply();
  const auto moves = Moves();
  ASSERT_EQ(moves.size(), 1u);
  // The payload starts behind a 12-byte header: theme, stage, x and y as 16-bit words, then two
  // 32-bit values.
  EXPECT_EQ(GetLe16(moves[0].data() + 12), 77);
  EXPECT_EQ(GetLe16(moves[0].data() + 14), 2);
  EXPECT_EQ(GetLe16(moves[0].data() + 16), 780);
  EXPECT_EQ(GetLe16(moves[0].data() + 18), 370);
  EXPECT_EQ(GetLe32(moves[0].data() + 20), 0u) << "no fee";
  EXPECT_EQ(GetLe32(moves[0].data() + 24), 1u) << "the argument stays 1";
  const StageReturnPoint& back = GetStageState().ReturnPoint;
  EXPECT_EQ(back.Theme, 3);
  EXPECT_EQ(back.Stage, 4);
  // The position loses its fraction and is not rounded: 412.75 is kept as 412.
  EXPECT_EQ(back.X, 412);
  EXPECT_EQ(back.Y, 300);
  EXPECT_EQ(back.ScreenWidth, GetScreenWidth());
  EXPECT_EQ(back.ResolutionIndex, 0);
  EXPECT_FALSE(box_.visible);
  EXPECT_EQ(GetStageState().MessageBoxKeyBlock, 120);
}

// A screen effect still playing: the question closes and the stage keys rest, but nothing moves.
TEST_F(SpecialMapCaseTest, APlayingScreenEffectRefusesAfterTheBoxCloses) {
  test::FeatureWindowPortFake features;
  features.screenEffectPlaying = true;
  Reply();
  EXPECT_TRUE(Moves().empty());
  EXPECT_FALSE(box_.visible);
  EXPECT_EQ(GetStageState().MessageBoxKeyBlock, 120);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1130017"});
  EXPECT_EQ(GetStageState().ReturnPoint.Theme, 0) << "no way back kept";
}

TEST_F(SpecialMapCaseTest, AnotherResolutionIsKeptAndTheMapShownAtTheBaseSize) {
  // The index must be stored before the switch to the base size, or the way back would remember 0
  // instead of 3.
  ResolutionIndex = 3;
  Reply();
  ASSERT_EQ(Moves().size(), 1u);
  EXPECT_EQ(GetStageState().ReturnPoint.ResolutionIndex, 3);
  EXPECT_EQ(ResolutionIndex, 0);
}

TEST_F(SpecialMapCaseTest, AlreadyThereClosesTheBoxButSendsNothing) {
  GetStageState().CurrentTheme = 77;
  // The 9 is a marker. Storing a return point here would replace it with 77, a way back into the
  // special map itself.
  GetStageState().ReturnPoint.Theme = 9;
  Reply();
  EXPECT_TRUE(Moves().empty());
  EXPECT_FALSE(box_.visible);
  EXPECT_EQ(GetStageState().ReturnPoint.Theme, 9) << "the way back stays";
}

TEST_F(SpecialMapCaseTest, TheOwnPlayersStatesRefuseInTheirOrder) {
  stage_->Actions().PlayerStateCode = 5;
  Reply();
  EXPECT_TRUE(box_.visible) << "a busy player is refused silently";
  EXPECT_TRUE(BoxTexts().empty());
  stage_->Actions().PlayerStateCode = -1;
  player_->m_soulForm = 1;
  // Two reasons to refuse are set at once; the single box text shows that the form is checked
  // before the duel.
  player_->m_combat.duelFlag = 1;
  Reply();
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1100157"}) << "the changed form first";
  player_->m_soulForm = 0;
  Reply();
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1100089");
  EXPECT_EQ(std::get<4>(NewestNotice()), 500);
  EXPECT_TRUE(Moves().empty());
}

}  // namespace
}  // namespace vaelmoor
