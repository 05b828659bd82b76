// The local player's per-frame entry from the scene, its run dust, the turn at floor edges and
// the weapon type of an item id.

#include <cmath>

#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

float RoundedTenth(double v) {
  return static_cast<float>(std::floor((static_cast<float>(v) + 0.001 + 0.05) * 10.0) / 10.0);
}

float Tenth(float v) {
  return static_cast<float>(std::floor((v + 0.05) * 10.0) / 10.0);
}

}  // namespace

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

bool jObject_MyPlayer::ProcessInView(const Rect& view) {
  // Unlike other objects, the own character runs also while it is out of view.
  Process();
  CSpriteInstance& weapon = m_layers[kLayerWeapon];
  if (weapon.GetParticles() != nullptr) {
    weapon.Tick(view);
    if (weapon.value != 0) m_layers[kLayerWeaponAccessory].Tick(view);
  }
  return true;
}

bool jObject_MyPlayer::ProcessInViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return ProcessInView(Rect{left, top, right, bottom});
}

void jObject_MyPlayer::DrawRunDust(const Rect& view) {
  if (m_bRunFlag == 0 || m_bSoulForm != 0) return;
  jSprite* dust = LoadEffectSprite(2267);
  if (dust == nullptr) return;
  const int32_t phase = (m_nRunValue % 12) / 4;
  int32_t px = 0;
  int32_t py = 0;
  if (!GetScreenPos(view, &px, &py)) px = py = 0;
  static constexpr int32_t kBack[] = {27, 42, 62};
  static constexpr int32_t kUp[] = {34, 33, 34};
  const int32_t d = GetDirection();
  dust->DrawFrameEx2(phase, px - kBack[phase] * d, py - kUp[phase], GetDirection(), 1.0f, 0.0f,
                     0xFFFFFFFFu, 0.0f, 0.0f);
}

bool jObject_MyPlayer::TurnAtFloorEdge(double atX, double atY, float step, int8_t facing) {
  const float rx = RoundedTenth(atX);
  const float ry = RoundedTenth(atY);
  int32_t column = static_cast<int32_t>(rx + 0.001) >> 5;
  const int32_t row = static_cast<int32_t>(ry + 0.001) >> 5;
  const float sub = Tenth(static_cast<float>(std::fmod(rx, 32.0)));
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
  if (height >= 0 || m_bEdgeStop == 0) return false;
  moveSpeed = 0.0f;
  m_fBrakeSpeed = 0.0f;
  m_bBraking = 0;
  SetDirection(static_cast<int8_t>(-facing));
  m_bEdgeStop = 0;
  return true;
}

}  // namespace vaelmoor
