#include "platform/message_box.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <list>
#include <mutex>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/log_sink.h"
#include "platform/message_box_wait_port.h"
#include "platform/message_box_window.h"
#include "platform/message_queue.h"
#include "platform/platform_settings.h"
#include "platform/system_info.h"
#include "platform/wide_text.h"
#include "platform/window_messages.h"

namespace vaelmoor {
namespace {

std::mutex g_hookMutex;
MessageBoxHook g_hook;

size_t DefaultIndex(uint32_t flags, size_t count) {
  const size_t index = (flags & MB_DEFMASK) >> 8;
  return index < count ? index : 0;
}

void WriteToLog(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  PlatformLog("message box [" + caption + "] " + text);
}

// The boxes whose threads wait, with their answers once given.
struct WaitingBox {
  uint64_t id = 0;
  MessageBoxRecord record;
  int answer = 0;  // 0 while none
};

struct OpenBoxes {
  std::mutex mutex;
  std::condition_variable answered;
  std::list<WaitingBox> boxes;
  uint64_t next_id = 1;
  bool closing = false;
  // An end request came: the box that is up ends without an answer and no other is shown.
  bool ending = false;
  bool headless_wait = false;
  // Tests: the program a box's process runs instead of the client's own (its words whole).
  std::vector<std::string> process_program;
  // Whether this program's main shows a box when started with the box's words; a program that
  // does not (a test binary) would run itself again instead, and so would its copies.
  bool own_program_shows_boxes = false;
};

OpenBoxes& Open() {
  static OpenBoxes open;
  return open;
}

bool IsButtonOf(uint32_t flags, int answer) {
  for (const MessageBoxButton& b : MessageBoxButtons(flags)) {
    if (b.id == answer) return true;
  }
  return false;
}

// Starts the box process; -1 when it could not start.
pid_t StartBoxProcess(std::vector<std::string> words) {
  if (words.empty() || words[0].empty()) return -1;
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // Only calls that are safe after a fork of a threaded process until exec. A client that
    // ends takes its box with it. What the asking thread blocked or ignored would outlive the
    // exec and keep an end request from the box.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    sigset_t all;
    sigemptyset(&all);
    sigprocmask(SIG_SETMASK, &all, nullptr);
    signal(SIGTERM, SIG_DFL);
    execv(argv[0], argv.data());
    _exit(0);
  }
  return child;
}

// The words of the box's process: the test program where one is set, else the client's own
// executable, which shows a box when started with the box's words.
std::vector<std::string> BoxProcessWords(const std::string& text, const std::string& caption,
                                         uint32_t flags) {
  {
    std::lock_guard lock(Open().mutex);
    if (!Open().process_program.empty()) return Open().process_program;
  }
  {
    std::lock_guard lock(Open().mutex);
    if (!Open().own_program_shows_boxes) return {};
  }
  const std::string program = OwnProgramPath();
  if (program.empty()) return {};
  std::vector<std::string> words = MessageBoxProcessWords(text, caption, flags);
  words.insert(words.begin(), program);
  return words;
}

bool HasProcessProgram() {
  std::lock_guard lock(Open().mutex);
  return !Open().process_program.empty();
}

// Ends a box process answered from outside. It is asked first; one that has not gone within
// the settings' wait (it caught or missed the request while it started) is killed, so the wait
// for it always ends.
void EndBoxProcess(pid_t child) {
  kill(child, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(GetPlatformSettings().message_box_end_wait_ms);
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child || (ended < 0 && errno != EINTR)) return;
    if (std::chrono::steady_clock::now() >= deadline) break;
    SleepMs(2);
  }
  PlatformLog("message box: its process did not end when asked; killed");
  kill(child, SIGKILL);
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

// How many of the client's messages one turn of a box's wait handles at most, so that the wait
// still sees its answer while messages keep coming.
constexpr int kMessagesPerTurn = 64;

// The box's own message loop on the main thread: the client's messages are handled while the
// box is open. True when a quit request came: it is posted again for the main loop.
bool PumpClientMessages() {
  WindowMessage message;
  for (int i = 0; i < kMessagesPerTurn && PeekWindowMessage(message, true); ++i) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int32_t>(message.wParam));
      return true;
    }
    DispatchWindowMessage(message);
  }
  return false;
}

// Waits for the box with `id`: for its process to end (with a display) or for an answer given
// through AnswerMessageBox or CloseMessageBoxes; with `pump`, the client's messages are handled
// and the links served meanwhile, and a quit request (or `quit` already seen) ends the box
// without an answer (0). The box leaves the open list.
int WaitForBox(uint64_t id, pid_t child, uint32_t flags, bool pump, bool quit) {
  OpenBoxes& open = Open();
  int answer = 0;
  for (;;) {
    if (child > 0 && !quit) {
      int status = 0;
      if (waitpid(child, &status, WNOHANG) == child) {
        child = -1;
        if (WIFEXITED(status) && IsButtonOf(flags, WEXITSTATUS(status)))
          answer = WEXITSTATUS(status);
        else
          answer = DefaultMessageBoxAnswer(flags);
      }
    }
    if (answer == 0 && pump && !quit) {
      quit = PumpClientMessages();
      if (!quit) GetMessageBoxWaitPort().ServeLinksWhileBoxWaits();
    }
    std::unique_lock lock(open.mutex);
    auto box = std::find_if(open.boxes.begin(), open.boxes.end(),
                            [id](const WaitingBox& b) { return b.id == id; });
    if (answer == 0 && box->answer != 0) answer = box->answer;
    if (answer == 0 && open.ending) quit = true;
    if (answer != 0 || quit) {
      open.boxes.erase(box);
      break;
    }
    // With a process or messages to handle the wait polls; otherwise only an answer ends it.
    if (child > 0 || pump)
      open.answered.wait_for(lock, std::chrono::milliseconds(pump ? 5 : 20));
    else
      open.answered.wait(lock);
  }
  if (quit) answer = 0;
  // Answered from outside: the window goes.
  if (child > 0) EndBoxProcess(child);
  return answer;
}

// Registers the box as open; false (and nothing registered) while the client closes.
bool Register(const MessageBoxRecord& record, uint64_t& id) {
  OpenBoxes& open = Open();
  std::lock_guard lock(open.mutex);
  if (open.closing || open.ending) return false;
  id = open.next_id++;
  open.boxes.push_back(WaitingBox{id, record, 0});
  return true;
}

}  // namespace

std::vector<MessageBoxButton> MessageBoxButtons(uint32_t flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}};
    case MB_YESNOCANCEL:
      return {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
      return {{IDYES, "Yes"}, {IDNO, "No"}};
    case MB_RETRYCANCEL:
      return {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}};
    default:
      return {{IDOK, "OK"}};
  }
}

int DefaultMessageBoxAnswer(uint32_t flags) {
  const std::vector<MessageBoxButton> buttons = MessageBoxButtons(flags);
  return buttons[DefaultIndex(flags, buttons.size())].id;
}

int ShowMessageBox(std::u16string_view text, std::u16string_view caption, uint32_t flags) {
  MessageBoxHook hook;
  {
    std::lock_guard lock(g_hookMutex);
    hook = g_hook;
  }
  MessageBoxRecord record{std::u16string(text), std::u16string(caption), flags};
  if (hook) return hook(record);
  const std::string text8 = Utf16ToUtf8(text);
  const std::string caption8 = Utf16ToUtf8(caption);
  if (MessageBoxesEnding()) {
    PlatformLog("message box not shown, the client is ending: [" + caption8 + "] " + text8);
    return 0;
  }
  const int answer = DefaultMessageBoxAnswer(flags);
  // The log always has the box, so a run without a user can still be read.
  WriteToLog(text8, caption8);
  bool wait = !IsHeadless() || HasProcessProgram();
  if (!wait) {
    std::lock_guard lock(Open().mutex);
    wait = Open().headless_wait;
  }
  uint64_t id = 0;
  if (!wait || !Register(record, id)) return answer;
  // On the main thread the box is modal as the system's boxes are: it runs the client's
  // message loop until it is answered. A quit already queued ends it before its window shows.
  const bool pump = OnMessageQueueThread();
  const bool quit = pump && PumpClientMessages();
  pid_t child = -1;
  if (!quit && (!IsHeadless() || HasProcessProgram())) {
    child = StartBoxProcess(BoxProcessWords(text8, caption8, flags));
    if (child < 0) {
      PlatformLog("message box: no window could be shown");
      AnswerMessageBox(id, answer);
    }
  }
  return WaitForBox(id, child, flags, pump, quit);
}

int ShowMessageBoxA(std::string_view text, std::string_view caption, uint32_t flags) {
  const uint32_t cp = ServiceCodePage();
  return ShowMessageBox(MultiByteToWide(cp, text), MultiByteToWide(cp, caption), flags);
}

std::vector<OpenMessageBox> OpenMessageBoxes() {
  OpenBoxes& open = Open();
  std::lock_guard lock(open.mutex);
  std::vector<OpenMessageBox> boxes;
  for (const WaitingBox& b : open.boxes) {
    if (b.answer == 0) boxes.push_back(OpenMessageBox{b.id, b.record});
  }
  return boxes;
}

bool AnswerMessageBox(uint64_t id, int answer) {
  OpenBoxes& open = Open();
  std::lock_guard lock(open.mutex);
  for (WaitingBox& b : open.boxes) {
    if (b.id != id || b.answer != 0) continue;
    b.answer =
        IsButtonOf(b.record.flags, answer) ? answer : DefaultMessageBoxAnswer(b.record.flags);
    open.answered.notify_all();
    return true;
  }
  return false;
}

void CloseMessageBoxes() {
  OpenBoxes& open = Open();
  std::lock_guard lock(open.mutex);
  open.closing = true;
  for (WaitingBox& b : open.boxes) {
    if (b.answer == 0) b.answer = DefaultMessageBoxAnswer(b.record.flags);
  }
  open.answered.notify_all();
}

void EndMessageBoxes() {
  OpenBoxes& open = Open();
  std::lock_guard lock(open.mutex);
  open.ending = true;
  open.answered.notify_all();
}

bool MessageBoxesEnding() {
  std::lock_guard lock(Open().mutex);
  return Open().ending;
}

void SetHeadlessMessageBoxesWait(bool wait) {
  std::lock_guard lock(Open().mutex);
  Open().headless_wait = wait;
}

void SetMessageBoxProcessProgram(std::vector<std::string> words) {
  std::lock_guard lock(Open().mutex);
  Open().process_program = std::move(words);
}

void SetOwnProgramShowsMessageBoxes() {
  std::lock_guard lock(Open().mutex);
  Open().own_program_shows_boxes = true;
}

std::vector<std::string> MessageBoxProcessCommand(std::string_view text, std::string_view caption,
                                                  uint32_t flags) {
  return BoxProcessWords(std::string(text), std::string(caption), flags);
}

void ResetMessageBoxes() {
  std::lock_guard lock(Open().mutex);
  Open().closing = false;
  Open().ending = false;
  Open().headless_wait = false;
  Open().process_program.clear();
  Open().own_program_shows_boxes = false;
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
  std::lock_guard lock(g_hookMutex);
  MessageBoxHook previous = std::move(g_hook);
  g_hook = std::move(hook);
  return previous;
}

struct RecordedMessageBoxes::State {
  mutable std::mutex mutex;
  std::vector<MessageBoxRecord> boxes;
  int answer = 0;
};

RecordedMessageBoxes::RecordedMessageBoxes(int answer) : state_(std::make_shared<State>()) {
  state_->answer = answer;
  std::shared_ptr<State> state = state_;
  previous_ = SetMessageBoxHook([state](const MessageBoxRecord& box) {
    std::lock_guard lock(state->mutex);
    state->boxes.push_back(box);
    return state->answer != 0 ? state->answer : DefaultMessageBoxAnswer(box.flags);
  });
}

RecordedMessageBoxes::~RecordedMessageBoxes() {
  SetMessageBoxHook(std::move(previous_));
}

void RecordedMessageBoxes::SetAnswer(int answer) {
  std::lock_guard lock(state_->mutex);
  state_->answer = answer;
}

std::vector<MessageBoxRecord> RecordedMessageBoxes::boxes() const {
  std::lock_guard lock(state_->mutex);
  return state_->boxes;
}

size_t RecordedMessageBoxes::size() const {
  std::lock_guard lock(state_->mutex);
  return state_->boxes.size();
}

void RecordedMessageBoxes::clear() {
  std::lock_guard lock(state_->mutex);
  state_->boxes.clear();
}

}  // namespace vaelmoor
