/*
 * Undoes what was tried on and leaves the shop. m_LookOwn is the look to go back to and m_LookTry
 * the working copy, while Dress and m_fnCreateAvatar pass looks on to callbacks that may be unset.
 * ReverseLook returns to the own look, ClearLook goes to a bare one, and ExitShop asks for the
 * move back before it restores the player and the display.
 */
#include <cstring>

#include "core/screen_size.h"
#include "device/render_device.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/edit_text_buffer.h"
#include "gui/ime_input_state.h"
#include "objects/my_player_object.h"
#include "objects/player_own_state_port.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"

namespace vaelmoor {

namespace {

jObject_MyPlayer* TryOnBody() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

}  // namespace

// The callback receives a copy, so the stored look cannot change through it.
void CashShop::Dress(const FieldMsg92& look) {
  FieldMsg92 copy = look;
  if (m_fnAppearance) m_fnAppearance(copy);
}

void CashShop::EndFormPreview() {
  GetCashShopState().shop.m_nFormIndex = 0;
  GetCashShopState().FormFlag = 0;
}

// Sets every try-on pick to -1 except the one in the slot of sub-category 1151. If that id had no
// slot, keep would be negative and all picks would go.
void CashShop::DropStanceAndPicks(jObject_MyPlayer& body) {
  GetCashShopState().shop.m_bWeaponStance = 0;
  body.SetAction(0);
  const int32_t keep = TryOnSlot(1151);
  for (size_t i = 0; i < GetCashShopState().shop.m_anTryOnItem.size(); ++i)
    if (static_cast<int32_t>(i) != keep) GetCashShopState().shop.m_anTryOnItem[i] = -1;
}

void CashShop::ReverseLook() {
  jObject_MyPlayer* body = TryOnBody();
  if (body == nullptr) return;
  std::memcpy(GetCashShopState().shop.m_LookTry.data(), GetCashShopState().shop.m_LookOwn.data(),
              FieldMsg92::kBytes);
  Dress(GetCashShopState().shop.m_LookOwn);
  EndFormPreview();
  body->m_combat.seriesStep = GetCashShopState().shop.m_nSeriesStep;
  if (m_fnCreateAvatar) m_fnCreateAvatar(BuildOwnLookRecord());
  ResetTryOnAvatar();
  HidePartPreviews();
  DropStanceAndPicks(*body);
  UndoWholeBodyLook();
}

// Dresses twice: first the own look with pet id 0, then a fresh record that keeps only the own
// look's values at bytes 16, 32 and 68.
void CashShop::ClearLook() {
  jObject_MyPlayer* body = TryOnBody();
  if (body == nullptr) return;
  FieldMsg92 withoutPet = GetCashShopState().shop.m_LookOwn;
  withoutPet.SetPetId(0);
  Dress(withoutPet);
  FieldMsg92 bare = BuildFieldMsg92(static_cast<uint32_t>(MyCharacterId));
  for (size_t at : {16, 32, 68}) bare.SetU32(at, GetCashShopState().shop.m_LookOwn.U32(at));
  std::memcpy(GetCashShopState().shop.m_LookTry.data(), bare.data(), FieldMsg92::kBytes);
  Dress(bare);
  EndFormPreview();
  ResetTryOnAvatar();
  HidePartPreviews();
  DropStanceAndPicks(*body);
  UndoWholeBodyLook();
  body->m_combat.seriesStep = GetPlayerOwnStatePort().GetSeriesItemStep();
  if (m_fnCreateAvatar) m_fnCreateAvatar(BuildOwnLookRecord());
}

void CashShop::ExitShop() {
  StageReturnPoint& back = GetStageState().ReturnPoint;
  const FieldMsg133 move =
      BuildFieldMsg133(static_cast<uint16_t>(back.Theme), static_cast<uint16_t>(back.Stage),
                       static_cast<uint16_t>(back.X), static_cast<uint16_t>(back.Y));
  // Sent before the body check, so the move request goes out even without a local player.
  GetFieldServer().SendMapMove(move.data());

  if (jObject_MyPlayer* body = TryOnBody()) {
    Dress(GetCashShopState().shop.m_LookOwn);
    EndFormPreview();
    body->m_combat.seriesStep = GetCashShopState().shop.m_nSeriesStep;
    if (m_fnCreateAvatar) m_fnCreateAvatar(BuildOwnLookRecord());
    UndoWholeBodyLook();
  }

  if (ActiveEditBuffer != nullptr) ActiveEditBuffer->Clear();
  IMEInputState.ClearActiveText();

  // The entry's display record is used once: a second exit leaves the display alone.
  if (back.ResolutionIndex != 0) {
    // ApplyResolution takes no argument, so the index and the fullscreen switch must be settled
    // before it runs.
    ResolutionIndex = back.ResolutionIndex;
    back.ResolutionIndex = 0;
    if (back.FullscreenSwitched != 0) {
      if (g_pRenderDevice != nullptr) g_pRenderDevice->ToggleFullscreen();
      back.FullscreenSwitched = 0;
    }
    ApplyResolution();
  }
}

}  // namespace vaelmoor
