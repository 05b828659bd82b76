#pragma once

#include <cstdint>

namespace vaelmoor {

// The control ids of the item work windows: each dialog, then its controls. Here rather than
// beside the builders because the item listing replies, gui's lists, combo box, drawing and
// drops, the stage's keys and recipes and the own state's services reach these windows too.
enum ItemWorkControlId {
  // The selection box: the send button, the caption and the contents grid.
  kSelectBoxDialogId = 50526,
  kSelectBoxGrid = 50527,
  kSelectBoxSendButton = 50528,
  kSelectBoxCaption = 50529,
  // Recycling: OK and off, the help line and the chosen item's name (one place), the recipes'
  // list, the category combo and the nine material cells.
  kRecycleDialogId = 70755,
  kRecycleOkButton = 70756,
  kRecycleOffButton = 70757,
  kRecycleHelp = 70758,
  kRecycleRecipeList = 70759,
  kRecycleCategoryCombo = 70760,
  kRecycleItemName = 70761,
  kRecycleFirstCell = 70762,
  kRecycleLastCell = 70770,
  // The item service window's mode bar: one button per mode.
  kUnificationBarDialogId = 70891,
  kUnificationBarEnchantButton = 70892,
  kUnificationBarMaterialEquipButton = 70893,
  kUnificationBarMaterialEnchantButton = 70894,
  kUnificationBarEquipUpgradeButton = 70895,
  kUnificationBarAccessoryUpgradeButton = 70896,
  // The look change: apply and close, the candidates' list, the avatar, the item cell and the
  // item's name.
  kLookChangeDialogId = 70928,
  kLookChangeApplyButton = 70929,
  kLookChangeCloseButton = 70930,
  kLookChangeList = 70931,
  kLookChangeAvatar = 70932,
  kLookChangeCell = 70933,
  kLookChangeName = 70934,
  // Equipment refining: the help line, the equipment, second equipment, material, catalyst and
  // result cells, and start, clear and close.
  kEquipRefineDialogId = 71687,
  kEquipRefineHelp = 71688,
  kEquipRefineEquipmentCell = 71689,
  kEquipRefineSecondEquipmentCell = 71690,
  kEquipRefineMaterialCell = 71691,
  kEquipRefineCatalystCell = 71692,
  kEquipRefineResultCell = 71693,
  kEquipRefineStartButton = 71694,
  kEquipRefineClearButton = 71695,
  kEquipRefineCloseButton = 71696,
  // Item upgrading: the item cell, the intro, the item's name, the four material cells, the
  // cost, and start, cancel and close.
  kUpgradeItemDialogId = 75041,
  kUpgradeItemCell = 75042,
  kUpgradeItemIntro = 75043,
  kUpgradeItemName = 75044,
  kUpgradeItemFirstMaterial = 75045,
  kUpgradeItemLastMaterial = 75048,
  kUpgradeItemCost = 75049,
  kUpgradeItemStartButton = 75050,
  kUpgradeItemCancelButton = 75051,
  kUpgradeItemCloseButton = 75052,
};

}  // namespace vaelmoor
