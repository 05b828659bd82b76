// The event choice window's notices and the smaller dialogs' texts.
#include "ui/static/event_choice_notice_texts.h"
#include "gui/alliance_battle_ids.h"
#include "gui/event_notice_ids.h"
#include "ui/dialogs/guild_dialogs.h"

#include "gui/parcel_search_ids.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"

namespace vaelmoor::test {
namespace {

// Draws single controls of the event choice window and compares the queued texts with their
// expected place, colour and wording. Drawn puts a control at (20, 30) in a window at (100, 50),
// so offsets are measured from the point (120, 80). Notices take their wording from the string
// table, whose entries read as T plus the id, while other controls show the text passed in.
// Controls that flush their own text leave the queue empty and are checked through the text
// device's quads instead.
class EventChoiceNoticeTextsTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    window_ = &Dialog(kEventChoiceDialogId, 100, 50, 400, 400);
  }
  std::vector<QueuedText> Drawn(uint32_t id, const char16_t* own = nullptr) {
    CGUIStatic& s = Static(*window_, id, 20, 30, nullptr);
    s.width = 200;
    // With a null text the control keeps its empty one, which serves both the table notices and
    // the checks that an empty control draws nothing.
    if (own != nullptr) s.SetTextNoResize(own);
    ClearDrawn();
    Draw(s);
    return Texts();
  }
  CGUIDialog* window_ = nullptr;
  StringTableFixture texts_{{1140267, 1042027, 300110, 1140272, 1140268, 300115, 1140101, 1140265,
                             1072007, 1140013, 1140014, 1111034, 1065090, 1065014}};
};

TEST_F(EventChoiceNoticeTextsTest, TheLineAndBlockFormsStandInTheirPlaceAndColour) {
  // Both forms start 2 pixels below the control's point; the line form also starts 2 pixels to its
  // left (118), the block form exactly on it (120).
  struct Case {
    uint32_t id;
    const char* text;
    int32_t x, y;
    uint32_t colour;
  } cases[] = {
      {49164, "T1140267", 118, 82, 0xFF00FF00u}, {49236, "T300110", 118, 82, 0xFF00FF00u},
      {49271, "T1140272", 118, 82, 0xFF00FF00u}, {49172, "T1140268", 120, 82, 0xFFFFFFFFu},
      {49166, "T1140101", 120, 82, 0xFF00FF00u}, {49245, "T1072007", 120, 82, 0xFFFF0000u}};
  for (const Case& c : cases) {
    const auto drawn = Drawn(c.id);
    ASSERT_EQ(drawn.size(), 1u) << c.id;
    EXPECT_EQ(drawn[0].text, c.text);
    EXPECT_EQ(drawn[0].x, c.x) << c.id;
    EXPECT_EQ(drawn[0].y, c.y) << c.id;
    EXPECT_EQ(drawn[0].colour, c.colour) << c.id;
  }
}

TEST_F(EventChoiceNoticeTextsTest, TheThreeBlocksOfOneStaticStartAtTheirOwnDepths) {
  const auto drawn = Drawn(49225);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].text, "T1140013");
  EXPECT_EQ(drawn[1].text, "T1140014");
  EXPECT_EQ(drawn[2].text, "T1111034");
  // Measured from 80, the blocks start at depths 2, 33 and 63.
  EXPECT_EQ(drawn[0].y, 82);
  EXPECT_EQ(drawn[1].y, 113);
  EXPECT_EQ(drawn[2].y, 143);
}

TEST_F(EventChoiceNoticeTextsTest, TheGuideTextsLeaveTheFontAloneWhenEmpty) {
  EXPECT_TRUE(Drawn(kChainEffectGuideLine1).empty());
  const auto drawn = Drawn(kChainEffectGuideLine3, u"Chain");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "Chain");
  EXPECT_EQ(drawn[0].x, 120);
  EXPECT_EQ(drawn[0].y, 80);
}

TEST_F(EventChoiceNoticeTextsTest, TheHellLinesDrawFarRightEachAtItsOwnDepth) {
  const int32_t depths[] = {46, 73, 84, 110, 122};
  for (uint32_t k = 0; k < 5; ++k) {
    // Adding k relies on the five ids being consecutive.
    const auto drawn = Drawn(kHellDungeonText1 + k, u"Hot");
    ASSERT_EQ(drawn.size(), 1u) << k;
    // A character is 8 pixels wide, so "Hot" takes 24 and starts 12 left of the centre at 430, at
    // 418.
    EXPECT_EQ(drawn[0].x, 120 + 310 - 12) << "centred";
    EXPECT_EQ(drawn[0].y, 80 + depths[k]);
  }
  EXPECT_TRUE(Drawn(kHellDungeonText2).empty());
}

TEST_F(EventChoiceNoticeTextsTest, TheBattleNoticesAndTheFollowingTextFlushThemselves) {
  // The spelled-out list type converts the constants to uint32_t; a bare braced list would need
  // them to share one type already.
  for (uint32_t id : std::initializer_list<uint32_t>{kBattleRequestPicture, kAllServerBattlePicture,
                                                     kFollowingLabel}) {
    textDevice_.quads.clear();
    const auto queued = Drawn(id, u"Follow");
    EXPECT_TRUE(queued.empty()) << id;
    ASSERT_FALSE(textDevice_.quads.empty()) << id;
  }
  // The loop's last control left its quads behind, and quads[0] below must come from the battle
  // picture.
  textDevice_.quads.clear();
  Drawn(kBattleRequestPicture);
  ASSERT_FALSE(textDevice_.quads.empty());
  // 105 left of 120 is 15, so a limit of 20 leaves a little room for the glyph's own edge.
  EXPECT_LT(textDevice_.quads[0].v[0].x, 20.0f) << "105 px left of P";
}

TEST_F(EventChoiceNoticeTextsTest, TheRelationTextWrapsAtTheControlsWidth) {
  const auto drawn = Drawn(kGuildRelationPrompt, u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA BB");
  ASSERT_EQ(drawn.size(), 2u) << "a 264-pixel text on a 200-pixel control";
  // Without this check a height of 0 would let two lines drawn on top of each other pass the next
  // comparison.
  EXPECT_GT(Renderer().GetFontHeight(), 0);
  EXPECT_EQ(drawn[1].y - drawn[0].y, Renderer().GetFontHeight());
}

}  // namespace
}  // namespace vaelmoor::test
