/*
 * Maps ranges of slot ids to the functions that draw them and answer clicks and hovering, so that
 * adding a cell type means adding a table row rather than another branch. FindSlotCase finds the
 * row for an id by binary search, which works only while the rows are sorted by first id and their
 * ranges stay apart. SharedSlotCaseId looks for overlapping ranges in any list of cases, and
 * SlotCases hands out the table for such checks.
 */
#include "ui/inventory/slot_cases.h"

#include <algorithm>
#include <array>

#include "gui/auto_hunt_ids.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/hud_bar_ids.h"
#include "gui/item_processing_ids.h"
#include "gui/item_reset_ids.h"
#include "gui/item_work_ids.h"
#include "gui/key_config_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/pocket_table_ids.h"
#include "scripting/item_quest_window.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/inventory/buff_icon_bars.h"
#include "ui/inventory/card_album_cell.h"
#include "ui/inventory/emoticon_cells.h"
#include "ui/inventory/equipment_cells.h"
#include "ui/inventory/feature_item_cells_drawing.h"
#include "ui/inventory/feature_window_cells.h"
#include "ui/inventory/feature_window_item_cells.h"
#include "ui/inventory/growth_source_cell.h"
#include "ui/inventory/item_process_clicks.h"
#include "ui/inventory/item_process_window.h"
#include "ui/inventory/key_config_cells.h"
#include "ui/inventory/mixture_cells.h"
#include "ui/inventory/orb_and_shout_cells.h"
#include "ui/inventory/parcel_cells.h"
#include "ui/inventory/pet_and_skill_icon_cells.h"
#include "ui/inventory/pocket_info_cells.h"
#include "ui/inventory/quick_slot_bar_cells.h"
#include "ui/inventory/refine_cells.h"
#include "ui/inventory/reward_cells.h"
#include "ui/inventory/shout_item_cell.h"
#include "ui/inventory/slot_hover.h"

namespace vaelmoor {
namespace {

// Each row gives the first and last id, both included, then the draw, left click, right click and
// hover functions; the card album row adds a button function. A null entry means the cells have no
// handler of that kind. A new row must go where its first id keeps the order, or lookups can miss
// it and its neighbours. A function that serves several ids works out its cell from the slot, as
// the quest reward click does by subtracting 432. Cells that share a look but take different
// items, such as the mixture cells, need rows of their own.
constexpr std::array kCases = {
    SlotCase{432, 435, &RenderQuestRewardCell, &QuestRewardCellLeftClick, nullptr,
             &RewardChoiceHover},
    SlotCase{kEmoticonFirstCell, kEmoticonLastCell, &RenderEmoticonCell, &EmoticonCellLeftClick,
             nullptr, nullptr},
    SlotCase{kParcelSendCell, kParcelSendCell, &RenderParcelSendCell, &ParcelSendCellLeftClick,
             nullptr, nullptr},
    SlotCase{kParcelFirstReceivedCell, kParcelLastReceivedCell, &RenderParcelEntryCell,
             &ParcelEntryLeftClick, &ParcelEntryRightClick, &ParcelEntryHover},
    SlotCase{kParcelPetCell, kParcelPetCell, &RenderParcelPetCell, &ParcelPetCellLeftClick, nullptr,
             nullptr},
    SlotCase{kQuestJournalRewardCell1, kQuestJournalRewardCell4, &RenderEventRewardCell, nullptr,
             nullptr, &EventRewardHover},
    SlotCase{kItemQuestFirstRewardCell, kItemQuestLastRewardCell, &RenderItemQuestRewardCell,
             &ItemQuestRewardCellLeftClick, nullptr, &RewardChoiceHover},
    SlotCase{kCharacterInfoCardCell, kCharacterInfoCardCell, &RenderCardAlbumCell, nullptr, nullptr,
             nullptr, &CardAlbumCellButton},
    SlotCase{kPetBarQuickSlot, kPetBarQuickSlot, &RenderQuickSlotBarCell, &QuickSlotBarLeftClick,
             nullptr, &SharedSlotHover},
    SlotCase{kPetItemSlot, kPetItemSlot, &RenderPetItemCell, &PetItemCellLeftClick, nullptr,
             nullptr},
    SlotCase{kSkillIconStripFirstCell, kSkillIconStripLastDrawnCell, &RenderPassiveSkillIcon,
             nullptr, &SkillIconCellRightClick, &SkillIconHover},
    SlotCase{kSkillIconStripLastDrawnCell + 1, kSkillIconStripLastToggleCell, nullptr, nullptr,
             &SkillIconCellRightClick, nullptr},
    SlotCase{kBuffBarFirstCell, kBuffBarLastCell, &RenderBuffBarCell, nullptr, nullptr, nullptr},
    SlotCase{kOrbSlotCell, kOrbSlotCell, &RenderOrbCell, &OrbCellLeftClick, nullptr,
             &CellItemHover},
    SlotCase{kQuickSlotFirstCell, kQuickSlotLastCell, &RenderQuickSlotBarCell,
             &QuickSlotBarLeftClick, nullptr, &SharedSlotHover},
    SlotCase{kPocketTableFirstSlot, kPocketTableLastSlot, &RenderPocketInfoCell, nullptr, nullptr,
             nullptr},
    SlotCase{kSanginShoutItemCell, kSanginShoutItemCell, &RenderShoutItemCell,
             &ShoutItemCellLeftClick, nullptr, &SharedSlotHover},
    SlotCase{kAutoHuntFirstSkillSlot, kAutoHuntLastSkillSlot, &RenderAutoHuntSkillCell,
             &AutoHuntSkillCellClick, &AutoHuntSkillCellRightClick, nullptr},
    SlotCase{kSkillBuffBarFirstCell, kSkillBuffBarLastCell, &RenderSkillBuffCell, nullptr, nullptr,
             nullptr},
    SlotCase{kHellDungeonFirstCell, kHellDungeonSecondCell, &RenderDungeonRewardCell, nullptr,
             nullptr, nullptr},
    SlotCase{kKeyConfigGroup0FirstCell, kKeyConfigGroup8LastCell, nullptr, &KeyConfigLeftClick,
             &KeyConfigRightClick, nullptr},
    SlotCase{kEnchantInitSlot, kEnchantInitSlot, &RenderEquipmentCell, &EquipmentCellLeftClick,
             nullptr, nullptr},
    SlotCase{kEnchantInit2Slot, kEnchantInit2Slot, &RenderSoulEquipmentCell,
             &SoulEquipmentCellLeftClick, nullptr, nullptr},
    SlotCase{kChestnutFirstSlot, kChestnutSecondSlot, &RenderChestnutCell, nullptr, nullptr,
             nullptr},
    SlotCase{kTorvaMixtureFirstCell, kTorvaMixtureFirstCell, &RenderMixtureCell,
             &MixtureFirstCellLeftClick, nullptr, &SharedSlotHover},
    SlotCase{kTorvaMixtureAdditiveCell, kTorvaMixtureAdditiveCell, &RenderMixtureCell,
             &MixtureAdditiveCellLeftClick, nullptr, &SharedSlotHover},
    SlotCase{kTorvaMixtureSecondCell, kTorvaMixtureSecondCell, &RenderMixtureCell,
             &MixtureSecondCellLeftClick, nullptr, &SharedSlotHover},
    SlotCase{kTorvaMixtureResultCell, kTorvaMixtureResultCell, &RenderMixtureCell, nullptr, nullptr,
             &SharedSlotHover},
    SlotCase{kEnchantRepairCell, kEnchantRepairCell, &RenderRepairEnchantCell,
             &RepairEnchantCellLeftClick, nullptr, nullptr},
    SlotCase{kSoulInitSlot, kSoulInitSlot, &RenderEquipmentCell, &SoulResetCellLeftClick, nullptr,
             nullptr},
    SlotCase{kShoutItemSlotInspectedCell, kShoutItemSlotInspectedCell, &RenderInspectedItemCell,
             nullptr, nullptr, nullptr},
    SlotCase{70661, 70661, &RenderWhisperTokenCell, &WhisperTokenCellLeftClick, nullptr, nullptr},
    SlotCase{kAuctionSellCell, kAuctionSellCell, &RenderAuctionSellCell, &AuctionSellCellLeftClick,
             nullptr, &CellItemHover},
    SlotCase{kRecycleFirstCell, kRecycleLastCell, &RenderRecycleCell, nullptr, nullptr,
             &CellItemHover},
    SlotCase{kLookChangeCell, kLookChangeCell, &RenderLookChangeCell,
             &LookChangeSourceCellLeftClick, nullptr, nullptr},
    SlotCase{kEventRewardCell1, kEventRewardCell7, &RenderEventExchangeCell, nullptr, nullptr,
             nullptr},
    SlotCase{kShoutItemSlotReceivedCell, kShoutItemSlotReceivedCell, &RenderLetterItemCell, nullptr,
             nullptr, nullptr},
    SlotCase{kShoutItemSlotSentCell, kShoutItemSlotSentCell, &RenderLetterItemCell, nullptr,
             nullptr, nullptr},
    SlotCase{71538, 71538, &RenderInspectedItemCell, nullptr, nullptr, nullptr},
    SlotCase{kEquipRefineEquipmentCell, kEquipRefineResultCell, &RenderRefineCell,
             &RefineCellLeftClick, nullptr, &CellItemHover},
    SlotCase{71901, 71905, &RenderGoldStoreCell, nullptr, nullptr, nullptr},
    SlotCase{71992, 72001, &RenderDonationCell, &DonationCellLeftClick, nullptr, nullptr},
    SlotCase{kEventTagCell1, kEventTagCell3, &RenderTagRewardCell, nullptr, nullptr,
             &ListedItemHover},
    SlotCase{kUpgradeItemCell, kUpgradeItemCell, &RenderUpgradeItemCell, &GrowthSourceCellLeftClick,
             nullptr, &FilledCellHover},
    SlotCase{kUpgradeItemFirstMaterial, kUpgradeItemLastMaterial, &RenderUpgradeMaterialCell,
             nullptr, nullptr, &FilledCellHover},
    SlotCase{kCaptionsCell1, kCaptionsCell7, &RenderItemProcessCell, &ItemProcessCellLeftClick,
             nullptr, &SharedSlotHover},
    SlotCase{kRecommendCashFirstCell, kRecommendCashThirdCell, &RenderRecommendCell,
             &DropHeldCellLeftClick, nullptr, &CellItemHover},
};

}  // namespace

// The span views the constant table without copying it, so it stays valid for the whole run of the
// program.
std::span<const SlotCase> SlotCases() {
  return kCases;
}

// Returns the row that holds the id, or null. For 71903 the search stops at the row starting at
// 71992 and steps back to 71901-71905, which holds it. For 71950 it steps back to the same row,
// but 71950 is above 71905, so the id falls in a gap and the result is null.
const SlotCase* FindSlotCase(int32_t id) {
  // The cases are sorted by first id and never share an id (the cases' test holds both), so the
  // last case starting at or below `id` is the only one that can hold it. Every drawn cell looks
  // its case up each frame.
  const auto after = std::upper_bound(kCases.begin(), kCases.end(), id,
                                      [](int32_t key, const SlotCase& c) { return key < c.first; });
  // An id below the first row, such as 100, has no row before it; stepping back from the start
  // would leave the array.
  if (after == kCases.begin()) return nullptr;
  const SlotCase& c = *(after - 1);
  // Only the upper end is left to test, since the search already proved that the row starts at or
  // below the id. The pointer leads into the constant table, so the caller neither owns nor frees
  // it.
  return id <= c.last ? &c : nullptr;
}

// Compares every pair of cases once and returns an id that two of them share. It does not need
// sorted input and says nothing about the order, so a table can pass here and still be unfit for
// the binary search. With several overlaps, the result comes from the first pair found and need
// not be the lowest shared id.
int32_t SharedSlotCaseId(std::span<const SlotCase> cases) {
  for (size_t i = 0; i < cases.size(); ++i)
    for (size_t j = i + 1; j < cases.size(); ++j) {
      // The overlap of two ranges runs from the larger first id to the smaller last id. For 10-20
      // and 15-30 that is 15 to 20, so 15 is returned; for 10-14 and 15-30 it would be 15 to 14,
      // which is empty.
      const int32_t low = cases[i].first > cases[j].first ? cases[i].first : cases[j].first;
      const int32_t high = cases[i].last < cases[j].last ? cases[i].last : cases[j].last;
      // The comparison includes equality because last ids belong to their range: 10-15 and 15-30
      // share 15.
      if (low <= high) return low;
    }
  // Reached when no pair overlaps, which includes a list with no case or just one.
  return -1;
}

}  // namespace vaelmoor
