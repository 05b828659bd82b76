/*
 * Turns the numeric ids of effects, emoticons, avatar parts, pet decorations, notices and items
 * into sprites and motions held by the effect groups. Mostly, fixed tables lead from an id to its
 * groups and pack paths, and the chosen group's entries are then searched for the id. Sprite
 * lookups go through LoadPackRecordSprite, while motion lookups hand out the set the entry already
 * holds. Item icons take another path: LoadItemIconGroup fills an index from item id to sprite and
 * file position, and GetItemIconSprite reads the sprite from there when it has no frames yet. A
 * group that is not loaded gives null.
 */
#include "resources/resource_id_maps.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/crt_random.h"
#include "platform/message_queue.h"
#include "platform/window_messages.h"
#include "resources/effect_resources.h"
#include "resources/resource_file.h"
#include "resources/resource_services.h"

namespace vaelmoor {
namespace {

// The close-all-connections message and the code an unreadable effect record sends with it.
constexpr uint32_t kCloseAllConnections = WM_USER + 6;
constexpr uint64_t kEffectReadFailCode = 21;
constexpr int32_t kRandomVariantEffect = 6422;

// Both ends belong to the range.
struct Range {
  int64_t first;
  int64_t last;
};

bool InRanges(int64_t id, std::initializer_list<Range> ranges) {
  for (const Range& r : ranges) {
    if (id >= r.first && id <= r.last) return true;
  }
  return false;
}

EffectGroup* Group(int32_t index) {
  // The upper bound protects the cast below: 0x8000 would turn negative as int16_t. Null also
  // covers missing effect resources, so callers need only one test.
  if (g_pEffectResources == nullptr || index < 0 || index > 0x7FFF) return nullptr;
  return g_pEffectResources->GetGroup(static_cast<int16_t>(index));
}

// One group and the pack its sprites are read from.
struct PackGroup {
  int32_t group;
  // Borrowed: whoever fills this in keeps the text alive while the record is used.
  const char16_t* path;
};

// Returns a position in the list, which is what LoadPackRecordSprite takes. When several entries
// hold the id, the lowest position at or after the start wins; -1 means none.
int32_t FirstSpriteEntry(const EffectGroup& group, uint32_t id, int32_t from = 0) {
  for (size_t i = static_cast<size_t>(from); i < group.spriteEntries.size(); ++i) {
    if (group.spriteEntries[i]->HasId(id)) return static_cast<int32_t>(i);
  }
  return -1;
}

// Motion entries form their own list, so an id's position here need not equal its position among
// the sprites.
int32_t FirstMotionEntry(const EffectGroup& group, uint32_t id, int32_t from = 0) {
  for (size_t i = static_cast<size_t>(from); i < group.motionEntries.size(); ++i) {
    if (group.motionEntries[i]->HasId(id)) return static_cast<int32_t>(i);
  }
  return -1;
}

using PackGroups = std::vector<PackGroup>;

// Of several groups, the first whose sprite (or motion) entries hold the id; else the last.
template <typename Finder>
const PackGroup* ChooseGroup(const PackGroups& groups, uint32_t id, Finder find) {
  // For id 1500, groups 37, 38 and 39 are tried in turn, and one that is not loaded is passed
  // over. If none holds the id, 39 comes back, so a result does not prove a match and callers must
  // search it again. The pointer leads into the list passed in, which must outlive it; the callers
  // pass static tables.
  for (const PackGroup& g : groups) {
    EffectGroup* group = Group(g.group);
    if (group != nullptr && find(*group, id) >= 0) return &g;
  }
  return groups.empty() ? nullptr : &groups.back();
}

jSprite* SpriteOf(const PackGroup& pack, uint32_t id) {
  EffectGroup* group = Group(pack.group);
  if (group == nullptr || group->spriteEntries.empty()) return nullptr;
  const int32_t index = FirstSpriteEntry(*group, id);
  if (index < 0) return nullptr;
  return LoadPackRecordSprite(*group, index, pack.path);
}

jMotionSet* MotionOf(int32_t group_index, uint32_t id) {
  EffectGroup* group = Group(group_index);
  if (group == nullptr) return nullptr;
  const int32_t index = FirstMotionEntry(*group, id);
  if (index < 0) return nullptr;
  // Points into the entry, so it is valid only as long as the group keeps that entry.
  return &group->motionEntries[static_cast<size_t>(index)]->motions;
}

// The effect groups of an id, in search order; empty outside every range.
const PackGroups& EffectGroupsOf(int32_t id) {
  // The lists are static because callers keep references and pointers into them after this
  // returns.
  static const PackGroups none;
  static const PackGroups other = {{47, u"./data/OBJ/effect/other.csp"}};
  static const PackGroups attack = {{37, u"./data/obj/effect/attack.csp"},
                                    {38, u"./data/obj/effect/attack1.csp"},
                                    {39, u"./data/OBJ/effect/attackT.csp"}};
  static const PackGroups normal = {{40, u"./data/obj/effect/normal.csp"},
                                    {41, u"./data/OBJ/effect/normal1.csp"}};
  static const PackGroups mattack = {{43, u"./data/obj/effect/mattack.csp"},
                                     {44, u"./data/OBJ/effect/mattack1.csp"}};
  static const PackGroups pet_attack = {{45, u"./data/OBJ/effect/pet_attack.csp"}};
  static const PackGroups pet_other = {{46, u"./data/OBJ/effect/pet_other.csp"}};
  static const PackGroups seance = {{42, u"./data/OBJ/effect/Seance_Attack.csp"}};
  if (InRanges(id, {{101, 1000}})) return other;
  if (InRanges(id, {{1001, 2000}, {10000, 10999}})) return attack;
  if (InRanges(id, {{2001, 3000}})) return normal;
  // The random-variant effect 6422 falls into the second range, so its entries come from group 43,
  // or from 44 when 43 does not hold it.
  if (InRanges(id, {{3001, 4000}, {6001, 7000}})) return mattack;
  if (InRanges(id, {{4001, 4500}})) return pet_attack;
  if (InRanges(id, {{5001, 5200}})) return pet_other;
  // 8000 is left out of both lookups alike, so a sprite never comes without its motions.
  if (InRanges(id, {{8001, 8999}})) return seance;
  // Ids in the gaps end here, for example 4501 to 5000, 7001 to 8000 and everything above 10999.
  return none;
}

// Effect 6422 draws one of the entries after the first that holds it.
template <typename Entries>
int32_t RandomVariant(const Entries& entries, int32_t first) {
  // Adds 0, 1 or 2, so a first match at 4 gives 4, 5 or 6. The sum may lie past the end of the
  // list; the callers test for that before they use it.
  int32_t index = first + CrtRand() % 3;
  // Reached only when the first match is at 0 and the draw is 0 too. The next holder of the id
  // then becomes the base of a second draw: a holder at 3 gives 3, 4 or 5. Position 0 is returned
  // only when no other entry holds the id.
  if (index == 0) {
    int32_t next = -1;
    for (size_t i = 1; i < entries.size(); ++i) {
      if (entries[i]->HasId(kRandomVariantEffect)) {
        next = static_cast<int32_t>(i);
        break;
      }
    }
    index = next >= 0 ? next + CrtRand() % 3 : 0;
  }
  return index;
}

// One table row: an id inside any of the ranges is looked for in all of the groups, in their
// listed order.
struct AvatarRange {
  std::vector<Range> ranges;
  PackGroups groups;
};

// The avatar part packs of an item id, in the order the ranges are tested.
const PackGroups& AvatarGroupsOf(int32_t id) {
  static const PackGroups none;
  static const std::vector<AvatarRange> kTable = {
      {{{7910000, 7929999},
        {7930001, 7939998},
        {7940001, 7949998},
        {7991011, 7992255},
        {8000001, 8099999},
        {9300000, 9399999},
        {17930000, 17959999},
        {17991011, 17992255},
        {18010000, 18089999}},
       {{48, u"./data/Avatar/Avatar_weapon.csp"}}},
      {{{8110000, 8209999}, {18110000, 18209999}},
       {{49, u"./data/Avatar/Avatar_dress.csp"}, {50, u"./data/Avatar/Avatar_dress1.csp"}}},
      {{{8892000, 8895999}}, {{61, u"./data/Avatar/Avatar_couple.csp"}}},
      {{{9510000, 9609999}},
       {{51, u"./data/Avatar/Avatar_dress_2.csp"},
        {52, u"./data/Avatar/Avatar_dress_2_2.csp"},
        {53, u"./data/Avatar/Avatar_dress_2_3.csp"}}},
      {{{8410000, 8509999}}, {{54, u"./data/Avatar/Avatar_mantle.csp"}}},
      {{{9010000, 9109999}}, {{55, u"./data/Avatar/Avatar_hair.csp"}}},
      {{{9000001, 9000099}}, {{65, u"./data/Avatar/Avatar_skin.csp"}}},
      {{{7410000, 7419999}}, {{63, u"./data/Avatar/Avatar_weaponAcc.csp"}}},
      {{{8610000, 8689999}}, {{56, u"./data/Avatar/Avatar_hat.csp"}}},
      {{{8710000, 8799999}}, {{57, u"./data/Avatar/Avatar_face.csp"}}},
      {{{9410000, 9509999}}, {{58, u"./data/Avatar/Avatar_face_2.csp"}}},
      {{{9110000, 9209999}}, {{59, u"./data/Avatar/Avatar_eye.csp"}}},
      {{{7300001, 7399999}}, {{60, u"./data/Avatar/Avatar_hairaccessory.csp"}}},
  };
  // The first matching range wins. The ranges do not overlap now, so row order matters only if a
  // new one does. Some round numbers are left out on purpose of the bounds: 7930000 lies between
  // two ranges and finds nothing.
  for (const AvatarRange& row : kTable) {
    for (const Range& r : row.ranges) {
      if (id >= r.first && id <= r.last) return row.groups;
    }
  }
  return none;
}

const char16_t* JqvPack(int32_t group) {
  static constexpr const char16_t* kPacks[] = {
      u"./data/Avatar/JQV/JQV_weapon.csp",      u"./data/Avatar/JQV/JQV_dress_2.csp",
      u"./data/Avatar/JQV/JQV_mantle.csp",      u"./data/Avatar/JQV/JQV_hair.csp",
      u"./data/Avatar/JQV/JQV_Eye.csp",         u"./data/Avatar/JQV/JQV_face_2.csp",
      u"./data/Avatar/JQV/JQV_hair_2.csp",      u"./data/Avatar/JQV/JQV_VaelDress.csp",
      u"./data/Avatar/JQV/VaelDress_Weapon.csp"};
  // The nine paths stand in group order, so group 70 reads kPacks[4], the JQV_Eye pack. A further
  // group needs both a new path at the end and a higher bound here.
  if (group < 66 || group > 74) return nullptr;
  return kPacks[group - 66];
}

bool JqvIdRefused(int32_t id) {
  // Negative ids are stopped here because the entry search takes unsigned ids, where they would
  // become large positive ones.
  return id < 0 || (id >= 8699001 && id <= 8699099);
}

constexpr int32_t kPetDecoGroup = 75;
constexpr const char16_t* kPetDecoPack = u"./data/OBJ/PET/pet_deco.csp";

int64_t PetDecoKey(int64_t id, int64_t kind, int64_t sub_kind) {
  // Folds three values into one number: id 5 of kind 2 and sub-kind 3 gives 5 + 100 * (3 + 20) =
  // 2305. The parts stay apart while id is below 100 and sub_kind below 10. The 64-bit operands
  // keep 32-bit inputs from overflowing.
  return id + 100 * (sub_kind + 10 * kind);
}

const char16_t* NoticePack(int32_t kind) {
  // The null for other kinds is also the validity test of both notice lookups, which compute the
  // group as 75 + kind. Without it kind 0 would reach group 75, the pet decorations.
  switch (kind) {
    case 1:
      return u"./data/Obj/Other/Notice_1.csp";
    case 2:
      return u"./data/Obj/Other/Notice_2.csp";
    case 3:
      return u"./data/Obj/Other/Notice_3.csp";
    default:
      return nullptr;
  }
}

// An entry by its position in a group.
jSprite* IndexedSprite(int32_t group_index, int32_t index, const char16_t* path) {
  EffectGroup* group = Group(group_index);
  if (group == nullptr || index < 0 || static_cast<size_t>(index) >= group->spriteEntries.size())
    return nullptr;
  return LoadPackRecordSprite(*group, index, path);
}

// Needs no pack path, unlike IndexedSprite, because the entry already holds its motions.
jMotionSet* IndexedMotion(int32_t group_index, int32_t index) {
  EffectGroup* group = Group(group_index);
  if (group == nullptr || index < 0 || static_cast<size_t>(index) >= group->motionEntries.size())
    return nullptr;
  return &group->motionEntries[static_cast<size_t>(index)]->motions;
}

}  // namespace

void ItemIconRecord::SetPath(std::u16string_view text) {
  const size_t n = std::min(text.size(), kPathCapacity - 1);
  // Writes the whole array, so nothing of a longer earlier path remains and the last element is a
  // NUL. GetItemIconSprite relies on that terminator when it turns the array back into a string.
  for (size_t i = 0; i < kPathCapacity; ++i) path[i] = i < n ? text[i] : u'\0';
}

jSprite* LoadEffectSprite(int32_t id) {
  const PackGroup* pack =
      ChooseGroup(EffectGroupsOf(id), static_cast<uint32_t>(id),
                  [](const EffectGroup& g, uint32_t i) { return FirstSpriteEntry(g, i); });
  if (pack == nullptr) return nullptr;
  EffectGroup* group = Group(pack->group);
  if (group == nullptr || group->spriteEntries.empty()) return nullptr;
  // Searched again because ChooseGroup may have fallen back to a group that does not hold the id.
  int32_t index = FirstSpriteEntry(*group, static_cast<uint32_t>(id));
  // An id that no entry holds is an ordinary miss: it returns before the read and so sends no
  // close message.
  if (index < 0) return nullptr;
  if (id == kRandomVariantEffect) {
    index = RandomVariant(group->spriteEntries, index);
    // With the id's first entry last in the list, a draw of 1 or 2 points past the end; this gives
    // null, again without the message.
    if (static_cast<size_t>(index) >= group->spriteEntries.size()) return nullptr;
  }
  jSprite* sprite = LoadPackRecordSprite(*group, index, pack->path);
  // An effect record that cannot be read ends the server connections.
  if (sprite == nullptr) SendWindowMessage(kCloseAllConnections, kEffectReadFailCode);
  return sprite;
}

// Returns motions, not a sprite. The group is chosen by its motion entries, independently of
// LoadEffectSprite's choice, and a miss sends no window message.
jMotionSet* GetEffectSprite(int32_t id) {
  const PackGroup* pack =
      ChooseGroup(EffectGroupsOf(id), static_cast<uint32_t>(id),
                  [](const EffectGroup& g, uint32_t i) { return FirstMotionEntry(g, i); });
  if (pack == nullptr) return nullptr;
  EffectGroup* group = Group(pack->group);
  if (group == nullptr) return nullptr;
  int32_t index = FirstMotionEntry(*group, static_cast<uint32_t>(id));
  if (index < 0) return nullptr;
  if (id == kRandomVariantEffect) {
    index = RandomVariant(group->motionEntries, index);
    if (static_cast<size_t>(index) >= group->motionEntries.size()) return nullptr;
  }
  return &group->motionEntries[static_cast<size_t>(index)]->motions;
}

namespace {

// The emoticon group of an id and its pack's interface name; group -1 outside the ranges.
int32_t EmoticonGroup(int32_t id, const char16_t*& name) {
  struct Row {
    Range ids;
    int32_t group;
    const char16_t* pack;
  };
  // Group numbers do not follow the id order: the 6120001 range uses group 30 and the 6130001
  // range group 29.
  static constexpr Row kRows[] = {{{6110001, 6110021}, 28, u"Emoticon_emotion.csp"},
                                  {{6120001, 6120015}, 30, u"Emoticon_number.csp"},
                                  {{6130001, 6130010}, 29, u"Emoticon_play.csp"},
                                  {{6140001, 6140006}, 31, u"Emoticon_etc.csp"}};
  for (const Row& row : kRows) {
    if (id >= row.ids.first && id <= row.ids.last) {
      // Written only on a match, so callers must test the returned group before using the name.
      name = row.pack;
      return row.group;
    }
  }
  return -1;
}

}  // namespace

jSprite* LoadEmoticonSprite(int32_t id) {
  const char16_t* name = nullptr;
  const int32_t group = EmoticonGroup(id, name);
  if (group < 0) return nullptr;
  const std::u16string path = ResourceUiPath(name);
  // PackGroup holds a bare pointer, so the built path stays in a local until SpriteOf has
  // returned.
  return SpriteOf({group, path.c_str()}, static_cast<uint32_t>(id));
}

jMotionSet* GetEmoticonMotion(int32_t id) {
  const char16_t* name = nullptr;
  const int32_t group = EmoticonGroup(id, name);
  return group >= 0 ? MotionOf(group, static_cast<uint32_t>(id)) : nullptr;
}

// Item 9510005, for example, is looked for in groups 51, 52 and 53 in that order. SpriteOf then
// repeats the search in the chosen group and gives null if that group was only the fallback.
jSprite* LoadAvatarPart(int32_t itemId) {
  const PackGroup* pack =
      ChooseGroup(AvatarGroupsOf(itemId), static_cast<uint32_t>(itemId),
                  [](const EffectGroup& g, uint32_t i) { return FirstSpriteEntry(g, i); });
  return pack != nullptr ? SpriteOf(*pack, static_cast<uint32_t>(itemId)) : nullptr;
}

// Chooses by motion entries, so an item's motions may come from a different group of the row than
// its sprite.
jMotionSet* GetAvatarPart(int32_t itemId) {
  const PackGroup* pack =
      ChooseGroup(AvatarGroupsOf(itemId), static_cast<uint32_t>(itemId),
                  [](const EffectGroup& g, uint32_t i) { return FirstMotionEntry(g, i); });
  return pack != nullptr ? MotionOf(pack->group, static_cast<uint32_t>(itemId)) : nullptr;
}

jSprite* LoadJQVAvatarPart(int32_t& entryIndex, int32_t itemId, int32_t group) {
  const char16_t* path = JqvPack(group);
  if (path == nullptr || JqvIdRefused(itemId)) return nullptr;
  EffectGroup* g = Group(group);
  if (g == nullptr || g->spriteEntries.empty()) return nullptr;
  const int32_t index = FirstSpriteEntry(*g, static_cast<uint32_t>(itemId));
  if (index < 0) return nullptr;
  jSprite* sprite = LoadPackRecordSprite(*g, index, path);
  // Written only on success, so the caller's value survives a missing entry or a failed load.
  if (sprite != nullptr) entryIndex = index;
  return sprite;
}

jMotionSet* GetJQVAvatarPart(int32_t& entryIndex, int32_t itemId, int32_t group) {
  // The path itself is not needed here; a null one rejects groups outside 66 to 74.
  if (JqvPack(group) == nullptr || JqvIdRefused(itemId)) return nullptr;
  EffectGroup* g = Group(group);
  if (g == nullptr) return nullptr;
  const int32_t index = FirstMotionEntry(*g, static_cast<uint32_t>(itemId));
  if (index < 0) return nullptr;
  // A position in the motion list, not interchangeable with the one LoadJQVAvatarPart reports for
  // sprites.
  entryIndex = index;
  return &g->motionEntries[static_cast<size_t>(index)]->motions;
}

jSprite* LoadPetDecoSprite(int32_t id, int32_t kind, int32_t subKind) {
  EffectGroup* group = Group(kPetDecoGroup);
  if (group == nullptr || group->spriteEntries.empty()) return nullptr;
  for (size_t i = 0; i < group->spriteEntries.size(); ++i) {
    const SpritePackEntry& entry = *group->spriteEntries[i];
    // The id alone is not enough, since entries may share it under different kinds; all three
    // values must agree.
    if (entry.HasId(static_cast<uint32_t>(id)) && entry.kind == kind && entry.subKind == subKind)
      return LoadPackRecordSprite(*group, static_cast<int32_t>(i), kPetDecoPack);
  }
  return nullptr;
}

jMotionSet* GetPetDecoSprite(int32_t id, int32_t kind, int32_t subKind) {
  EffectGroup* group = Group(kPetDecoGroup);
  if (group == nullptr) return nullptr;
  // Compares folded keys instead of separate fields, so an entry is tested once for every id it
  // holds and the first equal key wins.
  const int64_t wanted = PetDecoKey(id, kind, subKind);
  for (const auto& entry : group->motionEntries) {
    for (uint32_t entry_id : entry->ids) {
      if (PetDecoKey(entry_id, entry->kind, entry->subKind) == wanted) return &entry->motions;
    }
  }
  return nullptr;
}

jSprite* LoadNoticeSprite(int32_t id, int32_t kind) {
  const char16_t* path = NoticePack(kind);
  if (path == nullptr) return nullptr;
  // Kinds 1 to 3 give groups 76 to 78.
  return SpriteOf({75 + kind, path}, static_cast<uint32_t>(id));
}

jMotionSet* GetNoticeMotion(int32_t id, int32_t kind) {
  if (NoticePack(kind) == nullptr) return nullptr;
  return MotionOf(75 + kind, static_cast<uint32_t>(id));
}

void SetOtherSpendIconFlag(bool on) {
  GetResourcesState().other_spend_icon_flag = on;
}

bool OtherSpendIconFlag() {
  return GetResourcesState().other_spend_icon_flag;
}

const std::map<int32_t, ItemIconRecord>& ItemIconIndex() {
  return GetResourcesState().item_icons;
}

jSprite* LoadOtherSpendSprite(int32_t itemId) {
  // Cleared before the lookup, so one setting serves one request even when no sprite is found. The
  // next GetItemIconSprite call for the same item uses the icon index again unless the flag is set
  // anew.
  SetOtherSpendIconFlag(false);
  return SpriteOf({27, u"./data/OBJ/Item/DP_other_spend.csp"}, static_cast<uint32_t>(itemId));
}

jSprite* GetItemIconSprite(int32_t itemId) {
  // An id outside these five leaves the flag set for a later request.
  if (OtherSpendIconFlag() && itemId >= 8890110 && itemId <= 8890114)
    return LoadOtherSpendSprite(itemId);
  auto& index = GetResourcesState().item_icons;
  // Uses find rather than operator[], so asking for an unknown item does not add an empty record
  // to the index.
  const auto found = index.find(itemId);
  if (found == index.end() || found->second.sprite == nullptr) return nullptr;
  ItemIconRecord& record = found->second;
  jSprite& sprite = *record.sprite;
  // Frames already in memory are returned without opening the file, so the pack is read only while
  // the sprite has none.
  if (sprite.frames != nullptr && sprite.frameCount >= 1) return &sprite;
  ResourceFile file;
  if (!file.Open(std::u16string(record.path))) return nullptr;
  bool read = false;
  // Seek does not compare its offset with the size, so an offset beyond the file is rejected here.
  if (record.spriteOffset <= file.Size() && file.Seek(record.spriteOffset))
    read = sprite.Read(file, true);
  file.Close();
  return read ? &sprite : nullptr;
}

jMotionSet* GetEffectSpriteOfItem(int32_t itemId) {
  // These outer ranges decide whether an item has motions at all; the narrower ones below only
  // pick the group. Item 9905000 uses group 23, 9805000 group 22, and 1150000 stays with group 0.
  if (!InRanges(itemId, {{1100000, 1299999}, {6800000, 6999999}, {7000000, 99999999}}))
    return nullptr;
  int32_t group_index = 0;
  if (InRanges(itemId, {{9900001, 9909998}})) {
    group_index = 23;
  } else if (InRanges(itemId, {{9800001, 9809998}})) {
    group_index = 22;
  }
  // The item id is not searched for: every accepted item of a group gets that group's first motion
  // entry.
  return IndexedMotion(group_index, 0);
}

bool LoadItemIconGroup(int32_t index, const std::u16string& spritePack,
                       const std::u16string& motionPack) {
  EffectGroup group;
  // Both packs are opened into a local group first, so a pack that cannot be opened leaves the
  // stored group and the icon index untouched.
  if (!group.OpenSpritePack(spritePack, false) || !group.OpenMotionPack(motionPack)) return false;
  if (g_pEffectResources == nullptr || index < 0 || index >= CEffectResources::kGroupCount)
    return false;
  auto& icons = GetResourcesState().item_icons;
  // The entries of a group loaded into this slot before go: no icon may point at them.
  if (EffectGroup* old = g_pEffectResources->GetGroup(static_cast<int16_t>(index))) {
    for (const auto& entry : old->spriteEntries) {
      std::erase_if(icons, [&](const auto& item) { return item.second.sprite == &entry->sprite; });
    }
  }
  if (!g_pEffectResources->SetGroup(index, std::move(group))) return false;
  // The local group has been moved from, so entries and their sprite pointers must be taken from
  // the stored one.
  EffectGroup& stored = *g_pEffectResources->GetGroup(static_cast<int16_t>(index));
  for (size_t i = 0; i < stored.spriteEntries.size(); ++i) {
    SpritePackEntry& entry = *stored.spriteEntries[i];
    // Steps over the record header to the sprite data: kind and sub-kind take 2 bytes each, the id
    // count 4 and each id 4. A record at 100 with three ids has its sprite at 100 + 8 + 12 = 120,
    // where GetItemIconSprite later starts reading.
    const uint64_t position = static_cast<uint64_t>(stored.recordOffsets[i]) + 8 +
                              4 * static_cast<uint64_t>(entry.ids.size());
    for (uint32_t id : entry.ids) {
      // Creates or overwrites the record, so when an id occurs more than once the entry handled
      // last supplies its icon.
      ItemIconRecord& record = icons[static_cast<int32_t>(id)];
      record.SetPath(spritePack);
      record.spriteOffset = static_cast<uint32_t>(position);
      record.sprite = &entry.sprite;
    }
  }
  return true;
}

jSprite* GetEffectSpriteOfGroup80(int32_t index) {
  // Groups 80 to 82 are addressed by entry position instead of id, so the order of entries in
  // these packs matters to callers; a position outside the list gives null.
  return IndexedSprite(80, index, u"./data/OBJ/effect/number.csp");
}

jMotionSet* GetEffectSpriteOfGroup80Fast(int32_t index) {
  return IndexedMotion(80, index);
}

jSprite* GetSunshineSprite(int32_t index) {
  return IndexedSprite(81, index, u"./data/OBJ/effect/sunshine.csp");
}

jMotionSet* GetSunshineMotion(int32_t index) {
  return IndexedMotion(81, index);
}

jSprite* GetMobSignSprite(int32_t index) {
  return IndexedSprite(82, index, u"./data/obj/monster/Mob_SignImage.csp");
}

}  // namespace vaelmoor
