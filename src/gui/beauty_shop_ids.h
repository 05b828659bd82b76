#pragma once

namespace vaelmoor {

// The control ids of the beauty shop: its guide line, the chosen look's name and price, the eyes,
// hair and skin tabs over the looks list, the two preview buttons and the change button with
// its question; the NPC dialog's button opens it. Here rather than beside the builder because
// gui's drawing and the stage's preview figure reach them too.
enum BeautyShopControlId {
  kBeautyShopDialogId = 71605,
  kBeautyShopGuideText = 71606,
  kBeautyShopLookName = 71607,
  kBeautyShopLookPrice = 71608,
  kBeautyShopEyesTab = 71609,
  kBeautyShopHairTab = 71610,
  kBeautyShopSkinTab = 71611,
  kBeautyShopLooksList = 71612,
  kBeautyShopWholePreviewButton = 71613,
  kBeautyShopPartPreviewButton = 71614,
  kBeautyShopChangeButton = 71615,
  kBeautyShopNpcButton = 71616,
  kBeautyShopBuyQuestion = 71617,
  kBeautyShopBuyYes = 71618,
};

}  // namespace vaelmoor
