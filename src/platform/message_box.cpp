#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/backend.h"
#include "platform/code_page.h"
#include "platform/log_sink.h"
#include "platform/message_queue.h"
#include "platform/wide_text.h"

namespace vaelmoor {
namespace {

std::mutex g_hookMutex;
MessageBoxHook g_hook;

struct Button {
  int id;
  const char* label;
};

std::vector<Button> ButtonsOf(uint32_t flags) {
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

size_t DefaultIndex(uint32_t flags, size_t count) {
  const size_t index = (flags & MB_DEFMASK) >> 8;
  return index < count ? index : 0;
}

// Main thread only (SDL's rule for windows). False when no box could be shown.
bool ShowSdlBox(const std::string& text, const std::string& caption, uint32_t flags, int& answer) {
  const std::vector<Button> buttons = ButtonsOf(flags);
  const size_t def = DefaultIndex(flags, buttons.size());
  std::vector<SDL_MessageBoxButtonData> data;
  for (size_t i = 0; i < buttons.size(); ++i) {
    Uint32 bflags = 0;
    if (i == def) bflags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (buttons[i].id == IDCANCEL || (buttons.size() == 1))
      bflags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    data.push_back(SDL_MessageBoxButtonData{bflags, buttons[i].id, buttons[i].label});
  }
  Uint32 kind = SDL_MESSAGEBOX_INFORMATION;
  const uint32_t icon = flags & MB_ICONMASK;
  if (icon == MB_ICONERROR)
    kind = SDL_MESSAGEBOX_ERROR;
  else if (icon == MB_ICONWARNING)
    kind = SDL_MESSAGEBOX_WARNING;
  SDL_MessageBoxData box{};
  box.flags = kind;
  box.window = nullptr;
  box.title = caption.c_str();
  box.message = text.c_str();
  box.numbuttons = static_cast<int>(data.size());
  box.buttons = data.data();
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) return false;
  answer = pressed < 0 ? buttons[def].id : pressed;
  return true;
}

void WriteToLog(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  PlatformLog("message box [" + caption + "] " + text);
}

// The visible box, or the log when none can be shown; main thread.
int ShowOnMainThread(const std::string& text, const std::string& caption, uint32_t flags) {
  int answer = DefaultMessageBoxAnswer(flags);
  if (ShowSdlBox(text, caption, flags, answer)) return answer;
  WriteToLog(text, caption);
  return answer;
}

// Boxes asked for by other threads, shown by the main thread's message pump. On X11 SDL shows a
// box by forking a process that shares the main window's display connection: from a worker
// that loses the main window and leaves the worker waiting on the box, so a client that is
// asked to close cannot join it.
struct PendingBox {
  std::string text;
  std::string caption;
  uint32_t flags = 0;
};

struct PendingBoxes {
  std::mutex mutex;
  std::deque<PendingBox> boxes;
  int pump = 0;
};

PendingBoxes& Pending() {
  static PendingBoxes pending;
  return pending;
}

void ShowPendingBoxes() {
  PendingBoxes& pending = Pending();
  for (;;) {
    PendingBox box;
    {
      std::lock_guard lock(pending.mutex);
      if (pending.boxes.empty()) {
        RemoveMessagePump(pending.pump);
        pending.pump = 0;
        return;
      }
      box = std::move(pending.boxes.front());
      pending.boxes.pop_front();
    }
    ShowOnMainThread(box.text, box.caption, box.flags);
  }
}

void PostToMainThread(std::string text, std::string caption, uint32_t flags) {
  PendingBoxes& pending = Pending();
  std::lock_guard lock(pending.mutex);
  pending.boxes.push_back(PendingBox{std::move(text), std::move(caption), flags});
  // A fresh registration each time: a reset of the queue (tests) drops the pump with the rest.
  if (pending.pump != 0) RemoveMessagePump(pending.pump);
  pending.pump = AddMessagePump(&ShowPendingBoxes);
}

}  // namespace

int DefaultMessageBoxAnswer(uint32_t flags) {
  const std::vector<Button> buttons = ButtonsOf(flags);
  return buttons[DefaultIndex(flags, buttons.size())].id;
}

int ShowMessageBox(std::u16string_view text, std::u16string_view caption, uint32_t flags) {
  MessageBoxHook hook;
  {
    std::lock_guard lock(g_hookMutex);
    hook = g_hook;
  }
  if (hook) return hook(MessageBoxRecord{std::u16string(text), std::u16string(caption), flags});
  std::string text8 = Utf16ToUtf8(text);
  std::string caption8 = Utf16ToUtf8(caption);
  const int answer = DefaultMessageBoxAnswer(flags);
  if (IsHeadless()) {
    WriteToLog(text8, caption8);
    return answer;
  }
  // Before the main thread first reads its queue nothing else runs yet: start-up's boxes are
  // shown at once.
  if (!MessageQueueBoundElsewhere()) return ShowOnMainThread(text8, caption8, flags);
  // Another thread goes on with the default answer; the main thread shows the box.
  PostToMainThread(std::move(text8), std::move(caption8), flags);
  return answer;
}

int ShowMessageBoxA(std::string_view text, std::string_view caption, uint32_t flags) {
  const uint32_t cp = ServiceCodePage();
  return ShowMessageBox(MultiByteToWide(cp, text), MultiByteToWide(cp, caption), flags);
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
