// The local player's draw: the layers behind the body by draw key, the body, the layers in front.

#include "core/screen_size.h"
#include "objects/my_player_object.h"
#include "objects/position_guard.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

bool IsFishingRod(uint32_t id) {
  return id >= 8090011u && id <= 8090020u;
}

bool IsHat(uint32_t id) {
  return id >= 8610000u && id <= 8689999u;
}

bool HasFrame(const CSpriteInstance& layer) {
  return layer.GetSpriteFrame() != nullptr;
}

}  // namespace

void jObject_MyPlayer::Draw(const Rect& view, int32_t colour) {
  PositionGuard guard(*this);
  const int32_t m = GetMotion();
  const int32_t f = GetFrame();
  const double d = GetDirection();
  if (m_nUseSkillId == 31406 && m == 12) {
    if (f == 3) x += -10.0 * d;
    if (f == 4) x += -5.0 * d;
  }
  int32_t sx = 0;
  int32_t sy = 0;
  if (!GetDrawPos(view, &sx, &sy)) return;
  jSpriteFrame* body = GetCurrentSpriteFrame();
  if (body == nullptr) return;
  if (GetAngle() == 0.0f) {
    SpriteRect r;
    if (body->GetRect(&r)) {
      const int32_t w = static_cast<int32_t>(GetScale() * ((r.right - r.left) / 2));
      const int32_t h = static_cast<int32_t>(GetScale() * ((r.bottom - r.top) / 2));
      if (sx <= -w || sx >= GetScreenWidth() + w || sy <= -h || sy >= GetScreenHeight() + h) return;
    }
  }

  for (int32_t i = kLayerDress; i < kMyPlayerLayerCount; ++i)
    SyncEquipLayer(static_cast<MyPlayerLayer>(i));

  CSpriteInstance& weapon = m_layers[kLayerWeapon];
  CSpriteInstance& weapon2 = m_layers[kLayerWeapon2];
  CSpriteInstance& weaponAcc = m_layers[kLayerWeaponAccessory];
  CSpriteInstance& mantle = m_layers[kLayerMantle];
  CSpriteInstance& hair = m_layers[kLayerHair];
  CSpriteInstance& face2 = m_layers[kLayerFace2];
  const uint32_t own = static_cast<uint32_t>(colour);
  const bool weaponHidden = IsFishingRod(weapon.value) &&
                            ((m_fishingState == 0 && m == 19) || (m_riding == 1 && m == 10));
  // The soul look draws the soul-warrior parts instead of the costume; the transform layer
  // shows with mode code 3.
  const bool soulLook = m_nModeCode == 3 || m_bSoulForm != 0;
  const bool extraShown = m_nModeCode == 3;

  // The weapon-kind draws of keys -2 and 14 glow; the layer's colour is put back after each.
  auto glowing = [&](CSpriteInstance& layer, int32_t key) {
    const uint32_t kept = layer.colour;
    BeginWeaponGlow();
    layer.DrawScaled(view, key, own, 0.0f);
    layer.colour = kept;
    EndWeaponGlow();
  };
  CSpriteInstance& choiceA = HasFrame(weaponAcc) && weaponAcc.b0 != 0 ? weaponAcc
                             : weapon2.b0 != 0                        ? weapon2
                                                                      : weapon;
  CSpriteInstance& choiceB = weaponAcc.b0 != 0 ? weaponAcc : weapon2.b0 != 0 ? weapon2 : weapon;
  CSpriteInstance& choiceC = HasFrame(weaponAcc) && weaponAcc.b0 != 0 ? weaponAcc
                             : weapon2.b0 != 0                        ? weapon2
                                                                      : weapon;

  if (soulLook) {
    if (extraShown) {
      m_layers[kLayerTransform].DrawScaled(view, -6, own, 0.0f);
      m_layers[kLayerTransform].DrawScaled(view, -2, own, 0.0f);
    }
  } else {
    mantle.DrawScaled(view, -10, own, 0.0f);
    face2.DrawScaled(view, -9, own, 0.0f);
    hair.DrawScaled(view, -8, own, 0.0f);
    if (!weaponHidden) choiceA.DrawScaled(view, -6, own, 0.0f);
    mantle.DrawScaled(view, -4, own, 0.0f);
    if (!weaponHidden) glowing(choiceB, -2);
  }

  body->DrawEx2(sx, sy, GetDirection(), GetScale(), GetAngle(), own, 0.0f, 0.0f);
  frameLayer = 0;

  if (soulLook) {
    if (extraShown) m_layers[kLayerTransform].DrawScaled(view, 14, own, 0.0f);
    return;
  }
  m_layers[kLayerEye].DrawAt(view, 2, m_blinkFrames, own);
  face2.DrawScaled(view, 4, own, 0.0f);
  m_layers[kLayerFace].DrawScaled(view, 5, own, 0.0f);
  CSpriteInstance& dress =
      m_layers[kLayerDress2].b0 != 0 ? m_layers[kLayerDress2] : m_layers[kLayerDress];
  dress.DrawScaled(view, 6, own, 0.0f);
  face2.DrawScaled(view, 7, own, 0.0f);
  mantle.DrawScaled(view, 8, own, 0.0f);
  hair.DrawScaled(view, 10, own, 0.0f);
  hair.DrawScaled(view, 12, own, 0.0f);
  if (!weaponHidden) {
    weapon.DrawRotated(view, 13, m_rodAngle);
    glowing(choiceC, 14);
  }
  if (!IsHat(hair.value)) m_layers[kLayerHairAccessory].DrawScaled(view, 15, own, 0.0f);
  mantle.DrawScaled(view, 16, own, 0.0f);
}

}  // namespace vaelmoor
