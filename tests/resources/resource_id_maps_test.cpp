/*
 * Checks how numeric ids are turned into sprites and motions held in the numbered groups of
 * g_pEffectResources. Tests write a .csp and .cmo pair with LoadPack, which loads it into a group
 * slot, and then compare the pointer a lookup returns with the entry of the expected group. The
 * effect table must exist before a pack is loaded, so the fixture creates it afresh. Sprites are
 * read from the pack on lookup, so some tests change or delete a pack after loading it. Item icons
 * go through ItemIconIndex, whose records point into the group entries.
 */
#include "resources/resource_id_maps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/crt_random.h"
#include "platform/message_queue.h"
#include "platform/paths.h"
#include "platform/window_messages.h"
#include "resources/effect_resources.h"
#include "resources/resource_services.h"
#include "support/pack_file_builder.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace vaelmoor {
namespace {

// Widens char by char, which is right for the ASCII paths used here and would garble other text.
std::u16string Wide(const std::string& text) {
  return std::u16string(text.begin(), text.end());
}

struct IdMapRecord {
  std::vector<uint32_t> ids;
  uint16_t kind = 0;
  uint16_t sub_kind = 0;
};

// A pack pair whose records serve the given ids, each sprite named by its record's index; the
// group is loaded lazily (with the item icon loader when `icons`).
void LoadPack(int32_t group, const std::string& stem, const std::vector<IdMapRecord>& records,
              bool icons = false) {
  // Both lists are filled in the same order, so spriteEntries[i] and motionEntries[i] of the group
  // stand for records[i].
  std::vector<test::PackRecord> sprites, motions;
  for (size_t i = 0; i < records.size(); ++i) {
    const IdMapRecord& r = records[i];
    sprites.push_back(
        {r.kind, r.sub_kind, r.ids, test::PlainSpriteRecord("r" + std::to_string(i), 1)});
    motions.push_back(
        {r.kind, r.sub_kind, r.ids, test::PlainMotionRecord("r" + std::to_string(i), 1)});
  }
  test::WriteBytes(stem + ".csp", test::SpritePackBytes(sprites));
  test::WriteBytes(stem + ".cmo", test::MotionPackBytes(motions));
  const std::u16string path = Wide("./" + stem);
  const bool loaded = icons ? LoadItemIconGroup(group, path + u".csp", path + u".cmo")
                            : LoadSpriteIntoEx(group, path + u".csp", path + u".cmo", false);
  // A failed ASSERT leaves this helper but not the test that called it; the stem in the message
  // tells which pack failed.
  ASSERT_TRUE(loaded) << stem;
}

std::string NameOf(jSprite* sprite) {
  if (sprite == nullptr) return "null";
  const std::u16string name = sprite->name.c_str();
  return std::string(name.begin(), name.end());
}

class ResourceIdMapsTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetResourcesState();
    // The table is global: the old one is released before a new one is made, so group slots filled
    // by an earlier test are gone.
    ReleaseEffectResources();
    CreateEffectResources();
  }
  void TearDown() override {
    ReleaseEffectResources();
    ResetResourcesState();
    ResetMessageQueue();
  }
  // Dereferences the table, so it may not be called after ReleaseEffectResources until a new table
  // is created.
  EffectGroup& Group(int16_t index) { return *g_pEffectResources->GetGroup(index); }
};

TEST_F(ResourceIdMapsTest, EffectIdsPickTheirGroupAndOutOfRangeIdsGiveNull) {
  LoadPack(42, "data/OBJ/effect/Seance_Attack", {{{8000, 8001}}});
  EXPECT_EQ(LoadEffectSprite(8001), &Group(42).spriteEntries[0]->sprite);
  EXPECT_EQ(GetEffectSprite(8001), &Group(42).motionEntries[0]->motions);
  // 8000 is outside both lookups alike, though the record names it.
  EXPECT_EQ(LoadEffectSprite(8000), nullptr);
  EXPECT_EQ(GetEffectSprite(8000), nullptr);
  LoadPack(47, "data/OBJ/effect/other", {{{100, 101, 9000}}});
  for (int32_t id : {100, 1000000, 9000, -5}) {
    EXPECT_EQ(LoadEffectSprite(id), nullptr) << id;
    EXPECT_EQ(GetEffectSprite(id), nullptr) << id;
  }
  // The record names 100 and 9000 too, and they were refused above while 101 answers, so the nulls
  // come from the id range and not from the pack.
  EXPECT_NE(LoadEffectSprite(101), nullptr);
}

// Of the attack groups the first that holds the id wins; an id in none is looked up in the last.
TEST_F(ResourceIdMapsTest, SeveralGroupsAreSearchedInOrderAndTheLastIsTheFallback) {
  LoadPack(37, "data/obj/effect/attack", {{{1001}}});
  LoadPack(38, "data/obj/effect/attack1", {{{1001}}, {{1002}}});
  LoadPack(39, "data/OBJ/effect/attackT", {{{1003}}, {{10500}}});
  // 1001 is in groups 37 and 38 and comes from 37; 1002 is the second record of 38, hence entry 1.
  EXPECT_EQ(LoadEffectSprite(1001), &Group(37).spriteEntries[0]->sprite);
  EXPECT_EQ(LoadEffectSprite(1002), &Group(38).spriteEntries[1]->sprite);
  EXPECT_EQ(LoadEffectSprite(10500), &Group(39).spriteEntries[1]->sprite);
  EXPECT_EQ(LoadEffectSprite(1500), nullptr);
  // The lazy reads spell the folder in lower case; the file is found all the same.
  EXPECT_EQ(NameOf(LoadEffectSprite(1001)), "r0");
}

TEST_F(ResourceIdMapsTest, AnUnreadableEffectRecordClosesTheConnections) {
  LoadPack(47, "data/OBJ/effect/other", {{{200}}});
  std::vector<std::pair<uint32_t, uint64_t>> sent;
  SetWindowProcedure([&](uint32_t message, uint64_t wParam, int64_t) -> int64_t {
    sent.push_back({message, wParam});
    return 0;
  });
  // The pack is overwritten after loading and before the first lookup, so the group still knows id
  // 200 but the delayed read meets 30 zero bytes.
  test::WriteBytes("data/OBJ/effect/other.csp", std::vector<uint8_t>(30, 0));
  EXPECT_EQ(LoadEffectSprite(200), nullptr);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, WM_USER + 6);
  EXPECT_EQ(sent[0].second, 21u);
}

TEST_F(ResourceIdMapsTest, EffectSixFourTwoTwoDrawsOneOfThreeVariants) {
  LoadPack(43, "data/obj/effect/mattack",
           {{{6422}}, {{6001}}, {{6002}}, {{6003}}, {{6422}}, {{6004}}, {{6005}}});
  // Seeded draws are replayable: the variant is k + rand() % 3, drawn again from the next
  // entry holding the id when that sum is 0.
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    // Id 6422 sits in entries 0 and 4. With a first remainder of 2 the answer is entry 0 + 2 = 2;
    // with 0 the sum is 0, and a second remainder of 1 gives 4 + 1 = 5.
    CrtSrand(seed);
    const int32_t first = CrtRand() % 3;
    int32_t want = first;
    if (want == 0) want = 4 + CrtRand() % 3;
    CrtSrand(seed);
    EXPECT_EQ(LoadEffectSprite(6422), &Group(43).spriteEntries[static_cast<size_t>(want)]->sprite)
        << seed;
    CrtSrand(seed);
    EXPECT_EQ(GetEffectSprite(6422), &Group(43).motionEntries[static_cast<size_t>(want)]->motions)
        << seed;
  }
}

TEST_F(ResourceIdMapsTest, EmoticonsAvatarsNoticesAndPetDecorations) {
  LoadPack(31, "zKorea/Ui/x/Emoticon_etc", {{{6140006}}});
  EXPECT_EQ(LoadEmoticonSprite(6110022), nullptr);
  EXPECT_EQ(GetEmoticonMotion(6140006), &Group(31).motionEntries[0]->motions);
  LoadPack(49, "data/Avatar/Avatar_dress", {{{8110001}}});
  LoadPack(50, "data/Avatar/Avatar_dress1", {{{8110002}}});
  EXPECT_EQ(LoadAvatarPart(8110002), &Group(50).spriteEntries[0]->sprite);
  EXPECT_EQ(GetAvatarPart(8110001), &Group(49).motionEntries[0]->motions);
  EXPECT_EQ(LoadAvatarPart(7000000), nullptr);
  LoadPack(67, "data/Avatar/JQV/JQV_dress_2", {{{5}}, {{8699001}}, {{9510001}}});
  int32_t index = -1;
  // On success the lookup writes the entry's place in the group to index, here 2.
  EXPECT_EQ(LoadJQVAvatarPart(index, 9510001, 67), &Group(67).spriteEntries[2]->sprite);
  EXPECT_EQ(index, 2);
  index = -1;
  // The pack has a record for 8699001, yet the id is refused, and index keeps its -1.
  EXPECT_EQ(LoadJQVAvatarPart(index, 8699001, 67), nullptr);
  EXPECT_EQ(GetJQVAvatarPart(index, 5, 65), nullptr) << "not a second-form group";
  EXPECT_EQ(index, -1);
  LoadPack(77, "data/Obj/Other/Notice_2", {{{3}}});
  EXPECT_NE(LoadNoticeSprite(3, 2), nullptr);
  EXPECT_EQ(LoadNoticeSprite(3, 4), nullptr);
  EXPECT_EQ(GetNoticeMotion(3, 4), nullptr);
  LoadPack(75, "data/OBJ/PET/pet_deco", {{{10}, 1, 2}, {{10}, 2, 0}});
  // Both records hold id 10 and differ in kind and sub kind, so the id alone does not decide: kind
  // 2 with sub kind 0 is entry 1.
  EXPECT_EQ(LoadPetDecoSprite(10, 2, 0), &Group(75).spriteEntries[1]->sprite);
  EXPECT_EQ(LoadPetDecoSprite(10, 3, 0), nullptr) << "right id, other kind";
  // Motions match on id + 100 x (subKind + 10 x kind): 10 + 100 x 12 = 1210 + 100 x 0.
  EXPECT_EQ(GetPetDecoSprite(1210, 0, 0), &Group(75).motionEntries[0]->motions);
}

TEST_F(ResourceIdMapsTest, ItemIconsAreIndexedAndReadOnce) {
  LoadPack(0, "data/OBJ/Item/DP_weapon", {{{8010001, 8010002}}, {{8010003}}}, true);
  LoadPack(1, "data/OBJ/Item/DP_dress", {{{8010003}}}, true);
  ASSERT_EQ(ItemIconIndex().count(8010001), 1u);
  const ItemIconRecord& record = ItemIconIndex().at(8010001);
  EXPECT_EQ(std::u16string(record.path), u"./data/OBJ/Item/DP_weapon.csp");
  EXPECT_EQ(record.spriteOffset, static_cast<uint32_t>(Group(0).recordOffsets[0] + 8 + 8));
  // A later group with the same id replaces the earlier record.
  EXPECT_EQ(ItemIconIndex().at(8010003).sprite, &Group(1).spriteEntries[0]->sprite);
  jSprite* icon = GetItemIconSprite(8010002);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(NameOf(icon), "r0");
  std::filesystem::remove("data/OBJ/Item/DP_weapon.csp");
  // With the file gone and the cached paths dropped, a new read would have to fail, so the same
  // pointer shows that the sprite was kept.
  ClearPathCache();
  EXPECT_EQ(GetItemIconSprite(8010001), icon) << "the second lookup opens nothing";
  EXPECT_EQ(GetItemIconSprite(8019999), nullptr);
  // Group 0 gives the motions of items outside the two money ranges.
  EXPECT_EQ(GetEffectSpriteOfItem(8010001), &Group(0).motionEntries[0]->motions);
  EXPECT_EQ(GetEffectSpriteOfItem(1000), nullptr);
  EXPECT_EQ(GetEffectSpriteOfItem(9800001), nullptr) << "group 22 has no motions";
}

// The index points into the groups' entries: a group loaded again into its slot takes its old
// icons with it, and so does the release of the table, so no lookup reaches a deleted sprite.
TEST_F(ResourceIdMapsTest, IconsGoWithTheEntriesTheyPointAt) {
  LoadPack(0, "data/OBJ/Item/DP_weapon", {{{8010001}}, {{8010002}}}, true);
  LoadPack(1, "data/OBJ/Item/DP_dress", {{{8110001}}}, true);
  // The second pack for slot 0 holds 8010002 and not 8010001, so the one id must point at the new
  // entry and the other must vanish.
  LoadPack(0, "data/OBJ/Item/DP_weapon2", {{{8010002}}}, true);
  EXPECT_EQ(ItemIconIndex().count(8010001), 0u) << "an icon of the replaced group stayed";
  ASSERT_EQ(ItemIconIndex().count(8010002), 1u);
  EXPECT_EQ(ItemIconIndex().at(8010002).sprite, &Group(0).spriteEntries[0]->sprite);
  EXPECT_EQ(GetItemIconSprite(8010001), nullptr);
  EXPECT_NE(GetItemIconSprite(8110001), nullptr) << "other groups' icons stay";
  // Both files exist from the load of group 1; it is the slot number 83 that is refused.
  EXPECT_FALSE(
      LoadItemIconGroup(83, u"./data/OBJ/Item/DP_dress.csp", u"./data/OBJ/Item/DP_dress.cmo"));

  ReleaseEffectResources();
  EXPECT_TRUE(ItemIconIndex().empty());
  EXPECT_EQ(GetItemIconSprite(8110001), nullptr);
}

TEST_F(ResourceIdMapsTest, TheSpendIconFlagSendsFiveIdsToTheOtherSpendPack) {
  // Loaded without the icon loader, so the id does not enter ItemIconIndex and GetItemIconSprite
  // finds it just when the flag is set.
  LoadPack(27, "data/OBJ/Item/DP_other_spend", {{{8890110}}});
  EXPECT_EQ(GetItemIconSprite(8890110), nullptr) << "flag clear: the index has no such id";
  SetOtherSpendIconFlag(true);
  EXPECT_EQ(GetItemIconSprite(8890110), &Group(27).spriteEntries[0]->sprite);
  EXPECT_FALSE(OtherSpendIconFlag()) << "one shot";
}

TEST_F(ResourceIdMapsTest, IconPathsAreCutToSixtyThreeCharacters) {
  ItemIconRecord record;
  record.SetPath(std::u16string(100, u'a'));
  EXPECT_EQ(std::u16string(record.path), std::u16string(63, u'a'));
  // A shorter path after a long one must not show the old characters behind it.
  record.SetPath(u"b");
  EXPECT_EQ(std::u16string(record.path), u"b");
}

TEST_F(ResourceIdMapsTest, NothingAnswersWithoutTheEffectTable) {
  // TearDown releases the table again, so a second release has to be allowed.
  ReleaseEffectResources();
  EXPECT_EQ(LoadEffectSprite(101), nullptr);
  EXPECT_EQ(GetAvatarPart(8110001), nullptr);
  EXPECT_EQ(GetSunshineSprite(0), nullptr);
  EXPECT_EQ(GetMobSignSprite(0), nullptr);
  EXPECT_FALSE(LoadItemIconGroup(0, u"./none.csp", u"./none.cmo"));
}

}  // namespace
}  // namespace vaelmoor
