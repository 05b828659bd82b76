#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vaelmoor {

// Narrow <-> UTF-16 conversion into caller buffers. The whole text is converted, terminator
// included; a text that does not fit is cut to the buffer on a whole character (never half a
// double-byte character or half a surrogate pair) and always terminated. A null text converts as
// an empty one; a buffer length of 0 writes nothing. Any thread.
char16_t* AnsiToWide(char16_t* wide, const char* narrow, uint32_t codePage, size_t bufferChars);
char* WideToAnsi(char* narrow, const char16_t* wide, uint32_t codePage, size_t bufferBytes);

// PumpOneMessage, which long loads call between steps, lives with the start-up (app/startup.h).

// Folder kinds of BuildAreaPath.
enum AreaFolderKind : int {
  kAreaFolderUiImage = 0,  // "Image/Ui/Main"
  kAreaFolderUserData = 1,
  kAreaFolderTable = 2,
  kAreaFolderChart = 3,
  kAreaFolderScript = 4,
  kAreaFolderUi = 5,  // "Ui/Main"
};

// The service area's data folder ("zKorea", ...); null for an area outside 0..5.
const char* AreaFolderName(int area);

// "./<area>/<kind folder>/<name>", or "./<area>/<kind folder>" for an empty name, for the
// current ServiceArea, written into `out` (cut to `outBytes`, always terminated) and returned.
// Null for a kind outside 0..5; a null name writes "NonFileName" instead.
const char* BuildAreaPath(char* out, size_t outBytes, int kind, const char* name);

// "./<area>/<name>" into `out`; returns `out`.
char* GetLocaleFilePath(char* out, size_t outBytes, const char* name);

// Copies narrow text (client code page) to the clipboard: 1 on success, 0 for a null or empty
// text, no main window, or a clipboard that refused it.
int CopyToClipboard(const char* text);

// Adds a text to the quest alarm list (dialog 16053, list box 16056), wrapped into two lines at
// the dialog width - 30; returns the result of the last item added, 0 without the list box.
// A "\n" pair in a text that fits cuts the caller's text in place there.
int AddQuestAlarmText(char16_t* text, uint32_t colour);

// The two lines AddQuestAlarmText adds for a text; `second` is empty when only one line is added.
struct QuestAlarmLines {
  std::u16string first;
  std::u16string second;
};
QuestAlarmLines WrapQuestAlarmText(std::u16string_view text, int32_t widthLimit,
                                   const std::function<int32_t(std::u16string_view)>& measure);

// The helpers reach the main window, the quest alarm list and the text renderer through
// MainWindowPort, QuestAlarmListPort and TextWidthPort.

}  // namespace vaelmoor
