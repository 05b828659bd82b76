// The pocket contents messages (102-106) and the character items message (100).
#include <algorithm>
#include <cstring>

#include "core/app_globals.h"
#include "core/id_bands.h"
#include "device/auto_hunt_port.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/own_state_stage_port.h"
#include "gamedata/shared_lookups.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "objects/my_player_object.h"
#include "state/item_arrays.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_quest_script_port.h"
#include "state/party_state.h"
#include "state/stage_hint_port.h"
#include "state/state_message_bytes.h"
#include "state/state_sends.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kHelpTipFrames = 1200;

// Touches every slot, also the empty ones, so a count of 1 doesn't prove that a slot holds an
// item. The item id tells that.
void SetStacksToOne(std::array<ItemData, kPocketSlots>& pocket) {
  for (ItemData& item : pocket) SetItemStackCount(item, 1);
}

// Help tip `tip` while a beginner's pocket has no empty slot.
void PocketFullTip(const std::array<ItemData, kPocketSlots>& pocket, uint8_t level, int32_t tip) {
  // Level 20 still gets the tip. One slot with id 0 is enough to hold it back.
  if (level > 20) return;
  for (const ItemData& item : pocket)
    if (item.itemId == 0) return;
  GetStageHintPort().ShowHint(tip, kHelpTipFrames);
}

// The progress list is filled each time. The NPC states are refreshed only when asked, and before
// the list.
void RefreshQuests(bool npcs) {
  OwnQuestScriptPort& quests = GetOwnQuestScriptPort();
  if (npcs) quests.RefreshNpcQuestStates(false);
  quests.FillQuestProgressList();
}

// Pocket 5's arrays in a message, and the bands of the second step (message 100 narrows them
// and zeroes nothing).
struct Pocket5Layout {
  // Offsets of arrays with one element per slot: 20 bytes for name, 1 for a and lock, 2 for word52
  // and count, 4 for the others. `extra` is three arrays of 4-byte elements, 288 bytes apart.
  size_t id, name, a, b, c, d, e, values, word52, count, f, lock, extra, word172;
  // Bands for the second step of CopyPocket5 only. The first step has its own fixed ones.
  int32_t petLow, petHigh, itemLow, itemHigh;
  // Whether an item outside the bands of a step gets its counts cleared.
  bool zeroOthers;
};

// The arrays cover 72 slots: ids from 12 to 300, names from 300 to 1740. The last one ends at 4764
// + 288 = 5052, the size SetPocket5 asks for.
constexpr Pocket5Layout kPocket5Message{12,      300,     1740,    1812,    2100, 2388, 2676,
                                        3468,    3756,    2964,    3108,    3396, 3900, 4764,
                                        9210000, 9299999, 7810000, 7909999, true};
constexpr Pocket5Layout kPocket5Items{13012,   13300,   14740,   14812,   15100, 15388, 15676,
                                      15964,   16252,   16396,   16540,   16828, 16900, 22408,
                                      9230000, 9239999, 7841000, 7909999, false};

// The pet name up to its NUL, at most 19 bytes and the terminator.
void PutPetName(ItemData& item, const uint8_t* from) {
  // The buffer starts as zeros and all 20 bytes are written, so the name is terminated and nothing
  // of a longer old name stays behind it.
  uint8_t name[20] = {};
  std::memcpy(name, from, strnlen(reinterpret_cast<const char*>(from), 19));
  PutRecordBytes(item, 54, name, 20);
}

void ClearCounts(ItemData& item) {
  SetItemStackCount(item, 0);
  PutRecordU32(item, 44, 0);
  PutRecordBytes(item, 38, reinterpret_cast<const uint8_t*>("\0"), 1);
}

// Both steps of the pocket-5 banding; the first step's bands are the same in both messages.
void CopyPocket5(MyInfoState& s, const uint8_t* m, const Pocket5Layout& l) {
  // Pockets are numbered from 1 in messages and method names but from 0 in the array, so pocket 5
  // is element 4.
  auto& pocket = s.Pockets().pockets[4];
  for (size_t i = 0; i < static_cast<size_t>(kPocketSlots); ++i) {
    ItemData& item = pocket[i];
    const int32_t id = MsgI32(m, l.id + 4 * i);
    item.itemId = id;
    const uint8_t a = m[l.a + i];
    const uint8_t* b = m + l.b + 4 * i;
    const uint8_t* c = m + l.c + 4 * i;
    const uint8_t* d = m + l.d + 4 * i;
    const uint8_t* e = m + l.e + 4 * i;
    const uint8_t* f = m + l.f + 4 * i;
    const uint8_t* lock = m + l.lock + i;
    const auto count = static_cast<int16_t>(MsgU16(m, l.count + 2 * i));
    const uint8_t* name = m + l.name + 20 * i;
    auto band_fields = [&] {
      // The fields shared by the non-pet items of both steps: the count, then record bytes 44, 38
      // and 48.
      SetItemStackCount(item, count);
      PutRecordBytes(item, 44, f, 4);
      PutRecordBytes(item, 38, lock, 1);
      PutRecordBytes(item, 48, e, 4);
    };
    // First step. This id is tested before the wide 7810000 band, which would otherwise take it
    // and leave bytes 74, 80 and 84 unwritten.
    if (id == 7830031) {
      SetItemStackCount(item, count);
      PutRecordBytes(item, 74, &a, 1);
      PutRecordBytes(item, 80, c, 4);
      PutRecordBytes(item, 84, d, 4);
    } else if (InOpenBand(id, 9210000, 9299999)) {
      PutPetName(item, name);
      // A pet counts as one item, whatever the message's count array says.
      SetItemStackCount(item, 1);
      PutRecordBytes(item, 74, &a, 1);
      PutRecordBytes(item, 76, b, 4);
      PutRecordBytes(item, 80, c, 4);
      PutRecordBytes(item, 84, d, 4);
      PutRecordBytes(item, 38, lock, 1);
      PutRecordBytes(item, 48, e, 4);
    } else if (InOpenBand(id, 7810000, 7909999)) {
      band_fields();
    } else if (l.zeroOthers) {
      ClearCounts(item);
    }
    // Second step, run for the same item after the first, so one id can be written twice. Id
    // 9235000 gets bytes 74 to 84 above and 108 to 124 here. Id 9215000 gets the second set from
    // the pocket message but not from message 100, whose pet band is narrower.
    if (id == 7849011) {
      SetItemStackCount(item, count);
      PutRecordBytes(item, 108, &a, 1);
      PutRecordBytes(item, 120, c, 4);
      PutRecordBytes(item, 124, d, 4);
    } else if (InOpenBand(id, l.petLow, l.petHigh)) {
      PutPetName(item, name);
      SetItemStackCount(item, 1);
      PutRecordBytes(item, 108, &a, 1);
      PutRecordBytes(item, 112, b, 4);
      PutRecordBytes(item, 120, c, 4);
      PutRecordBytes(item, 124, d, 4);
      PutRecordBytes(item, 38, lock, 1);
      PutRecordBytes(item, 48, e, 4);
    } else if (InOpenBand(id, l.itemLow, l.itemHigh)) {
      band_fields();
    } else if (l.zeroOthers) {
      ClearCounts(item);
    }
    // From here on the fields are copied for every slot, whatever its id.
    s.Pets().pet1State.pocket5Values[i] = MsgU32(m, l.values + 4 * i);
    PutRecordBytes(item, 52, m + l.word52 + 2 * i, 2);
    for (size_t w = 0; w < 3; ++w)
      s.Pockets().pocket5Extra[i][w] = MsgU32(m, l.extra + 288 * w + 4 * i);
    PutRecordBytes(item, 172, m + l.word172 + 4 * i, 4);
  }
}

}  // namespace

void MyInfoState::SetPocket1(const uint8_t* m, size_t size) {
  // The size is the end of the last array, 6348 + 72 * 4 = 6636. A shorter message is ignored
  // whole, so no array is read past its end.
  if (loaded == 0 || m == nullptr || size < 6636) return;
  auto& pocket = Pockets().pockets[0];
  // Each triple is the array's message offset, its bytes per slot and the place in the item
  // record. {300, 1, 4} takes 72 bytes from 300, and the next array starts at 372.
  CopyItemArrays(pocket, m,
                 {{12, 4, 0},
                  {300, 1, 4},
                  {372, 10, 5},
                  {1092, 2, 36},
                  {1236, 1, 38},
                  {1308, 4, 48},
                  {1596, 2, 52},
                  {1740, 20, 15},
                  {3180, 4, 128},
                  {3468, 4, 132},
                  {3756, 4, 136},
                  {4044, 4, 140},
                  {4332, 4, 144},
                  {4620, 20, 152},
                  {6060, 4, 172},
                  {6348, 4, 176}});
  // Has to follow the copy, since it settles the stack count of the records just filled.
  SetStacksToOne(pocket);
  for (const ItemData& item : pocket)
    if (item.itemId == 7991011 || item.itemId == 7992011)
      GetOwnStateStagePort().UpdateQuestTracker();
  PocketFullTip(pocket, Character().level, 5);
  RefreshQuests(true);
}

void MyInfoState::SetPocket2(const uint8_t* m, size_t size) {
  // 6060 + 72 * 4 = 6348, the end of the last array.
  if (loaded == 0 || m == nullptr || size < 6348) return;
  auto& pocket = Pockets().pockets[1];
  CopyItemArrays(pocket, m,
                 {{12, 4, 0},
                  {300, 1, 4},
                  {372, 10, 5},
                  {1092, 2, 36},
                  {1236, 1, 38},
                  {1308, 2, 52},
                  {1452, 20, 15},
                  {2892, 4, 48},
                  {3180, 4, 128},
                  {3468, 4, 132},
                  {3756, 4, 136},
                  {4044, 4, 140},
                  {4332, 4, 144},
                  {4620, 20, 152},
                  {6060, 4, 172}});
  SetStacksToOne(pocket);
  PocketFullTip(pocket, Character().level, 6);
  // The NPC quest states are refreshed only on a listed map, while the progress list is filled in
  // either case.
  RefreshQuests(IsListedMap());
}

void MyInfoState::SetPocket3(const uint8_t* m, size_t size) {
  // 1240 + 72 * 4 = 1528, the end of the last array.
  if (loaded == 0 || m == nullptr || size < 1528) return;
  auto& pocket = Pockets().pockets[2];
  CopyItemArrays(pocket, m,
                 {{12, 4, 0},
                  {300, 2, 40},
                  {444, 4, 44},
                  {732, 1, 38},
                  {804, 4, 48},
                  {1094, 2, 52},
                  {1240, 4, 172}});
  for (int32_t i = 0; i < static_cast<int32_t>(pocket.size()); ++i) {
    // Another member's party entry gives up a used-up pocket-3 slot it points at.
    if (ItemStackCount(pocket[static_cast<size_t>(i)]) <= 0)
      for (PartyMemberRecord& member : GetPartyState().PartyMemberList)
        if (member.characterId != MyCharacterId && member.itemPocket == 3 && member.itemSlot == i) {
          member.itemPocket = -1;
          member.itemSlot = -1;
        }
    // Runs for each slot, used up or not, after the whole pocket has been copied.
    RefillQuickSlots(i);
  }
  // Item 8846066 opens the inventory on its pocket-3 tab.
  for (const ItemData& item : pocket) {
    if (item.itemId != 8846066) continue;
    CGUIDialog* inventory = FindDialog(kInventoryDialogId);
    // A window that is already open keeps the tab the player is on.
    if (inventory == nullptr || inventory->visible != 0) continue;
    inventory->SetVisible(1);
    if (CGUIRadioButton* tab = inventory->GetRadioButton(kInventoryPocket3Tab))
      tab->SetChecked(1, 1, 0);
  }
  // These two bytes lie between the arrays: the one before ends at 804 + 288 = 1092 and the next
  // begins at 1094.
  Pockets().ammoPocket = m[1092];
  Pockets().ammoSlot = MsgI8(m, 1093);
  // A slot byte of 0xFF reads as -1, no ammunition chosen. The choice is made after the copy, when
  // the pocket's new contents are in place.
  if (Pockets().ammoSlot == -1) AutoLoadAmmunition();
  PocketFullTip(pocket, Character().level, 7);
  // A resolved swap leaves the quests and the request flag as they are.
  if (ResolvePendingSwap()) return;
  RefreshQuests(true);
  SetItemRequestFlag(0);
}

void MyInfoState::SetPocket4(const uint8_t* m, size_t size) {
  // 948 + 72 * 4 = 1236, the end of the last array.
  if (loaded == 0 || m == nullptr || size < 1236) return;
  auto& pocket = Pockets().pockets[3];
  CopyItemArrays(
      pocket, m,
      {{12, 4, 0}, {300, 2, 40}, {444, 1, 38}, {516, 4, 48}, {804, 2, 52}, {948, 4, 172}});
  PocketFullTip(pocket, Character().level, 8);
  // A series item that came or went changes the look step: the others are told at once.
  if (jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr) {
    const int32_t step = GetSeriesItemStep();
    // A report goes out only when both steps are valid and differ. A negative step on either side
    // sends nothing.
    if (player->m_combat.seriesStep >= 0 && step >= 0 && step != player->m_combat.seriesStep)
      player->SendLookStepReport(step);
  }
  // The cash shop's avatar item whose slot was emptied is given up.
  if (Pockets().cashAvatarItemId > 0) {
    // ItemAt takes the pocket number, so 4 here is pockets[3] above. It must run after the copy to
    // see the emptied slot.
    const ItemData* worn = ItemAt(4, Pockets().cashAvatarSlot);
    if (worn == nullptr || worn->itemId <= 0) {
      // With the id at -1 the next pocket-4 message skips this block, so the release is sent once.
      Pockets().cashAvatarItemId = -1;
      Pockets().cashAvatarSlot = 255;
      const FieldMsg543 release = BuildFieldMsg543({}, kNoNoticeId);
      SendStateMessage(release.data(), FieldMsg543::kSize);
    }
  }
  // Read once, so both limits are tested against the same value.
  const int32_t account = AccountLevel.load();
  // Cleared first, so the flag falls when the item has gone, is locked or the account level is
  // outside 1 to 3.
  Pockets().gmItemFlag = 0;
  if (account >= 1 && account <= 3)
    for (const ItemData& item : pocket)
      if (item.itemId == 8950606 && ItemLockByte(item) == 0) Pockets().gmItemFlag = 1;
  RefreshQuests(true);
  // The auto-hunt window's ticket time follows the ticket in pocket 4.
  GetAutoHuntPort().UpdateTicketTime();
}

void MyInfoState::SetPocket5(const uint8_t* m, size_t size) {
  // 4764 + 72 * 4 = 5052, the end of the last array.
  if (loaded == 0 || m == nullptr || size < 5052) return;
  CopyPocket5(*this, m, kPocket5Message);
  // Comes after the whole pocket is copied, so each slot is refilled from the new contents.
  for (int32_t i = 0; i < kPocketSlots; ++i) RefillPetFoodSlot(i);
  RefreshQuests(true);
}

void MyInfoState::SetCharacterItems(const uint8_t* m, size_t size) {
  // The last array, pocket 1's at 22800, ends at 22800 + 72 * 4 = 23088.
  if (loaded == 0 || m == nullptr || size < 23088) return;
  // Emptied before the equipment goes through AddWeightedCount below, so the values of an earlier
  // message 100 don't remain.
  Combat().kindValues.fill(0);
  Combat().weightedCounters.fill(0);
  // The summoned pet's slot; one outside pocket 5 counts as none, so its id is never read
  // beyond the message's pocket-5 array.
  Pets().pet1State.value2 = MsgI32(m, 1524);
  if (Pets().pet1State.value2 >= kPocketSlots) Pets().pet1State.value2 = -1;
  CGUIDialog* pets = FindDialog(kPetDialogId);
  CGUISlot* pet_slot = pets != nullptr ? pets->GetSlot(kPetItemSlot) : nullptr;
  // Equipment has 25 slots: the ids run from 12 to 12 + 25 * 4 = 112, where the next array starts.
  // The record places are the same as in the pockets.
  CopyItemArrays(Pockets().equipment, m,
                 {{12, 4, 0},
                  {112, 1, 4},
                  {137, 10, 5},
                  {388, 2, 36},
                  {488, 20, 15},
                  {438, 2, 52},
                  {17776, 4, 128},
                  {17876, 4, 132},
                  {19128, 4, 136},
                  {19228, 4, 140},
                  {19328, 4, 144},
                  {988, 20, 152},
                  {21156, 4, 172},
                  {22700, 4, 176}});
  for (ItemData& item : Pockets().equipment) AddWeightedCount(item.itemId, item.HeadValues);
  // Single words for chosen equipment slots, given as slot and message offset. Slots not listed
  // here have no such word in the message.
  CopySlotWords(Pockets().equipment, m,
                {{0, 1592},
                 {11, 1600},
                 {4, 1604},
                 {6, 1608},
                 {12, 1612},
                 {18, 1616},
                 {2, 1620},
                 {3, 1624},
                 {14, 1628},
                 {1, 1632},
                 {20, 22696}});
  for (size_t e = 0; e < static_cast<size_t>(kEquipmentSlots); ++e) {
    ItemData& item = Pockets().equipment[e];
    // Equipment slot 15 feeds pet2State. With the slot empty, the old values stay.
    if (e == 15 && item.itemId > 0) {
      StorePetName(Pets().pet2State.name, m, 1552, 20);
      // A name that begins with a space is stored as a single space.
      if (m[1552] == ' ') StoreWide(Pets().pet2State.name, u" ");
      Pets().pet2State.level = m[1572];
      // The level is held between 1 and 10: 0 becomes 1 and 37 becomes 10.
      Pets().pet2State.level = std::clamp<uint8_t>(Pets().pet2State.level, 1, 10);
      Pets().pet2State.value = MsgI32(m, 1576);
      Pets().pet2State.fullness = MsgI32(m, 1580);
      Pets().pet2State.word = MsgU32(m, 1584);
      PutRecordBytes(item, 48, m + 1588, 4);
    }
    if (e == 10) {
      // Three words are taken even when slot 10 is empty. The fourth, words[3], comes with the
      // item.
      for (size_t w = 0; w < 3; ++w) Pets().pet1State.words[w] = MsgU32(m, 1540 + 4 * w);
      if (item.itemId > 0) {
        StorePetName(Pets().pet1State.name, m, 1488, 20);
        if (m[1488] == ' ') StoreWide(Pets().pet1State.name, u" ");
        Pets().pet1State.level = std::clamp<uint8_t>(m[1508], 1, 10);
        Pets().pet1State.value = MsgI32(m, 1512);
        Pets().pet1State.fullness = MsgI32(m, 1516);
        Pets().pet1State.words[3] = MsgU32(m, 1520);
        Pets().pet1State.marker = MsgU32(m, 1528);
        Pets().pet1State.value3 = MsgI32(m, 1532);
        // The same four bytes go into value3 and into the item record.
        PutRecordBytes(item, 48, m + 1532, 4);
        const int32_t slot = Pets().pet1State.value2;
        // The id is read from the message because CopyPocket5 runs only further down, and pocket 5
        // still has its old contents here. A slot of 72 or more would read into the names that
        // follow the ids, which is why value2 was limited above.
        Pets().pet1State.summonedItemId =
            slot >= 0 ? MsgI32(m, kPocket5Items.id + 4 * static_cast<size_t>(slot)) : 0;
        if (slot >= 0 && Pets().pet1State.summonedItemId > 0)
          SetSlotContent(pet_slot, Pets().pet1State.summonedItemId, 11, slot);
      } else {
        // Marks that slot 10 holds no item. The name, level and the other values are not reset.
        Pets().pet1State.marker = 0xFFFFFFFFu;
      }
    }
    // Without a summoned pet the window's slot is given id 0.
    if (Pets().pet1State.value2 < 0) SetSlotContent(pet_slot, 0, 11, 0);
  }

  // The pocket's arrays lie in several parts of the message, some near 1636 and others from 17976
  // on, so the offsets don't follow each other as in SetPocket1. The record places are the same.
  CopyItemArrays(Pockets().pockets[0], m,
                 {{1636, 4, 0},
                  {1924, 1, 4},
                  {1996, 10, 5},
                  {2716, 2, 36},
                  {2860, 1, 38},
                  {2932, 4, 48},
                  {3220, 2, 52},
                  {3364, 20, 15},
                  {4804, 20, 152},
                  {17976, 4, 128},
                  {18264, 4, 132},
                  {19428, 4, 136},
                  {19716, 4, 140},
                  {20004, 4, 144},
                  {21256, 4, 172},
                  {22800, 4, 176}});
  SetStacksToOne(Pockets().pockets[0]);
  PocketFullTip(Pockets().pockets[0], Character().level, 5);
  // Same record places as in SetPocket2. The array for record byte 48 stands apart from its
  // neighbours, at 9124.
  CopyItemArrays(Pockets().pockets[1], m,
                 {{6244, 4, 0},
                  {6532, 1, 4},
                  {6604, 10, 5},
                  {7324, 2, 36},
                  {7468, 1, 38},
                  {9124, 4, 48},
                  {7540, 2, 52},
                  {7684, 20, 15},
                  {9412, 20, 152},
                  {18552, 4, 128},
                  {18840, 4, 132},
                  {20292, 4, 136},
                  {20580, 4, 140},
                  {20868, 4, 144},
                  {21544, 4, 172}});
  SetStacksToOne(Pockets().pockets[1]);
  PocketFullTip(Pockets().pockets[1], Character().level, 6);
  // Pockets 3 and 4 bring two-byte values for record place 40 and don't go through SetStacksToOne.
  CopyItemArrays(Pockets().pockets[2], m,
                 {{10852, 4, 0},
                  {11572, 1, 38},
                  {11140, 2, 40},
                  {11284, 4, 44},
                  {11788, 4, 48},
                  {11644, 2, 52},
                  {21832, 4, 172}});
  PocketFullTip(Pockets().pockets[2], Character().level, 7);
  CopyItemArrays(Pockets().pockets[3], m,
                 {{12076, 4, 0},
                  {12508, 1, 38},
                  {12364, 2, 40},
                  {12580, 4, 48},
                  {12868, 2, 52},
                  {22120, 4, 172}});
  PocketFullTip(Pockets().pockets[3], Character().level, 8);
  // Uses the message 100 layout: its second step has narrower bands, and an item outside them
  // keeps the counts it had.
  CopyPocket5(*this, m, kPocket5Items);

  // Two 32-bit halves, the low one first: low 0 and high 1 give 4294967296. The high half is
  // widened before the shift, since shifting a 32-bit value by 32 is undefined.
  Pockets().money = static_cast<int64_t>(static_cast<uint64_t>(MsgU32(m, 17764)) |
                                         (static_cast<uint64_t>(MsgU32(m, 17768)) << 32));
  // Here -1 is only stored. Ammunition is chosen automatically in SetPocket3.
  Pockets().ammoSlot = MsgI8(m, 17772);
  // Comes last, when the equipment and all five pockets have their new contents.
  RefreshQuests(IsListedMap());
}

}  // namespace vaelmoor
