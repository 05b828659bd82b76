/*
 * Decodes the server's copies of the own character's attack, skill use and spell, and starts the
 * matching motion on the local player. Each handler first checks that the record names the own
 * character, then that it is long enough, and only then reads the fields at their fixed offsets.
 * The result tells the caller whether the message is used up, which a refused one is too.
 */
#include "skills/combat/own_echo.h"

#include <cstring>
#include <string>

#include "field/field_state.h"
#include "net/net_services.h"
#include "net/wire_bytes.h"
#include "objects/action_message.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"
#include "state/my_info_state.h"

namespace vaelmoor {
namespace {

// The local player when the record names the own character; null otherwise.
jObject_MyPlayer* OwnTarget(MyStage& stage, const uint8_t* record, size_t size) {
  // The id fills bytes 12 to 15, so 16 bytes are the least that can be judged. Anything shorter
  // counts as not ours and goes back to the caller.
  if (record == nullptr || size < 16 || stage.LocalPlayer == nullptr) return nullptr;
  if (static_cast<int32_t>(GetLe32(record + 12)) != MyCharacterId) return nullptr;
  return stage.LocalPlayer;
}

// Both the handed length and the message's own size word must cover the layout.
bool Short(const uint8_t* record, size_t size, size_t bytes, int32_t type) {
  // Reading the size word relies on OwnTarget having checked for 16 bytes. A 60-byte attack echo
  // whose size word says 40 is refused.
  if (size >= bytes && GetLe16(record + 4) >= bytes) return false;
  NetLog("own echo of type " + std::to_string(type) + " refused: shorter than " +
         std::to_string(bytes) + " bytes");
  return true;
}

// Restores the sign, so the bytes FF FF read as -1, the form in which the spell handler sees a
// negative target id.
int16_t I16(const uint8_t* at) {
  return static_cast<int16_t>(GetLe16(at));
}

}  // namespace

bool OnOwnAttackEcho(MyStage& stage, const uint8_t* record, size_t size) {
  namespace at = attack_echo_at;
  jObject_MyPlayer* own = OwnTarget(stage, record, size);
  if (own == nullptr) return false;
  // Returns true although nothing started: the record is ours, so no other handler should get it.
  if (Short(record, size, at::kBytes, 43)) return true;
  own->StartOwnAttackEcho(record[at::kHandShot], I16(record + at::kPlayerTarget),
                          I16(record + at::kMonsterTarget), static_cast<int8_t>(record[at::kStep]),
                          static_cast<int32_t>(GetLe32(record + at::kSkillId)),
                          record[at::kActionStep], I16(record + at::kEffectA),
                          I16(record + at::kEffectB), record[at::kSkillState]);
  return true;
}

// Fills one OwnSkillUse from the record and passes it on with the currently selected skill. The
// length check has to precede the summon test, because that byte lies at offset 59, beyond the 16
// bytes OwnTarget vouches for.
bool OnOwnSkillUse(MyStage& stage, const uint8_t* record, size_t size) {
  namespace at = skill_use_at;
  jObject_MyPlayer* own = OwnTarget(stage, record, size);
  if (own == nullptr) return false;
  if (Short(record, size, at::kBytes, 49)) return true;
  // The spirit's action belongs to the spirit's handler.
  if (record[at::kSummon] == 1) return false;
  jObject_MyPlayer::OwnSkillUse use;
  use.x = I16(record + at::kX);
  use.y = I16(record + at::kY);
  use.targetKind = record[at::kTargetKind];
  for (size_t i = 0; i < use.targetIds.size(); ++i)
    use.targetIds[i] = I16(record + at::kTargetIds + 2 * i);
  // Two skill ids travel in this message: this one from offset 44, and useSkillId from offset 20.
  use.reportedSkillId = static_cast<int32_t>(GetLe32(record + at::kSkillId));
  // The action step and the step travel as signed bytes: a negative step comes back negative.
  use.actionStep = static_cast<uint16_t>(static_cast<int8_t>(record[at::kActionStep]));
  use.effectA = I16(record + at::kEffectA);
  use.effectB = I16(record + at::kEffectB);
  use.skillState = record[at::kSkillState];
  use.useSkillId = static_cast<int32_t>(GetLe32(record + at::kUseSkillId));
  use.useSkillLevel = static_cast<int8_t>(record[at::kSkillLevel]);
  use.attackKind = record[at::kAttackKind];
  // The four bytes are copied as a bit pattern, not converted as a number; GetLe32 settles the
  // byte order first.
  const uint32_t bits = GetLe32(record + at::kValue);
  std::memcpy(&use.value, &bits, sizeof bits);
  use.tempWeaponId = static_cast<int32_t>(GetLe32(record + at::kTempWeaponId));
  use.step = static_cast<int8_t>(record[at::kStep]);
  // Without the info state the selected skill is passed as 0.
  const int32_t selected = g_pMyInfoState != nullptr ? g_pMyInfoState->selectedSkillId() : 0;
  own->StartOwnSkillUse(use, selected);
  return true;
}

// Some skills carry a whole target list, the others just a player id and a monster id; the skill
// id decides which layout is read, so it must be decoded before the targets.
bool OnOwnSpell(MyStage& stage, const uint8_t* record, size_t size) {
  namespace at = spell_at;
  jObject_MyPlayer* own = OwnTarget(stage, record, size);
  if (own == nullptr) return false;
  if (Short(record, size, at::kBytes, 46)) return true;
  jObject_MyPlayer::OwnSpellEcho echo;
  echo.phase = I16(record + at::kPhase);
  echo.skillDamage = static_cast<int32_t>(GetLe32(record + at::kSkillDamage));
  echo.valueB = static_cast<int32_t>(GetLe32(record + at::kValueB));
  echo.valueA = static_cast<int32_t>(GetLe32(record + at::kValueA));
  echo.x = I16(record + at::kX);
  echo.y = I16(record + at::kY);
  echo.skillId = static_cast<int32_t>(GetLe32(record + at::kSkillId));
  echo.skillLevel = static_cast<int8_t>(record[at::kSkillLevel]);
  echo.counterState = record[at::kCounterState];
  echo.effectA = I16(record + at::kEffectA);
  echo.effectB = I16(record + at::kEffectB);
  echo.procFlag1 = record[at::kProcFlag1];
  echo.procFlag2 = record[at::kProcFlag2];
  if (CarriesSkillTargetList(echo.skillId)) {
    echo.targetKind = record[at::kTargetMode];
    for (size_t i = 0; i < echo.targetIds.size(); ++i)
      echo.targetIds[i] = I16(record + at::kTargetEntries + 2 * i);
  } else {
    // One target from the two ids; both negative keep the player's kind and first entry.
    const int16_t player = I16(record + at::kPlayerTarget);
    const int16_t monster = I16(record + at::kMonsterTarget);
    // Set first so that a pair such as -1 and -1, which matches no branch below, leaves the
    // player's current target in place.
    echo.targetKind = own->m_targetKind;
    echo.targetIds[0] = own->m_targetIds[0];
    // Tested before the sign checks, since a player id of 0 would otherwise pass as a target. Past
    // this, player 12 gives kind 4 or 1 with entry 12, and -1 with monster 7 gives kind 2 with
    // entry 7. A player id of 0 or more wins over the monster id.
    if (player == 0 && monster == 0) {
      echo.targetKind = 0;
      echo.targetIds[0] = -1;
    } else if (player >= 0) {
      echo.targetKind = CanAttackPlayer(stage) ? 4 : 1;
      echo.targetIds[0] = player;
    } else if (monster >= 0) {
      echo.targetKind = 2;
      echo.targetIds[0] = monster;
    }
  }
  own->StartOwnSpellEcho(echo);
  return true;
}

}  // namespace vaelmoor
