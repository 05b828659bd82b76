#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;

// The handlers of the event and crafting windows' buttons: the chestnut and event-item
// exchanges, the event dialog's rows and requests, the mixture, repair-enchant, soul reset and
// caption-input windows, the OX quiz and the gamble window. Main thread.
// Implemented by: none yet (subsystem 23, ui/)
class EventCraftingPort {
 public:
  virtual ~EventCraftingPort() = default;
  virtual void OnMixtureStartButton() = 0;
  // OXQuizEvent::SendText and SendText2 on the OX quiz object.
  virtual void OxQuizSendText() = 0;
  virtual void OxQuizSendText2() = 0;
  virtual void OnOxQuizLeaveReply() = 0;
  virtual void OnGambleStart() = 0;
  virtual void OnGambleReset() = 0;
};

// No handlers yet: nothing is checked or sent.
class NullEventCraftingPort final : public EventCraftingPort {
 public:
  void OnMixtureStartButton() override {}
  void OxQuizSendText() override {}
  void OxQuizSendText2() override {}
  void OnOxQuizLeaveReply() override {}
  void OnGambleStart() override {}
  void OnGambleReset() override {}
};

// Not owned; null restores the null port.
void SetEventCraftingPort(EventCraftingPort* port);
EventCraftingPort& GetEventCraftingPort();

}  // namespace vaelmoor
