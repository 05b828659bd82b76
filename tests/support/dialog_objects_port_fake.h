/*
 * Answers queries about scene objects from plain fields and keeps what the drawing calls pass in.
 * The select box holds state: its setters write the shown byte and position, and the shown query
 * reads that byte back. Existence flags are independent of the drawing methods, so a draw is
 * recorded even when the matching object is set as absent.
 */
#pragma once

// Installed while it lives; answers the objects below and records what they are told.

#include <cstdint>
#include <utility>
#include <vector>

#include "gui/dialog_objects_port.h"

namespace vaelmoor::test {

class DialogObjectsPortFake final : public DialogObjectsPort {
 public:
  DialogObjectsPortFake() { SetDialogObjectsPort(this); }
  ~DialogObjectsPortFake() override { SetDialogObjectsPort(nullptr); }
  DialogObjectsPortFake(const DialogObjectsPortFake&) = delete;
  DialogObjectsPortFake& operator=(const DialogObjectsPortFake&) = delete;

  bool UiEffectObjectExists() override { return uiEffectObject; }
  // The coordinates are ignored, so one flag decides the answer for every position.
  bool UiEffectObjectOnScreen(int32_t, int32_t) override { return uiEffectOnScreen; }
  bool SelectBoxObjectExists() override { return selectBox; }
  // Any non-zero byte counts as shown, but the field keeps the exact value passed, so a test can
  // tell 1 from 2.
  bool SelectBoxObjectShown() override { return selectBoxShown != 0; }
  void SetSelectBoxObjectShown(uint8_t show) override { selectBoxShown = show; }
  void SetSelectBoxObjectPos(double x, double y) override { selectBoxPos = {x, y}; }
  void DrawSelectBoxObject() override { ++selectBoxDraws; }
  void DrawBeautyPreview(int32_t x, int32_t y) override { beautyDraws.emplace_back(x, y); }
  bool SummonPreviewExists() override { return summonPreview; }
  void DrawSummonPreview(int32_t x, int32_t y) override { summonDraws.emplace_back(x, y); }
  ScenePetView OwnPet() override { return pet; }
  bool SummonedPetKind(int32_t* kind) override {
    // Without a world the method returns before writing, so *kind keeps the caller's value. With
    // one, kind must point to a valid integer.
    if (!worldExists) return false;
    *kind = summonedPetKind;
    return true;
  }
  int32_t SlotBlockFlag() override { return slotBlock; }
  int32_t SelectBoxMode() override { return selectBoxMode; }

  bool uiEffectObject = false;
  bool uiEffectOnScreen = false;
  bool selectBox = false;
  uint8_t selectBoxShown = 0;
  std::pair<double, double> selectBoxPos{0.0, 0.0};
  int selectBoxDraws = 0;
  std::vector<std::pair<int32_t, int32_t>> beautyDraws;
  bool summonPreview = false;
  std::vector<std::pair<int32_t, int32_t>> summonDraws;
  ScenePetView pet;
  bool worldExists = false;
  int32_t summonedPetKind = 0;
  int32_t slotBlock = 0;
  int32_t selectBoxMode = 0;
};

}  // namespace vaelmoor::test
