/*
 * Sorts dropped items by numeric kind and runs the behaviour that belongs to each. Process ages
 * and animates the item, then either hands it to the shared pick-up flight and ground physics or
 * runs the floating movement written here, and checks the world bounds last. The motion number
 * picks the phase: 0 is loose, 1 is at rest and 2 is flying to a picker. Drawing is a free
 * function, so that another item class can use the same culling.
 */
#include "objects/item_object.h"

#include "core/screen_size.h"
#include "field/field_state.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/own_pocket_port.h"
#include "objects/particle_emit_port.h"
#include "objects/pet_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "platform/numeric.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

struct KindRange {
  int32_t first;
  int32_t last;
};

// Both ends of a range count as inside. Some ranges overlap, which does no harm because the first
// hit answers. None of them reaches the two ranges tested below, so the order of the kind tests in
// Process does not matter.
constexpr KindRange kGroundItemsA[] = {
    {1100001, 1199998},   {1200001, 1299998},   {6800001, 6999998},   {7200000, 7299999},
    {7410000, 7419999},   {7510001, 7519998},   {7520000, 7529999},   {7530001, 7530999},
    {7810001, 7909998},   {7910000, 7929999},   {7930001, 7939998},   {7940001, 7949998},
    {7991011, 7992255},   {8000001, 8004999},   {8005000, 8009999},   {8010001, 8099998},
    {8100000, 8109999},   {8110001, 8209998},   {8210001, 8309998},   {8310001, 8409998},
    {8510001, 8609998},   {8710001, 8799998},   {8800001, 8909998},   {8910001, 8999998},
    {9210001, 9299998},   {9300001, 9399998},   {9410001, 9509998},   {9510001, 9609998},
    {17940000, 17949999}, {17950000, 17959999}, {17991011, 17992255}, {18010000, 18019999},
    {18010001, 18089998}, {18020000, 18029999}, {18040000, 18049999}, {18070000, 18079999},
    {18110001, 18209998},
};

bool IsGroundItemA(int32_t kind) {
  for (const KindRange& r : kGroundItemsA) {
    if (kind >= r.first && kind <= r.last) return true;
  }
  return false;
}

bool IsGroundItemB(int32_t kind) {
  return kind >= 9800001 && kind <= 9809998;
}

bool IsFloatingItem(int32_t kind) {
  return kind >= 9900001 && kind <= 9909998;
}

bool IsSparklingKind(int32_t kind) {
  return kind == 8990078 || kind == 8990079 || kind == 8990081;
}

}  // namespace

bool DrawItemFrame(jObject& item, const Rect& view, int32_t colour, int32_t* ox, int32_t* oy) {
  int32_t sx = 0, sy = 0;
  if (!item.GetDrawPos(view, &sx, &sy)) return false;
  if (!item.GetFramePointOffset(ox, oy)) return false;
  jSpriteFrame* spriteFrame = item.GetCurrentSpriteFrame();
  if (spriteFrame == nullptr || !spriteFrame->image) return false;
  // The image size is halved as an integer before scaling: 33 pixels at scale 2 give 32, not 33.
  // The 64-bit type keeps the sums in the cull test from overflowing.
  const int64_t hw = FloatToInt(static_cast<float>(spriteFrame->image->width / 2) * item.scale);
  const int64_t hh = FloatToInt(static_cast<float>(spriteFrame->image->height / 2) * item.scale);
  const int64_t w = GetScreenWidth(), h = GetScreenHeight();
  // An item is dropped only when its scaled frame lies wholly outside. With a half width of 20, sx
  // = -19 still draws and sx = -20 does not.
  if (!(-hw < sx && sx < w + hw && -hh < sy && sy < h + hh)) return false;
  spriteFrame->DrawEx2(sx, sy, 1, item.scale, item.angle, static_cast<uint32_t>(colour), 0.0f,
                       0.0f);
  item.frameLayer = 0;
  return true;
}

jObject_Item::jObject_Item() {
  jObject_Item::Reset();
}

jObject_Item::~jObject_Item() = default;

void jObject_Item::Reset() {
  jObject::Reset();
  itemFlagA = 0;
  fading = 0;
  growing = 0;
  alphaStep = 0.0f;
  scaleStep = 0.0f;
  alpha = 255.0f;
  lifetime = 1400;
  isMine = 0;
  // Means no pet; an id of 0 already counts as a pet's owner, since the flights test for >= 0.
  petOwnerId = -1;
  dropValue = 1;
  bobOffset = 0.0f;
}

bool jObject_Item::Process() {
  prevTickTime = tickTime;
  tickTime = TickCount();
  if (GetCurrentFrameRec() == nullptr) return false;
  StepItemFrame(*this, Fade());
  ObjectStagePort& stage = GetObjectStagePort();
  // The random draw comes last, so other kinds use up no random number here. On about one tick in
  // three a particle starts -30 to +29 across and 0 to 59 above the item, with a sideways speed
  // from -0.98 to 1.0.
  if (IsSparklingKind(typeId) && stage.StageEventMode(0) != 13 && stage.StageEventMode(1) != 13 &&
      CrtRand() % 3 == 0) {
    const double px = GetX() + (CrtRand() % 60 - 30);
    const double py = GetY() - CrtRand() % 60;
    const auto vx = static_cast<float>((CrtRand() % 100 + 1) / 50.0 - 1.0);
    GetParticleEmitPort().Emit(1029, LoadEffectSprite(2247), GetEffectSprite(2247), 0,
                               static_cast<float>(px), static_cast<float>(py), 1, 0.5f, layer, 0, 0,
                               vx, 0.0f, 0.0f, 2.0f, 1, 0);
  }
  // Without a scene the item still ages, fades and animates, but nothing moves it or checks its
  // bounds.
  if (!GetObjectPoolPort().SceneExists()) return true;
  if (IsGroundItemA(typeId)) {
    RunPickupFlight(*this, ItemFlight::kA, petOwnerId, Fade());
    RunItemGroundPhysics(*this);
  } else if (IsGroundItemB(typeId)) {
    RunPickupFlight(*this, ItemFlight::kB, petOwnerId, Fade());
    RunItemGroundPhysics(*this);
  } else if (IsFloatingItem(typeId)) {
    FloatingStep();
  }
  EmitKindParticles();
  KeepItemInBounds(*this);
  return true;
}

// Moves a floating item by its motion, without ground physics: it sways upward, rests, or chases
// its picker. The particle at the end is emitted on every call, even the one that frees the item.
void jObject_Item::FloatingStep() {
  const int32_t m = GetMotion();
  if (m == 0) {
    PlayLooped(*this);
    // Here accel is a direction flag, 0 for rightward and 1 for leftward, not an acceleration. The
    // turn is tested before the step, so bobOffset goes 10, 11, then back to 10.
    if (workA % 10 == 0) {
      if (bobOffset > 10.0f) accel = 1.0f;
      if (bobOffset < -10.0f) accel = 0.0f;
      if (accel == 0.0f) bobOffset += 1.0f;
      if (accel == 1.0f) bobOffset -= 1.0f;
    }
    CurveToward(GetX() + bobOffset, GetY() - 3.0);
  } else if (m == 1) {
    PlayLooped(*this);
    moveSpeed = 0.0f;
  } else if (m == 2) {
    PlayLooped(*this);
    angle = static_cast<float>(workA);
    ObjectPoolPort& pools = GetObjectPoolPort();
    bool found = false;
    bool ownArrival = false;  // at the local player or at the local character's pet
    double tx = 0.0, ty = 0.0;
    // The first link that is set decides the target: pet, character, monster, then the fixed
    // point. A lost pet frees the item at once; for a lost character or monster, found stays false
    // and the item waits where it is, without trying the next link.
    if (petOwnerId >= 0) {
      const jObject_PET* pet = pools.FindPetByOwnerId(petOwnerId);
      if (pet == nullptr) {
        inUse = 0;
      } else {
        found = true;
        ownArrival = petOwnerId == MyCharacterId;
        tx = pet->GetX();
        ty = pet->GetY() - 30.0;
      }
    } else if (linkA >= 0) {
      const jObject_MyPlayer* own = pools.GetMyPlayer();
      if (linkA == MyCharacterId) {
        if (own != nullptr && own->inUse != 0 && own->active != 0) {
          found = true;
          ownArrival = true;
          tx = own->GetX();
          ty = own->GetY() - 30.0;
        }
      } else {
        // The loop ends at the first match, so one player is chased even if a server id appeared
        // twice.
        for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots && !found; ++i) {
          const jObject_Player* p = pools.GetPlayer(i);
          if (p == nullptr || p->inUse == 0 || p->active == 0 || p->serverId != linkA) continue;
          found = true;
          tx = p->GetX();
          ty = p->GetY() - 30.0;
        }
      }
    } else if (linkB >= 0) {
      for (int32_t i = 0; i < ObjectPoolPort::kMonsterSlots && !found; ++i) {
        const jObject_Monster* monster = pools.GetMonster(i);
        if (monster == nullptr || monster->inUse == 0 || monster->active == 0 ||
            monster->serverId != linkB) {
          continue;
        }
        found = true;
        tx = monster->GetX();
        ty = monster->GetY() - 30.0;
      }
    } else if (targetActive == 1) {
      found = true;
      tx = targetX;
      ty = targetY;
    }
    if (found) {
      // Arrival frees the item at once, without a fade. Until then each tick adds 0.1 to
      // moveSpeed, so ten ticks of chase make it 1.0 faster.
      if (CurveTowardWide(tx, ty)) {
        inUse = 0;
        if (ownArrival && typeId == 9900004) ShowPocketCharms();
      } else {
        moveSpeed += 0.1f;
      }
    }
  }
  GetParticleEmitPort().Emit(typeId == 9900007 ? 1060 : 1001, GetItemIconSprite(typeId),
                             GetEffectSpriteOfItem(typeId), 0, static_cast<float>(GetX()),
                             static_cast<float>(GetY()), 1, 0.0f, layer, 0, 0, 0.0f, 0.0f, 0.0f,
                             1.0f, 1, 0);
}

// Each charm is checked separately, so none, one or both appear, at the same point 90 above the
// local player.
void jObject_Item::ShowPocketCharms() {
  const jObject_MyPlayer* own = GetObjectPoolPort().GetMyPlayer();
  if (own == nullptr) return;
  struct Charm {
    int32_t itemId;
    int32_t spriteEntry;
  };
  for (const Charm charm : {Charm{8950601, 32}, Charm{8950608, 110}}) {
    if (!GetOwnPocketPort().HoldsReadyItem(4, charm.itemId)) continue;
    GetParticleEmitPort().Emit(1035, GetEffectSpriteOfGroup80(charm.spriteEntry),
                               GetEffectSpriteOfGroup80Fast(0), 0, static_cast<float>(own->GetX()),
                               static_cast<float>(own->GetY() - 90.0), 1, 0.0f, own->layer, 0, 0,
                               0.0f, -2.0f, 0.0f, 1.2f, 1, 0);
  }
}

// Three kinds emit everywhere; the others listed emit only on stage 17 of theme 23. Each call
// makes four particles, -20 to +19 across and -36 to +3 down from the position after this tick's
// move.
void jObject_Item::EmitKindParticles() {
  const bool always = typeId == 8890066 || typeId == 8890087 || typeId == 8890105;
  ObjectStagePort& stage = GetObjectStagePort();
  const bool onMap = (typeId == 8990067 || IsSparklingKind(typeId)) && stage.CurrentTheme() == 23 &&
                     stage.CurrentStage() == 17;
  if (!always && !onMap) return;
  for (int32_t i = 0; i < 4; ++i) {
    const double px = GetX() - 20.0 + CrtRand() % 40;
    const double py = GetY() - 36.0 + CrtRand() % 40;
    GetParticleEmitPort().Emit(1042, LoadEffectSprite(127), GetEffectSprite(127), 0,
                               static_cast<float>(px), static_cast<float>(py), 1, -2.0f, 0, 0, 0,
                               0.0f, 1.0f, 0.0f, 0.4f, 1, 1);
  }
}

void jObject_Item::Draw(const Rect& view, int32_t colour) {
  int32_t ox = 0, oy = 0;
  DrawItemFrame(*this, view, colour, &ox, &oy);
}

}  // namespace vaelmoor
