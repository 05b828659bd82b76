// The monster's touches of the own summoned pet and, for client-side monsters, of other players
// with the monster's own pending damage; and the damage numbers of status ailments.

#include <algorithm>
#include <cstdint>

#include "field/monster_action_msg.h"
#include "objects/monster_contact_port.h"
#include "objects/monster_object.h"
#include "objects/object_pool_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"

namespace vaelmoor {

// Spreads the damage by about a tenth either way: 100 gives a spread of 21 and a result from 90 to
// 110, while 5 gives a spread of 2 and a result of 5 or 6. The spread is at least 1, so the modulo
// cannot divide by 0.
int32_t RollMonsterDamage(int32_t d) {
  if (d <= 0) return (CrtRand() & 1) != 0 ? 1 : -1;
  const double v = d * 0.1;
  const auto spread = static_cast<int32_t>(2.0 * v + 1.0);
  return d + CrtRand() % spread - static_cast<int32_t>(v);
}

void jObject_Monster::TouchSummonedPet() {
  MonsterContactPort& contact = GetMonsterContactPort();
  jObject_PET* pet = contact.SummonedPet();
  if (pet == nullptr || pet->inUse == 0 || alpha < 250.0f || active == 0 || !pet->CanAct()) return;
  if (DistanceTo(pet->GetX(), pet->GetY()) >= 300.0f) return;
  // Box list 2 is tested only when list 1 reports no touch.
  if (!contact.TouchesPet(*this, *pet, 1) && !contact.TouchesPet(*this, *pet, 2)) return;
  const int32_t power = techNo != 0 ? techPower : attack;
  pet->damageTaken = RollMonsterDamage(power - pet->recordN);
}

void jObject_Monster::RunClientSideContact() {
  ObjectPoolPort& pools = GetObjectPoolPort();
  MonsterContactPort& contact = GetMonsterContactPort();
  for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
    jObject_Player* player = pools.GetPlayer(i);
    if (player == nullptr || player->inUse == 0 || active == 0 || player->workFlagE != 0 ||
        player->IsUntargetable() != 0 || player->timer != 0 || alpha < 250.0f) {
      continue;
    }
    if (!contact.TouchesPlayer(*this, *player)) continue;
    // The timer and workFlagE are both tested above, so a touched player is skipped while either
    // is still set.
    player->timer = 60;
    player->SetAction(15);
    player->workFlagE = 1;
    player->accel = 6.0f;
  }

  // hitApplied makes one pending hit count once: it blocks further calls until one of them finds
  // hitDamage at 0.
  if (hitDamage == 0) hitApplied = 0;
  if (hp <= 0 || hitDamage <= 0 || hitApplied != 0) return;
  hp -= hitDamage;
  lastDamage = hitDamage;
  hitApplied = 1;
  const bool death = hp <= 0;
  MonsterActionMsg m;
  m.msg = death ? MSG_DIE : MSG_DAMAGE2;
  m.id = serverId;
  m.dir = static_cast<uint8_t>(direction);
  m.speed = death ? 0.0f : 5.0f;
  m.x = static_cast<int16_t>(static_cast<int32_t>(GetX()));
  m.y = static_cast<int16_t>(static_cast<int32_t>(GetY()));
  m.attackKind = attackKind;
  m.damage = hitDamage;
  if (death) {
    // Clamped before hp is copied into the message, so a killing blow reports 0 and not a negative
    // value.
    hp = 0;
    SetAction(4);
  }
  m.hp = hp;
  contact.OnMonsterAction(m.data());
}

void jObject_Monster::ShowAilmentTick() {
  if (ailment == 0 || ailmentTicks % 40 != 0) return;
  const auto spreadValue = [this]() {
    // Example: a value of 50 gives b = 5 and a result from 45 to 54. The minimum of 1 keeps the
    // modulo from dividing by 0 for values below 10.
    const int32_t b = std::max(1, static_cast<int32_t>(ailmentValue * 0.1));
    return ailmentValue + CrtRand() % (2 * b) - b;
  };
  int32_t n = 0;
  switch (ailment) {
    case 2:
      n = spreadValue();
      break;
    case 9:
    case 12:
    case 28:
      n = spreadValue() * 3;
      break;
    case 25:
      // 64-bit: a large maxHp times 20 does not wrap.
      n = static_cast<int32_t>(static_cast<int64_t>(maxHp) * 20 / 100);
      break;
    case 11:
      // The raised value stays in ailmentPower; 25 * 0.04 gives 1, so this case needs no minimum
      // of its own below.
      if (ailmentPower < 25) ailmentPower = 25;
      n = static_cast<int32_t>(ailmentPower * 0.04);
      break;
    default:
      return;
  }
  if (ailment != 11 && n < 1) n = 1;
  const bool right = direction >= 0;
  // The number starts 20 pixels behind the monster, and its dx points further away from the
  // facing.
  const auto nx = static_cast<int32_t>(right ? GetX() - 20.0 : GetX() + 20.0);
  GetMonsterContactPort().SpawnDamageNumber(0, n, nx, static_cast<int32_t>(GetY() - 90.0), layer,
                                            right ? -8.0f : 8.0f, -10.0f, 0);
}

}  // namespace vaelmoor
