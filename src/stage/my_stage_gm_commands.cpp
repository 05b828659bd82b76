// A game master's "//" chat lines: the few commands the client knows itself, the rest forwarded
// to the field server as a text command.

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/world_map_port.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "scripting/kb_quiz_port.h"
#include "stage/chat_line.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_routes_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/quest_journal_line_port.h"
#include "stage/stage_state.h"
#include "stage/system_report_port.h"
#include "stage/tutorial_guide_port.h"

namespace vaelmoor {
namespace {

// The text command keeps a NUL inside its 60-byte field.
constexpr size_t kCommandBytes = 59;

// swscanf's %d: an optional sign, then at least one digit.
bool LeadsWithNumber(std::u16string_view word) {
  size_t i = !word.empty() && (word[0] == u'-' || word[0] == u'+') ? 1 : 0;
  return i < word.size() && word[i] >= u'0' && word[i] <= u'9';
}

std::u16string_view FirstWord(std::u16string_view line) {
  const size_t start = line.find_first_not_of(u" \t");
  if (start == std::u16string_view::npos) return {};
  const size_t end = line.find_first_of(u" \t", start);
  return line.substr(start, end == std::u16string_view::npos ? end : end - start);
}

constexpr char16_t kSkillUseOn[] =
    u"[GM]\uC11C\uBC84\uC5D0 \uC2A4\uD0AC\uC720\uC988 \uBCF4\uB0B4\uACE0 "
    u"\uD074\uB77C\uC5D0\uC120 \uADC0\uB825\uCCB4\uD06C \uD568.";
constexpr char16_t kSkillUseOff[] =
    u"[GM]\uC11C\uBC84\uC5D0 \uC2A4\uD0AC\uC720\uC988 \uC54A\uBCF4\uB0B4\uACE0 "
    u"\uD074\uB77C\uC5D0\uC120 \uADC0\uB825\uCCB4\uD06C \uC54A\uD568.";

// The text command; with `gogo`, a line whose third character is "1" names the world map's
// selected entry instead.
void ForwardLine(std::u16string_view line, bool gogo) {
  std::string narrow = NarrowWithin(ClientCodePage, line, kCommandBytes);
  const WorldMapRecord* selected = GetWorldMapPort().SelectedEntry();
  if (gogo && narrow.size() > 2 && narrow[2] == '1' && selected != nullptr)
    narrow = FormatA("//gogo %d %d", selected->Theme, selected->Stage);
  GetFieldServer().SendMsg16(
      BuildFieldMsg16(std::string_view(narrow).substr(0, kCommandBytes)).data());
}

// "%s %d %d %d %s": the route target's map, a number not used and the NPC's name; what the line
// lacks keeps its value. Theme -1 drops the target, any other searches at once.
void SetRouteTargetFromLine(MyStage& stage, std::u16string_view line) {
  MyStageRoutesData& routes = stage.RoutesData();
  const std::vector<std::u16string> words = ScanWords(line, 5);
  int32_t* numbers[] = {&routes.NpcTargetTheme, &routes.NpcTargetStage, nullptr};
  size_t at = 1;
  bool complete = true;
  for (int32_t* target : numbers) {
    if (at >= words.size() || !LeadsWithNumber(words[at])) {
      complete = false;
      break;
    }
    if (target != nullptr) *target = WToI(words[at]);
    ++at;
  }
  if (complete && at < words.size()) routes.NpcTargetName = words[at].substr(0, 63);
  if (routes.NpcTargetTheme == -1) {
    routes.NpcTargetActive = 0;
    return;
  }
  routes.NpcTargetActive = 1;
  FindAreaRoute(stage);
}

// The switches found inside the first word (case counts), each with its line on the top notice
// lines; false when the word names none.
bool RunSwitchCommand(MyStage& stage, std::u16string_view word) {
  MyStageCombat& c = stage.Combat();
  auto has = [word](std::u16string_view command) {
    return word.find(command) != std::u16string_view::npos;
  };
  auto say = [](std::u16string_view text) { TopNoticeLines.AddLine(text, 255, 255, 255, 1000); };
  auto flip = [](uint8_t& value) {
    value = value != 0 ? 0 : 1;
    return value != 0;
  };
  auto onOff = [](std::u16string_view prefix, bool on) {
    return FormatW(on ? u"%s On" : u"%s Off", prefix);
  };
  if (has(u"//syncon")) {
    if (PvpRelayMode != 0) say(word);
  } else if (has(u"//syncoff")) {
    if (PvpRelayMode == 0) say(word);
  } else if (has(u"//udpsendtcp")) {
    say(onOff(u"UDP Packet Send TCP - ", flip(ArenaRelayMode)));
  } else if (has(u"//wpsuc")) {
    say(onOff(u"WeaponPropertySuccess -", flip(c.WeaponPropertySuccess)));
  } else if (has(u"//apsuc")) {
    say(onOff(u"ArmorPropertySuccess -", flip(c.ArmorPropertySuccess)));
  } else if (has(u"//psucall")) {
    const bool on = flip(c.PropertySuccessAll);
    c.WeaponPropertySuccess = c.ArmorPropertySuccess = c.PropertySuccessAll;
    say(onOff(u"PropertySuccessAll -", on));
  } else if (has(u"//udpcheck")) {
    say(onOff(u"UDP Packet Send TCP - ", ArenaRelayMode != 0));
  } else if (has(u"//packetdatasave")) {
    say(onOff(u"UDP/TCP Rcv/Send Packet Save - ", flip(c.PacketDataSave)));
  } else if (has(u"//effecthide")) {
    say(onOff(u"\uC774\uD399\uD2B8\uB97C \uAC00\uB9AC\uAE30", flip(c.EffectsHidden)));
  } else {
    return false;
  }
  return true;
}

void WhisperRefusal(uint32_t refuse) {
  auto m = NewMessengerRequest<3630>();
  PutLe32(m.data() + 4, refuse);
  GetMessengerServer().SendMsg<3630>(m.data());
}

}  // namespace

void RunGameMasterCommand(MyStage& stage, std::u16string_view line) {
  const std::u16string_view word = FirstWord(line);
  // Commands that go on to the forwarding.
  if (WcsICmp(word, u"//\uC5B4\uB514") == 0) SetRouteTargetFromLine(stage, line);
  if (WcsICmp(word, u"//dmpsend") == 0) {
    GetSystemReportPort().SendDumpReport();
    MainNoticeLines.AddLine(u"[GM] Send Dmp", 255, 0, 0, 1000);
    ShowSystemMessage(u"[GM] Send Dmp", kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
  }
  if (WcsICmp(word, u"//\uC2A4\uD0AC\uC720\uC988") == 0 && TestServerMode == 1) {
    uint8_t& send = stage.Combat().SkillUseSend;
    send = send != 0 ? 0 : 1;
    if (send != 0) {
      MainNoticeLines.AddLine(kSkillUseOn, 0, 255, 0, 1000);
    } else {
      MainNoticeLines.AddLine(kSkillUseOff, 255, 0, 0, 1000);
    }
  }
  // Commands that end the handling.
  if (WcsICmp(word, u"//APR") == 0) {
    const FieldMsg470 m = FieldMsg470().Init();
    GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg470::kSize));
    return;
  }
  if (WcsICmp(word, u"//NNG") == 0) return ForwardLine(line, false);
  if (WcsICmp(word, u"//\uADD3\uB9D0\uAC70\uBD80") == 0) return WhisperRefusal(1);
  if (WcsICmp(word, u"//\uADD3\uB9D0\uD5C8\uAC00") == 0) return WhisperRefusal(0);
  if (RunSwitchCommand(stage, word)) return;
  if (word.find(u"//") != std::u16string_view::npos) return ForwardLine(line, true);
  TopNoticeLines.AddLine(u"Invalid Command", 255, 0, 0, 900);
}

bool RunDeveloperLines(MyStage& stage, std::string_view narrow) {
  if (narrow == "//nq") {
    // A game master's preview of the special stage keeps every window closed.
    if (GetTutorialGuidePort().TutorialGuideExists() && IsSpecialStageDialogOpen()) {
      AddGMNotice(u"[GM]Preview도중 Dialog를 열 수 없습니다.(개발자 전용 메시지)", 255, 0, 0, 1000);
      return false;
    }
    uint8_t& linked = stage.WindowsData().QuestJournalInfoLinked;
    if (linked == 0) {
      GetQuestJournalLinePort().ToggleInformationWindow();
    } else {
      linked = 0;
    }
    GetQuestJournalLinePort().ToggleQuestJournal();
  }
  if (narrow == "//keybattlequestion") GetKbQuizPort().OpenQuestionWindow();
  return true;
}

}  // namespace vaelmoor
