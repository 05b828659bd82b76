/*
 * Checks how the item messages from the server, types 100 to 106, are unpacked into the pockets,
 * equipment, pets and money of MyInfoState, and what they set off besides. A message is built with
 * StateMessage by writing values at fixed byte offsets, passed to the matching setter, and the
 * stored records are then read back. The lists hold one array per value with an entry per slot, so
 * a slot's value sits at the array's start plus slot times entry size. Side effects are seen
 * through the send log and the fakes for quests, hints, auto hunt and player reports. The setters
 * need a stage entry first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "gamedata/gamedata_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_state.h"
#include "gui/inventory_window_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/party_state.h"
#include "state/state_message_builder.h"
#include "state/state_sends.h"
#include "state/state_test_items.h"
#include "support/auto_hunt_port_fake.h"
#include "support/own_quest_script_port_fake.h"
#include "support/player_report_sink_fake.h"
#include "support/stage_hint_port_fake.h"
#include "world/scene_project.h"
#include "world/world_state.h"

namespace vaelmoor {
namespace {

using test::StateMessage;

// Reads four bytes at an offset of the record, for the parts the tests know by position and not by
// a field name.
uint32_t Word(const ItemData& item, size_t at) {
  return GetLe32(reinterpret_cast<const uint8_t*>(&item) + at);
}
uint8_t Byte(const ItemData& item, size_t at) {
  return reinterpret_cast<const uint8_t*>(&item)[at];
}

class PocketMessagesTest : public ::testing::Test {
 protected:
  PocketMessagesTest() {
    // The constructor body runs after all members exist, so the fakes and the log are in place
    // before the stage entry and the first message.
    state_->OnStageEnter();
    SetStateSendLog(&sent_);
    // Pet names arrive as bytes in the client's code page; 949 is the Korean one.
    ClientCodePage = 949;
  }
  void TearDown() override {
    ClientCodePage = 0;
    // The log points at sent_, so it has to be detached before the fixture is destroyed.
    SetStateSendLog(nullptr);
    ResetGameDataState();
    ResetGuiState();
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::vector<std::vector<uint8_t>> sent_;
  test::OwnQuestScriptPortFake quests_;
  test::StageHintPortFake hints_;
};

TEST_F(PocketMessagesTest, CharacterItemsFillEquipmentPocketsPetsAndMoney) {
  MyInfoState& s = *state_;
  // Equipment ids start at byte 12, four bytes per slot, so slot 5 is at 32 and slot 20 at 92.
  StateMessage m(100, 23088);
  m.I32(12 + 4 * 5, 8100001).I32(12 + 4 * 20, 8200001).I32(12 + 4 * 0, 8000001);
  m.U32(1592, 11).U32(1596, 99).U32(22696, 0x01020304);
  // Pocket 1: ids, a use count, bytes 15-34 and the last word.
  m.I32(1636, 7010001).I32(1636 + 4 * 71, 7010072).U16(2716 + 2, 9).Text(3364, "opt");
  m.U32(22800 + 4 * 71, 55);
  // Pocket 3: a stack of 40 with a quest value.
  m.I32(10852 + 4 * 6, 8843001).U16(11140 + 2 * 6, 40).U32(11284 + 4 * 6, 3);
  m.U32(17764, 5).U32(17768, 1).U8(17772, 7);
  s.SetCharacterItems(m.data(), m.size());

  EXPECT_EQ(+s.Pockets().equipment[5].itemId, 8100001);
  EXPECT_EQ(Word(s.Pockets().equipment[5], 48), 0u);  // slot 5 gets no bytes 48-51
  EXPECT_EQ(Word(s.Pockets().equipment[20], 48), 0x01020304u);
  EXPECT_EQ(Word(s.Pockets().equipment[0], 48), 11u);
  EXPECT_EQ(+s.Pockets().pockets[0][0].itemId, 7010001);
  EXPECT_EQ(+s.Pockets().pockets[0][71].itemId, 7010072);
  // The message sets no count for this slot; an item in pocket 1 gets the count 1.
  EXPECT_EQ(ItemStackCount(s.Pockets().pockets[0][71]), 1);
  EXPECT_EQ(ItemUseCount(s.Pockets().pockets[0][1]), 9);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&s.Pockets().pockets[0][0]) + 15), "opt");
  EXPECT_EQ(Word(s.Pockets().pockets[0][71], 176), 55u);
  EXPECT_EQ(+s.Pockets().pockets[2][6].itemId, 8843001);
  EXPECT_EQ(ItemStackCount(s.Pockets().pockets[2][6]), 40);
  EXPECT_EQ(s.Pockets().pockets[2][6].ValueA, 3);
  // Money is 64 bits wide: low half 5 at 17764, high half 1 at 17768.
  EXPECT_EQ(s.Pockets().money, (int64_t{1} << 32) + 5);
  EXPECT_EQ(s.Pockets().ammoSlot, 7);
  // The quest list is rebuilt; the NPC marks only on a listed map.
  EXPECT_EQ(quests_.calls, (std::vector<std::string>{"FillQuestProgressList"}));
}

TEST_F(PocketMessagesTest, CharacterItemsClampPetLevelsAndKeepTheEmptyPetsPlainWords) {
  MyInfoState& s = *state_;
  // Levels are held between 1 and 10: 0 becomes 1, 15 becomes 10, and 7 stays.
  for (const auto& [sent, stored] : {std::pair<uint8_t, uint8_t>{0, 1}, {15, 10}, {7, 7}}) {
    StateMessage m(100, 23088);
    // Equipment slot 10 holds the first pet and slot 15 the second, each with its own block of
    // name, level and extra word.
    m.I32(12 + 4 * 10, 9210001).U8(1508, sent).Text(1488, " Rex").I32(1532, 66);
    m.I32(12 + 4 * 15, 9210002).U8(1572, sent).Text(1552, "Mia").U32(1588, 44);
    // The number at 1524 is a pocket-5 slot. Pocket-5 ids start at 13012, so slot 2 supplies
    // 9210003 as the summoned item.
    m.I32(1524, 2).I32(13012 + 4 * 2, 9210003);
    s.SetCharacterItems(m.data(), m.size());
    EXPECT_EQ(s.Pets().pet1State.level, stored);
    EXPECT_EQ(s.Pets().pet2State.level, stored);
  }
  EXPECT_EQ(std::u16string(s.Pets().pet1State.name), u" ");  // a leading space names it " "
  EXPECT_EQ(std::u16string(s.Pets().pet2State.name), u"Mia");
  EXPECT_EQ(Word(s.Pockets().equipment[10], 48), 66u);
  EXPECT_EQ(Word(s.Pockets().equipment[15], 48), 44u);
  EXPECT_EQ(s.Pets().pet1State.summonedItemId, 9210003);

  // With equipment slot 10 empty the marker is set to 0xFFFFFFFF, but the three words from 1540 on
  // are still copied.
  StateMessage empty(100, 23088);
  empty.U32(1540, 1).U32(1544, 2).U32(1548, 3).U32(1528, 9);
  s.SetCharacterItems(empty.data(), empty.size());
  EXPECT_EQ(s.Pets().pet1State.marker, 0xFFFFFFFFu);
  EXPECT_EQ(s.Pets().pet1State.words[0], 1u);
  EXPECT_EQ(s.Pets().pet1State.words[2], 3u);
}

TEST_F(PocketMessagesTest, ASummonedPetSlotOutsidePocketFiveCountsAsNone) {
  StateMessage m(100, 23088);
  // Pocket 5 ends at slot 71. A slot of 72 must not be used as an index, so it is stored as -1 and
  // no summoned item is set.
  m.I32(12 + 4 * 10, 9210001).I32(1524, 72);
  state_->SetCharacterItems(m.data(), m.size());
  EXPECT_EQ(state_->Pets().pet1State.value2, -1);
  EXPECT_EQ(state_->Pets().pet1State.summonedItemId, 0);
}

TEST_F(PocketMessagesTest, AFullPocketShowsItsTipOnlyUpToLevelTwenty) {
  for (const auto& [level, tip] : {std::pair<uint8_t, int32_t>{20, 6}, {21, -1}}) {
    // Reset before every message, so -1 afterwards means that no hint was asked for.
    hints_.last_hint = -1;
    state_->Character().level = level;
    StateMessage m(103, 6348);
    // Full means all 72 slots and not just the usable ones; with 71 filled, as below, the tip
    // stays away.
    for (size_t i = 0; i < 72; ++i) m.I32(12 + 4 * i, 8510001);
    state_->SetPocket2(m.data(), m.size());
    EXPECT_EQ(hints_.last_hint, tip) << int(level);
  }
  // One empty slot: no tip.
  hints_.last_hint = -1;
  state_->Character().level = 1;
  StateMessage m(103, 6348);
  for (size_t i = 0; i < 71; ++i) m.I32(12 + 4 * i, 8510001);
  state_->SetPocket2(m.data(), m.size());
  EXPECT_EQ(hints_.last_hint, -1);
}

TEST_F(PocketMessagesTest, PocketThreeLoadsAmmunitionWhenNoStackIsSelected) {
  MyInfoState& s = *state_;
  s.Pockets().equipment[0] = test::StateItem(8045000);
  StateMessage m(104, 1528);
  // Byte 1093 is the selected ammunition slot. 255 reads as -1, none selected, and that makes the
  // state look for a stack to load.
  m.I32(12 + 4 * 50, 8880011).U16(300 + 2 * 50, 100).U8(1092, 3).U8(1093, 255);
  s.SetPocket3(m.data(), m.size());
  EXPECT_EQ(ItemStackCount(s.Pockets().pockets[2][50]), 100);
  // Sending the request does not select the stack; the slot stays -1 until a message from the
  // server names it.
  EXPECT_EQ(s.Pockets().ammoSlot, -1);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(GetLe16(sent_[0].data() + 2), 109);
  // Byte 13 of the request carries the slot where the ammunition was found.
  EXPECT_EQ(sent_[0][13], 50);
  sent_.clear();
  m.U8(1093, 50);
  s.SetPocket3(m.data(), m.size());
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(s.Pockets().ammoSlot, 50);
}

TEST_F(PocketMessagesTest, PocketFiveFillsEachSlotByItsBands) {
  MyInfoState& s = *state_;
  // A stale record outside every band loses its counts.
  s.Pockets().pockets[4][3] = test::StateItem(1234, 9, 1);
  s.Pockets().pockets[4][3].ValueA = 8;
  StateMessage m(106, 5052);
  // Writes the same set of values for a slot whatever its id, so the differences between the
  // records below come from the id bands alone.
  const auto slot = [&](size_t i, int32_t id) {
    m.I32(12 + 4 * i, id).U8(1740 + i, 6).U32(1812 + 4 * i, 21).U32(2100 + 4 * i, 22);
    m.U32(2388 + 4 * i, 23).U32(2676 + 4 * i, 24).U16(2964 + 2 * i, 12).U32(3108 + 4 * i, 25);
    m.U8(3396 + i, 1);
  };
  slot(0, 7830031);
  slot(1, 7849011);
  slot(2, 9210005);
  slot(3, 1234);
  // The text fills its field of 20 bytes completely; when stored, the last byte gives way to the
  // NUL, so 19 letters remain.
  m.Text(300 + 20 * 2, "ABCDEFGHIJKLMNOPQRST");  // 20 bytes, no terminator
  m.U32(3900 + 4 * 2, 77);
  s.SetPocket5(m.data(), m.size());

  const ItemData& a = s.Pockets().pockets[4][0];  // own first step, then the band's second step
  // The same message byte goes to different places by band: the 6 from the array at 1740 is at
  // record byte 74 here and at 108 in the next record.
  EXPECT_EQ(Byte(a, 74), 6);
  EXPECT_EQ(Word(a, 80), 22u);
  EXPECT_EQ(ItemStackCount(a), 12);
  EXPECT_EQ(a.ValueA, 25);
  EXPECT_EQ(Word(a, 48), 24u);
  const ItemData& b = s.Pockets().pockets[4][1];  // the band first, then its own second step
  EXPECT_EQ(b.ValueA, 25);
  EXPECT_EQ(Byte(b, 108), 6);
  EXPECT_EQ(Word(b, 124), 23u);
  const ItemData& pet = s.Pockets().pockets[4][2];
  // A pet always counts as one, although the message sent 12 for this slot.
  EXPECT_EQ(ItemStackCount(pet), 1);
  EXPECT_EQ(Word(pet, 112), 21u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&pet) + 54), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(s.Pockets().pocket5Extra[2][0], 77u);
  const ItemData& other = s.Pockets().pockets[4][3];
  // Neither the old count 9 nor the sent 12 remains, because an id outside the bands has its
  // counts set to 0.
  EXPECT_EQ(ItemStackCount(other), 0);
  EXPECT_EQ(other.ValueA, 0);
  EXPECT_EQ(ItemLockByte(other), 0);
}

TEST_F(PocketMessagesTest, PocketFourKeepsTheGmFlagAndGivesUpAnEmptiedAvatarItem) {
  MyInfoState& s = *state_;
  struct Case {
    int32_t account;
    uint8_t lock;
    uint8_t flag;
  };
  // Of these, just account level 2 with an unlocked item sets the flag. Levels 4 and 0 do not, and
  // in the last case the item is locked.
  for (const Case& c : {Case{2, 0, 1}, Case{4, 0, 0}, Case{0, 0, 0}, Case{1, 1, 0}}) {
    AccountLevel = c.account;
    StateMessage m(105, 1236);
    m.I32(12 + 4 * 9, 8950606).U8(444 + 9, c.lock);
    s.SetPocket4(m.data(), m.size());
    EXPECT_EQ(s.Pockets().gmItemFlag, c.flag) << c.account << " " << int(c.lock);
  }
  AccountLevel = 0;
  EXPECT_TRUE(sent_.empty());

  // The worn avatar item is remembered by id and slot; as long as the next message still lists it
  // there, nothing happens.
  s.Pockets().cashAvatarItemId = 9411001;
  s.Pockets().cashAvatarSlot = 3;
  StateMessage kept(105, 1236);
  kept.I32(12 + 4 * 3, 9411001);
  s.SetPocket4(kept.data(), kept.size());
  EXPECT_TRUE(sent_.empty());
  // The temporary message lives until the call has returned, so its data pointer is valid
  // throughout.
  s.SetPocket4(StateMessage(105, 1236).data(), 1236);
  EXPECT_EQ(s.Pockets().cashAvatarItemId, -1);
  // 255 marks the slot as none, together with the item id -1, and one message of type 543 reports
  // it.
  EXPECT_EQ(s.Pockets().cashAvatarSlot, 255);
  ASSERT_EQ(sent_.size(), 1u);
  ASSERT_EQ(sent_[0].size(), 44u);
  EXPECT_EQ(GetLe16(sent_[0].data() + 2), 543);
  EXPECT_EQ(GetLe32(sent_[0].data() + 8), 0u);
  EXPECT_EQ(GetLe16(sent_[0].data() + 42), 0xFFFF);
  EXPECT_EQ(sent_[0][12], 0);
}

TEST_F(PocketMessagesTest, PocketFourRefreshesTheAutoHuntTicketTimeOnlyOnceLoaded) {
  test::AutoHuntPortFake hunt;
  StateMessage m(105, 1236);
  m.I32(12 + 4 * 2, 8950613);
  state_->SetPocket4(m.data(), m.size());
  EXPECT_EQ(hunt.ticketUpdates, 1);
  // A second state without a stage entry; the update count must stay at 1.
  MyInfoState before;
  before.SetPocket4(m.data(), m.size());
  EXPECT_EQ(hunt.ticketUpdates, 1) << "nothing happens before the stage enter";
}

// A pocket-4 message that changes the series look step tells the peers and the relay at once
// with a move message carrying the new step; an unchanged step, or a player whose step is not
// set (below 0), sends nothing.
TEST_F(PocketMessagesTest, PocketFourTellsThePeersOfAChangedSeriesLookStep) {
  jProject scene;
  jSprite sprite;
  const std::unique_ptr<jMotionSet> motions = test::MakeUniformMotionSet(2);
  // The setter finds the local player through this global scene, so it is installed before the
  // player is created.
  g_pProject = &scene;
  jObject_MyPlayer* player =
      scene.CreateMyPlayer(&sprite, motions.get(), 1, 0, 140.0, 400.0, 1, 1, 1.0f);
  ASSERT_NE(player, nullptr);
  player->moveSpeed = 2.5f;
  test::PlayerReportSinkFake sink(*player);
  struct Case {
    int32_t playerStep;
    int32_t item;      // the pocket-4 item; 8950505 is series step 5
    int32_t sentStep;  // -1: nothing is sent
  };
  // Step 3 against item step 5 sends 5, an equal step is quiet, and an empty pocket means step 0,
  // which is also a change from 3.
  const Case cases[] = {{3, 8950505, 5}, {5, 8950505, -1}, {-1, 8950505, -1}, {3, 0, 0}};
  for (const Case& c : cases) {
    sink.sent.clear();
    player->m_combat.seriesStep = c.playerStep;
    StateMessage m(105, 1236);
    m.I32(12 + 4 * 2, c.item);
    state_->SetPocket4(m.data(), m.size());
    if (c.sentStep < 0) {
      EXPECT_TRUE(sink.sent.empty()) << c.playerStep << " " << c.item;
      continue;
    }
    // One report of each kind goes out, 'b' before 'r', both of type 39; the bytes checked below
    // are those of the second.
    ASSERT_EQ(sink.Types(), (std::vector<std::pair<char, uint16_t>>{{'b', 39}, {'r', 39}}))
        << c.playerStep << " " << c.item;
    const std::vector<uint8_t>& move = sink.sent[1].bytes;
    ASSERT_EQ(move.size(), 48u);
    EXPECT_EQ(GetLe32(move.data() + 40), static_cast<uint32_t>(c.sentStep));
    float x = 0, y = 0, speed = 0;
    // Copied with memcpy because the floats lie in a plain byte buffer.
    std::memcpy(&x, move.data() + 16, 4);
    std::memcpy(&y, move.data() + 20, 4);
    std::memcpy(&speed, move.data() + 24, 4);
    EXPECT_FLOAT_EQ(x, 140.0f);
    EXPECT_FLOAT_EQ(y, 400.0f);
    EXPECT_FLOAT_EQ(speed, 2.5f);
    EXPECT_EQ(move[28], 1) << "facing right";
    EXPECT_EQ(player->m_combat.seriesStep, c.playerStep) << "the step itself is the echo's";
  }
  // With the scene gone there is no player to compare steps with, so the setter has to cope with a
  // null scene.
  g_pProject = nullptr;
  sink.sent.clear();
  state_->SetPocket4(StateMessage(105, 1236).data(), 1236);
  EXPECT_TRUE(sink.sent.empty()) << "no local player, nothing to tell";
  ResetWorldState();
  ResetObjectsState();
}

// Only another member's entry on a used-up pocket-3 slot loses its item.
TEST_F(PocketMessagesTest, PocketThreeTakesAUsedUpSlotFromAnotherMembersPartyEntry) {
  // The own id and the party list are global; both are put back at the end.
  const int32_t ownId = MyCharacterId;
  MyCharacterId = 500;
  auto& list = GetPartyState().PartyMemberList;
  struct Case {
    int32_t character, pocket, slot;
    bool cleared;
  };
  const Case cases[] = {{700, 3, 4, true},   // used up
                        {500, 3, 4, false},  // the own entry
                        {701, 2, 4, false},  // another pocket
                        {702, 3, 5, false},  // slot 5 still holds its stack
                        {703, 3, 6, true}};  // an empty slot
  for (size_t k = 0; k < std::size(cases); ++k)
    list[k] = PartyMemberRecord{.characterId = cases[k].character,
                                .itemSlot = cases[k].slot,
                                .itemPocket = cases[k].pocket};
  StateMessage m(104, 1528);
  // Slot 4 keeps its id with a count of 0, slot 5 has two items left, and slot 6 is not in the
  // message at all, so it is empty.
  m.I32(12 + 4 * 4, 8843002).U16(300 + 2 * 4, 0).I32(12 + 4 * 5, 8843002).U16(300 + 2 * 5, 2);
  m.U8(1093, 4);
  state_->SetPocket3(m.data(), m.size());
  for (size_t k = 0; k < std::size(cases); ++k) {
    // Slot and pocket are both set to -1, or both stay; the entry itself keeps its place in the
    // list.
    EXPECT_EQ(list[k].itemSlot, cases[k].cleared ? -1 : cases[k].slot) << k;
    EXPECT_EQ(list[k].itemPocket, cases[k].cleared ? -1 : cases[k].pocket) << k;
  }
  list = {};
  MyCharacterId = ownId;
}

TEST_F(PocketMessagesTest, Item8846066OpensTheInventoryOnItsPocketThreeTab) {
  CGUIDialog inventory;
  inventory.id = kInventoryDialogId;
  CGUIRadioButton* tab = nullptr;
  ASSERT_TRUE(inventory.AddRadioButton(kInventoryPocket3Tab, 1, 0, 0, nullptr, 0, 1, 0, &tab));
  // The manager stores a pointer to this local dialog, which is why the list is emptied before the
  // test returns.
  GUIManager.dialogList.Add(&inventory);
  StateMessage m(104, 1528);
  m.I32(12 + 4 * 5, 8846066).U8(1093, 5);
  state_->SetPocket3(m.data(), m.size());
  EXPECT_EQ(inventory.visible, 1);
  EXPECT_EQ(tab->checked, 1);
  GUIManager.dialogList.RemoveAll();
}

TEST_F(PocketMessagesTest, NothingIsCopiedBeforeTheStageEnter) {
  // The fixture's own state has entered a stage already, so the test needs a separate one that has
  // not.
  MyInfoState fresh;
  StateMessage m(102, 6636);
  m.I32(12, 7010001);
  fresh.SetPocket1(m.data(), m.size());
  EXPECT_EQ(+fresh.Pockets().pockets[0][0].itemId, 0);
  StateMessage items(100, 23088);
  items.I32(1636, 7010001);
  fresh.SetCharacterItems(items.data(), items.size());
  EXPECT_EQ(+fresh.Pockets().pockets[0][0].itemId, 0);
}

}  // namespace
}  // namespace vaelmoor
