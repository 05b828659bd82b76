// Message 765 fills the recipe window with the recipes the character knows; message 1851 switches
// the local player's skill-33403 state.

#include <cstdint>

#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_work_ids.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/stage_field_handlers.h"
#include "tables/table_catalogue.h"
#include "tables/table_classes.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kRecipeWindow = kRecycleDialogId;
constexpr uint32_t kRecipeList = kRecycleRecipeList;
constexpr uint32_t kRecipeName = kRecycleItemName;
constexpr int32_t kFlagCount = 1000;
constexpr int32_t kSkill33403 = 33403;

}  // namespace

void OnRecipeList(MyStage&, const uint8_t* record, size_t size) {
  FieldMsgBytes<12 + kFlagCount> m;
  if (m.CopyReceived(record, size) < 12) return;
  CGUIDialog* window = FindDialog(kRecipeWindow);
  if (window == nullptr) return;
  auto* list = static_cast<CGUIListBox*>(window->GetControl(kRecipeList, kGuiListBox));
  if (list != nullptr) list->RemoveAllItemsB();
  for (uint32_t id = kRecycleFirstCell; id <= kRecycleLastCell; ++id)
    if (CGUIControl* slot = window->GetControlById(id)) slot->value = 0xFFFFFFFFu;
  if (CGUIStatic* name = window->GetStatic(kRecipeName)) name->SetTextNoResize(nullptr);
  if (list == nullptr) return;
  // The recipe table loads at the first list, so a list that comes before anything else read
  // the table still shows its recipes.
  RecycleTbl& recipes = CreateAndLoad(g_pRecycleTbl);
  int32_t position = 0;
  for (const auto& [key, recipe] : recipes.Records()) {
    if (position >= kFlagCount) break;  // no flag beyond the message's thousand
    if (m.U8(12 + static_cast<size_t>(position)) == '1')
      list->AddMaterialList(reinterpret_cast<const uint8_t*>(recipe), 0xFFFFFFFFu, 0);
    ++position;
  }
  list->UpdateRects();
  list->scrollBar.ScrollToEnd();
}

void OnSkill33403State(MyStage& stage, const uint8_t* record, size_t size) {
  FieldMsgBytes<20> m;
  if (m.CopyReceived(record, size) < 17) return;
  if (m.I32(12) != MyCharacterId || stage.LocalPlayer == nullptr) return;
  stage.LocalPlayer->m_bySkill33403State = m.U8(16);
  if (stage.LocalPlayer->m_bySkill33403State != 0) return;
  RemoveBuffIcon(stage, kSkill33403);
  RemoveSkillBuffIcon(stage, kSkill33403);
}

}  // namespace vaelmoor
