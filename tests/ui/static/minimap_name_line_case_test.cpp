// The minimap's map name line: the name, the map kind's label and their placement.
#include "ui/static/minimap_name_line_case.h"

#include "../../tables/record_file_writer.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/startup_data.h"
#include "gui/minimap_ids.h"
#include "platform/wide_text.h"
#include "stage/stage_state.h"
#include "static_test_fixture.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"

namespace vaelmoor::test {
namespace {

// These tests write a small map table to disk, load it through MapTbl and check the texts the name
// line queues. A theme and stage pair selects the map row that supplies the name, while
// theme_values, indexed by theme, selects the label beside it. DrawnAt sets the pair, clears
// earlier draws and returns the new texts, name first when both are present.
TB_MAP Map(uint32_t id, uint32_t stage) {
  TB_MAP m{};
  m.nID = id;
  m.subMapId = stage;
  return m;
}

class MinimapNameLineTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    {
      ScratchDir scratch;
      MapTbl probe;
      RecordFileWriter<TB_MAP> writer(MapTbl::TextCells::kPositions);
      const TB_MAP town = Map(3, 1), wide = Map(4, 0), unnamed = Map(6, 0), cave = Map(5, 0),
                   far = Map(70000, 0);
      writer.Add(town, {{8, "Town"}});
      writer.Add(cave, {{8, "Cave"}});
      writer.Add(far, {{8, "Cave"}});
      writer.Add(wide, {{8, std::string(19, 'w')}});  // 152 px
      writer.Add(unnamed, {});
      writer.Write(Utf16ToUtf8(probe.FileName()));
      g_pMapTbl = std::make_unique<MapTbl>();
      ASSERT_TRUE(g_pMapTbl->Load());
    }
    // Zero is itself a kind with a label, so themes not set below still have one.
    GetGameDataState().theme_values.assign(kThemeNumberCount, 0);
    GetGameDataState().theme_values[3] = 1;
    GetGameDataState().theme_values[4] = 6;
    GetGameDataState().theme_values[5] = 9;
    // The control lands at x 100 + 89 = 189 and y 10 + 12 = 22.
    line_ = &Static(Dialog(kMinimapDialogId, 100, 10, 200, 40), kMinimapNameLine, 89, 12, nullptr);
  }
  void TearDown() override {
    g_pMapTbl.reset();
    ResetGameDataState();
    GetStageState().CurrentTheme = 0;
    GetStageState().CurrentStage = 0;
    StaticTest::TearDown();
  }
  std::vector<QueuedText> DrawnAt(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
    ClearDrawn();
    Draw(*line_);
    return Texts();
  }

  CGUIStatic* line_ = nullptr;
  StringTableFixture texts_{{1015142, 1015148, 1015147}};
};

// P.x is 189; the glyphs are 8 px wide, so the label "T1015142" is 64 px.
TEST_F(MinimapNameLineTest, TheNameAndItsKindSitCentredOnTheControlFourPixelsApart) {
  const auto drawn = DrawnAt(3, 1);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].text, "Town");
  EXPECT_EQ(drawn[0].colour, 0xFFFFFF9Bu);
  // This gives 139, so the name covers 139 to 171 and the label starts at 175, four pixels on.
  EXPECT_EQ(drawn[0].x, 189 - (32 + 2) - 16);  // centred on x - (lw / 2 + 2)
  EXPECT_EQ(drawn[0].y, 22);
  EXPECT_EQ(drawn[1].text, "T1015142");
  EXPECT_EQ(drawn[1].colour, 0xFFFF0000u);
  EXPECT_EQ(drawn[1].x, 189 + 16 + 2 - 32);  // centred on x + nw / 2 + 2
}

TEST_F(MinimapNameLineTest, ANameWiderThan110PixelsMovesThePairLeftByTheExcess) {
  const auto drawn = DrawnAt(4, 0);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].text, "T1015148");
  EXPECT_EQ(drawn[1].colour, 0xFF00FF00u);
  // The shift is -42, moving the centre from 189 to 147. The name then covers 37 to 189 and the
  // label starts at 193, keeping the gap of four.
  const int32_t shift = 110 - 152;
  EXPECT_EQ(drawn[0].x, 189 + shift - 34 - 76);
  EXPECT_EQ(drawn[1].x, 189 + shift + 76 + 2 - 32);
}

TEST_F(MinimapNameLineTest, AKindOutsideTheLabelsOrAThemeOutsideTheTableShowsTheNameAlone) {
  // Theme 5 has kind 9; 70000 lies past the kind table and must not read as kind 0.
  for (int32_t theme : {5, 70000}) {
    const auto drawn = DrawnAt(theme, 0);
    ASSERT_EQ(drawn.size(), 1u) << theme;
    EXPECT_EQ(drawn[0].text, "Cave");
    // A missing label counts as zero width, but the 2 px half gap remains, giving 171.
    EXPECT_EQ(drawn[0].x, 189 - 2 - 16) << theme;  // centred 2 px left of P.x
  }
}

TEST_F(MinimapNameLineTest, NothingBeforeAMapAndNoPlaceholderForAMapWithoutName) {
  EXPECT_TRUE(DrawnAt(-1, -1).empty());
  GetGameDataState().theme_values[6] = 0;
  const auto drawn = DrawnAt(6, 0);
  // Kind 0 has a label, so the single text is that label and the empty name adds none.
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "T1015147");
  EXPECT_EQ(drawn[0].colour, 0xFFC8C8C8u);
}

}  // namespace
}  // namespace vaelmoor::test
