// Starting and stopping the screen-video capture, with the Linux stand-in and a fake library.
#include "app/video_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/video_capture_stand_in.h"
#include "gui/notice_lines.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "platform/wide_text.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/event_notice_dialogs.h"

namespace vaelmoor {
namespace {

class FakeLibrary final : public CaptureLibrary {
 public:
  bool IsCapturing() const override { return capturing; }
  bool IsLoaded() const override { return loaded; }
  bool Load() override {
    ++loads;
    loaded = loadable;
    return loadable;
  }
  void Configure(int32_t w, int32_t h, float fps, float maxFps) override {
    width = w, height = h, rate = fps, maxRate = maxFps;
  }
  int32_t Start(std::u16string_view path) override {
    started.emplace_back(path);
    capturing = true;
    return 0;
  }
  void Stop() override {
    capturing = false;
    ++stops;
  }
  bool capturing = false, loaded = false, loadable = true;
  int loads = 0, stops = 0, width = 0, height = 0;
  float rate = 0, maxRate = 0;
  std::vector<std::u16string> started;
};

class VideoCaptureTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    savedRegistry_ = RegistryFile();
    // Must come before the RegistrySetString below, or that value would be written to the registry
    // file in use before the test. The path is absolute, so it does not depend on the working
    // directory later on.
    SetRegistryFile(std::filesystem::current_path() / "registry.ini");
    std::filesystem::create_directory("docs");
    RegistrySetString(RegistryRoot::CurrentUser, kShellFoldersKey, u"Personal", u"docs");
    TopNoticeLines = CNoticeLines{};
    GetEventNoticeDialogs().VideoCaptureInfoDialog.SetVisible(0);
  }
  void TearDown() override {
    SetRegistryFile(savedRegistry_);
    TopNoticeLines = CNoticeLines{};
    GetEventNoticeDialogs().VideoCaptureInfoDialog.SetVisible(0);
  }
  // The newest notice is the last line in use; with no lines the result is empty, which avoids an
  // index of -1.
  std::u16string Newest() const {
    return TopNoticeLines.count > 0 ? TopNoticeLines.GetLine(TopNoticeLines.count - 1) : u"";
  }

  // Ids in the first list read as "T" and their number, which is how the tests recognise a text.
  // The second list sets real texts where the content matters: a format, and the folder name
  // "Videos" that appears in the path.
  test::StringTableFixture strings_{{1014004, 1014006, 1014017, 100215},
                                    {{1014019, "%d.%d.%d %d"}, {1014020, "Videos"}}};
  std::filesystem::path savedRegistry_;
  RecordedMessageBoxes boxes_;
};

TEST(CaptureFileNameTest, OneBackslashJoinsFolderAndName) {
  const CaptureTime t{2024, 3, 7, 9, 5, 4, 12};
  EXPECT_EQ(MakeCaptureFileName(u"C:\\docs\\Videos\\", u"Hero", u"avi", t, 260),
            u"C:\\docs\\Videos\\Hero 2024-03-07 09-05-04-012.avi");
  EXPECT_EQ(MakeCaptureFileName(u"C:\\docs\\Videos", u"Hero", u"avi", t, 260),
            u"C:\\docs\\Videos\\Hero 2024-03-07 09-05-04-012.avi");
  // The limit counts one place for a terminator: 8 leaves 7 characters, so the name is cut in the
  // middle of the year and loses its extension.
  EXPECT_EQ(MakeCaptureFileName(u"d", u"n", u"avi", t, 8), u"d\\n 202");
}

TEST_F(VideoCaptureTest, StartingRecordsIntoTheDocumentsFolderAndStoppingTellsThePlayer) {
  FakeLibrary library;
  ToggleVideoCapture(library);
  EXPECT_EQ(library.loads, 1);
  ASSERT_EQ(library.started.size(), 1u);
  EXPECT_EQ(library.started[0].rfind(u"docs\\Videos\\ ", 0), 0u);  // no character: empty name
  EXPECT_EQ(library.started[0].substr(library.started[0].size() - 4), u".avi");
  EXPECT_EQ(library.rate, 30.0f);
  EXPECT_EQ(library.maxRate, 60.0f);
  // The path handed to the library is written with backslashes, while the folder on disk is a real
  // nested directory.
  EXPECT_TRUE(std::filesystem::is_directory("docs/Videos"));
  EXPECT_TRUE(Newest().ends_with(u" T1014006")) << Utf16ToUtf8(Newest());
  EXPECT_EQ(boxes_.size(), 0u);

  // Shown by hand, so that the check for 0 below proves that stopping hides it.
  GetEventNoticeDialogs().VideoCaptureInfoDialog.SetVisible(1);
  // The fake now reports that it is capturing, so the same call takes the stopping branch; the
  // list of started paths stays at one.
  ToggleVideoCapture(library);
  EXPECT_EQ(library.stops, 1);
  EXPECT_FALSE(library.capturing);
  EXPECT_EQ(Newest(), u"T1014004");
  EXPECT_EQ(GetEventNoticeDialogs().VideoCaptureInfoDialog.visible, 0);
  EXPECT_EQ(library.started.size(), 1u);
}

TEST_F(VideoCaptureTest, AFailedLoadIsReportedAndTheStartNoticeStillShows) {
  FakeLibrary library;
  // Set before the toggle, since Load copies it into loaded and returns it; Start must then never
  // be reached.
  library.loadable = false;
  ToggleVideoCapture(library);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].caption, u"BandiCam Error");
  EXPECT_EQ(boxes_.boxes()[0].text, u"T100215");
  EXPECT_TRUE(library.started.empty());
  EXPECT_TRUE(Newest().ends_with(u" T1014006")) << Utf16ToUtf8(Newest());
}

TEST_F(VideoCaptureTest, TheLinuxStandInSaysItCannotRecord) {
  VideoCaptureStandIn capture;
  capture.ToggleVideoCapture();
  EXPECT_FALSE(capture.IsCapturing());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].caption, u"Error");
  // The text is the table's message followed by the error code in brackets, here -1.
  EXPECT_EQ(boxes_.boxes()[0].text, u"T1014017[Code:-1]");
  // Never recording, each press tries again.
  capture.ToggleVideoCapture();
  EXPECT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(capture.CaptureTimeMs(), 0u);
}

}  // namespace
}  // namespace vaelmoor
