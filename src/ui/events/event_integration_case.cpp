/*
 * Runs the event window's tabs: each tab has a table entry saying which controls its page hides
 * and shows, which tab it highlights and which request it sends. A tab click opens the page and
 * sends that request. EventPageRequested records which pages were asked for, and the donation tab
 * reads it before asking again. The same handler covers the grade rewards, the attendance
 * question, the two tag replies and the donation button, which opens the small input box with
 * SendEventAmount as its answer.
 */
#include "ui/events/event_integration_case.h"

#include <array>
#include <initializer_list>
#include <string>

#include "field/field_server.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_panel_buttons.h"
#include "ui/events/number_entry_case.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kIntegrationDialog = kEventIntegrationDialogId;
constexpr uint32_t kIntegrationClose = kEventIntegrationCloseButton;
// This order is not that of IntegrationTabOf: bingo is index 3 here, but the donation tab is entry
// 3 there. Only indexes 0 and 6, which agree in both, are used alone; the other uses walk the
// whole array.
constexpr std::array<uint32_t, 7> kIntegrationTabs = {
    kEventAttendanceTab, kEventComebackTab, kEventSpecialAttendanceTab,
    kEventBingoTab,      kEventDonationTab, kEventLevelUpTab,
    kEventTagTab};
// The donation count box's purpose, which its OK acts by.
constexpr int32_t kDonationEntryPurpose = 16;
constexpr float kDonateStoneGaugeFull = 300.0f;

// One tab's page: its title, what it hides and shows, the tab it highlights (0: none changed,
// kAllTabsOff: every highlight 0) and its request.
constexpr uint32_t kAllTabsOff = 1;
struct IntegrationTab {
  uint32_t tab;
  uint32_t title;
  std::initializer_list<uint32_t> hidden;
  std::initializer_list<uint32_t> shown;
  uint32_t highlighted;
  uint16_t request;
  bool numbered;  // the request carries the send serial
  size_t requested;
};

// The controls the second to fifth tabs hide: the tag page's.
#define TAG_PAGE_CONTROLS                                                         \
  kEventTagGauge, kEventTagArrow, kEventTagCell1, kEventTagCell2, kEventTagCell3, \
      kEventTagUpButton, kEventTagOpenButton, kEventTagStamp

// n must be 0 to 6 and is not checked. The table is static, so the returned reference and the
// arrays behind its initializer lists stay valid after the call.
const IntegrationTab& IntegrationTabOf(size_t n) {
  static const IntegrationTab tabs[] = {
      {kEventAttendanceTab,
       kEventAttendancePicture,
       {},
       {kEventAttendancePicture},
       0,
       956,
       false,
       0},
      {kEventComebackTab,
       kEventComebackPicture,
       {kEventAttendancePicture, TAG_PAGE_CONTROLS},
       {kEventComebackPicture, kEventClaimButton, kEventRewardCell1, kEventRewardCell2,
        kEventRewardCell3, kEventRewardCell4, kEventRewardCell5, kEventRewardCell6,
        kEventRewardCell7, kEventAttendanceText, kEventComebackDate},
       kAllTabsOff,
       969,
       false,
       1},
      {kEventSpecialAttendanceTab,
       kEventSpecialAttendancePicture,
       {kEventAttendancePicture, kEventLevelUpPicture, TAG_PAGE_CONTROLS},
       {kEventSpecialAttendancePicture},
       kEventSpecialAttendanceTab,
       851,
       false,
       2},
      {kEventDonationTab,
       kEventDonationPicture,
       {kEventAttendancePicture, kEventSpecialAttendancePicture, TAG_PAGE_CONTROLS},
       {kEventDonationPicture, kEventDonationCount, kEventDonationProgress, kEventDonationDate,
        kEventDonateButton},
       kEventDonationTab,
       970,
       false,
       3},
      {kEventBingoTab,
       kEventBingoPicture,
       {kEventAttendancePicture, TAG_PAGE_CONTROLS},
       {kEventBingoPicture, kEventBingoSideButton1, kEventBingoSideButton3, kEventBingoSideButton4,
        kEventBingoTab, kEventBingoText1, kEventBingoText2, kEventBingoText3},
       kEventBingoTab,
       847,
       true,
       4},
      {kEventLevelUpTab,
       kEventLevelUpPicture,
       {kEventAttendancePicture, kEventSpecialAttendancePicture},
       {kEventLevelUpPicture, kEventLevel},
       kEventLevelUpTab,
       977,
       true,
       5},
      {kEventTagTab,
       kEventTagPicture,
       {kEventAttendancePicture, kEventComebackPicture, kEventSpecialAttendancePicture,
        kEventDonationPicture, kEventBingoPicture, kEventLevelUpPicture},
       {kEventTagPicture, kEventTagCell1, kEventTagCell2, kEventTagCell3},
       kEventTagTab,
       866,
       false,
       6},
  };
  return tabs[n];
}
#undef TAG_PAGE_CONTROLS

CGUIDialog* IntegrationDialog() {
  return FindDialog(kIntegrationDialog);
}

void SendIntegrationRequest(uint16_t type, bool numbered) {
  auto m = numbered ? NewFieldMessage<12>(type) : NewUnnumberedFieldMessage<12>(type);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void SetIntegrationVisible(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

// The title picture stands for the page: a page counts as open while its title is visible, and as
// closed when the window or the picture is missing.
bool IntegrationTitleShown(uint32_t title) {
  const CGUIDialog* d = IntegrationDialog();
  const CGUIControl* c = d != nullptr ? d->GetControlById(title) : nullptr;
  return c != nullptr && c->visible != 0;
}

// The steps every tab shares once it is to open its page.
void OpenIntegrationPage(const IntegrationTab& t) {
  const bool first = t.tab == kIntegrationTabs[0];
  // The first tab asks before its page is set up, so its request goes out even when the window is
  // not found below; the other tabs ask at the end, and then only with a window.
  if (first) SendIntegrationRequest(t.request, t.numbered);
  ClearEventIntegrationPages();
  OpenCenteredDialog();
  CGUIDialog* d = IntegrationDialog();
  if (d == nullptr) return;
  for (uint32_t id : t.hidden) SetIntegrationVisible(*d, id, 0);
  for (uint32_t id : t.shown) SetIntegrationVisible(*d, id, 1);
  if (t.highlighted != 0) {
    for (uint32_t tab : kIntegrationTabs)
      if (CGUIControl* c = d->GetControlById(tab)) c->mouseOver = tab == t.highlighted ? 1 : 0;
  }
  // Only the attendance title is moved sideways; the tag page's title keeps its own height.
  if (CGUIControl* title = d->GetControlById(t.title)) {
    if (first) title->SetX(161);
    if (t.tab != kIntegrationTabs[6]) title->SetY(47);
  }
  d->Refresh();
  GetEventPanelState().EventPageRequested[t.requested] = 1;
  // The answers of the ranking, attendance and point pages refill the page while it is open.
  StageState& stage = GetStageState();
  if (t.tab == kEventAttendanceTab) stage.EventRankingTabOpen = 1;
  if (t.tab == kEventComebackTab) stage.AttendanceTabOpen = 1;
  if (t.tab == kEventSpecialAttendanceTab) stage.EventPointTabOpen = 1;
  if (!first) SendIntegrationRequest(t.request, t.numbered);
}

void OnIntegrationTab(size_t n) {
  const IntegrationTab& t = IntegrationTabOf(n);
  // A click on the tab whose page is open does nothing, so it sends no second request.
  if (IntegrationTitleShown(t.title)) return;
  OpenIntegrationPage(t);
}

// Entry i is the soul level needed for grade i + 1: grade 3 needs 59. The grade button ids must
// span no more than these ten.
constexpr std::array<int32_t, 10> kGradeSoulLevels = {19, 39, 59, 79, 99, 119, 129, 139, 149, 159};

}  // namespace

void ClearEventIntegrationPages() {
  CGUIDialog* d = IntegrationDialog();
  if (d == nullptr) return;
  for (int32_t i = 0; i < d->controls.GetSize(); ++i) {
    CGUIControl* c = d->controls.GetAt(i);
    if (c == nullptr || c->id == kIntegrationClose) continue;
    bool tab = false;
    for (uint32_t id : kIntegrationTabs) tab = tab || c->id == id;
    // Tabs lose their highlight but stay in view, since they are how the next page is opened.
    if (tab)
      c->mouseOver = 0;
    else
      c->visible = 0;
  }
}

// Also hides the tabs, leaving the close button as the one control untouched.
void ResetEventIntegrationWindow() {
  ClearEventIntegrationPages();
  if (CGUIDialog* d = IntegrationDialog())
    for (uint32_t tab : kIntegrationTabs) SetIntegrationVisible(*d, tab, 0);
}

// Asks for a page's data without opening the page; an id that is no tab sends nothing and marks
// nothing.
void RequestEventIntegrationPage(uint32_t tab) {
  for (size_t n = 0; n < kIntegrationTabs.size(); ++n) {
    const IntegrationTab& t = IntegrationTabOf(n);
    if (t.tab != tab) continue;
    SendIntegrationRequest(t.request, t.numbered);
    GetEventPanelState().EventPageRequested[t.requested] = 1;
    return;
  }
}

void OnEventTabFirst() {
  OnIntegrationTab(0);
}
void OnEventTabSecond() {
  OnIntegrationTab(1);
}
void OnEventTabThird() {
  OnIntegrationTab(2);
}

// Once its page was answered, a second click only asks again, and only while nothing is asked.
void OnEventTabFourth() {
  const IntegrationTab& t = IntegrationTabOf(3);
  const EventPanelState& s = GetEventPanelState();
  // All three must hold: title up, page refreshed and donation count visible. If one fails, the
  // page is opened anew, which also sends the request.
  if (IntegrationTitleShown(t.title) && s.EventPageRefreshed != 0 &&
      IntegrationTitleShown(kEventDonationCount)) {
    if (s.EventPageRequested[t.requested] == 0) SendIntegrationRequest(t.request, t.numbered);
    return;
  }
  OpenIntegrationPage(t);
}

void OnEventTabFifth() {
  OnIntegrationTab(4);
}
void OnEventTabSixth() {
  OnIntegrationTab(5);
}
void OnEventTabSeventh() {
  OnIntegrationTab(6);
}

void OnEventGradeRewardButton(uint32_t controlId) {
  // OnGuiEvent passes on every id it does not name, so the range test drops those that are no
  // grade button. It also keeps the unsigned subtraction from wrapping.
  if (controlId < kEventFirstGradeButton || controlId > kEventLastGradeButton) return;
  const uint32_t grade = controlId - kEventFirstGradeButton + 1;
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  // The grade's entry sits one lower: the third button gives grade 3 and reads index 2, so a soul
  // level of 58 is refused and nothing is sent.
  if (player == nullptr || player->m_soulLevel < kGradeSoulLevels[grade - 1]) return;
  auto m = NewFieldMessage<16>(978);
  m[12] = static_cast<uint8_t>(grade);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void OnEventQuestionButton() {
  std::u16string text = StringText(1146307);
  if (text.size() > 127) text.resize(127);
  ShowReadyTextBox(text, kEventAttendQuestion);
}

void OnEventQuestionReply() {
  SendIntegrationRequest(853, false);
  // Hidden at once, without waiting for an answer, so the button cannot be pressed again
  // meanwhile.
  if (CGUIDialog* d = IntegrationDialog())
    if (CGUIButton* b = d->GetButton(kEventAttendButton)) b->visible = 0;
}

// Runs on the yes of the tag-up box; OnEventReplyB does the same for the tag-open box and differs
// only in its type.
void OnEventReplyA() {
  SendIntegrationRequest(868, false);
}

void OnEventReplyB() {
  SendIntegrationRequest(869, false);
}

void OnDonateStoneButton() {
  // The gauge is the donate-stone progress the page draws (0 to 300).
  if (GetStageState().DonateStoneProgress >= kDonateStoneGaugeFull) {
    // Refused at 300 before the input box is touched, so its purpose and text stay as they were;
    // 299.5 would still open it.
    ShowTextBox(1140506);
    return;
  }
  CGUIDialog& entry = GetSystemDialogs().SecondSmallInputDialog;
  // The box acts by its purpose, so the purpose and the answering function are set on each
  // opening, before it is shown.
  AnswerNumberEntry(kDonationEntryPurpose, &SendEventAmount);
  if (CGUIStatic* prompt = entry.GetStatic(kCountBoxPrompt))
    prompt->SetTextNoResize(StringText(1140503));
  CGUIIMEEditBox* edit = entry.GetIMEEditBox(kCountBoxEntry);
  if (edit != nullptr) {
    // The limits are held by both the edit box and its buffer, so the two are set together.
    edit->maxBytes = edit->buffer.maxBytes = 4;
    edit->maxWidth = edit->buffer.maxWidth = 32;
  }
  const CGUIDialog* events = IntegrationDialog();
  const int32_t w = events != nullptr ? events->width : 0;
  const int32_t h = events != nullptr ? events->height : 0;
  entry.SetVisible(1);
  // Uses only the event window's size: 800 by 600 puts the box at (570, 300), and without the
  // window it lands at (170, 0).
  entry.SetLocation(w / 2 + 170, h / 2);
  entry.UpdateRect();
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &entry) top->OnFocusOut();
  if (edit != nullptr) {
    const std::u16string one = u"1";
    edit->buffer.InsertRange(one.data(), one.data() + one.size());
    entry.RequestFocus(edit);
  }
  CGUIDialog::ClearFocus();
  entry.focus = 1;
  entry.Refresh();
}

bool EventIntegrationCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kEventAttendanceTab:
      OnEventTabFirst();
      return true;
    case kEventComebackTab:
      OnEventTabSecond();
      return true;
    case kEventSpecialAttendanceTab:
      OnEventTabThird();
      return true;
    case kEventDonationTab:
      OnEventTabFourth();
      return true;
    case kEventBingoTab:
      OnEventTabFifth();
      return true;
    case kEventLevelUpTab:
      OnEventTabSixth();
      return true;
    case kEventTagTab:
      OnEventTabSeventh();
      return true;
    case kEventDonateButton:
      OnDonateStoneButton();
      return true;
    case kEventAttendButton:
      OnEventQuestionButton();
      return true;
    case kEventAttendYesButton:
      OnEventQuestionReply();
      HideOwnerDialog(event.control);
      return true;
    case kEventTagUpYesButton:
      OnEventReplyA();
      // The two tag replies return false after DismissOwnerBox, unlike the other cases, which
      // return true.
      DismissOwnerBox(event.control);
      return false;
    case kEventTagOpenYesButton:
      OnEventReplyB();
      DismissOwnerBox(event.control);
      return false;
    default:
      OnEventGradeRewardButton(event.id);
      return true;
  }
}

}  // namespace vaelmoor
