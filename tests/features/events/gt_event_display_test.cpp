// The gt_ event on screen: the score board's time and scores, the countdown and result
// animations, the icon's click and the result board window.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "../../support/channel_change_port_fake.h"
#include "../../support/sized_sprite.h"
#include "../features_test_fixture.h"
#include "core/screen_size.h"
#include "features/events/gt_event.h"
#include "features/features_wiring.h"
#include "field/event_window_messages.h"
#include "gui/event_league_ids.h"
#include "gui/gui_list_control.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"

namespace vaelmoor {
namespace {

// One image draw reduced to what the tests compare. The scale is taken from scaleX alone, so these
// comparisons say nothing about the vertical scale.
struct GtDrawn {
  int frame = -1;
  int x = 0, y = 0;
  uint32_t colour = 0;
  float scale = 0;
  bool operator==(const GtDrawn&) const = default;
};

// Calls the event's draw methods directly and inspects the recorded image draws. Sprites that a
// test puts into the shared event record into calls_, so the event is reset in TearDown while this
// fixture still exists. Expected positions are offsets from the screen centre and so do not depend
// on one resolution.
class GtEventDisplayTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    ResetGtEvent();
    ClearRecentSystemMessages();
    cx_ = GetScreenWidth() / 2;
    cy_ = GetScreenHeight() / 2;
  }
  void TearDown() override {
    dialogs_.Clear();
    ResetGtEvent();
    FeaturesTest::TearDown();
  }
  static GtEvent& Gt() { return GetGtEvent(); }
  static void OnMap(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  // Frames are 10 by 10, so a centred draw at scale 1 starts 5 px left of its centre.
  std::unique_ptr<jSprite> Frames(int count) {
    return test::FramesOfSize(
        std::vector<std::pair<int, int>>(static_cast<size_t>(count), {10, 10}), &calls_);
  }
  // Sprites share one log. FrameOfCall gives a negative value for a draw that came from another
  // sprite, which leaves this sprite's draws in the order they were made.
  std::vector<GtDrawn> Of(const jSprite& sprite) const {
    std::vector<GtDrawn> out;
    for (const test::ImageDrawCall& call : calls_) {
      const int frame = test::FrameOfCall(sprite, call);
      if (frame >= 0) out.push_back({frame, call.x, call.y, call.colour, call.scaleX});
    }
    return out;
  }

  std::vector<test::ImageDrawCall> calls_;
  test::TestDialogs dialogs_;
  int32_t cx_ = 0, cy_ = 0;
  test::StringTableFixture texts_{{1065225, 100035, 1010146, 1050033, 1050031, 1065220}};
};

TEST_F(GtEventDisplayTest, BoardTimeShowsThreeDigitsAndNeverANegativeOne) {
  Gt().ScoreSprite = Frames(33);
  Gt().Running = 1;
  OnMap(105, 11);
  struct Case {
    int32_t seconds;
    std::array<int, 3> digits;
  };
  // The time digits start at frame 23: 300 draws frames 26, 23 and 23, and 59 is padded to 059. A
  // negative time is drawn as 000.
  for (const Case& c : {Case{300, {3, 0, 0}}, Case{-4, {0, 0, 0}}, Case{59, {0, 5, 9}}}) {
    // The indexes checked below count from the start of one drawing, so the draws of the previous
    // case must go first.
    calls_.clear();
    Gt().RemainingSeconds = c.seconds;
    Gt().DrawScoreBoard();
    const std::vector<GtDrawn> drawn = Of(*Gt().ScoreSprite);
    // The time is the fourth to sixth draw from this sprite, 16 px apart. The assertion guards the
    // indexing that follows.
    ASSERT_GE(drawn.size(), 6u);
    EXPECT_EQ(drawn[3], (GtDrawn{23 + c.digits[0], cx_ - 17, 34, 0xFFFFFFFFu, 1.0f}));
    EXPECT_EQ(drawn[4], (GtDrawn{23 + c.digits[1], cx_ - 1, 34, 0xFFFFFFFFu, 1.0f}));
    EXPECT_EQ(drawn[5], (GtDrawn{23 + c.digits[2], cx_ + 15, 34, 0xFFFFFFFFu, 1.0f}));
  }
  // Off the event map nothing.
  calls_.clear();
  OnMap(1, 5);
  Gt().DrawScoreBoard();
  EXPECT_TRUE(Of(*Gt().ScoreSprite).empty());
}

TEST_F(GtEventDisplayTest, ScoreChangePopsThenCatchesUp) {
  Gt().ScoreSprite = Frames(33);
  Gt().BoardSprite = Frames(9);
  Gt().Running = 1;
  OnMap(105, 11);
  jSprite body;
  jMotionSet motions;
  jObject_MyPlayer* own = g_pProject->CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  ASSERT_NE(own, nullptr);
  // The marker follows the side number that equals the player's role, here SideA with 2.
  own->m_nMapRole = 2;
  Gt().SideA = 2;
  Gt().ScoreA = 1234;
  int frames = 0;
  // Each draw advances the pop by a step, and the shown score keeps its old value until the pop
  // ends. The limit of 100 ends the loop if the score never catches up.
  while (Gt().ShownScoreA != Gt().ScoreA && frames < 100) {
    calls_.clear();
    Gt().DrawScoreBoard();
    ++frames;
  }
  EXPECT_EQ(frames, 31);
  EXPECT_FLOAT_EQ(Gt().PopScaleA, 1.6f);
  // The last frame still drew the faint digits, then the plain ones: 001234 from the units at
  // cx - 35 to the hundred-thousands at cx - 160 (centred 10 x 10 frames at scale 0.8 start 4
  // px before their centre).
  std::vector<GtDrawn> plain;
  // Score digits are frames 3 to 12, so digit 4 is frame 7. The range leaves out the other frames
  // of the same sprite, such as the time digits from 23, while colour and scale leave out the
  // faint copies.
  for (const GtDrawn& d : Of(*Gt().ScoreSprite))
    if (d.colour == 0xFFFFFFFFu && d.scale == 0.8f && d.frame >= 3 && d.frame < 13)
      plain.push_back(d);
  ASSERT_EQ(plain.size(), 6u);
  // The digits are drawn from the units upwards, and 1234 is padded with zeros to six places.
  const int digits[6] = {4, 3, 2, 1, 0, 0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(plain[static_cast<size_t>(i)].frame, digits[i] + 3) << i;
    // Places are 25 px apart: the units start at cx - 39 and the last digit at cx - 164.
    EXPECT_EQ(plain[static_cast<size_t>(i)].x, cx_ - 35 - 25 * i - 4) << i;
  }
  int faint = 0;
  for (const GtDrawn& d : Of(*Gt().ScoreSprite)) faint += d.colour == 0x64FFFFFFu ? 1 : 0;
  EXPECT_EQ(faint, 6);
  // The own side's marker.
  const std::vector<GtDrawn> marker = Of(*Gt().BoardSprite);
  ASSERT_EQ(marker.size(), 1u);
  EXPECT_EQ(marker[0].frame, 7);
  EXPECT_EQ(marker[0].x, cx_ - 125 - 5);
}

TEST_F(GtEventDisplayTest, CountdownAndResultFollowTheElapsedTime) {
  Gt().BackSprite = Frames(4);
  Gt().TitleSprite = Frames(4);
  Gt().NumberSprite = Frames(10);
  Gt().WinSprite = Frames(9);
  // The countdown and the result are drawn here on stage 12, while the score board tests use stage
  // 11 of the same theme.
  OnMap(105, 12);
  struct Count {
    uint32_t elapsed;
    int number;  // -1: none
  };
  // The numbers start at 5000 ms and count down over ten seconds. At 14999, (14999 - 5000) / 1000
  // gives 9 whole seconds, which takes frame 9 down to frame 0.
  for (const Count& c : {Count{4999, -1}, Count{5000, 9}, Count{14999, 0}}) {
    calls_.clear();
    Gt().Elapsed = c.elapsed;
    Gt().DrawCountdown();
    const std::vector<GtDrawn> numbers = Of(*Gt().NumberSprite);
    if (c.number < 0) {
      EXPECT_TRUE(numbers.empty()) << c.elapsed;
    } else {
      ASSERT_EQ(numbers.size(), 1u) << c.elapsed;
      EXPECT_EQ(numbers[0].frame, c.number);
    }
  }
  // With result 1 the animation is drawn from WinSprite.
  Gt().Result = 1;
  struct Result {
    uint32_t elapsed;
    int frame;
  };
  // The animation has reached its last frame, 8, by 1200 ms, holds it up to 3899 and draws nothing
  // from 3900 on.
  for (const Result& r : {Result{0, 0}, Result{1200, 8}, Result{3899, 8}, Result{3900, -1}}) {
    calls_.clear();
    Gt().Elapsed = r.elapsed;
    Gt().DrawResult();
    const std::vector<GtDrawn> drawn = Of(*Gt().WinSprite);
    if (r.frame < 0) {
      EXPECT_TRUE(drawn.empty()) << r.elapsed;
    } else {
      ASSERT_EQ(drawn.size(), 1u) << r.elapsed;
      EXPECT_EQ(drawn[0].frame, r.frame);
    }
  }
}

TEST_F(GtEventDisplayTest, ResultBoardFillsThirtyRowsWithBlanksForZero) {
  CGUIDialog& window = dialogs_.Add(kLeagueBattleRecordDialogId, false);
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(
      window.AddListControl(kLeagueBattleRecordList, 27, 115, 444, 227, 6, nullptr, 0, 0, &list));
  // The message holds 60 records of 176 bytes after the 12-byte header: 12 + 60 * 176 = 10572. Two
  // neighbouring records make one row, which gives 30 rows.
  std::vector<uint8_t> m(10572, 0);
  WriteFieldMsgHeader(m.data(), 937, 10572, 0);
  auto record = [&](size_t i) { return m.data() + 12 + 176 * i; };
  PutLe32(record(1) + 172, 7);
  std::memcpy(record(0) + 149, "Left", 4);
  // The name fills bytes 9 to 28 of the record and "Spill" starts at 29. Column 5 must end after
  // its 20 characters without picking up that text.
  std::memset(record(1) + 9, 'z', 20);  // no zero in its field
  std::memcpy(record(1) + 29, "Spill", 5);
  OnEventWindowHandOff(937, m.data(), m.size());
  ASSERT_EQ(list->GetRowCount(), 30);
  EXPECT_EQ(list->GetRow(0)->GetColumn(0), u" ");
  EXPECT_EQ(list->GetRow(0)->GetColumn(1), u"Left");
  EXPECT_EQ(list->GetRow(0)->GetColumn(3), u"7");
  EXPECT_EQ(list->GetRow(0)->GetColumn(5), std::u16string(20, u'z'));
  EXPECT_EQ(window.visible, 1);
  EXPECT_TRUE(RecentSystemMessages().empty());

  // No numbers in the first two records: the text, and the window stays as it was.
  window.visible = 0;
  // The 7 was the one number set. The names are still in the message, yet the list ends up with no
  // rows, so the numbers decide whether there is a result to show.
  PutLe32(record(1) + 172, 0);
  OnEventWindowHandOff(937, m.data(), m.size());
  EXPECT_EQ(list->GetRowCount(), 0);
  EXPECT_EQ(window.visible, 0);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, StringText(1065225));
}

TEST_F(GtEventDisplayTest, IconIgnoresPressesInItsFirstSecondAndOffItsBoxes) {
  // The fake collects the channels asked for, so an empty list shows that the press asked for no
  // move.
  test::ChannelChangePortFake channels;
  jSprite icon;
  icon.frameCount = 0;
  Gt().IconObject = std::make_unique<jObject>();
  Gt().IconObject->SetVisible(1);
  Gt().Running = 1;
  Gt().State = 1;
  // Elapsed is in milliseconds, so 500 falls inside the icon's first second and the 2000 used
  // later does not.
  Gt().Elapsed = 500;
  // Inside the first second nothing, even on a hit.
  Gt().HandleMouse(0x0201);
  EXPECT_TRUE(RecentSystemMessages().empty());
  // The icon has no collision boxes here, so a press never hits it.
  Gt().Elapsed = 2000;
  Gt().HandleMouse(0x0201);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_TRUE(channels.targets.empty());
  // A mouse move clears the hover the icon does not hold, unless the message box blocks it.
  SystemMessageDialog.visible = 1;
  // Hover is set by hand so that the two moves can be told apart: the first must leave it at 1,
  // the second must clear it.
  Gt().Hover = 1;
  Gt().HandleMouse(0x0200);
  EXPECT_EQ(Gt().Hover, 1);
  // The message box is shared, so hiding it here also keeps it from blocking the mouse in later
  // tests.
  SystemMessageDialog.visible = 0;
  Gt().HandleMouse(0x0200);
  EXPECT_EQ(Gt().Hover, 0);
}

}  // namespace
}  // namespace vaelmoor
