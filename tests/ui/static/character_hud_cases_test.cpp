// The character HUD's gauges, figures and level, and the experience bar.
#include "ui/static/character_hud_cases.h"

#include "core/screen_size.h"
#include "gui/hud_bar_ids.h"
#include "objects/object_fixtures.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "static_test_fixture.h"
#include "support/auto_hunt_port_fake.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/static/static_drawing.h"
#include "world/particle_manager.h"

namespace vaelmoor::test {
namespace {

// Puts values into the own character's state, draws single HUD controls and checks what reached
// the recorder: image calls in calls_, sorted by sprite through DrawsOf, and queued texts. Fills
// on white_ are the pulsing backdrops, and draws of gauge_ are the bars. A control reads the state
// at draw time, so a test may change a value and draw the same control again. Recorded calls and
// texts pile up from one Draw to the next, so a test clears them before it counts afresh. The
// particle fixture further down adds live sparks to the same setup.
class CharacterHudTest : public StaticTest {
 protected:
  // The base setup runs first, then the shared sprite gets three frames: 0 for HP, 1 for MP and 2,
  // which is 6 pixels high, for the ride gauge. The last argument of Static picks the frame. Each
  // frame is 100 pixels wide, so a clipped width reads directly as a percentage.
  void SetUp() override {
    StaticTest::SetUp();
    MakeSprite(gauge_, {{100, 10}, {100, 10}, {100, 6}}, &calls_, &releases_);
  }
  // The dialog lies at x 10 and the gauge 82 pixels inside it, so drawing starts at screen x 92,
  // the value the backdrop check expects.
  CGUIStatic& Hp() {
    return Static(Dialog(kCharacterInfoDialogId, 10, 20, 300, 60), kCharacterInfoHpGauge, 82, 5,
                  &gauge_, 0);
  }
  jSprite gauge_;
};

// The low mark goes by the percentage and not by the points: 150 of 1049 is 14.3 %, cut to 14, so
// the bar is 14 pixels wide and the backdrop shows. Exactly 20 still counts as low, while 21 does
// not. HP above the maximum, 250 of 100, stops at the full 100 pixels.
TEST_F(CharacterHudTest, TheHpBackdropShowsAtAFifthAndTheGaugeItsPercent) {
  CGUIStatic& hp = Hp();
  struct Case {
    int32_t hp, max;
    bool backdrop;
    int32_t right;  // clipped width of the 100-pixel frame
  } cases[] = {{19, 100, true, 19},
               {20, 100, true, 20},
               {21, 100, false, 21},
               {150, 1049, true, 14},
               {250, 100, false, 100}};
  for (const Case& c : cases) {
    // The size checks below count the draws of a single row, so the calls of the row before must
    // go.
    calls_.clear();
    Own().Stats().hp = c.hp;
    Own().Stats().maxHp = c.max;
    // The pulse becomes the alpha of the white backdrop: 120 is 0x78, hence 0x78FFFFFF below.
    Own().Skills().gaugePulses[0][0] = 120;
    ASSERT_TRUE(Draw(hp));
    const auto backdrop = DrawsOf(white_);
    ASSERT_EQ(backdrop.size(), c.backdrop ? 1u : 0u) << c.hp;
    if (c.backdrop) {
      EXPECT_EQ(backdrop[0].second.colour, 0x78FFFFFFu);
      EXPECT_EQ(backdrop[0].second.x, 92);
      EXPECT_EQ(backdrop[0].second.right, 100);
      EXPECT_EQ(backdrop[0].second.bottom, 10);
    }
    const auto bar = DrawsOf(gauge_);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].second.kind, "clipped");
    EXPECT_EQ(bar[0].second.right, c.right) << c.hp;
  }
}

// Zero HP is a case of its own: 0 % lies below the low mark, yet neither backdrop nor bar is
// drawn. The figures are a separate control and still write the zero.
TEST_F(CharacterHudTest, NoHpDrawsNoGaugeButTheFiguresStillShowZero) {
  CGUIStatic& hp = Hp();
  CGUIStatic& figures = Static(*hp.dialog, kCharacterInfoHpText, 235, 5, nullptr);
  Own().Stats().hp = 0;
  Own().Stats().maxHp = 100;
  Draw(hp);
  EXPECT_TRUE(calls_.empty());
  Draw(figures);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"0/100"}));
  // The text ends at the control's left edge: 5 glyphs of 8 pixels.
  EXPECT_EQ(Texts()[0].x, 10 + 235 - 40);
}

TEST_F(CharacterHudTest, GameMastersOfLevelsOneAndTwoGetTheRedOrBlueBackdrop) {
  CGUIStatic& hp = Hp();
  CGUIStatic& mp = Static(*hp.dialog, kCharacterInfoSpGauge, 82, 19, &gauge_, 1);
  // 10 of 100 keeps both gauges low; without that there would be no backdrop whose colour could be
  // checked.
  Own().Stats().hp = Own().Stats().mp = 10;
  Own().Stats().maxHp = Own().Stats().maxMp = 100;
  // Row 0 holds the HP pulse and row 1 the MP pulse. Both supply the alpha 0x40, so the account
  // level changes nothing but the colour part.
  Own().Skills().gaugePulses[0][0] = Own().Skills().gaugePulses[1][0] = 0x40;
  struct Case {
    int32_t level;
    uint32_t hp, mp;
  } cases[] = {{0, 0x40FFFFFF, 0x40FFFFFF},
               {1, 0x40FF3232, 0x403232FF},
               {2, 0x40FF3232, 0x403232FF},
               {3, 0x40FFFFFF, 0x40FFFFFF}};
  // Levels 1 and 2 tint HP red and MP blue; level 3 is white again like level 0, so the rule is a
  // range and not "1 or more".
  for (const Case& c : cases) {
    AccountLevel = c.level;
    calls_.clear();
    Draw(hp);
    Draw(mp);
    // Fills are kept in draw order, so the first belongs to HP and the second to MP.
    const auto fills = DrawsOf(white_);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].second.colour, c.hp) << c.level;
    EXPECT_EQ(fills[1].second.colour, c.mp) << c.level;
  }
}

TEST_F(CharacterHudTest, WithTheBotRunningTheFiguresCarryThePercent) {
  CGUIStatic& figures =
      Static(Dialog(kCharacterInfoDialogId, 0, 0, 300, 60), kCharacterInfoHpText, 235, 5, nullptr);
  Own().Stats().hp = 50;
  Own().Stats().maxHp = 200;
  AutoHuntPortFake bot;
  bot.running = true;
  // 50 of 200 is 25 %, which is appended in brackets directly after the figures.
  Draw(figures);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"50/200(25%)"}));
  // TextStrings returns every text queued so far, so the first line has to go before the second is
  // compared.
  ClearDrawn();
  bot.running = false;
  Draw(figures);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"50/200"}));
}

// A maximum of 0 must not be divided by: the percentage becomes 0 whatever the current value.
// Unlike the case of zero HP, the bar is still drawn once, with a clipped width of 0.
TEST_F(CharacterHudTest, AGaugeOverAZeroMaximumDrawsNothingOfTheBar) {
  CGUIStatic& hp = Hp();
  Own().Stats().hp = 30;
  Own().Stats().maxHp = 0;
  Draw(hp);
  const auto bar = DrawsOf(gauge_);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0].second.right, 0);
  EXPECT_EQ(GaugePercent(30, 0, true), 0);
  EXPECT_EQ(GaugePercent(30, 0, false), 0);
  // The ordinary case for comparison: 30 of 90 is 33.3 %, cut to 33.
  EXPECT_EQ(GaugePercent(30, 90, true), 33);
}

TEST_F(CharacterHudTest, NothingIsDrawnBeforeTheStateIsLoaded) {
  CGUIStatic& hp = Hp();
  CGUIStatic& level = Static(*hp.dialog, kCharacterInfoLevel, 62, 25, nullptr);
  Own().Stats().hp = 10;
  Own().Stats().maxHp = 100;
  // With 10 of 100 HP the gauge would otherwise draw both backdrop and bar, so the cleared flag
  // alone keeps the record empty. Draw still returns true, because its result tells that the id is
  // handled and not that something was drawn.
  Own().loaded = 0;
  EXPECT_TRUE(Draw(hp)) << "the id has its case";
  Draw(level);
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(Texts().empty());
}

// Despite its id, this control shows auxCurrent over auxMax and not the experience. Its glow is
// the reverse of the HP backdrop: it appears at 50 of 50 and is gone at 49. The alpha comes from
// the charge pulse, here 0x10.
TEST_F(CharacterHudTest, TheRideGaugeGlowsOnlyAtItsMaximum) {
  CGUIStatic& ride = Static(Dialog(kCharacterInfoDialogId, 0, 0, 300, 60), kCharacterInfoExpGauge,
                            82, 34, &gauge_, 2);
  Own().Stats().auxMax = 50;
  Own().Display().chargePulses[0][0] = 0x10;
  Own().Stats().auxCurrent = 50;
  Draw(ride);
  ASSERT_EQ(DrawsOf(white_).size(), 1u);
  EXPECT_EQ(DrawsOf(white_)[0].second.colour, 0x10FFFFFFu);
  EXPECT_EQ(DrawsOf(gauge_)[0].second.right, 100);
  calls_.clear();
  Own().Stats().auxCurrent = 49;
  Draw(ride);
  EXPECT_TRUE(DrawsOf(white_).empty());
}

TEST_F(CharacterHudTest, TheExperienceBarStretchesAndTheBoostedBackgroundCycles) {
  jSprite exp;
  // Eleven frames are needed because the boosted bar reaches as far as frame 10, while the plain
  // one uses 4 and 5.
  MakeSprite(
      exp, {{4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}},
      &calls_, &releases_);
  CGUIStatic& bar = Static(Dialog(kExpBarDialogId, 0, 700, 311, 20), kExpBarGauge, 0, 0, &exp, 4);
  Own().Character().expA = 1000;  // span
  // Half of the span is gained. The plain bar is stretched over 300 pixels, giving 150, though its
  // frame is just 4 pixels wide.
  Own().Character().expB = 500;
  Draw(bar);
  auto drawn = DrawsOf(exp);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].first, 4);
  EXPECT_EQ(drawn[0].second.right, 150);  // 0.5 x 300
  EXPECT_EQ(drawn[1].first, 5);
  calls_.clear();
  // A rate above 100 switches to the boosted look. Its background is drawn first, so the bar moves
  // from the first to the second draw, and it stretches over 311 pixels: half is 155.5, cut to
  // 155.
  Ui().ExpRatePercent = 150;
  // The counter picks the background's frame in the cycle; at 2399 it is frame 10.
  UpdateFrameCounter = 2399;
  Draw(bar);
  drawn = DrawsOf(exp);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].first, 10);
  EXPECT_EQ(drawn[1].first, 6);
  EXPECT_EQ(drawn[1].second.right, 155);  // 0.5 x 311
  UpdateFrameCounter = 0;
}

// The fraction is held between 0 and 1 before it is stretched. The first row also guards the
// arithmetic: 2 to the 60th times 300 does not fit in 64 signed bits, so scaling before clamping
// in integers would overflow. A negative span gives an empty bar, and 7 of 7 exactly the full 300.
TEST_F(CharacterHudTest, TheExperienceBarIsAtMostFullWhateverTheServerSays) {
  jSprite exp;
  MakeSprite(
      exp, {{4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}},
      &calls_, &releases_);
  CGUIStatic& bar = Static(Dialog(kExpBarDialogId, 0, 700, 311, 20), kExpBarGauge, 0, 0, &exp, 4);
  // Far more experience than the span, and a negative span: full at most, empty at least.
  const struct {
    int64_t span, exp;
    int32_t right;
  } cases[] = {{1, INT64_C(1) << 60, 300}, {-3, 100, 0}, {7, 7, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span);
    calls_.clear();
    Own().Character().expA = c.span;
    Own().Character().expB = c.exp;
    Draw(bar);
    const auto drawn = DrawsOf(exp);
    // Both pieces are drawn even when the bar is empty; just the width drops to 0.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].second.right, c.right);
  }
}

TEST_F(CharacterHudTest, TheBackdropsBreatheWithTheOwnStatesFrameUpdate) {
  CGUIDialog& hud = Dialog(kCharacterInfoDialogId, 0, 0, 300, 60);
  CGUIStatic& hp = Static(hud, kCharacterInfoHpGauge, 82, 5, &gauge_, 0);
  CGUIStatic& mp = Static(hud, kCharacterInfoSpGauge, 82, 19, &gauge_, 1);
  CGUIStatic& ride = Static(hud, kCharacterInfoExpGauge, 82, 34, &gauge_, 2);
  // HP at 10 % and MP at 15 % are both low, and the ride gauge is full, so all three backdrops are
  // visible.
  Own().Stats().hp = 10;
  Own().Stats().mp = 15;
  Own().Stats().maxHp = Own().Stats().maxMp = 100;
  Own().Stats().auxCurrent = Own().Stats().auxMax = 50;
  // Three updates: the low gauges rise by 10 each, the full ride gauge by 8.
  for (int i = 0; i < 3; ++i) Own().UpdateFrame();
  Draw(hp);
  Draw(mp);
  Draw(ride);
  auto fills = DrawsOf(white_);
  ASSERT_EQ(fills.size(), 3u);
  // Three steps of 10 make 30, or 0x1E; the ride gauge's three steps of 8 make 24, or 0x18.
  EXPECT_EQ(fills[0].second.colour, 0x1EFFFFFFu);
  EXPECT_EQ(fills[1].second.colour, 0x1EFFFFFFu);
  EXPECT_EQ(fills[2].second.colour, 0x18FFFFFFu);
  // Past the top the pulse falls again: 20 updates reach 200, the next one takes 8 off.
  for (int i = 0; i < 18; ++i) Own().UpdateFrame();
  calls_.clear();
  Draw(hp);
  fills = DrawsOf(white_);
  ASSERT_EQ(fills.size(), 1u);
  // 3 + 18 are 21 updates: 200 after the twentieth, then 200 - 8 = 192, or 0xC0.
  EXPECT_EQ(fills[0].second.colour, 0xC0FFFFFFu);
}

// One particle in each of the two managers the HUD shows, in a sprite of its own.
class HudParticlesTest : public CharacterHudTest {
 protected:
  void SetUp() override {
    CharacterHudTest::SetUp();
    RenderFps = 60;  // kind 1020 is shed below 30 frames a second
    motions_ = MakeMotionSet({{u"m", {Frame(50)}}});
    auto& managers = Own().Effects().particleManagers;
    // Manager 3 holds the ride gauge's sparks and manager 5 those of the boosted experience bar.
    // Each sprite has its manager's index, so DrawsOf(sparks_[k]) tells which manager was shown.
    for (size_t k : {size_t{3}, size_t{5}}) {
      MakeSprite(sparks_[k], {{4, 4}}, &calls_, &releases_);
      managers[k] = std::make_unique<ParticleManager>();
      managers[k]->Enable();
      managers[k]->Emit(1020, &sparks_[k], motions_.get(), 0, 100.0f, 40.0f, 1, 0.0f, 0, 0, 0, 0.0f,
                        0.0f, 0.0f, 1.0f, 1, 1);
    }
    ScreenRect = {0, 0, 1024, 768};
  }
  // The managers live in the own state, but their particles were emitted with pointers to this
  // fixture's sprites and motions. They are destroyed here, while those members still exist.
  void TearDown() override {
    for (auto& m : Own().Effects().particleManagers) m.reset();
    RenderFps = 0;
    ScreenRect = {};
    CharacterHudTest::TearDown();
  }
  std::unique_ptr<jMotionSet> motions_;
  jSprite sparks_[6];
};

TEST_F(HudParticlesTest, TheFullRideGaugeShowsItsSparksAtTheDialogsCorner) {
  Own().Stats().auxCurrent = Own().Stats().auxMax = 50;
  CGUIStatic& at_origin = Static(Dialog(kCharacterInfoDialogId, 0, 0, 300, 60),
                                 kCharacterInfoExpGauge, 82, 34, &gauge_, 2);
  Draw(at_origin);
  ASSERT_EQ(DrawsOf(sparks_[3]).size(), 1u);
  EXPECT_TRUE(DrawsOf(sparks_[5]).empty()) << "the boost sparks are the experience bar's";
  // Taken as a copy, because clearing calls_ would leave a reference dangling. It is the position
  // with the dialog at the origin, against which the moved dialog is measured.
  const ImageDrawCall plain = DrawsOf(sparks_[3])[0].second;
  calls_.clear();
  CGUIStatic& moved = Static(Dialog(kCharacterInfoDialogId, 30, 12, 300, 60),
                             kCharacterInfoExpGauge, 82, 34, &gauge_, 2);
  Draw(moved);
  ASSERT_EQ(DrawsOf(sparks_[3]).size(), 1u);
  // The control keeps its place inside the dialog, so the sparks must shift by exactly the
  // dialog's own 30 and 12.
  EXPECT_EQ(DrawsOf(sparks_[3])[0].second.x, plain.x + 30);
  EXPECT_EQ(DrawsOf(sparks_[3])[0].second.y, plain.y + 12);
  // One point below the maximum: no glow and no sparks.
  calls_.clear();
  Own().Stats().auxCurrent = 49;
  Draw(moved);
  EXPECT_TRUE(DrawsOf(sparks_[3]).empty());
}

TEST_F(HudParticlesTest, OnlyTheBoostedExperienceBarShowsItsSparksAlongTheBottom) {
  jSprite exp;
  MakeSprite(
      exp, {{4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}},
      &calls_, &releases_);
  CGUIStatic& at_origin =
      Static(Dialog(kExpBarDialogId, 0, 700, 311, 20), kExpBarGauge, 0, 0, &exp, 4);
  Own().Character().expA = 1000;
  Own().Character().expB = 500;
  Draw(at_origin);
  EXPECT_TRUE(DrawsOf(sparks_[5]).empty()) << "not boosted";
  Ui().ExpRatePercent = 150;
  Draw(at_origin);
  // calls_ was not cleared after the plain draw, so this counts both draws together: none from the
  // first and one from the boosted.
  ASSERT_EQ(DrawsOf(sparks_[5]).size(), 1u);
  EXPECT_TRUE(DrawsOf(sparks_[3]).empty());
  const ImageDrawCall plain = DrawsOf(sparks_[5])[0].second;
  calls_.clear();
  // The sparks follow the bar's x only: they are emitted at the screen's bottom already.
  CGUIStatic& moved =
      Static(Dialog(kExpBarDialogId, 40, 700, 311, 20), kExpBarGauge, 0, 0, &exp, 4);
  Draw(moved);
  ASSERT_EQ(DrawsOf(sparks_[5]).size(), 1u);
  EXPECT_EQ(DrawsOf(sparks_[5])[0].second.x, plain.x + 40);
  EXPECT_EQ(DrawsOf(sparks_[5])[0].second.y, plain.y);
  // 100 is the plain rate; the boost is taken back so that it does not outlast the test.
  Ui().ExpRatePercent = 100;
}

}  // namespace
}  // namespace vaelmoor::test
