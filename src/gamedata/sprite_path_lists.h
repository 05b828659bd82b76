#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

// An object id and the path stem of its sprite (stem + ".spr") and motion set (stem + ".mot").
struct SpritePathEntry {
  uint32_t id = 0;
  std::u16string stem;
};

// The fixed path lists of summoned spirits, dolls, pets and shop NPCs. Filled once at start-up
// (main thread) and only read afterwards; entries past the last assigned one keep id 0 and an
// empty stem.
extern std::vector<SpritePathEntry>& SeancePathList;   // 30 entries
extern std::vector<SpritePathEntry>& DollPathList;     // 250 entries
extern std::vector<SpritePathEntry>& PetPathList;      // 200 entries
extern std::vector<SpritePathEntry>& ShopNpcPathList;  // 30 entries

inline constexpr size_t kSeancePathListSize = 30;
inline constexpr size_t kDollPathListSize = 250;
inline constexpr size_t kPetPathListSize = 200;
inline constexpr size_t kShopNpcPathListSize = 30;

void LoadSeanceSprites();
void LoadJdollSprites();
void LoadPetSprites();
void LoadShopNpcSprites();

// Finders by id: the first entry with the id, or null / -1 (id 0 names no entry). Dolls and pets
// own a second entry for their grown form: from stage 6 on it is returned instead (for pets not
// when the pet kind is 2), but only when the next entry carries the same id, so an id with one
// entry never answers with its neighbour's.
const SpritePathEntry* FindSeancePath(uint32_t id);
const SpritePathEntry* FindRecord32ById(uint32_t id, int32_t stage);                    // dolls
const SpritePathEntry* FindRecord32ByIdKind(uint32_t id, int32_t stage, int32_t kind);  // pets
const SpritePathEntry* FindRecord32ById2(uint32_t id);                                  // shop NPCs
int32_t FindSeancePathIndex(uint32_t id);
int32_t FindDollPathIndex(uint32_t id, int32_t stage);
int32_t FindPetPathIndex(uint32_t id, int32_t stage, int32_t kind);

// The monster kinds' sprite folders, filled by the monster sprite preload list of the
// resources (main thread, start-up); free entries keep id 0.
struct MonsterSpriteEntry {
  uint32_t id = 0;
  std::u16string folder;
};
inline constexpr size_t kMonsterSpriteEntryCount = 450;
extern std::array<MonsterSpriteEntry, kMonsterSpriteEntryCount>& MonsterSpriteFolders;
// The first entry with that id, or null (id 0 names no entry: free entries carry it).
const MonsterSpriteEntry* FindMonsterSpriteEntry(uint32_t id);

}  // namespace vaelmoor
