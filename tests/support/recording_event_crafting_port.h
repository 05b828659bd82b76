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
  void OnChestnutButton() override { calls.push_back("OnChestnutButton"); }
  void OnRowRadio70311(uint32_t controlId) override {
    calls.push_back("OnRowRadio70311 " + std::to_string(controlId));
  }
  void OnRowRadio70355(uint32_t controlId) override {
    calls.push_back("OnRowRadio70355 " + std::to_string(controlId));
  }
  void OnRowRadio70404(uint32_t controlId) override {
    calls.push_back("OnRowRadio70404 " + std::to_string(controlId));
  }
  void OnEventRewardChoiceConfirm() override { calls.push_back("OnEventRewardChoiceConfirm"); }
  void OnEventTokenAmountConfirm() override { calls.push_back("OnEventTokenAmountConfirm"); }
  void OnNpcTokenExchangeConfirm(uint32_t controlId) override {
    calls.push_back("OnNpcTokenExchangeConfirm " + std::to_string(controlId));
  }
  void OnMixtureStartButton() override { calls.push_back("OnMixtureStartButton"); }
  void OnMixtureClearButton() override { calls.push_back("OnMixtureClearButton"); }
  void OnMixtureCloseButton(CGUIControl* control) override {
    calls.push_back("OnMixtureCloseButton");
    lastControl = control;
  }
  void OnMixtureModeA() override { calls.push_back("OnMixtureModeA"); }
  void OnMixtureModeB() override { calls.push_back("OnMixtureModeB"); }
  void OnRepairEnchantButton() override { calls.push_back("OnRepairEnchantButton"); }
  void OnSoulInitButton() override { calls.push_back("OnSoulInitButton"); }
  void OnSoulInitReply() override { calls.push_back("OnSoulInitReply"); }
  void OnCaptionSlotReplyC() override { calls.push_back("OnCaptionSlotReplyC"); }
  void OxQuizSendText() override { calls.push_back("OxQuizSendText"); }
  void OxQuizSendText2() override { calls.push_back("OxQuizSendText2"); }
  void OnOxQuizLeaveReply() override { calls.push_back("OnOxQuizLeaveReply"); }
  void OnAmountDialogConfirm() override { calls.push_back("OnAmountDialogConfirm"); }
  void OnNpcAmountDialogButton() override { calls.push_back("OnNpcAmountDialogButton"); }
  void OnGambleStart() override { calls.push_back("OnGambleStart"); }
  void OnGambleReset() override { calls.push_back("OnGambleReset"); }

  std::vector<std::string> calls;
  CGUIControl* lastControl = nullptr;
};

}  // namespace vaelmoor::test
