#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// Flag and result values as on Windows.
inline constexpr uint32_t MB_OK = 0x0;
inline constexpr uint32_t MB_OKCANCEL = 0x1;
inline constexpr uint32_t MB_ABORTRETRYIGNORE = 0x2;
inline constexpr uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr uint32_t MB_YESNO = 0x4;
inline constexpr uint32_t MB_RETRYCANCEL = 0x5;
inline constexpr uint32_t MB_TYPEMASK = 0xF;
inline constexpr uint32_t MB_ICONERROR = 0x10;
inline constexpr uint32_t MB_ICONHAND = 0x10;
inline constexpr uint32_t MB_ICONSTOP = 0x10;
inline constexpr uint32_t MB_ICONQUESTION = 0x20;
inline constexpr uint32_t MB_ICONWARNING = 0x30;
inline constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
inline constexpr uint32_t MB_ICONINFORMATION = 0x40;
inline constexpr uint32_t MB_ICONASTERISK = 0x40;
inline constexpr uint32_t MB_ICONMASK = 0xF0;
inline constexpr uint32_t MB_DEFBUTTON1 = 0x000;
inline constexpr uint32_t MB_DEFBUTTON2 = 0x100;
inline constexpr uint32_t MB_DEFBUTTON3 = 0x200;
inline constexpr uint32_t MB_DEFMASK = 0xF00;
inline constexpr uint32_t MB_SYSTEMMODAL = 0x1000;
inline constexpr uint32_t MB_TASKMODAL = 0x2000;
inline constexpr uint32_t MB_SETFOREGROUND = 0x10000;
inline constexpr uint32_t MB_TOPMOST = 0x40000;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

struct MessageBoxRecord {
  std::u16string text;
  std::u16string caption;
  uint32_t flags = 0;
};

// Shows a modal box and returns the button pressed (IDOK, IDYES, ...). With a hook installed the
// hook alone answers. Otherwise, with a display, an SDL message box; asked for by a thread other
// than the main one (the message queue's), the box is handed to the main thread, shown at its
// next message pump, and the caller goes on at once with the default button. Headless, the box
// is written to standard error and the platform log and answered with its default button. A box
// that can't be shown is written and answered the same way.
int ShowMessageBox(std::u16string_view text, std::u16string_view caption, uint32_t flags);
// Narrow text and caption are in the service code page.
int ShowMessageBoxA(std::string_view text, std::string_view caption, uint32_t flags);

// The answer a box gets without a user: its default button (MB_DEFBUTTONn of its type).
int DefaultMessageBoxAnswer(uint32_t flags);

using MessageBoxHook = std::function<int(const MessageBoxRecord&)>;
// Installs (or with null removes) the hook; returns the previous one. Any thread; the hook
// itself runs on the thread that shows the box.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// Test helper: records every box while alive and answers with `answer` (0: each box's default
// button). Restores the previous hook when destroyed.
class RecordedMessageBoxes {
 public:
  explicit RecordedMessageBoxes(int answer = 0);
  ~RecordedMessageBoxes();
  RecordedMessageBoxes(const RecordedMessageBoxes&) = delete;
  RecordedMessageBoxes& operator=(const RecordedMessageBoxes&) = delete;

  void SetAnswer(int answer);
  std::vector<MessageBoxRecord> boxes() const;  // a copy, thread-safe
  size_t size() const;
  void clear();

 private:
  struct State;
  std::shared_ptr<State> state_;
  MessageBoxHook previous_;
};

}  // namespace vaelmoor
