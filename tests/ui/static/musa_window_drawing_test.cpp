// The soul-warrior windows' own drawing: the unfolded soul list, the soul window's cells, texts
// and EXP bar, and the level-change effect over the icon.
#include "ui/static/musa_window_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "objects/musa_window.h"
#include "objects/objects_state.h"
#include "resources/resource_services.h"
#include "resources/ui_sprite_loaders.h"
#include "static_test_fixture.h"
#include "support/musa_effect_port_fake.h"
#include "ui/dialogs/musa_window_dialogs.h"

namespace vaelmoor::test {
namespace {

// Checks what the soul-warrior windows draw by setting the fields of the global g_MusaWindow and
// calling the drawing functions directly. Sprite draws land in the shared call list, which DrawsOf
// filters by sprite and IconDraws by soul, while the level effect's draws go to the fake effect
// port. The soul list and level effect tests use this fixture itself, and the soul window tests a
// derived one that adds the window and its statics. The window's state and the global sprite slots
// outlive a test, so both are reset round each one.
class MusaWindowDrawingTest : public StaticTest {
 protected:
  // Gives eight consecutive soul ids an icon sprite each, so that a recorded draw can be traced
  // back to its soul, and fills the global sprite slots the windows draw from with two frames
  // apiece.
  void SetUp() override {
    StaticTest::SetUp();
    ResetObjectsState();
    for (size_t i = 0; i < icons_.size(); ++i) {
      MakeSprite(icons_[i], {{32, 32}}, &calls_, &releases_);
      GetResourcesState().item_icons[8843801 + static_cast<int32_t>(i)].sprite = &icons_[i];
    }
    for (int32_t slot : kSlots)
      MakeSprite(GlobalSpriteTable()[slot], {{40, 20}, {40, 20}}, &calls_, &releases_);
  }
  // The icon table points at sprites inside this fixture, so it must be emptied before they are
  // destroyed. The global slots are cleared for the same reason: their images record into the
  // fixture's call list.
  void TearDown() override {
    for (int32_t slot : kSlots) GlobalSpriteTable()[slot].Clear();
    GetResourcesState().item_icons.clear();
    ResetObjectsState();
    StaticTest::TearDown();
  }
  static MusaWindow& M() { return g_MusaWindow; }
  const jSprite& Slot(int32_t slot) { return GlobalSpriteTable()[slot]; }
  // The icons drawn, as (soul index from 8843801, call), in drawing order.
  std::vector<std::pair<size_t, ImageDrawCall>> IconDraws() const {
    std::vector<std::pair<size_t, ImageDrawCall>> out;
    // A call belongs to a soul when its image is a frame of that soul's icon; calls of other
    // sprites are skipped. The index is the id less 8843801, so 8843803 comes back as 2.
    for (const ImageDrawCall& c : calls_)
      for (size_t i = 0; i < icons_.size(); ++i)
        if (FrameIn(icons_[i], c) >= 0) out.emplace_back(i, c);
    return out;
  }

  static constexpr int32_t kSlots[] = {492, 601, 608, 611, 374};
  std::array<jSprite, 8> icons_;
  MusaEffectPortFake effects_;
};

TEST_F(MusaWindowDrawingTest, TheSoulListDrawsItsEntriesBetweenTheArrowsAndPlacesTheButtons) {
  CGUIDialog& icon = Dialog(kSoulIconDialogId, 100, 50, 46, 200);
  CGUIStatic& list = Static(icon, kSoulList, 6, 75, nullptr);
  list.SetSize(34, 96);
  CGUIStatic& up = Static(icon, kSoulListUpButton, 41, 80, nullptr);
  CGUIStatic& down = Static(icon, kSoulListDownButton, 81, 80, nullptr);
  // Soul k lies in slot k, so a slot number and an icon index mean the same in the checks below.
  for (int32_t k = 0; k < 7; ++k) M().m_aSlot[static_cast<size_t>(k)] = {8843801 + k, 1, 0};
  // The entries are slot numbers, not positions in the list. Only the first m_nListCount of them
  // count, so the two trailing zeros must not be drawn.
  M().m_anListEntry = {5, 6, 0, 0, 0};
  M().m_nListCount = 3;
  // The target is a slot number as well: slot 6 is the second entry shown, and that one must come
  // out opaque.
  M().m_nTargetSlot = 6;
  ClearDrawn();
  MusaWindowDrawing::DrawSoulList(list);

  const auto backs = DrawsOf(Slot(492));
  ASSERT_EQ(backs.size(), 2u);
  EXPECT_EQ(backs[0].first, 0);
  EXPECT_EQ(backs[0].second.x, 104);
  EXPECT_EQ(backs[0].second.y, 50 + 75 - 20) << "the top arrow sits above the list";
  EXPECT_EQ(backs[0].second.colour, 0xB3FFFFFFu);
  EXPECT_EQ(backs[1].first, 1);
  // The bottom arrow follows the top arrow's y of 105, its 14 pixels and three rows of 32, which
  // makes 215. It moves with the number of entries, not with the static's height.
  EXPECT_EQ(backs[1].second.y, 105 + 14 + 3 * 32);
  const auto drawn = IconDraws();
  ASSERT_EQ(drawn.size(), 3u);
  const size_t souls[] = {5, 6, 0};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(drawn[i].first, souls[i]);
    EXPECT_EQ(drawn[i].second.x, 106);
    // Rows begin 14 pixels below the top arrow, at 119, and continue at 151 and 183.
    EXPECT_EQ(drawn[i].second.y, 119 + 32 * static_cast<int32_t>(i));
    EXPECT_EQ(drawn[i].second.colour, souls[i] == 6 ? 0xFFFFFFFFu : 0x96FFFFFFu)
        << "only the entry under the cursor is opaque";
  }
  // Drawing also moves the buttons. They were created at 41 and 81, so these values can only come
  // from the call. Positions are relative to the dialog, and the lower button lands on the list's
  // bottom edge, 75 + 96 = 171.
  EXPECT_EQ(up.x, 17);
  EXPECT_EQ(up.y, 63);
  EXPECT_EQ(down.x, 17);
  EXPECT_EQ(down.y, 75 + 96);
}

// Adds the soul window at 10, 20 with the grid and the statics that show the selected soul.
// DrawSoulWindow takes no arguments, so the dialog and its controls must exist before it is
// called.
class SoulWindowDrawingTest : public MusaWindowDrawingTest {
 protected:
  void SetUp() override {
    MusaWindowDrawingTest::SetUp();
    window_ = &Dialog(kSoulWindowDialogId, 10, 20, 600, 380);
    Static(*window_, kSoulSlotGrid, 84, 215, nullptr);
    // The statics are stacked 20 pixels apart by id, so each has a y of its own and the big icon
    // comes first, above the grid.
    for (uint32_t id : {kSoulBigIcon, kSoulName, kSoulLevel, kSoulCounter, kSoulWindowExpBar,
                        kSoulFaction, kSoulElement, kSoulTip})
      Static(*window_, id, 100, 100 + static_cast<int32_t>(id - kSoulBigIcon) * 20, nullptr);
  }
  // The screen corner of grid cell i.
  static std::pair<int32_t, int32_t> Cell(int32_t i) {
    // Cells run six to a row at a pitch of 38, starting 4 pixels inside the grid. Cell 7 is column
    // 1 of row 1, at 98 + 38 = 136 and 239 + 38 = 277.
    return {10 + 84 + 4 + 38 * (i % 6), 20 + 215 + 4 + 38 * (i / 6)};
  }
  // Returns the drawn width of the bar, or -1 unless exactly one was drawn. A bar of no width is
  // not drawn at all, so an empty bar also reads as -1.
  int32_t ExpBarWidth() {
    const auto bars = DrawsOf(Slot(611));
    return bars.size() == 1u ? bars[0].second.right : -1;
  }
  CGUIDialog* window_ = nullptr;
};

// Covers the grid with five usable slots, three souls, one of them equipped and another selected.
// Equipped and selected differ so that the mark and the frame cannot be taken for each other.
TEST_F(SoulWindowDrawingTest, LockedCellsEquippedMarkAndSelectionFrame) {
  M().m_nUsableSlots = 5;
  for (int32_t k = 0; k < 3; ++k) M().m_aSlot[static_cast<size_t>(k)] = {8843801 + k, 3, 0};
  M().m_aSlot[7] = {8843804, 3, 0};  // past the usable slots: drawn locked, not as a soul
  M().m_nEquippedSlot = 1;
  M().m_nSelectedSlot = 2;
  ClearDrawn();
  MusaWindowDrawing::DrawSoulWindow();

  const auto locked = DrawsOf(Slot(374));
  // Five usable and seven locked cells make up the whole grid of twelve, two rows of six.
  ASSERT_EQ(locked.size(), 7u) << "a character with 5 usable slots sees seven locked cells";
  // The first locked cell is number 5, right after the usable ones. Its picture starts one pixel
  // left of the cell, at 287.
  EXPECT_EQ(locked[0].second.x, Cell(5).first - 1);
  EXPECT_EQ(locked[0].second.y, Cell(5).second);
  const auto marks = DrawsOf(Slot(608));
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].second.x, Cell(1).first);
  EXPECT_EQ(marks[0].second.y, Cell(1).second + 18);
  const auto selection = DrawsOf(Slot(601));
  ASSERT_EQ(selection.size(), 1u);
  // The frame is larger than the icon, so it starts 7 pixels outside the cell on both axes.
  EXPECT_EQ(selection[0].second.x, Cell(2).first - 7);
  EXPECT_EQ(selection[0].second.y, Cell(2).second - 7);
  size_t gridIcons = 0;
  for (const auto& [soul, call] : IconDraws()) {
    EXPECT_NE(soul, 3u) << "the soul of locked slot 7 is not drawn";
    // The selected soul is also drawn as the big icon near the window's top, above the grid's
    // first row at 239. Counting from that row down leaves just the grid's three icons.
    if (call.y >= Cell(0).second) ++gridIcons;
  }
  EXPECT_EQ(gridIcons, 3u);
}

TEST_F(SoulWindowDrawingTest, TheSelectedSoulShowsItsLevelCounterAndBigIcon) {
  // Id 8843802 is icon index 1 while the slot is 0, so the check below would notice a slot number
  // used in place of the soul's id.
  M().m_aSlot[0] = {8843802, 9, 0};
  M().m_nSelectedSlot = 0;
  M().m_nSoulCounter = 41;
  ClearDrawn();
  MusaWindowDrawing::DrawSoulWindow();
  const std::vector<std::string> texts = TextStrings();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "9"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "41"), texts.end());
  const auto drawn = IconDraws();
  ASSERT_FALSE(drawn.empty());
  // The big icon is expected last, after the grid's own icon of the same soul.
  EXPECT_EQ(drawn.back().first, 1u);
  EXPECT_EQ(drawn.back().second.x, 10 + 100) << "the big icon sits at kSoulBigIcon";

  // Without a selection nothing of the soul is drawn.
  M().m_nSelectedSlot = -1;
  ClearDrawn();
  MusaWindowDrawing::DrawSoulWindow();
  EXPECT_TRUE(DrawsOf(Slot(611)).empty());
  const std::vector<std::string> none = TextStrings();
  EXPECT_EQ(std::find(none.begin(), none.end(), "41"), none.end());
}

TEST_F(SoulWindowDrawingTest, TheExpBarStaysWithin232Pixels) {
  struct Case {
    int32_t level;
    int32_t exp;
    int32_t width;
  };
  M().m_nSelectedSlot = 0;
  // The maximum comes from the window's own table, so the cases are fractions of it and need no
  // fixed number.
  const int32_t max3 = M().MaxExpOfLevel(3);
  ASSERT_GT(max3, 0);
  // Half the maximum gives half the bar, 116 of 232. Four times the maximum is held at the full
  // 232, the same as the maximum itself, and a negative amount draws no bar, which the helper
  // reports as -1.
  const Case cases[] = {{3, max3 / 2, 116}, {3, max3 * 4, 232}, {3, -max3, -1}, {3, max3, 232}};
  for (const Case& c : cases) {
    M().m_aSlot[0] = {8843801, c.level, c.exp};
    ClearDrawn();
    MusaWindowDrawing::DrawSoulWindow();
    EXPECT_EQ(ExpBarWidth(), c.width) << "exp " << c.exp;
  }
  EXPECT_EQ(SoulWindowExpBarWidth(5, 0), 0) << "a maximum of 0 gives 0 %";
  // The amount is scaled before it is limited, and 2000000000 times 232 is far beyond 32 bits. A
  // wrapped product could come out negative and give an empty bar instead of a full one.
  EXPECT_EQ(SoulWindowExpBarWidth(2000000000, 1), 232) << "no 32-bit overflow";
  EXPECT_EQ(SoulWindowExpBarWidth(-2000000000, 1), 0);
}

// These are plain functions of a number, so no fixture is needed. Elements 0 to 6 map to
// consecutive ids from 160610, and 7 falls outside and gives 0. A faction of -1 still has a text,
// whereas a tip of -1 gives 0.
TEST(SoulWindowTextsTest, FactionElementAndTipTextIds) {
  EXPECT_EQ(SoulFactionTextId(1), 1021101);
  EXPECT_EQ(SoulFactionTextId(2), 1021102);
  EXPECT_EQ(SoulFactionTextId(-1), 1010130);
  EXPECT_EQ(SoulElementTextId(0), 160610);
  EXPECT_EQ(SoulElementTextId(6), 160616);
  EXPECT_EQ(SoulElementTextId(7), 0);
  EXPECT_EQ(SoulTipTextId(6), 160600);
  EXPECT_EQ(SoulTipTextId(7), 1020089);
  EXPECT_EQ(SoulTipTextId(8), 0);
  EXPECT_EQ(SoulTipTextId(-1), 0);
}

TEST_F(MusaWindowDrawingTest, ALevelUpCirclesFourTintedGroupsRoundTheIcon) {
  // The entry 1 at the queue's front stands for a level-up and 2 for a level-down. The flag must
  // be set as well before anything is drawn.
  M().m_EffectQueue = {1};
  M().m_bEffectRunning = 1;
  M().m_fEffectTime = 0.0f;
  M().m_fEffectAngle = 0.0f;
  MusaWindowDrawing::DrawLevelEffect(200, 300);
  ASSERT_EQ(effects_.draws.size(), 4u);
  // r = -100: k = 0 straight above the icon, k = 1 to its right.
  EXPECT_EQ(effects_.draws[0].rgb, 0xFF0000u);
  EXPECT_EQ(effects_.draws[0].x, 200 + 24);
  // The radius is the time less 100, so time 0 puts group 0 a hundred pixels above; the 24 moves
  // from the icon's corner to its centre.
  EXPECT_EQ(effects_.draws[0].y, 300 - 100 + 24);
  EXPECT_EQ(effects_.draws[1].rgb, 0x00AAFFu);
  EXPECT_EQ(effects_.draws[1].x, 200 + 100 + 24);
  EXPECT_EQ(effects_.draws[2].rgb, 0xFFFF00u);
  EXPECT_EQ(effects_.draws[3].rgb, 0x00FF00u);

  // Late in the effect the groups close in on the centre (t capped at 103: r = 3).
  effects_.draws.clear();
  M().m_fEffectTime = 120.0f;
  MusaWindowDrawing::DrawLevelEffect(200, 300);
  ASSERT_EQ(effects_.draws.size(), 4u);
  // With time held at 103 the radius is +3, so group 0 has passed the centre and lies 3 pixels
  // below it, at 327.
  EXPECT_EQ(effects_.draws[0].y, 300 + 3 + 24);
}

// The ten draws share the time as their fall, plus a small offset of 1 to 10 each. That is why the
// heights are checked as a range, here 355 to 364, and not one by one.
TEST_F(MusaWindowDrawingTest, ALevelDownFallsTenTimesAndNothingDrawsWithoutAnEffect) {
  M().m_EffectQueue = {2};
  M().m_bEffectRunning = 1;
  M().m_fEffectTime = 30.0f;
  // With no spread the sideways offset vanishes, so each draw must keep the icon's centre x of
  // 224.
  M().m_fEffectSpread = 0.0f;
  MusaWindowDrawing::DrawLevelEffect(200, 300);
  ASSERT_EQ(effects_.draws.size(), 10u);
  for (const auto& d : effects_.draws) {
    EXPECT_EQ(d.x, 200 + 24) << "no spread yet";
    EXPECT_GE(d.y, 300 + 30 + 1 + 24);
    EXPECT_LE(d.y, 300 + 30 + 10 + 24);
  }
  effects_.draws.clear();
  // The two conditions are tried one at a time: first a queued effect that is not running, then a
  // running flag with an empty queue, where there is no front entry to read.
  M().m_bEffectRunning = 0;
  MusaWindowDrawing::DrawLevelEffect(200, 300);
  M().m_bEffectRunning = 1;
  M().m_EffectQueue.clear();
  MusaWindowDrawing::DrawLevelEffect(200, 300);
  EXPECT_TRUE(effects_.draws.empty());
}

}  // namespace
}  // namespace vaelmoor::test
