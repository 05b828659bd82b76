/*
 * Routes received event window messages to the EventWindowsPort. Ids needing no logic of their own
 * are looked up in kRoutes, which says whether an object or an active league match must be present
 * and whether a fixed-size copy or the raw message is passed on. The other handlers pick values
 * out themselves, and some also close dialogs or update a control. Two values, RankValue822 and
 * LeagueValue1818, stay behind in shared variables.
 */
#include "field/event_window_messages.h"

#include <vector>

#include "field/event_windows_port.h"
#include "field/field_msg_layouts.h"
#include "field/field_msg_length.h"
#include "field/field_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/npc_dialog_ids.h"
#include "net/field_msg_header.h"
#include "platform/format.h"

namespace vaelmoor {

namespace {

// How an id is handed on: as its copy of `size` bytes, or (size 0) as the message itself, which
// must hold `needed` bytes; `object` is the pointer-reached object it waits for, if any.
struct EventRoute {
  uint16_t id;
  uint16_t size;
  uint16_t needed;
  // Decides whether object is looked at; when false, object means nothing.
  bool waits;
  EventObject object;
  bool league;  // only while the PvP-league match is active
};

// Filler for rows that wait for nothing. It equals kKbQuiz, so only a false waits tells such a row
// from one bound to the quiz object.
constexpr EventObject kNone = EventObject::kKbQuiz;

// Each row sets either size or needed, and the other is 0. 1836 goes on as received once 16 bytes
// are there, while 826 goes on as a 16-byte copy.
constexpr EventRoute kRoutes[] = {
    {826, 16, 0, true, EventObject::kKbQuiz, false},
    {828, 272, 0, true, EventObject::kKbQuiz, false},
    {830, 132, 0, true, EventObject::kKbQuiz, false},
    {831, 232, 0, true, EventObject::kKbQuiz, false},
    {845, 1680, 0, false, kNone, false},
    {913, 84, 0, false, kNone, false},
    {916, 40, 0, false, kNone, false},
    {931, 16, 0, false, kNone, false},
    {933, 16, 0, false, kNone, false},
    {934, 100, 0, false, kNone, false},
    {935, 64, 0, false, kNone, false},
    {937, 10572, 0, false, kNone, false},
    {938, 32, 0, false, kNone, false},
    {940, 16, 0, false, kNone, false},
    {953, 20, 0, false, kNone, false},
    {986, 16, 0, true, EventObject::kSeanceSummon, false},
    {1817, 16, 0, false, kNone, true},
    {1819, 16, 0, false, kNone, true},
    {1820, 212, 0, false, kNone, true},
    {1821, 24, 0, false, kNone, true},
    {1831, 0, 12, true, EventObject::kTraGr, false},
    {1833, 0, 12, true, EventObject::kTraGr, false},
    {1835, 0, 12, true, EventObject::kTraGr, false},
    {1836, 0, 16, true, EventObject::kTraGr, false},
    {1838, 0, 44, true, EventObject::kTraGr, false},
    {1839, 0, 16, true, EventObject::kTraGr, false},
    {1840, 0, 12, true, EventObject::kTraGr, false},
    {1844, 0, 12, true, EventObject::kAdRaidRanking, false},
    {1845, 0, 12, true, EventObject::kAdRaidRanking, false},
    {1849, 0, 32, true, EventObject::kRarodaLinkBuffInfo, false},
    {1855, 100, 0, true, EventObject::kAutoHunt, false},
    {1857, 16, 0, true, EventObject::kAutoHunt, false},
    {1859, 16, 0, true, EventObject::kAutoHunt, false},
    {1861, 16, 0, true, EventObject::kAutoHunt, false},
    {1863, 24, 0, true, EventObject::kAutoHunt, false},
    {1864, 24, 0, true, EventObject::kAutoHunt, false},
    {1866, 16, 0, true, EventObject::kAutoHunt, false},
    {1868, 16, 0, true, EventObject::kAutoHunt, false},
    {1869, 20, 0, true, EventObject::kAutoHunt, false},
};

const EventRoute* FindRoute(uint32_t id) {
  for (const EventRoute& r : kRoutes)
    if (r.id == id) return &r;
  return nullptr;
}

int32_t I32(const std::vector<uint8_t>& r, size_t at) {
  return static_cast<int32_t>(GetLe32(r.data() + at));
}

void HideIfVisible(uint32_t id) {
  if (CGUIDialog* d = FindDialog(id); d != nullptr && d->visible != 0) d->SetVisible(0);
}

// The static of this id in any dialog of the dialog or HUD list, or null.
CGUIStatic* StaticAnywhere(uint32_t control) {
  // The dialog list is searched before the HUD list, and the first match wins.
  for (GrowableArray<CGUIDialog*>* list : {&GUIManager.dialogList, &GUIManager.hudList})
    for (int32_t i = 0; i < list->GetSize(); ++i)
      if (CGUIDialog* d = list->GetAt(i); d != nullptr)
        if (CGUIStatic* s = d->GetStatic(control)) return s;
  return nullptr;
}

}  // namespace

void OnEventWindowHandOff(uint32_t id, const uint8_t* message, size_t available) {
  const EventRoute* route = FindRoute(id);
  if (route == nullptr) return;
  EventWindowsPort& events = GetEventWindowsPort();
  // An object reached through a pointer that is not there yet takes nothing.
  if (route->waits && !events.EventObjectExists(route->object)) return;
  if (route->league && !events.PvpLeagueMatchActive()) return;
  // The port gets the received buffer itself with its full length, which may exceed needed; a
  // message that is too short is dropped.
  if (route->size == 0) {
    if (LongEnough(id, available, route->needed))
      events.OnEventWindowMessage(id, message, available);
    return;
  }
  const auto r = LocalFieldRecord(static_cast<uint16_t>(id), route->size, message, available);
  events.OnEventWindowMessage(id, r.data(), r.size());
}

void OnInfinityDungeonState(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(818, 36, message, available);
  EventWindowsPort& events = GetEventWindowsPort();
  events.SetInfinityDungeonState(I32(r, 12));
  // Every state is stored, but only state 4 also passes the record on.
  if (I32(r, 12) == 4) events.OnEventWindowMessage(818, r.data(), r.size());
}

void OnInfinityDungeonValues(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(819, 32, message, available);
  EventWindowsPort& events = GetEventWindowsPort();
  int32_t which = 0;
  // The offsets are not in ascending order: index 2 takes the word at 24 and index 3 the one at
  // 20. Sorting them would swap these two values.
  for (const size_t at : {12u, 16u, 24u, 20u, 28u})
    events.SetInfinityDungeonValue(which++, I32(r, at));
}

void OnInfinityDungeonRank821(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(821, 964, message, available);
  GetEventWindowsPort().OnEventWindowMessage(821, r.data(), r.size());
  if (CGUIDialog* npc = FindDialog(kNpcDialogId)) npc->SetVisible(0);
}

void OnInfinityDungeonRank822(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(822, 968, message, available);
  GetEventWindowsPort().OnEventWindowMessage(822, r.data(), r.size());
  // The word at 964 is the record's last four bytes, the part by which 822 is longer than 821.
  RankValue822 = GetLe32(r.data() + 964);
}

void OnPvpLeagueState(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(1818, 20, message, available);
  // Value 6 only updates LeagueValue1818 and leaves the match state alone, with no active match
  // needed.
  if (I32(r, 12) == 6) {
    LeagueValue1818 = I32(r, 16);
    return;
  }
  EventWindowsPort& events = GetEventWindowsPort();
  // Called before the active check, so the preparation happens even when the record is then not
  // passed on.
  events.PreparePvpLeagueMatchState();
  if (events.PvpLeagueMatchActive()) events.OnEventWindowMessage(1818, r.data(), r.size());
}

void OnCharacterEventValue(const uint8_t* message, size_t available) {
  // This handler reads the message directly, without a copy, so the length must cover byte 19
  // before the reads below.
  if (!LongEnough(1837, available, 20)) return;
  const auto id = static_cast<int32_t>(GetLe32(message + 12));
  const auto value = static_cast<int32_t>(GetLe32(message + 16));
  EventWindowsPort& events = GetEventWindowsPort();
  if (events.OwnPlayerHasServerId(id)) {
    // The text shows what SetTraGrValue returns, which need not be the value received.
    const int32_t shown = events.SetTraGrValue(value);
    if (CGUIStatic* s = StaticAnywhere(71911)) s->SetTextNoResize(FormatW(u"%d", shown).c_str());
    return;
  }
  events.SetPlayersEventValue(id, value);
}

void OnFieldMsg2060(const uint8_t* message, size_t available) {
  const auto r = LocalFieldRecord(2060, 24, message, available);
  HideIfVisible(kNpcDialogId);
  EventWindowsPort& events = GetEventWindowsPort();
  // Runs before the active check. While divination is active this answer alone decides the
  // closing; otherwise a true answer still needs FinishDivination to agree, and a false one skips
  // that call.
  bool close = events.DivinationResult(r.data());
  if (events.DivinationActive())
    events.SetDivinationMode(1);
  else if (close)
    close = events.FinishDivination();
  if (!close) return;
  if (CGUIDialog* inventory = FindDialog(kInventoryDialogId)) {
    inventory->SetVisible(0);
    inventory->OnFocusOut();
  }
}

}  // namespace vaelmoor
