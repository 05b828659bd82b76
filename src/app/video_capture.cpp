/*
 * Toggles a recording through the capture library it is handed: a running one is stopped,
 * otherwise the folder and a timestamped file name are prepared and the library is loaded on
 * demand, configured and started. The player hears of it through top notice lines, message boxes
 * and an indicator dialog that an option check box controls.
 */
#include "app/video_capture.h"

#include <sys/time.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/screen_size.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/notice_lines.h"
#include "gui/system_dialog_ids.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/wide_text.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/event_notice_dialogs.h"
#include "ui/dialogs/system_dialogs.h"

namespace vaelmoor {
namespace {

constexpr int32_t kTextStopped = 1014004;
constexpr int32_t kTextStarted = 1014006;
constexpr int32_t kTextFailed = 1014017;
constexpr int32_t kTextDate = 1014019;
constexpr int32_t kTextFolder = 1014020;
constexpr int32_t kTextLoadFailed = 100215;
constexpr uint32_t kIndicatorOption = kOptionsCaptureIndicatorCheck;
constexpr size_t kFolderChars = 260;

// tm_year counts from 1900 and tm_mon from 0, hence the corrections; 42999 microseconds become 42
// milliseconds.
CaptureTime Now() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  tm local{};
  const time_t seconds = tv.tv_sec;
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec,
          static_cast<int32_t>(tv.tv_usec / 1000)};
}

// The + 1 counts the terminator, so a documents path of up to 259 characters is used; a longer or
// missing one falls back to drive c. Both results end in a backslash.
std::u16string CaptureFolder() {
  std::optional<std::u16string> documents =
      RegistryGetString(RegistryRoot::CurrentUser, kShellFoldersKey, u"Personal");
  if (documents && documents->size() + 1 <= kFolderChars)
    return FormatW(u"%s\\%s\\", documents->c_str(), StringText(kTextFolder));
  return FormatW(u"c:\\%s\\", StringText(kTextFolder));
}

CGUIDialog& Indicator() {
  return GetEventNoticeDialogs().VideoCaptureInfoDialog;
}

}  // namespace

// Folder "C:\Doc", name "Hero" and extension "avi" give a path such as "C:\Doc\Hero 2024-03-07
// 14-05-09-042.avi". The views are copied first because the format needs terminated strings.
std::u16string MakeCaptureFileName(std::u16string_view folder, std::u16string_view name,
                                   std::u16string_view extension, const CaptureTime& t,
                                   size_t bufferChars) {
  const bool slash = !folder.empty() && folder.back() == u'\\';
  const std::u16string f(folder);
  const std::u16string n(name);
  const std::u16string e(extension);
  std::u16string out = FormatW(slash ? u"%s%s %d-%02d-%02d %02d-%02d-%02d-%03d.%s"
                                     : u"%s\\%s %d-%02d-%02d %02d-%02d-%02d-%03d.%s",
                               f.c_str(), n.c_str(), t.year, t.month, t.day, t.hour, t.minute,
                               t.second, t.milliseconds, e.c_str());
  // Cuts from the end, so the extension is lost first. A size of 0 means no limit, and testing it
  // first keeps the unsigned subtraction from wrapping.
  if (bufferChars > 0 && out.size() > bufferChars - 1) out.resize(bufferChars - 1);
  return out;
}

void ToggleVideoCapture(CaptureLibrary& library) {
  if (library.IsCapturing()) {
    library.Stop();
    if (Indicator().visible != 0) Indicator().SetVisible(0);
    TopNoticeLines.AddLine(StringText(kTextStopped), 255, 255, 255, 1000);
    return;
  }
  // The character's name keeps only the characters safe in a file name.
  const std::u16string name = Utf8ToUtf16(SafePathElement(
      g_pMyInfoState != nullptr ? g_pMyInfoState->Character().Name() : std::u16string()));
  const std::u16string folder = CaptureFolder();
  std::error_code ignored;
  // Creates one level only; an existing folder is fine, and a failure does not stop the start.
  std::filesystem::create_directory(BackslashedPath(folder), ignored);
  // Load runs only while the library is not loaded, so later recordings skip it.
  if (!library.IsLoaded() && !library.Load()) {
    ShowMessageBox(StringText(kTextLoadFailed), u"BandiCam Error", MB_OK);
  }
  if (library.IsLoaded()) {
    // Configured before every start, so a changed screen size applies to the next recording.
    library.Configure(GetScreenWidth(), GetScreenHeight(), 30.0f, 60.0f);
    const std::u16string path = MakeCaptureFileName(folder, name, u"avi", Now(), kFolderChars);
    if (const int32_t code = library.Start(path); code != 0) {
      ShowMessageBox(FormatW(u"%s[Code:%d]", StringText(kTextFailed), code), u"Error", MB_OK);
    }
  }
  const CaptureTime t = Now();
  const std::u16string date = FormatW(StringText(kTextDate), t.year, t.month, t.day, t.hour);
  TopNoticeLines.AddLine(FormatW(u"%s %s", date.c_str(), StringText(kTextStarted)), 255, 255, 255,
                         1000);
  const CGUICheckBox* option = GetSystemDialogs().OptionsDialog.GetCheckBox(kIndicatorOption);
  if (option != nullptr && option->checked != 0 && Indicator().visible == 0)
    Indicator().SetVisible(1);
}

}  // namespace vaelmoor
