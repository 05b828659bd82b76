// The big-hit mark and the title badge's style of another player.

#include "device/auto_hunt_port.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "resources/effect_resources.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

namespace {

constexpr int32_t kBigHitTicks = 200;
constexpr uint32_t kTitleColours[2] = {0xFF010101u, 0xFFFFFFFFu};
constexpr int16_t kFirstTitleGroup = 76;

}  // namespace

void jObject_Player::StartBigHit(uint8_t skipLoad) {
  m_bigHitShown = 1;
  m_bigHitTimer = kBigHitTicks;
  std::unique_ptr<jSprite>& shared = g_ObjectsState.userBigHitSprite;
  // With skipLoad set, the mark and its timer still start, but a player without a sprite draws
  // nothing.
  if (m_bigHitSprite == nullptr && skipLoad == 0) {
    if (shared == nullptr) LoadUISprite(shared, u"UserBigHit.spr");
    // The sprite is loaded once and owned by g_ObjectsState. The player borrows the pointer and
    // must not free it.
    m_bigHitSprite = shared.get();
  }
}

void jObject_Player::DrawBigHit(int32_t sx, int32_t sy) {
  if (m_bigHitSprite == nullptr) return;
  // Values 5 to 195 draw frame 1; the starting 200 and values under 5 draw frame 0.
  const int32_t index = m_bigHitTimer >= 5 && m_bigHitTimer <= 195 ? 1 : 0;
  m_bigHitSprite->DrawFrameEx2(index, sx, sy, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

void jObject_Player::DrawAutoHuntIcon(int32_t sx, int32_t sy) {
  if (m_bRenderAutoHuntIcon != 0) GetAutoHuntPort().DrawRunningIcon(m_autoHuntIconFrame, sx, sy);
}

bool jObject_Player::LookupTitleStyle() {
  // Sets 0 to 2 map to groups 76 to 78. On a false return the style in use is left untouched.
  if (g_pEffectResources == nullptr || m_titleStyleSet > 2) return false;
  EffectGroup* group =
      g_pEffectResources->GetGroup(static_cast<int16_t>(kFirstTitleGroup + m_titleStyleSet));
  if (group == nullptr) return false;
  for (const auto& entry : group->spriteEntries) {
    if (entry == nullptr) continue;
    for (uint32_t id : entry->ids) {
      if (static_cast<int32_t>(id) != m_titleStyleId) continue;
      // The colour index comes from the pack: only the two colours there are taken.
      const auto colour = static_cast<int16_t>(entry->kind);
      // Another index keeps the former colour, but the style value is still set and the lookup
      // still succeeds.
      if (colour == 0 || colour == 1) m_titleColour = kTitleColours[colour];
      m_titleStyleValue = static_cast<int16_t>(entry->subKind);
      return true;
    }
  }
  return false;
}

}  // namespace vaelmoor
