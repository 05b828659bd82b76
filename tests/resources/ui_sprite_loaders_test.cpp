#include "resources/ui_sprite_loaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "resource_test_files.h"
#include "resources/resource_services.h"
#include "support/client_log_lines.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"
#include "tables/resource_path_tbl.h"

namespace vaelmoor {
namespace {

using test::ByteWriter;

void WriteSprite(const std::string& path, int32_t frames = 1) {
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
  ByteWriter w;
  test::WriteSpriteHeader(w, "s", "", frames);
  for (int32_t i = 0; i < frames; ++i) test::WriteSpriteFrame(w, i, {}, {});
  w.Save(path);
}

void WriteMotionFile(const std::string& path) {
  ByteWriter w;
  w.Field("m", 128).Field("", 128).I32(0);
  w.Save(path);
}

class UiSpriteLoadersTest : public test::ScratchDirTest {
 protected:
  // Every pump dispatches one of the waiting messages to the counting window procedure.
  void SetUp() override {
    ResetMessageQueue();
    BindMessageQueueToThisThread();
    SetWindowProcedure([this](uint32_t, uint64_t, int64_t) {
      ++pumps_;
      return int64_t{0};
    });
    for (int i = 0; i < 8; ++i) PostWindowMessage(kWaitingMessage);
  }
  void TearDown() override { ResetMessageQueue(); }
  static constexpr uint32_t kWaitingMessage = 0x0400;  // WM_USER
  test::ScopedResourcesState services_;
  // The interface files below live in the dialog folder; missing.spr is named but not written.
  test::ScopedResourcePathTable paths_{{"f_state.spr", "btn.spr", "missing.spr"}, "Dlg"};
  int pumps_ = 0;
};

TEST_F(UiSpriteLoadersTest, ReplacingLoaderEmptiesTheSlotOnFailure) {
  WriteSprite("a.spr");
  services_.SetAccountLevel(1);
  RecordedMessageBoxes shown;
  std::unique_ptr<jSprite> slot;
  ASSERT_TRUE(LoadSprite(slot, u"a.spr"));
  ASSERT_NE(slot, nullptr);
  EXPECT_FALSE(LoadSprite(slot, u"missing.spr"));
  EXPECT_EQ(slot, nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.boxes()[0].text, u"FileLoadFail [missing.spr]");
  EXPECT_EQ(shown.boxes()[0].caption, u"Error");

  std::unique_ptr<jMotionSet> motion = std::make_unique<jMotionSet>();
  EXPECT_FALSE(LoadMotionSet(motion, u"missing.mot"));
  EXPECT_EQ(motion, nullptr);
}

TEST_F(UiSpriteLoadersTest, FailureMessageOnlyForLevelsOneAndTwo) {
  for (int32_t level : {0, 1, 2, 3}) {
    services_.SetAccountLevel(level);
    GetResourcesState().load_fail_shown.clear();  // a new run for each level
    RecordedMessageBoxes shown;
    jSprite sprite;
    EXPECT_FALSE(LoadSpriteInto(sprite, u"none.spr"));
    // Level 2 also sees the sprite's own "Load Fail" box from other loaders; this one opens
    // the file itself, so only the loader's message can appear.
    EXPECT_EQ(shown.size(), (level == 1 || level == 2) ? 1u : 0u) << level;
  }
}

TEST_F(UiSpriteLoadersTest, IntoLoadersReportTheOpenNotTheContent) {
  ByteWriter w;
  test::WriteSpriteHeader(w, "bad", "", 0);  // opens, but holds no frame
  w.Save("bad.spr");
  jSprite sprite;
  EXPECT_TRUE(LoadSpriteInto(sprite, u"bad.spr"));
  EXPECT_EQ(sprite.frameCount, 0);
  WriteMotionFile("m.mot");
  jMotionSet set;
  EXPECT_TRUE(LoadMotionSetInto(set, u"m.mot"));
}

TEST_F(UiSpriteLoadersTest, NewSpriteFallsBackToTheUiFolder) {
  WriteSprite("zKorea/Ui/Main/only_ui.spr", 2);
  auto sprite = NewSpriteFromFile(u"only_ui.spr", true);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->frameCount, 2);
  EXPECT_EQ(NewSpriteFromFile(u"only_ui.spr", false), nullptr);
}

TEST_F(UiSpriteLoadersTest, GlobalUiSpritePumpsOnlyAfterALoad) {
  WriteSprite("zKorea/Ui/Dlg/f_state.spr", 3);
  EXPECT_FALSE(LoadGlobalUISprite(5, u"missing.spr"));
  EXPECT_EQ(pumps_, 0);
  EXPECT_TRUE(LoadGlobalUISprite(5, u"f_state.spr"));
  EXPECT_EQ(pumps_, 1);
  EXPECT_EQ(GlobalSpriteTable()[5].frameCount, 3);
  EXPECT_FALSE(LoadGlobalSprite(kGlobalSpriteCount, u"zKorea/Ui/Dlg/f_state.spr"));
  EXPECT_FALSE(LoadGlobalSprite(-1, u"zKorea/Ui/Dlg/f_state.spr"));
  GlobalSpriteTable()[5].Clear();
}

// The slots are made as they are first named, and answer as a table made whole at start-up
// did: an empty sprite until a load, each slot its own file, and one address for good, since
// dialogs keep the slot pointers they were built with.
TEST_F(UiSpriteLoadersTest, GlobalSlotsAnswerAsAWholeTableAndKeepTheirAddress) {
  struct Case {
    int32_t slot;
    int32_t frames;  // 0: left empty
  };
  // Block edges, the login screen's slots and the last slot.
  const Case cases[] = {{0, 2}, {4, 0}, {5, 3}, {252, 1}, {253, 4}, {421, 0}, {1124, 5}};
  GlobalSpriteSlots& table = GlobalSpriteTable();
  std::vector<jSprite*> before;
  for (const Case& c : cases) {
    jSprite& sprite = table[c.slot];
    EXPECT_EQ(sprite.frameCount, 0) << c.slot;
    EXPECT_EQ(sprite.frames, nullptr) << c.slot;
    EXPECT_EQ(sprite.imagesLoaded, 0) << c.slot;
    before.push_back(&sprite);
  }
  for (const Case& c : cases) {
    if (c.frames == 0) continue;
    const std::string file = "slot" + std::to_string(c.slot) + ".spr";
    WriteSprite(file, c.frames);
    EXPECT_TRUE(LoadGlobalSprite(c.slot, std::u16string(file.begin(), file.end()))) << c.slot;
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(&table[c.slot], before[i]) << c.slot;
    EXPECT_EQ(table[c.slot].frameCount, c.frames) << c.slot;
    EXPECT_EQ(SpriteSet::GetFrame(&table[c.slot], 0) != nullptr, c.frames > 0) << c.slot;
  }
  // A load replaces the slot's frames in place.
  WriteSprite("again.spr", 6);
  EXPECT_TRUE(LoadGlobalSprite(5, u"again.spr"));
  EXPECT_EQ(&table[5], before[2]);
  EXPECT_EQ(table[5].frameCount, 6);
  for (const Case& c : cases) table[c.slot].Clear();
}

// A missing file in a slot shows its box and leaves the slot as it was; the same file asked by
// another slot or another load, by its path or through the folder table, is only logged.
TEST_F(UiSpriteLoadersTest, GlobalSlotLoadFailureShowsItsBoxOnceAndKeepsTheSlot) {
  WriteSprite("kept.spr", 2);
  ASSERT_TRUE(LoadGlobalSprite(700, u"kept.spr"));
  for (int32_t level : {0, 1, 2, 3}) {
    services_.SetAccountLevel(level);
    GetResourcesState().load_fail_shown.clear();  // a new run for each level
    RecordedMessageBoxes shown;
    ASSERT_TRUE(g_ClientLog.Reset());
    for (int32_t slot : {700, 701}) {
      EXPECT_FALSE(LoadGlobalSprite(slot, u"missing.spr")) << slot;
      EXPECT_FALSE(LoadGlobalUISprite(slot, u"missing.spr")) << slot;
    }
    const bool boxed = level == 1 || level == 2;
    ASSERT_EQ(shown.size(), boxed ? 1u : 0u) << level;
    if (boxed) {
      EXPECT_EQ(shown.boxes()[0].text, u"FileLoadFail [missing.spr]");
      EXPECT_EQ(shown.boxes()[0].caption, u"Error");
      const std::vector<std::u16string> lines = test::ClientLogMessages();
      EXPECT_EQ(std::count(lines.begin(), lines.end(),
                           u"./zKorea/Ui/Dlg/missing.spr: load failed (told before)"),
                2);
    }
    g_ClientLog.Disable();
    EXPECT_EQ(GlobalSpriteTable()[700].frameCount, 2) << level;
    EXPECT_EQ(GlobalSpriteTable()[701].frameCount, 0) << level;
  }
  EXPECT_EQ(pumps_, 0);
  GlobalSpriteTable()[700].Clear();
}

TEST_F(UiSpriteLoadersTest, FolderLoaderNeedsBothFiles) {
  WriteSprite("zKorea/Ui/Dlg/btn.spr");
  std::unique_ptr<jSprite> sprite;
  std::unique_ptr<jMotionSet> motion;
  EXPECT_FALSE(LoadUISpriteFolder(sprite, u"btn.spr", motion, u"btn.mot"));
  EXPECT_NE(sprite, nullptr);
  EXPECT_EQ(motion, nullptr);
  WriteMotionFile("zKorea/Ui/Dlg/btn.mot");
  EXPECT_TRUE(LoadUISpriteFolderPumped(sprite, u"btn.spr", motion, u"btn.mot"));
  EXPECT_NE(motion, nullptr);
  EXPECT_EQ(pumps_, 1);
  std::unique_ptr<jSprite> ui;
  EXPECT_TRUE(LoadUISprite(ui, u"btn.spr"));
}

// A window that asks again and again for a file the table lacks (each draw, each message that
// opens it) asks the player once per name; the log has every ask.
TEST_F(UiSpriteLoadersTest, AFileTheTableLacksGetsOneBoxPerNameAndALogLineEachAsk) {
  ASSERT_TRUE(g_ClientLog.Reset());
  RecordedMessageBoxes shown;
  std::unique_ptr<jSprite> slot;
  for (const char16_t* name : {u"event_bg.spr", u"EVENT_BG.spr", u"event_bg.spr", u"lotto.spr",
                               u"Event_Bg.SPR", u"lotto.spr"})
    EXPECT_FALSE(LoadUISprite(slot, name));
  g_ClientLog.Disable();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown.boxes()[0].text, u"FilePathNon [event_bg.spr]");
  EXPECT_EQ(shown.boxes()[1].text, u"FilePathNon [lotto.spr]");
  std::vector<std::u16string> asked_again;
  for (const std::u16string& line : test::ClientLogMessages()) {
    if (line.starts_with(u"FilePathNon [")) asked_again.push_back(line);
  }
  EXPECT_EQ(asked_again, (std::vector<std::u16string>{u"FilePathNon [EVENT_BG.spr] (asked again)",
                                                      u"FilePathNon [event_bg.spr] (asked again)",
                                                      u"FilePathNon [Event_Bg.SPR] (asked again)",
                                                      u"FilePathNon [lotto.spr] (asked again)"}));
}

// The folder is the resource-path table's: a name it lacks gets its box and no guessed folder,
// and without the table there is no folder at all.
TEST_F(UiSpriteLoadersTest, UiFolderComesFromTheResourcePathTable) {
  WriteSprite("zKorea/Ui/Main/unlisted.spr");
  RecordedMessageBoxes shown;
  EXPECT_EQ(ResourceUiPath(u"BTN.spr"), u"./zKorea/Ui/Dlg/BTN.spr");
  EXPECT_EQ(shown.size(), 0u);
  std::unique_ptr<jSprite> slot;
  EXPECT_FALSE(LoadUISprite(slot, u"unlisted.spr"));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.boxes()[0].text, u"FilePathNon [unlisted.spr]");
  g_pResourcePathTbl.reset();
  EXPECT_EQ(ResourceDir(u"btn.spr"), u"");
  EXPECT_FALSE(LoadUISprite(slot, u"unlisted.spr"));
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(UiSpriteLoadersTest, GmLogAppendsOnlyForLevelsOneAndTwo) {
  for (int32_t level : {0, 3}) {
    services_.SetAccountLevel(level);
    AppendGmLog(u"username_list_Messenger.txt", "%s\n", "nobody");
  }
  EXPECT_FALSE(std::filesystem::exists("username_list_Messenger.txt"));
  services_.SetAccountLevel(1);
  AppendGmLog(u"username_list_Messenger.txt", "%s\n", "alice");
  services_.SetAccountLevel(2);
  AppendGmLog(u"username_list_Messenger.txt", "%s\n", "b%sb");  // not formatted again
  std::ifstream in("username_list_Messenger.txt", std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), "alice\r\nb%sb\r\n");
}

}  // namespace
}  // namespace vaelmoor
