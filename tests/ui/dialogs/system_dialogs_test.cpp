// The system dialogs' build: once per run, on the main thread, and its effect packs in order.
#include "ui/dialogs/system_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "platform/message_queue.h"
#include "resources/effect_resources.h"
#include "support/pack_file_builder.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

class SystemDialogsTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetGuiState();
    ResetUiState();
    ResetMessageQueue();
    BindMessageQueueToThisThread();
    CreateEffectResources();
  }
  void TearDown() override {
    ResetUiState();
    SystemMessageDialog.RemoveAllControls();
    ReleaseEffectResources();
    ResetMessageQueue();
    ResetGuiState();
  }
  // One effect pack of a one-frame record, where the build looks for it.
  static void WritePack(const std::string& stem) {
    std::filesystem::create_directories("data/OBJ/effect");
    const std::vector<test::PackRecord> sprites{{0, 0, {1}, test::PlainSpriteRecord("fx", 1)}};
    const std::vector<test::PackRecord> motions{{0, 0, {1}, test::PlainMotionRecord("fx", 1)}};
    Save("data/OBJ/effect/" + stem + ".csp", test::SpritePackBytes(sprites));
    Save("data/OBJ/effect/" + stem + ".cmo", test::MotionPackBytes(motions));
  }
  static void Save(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  static bool GroupLoaded(int16_t group) {
    const EffectGroup* g = g_pEffectResources->GetGroup(group);
    return g != nullptr && !g->spriteEntries.empty();
  }
};

TEST_F(SystemDialogsTest, EffectPacksStopAtTheFirstThatFails) {
  struct Case {
    std::vector<std::string> present;
    int32_t loaded;
  };
  for (const Case& c : {Case{{"other", "normal", "normal1"}, 3}, Case{{"other", "normal1"}, 1},
                        Case{{"normal", "normal1"}, 0}}) {
    SCOPED_TRACE(c.loaded);
    std::filesystem::remove_all("data");
    ResetUiState();
    ReleaseEffectResources();
    CreateEffectResources();
    for (const std::string& stem : c.present) WritePack(stem);
    BuildSystemDialogs();
    EXPECT_EQ(GetUiState().systemEffectPacksLoaded, c.loaded);
    EXPECT_EQ(GroupLoaded(47), c.loaded >= 1);
    EXPECT_EQ(GroupLoaded(40), c.loaded >= 2);
    // A failed "normal.csp" leaves "normal1.csp" unread, though it is there.
    EXPECT_EQ(GroupLoaded(41), c.loaded == 3);
  }
}

TEST_F(SystemDialogsTest, BuildsOnceAndOnlyOnTheMainThread) {
  std::thread([] { BuildSystemDialogs(); }).join();
  std::thread([] { BuildSystemDialogs(); }).join();  // one hand-off, however often asked
  EXPECT_FALSE(GetUiState().systemDialogsBuilt) << "nothing is built off the main thread";
  EXPECT_EQ(GetSystemDialogs().OptionsDialog.controls.GetSize(), 0);
  EXPECT_EQ(GUIManager.dialogList.GetSize(), 0);
  WindowMessage message;
  while (PeekWindowMessage(message)) {
  }
  EXPECT_TRUE(GetUiState().systemDialogsBuilt);
  EXPECT_EQ(GetSystemDialogs().OptionsDialog.id, kOptionsDialogId);
  EXPECT_GT(GetSystemDialogs().OptionsDialog.controls.GetSize(), 0);
  const int32_t registered = GUIManager.dialogList.GetSize();
  EXPECT_GT(registered, 0);
  // A later call, from either thread, builds nothing again.
  BuildSystemDialogs();
  std::thread([] { BuildSystemDialogs(); }).join();
  while (PeekWindowMessage(message)) {
  }
  EXPECT_EQ(GUIManager.dialogList.GetSize(), registered);
}

// A queue reset (between tests, as between the client's own resets) drops the pending hand-off;
// the next request from a thread must still reach the main thread.
TEST_F(SystemDialogsTest, AHandOffDroppedByAQueueResetIsAskedForAgain) {
  std::thread([] { BuildSystemDialogs(); }).join();
  ResetMessageQueue();
  BindMessageQueueToThisThread();
  WindowMessage message;
  while (PeekWindowMessage(message)) {
  }
  EXPECT_FALSE(GetUiState().systemDialogsBuilt) << "the reset dropped the first hand-off";
  std::thread([] { BuildSystemDialogs(); }).join();
  while (PeekWindowMessage(message)) {
  }
  EXPECT_TRUE(GetUiState().systemDialogsBuilt);
  EXPECT_EQ(GetSystemDialogs().OptionsDialog.id, kOptionsDialogId);
}

// The name entry carries its prompt from the build on; the count box's is written by its opener.
TEST_F(SystemDialogsTest, TheSmallInputDialogIsBuiltWithItsPrompt) {
  test::StringTableFixture strings({1113058});
  BuildSystemDialogs();
  const CGUIStatic* name = GetSystemDialogs().SmallInputDialog.GetStatic(kSmallInputPrompt);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(std::u16string(name->text), u"T1113058");
  const CGUIStatic* count = GetSystemDialogs().SecondSmallInputDialog.GetStatic(kCountBoxPrompt);
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(std::u16string(count->text), u"");
}

}  // namespace
}  // namespace vaelmoor
