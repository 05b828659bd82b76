// Small stage windows: the route target, the NPC search window, the follow window, the two
// parcel tables, the set-up dialog's tabs and the web window over the game.

#include <algorithm>
#include <cstring>

#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "gamedata/word_filter.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "platform/system_info.h"
#include "stage/chat_line.h"
#include "stage/my_stage.h"
#include "stage/stage_name_messages.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

void Box(int32_t text) {
  ShowSystemMessage(StringText(text), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

uint32_t NextWebWindowToken() {
  static uint32_t token = 0;
  return ++token;
}

struct WebWindowLayout {
  int32_t w, h;
  int32_t dx, dy;
};

// The first page mode that is set picks the size and the offset at creation.
WebWindowLayout CreationLayout(const StageState& s) {
  if (s.WebPageLarge != 0) return {981, 701, 9, 10};
  if (s.WebPageSquare != 0) return {372, 372, 12, 29};
  if (s.WebPageMedium != 0) return {600, 400, 12, 29};
  if (s.WebPageWide != 0) return {975, 700, 0, 0};
  if (s.WebPageFramed != 0) return {500, 500, 0, 0};
  return {300, 300, 0, 0};
}

}  // namespace

void MyStage::ToggleNpcSearchWindow() {
  CGUIDialog* window = FindDialog(24337);
  if (window == nullptr) return;
  window->SetVisible(window->visible != 0 ? 0 : 1);
  if (window->visible == 0) return;
  if (auto* box = dynamic_cast<CGUIIMEEditBox*>(window->GetControl(24339, kGuiIMEEditBox))) {
    box->buffer.Clear();
    const std::u16string text = NpcSearchText.empty() ? StringText(160100) : NpcSearchText;
    box->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }
  if (auto* list = dynamic_cast<CGUIListControl*>(window->GetControl(24342, kGuiListControl)))
    list->RemoveAllRows();
}

void MyStage::SubmitFollowName() {
  CGUIDialog* window = FindDialog(37770);
  if (window == nullptr) return;
  std::u16string name;
  if (auto* box = dynamic_cast<CGUIIMEEditBox*>(window->GetControl(37771, kGuiIMEEditBox)))
    name = box->buffer.text.substr(0, 19);
  CGUIDialog::ClearFocus();
  window->RemoveControl(37065);
  window->SetVisible(0);
  window->RemoveNonFixedControls();
  if (name.size() < 2) {
    Box(1022005);
    return;
  }
  if (ContainsFilteredWord(name.c_str()) != 0) {
    Box(1022042);
    return;
  }
  if (name.find(u"GM") != std::u16string::npos) {
    Box(1010090);
    return;
  }
  // The name is cut to its field on a whole character.
  const std::array<uint8_t, 36> message = FollowRequestMessage(FollowSlot, name);
  GetFieldServer().SendPacket(message.data(), 36);
}

void MyStage::FillFollowNameFromLine(std::u16string_view line) {
  CGUIDialog* window = FindDialog(37770);
  if (window == nullptr || window->visible == 0) return;
  auto* box = dynamic_cast<CGUIIMEEditBox*>(window->GetControl(37771, kGuiIMEEditBox));
  if (box == nullptr) return;
  // "%s : %s": the name is the part before the first ':' without the space before it.
  std::u16string name;
  const size_t colon = line.find(u':');
  if (colon != std::u16string_view::npos && colon > 0) name = line.substr(0, colon - 1);
  box->buffer.Clear();
  window->RequestFocus(box);
  box->buffer.SetText(name.c_str(), static_cast<int32_t>(name.size()));
}

void MyStage::ClearParcelSlotsA() {
  ParcelSlotsA.fill(ParcelSlot{});
}

void MyStage::ClearParcelSlotsB() {
  ParcelSlotsB.fill(ParcelSlot{});
}

void ShowSetupTab(CGUIDialog& dialog, int32_t tab) {
  if (tab < 1 || tab > 3) return;
  static constexpr int32_t kPage[4] = {0, 0, 3, 2};
  dialog.gameValues[0] = kPage[tab];
  auto show = [&dialog](std::initializer_list<uint32_t> ids, bool on) {
    for (uint32_t id : ids)
      if (CGUIControl* c = dialog.GetControlById(id)) c->visible = on ? 1 : 0;
  };
  auto range = [](uint32_t first, uint32_t last) {
    std::vector<uint32_t> out;
    for (uint32_t id = first; id <= last; ++id) out.push_back(id);
    return out;
  };
  auto show_ids = [&dialog](const std::vector<uint32_t>& ids, bool on) {
    for (uint32_t id : ids)
      if (CGUIControl* c = dialog.GetControlById(id)) c->visible = on ? 1 : 0;
  };
  show({17020, 17021}, tab == 1);
  show_ids(range(17001, 17005), tab == 1);
  show({17031, 17034, 17032, 17037, 17038, 17039, 17033, 17018, 17016, 17030, 17019, 17017, 17053},
       tab == 1);
  std::vector<uint32_t> tab2_radios = range(17055, 17059);
  tab2_radios.push_back(17010);
  tab2_radios.push_back(17011);
  std::vector<uint32_t> tab2_checks = range(11028, 11034);
  for (uint32_t id : range(17048, 17050)) tab2_checks.push_back(id);
  tab2_checks.push_back(11071);
  show_ids(tab2_radios, tab == 2);
  show_ids(tab2_checks, tab == 2);
  show({17040, 17041, 17046}, tab == 3);
  show_ids(range(17042, 17045), false);
  if (tab != 2) return;
  // Checked settings of the tab are applied again.
  for (uint32_t id : tab2_radios)
    if (auto* radio = dynamic_cast<CGUIRadioButton*>(dialog.GetControl(id, kGuiRadioButton)))
      if (radio->checked != 0) radio->SetChecked(1, 1, 1);
  for (uint32_t id : tab2_checks)
    if (auto* box = dynamic_cast<CGUICheckBox*>(dialog.GetControl(id, kGuiCheckBox)))
      if (box->checked != 0) box->SetCheckedInternal(1, 1);
}

bool MyStage::OpenWebWindow(std::string_view address, int32_t x, int32_t y) {
  if (WebWindow != 0) ResetPendingWindows();
  // The address goes to the platform as it is: http and https only, never through a shell or
  // a format; anything else opens no window.
  if (!OpenWebPage(address)) return false;
  StageState& state = GetStageState();
  state.DialogBoxMode = 1;
  WebWindowTitle.assign(address.substr(0, 127));
  const WebWindowLayout layout = CreationLayout(state);
  WebWindowRect = {x + layout.dx, y + layout.dy, layout.w, layout.h};
  WebWindow = NextWebWindowToken();
  return true;
}

void MyStage::PlaceWebWindow(int32_t x, int32_t y) {
  if (WebWindow == 0) return;
  const StageState& s = GetStageState();
  if (s.WebPageLarge != 0 || s.WebPageSquare != 0 || s.WebPageMedium != 0) {
    WebWindowRect[0] = x + 12;
    WebWindowRect[1] = y + 29;
  } else if (s.WebPageWide != 0) {
    WebWindowRect = {x, y + 34, 980, 700};
  } else if (s.WebPageFramed != 0) {
    return;
  } else if (WebPageSmall != 0) {
    WebWindowRect[0] = x;
    WebWindowRect[1] = y + 34;
  }
}

void MyStage::ResetPendingWindows() {
  if (WebWindow == 0) return;
  StageState& s = GetStageState();
  WebWindowStateA = WebWindowStateB = MallLoginState = 0;
  s.WebPageMedium = s.WebPageSquare = s.WebPageLarge = s.WebPageWide = 0;
  WebPageSmall = 0;
  WebWindow = 0;
  WebWindowTitle.clear();
  s.DialogBoxMode = 0;
  s.WebPageFramed = 0;
}

}  // namespace vaelmoor
