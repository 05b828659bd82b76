/*
 * Runs the scrolling notice box from opening to closing: placement by screen width, the queue of
 * messages and its repeats, the echo of each message to the chat list, and the expansion of
 * message keys. Sprite files are written to a scratch directory when a test needs them, so that a
 * box without sprites can be tested too. Show has to succeed before AddMessage takes a message,
 * and Tick then does the sliding, scrolling and hiding one step at a time. The box and the dialog
 * list are global, so the fixture resets both around each test.
 */
#include "features/notice_box/notice_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screen_size.h"
#include "features/feature_windows/relayout_feature_adapter.h"
#include "features/notice_box/notice_box_adapter.h"
#include "gui/chat_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "platform/file_io.h"
#include "resources/resource_services.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "world/world_canvas.h"
#include "world/world_files.h"

namespace vaelmoor::test {
namespace {

constexpr world::Canvas::Colour kInk{20, 24, 40, 255};

// The box is 700 x 60 for screens up to 800 pixels and 900 x 60 above; its panel 620 x 20.
class NoticeBoxTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    GetNoticeBox().ReleaseSprites();
    GetNoticeBox() = {};
    chat_.id = kChatWindowDialogId;
    // The dialog owns the list box; list_ only points to it, and ChatLines and RunToEnd read the
    // echoed lines through it.
    ASSERT_TRUE(chat_.AddListBox(kChatList, 0, 0, 300, 100, nullptr, 0, 0, &list_));
    GUIManager.dialogList.Add(&chat_);
  }
  void TearDown() override {
    // The global list holds a pointer to chat_, a member of this fixture, so it has to be emptied
    // before the fixture is destroyed.
    GUIManager.dialogList.RemoveAll();
    GetNoticeBox().ReleaseSprites();
    GetNoticeBox() = {};
  }
  // Each file holds the narrow frame first and the one 200 pixels wider second, the order in which
  // Show numbers them.
  static void WriteSprites() {
    WriteFileAtomic(ResourceUiPath(u"noticebox.spr"),
                    world::SpriteFileBytes("noticebox.spr", {world::Canvas(700, 60, kInk),
                                                             world::Canvas(900, 60, kInk)}));
    WriteFileAtomic(ResourceUiPath(u"NoticeBox_Back.spr"),
                    world::SpriteFileBytes("NoticeBox_Back.spr", {world::Canvas(620, 20, kInk),
                                                                  world::Canvas(820, 20, kInk)}));
    // Keeps a lookup made before the files existed from answering for them.
    ClearPathCache();
  }
  std::vector<std::pair<std::u16string, uint32_t>> ChatLines() const {
    std::vector<std::pair<std::u16string, uint32_t>> lines;
    for (int32_t i = 0; i < list_->GetItemCount(); ++i)
      lines.emplace_back(list_->GetItem(i)->text, list_->GetItem(i)->colour);
    return lines;
  }
  // Ticks until the box is gone (bounded), noting the message of every new chat line.
  std::vector<int32_t> RunToEnd() {
    // A message is echoed to the chat when its turn starts, so a change in the list's size marks a
    // start and Index tells which message it is. A line that is there before the first tick counts
    // as a start too: it is the echo of the message that AddMessage began at once.
    std::vector<int32_t> starts;
    NoticeBox& box = GetNoticeBox();
    int32_t seen = list_->GetItemCount();
    if (seen > 0) starts.push_back(box.Index);
    for (int32_t tick = 0; tick < 100000 && box.IsShown(); ++tick) {
      box.Tick();
      if (list_->GetItemCount() != seen) {
        seen = list_->GetItemCount();
        starts.push_back(box.Index);
      }
    }
    return starts;
  }

  ScopedResourcePathTable paths_{{{"noticebox.spr", "Main"}, {"NoticeBox_Back.spr", "Main"}}};
  StringTableFixture strings_{{}, {{5001, "Hi %s"}, {5002, "%s+%s"}, {5003, "Plain"}}};
  CGUIDialog chat_;
  CGUIListBox* list_ = nullptr;
};

TEST_F(NoticeBoxTest, TheScreenWidthChoosesTheFrameAndThePlace) {
  WriteSprites();
  NoticeBox& box = GetNoticeBox();
  ASSERT_TRUE(box.Show(800, 1));
  EXPECT_EQ(box.Frame, 0);
  EXPECT_EQ(box.Width, 700);
  EXPECT_EQ(box.X, 73);  // (800 - 700) / 2 + 23
  // Minus its own height, so the box starts just above the screen.
  EXPECT_EQ(box.Y, -60);
  EXPECT_EQ(box.TextY, 26);
  EXPECT_EQ(box.Step, 1);
  box.AddMessage(u"A");
  // The narrow box ends at 73 + 700 = 773 and its text starts 32 pixels before that edge; the text
  // of the wide box starts 32 pixels beyond its edge.
  EXPECT_EQ(box.TextX, 741);
  // 801 is the first width that takes the wide frame, which is centred without the narrow one's
  // shift of 23. Showing the box again also drops the message queued before.
  ASSERT_TRUE(box.Show(801, 1));
  EXPECT_EQ(box.Frame, 1);
  EXPECT_EQ(box.Width, 900);
  EXPECT_EQ(box.X, -49);  // (801 - 900) / 2 toward zero
  EXPECT_EQ(box.Count, 0);
  box.Relayout(1024);
  EXPECT_EQ(box.X, 62);
  EXPECT_EQ(box.Y, -60);
  EXPECT_EQ(box.TextX, 900 + 62 + 32);
}

TEST_F(NoticeBoxTest, AResolutionChangePlacesTheShownBoxForTheNewWidthOnly) {
  WriteSprites();
  NoticeBox& box = GetNoticeBox();
  RelayoutFeatureAdapter relayout;
  // The resolution index is global, so the value found here is put back at the end.
  const int32_t saved = ResolutionIndex;
  ResolutionIndex = 0;  // 1024 wide
  relayout.RelayoutNoticeBox();
  EXPECT_FALSE(box.IsShown()) << "a hidden box stays hidden";
  ASSERT_TRUE(box.Show(800, 1));
  relayout.RelayoutNoticeBox();
  EXPECT_EQ(box.Frame, 1);
  EXPECT_EQ(box.X, 62);  // (1024 - 900) / 2
  EXPECT_EQ(box.TextX, 900 + box.X + 32);
  ResolutionIndex = saved;
}

TEST_F(NoticeBoxTest, WithoutItsSpritesTheBoxDoesNotOpen) {
  NoticeBox& box = GetNoticeBox();
  EXPECT_FALSE(box.Show(800, 1));
  EXPECT_FALSE(box.IsShown());
  box.AddMessage(u"lost");
  EXPECT_TRUE(box.Messages.empty());
  EXPECT_TRUE(ChatLines().empty());
  // One sprite alone is not enough and is not kept.
  WriteFileAtomic(ResourceUiPath(u"noticebox.spr"),
                  world::SpriteFileBytes("noticebox.spr", {world::Canvas(700, 60, kInk)}));
  // The failed Show above has already looked for this file, so its path is looked up afresh.
  ClearPathCache();
  EXPECT_FALSE(box.LoadSprites());
  EXPECT_EQ(box.BoxSprite, nullptr);
  EXPECT_EQ(box.Loaded, 0);
}

TEST_F(NoticeBoxTest, MessagesScrollInTurnForEachRepeatEchoedToTheChat) {
  WriteSprites();
  NoticeBox& box = GetNoticeBox();
  // The second argument is the number of passes over the whole queue, not over each message: two
  // messages shown twice run first, second, first, second.
  ASSERT_TRUE(box.Show(800, 2));
  box.AddMessage(u"first");
  const int32_t textX = box.TextX;
  box.AddMessage(u"second");
  EXPECT_EQ(box.TextX, textX) << "a queued message waits its turn";
  EXPECT_EQ(box.Count, 2);
  // Slides in one pixel per update before it scrolls.
  for (int32_t i = 0; i < 60; ++i) box.Tick();
  EXPECT_EQ(box.Y, 0);
  EXPECT_EQ(box.TextX, textX);
  // The 61st update is the first to move the text; the 60 before it only slid the box from -60 to
  // 0.
  box.Tick();
  EXPECT_EQ(box.TextX, textX - 1);
  // Index goes back to 0 for the second pass. The leading 0 comes from the line already echoed
  // when RunToEnd is called.
  EXPECT_EQ(RunToEnd(), (std::vector<int32_t>{0, 1, 0, 1}));
  EXPECT_EQ(ChatLines(),
            (std::vector<std::pair<std::u16string, uint32_t>>{{u"first", 0xFFFFFF00u},
                                                              {u"second", 0xFFFFFF00u},
                                                              {u"first", 0xFFFFFF00u},
                                                              {u"second", 0xFFFFFF00u}}));
  EXPECT_FALSE(box.IsShown());
  EXPECT_TRUE(box.Messages.empty());
  EXPECT_EQ(box.Y, -60);
}

TEST_F(NoticeBoxTest, AMessageAddedWhileHidingGoesWithTheBox) {
  WriteSprites();
  NoticeBox& box = GetNoticeBox();
  ASSERT_TRUE(box.Show(800, 1));
  box.AddMessage(u"only");
  // Stops in the short stretch after the last message has scrolled through, while the box is still
  // shown but on its way out.
  for (int32_t tick = 0; tick < 100000 && box.Hiding == 0; ++tick) box.Tick();
  ASSERT_EQ(box.Hiding, 1);
  box.AddMessage(u"late");
  // The late message is queued and counted, but its turn never starts, so the chat keeps a single
  // line and the message is cleared with the queue.
  EXPECT_EQ(box.Count, 2);
  RunToEnd();
  EXPECT_FALSE(box.IsShown());
  EXPECT_TRUE(box.Messages.empty());
  EXPECT_EQ(ChatLines().size(), 1u);
}

TEST_F(NoticeBoxTest, TheEchoDropsTheChatListsEmptyFirstRow) {
  WriteSprites();
  // Only the empty row at the top is removed by the echo; the line after it moves up and the news
  // follows it.
  list_->AddItem(u"", 0, 0);
  list_->AddItem(u"earlier", 0xFFFFFFFFu, 0);
  ASSERT_TRUE(GetNoticeBox().Show(800, 1));
  GetNoticeBox().AddMessage(u"news");
  EXPECT_EQ(ChatLines(), (std::vector<std::pair<std::u16string, uint32_t>>{
                             {u"earlier", 0xFFFFFFFFu}, {u"news", 0xFFFFFF00u}}));
  // Without the chat list the box still scrolls.
  GUIManager.dialogList.RemoveAll();
  GetNoticeBox().AddMessage(u"more");
  EXPECT_EQ(GetNoticeBox().Count, 2);
}

TEST_F(NoticeBoxTest, MessageKeysExpandFromTheStringTable) {
  const struct {
    // A key is a number sign and a table id, then parts that each begin with a number sign and
    // fill the conversions in order: #5002#a#b puts a and b into "%s+%s" and gives a+b. Text that
    // does not begin with a number sign and a numeric id is returned as it is.
    std::u16string key, expanded;
  } cases[] = {
      {u"#5001#Bob", u"Hi Bob"},
      {u"#5002#a#b", u"a+b"},
      {u"#5001##", u"Hi "},
      {u"#5001#", u"Hi %s"},  // a closing number sign makes no part: the text alone
      {u"#5003", u"Plain"},
      {u"#5002#a", u"a+"},      // more conversions than parts: empty ones
      {u"#5001#a#b#c#d", u""},  // five parts
      {u"5%s", u"5%s"},
      {u"#x5001", u"#x5001"},
      {u"#", u"#"},
      {u"", u""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExpandMessageKey(c.key), c.expanded) << std::string(c.key.begin(), c.key.end());
  // The expansion holds 1023 characters.
  EXPECT_EQ(ExpandMessageKey(std::u16string(5000, u'x')).size(), 1023u);
  // The limit counts the expanded text: "Hi " takes 3 characters, which leaves room for 1020 of
  // the 5000.
  EXPECT_EQ(ExpandMessageKey(u"#5001#" + std::u16string(5000, u'y')).size(), 1023u);
}

TEST_F(NoticeBoxTest, TheFieldNoticesReachTheBoxThroughItsPort) {
  WriteSprites();
  NoticeBoxAdapter port;
  EXPECT_FALSE(port.IsShown());
  ASSERT_TRUE(port.Open(800, 1));
  // The key is expanded on its way to the box, so the queue holds the finished text.
  port.SetText(u"#5001#all");
  port.SetTextColour(0xFFFFFF14u);
  EXPECT_TRUE(port.IsShown());
  EXPECT_EQ(GetNoticeBox().Messages, std::vector<std::u16string>{u"Hi all"});
  EXPECT_EQ(GetNoticeBox().TextColour, 0xFFFFFF14u);
  // The colour can be changed while the box is shown; it does not need a new message.
  port.SetTextColour(0xFF32FF32u);
  EXPECT_EQ(GetNoticeBox().TextColour, 0xFF32FF32u);
}

}  // namespace
}  // namespace vaelmoor::test
