// The duel's update step: the fight-start sound, the winner's confetti and the duel's end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/screen_size.h"
#include "field/field_state.h"
#include "platform/crt_random.h"
#include "stage/my_stage.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_war.h"
#include "stage/pvp.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/recording_sound_player.h"
#include "support/sized_sprite.h"
#include "world/particle_manager.h"

namespace vaelmoor::test {
namespace {

// SetUp makes this the player's own id, so a result with this winner is an own win.
constexpr int32_t kOwnWinnerId = 5;

// Steps a duel frame by frame and watches its side effects: started sounds, random draws, the
// notices' clock and the stage's flags. Step gets the remaining frames as an argument, so the
// tests move the clock themselves.
class PvpStepTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    sound_ = std::make_unique<RecordingSoundPlayer>(
        std::initializer_list<std::string_view>{"sound/ETC/fightstart.wav"});
    MyCharacterId = kOwnWinnerId;
    PVP& pvp = stage_->Pvp();
    pvp.BigDigits = FramesOfSize({{4, 4}});
    // Live reads the particle groups through this pointer without a null check, so it has to exist
    // before any test counts pieces.
    pvp.Particles = std::make_unique<ParticleManager>();
    pvp.Particles->Enable();
    pvp.Active = true;
  }
  void TearDown() override {
    MyCharacterId = 0;
    sound_.reset();
    StageTest::TearDown();
  }
  // Counts the clock down from `total` to 0 as the update does, stepping after each frame.
  std::vector<int32_t> FightStartFrames(int32_t total) {
    std::vector<int32_t> at;
    // Sounds started before this call are left out: only entries past this count are new.
    size_t heard = sound_->Started().size();
    // The first step sees total - 1, so a total of 0 makes no step at all.
    for (int32_t remaining = total - 1; remaining >= 0; --remaining) {
      stage_->Pvp().Step(remaining, total);
      const auto started = sound_->Started();
      // The count carries over from frame to frame, so each sound is noted once, with the frame in
      // which it first appeared.
      for (; heard < started.size(); ++heard) {
        EXPECT_EQ(started[heard].id, 461);
        EXPECT_EQ(started[heard].path, "sound/ETC/fightstart.wav");
        at.push_back(remaining);
      }
    }
    return at;
  }
  // Sets the winner in the duel and the running clock in the notices, as two separate places. Step
  // has to bring both back when the result runs out.
  void StartResult(int32_t winner, int32_t remaining) {
    stage_->Pvp().Mode = winner;
    stage_->Notices().PvpActive = 1;
    stage_->Notices().PvpTimeLeft = remaining;
    stage_->Notices().PvpTimeTotal = 400;
  }
  int32_t Live() const {
    int32_t n = 0;
    for (int32_t layer = 0; layer < 4; ++layer) n += stage_->Pvp().Particles->GroupCount(layer);
    return n;
  }

  std::unique_ptr<RecordingSoundPlayer> sound_;
};

TEST_F(PvpStepTest, TheFightStartSoundPlaysOnceAsThePreparationEnds) {
  // The sound falls on the frame total - 241: 400 gives 159 and 280 gives 39. A total of 240 would
  // need -1, which the clock never reaches, so duels of 240 frames or fewer stay silent.
  struct Case {
    int32_t total;
    std::vector<int32_t> at;
  } cases[] = {{400, {159}}, {280, {39}}, {320, {79}}, {240, {}}, {200, {}}, {0, {}}};
  for (const Case& c : cases) {
    // A fresh player each time: bank B's channel 0 still holds the last duel's sound.
    sound_.reset();
    sound_ = std::make_unique<RecordingSoundPlayer>(
        std::initializer_list<std::string_view>{"sound/ETC/fightstart.wav"});
    EXPECT_EQ(FightStartFrames(c.total), c.at) << c.total;
  }
}

TEST_F(PvpStepTest, NothingHappensUntilThePicturesAreReady) {
  stage_->Pvp().Active = false;
  EXPECT_TRUE(FightStartFrames(400).empty());
  // With a known winner and a clock at 0 an active duel would end here, so the unchanged PvpActive
  // shows that Step did nothing.
  StartResult(kOwnWinnerId, 0);
  stage_->Pvp().Step(0, 400);
  EXPECT_EQ(stage_->Notices().PvpActive, 1);
}

// The own winner's confetti falls while more than 200 frames are left; another's win shows none.
// The pieces' random draws show which steps tried to emit (the test has no effect pictures).
TEST_F(PvpStepTest, ConfettiFallsOnlyForTheOwnWinWhileItsResultHolds) {
  // The first number that seed 7 gives. Each case seeds with 7 again, so the next number still
  // equals this one if no step drew from the generator and differs if one did.
  const auto untouched = [] {
    CrtSrand(7);
    return CrtRand();
  }();
  // The own win is split at the limit: 201 is the last frame that may emit, 200 the first that may
  // not.
  struct Case {
    int32_t winner, from, to;
    bool drawn;
  } cases[] = {{kOwnWinnerId, 600, 201, true},
               {kOwnWinnerId, 200, 1, false},
               {PVP::kNoWinner, 200, 1, false},
               {9, 200, 1, false}};
  for (const Case& c : cases) {
    StartResult(c.winner, c.from);
    CrtSrand(7);
    for (int32_t remaining = c.from; remaining >= c.to; --remaining)
      stage_->Pvp().Step(remaining, 400);
    EXPECT_EQ(CrtRand() != untouched, c.drawn) << c.winner << " from " << c.from;
    EXPECT_EQ(Live(), 0) << "no effect picture, no piece";
  }
}

TEST_F(PvpStepTest, TheOwnWinKeepsPlayersHittableOnlyOnTheArenas) {
  // The arenas are stages 63 to 68 on themes 10 and 110. The rows take both ends of the range, the
  // stages just outside it, and theme 11 with a stage that would fit.
  struct Case {
    int32_t theme, stage;
    uint8_t hittable;
  } cases[] = {{10, 63, 1}, {110, 68, 1}, {10, 62, 0}, {10, 69, 0}, {11, 65, 0}};
  for (const Case& c : cases) {
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    StartResult(kOwnWinnerId, 500);
    // Starts from the opposite of the expected value, so the check passes only if Step writes the
    // flag, to 0 as well as to 1.
    stage_->War().PlayersHittable = 1 - c.hittable;
    stage_->Pvp().Step(499, 400);
    EXPECT_EQ(stage_->War().PlayersHittable, c.hittable) << c.theme << "/" << c.stage;
  }
}

TEST_F(PvpStepTest, TheRunOutResultEndsTheDuelAndReleasesThePictures) {
  // PlayersHittable starts at 1 in each row and must drop to 0 off the arenas, whoever won, while
  // on them it stays 1.
  struct Case {
    int32_t theme, stage, winner;
    uint8_t hittable;
  } cases[] = {{10, 65, kOwnWinnerId, 1},
               {1, 1, kOwnWinnerId, 0},
               {1, 1, PVP::kNoWinner, 0},
               {110, 63, 9, 1}};
  for (const Case& c : cases) {
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    PVP& pvp = stage_->Pvp();
    // The row before ended its duel, which released the pictures and particles and cleared Active,
    // so each row builds them again.
    pvp.BigDigits = FramesOfSize({{4, 4}});
    pvp.Particles = std::make_unique<ParticleManager>();
    pvp.Active = true;
    StartResult(c.winner, 1);
    stage_->War().PlayersHittable = 1;
    GetStageState().YouPvpIndex = 42;
    pvp.Step(1, 400);
    EXPECT_EQ(stage_->Notices().PvpActive, 1) << "one frame still left";
    EXPECT_EQ(GetStageState().YouPvpIndex, -1) << "a known result ends the opponent";
    // Put back so that the step at 0 has to clear the opponent too, not just inherit the -1 of the
    // step before.
    GetStageState().YouPvpIndex = 42;
    pvp.Step(0, 400);
    EXPECT_EQ(GetStageState().YouPvpIndex, -1);
    MyStageNotices& notices = stage_->Notices();
    EXPECT_EQ(notices.PvpActive, 0) << c.theme;
    EXPECT_EQ(notices.PvpTimeLeft, 0) << c.theme;
    EXPECT_EQ(notices.PvpTimeTotal, 0) << c.theme;
    EXPECT_EQ(stage_->War().PlayersHittable, c.hittable) << c.theme << "/" << c.stage;
    EXPECT_FALSE(pvp.Active);
    EXPECT_EQ(pvp.Mode, PVP::kNoResult);
    EXPECT_EQ(pvp.BigDigits, nullptr);
    EXPECT_EQ(pvp.Particles, nullptr);
  }
}

// No result yet: a clock at 0 ends nothing; the server's result does.
TEST_F(PvpStepTest, AClockAtZeroWithoutAResultKeepsTheDuel) {
  // The mode is left untouched, so there is no result. The winner decides whether the duel ends,
  // not the clock alone.
  stage_->Notices().PvpActive = 1;
  GetStageState().YouPvpIndex = 42;
  stage_->Pvp().Step(0, 400);
  EXPECT_EQ(stage_->Notices().PvpActive, 1);
  EXPECT_EQ(GetStageState().YouPvpIndex, 42) << "the opponent stays until a result";
  EXPECT_TRUE(stage_->Pvp().Active);
}

}  // namespace
}  // namespace vaelmoor::test
