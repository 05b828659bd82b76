#pragma once

#include <cstdint>

#include "gui/dialog_objects_port.h"
#include "ui/premium_beauty_shop_port.h"
#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The window's controls as their cases drive it. The window and its preview figure are made on
// the first question, so that the NPC dialog's button always finds them.
class PremiumBeautyShopAdapter final : public PremiumBeautyShopPort {
 public:
  bool Exists() override;
  bool IsOpen() override;
  void Open(int32_t mode) override;
  void ShowEyePage() override;
  void ShowHairPage() override;
  void RefuseSkinPage() override;
  void PrevPage() override;
  void NextPage() override;
  void Close() override;
  void AskApply() override;
  void OnApplyConfirmed() override;
  bool DrawHoverTooltip(CItemTooltip& record, uint32_t controlId) override;
};

// A left-button press on one of the page numbers 800125 to 800134.
class PremiumBeautyShopPageClick final : public StaticMouseCase {
 public:
  bool OnMouse(CGUIStatic& control, const StaticMouse& mouse) override;
  void Register(StaticCaseTable& table);
};

// The scene's dialog objects with the shops' preview figures: window 800118 draws the premium
// shop's where the scene has none, dialog 71605 the beauty shop's start-up figure.
class BeautyPreviewObjects final : public DialogObjectsPort {
 public:
  // Puts itself in front of the installed port (a second install keeps the scene it has).
  void InstallOver(DialogObjectsPort& installed);
  bool UiEffectObjectExists() override { return scene_->UiEffectObjectExists(); }
  bool UiEffectObjectOnScreen(int32_t x, int32_t y) override {
    return scene_->UiEffectObjectOnScreen(x, y);
  }
  bool SelectBoxObjectExists() override { return scene_->SelectBoxObjectExists(); }
  bool SelectBoxObjectShown() override { return scene_->SelectBoxObjectShown(); }
  void SetSelectBoxObjectShown(uint8_t show) override { scene_->SetSelectBoxObjectShown(show); }
  void SetSelectBoxObjectPos(double x, double y) override { scene_->SetSelectBoxObjectPos(x, y); }
  void DrawSelectBoxObject() override { scene_->DrawSelectBoxObject(); }
  void DrawBeautyPreview(int32_t x, int32_t y) override;
  bool SummonPreviewExists() override;
  void DrawSummonPreview(int32_t x, int32_t y) override;
  ScenePetView OwnPet() override { return scene_->OwnPet(); }
  bool SummonedPetKind(int32_t* kind) override { return scene_->SummonedPetKind(kind); }
  int32_t SlotBlockFlag() override { return scene_->SlotBlockFlag(); }
  int32_t SelectBoxMode() override { return scene_->SelectBoxMode(); }

 private:
  NullDialogObjectsPort none_;
  DialogObjectsPort* scene_ = &none_;
};

}  // namespace vaelmoor
