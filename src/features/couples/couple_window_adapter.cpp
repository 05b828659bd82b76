/*
 * Forwards the calls of the letter window and the couple statics to the one couple system and
 * keeps no state of its own.
 */
#include "features/couples/couple_window_adapter.h"

#include "features/couples/couple_system.h"

namespace vaelmoor {

void CoupleWindowAdapter::OpenDivorceDialog() {
  GetCoupleSystem().OpenDivorceDialog();
}

CoupleInfoView CoupleWindowAdapter::CoupleInfo() {
  CoupleSystem& couple = GetCoupleSystem();
  // The view borrows its avatar and sprite pointers. They end with the couple system's Release,
  // which Init also calls, so take a new view instead of storing one.
  CoupleInfoView view;
  view.windowVisible = couple.otherCoupleDialog.visible != 0;
  view.avatars = {couple.inspectedAvatar.get(), couple.inspectedPartnerAvatar.get()};
  view.itemId = couple.otherCoupleLook.IconItemId();
  view.shadow = couple.shadowSprite.get();
  view.change = couple.coupleChangeSprite.get();
  return view;
}

void CoupleWindowAdapter::DrawInfoEffect(int32_t index, int32_t x, int32_t y) {
  GetCoupleSystem().DrawOtherPart(index, x, y);
}

int32_t CoupleWindowAdapter::RelationKind() {
  return GetCoupleSystem().relationKind;
}

void CoupleWindowAdapter::OpenBindRequestDialog(int32_t cell) {
  CoupleSystem& couple = GetCoupleSystem();
  // Stored first, so the slot is already set when the dialog opens.
  couple.bindItemSlot = cell;
  couple.OpenBindRequestDialog();
}

void CoupleWindowAdapter::CopyPartnerAvatar(jObject_Player* player) {
  GetCoupleSystem().CopyPartnerAvatar(player);
}

}  // namespace vaelmoor
