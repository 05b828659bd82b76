/*
 * Runs the drawing and timing code of the fate war status against sprites whose images record each
 * draw, then compares the recorded frames and positions with the expected ones. A test hands a
 * FrameSprite to a slot of the shared status with Give, sets scores, state or map, and calls a
 * draw or step method directly, through an installed port or through a field message. The status,
 * the stage's theme and stage, the channel index and the frame counter are shared state, so most
 * results depend on what was set just before the call. Plain number helpers for zones, digits and
 * ranks are checked without the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "../../features_test_fixture.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "features/features_wiring.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "field/realm_war_port.h"
#include "field/war_messages.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "stage/frame_event_draw_port.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/events/option_values.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// A sprite of `count` 20 by 20 frames, each recording its draws apart, so a test sees which
// frame went where.
struct FrameSprite {
  // Null once Give has moved it into a slot, so one FrameSprite can fill one slot only. The
  // recordings in calls stay here.
  std::unique_ptr<jSprite> sprite;
  // Each image keeps the address of its list in this map. Adding keys to a std::map does not move
  // the existing elements, so the addresses taken early in the constructor stay valid while later
  // frames are added.
  std::map<int32_t, std::vector<test::DrawCall>> calls;

  explicit FrameSprite(int32_t count) {
    sprite = std::make_unique<jSprite>();
    sprite->frameCount = count;
    sprite->frames = std::make_unique<jSpriteFrame[]>(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      auto image = std::make_unique<test::RecordingImage>(&calls[i]);
      // The width of 20 explains the "- 10" in the kill rank test: a centred draw starts half a
      // frame left of its point.
      image->width = image->displayWidth = 20;
      image->height = image->displayHeight = 20;
      sprite->frames[i].image = std::move(image);
    }
  }
  // (frame, x) of every draw, in frame order.
  std::vector<std::pair<int32_t, int32_t>> Drawn() const {
    // The map is sorted by frame number, so the result does not tell in which order different
    // frames were drawn. Only repeated draws of one frame keep their order.
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& [frame, list] : calls)
      for (const test::DrawCall& c : list) out.emplace_back(frame, c.x);
    return out;
  }
  // A frame is listed once per draw, so two draws of frames 1 and 4 give 1, 1, 4, 4.
  std::vector<int32_t> Frames() const {
    std::vector<int32_t> out;
    for (const auto& [frame, list] : calls)
      for (size_t i = 0; i < list.size(); ++i) out.push_back(frame);
    return out;
  }
  void Clear() {
    // Empties the lists but keeps the map's entries, because the images still point at them.
    // Erasing the entries would leave those pointers dangling.
    for (auto& [frame, list] : calls) list.clear();
  }
};

class FateWarBoardTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    // Channel index 5 is one where the entry icon's text depends on the war state, as the hover
    // text cases show. TearDown sets the index back to -1.
    GetMyCharSelect().SetChannelIndex(5);
  }
  void TearDown() override {
    GetMyCharSelect().SetChannelIndex(-1);
    SetRealmWarPort(nullptr);
    SetStageFrameEventPort(nullptr);
    FeaturesTest::TearDown();
  }
  static FateWarStatus& War() { return GetFateWarStatus(); }
  // Hands the sprite to the slot; the FrameSprite keeps recording its draws.
  static jSprite* Give(std::unique_ptr<jSprite>& slot, FrameSprite& sprite) {
    slot = std::move(sprite.sprite);
    return slot.get();
  }
};

TEST(FateWarNumbersTest, ZonesDigitCountsAndRankPieces) {
  struct Zone {
    int32_t theme, stage, zone;
  };
  // Both ends of a zone's stage range are covered: theme 10 gives zone 0 for stages 21 and 24 and
  // zone 1 for 25 and 28. An unknown theme or a stage past the range gives -1.
  for (const Zone& z : {Zone{10, 21, 0}, Zone{10, 24, 0}, Zone{10, 25, 1}, Zone{10, 28, 1},
                        Zone{15, 21, 2}, Zone{15, 25, 3}, Zone{15, 29, -1}, Zone{11, 22, -1}})
    EXPECT_EQ(FateWarZone(z.theme, z.stage), z.zone) << z.theme << "/" << z.stage;

  // Zero counts as one digit. Negative scores and scores from 1000000 up count as none, and the
  // drawing test below shows nothing drawn for them.
  const std::pair<int32_t, int32_t> counts[] = {{0, 1},       {9, 1},     {10, 2},     {99, 2},
                                                {100, 3},     {99999, 5}, {100000, 6}, {999999, 6},
                                                {1000000, 0}, {-1, 0}};
  for (const auto& [score, n] : counts) EXPECT_EQ(ZoneScoreDigitCount(score), n) << score;

  // Most steps are tried from both sides, such as 149 with 3 pieces and 150 with 4. Counts below
  // 10, negative ones included, give none, and the number stays at 10 from 5000 on.
  const std::pair<int32_t, int32_t> ranks[] = {
      {-3, 0},  {0, 0},   {9, 0},   {10, 1},   {39, 1},   {40, 2},    {149, 3},   {150, 4},
      {399, 5}, {400, 6}, {999, 7}, {1000, 8}, {4999, 9}, {5000, 10}, {90000, 10}};
  for (const auto& [count, pieces] : ranks) EXPECT_EQ(KillRankPieces(count), pieces) << count;
}

TEST_F(FateWarBoardTest, ZoneDigitsDrawWithoutLeadingZerosFromTheirEnds) {
  FrameSprite digits(20);
  Give(War().zoneDigits, digits);
  const int32_t half = GetScreenWidth() / 2;
  War().zoneIndex = 2;
  War().zoneScores[0][2] = 5;
  // Side 1 draws digit d as frame 10 + d, so 105 becomes frames 11, 10 and 15 at offsets 66, 96
  // and 126, 30 pixels apart. Drawn sorts by frame, which is why 10 comes before 11 in the
  // expected list.
  War().zoneScores[1][2] = 105;
  War().DrawZoneScores();
  // Side 0 ends at S/2 - 50; side 1 starts at S/2 + 66 with frames 11, 10, 15.
  EXPECT_EQ(digits.Drawn(),
            (std::vector<std::pair<int32_t, int32_t>>{
                {5, half - 50}, {10, half + 96}, {11, half + 66}, {15, half + 126}}));

  // A zone score of 0 still draws its one digit "0".
  digits.Clear();
  War().zoneScores[0][2] = 0;
  War().zoneScores[1][2] = 0;
  War().DrawZoneScores();
  EXPECT_EQ(digits.Drawn(),
            (std::vector<std::pair<int32_t, int32_t>>{{0, half - 50}, {10, half + 66}}));

  // Off the war maps (zone -1) and for a score of a million nothing draws.
  digits.Clear();
  War().zoneScores[0][2] = 1000000;
  War().zoneScores[1][2] = -4;
  War().DrawZoneScores();
  EXPECT_TRUE(digits.Drawn().empty());
  War().zoneIndex = -1;
  // A score of 5 did draw at the start of the test, so here only the zone of -1 can hold it back.
  War().zoneScores[0][2] = 5;
  War().DrawZoneScores();
  EXPECT_TRUE(digits.Drawn().empty());
}

TEST_F(FateWarBoardTest, ZoneScoreDigitsTruncateTowardZero) {
  War().zoneIndex = 1;
  War().zoneScores[0][1] = 43210;
  War().zoneScores[1][1] = -57;
  // The first argument picks the place: 0 is the units, 1 the tens and 1000 the ten thousands, so
  // 43210 gives 0, 1 and 4. For side 1, -57 / 10 is -5 in C++ and the remainder -7 keeps its sign,
  // so negative scores give negative digits.
  EXPECT_EQ(War().GetZoneScoreDigit(0, false), 0);
  EXPECT_EQ(War().GetZoneScoreDigit(1, false), 1);
  EXPECT_EQ(War().GetZoneScoreDigit(1000, false), 4);
  EXPECT_EQ(War().GetZoneScoreDigit(0, true), -7);
  EXPECT_EQ(War().GetZoneScoreDigit(1, true), -5);
}

TEST_F(FateWarBoardTest, TheTimePanelShowsMinutesAndSecondsAsFourDigits) {
  FrameSprite panels(2);
  FrameSprite digits(10);
  Give(War().timeAndRanking, panels);
  Give(War().timeDigits, digits);
  // 125 seconds are 2 minutes and 5 seconds, drawn as 02 and 05. The digits of a pair are 12
  // pixels apart.
  War().secondsLeft = 125;
  War().DrawTimeAndRanking();
  const int32_t x0 = GetScreenWidth() - 20;
  // Pairs are stored with x first, so that sorting gives the digits in reading order. Drawn would
  // put both zeros together, as they share frame 0.
  std::vector<std::pair<int32_t, int32_t>> drawn;
  for (const auto& [frame, list] : digits.calls)
    for (const test::DrawCall& c : list) drawn.emplace_back(c.x - x0, frame);
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn,
            (std::vector<std::pair<int32_t, int32_t>>{{85, 0}, {97, 2}, {152, 0}, {164, 5}}));
  EXPECT_EQ(panels.Frames(), (std::vector<int32_t>{0, 1}));
}

TEST_F(FateWarBoardTest, BannersShowTheirKindForTheirTimerAndThenEnd) {
  FrameSprite banner(9);
  Give(War().banner, banner);
  struct Case {
    int32_t kind;
    std::vector<int32_t> frames;
  };
  // Frames 6, 7 and 8 belong to each visible banner. Kind 0 adds frames 0 and 1, kinds 1 to 3 add
  // the single frame kind + 1, and -1 draws nothing.
  const Case cases[] = {
      {0, {0, 1, 6, 7, 8}}, {1, {2, 6, 7, 8}}, {2, {3, 6, 7, 8}}, {3, {4, 6, 7, 8}}, {-1, {}}};
  for (const Case& c : cases) {
    banner.Clear();
    War().bannerKind = c.kind;
    War().DrawBanner();
    EXPECT_EQ(banner.Frames(), c.frames) << c.kind;
  }

  // The state-9 message off the war maps sets banner kind 1 for 200 frames.
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  std::array<uint8_t, 20> m{};
  WriteFieldMsgHeader(m.data(), 1005, 20, 0);
  // The war state is read from offset 12 of the 20-byte message, right after the header.
  PutLe32(m.data() + 12, 9);
  OnFateWarState(m.data(), m.size());
  EXPECT_EQ(War().bannerKind, 1);
  EXPECT_EQ(War().bannerTimer, 200);
  // The limit is checked from both sides: after 199 updates the banner still stands, and the 200th
  // resets its kind to -1.
  for (int32_t i = 0; i < 199; ++i) GetStageFrameEventPort().UpdateFateWarStatus();
  EXPECT_EQ(War().bannerKind, 1);
  GetStageFrameEventPort().UpdateFateWarStatus();
  EXPECT_EQ(War().bannerKind, -1);
}

TEST_F(FateWarBoardTest, KillRankDrawsOnePiecePerRankStepFromTheLeft) {
  FrameSprite marks(12);
  Give(War().killMarks, marks);
  // Nine kills stay below the first rank step at 10, so no piece is drawn. 5000 kills reach the
  // top rank and draw all ten.
  War().DrawKillRank(100, 50, 9);
  EXPECT_TRUE(marks.Frames().empty());
  War().DrawKillRank(100, 50, 5000);
  EXPECT_EQ(marks.Frames(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  marks.Clear();
  // One sprite serves three marks: frame 0 is the kill icon, 1 to 10 are the rank pieces and 11 is
  // the enemy mark. Ten kills draw one piece, so each call here adds exactly one frame.
  War().DrawKillRank(100, 50, 10);
  War().DrawEnemyMark(100, 50);
  War().DrawKillIcon(100, 50);
  EXPECT_EQ(marks.Frames(), (std::vector<int32_t>{0, 1, 11}));
  // Centred: piece 1 at x - 18, the enemy mark 26 left of the point.
  EXPECT_EQ(marks.calls[1][0].x, 100 - 18 - 10);
  EXPECT_EQ(marks.calls[11][0].x, 100 - 26 - 10);
  EXPECT_EQ(marks.calls[0][0].x, 100 - 10);
}

TEST_F(FateWarBoardTest, TheDirectionWalksItsMessagesAndEndsAfterNineHundredSixtyFiveFrames) {
  FrameSprite direction(9);
  FrameSprite messages(4);
  Give(War().direction, direction);
  Give(War().directionMessages, messages);
  GetStageState().CurrentTheme = 10;
  GetStageState().CurrentStage = 21;
  War().StartDirection();
  EXPECT_EQ(War().directionBarWidth, 158);
  std::map<int32_t, int32_t> firstFrameOfMessage;
  std::vector<int32_t> phases;
  int32_t frames = 0;
  // The bound of 2000 ends the loop even if the sequence never finishes; the frame count checked
  // below would then fail.
  while (War().directionActive && frames < 2000) {
    War().StepDirection();
    ++frames;
    // emplace leaves an existing key alone, so the map keeps the first frame on which each message
    // was seen.
    firstFrameOfMessage.emplace(War().directionMessage, War().directionFrame);
    // A phase is stored only when it differs from the last one stored. A set would not do, because
    // phase 3 comes back after phase 6.
    if (phases.empty() || phases.back() != War().directionPhase)
      phases.push_back(War().directionPhase);
  }
  EXPECT_EQ(frames, 966);  // frame 966 finds phase 14 and ends the sequence
  EXPECT_EQ(firstFrameOfMessage,
            (std::map<int32_t, int32_t>{{0, 1}, {1, 265}, {2, 490}, {3, 730}}));
  EXPECT_EQ(phases, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 3, 7, 8, 9, 10, 11, 12, 13, 14}));

  // Without its sprites, or on the quiet maps, the timeline stands still.
  War().StartDirection();
  War().direction.reset();
  War().StepDirection();
  EXPECT_EQ(War().directionFrame, 0);
}

TEST_F(FateWarBoardTest, TheDirectionDrawsItsPhasePicturesAndTheBlinkingMessage) {
  FrameSprite direction(9);
  FrameSprite messages(4);
  Give(War().direction, direction);
  Give(War().directionMessages, messages);
  GetStageState().CurrentTheme = 10;
  GetStageState().CurrentStage = 21;
  War().StartDirection();
  // Goes through the installed port, while the later draws call the status directly.
  GetFrameEventDrawPort().DrawFateWarDirection();
  EXPECT_EQ(direction.Frames(), (std::vector<int32_t>{8}));  // the opening bar
  EXPECT_TRUE(messages.Frames().empty());

  // Phase 3 after its first sub-phase: the left picture, its face and message 0.
  while (War().directionFrame < 30) War().StepDirection();
  ASSERT_EQ(War().directionPhase, 3);
  direction.Clear();
  // The sequence is not stepped between the two draws. Only the counter changes, from 4 to 5, so
  // the 2 pixel difference in the message's x comes from the counter alone.
  UpdateFrameCounter = 4;
  War().DrawDirection();
  UpdateFrameCounter = 5;
  War().DrawDirection();
  EXPECT_EQ(direction.Frames(), (std::vector<int32_t>{1, 1, 4, 4}));
  ASSERT_EQ(messages.calls[0].size(), 2u);
  EXPECT_EQ(messages.calls[0][0].x - messages.calls[0][1].x, 2);  // the blink's shift
  UpdateFrameCounter = 0;

  // The quiet theme 64 and a finished sequence draw nothing.
  direction.Clear();
  GetStageState().CurrentTheme = 64;
  War().DrawDirection();
  // The theme is put back first, so that the cleared active flag is the only reason left for
  // drawing nothing.
  GetStageState().CurrentTheme = 10;
  War().directionActive = false;
  War().DrawDirection();
  EXPECT_TRUE(direction.Frames().empty());
}

TEST_F(FateWarBoardTest, TheStateOneMessageAfterTheNoticeStartsTheDirection) {
  // The direction starts only for a player with a faction.
  auto info = std::make_unique<MyInfoState>();
  info->Character().faction = 1;
  // The global points at an object owned by this test, so it is set to null again before info is
  // destroyed at the end of the body.
  g_pMyInfoState = info.get();
  GetStageState().CurrentTheme = 10;
  GetStageState().CurrentStage = 21;
  // The flag is set by hand here, in place of the notice that would come before the state 1
  // message.
  War().entryNoticeArmed = 1;
  std::array<uint8_t, 20> m{};
  WriteFieldMsgHeader(m.data(), 1005, 20, 0);
  PutLe32(m.data() + 12, 1);
  OnFateWarState(m.data(), m.size());
  EXPECT_TRUE(War().directionActive);
  EXPECT_EQ(War().directionPhase, 1);
  g_pMyInfoState = nullptr;
}

TEST_F(FateWarBoardTest, TheStageFrameDrawsTheBoardAndDigitsOnWarMapsInTheWarStatesOnly) {
  ASSERT_NE(g_pProject->GetMyPlayer(), nullptr);
  // Faction 0 counts as a faction. The value for none is 255, used further down.
  g_pProject->GetMyPlayer()->m_nFaction = 0;
  FrameSprite board(10);
  FrameSprite digits(20);
  Give(War().scoreBoard, board);
  Give(War().zoneDigits, digits);
  // Theme 15 with stage 26 is a map of zone 3, so the scores go in column 3 and the board shows
  // its frame 6.
  GetStageState().CurrentTheme = 15;
  GetStageState().CurrentStage = 26;
  War().zoneScores[0][3] = 7;
  War().zoneScores[1][3] = 12;
  struct Case {
    int32_t state;
    bool board;
    bool digits;
  };
  // State 1 shows board and digits, state 3 the board alone, and states 2 and 9 neither.
  for (const Case& c :
       {Case{1, true, true}, Case{3, true, false}, Case{9, false, false}, Case{2, false, false}}) {
    board.Clear();
    digits.Clear();
    War().SetState(c.state);
    GetFrameEventDrawPort().DrawFateWarOverlay();
    EXPECT_EQ(!board.Frames().empty(), c.board) << c.state;
    EXPECT_EQ(!digits.Frames().empty(), c.digits) << c.state;
    if (c.board) {
      EXPECT_EQ(board.calls[6].size(), 1u) << "zone 3's frame";
    }
  }
  // No faction: no board.
  board.Clear();
  War().SetState(1);
  g_pProject->GetMyPlayer()->m_nFaction = 255;
  GetFrameEventDrawPort().DrawFateWarOverlay();
  EXPECT_TRUE(board.Frames().empty());

  // State 0 wipes the scores at the next drawn frame's hook.
  War().SetState(0);
  GetFrameEventDrawPort().DrawFateWarOverlay();
  EXPECT_EQ(War().zoneScores[1][3], 12) << "the board leaves the scores to the hook";
  GetFrameEventDrawPort().DrawFateWarStageHook();
  EXPECT_EQ(War().zoneScores[1][3], 0);
}

TEST_F(FateWarBoardTest, TheEntryIconsHoverTextFollowsTheChannelAndState) {
  struct Case {
    int32_t channel, state, text;
  };
  // On channel index 5 the state picks the text, and states 10 and 16 have none (0). The other
  // channels get 1063053 in each case here, whatever the state.
  const Case cases[] = {{5, 1, 1063052},  {5, 3, 1063051}, {5, 11, 1063051},
                        {5, 15, 1063051}, {5, 10, 0},      {5, 16, 0},
                        {15, 1, 1063053}, {3, 3, 1063053}, {-1, 12, 1063053}};
  for (const Case& c : cases) {
    GetMyCharSelect().SetChannelIndex(c.channel);
    War().state = c.state;
    EXPECT_EQ(War().EntryIconTooltipText(), c.text) << c.channel << " " << c.state;
  }
}

TEST_F(FateWarBoardTest, PunishMarksDrawOverTheMarkedCharactersOnly) {
  // The list only gives the sprites somewhere to record. The checks read the position of the
  // effect object instead.
  std::vector<test::DrawCall> calls;
  auto body = test::MakeSprite({{10, 10}}, &calls);
  auto motions = test::MakeUniformMotionSet(1);
  War().punishSprite = test::MakeSprite({{10, 10}}, &calls);
  War().punishMotions = std::make_unique<jMotionSet>();
  War().punishEffect = std::make_unique<jObject>();
  // The effect only borrows the sprite, which the status owns through punishSprite.
  War().punishEffect->sprite = War().punishSprite.get();
  jObject_Player* other =
      g_pProject->CreatePlayer(body.get(), motions.get(), 1, 0, 140.0, 60.0, 1, 1, 1.0f);
  ASSERT_NE(other, nullptr);
  other->serverId = 77;
  jObject_MyPlayer* own = g_pProject->GetMyPlayer();
  ASSERT_NE(own, nullptr);
  own->inUse = 1;
  own->SetPos(300.0, 80.0);
  // -1 marks a free slot. Slots 2 and 4 then name the other player and the own one, so two
  // characters match at first.
  War().markedIds.fill(-1);
  War().markedIds[2] = 77;
  War().markedIds[4] = kOwnId;
  War().markedIds[6] = 0;  // free slots and id 0 never match
  const Rect view = *g_pProject->GetMapView()->GetViewRect();
  int32_t ox = 0, oy = 0, sx = 0, sy = 0;
  own->GetScreenPos(view, &ox, &oy);
  other->GetScreenPos(view, &sx, &sy);
  // Without its drawn flag the effect stays where it was.
  War().punishEffect->SetPos(1, 1);
  War().DrawPunishMarks();
  EXPECT_EQ(War().punishEffect->GetX(), 1);
  War().punishEffect->active = 1;
  // The effect is placed before each draw: it ends over the last match.
  War().DrawPunishMarks();
  EXPECT_EQ(War().punishEffect->GetX(), ox - 20);
  EXPECT_EQ(War().punishEffect->GetY(), oy - 65);
  // With the own id gone only id 77 matches, so the effect ends 20 left of and 65 above the other
  // player's screen position.
  War().markedIds[4] = -1;
  War().DrawPunishMarks();
  EXPECT_EQ(War().punishEffect->GetX(), sx - 20);
  EXPECT_EQ(War().punishEffect->GetY(), sy - 65);
  // Now no marked id belongs to a character, and the effect stays at the 1, 1 set as a marker
  // before the draw.
  other->serverId = 78;
  War().punishEffect->SetPos(1, 1);
  War().DrawPunishMarks();
  EXPECT_EQ(War().punishEffect->GetX(), 1);
}

TEST_F(FateWarBoardTest, TheScreenEffectOptionKeepsTheDirectionFromStarting) {
  // A flag of 1 keeps the effect off and 0 allows it, the reverse of what the name may suggest.
  GetOptionValues().ScreenEffectFlag = 1;
  War().StartDirection();
  EXPECT_FALSE(War().directionActive);
  GetOptionValues().ScreenEffectFlag = 0;
  War().StartDirection();
  EXPECT_TRUE(War().directionActive);
  EXPECT_EQ(War().directionPhase, 1);
}

TEST_F(FateWarBoardTest, NothingOfTheWarDrawsOnTheCashShopMap) {
  FrameSprite icon(6);
  Give(War().entryIcon, icon);
  // Faction and state stay the same for both overlay draws, so the change of map alone explains
  // the different results.
  g_pProject->GetMyPlayer()->m_nFaction = 0;
  War().SetState(3);
  GetStageState().CurrentTheme = 77;
  GetStageState().CurrentStage = 1;
  War().entryIconFrame = 3;
  War().DrawOverlay();
  EXPECT_EQ(War().entryIconFrame, 3);  // untouched: the overlay stopped at once
  EXPECT_TRUE(icon.Drawn().empty());
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 5;
  War().DrawOverlay();
  EXPECT_EQ(War().entryIconFrame, -1);  // no level band: no icon
}

}  // namespace
}  // namespace vaelmoor
