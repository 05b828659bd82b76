/*
 * Builds the windows of the league and the timed events, each into its own member of one
 * process-wide EventLeagueDialogs. The three exchange shops go through AddShopControls, which
 * hands their ids and pictures to the common exchange-shop layout; the other windows add their
 * controls themselves. A builder starts with BeginDialog, because the width, height and sprite
 * read afterwards for placing controls belong to the opened dialog. Pages that share one area are
 * told apart by hiding the controls of the page that is not shown at first.
 */
#include "ui/dialogs/event_league_dialogs.h"

#include <string_view>

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/exchange_shop_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

EventLeagueDialogs& D() {
  return GetEventLeagueDialogs();
}

// The exchange-shop shape from the close button on; the background's slot is followed by the
// trade and exit pictures' slots.
void AddShopControls(CGUIDialog& d, int32_t closeX, int32_t firstSlot, uint32_t trade,
                     uint32_t exit, int32_t tradeX, int32_t tradeY, uint32_t heading,
                     uint32_t list_id) {
  // The three pictures of a shop must lie in neighbouring slots: with firstSlot 977 the background
  // is 977, the trade picture 978 and the exit picture 979. The call also passes d.id on, so
  // BeginDialog has to come first.
  AddExchangeShopControls(d, closeX, {d.id, trade, exit, heading, list_id},
                          GlobalSpriteAt(firstSlot + 1), GlobalSpriteAt(firstSlot + 2), tradeX,
                          tradeY);
}

// Shared by the third and fourth trade shops, which differ only in their ids and sprite slots.
// Their close button is measured from the window's own width, so a 400 pixel wide background puts
// it at x = 370.
void BuildTradeShop(CGUIDialog& d, uint32_t id, int32_t firstSlot, uint32_t trade, uint32_t exit,
                    uint32_t heading, uint32_t list) {
  BeginDialog(d, id, GlobalSpriteAt(firstSlot));
  d.captionHeight = 20;
  PlaceDialog(d, 300, 150);
  AddShopControls(d, d.width - 30, firstSlot, trade, exit, 199, 351, heading, list);
}

// The ranking window's three lists all get the same position and size from here and differ only in
// id and insets, so they cover each other and the page code must choose which one is seen.
void AddRankingList(CGUIDialog& d, uint32_t id, int32_t itemInsetX, int8_t itemInsetY) {
  CGUIListBoxMCol* list = nullptr;
  if (!d.AddListBoxMCol(id, 106, 145, 151, 39, 10, &list) || list == nullptr) return;
  list->scrollBarWidth = 16;
  list->width += 16;
  list->border = 1;
  list->margin = itemInsetX;
  list->inset = itemInsetY;
  // Called after the width, margin and inset are changed, so that the rectangles are worked out
  // from the final values.
  list->UpdateRects();
}

void AddHiddenStatic(CGUIDialog& d, uint32_t id, int32_t x, int32_t y) {
  d.AddStatic(id, x, y, nullptr, 0, 1, nullptr);
  HideControl(d, id, kGuiStatic);
}

// Measures a string table entry in pixels. Without a renderer or a text it returns 0, and a caller
// that centres by half the width then starts its text at the middle of the window instead of
// failing.
int32_t TextWidth(int32_t textId) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  const char16_t* text = StringText(textId);
  if (renderer == nullptr || text == nullptr) return 0;
  return renderer->GetTextWidth(std::u16string_view(text));
}

}  // namespace

EventLeagueDialogs& GetEventLeagueDialogs() {
  return ProcessOwned<EventLeagueDialogs>();
}

void BuildPvpPointExchangeThirdDialog() {
  CGUIDialog& d = D().PvpPointExchangeThirdDialog;
  // The last argument picks the frame that sizes the window: 1 is the second frame, as frames
  // count from 0.
  BeginDialog(d, kPvpPointThirdDialogId, GlobalSpriteAt(kPvpPointThirdSlot), 1);
  d.captionHeight = 20;
  PlaceDialog(d, 300, 150);
  // The close button goes by the first frame's width, not by the second's the window takes.
  AddShopControls(d, GuiFrameWidth(d.sprite, 0) - 30, kPvpPointThirdSlot, kPvpPointThirdTradeButton,
                  kPvpPointThirdExitButton, 198, 352, kPvpPointThirdHeading, kPvpPointThirdList);
}

void BuildLeagueBattleRecordDialog() {
  CGUIDialog& d = D().LeagueBattleRecordDialog;
  BeginDialog(d, kLeagueBattleRecordDialogId, GuiSprite(u"Dialog_Battle_versers.spr"));
  d.captionHeight = 20;
  d.CenterOnScreen(0, 0);
  CGUIListControl* list = nullptr;
  // The list is configured only if it was really added; otherwise the window is still finished
  // with its buttons.
  if (d.AddListControl(kLeagueBattleRecordList, 27, 115, 444, 227, 6, nullptr, 0, 0, &list) &&
      list != nullptr) {
    list->scrollBarWidth = 18;
    list->margin = 1;
    list->rowHeight = 23;
    list->textOffsetY = 3;
    list->visible = 0;
    static constexpr int32_t kWidths[] = {60, 85, 75, 60, 87};
    // The loop bound must match the number of entries in kWidths. Columns 0 to 4 come to 60 + 85 +
    // 75 + 60 + 87 = 367 pixels of the 444 given to the list.
    for (int32_t c = 0; c < 5; ++c) list->SetColumnWidth(c, kWidths[c]);
  }
  AddCloseButton(d);
  d.AddButton(kLeagueBattleRecordCloseButton, 217, 368, GuiSprite(u"btn_dialog_close.spr"), 0, 1,
              nullptr);
  FinishDialog(d);
}

void BuildRankingEventDialog() {
  CGUIDialog& d = D().RankingEventDialog;
  BeginDialog(d, kRankingEventDialogId, GuiSprite(u"dialog_Ranking_Event.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 250, 150);
  AddRankingList(d, kRankingEventPointRewardList, 5, 7);
  AddRankingList(d, kRankingEventRankRewardList, 0, 7);
  AddRankingList(d, kRankingEventRankingList, 3, 3);
  // The window starts on its reward page: of the three lists, only the ranking list is hidden
  // here, and further down the two ranking tabs, which lie on the same spots as the two reward
  // tabs.
  HideControl(d, kRankingEventRankingList, kGuiListBoxMCol);
  d.AddButton(kRankingEventCloseButton, 200, 565, GuiSprite(u"btn_Ranking_Close.spr"), 0, 1,
              nullptr);
  d.AddButton(kRankingEventRewardPageButton, 10, 43, GuiSprite(u"radio_Event_Reward.spr"), 0, 1,
              nullptr);
  d.AddButton(kRankingEventRankingPageButton, 100, 43, GuiSprite(u"radio_Event_Ranking.spr"), 0, 1,
              nullptr);
  d.AddRadioButton(kRankingEventPointRewardTab, 1, 20, 135, GuiSprite(u"radio_Reward_Point.spr"), 0,
                   1, 0, nullptr);
  d.AddRadioButton(kRankingEventRankRewardTab, 1, 20, 180, GuiSprite(u"radio_Reward_Ranking.spr"),
                   0, 1, 0, nullptr);
  d.AddRadioButton(kRankingEventFirstRankTab, 1, 20, 135, GuiSprite(u"radio_Ranking_No1.spr"), 0, 1,
                   0, nullptr);
  HideControl(d, kRankingEventFirstRankTab, kGuiRadioButton);
  d.AddRadioButton(kRankingEventCutLineTab, 1, 20, 180, GuiSprite(u"radio_Ranking_CutLine.spr"), 0,
                   1, 0, nullptr);
  HideControl(d, kRankingEventCutLineTab, kGuiRadioButton);
  CGUIStatic* s = nullptr;
  if (d.AddStatic(kRankingEventOwnScore, 420, 27, nullptr, 0, 1, &s) && s != nullptr)
    s->SetTextNoResize(u"");
  // The pointer still holds the first static at this point, so the call's result has to be checked
  // as well; the pointer alone would not show that the second static is missing.
  if (d.AddStatic(kRankingEventOwnPlace, 420, 48, nullptr, 0, 1, &s) && s != nullptr)
    s->SetTextNoResize(u"");
  FinishDialog(d);
}

void BuildTradeShopThirdDialog() {
  // Takes sprite slots 947 to 949 for background, trade and exit picture.
  BuildTradeShop(D().TradeShopThirdDialog, kTradeShopThirdDialogId, kTradeShopThirdSlot,
                 kTradeShopThirdTradeButton, kTradeShopThirdExitButton, kTradeShopThirdHeading,
                 kTradeShopThirdList);
}

void BuildTradeShopFourthDialog() {
  // Takes sprite slots 982 to 984, clear of the 977 to 979 used by the PvP point shop.
  BuildTradeShop(D().TradeShopFourthDialog, kTradeShopFourthDialogId, kTradeShopFourthSlot,
                 kTradeShopFourthTradeButton, kTradeShopFourthExitButton, kTradeShopFourthHeading,
                 kTradeShopFourthList);
}

void BuildYutNoriBoardDialog() {
  CGUIDialog& d = D().YutNoriBoardDialog;
  BeginDialog(d, kYutNoriBoardDialogId, GuiSprite(u"Dialog_YutNoriBoard.spr"));
  d.CenterOnScreen(0, 0);
  // The two top buttons are placed from the right edge of the first frame. With a width of 800,
  // exit stands at 724 and the rule button at 658.
  const int32_t w = GuiFrameWidth(d.sprite, 0);
  d.AddButton(kYutNoriExitButton, w - 76, 14, GuiSprite(u"btn_omok_exit.spr"), 0, 1, nullptr);
  d.AddButton(kYutNoriRuleButton, w - 142, 14, GuiSprite(u"Btn_Rule.spr"), 0, 1, nullptr);
  d.AddButton(kYutNoriStartButton, 330, 285, GuiSprite(u"Btn_YutNoriStart.spr"), 0, 1, nullptr);
  // Start, throw and OK are hidden as soon as they are added, as are the four texts below, so the
  // board opens with just the exit and rule buttons.
  HideControl(d, kYutNoriStartButton, kGuiButton);
  d.AddButton(kYutNoriThrowButton, 586, 505, GuiSprite(u"Btn_YutThrow.spr"), 0, 1, nullptr);
  HideControl(d, kYutNoriThrowButton, kGuiButton);
  d.AddButton(kYutNoriOkButton, 369, 404, GuiSprite(u"Btn_OK_w66.spr"), 0, 1, nullptr);
  HideControl(d, kYutNoriOkButton, kGuiButton);
  AddHiddenStatic(d, kYutNoriServerCount, 672, 391);
  AddHiddenStatic(d, kYutNoriStickCount, 672, 412);
  AddHiddenStatic(d, kYutNoriResultNumber, 330, 390);
  AddHiddenStatic(d, kYutNoriResultName, 330, 400);
  FinishDialog(d);
}

void BuildYutNoriRuleDialog() {
  CGUIDialog& d = D().YutNoriRuleDialog;
  BeginDialog(d, kYutNoriRuleDialogId, GuiSprite(u"Dialog_YutNoriRule.spr"));
  d.CenterOnScreen(0, 0);
  d.AddButton(kYutNoriRuleOkButton, 366, 572, GuiSprite(u"Btn_OK_w66.spr"), 0, 1, nullptr);
  FinishDialog(d);
}

void BuildDonateStoneDialog() {
  CGUIDialog& d = D().DonateStoneDialog;
  BeginDialog(d, kDonateStoneDialogId, GuiSprite(u"Dialog_DonateStone.spr"));
  // The window is 50 pixels taller than its picture and sits a quarter of its height above
  // the centre.
  d.height += 50;
  // The height must be raised before this line, which uses it. A 300 pixel picture gives a 350
  // pixel window; on a 768 pixel screen its top edge is at 384 - 87 = 297, while true centring
  // would give 209.
  PlaceDialog(d, GetScreenWidth() / 2 - d.width / 2, GetScreenHeight() / 2 - d.height / 4);
  // Both texts are measured before their buttons are added, since the x position needs the width.
  // A 120 pixel text in a 400 pixel window starts at 200 - 60 = 140.
  const int32_t first = TextWidth(1146318);
  const int32_t second = TextWidth(1146319);
  d.AddTextButton(kDonateStoneFirstButton, d.width / 2 - first / 2, 130, StringText(1146318), 0,
                  nullptr);
  d.AddTextButton(kDonateStoneSecondButton, d.width / 2 - second / 2, 160, StringText(1146319), 0,
                  nullptr);
  d.AddButton(kDonateStoneCloseButton, d.width / 2 - 28, 284, GuiSprite(u"Btn_Close5616.spr"), 0, 1,
              nullptr);
  FinishDialog(d);
}

}  // namespace vaelmoor
