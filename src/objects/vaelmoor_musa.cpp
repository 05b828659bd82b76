/*
 * Runs the soul-warrior change as a state machine stepped once per frame and draws its curtains.
 * States 0 and 1 count frames while the curtains close, 3 sends the request to the field server, 4
 * has no step of its own and holds until another state is stored, and 5 opens the curtains and
 * returns to idle. The request and the opening happen only when the target id is the own player's
 * server id. Drawing depends on the state and the curtain offset that the update step leaves
 * behind.
 */
#include "objects/vaelmoor_musa.h"

#include <array>

#include "core/screen_size.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "net/field_msg_header.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/objects_state.h"
#include "objects/player_report_sink.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

// The width of curtain frame 0; false when the curtain sprite has no frame.
bool CurtainWidth(int32_t* width) {
  // The output is written only on success, so callers must test the result before they use the
  // width.
  jSpriteFrame* left = SpriteSet::GetFrame(SoulCurtainSprite, 0);
  if (left == nullptr) return false;
  SpriteRect r;
  if (!left->GetRect(&r)) return false;
  *width = r.right - r.left;
  return true;
}

bool OwnPlayerIs(int32_t serverId) {
  jObject_MyPlayer* own = GetObjectPoolPort().GetMyPlayer();
  return own != nullptr && own->GetServerId() == serverId;
}

}  // namespace

CVaelmoor_Musa::~CVaelmoor_Musa() = default;

PlayerReportSink& CVaelmoor_Musa::SoulSink() {
  return DefaultPlayerReportSink();
}

// m_soulParticles is not touched, so the particle object outlives a reset, while both effects are
// destroyed.
void CVaelmoor_Musa::Reset() {
  m_soulForm = 0;
  m_soulParts[kSoulWeapon].ReleaseParticles();
  for (CSpriteInstance& part : m_soulParts) part.Reset();
  m_soulEffectA.reset();
  m_soulEffectB.reset();
  m_soulValue = 0.0f;
  m_soulFrames = 0;
  m_soulValue2 = 0;
  m_soulPartsHidden = 0;
  m_soulCooldown = 0;
  m_curtainOffset = 0;
  m_soulState = -1;
  m_soulAlpha = 255;
  m_soulLevel = -1;
  m_soulExtra = -1;
  m_soulDressIndex = 0;
  m_soulTargetId = -1;
  m_soulWeaponId = 0;
  m_soulExtraA = 0.0f;
  m_soulExtraB = 0.0f;
  m_nSpellValueA = 0;
  m_nSpellValueB = -1;
  m_nBonusSkillId = -1;
  m_nBonusDamage = 0;
}

bool CVaelmoor_Musa::IsMusaSkillId(int32_t skillId) {
  // Eight bands of eight: 2010..2017 up to 2040..2047 and 3010..3017 up to 3040..3047.
  for (int32_t base : {2010, 2020, 2030, 2040, 3010, 3020, 3030, 3040})
    if (skillId >= base && skillId <= base + 7) return true;
  return false;
}

CSpriteInstance* CVaelmoor_Musa::GetPart(int32_t kind) {
  // The kinds do not follow the order of SoulPart (66 is the weapon, the dress comes first in the
  // enum), so the index cannot be computed from the kind.
  switch (kind) {
    case 66:
      return &m_soulParts[kSoulWeapon];
    case 67:
      return &m_soulParts[kSoulDress];
    case 68:
      return &m_soulParts[kSoulMantle];
    case 69:
      return &m_soulParts[kSoulHair];
    case 70:
      return &m_soulParts[kSoulEye];
    case 71:
      return &m_soulParts[kSoulFace];
    case 72:
      return &m_soulParts[kSoulHair2];
    default:
      return nullptr;
  }
}

void CVaelmoor_Musa::UpdateSoulState() {
  ObjectMapPort& map = GetObjectMapPort();
  // The particles move with the map view in every state, idle included.
  if (m_soulParticles != nullptr && map.HasMapView()) {
    const Rect view = map.GetViewRect();
    m_soulParticles->Update(view.right - view.left, view.bottom - view.top, view.left, view.top);
  }
  switch (m_soulState) {
    case 0:
      if (++m_soulFrames == kGatherFrames) {
        m_soulFrames = 0;
        m_soulState = 1;
      }
      break;
    case 1: {
      EmitSoulParticles();
      if (++m_soulFrames == kCloseFrames) {
        // This frame skips the curtain step, so the curtain gets at most 39 steps to close.
        if (m_soulEffectA != nullptr) m_soulEffectA->active = 1;
        m_soulFrames = 0;
        m_soulValue2 = 0;
        m_soulValue = 0.0f;
        m_soulState = 3;
        break;
      }
      int32_t width = 0;
      if (CurtainWidth(&width))
        m_curtainOffset = width > m_curtainOffset ? m_curtainOffset + kCloseStep : width;
      break;
    }
    case 3:
      if (OwnPlayerIs(m_soulTargetId)) {
        const FieldMsg608 change = BuildFieldMsg608(2);
        SoulSink().SendToField(change.data(), FieldMsg608::kSize);
        // Leaving state 3 at once keeps the request from going out again on the next frame. For
        // any other character the state stays at 3.
        m_soulState = 4;
      }
      break;
    case 5:
      if (!OwnPlayerIs(m_soulTargetId)) break;
      if (++m_soulFrames >= kOpenFrames) {
        m_soulFrames = 0;
        SoulSummonActive = 0;
        m_soulCooldown = kCooldownFrames;
        m_soulState = -1;
      }
      // May dip below 0 for one frame, as in 30, -20, 0, which only puts the halves further off
      // the screen.
      m_curtainOffset = m_curtainOffset >= 1 ? m_curtainOffset - kOpenStep : 0;
      break;
    default:
      break;
  }
}

void CVaelmoor_Musa::DrawSoulCurtain() {
  if (m_soulState != 1 && m_soulState != 3 && m_soulState != 4 && m_soulState != 5) return;
  int32_t width = 0;
  if (!CurtainWidth(&width)) return;
  // At offset 0 both halves lie just outside the screen; at the full width the left one starts at
  // 0. The width of frame 0 serves for both.
  SoulCurtainSprite->DrawFrame(0, m_curtainOffset - width, 0);
  SoulCurtainSprite->DrawFrame(1, GetScreenWidth() - m_curtainOffset, 0);
}

}  // namespace vaelmoor
