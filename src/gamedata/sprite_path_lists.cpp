/*
 * Builds the seance, doll, pet and shop NPC sprite lists from fixed ids and file stems, and
 * searches them by id. Each loader resizes its list and fills it from index 0 through ListFiller,
 * so the order of the calls decides the indexes that the lookups return. A base and a grown sprite
 * are stored as neighbours under the same id, and FirstWithId relies on that to choose between
 * them. Monster sprite folders are only searched here.
 */
#include "gamedata/sprite_path_lists.h"

#include <initializer_list>

#include "platform/format.h"

namespace vaelmoor {

namespace {

// Assigns entries from index 0 of a list sized once; a list that is full drops the rest.
class ListFiller {
 public:
  ListFiller(std::vector<SpritePathEntry>& list, size_t size, std::u16string folder)
      : list_(list), folder_(std::move(folder)) {
    // Replaces the whole list, so pointers from earlier lookups must not be kept across a reload.
    // Slots that are not filled afterwards stay default entries.
    list_.assign(size, SpritePathEntry{});
  }
  // One entry whose stem is given whole.
  ListFiller& One(uint32_t id, std::u16string_view stem) {
    if (next_ < list_.size()) list_[next_++] = {id, folder_ + std::u16string(stem)};
    return *this;
  }
  // The base and grown entries: stem "_1" and stem "_2".
  ListFiller& Pair(uint32_t id, std::u16string_view stem) {
    const std::u16string s(stem);
    return One(id, s + u"_1").One(id, s + u"_2");
  }
  // Two entries with the same stem.
  ListFiller& Twice(uint32_t id, std::u16string_view stem) { return One(id, stem).One(id, stem); }
  // Consecutive ids paired one to one with prefix + a three-digit number.
  ListFiller& Pairs(uint32_t firstId, uint32_t lastId, std::u16string_view prefix,
                    int32_t firstNumber) {
    // Both ends are included. Pairs(9231011, 9231014, u"jdoll_", 11) makes eight entries, from
    // jdoll_011_1 and jdoll_011_2 for the first id to jdoll_014_1 and jdoll_014_2 for the last.
    for (uint32_t id = firstId; id <= lastId; ++id) {
      Pair(id, FormatW(u"%s%03d", prefix, firstNumber + static_cast<int32_t>(id - firstId)));
    }
    return *this;
  }

 private:
  std::vector<SpritePathEntry>& list_;
  std::u16string folder_;
  size_t next_ = 0;
};

constexpr char16_t kPetFolder[] = u"\\Data\\OBJ\\PET\\";

const SpritePathEntry* FirstWithId(const std::vector<SpritePathEntry>& list, uint32_t id,
                                   bool grown, int32_t* indexOut) {
  if (indexOut) *indexOut = -1;
  if (id == 0) return nullptr;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].id != id) continue;
    // Steps to the grown entry only if the very next one has the same id; an id with a single
    // entry therefore gives its base sprite at any stage. Separating the two entries of a pair
    // would break this choice.
    if (grown && i + 1 < list.size() && list[i + 1].id == id) ++i;
    if (indexOut) *indexOut = static_cast<int32_t>(i);
    return &list[i];
  }
  return nullptr;
}

}  // namespace

void LoadSeanceSprites() {
  // Position matters as well as id: 6810001 gets index 0 and 6820001 index 8. Inserting an entry
  // in the middle shifts the indexes after it, while appending leaves them alone. The list size
  // must leave room, because surplus entries are dropped silently.
  ListFiller f(SeancePathList, kSeancePathListSize, u"\\Data\\OBJ\\Seance\\");
  f.One(6810001, u"mon_001").One(6810002, u"mon_002").One(6810003, u"he_001");
  f.One(6810004, u"hh_001").One(6810005, u"12_001").One(6810006, u"12_002");
  f.One(6810007, u"wp_001").One(6810008, u"wp_002").One(6820001, u"mon_003");
  f.One(6820002, u"mon_004").One(6820003, u"he_002").One(6820004, u"wp_002");
  f.One(6820005, u"hh_003").One(6820006, u"12_003").One(6820007, u"wp_003");
  f.One(6820008, u"wp_004").One(6830001, u"mg_001").One(6830002, u"mg_002");
}

void LoadJdollSprites() {
  ListFiller f(DollPathList, kDollPathListSize, kPetFolder);
  f.Pairs(9231011, 9231014, u"jdoll_", 11).Pairs(9232011, 9232014, u"ydoll_", 11);
  f.Pairs(9231021, 9231024, u"jdoll_", 21).Pairs(9232021, 9232024, u"Ydoll_", 21);
  // File numbers cannot be derived from the ids: 9232031 starts at Ydoll_041, while 9232041 on the
  // next line starts at Ydoll_031.
  f.Pairs(9231031, 9231034, u"Jdoll_", 31).Pairs(9232031, 9232034, u"Ydoll_", 41);
  f.Pairs(9231041, 9231044, u"Jdoll_", 41).Pairs(9232041, 9232043, u"Ydoll_", 31);
  // The same stem fills both places, so the sprite does not change at stage 6, yet the id still
  // takes two slots like a pair.
  f.Twice(9232044, u"Ydoll_034_1");
  f.Pairs(9231051, 9231054, u"Jdoll_", 51).Pairs(9232051, 9232054, u"Ydoll_", 51);
  f.Pairs(9231061, 9231064, u"Jdoll_", 61).Pairs(9232061, 9232064, u"Ydoll_", 61);
  f.Pairs(9232071, 9232074, u"Ydoll_", 71).Pairs(9232081, 9232084, u"Ydoll_", 81);
  f.Pairs(9232091, 9232094, u"Ydoll_", 91).Pairs(9231071, 9231074, u"jdoll_", 71);
  f.Pairs(9232101, 9232104, u"Ydoll_", 101).Pairs(9231081, 9231084, u"Ydoll_", 111);
  f.Pair(9232111, u"Ydoll_EVENT1").Twice(9232112, u"Ydoll_EVENT2_1");
  f.Pairs(9232121, 9232124, u"Ydoll_", 115);
  f.Twice(9232131, u"Ydoll_EVENT3_1").Twice(9232132, u"Ydoll_EVENT3_1");
  f.Pairs(9232141, 9232144, u"Ydoll_", 119);
  f.Pair(9231101, u"Ydoll_EVENT4").Pair(9232151, u"Ydoll_EVENT5").Pair(9232075, u"Ydoll_061");
  f.Pairs(9231111, 9231114, u"jdoll_", 81);
  f.Pair(9232161, u"ydoll_event6").Pair(9232065, u"ydoll_065");
  f.Pair(9232162, u"ydoll_event7").Pair(9232163, u"ydoll_event8").Pair(9232164, u"ydoll_event9");
  f.Pair(9232145, u"ydoll_123").Pairs(9231121, 9231126, u"jdoll_", 91);
}

void LoadPetSprites() {
  ListFiller f(PetPathList, kPetPathListSize, kPetFolder);
  f.Pairs(9210011, 9210013, u"pet_", 1).Pairs(9210021, 9210023, u"pet_", 4);
  // These ids have one entry each, with the suffix written out because One adds none. Their
  // neighbours carry other ids, so a high stage still finds the same entry.
  f.One(9212011, u"pet_201_1").One(9212012, u"pet_202_1").One(9212013, u"pet_203_1");
  f.One(9212021, u"pet_204_1").One(9212022, u"pet_205_1").One(9212023, u"pet_206_1");
  f.One(9212014, u"pet_207_1").One(9212031, u"pet_208_1");
  f.Pairs(9210031, 9210033, u"pet_", 7).Pairs(9210041, 9210043, u"pet_", 10);
  f.Pairs(9210051, 9210054, u"pet_", 13).Pairs(9210061, 9210064, u"pet_", 17);
  f.Pairs(9210071, 9210074, u"pet_", 21).Pairs(9210081, 9210084, u"pet_", 25);
  f.Pairs(9210091, 9210096, u"pet_", 29).Pairs(9210101, 9210105, u"pet_", 36);
  f.Pair(9210044, u"pet_041").Pair(9210075, u"pet_042").Pair(9210097, u"pet_043");
  f.Pair(9210106, u"pet_044").Pairs(9210111, 9210115, u"pet_", 45);
  f.Pair(9210045, u"pet_050").Pair(9210076, u"pet_051").Pair(9210098, u"pet_052");
  f.Pair(9210107, u"pet_053").One(9212041, u"pet_209_1");
  f.Pair(9210046, u"pet_054").Pair(9210099, u"pet_055").Pair(9210108, u"pet_056");
  f.Pair(9210116, u"pet_057").One(9212051, u"pet_210_1").One(9212061, u"pet_211_1");
  f.Pair(9210911, u"pet_058").One(9212024, u"pet_204_1");
  f.Pairs(9210121, 9210127, u"pet_", 59).Pairs(9210131, 9210136, u"pet_", 66);
  f.Twice(9210912, u"pet_058_1");
}

void LoadShopNpcSprites() {
  ListFiller f(ShopNpcPathList, kShopNpcPathListSize, u"/Data/OBJ/SHOPNPC/");
  static const struct {
    uint32_t id;
    const char16_t* code;
  } kShops[] = {
      {8996101, u"h001"}, {8996201, u"a001"}, {8996301, u"m001"}, {8996102, u"h002"},
      {8996202, u"a002"}, {8996302, u"m002"}, {8996103, u"h003"}, {8996203, u"a003"},
      {8996303, u"m003"}, {8996104, u"h004"}, {8996204, u"a004"}, {8996304, u"m004"},
      {8996105, u"h005"}, {8996205, u"a005"}, {8996305, u"m005"}, {8996106, u"h006"},
      {8996206, u"a006"}, {8996306, u"m006"}, {8996309, u"m009"}, {8996299, u"a009"},
      {8996399, u"m010"}, {8996107, u"h007"}, {8996207, u"a007"}, {8996307, u"m007"},
      {8996108, u"h008"}, {8996109, u"h009"}, {8996208, u"a008"}, {8996308, u"m008"},
      {8996310, u"m011"},
  };
  for (const auto& shop : kShops) f.One(shop.id, std::u16string(u"shopnpc_") + shop.code);
}

const SpritePathEntry* FindSeancePath(uint32_t id) {
  return FirstWithId(SeancePathList, id, false, nullptr);
}
const SpritePathEntry* FindRecord32ById(uint32_t id, int32_t stage) {
  return FirstWithId(DollPathList, id, stage >= 6, nullptr);
}
// Both conditions are needed for the grown entry: 9210011 at stage 6 gives pet_001_2 for kind 1
// but pet_001_1 for kind 2.
const SpritePathEntry* FindRecord32ByIdKind(uint32_t id, int32_t stage, int32_t kind) {
  return FirstWithId(PetPathList, id, stage >= 6 && kind != 2, nullptr);
}
const SpritePathEntry* FindRecord32ById2(uint32_t id) {
  return FirstWithId(ShopNpcPathList, id, false, nullptr);
}
const MonsterSpriteEntry* FindMonsterSpriteEntry(uint32_t id) {
  if (id == 0) return nullptr;
  for (const auto& entry : MonsterSpriteFolders) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}
int32_t FindSeancePathIndex(uint32_t id) {
  int32_t index = -1;
  FirstWithId(SeancePathList, id, false, &index);
  return index;
}
// Must use the same stage rule as FindRecord32ById, or the index and the record would name
// different entries. Doll 9231011 gives index 0 at stage 5 and index 1 at stage 6.
int32_t FindDollPathIndex(uint32_t id, int32_t stage) {
  int32_t index = -1;
  FirstWithId(DollPathList, id, stage >= 6, &index);
  return index;
}
// Mirrors the rule of FindRecord32ByIdKind in the same way, so a change to the stage limit or the
// kind exception belongs in both.
int32_t FindPetPathIndex(uint32_t id, int32_t stage, int32_t kind) {
  int32_t index = -1;
  FirstWithId(PetPathList, id, stage >= 6 && kind != 2, &index);
  return index;
}

}  // namespace vaelmoor
