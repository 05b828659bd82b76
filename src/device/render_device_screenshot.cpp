// Saving the picture just rendered as an image file below the documents folder.

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "device/render_device.h"
#include "device/screenshot_port.h"
#include "platform/file_io.h"
#include "platform/format.h"
#include "platform/image_codec.h"
#include "platform/log_sink.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/wide_text.h"
#include "resources/fixed_string.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr int32_t kTextDocumentsFolder = 1014002;
constexpr int32_t kTextFallbackFolder = 1014009;
constexpr int32_t kTextFileName = 1014018;
constexpr int32_t kTextSaved = 1014005;
constexpr int32_t kTextSavedElsewhere = 1014016;
constexpr char16_t kCaption[] = u"error checking";
// The registry buffer: 260 wide characters with the terminator.
constexpr size_t kFolderBufferChars = 260;
constexpr int32_t kJpegQuality = 90;

// The documents folder: the shell-folder value the registry holds, else the XDG one. Nothing
// when neither is known or the path does not fit the buffer with its terminator.
std::optional<std::u16string> DocumentsFolder() {
  std::optional<std::u16string> folder =
      RegistryGetString(RegistryRoot::CurrentUser, kShellFoldersKey, u"Personal");
  if (!folder) {
    std::string xdg;
    if (const char* dir = std::getenv("XDG_DOCUMENTS_DIR"); dir != nullptr && *dir != '\0') {
      xdg = dir;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
      xdg = std::string(home) + "/Documents";
    }
    if (!xdg.empty()) folder = Utf8ToUtf16(xdg);
  }
  if (!folder || folder->empty() || folder->size() + 1 > kFolderBufferChars) return std::nullopt;
  return folder;
}

const char16_t* Extension(uint32_t format) {
  switch (static_cast<ScreenshotFormat>(format)) {
    case ScreenshotFormat::kBmp:
      return u"bmp";
    case ScreenshotFormat::kTga:
      return u"tga";
    case ScreenshotFormat::kPng:
      return u"png";
    case ScreenshotFormat::kJpg:
    default:
      return u"jpg";
  }
}

std::vector<uint8_t> Encode(const ImageArgb& image, uint32_t format) {
  switch (static_cast<ScreenshotFormat>(format)) {
    case ScreenshotFormat::kBmp:
      return EncodeBmp24(image);
    case ScreenshotFormat::kTga:
      return EncodeTga32(image);
    case ScreenshotFormat::kPng:
      return EncodePng(image);
    case ScreenshotFormat::kJpg:
    default:
      return EncodeJpeg(image, kJpegQuality);
  }
}

}  // namespace

int32_t CRenderDevice::SaveScreenshot(std::u16string_view /*title*/, int32_t width, int32_t height,
                                      uint32_t fileFormat, std::u16string_view messageArg,
                                      char16_t* outPath, const Rect* rect) {
  if (outPath != nullptr) outPath[0] = u'\0';
  // 1. Capture: the rectangle's part of the back buffer (the display is always 32-bit here),
  // or the whole back buffer. A rectangle without area or reaching outside the back buffer
  // cannot have its surface: nothing is read outside the picture.
  ImageArgb image;
  if (rect != nullptr) {
    if (rect->Width() < 1 || rect->Height() < 1 || rect->left < 0 || rect->top < 0 ||
        rect->right > width || rect->bottom > height) {
      ShowMessageBox(u"CreateOffscreenPlainSurface - D3DERR_INVALIDCALL", kCaption, MB_OK);
      return kSaveScreenshotFailed;
    }
    image.width = rect->Width();
    image.height = rect->Height();
  } else {
    image.width = width;
    image.height = height;
  }
  if (image.width < 1 || image.height < 1 ||
      !ReadBackBuffer(rect != nullptr ? rect->left : 0, rect != nullptr ? rect->top : 0,
                      image.width, image.height, image.pixels)) {
    return kSaveScreenshotFailed;
  }
  // 2. Folder.
  const std::optional<std::u16string> documents = DocumentsFolder();
  const std::u16string folder = documents
                                    ? FormatW(StringText(kTextDocumentsFolder), documents->c_str())
                                    : std::u16string(StringText(kTextFallbackFolder));
  std::error_code ignored;
  std::filesystem::create_directory(BackslashedPath(folder), ignored);
  // 3. File name: folder, character, local date and time, extension. The character's name
  // keeps only the characters safe in a file name.
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  const std::u16string character =
      Utf8ToUtf16(SafePathElement(GetScreenshotPort().CharacterName()));
  const std::u16string path =
      FormatW(StringText(kTextFileName), folder.c_str(), character.c_str(), local.tm_year + 1900,
              local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
              Extension(fileFormat));
  // 4. The file; its result is not looked at, as the picture's notice follows either way.
  std::string error;
  if (!WriteFileAtomic(BackslashedPath(path), Encode(image, fileFormat), &error)) {
    PlatformLog("screenshot: " + error);
  }
  if (outPath != nullptr) {
    const size_t n = std::min(path.size(), kScreenshotPathChars - 1);
    std::copy_n(path.begin(), n, outPath);
    outPath[n] = u'\0';
  }
  // 5. Notice.
  std::u16string notice;
  if (documents) {
    notice = StringText(kTextSaved);
  } else {
    std::u16string slashed = path;
    NormalizeSlashes(slashed);
    notice = FormatW(StringText(kTextSavedElsewhere), std::u16string(messageArg).c_str(),
                     slashed.c_str());
  }
  GetScreenshotPort().ShowNotice(notice, 255, 255, 255, 120);
  return D3D_OK;
}

}  // namespace vaelmoor
