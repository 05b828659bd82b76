/*
 * Writes the dialog steps of a frame to one ordered list, without doing any of their work. Pickups
 * are also kept as raw bytes in a second list, in which the nth entry belongs to the nth "item
 * pickup" in the first.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/stage_frame_dialog_port.h"

namespace vaelmoor::test {

// Records the stage dialog steps the frame asks for and the items handed over as taken;
// installs itself while it lives.
class StageFrameDialogPortFake : public StageFrameDialogPort {
 public:
  StageFrameDialogPortFake() { SetStageFrameDialogPort(this); }
  ~StageFrameDialogPortFake() override { SetStageFrameDialogPort(nullptr); }
  void UpdateGuildWarUi() override { calls.push_back("guild war"); }
  void ShowLevelUpGuide() override { calls.push_back("level-up guide"); }
  void UpdateCoupleSystem() override { calls.push_back("couple"); }
  void UpdateStorageCourier() override { calls.push_back("storage courier"); }
  void UpdateChainEffects(bool numbers) override {
    // The flag picks the text, so a test can tell the two variants apart.
    calls.push_back(numbers ? "chain effects with numbers" : "chain effects");
  }
  void DrawGuildWarUi(uint8_t force) override {
    calls.push_back(force != 0 ? "guild war board forced" : "guild war board");
  }
  void OnItemPickup(const FieldMsg77& message) override {
    calls.push_back("item pickup");
    // Copies the message's kBytes bytes, so the record stays valid after the caller's message is
    // gone.
    taken.emplace_back(message.data(), message.data() + FieldMsg77::kBytes);
  }

  std::vector<std::string> calls;
  std::vector<std::vector<uint8_t>> taken;
};

}  // namespace vaelmoor::test
