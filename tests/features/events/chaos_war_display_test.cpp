// The Chaos war on screen: the entry icon and its click, the boards, the gained score, the
// punish icons and the result pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/channel_change_port_fake.h"
#include "../../support/sized_sprite.h"
#include "../../support/string_table_fixture.h"
#include "../features_test_fixture.h"
#include "charselect/my_char_select.h"
#include "core/screen_size.h"
#include "features/events/chaos_war_status.h"
#include "features/features_wiring.h"
#include "gui/gui_manager.h"
#include "gui/minimap_ids.h"
#include "gui/system_message.h"
#include "objects/my_player_object.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/party_state.h"
#include "state/state_state.h"
#include "world/map_view.h"

namespace vaelmoor {
namespace {

// Default frame width and height. The 5 px corrections in the tests are half of it, so they have
// to change together with it.
constexpr int kSide = 10;

// The defaulted comparison includes the colour. Tests that look only at frame and place leave the
// colour out on both sides, so it compares as 0 with 0.
struct WarDrawn {
  int frame = -1;
  int x = 0, y = 0;  // the top-left corner the draw was given
  uint32_t colour = 0;
  bool operator==(const WarDrawn&) const = default;
};

// Gives the tests sprites whose draws are recorded in calls_, a local player and an own info
// record, so that positions, colours and message boxes can be compared with exact values.
class ChaosWarDisplayTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ResetStateState();
    InstallFeatures();
    info_->loaded = 1;
    g_pMyInfoState = info_.get();
    jObject_MyPlayer* own =
        g_pProject->CreateMyPlayer(&body_, &motions_, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
    // A fatal failure in SetUp keeps the test body from running, so the tests use own_ without
    // checking it for null.
    ASSERT_NE(own, nullptr);
    own_ = own;
    w_ = GetScreenWidth();
    h_ = GetScreenHeight();
    // Several tests check the whole list of boxes, so messages from before the test must not be in
    // it.
    ClearRecentSystemMessages();
  }
  // The global pointer is cleared while info_ still exists, and the channel index goes back to 0
  // because the click test changes it.
  void TearDown() override {
    g_pMyInfoState = nullptr;
    GetMyCharSelect().SetChannelIndex(0);
    FeaturesTest::TearDown();
  }
  static ChaosWarStatus& War() { return GetChaosWarStatus(); }
  static void OnMap(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  // Every sprite made here records into the same calls_ list; Of separates them again.
  std::unique_ptr<jSprite> Frames(int count, int w = kSide, int h = kSide) {
    return test::FramesOfSize(std::vector<std::pair<int, int>>(static_cast<size_t>(count), {w, h}),
                              &calls_);
  }
  // Keeps the draw order, which the expected lists rely on. A negative frame means that the call
  // drew some other sprite.
  std::vector<WarDrawn> Of(const jSprite& sprite) const {
    std::vector<WarDrawn> out;
    for (const test::ImageDrawCall& call : calls_) {
      const int frame = test::FrameOfCall(sprite, call);
      if (frame >= 0) out.push_back({frame, call.x, call.y, call.colour});
    }
    return out;
  }
  // Only the texts are compared here; tests that care about a box's kind read the records
  // themselves.
  std::vector<std::u16string> Boxes() const {
    std::vector<std::u16string> texts;
    for (const SystemMessageRecord& r : RecentSystemMessages()) texts.push_back(r.text);
    return texts;
  }

  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  jSprite body_;
  jMotionSet motions_;
  jObject_MyPlayer* own_ = nullptr;
  std::vector<test::ImageDrawCall> calls_;
  int32_t w_ = 0, h_ = 0;
  test::StringTableFixture texts_{{1065191, 1065192, 1065193, 1065195, 1065199, 100035, 1063046,
                                   1063047, 1063048, 1063049, 1063050, 1065135, 1010085}};
};

// Centred draws of a 10 x 10 frame start 5 px left and up of the given centre.
TEST_F(ChaosWarDisplayTest, SideScoresAreAlignedOnEitherSideOfTheMiddle) {
  // Twenty frames hold two sets of digits: side 0 uses 0 to 9 and side 1 uses 10 to 19, so a 7 for
  // side 1 is frame 17.
  War().scoreNumberSprite = Frames(20);
  struct Case {
    int32_t side0, side1;
    std::vector<WarDrawn> expected;  // centres
  };
  const int32_t m = w_ / 2;
  // Digits are 30 px apart. Side 0 keeps its units at m - 58 and grows to the left, so the 1 of
  // 1234 lands at m - 58 - 90 = m - 148. Side 1 starts at m + 58 and grows to the right, so 305
  // ends at m + 118. A score of 0 still draws one digit.
  const Case cases[] = {
      {0, 7, {{0, m - 58, 40}, {17, m + 58, 40}}},
      {1234,
       0,
       {{1, m - 148, 40}, {2, m - 118, 40}, {3, m - 88, 40}, {4, m - 58, 40}, {10, m + 58, 40}}},
      {5, 305, {{5, m - 58, 40}, {13, m + 58, 40}, {10, m + 88, 40}, {15, m + 118, 40}}},
  };
  for (const Case& c : cases) {
    // The list would otherwise still hold the draws of the case before.
    calls_.clear();
    War().sideScores = {c.side0, c.side1};
    War().DrawTeamScores();
    std::vector<WarDrawn> centres;
    for (WarDrawn d : Of(*War().scoreNumberSprite)) centres.push_back({d.frame, d.x + 5, d.y + 5});
    EXPECT_EQ(centres, c.expected) << c.side0 << " " << c.side1;
  }
  // The first argument is the decimal place counted from the units, the second the side. Side 0
  // still has the 5 of the last case, so its hundreds digit is 0; in 987654, place 5 is the 9 and
  // place 0 the 4.
  EXPECT_EQ(War().GetScoreDigit(2, 0), 0);
  War().sideScores = {987654, 0};
  EXPECT_EQ(War().GetScoreDigit(5, 0), 9);
  EXPECT_EQ(War().GetScoreDigit(0, 0), 4);
}

TEST_F(ChaosWarDisplayTest, TimePanelShowsMinutesAndSecondsUnderTheMinimap) {
  War().timeBoardSprite = Frames(2, 200, 30);
  War().timeDigitSprite = Frames(10);
  // 125 seconds are 2 minutes and 5 seconds, drawn as the four digits 0, 2, 0, 5 with leading
  // zeros.
  War().remainingTime = 125;
  War().DrawTimeAndScoreBoard();
  // The panel is 200 px wide and ends at the right edge of the screen.
  const int32_t x0 = w_ - 200;
  const int32_t y0 = 0;  // no minimap dialog
  const std::vector<WarDrawn> digits = Of(*War().timeDigitSprite);
  const std::vector<WarDrawn> expected = {{0, x0 + 85, y0 + 8, 0xFFFFFFFFu},
                                          {2, x0 + 97, y0 + 8, 0xFFFFFFFFu},
                                          {0, x0 + 152, y0 + 8, 0xFFFFFFFFu},
                                          {5, x0 + 164, y0 + 8, 0xFFFFFFFFu}};
  EXPECT_EQ(digits, expected);
  const std::vector<WarDrawn> panels = Of(*War().timeBoardSprite);
  // The second panel begins 30 px down, the height of the first, and is drawn with alpha 0xC0
  // while the first is opaque.
  const std::vector<WarDrawn> boards = {{0, x0, y0, 0xFFFFFFFFu}, {1, x0, y0 + 30, 0xC0FFFFFFu}};
  EXPECT_EQ(panels, boards);
}

TEST_F(ChaosWarDisplayTest, EntryIconFollowsTheBandCountAndTheClickRefusesAFullBand) {
  War().joinIconSprite = Frames(1, 40, 20);
  War().fullIconSprite = Frames(1, 40, 20);
  // The icon objects hold only raw pointers to the sprites, which the status object owns beside
  // them.
  War().joinIcon = std::make_unique<jObject>();
  War().joinIcon->sprite = War().joinIconSprite.get();
  War().fullIcon = std::make_unique<jObject>();
  War().fullIcon->sprite = War().fullIconSprite.get();
  War().SetState(1);
  OnMap(1, 5);
  // Level 95 is counted in entryCounts[1]. A count of 50 makes the band full, and 49 opens it
  // again.
  info_->Character().level = 95;
  War().entryCounts[1] = 50;
  War().Draw();
  EXPECT_EQ(War().entryFull, 1);
  EXPECT_EQ(War().fullIcon->GetX(), w_ - 40);
  EXPECT_EQ(War().fullIcon->GetY(), 20);
  // The click goes by the entryFull flag that the Draw above has just set, so the order of the two
  // calls matters.
  War().OnIconClick();
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{StringText(1065193)});

  War().entryCounts[1] = 49;
  War().Draw();
  EXPECT_EQ(War().entryFull, 0);
  EXPECT_EQ(War().joinIcon->GetX(), w_ - 40);
  // A level in no band keeps the last answer.
  War().entryCounts[1] = 50;
  // Band 1 is at 50 again, so a level wrongly counted in it would turn the flag to 1.
  info_->Character().level = 30;
  War().Draw();
  EXPECT_EQ(War().entryFull, 0);
}

TEST_F(ChaosWarDisplayTest, ClickFlowAsksTheEntryOrTheChannelMove) {
  test::ChannelChangePortFake channels;
  War().SetState(1);
  OnMap(1, 5);
  // Channel index 5 gets the entry question directly and no channel move is asked for.
  GetMyCharSelect().SetChannelIndex(5);
  War().OnIconClick();
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, StringText(1065192));
  EXPECT_EQ(RecentSystemMessages()[0].kind, 70907);
  EXPECT_TRUE(channels.targets.empty());

  ClearRecentSystemMessages();
  // From any channel index such as 2 the player is asked about a move first, and the fake records
  // 6 as the target.
  GetMyCharSelect().SetChannelIndex(2);
  War().OnIconClick();
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, kMinimapChannelQuestion);
  EXPECT_EQ(channels.targets, std::vector<int32_t>{6});

  struct Refusal {
    uint8_t open, full;
    int32_t state, theme, stage;
    int32_t text;  // 0: nothing shown
  };
  // The first row is both closed and full and shows the closed box, so that test comes before the
  // full one. State 0 shows nothing. The last two rows are full but still silent, so the map is
  // checked before the full band.
  const Refusal refusals[] = {
      {0, 1, 1, 1, 5, 1065199}, {1, 1, 1, 1, 5, 1065193}, {1, 0, 0, 1, 5, 0}, {1, 0, 1, 77, 1, 0},
      {1, 0, 1, 10, 42, 0},     {1, 1, 1, 64, 1, 0},      {1, 1, 1, 1, 96, 0}};
  for (const Refusal& r : refusals) {
    ClearRecentSystemMessages();
    channels.targets.clear();
    War().entryOpen = r.open;
    War().entryFull = r.full;
    War().SetState(r.state);
    OnMap(r.theme, r.stage);
    // The channel index is still 2, so a click that got through would leave a target in the fake;
    // an empty list shows that it was refused.
    War().OnIconClick();
    const std::vector<std::u16string> expected =
        r.text != 0 ? std::vector<std::u16string>{StringText(r.text)}
                    : std::vector<std::u16string>{};
    EXPECT_EQ(Boxes(), expected) << r.theme << " " << r.stage << " " << r.state;
    EXPECT_TRUE(channels.targets.empty());
  }
}

// After the seance cards: either inventory counter above 0 refuses with the card's box, then
// the party (the stage busy flag) with a red notice; both come before the entry-open test.
TEST_F(ChaosWarDisplayTest, TheInventoryCountersAndThePartyRefuseTheEntry) {
  War().SetState(1);
  // With the entry closed, a click that passes the counters and the party ends in box 1065199.
  // That box therefore marks the cases where neither of them refused.
  War().entryOpen = 0;
  OnMap(1, 5);
  struct Case {
    int32_t first, second;
    uint8_t busy;
    int32_t box;  // the one box shown
    bool notice;  // 1010085 added instead
  };
  // The first two cases also have the party flag set but show only the counter's box, which proves
  // the order. The counter of -2 passes, as only values above 0 refuse.
  const Case cases[] = {{1, 0, 1, 1065195, false},
                        {0, 3, 1, 1065195, false},
                        {0, 0, 1, 0, true},
                        {0, 0, 0, 1065199, false},
                        {-2, 0, 0, 1065199, false}};
  for (const Case& c : cases) {
    info_->InventoryStaticCounters = {c.first, c.second};
    GetPartyState().PartyActive() = c.busy;
    ClearRecentSystemMessages();
    // Starts from empty notice lines, so the count below belongs to this click alone.
    MainNoticeLines = CNoticeLines{};
    War().OnIconClick();
    const std::vector<std::u16string> expected =
        c.box != 0 ? std::vector<std::u16string>{StringText(c.box)} : std::vector<std::u16string>{};
    EXPECT_EQ(Boxes(), expected) << c.first << " " << c.second << " " << int(c.busy);
    ASSERT_EQ(MainNoticeLines.count, c.notice ? 1 : 0);
    if (c.notice) {
      EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), StringText(1010085));
      // The mask drops the top byte and compares only the red, green and blue parts.
      EXPECT_EQ(MainNoticeLines.GetLineColour(0) & 0xFFFFFFu, 0xFF0000u);
    }
  }
  GetPartyState().PartyActive() = 0;
}

TEST_F(ChaosWarDisplayTest, HoverRectangleBottomIsTwiceTheIconHeightPlus120) {
  // The icon height of 20 gives the bottom edge used below: 2 * 20 + 120 = 160. Another frame size
  // would move the limits in the cases.
  War().joinIconSprite = Frames(1, 40, 20);
  War().SetState(1);
  OnMap(1, 5);
  struct Case {
    int32_t x, y;
    uint8_t hovered;
  };
  // x from W - 70 (inclusive) to W - 30; y from -10 (inclusive) to 160.
  const Case cases[] = {{w_ - 70, -10, 1}, {w_ - 71, 0, 0},   {w_ - 31, 159, 1},
                        {w_ - 30, 50, 0},  {w_ - 50, 160, 0}, {w_ - 50, -11, 0}};
  for (const Case& c : cases) {
    War().UpdateIconHover(c.x, c.y);
    EXPECT_EQ(War().iconHovered, c.hovered) << c.x << " " << c.y;
  }
  // On a war map, or with no war running, the flag keeps its value.
  War().iconHovered = 1;
  OnMap(15, 44);
  // The point (0, 0) is outside the rectangle, so an update that was carried out would set the
  // flag to 0.
  War().UpdateIconHover(0, 0);
  EXPECT_EQ(War().iconHovered, 1);
  OnMap(1, 5);
  War().SetState(2);
  // The map is an ordinary one again, so here the state of 2 alone has to stop the update.
  War().UpdateIconHover(0, 0);
  EXPECT_EQ(War().iconHovered, 1);
}

TEST_F(ChaosWarDisplayTest, WarMapBoardShowsTheOwnSideMarkerAndTheMapSign) {
  War().scoreBoardSprite = Frames(9);
  War().SetState(1);
  const int32_t m = w_ / 2;
  struct Case {
    int32_t theme, stage;
    int8_t side;
    std::vector<WarDrawn> centres;
    uint8_t mapIndex;
  };
  // The lists are in draw order. Side 0 has marker frame 7 left of the middle and side 1 has frame
  // 8 right of it, followed by the board's frames and one last frame, 4 or 5. The third case has
  // side -1 and another stage, and draws nothing.
  const Case cases[] = {
      {10, 41, 0, {{7, m - 125, 80}, {0, m, 40}, {1, m, 54}, {3, m, 25}, {4, m, 54}}, 0},
      {15, 45, 1, {{8, m + 130, 80}, {0, m, 40}, {1, m, 54}, {3, m, 25}, {5, m, 54}}, 3},
      {10, 44, -1, {}, 0},
  };
  for (const Case& c : cases) {
    calls_.clear();
    War().mapIndex = 0;
    OnMap(c.theme, c.stage);
    own_->m_sideByte = c.side;
    // Set to 1 beforehand to show that Draw clears the flag on these maps, even when it draws no
    // board.
    War().entryFull = 1;
    War().Draw();
    std::vector<WarDrawn> centres;
    // Turns the recorded corners into centres, 5 px being half of a 10 px frame.
    for (WarDrawn d : Of(*War().scoreBoardSprite)) centres.push_back({d.frame, d.x + 5, d.y + 5});
    EXPECT_EQ(centres, c.centres) << c.theme << " " << c.stage;
    EXPECT_EQ(War().mapIndex, c.mapIndex);
    EXPECT_EQ(War().entryFull, 0);
  }
  EXPECT_EQ(Of(*War().scoreBoardSprite).size(), 0u);
}

TEST_F(ChaosWarDisplayTest, GainedScoreRisesOverTheLocalPlayer) {
  War().gainedScoreSprite = Frames(11);
  int32_t sx = 0, sy = 0;
  // Uses the map view's own rectangle, so the expected places follow the player wherever the view
  // stands.
  own_->GetScreenPos(*g_pProject->mapView->GetViewRect(), &sx, &sy);
  struct Case {
    int32_t score, countdown;
    std::vector<WarDrawn> expected;
  };
  // Frame 10 comes first and the digits follow 20 px apart. The row starts 10 px to the left for
  // each frame in it: 208 has four, so it starts at sx - 40. The height is 80 plus half of the
  // countdown already spent, rounded down: at 40 that is 80 + 20 = 100, and at 1 it is 80 + 39 =
  // 119. A score or countdown of 0 draws nothing.
  const Case cases[] = {
      {7, 80, {{10, sx - 20, sy - 80, 0xFFFFFFFFu}, {7, sx, sy - 80, 0xFFFFFFFFu}}},
      {35, 0, {}},
      {35,
       1,
       {{10, sx - 30, sy - 119, 0xFFFFFFFFu},
        {3, sx - 10, sy - 119, 0xFFFFFFFFu},
        {5, sx + 10, sy - 119, 0xFFFFFFFFu}}},
      {208,
       40,
       {{10, sx - 40, sy - 100, 0xFFFFFFFFu},
        {2, sx - 20, sy - 100, 0xFFFFFFFFu},
        {0, sx, sy - 100, 0xFFFFFFFFu},
        {8, sx + 20, sy - 100, 0xFFFFFFFFu}}},
      {0, 80, {}},
  };
  for (const Case& c : cases) {
    calls_.clear();
    War().gainedScore = c.score;
    War().gainedScoreCountdown = c.countdown;
    War().DrawScoreGained();
    EXPECT_EQ(Of(*War().gainedScoreSprite), c.expected) << c.score << " " << c.countdown;
  }
  // Three updates from 2 show that the countdown stops at 0 and does not go negative.
  War().gainedScoreCountdown = 2;
  War().Update();
  War().Update();
  War().Update();
  EXPECT_EQ(War().gainedScoreCountdown, 0);
}

TEST_F(ChaosWarDisplayTest, ResultPictureStepsItsFramesThenFades) {
  War().winSprite = Frames(9);
  War().winPlaying = 1;
  std::vector<int32_t> frames;
  std::vector<int32_t> alphas;
  // Index i holds the state after tick i + 1, so every index checked below is one less than its
  // tick.
  for (int32_t tick = 1; tick <= 170; ++tick) {
    War().Update();
    frames.push_back(War().resultFrame);
    alphas.push_back(War().resultAlpha);
  }
  // A frame lasts four ticks, so frame 1 comes at tick 4 and frame 7 at tick 28. The last one, 8,
  // is there by tick 30 and then stays.
  EXPECT_EQ(frames[0], 0);
  EXPECT_EQ(frames[2], 0);
  EXPECT_EQ(frames[3], 1);
  EXPECT_EQ(frames[27], 7);
  EXPECT_EQ(frames[28], 7);
  EXPECT_EQ(frames[29], 8);
  EXPECT_EQ(frames[100], 8);
  // The fade starts at tick 80 and takes 3 a tick: 255 - 84 * 3 = 3 at tick 163, then 0 at tick
  // 164, where it stays.
  EXPECT_EQ(alphas[78], 255);
  EXPECT_EQ(alphas[79], 252);
  EXPECT_EQ(alphas[80], 249);
  EXPECT_EQ(alphas[162], 3);
  EXPECT_EQ(alphas[163], 0);
  EXPECT_EQ(alphas[169], 0);

  // WarDrawn centred in the result alpha once the war is over.
  calls_.clear();
  // The fade has left the alpha at 0, so a visible value is set; it has to come back as the top
  // byte of the draw colour.
  War().resultAlpha = 0x80;
  War().SetState(2);
  War().Draw();
  const std::vector<WarDrawn> drawn = Of(*War().winSprite);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].frame, 8);
  EXPECT_EQ(drawn[0].x, w_ / 2 - 5);
  EXPECT_EQ(drawn[0].y, h_ / 2 - 5);
  EXPECT_EQ(drawn[0].colour, 0x80FFFFFFu);
  // Without its picture the other flag steps nothing.
  War().losePlaying = 1;
  const int32_t tick = War().resultTick;
  // With the win flag off, only the lose flag could move the tick, and no lose picture was loaded.
  War().winPlaying = 0;
  War().Update();
  EXPECT_EQ(War().resultTick, tick);
}

TEST_F(ChaosWarDisplayTest, PunishIconsDrawOverListedCharactersOnly) {
  War().punishSprite = Frames(1);
  War().punishMotion = std::make_unique<jMotionSet>();
  War().punishIcon = std::make_unique<jObject>();
  War().punishIcon->sprite = War().punishSprite.get();
  // The icon has to be active to be placed; the end of the test depends on this flag being taken
  // away.
  War().punishIcon->active = 1;
  // Stands away from the local player, so the icon's final position tells which of the two it was
  // drawn over.
  jObject_Player* other =
      g_pProject->CreatePlayer(&body_, &motions_, 1, 0, 100.0, 50.0, 1, 1, 1.0f);
  ASSERT_NE(other, nullptr);
  other->serverId = 77;
  // -1 marks a free slot, so only the slots filled below can match a character.
  War().punishList.fill(-1);
  War().punishList[0] = 77;
  War().punishList[5] = kOwnId;
  // An id of 0 in a later slot must not move the icon away from the listed characters.
  War().punishList[6] = 0;
  const Rect view = *g_pProject->mapView->GetViewRect();
  int32_t ox = 0, oy = 0;
  own_->GetScreenPos(view, &ox, &oy);
  // The icon object is placed before each draw: it ends over the last match.
  War().DrawPunishIcons();
  EXPECT_EQ(War().punishIcon->GetX(), ox - 20);
  EXPECT_EQ(War().punishIcon->GetY(), oy - 65);
  // Without the own id in the list the icon has to end over the other player, which shows that
  // slot 0 is matched too.
  War().punishList[5] = -1;
  War().DrawPunishIcons();
  int32_t sx = 0, sy = 0;
  other->GetScreenPos(view, &sx, &sy);
  EXPECT_EQ(War().punishIcon->GetX(), sx - 20);
  EXPECT_EQ(War().punishIcon->GetY(), sy - 65);
  // After a result the icon is off.
  War().punishIcon->SetPos(1, 1);
  War().ClearPunishList();
  // The id is listed again after the clearing, so the icon stays at (1, 1) because it is off and
  // not because the list is empty.
  War().punishList[0] = 77;
  War().DrawPunishIcons();
  EXPECT_EQ(War().punishIcon->GetX(), 1);
}

}  // namespace
}  // namespace vaelmoor
