/*
 * Runs an NPC's or spirit's conversation and supplies the C functions its script calls back. A
 * handler runs the script file and calls "npcsay"; during that call the script can set the spoken
 * text, add page, quest and answer buttons, and fill the meeting report. Once the call returns,
 * the report is sent if it names a quest and no quest dialog is pending. The report and the
 * pending flag are shared through ScriptingState, while the last spoken text and page live in the
 * NPC objects.
 */
#include "scripting/npc_talk.h"

#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "lauxlib.h"
#include "net/field_msg_header.h"
#include "objects/equip_npc_object.h"
#include "objects/npc_object.h"
#include "objects/seance_object.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "scripting/lua_conversions.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/npc_script_registry.h"
#include "scripting/quest_progress.h"
#include "scripting/quest_table.h"
#include "scripting/script_loader.h"
#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// Both the buffer and the packet have this size, so FieldMsg125::kSize must not exceed it.
constexpr uint16_t kMeetReportSize = 20;
constexpr int32_t kFirstQuest = 1;
// Both ends are accepted. The quest number is added to kNpcQuestButtonBase to form the control id,
// so this range also bounds the ids that ADD_QUEST_BTN uses.
constexpr int32_t kLastQuest = 3999;
constexpr size_t kOfferCaptionUnits = 128;  // 127 characters and the terminator
constexpr std::u16string_view kPlayerName = u"PLAYERNAME";

// Values of the buttons the conversation adds.
constexpr int32_t kValueNext = 49004;
constexpr int32_t kValuePrevious = 49005;
constexpr int32_t kValueEnd = 49006;
constexpr int32_t kValueNo = 49007;
constexpr int32_t kValueQuestYes = 49015;
constexpr int32_t kValueQuestNo = 49016;

// What one NPC id of the text functions addresses: its last spoken text and, for NPCs, the
// page of its last quest talk.
struct TalkTarget {
  std::u16string* lastSpoken = nullptr;
  int32_t* page = nullptr;
};

// The pointers lead into the live object, so they are used within one call and not kept. A null
// lastSpoken means that nothing was found, and callers test it before StoreAndShow.
TalkTarget ResolveTalkTarget(int32_t npcId) {
  TalkTarget target;
  if (npcId >= 6800001 && npcId <= 6909999) {
    if (g_pProject == nullptr) return target;
    // Any id of the spirit range leads to spirit 0; a spirit has no page, so that pointer stays
    // null.
    if (jObject_Seance* spirit = g_pProject->GetSeance(0))
      target.lastSpoken = &spirit->lastSpokenText;
    return target;
  }
  const auto found = NpcIndex.find(npcId);
  if (found == NpcIndex.end()) return target;
  if (auto* npc = dynamic_cast<jObject_NPC*>(found->second)) {
    target.lastSpoken = &npc->lastSpokenText;
    target.page = &npc->currentPage;
  } else if (auto* equip = dynamic_cast<jObject_EquipNPC*>(found->second)) {
    target.lastSpoken = &equip->lastSpokenText;
    target.page = &equip->currentPage;
  }
  return target;
}

// A text argument (a string, or a number as its decimal text) in the client code page.
std::u16string CheckScriptText(lua_State* state, int index) {
  // Raises the Lua argument error for anything but a string or number, so the conversion below
  // starts from a valid text.
  luaL_checkstring(state, index);
  const char16_t* text = LuaToWideText(state, index, ScriptCodePage());
  return text != nullptr ? std::u16string(text) : std::u16string();
}

std::u16string CurrentNpcText() {
  const CGUIStatic* text = FindNpcTextStatic();
  return text != nullptr ? std::u16string(text->text) : std::u16string();
}

// The object's copy and the shown text are cut to the same length. target.lastSpoken must not be
// null.
void StoreAndShow(const TalkTarget& target, const std::u16string& text) {
  *target.lastSpoken = CutWideText(text, CGUIStatic::kTextUnits - 1);
  ShowNpcText(text);
}

// NPC_SAY (NPC id, -, text) and NPC_SAY_MERGE: the text replaces or follows the shown words.
int SayText(lua_State* state, bool merge) {
  std::u16string text = CheckScriptText(state, -1);
  // With the text gone, the NPC id of (id, -, text) stands at -2.
  lua_settop(state, -2);
  const int32_t npc = CheckScriptInt(state, -2);
  lua_settop(state, 1);
  // Joins onto what the dialog shows now, not onto the NPC's stored text, and puts no separator
  // between them.
  if (merge) text = CurrentNpcText() + text;
  const TalkTarget target = ResolveTalkTarget(npc);
  // An unknown NPC leaves both the dialog and the stored texts as they were.
  if (target.lastSpoken == nullptr) return 0;
  StoreAndShow(target, ReplacePlayerName(std::move(text)));
  return 0;
}

int NpcSay(lua_State* state) {
  return SayText(state, false);
}

int NpcSayMerge(lua_State* state) {
  return SayText(state, true);
}

bool IsAnswerLine(const std::u16string& line) {
  return line.find(u"ANSWER_") != std::u16string::npos;
}

bool Has(const std::u16string& line, std::u16string_view marker) {
  return line.find(marker) != std::u16string::npos;
}

// Cuts a marker off the front: 11 characters from "ANSWER_YES:Go" leave "Go". A line no longer
// than the count gives an empty caption.
std::u16string Drop(const std::u16string& line, size_t count) {
  return count < line.size() ? line.substr(count) : std::u16string();
}

int32_t CaptionWidth(const std::u16string& caption) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  return renderer != nullptr ? renderer->GetTextWidth(caption) : 0;
}

// An answer button at (140, y): its caption's width, or the dialog's width less 40 with as many
// lines as the caption needs; y moves under it.
void AddAnswerButton(CGUIDialog& dialog, uint32_t id, const std::u16string& caption, int32_t value,
                     int32_t* y) {
  // When refused, y stays put, so no gap opens for a button that was not added.
  if (!NpcDialogTakesButton(dialog)) return;
  const int32_t w = CaptionWidth(caption);
  int32_t limit = dialog.width - 40;
  // Keeps the divisions below from dividing by zero in a very narrow dialog.
  if (limit < 1) limit = 1;
  CGUIButton* button = nullptr;
  dialog.AddTextButton(id, 140, *y, caption.c_str(), 0, &button);
  // Set through the returned pointer because the answers of one quest share an id, and a lookup by
  // id could find an earlier button.
  if (button != nullptr) button->userValue1 = value;
  // Either way 5 pixels stay free under the button. With a limit of 300, a caption 650 wide gives
  // 650 / 300 = 2, a height of 45 and a step of 50.
  if (w <= limit) {
    if (button != nullptr) button->SetSize(w, kNpcButtonHeight);
    *y += 20;
  } else {
    if (button != nullptr) button->SetSize(limit, (w / limit) * 15 + 15);
    *y += (w / limit) * 15 + 20;
  }
}

// y comes by value here, so the caller moves it on.
void AddPageButton(CGUIDialog& dialog, uint32_t id, int32_t textId, int32_t value, int32_t y) {
  if (!NpcDialogTakesButton(dialog)) return;
  CGUIButton* button = nullptr;
  dialog.AddTextButton(id, 140, y, StringText(textId), 0, &button);
  if (button != nullptr) button->userValue1 = value;
}

// NPC_QSAY (NPC id, -, quest, page): one page of the quest talk with its answer buttons.
int NpcQuestSay(lua_State* state) {
  const int32_t page = CheckScriptInt(state, -1);
  const int32_t quest = CheckScriptInt(state, -2);
  // Removes the page, which moves the NPC id from -4 to -3.
  lua_settop(state, -2);
  const int32_t npc = CheckScriptInt(state, -3);
  const TalkTarget target = ResolveTalkTarget(npc);
  // Pages count from 1; a smaller one would turn into a huge index in the cast to size_t below.
  if (target.lastSpoken == nullptr || page < 1) return 0;
  std::vector<std::u16string> lines;
  {
    // The block ends the dispatcher's life as soon as the lines are copied out, before the dialog
    // is touched.
    LuaDispatcher talk(state, "getNpcSay", 1, quest);
    talk.PopWStringList(lines);
  }
  // Kept counting from 0, and written even when the quest has no such page.
  if (target.page != nullptr) *target.page = page - 1;
  const size_t count = lines.size();
  if (static_cast<size_t>(page - 1) >= count) return 0;
  size_t i = static_cast<size_t>(page - 1);
  // The NPC remembers the line of the requested page, even if the loop below moves on to a later
  // line for the dialog.
  StoreAndShow(target, ReplacePlayerName(lines[i]));
  // A page made only of answer lines has no text to show under them.
  while (i < count && IsAnswerLine(lines[i])) ++i;
  if (i >= count) return 0;
  ShowNpcText(ReplacePlayerName(lines[i]));
  CGUIDialog* dialog = FindNpcDialog();
  const CGUIStatic* text = FindNpcTextStatic();
  if (dialog == nullptr || text == nullptr) return 0;
  // Every button of this talk carries the quest's id; only the value tells next, previous, end and
  // no apart.
  const uint32_t id = kNpcQuestButtonBase + static_cast<uint32_t>(quest);
  int32_t y = NpcTextHeightBottom(*text) + 20;
  // Going back is offered only when the line just before the shown one is spoken text.
  if (i > 0 && !IsAnswerLine(lines[i - 1])) {
    AddPageButton(*dialog, id, 1012076, kValuePrevious, y);
    y += 20;
  }
  // Counts the answer lines in the whole rest of the talk, not just those of this page.
  size_t answers = 0;
  for (size_t k = i + 1; k < count; ++k)
    if (IsAnswerLine(lines[k])) ++answers;
  // True only if a spoken line still follows. With text, answer, text and i = 0 it is 0 + 1 + 1 <
  // 3, and buttons are added; with text, answer it is 2 < 2, and none are. It also ensures that
  // lines[i + 1] exists.
  if (i + 1 + answers < count) {
    const std::u16string& next = lines[i + 1];
    // Anything but a yes or end answer, spoken text included, gives the plain next button.
    if (!Has(next, u"ANSWER_YES:") && !Has(next, u"ANSWER_END:")) {
      AddPageButton(*dialog, id, 1012028, kValueNext, y);
    } else {
      // Both markers are 11 characters long. The count runs from the start of the line, so the
      // marker has to stand there for the caption to come out whole.
      AddAnswerButton(*dialog, id, Drop(next, 11),
                      Has(next, u"ANSWER_YES:") ? kValueNext : kValueEnd, &y);
      // Takes up to three more answers, four in all with the first, and stops at the first spoken
      // line.
      for (size_t k = i + 2; k <= i + 4 && k < count && IsAnswerLine(lines[k]); ++k) {
        const std::u16string& line = lines[k];
        if (Has(line, u"ANSWER_YES:"))
          AddAnswerButton(*dialog, id, Drop(line, 11), kValueNext, &y);
        else if (Has(line, u"ANSWER_END:"))
          AddAnswerButton(*dialog, id, Drop(line, 11), kValueEnd, &y);
        else if (Has(line, u"ANSWER_NO:"))
          AddAnswerButton(*dialog, id, Drop(line, 10), kValueNo, &y);
      }
    }
  }
  // One refresh covers all the buttons added above.
  dialog->Refresh();
  return 0;
}

// Quests in these ranges, ends included, are offered even below the needed level, with a caption
// that is formatted with that level.
bool InOfferRanges(int32_t quest) {
  return (quest >= 22 && quest <= 51) || (quest >= 352 && quest <= 361) ||
         (quest >= 613 && quest <= 624) || (quest >= 678 && quest <= 685);
}

// The quest-side value of quests 60 and 64: the own character's faction (-1 none).
int32_t QuestSide() {
  // The signed cast makes a stored byte of 255 read as -1.
  return g_pMyInfoState != nullptr ? static_cast<int8_t>(g_pMyInfoState->Character().faction) : -1;
}

// ADD_QUEST_BTN (quest, title): the button that offers a quest the player may take.
int AddQuestButton(lua_State* state) {
  const int32_t quest = CheckScriptInt(state, -2);
  // Left before the title is checked, so a quest number out of range raises no error for a bad
  // title.
  if (quest < kFirstQuest || quest > kLastQuest) return 0;
  const std::u16string title = CheckScriptText(state, -1);
  lua_settop(state, -2);
  int32_t need = 0;
  {
    LuaDispatcher level(state, "getNeedLevel", 1, quest);
    level.PopInt(need);
  }
  const int32_t side = QuestSide();
  // Quest 60 is open to side 0 and quest 64 to side 1; a character without a side, -1, passes both
  // tests.
  if (quest == 60 && side != -1 && side != 0) return 0;
  if (quest == 64 && side != -1 && side != 1) return 0;
  const int32_t player_level = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
  const QuestTableBlock& table = GetQuestTable();
  // A quest may have several records, and one that refuses is enough to drop the button. A quest
  // without a record passes.
  for (int32_t r = 0; r < table.count; ++r) {
    const QuestRecord& record = table.records[r];
    if (record.questNumber != quest) continue;
    // The top level itself still passes: with maxLevel 30, level 30 is offered the quest and level
    // 31 is not.
    if (record.maxLevel < player_level || record.listed == 0) return 0;
  }
  CGUIDialog* dialog = FindNpcDialog();
  if (dialog == nullptr || !NpcDialogTakesButton(*dialog)) return 0;
  const int32_t count = dialog->controls.GetSize();
  const CGUIControl* last = count > 0 ? dialog->controls.GetAt(count - 1) : nullptr;
  if (last == nullptr) return 0;
  // Uses the last control's real height, so a tall button is cleared, where NextNpcButtonPosition
  // steps a fixed 15 pixels.
  int32_t y = last->y + last->height;
  // Under the NPC's text the height of the wrapped words counts instead of the static's own
  // height.
  if (last->id == kNpcTextStaticId)
    if (const auto* text = dynamic_cast<const CGUIStatic*>(last))
      y = NpcTextHeightBottom(*text) + 15;
  std::u16string caption = title;
  // At level 20 with 30 needed, quest 25 gets a button with the formatted caption, while quest 100
  // falls to the branch below and gets none.
  if (InOfferRanges(quest)) {
    std::array<char16_t, kOfferCaptionUnits> buffer{};
    FormatToBufferW(buffer.data(), buffer.size(), StringText(1022002), title, need);
    caption = buffer.data();
  } else if (player_level < need) {
    return 0;
  }
  // No value is set on this button; its id alone carries the quest.
  dialog->AddTextButton(kNpcQuestButtonBase + static_cast<uint32_t>(quest), 140, y, caption.c_str(),
                        0, nullptr);
  dialog->Refresh();
  return 0;
}

// ADD_QUEST_ANSWER (quest, caption, flag): a quest answer, yes for any true flag (0 too).
int AddQuestAnswer(lua_State* state) {
  const int32_t quest = CheckScriptInt(state, -3);
  const std::u16string caption = CheckScriptText(state, -2);
  const bool yes = lua_toboolean(state, -1) != 0;
  lua_settop(state, -2);
  CGUIDialog* dialog = FindNpcDialog();
  int32_t x = 0;
  int32_t y = 0;
  // The default place: one column at x 140, 15 pixels below the text or below the top of the last
  // button.
  if (dialog == nullptr || !NextNpcButtonPosition(*dialog, NpcButtonPlace{}, &x, &y)) return 0;
  // Every answer of a quest shares its id, so the value goes to the new button itself.
  CGUIButton* button = nullptr;
  dialog->AddTextButton(kNpcQuestButtonBase + static_cast<uint32_t>(quest), x, y, caption.c_str(),
                        0, &button);
  if (button != nullptr) button->userValue1 = yes ? kValueQuestYes : kValueQuestNo;
  dialog->Refresh();
  return 0;
}

// SET_MEETNPC (quest, goal index, goal value): fills the report the talk sends afterwards.
int SetMeetNpc(lua_State* state) {
  const int32_t quest = CheckScriptInt(state, -3);
  const int32_t goal = CheckScriptInt(state, -2);
  const int32_t value = CheckScriptInt(state, -1);
  lua_settop(state, -2);
  MeetNpcReport& report = GetScriptingState().meetReport;
  // The casts keep only the low 16 bits of the quest and the low 8 bits of the goal index.
  report.questNumber = static_cast<uint16_t>(quest);
  report.goalIndex = static_cast<uint8_t>(goal);
  report.goalValue = static_cast<uint32_t>(value);
  // Read when the script notes the meeting, so the report holds the quest's progress at that
  // moment, not at sending.
  report.infoByte = g_pMyInfoState != nullptr
                        ? static_cast<uint8_t>(GetQuestProgress(*g_pMyInfoState, quest).info)
                        : 0;
  return 0;
}

// True means that "npcsay" was not called, for want of a state or path or because the file failed;
// false means that it was, whether or not a report went out.
bool RunNpcSay(lua_State* state, const std::string& path, int32_t npcId) {
  if (state == nullptr || path.empty()) return true;
  if (RunScriptFile(state, path) != 0) return true;
  ScriptingState& s = GetScriptingState();
  // Both are cleared before the call, since the test below must see what this conversation leaves
  // behind.
  s.meetReport.goalValue = 0;
  s.QuestDialogPending = 0;
  { LuaDispatcher say(state, "npcsay", 0, npcId); }
  // A quest number of 0 means there is no meeting to report; a pending quest dialog also holds the
  // report back here.
  if (s.QuestDialogPending == 0 && s.meetReport.questNumber != 0) {
    std::array<uint8_t, kMeetReportSize> message{};
    BuildMeetNpcReport(message.data());
    GetFieldServer().SendPacket(message.data(), kMeetReportSize);
  }
  return false;
}

}  // namespace

std::u16string ReplacePlayerName(std::u16string text) {
  const size_t at = text.find(kPlayerName);
  // Only the first placeholder is replaced; a second one in the same text stays.
  if (at == std::u16string::npos) return text;
  std::u16string_view name;
  // Without an own state the name is empty, so the placeholder is simply removed: "Hi PLAYERNAME!"
  // becomes "Hi !".
  if (g_pMyInfoState != nullptr) {
    // The scan is bounded by the array's size, so a name that fills it without a terminator is
    // still read correctly.
    const auto& own = g_pMyInfoState->Character().characterName;
    size_t length = 0;
    while (length < std::size(own) && own[length] != 0) ++length;
    name = std::u16string_view(own, length);
  }
  text.replace(at, kPlayerName.size(), name);
  return text;
}

// The buffer must hold at least FieldMsg125::kSize bytes. The shared report is only read, so
// building it twice gives the same values.
void BuildMeetNpcReport(uint8_t* out20) {
  const ScriptingState& s = GetScriptingState();
  // The serial is the one taken when the meeting was noted, not the current one.
  FieldMsg125 m;
  m.Init()
      .SetGoalValue(s.meetReport.goalValue)
      .SetQuestNumber(s.meetReport.questNumber)
      .SetGoalIndex(s.meetReport.goalIndex)
      .SetInfoByte(s.meetReport.infoByte);
  WriteFieldMsgSerial(m.data(), s.meetReportSerial);
  std::memcpy(out20, m.data(), FieldMsg125::kSize);
}

// The pointer leads into the object and lasts only as long as it does; an object of any other
// class gives null.
std::u16string* NpcLastSpokenText(jObject* npc) {
  if (auto* plain = dynamic_cast<jObject_NPC*>(npc)) return &plain->lastSpokenText;
  if (auto* equip = dynamic_cast<jObject_EquipNPC*>(npc)) return &equip->lastSpokenText;
  return nullptr;
}

// The two classes keep their script path in different members, hence the two casts. Null or
// another class gives true, the same answer as a script that could not run.
bool NpcSayHandler(lua_State* state, jObject* npc) {
  if (auto* plain = dynamic_cast<jObject_NPC*>(npc))
    return RunNpcSay(state, plain->scriptPath, plain->GetTypeId());
  if (auto* equip = dynamic_cast<jObject_EquipNPC*>(npc))
    return RunNpcSay(state, equip->npcScriptPath, equip->GetTypeId());
  return true;
}

bool NpcSayHandlerSeance(lua_State* state, jObject_Seance& spirit) {
  return RunNpcSay(state, spirit.scriptPath, spirit.GetTypeId());
}

// Null tells the registry to go on to its other tables. The name must not be null, because the
// comparison reads it as a C string.
lua_CFunction FindNpcTalkFunction(const char* name) {
  static constexpr std::pair<std::string_view, lua_CFunction> kFunctions[] = {
      {"NPC_SAY", &NpcSay},
      {"NPC_SAY_MERGE", &NpcSayMerge},
      {"NPC_QSAY", &NpcQuestSay},
      {"ADD_QUEST_BTN", &AddQuestButton},
      {"ADD_QUEST_ANSWER", &AddQuestAnswer},
      {"SET_MEETNPC", &SetMeetNpc},
  };
  // The match is exact, upper and lower case included.
  for (const auto& [key, function] : kFunctions)
    if (key == name) return function;
  return nullptr;
}

}  // namespace vaelmoor
