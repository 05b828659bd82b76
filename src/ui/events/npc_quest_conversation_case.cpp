/*
 * Runs a quest's conversation in the NPC dialog from text lists its script returns. The clicked id
 * gives the quest, and the button's userValue1 gives the step. A step clears the old controls,
 * sets the words and lays new buttons, whose tags lead back into OnGuiEvent. Quests in state 0
 * take the offer path with one shared page number; others normally take the talk path with a page
 * per NPC. List entries marked "ANSWER_" are button or reply texts, not pages, so page numbers
 * step over them.
 */
#include "ui/events/npc_quest_conversation_case.h"

#include <algorithm>
#include <string_view>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_services.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "net/wire_bytes.h"
#include "resources/text_renderer.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/quest_progress.h"
#include "scripting/quest_state_functions.h"
#include "scripting/script_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_quests.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/quest_talk_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr std::u16string_view kYes = u"ANSWER_YES:";
constexpr std::u16string_view kEnd = u"ANSWER_END:";
constexpr std::u16string_view kNo = u"ANSWER_NO:";
constexpr std::u16string_view kIfNo = u"ANSWER_IF_NO:";
constexpr std::u16string_view kQuestYes = u"ANSWER_QUEST_YES:";
constexpr std::u16string_view kQuestNo = u"ANSWER_QUEST_NO:";

// The values 49001 to 49007, 49015 and 49016 travel as tags in userValue1 and name the step a
// click asks for. 49399 and 49012 are given to buttons as control ids when the rows are laid.
constexpr uint32_t kOfferNext = 49001;
constexpr uint32_t kOfferBack = 49002;
constexpr uint32_t kOfferNo = 49003;
constexpr uint32_t kTalkNext = 49004;
constexpr uint32_t kTalkBack = 49005;
constexpr uint32_t kTalkEnd = 49006;
constexpr uint32_t kTalkNo = 49007;
constexpr uint32_t kQuestYesTag = 49015;
constexpr uint32_t kQuestNoTag = 49016;
constexpr uint32_t kBackButton = 49399;
constexpr uint32_t kAcceptButton = 49012;
constexpr int32_t kQuestsUnderWayLimit = 14;

bool Has(const std::u16string& entry, std::u16string_view marker) {
  return entry.find(marker) != std::u16string::npos;
}

CGUIDialog& NpcDialog() {
  return GetNpcQuestDialogs().NpcSayDialog;
}

int32_t TextWidth(std::u16string_view text) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  return renderer != nullptr ? renderer->GetTextWidth(text) : 0;
}

// Script calls on the quest script; nothing answered reads 0 or an empty list.
int32_t ScriptInt(const char* function) {
  int32_t value = 0;
  if (ScriptState == nullptr) return value;
  LuaDispatcher call(ScriptState, function, 1);
  call.PopInt(value);
  return value;
}

std::vector<std::u16string> ScriptTexts(const char* function, int32_t quest) {
  std::vector<std::u16string> texts;
  if (ScriptState == nullptr) return texts;
  LuaDispatcher call(ScriptState, function, 1, quest);
  call.PopWStringList(texts);
  return texts;
}

bool HasNpcObject(int32_t npc) {
  // Numbers in this range are not looked up singly: seance 0 stands for all of them. Other NPCs
  // need a non-null entry in the index.
  if (npc >= 6800001 && npc <= 6909999)
    return g_pProject != nullptr && g_pProject->GetSeance(0) != nullptr;
  const auto it = NpcIndex.find(npc);
  return it != NpcIndex.end() && it->second != nullptr;
}

}  // namespace

void SendQuestMessage(uint16_t type, int32_t quest) {
  // Any type other than 124 is sent as 123. The quest number is cut to 16 bits, so it must stay
  // below 65536.
  if (type == 124) {
    const FieldMsg124 m = BuildFieldMsg124(static_cast<uint16_t>(quest));
    GetFieldServer().SendMsg124(m.data());
    return;
  }
  const FieldMsg123 m = BuildFieldMsg123(static_cast<uint16_t>(quest));
  GetFieldServer().SendMsg123(m.data());
}

namespace {

// The conversation's page of buttons, laid from below the NPC's words.
class ButtonRows {
 public:
  ButtonRows(int32_t quest, int32_t limit) : quest_(quest), limit_(limit) {
    // The first row lies 20 below the top of the words, plus what the renderer measures for their
    // text. Without the words control the rows start at 20.
    CGUIStatic* words = NpcDialog().GetStatic(kNpcTextStaticId);
    y_ = (words != nullptr ? words->y : 0) + 20;
    CTextRenderer* renderer = GetGuiServices().textRenderer;
    if (words != nullptr && renderer != nullptr)
      y_ += renderer->CountWrappedLines(words->text, words->width - 5, 15, 1.0f, nullptr, false);
  }
  int32_t y() const { return y_; }

  // A button of one line; the row advances by 20.
  CGUIButton* Plain(uint32_t tag, const std::u16string& text, uint32_t id = 0, int32_t x = 140,
                    int32_t y = -1, bool advance = true) {
    // A negative y means the current row. An explicit y with advance off places an extra button
    // without moving the rows that follow.
    CGUIButton* b = Add(id, x, y < 0 ? y_ : y, tag, text);
    if (b != nullptr) b->SetSize(TextWidth(text), 15);
    if (advance) y_ += 20;
    return b;
  }
  // A button that wraps at the limit; the row advances by its extra lines.
  CGUIButton* Wrapped(uint32_t tag, const std::u16string& text, uint32_t id = 0) {
    CGUIButton* b = Add(id, 140, y_, tag, text);
    const int32_t w = TextWidth(text);
    // With limit 400, a text 900 wide gives 900 / 400 = 2 extra lines: height 45 and a row advance
    // of 60 - 10 = 50. The limit comes from the dialog's width less a margin, so the test above 0
    // also guards the division.
    if (w > limit_ && limit_ > 0) {
      if (b != nullptr) b->SetSize(limit_, (w / limit_) * 15 + 15);
      y_ += 20 + (w / limit_) * 15;
    } else {
      if (b != nullptr) b->SetSize(w, 15);
      y_ += 20;
    }
    return b;
  }
  // The decline button: one line more when it wraps; the row does not advance.
  CGUIButton* Decline(uint32_t tag, const std::u16string& text) {
    CGUIButton* b = Add(0, 140, y_, tag, text);
    const int32_t w = TextWidth(text);
    if (b != nullptr) {
      // The height matches that of a wrapped button: width 900 at limit 400 gives (2 + 1) * 15 =
      // 45.
      if (w > limit_ && limit_ > 0)
        b->SetSize(limit_, (w / limit_ + 1) * 15);
      else
        b->SetSize(w, 15);
    }
    return b;
  }

 private:
  CGUIButton* Add(uint32_t id, int32_t x, int32_t y, uint32_t tag, const std::u16string& text) {
    CGUIButton* b = nullptr;
    // With id 0 the button gets the base plus the quest number, which OnGuiEvent turns back into
    // the quest. Several buttons of a page may share that id; the tag in userValue1 tells them
    // apart.
    NpcDialog().AddButton(id != 0 ? id : kNpcQuestButtonBase + static_cast<uint32_t>(quest_), x, y,
                          nullptr, 0, 0, &b);
    if (b == nullptr) return nullptr;
    b->SetText(text.c_str());
    b->userValue1 = static_cast<int32_t>(tag);
    return b;
  }

  int32_t quest_;
  int32_t limit_;
  int32_t y_ = 0;
};

std::u16string Text(int32_t id) {
  return StringText(id);
}

// Clears the NPC dialog's run-time controls (the clicked button among them, deleted after the
// callback returns) and forgets the remembered control.
void ClearConversation(GuiEvent& event) {
  // The hover pointer is dropped before the controls go, since it may point at one of them.
  // Callers that still need the clicked button must use it before this call.
  GUIHoverControl = nullptr;
  NpcDialog().RemoveNonFixedControls();
  CGUIDialog::ClearFocus();
  event.control = nullptr;
}

void SetWords(const std::u16string& text) {
  if (CGUIStatic* words = NpcDialog().GetStatic(kNpcTextStaticId))
    words->SetTextNoResize(text.c_str());
}

// The entry at a page; a page outside the list reads as an empty entry.
std::u16string At(const std::vector<std::u16string>& texts, int32_t page) {
  if (page < 0 || static_cast<size_t>(page) >= texts.size()) return {};
  return texts[static_cast<size_t>(page)];
}

int32_t Count(const std::vector<std::u16string>& texts) {
  return static_cast<int32_t>(texts.size());
}

// Moves forward to the next entry that is a page. In a list of page, answer, answer, page,
// starting at 1 gives 3. When only answers remain the result is the list's size, which At reads as
// empty; a negative page comes back unchanged.
int32_t SkipAnswers(const std::vector<std::u16string>& texts, int32_t page) {
  while (page >= 0 && page < Count(texts) && IsAnswerEntry(At(texts, page))) ++page;
  return page;
}

// Counts the unbroken run of answers behind a page; the run ends at the next page or at the end of
// the list.
int32_t AnswersAfter(const std::vector<std::u16string>& texts, int32_t page) {
  int32_t k = 0;
  while (page + 1 + k < Count(texts) && IsAnswerEntry(At(texts, page + 1 + k))) ++k;
  return k;
}

// The "ANSWER_IF_NO:" entry among the four after the page; -1 when none.
int32_t FindIfNo(const std::vector<std::u16string>& texts, int32_t page) {
  // Pages in between do not stop this search, unlike AnswersAfter: all four following entries are
  // looked at as far as the list reaches.
  for (int32_t j = page + 1; j <= page + 4 && j < Count(texts); ++j)
    if (j >= 0 && Has(At(texts, j), kIfNo)) return j;
  return -1;
}

}  // namespace

bool IsAnswerEntry(const std::u16string& entry) {
  // The marker counts anywhere in the entry, not just at its start, so the "ANSWER_IF_NO:" and
  // quest reply entries are stepped over as pages too.
  return Has(entry, u"ANSWER_");
}

std::u16string CutMarker(std::u16string entry, std::u16string_view marker) {
  const size_t at = entry.find(marker);
  // Only the first occurrence is cut, and text before the marker stays. An entry without the
  // marker comes back whole.
  if (at != std::u16string::npos) entry.erase(at, marker.size());
  return entry;
}

std::u16string ReplacePlayerName(std::u16string text, bool everyOne) {
  static constexpr std::u16string_view kName = u"PLAYERNAME";
  const std::u16string name =
      g_pMyInfoState != nullptr ? std::u16string(g_pMyInfoState->Character().characterName) : u"";
  size_t at = text.find(kName);
  while (at != std::u16string::npos) {
    text.replace(at, kName.size(), name);
    if (!everyOne) break;
    // The search goes on behind the inserted name; a character name that itself contains the
    // placeholder would otherwise be replaced without end.
    at = text.find(kName, at + name.size());
  }
  return text;
}

bool NpcQuestConversationCase::OnGuiEvent(GuiEvent& event) {
  quest_ = static_cast<int32_t>(event.id) - kNpcQuestButtonBase;
  texts_.clear();
  auto* clicked = dynamic_cast<CGUIButton*>(event.control);
  const auto tag = static_cast<uint32_t>(clicked != nullptr ? clicked->userValue1 : 0);

  const int32_t level = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
  // The level is tested before any step is read, so too low a level replaces whatever page was
  // showing with the refusal text. Missing player data counts as level 0.
  if (level < QuestScriptInt("getNeedLevel", quest_)) {
    ClearConversation(event);
    SetWords(Text(1022011));
    return true;
  }
  if (g_pMyInfoState == nullptr) return true;
  const QuestProgressMap& records = g_pMyInfoState->Quests().m_QuestData;
  int32_t underWay = 0;
  for (const auto& [id, record] : records) {
    if (record.state != 1) continue;
    ++underWay;
    // Counting ends at the clicked quest, so those met after it in the walk are ignored: if it is
    // the third under way, the count is 3 however many follow. A quest not under way is measured
    // against the full count.
    if (id == quest_) break;
  }
  if (underWay >= kQuestsUnderWayLimit) {
    AddTextNotice(1032017, 255, 0, 0, 1000);
    return false;
  }
  const auto record = records.find(quest_);
  if (record == records.end()) return true;
  // These three tags go to the offer path whatever the quest's state. The talk path relies on
  // this, since its last page can lay a button tagged 49016 whose reply is looked up in the
  // offer's texts.
  if (record->second.state == 0 || tag == kQuestYesTag || tag == kQuestNoTag || tag == kOfferNo)
    return OfferPath(event, clicked, tag);
  return TalkPath(event, clicked, tag);
}

bool NpcQuestConversationCase::OfferPath(GuiEvent& event, CGUIButton* clicked, uint32_t tag) {
  texts_ = ScriptTexts("getContents", quest_);
  QuestTalkState& talk = GetQuestTalkState();
  // Next and back move from the page last stored; a click with an unlisted tag, such as the first
  // one on a quest, starts again at page 0.
  switch (tag) {
    case kOfferNext:
    case kBackButton:
      ++talk.QuestOfferPage;
      break;
    case kOfferBack:
      --talk.QuestOfferPage;
      break;
    case kOfferNo:
      return OfferNo(event, clicked);
    case kQuestYesTag:
      return OfferQuestYes(event);
    case kQuestNoTag:
      return OfferQuestNo(event);
    default:
      talk.QuestOfferPage = 0;
  }
  return ShowOfferPage(event);
}

bool NpcQuestConversationCase::ShowOfferPage(GuiEvent& event) {
  QuestTalkState& talk = GetQuestTalkState();
  ClearConversation(event);
  const int32_t npc = ScriptInt("getNPCid");
  talk.TalkNpcId = npc;
  // The preview is the one reward table; rows a quest does not fill stay empty.
  FillQuestRewardSlots(quest_);
  // The old controls are already gone and the rewards filled at this point, so a missing NPC or
  // empty script list leaves a page without conversation buttons.
  if (!HasNpcObject(npc) || texts_.empty()) return true;

  const int32_t page = SkipAnswers(texts_, talk.QuestOfferPage);
  // The page reached after the skip is stored, so the next step counts from what is shown, not
  // from an answer entry.
  talk.QuestOfferPage = page;
  if (page >= 0) SetWords(ReplacePlayerName(At(texts_, page), true));
  CGUIDialog& npcDialog = NpcDialog();
  ButtonRows rows(quest_, npcDialog.width - 170);
  // Back is offered only when the entry just before is a page. If it were an answer, stepping back
  // would land on it and the skip would return to this same page.
  if (page > 0 && !IsAnswerEntry(At(texts_, page - 1))) rows.Plain(kOfferBack, Text(1012076));
  const int32_t k = AnswersAfter(texts_, page);
  const bool extraBack = quest_ >= 900 && quest_ <= 999;
  // Anything left behind the answers means a further page. For page, yes, no, page at page 0 there
  // are 2 answers and 0 + 1 + 2 < 4, so the offer goes on; at page 3 the sum is 4 and the accept
  // and decline buttons appear.
  if (page + 1 + k < Count(texts_)) {
    if (Has(At(texts_, page + 1), kYes)) {
      rows.Wrapped(kOfferNext, CutMarker(At(texts_, page + 1), kYes));
      // Together with the first answer at most four entries are laid out. One with neither a yes
      // nor a no marker gets no button but does not end the loop; a page does.
      for (int32_t j = 2; j <= 4 && page + j < Count(texts_); ++j) {
        const std::u16string entry = At(texts_, page + j);
        if (!IsAnswerEntry(entry)) break;
        if (Has(entry, kYes))
          rows.Wrapped(kOfferNext, CutMarker(entry, kYes));
        else if (Has(entry, kNo))
          rows.Wrapped(kOfferNo, CutMarker(entry, kNo));
      }
    } else {
      // The row is read before the next button advances it, so the extra button of quests 900 to
      // 999 sits on the same line.
      const int32_t row = rows.y();
      rows.Plain(kOfferNext, Text(1012028));
      if (extraBack) rows.Plain(0, Text(1112036), kBackButton, 340, row, false);
    }
  } else {
    // A list of fewer than two answers reads its missing texts as empty.
    const std::vector<std::u16string> answers = ScriptTexts("getAnswer", quest_);
    const std::u16string accept = ReplacePlayerName(At(answers, 0), false);
    const std::u16string decline = ReplacePlayerName(At(answers, 1), false);
    // Accept differs from the other rows: it has its own control id and carries the quest number
    // as its tag, so its click does not come in under this quest's button id.
    rows.Wrapped(static_cast<uint32_t>(quest_), accept, kAcceptButton);
    const int32_t declineRow = rows.y();
    rows.Decline(kOfferNo, decline);
    // With a one-line accept at 200 the decline row is 220, and the extra button lands at 180, one
    // row above accept.
    if (extraBack) rows.Plain(0, Text(1112036), kBackButton, 340, declineRow - 40, false);
  }
  npcDialog.Refresh();
  return true;
}

bool NpcQuestConversationCase::OfferNo(GuiEvent& event, CGUIButton* clicked) {
  QuestTalkState& talk = GetQuestTalkState();
  if (clicked != nullptr) clicked->mouseOver = 0;
  const int32_t found = FindIfNo(texts_, talk.QuestOfferPage);
  // A reply entry for the refusal becomes the current page and keeps the dialog open. The words
  // are taken from the list before the controls are cleared.
  if (found >= 0) {
    talk.QuestOfferPage = found;
    const std::u16string entry = ReplacePlayerName(CutMarker(At(texts_, found), kIfNo), false);
    ClearConversation(event);
    SetWords(entry);
  }
  // The refusal is sent whether or not the script has a reply text.
  SendQuestMessage(123, quest_);
  if (found >= 0) {
    NpcDialog().Refresh();
    return true;
  }
  // Without a reply the dialog is hidden and its first page laid out again, so the conversation
  // starts afresh.
  NpcDialog().SetVisible(0);
  talk.QuestOfferPage = 0;
  return ShowOfferPage(event);
}

bool NpcQuestConversationCase::OfferQuestYes(GuiEvent& event) {
  // Message 124 is sent only when the script has a text for this answer; with none the dialog just
  // closes. The first matching entry wins.
  for (const std::u16string& entry : texts_) {
    if (!Has(entry, kQuestYes)) continue;
    ClearConversation(event);
    SetWords(CutMarker(entry, kQuestYes));
    SendQuestMessage(124, quest_);
    NpcDialog().Refresh();
    return false;
  }
  ClearConversation(event);
  NpcDialog().SetVisible(0);
  return true;
}

bool NpcQuestConversationCase::OfferQuestNo(GuiEvent& event) {
  for (const std::u16string& entry : texts_) {
    if (!Has(entry, kQuestNo)) continue;
    ClearConversation(event);
    SetWords(CutMarker(entry, kQuestNo));
    NpcDialog().Refresh();
    return true;
  }
  // This is reached only when no reply text exists; with one, the text is shown and no message is
  // sent.
  SendQuestMessage(123, quest_);
  ClearConversation(event);
  SetWords(u"");
  NpcDialog().Refresh();
  return true;
}

bool NpcQuestConversationCase::TalkPath(GuiEvent& event, CGUIButton* clicked, uint32_t tag) {
  const int32_t npc = ScriptInt("getNPCid");
  if (!HasNpcObject(npc)) return true;
  // A reference into the shared state: resetting it in the default case takes effect at once,
  // while next and back change only the local copy until ShowTalkPage stores the page it reached.
  int32_t& stored = GetQuestTalkState().talkPages[npc];
  int32_t page = stored;
  texts_ = ScriptTexts("getNpcSay", quest_);
  switch (tag) {
    case kTalkNext:
      ++page;
      break;
    case kTalkBack:
      --page;
      break;
    case kTalkEnd:
      ClearConversation(event);
      NpcDialog().SetVisible(0);
      return false;
    case kTalkNo:
      return TalkNo(event, clicked, npc, page);
    default:
      page = 0;
      stored = 0;
  }
  return ShowTalkPage(event, npc, page);
}

bool NpcQuestConversationCase::ShowTalkPage(GuiEvent& event, int32_t npc, int32_t page) {
  ClearConversation(event);
  if (texts_.empty()) return true;
  page = SkipAnswers(texts_, page);
  if (page >= 0) {
    SetWords(ReplacePlayerName(At(texts_, page), false));
    GetQuestTalkState().talkPages[npc] = page;
  }
  CGUIDialog& npcDialog = NpcDialog();
  ButtonRows rows(quest_, npcDialog.width - 40);
  if (page > 0 && !IsAnswerEntry(At(texts_, page - 1))) rows.Plain(kTalkBack, Text(1012076));
  const int32_t k = AnswersAfter(texts_, page);
  // Only answers remain, so this is the last page. For page, yes, no at page 0 there are 2 answers
  // and 0 + 1 + 2 >= 3: yes and end both close the talk, and no goes to the offer path's reply.
  if (k > 0 && page + 1 + k >= Count(texts_)) {
    for (int32_t j = 1; j <= k; ++j) {
      const std::u16string entry = At(texts_, page + j);
      if (Has(entry, kYes))
        rows.Wrapped(kTalkEnd, CutMarker(entry, kYes));
      else if (Has(entry, kEnd))
        rows.Wrapped(kTalkEnd, CutMarker(entry, kEnd));
      else if (Has(entry, kNo))
        rows.Wrapped(kQuestNoTag, CutMarker(entry, kNo));
    }
  } else if (page + 1 < Count(texts_)) {
    const std::u16string next = At(texts_, page + 1);
    bool wrapped = true;
    // More pages follow here, so yes moves on instead of closing, and a later no asks for the talk
    // path's own reply.
    if (Has(next, kYes)) {
      rows.Wrapped(kTalkNext, CutMarker(next, kYes));
    } else if (Has(next, kEnd)) {
      rows.Wrapped(kTalkEnd, CutMarker(next, kEnd));
    } else {
      rows.Plain(kTalkNext, Text(1012028));
      wrapped = false;
    }
    // Further answers are laid only when the first entry was a marked one; the plain next button
    // stands alone.
    for (int32_t j = 2; wrapped && j <= 4 && page + j < Count(texts_); ++j) {
      const std::u16string entry = At(texts_, page + j);
      if (!IsAnswerEntry(entry)) break;
      if (Has(entry, kYes))
        rows.Wrapped(kTalkNext, CutMarker(entry, kYes));
      else if (Has(entry, kNo))
        rows.Wrapped(kTalkNo, CutMarker(entry, kNo));
    }
  } else if (k == 0) {
    // The last entry with nothing after it.
    return true;
  }
  npcDialog.Refresh();
  return true;
}

bool NpcQuestConversationCase::TalkNo(GuiEvent& event, CGUIButton* clicked, int32_t npc,
                                      int32_t page) {
  if (clicked != nullptr) clicked->mouseOver = 0;
  const int32_t found = FindIfNo(texts_, page);
  if (found >= 0) {
    const std::u16string entry = CutMarker(At(texts_, found), kIfNo);
    // Unlike the offer path, the stored page does not move to the reply entry here.
    ClearConversation(event);
    SetWords(entry);
  }
  SendQuestMessage(123, quest_);
  if (found >= 0) {
    NpcDialog().Refresh();
    return true;
  }
  // With no reply text the talk is hidden, set back to page 0 for this NPC and laid out again from
  // its start.
  NpcDialog().SetVisible(0);
  GetQuestTalkState().talkPages[npc] = 0;
  return ShowTalkPage(event, npc, 0);
}

}  // namespace vaelmoor
