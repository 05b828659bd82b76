#pragma once

#include <cstdint>
#include <string>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class jObject_MyPlayer;
class jObject_Player;
class jObject_EquipNPC;
class jObject_PlayerShadow;
struct PlayerEquipIds;
class MyStage;

// Character appearance, looks, companions and list entries.
void OnCharacterAppear(MyStage& stage, FieldMsg30& message);
// The equipment looks from the eleven ids E0..E10 (false only for a null object), the
// wedding costume of another player and the soul form's growth looks.
bool ApplyMyPlayerEquipLook(MyStage& stage, jObject_MyPlayer* player, const PlayerEquipIds& ids);
bool ApplyPlayerEquipLook(MyStage& stage, jObject_Player* player, const PlayerEquipIds& ids);
bool ApplyPlayerEquipLookNoCostume(MyStage& stage, jObject_Player* player,
                                   const PlayerEquipIds& ids);
bool ApplyEquipNpcLook(MyStage& stage, jObject_EquipNPC* npc, const PlayerEquipIds& ids);
// A shadow copy is dressed like the player it copies.
bool ApplyShadowEquipLook(MyStage& stage, jObject_PlayerShadow* shadow, const PlayerEquipIds& ids);
// The eleven ids the own character's equipment layers wear, as ApplyMyPlayerEquipLook recorded
// them (0 for an empty layer; the shared hair layer gives the hat or the hair by its band).
PlayerEquipIds OwnWornEquipIds(const jObject_MyPlayer& player);
void ApplyWeddingCostume(MyStage& stage, jObject_Player* player);
// Another character on the wedding stage (theme 101, stage 3) wears the costume of `role` when
// it matches both its body kind and the role it has stored.
void DressWeddingStageCostume(MyStage& stage, jObject_Player& player, int8_t role,
                              uint8_t bodyKind);
bool ApplyMyPlayerGrowthLook(MyStage& stage, jObject_MyPlayer* player);
bool ApplyPlayerGrowthLook(MyStage& stage, jObject_Player* player);
// Field messages 263 and 445 (a pet's second value), 92 (look change), the entries of 68
// (area list) and 545 (information update).
void OnPetValueUpdate(MyStage& my_stage, const FieldMsg263& message);
void OnPetBValueUpdate(MyStage& my_stage, const FieldMsg445& message);
void OnCharacterLookChange(MyStage& stage, FieldMsg92& message);
void OnCharacterListEntry(MyStage& stage, const uint8_t* entry);
void OnCharacterInfoUpdate(MyStage& stage, const uint8_t* entry);
// The pet B name: the table text 1015322 for the two named dolls (9232111, 9232112) whose name
// reads as that number, else the name.
std::u16string PetBName(uint32_t petBId, const std::u16string& name);

}  // namespace vaelmoor
