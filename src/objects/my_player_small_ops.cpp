// The local player's per-frame entry from the scene, its run dust, the turn at floor edges and
// the weapon type of an item id.

#include <cmath>

#include "field/field_state.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/player_object.h"
#include "objects/player_own_state_port.h"
#include "objects/round_tenth.h"
#include "platform/crt_random.h"
#include "resources/effect_group.h"
#include "resources/effect_resources.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

// Rounds to one decimal by adding half a tenth and taking the floor: 12.36 becomes 12.411 and then
// 12.4. The extra 0.001 lifts values that narrowing to float left just under the rounding limit.
float RoundedTenth(double v) {
  return static_cast<float>(std::floor((static_cast<float>(v) + 0.001 + 0.05) * 10.0) / 10.0);
}

float Tenth(float v) {
  return static_cast<float>(std::floor((v + 0.05) * 10.0) / 10.0);
}

}  // namespace

// Both ends of a band count, and an id outside them all gives -1. Some bands start one above the
// round number: 8010000 gives -1, while 8040000 gives 4.
int32_t GetWeaponTypeByItemId(int32_t id) {
  struct Band {
    int32_t first;
    int32_t last;
    int32_t type;
  };
  static constexpr Band kBands[] = {
      {8010001, 8019999, 1},    {8020001, 8029999, 2},    {8030001, 8039999, 3},
      {8040000, 8049999, 4},    {8050000, 8059999, 5},    {8060000, 8069999, 6},
      {8070001, 8079999, 7},    {8080001, 8089999, 8},    {7930000, 7939999, 9},
      {7940000, 7949999, 10},   {18030011, 18039605, 11}, {18080101, 18089605, 12},
      {18050000, 18059999, 13}, {18060000, 18069999, 14}, {7910000, 7919999, 15},
      {7920000, 7929999, 16},   {18010000, 18019999, 17}, {17940000, 17949999, 18},
      {18020000, 18029999, 19}, {18040000, 18049999, 20}, {18070000, 18079999, 21},
      {17950000, 17959999, 22},
  };
  for (const Band& band : kBands) {
    if (id >= band.first && id <= band.last) return band.type;
  }
  return -1;
}

// Emission comes after Process and before the particle update, so new sparkles are part of the
// same frame's update. The result is true on every path.
bool jObject_MyPlayer::ProcessInView(const Rect& view) {
  // Unlike other objects, the own character runs also while it is out of view.
  Process();
  const float sparkleSpeed = static_cast<int8_t>(m_nFaction) < 0 ? 1.6f : 2.0f;
  // Sparkles come on about half of the frames. The mode is tested first, so a random number is
  // drawn only in mode 1; swapping the tests would shift the random sequence for its other users.
  if (m_nModeCode == 1 && CrtRand() % 2 == 0) EmitBodyParticles(1, 1, sparkleSpeed);
  ObjectStagePort& stage = GetObjectStagePort();
  EventMapPort& events = GetEventMapPort();
  if (events.IsWhisperOfMonsterBattleMap(stage.CurrentTheme(), stage.CurrentStage()) &&
      m_nModeCode == 6 && (m_nModeSub == 3 || m_nModeSub == 4) &&
      events.MonsterBattleCounter() > 0 && CrtRand() % 2 == 0)
    EmitBodyParticles(1, 1, sparkleSpeed);
  ObjectMapPort& map = GetObjectMapPort();
  if (m_particles != nullptr && map.HasMapView()) {
    const Rect v = map.GetViewRect();
    m_particles->Update(v.right - v.left, v.bottom - v.top, v.left, v.top);
  }
  CSpriteInstance& weapon = m_layers[kLayerWeapon];
  if (weapon.GetParticles() != nullptr) {
    weapon.Tick(view);
    // The accessory is ticked only along with a weapon that has particles and a nonzero value.
    if (weapon.value != 0) m_layers[kLayerWeaponAccessory].Tick(view);
  }
  CSpriteInstance& soulWeapon = SoulPartLayer(kSoulWeapon);
  if (soulWeapon.GetParticles() != nullptr) soulWeapon.Tick(view);
  return true;
}

// The burst must come before the mode is stored, because EmitBodyParticles tests the old mode: a
// change from mode 3 to mode 1 emits nothing.
void jObject_MyPlayer::SetRideMode(uint8_t mode) {
  if (mode == 1) EmitBodyParticles(0, 10, 2.4f);
  if (mode == 5) EmitBodyParticles(0, 15, 3.0f);
  m_nModeCode = mode;
}

void jObject_MyPlayer::EmitBodyParticles(int32_t kindFlag, int32_t count, float speed) {
  if (m_nModeCode == 3 || kindFlag < 0 || kindFlag > 1) return;
  jSpriteFrame* frame = nullptr;
  Rect view;
  Rect screen;
  // The frame and both rectangles come from this call, so nothing below may use them when it
  // fails.
  if (!BodyOnScreen(&frame, &view, &screen)) return;
  const int32_t effect = m_bMode4838 == 1 ? 111 : m_bMode4838 == 3 ? 112 : 113;
  jSprite* sprite = LoadEffectSprite(effect);
  jMotionSet* motions = GetEffectSprite(effect);
  const int8_t facing = GetDirection();
  // A body facing left is measured from the right edge of its screen rectangle.
  const int32_t baseX = facing == -1 ? screen.right : screen.left;
  const double bodyX = GetX();
  const double bodyY = GetY();
  if (m_particles == nullptr) return;
  // The sparkles live in the character's own particles, relative to the body, so they move
  // with it; a point far behind the body is brought back beside it.
  for (int32_t i = 0; i < frame->boxCount; ++i) {
    // Box 1 is left out, and count applies to each remaining box: three boxes with a count of 10
    // give 20 sparkles.
    if (i == 1) continue;
    CollisionBox box;
    frame->GetBoxRect(box, i, GetScale(), facing);
    for (int32_t n = 0; n < count; ++n) {
      // The spread is 10 narrower and 50 lower than the box. A box 40 wide and 50 high gives 30
      // and 0, and the 0 is raised to 1 because the remainder below can't divide by zero.
      int32_t width = box.right - box.left - 10;
      int32_t height = box.bottom - box.top - 50;
      if (width == 0) width = 1;
      if (height == 0) height = 1;
      const int32_t rx = CrtRand() % width;
      const int32_t ry = CrtRand() % height;
      double dx = view.left + baseX + box.left + rx - bodyX;
      // The 50 taken from the height is added at the top here, so sparkles start 50 below the
      // box's upper edge.
      double dy = view.top + screen.top + box.top + 50 + ry - bodyY;
      if (dx < -100.0) dx = rx - 10;
      if (m_soulForm != 0) dy -= 25.0;
      const bool lively = kindFlag == 1;
      m_particles->Emit(lively ? 1020 : 1021, sprite, motions, 0, static_cast<float>(dx),
                        static_cast<float>(dy + 5.0), 1, lively ? -1.5f : -1.0f, 0, 0, 0, 0.0f,
                        0.0f, 0.0f, speed, 1, 1);
    }
  }
}

void jObject_MyPlayer::ScaleEffectValue(jObject** owner, int32_t* value) {
  if (owner == nullptr || *owner == nullptr || value == nullptr) return;
  const int32_t ownerId = (*owner)->GetServerId();
  // The factors are single-precision constants widened for the product.
  auto scaled = [](int32_t v, float factor) {
    // The cast cuts toward zero, and 0.22f is slightly below 0.22, so 100 becomes 21 and not 22.
    // Using double constants would change such results.
    return static_cast<int32_t>(static_cast<double>(v) * static_cast<double>(factor));
  };
  if (ownerId == MyCharacterId) *value = scaled(*value, 0.22f);
  ObjectPoolPort& pools = GetObjectPoolPort();
  for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
    jObject_Player* player = pools.GetPlayer(i);
    // Empty slots and other players are passed over. The first player with the owner's id decides
    // the factor by weapon type and ends the search.
    if (player == nullptr || player->GetServerId() != ownerId) continue;
    switch (GetWeaponTypeByItemId(
        static_cast<int32_t>(player->Layer(jObject_Player::kWeaponLayer).value))) {
      case 2:
      case 3:
      case 10:
      case 11:
        *value = scaled(*value, 0.2f);
        break;
      case 5:
      case 6:
      case 8:
      case 12:
      case 13:
      case 14:
        *value = scaled(*value, 0.21f);
        break;
      case 7:
      case 15:
        *value = scaled(*value, 0.19f);
        break;
      // This also takes the -1 of an item id that belongs to no weapon band.
      default:
        *value = scaled(*value, 0.22f);
        break;
    }
    return;
  }
}

bool jObject_MyPlayer::ProcessInViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return ProcessInView(Rect{left, top, right, bottom});
}

void jObject_MyPlayer::DrawRunDust(const Rect& view) {
  if (m_bRunFlag == 0 || m_soulForm != 0) return;
  jSprite* dust = LoadEffectSprite(2267);
  if (dust == nullptr) return;
  // Each of the three dust frames lasts four counts: a run value of 17 leaves 5 and picks frame 1.
  const int32_t phase = (m_nRunValue % 12) / 4;
  int32_t px = 0;
  int32_t py = 0;
  if (!GetScreenPos(view, &px, &py)) px = py = 0;
  static constexpr int32_t kBack[] = {27, 42, 62};
  static constexpr int32_t kUp[] = {34, 33, 34};
  const int32_t d = GetDirection();
  // The offset is mirrored by the facing so that the dust stays behind the player: frame 2 is
  // drawn 62 pixels back and 34 up.
  dust->DrawFrameEx2(phase, px - kBack[phase] * d, py - kUp[phase], GetDirection(), 1.0f, 0.0f,
                     0xFFFFFFFFu, 0.0f, 0.0f);
}

// Looks one step ahead for a floor edge and turns the player around there. It returns true only if
// the turn was made.
bool jObject_MyPlayer::TurnAtFloorEdge(double atX, double atY, float step, int8_t facing) {
  const float rx = RoundedTenth(atX);
  const float ry = RoundedTenth(atY);
  int32_t column = static_cast<int32_t>(rx + 0.001) >> 5;
  const int32_t row = static_cast<int32_t>(ry + 0.001) >> 5;
  const float sub = Tenth(static_cast<float>(std::fmod(rx, 32.0)));
  // Floor cells are 32 wide, and a step past the border carries into the next one. From x 94 with
  // step 3 to the right, column 2 and offset 30 become column 3 and offset 1.
  float next = Tenth(sub + facing * step);
  if (next < 0.0f) {
    next += 32.0f;
    column -= 1;
  } else if (next >= 32.0f) {
    next -= 32.0f;
    column += 1;
  }
  int32_t height = 0;
  if (!GetObjectMapPort().GetCellFloorHeight(layer, column, row, static_cast<int32_t>(next),
                                             &height))
    return false;
  // A turn needs both a negative floor height and the edge stop flag.
  if (height >= 0 || m_bEdgeStop == 0) return false;
  moveSpeed = 0.0f;
  m_fBrakeSpeed = 0.0f;
  m_bBraking = 0;
  SetDirection(static_cast<int8_t>(-facing));
  // Clearing the flag makes the turn happen once; further calls return false until it is set
  // again.
  m_bEdgeStop = 0;
  return true;
}

bool jObject_MyPlayer::LookUpAppearance() {
  // Appearance groups 0 to 2 select the effect groups 76 to 78.
  if (g_pEffectResources == nullptr || m_nAppearanceGroup > 2) return false;
  EffectGroup* group = g_pEffectResources->GetGroup(static_cast<int16_t>(76 + m_nAppearanceGroup));
  if (group == nullptr) return false;
  for (const auto& entry : group->spriteEntries) {
    if (entry == nullptr) continue;
    for (uint32_t id : entry->ids) {
      // The first entry that lists the id wins, and its kind and subKind give the tint and value.
      if (static_cast<int32_t>(id) != m_nAppearanceId) continue;
      // Only tints 0 and 1 exist; any other value is taken as the neutral white.
      m_dwAppearanceTint = entry->kind == 0 ? 0xFF010101u : 0xFFFFFFFFu;
      m_nAppearanceValue = static_cast<int16_t>(entry->subKind);
      return true;
    }
  }
  // On failure the earlier tint and value stay as they were.
  return false;
}

}  // namespace vaelmoor
