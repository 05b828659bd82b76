#pragma once

namespace vaelmoor {

class jObject_Player;

// What the trade reply asks of the couple window: CoupleSystem::CopyPartnerAvatar, the copy of
// a player's look into the window's avatar object (null: the window shows none). Main thread.
// Implemented by: features/
class CoupleAvatarPort {
 public:
  virtual ~CoupleAvatarPort() = default;
  virtual void CopyPartnerAvatar(jObject_Player* player) = 0;
};

// Without the couple window nothing is copied.
class NullCoupleAvatarPort final : public CoupleAvatarPort {
 public:
  void CopyPartnerAvatar(jObject_Player*) override {}
};

// Not owned; null restores the null port.
void SetCoupleAvatarPort(CoupleAvatarPort* port);
CoupleAvatarPort& GetCoupleAvatarPort();

}  // namespace vaelmoor
