#pragma once

namespace vaelmoor {

class CGUISlot;

// The drawing of the feature windows' item cells: the equipment refine cells 71689-71693, the
// gold store 71901-71905, the donation page 71992-72001, the tag rewards 73939-73941, the item
// upgrade cells 75042 and 75045-75048 and the cash recommendation cells 800025-800027.
// Main thread.
void RenderRefineCell(CGUISlot& slot);
void RenderGoldStoreCell(CGUISlot& slot);
void RenderDonationCell(CGUISlot& slot);
void RenderTagRewardCell(CGUISlot& slot);
void RenderUpgradeItemCell(CGUISlot& slot);
void RenderUpgradeMaterialCell(CGUISlot& slot);
void RenderRecommendCell(CGUISlot& slot);

}  // namespace vaelmoor
