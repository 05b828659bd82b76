/*
 * Turns enchant table records into particles placed at the collision boxes of a sprite's current
 * frame. FillEnchantEffectRecords copies the table into one flat vector and has to run before the
 * first emission, because an empty vector yields no record. EmitEnchantParticles then picks a
 * random point in each box, looks a record up by kind and level, lets Describe build a template
 * from the record's bytes and hands that to the instance's own particle manager. The random draws
 * share the CrtRand sequence, so their number and order are part of the behaviour.
 */
#include "world/enchant_particles.h"

#include <cstring>

#include "core/app_globals.h"
#include "device/input_layer.h"
#include "device/sprite_instance.h"
#include "objects/event_map_port.h"
#include "platform/crt_random.h"
#include "platform/input_keys.h"
#include "resources/sprite.h"
#include "tables/map_location_port.h"
#include "tables/table_catalogue.h"
#include "world/particle_manager.h"
#include "world/particle_sprite_instance.h"
#include "world/scene_effect_sprite_port.h"
#include "world/scene_map_view.h"

namespace vaelmoor {

std::vector<TB_ENCHANTEFFECT> EnchantEffectRecords;

namespace {

// Fields of a record by byte position.
template <typename T>
T At(const TB_ENCHANTEFFECT& record, size_t offset) {
  // Copying the bytes lets a value sit at any position: floats are read at odd offsets such as 23
  // and 39, where a cast pointer would be misaligned. The offset is not checked, so offset plus
  // the size of T must stay inside the record.
  T value;
  std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, sizeof(T));
  return value;
}
uint16_t U16(const TB_ENCHANTEFFECT& r, size_t offset) {
  return At<uint16_t>(r, offset);
}
float F32(const TB_ENCHANTEFFECT& r, size_t offset) {
  return At<float>(r, offset);
}
uint8_t U8(const TB_ENCHANTEFFECT& r, size_t offset) {
  return At<uint8_t>(r, offset);
}

// rand() mod range + base, as C computes it; a range of 0 gives the base (never a division by
// 0). The draw is taken either way so the shared sequence advances alike.
int32_t RandomIn(int32_t range, int32_t base) {
  const int32_t draw = CrtRand();
  // A positive range gives base up to base + range - 1: a draw of 27 with range 10 and base 5
  // gives 12.
  return range != 0 ? draw % range + base : base;
}

void ApplyGameMasterKeys(CSpriteInstance& instance) {
  const cInputLayer* input = cInputLayer::Instance();
  if (input == nullptr || !IsGameMaster()) return;
  // The first held key in this order wins. With byte 4 at 0, the second key leads
  // EnchantEffectKind to 3 and the third to 4; a nonzero byte 4 still gives 2 whatever is pressed.
  if (input->IsKeyDown(DIK_NUMPAD1)) {
    instance.SetEnchantByte(2, 1);
  } else if (input->IsKeyDown(DIK_NUMPAD2)) {
    instance.SetEnchantByte(2, 0);
    instance.SetEnchantByte(0, 1);
  } else if (input->IsKeyDown(DIK_NUMPAD3)) {
    instance.SetEnchantByte(2, 0);
    instance.SetEnchantByte(0, 0);
  }
}

// The description of one particle, set up fresh from the record at spawn point (x0, y0).
struct EnchantParticle {
  Particle templ;
  float x = 0.0f;
  float y = 0.0f;
};

EnchantParticle Describe(const TB_ENCHANTEFFECT& r, const CSpriteInstance& instance, int32_t x0,
                         int32_t y0) {
  EnchantParticle out;
  Particle& p = out.templ;
  p.kind = U16(r, 2);
  const int32_t spriteId = U16(r, 14);
  p.sprite = GetSceneEffectSpritePort().LoadEffectSprite(spriteId);
  p.motionSet = GetSceneEffectSpritePort().EffectMotionSet(spriteId);
  // Values A to I as the particle record carries them.
  p.mass = F32(r, 10);
  p.scale = F32(r, 18);
  // The signed cast turns a stored 255 into -1.
  p.facing = static_cast<int8_t>(U8(r, 22));
  p.angle = F32(r, 39);
  p.loop = U8(r, 49) != 0 ? 1 : 0;
  p.animate = U8(r, 50) != 0 ? 1 : 0;
  p.life = U16(r, 51);
  p.alphaStep = F32(r, 53);
  p.scaleStep = F32(r, 57);
  out.x = static_cast<float>(x0) + F32(r, 23);
  out.y = static_cast<float>(y0) + F32(r, 27);
  p.vx = F32(r, 31);
  p.vy = F32(r, 35);
  // With this flag the value from offset 31 serves as a distance from x0 and a fresh speed
  // replaces it, so out.x must be set before p.vx is overwritten. With x0 = 100 and a distance of
  // 12 the particle starts at 112, or at 88 when the direction is -1. The range is cut to a whole
  // number first: 3.9 draws 0 to 2.
  if (U8(r, 73) != 0) {
    if (instance.direction != -1) {
      out.x = static_cast<float>(x0) + p.vx;
      p.vx = static_cast<float>(RandomIn(static_cast<int32_t>(F32(r, 78)), 0)) + F32(r, 74);
    } else {
      out.x = static_cast<float>(x0) - p.vx;
      p.vx = static_cast<float>(RandomIn(static_cast<int32_t>(F32(r, 86)), 0)) + F32(r, 82);
    }
  }
  // The vertical case works the same way but ignores the direction.
  if (U8(r, 90) != 0) {
    out.y = static_cast<float>(y0) + p.vy;
    p.vy = static_cast<float>(RandomIn(static_cast<int32_t>(F32(r, 95)), 0)) + F32(r, 91);
  }
  // A channel takes a draw only when its flag is set: base 200 with range 56 gives 200 to 255.
  // Otherwise the fixed value is used and the random sequence does not move.
  p.red = static_cast<float>(U8(r, 99) != 0 ? RandomIn(U16(r, 102), U16(r, 100)) : U16(r, 43));
  p.green = static_cast<float>(U8(r, 104) != 0 ? RandomIn(U16(r, 107), U16(r, 105)) : U16(r, 45));
  p.blue = static_cast<float>(U8(r, 109) != 0 ? RandomIn(U16(r, 112), U16(r, 110)) : U16(r, 47));
  return out;
}

}  // namespace

void FillEnchantEffectRecords() {
  // Clearing first keeps a second fill from doubling the records. Refilling also invalidates
  // pointers that FindEnchantEffect returned into this vector.
  EnchantEffectRecords.clear();
  if (!g_pEnchantEffectTbl) return;
  for (const auto& [key, record] : g_pEnchantEffectTbl->Records()) {
    if (record != nullptr) EnchantEffectRecords.push_back(*record);
  }
}

int32_t EnchantEffectKind(const CSpriteInstance& instance) {
  if (instance.enchant(4) != 0) return 2;
  if (instance.enchant(2) != 0 && (instance.enchant(1) == 2 || instance.enchant(3) != 0)) return 1;
  return instance.enchant(0) >= 1 ? 3 : 4;
}

const TB_ENCHANTEFFECT* FindEnchantEffect(std::span<const TB_ENCHANTEFFECT> records, int32_t kind,
                                          int32_t level) {
  for (const TB_ENCHANTEFFECT& r : records) {
    // Both ends of the range count, so 7 to 9 accepts 7, 8 and 9; where ranges overlap, the
    // earlier record wins.
    if (U16(r, 4) == kind && U16(r, 6) <= level && level <= U16(r, 8)) return &r;
  }
  return nullptr;
}

void EnchantParticleEmitter::EmitEnchantParticles(CSpriteInstance& instance, int32_t count) {
  if (GetEventMapPort().IsOxQuizMap()) return;
  jMapView* mapView = SceneMapView();
  auto* particles = dynamic_cast<SpriteInstanceParticles*>(instance.GetParticles());
  if (mapView == nullptr || particles == nullptr) return;
  const Rect* viewPtr = mapView->GetViewRect();
  if (viewPtr == nullptr) return;
  const Rect view = *viewPtr;
  int32_t px = 0;
  int32_t py = 0;
  instance.GetScreenPosition(view, &px, &py);
  const jSpriteFrame* frame = instance.GetSpriteFrame();
  Rect r;
  if (frame == nullptr || !instance.GetFrameScreenRect(view, r)) return;
  for (int32_t i = 0; i < frame->boxCount; ++i) {
    CollisionBox b;
    frame->GetBoxRect(b, i, instance.scale(), instance.direction);
    if (b.left == b.right && b.top == b.bottom) continue;
    const int32_t base = instance.direction == -1 ? r.right + b.left : r.left + b.left;
    int32_t w = b.right - b.left;
    int32_t h = b.bottom - b.top;
    // Boxes with both sides 0 were skipped above, so at most one side is 0 here. Making it 1 turns
    // a line into a one-pixel strip.
    if (w == 0)
      w = 1;
    else if (h == 0)
      h = 1;
    // The point is kept relative to the instance's screen position: base 260, px 250 and a draw of
    // 7 give 17.
    const int32_t x0 = RandomIn(w, 0) - px + base;
    const int32_t y0 = RandomIn(h, 0) - py + b.top + r.top;
    // The keys are applied before the kind is worked out, so a press already counts for this box.
    ApplyGameMasterKeys(instance);
    if (CurrentTheme() < 1 || CurrentStage() < 0) continue;
    const TB_ENCHANTEFFECT* record = FindEnchantEffect(
        EnchantEffectRecords, EnchantEffectKind(instance), instance.enchantLevel());
    if (record == nullptr) continue;
    // The template is built once per box, so all count particles share its start point, speed and
    // colour draws.
    const EnchantParticle d = Describe(*record, instance, x0, y0);
    for (int32_t n = 0; n < count; ++n) {
      particles->Manager().EmitFromTemplate(U16(*record, 16), d.x, d.y, 1, F32(*record, 65), 0, 0,
                                            0, 1, &d.templ, F32(*record, 61), F32(*record, 69));
    }
  }
}

}  // namespace vaelmoor
