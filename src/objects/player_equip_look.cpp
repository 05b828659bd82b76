#include "objects/player_equip_look.h"

#include <initializer_list>
#include <utility>

#include "objects/event_costume_port.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using Band = std::pair<int32_t, int32_t>;

bool InBands(int32_t id, std::initializer_list<Band> bands) {
  for (const Band& b : bands)
    if (id >= b.first && id <= b.second) return true;
  return false;
}

}  // namespace

bool ApplyPlayerEquipLook(jObject_Player* player, const PlayerEquipIds& ids) {
  if (player == nullptr) return false;
  jObject_Player& p = *player;
  using L = jObject_Player;
  for (L::LayerIndex index :
       {L::kMantleLayer, L::kDressLayer, L::kDress2Layer, L::kEyeLayer, L::kFaceLayer,
        L::kFace2Layer, L::kHairLayer, L::kWeaponLayer, L::kWeapon2Layer, L::kTransformLayer,
        L::kHairAccessoryLayer, L::kWeaponAccLayer})
    p.ResetLayer(index);

  // Loads one part: the layer's set operation, then its place and item id.
  auto dress = [&p](L::LayerIndex index, int32_t id) {
    jSprite* sprite = LoadAvatarPart(id);
    jMotionSet* motions = GetAvatarPart(id);
    switch (index) {
      case L::kDressLayer:
        p.SetDressLayer(sprite, motions);
        break;
      case L::kDress2Layer:
        p.SetDress2Layer(sprite, motions);
        break;
      case L::kEyeLayer:
        p.SetEyeLayer(sprite, motions);
        break;
      case L::kFaceLayer:
        p.SetFaceLayer(sprite, motions);
        break;
      case L::kFace2Layer:
        p.SetFace2Layer(sprite, motions);
        break;
      case L::kHairLayer:
        p.SetHairLayer(sprite, motions);
        break;
      case L::kHairAccessoryLayer:
        p.SetHairAccessoryLayer(sprite, motions);
        break;
      case L::kMantleLayer:
        p.SetMantleLayer(sprite, motions);
        break;
      case L::kWeaponLayer:
        p.SetWeaponLayer(sprite, motions, 1);
        break;
      case L::kWeaponAccLayer:
        p.SetWeaponAccLayer(sprite, motions);
        break;
      default:
        return;
    }
    CSpriteInstance& layer = p.Layer(index);
    layer.setPosition(RoundTenth(p.x), RoundTenth(p.y));
    layer.value = static_cast<uint32_t>(id);
  };

  if (InBands(ids.dress, {{8110000, 8209999}, {18110000, 18209999}}))
    dress(L::kDressLayer, ids.dress);
  if (InBands(ids.dress2, {{9510000, 9609999}})) dress(L::kDress2Layer, ids.dress2);
  if (InBands(ids.eye, {{9110000, 9209999}})) dress(L::kEyeLayer, ids.eye);
  if (InBands(ids.face, {{8710000, 8799999}})) dress(L::kFaceLayer, ids.face);
  if (InBands(ids.face2, {{9410000, 9509999}})) dress(L::kFace2Layer, ids.face2);
  if (InBands(ids.hat, {{8610000, 8689999}})) {
    dress(L::kHairLayer, ids.hat);
  } else if (InBands(ids.hair, {{9010000, 9109999}})) {
    dress(L::kHairLayer, ids.hair);
  }
  if (InBands(ids.hairAccessory, {{7300001, 7399999}})) {
    dress(L::kHairAccessoryLayer, ids.hairAccessory);
    p.blinkAlpha = 255;
    p.SyncHairAccessoryLayer();
  }
  if (InBands(ids.mantle, {{8410000, 8509999}})) {
    dress(L::kMantleLayer, ids.mantle);
    p.SyncMantleLayer();
  }
  if (InBands(ids.weapon, {{8010000, 8099999},
                           {9300000, 9399999},
                           {7910000, 7929999},
                           {7930000, 7939999},
                           {7940000, 7949999},
                           {18010000, 18089999},
                           {17930000, 17949999},
                           {17950000, 17959999}}))
    dress(L::kWeaponLayer, ids.weapon);
  if (InBands(ids.weaponAccessory, {{7410000, 7419999}}))
    dress(L::kWeaponAccLayer, ids.weaponAccessory);

  GetEventCostumePort().ApplyEventCostume(p);
  return true;
}

}  // namespace vaelmoor
