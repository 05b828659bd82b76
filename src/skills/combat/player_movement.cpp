/*
 * Applies movement messages to the characters of the scene. Apart from the shadow warp, which
 * walks the shadow pool itself, the handlers let FindMover turn message id and character id into
 * one target, then write facing, speed and position. A ground motion is chosen only when no
 * attack, skill, hit or similar state holds the body, so a late message moves a busy character
 * without breaking its animation. Route travellers get speed 0 from the move and jump messages,
 * and the spirit follows the position its owner was just given.
 */
#include "skills/combat/player_movement.h"

#include <optional>

#include "core/app_globals.h"
#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "objects/pet_object.h"
#include "objects/seance_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "skills/combat/combat_target.h"
#include "skills/combat/monster_action_steps.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

bool PlayerForm(uint16_t id) {
  return id == 39 || id == 40 || id == 41 || id == 42 || id == 744;
}
bool ShadowForm(uint16_t id) {
  return id == 384 || id == 385 || id == 386;
}

// The character a movement message names: the local player for its own id in the player form,
// else the first in-use slot with that id in the pool the message id chooses.
std::optional<CombatTarget> FindMover(MyStage& stage, uint16_t id, int32_t who) {
  if (g_pProject == nullptr) return std::nullopt;
  // In the player form the own id ends here even when the local player is missing or not in use;
  // the pool is not searched for it. In a shadow form the same id goes on to the shadow pool.
  if (who == MyCharacterId && PlayerForm(id)) {
    if (stage.LocalPlayer == nullptr || stage.LocalPlayer->inUse == 0) return std::nullopt;
    return CombatTarget::Of(*stage.LocalPlayer);
  }
  if (PlayerForm(id)) {
    for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
      jObject_Player& p = g_pProject->players[i];
      if (p.inUse != 0 && p.serverId == who) return CombatTarget::Of(p);
    }
  } else if (ShadowForm(id)) {
    for (int32_t i = 0; i < g_pProject->playerShadows.Made(); ++i) {
      jObject_PlayerShadow& s = g_pProject->playerShadows[i];
      if (s.inUse != 0 && s.serverId == who) return CombatTarget::Of(s);
    }
  }
  return std::nullopt;
}

float SpeedUnlessRouting(const CombatTarget& t, float speed) {
  return t.C().routeTravel == 1 ? 0.0f : speed;
}

// Walk up to 5.0, run up to the run limit (11.0 in soul form), faster keeps the motion; a
// route traveller always takes motion 14.
void ChooseGroundMotion(const CombatTarget& t) {
  if (t.C().routeTravel == 1) {
    t.body->SetAction(14);
    return;
  }
  // At speed 10.0 a soul form runs, since its limit is 11.0, while another character keeps the
  // motion it has.
  const float limit = t.SoulForm() != 0 ? 11.0f : 9.5f;
  const float v = t.HorizontalSpeed();
  if (v <= 0.0f)
    t.body->SetAction(0);
  else if (v <= 5.0f)
    t.body->SetAction(1);
  else if (v <= limit)
    t.body->SetAction(2);
}

// Preview kind, guild id (sent plus one) and the war word (bonus kind x 1000 + war number + 1).
void StoreAppearance(const CombatTarget& t, uint8_t preview, uint32_t guildPlusOne,
                     int16_t warWord) {
  t.C().previewKind = preview;
  // A sent 0 wraps around to -1, which stands for no guild. In the war word 2013 gives bonus kind
  // 2 and war number 12, and 0 gives bonus kind 0 and war number -1.
  t.GuildId() = static_cast<int32_t>(guildPlusOne - 1u);
  t.C().warNumber = warWord % 1000 - 1;
  t.C().bonusKind = warWord / 1000;
}

enum class SpiritStep { kMove, kJump };

// A move copies guild and war number from the owner, so StoreAppearance must have run before it; a
// jump turns the spirit instead. Both then place it behind the owner, whose facing must already be
// current.
void PlaceSpirit(const CombatTarget& t, double x, double y, SpiritStep step) {
  jObject_Seance* spirit = g_pProject->FindSeanceByOwnerId(t.Id());
  if (spirit == nullptr) return;
  if (step == SpiritStep::kMove) {
    spirit->ownerValueA = t.GuildId();
    spirit->ownerValueB = t.C().warNumber;
  } else {
    spirit->SetDirection(t.Facing());
  }
  PlaceSpiritBehind(*spirit, x, y, t.Facing());
}

// The local player is judged by account level, another character by a name that starts with GM.
// The letters are tested in order, so an empty name stops at its terminator.
bool IsGameMaster(const CombatTarget& t) {
  if (t.Local()) return AccountLevel.load() > 0;
  const char16_t* name = t.body->name.c_str();
  return name != nullptr && name[0] == u'G' && name[1] == u'M';
}

// The local player's sounds and flat ones play without a position; the others are placed between
// the listener and the jumper.
void PlayJumpSound(MyStage& stage, const CombatTarget& t, int32_t id, const char* path, bool flat) {
  if (t.Local() || flat) {
    PlaySound2D(id, path, 0, 0);
    return;
  }
  const ListenerPoint ear = MonsterListener(stage, *t.body);
  PlaySound3D(id, path, static_cast<float>(ear.x), static_cast<float>(ear.y),
              static_cast<float>(t.body->GetX()), static_cast<float>(t.body->GetY()), 0);
}

}  // namespace

// Facing 0 counts as positive. For an ordinary spirit, an owner at (500, 300) with facing 1 puts
// it at (450, 220), and facing -1 puts it at (550, 220).
void PlaceSpiritBehind(jObject_Seance& spirit, double x, double y, int8_t facing) {
  const double f = facing < 0 ? -1.0 : 1.0;
  double dx = 50.0;
  double dy = 80.0;
  if (spirit.typeId == 6810004) {
    dx = 80.0;
    dy = 100.0;
  } else if (IsOneOf(spirit.typeId, {6820002, 6820003, 6820004})) {
    dx = 65.0;
    dy = 100.0;
  }
  spirit.SetPos(x - f * dx, y - dy);
}

void OnPlayerMove(MyStage& stage, const PlayerMoveMsg& m) {
  const std::optional<CombatTarget> found =
      FindMover(stage, ReadFieldMsgHeader(m.data()).type, static_cast<int32_t>(m.CharacterId()));
  if (!found) return;
  const CombatTarget& t = *found;
  t.body->SetDirection(static_cast<int8_t>(m.Facing()));
  t.HorizontalSpeed() = SpeedUnlessRouting(t, m.HorizontalSpeed());
  t.body->SetPos(m.PositionX(), m.PositionY());
  StoreAppearance(t, m.PreviewKind(), m.GuildIdPlusOne(), m.BonusKindAndWar());
  // Another character keeps only the low byte of the series step, so 0x0102 is stored as 2; the
  // local player keeps the whole value.
  t.C().seriesStep = static_cast<int32_t>(t.Local() ? m.SeriesStep() : m.SeriesStep() & 0xFFu);
  if (m.SpiritFlag() != 0) PlaceSpirit(t, m.PositionX(), m.PositionY(), SpiritStep::kMove);
  const int32_t jump = t.JumpState();
  const bool airborneJump = (jump == 5 || jump == 6 || jump == 7) && t.Airborne() != 0;
  // Position and speed are already written at this point; these tests guard only the motion. Jump
  // states 5, 6 and 7 keep their motion while the character is airborne, whereas other jump states
  // let the ground motion take over.
  if (t.C().activityState == 0 && t.RideMode() != 5 && t.AttackStep() == 0 &&
      t.C().skillPhase == 0 && t.HitState() == 0 && t.Dead() == 0 && !airborneJump)
    ChooseGroundMotion(t);
}

void OnPlayerMoveTo(MyStage& stage, const PlayerMoveToMsg& m) {
  const std::optional<CombatTarget> found =
      FindMover(stage, ReadFieldMsgHeader(m.data()).type, static_cast<int32_t>(m.CharacterId()));
  if (!found) return;
  const CombatTarget& t = *found;
  t.body->SetDirection(static_cast<int8_t>(m.Facing()));
  t.HorizontalSpeed() = SpeedUnlessRouting(t, m.HorizontalSpeed());
  t.body->SetPos(m.PositionX(), m.PositionY());
  // The gate differs from the one in OnPlayerMove: fishing blocks the motion, jump state and ride
  // mode do not, and a dead local player still passes.
  if (t.AttackStep() == 0 && t.C().skillPhase == 0 && t.HitState() == 0 &&
      t.C().activityState == 0 && t.Fishing() == 0 && (t.Local() || t.Dead() == 0))
    ChooseGroundMotion(t);
}

void OnPlayerSpeed(MyStage& stage, const PlayerSpeedMsg& m) {
  const std::optional<CombatTarget> found =
      FindMover(stage, ReadFieldMsgHeader(m.data()).type, static_cast<int32_t>(m.CharacterId()));
  if (!found) return;
  const CombatTarget& t = *found;
  t.body->SetDirection(static_cast<int8_t>(m.Facing()));
  // Route travel is tested first, so it wins over the fixed 3.0 of another player in ride mode 5.
  // Neither position nor motion changes in this handler.
  if (t.C().routeTravel == 1)
    t.HorizontalSpeed() = 0.0f;
  else if (!t.Local() && t.RideMode() == 5)
    t.HorizontalSpeed() = 3.0f;
  else
    t.HorizontalSpeed() = m.HorizontalSpeed();
  StoreAppearance(t, m.PreviewKind(), m.GuildIdPlusOne(), m.BonusKindAndWar());
}

void OnPlayerJump(MyStage& stage, const PlayerJumpMsg& m) {
  const std::optional<CombatTarget> found =
      FindMover(stage, ReadFieldMsgHeader(m.data()).type, static_cast<int32_t>(m.CharacterId()));
  if (!found) return;
  const CombatTarget& t = *found;
  const float vertical = m.VerticalSpeed();
  t.HorizontalSpeed() = SpeedUnlessRouting(t, m.HorizontalSpeed());
  t.body->SetSpeed(vertical);
  const int32_t jump = m.JumpState();
  t.JumpState() = jump;
  if (t.Local()) t.own->m_nSentActState = jump;
  t.body->SetPos(m.PositionX(), m.PositionY());
  // Must be stored before the switch, where preview kind 16 turns action 5 into action 6 for jump
  // states 2 and 7.
  t.C().previewKind = m.PreviewKind();
  if (m.SpiritFlag() != 0) PlaceSpirit(t, m.PositionX(), m.PositionY(), SpiritStep::kJump);

  const char* sound = nullptr;
  int32_t sound_id = 0;
  bool flat = false;
  switch (jump) {
    case 1:
    case 3:
      t.body->SetAction(3);
      sound = "sound/Cha_Effect/Cha_jump_1.wav";
      sound_id = 9;
      break;
    case 2:
    case 7:
      t.body->SetAction(t.C().previewKind == 16 ? 6 : 5);
      sound = "sound/Cha_Effect/Cha_jump_2.wav";
      sound_id = 10;
      break;
    case 4:
      // Another character takes the motion only when its pet is found, and the pet is then stopped
      // and marked as held. The sound below plays either way.
      if (t.Local()) {
        t.body->SetAction(3);
      } else if (jObject_PET* pet = g_pProject->FindPetByOwnerId(t.Id(), 1)) {
        pet->SetStopped(1);
        t.C().petHeld = 1;
        t.body->SetAction(3);
      }
      sound = "sound/Cha_Effect/Cha_jump_1.wav";
      sound_id = 9;
      flat = true;
      break;
    case 5:
      t.body->SetAction(7);
      break;
    case 6:
      t.body->SetAction(3);
      if (t.Stealth() == 0)
        GetSkillEffectSpawnPort().SpawnHitEffect(t.Id(), 2520, t.X(), t.Y(), 1, 1,
                                                 t.SoulForm() != 0 ? 1 : 0, 1);
      break;
    default:
      break;
  }
  // A negative vertical speed is upward, so a message sent during the fall stays silent. States 5
  // and 6 set no sound, and a stealthed game master makes none.
  if (sound != nullptr && vertical < 0.0f && !(t.Stealth() != 0 && IsGameMaster(t)))
    PlayJumpSound(stage, t, sound_id, sound, flat);
}

void OnShadowWarp(MyStage& stage, const ShadowWarpMsg& m) {
  if (g_pProject == nullptr) return;
  const int32_t who = static_cast<int32_t>(m.CharacterId());
  const uint8_t mode = m.WarpState();
  for (int32_t i = 0; i < g_pProject->playerShadows.Made(); ++i) {
    jObject_PlayerShadow& s = g_pProject->playerShadows[i];
    if (s.inUse == 0 || s.serverId != who) continue;
    // Mode 1 starts a countdown of 10 and mode 2 one of 5. Mode 0 clears it and leaves speed and
    // air state alone; the other modes stop the shadow completely.
    if (mode == 1) s.nWarpCountdown = 10;
    if (mode == 2) s.nWarpCountdown = 5;
    s.SetPos(m.PositionX(), m.PositionY());
    if (mode == 0) {
      s.nWarpCountdown = 0;
    } else {
      s.moveSpeed = 0.0f;
      s.fStopX = -1.0f;
      s.nStuckCount = 0;
      s.SetSpeed(0.0f);
      s.m_airborne = 0;
      s.m_airState = 0;
      const jObject* owner = s.GetOwner();
      int32_t owner_id = -1;
      if (owner != nullptr)
        owner_id = owner == static_cast<const jObject*>(g_pProject->GetMyPlayer()) ||
                           owner == stage.LocalPlayer
                       ? MyCharacterId
                       : owner->serverId;
      const int32_t x = static_cast<int32_t>(s.GetX());
      const int32_t y = static_cast<int32_t>(s.GetY());
      if (jObject_Effect* effect =
              GetSkillEffectSpawnPort().SpawnHitEffect(owner_id, 2212, x, y + 15, 1, s.layer, 0, 1))
        effect->SetAction(1);
    }
    s.byWarpState = mode;
  }
}

void OnPlayerPlace(MyStage& stage, const PlayerPlaceMsg& m) {
  const std::optional<CombatTarget> found =
      FindMover(stage, ReadFieldMsgHeader(m.data()).type, static_cast<int32_t>(m.CharacterId()));
  if (!found) return;
  const CombatTarget& t = *found;
  t.body->SetPos(m.PositionX(), m.PositionY());
  // Takes the speed as sent, even for a route traveller, unlike the move and jump handlers.
  t.HorizontalSpeed() = m.HorizontalSpeed();
  t.body->SetAction(m.Motion());
  t.body->SetDirection(static_cast<int8_t>(m.Facing()));
}

}  // namespace vaelmoor
