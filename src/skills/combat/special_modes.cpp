// The special modes and transformations of the own character and of other players.

#include "skills/combat/special_modes.h"

#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "gamedata/startup_data.h"
#include "gui/item_drag_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"
#include "skills/combat/combat_target.h"
#include "skills/combat/shape_sprite_slots.h"
#include "skills/combat/soul_change.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_characters.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "world/map_view.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint16_t kAnger = 1;
constexpr uint16_t kMonsterForm = 3;
constexpr uint16_t kSoulOrPlain = 6;
// A form of mode 3, not a mode. It shares the number 6 with kSoulOrPlain, which is compared with
// the mode, so the two constants must not be swapped.
constexpr uint8_t kStanceForm = 6;
constexpr int32_t kAngerEffect = 2114;
constexpr int32_t kSoulEffect = 2519;
constexpr int32_t kWhisperEffect = 175;
constexpr int32_t kPlainBodyTimer = 200;

// A monster or pet form of mode 3: its MonsterSpriteList entries (-1: none) and its files.
struct MonsterForm {
  uint8_t form;
  // A negative value keeps LoadForm from writing either index, so motionEntry is not tested on its
  // own.
  int16_t spriteEntry;
  int16_t motionEntry;
  const char16_t* spritePath;
  const char16_t* motionPath;
};
// Forms may share entries and files: 2 and 4 both use motion entry 83. Form 6 must stay out of
// this table, because the table is searched before the stance test and a row for 6 would hide it.
constexpr MonsterForm kMonsterForms[] = {
    {1, 71, 236, u"./Data/OBJ/Monster/M005801", u"./Data/OBJ/Monster/M005801_1"},
    {2, 1, 83, u"./Data/OBJ/Monster/M000201", u"./Data/OBJ/Monster/M000202"},
    {3, 56, 84, u"./Data/OBJ/Monster/M006801", u"./Data/OBJ/Monster/M006802"},
    {4, 142, 83, u"./Data/OBJ/Monster/M001501", u"./Data/OBJ/Monster/M000202"},
    {5, -1, -1, u"./Data/OBJ/PET/pet_204_1", u"./Data/OBJ/PET/pet_204_2"},
    {9, 250, 251, u"./Data/OBJ/Monster/M099601", u"./Data/OBJ/Monster/M099601_1"},
    {10, 279, 279, u"./Data/OBJ/Monster/M199501", u"./Data/OBJ/Monster/M199501"},
    {12, 139, 404, u"./Data/OBJ/Monster/M000702", u"./Data/OBJ/Monster/m000702_1"},
    {13, 114, 405, u"./Data/OBJ/Monster/M010501", u"./Data/OBJ/Monster/m010501_1"},
    {14, 67, 406, u"./Data/OBJ/Monster/M005002", u"./Data/OBJ/Monster/m005002_1"},
    {15, 401, 401, u"./Data/OBJ/Monster/M099602", u"./Data/OBJ/Monster/M099602"},
    {16, 402, 402, u"./Data/OBJ/Monster/M099603", u"./Data/OBJ/Monster/M099603"},
    {17, 403, 403, u"./Data/OBJ/Monster/M099604", u"./Data/OBJ/Monster/M099604"},
};

// The buff icons a restore after modes 2 to 5 takes from the own bar.
constexpr int32_t kModeBuffIcons[] = {8849032, 8871581, 8871591, 8890040, 8890045, 8890046,
                                      8890123, 8890124, 8890206, 8890326, 8890433, 8890434,
                                      8890435, 8890436, 8890437, 8890438};

// Null is a normal answer: with mode 3 the callers then try the stance form, and a form such as 7
// ends in the restore.
const MonsterForm* FindMonsterForm(uint8_t form) {
  for (const MonsterForm& f : kMonsterForms)
    if (f.form == form) return &f;
  return nullptr;
}

// Relies on the target having its other player set whenever own is null; neither pointer is tested
// beyond that.
CVaelmoor_Musa& Soul(const CombatTarget& t) {
  if (t.own != nullptr) return *t.own;
  return *t.other;
}

void TakeLook(jObject& body, jSprite* sprite, jMotionSet* motions) {
  body.sprite = sprite;
  body.motionSet = motions;
}

void ClearCounters(const CombatTarget& t) {
  t.SkillId() = 0;
  t.AttackStep() = 0;
}

// The form's entries become the last loaded (not for the pet form), then its files load.
bool LoadForm(const MonsterForm& f, jSprite** sprite, jMotionSet** motions) {
  // The indices are written before the load, so they name this form even if the load gives no
  // pair. For form 5 they keep the values of the form before.
  if (f.spriteEntry >= 0) {
    StageState& state = GetStageState();
    state.FormSpriteIndex = f.spriteEntry;
    state.FormMotionIndex = f.motionEntry;
  }
  *sprite = nullptr;
  *motions = nullptr;
  // A load that gives no pair changes no look.
  return GetShapeSpriteSlots().LoadObjectSpriteFiles(f.spritePath, f.motionPath, f.form, sprite,
                                                     motions) &&
         *sprite != nullptr && *motions != nullptr;
}

// Expects a complete pair, which LoadForm's result guarantees. The pair goes both into the shown
// look and into the character's form sprites, whose setter belongs to the concrete class, hence
// the branch.
void TakeForm(const CombatTarget& t, jSprite* sprite, jMotionSet* motions) {
  TakeLook(*t.body, sprite, motions);
  if (t.own != nullptr)
    t.own->SetFormSprites(sprite, motions);
  else
    t.other->SetFormSprites(sprite, motions);
  t.body->SetAction(0);
  ClearCounters(t);
}

void Anger(const CombatTarget& t) {
  GrowEffect(GetSkillEffectSpawnPort().SpawnHitEffect(t.Id(), kAngerEffect, t.X(), t.Y(), 1,
                                                      t.Layer(), 0, 1),
             0.01f);
}

// A missing view rectangle counts as out of view. The map view itself is not tested here;
// OnTransform has already returned if no scene map is shown.
bool InView(const jObject& object) {
  const Rect* view = g_pProject->GetMapView()->GetViewRect();
  return view != nullptr && object.IsInView(*view);
}

// Mode 6 forms 1 and 2: the soul body with its growing effect; form 1 also whispers and wears
// effect 175 on its soul part.
void TakeSoulForm(MyStage& stage, const CombatTarget& t, uint8_t form) {
  // Only forms 1 and 2 reach this function, so each test for form 1 below leaves form 2 as the
  // other case.
  CVaelmoor_Musa& soul = Soul(t);
  ResetSoulParts(soul);
  jObject_Effect* effect = GetSkillEffectSpawnPort().SpawnHitEffect(
      t.Id(), kSoulEffect, t.X(), t.Y(), 1, t.Layer(), 0, form == 2 ? 1 : 0);
  // The step is 0.1 for the own character and for others alike, unlike the soul change, which
  // gives others 0.01.
  GrowEffect(effect, 0.1f);
  if (form == 1) {
    // The spawn may give no effect. GrowEffect accepts that, but the view test and the sound
    // position read the effect, so it is tested first.
    if (effect != nullptr && InView(*effect))
      PlaySound3D(544, "sound/ETC/WhisperOfMonsterHost.wav", static_cast<float>(t.X()),
                  static_cast<float>(t.body->GetY()), static_cast<float>(effect->GetX()),
                  static_cast<float>(effect->GetY()), 0);
    jSprite* sprite = LoadEffectSprite(kWhisperEffect);
    jMotionSet* motions = GetEffectSprite(kWhisperEffect);
    SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();
    if (t.own != nullptr)
      spawner.AttachEffectToMyPlayerB(*t.own, sprite, motions, kWhisperEffect, 0, 1);
    else
      spawner.AttachEffectToPlayerB(*t.other, sprite, motions, kWhisperEffect, 0, 1);
  }
  // Restore and RestoreOwn read this flag: while it is 1 they leave the soul body on.
  // TakePlainBody and the release of the soul change set it back to 0.
  soul.m_soulForm = 1;
  const SoulChangeLooks& looks = GetSkillsState().SoulLooks;
  TakeLook(*t.body, looks.bodySprite, looks.bodyMotions);
  t.body->SetAction(0);
  t.SkillId() = 0;
  soul.m_soulValue2 = form == 1 ? 200 : 65;
  if (t.own != nullptr)
    ApplyMyPlayerGrowthLook(stage, t.own);
  else
    ApplyPlayerGrowthLook(stage, t.other);
}

// The fixed clothes of the plain bodies: form 3 the boy's, form 4 the girl's.
PlayerEquipIds FixedClothes(uint8_t form) {
  // Any form other than 3 gets the girl's clothes, so the callers must let only 3 and 4 through.
  // The face is the same for both.
  const bool boy = form == 3;
  PlayerEquipIds ids;
  ids.weapon = boy ? 8092001 : 8092002;
  ids.dress = boy ? 8192001 : 8192002;
  ids.mantle = boy ? 8492001 : 8492002;
  ids.hair = boy ? 9092001 : 9092002;
  ids.eye = boy ? 9192001 : 9192002;
  ids.face = 8792001;
  ids.weaponAccessory = -1;
  return ids;
}

// Mode 6 forms 3 and 4: the boy or girl body in fixed clothes, standing.
void TakePlainBody(MyStage& stage, const CombatTarget& t, uint8_t form) {
  CVaelmoor_Musa& soul = Soul(t);
  // With the flag at 0, a later restore replaces this plain body with the character's normal one.
  soul.m_soulForm = 0;
  const bool boy = form == 3;
  TakeLook(*t.body, boy ? BoySprite.get() : GirlSprite.get(),
           boy ? BoyMotionSet.get() : GirlMotionSet.get());
  // The rewind follows the new motion set, so the body starts that set's motion from the
  // beginning; the cleared speed below keeps it from sliding on.
  t.body->RewindMotion();
  ClearCounters(t);
  t.HorizontalSpeed() = 0.0f;
  ResetSoulParts(soul);
  if (t.own != nullptr)
    ApplyMyPlayerEquipLook(stage, t.own, FixedClothes(form));
  else
    ApplyPlayerEquipLook(stage, t.other, FixedClothes(form));
  t.body->SetTimer(kPlainBodyTimer);
}

void TakeBodyOf(jObject& body, int32_t body_id) {
  TakeLook(body, LoadAvatarPart(body_id), GetAvatarPart(body_id));
}

// Takes the mode being left, not the new one, with both ends included: 2 and 5 pass, 1 and 6 do
// not.
bool RideModeOfModes2To5(uint8_t previous) {
  return previous >= 2 && previous <= 5;
}

// Back to the normal body (a soul body stays); the counters and a stance go, and after modes 2
// to 5 the motion starts again.
void Restore(const CombatTarget& t, int32_t body_id, uint8_t previous) {
  if (Soul(t).m_soulForm == 0) TakeBodyOf(*t.body, body_id);
  ClearCounters(t);
  // Ends a stance such as the one mode 3 form 6 sets to 2.
  if (t.StanceByte() > 0) t.StanceByte() = 0;
  if (RideModeOfModes2To5(previous)) t.body->RewindMotion();
}

void RestoreOwn(MyStage& stage, jObject_MyPlayer& own, uint8_t previous) {
  const int32_t body_id = own.m_bodyAvatarId;
  jObject_Player* copy = OwnAvatarA;
  // The own character's soul flag decides for the copy too, so both keep or change their bodies
  // together.
  if (own.m_soulForm == 0 && copy != nullptr) TakeBodyOf(*copy, body_id);
  if (copy != nullptr) ClearCounters(CombatTarget::Of(*copy));
  Restore(CombatTarget::Of(own), body_id, previous);
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Combat().specialModeCount > 0)
    g_pMyInfoState->Combat().specialModeCount = 0;
  // Leaving mode 3 goes on to rewind the copy and remove the icons; leaving mode 1 or 6 stops
  // here.
  if (!RideModeOfModes2To5(previous)) return;
  if (copy != nullptr) copy->RewindMotion();
  for (int32_t id : kModeBuffIcons) RemoveBuffIcon(stage, id);
}

void TransformOwn(MyStage& stage, jObject_MyPlayer& own, uint16_t mode, uint8_t form) {
  const CombatTarget t = CombatTarget::Of(own);
  // Must be read before SetRideMode stores the new mode, or the restore would judge the mode being
  // entered instead of the one being left.
  const uint8_t previous = own.m_nModeCode;
  // The combat state follows only changes into or out of mode 1. From 1 to 0 it stores 0 and
  // empties the gauge, from 1 to 3 it stores 3 and keeps the gauge, and from 0 to 3 it is left
  // alone.
  if ((previous == kAnger || mode == kAnger) && g_pMyInfoState != nullptr) {
    OwnCombat& c = g_pMyInfoState->Combat();
    c.specialMode = static_cast<uint8_t>(mode);
    if (mode == 0) c.specialModeGauge = 0;
  }
  own.SetRideMode(static_cast<uint8_t>(mode));
  own.m_combat.formByte = form;
  // Both copies take the mode and form, but the monster look and the restore below reach
  // OwnAvatarA alone.
  for (jObject_Player* copy : {OwnAvatarA, OwnAvatarB}) {
    if (copy == nullptr) continue;
    copy->SetRideMode(static_cast<uint8_t>(mode));
    copy->m_combat.formByte = form;
  }
  // Returns before any look changes, so a body taken in an earlier mode stays on during anger.
  if (mode == kAnger) {
    Anger(t);
    PlaySound2D(460, "sound/ETC/anger_1.wav", 0, 0);
    return;
  }
  const MonsterForm* monster = mode == kMonsterForm ? FindMonsterForm(form) : nullptr;
  if (monster != nullptr) {
    jSprite* sprite = nullptr;
    jMotionSet* motions = nullptr;
    // On failure the new mode and form are already stored while the old look stays.
    if (!LoadForm(*monster, &sprite, &motions)) return;
    TakeForm(t, sprite, motions);
    // The copy shares the pair just loaded, so the files are not loaded a second time.
    if (OwnAvatarA != nullptr) TakeForm(CombatTarget::Of(*OwnAvatarA), sprite, motions);
    return;
  }
  if (mode == kMonsterForm && form == kStanceForm) {
    own.m_stanceByte = 2;
    return;
  }
  if (mode == kSoulOrPlain && (form == 1 || form == 2)) {
    HeldSlotContent.Clear();
    TakeSoulForm(stage, t, form);
    // The soul change's own release sets this back to 0.
    stage.BuffBarsData().OwnSoulFormActive = 1;
    HeldSlotPos.Clear();
    HoverContent.Clear();
    return;
  }
  if (mode == kSoulOrPlain && (form == 3 || form == 4)) {
    TakePlainBody(stage, t, form);
    return;
  }
  // Reached by mode 0 and by every pair not handled above, such as mode 2, mode 3 with form 7 or
  // mode 6 with form 0. Mode 2 thus shows the normal body, yet is stored, so the next restore sees
  // 2 as the previous mode and removes the icons.
  RestoreOwn(stage, own, previous);
}

// Takes the same branches in the same order as TransformOwn, without the combat state, the copies,
// the anger sound and the drag references, which belong to the own character.
void TransformOther(MyStage& stage, jObject_Player& p, uint16_t mode, uint8_t form) {
  const CombatTarget t = CombatTarget::Of(p);
  // Read before SetRideMode for the same reason as in TransformOwn.
  const uint8_t previous = p.m_rideMode;
  p.SetRideMode(static_cast<uint8_t>(mode));
  p.m_combat.formByte = form;
  if (mode == kAnger) {
    Anger(t);
    return;
  }
  const MonsterForm* monster = mode == kMonsterForm ? FindMonsterForm(form) : nullptr;
  if (monster != nullptr) {
    jSprite* sprite = nullptr;
    jMotionSet* motions = nullptr;
    if (LoadForm(*monster, &sprite, &motions)) TakeForm(t, sprite, motions);
    return;
  }
  if (mode == kMonsterForm && form == kStanceForm) {
    p.m_combat.stanceByte = 2;
    return;
  }
  if (mode == kSoulOrPlain && (form == 1 || form == 2)) {
    TakeSoulForm(stage, t, form);
    return;
  }
  if (mode == kSoulOrPlain && (form == 3 || form == 4)) {
    TakePlainBody(stage, t, form);
    return;
  }
  // The body id is the last of the stored equipment ids.
  Restore(t, p.m_equipIds[11], previous);
}

}  // namespace

// Accepts null so that callers can pass a spawn's result straight in. The soul change uses it as
// well.
void GrowEffect(jObject_Effect* effect, float step) {
  if (effect == nullptr) return;
  effect->growing = 1;
  effect->scaleStep = step;
}

void OnTransform(MyStage& stage, const TransformMsg& m) {
  if (!SceneMapShown()) return;
  // The field is read as signed: 0xFFFF becomes -1 and is dropped below instead of matching the
  // free slots.
  const int32_t id = static_cast<int16_t>(m.U16(12));
  const uint16_t mode = m.U16(14);
  const uint8_t form = m.U8(16);
  // The own id ends here even without a local player, so it is not searched for among the other
  // players.
  if (id == MyCharacterId) {
    if (stage.LocalPlayer != nullptr) TransformOwn(stage, *stage.LocalPlayer, mode, form);
    return;
  }
  // Every slot with the id, in use or not; a free slot's id is -1, which names nobody.
  if (id < 0) return;
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player& p = g_pProject->players[i];
    if (p.serverId == id) TransformOther(stage, p, mode, form);
  }
}

}  // namespace vaelmoor
