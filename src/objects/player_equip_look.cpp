/*
 * Turns a set of equipment ids into the dressed layers of a player. Every id is first checked
 * against the item bands of its slot; one that fits has its sprite and motions loaded and handed
 * to the matching layer setter, and the layer then records the item id. Slots are numbered in the
 * order of the look's words, so the band table, EquipIdsFromWords and the slot numbers in
 * ApplyPlayerEquipLook must change together.
 */
#include "objects/player_equip_look.h"

#include <initializer_list>

#include "objects/event_costume_port.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

// Both ends belong to the band.
struct Band {
  int32_t first, last;
};
// Only the first count bands may be read. The unused ones are zero, and a band of 0 to 0 would
// accept the id 0, which stands for an empty part.
struct BandSet {
  Band bands[5];
  int32_t count;
};

// The item bands of E0..E10.
constexpr BandSet kEquipBands[11] = {{{{8010000, 8099999},
                                       {9300000, 9399999},
                                       {7910000, 7949999},
                                       {17930000, 17959999},
                                       {18010000, 18089999}},
                                      5},
                                     {{{8110000, 8209999}, {18110000, 18209999}}, 2},
                                     {{{9510000, 9609999}}, 1},
                                     {{{8410000, 8509999}}, 1},
                                     {{{9010000, 9109999}}, 1},
                                     {{{8610000, 8689999}}, 1},
                                     {{{9110000, 9209999}}, 1},
                                     {{{8710000, 8799999}}, 1},
                                     {{{9410000, 9509999}}, 1},
                                     {{{7300001, 7399999}}, 1},
                                     {{{7410000, 7419999}}, 1}};

}  // namespace

// Copies by position and checks nothing; an id outside its band is dropped later by
// ApplyPlayerEquipLook.
PlayerEquipIds EquipIdsFromWords(std::span<const int32_t, 11> words) {
  PlayerEquipIds look;
  look.weapon = words[0];
  look.dress = words[1];
  look.dress2 = words[2];
  look.mantle = words[3];
  look.hair = words[4];
  look.hat = words[5];
  look.eye = words[6];
  look.face = words[7];
  look.face2 = words[8];
  look.hairAccessory = words[9];
  look.weaponAccessory = words[10];
  return look;
}

// Slot 0 has five separate bands, so 17930005 passes there although 8100000 does not; 8100000
// falls in the gap before slot 1, which starts at 8110000.
bool InEquipBand(int32_t slot, int32_t id) {
  if (slot < 0 || slot > 10) return false;
  const BandSet& set = kEquipBands[slot];
  for (int32_t i = 0; i < set.count; ++i)
    if (id >= set.bands[i].first && id <= set.bands[i].last) return true;
  return false;
}

bool SetEquipLayer(jObject_Player& p, jObject_Player::LayerIndex index, jSprite* sprite,
                   jMotionSet* motions) {
  using L = jObject_Player;
  switch (index) {
    case L::kDressLayer:
      p.SetDressLayer(sprite, motions);
      return true;
    case L::kDress2Layer:
      p.SetDress2Layer(sprite, motions);
      return true;
    case L::kEyeLayer:
      p.SetEyeLayer(sprite, motions);
      return true;
    case L::kFaceLayer:
      p.SetFaceLayer(sprite, motions);
      return true;
    case L::kFace2Layer:
      p.SetFace2Layer(sprite, motions);
      return true;
    case L::kHairLayer:
      p.SetHairLayer(sprite, motions);
      return true;
    case L::kHairAccessoryLayer:
      p.SetHairAccessoryLayer(sprite, motions);
      return true;
    case L::kMantleLayer:
      p.SetMantleLayer(sprite, motions);
      return true;
    case L::kWeaponLayer:
      p.SetWeaponLayer(sprite, motions, 1);
      return true;
    case L::kWeaponAccLayer:
      p.SetWeaponAccLayer(sprite, motions);
      return true;
    // The second weapon layer and the transform layer end up here: ApplyPlayerEquipLook clears
    // them but has no part to put in them.
    default:
      return false;
  }
}

void DressEquipLayer(jObject_Player& p, jObject_Player::LayerIndex index, int32_t id) {
  jSprite* sprite = LoadAvatarPart(id);
  jMotionSet* motions = GetAvatarPart(id);
  // A layer without a setter keeps its place and value, although the part has already been loaded.
  if (!SetEquipLayer(p, index, sprite, motions)) return;
  CSpriteInstance& layer = p.Layer(index);
  layer.setPosition(RoundTenth(p.x), RoundTenth(p.y));
  // DrawAvatar and its helpers choose by this id, for example to hide weapons, hide the hair
  // accessory or turn the mantle, so it must match the sprite just set.
  layer.value = static_cast<uint32_t>(id);
}

bool ApplyPlayerEquipLook(jObject_Player* player, const PlayerEquipIds& ids, bool withCostume) {
  if (player == nullptr) return false;
  jObject_Player& p = *player;
  using L = jObject_Player;
  // All twelve layers are cleared before any is filled, so a part whose new id is 0 or out of band
  // ends up empty instead of keeping its old look.
  for (L::LayerIndex index :
       {L::kMantleLayer, L::kDressLayer, L::kDress2Layer, L::kEyeLayer, L::kFaceLayer,
        L::kFace2Layer, L::kHairLayer, L::kWeaponLayer, L::kWeapon2Layer, L::kTransformLayer,
        L::kHairAccessoryLayer, L::kWeaponAccLayer})
    p.ResetLayer(index);

  auto dress = [&p](L::LayerIndex index, int32_t id) { DressEquipLayer(p, index, id); };

  if (InEquipBand(1, ids.dress)) dress(L::kDressLayer, ids.dress);
  if (InEquipBand(2, ids.dress2)) dress(L::kDress2Layer, ids.dress2);
  if (InEquipBand(6, ids.eye)) dress(L::kEyeLayer, ids.eye);
  if (InEquipBand(7, ids.face)) dress(L::kFaceLayer, ids.face);
  if (InEquipBand(8, ids.face2)) dress(L::kFace2Layer, ids.face2);
  // Hat and hair share one layer, so only one can be worn: hat 8610005 with hair 9010001 shows the
  // hat, and the hair is used only when the hat id is out of its band.
  if (InEquipBand(5, ids.hat)) {
    dress(L::kHairLayer, ids.hat);
  } else if (InEquipBand(4, ids.hair)) {
    dress(L::kHairLayer, ids.hair);
  }
  if (InEquipBand(9, ids.hairAccessory)) {
    dress(L::kHairAccessoryLayer, ids.hairAccessory);
    p.blinkAlpha = 255;
    p.SyncHairAccessoryLayer();
  }
  if (InEquipBand(3, ids.mantle)) {
    dress(L::kMantleLayer, ids.mantle);
    p.SyncMantleLayer();
  }
  if (InEquipBand(0, ids.weapon)) dress(L::kWeaponLayer, ids.weapon);
  if (InEquipBand(10, ids.weaponAccessory)) dress(L::kWeaponAccLayer, ids.weaponAccessory);

  // Runs after all the parts, because dressing a part later would replace what the costume put in
  // that layer.
  if (withCostume) GetEventCostumePort().ApplyEventCostume(p);
  return true;
}

}  // namespace vaelmoor
