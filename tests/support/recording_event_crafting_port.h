/*
 * Notes which mixture, quiz and gamble handlers were reached, in one list, so their order across
 * the three groups can be checked. No handler does any work beyond its entry.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/events/event_crafting_port.h"

namespace vaelmoor::test {

// Records each handler call by name (with its argument); installs itself.
class RecordingEventCraftingPort final : public EventCraftingPort {
 public:
  RecordingEventCraftingPort() { SetEventCraftingPort(this); }
  ~RecordingEventCraftingPort() override { SetEventCraftingPort(nullptr); }
  void OnMixtureStartButton() override { calls.push_back("OnMixtureStartButton"); }
  // The two send handlers are logged under different names, so a test can tell which one ran.
  void OxQuizSendText() override { calls.push_back("OxQuizSendText"); }
  void OxQuizSendText2() override { calls.push_back("OxQuizSendText2"); }
  void OnOxQuizLeaveReply() override { calls.push_back("OnOxQuizLeaveReply"); }
  void OnGambleStart() override { calls.push_back("OnGambleStart"); }
  void OnGambleReset() override { calls.push_back("OnGambleReset"); }

  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
