/*
 * Builds the character window in one pass: page tabs, the value column, the stat buttons and then
 * the texts. The value column holds the statics of two pages, several of them at the same
 * coordinates, so the ids of the character page are hidden at the end and showing a page means
 * switching these sets. Runs of four controls get consecutive ids and rows 20 pixels apart. The
 * texts are created empty and filled elsewhere.
 */
#include "ui/dialogs/character_dialog.h"

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_radio_button.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// A static that keeps the size it is created with.
struct Place {
  uint32_t id;
  int32_t x, y;
};
// A static that also gets an explicit size, applied by ResizeControl after it is added.
struct Sized {
  uint32_t id;
  int32_t x, y, w, h;
};

// The value column of both pages; the character page's sit where the linked-buff page's do.
constexpr Sized kValueColumn[] = {{kCharacterSoulLevelText, 231, 103, 56, 16},
                                  {kCharacterFirstSoulBonusText, 231, 143, 56, 16},
                                  {kCharacterSecondSoulBonusText, 231, 163, 56, 16},
                                  {kCharacterThirdSoulBonusText, 231, 318, 56, 16},
                                  {kCharacterFourthSoulBonusText, 231, 338, 56, 16},
                                  {kCharacterFifthSoulBonusText, 231, 358, 56, 16},
                                  {kCharacterSoulPageHoverArea, 231, 45, 56, 16},
                                  {kCharacterSoulExpBar, 231, 199, 56, 12},
                                  {kCharacterSoulPointBar, 57, 355, 155, 16},
                                  {kCharacterFirstLinkValueText, 231, 143, 56, 16},
                                  {kCharacterSecondLinkValueText, 231, 163, 56, 16},
                                  {kCharacterThirdLinkValueText, 231, 318, 56, 16},
                                  {kCharacterFourthLinkValueText, 231, 338, 56, 16},
                                  {kCharacterFifthLinkValueText, 231, 358, 56, 16}};

// The statics the renderer fills, in creation order (between the stat buttons and 10042).
constexpr Place kFirstTexts[] = {
    {kCharacterNameText, 74, 43},     {kCharacterSecondNameText, 74, 63},
    {kCharacterLevelText, 72, 103},   {kCharacterJobNameText, 140, 103},
    {kCharacterJobLineText, 64, 123}, {kCharacterMaxHpText, 170, 143},
    {kCharacterHpText, 96, 143},      {kCharacterMaxMpText, 170, 163},
    {kCharacterMpText, 96, 163},      {kCharacterExpText, 131, 183},
    {kCharacterFameText, 75, 203}};

}  // namespace

CGUIDialog& CharacterDialog() {
  return ProcessOwned<CGUIDialog, struct CharacterDialogSlot>();
}

void BuildCharacterDialog() {
  CGUIDialog& d = CharacterDialog();
  BeginDialog(d, kCharacterDialogId, GuiSprite(u"Dialog_char.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 200, 40);
  // The tabs, the link button and the close button are placed from the right edge, so the width
  // must already come from the background sprite.
  const int32_t w = d.width;

  // The page tabs hang outside the right edge.
  d.AddStatic(kCharacterPanelTab, w - 90, 0, nullptr, 0, 1, nullptr);
  // The info tab is checked here, which makes the character page the one selected at the start.
  CGUIRadioButton* page = nullptr;
  if (d.AddRadioButton(kCharacterInfoPageTab, 0, w, 0, GuiSprite(u"radio_jqv_Char_Info.spr"), 0, 1,
                       0, &page) &&
      page != nullptr)
    page->SetChecked(1, 1, 0);
  // Takes the height of the other tab's button picture as its y, so the two tabs stack without
  // overlapping if that picture matches the tab above. Replacing it moves this tab.
  d.AddRadioButton(kCharacterRarodaLinkPageTab, 0, w, GuiFileHeight(u"btn_JQV_CHAR_INFO.spr"),
                   GuiSprite(u"radio_rarodaLink_char_info.spr"), 0, 1, 0, nullptr);
  d.AddButton(kCharacterRarodaLinkBuffButton, w + 5, 19, GuiSprite(u"btn_rarodaLink_buff_info.spr"),
              0, 1, nullptr);
  // Hidden at first, in keeping with the info page being the selected one.
  HideControl(d, kCharacterRarodaLinkBuffButton, kGuiButton);

  // Rows of the two pages share places: the first soul bonus and the first link value both sit at
  // 231, 143. The loop near the end hides by id range, from kCharacterSoulLevelText to
  // kCharacterSoulPageHoverArea, so a new id numbered inside that range starts hidden too,
  // whichever page it belongs to.
  for (const Sized& s : kValueColumn) {
    d.AddStatic(s.id, s.x, s.y, nullptr, 0, 0, nullptr);
    ResizeControl(d, s.id, kGuiStatic, s.w, s.h);
  }
  // Placed inside the window, 30 pixels in from the right edge, unlike the tabs.
  d.AddButton(1, w - 30, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);

  // The stat index of a button is its id's offset in its run.
  for (uint32_t k = 0; k < 4; ++k)
    d.AddButton(kCharacterFirstStatUpButton + k, 178, 236 + 20 * static_cast<int32_t>(k),
                GuiSprite(u"btn_plus.spr"), 0, 0, nullptr);
  // The same four rows as the plus buttons, at y 236, 256, 276 and 296. A row holds, from left to
  // right, plus ten at x 155, plus at 178 and minus at 195, so changing the row step means
  // changing each of these loops.
  for (uint32_t k = 0; k < 4; ++k)
    d.AddButton(kCharacterFirstStatDownButton + k, 195, 236 + 20 * static_cast<int32_t>(k),
                GuiSprite(u"btn_minus.spr"), 0, 0, nullptr);
  d.AddButton(kCharacterAutoButton, 161, 379, GuiSprite(u"btn_auto.spr"), 0, 0, nullptr);
  for (uint32_t k = 0; k < 4; ++k)
    d.AddButton(kCharacterFirstStatUp10Button + k, 155, 236 + 20 * static_cast<int32_t>(k),
                GuiSprite(u"btn_plus10.spr"), 0, 0, nullptr);

  for (const Place& p : kFirstTexts) d.AddStatic(p.id, p.x, p.y, nullptr, 0, 0, nullptr);
  // Shares y 203 with the fame text, which starts at x 75, 25 pixels further left.
  d.AddStatic(kCharacterPvpScoreText, 100, 203, nullptr, 0, 0, nullptr);
  ResizeControl(d, kCharacterPvpScoreText, kGuiStatic, 110, 16);
  for (uint32_t k = 0; k < 4; ++k)
    d.AddStatic(kCharacterFirstStatText + k, 64, 238 + 20 * static_cast<int32_t>(k), nullptr, 0, 0,
                nullptr);
  // The attack and defence lines carry on the 20-pixel step of the stat texts, which end at y 298:
  // 318, 338 and 358.
  d.AddStatic(kCharacterFirstAttackText, 64, 318, nullptr, 0, 0, nullptr);
  d.AddStatic(kCharacterSecondAttackText, 64, 338, nullptr, 0, 0, nullptr);
  d.AddStatic(kCharacterAttackRangesArea, 56, 314, nullptr, 0, 0, nullptr);
  // The area spans y 314 to 352 and so covers both attack lines, at 318 and 338, as one hover
  // target's worth of space; moving either line means moving it as well.
  ResizeControl(d, kCharacterAttackRangesArea, kGuiStatic, 156, 38);
  d.AddStatic(kCharacterDefenceText, 64, 358, nullptr, 0, 0, nullptr);
  d.AddStatic(kCharacterStatPointsText, 153, 381, nullptr, 0, 0, nullptr);
  for (uint32_t k = 0; k < 4; ++k)
    d.AddStatic(kCharacterFirstStatTip + k, 16, 235 + 20 * static_cast<int32_t>(k), nullptr, 0, 0,
                nullptr);

  // The character page's values wait for the page handlers; the linked-buff page's stay shown.
  for (uint32_t id = kCharacterSoulLevelText; id <= kCharacterSoulPageHoverArea; ++id)
    HideControl(d, id, kGuiStatic);
  // Added after the hiding loop, so the title button and its text are not touched by it.
  d.AddButton(kCharacterTitleButton, 180, 81, GuiSprite(u"btn_Change30.spr"), 0, 0, nullptr);
  d.AddStatic(kCharacterTitleText, 116, 122, nullptr, 0, 0, nullptr);
  FinishDialog(d);
}

}  // namespace vaelmoor
