/*
 * Turns an NPC id into a script path, reads that script's sell list through the port and fills the
 * shop dialog, with the inventory opened next to it. The list is read before either window is
 * touched, so a failed or empty read leaves the shop's old rows in place.
 */
#include "gui/npc_sell_list.h"

#include <map>

#include "core/code_page_fonts.h"
#include "core/resource_config.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"
#include "gui/npc_sell_script_port.h"
#include "gui/shop_window_ids.h"
#include "gui/stage_flags_port.h"
#include "platform/code_page.h"
#include "platform/format.h"

namespace vaelmoor {

namespace {

constexpr int32_t kNpcIdBase = 4000000;
constexpr uint32_t kNpcShopDialog = kNpcShopDialogId;

}  // namespace

// NPC 4000123 gives "npc_123.luc" in the script folder; while ResourceConfig is null the folder is
// empty and the path starts at the slash.
std::string NpcScriptPath(int32_t npcId) {
  const std::u16string folder =
      ResourceConfig != nullptr ? ResourceFolderText(ResourceConfig->script_folder) : u"";
  // The number is the script's own: the NPC id only picks a file inside the script folder.
  const std::u16string path = FormatW(u"%s/npc_%d.luc", folder, npcId - kNpcIdBase);
  return WideToMultiByte(ClientCodePage, path);
}

void OpenNpcSellList(int32_t npcId) {
  StageFlagsPort& stage = GetStageFlagsPort();
  stage.SetNpcRequestPending(0);
  stage.SetNpcShopOpen(1);

  std::map<int32_t, int32_t> sellList;
  if (!GetNpcSellScriptPort().ReadNpcSellList(NpcScriptPath(npcId), &sellList)) return;
  if (sellList.empty()) return;

  CGUIDialog* shop = FindDialog(kNpcShopDialog);
  if (shop == nullptr) return;
  if (CGUIListBoxMCol* list = shop->GetListBoxMCol(kShopGoodsList)) {
    // Rows are only appended below, so without this a second opening would keep the previous NPC's
    // goods.
    list->RemoveAllItems();
    for (const auto& [key, value] : sellList) list->AddItemValue(key, value);
    list->UpdateRects();
  }
  if (CGUIButton* buy = shop->GetButton(kShopBuyButton)) buy->userValue1 = npcId;

  shop->SetVisible(1);
  shop->SetLocation(300, 150);
  shop->Refresh();
  if (CGUIDialog* inventory = FindDialog(kInventoryDialogId)) {
    inventory->SetVisible(1);
    // A 200 wide inventory goes to x 116 and ends at 316, 16 past the shop's left edge at 300.
    inventory->SetLocation(316 - inventory->width, 150);
    inventory->Refresh();
  }
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  // Opened by an NPC: the shop's first game value.
  shop->gameValues[0] = 1;
}

}  // namespace vaelmoor
