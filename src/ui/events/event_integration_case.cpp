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
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_panel_buttons.h"
#include "ui/events/number_entry_case.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kIntegrationDialog = 73001;
constexpr uint32_t kIntegrationClose = 73002;
constexpr std::array<uint32_t, 7> kIntegrationTabs = {73003, 73004, 73005, 73012,
                                                      73014, 73008, 73015};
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
#define TAG_PAGE_CONTROLS 73938, 73942, 73939, 73940, 73941, 73943, 73946, 73949

const IntegrationTab& IntegrationTabOf(size_t n) {
  static const IntegrationTab tabs[] = {
      {73003, 73901, {}, {73901}, 0, 956, false, 0},
      {73004,
       73902,
       {73901, TAG_PAGE_CONTROLS},
       {73902, 71106, 71108, 71109, 71110, 71111, 71112, 71113, 71114, 71107, 71149},
       kAllTabsOff,
       969,
       false,
       1},
      {73005, 73903, {73901, 73906, TAG_PAGE_CONTROLS}, {73903}, 73005, 851, false, 2},
      {73014,
       73904,
       {73901, 73903, TAG_PAGE_CONTROLS},
       {73904, 73921, 73923, 73924, 73922},
       73014,
       970,
       false,
       3},
      {73012,
       73905,
       {73901, TAG_PAGE_CONTROLS},
       {73905, 71920, 71922, 71923, 73012, 71925, 71926, 71927},
       73012,
       847,
       true,
       4},
      {73008, 73906, {73901, 73903}, {73906, 73935}, 73008, 977, true, 5},
      {73015,
       73907,
       {73901, 73902, 73903, 73904, 73905, 73906},
       {73907, 73939, 73940, 73941},
       73015,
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

bool IntegrationTitleShown(uint32_t title) {
  const CGUIDialog* d = IntegrationDialog();
  const CGUIControl* c = d != nullptr ? d->GetControlById(title) : nullptr;
  return c != nullptr && c->visible != 0;
}

// The steps every tab shares once it is to open its page.
void OpenIntegrationPage(const IntegrationTab& t) {
  const bool first = t.tab == kIntegrationTabs[0];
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
  if (CGUIControl* title = d->GetControlById(t.title)) {
    if (first) title->SetX(161);
    if (t.tab != kIntegrationTabs[6]) title->SetY(47);
  }
  d->Refresh();
  GetEventPanelState().EventPageRequested[t.requested] = 1;
  // The answers of the ranking, attendance and point pages refill the page while it is open.
  StageState& stage = GetStageState();
  if (t.tab == 73003) stage.EventRankingTabOpen = 1;
  if (t.tab == 73004) stage.AttendanceTabOpen = 1;
  if (t.tab == 73005) stage.EventPointTabOpen = 1;
  if (!first) SendIntegrationRequest(t.request, t.numbered);
}

void OnIntegrationTab(size_t n) {
  const IntegrationTab& t = IntegrationTabOf(n);
  if (IntegrationTitleShown(t.title)) return;
  OpenIntegrationPage(t);
}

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
    if (tab)
      c->mouseOver = 0;
    else
      c->visible = 0;
  }
}

void ResetEventIntegrationWindow() {
  ClearEventIntegrationPages();
  if (CGUIDialog* d = IntegrationDialog())
    for (uint32_t tab : kIntegrationTabs) SetIntegrationVisible(*d, tab, 0);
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
  if (IntegrationTitleShown(t.title) && s.EventPageRefreshed != 0 && IntegrationTitleShown(73921)) {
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
  if (controlId < 73925 || controlId > 73934) return;
  const uint32_t grade = controlId - 73925 + 1;
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (player == nullptr || player->m_soulLevel < kGradeSoulLevels[grade - 1]) return;
  auto m = NewFieldMessage<16>(978);
  m[12] = static_cast<uint8_t>(grade);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void OnEventQuestionButton() {
  std::u16string text = StringText(1146307);
  if (text.size() > 127) text.resize(127);
  ShowReadyTextBox(text, 71737);
}

void OnEventQuestionReply() {
  SendIntegrationRequest(853, false);
  if (CGUIDialog* d = IntegrationDialog())
    if (CGUIButton* b = d->GetButton(71736)) b->visible = 0;
}

void OnEventReplyA() {
  SendIntegrationRequest(868, false);
}

void OnEventReplyB() {
  SendIntegrationRequest(869, false);
}

void OnDonateStoneButton() {
  if (GetEventPanelState().DonateStoneGauge >= kDonateStoneGaugeFull) {
    ShowTextBox(1140506);
    return;
  }
  CGUIDialog& entry = GetSystemDialogs().SecondSmallInputDialog;
  AnswerNumberEntry(kDonationEntryPurpose, &SendEventAmount);
  if (CGUIStatic* prompt = entry.GetStatic(kCountBoxPrompt))
    prompt->SetTextNoResize(StringText(1140503));
  CGUIIMEEditBox* edit = entry.GetIMEEditBox(kCountBoxEntry);
  if (edit != nullptr) {
    edit->maxBytes = edit->buffer.maxBytes = 4;
    edit->maxWidth = edit->buffer.maxWidth = 32;
  }
  const CGUIDialog* events = IntegrationDialog();
  const int32_t w = events != nullptr ? events->width : 0;
  const int32_t h = events != nullptr ? events->height : 0;
  entry.SetVisible(1);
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
    case 73003:
      OnEventTabFirst();
      return true;
    case 73004:
      OnEventTabSecond();
      return true;
    case 73005:
      OnEventTabThird();
      return true;
    case 73014:
      OnEventTabFourth();
      return true;
    case 73012:
      OnEventTabFifth();
      return true;
    case 73008:
      OnEventTabSixth();
      return true;
    case 73015:
      OnEventTabSeventh();
      return true;
    case 73922:
      OnDonateStoneButton();
      return true;
    case 71736:
      OnEventQuestionButton();
      return true;
    case 71738:
      OnEventQuestionReply();
      HideOwnerDialog(event.control);
      return true;
    case 73945:
      OnEventReplyA();
      DismissOwnerBox(event.control);
      return false;
    case 73948:
      OnEventReplyB();
      DismissOwnerBox(event.control);
      return false;
    default:
      OnEventGradeRewardButton(event.id);
      return true;
  }
}

}  // namespace vaelmoor
