/*
 * Copies the own character's look onto the two figures of the character window. A full appearance
 * message dresses both through one shared step, and the window's figure may then change further
 * into a monster or soul body. A later look change touches the window's figure alone. Most values
 * come from the message, but the own object supplies a few and decides which form is shown.
 */
#include "stage/character_window_avatars.h"

#include <cstddef>
#include <string>

#include "device/sprite_instance.h"
#include "objects/my_player_object.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "resources/text_codec.h"
#include "stage/character_forms.h"
#include "stage/inventory_preview_port.h"
#include "stage/my_stage_characters.h"
#include "world/object_creation.h"

namespace vaelmoor {
namespace {

// The character window's name field holds this many characters.
constexpr size_t kWindowNameLength = 20;

void DressMirror(MyStage& stage, jObject_Player& mirror, const FieldMsg30& m,
                 const std::u16string& name, const PlayerEquipIds& ids,
                 const jObject_MyPlayer& own) {
  using L = jObject_Player;
  MakeWindowFigure(mirror, static_cast<int32_t>(m.BaseLookId()));
  mirror.name.Assign(name);
  mirror.m_look0 = m.LookBytes(0);
  mirror.m_look1 = m.LookBytes(1);
  mirror.m_lookClass = m.LookBytes(2);
  mirror.m_look3 = m.LookBytes(3);
  mirror.m_look4 = m.LookBytes(4);
  mirror.m_look5 = m.LookBytes(5);
  // Visibility is read from the own object, as are the grade type and the server id below; the
  // other values come from the message and its ids.
  mirror.m_appearance.visibilityMode = own.m_appearance.visibilityMode;
  mirror.SetRideMode(m.FormMode());
  mirror.m_transformKind = m.FormKind();
  mirror.m_appearance.lookExtra = m.LookExtra();
  // The equipment look goes on before the part values, so those are written to the layers as the
  // new equipment left them.
  ApplyPlayerEquipLook(stage, &mirror, ids);
  ApplyAppearancePartLayers(mirror.Layer(L::kWeaponLayer), mirror.Layer(L::kWeapon2Layer),
                            mirror.Layer(L::kDressLayer), m, m.PartValueFlagA() != 0,
                            m.PartValueFlagB() != 0, own.m_appearance.pcBangType);
  mirror.m_soulForm = m.SoulForm();
  mirror.m_soulLevel = static_cast<int32_t>(m.SoulValue());
  mirror.m_soulDressIndex = static_cast<int32_t>(m.SoulDressId());
  mirror.m_appearance.soulOwnerId = static_cast<int32_t>(m.CharacterId());
  if (CSpriteInstance* soul = mirror.GetPart(kSoulWeaponPartKind))
    soul->SetPartValue(m.SoulPartValue());
  mirror.serverId = own.serverId;
}

}  // namespace

void DressCharacterWindowAvatars(MyStage& stage, const FieldMsg30& message,
                                 const PlayerEquipIds& ids, const jObject_MyPlayer& own) {
  const auto field = message.NameBytes();
  // Decoded once for both figures. The soul figure gets the full name and the window's figure the
  // first 20 UTF-16 units, so a name of 25 loses its last 5 there.
  const std::u16string name =
      DecodeNameField(reinterpret_cast<const char*>(field.data()), field.size(), 0);
  InventoryPreviewPort& figures = GetInventoryPreviewPort();
  if (jObject_Player* soul = figures.CharacterWindowSoulAvatar())
    DressMirror(stage, *soul, message, name, ids, own);
  jObject_Player* window = figures.CharacterWindowAvatar();
  // The soul figure is already dressed here, so a missing window figure does not hold it back.
  if (window == nullptr) return;
  DressMirror(stage, *window, message, name.substr(0, kWindowNameLength), ids, own);
  // The window's figure alone shows the own character's monster form, or its soul body and
  // dress with their grown look.
  if (own.m_soulForm == 0 && own.GetModeCode() == 3) {
    ApplyMonsterForm(*window, own.m_transformKind);
  } else if (own.m_soulForm != 0 && own.GetModeCode() != 6) {
    // A soul form in mode 6 reaches neither branch and keeps the look DressMirror gave it.
    TakeSoulBody(*window, message.SoulDressId());
    ApplyPlayerGrowthLook(stage, window);
    // Set again although DressMirror did it: the part is looked up anew once the soul body, dress
    // and growth look have been applied.
    if (CSpriteInstance* soul = window->GetPart(kSoulWeaponPartKind))
      soul->SetPartValue(message.SoulPartValue());
  }
}

void ChangeCharacterWindowAvatarLook(MyStage& stage, const FieldMsg92& change,
                                     const PlayerEquipIds& ids, int32_t baseLook,
                                     const jObject_MyPlayer& own) {
  jObject_Player* window = GetInventoryPreviewPort().CharacterWindowAvatar();
  if (window == nullptr) return;
  ApplyPlayerEquipLook(stage, window, ids);
  using L = jObject_Player;
  ApplyAppearancePartLayers(window->Layer(L::kWeaponLayer), window->Layer(L::kWeapon2Layer),
                            window->Layer(L::kDressLayer), change, change.PartValueFlagA() != 0,
                            change.PartValueFlagB() != 0, own.m_appearance.pcBangType);
  if (CSpriteInstance* soul = window->GetPart(kSoulWeaponPartKind))
    soul->SetPartValue(change.SoulPartValue());
  window->m_soulForm = own.m_soulForm;
  // The plain body is loaded in mode 0 with no soul form and no hidden soul parts. In mode 3, for
  // example, the figure keeps its current body and takes just the equipment changes.
  if (own.GetModeCode() == 0 && own.m_soulForm == 0 && own.m_soulPartsHidden == 0) {
    window->sprite = LoadAvatarPart(baseLook);
    // The motion set must come from the same look as the sprite.
    window->motionSet = GetAvatarPart(baseLook);
  }
}

}  // namespace vaelmoor
