// The player shadows the field server summons and dismisses.

#include "skills/combat/player_shadow_message.h"

#include <cmath>

#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/my_player_object.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/shadow_own_state_port.h"
#include "skills/skill_value.h"
#include "skills/skills_settings.h"
#include "stage/character_equipment.h"
#include "stage/character_forms.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_spawning.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "state/skill_data.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kShadowSkills[] = {31206, 32206};
constexpr int32_t kStandMotion = 0;

// The own shadow skill in the skill book, 31206 first; null without one.
const SkillData* OwnShadowSkill() {
  if (g_pMyInfoState == nullptr) return nullptr;
  for (int32_t id : kShadowSkills)
    if (const SkillData* record = g_pMyInfoState->FindSkill(id)) return record;
  return nullptr;
}

// Only the first shadow in use with the owner's id starts to fade, and its slot is not released
// here. A summons instead frees the old shadow through ReleasePlayerShadowById.
void Dismiss(int32_t owner) {
  for (jObject_PlayerShadow& s : g_pProject->playerShadows) {
    if (s.inUse == 0 || s.serverId != owner) continue;
    s.SetFadeMode(2);
    return;
  }
}

// The shadow fights with `percent` % of the own four attack values and four combat values.
void ScaleShadowStrength(float percent) {
  // The state pointer is used without a test: SummonOwn is reached only with a skill from
  // OwnShadowSkill, which returns null while there is no state.
  MyInfoState& info = *g_pMyInfoState;
  const double p = static_cast<double>(percent) / 100.0;
  const ShadowOwnStatePort::AttackValues own = GetShadowOwnStatePort().GetAttackValues();
  OwnCombat& c = info.Combat();
  for (size_t i = 0; i < c.fieldValues.size(); ++i) {
    // The uint32_t cast makes the attack value unsigned before it is scaled, and the fraction is
    // cut, not rounded: 1001 at 35 % is 350.35 and gives 350.
    const double v = std::trunc(static_cast<double>(static_cast<uint32_t>(own.attack[i])) * p);
    // Converting a double outside the range of uint32_t is undefined, so the result is clamped
    // first: 3000000000 at 200 % would be 6000000000 and becomes UINT32_MAX.
    c.fieldValues[i] = v <= 0.0 ? 0u : v >= 4294967295.0 ? UINT32_MAX : static_cast<uint32_t>(v);
  }
  // These values keep their sign, and trunc cuts toward zero: -15 at 50 % gives -7.
  for (size_t i = 0; i < c.fieldValuesB.size(); ++i)
    c.fieldValuesB[i] = static_cast<int16_t>(std::trunc(static_cast<double>(own.buff[i]) * p));
}

void SummonOwn(MyStage& stage, jObject_MyPlayer& own, const SkillData& skill) {
  // Looked up before anything is created, so a skill without a table record leaves no shadow
  // behind.
  const SkillEntry* record = GetSkillTable().Find(skill.id);
  if (record == nullptr) return;
  // The shadow starts on the owner's spot, facing the same way and standing. The last argument is
  // 1 for the own character and 0 in SummonOther.
  jObject_PlayerShadow* shadow =
      CreatePlayerShadow(stage, own.sprite, own.motionSet, own.GetTypeId(), kStandMotion,
                         own.GetX(), own.GetY(), own.GetDirection(), &own, 1);
  if (shadow == nullptr) return;
  shadow->m_look0 = own.m_look0;
  shadow->m_look1 = own.m_look1;
  shadow->m_lookClass = own.m_lookClass;
  shadow->m_look3 = own.m_look3;
  shadow->m_look4 = own.m_look4;
  shadow->m_look5 = own.m_look5;
  // Dismiss and the relayed shadow skills find a shadow by this id, so it has to be the owner's.
  shadow->serverId = MyCharacterId;
  shadow->m_combat.duelFlag = own.m_combat.duelFlag;
  shadow->name = own.name;
  // The soul form and its grown look, as the character window's figure of the own character.
  shadow->m_soulForm = own.m_soulForm;
  shadow->m_soulLevel = own.m_soulLevel;
  shadow->m_soulDressIndex = own.m_soulDressIndex;
  ApplyShadowEquipLook(stage, shadow, OwnWornEquipIds(own));
  // The part values of the two weapon-side layers, the dress and the soul weapon.
  using L = jObject_Player;
  shadow->Layer(L::kWeaponLayer).SetPartValue(own.Layer(kLayerWeapon).enchantLevel());
  shadow->Layer(L::kWeapon2Layer).SetPartValue(own.Layer(kLayerWeapon2).enchantLevel());
  shadow->Layer(L::kDressLayer).SetPartValue(own.Layer(kLayerDress).enchantLevel());
  CSpriteInstance* soul = shadow->GetPart(kSoulWeaponPartKind);
  const CSpriteInstance* own_soul = own.GetPart(kSoulWeaponPartKind);
  // Either figure may lack the soul weapon part; the value is copied only when both have it.
  if (soul != nullptr && own_soul != nullptr) soul->SetPartValue(own_soul->enchantLevel());
  // Reached only once the shadow exists, so a failed creation leaves the own combat values as they
  // were.
  ScaleShadowStrength(SkillValue(*record, GetSkillsSettings().shadowStrengthRow, skill.level));
}

// Another player's look comes from CopyLook and its stored equipment ids. No strength is scaled,
// since those values belong to the own character's state.
void SummonOther(MyStage& stage, jObject_Player& p) {
  jObject_PlayerShadow* shadow =
      CreatePlayerShadow(stage, p.sprite, p.motionSet, p.GetTypeId(), kStandMotion, p.GetX(),
                         p.GetY(), p.GetDirection(), &p, 0);
  if (shadow == nullptr) return;
  shadow->serverId = p.serverId;
  shadow->m_combat.duelFlag = p.m_combat.duelFlag;
  shadow->name = p.name;
  shadow->CopyLook(p);
  ApplyShadowEquipLook(stage, shadow, StoredEquipIds(p));
}

}  // namespace

void OnPlayerShadow(MyStage& stage, const PlayerShadowMsg& m) {
  if (!SceneMapShown()) return;
  const int32_t id = m.I32(12);
  const int32_t value = m.I32(16);
  const bool own_id = id == MyCharacterId;
  // Null for another owner's id too, so the icon removal and the own summons below are both
  // skipped for it.
  const SkillData* skill = own_id ? OwnShadowSkill() : nullptr;
  // Only exactly 0 takes the icons away; a value of -1 fades the shadow and leaves them.
  if (skill != nullptr && value == 0) {
    RemoveSkillBuffIcon(stage, skill->id);
    RemoveBuffIcon(stage, skill->id);
  }
  if (value <= 0) {
    Dismiss(id);
    return;
  }
  // The old shadow goes before a new one is made. Otherwise a repeated summons would leave two
  // with one id, and Dismiss would fade only the first. It goes even when no new shadow can
  // follow.
  g_pProject->ReleasePlayerShadowById(id);
  if (own_id) {
    if (skill != nullptr && stage.LocalPlayer != nullptr)
      SummonOwn(stage, *stage.LocalPlayer, *skill);
    return;
  }
  // Every slot with the id, in use or not; a free slot's id is -1, which names nobody.
  if (id < 0) return;
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player& p = g_pProject->players[i];
    if (p.serverId != id) continue;
    SummonOther(stage, p);
    return;
  }
}

}  // namespace vaelmoor
