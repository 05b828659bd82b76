// Screenshots saved from the headless GL device: file names, folders, formats, the capture
// rectangle and the notices.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "device/jdib16.h"
#include "device/render_device.h"
#include "device/screenshot_port.h"
#include "device_test_fixtures.h"
#include "platform/file_io.h"
#include "platform/image_codec.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "platform/wide_text.h"
#include "support/image_record_bytes.h"
#include "support/string_table_fixture.h"
#include "tables/j_file.h"

namespace vaelmoor {
namespace {

// Registers itself as the global port for its own lifetime and keeps what the device reports. The
// destructor sets the port to null instead of restoring an earlier one, so two of these must not
// overlap.
class RecordingScreenshotPort final : public ScreenshotPort {
 public:
  RecordingScreenshotPort() { SetScreenshotPort(this); }
  ~RecordingScreenshotPort() override { SetScreenshotPort(nullptr); }
  std::u16string CharacterName() override { return name; }
  void SaveScreenWithChat() override {}
  void ShowNotice(std::u16string_view text, uint8_t red, uint8_t green, uint8_t blue,
                  int32_t lifetime) override {
    notices.emplace_back(text);
    // Packed as 0xRRGGBB: 255, 255, 255 becomes 0xFFFFFF.
    colour = (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
    this->lifetime = lifetime;
  }
  std::u16string name = u"Hero";
  std::vector<std::u16string> notices;
  uint32_t colour = 0;
  int32_t lifetime = 0;
};

class ScreenshotTest : public test::GlDeviceFixture {
 protected:
  void SetUp() override {
    GlDeviceFixture::SetUp();
    // Kept so TearDown can put the registry file back; otherwise later tests would read this
    // test's folder.
    savedRegistry_ = RegistryFile();
    SetRegistryFile(std::filesystem::current_path() / "registry.ini");
    documents_ = std::filesystem::current_path() / "docs";
    std::filesystem::create_directory(documents_);
    SetDocuments(Utf8ToUtf16(documents_.string()));
  }
  void TearDown() override {
    CloseMessageBoxes();
    SetRegistryFile(savedRegistry_);
    images_.clear();
    GlDeviceFixture::TearDown();
  }
  // Writes the value the tests expect the documents folder to be read from. ASSERT_TRUE returns
  // from this helper alone, so a failed write does not stop the calling test.
  void SetDocuments(const std::u16string& folder) {
    ASSERT_TRUE(
        RegistrySetString(RegistryRoot::CurrentUser, kShellFoldersKey, u"Personal", folder));
  }
  // A 2 x 2 red block at (10, 20) on blue.
  void DrawScene() {
    // Record takes the format, blend kind, width, height and pixel count before the pixels; Bgra
    // takes a count and then blue, green, red, alpha, so 0, 0, 255, 255 is opaque red.
    WriteFile("img.bin", test::Record(4, 0, 2, 2, 4, test::Bgra(4, 0, 0, 255, 255)));
    jFile f;
    ASSERT_EQ(f.Open(u"img.bin", jFile::kBinaryRead), 1);
    images_.push_back(std::make_unique<jDib16>());
    ASSERT_TRUE(images_.back()->Read(f, true));
    device_.Clear(0xFF0000FF, 1.0f);
    images_.back()->DrawStretched(10, 20, 2, 2, 0, 0xFFFFFFFF);
  }
  // Asks for the whole screen size; a non-null rect narrows the capture. The text arg comes back
  // in the notice of the fallback-folder test.
  int32_t Save(uint32_t format, const Rect* rect, char16_t* out) {
    return device_.SaveScreenshot(u"title", GetScreenWidth(), GetScreenHeight(), format, u"arg",
                                  out, rect);
  }
  // Saved paths use backslashes, which std::filesystem takes as separators on Windows alone, so
  // they are turned into slashes before a file is opened.
  static std::filesystem::path PathOf(const char16_t* text) {
    std::string path = Utf16ToUtf8(text);
    for (char& c : path)
      if (c == '\\') c = '/';
    return path;
  }

  // The folder text takes the documents path; the name carries character, date, time and
  // extension.
  test::StringTableFixture strings_{{1014005, 1014009},
                                    {{1014002, "%s\\Shots"},
                                     {1014018, "%s\\%s_%04d%02d%02d_%02d%02d%02d.%s"},
                                     {1014016, "moved %s to %s"}}};
  RecordingScreenshotPort port_;
  std::filesystem::path documents_;
  std::filesystem::path savedRegistry_;
  std::vector<std::unique_ptr<jDib16>> images_;
};

TEST_F(ScreenshotTest, AJpgOfTheWholePictureIsNamedAfterTheCharacterAndTime) {
  DrawScene();
  // The space, angle brackets, slash and dots must all vanish, leaving SirHero.
  port_.name = u"Sir <Hero>/..";
  char16_t out[kScreenshotPathChars];
  out[0] = u'x';
  ASSERT_EQ(Save(1, nullptr, out), D3D_OK);
  const std::string written = Utf16ToUtf8(out);
  const std::string folder = documents_.string() + "\\Shots\\";
  ASSERT_EQ(written.substr(0, folder.size()), folder);
  // Only the name's safe characters are kept: no folder is left by a name.
  EXPECT_TRUE(
      std::regex_match(written.substr(folder.size()), std::regex(R"(SirHero_\d{8}_\d{6}\.jpg)")))
      << written;
  const auto bytes = ReadFileBytes(PathOf(out));
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(DetectImageKind(*bytes), ImageFileKind::Jpeg);
  const auto image = DecodeJpeg(*bytes);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, GetScreenWidth());
  EXPECT_EQ(image->height, GetScreenHeight());
  EXPECT_GT(image->At(100, 100) & 0xFF, 0xE0u);  // blue, within the JPEG's loss
  // strings_ gives this id no text of its own, so the notice shows the id behind a T.
  EXPECT_EQ(port_.notices, (std::vector<std::u16string>{u"T1014005"}));
  EXPECT_EQ(port_.colour, 0xFFFFFFu);
  EXPECT_EQ(port_.lifetime, 120);
}

TEST_F(ScreenshotTest, EachFormatWritesItsKindAndExtension) {
  DrawScene();
  struct Case {
    uint32_t format;
    const char* extension;
    ImageFileKind kind;
  };
  // DetectImageKind gives no kind for the TGA file, so for format 2 the extension is what tells it
  // apart.
  for (const Case& c : {Case{0, ".bmp", ImageFileKind::Bmp}, Case{3, ".png", ImageFileKind::Png},
                        Case{2, ".tga", ImageFileKind::Unknown}}) {
    char16_t out[kScreenshotPathChars];
    ASSERT_EQ(Save(c.format, nullptr, out), D3D_OK);
    const std::filesystem::path path = PathOf(out);
    EXPECT_EQ(path.extension().string(), c.extension);
    const auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes.has_value()) << c.extension;
    EXPECT_EQ(DetectImageKind(*bytes), c.kind) << c.extension;
  }
}

TEST_F(ScreenshotTest, ACaptureRectangleSavesJustItsPixels) {
  DrawScene();
  // Right and bottom are exclusive: 13 - 9 = 4 columns and 22 - 19 = 3 rows.
  const Rect rect{9, 19, 13, 22};  // 4 x 3 around the red block
  char16_t out[kScreenshotPathChars];
  ASSERT_EQ(Save(3, &rect, out), D3D_OK);
  const auto bytes = ReadFileBytes(PathOf(out));
  ASSERT_TRUE(bytes.has_value());
  const auto image = DecodePng(*bytes);
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width, 4);
  ASSERT_EQ(image->height, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      // Image (1, 1) is screen (10, 20), the block's corner. The block fills columns 1 and 2 and
      // rows 1 and 2, with blue above, left and right.
      const bool red = x >= 1 && x <= 2 && y >= 1;
      EXPECT_EQ(image->At(x, y) & 0xFFFFFF, red ? 0xFF0000u : 0x0000FFu) << x << "," << y;
    }
}

TEST_F(ScreenshotTest, ARectangleOutsideThePictureIsRefusedWithItsMessage) {
  DrawScene();
  // Without this a message box raised by the refused save could wait for an answer that no one
  // gives here.
  SetHeadlessMessageBoxesWait(false);
  // In turn: zero width, a left edge below zero, and a right edge one past the screen.
  for (const Rect& rect :
       {Rect{0, 0, 0, 10}, Rect{-1, 0, 10, 10}, Rect{0, 0, GetScreenWidth() + 1, 10}}) {
    char16_t out[kScreenshotPathChars] = u"old";
    EXPECT_EQ(Save(1, &rect, out), kSaveScreenshotFailed);
    EXPECT_EQ(out[0], u'\0');
  }
  EXPECT_TRUE(port_.notices.empty());
  // The refusal comes before the folder is made.
  EXPECT_FALSE(std::filesystem::exists(documents_ / "Shots"));
}

TEST_F(ScreenshotTest, ADocumentsPathTooLongForItsBufferUsesTheFallbackFolder) {
  DrawScene();
  SetDocuments(std::u16string(260, u'd'));
  char16_t out[kScreenshotPathChars];
  ASSERT_EQ(Save(1, nullptr, out), D3D_OK);
  const std::string written = Utf16ToUtf8(out);
  // The fallback folder is string 1014009, used as a relative path, so the file lands under the
  // current directory.
  EXPECT_EQ(written.rfind("T1014009\\Hero_", 0), 0u) << written;
  EXPECT_TRUE(std::filesystem::exists(PathOf(out)));
  ASSERT_EQ(port_.notices.size(), 1u);
  std::string slashed = written;
  for (char& c : slashed)
    if (c == '\\') c = '/';
  // String 1014016 is filled with the caller's arg and then the path, which the notice shows with
  // slashes while out keeps backslashes.
  EXPECT_EQ(Utf16ToUtf8(port_.notices[0]), "moved arg to " + slashed);
}

TEST_F(ScreenshotTest, WithoutAnOutBufferTheFileIsStillWrittenAndNoticed) {
  DrawScene();
  ASSERT_EQ(Save(1, nullptr, nullptr), D3D_OK);
  ASSERT_TRUE(std::filesystem::exists(documents_ / "Shots"));
  // With no buffer there is no returned name, so the folder's contents are the evidence.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(documents_ / "Shots")) {
    EXPECT_EQ(entry.path().extension(), ".jpg");
    ++files;
  }
  EXPECT_EQ(files, 1);
  EXPECT_EQ(port_.notices.size(), 1u);
}

TEST(ScreenshotCaptureTest, ADeviceThatCannotReadBackFailsWithoutAFile) {
  test::ScratchDir scratch;
  CRenderDevice device;
  // The recording graphics keeps calls and states but gives no pixels back, so the capture itself
  // is what fails.
  ASSERT_TRUE(device.CreateOn(std::make_unique<RecordingGraphics>(64, 64), nullptr, 64, 64, true));
  RecordingScreenshotPort port;
  char16_t out[kScreenshotPathChars] = u"old";
  EXPECT_EQ(device.SaveScreenshot(u"", 64, 64, 1, u"", out, nullptr), kSaveScreenshotFailed);
  EXPECT_EQ(out[0], u'\0');
  EXPECT_TRUE(port.notices.empty());
}

}  // namespace
}  // namespace vaelmoor
