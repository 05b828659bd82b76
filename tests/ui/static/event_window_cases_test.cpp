// The event windows' statics: league gauges, energy blast, monster whisper results, FB, panic,
// chaos war and resurrection texts.
#include "ui/static/event_window_cases.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/launch_forms.h"
#include "gamedata/item_id_rules.h"
#include "gui/energy_orb_panel_ids.h"
#include "net/wire_bytes.h"
#include "state/own_skills.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor::test {
namespace {

// The device's drawn text quads (the flushed texts) as (left, top, width, colour).
struct DrawnQuad {
  // The box around a quad's vertices in device pixels; only the width is kept because the tests
  // check horizontal extent and row positions, never height.
  float left, top, width;
  uint32_t colour;
};

// Fixture with one dialog at (100, 50) and a sprite of two 40 by 10 frames. At places every
// control at (20, 30) inside the dialog, so the screen point the expected positions start from is
// (120, 80).
class EventWindowCasesTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    // PartnerCode is a launch global that a test here changes without putting it back, so the
    // globals are reset before and after each test.
    ResetLaunchGlobals();
    window_ = &Dialog(70800, 100, 50, 400, 300);
    MakeSprite(frame_, {{40, 10}, {40, 10}}, &calls_, &releases_);
  }
  void TearDown() override {
    ResetLaunchGlobals();
    // The built-in id table is global, and one test stores the address of a local sprite in it.
    // Emptying the table here keeps that pointer from outliving its test.
    GetBuiltinIdTable() = BuiltinIdTable{};
    StaticTest::TearDown();
  }
  EventWindowFigures& Events() { return Ui().events; }
  // The skill charges message 910 as the own state takes it: the selected skill, the charge
  // count and the gauge.
  void Charges(int32_t skill, int32_t count, int32_t gauge) {
    // The id takes bytes 0 and 1, and skill, count and gauge follow at 12, 16 and 20, all
    // little-endian. The bytes between stay zero. The message is exactly 24 bytes, so the gauge at
    // 20 to 23 ends it.
    std::array<uint8_t, 24> m{};
    PutLe16(m.data(), 910);
    PutLe32(m.data() + 12, static_cast<uint32_t>(skill));
    PutLe32(m.data() + 16, static_cast<uint32_t>(count));
    PutLe32(m.data() + 20, static_cast<uint32_t>(gauge));
    Own().OnSkillCharges(m.data(), m.size());
  }
  // Without a sprite the control suits cases that draw text or take their picture from a slot, a
  // table or the shared event figures.
  CGUIStatic& At(uint32_t id, jSprite* sprite = nullptr, int32_t frame = 0) {
    return Static(*window_, id, 20, 30, sprite, frame);
  }
  // Gives only the quads of exactly this colour, ordered from top to bottom so that a test can
  // index text lines. The colour thus also acts as a check: a line drawn in another colour is
  // missing from the result.
  std::vector<DrawnQuad> Quads(uint32_t colour) const {
    std::vector<DrawnQuad> out;
    for (const QuadCall& q : textDevice_.quads) {
      if (q.colour != colour) continue;
      // The first vertex seeds the limits and the loop widens them over all vertices, so the
      // result does not depend on the order in which a quad's corners were stored.
      float lo = q.v[0].x, hi = q.v[0].x, top = q.v[0].y;
      for (const TextVertex& v : q.v) {
        lo = std::min(lo, v.x);
        hi = std::max(hi, v.x);
        top = std::min(top, v.y);
      }
      out.push_back({lo, top, hi - lo, colour});
    }
    // The sort compares tops only and std::sort is not stable, so quads on the same line, such as
    // the two copies of a bold text, come in no fixed order.
    std::sort(out.begin(), out.end(),
              [](const DrawnQuad& a, const DrawnQuad& b) { return a.top < b.top; });
    return out;
  }
  // Clears both places a text can end up, the queued texts and the device quads, before drawing.
  // Afterwards whatever is found belongs to this one draw, which the loops over cases depend on.
  void Redraw(CGUIStatic& control) {
    ClearDrawn();
    textDevice_.quads.clear();
    Draw(control);
  }
  CGUIDialog* window_ = nullptr;
  jSprite frame_;
};

TEST_F(EventWindowCasesTest, LeagueGaugesShowTheirShareAndNothingWithoutAValueOrBase) {
  CGUIStatic& gauge = At(70814, &frame_);
  // The expected width is value * 40 / base: 30 of 60 gives 20 pixels and 60 of 60 the full 40. A
  // value of zero or below makes no draw call, while a base of zero still makes one, clipped to a
  // width of 0.
  struct Case {
    int32_t value, base;
    bool drawn;
    int32_t right;  // of the 40-pixel frame
  } cases[] = {{30, 60, true, 20},
               {60, 60, true, 40},
               {0, 60, false, 0},
               {-5, 60, false, 0},
               {30, 0, true, 0}};
  for (const Case& c : cases) {
    // Entry 1 of both arrays belongs to control 70814.
    Events().PvpLeagueGaugeValue[1] = c.value;
    Events().PvpLeagueGaugeBase[1] = c.base;
    Redraw(gauge);
    const auto draws = DrawsOf(frame_);
    if (!c.drawn) {
      EXPECT_TRUE(draws.empty()) << c.value;
      continue;
    }
    ASSERT_EQ(draws.size(), 1u) << c.value << "/" << c.base;
    EXPECT_EQ(draws[0].second.kind, "clipped");
    EXPECT_EQ(draws[0].second.right - draws[0].second.left, c.right) << c.value << "/" << c.base;
  }
  // The other gauges read their own values.
  Events().PvpLeagueGaugeValue[3] = 15;
  // 15 of 60 is a quarter, 10 of the 40 pixels. The loop left entry 1 at 30 over 0, so a gauge
  // that read the wrong entry would show a width of 0 here.
  Events().PvpLeagueGaugeBase[3] = 60;
  Redraw(At(70816, &frame_));
  ASSERT_EQ(DrawsOf(frame_).size(), 1u);
  EXPECT_EQ(DrawsOf(frame_)[0].second.right, 10);
}

TEST_F(EventWindowCasesTest, TheJoinedMarkShowsOnlyWhileJoined) {
  jSprite icons;
  MakeSprite(icons, {{8, 8}, {8, 8}}, &calls_, &releases_);
  Events().PvpLeagueIcons = &icons;
  CGUIStatic& mark = At(70806);
  // The icon sprite is already set at this point, so the unset joined flag is the only thing that
  // keeps the mark from being drawn.
  Draw(mark);
  EXPECT_TRUE(DrawsOf(icons).empty());
  Events().PvpLeagueJoined = 1;
  Draw(mark);
  const auto draws = DrawsOf(icons);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].first, 1);
  // The mark sits 6 pixels right of and below the control's point, at (126, 86).
  EXPECT_EQ(draws[0].second.x, 100 + 20 + 6);
  EXPECT_EQ(draws[0].second.y, 50 + 30 + 6);
}

TEST_F(EventWindowCasesTest, TheEnergyGaugeIsTruncatedToWholePixelsOf34) {
  CGUIStatic& gauge = At(kEnergyBlastGauge, &frame_);
  // The width is value * 34 / 100 without rounding: 99 gives 33.66 and must show 33, and only 100
  // fills all 34. A gauge of 0 still makes its draw call, with no width, unlike a league gauge
  // whose value is 0.
  for (auto [value, width] : {std::pair{50, 17}, {99, 33}, {100, 34}, {0, 0}}) {
    Charges(4200, 1, value);
    Redraw(gauge);
    const auto draws = DrawsOf(frame_);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].second.right, width) << value;
    // The frame is 10 pixels high, but the gauge is cut at 6.
    EXPECT_EQ(draws[0].second.bottom, 6);
  }
}

TEST_F(EventWindowCasesTest, TheEnergyIconIsGreyWithoutChargesAndMissingWithoutARecord) {
  jSprite icons;
  MakeSprite(icons, {{24, 24}, {24, 24}}, &calls_, &releases_);
  BuiltinIdTable& table = GetBuiltinIdTable();
  table.iconSprite = &icons;
  // The table knows skill 4200 only, with icon frame 1. Skill 4201 therefore has no icon even
  // though its message brings two charges.
  table.entries[0].skillId = 4200;
  table.entries[0].iconFrame = 1;
  CGUIStatic& icon = At(kEnergyBlastIcon);
  Charges(4201, 2, 50);
  Draw(icon);
  EXPECT_TRUE(DrawsOf(icons).empty()) << "no record";
  Charges(4200, 0, 50);
  Draw(icon);
  Charges(4200, 2, 50);
  Draw(icon);
  // The calls of both later draws are still in the record, since nothing was cleared between them:
  // first the grey icon with no charges, then the white one with two.
  const auto draws = DrawsOf(icons);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].first, 1);
  EXPECT_EQ(draws[0].second.colour, 0xFF969696u);
  EXPECT_EQ(draws[1].second.colour, 0xFFFFFFFFu);
}

TEST_F(EventWindowCasesTest, ChargeMarksFadeWithTheBlastAlpha) {
  // At creates the control with frame 0, yet frame 1 is expected below, so the mark does not
  // simply draw the frame it was made with.
  CGUIStatic& mark = At(kEnergyBlastSecondChargeMark, &frame_);
  Charges(4200, 2, 0);
  Draw(mark);
  auto draws = DrawsOf(frame_);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].first, 1);
  EXPECT_EQ(draws[0].second.colour, 0xFFFFFFFFu) << "below three charges the marks are opaque";
  // At three charges the pulse breathes; the marks take its value.
  Own().Skills().gaugePulses[2][0] = 0x80;
  calls_.clear();
  Draw(mark);
  draws = DrawsOf(frame_);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].second.colour, 0x80FFFFFFu);
}

TEST_F(EventWindowCasesTest, WhisperResultsPlaceTheirValuesAndReadTheNameWithinItsField) {
  WhisperResultRecord& r = Events().WhisperResult;
  // The whole field holds letters, so reading up to a terminator would run on into the values
  // behind it. The drawn name must end after 31 characters.
  r.name.fill(u'W');  // no terminator in the field
  r.valueA = 7;
  r.valueB = 99;
  r.valueC = 3;
  r.valueD = -2;
  // The two windows share their layout except for the x offset of value A, 165 in one and 160 in
  // the other.
  for (auto [id, ax] : {std::pair{70668u, 165}, {70675u, 160}}) {
    ClearDrawn();
    Draw(At(id));
    const auto drawn = Texts();
    // Name, value A, value C and value D make four texts in that order. Value B is set to 99, so
    // drawing it would show up as a fifth.
    ASSERT_EQ(drawn.size(), 4u) << id << ": value B is not shown";
    EXPECT_EQ(drawn[0].text, std::string(31, 'W'));
    EXPECT_EQ(drawn[1].text, "7");
    EXPECT_EQ(drawn[2].text, "3");
    EXPECT_EQ(drawn[3].text, "-2");
    const int32_t px = 100 + 20, py = 50 + 30;
    // Centred texts: the one-glyph values sit 4 pixels left of their point.
    EXPECT_EQ(drawn[1].x + 4, px + ax) << id;
    EXPECT_EQ(drawn[2].x + 4, px + 75);
    EXPECT_EQ(drawn[2].y, py + 55);
    EXPECT_EQ(drawn[1].colour, 0xFFA5FEE0u);
  }
}

TEST_F(EventWindowCasesTest, FbFramesOutsideTheirRangeAndResultMarksBeyondLoseDrawNothing) {
  struct Case {
    // Each control is tried at its last accepted frame and at the one after: 7 and 8 for the join
    // message, 3 and 4 for the result picture.
    uint32_t id;
    int32_t slot;
    int32_t frame;
    bool drawn;
  } cases[] = {{kFactionWarJoinMessage, 695, 7, true},
               {kFactionWarJoinMessage, 695, 8, false},
               {kFactionWarResultPicture, 701, 3, true},
               {kFactionWarResultPicture, 701, 4, false}};
  for (const Case& c : cases) {
    jSprite& slot = SpriteSlot(c.slot);
    // Nine frames, 0 to 8, exist in the slot, so the refused frames 8 and 4 do have a picture.
    // Only the control's own limit can keep them from being drawn.
    MakeSprite(slot, {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}},
               &calls_, &releases_);
    // Two cases share each id, so the control made for the first is found again and reused instead
    // of adding another with the same id.
    CGUIStatic* s = window_->GetStatic(c.id);
    if (s == nullptr) s = &At(c.id);
    s->frameIndex = static_cast<uint32_t>(c.frame);
    calls_.clear();
    Draw(*s);
    EXPECT_EQ(DrawsOf(slot).size(), c.drawn ? 1u : 0u) << c.id << " " << c.frame;
  }
}

TEST_F(EventWindowCasesTest, TheChaosWarMarkFollowsTheFrameIndex) {
  jSprite& win = SpriteSlot(705);
  jSprite& lose = SpriteSlot(706);
  MakeSprite(win, {{30, 30}}, &calls_, &releases_);
  MakeSprite(lose, {{30, 30}}, &calls_, &releases_);
  // Frame index 2 stands for neither result and draws nothing, 1 draws the lose picture and 0 the
  // win picture.
  CGUIStatic& mark = At(kChaosWarResultMark, nullptr, 2);
  Draw(mark);
  EXPECT_TRUE(calls_.empty());
  mark.frameIndex = 1;
  Draw(mark);
  ASSERT_EQ(DrawsOf(lose).size(), 1u);
  EXPECT_TRUE(DrawsOf(win).empty());
  // The x offset of 95 counts from the dialog's left edge and leaves out the control's own 20,
  // while the y does start from the control's 30 and adds 2.
  EXPECT_EQ(DrawsOf(lose)[0].second.x, 100 + 95);
  EXPECT_EQ(DrawsOf(lose)[0].second.y, 50 + 30 + 2);
  mark.frameIndex = 0;
  Draw(mark);
  // The lose picture's call is still recorded, so this looks at the win sprite alone.
  EXPECT_EQ(DrawsOf(win).size(), 1u);
}

TEST_F(EventWindowCasesTest, ThePanicHelpTakesItsVariantLineAndIsFlushed) {
  // Texts of different lengths tell the lines apart once drawn.
  StringTableFixture texts{{},
                           {{1015129, "a"}, {1015130, "bb"}, {1015131, "cccc"}, {1015132, "d"}}};
  CGUIStatic& help = At(kPanicFirstHelp);
  // Only the middle of the three lines depends on the variant. With glyphs 8 pixels wide, variant
  // 0 gives "cccc" at 32 pixels and variant 1 gives "bb" at 16.
  for (auto [variant, width] : {std::pair{0, 32}, {1, 16}}) {
    Events().PanicHelpVariant = static_cast<uint8_t>(variant);
    Redraw(help);
    EXPECT_TRUE(Texts().empty()) << "flushed";
    const auto lines = Quads(0xFFFFFFFFu);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[1].top - lines[0].top, 14.0f, 0.01f);
    EXPECT_NEAR(lines[1].width, static_cast<float>(width), 2.0f) << variant;
  }
}

TEST_F(EventWindowCasesTest, ThePanicAmountsUseTheFormatOfTheChannel) {
  StringTableFixture texts{
      {}, {{1015012, "Earn %s"}, {1130101, "Earned %s now"}, {1130050, "Cost %s"}}};
  // The first amount needs a thousands separator, the second does not. The two lines have
  // different colours, which is how the checks below tell them apart.
  Events().PanicAmounts = {1234, 5};
  CGUIStatic& amounts = At(kPanicEffectAmounts);
  Redraw(amounts);
  auto first = Quads(0xFFA5FB29u);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NEAR(first[0].width, 10 * 8.0f, 2.0f) << "Earn 1,234";
  const auto second = Quads(0xFFFFA601u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NEAR(second[0].top - first[0].top, 16.0f, 0.01f);
  EXPECT_NEAR(second[0].width, 6 * 8.0f, 2.0f) << "Cost 5";
  // With this partner code the first line changes from text 1015012 to 1130101, whose words also
  // follow the amount: 16 characters in place of 10.
  PartnerCode = "1012";
  Redraw(amounts);
  first = Quads(0xFFA5FB29u);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NEAR(first[0].width, 16 * 8.0f, 2.0f) << "Earned 1,234 now";
}

TEST_F(EventWindowCasesTest, ResultNumbersAndPlacedTextsLandAtTheirOffsets) {
  Events().FbResultNumbers = {12, 345};
  Events().ChaosWarResultNumbers = {6, 7};
  // Three controls are drawn without clearing in between, so the texts gather in draw order: two
  // faction war numbers, two chaos war numbers and the resurrection line.
  Draw(At(kFactionWarResultNote));
  Draw(At(kChaosWarResultNumbers));
  CGUIStatic& line = At(kYangyakResurrectionCount);
  line.SetTextNoResize(u"Rose");
  Draw(line);
  const auto drawn = Texts();
  ASSERT_EQ(drawn.size(), 5u);
  const int32_t px = 120, py = 80;
  EXPECT_EQ(drawn[0].text, "12");
  // The texts are centred, so half their width is added to the left edge to get back the anchor: 8
  // for "12", 12 for "345", 4 for a single digit and 16 for "Rose".
  EXPECT_EQ(drawn[0].x + 8, px);
  EXPECT_EQ(drawn[1].text, "345");
  EXPECT_EQ(drawn[1].x + 12, px + 135);
  EXPECT_EQ(drawn[2].x + 4, px + 60);
  EXPECT_EQ(drawn[2].y, py - 75);
  EXPECT_EQ(drawn[3].x + 4, px + 140);
  EXPECT_EQ(drawn[4].text, "Rose");
  EXPECT_EQ(drawn[4].x + 16, px - 20);
  EXPECT_EQ(drawn[4].y, py - 2);
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// Where the own texts land, by row: the offset from the control's point, the alignment (left 0,
// centred 1, right 2) and the colour. "AB" is 16 pixels wide.
TEST_F(EventWindowCasesTest, OwnTextsLandAtTheirRowsOffsets) {
  // One row for each control: the expected anchor is (120 + dx, 80 + dy), and align says which
  // part of the text stands on it.
  struct Case {
    uint32_t id;
    int32_t dx, dy;
    int align;
    uint32_t colour;
  } cases[] = {{70839, 0, 0, 1, 0xFFFFFFFFu},
               {70854, 0, 0, 0, 0xFFFFFFFFu},
               {70855, 0, 0, 2, 0xFFFFFFFFu},
               {70870, 0, 0, 0, 0xFFFFFFFFu},
               {70804, 0, 0, 1, 0xFF0096FFu},
               {70805, 0, 0, 1, 0xFFFFFFFFu},
               {70800, 0, 0, 0, 0xFFFFFFFFu},
               {kChaosWarResultFirstLeft, -30, -95, 1, 0xFFFFFFFFu},
               {kChaosWarResultSecondLeft, -35, -75, 1, 0xFFFFFFFFu},
               {kChaosWarResultRank, -20, -75, 1, 0xFFFFFFFFu},
               {70950, 0, -8, 1, 0xFFFFFFFFu},
               {70960, 0, 0, 1, 0xFFFFFFFFu},
               {kFactionWarResultSecondScores, 3, 5, 1, 0xFFFFFFFFu},
               {kFactionWarResultOutcome, 3, 4, 1, 0xFFFFC000u},
               {kFactionWarJoinTime, 1, 4, 1, 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    CGUIStatic& s = At(c.id);
    // The width of 200 must not move the text. Centred in it, "AB" would have its middle at 220,
    // but the centred rows expect 120 + dx, and the right-aligned row expects its right end at
    // 120.
    s.width = 200;
    s.SetTextNoResize(u"AB");
    Redraw(s);
    // The flushed rows reach the device, the others stay queued.
    float x = -1, y = -1;
    if (const auto queued = Texts(); !queued.empty()) {
      ASSERT_EQ(queued.size(), 1u) << c.id;
      x = static_cast<float>(queued[0].x);
      y = static_cast<float>(queued[0].y);
      EXPECT_EQ(queued[0].colour, c.colour) << c.id;
    } else {
      // A bold text is drawn twice, a pixel apart.
      const auto quads = Quads(c.colour);
      ASSERT_FALSE(quads.empty()) << c.id;
      x = quads[0].left;
      y = quads[0].top;
      // The leftmost copy gives the edge, because the copies share a top and their order after
      // sorting is open.
      for (const DrawnQuad& q : quads) x = std::min(x, q.left);
    }
    // Bold glyphs are a pixel wider: the bold "AB" is centred on 18 pixels.
    const float width = c.id == kFactionWarJoinTime ? 18.0f : 16.0f;
    // Adding this to the left edge gives the anchor whatever the alignment. For the bold join time
    // the edge is 112, and 112 + 9 = 121, which is 120 + 1.
    const float shift = c.align == 1 ? width / 2 : c.align == 2 ? width : 0.0f;
    EXPECT_NEAR(x + shift, 120 + c.dx, 1.0f) << c.id;
    EXPECT_NEAR(y, 80 + c.dy, 1.0f) << c.id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
