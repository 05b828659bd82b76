#include "features/field_handlers/character_state_with_pages.h"

#include <array>
#include <memory>

#include "features/field_handlers/field_record_copy.h"
#include "features/field_handlers/item_pages.h"
#include "field/character_messages.h"
#include "gui/character_window_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/musa_window_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/static/static_content_state.h"
#include "world/object_creation.h"

namespace vaelmoor {
namespace {

constexpr int32_t kInspectTop = 100;
constexpr size_t kBodyAt = 60;
constexpr size_t kLookBytesAt = 53;
// The look's eleven item ids by record offset, in the dressing order.
constexpr std::array<size_t, 11> kLookAt = {628, 632, 672, 644, 656, 652, 660, 664, 676, 684, 708};

int32_t BackgroundWidth(uint32_t dialogId) {
  const CGUIDialog* dialog = FindDialog(dialogId);
  return dialog != nullptr ? GuiFrameWidth(dialog->sprite, 0) : 0;
}

// Shows the dialog with the focus cleared; when it is shown, places it and takes the focus from
// the top dialog. The dialog, or null when there is none.
CGUIDialog* ShowForInspection(uint32_t dialogId, int32_t x) {
  CGUIDialog* dialog = FindDialog(dialogId);
  if (dialog == nullptr) return nullptr;
  dialog->SetVisible(1);
  CGUIDialog::ClearFocus();
  if (dialog->visible == 0) return nullptr;
  dialog->SetLocation(x, kInspectTop);
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  return dialog;
}

// The inspected character's figure: its body, its look bytes and the looks of its equipment.
void DressViewedAvatar(const std::vector<uint8_t>& record) {
  if (record.size() < kLookAt.back() + 4) return;
  std::unique_ptr<jObject_Player>& owned = GetStaticContentState().avatars.ViewedPlayerAvatar;
  if (!owned) owned = std::make_unique<jObject_Player>();
  jObject_Player& avatar = *owned;
  MakeWindowFigure(avatar, static_cast<int32_t>(GetLe32(record.data() + kBodyAt)));
  const uint8_t* look = record.data() + kLookBytesAt;
  avatar.m_look0 = look[0];
  avatar.m_look1 = look[1];
  avatar.m_lookClass = look[2];
  avatar.m_look3 = look[3];
  avatar.m_look4 = look[4];
  avatar.m_look5 = look[5];
  avatar.SetRideMode(0);
  PlayerEquipIds ids;
  int32_t* parts[] = {
      &ids.weapon, &ids.dress, &ids.dress2, &ids.mantle,        &ids.hair,           &ids.hat,
      &ids.eye,    &ids.face,  &ids.face2,  &ids.hairAccessory, &ids.weaponAccessory};
  for (size_t i = 0; i < kLookAt.size(); ++i)
    *parts[i] = static_cast<int32_t>(GetLe32(record.data() + kLookAt[i]));
  ApplyPlayerEquipLook(&avatar, ids, false);
}

}  // namespace

void CharacterStateWithPages::OnStoragePage(const uint8_t* record) {
  if (g_pMyStage != nullptr)
    vaelmoor::OnStoragePage(*g_pMyStage, CopyFieldRecord<FieldMsg170>(record, FieldMsg170::kBytes));
}

void CharacterStateWithPages::ShowInspection() {
  GetStaticContentState().ViewedPlayerInfo.Store(InspectRecord.data(), InspectRecord.size());
  const int32_t characterWidth = BackgroundWidth(kCharacterDialogId);
  const int32_t inventoryWidth = BackgroundWidth(kInventoryDialogId);
  // The skill window: the soul form's own while the local player is in it.
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (own != nullptr && own->m_soulForm != 0) {
    if (CGUIDialog* soul = FindDialog(kSoulWindowDialogId)) {
      soul->SetVisible(1);
      CGUIDialog::ClearFocus();
      if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
    }
    if (CGUIDialog* skills = FindDialog(kSkillDialogId)) skills->Refresh();
  } else if (CGUIDialog* skills =
                 ShowForInspection(kSkillDialogId, characterWidth + inventoryWidth)) {
    skills->Refresh();
  }
  // Shown, the inventory gets the viewing flag from the message's handler.
  if (CGUIDialog* inventory = ShowForInspection(kInventoryDialogId, characterWidth))
    inventory->Refresh();
  DressViewedAvatar(InspectRecord);
  if (CGUIDialog* character = ShowForInspection(kCharacterDialogId, 0)) {
    character->focus = 1;
    for (uint32_t id = kCharacterFirstStatTip; id <= kCharacterFourthStatTip; ++id)
      if (CGUIControl* tip = character->GetControl(id, kGuiStatic)) tip->visible = 0;
    character->Refresh();
  }
  stage_.ShowInspection();
}

}  // namespace vaelmoor
