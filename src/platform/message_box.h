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

struct MessageBoxButton {
  int id;
  const char* label;
};
// The buttons of a box of `flags`, left to right.
std::vector<MessageBoxButton> MessageBoxButtons(uint32_t flags);

// Shows a box and returns the button pressed (IDOK, IDYES, ...); the asking thread waits for the
// answer, any other thread (the frame loop's included) goes on. Asked on the message queue's
// thread, the waiting box handles the client's messages (message_queue.h) and serves the links
// (message_box_wait_port.h) as a modal box does;
// a quit request (WM_QUIT) ends it at once with 0 and stays queued for the main loop. With a hook
// installed the hook alone answers. Otherwise, with a display, the box is a window of its own
// process; headless, the box is written to standard error and the platform log and answered with
// its default button (or, while headless boxes wait, held open for AnswerMessageBox). A box that
// can't be shown is written and answered the same way; after CloseMessageBoxes every box is.
int ShowMessageBox(std::u16string_view text, std::u16string_view caption, uint32_t flags);
// Narrow text and caption are in the service code page.
int ShowMessageBoxA(std::string_view text, std::string_view caption, uint32_t flags);

// The answer a box gets without a user: its default button (MB_DEFBUTTONn of its type).
int DefaultMessageBoxAnswer(uint32_t flags);

// A box whose thread waits for its answer.
struct OpenMessageBox {
  uint64_t id = 0;
  MessageBoxRecord record;
};
std::vector<OpenMessageBox> OpenMessageBoxes();
// Answers an open box as its user would (its window goes); false when no such box waits.
bool AnswerMessageBox(uint64_t id, int answer);
// Shutdown: every open box gets its default answer and later ones are answered at once, so no
// thread the client joins is left waiting on a box.
void CloseMessageBoxes();
// An end request (the window's close, SIGTERM): the box that is up ends at once without an
// answer (0), as a quit request ends it, and every later box is only logged and answers 0, so
// a chain of boxes cannot keep the client from ending. Any thread.
void EndMessageBoxes();
bool MessageBoxesEnding();
// Headless: boxes wait for AnswerMessageBox instead of taking their default at once (tests).
void SetHeadlessMessageBoxesWait(bool wait);
// Tests: boxes start `words` (program path first) as their process instead of the client's own
// box process, headless too; the process's exit code is its answer. Empty: the client's own.
void SetMessageBoxProcessProgram(std::vector<std::string> words);
// The client's main calls this: it shows a box when started with the box's words, so its boxes
// run the client's own executable. Without it (and without a test program) no box process is
// started and a box takes its default answer.
void SetOwnProgramShowsMessageBoxes();
// The words a box's process would be started with (program path first); empty when none would
// start.
std::vector<std::string> MessageBoxProcessCommand(std::string_view text, std::string_view caption,
                                                  uint32_t flags);
// Drops the shutdown and end states, the headless wait, the test program and the own program's mark
// (tests).
void ResetMessageBoxes();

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
