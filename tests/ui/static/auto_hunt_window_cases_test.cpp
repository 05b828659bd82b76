// The auto-hunt window's gauges, warning, row highlight and faded texts.
#include "ui/static/auto_hunt_window_cases.h"

#include "../../support/auto_hunt_port_fake.h"
#include "gui/auto_hunt_ids.h"
#include "static_test_fixture.h"

namespace vaelmoor::test {
namespace {

class AutoHuntWindowTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    // The device layer's reset put the null port back.
    SetAutoHuntPort(&hunt_);
    main_ = &Dialog(kAutoHuntMainDialog, 100, 50, 300, 400);
    settings_ = &Dialog(kAutoHuntMiniDialog, 400, 50, 300, 200);
    MakeSprite(bar_, {{10, 8}}, &calls_, &releases_);
  }
  CGUIStatic& Gauge(CGUIDialog& d, uint32_t id) {
    CGUIStatic& s = Static(d, id, 20, 30, &bar_);
    s.width = 120;
    s.height = 8;
    return s;
  }
  // The drawn width of the gauge's one draw; -1 when it drew nothing.
  int32_t GaugeWidth(CGUIStatic& gauge) {
    ClearDrawn();
    Draw(gauge);
    const auto draws = DrawsOf(bar_);
    if (draws.size() != 1) return -1;
    EXPECT_EQ(draws[0].second.bottom, 8) << "the control's height";
    return draws[0].second.right;
  }
  AutoHuntPortFake hunt_;
  CGUIDialog* main_ = nullptr;
  CGUIDialog* settings_ = nullptr;
  jSprite bar_;
};

TEST_F(AutoHuntWindowTest, TheGaugesFillTheirShareOfTheControlsWidth) {
  CGUIStatic& points = Gauge(*main_, kAutoHuntGauge);
  CGUIStatic& hour = Gauge(*main_, kAutoHuntPlayGauge);
  // The points gauge is full at 1000000, so 500000 fills half of the 120 pixels, 60.
  hunt_.view.points = 500000;
  EXPECT_EQ(GaugeWidth(points), 60);
  hunt_.view.points = 1000000;
  EXPECT_EQ(GaugeWidth(points), 120);
  // The time gauge is full at 3600000, one hour in milliseconds; half an hour gives 60 pixels.
  hunt_.view.hourTimeLeft = 1800000;
  EXPECT_EQ(GaugeWidth(hour), 60);
  hunt_.view.hourTimeLeft = 3600000;
  EXPECT_EQ(GaugeWidth(hour), 120);
  // Points and time are both at their maximum by now, so the small gauge is full too.
  EXPECT_EQ(GaugeWidth(Gauge(*settings_, kAutoHuntMiniGauge)), 120);
}

TEST_F(AutoHuntWindowTest, TheWarningShowsBelowTwentyOnePercentEvenWithoutASprite) {
  CGUIStatic& hour = Static(*main_, kAutoHuntPlayGauge, 20, 30, nullptr);
  CGUIStatic& settings_hour = Static(*settings_, kAutoHuntMiniLevel, 20, 30, nullptr);
  struct Case {
    int32_t points;
    int warnings;
  } cases[] = {{200000, 1}, {209999, 1}, {210000, 0}, {0, 1}, {1000000, 0}};
  for (const Case& c : cases) {
    hunt_.view.points = c.points;
    // The fake adds up its warnings, so the count is set back before each of the two draws.
    hunt_.warnings = 0;
    Draw(hour);
    EXPECT_EQ(hunt_.warnings, c.warnings) << c.points;
    hunt_.warnings = 0;
    Draw(settings_hour);
    EXPECT_EQ(hunt_.warnings, c.warnings) << c.points;
  }
}

TEST_F(AutoHuntWindowTest, TheWindowsAlphaFadesItsTextsAndGaugesButNotTheSettingsText) {
  main_->opacity = 100;
  settings_->opacity = 100;
  CGUIStatic& text = Static(*main_, kAutoHuntGaugeText, 20, 30, nullptr);
  text.SetTextNoResize(u"50 / 1000000");
  Draw(text);
  CGUIStatic& settings_text = Gauge(*settings_, kAutoHuntMiniGauge);
  settings_text.SetTextNoResize(u"Go");
  Draw(settings_text);
  const auto drawn = Texts();
  ASSERT_EQ(drawn.size(), 2u);
  // The opacity of 100 becomes the alpha byte 0x64, with the colour left white.
  EXPECT_EQ(drawn[0].colour, 0x64FFFFFFu);
  EXPECT_EQ(drawn[1].colour, 0xFFFFFFFFu);
  // The text is centred 80 pixels to the right of the control's left edge; "Go" is two 8-pixel
  // glyphs, so half of it, 8, is taken off.
  EXPECT_EQ(drawn[1].x, 400 + 20 + 80 - 8);
  EXPECT_EQ(drawn[1].y, 50 + 30 + 3);
  const auto gauge = DrawsOf(bar_);
  // The first control has no sprite, so this one bar draw belongs to the settings gauge: it fades
  // although the text on it does not.
  ASSERT_EQ(gauge.size(), 1u);
  EXPECT_EQ(gauge[0].second.colour, 0x64FFFFFFu);
}

TEST_F(AutoHuntWindowTest, TheSelectedRowHasItsOwnFrameOneRowHeightLessOnePixelApart) {
  jSprite rows;
  MakeSprite(
      rows,
      {{90, 20}, {90, 20}, {90, 20}, {90, 20}, {90, 20}, {90, 20}, {90, 20}, {90, 20}, {90, 20}},
      &calls_, &releases_);
  hunt_.view.rowHighlight = &rows;
  main_->opacity = 100;
  CGUIStatic& list = Static(*main_, kAutoHuntPercentList, 20, 30, &bar_);
  // A row of -1 means no selection, and only the list's own frame is drawn.
  hunt_.view.selectedRow = -1;
  Draw(list);
  EXPECT_TRUE(DrawsOf(rows).empty());
  ASSERT_EQ(DrawsOf(bar_).size(), 1u);
  EXPECT_EQ(DrawsOf(bar_)[0].second.colour, 0xFFFFFFFFu) << "the list's frame is not faded";
  hunt_.view.selectedRow = 2;
  ClearDrawn();
  Draw(list);
  const auto highlight = DrawsOf(rows);
  ASSERT_EQ(highlight.size(), 1u);
  EXPECT_EQ(highlight[0].first, 6);
  EXPECT_EQ(highlight[0].second.x, 120);
  // Rows are 20 - 1 = 19 pixels apart, so row 2 starts 2 * 19 = 38 pixels below the list's top at
  // 80.
  EXPECT_EQ(highlight[0].second.y, 80 + 38);
  // A highlight sprite without frames must be skipped, not drawn, even though a row is still
  // selected.
  jSprite empty;
  hunt_.view.rowHighlight = &empty;
  ClearDrawn();
  Draw(list);
  EXPECT_EQ(calls_.size(), 1u) << "only the list's frame";
}

TEST_F(AutoHuntWindowTest, TheStartLineIsCentredBelowTheWindowsMiddle) {
  CGUIStatic& start = Static(*main_, kAutoHuntGuidePicture, 20, 30, nullptr);
  start.SetTextNoResize(u"Go");
  Draw(start);
  const auto drawn = Texts();
  ASSERT_EQ(drawn.size(), 1u);
  // The line ignores the control's own 20, 30. It is centred on the 300-pixel window, 100 + 150,
  // less half of the 16-pixel text, and sits 310 below the window's top.
  EXPECT_EQ(drawn[0].x, 100 + 150 - 8);
  EXPECT_EQ(drawn[0].y, 50 + 310);
}

}  // namespace
}  // namespace vaelmoor::test
