/*
 * Drives the chapter machine one step at a time through its global index and phase, and compares
 * the calls it makes with expected lists. The recording chapters and both port fakes append to one
 * shared list, so the order across them is checked as well. ChapterCreateStep acts in phase 0 and
 * picks the next phase, while ChapterPhaseStep dispatches the later phases and runs the wait
 * overlay. A last test lets a chapter change index and phase itself, as the machine leaves those
 * moves to the chapters.
 */
#include "core/chapter_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/resource_config.h"
#include "support/channel_table_port_fake.h"
#include "support/stage_entry_port_fake.h"

namespace vaelmoor {
namespace {

// The channel-table fake, logging each load with the phase the machine was in.
class PhaseLoggingChannelTable : public test::ChannelTablePortFake {
 public:
  explicit PhaseLoggingChannelTable(std::vector<std::string>& calls) : calls_(calls) {}
  void LoadChannelTable(const std::string& path) override {
    ChannelTablePortFake::LoadChannelTable(path);
    // The phase is read while the load is running, so the logged text shows whether the machine
    // had already moved on by then.
    calls_.push_back("channel:" + path + "@phase" + std::to_string(ChapterPhase.load()));
  }

 private:
  std::vector<std::string>& calls_;
};

// Records every operation the machine calls on it.
class RecordingChapter : public CMyChapter {
 public:
  explicit RecordingChapter(std::vector<std::string>& calls, std::string name)
      : calls_(calls), name_(std::move(name)) {}
  void Create() override { calls_.push_back(name_ + ".Create"); }
  void FadeIn() override { calls_.push_back(name_ + ".FadeIn"); }
  void Update() override { calls_.push_back(name_ + ".Update"); }
  void Leave() override { calls_.push_back(name_ + ".Leave"); }
  void FadeOut() override { calls_.push_back(name_ + ".FadeOut"); }
  void Quit() override { calls_.push_back(name_ + ".Quit"); }

 private:
  std::vector<std::string>& calls_;
  std::string name_;
};

class ChapterMachineTest : public ::testing::Test {
 protected:
  ChapterMachineTest()
      : intro_(calls_, "intro"),
        login_(calls_, "login"),
        select_(calls_, "select"),
        resource_(calls_, "resource"),
        stage_(calls_, "stage") {
    // Slots 2 and 3 share one chapter object, so a call through either is logged as "select". The
    // globals below are set again for each test because they outlive the fixture.
    ChapterTable = {&intro_, &login_, &select_, &select_, &resource_, &stage_};
    ChapterIndex = 0;
    ChapterPhase = 0;
    WaitOverlayAlpha = 0;
    WaitOverlayTicks = 0;
    ServerMoveRequested = 0;
    ServerMoveStep = 0;
    ServerMoveSelectSent = 0;
    const std::u16string folder = u"./korea/table";
    std::copy(folder.begin(), folder.end(), config_.table_folder.begin());
    ResourceConfig = &config_;
    stage_entry_.log = &calls_;
  }
  ~ChapterMachineTest() override {
    // The table and the configuration pointer refer to members of this fixture, so they are
    // cleared before those members are destroyed.
    ChapterTable = {};
    ResourceConfig = nullptr;
  }

  // Declared first, and so destroyed last: the chapters, the channel table and the stage port all
  // keep a reference or pointer to this list.
  std::vector<std::string> calls_;
  RecordingChapter intro_, login_, select_, resource_, stage_;
  ResourceConfiguration config_;
  PhaseLoggingChannelTable channel_table_{calls_};
  test::StageEntryPortFake stage_entry_;
};

TEST_F(ChapterMachineTest, CreateStepCreatesEachChapterAndSetsItsNextPhase) {
  struct Case {
    int index;
    std::vector<std::string> calls;
    int phase_after;
  };
  // Indexes 3, 6 and -1 make no call and stay in phase 0. Index 2 loads the channel table without
  // creating its chapter, and index 5 creates the stage before entering it.
  const std::vector<Case> cases = {
      {0, {"intro.Create"}, 3},
      // The phase is set before the channel table loads.
      {1, {"login.Create", "channel:./korea/table\\ChannelExp.etb@phase1"}, 1},
      {2, {"channel:./korea/table\\ChannelExp.etb@phase1"}, 1},
      {3, {}, 0},
      {4, {"resource.Create"}, 0},  // the loading chapter moves itself
      {5, {"stage.Create", "stage-enter"}, 1},
      {6, {}, 0},
      {-1, {}, 0},
  };
  for (const Case& c : cases) {
    calls_.clear();
    ChapterIndex = c.index;
    ChapterPhase = 0;
    ChapterCreateStep();
    EXPECT_EQ(calls_, c.calls) << "index " << c.index;
    EXPECT_EQ(ChapterPhase.load(), c.phase_after) << "index " << c.index;
    EXPECT_EQ(ChapterIndex.load(), c.index);
  }
}

TEST_F(ChapterMachineTest, CreateStepDoesNothingOutsidePhaseZero) {
  for (int phase : {1, 3, 4, 7}) {
    ChapterIndex = 0;
    ChapterPhase = phase;
    ChapterCreateStep();
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(ChapterPhase.load(), phase);
  }
}

// Phases 3 to 7 map to one operation each, and numbers outside that range call nothing. Index 1 is
// used because the wait overlay has no part in that chapter.
TEST_F(ChapterMachineTest, PhaseStepCallsThePhasesOperationAndNeverMovesTheMachine) {
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {0, {}},
      {1, {}},
      {2, {}},
      {3, {"login.FadeIn"}},
      {4, {"login.Update"}},
      {5, {"login.Leave"}},
      {6, {"login.FadeOut"}},
      {7, {"login.Quit"}},
      {8, {}},
      {-1, {}},
  };
  for (const auto& [phase, expected] : cases) {
    calls_.clear();
    ChapterIndex = 1;
    ChapterPhase = phase;
    ChapterPhaseStep();
    EXPECT_EQ(calls_, expected) << "phase " << phase;
    EXPECT_EQ(ChapterIndex.load(), 1);
    EXPECT_EQ(ChapterPhase.load(), phase);
  }
}

TEST_F(ChapterMachineTest, NullChapterEntriesAreSkipped) {
  ChapterTable = {};
  // Index 5 in phase 0 still reaches the stage port, once. For the other phases the create step
  // does nothing, which is why a single entry is expected after eight rounds.
  for (int phase = 0; phase <= 7; ++phase) {
    ChapterIndex = 5;
    ChapterPhase = phase;
    ChapterCreateStep();
    ChapterPhaseStep();
  }
  // Only the ports ran; no chapter operation was reached.
  EXPECT_EQ(calls_, std::vector<std::string>{"stage-enter"});
}

TEST_F(ChapterMachineTest, WaitOverlayFadesFollowTheirPhaseAndChapter) {
  struct Case {
    int index;
    int phase;
    int alpha_before;
    int alpha_after;
    int ticks_added;
  };
  // A fade step is 20, held between 0 and 254: 240 rises to 254 rather than 260, and 10 falls to
  // 0. The value 255 is special: phases 3, 4 and 6 leave it alone, while phase 0 brings it down to
  // 254. Ticks can advance while alpha stands still, as in the stage's phase 3 at 0 or 255.
  const Case cases[] = {
      // Phases 0-2: fade in for chapters 3 and 5 only; an overlay at 0 stays off.
      {3, 0, 0, 0, 1},
      {3, 1, 1, 21, 1},
      {5, 2, 240, 254, 1},
      {3, 0, 255, 254, 1},
      {1, 1, 100, 100, 0},
      // Phase 3: the stage fades the overlay out.
      {5, 3, 100, 80, 1},
      {5, 3, 10, 0, 1},
      {5, 3, 0, 0, 1},
      {5, 3, 255, 255, 1},
      {3, 3, 100, 100, 0},
      // Phase 4: fade out only between 1 and 254.
      {3, 4, 255, 255, 0},
      {3, 4, 100, 80, 1},
      {5, 4, 15, 0, 1},
      {3, 4, 0, 0, 0},
      {1, 4, 100, 100, 0},
      // Phase 6: the stage fades it in again, never above 254.
      {5, 6, 1, 21, 1},
      {5, 6, 250, 254, 1},
      {5, 6, 0, 0, 0},
      {5, 6, 255, 255, 0},
      {3, 6, 100, 100, 0},
  };
  for (const Case& c : cases) {
    ChapterIndex = c.index;
    ChapterPhase = c.phase;
    WaitOverlayAlpha = c.alpha_before;
    // Starting from 7 rather than 0 tells a counter that was left alone from one that was reset.
    WaitOverlayTicks = 7;
    ChapterPhaseStep();
    EXPECT_EQ(WaitOverlayAlpha.load(), c.alpha_after)
        << "chapter " << c.index << " phase " << c.phase << " alpha " << c.alpha_before;
    EXPECT_EQ(WaitOverlayTicks.load(), 7 + c.ticks_added)
        << "chapter " << c.index << " phase " << c.phase << " alpha " << c.alpha_before;
  }
}

TEST_F(ChapterMachineTest, ServerMoveFreezesTheServerListUntilStepTwo) {
  struct Case {
    uint8_t requested;
    uint8_t step;
    uint8_t sent;
    std::vector<std::string> calls;
  };
  // With a move requested, the chapter's Update is held back at every step listed. Step 2 asks for
  // the server selection only while the sent flag is 0; without a request, step 2 has no effect
  // and Update runs as usual.
  const Case cases[] = {
      {1, 1, 0, {}},
      {1, 3, 0, {}},
      {1, 2, 0, {"select-server"}},
      {1, 2, 1, {}},
      {0, 2, 0, {"select.Update"}},
  };
  for (const Case& c : cases) {
    calls_.clear();
    ChapterIndex = 2;
    ChapterPhase = 4;
    ServerMoveRequested = c.requested;
    ServerMoveStep = c.step;
    ServerMoveSelectSent = c.sent;
    ChapterPhaseStep();
    EXPECT_EQ(calls_, c.calls) << int(c.requested) << "/" << int(c.step) << "/" << int(c.sent);
  }
}

// A chapter that moves the machine the way the intro does: fade in to 0, run, fade out to 255,
// then hand over to the login.
class FadingChapter : public CMyChapter {
 public:
  void Create() override { ScreenFadeAlpha = 255; }
  void FadeIn() override {
    // Held at 0 because 255 is not a multiple of 50: the fifth call leaves 5 and the sixth would
    // go negative. The comparison below needs exactly 0 to start the run phase.
    ScreenFadeAlpha = std::max(0, ScreenFadeAlpha - 50);
    if (ScreenFadeAlpha == 0) ChapterPhase = 4;
  }
  void Update() override { ChapterPhase = 6; }
  void FadeOut() override {
    ScreenFadeAlpha = std::min(255, ScreenFadeAlpha + 20);
    if (ScreenFadeAlpha == 255) {
      // Phase 0 goes with the new index so that the next create step would set up chapter 1.
      ChapterIndex = 1;
      ChapterPhase = 0;
    }
  }
};

TEST_F(ChapterMachineTest, UpdatesDriveAChapterThroughItsPhasesToTheNextChapter) {
  FadingChapter intro;
  ChapterTable[0] = &intro;
  std::vector<int> phases;
  // The create step comes first, so creation and the first fade-in call happen in the same update.
  // The loop ends once the index changes, before the login is created; the limit of 40 stops a
  // chapter that never hands over.
  for (int update = 0; update < 40 && ChapterIndex == 0; ++update) {
    ChapterCreateStep();
    ChapterPhaseStep();
    phases.push_back(ChapterPhase);
  }
  // 6 updates of fading in (255 -> 5 -> 0), one run, 13 of fading out (0 -> 255).
  std::vector<int> expected(5, 3);
  expected.push_back(4);
  expected.push_back(6);
  expected.insert(expected.end(), 12, 6);
  expected.push_back(0);
  EXPECT_EQ(phases, expected);
  EXPECT_EQ(ChapterIndex.load(), 1);
  EXPECT_EQ(ScreenFadeAlpha.load(), 255);
}

}  // namespace
}  // namespace vaelmoor
