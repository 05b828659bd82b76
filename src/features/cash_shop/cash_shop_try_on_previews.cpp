/*
 * Shows and undoes try-on previews on the local player's own object, on a separate avatar object
 * and on part objects in three slots. Item id bands decide which: ShowSpecialPreview sends pet
 * items to the avatar, and sets the form, series step or named look for the other special bands.
 * The player's real values stay in the shop state, and the restore and undo methods copy them
 * back. ResetTryOn also empties the picks. TryOnBody is null without a stage, and steps that touch
 * the body are then skipped.
 */
#include <array>

#include "platform/crt_random.h"

#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "field/field_state.h"
#include "field/shop_parcel_port.h"
#include "gamedata/sprite_path_lists.h"
#include "objects/my_player_object.h"
#include "platform/code_page.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_notice_board.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

jObject_MyPlayer* TryOnBody() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

bool IsFormItem(int32_t id) {
  return id >= 8950201 && id <= 8950233;
}
bool IsSeriesItem(int32_t id) {
  return id >= 8950500 && id <= 8950599;
}
bool IsNamedLookItem(int32_t id) {
  return id >= 8960000 && id <= 8960999;
}
bool IsPetPreviewItem(int32_t id) {
  return id >= 8996000 && id <= 8996999;
}

// The id band a special item belongs to; picks of the same band replace each other.
bool SameSpecialBand(int32_t a, int32_t b) {
  return (IsFormItem(a) && IsFormItem(b)) || (IsSeriesItem(a) && IsSeriesItem(b)) ||
         (IsNamedLookItem(a) && IsNamedLookItem(b)) || (IsPetPreviewItem(a) && IsPetPreviewItem(b));
}

// Form index of a form item: 2..17 and 32..34; the band between keeps the index.
int32_t FormIndexOf(int32_t id) {
  // 8950201 gives 2 and 8950233 gives 34. 8950217 to 8950230 count as form items but yield -1, so
  // ShowSpecialPreview sets FormFlag for them without changing the form index.
  if ((id >= 8950201 && id <= 8950216) || (id >= 8950231 && id <= 8950233)) return id - 8950199;
  return -1;
}

// The part preview slot of a part item: 0, 1, 2 by band, -1 for none.
int32_t PartPreviewSlot(int32_t id) {
  if (id >= 8893000 && id <= 8893999) return 0;
  if (id >= 8894000 && id <= 8894999) return 1;
  if (id >= 8895000 && id <= 8895999) return 2;
  return -1;
}

}  // namespace

// A non-zero named swaps both the character's name and its value, so the same builder serves the
// player's own look and a named-look item.
FieldMsg544 CashShop::BuildOwnLookRecord(int32_t named) const {
  const std::u16string name =
      named != 0 ? std::u16string(StringText(1130112)) : GetCashShopState().shop.m_szCharName;
  // 28 bytes: at most 27 of text and the terminator.
  std::array<uint8_t, 28> text{};
  PutCodePageField(text.data(), text.size(), ServiceCodePage(), name);
  return BuildProfileBoardRecord(
      static_cast<int32_t>(MyCharacterId),
      static_cast<uint32_t>(named != 0 ? named : GetCashShopState().shop.m_nCharValue), text);
}

// FormFlag and the avatar are restored even without a body; the form index and series step only
// with one.
void CashShop::RestoreOwnLook() {
  if (jObject_MyPlayer* body = TryOnBody()) {
    GetCashShopState().shop.m_nFormIndex = 0;
    body->m_combat.seriesStep = GetCashShopState().shop.m_nSeriesStep;
  }
  GetCashShopState().FormFlag = 0;
  if (m_fnCreateAvatar) m_fnCreateAvatar(BuildOwnLookRecord());
}

void CashShop::RestoreOwnBody() {
  RestoreOwnLook();
  ResetTryOnAvatar();
  HidePartPreviews();
  UndoWholeBodyLook();
}

// Does nothing unless ShowWholeBodyLook has set the flag, so callers needn't check whether a
// whole-body look is on.
void CashShop::UndoWholeBodyLook() {
  jObject_MyPlayer* body = TryOnBody();
  if (body == nullptr || GetCashShopState().shop.m_bWholeBodyShown == 0) return;
  GetCashShopState().shop.m_bWholeBodyShown = 0;
  const int32_t base = body->m_bodyAvatarId;
  body->sprite = LoadAvatarPart(base);
  body->motionSet = GetAvatarPart(base);
  body->SetAction(0);
}

void CashShop::ShowWholeBodyLook(int32_t itemId) {
  jObject_MyPlayer* body = TryOnBody();
  if (body == nullptr) return;
  int32_t spriteAt = -1;
  int32_t motionAt = -1;
  // Both indices have to move off -1 before the flag or the body is touched; with just one found,
  // the body would be left with a sprite and motion set that don't belong together.
  jSprite* sprite = LoadJQVAvatarPart(spriteAt, itemId, 73);
  jMotionSet* motions = GetJQVAvatarPart(motionAt, itemId, 73);
  if (spriteAt == -1 || motionAt == -1) return;
  GetCashShopState().shop.m_bWholeBodyShown = 1;
  body->sprite = sprite;
  body->motionSet = motions;
  body->SetAction(0);
}

void CashShop::ResetTryOnAvatar() {
  m_TryOnAvatar.Reset();
  m_TryOnAvatar.inUse = 0;
  m_TryOnAvatar.visible = 0;
}

void CashShop::HidePartPreviews() {
  for (std::unique_ptr<jObject>& part : m_apPartPreview)
    if (part != nullptr && part->visible != 0) {
      part->visible = 0;
      part->Reset();
    }
}

void CashShop::HidePartPreview(int32_t itemId) {
  const int32_t slot = PartPreviewSlot(itemId);
  if (slot < 0) return;
  if (jObject* part = m_apPartPreview[static_cast<size_t>(slot)].get()) part->Reset();
}

// The new object is filled in completely before it takes the slot, and the move frees the one it
// replaces. Ids 8892000 to 8892999 pass the range check in PickGridCell but have no slot here, so
// nothing is shown for them.
void CashShop::ShowPartPreview(int32_t itemId) {
  const int32_t at = PartPreviewSlot(itemId);
  if (at < 0) return;
  const auto slot = static_cast<size_t>(at);
  auto part = std::make_unique<jObject>();
  part->typeId = itemId;
  part->sprite = LoadAvatarPart(itemId);
  part->motionSet = GetAvatarPart(itemId);
  part->drawMode = kDrawModeScreen;
  part->x = 212.0;
  part->y = 184.0;
  part->direction = 1;
  part->scale = 1.0f;
  part->SetMotion(0);
  part->inUse = 1;
  part->visible = 1;
  m_apPartPreview[slot] = std::move(part);
}

void CashShop::ShowPetPreview(int32_t itemId) {
  m_TryOnAvatar.typeId = itemId;
  m_TryOnAvatar.inUse = 1;
  m_TryOnAvatar.active = 1;
  m_TryOnAvatar.SetVisible(1);
  m_TryOnAvatar.x = 772.0;
  m_TryOnAvatar.y = 384.0;
  // The previewed look is a shop NPC's; without its record the last look stays.
  if (const SpritePathEntry* look = FindRecord32ById2(static_cast<uint32_t>(itemId));
      look != nullptr && g_pProject != nullptr) {
    m_TryOnAvatar.sprite = g_pProject->GetObjectSprite(look->stem + u".spr");
    m_TryOnAvatar.motionSet = g_pProject->GetObjectMotion(look->stem + u".mot");
  }
  m_TryOnAvatar.SetMotion(0);
  m_TryOnAvatar.SetFrame(0);
}

// Without a body it returns at once and the picks stay. Otherwise only the slot of 1151 survives,
// so a caller with a new pick must store it afterwards. m_vecTryOnPicks isn't touched.
void CashShop::ResetTryOn() {
  jObject_MyPlayer* body = TryOnBody();
  if (body == nullptr) return;
  std::memcpy(GetCashShopState().shop.m_LookTry.data(), GetCashShopState().shop.m_LookOwn.data(),
              FieldMsg92::kBytes);
  GetCashShopState().shop.m_nFormIndex = 0;
  GetCashShopState().FormFlag = 0;
  body->m_combat.seriesStep = GetCashShopState().shop.m_nSeriesStep;
  if (m_fnCreateAvatar) m_fnCreateAvatar(BuildOwnLookRecord());
  const int32_t keep = TryOnSlot(1151);
  for (size_t i = 0; i < GetCashShopState().shop.m_anTryOnItem.size(); ++i)
    if (static_cast<int32_t>(i) != keep) GetCashShopState().shop.m_anTryOnItem[i] = -1;
}

// Box 9220041 falls in a row with base 9210011 and spread 3, so out is 9210011 to 9210013. A box
// outside the rows draws from three such groups, starting at 9210011, 9210021 and 9210031.
void CashShop::RandomPetLook(int32_t& out, int32_t box) {
  struct Row {
    int32_t first, last, base, spread;
  };
  static constexpr Row kRows[] = {
      {9220021, 9220024, 9210061, 4}, {9220031, 9220034, 9210071, 4},
      {9220041, 9220041, 9210011, 3}, {9220051, 9220053, 9210021, 3},
      {9220061, 9220061, 9210041, 3}, {9220071, 9220073, 9210031, 3},
      {9220081, 9220084, 9210051, 4}, {9220091, 9220094, 9210081, 4},
      {9220101, 9220101, 9210091, 4}, {9220111, 9220111, 9210101, 4},
      {9220121, 9220125, 9210111, 4}, {9220131, 9220134, 9210121, 4},
      {9220141, 9220146, 9210131, 4},
  };
  for (const Row& row : kRows)
    if (box >= row.first && box <= row.last) {
      out = row.base + CrtRand() % row.spread;
      return;
    }
  // Drawn in a statement of its own, because the order of two CrtRand calls inside one expression
  // isn't fixed.
  const int32_t tens = CrtRand() % 3;
  out = 9210011 + 10 * tens + CrtRand() % 3;
}

void CashShop::ShowSpecialPreview(int32_t id, PreviewSource source) {
  const bool special = IsFormItem(id) || IsSeriesItem(id) || IsNamedLookItem(id);
  // An item outside the special and pet bands takes the player back to the own look when it comes
  // from the 1103 or 1106 group; the other sources leave the preview as it is.
  if (!special && !IsPetPreviewItem(id)) {
    if (source == PreviewSource::Group1103 || source == PreviewSource::Group1106) RestoreOwnLook();
    return;
  }
  if (IsPetPreviewItem(id)) {
    if (source == PreviewSource::Group1103 || source == PreviewSource::Group1108)
      ShowPetPreview(id);
    else if (source == PreviewSource::Group1106)
      RestoreOwnLook();
    return;
  }
  // The sub-categories whose picks of the same band this preview replaces.
  std::vector<int32_t> cleared;
  // The source's own subs are left out of its list, so the pick being shown isn't cleared by its
  // own preview.
  switch (source) {
    case PreviewSource::Group1103:
      cleared = {1181, 1182, 1183, 1163, 1185};
      break;
    case PreviewSource::Group1106:
      cleared = {1181, 1182, 1183, 1133, 1185};
      break;
    case PreviewSource::Group1108:
    case PreviewSource::Package:
      cleared = {1133, 1163};
      break;
  }
  // With form item 8950203 shown, a pick of 8950210 is dropped, while a series pick such as
  // 8950510 stays.
  for (int32_t sub : cleared)
    if (Pick(sub) != -1 && SameSpecialBand(PickedItem(sub), id)) Pick(sub) = -1;
  if (IsFormItem(id)) {
    const int32_t form = FormIndexOf(id);
    if (form > 0 && TryOnBody() != nullptr)
      GetCashShopState().shop.m_nFormIndex = static_cast<uint8_t>(form);
    GetCashShopState().FormFlag = 2;
  } else if (IsSeriesItem(id)) {
    // Item 8950507 sets step 7.
    if (jObject_MyPlayer* body = TryOnBody()) body->m_combat.seriesStep = id - 8950500;
  } else if (m_fnCreateAvatar) {
    m_fnCreateAvatar(BuildOwnLookRecord(id));
  }
}

// Reverts just the part of the look that the band of id had changed. The pet avatar goes only when
// withPet is set.
void CashShop::UndoSpecialPreview(int32_t id, bool withPet) {
  if (IsFormItem(id)) {
    if (TryOnBody() != nullptr) GetCashShopState().shop.m_nFormIndex = 0;
    GetCashShopState().FormFlag = 0;
  } else if (IsSeriesItem(id)) {
    if (jObject_MyPlayer* body = TryOnBody())
      body->m_combat.seriesStep = GetCashShopState().shop.m_nSeriesStep;
  } else if (IsNamedLookItem(id)) {
    if (m_fnCreateAvatar) m_fnCreateAvatar(BuildOwnLookRecord());
  } else if (IsPetPreviewItem(id) && withPet) {
    ResetTryOnAvatar();
  }
}

}  // namespace vaelmoor
