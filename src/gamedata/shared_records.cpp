/*
 * Defines the shared records and puts them into their empty state. One static object runs the
 * initialisers before main, and owners can call the same operations later to forget what a record
 * holds. Identifiers get all bits set, while counts and texts become zero.
 */
#include "gamedata/shared_records.h"

#include <cstring>

namespace vaelmoor {

void ResetItemRef(ItemRef& ref) {
  ref.Clear();
}

void SlotRef::Reset() {
  id = 0xFFFFFFFFu;
  first = 0xFFFF;
  second = 0xFFFF;
}

void ChatEntry::Init() {
  // The zero fill has to come first, or it would wipe the -1 identifiers.
  std::memset(this, 0, sizeof(*this));
  id = -1;
  tail[0] = -1;
  tail[1] = -1;
}

void ChatEntrySet::Init() {
  for (ChatEntry& member : members) member.Init();
  for (ChatExtraEntry& extra : extras) {
    std::memset(&extra, 0, sizeof(extra));
    extra.id = -1;
    std::memset(extra.marks, 0xFF, sizeof(extra.marks));
  }
  trailing[0] = 0;
  trailing[1] = 0;
}

void InitFieldMsg256(FieldMsg256Buffer& msg) {
  InitFieldLayout(SharedRecordMsg256::kLayout, msg.bytes);
}

void InitQuestTable(QuestTableData& table) {
  table.count = 0;
  table.entries.Clear();
}

void InitPickupList(PickupListData& list) {
  list.count = 0;
  list.entries.Clear();
}

void InitThreeSlotTexts(ThreeSlotTextRecord& record) {
  std::memset(&record, 0, sizeof(record));
  for (ThreeSlotEntry& entry : record.entries) {
    entry.ids[0] = 0xFFFF;
    entry.ids[1] = 0xFFFF;
  }
}

FieldMsg256Buffer FieldMsg256;
ChatEntrySet MemberList;
QuestTableData QuestTable;
PickupListData PickupList;
ThreeSlotTextRecord ThreeSlotTexts;
CounterBlock SharedCounters;
SlotRef StageSlotRef;

namespace {

// Runs once before main, after the zero-initialised globals above exist.
struct SharedRecordsInit {
  // Static initialisers in other source files have no fixed order relative to this one, so they
  // must not rely on these states.
  SharedRecordsInit() {
    InitFieldMsg256(FieldMsg256);
    MemberList.Init();
    InitQuestTable(QuestTable);
    InitPickupList(PickupList);
    InitThreeSlotTexts(ThreeSlotTexts);
    std::memset(&SharedCounters, 0, sizeof(SharedCounters));
    StageSlotRef.Reset();
  }
} shared_records_init;

}  // namespace

}  // namespace vaelmoor
