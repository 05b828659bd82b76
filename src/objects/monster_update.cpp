// The monster's per-frame behaviour: motion routine, frame effects, walking, floor edges, the
// pet's, the local player's and other players' touches with the client-side monsters' damage,
// gravity and landing, the client-side monsters' facing, ailment numbers and the map bounds, in
// this order.

#include "field/field_state.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"

namespace vaelmoor {

namespace {

// Where a client-side monster's chase target stands; (0, 0) when it is not found.
void FindChaseTarget(const jObject_Monster& monster, double* tx, double* ty) {
  // Neither search writes tx and ty without a match, so the caller's zeros survive. The own
  // character is looked up last and overrides a pool match with the same id. The monster's own
  // active and alpha test guards the pool scan alone, not the own character's lookup.
  ObjectPoolPort& pools = GetObjectPoolPort();
  const int32_t id = monster.chaseTargetId;
  if (monster.active != 0 && monster.alpha >= 250.0f) {
    for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
      const jObject_Player* player = pools.GetPlayer(i);
      if (player == nullptr || player->inUse == 0 || player->workFlagE != 0 ||
          player->IsUntargetable() != 0 || player->timer != 0 || player->serverId != id) {
        continue;
      }
      player->GetPos(tx, ty);
    }
  }
  const jObject_MyPlayer* own = pools.GetMyPlayer();
  if (MyCharacterId == id && own != nullptr && own->inUse != 0 && own->active != 0 &&
      own->workFlagE == 0 && own->GetTimer() == 0 && own->m_alpha > 250.0f) {
    own->GetPos(tx, ty);
  }
}

}  // namespace

bool jObject_Monster::Update() {
  if (!GetObjectPoolPort().SceneExists() || GetObjectStagePort().FieldPaused()) return false;
  // Read once before the motion routine runs. The routine may switch the motion, which is why the
  // gravity step further down asks GetMotion again.
  const int32_t m = GetMotion();
  ++updateCounter;
  switch (m) {
    case 0:
      OnMotion0();
      break;
    case 1:
      OnMotion1();
      break;
    case 2:
      OnMotion2();
      break;
    case 3:
      OnMotion3();
      break;
    case 4:
      OnMotion4();
      break;
    case 5:
      OnMotion5();
      break;
    case 6:
      OnMotion6();
      break;
    case 7:
      OnMotion7();
      break;
    case 8:
      OnMotion8();
      break;
    case 9:
      OnMotion9();
      break;
    case 10:
      OnMotion10();
      break;
    case 11:
      OnMotion11();
      break;
    case 12:
      OnMotion12();
      break;
    case 13:
      OnMotion13();
      break;
    case 14:
      OnMotion14();
      break;
    case 15:
      OnMotion15();
      break;
    case 16:
      OnMotion16();
      break;
    case 17:
      OnMotion17();
      break;
    case 18:
      OnMotion18();
      break;
    default:
      break;  // motions beyond 18 have no routine
  }
  // Has to come before WalkStep: the floor edge test compares the walked position with spawnX and
  // spawnY and puts the monster back there.
  SetSpawnPosition(GetX(), GetY());
  if (GetDelay() == 1) {
    const MotionFrame* rec = GetCurrentFrameRec();
    if (rec != nullptr && rec->event != 0) RunFrameEffects(static_cast<uint16_t>(rec->event));
  }
  WalkStep();

  ObjectMapPort& map = GetObjectMapPort();
  if (map.HasMapView() && workFlagC != 0) {
    const bool onNow = map.IsOnFloorLine(layer, GetX(), GetY() + 1.0);
    const bool onBefore = map.IsOnFloorLine(layer, spawnX, spawnY + 1.0);
    // Stepping off a floor line takes the walk step back and turns the monster round. With
    // workFlagE set and a hit or death in progress it is put back without turning. A monster that
    // was already off the line is left to the gravity step.
    if (onBefore && !onNow) {
      if (!(workFlagE != 0 && (hitDamage > 0 || dying > 0))) SetDirection(-direction);
      SetPos(spawnX, spawnY);
    }
  }

  TouchSummonedPet();
  // False from the player's touch ends the whole update, so gravity, facing, ailment numbers and
  // map bounds are all skipped for this frame.
  if (!TouchLocalPlayer()) return false;
  if (IsClientSide()) RunClientSideContact();

  // Sampled before FallStep moves the monster, so the floor test below judges the position from
  // before this frame's fall.
  double px = 0.0, py = 0.0;
  GetPos(&px, &py);
  FallStep();
  const bool tested = map.HasMapView() && workFlagC != 0;
  const bool standing = tested && map.IsOnFloorLine(layer, px, py + 1.0);
  const int32_t now = GetMotion();
  // Motions 5 and 9 gain 1.4 speed per frame even while a floor line is underfoot. Without a map
  // view or with workFlagC at 0 the floor is not tested, and in other motions the speed then stays
  // as it is.
  if ((tested && !standing) || now == 5 || now == 9) {
    SetSpeed(speed + 1.4f);
    workFlagD = 1;
  } else if (tested) {
    // workFlagD still being set means the monster was falling until now, so the rest action is
    // chosen once on landing and not on each standing frame. It must be read before it is cleared
    // below.
    if (workFlagD != 0 && techNo == 0 && hitDamage == 0 && dying == 0) {
      SetAction(RestAction(moveSpeed > 0.0f ? 1 : 0));
    }
    SetSpeed(0.0f);
    workFlagD = 0;
    airborne = 0;
  }

  const Rect world = map.GetWorldRect();
  const double w = world.Width();
  const double h = world.Height();
  if (IsClientSide() && techNo == 0 && hitDamage == 0) {
    const double cx = GetX();
    // Within 13 of a side the monster faces inward. The chase test comes later and therefore wins:
    // at x 10 with a target at x 5 less than 100 away, it turns back to -1.
    if (cx <= 13.0) SetDirection(1);
    if (cx >= w - 13.0) SetDirection(-1);
    if (chaseTargetId != -1) {
      double tx = 0.0, ty = 0.0;
      FindChaseTarget(*this, &tx, &ty);
      if (DistanceTo(tx, ty) < 100.0f) SetDirection(GetX() < tx ? 1 : -1);
    }
  }

  ShowAilmentTick();

  // The steps build on each other. With a width of 1000, a monster at x 990 is first pulled to
  // 985; if its y is also negative, the last step narrows that to 969. One that sinks past the
  // height minus 10 re-enters at y 0.
  if (map.HasMapView()) {
    if (GetX() < 15.0) SetPos(15.0, GetY());
    if (GetX() > w - 15.0) SetPos(w - 15.0, GetY());
    if (GetY() > h - 10.0) SetPos(GetX(), 0.0);
    if (GetY() < 0.0 && GetX() < 31.0) SetPos(31.0, GetY());
    if (GetY() < 0.0 && GetX() > w - 31.0) SetPos(w - 31.0, GetY());
  }
  return true;
}

}  // namespace vaelmoor
