#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// What the messenger's server notices hand to the stage and the features: the fade-in caption,
// the message box's auto answer, field text messages and the two name lists a notice may quote.
// Main thread.
class MessengerStagePort {
 public:
  virtual ~MessengerStagePort() = default;
  virtual void ShowFadeInCaption(const std::u16string& text) = 0;
  // Any of the stage's four pending-window flags is set.
  virtual bool PendingWindowOpen() = 0;
  virtual void SetMessageBoxAutoAnswer(int32_t frames) = 0;
  // A text for the stage routine that shows field text messages (type 481, sub-kind 2).
  virtual void ShowFieldTextMessage(const std::u16string& text) = 0;
  virtual std::u16string MonsterDictionaryName(uint32_t id) = 0;
  virtual std::u16string NamedEntryText(int32_t index) = 0;
};

// Installed until the owner installs its own: nothing shown, no pending window, empty names.
class NullMessengerStagePort final : public MessengerStagePort {
 public:
  void ShowFadeInCaption(const std::u16string&) override {}
  bool PendingWindowOpen() override { return false; }
  void SetMessageBoxAutoAnswer(int32_t) override {}
  void ShowFieldTextMessage(const std::u16string&) override {}
  std::u16string MonsterDictionaryName(uint32_t) override { return {}; }
  std::u16string NamedEntryText(int32_t) override { return {}; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetMessengerStagePort(MessengerStagePort* port);
MessengerStagePort& GetMessengerStagePort();

}  // namespace vaelmoor
