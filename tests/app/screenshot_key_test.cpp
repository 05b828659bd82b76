// The Print Screen request carried out after a rendered frame.
#include "app/screenshot_key.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/screenshot_owner.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/render_device.h"
#include "device/screenshot_port.h"
#include "gui/notice_lines.h"
#include "platform/file_io.h"
#include "platform/gl_recording_graphics.h"
#include "platform/image_codec.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "platform/wide_text.h"
#include "platform/window_system.h"
#include "stage/stage_state.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

class ScreenshotKeyTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    ResetAppState();
    savedRegistry_ = RegistryFile();
    SetRegistryFile(std::filesystem::current_path() / "registry.ini");
    std::filesystem::create_directory("docs");
    RegistrySetString(RegistryRoot::CurrentUser, kShellFoldersKey, u"Personal",
                      Utf8ToUtf16((std::filesystem::current_path() / "docs").string()));
    MainNoticeLines = CNoticeLines{};
    SetScreenshotPort(&owner_);
    ScreenshotRequested = false;
    GetStageState().EventShotChoice = -1;
  }
  void TearDown() override {
    g_pRenderDevice = nullptr;
    SetScreenshotPort(nullptr);
    SetRegistryFile(savedRegistry_);
    MainNoticeLines = CNoticeLines{};
    ScreenshotRequested = false;
    GetStageState().EventShotChoice = -1;
    ScratchDirTest::TearDown();
  }
  void UseGlDevice() {
    window_ = CreateSdlWindow();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->Create("shot", 0, 0, GetScreenWidth(), GetScreenHeight(), true));
    ASSERT_TRUE(device_.Create(window_.get(), GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    device_.Clear(0xFF00FF00, 1.0f);
  }
  int Companions() {
    int n = 0;
    if (!std::filesystem::exists("docs/Shots")) return 0;
    for (const auto& entry : std::filesystem::directory_iterator("docs/Shots"))
      if (entry.path().extension() == ".grp") ++n;
    return n;
  }
  int Shots() {
    int n = 0;
    if (!std::filesystem::exists("docs/Shots")) return 0;
    for (const auto& entry : std::filesystem::directory_iterator("docs/Shots")) {
      if (entry.path().extension() == ".grp") continue;  // the chat companion
      EXPECT_EQ(entry.path().extension(), ".jpg");
      const auto bytes = ReadFileBytes(entry.path());
      EXPECT_TRUE(bytes && DetectImageKind(*bytes) == ImageFileKind::Jpeg);
      ++n;
    }
    return n;
  }

  test::StringTableFixture strings_{
      {1014005, 100010},
      {{1014002, "%s\\Shots"}, {1014018, "%s\\%s_%04d%02d%02d_%02d%02d%02d.%s"}}};
  ScreenshotOwner owner_;
  std::filesystem::path savedRegistry_;
  std::unique_ptr<PlatformWindow> window_;
  CRenderDevice device_;
};

TEST_F(ScreenshotKeyTest, ARequestWritesOneJpgAndTellsThePlayer) {
  UseGlDevice();
  ScreenshotRequested = true;
  GetStageState().EventShotChoice = 2;  // the whole screen: no stage to narrow it
  HandleScreenshotKey();
  EXPECT_EQ(Shots(), 1);
  EXPECT_EQ(Companions(), 1) << "the chat lines are kept beside the picture";
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"T1014005");
  EXPECT_FALSE(ScreenshotRequested.load());
  EXPECT_EQ(GetStageState().EventShotChoice, -1);

  // The request was taken: the next frames write nothing more.
  HandleScreenshotKey();
  HandleScreenshotKey();
  EXPECT_EQ(Shots(), 1);
  EXPECT_EQ(MainNoticeLines.count, 1);
}

TEST_F(ScreenshotKeyTest, AFailedCaptureStillEndsTheRequestAndTheChoice) {
  ASSERT_TRUE(device_.CreateOn(std::make_unique<RecordingGraphics>(64, 64), nullptr, 64, 64, true));
  g_pRenderDevice = &device_;
  for (int8_t choice : {int8_t{-1}, int8_t{0}}) {
    ScreenshotRequested = true;
    GetStageState().EventShotChoice = choice;
    HandleScreenshotKey();
    EXPECT_FALSE(ScreenshotRequested.load());
    EXPECT_EQ(GetStageState().EventShotChoice, -1);
  }
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(Companions(), 0);
  EXPECT_EQ(MainNoticeLines.count, 0);
}

TEST_F(ScreenshotKeyTest, WithoutARequestNothingIsWritten) {
  UseGlDevice();
  GetStageState().EventShotChoice = 1;
  HandleScreenshotKey();
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_EQ(GetStageState().EventShotChoice, 1);  // a choice waits for its request
}

TEST_F(ScreenshotKeyTest, AFinishedTradeSavesThePictureWithItsChatAndKeepsTheChoice) {
  UseGlDevice();
  GetStageState().EventShotChoice = 1;
  // The trade's path: the state's trade port asks the installed screenshot owner.
  GetScreenshotPort().SaveScreenWithChat();
  EXPECT_EQ(Shots(), 1);
  EXPECT_EQ(Companions(), 1);
  EXPECT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(GetStageState().EventShotChoice, 1);
  EXPECT_FALSE(ScreenshotRequested.load()) << "no key request is made";
}

}  // namespace
}  // namespace vaelmoor
