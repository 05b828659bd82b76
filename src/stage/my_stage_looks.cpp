// Character looks: the equipment layers from the eleven item ids, the wedding costumes and the
// soul form's parts by growth level.

#include <array>

#include "objects/equip_npc_object.h"
#include "objects/my_player_object.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/round_tenth.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_world_data.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

// The own character's layer of each slot E0..E10; slots 4 and 5 share the hair layer.
constexpr MyPlayerLayer kOwnEquipLayers[11] = {
    kLayerWeapon, kLayerDress, kLayerDress2, kLayerMantle,        kLayerHair,           kLayerHair,
    kLayerEye,    kLayerFace,  kLayerFace2,  kLayerHairAccessory, kLayerWeaponAccessory};

// The ids of PlayerEquipIds in E0..E10 order.
std::array<int32_t, 11> InOrder(const PlayerEquipIds& ids) {
  return {ids.weapon, ids.dress, ids.dress2, ids.mantle,        ids.hair,           ids.hat,
          ids.eye,    ids.face,  ids.face2,  ids.hairAccessory, ids.weaponAccessory};
}

// The slot 0..10 whose id dresses a layer: slot 5 (the hat) wins over slot 4 (the hair) on their
// shared layer; -1 when the shared layer stays empty.
int32_t HairSlot(const std::array<int32_t, 11>& e) {
  if (InEquipBand(5, e[5])) return 5;
  return InEquipBand(4, e[4]) ? 4 : -1;
}

bool OnMap(int32_t theme, int32_t stage) {
  const StageState& s = GetStageState();
  return s.CurrentTheme == theme && s.CurrentStage == stage;
}

void Place(CSpriteInstance& layer, double x, double y) {
  layer.setPosition(RoundTenth(x), RoundTenth(y));
}

// The soul-form variants of a growth band: hair, eye, dress, face, weapon, mantle, second hair
// (0: none).
struct GrowthBand {
  uint8_t v[7];
};
constexpr GrowthBand kGrowthBands[40] = {
    {{1, 1, 1, 1, 1, 1, 0}}, {{2, 1, 1, 1, 1, 1, 0}}, {{2, 2, 1, 1, 1, 1, 0}},
    {{2, 2, 2, 1, 1, 1, 0}}, {{2, 2, 2, 2, 1, 1, 0}}, {{2, 2, 2, 2, 2, 1, 0}},
    {{2, 2, 2, 2, 2, 2, 0}}, {{3, 2, 2, 2, 2, 2, 0}}, {{3, 3, 2, 2, 2, 2, 0}},
    {{3, 3, 3, 2, 2, 2, 0}}, {{3, 3, 3, 3, 2, 2, 0}}, {{3, 3, 3, 3, 3, 2, 0}},
    {{3, 3, 3, 3, 3, 3, 0}}, {{3, 3, 3, 3, 3, 3, 1}}, {{3, 4, 3, 3, 3, 3, 1}},
    {{3, 4, 4, 3, 3, 3, 1}}, {{3, 4, 4, 4, 3, 3, 1}}, {{3, 4, 4, 4, 4, 3, 1}},
    {{3, 4, 4, 4, 4, 4, 1}}, {{3, 4, 4, 4, 4, 4, 2}}, {{3, 5, 4, 4, 4, 4, 2}},
    {{3, 5, 5, 4, 4, 4, 2}}, {{3, 5, 5, 5, 4, 4, 2}}, {{3, 5, 5, 5, 5, 4, 2}},
    {{3, 5, 5, 5, 5, 5, 2}}, {{3, 5, 5, 5, 5, 5, 3}}, {{3, 6, 5, 5, 5, 5, 3}},
    {{3, 6, 6, 5, 5, 5, 3}}, {{3, 6, 6, 6, 5, 5, 3}}, {{3, 6, 6, 6, 6, 5, 3}},
    {{3, 6, 6, 6, 6, 6, 3}}, {{3, 6, 6, 6, 6, 6, 4}}, {{3, 7, 6, 6, 6, 6, 4}},
    {{3, 7, 7, 6, 6, 6, 4}}, {{3, 7, 7, 7, 6, 6, 4}}, {{3, 7, 7, 7, 7, 6, 4}},
    {{3, 7, 7, 7, 7, 7, 4}}, {{3, 8, 7, 7, 7, 7, 5}}, {{3, 8, 8, 8, 7, 7, 5}},
    {{3, 8, 8, 8, 8, 8, 5}}};

// The avatar part kinds of the seven soul parts, in the band's column order, and the part each
// one fills.
constexpr int32_t kGrowthKinds[7] = {69, 70, 67, 71, 66, 68, 72};
constexpr CVaelmoor_Musa::SoulPart kGrowthParts[7] = {
    CVaelmoor_Musa::kSoulHair, CVaelmoor_Musa::kSoulEye,    CVaelmoor_Musa::kSoulDress,
    CVaelmoor_Musa::kSoulFace, CVaelmoor_Musa::kSoulWeapon, CVaelmoor_Musa::kSoulMantle,
    CVaelmoor_Musa::kSoulHair2};
constexpr int32_t kSoulDressWeaponKind = 74;

// Resets the seven parts, then sets each part of the level's band whose sprite loads. `set`
// stores one part on the object.
template <typename Object, typename SetPart, typename ResetPart>
bool ApplyGrowth(Object* object, SetPart set, ResetPart reset) {
  if (object == nullptr) return false;
  for (CVaelmoor_Musa::SoulPart part : kGrowthParts) reset(*object, part);
  const int32_t level = object->m_soulLevel;
  if (level < 1 || level > 200) return true;
  const GrowthBand& band = kGrowthBands[(level - 1) / 5];
  for (size_t i = 0; i < 7; ++i) {
    const int32_t variant = band.v[i] != 0 ? band.v[i] : -1;
    if (variant < 1) continue;  // the second hair before level 66
    int32_t entry = 0;
    int32_t item = variant - 1;
    int32_t kind = kGrowthKinds[i];
    if (kGrowthParts[i] == CVaelmoor_Musa::kSoulWeapon && object->m_soulPartsHidden != 0) {
      item = object->m_soulDressIndex;
      kind = kSoulDressWeaponKind;
    }
    jSprite* sprite = LoadJQVAvatarPart(entry, item, kind);
    if (sprite == nullptr) continue;
    jMotionSet* motions = GetJQVAvatarPart(entry, item, kind);
    set(*object, kGrowthParts[i], sprite, motions);
    CSpriteInstance& layer = object->SoulPartLayer(kGrowthParts[i]);
    Place(layer, object->x, object->y);
    layer.value = static_cast<uint32_t>(variant);
  }
  return true;
}

// Calls `wear(slot, sprite, motions)` for each slot whose id lies in its band and whose part
// loads, the hair and the hat sharing one place; a part that does not load leaves its layer
// reset.
template <typename Wear>
void ForEachWornPart(const std::array<int32_t, 11>& e, Wear wear) {
  const int32_t hair_slot = HairSlot(e);
  for (int32_t slot = 0; slot < 11; ++slot) {
    if (slot == 4 || slot == 5) {
      if (slot != hair_slot) continue;
    } else if (!InEquipBand(slot, e[static_cast<size_t>(slot)])) {
      continue;
    }
    const int32_t id = e[static_cast<size_t>(slot)];
    jSprite* sprite = LoadAvatarPart(id);
    if (sprite != nullptr) wear(slot, sprite, GetAvatarPart(id));
  }
}

// One costume pair onto an other player's layer.
void Dress(jObject_Player& p, jObject_Player::LayerIndex index, const WeddingCostumeSet& set,
           size_t pair) {
  SetEquipLayer(p, index, set.sprites[pair], set.motions[pair]);
}

}  // namespace

bool ApplyMyPlayerEquipLook(MyStage& stage, jObject_MyPlayer* player, const PlayerEquipIds& ids) {
  if (player == nullptr) return false;
  jObject_MyPlayer& p = *player;
  for (int32_t i = 0; i < kMyPlayerLayerCount; ++i)
    p.ResetEquipLayer(static_cast<MyPlayerLayer>(i));
  const std::array<int32_t, 11> e = InOrder(ids);
  ForEachWornPart(e, [&](int32_t slot, jSprite* sprite, jMotionSet* motions) {
    const MyPlayerLayer layer = kOwnEquipLayers[slot];
    p.SetEquipLayer(layer, sprite, motions, 1);
    Place(p.Layer(layer), p.x, p.y);
    p.Layer(layer).value = static_cast<uint32_t>(e[slot]);
  });
  // The own costume step of the wedding hall.
  if (OnMap(101, 3) && p.m_weddingRole != 3 && stage.WorldData().WeddingSystem != nullptr) {
    const WeddingCostumeSet& set = *stage.WorldData().WeddingSystem;
    auto dress = [&](MyPlayerLayer layer, size_t pair) {
      p.SetEquipLayer(layer, set.sprites[pair], set.motions[pair], 1);
      Place(p.Layer(layer), p.x, p.y);
    };
    if (p.m_weddingRole == 1 && p.m_characterKind == 1) {
      dress(kLayerDress, 0);
      dress(kLayerDress2, 0);
    } else if (p.m_weddingRole == 2 && p.m_characterKind == 2) {
      dress(kLayerHairAccessory, 2);
      dress(kLayerDress, 1);
      dress(kLayerDress2, 1);
    }
  }
  return true;
}

bool ApplyPlayerEquipLook(MyStage& stage, jObject_Player* player, const PlayerEquipIds& ids) {
  return vaelmoor::ApplyPlayerEquipLook(player, ids, true);
}

bool ApplyShadowEquipLook(MyStage& stage, jObject_PlayerShadow* shadow, const PlayerEquipIds& ids) {
  return vaelmoor::ApplyPlayerEquipLook(shadow, ids, true);
}

PlayerEquipIds OwnWornEquipIds(const jObject_MyPlayer& player) {
  std::array<int32_t, 11> e{};
  for (size_t slot = 0; slot < e.size(); ++slot) {
    if (slot == 5) continue;  // read with slot 4
    const auto id = static_cast<int32_t>(player.Layer(kOwnEquipLayers[slot]).value);
    if (id <= 0) continue;
    if (slot == 4 && InEquipBand(5, id))
      e[5] = id;
    else
      e[slot] = id;
  }
  return PlayerEquipIds{e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10]};
}

bool ApplyPlayerEquipLookNoCostume(MyStage& stage, jObject_Player* player,
                                   const PlayerEquipIds& ids) {
  return vaelmoor::ApplyPlayerEquipLook(player, ids, false);
}

bool ApplyEquipNpcLook(MyStage& stage, jObject_EquipNPC* npc, const PlayerEquipIds& ids) {
  if (npc == nullptr) return false;
  for (int32_t i = 0; i < jObject_EquipNPC::kResetPartCount; ++i) npc->ResetPart(i);
  const std::array<int32_t, 11> e = InOrder(ids);
  // The NPC's part of each slot (the parts its drawing shows for the avatar groups).
  static constexpr int32_t kParts[11] = {7, 0, 1, 6, 5, 5, 2, 3, 4, 9, 10};
  ForEachWornPart(e, [&](int32_t slot, jSprite* sprite, jMotionSet* motions) {
    const int32_t part = kParts[slot];
    npc->SetPart(part, sprite, motions);
    Place(npc->parts[static_cast<size_t>(part)], npc->x, npc->y);
    npc->parts[static_cast<size_t>(part)].value = static_cast<uint32_t>(e[slot]);
  });
  return true;
}

void ApplyWeddingCostume(MyStage& stage, jObject_Player* player) {
  if (player == nullptr || stage.WorldData().WeddingSystem == nullptr) return;
  if (!OnMap(101, 2) && !OnMap(101, 3)) return;
  const WeddingCostumeSet& set = *stage.WorldData().WeddingSystem;
  if (set.sprites[0] == nullptr || set.motions[0] == nullptr) return;
  jObject_Player& p = *player;
  using L = jObject_Player;
  const int8_t role = p.m_stageRecord.weddingRole;
  if (role == 1) {
    Dress(p, L::kDressLayer, set, 0);
    Dress(p, L::kDress2Layer, set, 0);
  } else if (role == 2) {
    Dress(p, L::kHairAccessoryLayer, set, 2);
    Dress(p, L::kDressLayer, set, 1);
    Dress(p, L::kDress2Layer, set, 1);
  } else {
    return;
  }
  for (L::LayerIndex index :
       {L::kDressLayer, L::kDress2Layer, L::kEyeLayer, L::kFaceLayer, L::kFace2Layer, L::kHairLayer,
        L::kMantleLayer, L::kHairAccessoryLayer}) {
    CSpriteInstance& layer = p.Layer(index);
    Place(layer, p.x, p.y);
    layer.direction = -1;
    layer.setScale(2.5f);
  }
}

bool ApplyMyPlayerGrowthLook(MyStage& stage, jObject_MyPlayer* player) {
  return ApplyGrowth(
      player,
      [](jObject_MyPlayer& p, CVaelmoor_Musa::SoulPart part, jSprite* s, jMotionSet* m) {
        p.SetAvatarPart(part, s, m);
      },
      [](jObject_MyPlayer& p, CVaelmoor_Musa::SoulPart part) { p.ResetAvatarPart(part); });
}

bool ApplyPlayerGrowthLook(MyStage& stage, jObject_Player* player) {
  using P = jObject_Player;
  // Another player's public setters, in the order of the soul parts.
  static constexpr std::array<void (P::*)(jSprite*, jMotionSet*), CVaelmoor_Musa::kSoulPartCount>
      kSet = {&P::SetSoulDressPart, &P::SetSoulEyePart,    &P::SetSoulFacePart,
              &P::SetSoulHairPart,  &P::SetSoulMantlePart, &P::SetSoulWeaponPart,
              &P::SetSoulHair2Part};
  static constexpr std::array<void (P::*)(), CVaelmoor_Musa::kSoulPartCount> kReset = {
      &P::ResetSoulDressPart, &P::ResetSoulEyePart,    &P::ResetSoulFacePart,
      &P::ResetSoulHairPart,  &P::ResetSoulMantlePart, &P::ResetSoulWeaponPart,
      &P::ResetSoulHair2Part};
  return ApplyGrowth(
      player,
      [](P& p, CVaelmoor_Musa::SoulPart part, jSprite* s, jMotionSet* m) {
        (p.*kSet[static_cast<size_t>(part)])(s, m);
      },
      [](P& p, CVaelmoor_Musa::SoulPart part) { (p.*kReset[static_cast<size_t>(part)])(); });
}

}  // namespace vaelmoor
