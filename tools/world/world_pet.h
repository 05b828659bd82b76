#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/char_select_messages.h"
#include "world/world_select_screen.h"
#include "world/world_settings.h"

namespace vaelmoor::world {

// The sample character's pet (the settings' field_pet_id): a walking pet of class 1, one row of
// Pet.etb (ten level sub-rows), drawn by the files the client's pet sprite list names for id
// 9210011
// ("Data/OBJ/PET/pet_001_1" below level 6, "_2" from level 6), and summoned by the field role's
// look change (92).
inline constexpr const char* kWorldPetStem = "Data/OBJ/PET/pet_001";
// The record's values at level 1 (each later level adds the per-level steps): class (column "D"),
// moving kind ("U": 1 walks, 2 flies), hit points ("K"), stamina ("L"), experience to the next
// level ("J") and the defence ("N").
inline constexpr int32_t kWorldPetClass = 1;
inline constexpr int32_t kWorldPetMoveKind = 1;
inline constexpr int32_t kWorldPetHp = 120;
inline constexpr int32_t kWorldPetHpPerLevel = 15;
inline constexpr int32_t kWorldPetStamina = 100;
inline constexpr int32_t kWorldPetStaminaPerLevel = 10;
inline constexpr int32_t kWorldPetLevels = 10;
inline constexpr int32_t kWorldPetExpNeeded = 100;
inline constexpr int32_t kWorldPetDefence = 5;
// The figure is 40 x 30; every motion stands it with its feet on the pet's position.
inline constexpr int32_t kWorldPetWidth = 40;
inline constexpr int32_t kWorldPetHeight = 30;
inline constexpr Canvas::Colour kWorldPetColour{230, 120, 40, 255};

// Pet.etb with the world's pet as its one row (columns "A" to "Z", a sub-row per level).
std::vector<uint8_t> PetTableBytes(const WorldSettings& settings = GetWorldSettings());
// The pet's sprite and motion files, for both of its grades; paths relative to the working
// directory.
std::vector<WorldFile> PetFiles();
// The own character's look change (92) that summons its pet: the look of its appearance (30)
// again, with the pet's id, name, level and values; empty when the settings name no pet. With
// `character` it wears that character's body, costume, hair and eyes, as its appearance does.
std::vector<uint8_t> OwnPetLookMessage(const WorldSettings& settings = GetWorldSettings(),
                                       const CharListEntry* character = nullptr);

}  // namespace vaelmoor::world
