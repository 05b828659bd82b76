// The messenger dispatcher: every opened message by its id, the notices it shows itself and the
// records it keeps.
#include <algorithm>
#include <array>
#include <cstring>

#include "core/app_globals.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/user_info_ids.h"
#include "net/guild_mark_store_port.h"
#include "net/login_state.h"
#include "net/messenger_list_port.h"
#include "net/messenger_mentor_lists.h"
#include "net/messenger_name_request.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_port.h"
#include "net/messenger_scene_port.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {
namespace {

// The ids of the messenger's dispatch table; any other id is dropped.
constexpr uint16_t kDispatchedIds[] = {
    3000, 3011, 3051, 3053, 3055, 3101, 3103, 3105, 3107, 3109, 3111, 3113, 3115, 3117, 3131, 3133,
    3136, 3139, 3141, 3143, 3152, 3154, 3157, 3158, 3159, 3161, 3201, 3205, 3206, 3207, 3210, 3212,
    3215, 3217, 3219, 3222, 3301, 3302, 3305, 3307, 3311, 3313, 3315, 3317, 3319, 3320, 3322, 3324,
    3400, 3401, 3402, 3403, 3404, 3406, 3410, 3412, 3414, 3416, 3418, 3500, 3502, 3503, 3507, 3521,
    3601, 3602, 3603, 3610, 3632, 3634, 3636, 3801, 3803, 3805, 3807, 3901, 3904, 3912, 3913, 3915,
    3916, 3918, 3919, 3920, 3922, 3924, 3926, 3927, 3931, 3932, 3934};
// Stops the build when an id is added or removed without updating the count, so an accidental edit
// of the long table shows at once.
static_assert(sizeof(kDispatchedIds) / sizeof(kDispatchedIds[0]) == 91);

// A linear search of the table. Only the last step of OnMessage asks it, so the table decides
// nothing for an id that has its own case or a list shape.
bool Dispatched(uint16_t id) {
  return std::find(std::begin(kDispatchedIds), std::end(kDispatchedIds), id) !=
         std::end(kDispatchedIds);
}

// Takes the id of a text in the string table, not the text itself. Texts that carry a number or a
// name are formatted by the caller and go to NetShowMessage directly.
void Notice(int32_t text_id) {
  NetShowMessage(NetString(text_id));
}

// A narrow text field of a record as wide text, ending at the field's end without a terminator.
std::u16string NarrowField(const uint8_t* field, size_t bytes) {
  // The bound is tested before the byte is read, so a field filled to its last byte gives n ==
  // bytes and nothing behind it is touched.
  size_t n = 0;
  while (n < bytes && field[n] != 0) ++n;
  // The length is passed along with the pointer because the field need not hold a terminator.
  return MultiByteToWide(ServiceCodePage(),
                         std::string_view(reinterpret_cast<const char*>(field), n));
}

// Unlike Notice, this adds a white line to the main notice lines. The recruit window handlers use
// it for their results.
void WindowLine(int32_t text_id) {
  MainNoticeLines.AddLine(NetString(text_id), 255, 255, 255, 1000);
}

}  // namespace

// Builds a 3113 record whose unset values are -1 instead of zero: the word at 4, the three words
// at 16, 20 and 24, and the word at 88. The 3113 case of OnMessage tests the word at 4 of
// guildInfo for this same -1.
void DefaultGuildInfoRecord(std::array<uint8_t, kGuildInfoRecordSize>& r) {
  r = NewMessengerRecord<3113, kGuildInfoRecordSize>();
  PutLe32(r.data() + 4, 0xFFFFFFFFu);
  std::memset(r.data() + 16, 0xFF, 12);
  PutLe32(r.data() + 88, 0xFFFFFFFFu);
}

// Picks the handler by id. Nothing is handled while the messenger is inactive or when the message
// is null, so no handler called from here needs to test the pointer again. The length is not
// checked here; it is handed on, and the record copies take it together with the message.
void CMessengerServer::OnMessage(uint16_t id, const uint8_t* message, int32_t length) {
  if (!IsActive() || message == nullptr) return;
  switch (id) {
    case 3000:
      // Set before OnSessionStart is called, so that handler already runs with the flag on.
      send_allowed_ = 1;
      OnSessionStart(message, length);
      return;
    case 3101: {
      OnGuildCreateResult(message, length);
      // Sent for success and failure alike. After a success OnGuildCreateResult has already sent
      // 3106 and 3102, so 3112 goes out as the third request; after a failure it is the only one.
      SendMsg<3112>();
      return;
    }
    case 3322:
      // The guild state answer makes the messenger ready; its handler belongs to the guild
      // membership feature.
      ApplyGuildInfo(message, length);
      // The port gets the untouched message, and only after ApplyGuildInfo has returned.
      GetMessengerPort().Dispatch(id, message, length);
      return;
    case 3113: {
      OnGuildInfo(message, length);
      // Read from the kept guildInfo and not from the message, so it must come after OnGuildInfo.
      // A value of -1 leaves the stage's own value as it was.
      const auto value = static_cast<int32_t>(GetLe32(guildInfo.data() + 4));
      if (value != -1) GetMessengerStagePort().SetOwnSecondGuildValue(value);
      return;
    }
    case 3915:
      OnGuildBenefits(message, length);
      return;
    case 3916:
      OnGuildBenefitState(message, length);
      return;
    case 3918:
      OnGuildBenefitsLog(message, length);
      return;
    case 3410:
      OnWarScore(message, length);
      return;
    case 3418:
      OnWarBannerFlag(message, length);
      return;
    case 3404:
      OnWarDeclared(message, length);
      return;
    case 3400:
      OnWarChallenge(message, length);
      return;
    case 3406:
      OnWarEnded(message, length);
      return;
    case 3412:
      OnWarCancelled(message, length);
      return;
    case 3324:
      OnRelatedGuildLists(message, length);
      return;
    case 3115:
      OnOtherGuildInfo(message, length);
      return;
    case 3139:
      OnGuildLeaveResult(message, length);
      return;
    case 3143:
      OnGuildRemovedResult(message, length);
      return;
    case 3502:
      OnCastleState(message, length);
      return;
    case 3503:
      OnCastleStatus(message, length);
      return;
    case 3217:
      OnResult3217(message, length);
      return;
    case 3219:
      OnResult3219(message, length);
      return;
    case 3912:
      OnResult3912(message, length);
      return;
    case 3913:
      OnStringNotice(message, length);
      return;
    case 3634:
      OnGuildChat(message, length);
      return;
    case 3636:
      OnAllianceChat(message, length);
      return;
    case 3932:
      OnMasterChat(message, length);
      return;
    case 3924:
      // The record is stored first and the dialog is given the stored copy. The pointer therefore
      // refers to memory in records_ and not to the network message, and the next 3924 overwrites
      // what it points to.
      records_->masterInfo = MessageRecord<240>(message, length);
      UpdateDialogA(records_->masterInfo.data());
      return;
    case 3922:
      OnMasterCounters(message, length);
      return;
    case 3926:
      OnMasterValue(message, length);
      return;
    case 3931:
      OnMasterResult2(message, length);
      return;
    case 3920:
      OnMasterResult(message, length);
      return;
    case 3919:
      OnMasterRequest(message, length);
      return;
    case 3934:
      // Kept in the same way as masterInfo: the store comes first, then the dialog update reads
      // from records_.
      records_->masterDetail = MessageRecord<156>(message, length);
      UpdateDialogB(records_->masterDetail.data());
      return;
    case 3205:
      OnChatRoomOpenResult(message, length);
      return;
    case 3904:
      OnLetterNotice(message, length);
      return;
    case 3201:
      OnRoomInfo(message, length);
      return;
    case 3207:
      OnRoomDeclined(message, length);
      return;
    case 3210:
      OnRoomSystemLine(message, length);
      return;
    case 3212:
      OnRoomMessage(message, length);
      return;
    case 3222:
      // The arrival of the id is all that counts here; the content of the message is not handed
      // on.
      OnRoomClosed();
      return;
    case 3117:
      OnGuildBoard1(message, length);
      return;
    case 3311:
      OnGuildBoard2(message, length);
      return;
    case 3313:
      OnGuildNameTable(message, length);
      return;
    case 3320:
      OnGuildValues(message, length);
      return;
    case 3158:
      OnRelationRequest(message, length);
      return;
    case 3159:
      OnRelationResult(message, length);
      return;
    case 3161:
      OnRelationResult2(message, length);
      return;
    case 3301:
      OnGuildQuestion(message, length);
      return;
    case 3302:
      OnGuildQuestionResult(message, length);
      return;
    case 3109:
      OnGuildResult3109(message, length);
      return;
    case 3131:
      OnGuildResult3131(message, length);
      return;
    case 3133:
      OnGuildResult3133(message, length);
      return;
    case 3136:
      OnGuildResult3136(message, length);
      return;
    case 3315:
      OnGuildResult3315(message, length);
      return;
    case 3307:
      OnAllianceInfo(message, length);
      return;
    case 3317:
      OnAllianceLeaveResult(message, length);
      return;
    case 3401:
      OnGuildWarRequestResult(message, length);
      return;
    case 3507:
      OnCastleWarJoinList(message, length);
      return;
    case 3901:
      OnLetterList(message, length);
      return;
    case 3111: {
      // A guild's mark: its id at 4, the 512 bytes of pixels from 8.
      const auto r = MessageRecord<520>(message, length);
      // The pixels are passed as a pointer into the local copy, which is gone when this case ends,
      // so a handler that keeps the mark has to copy the bytes.
      OnGuildMark(static_cast<int32_t>(GetLe32(r.data() + 4)), r.data() + 8);
      return;
    }
    case 3602:
      OnFriendRequest(message, length);
      return;
    case 3603:
      OnFriendResult(message, length);
      return;
    case 3610:
      OnFriendNotice(message, length);
      return;
    case 3632:
      OnWhisper(message, length);
      return;
    case 3053:
    case 3055:
    case 3141:
    case 3152:
    case 3154:
    case 3157:
    case 3206:
    case 3402:
    case 3403:
    case 3414:
    case 3416:
    case 3500:
    case 3521:
    case 3927:
    case 3803:
    case 3805:
    case 3807:
      // The id goes along because some of these cases share one body and tell themselves apart by
      // it. An id has to be listed both here and in DispatchOwn: with a label only here, the
      // default branch there would swallow the message silently.
      DispatchOwn(id, message, length);
      return;
    case 3801:
      OnWindowTradeResult(message, length);
      return;
    case 3011:
      OnCharacterView(message, length);
      return;
    default:
      // The features whose handlers live beyond this dispatcher get their messages through
      // the messenger port; ids outside the table are dropped.
      if (const MessengerListShape* list = FindMessengerList(id)) {
        // From here on the handlers read the parsed record and its size, not the message. The
        // record is local to this branch, so pointers into it end with the call.
        const std::vector<uint8_t> record = ParseMessengerList(*list, message, length);
        // 3107 and 3601 do not return after their own step. They go on to the port call below,
        // while 3103, 3105, 3319, 3215 and 3305 end in this dispatcher.
        if (id == 3107) OnGuildDirectory(record.data(), static_cast<int32_t>(record.size()));
        if (id == 3601) records_->friendList = record;
        if (id == 3103 || id == 3105 || id == 3319) {
          const auto size = static_cast<int32_t>(record.size());
          if (id == 3103) {
            // The member slots are the parsed list (the guild leave counts its names).
            auto& slots = records_->memberSlots;
            // The slots are taken only when the record holds the 8 bytes in front plus the whole
            // array. A shorter record leaves the earlier slots in place, and OnGuildMemberList
            // still runs with what was parsed.
            if (record.size() >= 8 + slots.size())
              std::copy_n(record.begin() + 8, slots.size(), slots.begin());
            OnGuildMemberList(record.data(), size);
          }
          if (id == 3105) OnGuildApplicantList(record.data(), size);
          if (id == 3319) OnGuildMemberList2(record.data(), size);
          return;
        }
        if (id == 3215) {
          OnRoomList(record.data(), static_cast<int32_t>(record.size()));
          return;
        }
        if (id == 3305) {
          OnAllianceDirectory(record.data(), static_cast<int32_t>(record.size()));
          return;
        }
        // Lists without a branch of their own arrive here, together with 3107 and 3601 after their
        // steps above.
        GetMessengerPort().Dispatch(id, record.data(), static_cast<int32_t>(record.size()));
        return;
      }
      // Reached by ids that have neither a case nor a list shape. Those in the table go to the
      // port as the raw message.
      if (Dispatched(id)) GetMessengerPort().Dispatch(id, message, length);
      return;
  }
}

// Handles the messages that need little more than a notice or one changed value. Most cases copy
// the message into a record of fixed size and read the result at offset 4; results without a text
// are passed over silently unless the case names a fallback.
void CMessengerServer::DispatchOwn(uint16_t id, const uint8_t* message, int32_t length) {
  switch (id) {
    case 3141: {
      const auto r = MessageRecord<8>(message, length);
      const int32_t result = static_cast<int32_t>(GetLe32(r.data() + 4));
      if (result == 0) {
        Notice(1044048);
        // Only result 0 marks the local player for an update; results 1 and 2 just show their
        // text.
        GetMessengerOwnStatePort().SetLocalPlayerUpdateFlag();
      } else if (result == 1) {
        Notice(1044049);
      } else if (result == 2) {
        Notice(1044050);
      }
      return;
    }
    case 3152: {
      const auto r = MessageRecord<8>(message, length);
      const int32_t number = static_cast<int32_t>(GetLe32(r.data() + 4));
      // The byte at 2 wins over the number. With the byte at 0 and a number of 5, text 1051060 is
      // shown with 5 filled in; 0xFFFFFFFF reads as -1 and shows nothing.
      if (r[2] != 0)
        Notice(1051100);
      else if (number >= 0)
        NetShowMessage(FormatW(NetString(1051060), number));
      return;
    }
    case 3154:
      Notice(1051057);
      return;
    case 3157: {
      const auto r = MessageRecord<12>(message, length);
      const uint32_t code = GetLe32(r.data() + 4);
      const uint32_t value = GetLe32(r.data() + 8);
      struct CodeText {
        uint32_t code;
        int32_t text;
        bool storesGrade;
      };
      // Only codes 1 and 7 carry a grade in the word at 8. Code 7 with value 2 sets the guild
      // grade to 2 and shows 1051036. Codes that are not listed, such as 0, 3 and 5, end at the
      // fallback text 1051041 and their value is not used.
      static constexpr CodeText kCodes[] = {
          {1, 1051035, true}, {2, 1051045, false}, {4, 1051089, false}, {6, 1051098, false},
          {7, 1051036, true}, {8, 1061038, false}, {9, 1051090, false}, {10, 1051096, false}};
      for (const CodeText& c : kCodes)
        if (c.code == code) {
          if (c.storesGrade) GetMessengerOwnStatePort().SetGuildGrade(value);
          Notice(c.text);
          return;
        }
      Notice(1051041);
      return;
    }
    case 3053:
    case 3055: {
      const auto r = MessageRecord<28>(message, length);
      const uint32_t result = GetLe32(r.data() + 4);
      // Both ids have the same layout and the same result codes, so this flag only chooses between
      // the two sets of texts.
      const bool added = id == 3053;
      if (result == 0) {
        // Forwarded on result 0 alone, so a refused request leaves the list behind the port
        // unchanged.
        GetMessengerPort().Dispatch(id, r.data(), 28);  // the block list's own update
        Notice(added ? 160200 : 1044045);
      } else if (result == 1) {
        Notice(added ? 1044043 : 1044046);
      } else if (result == 2) {
        Notice(added ? 1044044 : 1044047);
      }
      return;
    }
    case 3206: {
      const auto r = MessageRecord<22>(message, length);
      // The castle record's channel state, not the guild war's: 2 or more is a castle war.
      if (MessengerWarState.stage < 2) {
        OnChatRoomInvitation(r.data(), 22);
        return;
      }
      // Busy in the castle war: decline, naming the inviter of this message (bounded to 19 bytes).
      const auto* inviter = reinterpret_cast<const char*>(r.data() + 2);
      SendMsg<3207>(
          NewNamedAnswer<3207>(1, std::string_view(inviter, strnlen(inviter, 19))).data());
      return;
    }
    case 3414: {
      const auto r = MessageRecord<8>(message, length);
      // The four bytes are copied as they stand, which keeps their wire order in the record. The
      // rest of guildInfo stays as the last 3113 left it or as other handlers changed it.
      std::memcpy(guildInfo.data() + 12, r.data() + 4, 4);
      return;
    }
    case 3416:
      Notice(1061067);
      return;
    case 3402:
      // The guild leader is asked; the box's answers send 3403.
      NetShowMessage(NetString(1061080), 37594);
      return;
    case 3403:
    case 3521: {
      // Plain notices by the result at 4; other results show nothing.
      const auto r = MessageRecord<8>(message, length);
      const uint32_t result = GetLe32(r.data() + 4);
      static constexpr int32_t kWarResult[] = {1061041, 1061086, 1061095};
      static constexpr int32_t kCastleResult[] = {1074249, 1016014, 1016040};
      // The result is unsigned, so a negative value from the wire becomes a large number and fails
      // the test instead of indexing in front of the table. Result 1 shows 1061086 for 3403 and
      // 1016014 for 3521.
      if (result < 3) Notice(id == 3403 ? kWarResult[result] : kCastleResult[result]);
      if (id == 3403) warQuestionPending = 0;  // any result ends the question
      return;
    }
    case 3500: {
      const auto r = MessageRecord<8>(message, length);
      // There is no silent result here: 1 picks the first text, and any other value, 0 included,
      // picks the second.
      Notice(GetLe32(r.data() + 4) == 1 ? 1060016 : 1060014);
      return;
    }
    case 3927: {
      const auto r = MessageRecord<kMessengerGraduateRecordSize>(message, length);
      const uint32_t selector = GetLe32(r.data() + 1002);
      // Left before anything is stored, so an unknown selector cannot overwrite either kept
      // record.
      if (selector > 1) return;
      // A reference, so the assignment below replaces the kept member itself: selector 0 fills
      // graduateList, selector 1 fills masterNames. The handler and then the port both read that
      // kept copy.
      auto& copy = selector == 0 ? graduateList : masterNames;
      copy = r;
      if (selector == 0)
        ShowKeptGraduateList(copy.data(), followerRole);
      else
        OnMasterNames(copy.data());
      GetMessengerPort().Dispatch(id, copy.data(), kMessengerGraduateRecordSize);
      return;
    }
    case 3803: {
      const auto r = MessageRecord<11204>(message, length);
      // The list port is given a pointer into this case's local copy, valid only during the call.
      GetMessengerListPort().OnMessengerList(r.data(), static_cast<int32_t>(r.size()));
      return;
    }
    case 3805: {
      const auto r = MessageRecord<8>(message, length);
      if (GetLe32(r.data() + 4) == 0) {
        // Set on result 0 only. OnWindowState clears it again in its states 0 and 1.
        windowSecondFlag = 1;
        WindowLine(1050919);
      } else {
        WindowLine(1050918);
      }
      return;
    }
    case 3807:
      OnWindowState(message, length);
      return;
    default:
      return;
  }
}

// A success asks for fresh lists and returns early; the lines after that return deal with failures
// alone.
void CMessengerServer::OnGuildCreateResult(const uint8_t* message, int32_t length) {
  const auto r = MessageRecord<8>(message, length);
  const uint32_t result = GetLe32(r.data() + 4);
  if (result == 0) {
    Notice(1051121);
    // The guild lists are asked for again, now with the new guild.
    SendMsg<3106>();
    SendMsg<3102>();
    return;
  }
  // Cleared before the code is looked up, so known and unknown failures both end the pending
  // request. The success path leaves it as it is.
  infoRequestPending = 0;
  struct CodeText {
    uint32_t code;
    int32_t text;
  };
  // Codes 8 and 9 share one text. A code that is not listed, such as 10, falls through to 1051119.
  static constexpr CodeText kCodes[] = {{1, 1051107}, {2, 1051047}, {3, 1051113}, {4, 1051048},
                                        {5, 1051115}, {6, 1051114}, {7, 1051123}, {8, 1051117},
                                        {9, 1051117}, {99, 1051120}};
  for (const CodeText& c : kCodes)
    if (c.code == result) {
      Notice(c.text);
      return;
    }
  Notice(1051119);
}

// The byte at 2 selects the state. The text starts at 3, the channel stands at 24 and the value
// for state 2 at 28. The record is not const because state 0 writes a terminator into it.
void CMessengerServer::OnWindowState(const uint8_t* message, int32_t length) {
  auto r = MessageRecord<32>(message, length);
  CGUIDialog* window = FindDialog(kMessengerDialogId);
  // A missing window or control is simply skipped, so the flags and notices below still take
  // effect when there is nothing on screen to change.
  auto show = [window](uint32_t control, uint8_t visible) {
    if (window != nullptr)
      if (CGUIControl* c = window->GetControlById(control)) c->visible = visible;
  };
  // Empties the recruit line only while it is visible; a hidden line keeps its text.
  auto clear_text = [window] {
    if (window == nullptr) return;
    auto* text = static_cast<CGUIStatic*>(window->GetControl(kMessengerRecruitLine, kGuiStatic));
    if (text != nullptr && text->visible) text->SetTextNoResize(nullptr);
  };
  switch (r[2]) {
    case 1:
      // Back to the starting state: both flags are cleared, and the register button replaces the
      // cancel button, the reverse of what OnWindowTradeResult does on result 0.
      windowRequestDone = 0;
      windowSecondFlag = 0;
      windowState = 1;
      show(kMessengerRecruitRegisterButton, 1);
      show(kMessengerRecruitCancelButton, 0);
      WindowLine(1050917);
      clear_text();
      return;
    case 2:
      // Takes over the value from the message without a notice and without touching the window.
      windowState = GetLe32(r.data() + 28);
      return;
    case 0: {
      WindowLine(1050916);
      // The channel on the wire counts from 0, like SelectedChannelIndex, so the two can be
      // compared directly.
      const uint32_t channel = GetLe32(r.data() + 24);
      MessengerOwnStatePort& own = GetMessengerOwnStatePort();
      if (channel != own.SelectedChannelIndex()) {
        // The conversion below is given no length and reads up to a zero byte. Without this one, a
        // full name would run on into the channel's bytes.
        r[23] = 0;  // the name field ends before the channel
        const std::u16string name =
            MultiByteToWide(ServiceCodePage(), reinterpret_cast<const char*>(r.data() + 3));
        // The user sees the channel counted from 1, and the move target is kept the same way:
        // index 4 is shown and stored as 5. Target and step change only when the question is
        // asked.
        NetShowMessage(FormatW(NetString(1050937), std::u16string_view(name),
                               static_cast<int32_t>(channel + 1)),
                       kMinimapChannelQuestion);
        own.SetChannelMoveTarget(channel + 1);
        ServerMoveStep = 1;
      }
      // Done whether or not the channel differs, so the kept words and the second flag are reset
      // in both cases.
      windowKeptWords.fill(0);
      windowSecondFlag = 0;
      clear_text();
      return;
    }
    default:
      return;
  }
}

// Results 0, 1 and 3 have a line of their own; the others change nothing.
void CMessengerServer::OnWindowTradeResult(const uint8_t* message, int32_t length) {
  const auto r = MessageRecord<76>(message, length);
  switch (GetLe32(r.data() + 4)) {
    case 0: {
      WindowLine(1050920);
      // Set before the window is looked up, so the request counts as done even when the dialog
      // does not exist.
      windowRequestDone = 1;
      CGUIDialog* window = FindDialog(kMessengerDialogId);
      if (window == nullptr) return;
      if (CGUIControl* c = window->GetControlById(kMessengerRecruitRegisterButton)) c->visible = 0;
      if (CGUIControl* c = window->GetControlById(kMessengerRecruitCancelButton)) c->visible = 1;
      MessengerStagePort& stage = GetMessengerStagePort();
      // The item comes from the stage and the period from the combo box. The answer itself
      // supplies only the text from offset 8.
      const int32_t item = stage.WindowRequestItemId();
      const auto* combo =
          static_cast<CGUIComboBox*>(window->GetControl(kMessengerRecruitSizeCombo, kGuiComboBox));
      // The first entry, index 0, stands for 2, so index 3 gives 5. A missing combo box counts as
      // index 0.
      const int32_t period = (combo != nullptr ? combo->selected : 0) + 2;
      // The server's text is joined as it stands; only the table's own text is a format.
      const std::u16string text = stage.ItemNameById(item) + u" : " + stage.ItemNameById2(item) +
                                  u" : " + NarrowField(r.data() + 8, 76 - 8) + u" " +
                                  FormatW(NetString(1050946), period);
      auto* shown = static_cast<CGUIStatic*>(window->GetControl(kMessengerRecruitLine, kGuiStatic));
      // The line is written only while window and line are both visible, but the edit box below is
      // emptied in either case.
      if (window->visible && shown != nullptr && shown->visible)
        shown->SetTextNoResize(text.c_str());
      if (CGUIIMEEditBox* edit = window->GetIMEEditBox(kMessengerRecruitTextEdit))
        edit->buffer.Clear();
      return;
    }
    case 1:
      WindowLine(1050921);
      return;
    case 3:
      WindowLine(1050952);
      return;
    default:
      return;
  }
}

// Fills the shared view state first, then brings up the user info dialog if there is one. The name
// log at the end depends on the preview and not on the dialog.
void CMessengerServer::OnCharacterView(const uint8_t* message, int32_t length) {
  MessengerViewState& view = g_MessengerViewState;
  // The preview, the equipment and the view value below are all taken from this stored copy, so it
  // has to be filled first.
  view.record = MessageRecord<kCharacterViewRecordSize>(message, length);
  MessengerScenePort& scene = GetMessengerScenePort();
  view.previewShown = scene.ShowOnPreview(view.record.data(), kCharacterViewRecordSize,
                                          selectedViewName, viewRequestValue);
  // Equipment and value are updated even when the preview was not shown.
  std::memcpy(view.equipment.data(), view.record.data() + 24, kCharacterViewEquipmentSize);
  view.viewValue = GetLe32(view.record.data() + 16);

  if (CGUIDialog* dialog = FindDialog(kUserInfoDialogId)) {
    dialog->SetVisible(1);
    if (CGUIControl* picture = dialog->GetControlById(kUserInfoHiddenMark))
      picture->visible = view.record[2];
    // The old focus is given up before this dialog takes it. If this dialog is itself the top one,
    // a later OnFocusOut would act on the focus it had just received.
    CGUIDialog::ClearFocus();
    if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
    dialog->focus = 1;
    dialog->x = 400;
    dialog->y = 200;
    // The position was written straight into the fields, so the rectangle is brought up to date
    // before the refresh.
    dialog->UpdateRect();
    dialog->Refresh();
  }
  if (view.previewShown) {
    // The name logged is the one the scene reports for its preview, not one read from the record.
    // It is passed as an argument, so a percent sign in it is not taken as a format.
    const std::string name = WideToMultiByte(ServiceCodePage(), scene.PreviewName());
    AppendGmLog(u"username_list_Messenger.txt", "%s\n", std::string_view(name));
  }
}

}  // namespace vaelmoor
