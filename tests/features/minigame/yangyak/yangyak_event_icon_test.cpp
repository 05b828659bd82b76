/*
 * Checks the event icon at the right edge of the stage screen, its tooltip and the falling petals.
 * A kind from 1 to 3 selects the icon's frame, and together with theme and stage it selects the
 * title and description. Most drawing goes through the dungeon direction port that InstallFeatures
 * sets up, and images and quads are recorded instead of shown. The petals are checked against the
 * C library's random sequence: the test replays the draws from the same seed and compares the next
 * number. Chapter, mouse, particles and stage bytes are global state, so the tests set them first
 * and put most of them back.
 */
#include "features/minigame/yangyak/yangyak_event_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../../features_test_fixture.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/screen_size.h"
#include "features/features_wiring.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "objects/object_fixtures.h"
#include "platform/crt_random.h"
#include "resources/sprite.h"
#include "stage/dungeon_direction_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "support/test_text_renderer.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

TEST(YangyakTooltipTextsTest, EachKindThemeAndStageNamesItsTitleAndDescription) {
  struct Case {
    int32_t kind, theme, stage, title, description;
  };
  // Kinds 1 and 2 give title 1 on theme 42, stages 4 and 5, and title 0 elsewhere. Kind 3 goes by
  // theme and stage, and falls back to title 2 without a description for themes such as 1111 and
  // 1132. A -1 means nothing was written.
  const Case cases[] = {
      {1, 42, 4, 1, -1},    {2, 42, 5, 1, -1},    {1, 42, 3, 0, -1},    {2, 7, 1, 0, -1},
      {3, 1101, 9, 3, 0},   {3, 1121, 1, 3, 0},   {3, 1102, 1, 4, 1},   {3, 1122, 2, 5, 2},
      {3, 1102, 3, -1, -1}, {3, 1103, 3, 8, 5},   {3, 1104, 1, 9, 6},   {3, 1124, 1, 28, 6},
      {3, 1124, 4, 12, 9},  {3, 1104, 5, -1, -1}, {3, 1105, 2, 13, 10}, {3, 1126, 1, 14, 11},
      {3, 1107, 4, 18, 15}, {3, 1127, 4, 18, 24}, {3, 1108, 4, 25, 22}, {3, 1128, 1, 19, 25},
      {3, 1109, 2, 23, 20}, {3, 1129, 1, 30, 19}, {3, 1129, 2, 23, 26}, {3, 1110, 2, 26, 23},
      {3, 1110, 0, -1, -1}, {3, 1130, 7, 29, 23}, {3, 1131, 1, 27, 27}, {3, 1111, 1, 2, -1},
      {3, 1120, 1, 2, -1},  {3, 1100, 1, 2, -1},  {3, 1132, 1, 2, -1},  {3, 42, 4, 2, -1},
      {0, 42, 4, -1, -1},   {4, 1101, 1, -1, -1},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a value left by the case before cannot pass for a result.
    int32_t title = -1;
    int32_t description = -1;
    GetYangyakTooltipTexts(c.kind, c.theme, c.stage, title, description);
    EXPECT_EQ(title, c.title) << c.kind << " " << c.theme << "/" << c.stage;
    EXPECT_EQ(description, c.description) << c.kind << " " << c.theme << "/" << c.stage;
  }
  // A value the table leaves alone keeps what the caller set.
  int32_t title = 7;
  int32_t description = 8;
  GetYangyakTooltipTexts(3, 1102, 3, title, description);
  EXPECT_EQ(title, 7);
  EXPECT_EQ(description, 8);
}

class YangyakEventIconTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    // Connects the port through which the stage draws the icon; TearDown takes it out again.
    InstallFeatures();
    // Frame 0 (kinds 1 and 2) records into first_, frame 1 (kind 3) into second_; frame 0's box
    // is the hover area, 40 by 30 from the icon's corner.
    auto icon = test::MakeSprite({{40, 30}, {40, 30}}, &first_);
    icon->frames[1].image = std::make_unique<test::RecordingImage>(&second_);
    icon->frames[0].boxCount = 1;
    icon->frames[0].boxes = std::make_unique<CollisionBox[]>(1);
    icon->frames[0].boxes[0] = {0, 40, 0, 30};
    YangyakIconSprite() = std::move(icon);
    // The icon needs the stage chapter in phase 4, so each test starts from a state in which it
    // may be drawn.
    ChapterIndex = kChapterStage;
    ChapterPhase = 4;
  }
  void TearDown() override {
    ChapterIndex = 0;
    ChapterPhase = 0;
    // -1 means that no shot is waiting; any other value left behind could hide the icon in a later
    // test.
    GetStageState().EventShotChoice = -1;
    // The pointer held by the GUI services goes first, then the renderer it points to.
    GetGuiServices().textRenderer = nullptr;
    renderer_.reset();
    MouseX = 0;
    MouseY = 0;
    SetDungeonDirectionPort(nullptr);
    // The base class comes last, after everything this class added has been undone.
    FeaturesTest::TearDown();
  }
  // The six petal effects, 155 to 160, in the effect pack, and the scene's particles.
  static void LoadPetalEffects() {
    std::vector<test::PackRecord> sprites, motions;
    for (uint32_t id = 155; id <= 160; ++id) {
      // Minimal one-frame records are enough: the tests count particle groups and never look at
      // the pictures.
      sprites.push_back({0, 0, {id}, test::PlainSpriteRecord("petal", 1)});
      motions.push_back({0, 0, {id}, test::PlainMotionRecord("petal", 1)});
    }
    test::WriteFileBytes("data/OBJ/effect/other.csp", test::SpritePackBytes(sprites));
    test::WriteFileBytes("data/OBJ/effect/other.cmo", test::MotionPackBytes(motions));
    // The files must be written before this call reads them, and the scene particles are created
    // only after the effects are in place.
    ASSERT_TRUE(LoadSpriteIntoEx(47, u"./data/OBJ/effect/other.csp", u"./data/OBJ/effect/other.cmo",
                                 false));
    CreateSceneParticles();
    ASSERT_NE(SceneParticles, nullptr);
    ASSERT_NE(g_pProject->GetMapView(), nullptr);
    ASSERT_GT(GetScreenHeight(), 300);
    RenderFps = 60;  // a slow frame rate sheds the petals
  }
  // Adds up the three layers, so a test need not know in which of them a petal was put.
  static int32_t ParticleGroups() {
    int32_t groups = 0;
    for (int32_t layer = 0; layer < 3; ++layer) groups += SceneParticles->GroupCount(layer);
    return groups;
  }
  static void EventKinds(int8_t first, int8_t second) {
    g_pMyStage->Events().EventStateA = first;
    g_pMyStage->Events().EventStateB = second;
  }
  // Text is recorded as coloured quads, so counting one colour tells whether the title (white) or
  // the description (0xFFFAFA32) was drawn.
  int32_t CountQuads(uint32_t colour) const {
    return static_cast<int32_t>(
        std::count_if(device_.quads.begin(), device_.quads.end(),
                      [colour](const auto& q) { return q.colour == colour; }));
  }

  std::vector<test::DrawCall> first_;
  std::vector<test::DrawCall> second_;
  test::RecordingTextDevice device_;
  std::unique_ptr<CTextRenderer> renderer_;
};

TEST_F(YangyakEventIconTest, TheKindPicksTheFrameAndTheSecondKindStandsInForZero) {
  // The icon's corner is 70 pixels from the right edge and, without the war, at y 256.
  const int32_t x = GetScreenWidth() - 70;
  GetDungeonDirectionPort().DrawDungeonDirectionA(1, 1, 5);
  ASSERT_EQ(first_.size(), 1u);
  EXPECT_EQ(first_[0].x, x);
  EXPECT_EQ(first_[0].y, 256);
  EXPECT_TRUE(second_.empty());

  first_.clear();
  // The first kind passed is 0, so the second event kind, 3, takes over and the draw lands in
  // second_.
  EventKinds(0, 3);
  GetDungeonDirectionPort().DrawDungeonDirectionA(0, 1, 5);
  EXPECT_TRUE(first_.empty());
  ASSERT_EQ(second_.size(), 1u);

  // Neither kind in 1 to 3, or the cash shop open: nothing.
  second_.clear();
  EventKinds(0, 4);
  // Both 5 and the stored 4 are outside 1 to 3, so neither can pick a frame.
  DrawYangyakIcon(5, 1, 5);
  EventKinds(0, 2);
  // The stored kind 2 would be drawn otherwise, so the open shop is the only thing holding it
  // back.
  g_pMyStage->WindowsData().CashShopOpen = 1;
  DrawYangyakIcon(0, 1, 5);
  g_pMyStage->WindowsData().CashShopOpen = 0;
  EXPECT_TRUE(first_.empty());
  EXPECT_TRUE(second_.empty());
}

TEST_F(YangyakEventIconTest, NeitherIconNorTooltipOutsideTheRunningStageOrWhileAShotWaits) {
  renderer_ = test::UseTestTextRenderer(device_);
  ASSERT_NE(renderer_, nullptr);
  // 10 pixels right of the corner and 9 below it, well inside the 40 by 30 box, so the mouse never
  // decides a case.
  MouseX = GetScreenWidth() - 60;
  MouseY = 265;
  struct Case {
    int chapter, phase;
    int8_t shot;
    bool drawn;
  };
  // The first case is the one that draws; each of the others changes a single condition: the
  // phase, the chapter, or a waiting shot, where choice 0 already counts.
  for (const Case& c :
       {Case{kChapterStage, 4, -1, true}, Case{kChapterStage, 5, -1, false},
        Case{kChapterCharacterList, 4, -1, false}, Case{kChapterStage, 4, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.chapter << "/" << c.phase << " shot " << int{c.shot});
    ChapterIndex = c.chapter;
    ChapterPhase = c.phase;
    GetStageState().EventShotChoice = c.shot;
    first_.clear();
    device_.quads.clear();
    DrawYangyakIcon(1, 1, 5);
    DrawYangyakIconTooltip(1, 1, 5);
    EXPECT_EQ(first_.size(), c.drawn ? 1u : 0u);
    EXPECT_EQ(CountQuads(0xFFFFFFFFu) > 0, c.drawn);
  }
}

TEST_F(YangyakEventIconTest, TheFactionWarMovesTheIconAndItsHoverAreaDown) {
  GetFateWarStatus().SetState(3);
  DrawYangyakIcon(2, 1, 5);
  ASSERT_EQ(first_.size(), 1u);
  // State 3 moves the icon from 256 down to 350.
  EXPECT_EQ(first_[0].y, 350);

  renderer_ = test::UseTestTextRenderer(device_);
  ASSERT_NE(renderer_, nullptr);
  MouseX = GetScreenWidth() - 60;
  MouseY = 265;  // over the icon's place without the war, above it with the war
  DrawYangyakIconTooltip(2, 1, 5);
  EXPECT_EQ(CountQuads(0xFFFFFFFFu), 0);
  // 10 below the new top edge. The old area ended at 286, so a hit here proves that the hover box
  // moved along with the icon.
  MouseY = 360;
  DrawYangyakIconTooltip(2, 1, 5);
  EXPECT_GT(CountQuads(0xFFFFFFFFu), 0);
}

TEST_F(YangyakEventIconTest, TheTooltipShowsTheDescriptionOnlyWhereTheTableNamesOne) {
  renderer_ = test::UseTestTextRenderer(device_);
  ASSERT_NE(renderer_, nullptr);
  MouseX = GetScreenWidth() - 50;
  MouseY = 270;
  // For this stage the table writes neither text, so although the mouse is over the icon no title
  // appears.
  GetDungeonDirectionPort().DrawDungeonDirectionB(3, 1102, 3);  // no texts for stage 3
  EXPECT_EQ(CountQuads(0xFFFFFFFFu), 0);
  GetDungeonDirectionPort().DrawDungeonDirectionB(1, 42, 4);  // a title alone
  EXPECT_GT(CountQuads(0xFFFFFFFFu), 0);
  EXPECT_EQ(CountQuads(0xFFFAFA32u), 0);
  device_.quads.clear();
  // The table gives title 4 and description 1 here, so both colours have to show up.
  GetDungeonDirectionPort().DrawDungeonDirectionB(3, 1102, 1);
  EXPECT_GT(CountQuads(0xFFFFFFFFu), 0);
  EXPECT_GT(CountQuads(0xFFFAFA32u), 0);

  device_.quads.clear();
  // The box begins at width - 70, so this is one pixel outside it.
  MouseX = GetScreenWidth() - 71;  // left of the box
  GetDungeonDirectionPort().DrawDungeonDirectionB(3, 1102, 1);
  EXPECT_TRUE(device_.quads.empty());
}

TEST_F(YangyakEventIconTest, PetalsComeOnTheFlowerMapsInOneCallOfFourAndTriplesInSixteen) {
  struct Case {
    int32_t theme, stage;
    int8_t phaseA, phaseB;
    bool wanted;
  };
  // Stage 4 goes with phase A and stage 5 with phase B, on theme 42 alone. Only the value 1
  // counts: 2 brings no petals.
  const Case cases[] = {{42, 4, 1, 0, true},  {42, 5, 0, 1, true},  {42, 3, 1, 0, false},
                        {41, 4, 1, 1, false}, {42, 4, 0, 0, false}, {42, 5, 2, 0, false}};
  for (const Case& c : cases) {
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    g_pMyStage->Events().EventPhaseA = c.phaseA;
    g_pMyStage->Events().EventPhaseB = c.phaseB;
    EXPECT_EQ(YangyakPetalsWanted(), c.wanted) << c.theme << "/" << c.stage;
  }

  // The emissions follow the C library sequence drawn in the fixed order: replay it.
  LoadPetalEffects();
  // The loop below is a model of EmitYangyakPetals that only draws numbers. It has to follow the
  // same order, since one draw more or less shifts everything after it.
  CrtSrand(5);
  int32_t singles = 0;
  int32_t triples = 0;
  constexpr int32_t kCalls = 1600;
  for (int32_t i = 0; i < kCalls; ++i) {
    static_cast<void>(CrtRand());
    // The first number is thrown away and the second lets one call in four through. A call without
    // petals therefore costs exactly two draws.
    if (CrtRand() % 4 != 0) continue;
    for (int32_t k = 0; k < 8; ++k) static_cast<void>(CrtRand());
    // After the eight draws of the first petal, one in four becomes a triple and takes four more:
    // 11 draws for a single, 15 for a triple.
    if (CrtRand() % 4 != 0) {
      ++singles;
      continue;
    }
    ++triples;
    for (int32_t k = 0; k < 4; ++k) static_cast<void>(CrtRand());
  }
  // 1600 calls should give about 400 emissions, with 80 of tolerance, and about 100 triples, with
  // 40.
  EXPECT_NEAR(singles + triples, kCalls / 4, kCalls / 20);
  EXPECT_NEAR(triples, kCalls / 16, kCalls / 40);
  // The next number serves as a fingerprint of how many were drawn before it.
  const uint32_t after = static_cast<uint32_t>(CrtRand());

  CrtSrand(5);
  for (int32_t i = 0; i < kCalls; ++i) EmitYangyakPetals();
  EXPECT_EQ(static_cast<uint32_t>(CrtRand()), after);  // the same draws, in the same order
  // A single adds one particle group and a triple three.
  EXPECT_EQ(ParticleGroups(), singles + 3 * triples);
  ReleaseSceneParticles();
  RenderFps = 0;
}

TEST_F(YangyakEventIconTest, TheStagesDungeonStepLetsPetalsFallOnlyWhileAPetalByteIsSet) {
  LoadPetalEffects();
  struct Case {
    int32_t theme, stage;
    int8_t phaseA, phaseB;
    bool petals;
  };
  const Case cases[] = {{42, 4, 1, 0, true},
                        {42, 5, 0, 1, true},
                        {42, 4, 0, 0, false},
                        {42, 3, 1, 1, false},
                        {42, 5, 2, 2, false}};
  for (const Case& c : cases) {
    // Each case counts from zero, so petals of the case before cannot count for this one.
    SceneParticles->Clear();
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    g_pMyStage->Events().EventPhaseA = c.phaseA;
    g_pMyStage->Events().EventPhaseB = c.phaseB;
    CrtSrand(9);
    // With one call in four emitting, 64 steps bring about 16 emissions, enough to tell petals
    // from none.
    for (int32_t i = 0; i < 64; ++i) UpdateInDunDisplay(*g_pMyStage);
    // Off the flower maps the C library sequence is not touched at all.
    const uint32_t next = static_cast<uint32_t>(CrtRand());
    // Seeding again and drawing once gives the very first number. It equals the one above only if
    // the 64 steps drew nothing.
    CrtSrand(9);
    EXPECT_EQ(next == static_cast<uint32_t>(CrtRand()), !c.petals) << c.theme << "/" << c.stage;
    EXPECT_EQ(ParticleGroups() > 0, c.petals) << c.theme << "/" << c.stage;
  }
  // The particles and the frame rate are global and TearDown does not touch them itself, so the
  // test clears both.
  ReleaseSceneParticles();
  RenderFps = 0;
}

}  // namespace
}  // namespace vaelmoor
