/*
 * Turns the infinity dungeon's GUI events into actions. The single-player buttons go to the object
 * that InfDunDisplay returns, while the party ranking's arrows and enter button are handled by
 * functions here. An arrow press parses the page label, checks the range, sends the request and
 * then rewrites the label, so the label is both display and state. Entering tests party leadership
 * and tickets before it sends anything.
 */
#include "features/infinity_dungeon/infinity_dungeon_case.h"

#include <string>
#include <string_view>

#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "platform/wide_text.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/party_state.h"
#include "ui/events/case_helpers.h"
#include "ui/events/party_buttons_case.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kInfDunRankPageStatic = 71086;
constexpr int32_t kInfDunRankFirstPage = 1;
constexpr int32_t kInfDunRankLastPage = 7;
constexpr int32_t kInfDunTicket = 8990163;
// The page text is read as far as its first 63 characters.
constexpr size_t kInfDunRankPageTextRead = 63;

CGUIStatic* InfDunRankPageStatic() {
  CGUIDialog* ranking = GUIManager.DialogHoldingControl(kInfDunRankPageStatic);
  return ranking != nullptr ? ranking->GetStatic(kInfDunRankPageStatic) : nullptr;
}

// Gives 0 when the label is missing; 0 lies outside the page range, so both arrows then do
// nothing.
int32_t ShownInfDunRankPage() {
  const CGUIStatic* page = InfDunRankPageStatic();
  if (page == nullptr) return 0;
  std::u16string_view text(page->text);
  return WToI(text.substr(0, kInfDunRankPageTextRead));
}

// The request goes first, then the page's digit.
void ShowInfDunRankPage(int32_t page) {
  const FieldMsg820 m = BuildFieldMsg820(static_cast<uint32_t>(page));
  GetFieldServer().SendPacket(m.data(), FieldMsg820::kSize);
  if (CGUIStatic* shown = InfDunRankPageStatic()) {
    // A single character holds the page, which works for 0 to 9 only: page 3 becomes the character
    // '3'. A last page above 9 would need real number formatting.
    const std::u16string digit(1, static_cast<char16_t>(u'0' + page));
    shown->SetTextNoResize(digit.c_str());
  }
}

}  // namespace

void OnInfDunRankPrevPage() {
  const int32_t page = ShownInfDunRankPage();
  // From page 7 this asks for 6; from page 1 nothing is sent.
  if (page > kInfDunRankFirstPage && page <= kInfDunRankLastPage) ShowInfDunRankPage(page - 1);
}

void OnInfDunRankNextPage() {
  const int32_t page = ShownInfDunRankPage();
  if (page >= kInfDunRankFirstPage && page < kInfDunRankLastPage) ShowInfDunRankPage(page + 1);
}

void OnInfDunEnterButton() {
  if (GetPartyState().PartyActive() != 0 && !OwnCharacterLeadsParty()) {
    ShowTextBox(1050031);
    return;
  }
  const PocketStacks tickets = CountItemStacksInPocket(4, kInfDunTicket);
  if (tickets.total <= 0) {
    ShowTextBox(1073077);
    return;
  }
  auto m = NewUnnumberedFieldMessage<16>(817);
  // The ticket is named by its pocket cell, not by its item id, and the cell number has to fit in
  // one byte.
  m[12] = static_cast<uint8_t>(tickets.lastCell);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  // The window closes as soon as the request is sent, without waiting for an answer.
  if (CGUIDialog* window = FindDialog(71081); window != nullptr && window->visible)
    window->SetVisible(0);
}

bool InfinityDungeonCase::OnGuiEvent(GuiEvent& event) {
  InfinityDungeon1PUI& windows = InfDunDisplay();
  switch (event.id) {
    case 71700:
      windows.RequestRankList();
      return true;
    case 71711:
      windows.OpenUseCashDialog();
      return true;
    case 71730:
      windows.ConfirmUseCash();
      return true;
    case 913:
      windows.SelectOptionA();
      return true;
    case 914:
      windows.DeselectOptionA();
      return true;
    case 915:
      windows.SelectOptionB();
      return true;
    case 916:
      windows.DeselectOptionB();
      return true;
    case 71084:
      OnInfDunRankPrevPage();
      return true;
    case 71085:
      OnInfDunRankNextPage();
      return true;
    default:
      // Of the ids in kIds only 71083 has no case of its own, so the enter button lands here. An
      // id added to kIds without a case would also try to enter the dungeon.
      OnInfDunEnterButton();
      return true;
  }
}

}  // namespace vaelmoor
