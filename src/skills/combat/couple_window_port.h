#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

class jObject_Player;
class jSprite;

// What the couple information window's static 70509 draws: whether the window (70508) is
// visible, the two partners' avatars (may be null), the item between them and the window's two
// sprites ("Couple_Shodow.spr", "Staic_couplechange.spr"; may be null).
struct CoupleInfoView {
  bool windowVisible = false;
  std::array<jObject_Player*, 2> avatars{};
  int32_t itemId = 0;
  jSprite* shadow = nullptr;
  jSprite* change = nullptr;
};

// The couple feature's window as the messenger's couple page opens it (main thread, inside a
// GUI event), the information window's content as its static draws it (main thread, in the
// frame's drawing), and the partner's figure the trade reply copies into it.
// Implemented by: features/
class CoupleWindowPort {
 public:
  virtual ~CoupleWindowPort() = default;
  // CoupleSystem::OpenDivorceDialog: the divorce dialog shown with the focus and its fee set.
  virtual void OpenDivorceDialog() = 0;
  virtual CoupleInfoView CoupleInfo() = 0;
  // CoupleSystem::DrawInfoEffect: effect 0-2, when it exists and is shown, placed at (x, y) and
  // drawn with the dialog camera.
  virtual void DrawInfoEffect(int32_t index, int32_t x, int32_t y) = 0;
  // The couple system's relation kind (2 refuses the bind item).
  virtual int32_t RelationKind() = 0;
  // The bind item used from bag cell `cell`: the cell kept as the bind item slot, then
  // CoupleSystem::OpenBindRequestDialog.
  virtual void OpenBindRequestDialog(int32_t cell) = 0;
  // CoupleSystem::CopyPartnerAvatar: the copy of a player's look into the window's avatar
  // object (null: the window shows none).
  virtual void CopyPartnerAvatar(jObject_Player* player) = 0;
};

// No couple feature yet: nothing opens and no information window exists.
class NullCoupleWindowPort final : public CoupleWindowPort {
 public:
  void OpenDivorceDialog() override {}
  CoupleInfoView CoupleInfo() override { return {}; }
  void DrawInfoEffect(int32_t, int32_t, int32_t) override {}
  int32_t RelationKind() override { return 0; }
  void OpenBindRequestDialog(int32_t) override {}
  void CopyPartnerAvatar(jObject_Player*) override {}
};

// Not owned; null restores the null port.
void SetCoupleWindowPort(CoupleWindowPort* port);
CoupleWindowPort& GetCoupleWindowPort();

}  // namespace vaelmoor
