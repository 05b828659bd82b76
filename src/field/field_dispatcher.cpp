/*
 * Builds a compile-time table that gives each message id from 17 to 2100 its FieldCase, and runs
 * the handler for a case. Ranges of ids are marked first and single ids are written over them, so
 * the order of the writes decides an id's final case. DispatchCase switches on the case its caller
 * passes in; afterwards, unless the handler cleared run_end, RunCommonEnd may hand the same
 * message to the UDP client as relay traffic. The global relay modes are read both before and
 * after the handler, because a handler can change them.
 */
#include <array>
#include <vector>

#include "field/character_messages.h"
#include "field/field_cases.h"
#include "field/field_entry_port.h"
#include "field/field_message_registry.h"
#include "field/field_server.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/main_window_close_port.h"
#include "field/map_change_reply.h"
#include "field/map_objects.h"
#include "field/own_state_messages.h"
#include "field/party_port.h"
#include "field/stage_messages.h"
#include "field/udp_client.h"
#include "field/world_messages.h"
#include "gui/system_message_ids.h"
#include "net/login_state.h"
#include "net/net_services.h"
#include "net/stage_port.h"
#include "platform/format.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

// Field entry and peer presence (field_entry.cpp).
void OnFieldEntry(CFieldServer& link, const uint8_t* message, size_t available, bool& run_end);
void OnCharacterLeftServer(const uint8_t* message, size_t available);
void OnPeerReady(const uint8_t* message, size_t available);
void OnPeerPort(const uint8_t* message, size_t available);
// The map change order and character appearances (map_change_messages.cpp).
void OnMapChangeOrder(CFieldServer& link, const uint8_t* message, size_t available);
void OnCharacterInfo(const uint8_t* message, size_t available);
// Players on the map (map_players.cpp).
void OnPlayerList(const uint8_t* message, size_t available);
void OnCharacterLeftMap(CFieldServer& link, const uint8_t* message, size_t available);
// The player trade (trade_messages.cpp).
void OnTradeLine(uint32_t id);
// Takes the id because 150 and 151 both lead here.
void OnTradeEnded(uint32_t id);
// Takes no arguments: only id 152 leads here, and nothing of its message is passed on.
void OnTradeCompleted();

namespace {

// Both ends are included, so a single id is written with first equal to last, as in {23, 23}.
struct IdRange {
  uint16_t first;
  uint16_t last;
};

// Ids whose handling belongs to the feature subsystems (handed to the field message registry).
constexpr IdRange kLaterIds[] = {
    {17, 18},     {23, 23},     {56, 56},     {63, 63},     {66, 67},     {72, 72},
    {74, 75},     {77, 94},     {96, 97},     {99, 107},    {110, 110},   {113, 115},
    {117, 117},   {119, 121},   {128, 128},   {132, 132},   {134, 136},   {146, 147},
    {152, 152},   {154, 154},   {155, 158},   {160, 162},   {164, 167},   {169, 171},
    {201, 201},   {206, 206},   {208, 210},   {212, 212},   {214, 214},   {217, 217},
    {225, 225},   {230, 230},   {232, 232},   {234, 234},   {240, 240},   {242, 243},
    {245, 245},   {251, 251},   {253, 253},   {255, 256},   {258, 259},   {261, 264},
    {283, 289},   {291, 299},   {303, 304},   {306, 306},   {308, 308},   {310, 310},
    {313, 313},   {315, 316},   {318, 318},   {320, 324},   {326, 326},   {328, 328},
    {330, 330},   {333, 333},   {351, 352},   {355, 355},   {358, 358},   {360, 360},
    {362, 362},   {364, 368},   {372, 372},   {374, 375},   {377, 377},   {380, 381},
    {383, 383},   {391, 391},   {393, 397},   {399, 405},   {408, 408},   {410, 411},
    {413, 414},   {416, 416},   {418, 419},   {421, 421},   {426, 426},   {428, 430},
    {432, 432},   {434, 434},   {436, 436},   {445, 446},   {448, 448},   {450, 451},
    {453, 453},   {455, 457},   {460, 460},   {462, 462},   {464, 464},   {466, 466},
    {468, 468},   {472, 472},   {478, 478},   {481, 483},   {485, 485},   {487, 487},
    {489, 489},   {492, 493},   {495, 497},   {500, 502},   {505, 505},   {507, 508},
    {510, 510},   {512, 512},   {518, 518},   {523, 523},   {525, 525},   {527, 527},
    {529, 529},   {531, 532},   {534, 537},   {539, 542},   {544, 545},   {547, 548},
    {550, 550},   {552, 553},   {555, 556},   {558, 558},   {564, 565},   {567, 567},
    {569, 569},   {571, 571},   {577, 580},   {582, 583},   {586, 586},   {588, 588},
    {590, 590},   {592, 592},   {595, 595},   {597, 598},   {602, 602},   {604, 604},
    {606, 607},   {609, 611},   {613, 613},   {616, 616},   {618, 620},   {624, 624},
    {632, 632},   {634, 634},   {636, 636},   {638, 639},   {641, 641},   {643, 643},
    {645, 645},   {647, 647},   {649, 651},   {653, 653},   {657, 657},   {659, 659},
    {663, 663},   {665, 669},   {671, 671},   {673, 674},   {676, 676},   {678, 678},
    {681, 681},   {685, 685},   {687, 688},   {691, 691},   {694, 696},   {699, 702},
    {704, 704},   {709, 713},   {715, 715},   {717, 718},   {720, 720},   {723, 723},
    {725, 726},   {728, 728},   {730, 731},   {733, 733},   {735, 736},   {738, 739},
    {741, 741},   {743, 743},   {745, 745},   {747, 747},   {749, 750},   {756, 756},
    {758, 758},   {761, 761},   {763, 765},   {768, 768},   {770, 773},   {775, 779},
    {781, 785},   {787, 790},   {792, 794},   {796, 797},   {801, 801},   {803, 803},
    {805, 806},   {808, 808},   {810, 810},   {814, 814},   {816, 816},   {818, 819},
    {821, 822},   {826, 826},   {828, 828},   {830, 831},   {835, 835},   {838, 838},
    {840, 843},   {845, 845},   {852, 852},   {857, 857},   {859, 859},   {861, 862},
    {867, 867},   {900, 900},   {903, 904},   {906, 906},   {909, 911},   {913, 913},
    {916, 916},   {918, 918},   {920, 920},   {922, 924},   {926, 928},   {930, 931},
    {933, 935},   {937, 941},   {944, 944},   {946, 946},   {948, 948},   {951, 951},
    {953, 953},   {955, 955},   {957, 959},   {961, 961},   {964, 964},   {966, 966},
    {968, 968},   {971, 971},   {974, 976},   {979, 980},   {982, 982},   {984, 984},
    {986, 986},   {988, 988},   {1005, 1007}, {1009, 1009}, {1011, 1011}, {1013, 1020},
    {1023, 1023}, {1025, 1026}, {1043, 1044}, {1817, 1821}, {1827, 1829}, {1831, 1831},
    {1833, 1833}, {1835, 1842}, {1844, 1845}, {1849, 1849}, {1851, 1852}, {1855, 1855},
    {1857, 1857}, {1859, 1859}, {1861, 1861}, {1863, 1864}, {1866, 1866}, {1868, 1869},
    {2000, 2000}, {2010, 2010}, {2020, 2020}, {2030, 2030}, {2040, 2040}, {2060, 2060},
    {2100, 2100},
};
// Relay messages the field server forwards over the TCP link.
constexpr IdRange kRelayIds[] = {{39, 39},   {41, 47},   {49, 49},   {221, 221},
                                 {266, 280}, {384, 390}, {437, 444}, {559, 563},
                                 {703, 703}, {727, 727}, {744, 744}, {811, 811}};
// Ids that only run the common end.
constexpr IdRange kCommonEndIds[] = {{22, 22},   {131, 131}, {172, 173}, {176, 178}, {180, 181},
                                     {222, 222}, {265, 265}, {290, 290}, {357, 357}, {480, 480},
                                     {503, 503}, {600, 601}, {614, 614}, {705, 706}, {812, 813}};

// Overwrites whatever an earlier call left in the same slots. An id below kFirstCaseId would wrap
// the unsigned index round to a huge value, so ranges must stay within 17 to 2100. The array's
// size and N are fixed by the types, which lets the whole marking run at compile time.
template <size_t N>
constexpr void Mark(std::array<FieldCase, kLastCaseId - kFirstCaseId + 1>& table,
                    const IdRange (&ranges)[N], FieldCase kind) {
  for (const IdRange& r : ranges)
    for (uint32_t id = r.first; id <= r.last; ++id) table[id - kFirstCaseId] = kind;
}

// Starts from a value-initialised table, where every slot is kDefault because that enumerator is
// zero. It must therefore stay first in FieldCase, or unlisted ids would silently take on another
// case. Later writes win over earlier ones, so the broad ranges have to come before the single
// ids.
constexpr std::array<FieldCase, kLastCaseId - kFirstCaseId + 1> BuildCaseTable() {
  std::array<FieldCase, kLastCaseId - kFirstCaseId + 1> table{};
  Mark(table, kLaterIds, FieldCase::kLater);
  Mark(table, kRelayIds, FieldCase::kRelay);
  Mark(table, kCommonEndIds, FieldCase::kCommonEnd);
  // The ids from here down to 151 lie in none of the three range lists. Without these writes they
  // would stay kDefault and be treated as unknown.
  table[19 - kFirstCaseId] = FieldCase::k19;
  table[20 - kFirstCaseId] = FieldCase::k20;
  table[28 - kFirstCaseId] = FieldCase::k28;
  table[30 - kFirstCaseId] = FieldCase::k30;
  table[31 - kFirstCaseId] = FieldCase::k31;
  table[32 - kFirstCaseId] = FieldCase::k32;
  table[37 - kFirstCaseId] = FieldCase::k37;
  table[68 - kFirstCaseId] = FieldCase::k68;
  table[148 - kFirstCaseId] = FieldCase::kTradeLine;
  table[149 - kFirstCaseId] = FieldCase::kTradeLine;
  table[150 - kFirstCaseId] = FieldCase::kTradeEnded;
  table[151 - kFirstCaseId] = FieldCase::kTradeEnded;
  // Id 152 is also in kLaterIds, so this write has to follow the Mark calls. Placed before them,
  // it would be undone and the message would go to the registry instead.
  table[152 - kFirstCaseId] = FieldCase::kTradeCompleted;
  // Narrows the range {134, 136}: 134 gets its own case here, and 135 and 136 become kCharacter
  // further down.
  table[134 - kFirstCaseId] = FieldCase::k134;
  // Each id in this list, and in the lists after it, is already kLater from the ranges. The write
  // moves it from the registry to a direct handler, so the number of handled ids stays the same.
  for (const uint32_t id :
       {790, 792, 793, 796, 797, 835, 838, 840, 841, 842, 852, 862, 867, 924,  926,  927,  928, 930,
        941, 944, 946, 948, 951, 955, 957, 958, 959, 961, 964, 966, 988, 1011, 1043, 1044, 1851})
    table[id - kFirstCaseId] = FieldCase::kWorld;
  for (const uint32_t id :
       {411, 419, 436, 445, 450, 457, 466, 468, 478, 482, 483, 485, 537, 547, 548,
        550, 552, 553, 556, 569, 571, 588, 595, 597, 598, 606, 609, 613, 616, 618,
        687, 688, 691, 701, 702, 704, 710, 715, 717, 718, 726, 736, 765, 779, 418,
        446, 567, 666, 756, 464, 607, 448, 451, 758, 764, 542, 745})
    table[id - kFirstCaseId] = FieldCase::kStage;
  for (const uint32_t id :
       {135, 136, 169, 170, 171, 256, 283, 304, 316, 330, 333, 358, 360, 362, 377})
    table[id - kFirstCaseId] = FieldCase::kCharacter;
  for (const uint32_t id :
       {72,   80,   81,   82,   83,   84,   85,  86,  87,  88,  89,  90,  91,  93,  94,  96,
        100,  102,  103,  104,  105,  106,  107, 110, 113, 114, 115, 117, 119, 120, 128, 782,
        794,  814,  843,  904,  909,  910,  911, 918, 920, 968, 971, 975, 976, 979, 980, 982,
        1827, 1828, 1829, 1841, 1842, 2010, 507, 508, 578, 586, 590, 610, 611, 619, 620, 624,
        634,  636,  639,  641,  645,  647,  665, 678, 685, 694, 695, 696, 700, 709, 711, 712,
        713,  723,  725,  728,  730,  731,  733, 738, 741, 750, 777, 101, 121})
    table[id - kFirstCaseId] = FieldCase::kOwnState;
  table[421 - kFirstCaseId] = FieldCase::kOwnState;
  // Example of how the layers add up: {77, 94} is first marked kLater as a whole, then 80 to 91,
  // 93 and 94 become kOwnState, and 77, 78, 79 and 92 become kMapObject here. Nothing of that
  // range is left for the registry.
  for (const uint32_t id : {56, 63, 66, 67, 74, 75, 77, 78, 79, 92, 97, 99})
    table[id - kFirstCaseId] = FieldCase::kMapObject;
  return table;
}

}  // namespace

// The extern declaration in field_cases.h gives this table external linkage. A constexpr variable
// at namespace scope is otherwise internal to its source file, and other files that include the
// header could not link to it.
constexpr std::array<FieldCase, kLastCaseId - kFirstCaseId + 1> kCaseTable = BuildCaseTable();

namespace {

// Counts the ids with a case of their own, adding one for each slot that is not kDefault.
constexpr size_t CountCases() {
  size_t n = 0;
  for (FieldCase c : kCaseTable) n += c != FieldCase::kDefault ? 1 : 0;
  return n;
}
// Guards the id lists against slips. Adding an id that had no case, or dropping one altogether,
// changes the count and must be matched here. Moving an id from one case to another does not
// change it, so a wrong move passes unnoticed.
static_assert(CountCases() == 582);
// Every id the table hands to the registry is in its flat table.
static_assert(kLastCaseId < FieldMessageRegistry::kFlatIds);

// Passes a message that came over the TCP link to the UDP client's packet entry point, together
// with the relay's address and the link's own address text. The relay address is looked up on each
// call, so no stale copy is kept here.
void HandToRelay(const CFieldServer& link, const uint8_t* message, size_t available) {
  Ipv4SocketAddress relay;
  GetUdpClient().GetRelayAddress(relay);
  GetUdpClient().OnPacket(message, available, relay, link.IpText(), 1);
}

}  // namespace

// Reads the finished table rather than kLaterIds, so ids that were moved to a direct handler are
// left out: 17, 18 and 23 are listed, 152 is not. The result is in ascending order without
// duplicates.
std::vector<uint32_t> FeatureFieldMessageIds() {
  std::vector<uint32_t> ids;
  for (uint32_t id = kFirstCaseId; id <= kLastCaseId; ++id)
    if (kCaseTable[id - kFirstCaseId] == FieldCase::kLater) ids.push_back(id);
  return ids;
}

// Makes two separate checks, one for each relay mode, and both need the own player to exist. With
// both modes off it hands nothing over.
void RunCommonEnd(const CFieldServer& link, const uint8_t* message, size_t available,
                  int8_t own_player) {
  // A negative value means the caller has no answer yet. That happens when both modes were off
  // before the handler ran and the handler then turned one on.
  if (own_player < 0) own_player = GetStagePort().OwnPlayerExists() ? 1 : 0;
  // The map is asked only in arena relay mode: every message passes here.
  if (ArenaRelayMode != 0 && own_player == 1) {
    // Only stages 21 to 26 of themes 10 and 15 count, both ends included: theme 10 with stage 26
    // passes, stage 27 does not.
    const int32_t theme = CurrentTheme();
    const int32_t stage = CurrentStage();
    if ((theme == 15 || theme == 10) && stage >= 21 && stage <= 26)
      HandToRelay(link, message, available);
  }
  // The mode is tested first, so the stage is asked about attacking only while player-fight
  // relaying is on.
  if (PvpRelayMode != 0 && GetFieldStagePort().CanAttackPlayer() && own_player == 1)
    HandToRelay(link, message, available);
}

// Runs in three steps: take the own-player answer if it may be needed, run the handler, then run
// the common end if it is still wanted. The kind is trusted as given and is not looked up again
// from the id.
void DispatchCase(CFieldServer& link, FieldCase kind, uint32_t id, const uint8_t* message,
                  size_t available) {
  // The stage is asked whether the own player exists only for a message whose handling reads it
  // (a relay id, or either relay mode on), and before the handler runs, as the answer is used.
  int8_t own_player = -1;
  // A handler can change whether the own player exists, so asking afterwards could give a
  // different answer. For a relay id with both modes off, the answer serves only the hand-over in
  // the switch.
  if (kind == FieldCase::kRelay || ArenaRelayMode != 0 || PvpRelayMode != 0)
    own_player = GetStagePort().OwnPlayerExists() ? 1 : 0;
  // Handlers that receive this by reference can clear it to skip the common end. Those are the
  // ones for ids 20 and 134 and the kStage group; after any other case the end depends on the
  // relay modes alone.
  bool run_end = true;
  // There is no default label: a FieldCase value added without a case here would do nothing in the
  // switch and still reach the common end.
  switch (kind) {
    case FieldCase::kDefault: {
      // Only accounts of level 1 or 2 see the notice. For any other level an unknown id passes
      // without a message.
      const int32_t level = AccountLevel.load();
      if (level == 1 || level == 2)
        NetShowMessage(FormatW(u"Unknown Packet. PID = %d", static_cast<int32_t>(id)),
                       kPlainNoticeKind);
      break;
    }
    case FieldCase::kRelay:
      // For this kind the answer was taken above, so it is 0 or 1 and never -1. Without an own
      // player the message is not handed over here.
      if (own_player == 1) HandToRelay(link, message, available);
      break;
    // Nothing to do in the switch itself; these ids have a case so that they do not raise the
    // unknown-packet notice.
    case FieldCase::kCommonEnd:
      break;
    case FieldCase::kLater:
      // An id nobody handles yet is dropped quietly.
      if (FieldMessageHandler* handler = GetFieldMessageRegistry().Find(id))
        handler->OnFieldMessage(message, available);
      break;
    case FieldCase::k19:
      OnCharacterLeftServer(message, available);
      break;
    case FieldCase::k20:
      // Gets the link because it sends its reply over it and then marks it as in the field.
      OnFieldEntry(link, message, available, run_end);
      break;
    case FieldCase::k28:
      OnMapChangeOrder(link, message, available);
      break;
    case FieldCase::k30:
      OnCharacterInfo(message, available);
      break;
    case FieldCase::k31:
      OnCharacterLeftMap(link, message, available);
      break;
    case FieldCase::k68:
      OnPlayerList(message, available);
      break;
    case FieldCase::kTradeLine:
      OnTradeLine(id);
      break;
    case FieldCase::kTradeEnded:
      OnTradeEnded(id);
      break;
    case FieldCase::kWorld:
      OnWorldMessage(link, id, message, available);
      break;
    case FieldCase::kStage:
      OnStageMessage(id, message, available, run_end);
      break;
    case FieldCase::kCharacter:
      OnCharacterMessage(id, message, available);
      break;
    case FieldCase::k134:
      OnMapChangeReply(link, message, available, run_end);
      break;
    case FieldCase::kOwnState:
      OnOwnStateMessage(id, message, available);
      break;
    case FieldCase::kTradeCompleted:
      OnTradeCompleted();
      break;
    case FieldCase::kMapObject:
      OnMapObjectMessage(id, message, available);
      break;
    case FieldCase::k32:
      OnPeerReady(message, available);
      break;
    case FieldCase::k37:
      OnPeerPort(message, available);
      break;
  }
  // A handler may have turned a relay mode on: the stage is asked then.
  if (run_end && (ArenaRelayMode != 0 || PvpRelayMode != 0))
    RunCommonEnd(link, message, available, own_player);
}

}  // namespace vaelmoor
