// The soul window: the selected soul's icon and washes, the soul time gauge with its warning and
// the soul experience gauge.
#include "ui/static/soul_window_cases.h"

#include <cstring>

#include "field/field_server.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "resources/motion_set.h"
#include "resources/resource_services.h"
#include "state/own_character.h"
#include "static_test_fixture.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Draws the soul window's controls with a local player in place and checks the gauges' clip
// widths, the coloured washes and the icon. Time and experience come from the own character's
// values, or from the viewed record while another player is viewed. The icon and its washes come
// from the global g_MusaWindow. DrawTime and Washes turn the recorded sprite calls into plain
// numbers for the tests.
class SoulWindowTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    window_ = &Dialog(kSoulIconDialogId, 100, 50, 46, 90);
    // With frames 100 pixels wide, a clip width in pixels equals the percentage. Frame 0 is used
    // for time and frame 1 for experience.
    MakeSprite(gauge_, {{100, 6}, {100, 6}}, &calls_, &releases_);
    g_pProject = &project_;
    MakeSprite(body_, {{10, 10}}, &calls_, &releases_);
    project_.CreateMyPlayer(&body_, &motions_, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  }
  void TearDown() override {
    // The icon table keeps a plain pointer to a sprite that is local to a test, so the entry must
    // not stay behind.
    GetResourcesState().item_icons.clear();
    g_pProject = nullptr;
    StaticTest::TearDown();
  }
  jObject_MyPlayer& Player() { return *project_.GetMyPlayer(); }
  // The colours the white sprite was drawn in.
  std::vector<uint32_t> Washes() const {
    std::vector<uint32_t> out;
    for (const auto& [frame, call] : DrawsOf(white_)) out.push_back(call.colour);
    return out;
  }
  // The soul time gauge's clip width and the washes of one drawing.
  int32_t DrawTime(std::vector<uint32_t>* washes = nullptr) {
    ClearDrawn();
    Draw(Static(*window_, kSoulPointBar, 5, 42, &gauge_, 0));
    if (washes != nullptr) *washes = Washes();
    const auto drawn = DrawsOf(gauge_);
    // Returns -1 unless the gauge was drawn exactly once, so neither a missing nor a doubled draw
    // can pass for a width.
    return drawn.size() == 1u ? drawn[0].second.right : -1;
  }

  CGUIDialog* window_ = nullptr;
  jSprite gauge_;
  jProject project_;
  jSprite body_;
  jMotionSet motions_;
};

// Unlike the character window's percentage, this one may pass 100: 3600 seconds on the 1800-second
// scale gives 200. The limit is applied only when the gauge is drawn, where the clip stops at 100.
TEST_F(SoulWindowTest, TheTimeScaleGrowsWithSlotEighteenAndHighLevel) {
  EXPECT_EQ(SoulWindowTimePercent(900, false, false), 50);
  EXPECT_EQ(SoulWindowTimePercent(900, true, false), 16);
  EXPECT_EQ(SoulWindowTimePercent(900, true, true), 8);
  EXPECT_EQ(SoulWindowTimePercent(3600, false, false), 200) << "not clamped";
  Own().Character().jqvValues[2] = 3600;
  EXPECT_EQ(DrawTime(), 100) << "the clip stays inside the frame";
}

// The limit is inclusive: 300 seconds warns and 301 does not. Soul form is needed as well.
TEST_F(SoulWindowTest, TheRedWarningShowsOnlyInSoulFormAtThreeHundredSecondsOrLess) {
  const uint32_t kWarning = 0x40FF3232u;
  auto warned = [&] {
    std::vector<uint32_t> washes;
    DrawTime(&washes);
    return std::find(washes.begin(), washes.end(), kWarning) != washes.end();
  };
  Player().m_soulForm = 1;
  Own().Character().jqvValues[2] = 300;
  EXPECT_TRUE(warned());
  Own().Character().jqvValues[2] = 301;
  EXPECT_FALSE(warned());
  Own().Character().jqvValues[2] = 300;
  Player().m_soulForm = 0;
  EXPECT_FALSE(warned());
  Player().m_soulForm = 1;
  // The own time is still 300 with soul form on, which would warn by itself. Viewing a character
  // with 900 seconds must give width 50 and no warning.
  ViewingOtherPlayer = 1;
  const int32_t viewed = 900;
  std::memcpy(&Ui().ViewedPlayerInfo.bytes[28736], &viewed, 4);
  std::vector<uint32_t> washes;
  EXPECT_EQ(DrawTime(&washes), 50) << "the viewed character's time";
  EXPECT_EQ(std::count(washes.begin(), washes.end(), kWarning), 0);
}

TEST_F(SoulWindowTest, TheExperienceGaugeIsClampedIntoTheFrame) {
  // 1300 of 1200 would be 108 percent and is held at 100. A span of 0 gives 0 instead of a
  // division by zero.
  EXPECT_EQ(SoulWindowExpPercent(1300, 1200), 100);
  EXPECT_EQ(SoulWindowExpPercent(600, 1200), 50);
  EXPECT_EQ(SoulWindowExpPercent(-5, 1200), 0);
  EXPECT_EQ(SoulWindowExpPercent(5, 0), 0);
  Own().Character().jqvValues[0] = 1300;
  Own().Character().jqvValues[1] = 1200;
  ClearDrawn();
  Draw(Static(*window_, kSoulExpBar, 5, 50, &gauge_, 1));
  const auto drawn = DrawsOf(gauge_);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].first, 1);
  EXPECT_EQ(drawn[0].second.right, 100);
}

TEST_F(SoulWindowTest, TheEquippedSoulShowsItsIconCoverAndWashes) {
  jSprite icon, cover;
  MakeSprite(icon, {{32, 32}}, &calls_, &releases_);
  MakeSprite(cover, {{34, 34}, {34, 34}, {34, 34}}, &calls_, &releases_);
  // Only the item in slot 1 gets an icon. An icon drawn at all therefore proves that the equipped
  // slot was used, not the selected slot 0.
  GetResourcesState().item_icons[8843802].sprite = &icon;
  Ui().sprites.cooltime = &cover;
  MusaWindow& w = g_MusaWindow;
  w.m_aSlot[0] = {8843801, 1, 0};
  w.m_aSlot[1] = {8843802, 1, 0};
  w.m_nEquippedSlot = 1;
  w.m_nSelectedSlot = 0;  // the icon follows the equipped soul, not the selection
  w.m_nCooldownFrame = 2;
  w.m_bElementBonus = 1;
  // The pulse value becomes the alpha of the tint: 0x80 over red gives 0x80FF0000.
  w.m_nElementPulse = 0x80;
  w.m_nElementIconId = 9900003;
  CGUIStatic& equipped = Static(*window_, kSoulIcon, 6, 6, nullptr);
  ClearDrawn();
  Draw(equipped);
  ASSERT_EQ(DrawsOf(icon).size(), 1u);
  EXPECT_EQ(DrawsOf(icon)[0].second.x, 106);
  const auto covered = DrawsOf(cover);
  ASSERT_EQ(covered.size(), 1u);
  EXPECT_EQ(covered[0].first, 2);
  EXPECT_EQ(covered[0].second.colour, 0xC8323232u);
  EXPECT_EQ(Washes(), (std::vector<uint32_t>{0x80FF0000u}));
  // An icon id outside the table covers the icon in opaque white.
  w.m_nElementIconId = 9900007;
  ClearDrawn();
  Draw(equipped);
  EXPECT_EQ(Washes(), (std::vector<uint32_t>{0xFFFFFFFFu}));
  // Nothing equipped draws no icon and no tint, only the red icon pulse at its alpha.
  w.m_nEquippedSlot = -1;
  w.m_nElementIconId = 9900003;
  w.m_bIconPulse = 1;
  w.m_nIconPulse = 0x60;
  ClearDrawn();
  Draw(equipped);
  EXPECT_TRUE(DrawsOf(icon).empty());
  EXPECT_EQ(Washes(), (std::vector<uint32_t>{0x60FF0000u}));
  // The window object is global and keeps its slots and pulses until they are reset.
  w.Reset();
}

}  // namespace
}  // namespace vaelmoor::test
