#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messenger_records.h"
#include "net/my_tcp.h"
#include "net/wire_bytes.h"

namespace vaelmoor {

// Window message of the messenger link's socket notifications (WM_USER + 4).
inline constexpr uint32_t kMessengerServerMessage = 0x0400 + 4;

// The messenger's growable receive ring; one byte always stays free. Main thread.
class CCircularBufferSC {
 public:
  explicit CCircularBufferSC(uint32_t capacity);
  virtual ~CCircularBufferSC() = default;

  uint32_t Length() const;
  uint32_t Capacity() const { return capacity_; }
  void Clear() { read_ = write_ = 0; }
  uint8_t FrontByte() const { return buffer_[read_]; }
  uint8_t PeekByte(uint32_t offset) const { return buffer_[(read_ + offset) % capacity_]; }
  void Peek(uint8_t* out, uint32_t count, uint32_t offset) const;
  bool Skip(uint32_t count);
  // Appends without growing; the caller made room.
  void Put(const uint8_t* data, uint32_t count);
  bool Grow(uint32_t new_capacity);
  // Appends, growing in 64 KB steps when the free room is not larger than `count`. False for a
  // count below 1 or when the ring cannot grow (the bytes are then dropped).
  bool Write(const uint8_t* data, int32_t count);

 private:
  uint32_t capacity_;
  std::unique_ptr<uint8_t[]> buffer_;
  uint32_t read_ = 0;
  uint32_t write_ = 0;
};

// Cuts MessengerFrames (AA 55, u32 n, u16 sequence, u8 flags, payload, check byte, 55 AA)
// from its ring.
class CPacketManager {
 public:
  explicit CPacketManager(uint32_t capacity) : ring_(capacity) {}
  virtual ~CPacketManager() = default;

  uint32_t PeekU32(uint32_t offset) const;
  // The next whole frame's n bytes (sequence .. check byte) into `out` (64 KB); false when
  // none is whole yet.
  bool GetPacket(uint8_t* out, uint32_t& out_length);
  CCircularBufferSC& Ring() { return ring_; }

 private:
  CCircularBufferSC ring_;
};

// How a request of the messenger reaches the link: through the sender family (SendMsg), through
// SendCopy (nothing while no stage is loaded), or 0 for an id that is no request.
enum class MessengerRoute : uint8_t { kNone, kFamily, kCopy };

struct MessengerRequestShape {
  uint16_t id;
  int32_t length;
  MessengerRoute route;
};

// Every fixed-length request with its length and route.
inline constexpr MessengerRequestShape kMessengerRequests[] = {
    {3004, 2, MessengerRoute::kCopy},     {3010, 22, MessengerRoute::kCopy},
    {3050, 2, MessengerRoute::kCopy},     {3052, 22, MessengerRoute::kCopy},
    {3054, 22, MessengerRoute::kCopy},    {3100, 22, MessengerRoute::kFamily},
    {3102, 2, MessengerRoute::kFamily},   {3104, 2, MessengerRoute::kFamily},
    {3106, 2, MessengerRoute::kFamily},   {3108, 514, MessengerRoute::kFamily},
    {3110, 8, MessengerRoute::kFamily},   {3112, 2, MessengerRoute::kFamily},
    {3114, 22, MessengerRoute::kFamily},  {3116, 2, MessengerRoute::kFamily},
    {3118, 258, MessengerRoute::kFamily}, {3120, 8, MessengerRoute::kFamily},
    {3122, 28, MessengerRoute::kFamily},  {3124, 22, MessengerRoute::kFamily},
    {3130, 24, MessengerRoute::kFamily},  {3132, 2, MessengerRoute::kFamily},
    {3134, 24, MessengerRoute::kFamily},  {3138, 2, MessengerRoute::kFamily},
    {3140, 24, MessengerRoute::kCopy},    {3142, 2, MessengerRoute::kFamily},
    {3156, 22, MessengerRoute::kFamily},  {3158, 28, MessengerRoute::kFamily},
    {3159, 32, MessengerRoute::kFamily},  {3160, 22, MessengerRoute::kFamily},
    {3200, 28, MessengerRoute::kFamily},  {3204, 80, MessengerRoute::kCopy},
    {3206, 22, MessengerRoute::kFamily},  {3207, 28, MessengerRoute::kFamily},
    {3208, 2, MessengerRoute::kFamily},   {3214, 136, MessengerRoute::kCopy},
    {3216, 76, MessengerRoute::kCopy},    {3218, 22, MessengerRoute::kCopy},
    {3220, 22, MessengerRoute::kCopy},    {3300, 42, MessengerRoute::kFamily},
    {3302, 8, MessengerRoute::kFamily},   {3304, 2, MessengerRoute::kFamily},
    {3306, 8, MessengerRoute::kFamily},   {3308, 258, MessengerRoute::kFamily},
    {3309, 8, MessengerRoute::kFamily},   {3310, 2, MessengerRoute::kFamily},
    {3312, 2, MessengerRoute::kFamily},   {3314, 22, MessengerRoute::kFamily},
    {3316, 2, MessengerRoute::kFamily},   {3318, 2, MessengerRoute::kFamily},
    {3400, 24, MessengerRoute::kFamily},  {3401, 28, MessengerRoute::kFamily},
    {3402, 2, MessengerRoute::kFamily},   {3403, 8, MessengerRoute::kFamily},
    {3504, 2, MessengerRoute::kFamily},   {3506, 2, MessengerRoute::kFamily},
    {3508, 2, MessengerRoute::kFamily},   {3510, 2, MessengerRoute::kFamily},
    {3512, 28, MessengerRoute::kFamily},  {3514, 22, MessengerRoute::kFamily},
    {3516, 2, MessengerRoute::kFamily},   {3518, 2, MessengerRoute::kFamily},
    {3520, 2, MessengerRoute::kFamily},   {3600, 2, MessengerRoute::kFamily},
    {3602, 22, MessengerRoute::kFamily},  {3604, 28, MessengerRoute::kFamily},
    {3606, 22, MessengerRoute::kFamily},  {3608, 4, MessengerRoute::kCopy},
    {3630, 8, MessengerRoute::kFamily},   {3632, 222, MessengerRoute::kFamily},
    {3634, 228, MessengerRoute::kFamily}, {3636, 228, MessengerRoute::kFamily},
    {3800, 80, MessengerRoute::kCopy},    {3802, 8, MessengerRoute::kCopy},
    {3804, 22, MessengerRoute::kCopy},    {3806, 8, MessengerRoute::kCopy},
    {3900, 4, MessengerRoute::kFamily},   {3902, 536, MessengerRoute::kFamily},
    {3906, 12, MessengerRoute::kFamily},  {3908, 4, MessengerRoute::kFamily},
    {3910, 12, MessengerRoute::kFamily},  {3919, 22, MessengerRoute::kFamily},
    {3921, 26, MessengerRoute::kFamily},  {3923, 6, MessengerRoute::kFamily},
    {3925, 6, MessengerRoute::kFamily},   {3928, 22, MessengerRoute::kFamily},
    {3930, 26, MessengerRoute::kFamily},  {3932, 226, MessengerRoute::kFamily},
};

constexpr MessengerRequestShape MessengerRequest(uint16_t id) {
  for (const MessengerRequestShape& r : kMessengerRequests)
    if (r.id == id) return r;
  return {id, 0, MessengerRoute::kNone};
}

// A messenger request as its builders make it: zero-filled to its size, its id first, then the
// defaults its initialiser writes. With the sends below, the one place a request's id is written.
template <uint16_t Id>
std::array<uint8_t, MessengerRequest(Id).length> NewMessengerRequest() {
  std::array<uint8_t, MessengerRequest(Id).length> m{};
  PutLe16(m.data(), Id);
  if constexpr (Id == 3120 || Id == 3309 || Id == 3800) PutLe32(m.data() + 4, 0xFFFFFFFFu);
  if constexpr (Id == 3216) PutLe32(m.data() + 4, 4);
  if constexpr (Id == 3512) PutLe32(m.data() + 24, 0xFFFFFFFFu);
  if constexpr (Id == 3906) m[8] = 255;
  if constexpr (Id == 3908) m[2] = 255;
  if constexpr (Id == 3910) PutLe16(m.data() + 8, 0xFF00);
  return m;
}

// A request whose length its text decides (the chat room's line 3212): zero-filled to `length`
// (at least its id), its id first.
template <uint16_t Id>
std::vector<uint8_t> NewMessengerRequest(size_t length) {
  std::vector<uint8_t> m(std::max<size_t>(length, 2), 0);
  PutLe16(m.data(), Id);
  return m;
}

// A message of the messenger as it comes, built here to feed its handler or to seed the copy
// that keeps it (a default, a reset): zero-filled to N bytes, its id first.
template <uint16_t Id, size_t N>
std::array<uint8_t, N> NewMessengerRecord() {
  static_assert(N >= 2, "a message holds its id");
  std::array<uint8_t, N> m{};
  PutLe16(m.data(), Id);
  return m;
}

// The castle record (3502) of no castle war: phase 255, value 0, both sides -1. The castle
// war's end feeds it to the handler; the own state's copy starts as it.
std::array<uint8_t, 12> MakeCastleStateReset();
// The castle-war status (3503) before any came: state and result 0, both guilds -1.
std::array<uint8_t, 20> MakeCastleStatusDefault();

// The messenger log-in's first answer (3002): 268 bytes, launch text at +10.
inline constexpr int32_t kMessengerLoginLength = 268;
inline constexpr int32_t kMessengerLaunchTextBytes = 256;
// The stored guild information record (3113).
inline constexpr int32_t kGuildInfoRecordSize = 332;
inline constexpr int32_t kMessengerGraduateRecordSize = 1006;

// The messenger link: every message sealed with the messenger cipher and framed; received
// frames checked, opened, unpacked and handed to the dispatcher. Connect runs on the connection
// thread; receive, dispatch and sends on the main thread.
class CMessengerServer : public MyTcp {
 public:
  static constexpr uint32_t kRingCapacity = 0xA0000;
  static constexpr int32_t kFrameBufferSize = 65536;

  CMessengerServer();

  int32_t Connect(uint32_t arg, uint32_t pause, const std::string& address,
                  const std::string& port);
  int32_t Disconnect();
  void Reset();
  // The return to character selection: the guild information back to its defaults, the
  // two-lists record B's ids to -1 and the whole guild directory to zero.
  void ClearData();
  MessengerRecords& Records() { return *records_; }

  // Seals, frames and sends one message (starting with its u16 id). False when the link is
  // closed, sending is not yet allowed, the length is 0 or above 65520, or sealing fails.
  bool Send(const uint8_t* message, int32_t length);
  bool SendRaw(const uint8_t* bytes, int32_t length);
  // Sends a copy of at most 4096 bytes, only while a stage is loaded.
  void SendCopy(const uint8_t* message, int32_t length);
  // WM_USER+4 read notification.
  void OnReceive();
  // What one socket read hands on: rings the bytes and dispatches every whole frame.
  void OnBytes(const uint8_t* bytes, int32_t count);

  // The server's opening message: key A from its two values, key B again from start-up, and
  // sending is allowed from now on.
  void OnSessionStart(uint32_t key_a_first, uint32_t key_a_second);
  // 3000 as received: the keys, then the log-in answers 3002 and 3608.
  void OnSessionStart(const uint8_t* message, int32_t length);

  // Routes one opened message by its id; nothing while the link is not active. Messages
  // shorter than the record a handler reads count as zero-filled.
  void OnMessage(uint16_t id, const uint8_t* message, int32_t length);

  // The sender family: copies the caller's message of the id's fixed length into a zeroed
  // buffer, writes the id over its first two bytes and sends it; a null message sends the id
  // alone. False when the link is closed or sending is not yet allowed.
  template <uint16_t Id>
  bool SendMsg(const uint8_t* message = nullptr) {
    static_assert(MessengerRequest(Id).route == MessengerRoute::kFamily, "not a family request");
    return SendFixed(Id, message, MessengerRequest(Id).length);
  }
  // The requests that go through SendCopy, their id written the same way.
  template <uint16_t Id>
  void SendCopyMsg(const uint8_t* message = nullptr) {
    static_assert(MessengerRequest(Id).route == MessengerRoute::kCopy, "not a copied request");
    uint8_t buffer[kFixedBufferSize] = {};
    BuildRequest(buffer, Id, message, MessengerRequest(Id).length);
    SendCopy(buffer, MessengerRequest(Id).length);
  }
  // A request sent at once whatever its route (the log-in's, and those outside the family),
  // its id written the same way.
  template <uint16_t Id>
  bool SendDirect(const uint8_t* message, int32_t length) {
    return SendFixed(Id, message, length);
  }
  // 3914 at most once per 100 ms; the first call of a run only starts the clock.
  bool SendMsg3914();
  bool SendMsg3917();
  // The character-view request for the selected player (3933); nothing while none is selected.
  bool SendMsg3933(uint32_t value);
  // The match state's message: no layout of it is known, so nothing is sent (false).
  bool SendMatchState();
  // The letter (3902): quotes, commas and backslashes of its text become '-', in the caller's
  // buffer too.
  bool SendLetter(uint8_t* message);
  bool IsReady() const;

  // The own guild's values (3322): stored, the link marked ready for its requests, and 3630
  // sent.
  void ApplyGuildInfo(const uint8_t* message, int32_t length);
  // The guild directory (3107, as the list parser made it): its records from the first on, and
  // the guild list 14463 of the guilds the current map lists.
  void OnGuildDirectory(const uint8_t* record, int32_t length);
  // Another guild's card (3115) in dialog 14464, with the guild's mark when its file is here.
  void OnOtherGuildInfo(const uint8_t* message, int32_t length);
  // Leaving the guild (3139) and losing it (3143): result 0 empties the guild's lists and
  // values.
  void OnGuildLeaveResult(const uint8_t* message, int32_t length);
  void OnGuildRemovedResult(const uint8_t* message, int32_t length);
  // The guild messenger's lists, each from its parsed record: the members (3103, every
  // non-empty entry whatever the count) into lists 14099 and 28016, the join applicants (3105)
  // into list 14101 with a notice of their number for a grade of 8 or more, and the alliance's
  // members (3319) into list kGuildMessengerAllianceList. Nothing while a list is missing.
  void OnGuildMemberList(const uint8_t* record, int32_t length);
  void OnGuildApplicantList(const uint8_t* record, int32_t length);
  void OnGuildMemberList2(const uint8_t* record, int32_t length);
  // The two related-guild lists (3324, kept whole) into lists 14100 and 14102; a null message
  // shows the kept one again.
  void OnRelatedGuildLists(const uint8_t* message, int32_t length);
  // The directory's name and second name of a guild (at most 20 bytes); empty without a record.
  std::string FindGuild(uint32_t guild_id) const;
  std::string FindGuildSecondName(uint32_t guild_id) const;
  // The own guild's information (3113): kept whole, its slot items counted and noticed.
  void OnGuildInfo(const uint8_t* message, int32_t length);
  // A guild's mark (3111: the guild and its 512 bytes of pixels): for the own guild with a
  // directory record the local player's mark key follows the record first; the stage stores
  // the mark.
  void OnGuildMark(int32_t guild_id, const uint8_t* pixels);
  // The guild benefits (3915): kept whole, the funds and the ten largest contributions shown
  // in dialog 71151.
  void OnGuildBenefits(const uint8_t* message, int32_t length);
  // The guild's active benefits (3916) into g_GuildBenefitState.
  void OnGuildBenefitState(const uint8_t* message, int32_t length);
  // The benefit purchase log (3918): kept, and its window opened on the first page.
  void OnGuildBenefitsLog(const uint8_t* message, int32_t length);
  // The guild war's score (3410) and the banner's names flag (3418).
  void OnWarScore(const uint8_t* message, int32_t length);
  void OnWarBannerFlag(const uint8_t* message, int32_t length);
  // A guild war declared (3404): a war of the own guild starts against the other (when the
  // directory knows it), and everyone gets the line; nothing at all where war messages are
  // ignored.
  void OnWarDeclared(const uint8_t* message, int32_t length);
  // A guild's war challenge to the own guild's leader (3400): the question 37591 naming it, whose
  // answers send 3401; ignored off the castle channel unless the launch is a test one.
  void OnWarChallenge(const uint8_t* message, int32_t length);
  // A guild war ended (3406): the own guild's war ends with its banner, and everyone gets the
  // line.
  void OnWarEnded(const uint8_t* message, int32_t length);
  // A guild war cancelled (3412): only result 0 acts, by the own war state.
  void OnWarCancelled(const uint8_t* message, int32_t length);
  // The castle record (3502, castle channel only) and the castle-war status (3503): its guild
  // names, notices and the castle-war display; state 5 ends the castle war.
  void OnCastleState(const uint8_t* message, int32_t length);
  void OnCastleStatus(const uint8_t* message, int32_t length);

  // Server notices of the log-in: string-table notices and three plain results.
  void OnStringNotice(const uint8_t* message, int32_t length);
  void OnResult3217(const uint8_t* message, int32_t length);
  void OnResult3219(const uint8_t* message, int32_t length);
  void OnResult3912(const uint8_t* message, int32_t length);

  // The guild dialog's boards (3117, 3311: kept whole, shown while their tab is selected), its
  // name table (3313), the kept values (3320), the relation question (3158) and its results
  // (3159, 3161), the guild question (3301) and the guild requests' results.
  void OnGuildBoard1(const uint8_t* message, int32_t length);
  void OnGuildBoard2(const uint8_t* message, int32_t length);
  void OnGuildNameTable(const uint8_t* message, int32_t length);
  void OnGuildValues(const uint8_t* message, int32_t length);
  void OnRelationRequest(const uint8_t* message, int32_t length);
  void OnRelationResult(const uint8_t* message, int32_t length);
  void OnRelationResult2(const uint8_t* message, int32_t length);
  void OnGuildQuestion(const uint8_t* message, int32_t length);
  void OnGuildQuestionResult(const uint8_t* message, int32_t length);
  void OnGuildResult3109(const uint8_t* message, int32_t length);
  void OnGuildResult3131(const uint8_t* message, int32_t length);
  void OnGuildResult3133(const uint8_t* message, int32_t length);
  void OnGuildResult3136(const uint8_t* message, int32_t length);
  void OnGuildResult3315(const uint8_t* message, int32_t length);
  // The guild question's answer (3302): the box closed and the question time forgotten.
  void AnswerGuildQuestion(uint32_t answer);
  // The stage's update: a guild question still open 10 s after it came is declined (answer 1).
  void DeclineStaleGuildQuestion();

  // The alliance directory (3305, as the list parser made it) into its window 14966, one
  // alliance's three guilds (3307) into window 14969 while it is hidden, the result of leaving
  // an alliance (3317) and the castle-war registration list (3507, always 30 rows).
  void OnAllianceDirectory(const uint8_t* record, int32_t length);
  void OnAllianceInfo(const uint8_t* message, int32_t length);
  void OnAllianceLeaveResult(const uint8_t* message, int32_t length);
  void OnCastleWarJoinList(const uint8_t* message, int32_t length);
  // The answer to the guild-war request (3401): the war against the named guild starts on
  // result 0; other results have notices. Nothing at all on a map of theme 103.
  void OnGuildWarRequestResult(const uint8_t* message, int32_t length);
  // The level and grade report (3408), only while a guild war runs.
  bool SendGuildWarReport();
  // The guild id of the first directory record with that name; -1 when none.
  int32_t FindGuildByName(std::u16string_view name) const;

  // The letter list of a box (3901): its list control filled, its parcel slots cleared and its
  // attachment buttons following the slots of the visible rows.
  void OnLetterList(const uint8_t* message, int32_t length);

  // Friend requests (3602: the question 37504; requesterName is the question's inviteName in
  // g_NetState), their results (3603), friend notices (3610) and whispers received (3632).
  void OnFriendRequest(const uint8_t* message, int32_t length);
  void OnFriendResult(const uint8_t* message, int32_t length);
  void OnFriendNotice(const uint8_t* message, int32_t length);
  void OnWhisper(const uint8_t* message, int32_t length);
  // A master request (3919): the question 37964 naming the player, as a friend request is put.
  void OnMasterRequest(const uint8_t* message, int32_t length);

  // Chat lines, chat-room entry and the letter notice.
  void OnGuildChat(const uint8_t* message, int32_t length);
  void OnAllianceChat(const uint8_t* message, int32_t length);
  void OnMasterChat(const uint8_t* message, int32_t length);
  void OnChatRoomOpenResult(const uint8_t* message, int32_t length);
  void OnChatRoomInvitation(const uint8_t* message, int32_t length);
  void OnLetterNotice(const uint8_t* message, int32_t length);
  // The chat room: its members, state and owner buttons (3201), its conversation (3212) and
  // system lines (3210), the open rooms (3215, as the list parser made it), a declined
  // invitation (3207) and the room's end (3222).
  void OnRoomInfo(const uint8_t* message, int32_t length);
  void OnRoomMessage(const uint8_t* message, int32_t length);
  void OnRoomSystemLine(const uint8_t* message, int32_t length);
  void OnRoomList(const uint8_t* record, int32_t length);
  void OnRoomDeclined(const uint8_t* message, int32_t length);
  void OnRoomClosed();
  // The own information (3200), only while the chat-room window is shown.
  bool SendMyInfo();

  // The mentor pages. UpdateDialogA: the follower information (the 240-byte 3924 record) into
  // the messenger window's follower page while its tab 71559 is the checked one: the master's
  // line, the followers' rows and the role they give. UpdateDialogB: the master information
  // (the 156-byte 3934 record) into dialog 71585, which an empty master name hides instead; it
  // does not show the dialog. OnMasterNames: the follower names of 3927's selector 1 (1006
  // bytes) into list 71593 while its tab 71592 is the checked one.
  void UpdateDialogA(const uint8_t* record);
  void UpdateDialogB(const uint8_t* record);
  void OnMasterNames(const uint8_t* record);
  // The two master counters (3922, kept): statics 71556 and 71557 of the messenger window, shown
  // only while its radio kMessengerFollowersTab is the checked one.
  void OnMasterCounters(const uint8_t* message, int32_t length);
  // The master value (3926): a negative one is refused with a notice, else kept and shown in
  // static kMessengerMasterValue.
  void OnMasterValue(const uint8_t* message, int32_t length);
  // The second master result (3931): only result 2 has a notice.
  void OnMasterResult2(const uint8_t* message, int32_t length);
  // The master results (3920, u32 result at 2): a notice by result; result 5 names the player
  // last asked and shows nothing before any was.
  void OnMasterResult(const uint8_t* message, int32_t length);

  // The messenger window's item trade (dialog 71300): its request-done and second flag bytes,
  // its state word and its ten kept words, read by the window's handlers.
  uint8_t windowRequestDone = 0;
  uint8_t windowSecondFlag = 0;
  uint32_t windowState = 0;
  std::array<uint32_t, 10> windowKeptWords{};

  uint8_t infoRequestPending = 0;
  uint8_t characterInfoPending = 0;  // a list asked for 3114's answer
  // The name of the player selected for the character view; empty while none is.
  std::u16string selectedViewName;
  uint8_t viewRequestValue = 0;  // the state value the last character-view request kept
  uint32_t chatRoomNumber = 0;
  std::u16string pendingInviterName;  // the inviter of the last invitation put to the user
  uint8_t guildStateArrived = 0;      // the guild state answer 3322 came since the last reset
  std::array<uint8_t, kGuildInfoRecordSize> guildInfo{};
  std::array<uint8_t, kMessengerGraduateRecordSize> graduateList{};
  std::array<uint8_t, kMessengerGraduateRecordSize> masterNames{};
  std::array<uint8_t, 24> guildInfoCopy{};  // the last 3322 as it came
  uint8_t bannerNames = 0;
  // The guild named by the last war challenge (3400), sent back in its answer 3401.
  std::u16string warRequesterName;
  // The last castle record (3502) as three words, and the castle war's two guilds' names as the
  // directory gave them for the last status (3503; at most 20 characters each).
  std::array<uint32_t, 3> castleRecordWords{};
  std::u16string castleNameA;
  std::u16string castleNameB;
  // The two board values that 3120 and 3309 send; a shown first board sets the first to 0.
  std::array<uint32_t, 2> boardValues{};
  // The guild question's time (TickCount) while it is open.
  uint32_t guildQuestionTime = 0;
  uint8_t guildQuestionOpen = 0;
  // A guild join result (3131) came; the join button tests and clears it.
  uint8_t guildJoinResultArrived = 0;
  // Set when the guild-war request 3400 goes out; its answer 3401 clears it.
  uint8_t guildWarRequestPending = 0;
  // Set when the guild-war question 3402 goes out; its result 3403 clears it.
  uint8_t warQuestionPending = 0;
  // The mentor page's role as the last follower information gave it: 0 none, 1 master, 2
  // follower (-1 before any).
  int32_t followerRole = -1;
  // The master value the follower information and message 3926 keep; static 71558 shows it.
  uint32_t masterValue = 0;
  // The name the user last asked to be master or follower with 3919 (kept by its senders).
  std::u16string lastMasterRequestName;
  // The player named by the last master request (3919), which its answers send back in 3921.
  std::u16string masterRequesterName;
  bool SendAllowed() const { return send_allowed_ != 0; }
  void SetSendAllowed(bool allowed) { send_allowed_ = allowed ? 1 : 0; }
  CPacketManager& PacketManager() { return packets_; }

 private:
  static constexpr int32_t kFixedBufferSize = 4096;
  bool SendFixed(uint16_t id, const uint8_t* message, int32_t length);
  // The message's bytes (none for a null one) into the zeroed buffer, the id over the first two.
  static void BuildRequest(uint8_t* buffer, uint16_t id, const uint8_t* message, int32_t length);
  void DispatchOwn(uint16_t id, const uint8_t* message, int32_t length);
  void ShowGuildBoard(const uint8_t* message, int32_t length, bool second);
  void OnWindowState(const uint8_t* message, int32_t length);        // 3807
  void OnGuildCreateResult(const uint8_t* message, int32_t length);  // 3101
  void OnWindowTradeResult(const uint8_t* message, int32_t length);  // 3801
  void OnCharacterView(const uint8_t* message, int32_t length);      // 3011

  // The link's buffers, made by its first connect or bytes: a process that never reaches the
  // stage never needs them.
  void MakeBuffers();
  std::unique_ptr<uint8_t[]> receive_;
  uint32_t receive_fill_ = 0;
  uint32_t connect_arg_ = 0;
  uint8_t send_allowed_ = 0;
  CPacketManager packets_{kRingCapacity};
  std::unique_ptr<uint8_t[]> frame_;
  std::unique_ptr<uint8_t[]> work_;
  std::unique_ptr<uint8_t[]> send_frame_;
  std::unique_ptr<MessengerRecords> records_ = std::make_unique<MessengerRecords>();
};

// The check byte: the start value XORed with every byte.
uint8_t MessengerCheckByte(const uint8_t* bytes, int32_t count);
// The program's frame sequence counter (never reset); advanced before each frame is built.
uint16_t NextMessengerSequence();
// Back to the first sequence (a fresh start-up, tests).
void ResetMessengerSequence();

CMessengerServer& GetMessengerServer();

// The guild information record's defaults (3113).
void DefaultGuildInfoRecord(std::array<uint8_t, kGuildInfoRecordSize>& record);

// The process-wide values of the messenger's notices: the 3914 clock and the announcement
// throttle. Reset with the network state.
struct MessengerNoticeState {
  bool benefitsClockStarted = false;
  uint32_t lastBenefitsRequest = 0;
  int32_t lastThrottledId = 0;
  uint32_t lastThrottledTime = 0;
  bool throttledShown = false;
};
extern MessengerNoticeState& g_MessengerNoticeState;

// A notice the messenger leaves for the stage (at most 512 characters): the stage shows it as a
// plain notice box when its fade-in runs and empties it. Main thread; reset with the network
// state.
extern std::u16string& PendingStageNotice;

// The character view (3011): the record as received, its equipment table (read by the static
// drawing and the item tooltips), whether a preview object shows it and the record's u32 at 16.
// Reset with the network state.
inline constexpr int32_t kCharacterViewRecordSize = 2244;
inline constexpr int32_t kCharacterViewEquipmentSize = 100;
struct MessengerViewState {
  std::array<uint8_t, kCharacterViewRecordSize> record{};
  std::array<uint8_t, kCharacterViewEquipmentSize> equipment{};
  bool previewShown = false;
  uint32_t viewValue = 0;
};
extern MessengerViewState& g_MessengerViewState;

}  // namespace vaelmoor
