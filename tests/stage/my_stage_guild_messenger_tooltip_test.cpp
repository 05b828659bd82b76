// The guild messenger window's tooltip: the cell rectangles, the cell's item lines and the
// guild name line.

#include <gtest/gtest.h>

#include <time.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../resources/text_test_support.h"
#include "core/app_globals.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"
#include "net/messenger_server.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "stage/guild_messenger_cells.h"
#include "stage/my_stage.h"
#include "stage/my_stage_overlays_data.h"
#include "stage_test_fixture.h"

namespace vaelmoor::test {
namespace {

// The expected values pin both edges of each cell. Cells are 36 pixels apart and 34 wide, both
// ends included: cell 0 covers x 252 to 285, 286 and 287 are gap, and cell 1 starts at 288. Rows
// run from 282 to 315, so 281 and 316 miss. A miss is -1, because 0 is a valid cell.
TEST(GuildMessengerCellsTest, FiveCellsOf34PixelsWithGapsAndTheNameRegion) {
  struct Case {
    int32_t x, y, cell;
  } cases[] = {
      {252, 282, 0}, {285, 315, 0},  {286, 290, -1}, {287, 290, -1}, {288, 290, 1},
      {321, 290, 1}, {322, 290, -1}, {324, 290, 2},  {360, 290, 3},  {396, 282, 4},
      {429, 315, 4}, {430, 290, -1}, {251, 290, -1}, {260, 281, -1}, {260, 316, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GuildMessengerCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
  // The name region is also closed on both ends: (24, 88) and (127, 237) are its corners and still
  // count, while one pixel further out on any side does not.
  struct Region {
    int32_t x, y;
    bool in;
  } region[] = {{24, 88, true},    {127, 237, true}, {23, 100, false},
                {128, 100, false}, {50, 87, false},  {50, 238, false}};
  for (const Region& r : region) EXPECT_EQ(InGuildNameRegion(r.x, r.y), r.in) << r.x << "," << r.y;
}

// The record is filled by raw byte offset instead of through a struct, so the test fixes the
// layout itself: cells start at byte 92, 48 bytes apart, with the sender at 0, the item id at 20
// and the time at 24.
TEST(GuildMessengerCellsTest, CellsAndTheGuildNameAreReadFromTheInformationRecord) {
  std::array<uint8_t, kGuildInfoRecordSize> record{};
  for (int32_t i = 0; i < kGuildMessengerCellCount; ++i) {
    uint8_t* cell = record.data() + 92 + 48 * i;
    cell[0] = static_cast<uint8_t>('a' + i);
    cell[20] = static_cast<uint8_t>(10 + i);
    cell[24] = static_cast<uint8_t>(20 + i);
    // This is the highest byte of the little-endian time, so cell 0 must read 0x01000000 + 20. A
    // reader that took only the low bytes would fail here.
    cell[27] = 0x01;
  }
  for (int32_t i = 0; i < kGuildMessengerCellCount; ++i) {
    const GuildMessengerCell cell = ReadGuildMessengerCell(record, i);
    EXPECT_EQ(GuildMessengerSender(cell), std::u16string(1, static_cast<char16_t>(u'a' + i)));
    EXPECT_EQ(cell.itemId, static_cast<uint32_t>(10 + i));
    EXPECT_EQ(cell.time, 0x01000000u + static_cast<uint32_t>(20 + i));
  }
  EXPECT_EQ(ReadGuildMessengerCell(record, 5).itemId, 0u) << "past the five cells: empty";
  // A full 20-byte name has no terminator; the name stops at the cells' start all the same.
  std::memset(record.data() + 28, 'G', 20);
  EXPECT_EQ(ReadGuildInfoName(record), std::string(20, 'G'));
  // The item id follows the name and has no zero byte, so a read that ran past the 20 name bytes
  // would add letters to the result instead of stopping by luck.
  GuildMessengerCell full{};
  std::memset(full.senderName, 'S', sizeof(full.senderName));
  full.itemId = 0x41414141u;
  EXPECT_EQ(GuildMessengerSender(full), std::u16string(20, u'S'));
}

constexpr int32_t kItem = 8850500;

class GuildMessengerTooltipTest : public StageTest {
 protected:
  // Builds what the tooltip reads: a text renderer that records its quads, one item in section 6
  // and the window at (100, 100). The base fixture comes first because the tests draw with its
  // stage.
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    GUIManager.dialogList.RemoveAll();
    renderer_ = UseTestTextRenderer(text_device_);
    ASSERT_NE(renderer_, nullptr);
    ItemFileWriter file;
    file.Add(ItemRecordWriter(6, kItem, u"Sword"), 6);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    ASSERT_EQ(GetItemDatabase().Section<6>().count(), 1u);
    // The item's text field, the last of section 6.
    const ItemSectionLayout& layout = GetItemSectionLayout(6);
    uint8_t* desc = GetItemDatabase().Section<6>()[0].bytes + layout.memoryOffset[18];
    ASSERT_EQ(layout.width[18], 512);
    const std::u16string text = u"Sharp edge";
    // Only the low byte of each 16-bit unit is written. That is enough for ASCII text in a field
    // that is otherwise zero; other characters would need the high byte too.
    for (size_t i = 0; i < text.size(); ++i) desc[2 * i] = static_cast<uint8_t>(text[i]);
    window_ = &Dialog(kGuildMessengerDialogId, 100, 100);
  }
  // The dialog list, the renderer pointer, the guild record, the game data and the mouse position
  // are process-wide, so they are put back for later tests. The list and the renderer pointer are
  // cleared while the fixture's members, to which they point, still exist.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    GetGuiServices().textRenderer = nullptr;
    DefaultGuildInfoRecord(GetMessengerServer().guildInfo);
    ResetGameDataState();
    MouseX = 0;
    MouseY = 0;
    ResetGuiState();
    StageTest::TearDown();
  }
  CGUIDialog& Dialog(uint32_t id, int32_t x, int32_t y) {
    CGUIDialog& dialog = dialogs_.Add(id, true, 460, 360);
    dialog.x = x;
    dialog.y = y;
    dialog.Refresh();
    return dialog;
  }
  // Writes one cell straight into the messenger server's record. The cell is zeroed first, which
  // also ends the name, so a sender must stay under 20 characters: a longer one would run into the
  // item id that is written next.
  static void SetCell(int32_t index, const char* sender, uint32_t item, uint32_t time) {
    uint8_t* cell = GetMessengerServer().guildInfo.data() + 92 + 48 * index;
    std::memset(cell, 0, 48);
    std::memcpy(cell, sender, std::strlen(sender));
    std::memcpy(cell + 20, &item, 4);
    std::memcpy(cell + 24, &time, 4);
  }
  // Takes window coordinates and sets the screen position: with the window at (100, 100),
  // Hover(330, 300) puts the cursor at (430, 400).
  void Hover(int32_t x, int32_t y) {
    MouseX = window_->x + x;
    MouseY = window_->y + y;
  }
  // The text lines drawn (outline quads left out), one entry per change of colour.
  struct Line {
    uint32_t colour;
    float left, top, width, height;
  };
  // Folds the recorded quads into lines by colour and keeps the position and size of the first
  // quad in each run. Two neighbouring lines of one colour would merge into one, so the tests
  // depend on adjacent lines having different colours.
  std::vector<Line> Lines() const {
    std::vector<Line> out;
    for (const QuadCall& q : text_device_.quads) {
      if (q.colour == kOutline) continue;
      const float w = q.v[1].x - q.v[0].x, h = q.v[2].y - q.v[0].y;
      if (!out.empty() && out.back().colour == q.colour) continue;
      // Quads sit half a pixel up and left of the pixel grid.
      out.push_back({q.colour, q.v[0].x + 0.5f, q.v[0].y + 0.5f, w, h});
    }
    return out;
  }
  static constexpr uint32_t kOutline = 0xFF000000u;
  // Ids in the first list read back as "T" and the number, such as T1074568. The pairs carry real
  // format strings, because the code under test fills them in.
  StringTableFixture texts_{{1074568, 1051030}, {{1074016, "%d/%d %d:%d"}, {1074039, "Guild %s"}}};
  RecordingTextDevice text_device_;
  std::unique_ptr<CTextRenderer> renderer_;
  TestDialogs dialogs_;
  CGUIDialog* window_ = nullptr;
};

// The cursor at x 330 lies in cell 2, which starts at 324. The expected order is item name, item
// text, time, string 1074568 and sender, each recognised by its colour and then by its width.
TEST_F(GuildMessengerTooltipTest, ACellWithAnItemShowsItsLinesInOrderBelowTheCursor) {
  const uint32_t when = 1700000000u;
  SetCell(2, "Bora", kItem, when);
  Hover(330, 300);
  DrawGuildMessengerTooltip(*stage_);
  time_t t = when;
  tm local{};
  // The expected text goes through the local time zone as well, so the test does not depend on
  // where it runs. The month counts from 0 in tm, hence the + 1.
  localtime_r(&t, &local);
  const std::u16string time_text =
      FormatW(u"%d/%d %d:%d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  const std::vector<Line> lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  const uint32_t colours[] = {0xFF54B1FFu, 0xFF64FF64u, 0xFFFFFF00u, 0xFFFF9696u, 0xFFFFFFFFu};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[i].colour, colours[i]) << i;
  for (size_t i = 1; i < 5; ++i) EXPECT_GT(lines[i].top, lines[i - 1].top) << i;
  // The lines' widths tell their texts apart.
  EXPECT_FLOAT_EQ(lines[0].width, renderer_->GetTextWidth(u"Sword") * 0.8f);
  EXPECT_FLOAT_EQ(lines[1].width, renderer_->GetTextWidth(u"Sharp edge"));
  EXPECT_FLOAT_EQ(lines[2].width, renderer_->GetTextWidth(time_text));
  EXPECT_FLOAT_EQ(lines[3].width, renderer_->GetTextWidth(u"T1074568"));
  EXPECT_FLOAT_EQ(lines[4].width, renderer_->GetTextWidth(u"Bora"));
  EXPECT_FLOAT_EQ(lines[0].top, static_cast<float>(MouseY.load() + 30));
  EXPECT_FLOAT_EQ(lines[4].left, static_cast<float>(MouseX.load()));
  EXPECT_EQ(renderer_->QueueCount(), 0) << "flushed";
}

TEST_F(GuildMessengerTooltipTest, ACellWithoutAnItemDrawsNothing) {
  SetCell(0, "Bora", 0, 1700000000u);
  SetCell(1, "Bora", kItem, 1700000000u);
  Hover(260, 290);
  DrawGuildMessengerTooltip(*stage_);
  EXPECT_TRUE(text_device_.quads.empty());
  EXPECT_EQ(renderer_->QueueCount(), 0);
  Hover(287, 290);  // the gap between cells 0 and 1
  DrawGuildMessengerTooltip(*stage_);
  EXPECT_TRUE(text_device_.quads.empty());
  Hover(290, 290);
  DrawGuildMessengerTooltip(*stage_);
  EXPECT_FALSE(text_device_.quads.empty()) << "cell 1 holds the item";
}

TEST_F(GuildMessengerTooltipTest, TheNameRegionShowsTheGuildRightOfTheCursorInASmallerFont) {
  std::memcpy(GetMessengerServer().guildInfo.data() + 28, "Oaks", 4);
  // Taken before the draw, because the name tooltip uses a font 4 pixels lower and must put the
  // old height back; the last check compares against this value.
  const int32_t height = renderer_->GetFontHeight();
  Hover(40, 120);
  DrawGuildMessengerTooltip(*stage_);
  const std::vector<Line> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].colour, 0xFFFA3232u);
  EXPECT_EQ(lines[1].colour, 0xFF32FA32u);
  EXPECT_FLOAT_EQ(lines[0].width, renderer_->GetTextWidth(u"Guild Oaks"));
  EXPECT_FLOAT_EQ(lines[1].width, renderer_->GetTextWidth(u"T1051030"));
  EXPECT_FLOAT_EQ(lines[0].left, static_cast<float>(MouseX.load() + 50));
  EXPECT_FLOAT_EQ(lines[0].top, static_cast<float>(MouseY.load()));
  EXPECT_FLOAT_EQ(lines[0].height, static_cast<float>(height - 4));
  EXPECT_EQ(renderer_->GetFontHeight(), height) << "restored";
}

// In every case the cursor visits both a filled cell and the name region, so neither tooltip can
// slip past the window checks.
TEST_F(GuildMessengerTooltipTest, NothingUnlessTheWindowIsShownAtItsFirstPageOnTop) {
  SetCell(0, "Bora", kItem, 1700000000u);
  std::memcpy(GetMessengerServer().guildInfo.data() + 28, "Oaks", 4);
  struct Case {
    const char* what;
    uint8_t visible;
    int32_t page;
    bool otherOnTop;
  } cases[] = {{"hidden", 0, 0, false}, {"second page", 1, 1, false}, {"covered", 1, 0, true}};
  for (const Case& c : cases) {
    window_->visible = c.visible;
    window_->gameValues[0] = c.page;
    // The extra dialog stays in the list after its case, so the covered case has to come last. At
    // (0, 0) and 360 high it does not reach screen y 390, where the cell hover lands; what counts
    // is which dialog is on top, not whether the point is hidden.
    if (c.otherOnTop) Dialog(kGuildNoticeSendDialogId, 0, 0);
    for (auto [x, y] : {std::pair{260, 290}, std::pair{40, 120}}) {
      Hover(x, y);
      DrawGuildMessengerTooltip(*stage_);
    }
    EXPECT_TRUE(text_device_.quads.empty()) << c.what;
  }
  // The same cursor with the window shown on top draws both.
  GUIManager.dialogList.RemoveAll();
  // The window is added back alone, since the notice dialog from the covered case would otherwise
  // still be on top of it.
  GUIManager.dialogList.Add(window_);
  window_->visible = 1;
  window_->gameValues[0] = 0;
  Hover(260, 290);
  DrawGuildMessengerTooltip(*stage_);
  EXPECT_FALSE(text_device_.quads.empty());
}

}  // namespace
}  // namespace vaelmoor::test
