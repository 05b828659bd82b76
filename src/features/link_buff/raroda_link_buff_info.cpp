/*
 * Works out four buff percentages from the character list message, keeps five stat bonuses from a
 * field message, and runs the character window's two page tabs. LinkBuffAdapter passes the list to
 * ComputeBuffRates, which looks up the link ids in the table and replaces the rates that Draw
 * prints. The tab handlers share g_CharSidePanel: linkPage tells which page is chosen, open
 * whether the side panel is out, and sliding starts its movement. A click on the other page's tab
 * switches the page; a click on the chosen one slides the panel.
 */
#include "features/link_buff/raroda_link_buff_info.h"

#include <cmath>

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "net/char_select_messages.h"
#include "net/wire_bytes.h"
#include "objects/musa_state_port.h"
#include "objects/my_player_object.h"
#include "objects/soul_form_layout.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "tables/table_classes.h"
#include "ui/dialogs/character_dialog.h"
#include "ui/static/static_content_state.h"
#include "world/scene_draw_support.h"

namespace vaelmoor {
namespace {

constexpr size_t kCharBackgroundSlot = 244;
// The side panel's tabs stick out of the closed window by 24 pixels; the open panel adds 68.
constexpr int32_t kClosedPanelExtra = 24;
constexpr int32_t kOpenPanelExtra = 92;

// The stage's copy of the local player's soul form.
bool SoulFormActive() {
  return g_pMyStage != nullptr && g_pMyStage->BuffBarsData().OwnSoulFormActive != 0;
}

// The local player's own soul flag.
bool PlayerSoulFlag() {
  // Read from the player object, not the stage's copy: this flag decides whether the soul point
  // bar is shown again, while SoulFormActive keeps the panel from sliding.
  const jObject_MyPlayer* me = GetMusaStatePort().LocalPlayer();
  return me != nullptr && me->m_soulForm != 0;
}

void ShowIds(CGUIDialog& d, uint32_t first, uint32_t last, uint8_t shown) {
  for (uint32_t id = first; id <= last; ++id)
    if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

void HideLinkPage(CGUIDialog& d) {
  ShowIds(d, kCharacterFirstLinkValueText, kCharacterFifthLinkValueText, 0);
  ShowIds(d, kCharacterRarodaLinkBuffButton, kCharacterRarodaLinkBuffButton, 0);
}

void CheckTab(CGUIDialog& d, uint32_t id) {
  if (CGUIRadioButton* tab = d.GetRadioButton(id)) tab->SetChecked(1, 1, 0);
}

// A click on the chosen page's tab: the window takes the width the panel will have and the
// stage's update slides the panel (the narrow layout is the open panel closing).
void StartPanelSlide(CGUIDialog& d) {
  g_CharSidePanel.sliding = 1;
  jSpriteFrame* frame = SpriteSet::GetFrame(&GlobalSpriteTable()[kCharBackgroundSlot], 0);
  const int32_t background = frame != nullptr && frame->image ? frame->image->width : 0;
  // With a background 300 wide, an open panel gives 324 as it closes and a closed one 392 as it
  // opens. `open` itself is not changed here.
  d.width = background + (g_CharSidePanel.open != 0 ? kClosedPanelExtra : kOpenPanelExtra);
  d.UpdateRect();
}

}  // namespace

// Defined here because the header only declares the table class, and the unique_ptr needs the full
// type to delete it.
RarodaLinkBuffInfo::RarodaLinkBuffInfo() = default;
RarodaLinkBuffInfo::~RarodaLinkBuffInfo() = default;

bool RarodaLinkBuffInfo::LoadResources() {
  table = std::make_unique<RarodachainBuffTbl>();
  table->Load();
  LoadGlobalUISprite(1088, u"Dialog_rarodaLink_buff_info.spr");
  LoadGlobalUISprite(1089, u"radio_jqv_Char_Info.spr");
  LoadGlobalUISprite(1090, u"radio_rarodaLink_char_info.spr");
  return LoadGlobalUISprite(1091, u"btn_rarodaLink_buff_info.spr");
}

void RarodaLinkBuffInfo::ReleaseTable() {
  table.reset();
}

const TB_RARODALINKBUFF* RarodaLinkBuffInfo::FindBuff(int32_t linkBuffId) {
  // ReleaseTable may have dropped the table, so it is made again when needed; one that is not
  // loaded is tried again at each call.
  if (!table) table = std::make_unique<RarodachainBuffTbl>();
  if (!table->IsLoaded()) table->Load();
  return table->FindByValue(static_cast<uint32_t>(linkBuffId));
}

void RarodaLinkBuffInfo::ComputeBuffRates(const uint8_t* message, size_t size) {
  std::array<float, 4> sums{};
  for (size_t i = 0; i < kLinkRecords; ++i) {
    // Record 0 starts at byte 58 and record 2 at 298. Only the record's first two bytes are read,
    // the count and then the id, so a record cut off after them still counts.
    const size_t at = kLinkRecordsAt + kLinkRecordBytes * i;
    if (at + 2 > size) break;
    const uint32_t count = message[at];
    const auto id = static_cast<int8_t>(message[at + 1]);
    // The id is a signed byte, so values of 128 and up read as negative and are skipped along with
    // 0.
    if (id <= 0) continue;
    const TB_RARODALINKBUFF* buff = FindBuff(id);
    if (buff == nullptr) continue;
    for (size_t j = 0; j < 4; ++j) {
      // The table's values and their products are unsigned 32-bit: a product wraps.
      const uint32_t value = GetLe32(buff->cells08 + 4 * j);
      const uint32_t product = value * count;
      sums[j] += static_cast<float>(product);
    }
  }
  // Cuts each sum down to whole steps of 0.01: a sum of 1234 gives 123.4, then 123, then 1.23. A
  // sum below 10 gives 0.
  for (size_t j = 0; j < 4; ++j)
    rates[j] = static_cast<float>(std::floor(static_cast<float>(sums[j] * 0.1f))) * 0.01f;
}

void RarodaLinkBuffInfo::OnLinkBonuses(const uint8_t* message, size_t size) {
  // Five 4-byte values from byte 12 end at byte 32.
  if (size < 32) return;
  for (size_t i = 0; i < bonuses.size(); ++i)
    bonuses[i] = static_cast<int32_t>(GetLe32(message + 12 + 4 * i));
  // The link page's statics read the bonuses from the static content.
  GetStaticContentState().LinkBuffValues = bonuses;
  if (g_CharSidePanel.linkPage != 0) ShowRarodaLinkCharPage();
}

void RarodaLinkBuffInfo::Draw(int32_t x, int32_t y) {
  bool any = false;
  for (float rate : rates) any = any || rate > 0.0f;
  if (!any) return;
  SelectDefaultFont();
  GlobalSpriteTable()[1088].DrawFrameEx(0, x - 35, y - 60, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  for (size_t j = 0; j < 4; ++j)
    text->DrawText(x + 56 * static_cast<int32_t>(j), y, FormatW(u"%.2f%%", rates[j]), 0x1001, 1.0f,
                   0xFFFFFFFFu, 255, 0xFF000000u);
}

void RarodaLinkBuffInfo::OnLinkTabClicked() {
  CGUIDialog* d = FindDialog(kCharacterDialogId);
  if (d == nullptr) return;
  if (g_CharSidePanel.linkPage == 0) {
    CheckTab(*d, kCharacterRarodaLinkPageTab);
    ShowRarodaLinkCharPage();
    g_CharSidePanel.linkPage = 1;
    return;
  }
  // Reached only when the link page was already chosen; in soul form the panel stays as it is.
  if (SoulFormActive()) return;
  const bool closing = g_CharSidePanel.open != 0;
  StartPanelSlide(*d);
  // A closing panel loses its controls at once, without waiting for the slide to end.
  if (closing) {
    ShowIds(*d, kCharacterSoulLevelText, kCharacterFifthSoulBonusText, 0);
    ShowIds(*d, kCharacterSoulPageHoverArea, kCharacterSoulPageHoverArea, 0);
    HideLinkPage(*d);
  }
  d->Refresh();
}

void RarodaLinkBuffInfo::OnBasicTabClicked() {
  CGUIDialog* d = FindDialog(kCharacterDialogId);
  if (d == nullptr) return;
  if (g_CharSidePanel.linkPage != 0) {
    RefreshSoulCharPage();
  } else if (!SoulFormActive()) {
    const bool closing = g_CharSidePanel.open != 0;
    StartPanelSlide(*d);
    if (closing) {
      ShowIds(*d, kCharacterSoulLevelText, kCharacterFifthSoulBonusText, 0);
      ShowIds(*d, kCharacterSoulPageHoverArea, kCharacterSoulPageHoverArea, 0);
      if (PlayerSoulFlag()) ShowIds(*d, kCharacterSoulPointBar, kCharacterSoulPointBar, 1);
    }
    d->Refresh();
  }
  // These steps also run when the soul form prevented the slide, so the checked tab and linkPage
  // end on the basic page either way.
  HideLinkPage(*d);
  CheckTab(*d, kCharacterInfoPageTab);
  g_CharSidePanel.linkPage = 0;
}

RarodaLinkBuffInfo& GetRarodaLinkBuffInfo() {
  static RarodaLinkBuffInfo info;
  return info;
}

void ResetRarodaLinkBuffInfo() {
  RarodaLinkBuffInfo& info = GetRarodaLinkBuffInfo();
  info.table.reset();
  info.rates.fill(0.0f);
  info.bonuses.fill(0);
}

void LinkBuffAdapter::DrawBuffInfo(int32_t x, int32_t y) {
  GetRarodaLinkBuffInfo().Draw(x, y);
}

void LinkBuffAdapter::Take(const uint8_t* message) {
  // The port hands over no length, so `message` must hold kCharListAnswerSize bytes.
  GetRarodaLinkBuffInfo().ComputeBuffRates(message, kCharListAnswerSize);
}

}  // namespace vaelmoor
