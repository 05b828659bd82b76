/*
 * Applies aura and skill state messages to the character they name. Most handlers find it through
 * AuraCharacter, store the new state in its flags, then attach or fade the matching effect; for
 * the own character they also remove skill icons on switching off. Messages 959, 779 and 842 share
 * FindOnOff and SwitchOnOff. OnSkillEffect401 keeps no state and spawns its effect directly.
 */
#include "features/field_handlers/skill_aura_handlers.h"

#include <array>

#include "features/field_handlers/aura_character.h"
#include "field/field_state.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/hit_effect_spawner.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

int32_t I32(const uint8_t* m, size_t at) {
  return static_cast<int32_t>(GetLe32(m + at));
}
// 380 and 367 carry a 16-bit character id.
int32_t Id16(const uint8_t* m) {
  // The id is sign-extended: the bytes FF FF give -1, not 65535.
  return static_cast<int16_t>(GetLe16(m + 12));
}

bool IsOneOf(int32_t value, std::initializer_list<int32_t> set) {
  for (int32_t v : set)
    if (v == value) return true;
  return false;
}

// Steady, fully shown, at scale 1.
void SetSteady(jObject_Effect& e) {
  e.fading = 0;
  e.alphaStep = 0.0f;
  e.alpha = 255.0f;
  e.SetScale(1.0f);
}

struct Stance380 {
  int32_t skill;
  int32_t aura;
  int32_t motion;
};
// The row order is shared: row i belongs to flags[i] and to the i-th own aura byte. Skill 32105 is
// row 1 and so sets flags[1] and m_nAuraB. A reordering must change all of them together.
constexpr std::array<Stance380, 4> kStances380{{
    {31105, 2508, 0},
    {32105, 2510, 2},
    {31606, 2647, 0},
    {32606, 2651, 0},
}};

// The common frame of the three on/off auras: state 1 attaches, state 0 fades out.
bool FindOnOff(MyStage& stage, const uint8_t* m, AuraCharacter* c, uint8_t* state) {
  *state = m[16];
  // Any state above 1 is turned away before the lookup, so SwitchOnOff can take everything but 1
  // as off.
  if (*state > 1) return false;
  return AuraCharacter::Find(stage, I32(m, 12), c);
}

void SwitchOnOff(MyStage& stage, const AuraCharacter& c, uint8_t state, int32_t kind) {
  if (state == 1) {
    if (jObject_Effect* e = c.AttachAura(stage, kind, 0, 1)) AuraFadeIn(*e);
  } else {
    c.FadeOutListed({kind});
  }
}

// The bytes the own character's drawing chooses its aura by, in the stances' order.
void SetOwnAuraBytes(jObject_MyPlayer& own, const std::array<int8_t, 4>& bytes) {
  own.m_nAuraA = bytes[0];
  own.m_nAuraB = bytes[1];
  own.m_nAuraC = bytes[2];
  own.m_nAuraD = bytes[3];
}

}  // namespace

void OnSkillAuraState380(MyStage& stage, const uint8_t* m) {
  const int32_t id = Id16(m);
  AuraCharacter c;
  if (!AuraCharacter::Find(stage, id, &c)) return;
  // An effect already present stops a second one further down, but not the update of the flags.
  const bool in_world = c.WorldEffectOf({2507, 2510, 2646, 2650});
  const int32_t skill = I32(m, 16);
  if (c.IsOwn()) {
    const int32_t book = OwnBookSkill({31105, 32105, 31606, 32606});
    // An own character with none of the four skills ignores the message entirely, flags included.
    if (book == 0) return;
    if (skill == 0) RemoveSkillIcons(stage, book);
  }
  std::array<uint8_t, 4>& flags = c.Flags().stance380;
  if (skill < 1) {
    // With no stance recorded there is nothing to fade, so a repeated switch-off ends here.
    if (flags == std::array<uint8_t, 4>{}) return;
    c.FadeOutListed({2508, 2510, 2647, 2651});
    flags = {};
    // The own drawing's aura bytes go back to none: at 0 the first one would keep its
    // underlay after the stance ended.
    if (c.IsOwn()) SetOwnAuraBytes(*c.Own(), {-1, -1, -1, -1});
    return;
  }
  // At most one flag is set: 31606 gives 0, 0, 1, 0. A skill outside the table clears all four and
  // attaches nothing.
  for (size_t i = 0; i < kStances380.size(); ++i) flags[i] = skill == kStances380[i].skill ? 1 : 0;
  if (c.IsOwn())
    SetOwnAuraBytes(*c.Own(), {static_cast<int8_t>(flags[0]), static_cast<int8_t>(flags[1]),
                               static_cast<int8_t>(flags[2]), static_cast<int8_t>(flags[3])});
  if (in_world) return;
  const int32_t kind = c.SkillEffectKind();
  // The kinds that block a new aura differ: 2507 and 2650 count only for the own character, 2508
  // only for others.
  if (c.IsOwn() ? IsOneOf(kind, {2507, 2510, 2646, 2650}) : IsOneOf(kind, {2508, 2510, 2646}))
    return;
  for (const Stance380& s : kStances380) {
    if (s.skill != skill) continue;
    jObject_Effect* e = c.AttachAura(stage, s.aura, s.motion, 1);
    if (e == nullptr) return;
    // These two fade in, the second at double scale; the other two appear at once at full alpha.
    if (s.skill == 31105 || s.skill == 32105) {
      AuraFadeIn(*e);
      if (s.skill == 32105) e->SetScale(2.0f);
    } else {
      SetSteady(*e);
    }
  }
}

void OnSkillAuraState367(MyStage& stage, const uint8_t* m) {
  AuraCharacter c;
  if (!AuraCharacter::Find(stage, Id16(m), &c)) return;
  const auto value = static_cast<int8_t>(m[14]);
  if (c.IsOwn()) {
    const int32_t book = OwnBookSkill({31204, 32204, 33203});
    if (book == 0) return;
    if (value == 0) RemoveSkillIcons(stage, book);
  }
  // Stored for each value, also for those that show no aura. OnSkillAuraState702 writes the same
  // field for skill 33203.
  c.Combat().drainLevel = value;
  uint8_t& shown = c.Flags().gaugeAuraShown;
  if (value == 0) {
    if (shown != 0) c.FadeOutListed({2501, 2503});
    return;
  }
  if (shown != 0) return;
  // Values above 80 name no gauge aura: the 702 beside them shows theirs.
  int32_t kind = 0;
  // 40 gives 2501, 41 gives 2503 and 81 gives none. The byte is signed, so 200 arrives as -56 and
  // gives none either.
  if (value >= 1 && value <= 40)
    kind = 2501;
  else if (value >= 41 && value <= 80)
    kind = 2503;
  if (kind == 0) return;
  jObject_Effect* e = c.AttachAura(stage, kind, 0, 1);
  if (e == nullptr) return;
  // This aura sets its own start, alpha 10 with a step of 30, instead of calling AuraFadeIn.
  e->alpha = 10.0f;
  e->fading = 1;
  e->alphaStep = 30.0f;
  shown = 1;
}

void OnSkillAuraState959(MyStage& stage, const uint8_t* m) {
  AuraCharacter c;
  uint8_t state = 0;
  if (!FindOnOff(stage, m, &c, &state)) return;
  c.Flags().aura959 = state;
  if (c.IsOwn() && state == 0) RemoveSkillIcons(stage, 33107);
  SwitchOnOff(stage, c, state, 2677);
}

void OnSkillAuraState779(MyStage& stage, const uint8_t* m) {
  AuraCharacter c;
  uint8_t state = 0;
  if (!FindOnOff(stage, m, &c, &state)) return;
  c.AuraOn779() = state;
  if (c.IsOwn() && state == 0 && g_pMyInfoState != nullptr) {
    int32_t icon = 0;
    // The icon depends on the character's step: 11 gives 53104, for example. Steps not listed
    // leave icon at 0 and remove nothing.
    switch (g_pMyInfoState->Character().profileByte3) {  // the second job-growth step
      case 1:
        icon = 51104;
        break;
      case 2:
        icon = 52104;
        break;
      case 11:
        icon = 53104;
        break;
      case 14:
        icon = 53404;
        break;
      default:
        break;
    }
    if (icon != 0) RemoveBuffIcon(stage, icon);
  }
  // OnSkillAuraState842 uses effect kind 2664 as well, though each message keeps its own flag.
  SwitchOnOff(stage, c, state, 2664);
}

void OnSkillAuraState842(MyStage& stage, const uint8_t* m) {
  AuraCharacter c;
  uint8_t state = 0;
  if (!FindOnOff(stage, m, &c, &state)) return;
  c.AuraOn842() = state;
  SwitchOnOff(stage, c, state, 2664);
  if (!c.IsOwn() || state != 0) return;
  static constexpr std::array<int32_t, 17> kIcons{61101, 61201, 61301, 61401, 61501, 61601,
                                                  62101, 62201, 62301, 62401, 62501, 62601,
                                                  63201, 63301, 63501, 63101, 63401};
  int32_t shown = 0;
  // Stops at the first id in table order whose icon is shown, so only that one is passed on for
  // removal.
  for (int32_t id : kIcons)
    if (IsSkillIconShown(stage, id)) {
      shown = id;
      break;
    }
  RemoveSkillIcons(stage, shown);
}

void OnSkillEffect401(MyStage& stage, const uint8_t* m) {
  if (g_pProject == nullptr || g_pProject->loaded == 0 || g_pProject->GetMapView() == nullptr)
    return;
  const int32_t id = I32(m, 12);
  auto spawn = [&](const jObject& at) {
    jObject_Effect* e =
        HitEffectSpawner::SpawnHitEffect(stage, id, 2516, static_cast<int32_t>(at.GetX()),
                                         static_cast<int32_t>(at.GetY()), 1, at.layer, 0, 1);
    if (e != nullptr) e->SetAction(4);
  };
  // The own character and the player table are both searched to the end, so each match gets its
  // own effect.
  if (id == MyCharacterId && stage.LocalPlayer != nullptr) spawn(*stage.LocalPlayer);
  for (jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.serverId == id) spawn(p);
}

void OnSkillAuraState701(MyStage& stage, const uint8_t* m) {
  AuraCharacter c;
  if (!AuraCharacter::Find(stage, I32(m, 12), &c)) return;
  const uint8_t state = m[16];
  // Read as an integer, then converted: the bytes hold a whole number, not a float.
  const auto value = static_cast<float>(I32(m, 20));
  PlayerAuraFlags& f = c.Flags();
  switch (state) {
    case 0:
    case 1:
      f.flagA701 = state;
      f.valueA701 = value;
      break;
    case 2:
    case 3:
      // The B states run the other way round from A: 2 switches on and 3 off, while for A 1 is on
      // and 0 is off.
      c.FlagB701() = state == 2 ? 1 : 0;
      f.valueB701 = value;
      break;
    // Stores the same as state 2 and also attaches aura 2626.
    case 102:
      c.FlagB701() = 1;
      f.valueB701 = value;
      if (jObject_Effect* e = c.AttachAura(stage, 2626, 0, 1)) AuraFadeIn(*e);
      break;
    case 103:
      c.FlagB701() = 0;
      f.valueB701 = value;
      break;
    default:
      break;
  }
  // Only state 3 removes the icon; 103 clears the flag but leaves the icon alone.
  if (c.IsOwn() && state == 3 && OwnBookSkill({33206}) != 0) RemoveSkillIcons(stage, 33206);
}

void OnSkillAuraState702(MyStage& stage, const uint8_t* m) {
  AuraCharacter c;
  if (!AuraCharacter::Find(stage, I32(m, 12), &c)) return;
  const int32_t skill = I32(m, 16);
  const uint8_t value = m[20];
  CharacterCombatFields& combat = c.Combat();
  if (skill == 13310 || skill == 14310) {
    combat.recoilLevel = static_cast<int8_t>(value);
    // The skill id is recorded for other characters only; the own one keeps just the level.
    if (!c.IsOwn()) combat.recoilSkillId = skill;
  } else if (skill == 33203) {
    combat.drainLevel = static_cast<int8_t>(value);
    c.Value33203() = static_cast<int8_t>(value);
  } else if (skill == 0) {
    c.Value33203() = 0;
  }
  if (c.IsOwn() && value == 0 &&
      IsOneOf(skill, {13101, 13201, 13301, 13401, 13501, 14101, 14201, 14301, 14401, 14501}))
    RemoveSkillIcons(stage, skill);
  // Tests the stored value, not this message's, so it must follow the updates above. At 81 the
  // aura is attached, at 80 not, which takes over where the gauge auras of OnSkillAuraState367
  // end.
  if (c.Value33203() > 80)
    if (jObject_Effect* e = c.AttachAura(stage, 2624, 0, 1)) AuraFadeIn(*e);
}

}  // namespace vaelmoor
