/*
 * Draws the statics of the quest window, the level quest panel and the quest journal. Register
 * claims the control ids, and Draw sends each to the description, the title, the goal panel or the
 * plain text blocks. For the panels, the shown quest comes from the shared static content state
 * and its progress from the own quest records. Drawing also has effects: the goal panel writes the
 * reached marks that a tab and the complete button depend on, so these follow from a draw and not
 * from a change of inventory. Text is placed from the control's corner, pictures from the
 * window's.
 */
#include "ui/static/quest_window_cases.h"

#include <string>
#include <string_view>

#include "core/app_globals.h"
#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "scripting/quest_progress.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/static/quest_goal_lines.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kPink = 0xFFFF64FF;
constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kGreen = 0xFF64FF00;

bool Checked(const CGUIDialog* d, uint32_t id) {
  const CGUIRadioButton* r = d != nullptr ? d->GetRadioButton(id) : nullptr;
  return r != nullptr && r->checked != 0;
}

// Without a dialog the origin 0, 0 stands in, so callers need no null test.
ScreenPoint Window(const CGUIStatic& control) {
  return control.dialog != nullptr ? ScreenPoint{control.dialog->x, control.dialog->y}
                                   : ScreenPoint{};
}

void DrawWrapped(const CGUIStatic& control, int32_t dx, int32_t dy, int32_t wrap, uint32_t colour,
                 bool keepBrackets = false) {
  const ScreenPoint p = ControlPoint(control);
  DrawStaticTextEx(p.x + dx, p.y + dy, static_cast<float>(wrap), 14.0f, control.text, 0x10001,
                   colour, 1.0f, keepBrackets);
}

// The record of the shown quest when the quest stands in state 1.
const QUESTDATA* ShownRecordInState1() {
  // Null covers three cases: no own state, no record of the quest, or a state other than 1. The
  // pointer leads into m_QuestData, so it holds only while that entry exists.
  const MyInfoState* s = OwnState();
  if (s == nullptr) return nullptr;
  const auto& progress = s->Quests().m_QuestData;
  const auto found = progress.find(GetStaticContentState().ShownQuestId);
  return found != progress.end() && found->second.state == 1 ? &found->second : nullptr;
}

// Kinds 151 to 159, both ends included, use the second paper and, outside the journal, raise the
// goal panel's texts.
bool SecondPaperKind() {
  const int16_t kind = GetStaticContentState().ShownQuestKind;
  return kind >= 151 && kind <= 159;
}

void DrawStateLine(const CGUIStatic& control, int32_t dx, int32_t dy) {
  if (ShownRecordInState1() == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + dx, p.y + dy, StringText(1015153), 0x10001, kGreen);
}

void DrawKindPaper(const CGUIStatic& control, int32_t frame, int32_t wx, int32_t wy) {
  jSprite* paper = GetStaticContentState().sprites.questPaper2;
  if (!SecondPaperKind() || paper == nullptr) return;
  const ScreenPoint w = Window(control);
  paper->DrawFrame(frame, w.x + wx, w.y + wy);
}

jSprite* WindowSprite(size_t index) {
  return GetStaticContentState().sprites.questWindow[index];
}

// Here dx and dy name the picture's centre, not its top left corner.
void DrawCentred(jSprite* sprite, int32_t frame, ScreenPoint w, int32_t dx, int32_t dy) {
  if (sprite != nullptr) sprite->DrawFrameCentered(frame, w.x + dx, w.y + dy);
}

// The journal's tab pictures and, over the letter tab's automatic button, its tooltip.
void DrawJournalTabPictures(const CGUIStatic& control) {
  const CGUIDialog* d = control.dialog;
  const ScreenPoint w = Window(control);
  // The two progress tabs share one pair of pictures; a tab other than the three tested here draws
  // none.
  if (Checked(d, kQuestJournalUnderWayTab) || Checked(d, kQuestJournalCompletedTab)) {
    DrawCentred(WindowSprite(2), 0, w, 495, 236);
    DrawCentred(WindowSprite(1), 0, w, 349, 262);
  } else if (Checked(d, kQuestJournalLetterTab)) {
    DrawCentred(WindowSprite(2), 1, w, 495, 236);
    DrawCentred(WindowSprite(22), 0, w, 413, 432);
    const int32_t mx = GuiMouse.x;
    const int32_t my = GuiMouse.y;
    CTextRenderer* r = StaticTextRenderer();
    // The hover box is 80 by 30 pixels with its right and bottom edges left out: for a window at
    // 100, 50 it covers x 473 to 552 and y 469 to 498.
    if (r != nullptr && mx >= w.x + 373 && mx < w.x + 453 && my >= w.y + 419 && my < w.y + 449) {
      SelectStaticFont(6);
      r->AddLine(StringText(100072), 0x10000, 1.0f, kWhite, true);
      r->FlushAsTooltip(mx, my + 30, false, false, false);
    }
  }
}

void DrawDescription(CGUIStatic& control) {
  const bool journal = control.id == kQuestJournalDescription;
  if (journal) {
    if (QuestTrees.DailyMissionViewShown != 0) return;
    DrawJournalTabPictures(control);
  }
  // The test stands after the tab pictures, so those show even when the description is empty.
  if (control.text[0] == 0) return;
  DrawWrapped(control, 0, 0, control.width, kWhite, journal);
  // Under the journal's list tab or the quest window's available tab only the description is
  // drawn, without goal lines.
  if (Checked(control.dialog,
              journal ? uint32_t{kQuestJournalListTab} : uint32_t{kQuestAvailableTab}))
    return;
  if (journal)
    BuildJournalQuestGoalText(control);
  else
    BuildQuestGoalText(control);
}

// The title, cut to the first characters that reach 279 pixels and "..." when it is 299 wide.
void DrawTitle(CGUIStatic& control) {
  if (QuestTrees.DailyMissionViewShown != 0 || control.text[0] == 0) return;
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr) return;
  // The font is chosen before measuring, so the widths belong to the font that draws.
  SelectStaticFont(1);
  const std::u16string_view whole(control.text);
  std::u16string title(whole);
  // The 20 pixels between the two limits leave room for the dots. With characters 10 pixels wide,
  // 30 of them measure 300, so the loop stops after 28, at 280, and the dots follow.
  if (r->GetTextWidth(whole) >= 299) {
    title.clear();
    for (char16_t c : whole) {
      title.push_back(c);
      if (r->GetTextWidth(title) >= 279) break;
    }
    title += u"...";
  }
  const ScreenPoint p = ControlPoint(control);
  r->DrawTextEx(p.x, p.y, static_cast<float>(control.width), 14.0f, title, 0x10001, 1.0f, kYellow,
                true, false, false);
  SelectStaticFont(0);
}

void DrawGoalLine(int32_t x, int32_t y, const char16_t* text) {
  DrawStaticText(x, y, text, 0x10001, kGreen);
}

// The level-quest panel's mark, which its tab reads: every goal item of the level quest is held
// in its count.
void MarkLevelQuestGoal() {
  QuestWindowState& s = GetQuestWindowState();
  const int32_t quest = s.CurrentLevelQuest;
  // Starts true, so a quest without item goals counts as reached; the loop ends at the first item
  // that falls short, and kill goals are not looked at here.
  bool reached = true;
  const int32_t kinds = QuestScriptInt("getGoalItemKind", quest);
  for (int32_t n = 1; n <= kinds && reached; ++n) {
    const int32_t item = QuestScriptInt("getGoalItem", quest, n, 2);
    const int32_t need = QuestScriptInt("getGoalItemCount", quest, n, 2);
    if (item > 0 && HeldItemCount(item) < need) reached = false;
  }
  s.LevelQuestGoalReached = reached ? 1 : 0;
}

// The goal panel: the shown quest's kill and item counts; every tested goal sets or clears the
// reached mark, and the complete button follows it.
void DrawGoalPanel(CGUIStatic& control) {
  // With an empty text the reached marks and the complete button keep their last values.
  if (control.text[0] == 0) return;
  const bool journal = control.id == kQuestJournalGoals;
  StaticContentState& ui = GetStaticContentState();
  const bool second_paper = SecondPaperKind();
  DrawWrapped(control, 10, !journal && second_paper ? 105 : 125, control.width + 5, kPink);
  const ScreenPoint p = ControlPoint(control);
  const QUESTDATA* record = ShownRecordInState1();
  if (record != nullptr) {
    const int32_t quest = ui.ShownQuestId;
    const int32_t monster = QuestScriptInt("getkillMonsterID", quest);
    if (monster > 0) {
      const int32_t goal = QuestScriptInt("getkillMonsterCount", quest);
      const auto kills = record->killMonster.find(monster);
      int32_t k = kills != record->killMonster.end() ? kills->second : 0;
      // The count is cut for display only and the record is untouched: with a goal of 10, 12 kills
      // are shown as 10.
      if (k >= goal) {
        k = goal;
        ui.QuestGoalReached = 1;
      } else {
        ui.QuestGoalReached = 0;
      }
      char16_t text[256] = {};
      FormatToBufferW(text, 256, StringText(1015029), k, goal);
      if (journal)
        DrawGoalLine(p.x + 25, p.y + 35, text);
      else
        DrawGoalLine(p.x + 10, p.y + (second_paper ? 120 : 160), text);
    }
    const int32_t kinds = QuestScriptInt("getGoalItemKind", quest);
    for (int32_t n = 1; n <= kinds; ++n) {
      const int32_t item = QuestScriptInt("getGoalItem", quest, n, 2);
      const int32_t need = QuestScriptInt("getGoalItemCount", quest, n, 2);
      // Script entries without a positive item id give no line and leave the mark alone.
      if (item <= 0) continue;
      int32_t held = HeldItemCount(item);
      if (held >= need) {
        held = need;
        ui.QuestGoalReached = 1;
      } else {
        ui.QuestGoalReached = 0;
      }
      const char16_t* name = GetItemDatabase().GetItemName(item);
      char16_t text[256] = {};
      FormatToBufferW(text, 256, u"[%s] %d / %d\n", std::u16string(name != nullptr ? name : u""),
                      held, need);
      DrawGoalLine(p.x + 10, p.y + 180, text);
    }
  }
  // LevelQuestGoalReached is separate from QuestGoalReached and tests CurrentLevelQuest, not the
  // shown quest, so it is refreshed even when record is null.
  if (!journal) MarkLevelQuestGoal();
  if (control.dialog == nullptr) return;
  // record is tested as well because the mark is not cleared without one: a 1 left by an earlier
  // quest would otherwise show the button.
  if (CGUIButton* complete = control.dialog->GetButton(
          journal ? uint32_t{kQuestJournalCompleteButton} : uint32_t{kQuestLevelCompleteButton}))
    complete->visible = ui.QuestGoalReached == 1 && record != nullptr ? 1 : 0;
}

void DrawTextBlock(CGUIStatic& control) {
  if (control.text[0] == 0) return;
  const ScreenPoint w = Window(control);
  switch (control.id) {
    case kQuestLevelTitle:
    case kQuestJournalHeading: {
      if (control.id == kQuestJournalHeading) SelectStaticFont(1);
      DrawWrapped(control, 10, -50, control.width + 5, kWhite);
      if (control.id == kQuestJournalHeading) SelectStaticFont(0);
      jSprite* paper = GetStaticContentState().sprites.questPaper;
      if (control.id == kQuestLevelTitle && paper != nullptr)
        paper->DrawFrame(0, w.x + 9, w.y + 53);
      break;
    }
    case kQuestLevelInfo:
    case kQuestLevelHint:
      if (control.id == kQuestLevelInfo)
        DrawWrapped(control, 10, -20, control.width - 20, kWhite);
      else
        DrawWrapped(control, 10, 0, control.width - 20, kPink);
      // The state line moves with the control, while the paper is anchored to the window and so
      // lands at the same spot for both ids.
      DrawStateLine(control, 10, 90);
      DrawKindPaper(control, 0, 53, 263);
      break;
    case kQuestJournalInfo: {
      DrawWrapped(control, 10, -20, control.width - 20, kWhite);
      DrawStateLine(control, 26, 108);
      // Loaded once, so both comparisons see the same value. For shown quest 1421 the line reads
      // QN: 1420( 1421 ).
      const int32_t level = AccountLevel.load();
      if (level == 1 || level == 2) {
        const int32_t shown = GetStaticContentState().ShownQuestId;
        char16_t text[64] = {};
        FormatToBufferW(text, 64, u"QN: %d( %d )", shown - 1, shown);
        DrawStaticText(w.x + 350, w.y + 40, text, 0x10001, kGreen);
      }
      DrawKindPaper(control, 1, 21, 69);
      break;
    }
    case kQuestLevelMoney:
    case kQuestJournalMoney:
      DrawWrapped(control, 10, 120, control.width + 5, kPink);
      break;
    case kQuestJournalHint:
      DrawWrapped(control, 10, 0, control.width - 20, kPink);
      break;
    // Ids registered as part of a range but without a case here draw nothing.
    default:
      break;
  }
}

}  // namespace

void QuestWindowCases::Draw(CGUIStatic& control) {
  switch (control.id) {
    case kQuestDescription:
    case kQuestJournalDescription:
      DrawDescription(control);
      break;
    case kQuestJournalTitle:
      DrawTitle(control);
      break;
    // kQuestLevelExp is handled as the level window's goal panel, the counterpart of
    // kQuestJournalGoals.
    case kQuestLevelExp:
    case kQuestJournalGoals:
      DrawGoalPanel(control);
      break;
    default:
      DrawTextBlock(control);
      break;
  }
}

void QuestWindowCases::Register(StaticCaseTable& table) {
  table.RegisterDraws(kQuestJournalDescription, kQuestJournalTitle, *this);
  table.RegisterDraws(kQuestJournalHeading, kQuestJournalHint, *this);
  table.RegisterDraws(kQuestLevelTitle, kQuestLevelHint, *this);
  table.draws.Register(kQuestDescription, *this);
}

}  // namespace vaelmoor
