/*
 * Changes how a character looks: a monster body, a soul body with an optional dress, a costume
 * set, and the effects of aura, mount and vehicle. The shared steps are templates, reached through
 * one overload for jObject_Player and one for jObject_MyPlayer; small overloads such as AttachB
 * and ClearPendingAction absorb the differences between the two classes. Constant tables turn
 * kinds and item ids into effect kinds or file names. A body change sets the sprite and the motion
 * table as a pair, then restarts the action.
 */
#include "stage/character_forms.h"

#include <array>

#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "stage/character_equipment.h"
#include "stage/character_form_port.h"
#include "stage/my_stage_characters.h"

namespace vaelmoor {
namespace {

// The soul dress's part kind.
constexpr int32_t kSoulDressPartKind = 73;

// The aura effect an aura item shows; 0 for an id the table does not list.
int32_t AuraItemEffectKind(uint32_t item_id) {
  // Two item ids share each effect kind: 8843802 and 8843812 both give 145.
  struct Row {
    uint32_t a, b;
    int32_t kind;
  };
  static constexpr Row kRows[] = {
      {8843801, 8843901, 150}, {8843802, 8843812, 145}, {8843803, 8843813, 146},
      {8843804, 8843814, 147}, {8843902, 8843912, 144}, {8843903, 8843913, 149},
      {8843904, 8843914, 148},
  };
  for (const Row& r : kRows)
    if (item_id == r.a || item_id == r.b) return r.kind;
  return 0;
}

// The mount's effect kind and scale; kind 0 when the mount kind is not listed.
struct MountEffect {
  int32_t kind;
  float scale;
};
MountEffect MountEffectOf(int16_t mount_kind) {
  struct Row {
    int16_t mount;
    int32_t kind;
  };
  static constexpr Row kRows[] = {{1, 2107},  {2, 2108},  {3, 2106},  {4, 2110},
                                  {5, 2109},  {8, 2910},  {9, 2909},  {11, 2911},
                                  {12, 2912}, {16, 2112}, {17, 2111}, {19, 2913},
                                  {25, 2615}, {28, 2914}, {35, 2915}, {39, 2916}};
  // Only mount 12 is enlarged, giving kind 2912 at 1.33; the other listed mounts keep scale 1.
  for (const Row& r : kRows)
    if (r.mount == mount_kind) return {r.kind, mount_kind == 12 ? 1.33f : 1.0f};
  return {0, 1.0f};
}

// A vehicle: the attachment kind (C) or the held effect (B) with its mount byte and value.
struct VehicleRule {
  bool attachment;
  int32_t kind;
  uint8_t mountByte;
  uint16_t mountValue;
};
// The result points into static tables, so it stays valid after the call; null means the item has
// no vehicle effect. Ids between the bands, such as 8899117, end up there too.
const VehicleRule* VehicleRuleOf(uint32_t item_id) {
  static constexpr VehicleRule kBands[] = {{true, 170, 0, 0}, {true, 168, 0, 0}, {true, 169, 0, 0}};
  if (item_id >= 8899104 && item_id <= 8899109) return &kBands[0];
  if (item_id >= 8899110 && item_id <= 8899115) return &kBands[1];
  if (item_id >= 8899120 && item_id <= 8899124) return &kBands[2];
  struct Single {
    uint32_t id;
    VehicleRule rule;
  };
  // Each row reads as effect kind, mount byte, mount value: 8899509 holds effect 2106 and sets
  // byte 3 and value 200.
  static constexpr Single kSingles[] = {
      {8899502, {false, 173, 70, 800}}, {8899503, {false, 172, 71, 800}},
      {8899505, {false, 174, 72, 800}}, {8899506, {false, 171, 73, 800}},
      {8899507, {false, 2910, 8, 800}}, {8899508, {false, 2110, 4, 800}},
      {8899509, {false, 2106, 3, 200}},
  };
  for (const Single& s : kSingles)
    if (s.id == item_id) return &s.rule;
  return nullptr;
}

// The held (B) and attachment (C) effects of either kind of character, kind `kind` of the
// effect sprites.
jObject_Effect* AttachB(jObject_Player& p, int32_t kind, int32_t motion) {
  return GetSkillEffectSpawnPort().AttachEffectToPlayerB(p, LoadEffectSprite(kind),
                                                         GetEffectSprite(kind), kind, motion, 0);
}
jObject_Effect* AttachB(jObject_MyPlayer& p, int32_t kind, int32_t motion) {
  return GetSkillEffectSpawnPort().AttachEffectToMyPlayerB(p, LoadEffectSprite(kind),
                                                           GetEffectSprite(kind), kind, motion, 0);
}
void AttachC(jObject_Player& p, int32_t kind, int32_t motion) {
  // The previous C effect is removed first, so the new one replaces it.
  p.DeleteAttachedEffectC();
  GetSkillEffectSpawnPort().AttachEffectToPlayerC(p, LoadEffectSprite(kind), GetEffectSprite(kind),
                                                  kind, motion);
}
void AttachC(jObject_MyPlayer& p, int32_t kind, int32_t motion) {
  // Same replacement as for the other class, here by resetting the member that holds the effect.
  p.m_attachedEffectC.reset();
  GetSkillEffectSpawnPort().AttachEffectToMyPlayerC(p, LoadEffectSprite(kind),
                                                    GetEffectSprite(kind), kind, motion);
}

// The aura item, the mount and the vehicle of a character.
template <typename Character>
void AttachRide(Character& c, const RideEffects& m) {
  if (m.auraItemId > 0) AttachB(c, AuraItemEffectKind(m.auraItemId), 0);
  CharacterAppearanceValues& v = c.m_appearance;
  // A mount kind of 0 or less leaves the stored mount byte and value as they were.
  if (m.mountKind >= 1) {
    v.mountByte = static_cast<uint8_t>(m.mountKind);
    v.mountValue = m.mountValue;
    const MountEffect mount = MountEffectOf(m.mountKind);
    // The attach may give back null, so the scale is set only on a real effect, and only when it
    // differs from 1.
    if (jObject_Effect* e = AttachB(c, mount.kind, 0); e != nullptr && mount.scale != 1.0f)
      e->SetScale(mount.scale);
    // Mount 35 also spawns a one-off hit effect at the character's current position, in addition
    // to its held effect.
    if (m.mountKind == 35)
      GetSkillEffectSpawnPort().SpawnHitEffect(c.serverId, 2106, static_cast<int32_t>(c.GetX()),
                                               static_cast<int32_t>(c.GetY()), c.direction, 0, 0,
                                               0);
  }
  // The vehicle id is stored before the lookup, so an id without a rule, 0 included, still
  // replaces the old one.
  v.vehicleItemId = m.vehicleItemId;
  const VehicleRule* rule = VehicleRuleOf(m.vehicleItemId);
  if (rule == nullptr) return;
  if (rule->attachment) {
    AttachC(c, rule->kind, 1);
  } else {
    AttachB(c, rule->kind, 1);
    // This runs after the mount step on purpose of order: a held vehicle overrides the mount's
    // values. Mount 3 with vehicle 8899507 ends with byte 8 and value 800, whereas an attachment
    // vehicle leaves the mount's pair alone.
    v.mountByte = rule->mountByte;
    v.mountValue = rule->mountValue;
  }
}

// These two overloads let BodyForm dress either class with the same call.
void ApplyEquipLook(MyStage& stage, jObject_Player& p, const PlayerEquipIds& ids) {
  ApplyPlayerEquipLook(stage, &p, ids);
}
void ApplyEquipLook(MyStage& stage, jObject_MyPlayer& p, const PlayerEquipIds& ids) {
  ApplyMyPlayerEquipLook(stage, &p, ids);
}

// The two files of a monster form (ride mode 3), by form kind.
struct MonsterFormFiles {
  uint8_t kind;
  const char16_t* sprite;
  const char16_t* motion;
};
constexpr MonsterFormFiles kMonsterForms[] = {
    {1, u"./Data/OBJ/Monster/M005801", u"./Data/OBJ/Monster/M005801_1"},
    {2, u"./Data/OBJ/Monster/M000201", u"./Data/OBJ/Monster/M000202"},
    {3, u"./Data/OBJ/Monster/M006801", u"./Data/OBJ/Monster/M006802"},
    {4, u"./Data/OBJ/Monster/M001501", u"./Data/OBJ/Monster/M000202"},
    {5, u"./Data/OBJ/PET/pet_204_1", u"./Data/OBJ/PET/pet_204_2"},
    {9, u"./Data/OBJ/Monster/M099601", u"./Data/OBJ/Monster/M099601_1"},
    {10, u"./Data/OBJ/Monster/M199501", u"./Data/OBJ/Monster/M199501"},
    {12, u"./Data/OBJ/Monster/M000702", u"./Data/OBJ/Monster/m000702_1"},
    {13, u"./Data/OBJ/Monster/M010501", u"./Data/OBJ/Monster/m010501_1"},
    {14, u"./Data/OBJ/Monster/M005002", u"./Data/OBJ/Monster/m005002_1"},
    {15, u"./Data/OBJ/Monster/M099602", u"./Data/OBJ/Monster/M099602"},
    {16, u"./Data/OBJ/Monster/M099603", u"./Data/OBJ/Monster/M099603"},
    {17, u"./Data/OBJ/Monster/M099604", u"./Data/OBJ/Monster/M099604"},
};

// The monster form of `kind`: the form slot's pair becomes the body and the form layer; kind 6
// only hides the character (visibility 2). A pair that does not load leaves the body as it was.
template <typename Character>
void MonsterForm(Character& c, uint8_t kind) {
  // Kind 6 has no files; it returns before the table and keeps the current sprite and motions.
  if (kind == 6) {
    c.m_appearance.visibilityMode = 2;
    return;
  }
  // A kind without a row, such as 7, 8 or 11, runs through the loop and changes nothing.
  for (const MonsterFormFiles& f : kMonsterForms) {
    if (f.kind != kind) continue;
    jSprite* sprite = nullptr;
    jMotionSet* motions = nullptr;
    // The kind also serves as the form slot number. The port can answer true and still give no
    // pair, so both pointers are checked before the character is touched.
    if (!GetCharacterFormPort().LoadObjectSpriteFiles(f.sprite, f.motion, kind, &sprite,
                                                      &motions) ||
        sprite == nullptr || motions == nullptr)
      return;
    c.sprite = sprite;
    c.motionSet = motions;
    c.SetFormSprites(sprite, motions);
    // The motion table has just changed, so the action starts again from 0 on the new one, and
    // leftovers of the old action are cleared.
    c.SetAction(0);
    ClearPendingAction(c);
    return;
  }
}

// The soul body, then the soul dress over it when the record names one that loads.
template <typename Character>
void SoulBody(Character& c, uint32_t dress_id) {
  jSprite* sprite = nullptr;
  jMotionSet* motions = nullptr;
  GetCharacterFormPort().GetSoulBodyLook(&sprite, &motions);
  // A soul body not loaded keeps the body it has rather than none.
  if (sprite != nullptr && motions != nullptr) {
    c.sprite = sprite;
    c.motionSet = motions;
    c.SetAction(0);
    ClearPendingAction(c);
  }
  // Both values mean that no dress goes over the soul body.
  if (dress_id == 0 || dress_id == 8699001) return;
  // An `entry` of -1 after either lookup means the part was not found, and the method ends there.
  int32_t entry = -1;
  jSprite* dress = LoadJQVAvatarPart(entry, static_cast<int32_t>(dress_id), kSoulDressPartKind);
  if (entry == -1 || dress == nullptr) return;
  jMotionSet* dress_motions =
      GetJQVAvatarPart(entry, static_cast<int32_t>(dress_id), kSoulDressPartKind);
  // Both halves of the dress must be present before any field is written; a dress with a sprite
  // but no motions leaves the soul body whole.
  if (entry == -1 || dress_motions == nullptr) return;
  // The soul parts are marked hidden only once the dress is certain to be worn.
  c.m_soulPartsHidden = 1;
  c.sprite = dress;
  c.motionSet = dress_motions;
  c.SetAction(0);
  ClearPendingAction(c);
}

// The body forms of ride mode 6: 1 and 2 the soul body at growth level 200 or 65, 3 and 4 a
// fixed costume set.
template <typename Character>
void BodyForm(MyStage& stage, Character& c, uint8_t kind) {
  if (kind == 1 || kind == 2) {
    c.m_soulForm = 1;
    // Dress id 0 asks for the bare soul body. The soul form flag is set even when that body is not
    // loaded.
    SoulBody(c, 0);
    // The level is stored before the growth look is applied: 200 for kind 1, 65 for kind 2.
    c.m_soulLevel = kind == 1 ? 200 : 65;
    ApplyGrowthLook(stage, c);
  } else if (kind == 3 || kind == 4) {
    // The two sets share 8792001 and their 0 and -1 entries; the other five ids differ by one.
    const std::array<int32_t, 11> kind3 = {8092001, 8192001, 0, 8492001, 9092001, 0,
                                           9192001, 8792001, 0, 0,       -1};
    const std::array<int32_t, 11> kind4 = {8092002, 8192002, 0, 8492002, 9092002, 0,
                                           9192002, 8792001, 0, 0,       -1};
    // The costume path resets the frame and pending action but, unlike the soul path, does not
    // itself set the sprite, motion table or action.
    c.SetFrame(0);
    ClearPendingAction(c);
    ApplyEquipLook(stage, c, EquipIdsFromWords(kind == 3 ? kind3 : kind4));
  }
}

}  // namespace

// The templates are local to this unit, so these overload pairs are how other code reaches them. A
// new character class would need its own set.
void ApplyMonsterForm(jObject_Player& c, uint8_t kind) {
  MonsterForm(c, kind);
}
void ApplyMonsterForm(jObject_MyPlayer& c, uint8_t kind) {
  MonsterForm(c, kind);
}
void TakeSoulBody(jObject_Player& c, uint32_t dressId) {
  SoulBody(c, dressId);
}
void TakeSoulBody(jObject_MyPlayer& c, uint32_t dressId) {
  SoulBody(c, dressId);
}
void ApplyBodyForm(MyStage& stage, jObject_Player& c, uint8_t kind) {
  BodyForm(stage, c, kind);
}
void ApplyBodyForm(MyStage& stage, jObject_MyPlayer& c, uint8_t kind) {
  BodyForm(stage, c, kind);
}
void AttachRideEffects(jObject_Player& c, const RideEffects& ride) {
  AttachRide(c, ride);
}
void AttachRideEffects(jObject_MyPlayer& c, const RideEffects& ride) {
  AttachRide(c, ride);
}
// The two classes keep their mode in different fields; the overloads give callers one name for
// both.
uint8_t RideMode(const jObject_Player& p) {
  return p.m_rideMode;
}
uint8_t RideMode(const jObject_MyPlayer& p) {
  return p.m_nModeCode;
}
// Zeroes the air, action, push, lock and hold fields together, so no part of an interrupted action
// carries over into the new body.
void ClearPendingAction(jObject_Player& player) {
  player.m_airState = player.m_actionArgB = player.m_actionStep = player.m_actionArgC = 0;
  player.m_pushState = player.m_pushAux = player.m_pushValue = 0;
  player.m_lockState = player.m_lockStateB = player.m_holdState = 0;
}
// Empty, so that the templates can make the same call for both classes; a form change leaves this
// class's pending action alone.
void ClearPendingAction(jObject_MyPlayer&) {}
void ApplyGrowthLook(MyStage& stage, jObject_Player& p) {
  ApplyPlayerGrowthLook(stage, &p);
}
void ApplyGrowthLook(MyStage& stage, jObject_MyPlayer& p) {
  ApplyMyPlayerGrowthLook(stage, &p);
}

}  // namespace vaelmoor
