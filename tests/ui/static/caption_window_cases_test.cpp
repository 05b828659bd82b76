// The caption window's statics by the active caption record: layouts, the process state text,
// the warning label, the use count and the hover help.
#include "ui/static/caption_window_cases.h"

#include "field/field_state.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "resources/ui_sprite_loaders.h"
#include "state/own_pockets.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

class CaptionWindowTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    window_ = &Dialog(kCaptionsDialogId, 100, 50, 260, 240);
    // The ids from the title to the help line are consecutive, and each static gets its own y, 10
    // pixels per id, so a text drawn at another control's place is noticed.
    for (uint32_t id = kCaptionsTitle; id <= kCaptionsHelpLine; ++id) {
      CGUIStatic& s =
          Static(*window_, id, 20, 10 * static_cast<int32_t>(id - kCaptionsCell7), nullptr);
      s.SetTextNoResize(id == kCaptionsTitle ? u"head" : u"line");
    }
    for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell3; ++id) {
      CGUISlot* slot = nullptr;
      ASSERT_TRUE(window_->AddSlot(id, 0, 0, 0, 34, 34, 0, &slot));
    }
    // All 87 caption records start inactive; a test turns one on with Activate.
    for (uint32_t id = 500001; id <= 500087; ++id) CaptionEntryList.push_back({id, 0});
  }
  void TearDown() override {
    CaptionEntryList.clear();
    ResultTexts = {};
    StaticTest::TearDown();
  }
  // Clears the flag of the other entries as it sets the one asked for, so at most one record is
  // active however often a test switches.
  void Activate(uint32_t record) {
    for (CaptionEntry& e : CaptionEntryList) e.active = e.id == record ? 1 : 0;
  }
  CGUIStatic& S(uint32_t id) { return *window_->GetStatic(id); }
  std::vector<QueuedText> DrawOnly(uint32_t id) {
    ClearDrawn();
    EXPECT_TRUE(Draw(S(id)));
    return Texts();
  }
  void Fill(uint32_t slot, bool filled) {
    window_->GetSlot(slot)->SetContent(filled ? 1000 : -1, filled ? 1 : -1, filled ? 3 : -1);
  }
  CGUIDialog* window_ = nullptr;
  // The ids in the first list read back as "T" and the id, such as "T1010016"; the second list
  // gives real format strings for the texts that take numbers.
  StringTableFixture strings_{{1010016, 1010017, 1010018, 1074408, 1074409},
                              {{1072001, "value %d"}, {1140376, "%d of %d"}}};
};

TEST_F(CaptionWindowTest, WithoutAnActiveRecordOnlyTheHeadLineDrawsLeftAligned) {
  const auto head = DrawOnly(kCaptionsTitle);
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0].text, "head");
  EXPECT_EQ(head[0].x, 100 + 20);
  EXPECT_EQ(head[0].y, 50 + 10 + 2);
  // The title is left out of this loop, as it is the one line that draws without an active record.
  for (uint32_t id = kCaptionsText1; id <= kCaptionsHelpLine; ++id)
    EXPECT_TRUE(DrawOnly(id).empty()) << id;
  // An active id outside the caption records draws nothing either.
  CaptionEntryList.push_back({600000, 1});
  EXPECT_TRUE(DrawOnly(kCaptionsText1).empty());
}

TEST_F(CaptionWindowTest, EachGroupDrawsItsColumnsAtItsOffsetsAndScale) {
  struct Case {
    uint32_t record;
    uint32_t control;
    int32_t dy;  // from the control's y; -1000 draws nothing
    float scale;
  } cases[] = {{500003, kCaptionsText1, 2, 1.0f},        {500003, kCaptionsHelpLine, 0, 1.0f},
               {500003, kCaptionsText2, -1000, 1.0f},    {500003, kCaptionsText4, -1000, 1.0f},
               {500004, kCaptionsText1, 3, 0.9f},        {500005, kCaptionsText2, 5, 1.0f},
               {500013, kCaptionsText3, -15, 1.0f},      {500013, kCaptionsHelpLine, 3, 1.0f},
               {500043, kCaptionsText4, 0, 1.0f},        {500034, kCaptionsText1, -1000, 1.0f},
               {500062, kCaptionsHelpLine, -1000, 1.0f}, {500065, kCaptionsText2, -1000, 1.0f}};
  for (const Case& c : cases) {
    // The statics keep the same texts and places throughout, so the active record alone decides
    // whether a control draws, at which offset and at which scale.
    Activate(c.record);
    const auto drawn = DrawOnly(c.control);
    if (c.dy == -1000) {
      EXPECT_TRUE(drawn.empty()) << c.record << " " << c.control;
      continue;
    }
    ASSERT_EQ(drawn.size(), 1u) << c.record << " " << c.control;
    EXPECT_EQ(drawn[0].text, "line");
    // The control's y is relative to the window, so the window's 50 is added. For record 500013
    // the offset of -15 puts the text above its control.
    EXPECT_EQ(drawn[0].y, 50 + S(c.control).y + c.dy) << c.record << " " << c.control;
    EXPECT_FLOAT_EQ(drawn[0].scale, c.scale);
  }
}

TEST_F(CaptionWindowTest, TheProcessStateChoosesTheLastTextOfRecord500002) {
  Activate(500002);
  struct Case {
    int32_t state;
    const char* text;
  } cases[] = {{0, "T1010016"}, {1, "T1010017"}, {2, "value 37"}, {3, "T1010018"}, {4, nullptr}};
  // The register value shows up in state 2 only, through the "value %d" format; the other states
  // have fixed texts, and state 4, past the last known one, draws nothing.
  Own().registers.registerValue = 37;
  for (const Case& c : cases) {
    Own().registers.registerResult = c.state;
    const auto drawn = DrawOnly(kCaptionsHelpLine);
    if (c.text == nullptr) {
      EXPECT_TRUE(drawn.empty());
      continue;
    }
    ASSERT_EQ(drawn.size(), 1u) << c.state;
    EXPECT_EQ(drawn[0].text, c.text);
  }
}

TEST_F(CaptionWindowTest, TheSecondLabelOf500015WarnsWhileTheMiddleSlotIsEmpty) {
  Activate(500015);
  struct Case {
    bool first, second, third;
    // Red needs the first and third slots filled and the middle one empty. With either outer slot
    // empty the label stays white, and in all four cases it is still drawn.
    uint32_t colour;
  } cases[] = {{true, false, true, 0xFFFF0000u},
               {true, true, true, 0xFFFFFFFFu},
               {false, false, true, 0xFFFFFFFFu},
               {true, false, false, 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    Fill(kCaptionsCell1, c.first);
    Fill(kCaptionsCell2, c.second);
    Fill(kCaptionsCell3, c.third);
    const auto drawn = DrawOnly(kCaptionsText2);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].colour, c.colour) << c.first << c.second << c.third;
  }
}

TEST_F(CaptionWindowTest, TheUseCountIsShownAgainstItsLimitWithTheSlotPicture) {
  jSprite& slot_art = SpriteSlot(512);
  MakeSprite(slot_art, {{4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}},
             &calls_, &releases_);
  Activate(500069);
  // The record supplies the 12; the limit of 500 comes from the drawing code and fills the second
  // number of "%d of %d".
  ResultTexts.duelConfirmValue = 12;
  const auto drawn = DrawOnly(kCaptionsText2);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "12 of 500");
  EXPECT_EQ(drawn[0].y, 50 + S(kCaptionsText2).y);
  const auto art = DrawsOf(slot_art);
  ASSERT_EQ(art.size(), 1u);
  // Frame 8 is the last of the nine made above, so the sprite needs all of them. The picture lies
  // 159 below the window's top, while the text stays at its control's own y.
  EXPECT_EQ(art[0].first, 8);
  EXPECT_EQ(art[0].second.x, 100 + 20);
  EXPECT_EQ(art[0].second.y, 50 + 159);
}

TEST_F(CaptionWindowTest, TheHoverHelpOf500044ShowsInsideItsAreasOnly) {
  Activate(500044);
  // The title is emptied because its head line would otherwise leave quads of its own, and the
  // check below takes quads to mean that the help is shown.
  S(kCaptionsTitle).SetTextNoResize(u"");
  struct Case {
    // Points are given relative to the window at 100, 50. The help has two separate areas: 19, 168
    // and 150, 180 lie inside them, while 106, 170 falls between, 236, 180 lies to the right and
    // 50, 190 below.
    int32_t mx, my;
    bool shown;
  } cases[] = {{100 + 19, 50 + 168, true},
               {100 + 106, 50 + 170, false},
               {100 + 150, 50 + 180, true},
               {100 + 236, 50 + 180, false},
               {100 + 50, 50 + 190, false}};
  for (const Case& c : cases) {
    GuiMouse.x = c.mx;
    GuiMouse.y = c.my;
    textDevice_.quads.clear();
    ClearDrawn();
    textDevice_.quads.clear();
    Draw(S(kCaptionsTitle));
    EXPECT_EQ(!textDevice_.quads.empty(), c.shown) << c.mx << "," << c.my;
    if (c.shown && !textDevice_.quads.empty()) {
      // Starts far below any screen position, so the first quad replaces it and the loop ends with
      // the topmost glyph.
      int32_t top = 1 << 30;
      for (const QuadCall& q : textDevice_.quads)
        top = std::min(top, static_cast<int32_t>(q.v[0].y));
      // The 8 pixels allow for glyph quads that begin a little above the line's nominal position.
      EXPECT_GE(top, c.my + 50 - 8) << "the help lies 50 px below the mouse";
    }
  }
}

}  // namespace
}  // namespace vaelmoor::test
