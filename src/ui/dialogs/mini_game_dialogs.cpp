/*
 * Builds the pet mini-game result table, the board-game choice window, the room box and the omok
 * board. Each builder fills its own dialog in the shared MiniGameDialogs object between
 * BeginDialog and FinishDialog, with BeginMiniDialog covering the opening steps of the centred
 * ones. The room box is the exception: it takes its place from the choice window's size, so the
 * choice window has to be built first.
 */
#include "ui/dialogs/mini_game_dialogs.h"

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

MiniGameDialogs& MiniDialogs() {
  return GetMiniGameDialogs();
}

// Centring comes last because it depends on the size that the background has given the dialog.
void BeginMiniDialog(CGUIDialog& d, uint32_t id, const char16_t* background, int16_t caption) {
  BeginDialog(d, id, GuiSprite(background));
  d.captionHeight = caption;
  d.CenterOnScreen(0, 0);
}

}  // namespace

MiniGameDialogs& GetMiniGameDialogs() {
  return ProcessOwned<MiniGameDialogs>();
}

void BuildPetMiniGameResultDialog() {
  CGUIDialog& d = MiniDialogs().PetMiniGameResultDialog;
  BeginMiniDialog(d, kPetMiniGameResultDialogId, u"Dialog_MiniGame_Pet_Result.spr", 0);
  CGUIListControl* list = nullptr;
  if (d.AddListControl(kPetMiniGameResultList, 68, 96, 240, 360, 4, nullptr, 0, 0, &list) &&
      list != nullptr) {
    list->visible = 0;
    list->scrollBarWidth = 16;
    list->margin = 10;
    list->rowHeight = 22;
    list->textOffsetY = 5;
    // The last column keeps the factory's width.
    const int32_t widths[] = {70, 42, 55};
    // Three widths for four columns: they take 70 + 42 + 55 = 167 of the list's 240 pixels.
    for (int32_t c = 0; c < 3; ++c) list->SetColumnWidth(c, widths[c]);
  }
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildMiniGameChoiceDialog() {
  CGUIDialog& d = MiniDialogs().MiniGameChoiceDialog;
  BeginMiniDialog(d, kMiniGameChoiceDialogId, u"dialog_appendixgame.spr", 20);
  CGUIListControl* games = nullptr;
  if (d.AddListControl(kMiniGameChoiceList, 80, 40, 147, 88, 1, nullptr, 0, 0, &games) &&
      games != nullptr) {
    games->scrollBarWidth = 16;
    games->rowHeight = 22;
    games->textOffsetY = 2;
    // The order of these names must match the order of the radio buttons below. Rows are 22 high
    // from y = 40, so they start at 40, 62 and 84, beside the buttons at 42, 65 and 88.
    for (int32_t text : {1030054, 1074487, 1074488}) {
      const char16_t* name = StringText(text);
      // A missing text still adds a row, an empty one. Skipping it would move the later names up
      // beside the wrong radio button.
      games->AddRow(name != nullptr ? name : u"", 0xFFFFFFFFu, 0, 1);
    }
    // Called once the row height and the rows are final, so the rectangles are worked out from
    // those values.
    games->UpdateRects();
  }
  d.AddButton(kMiniGameChoiceOkButton, 50, 122, GuiSprite(u"btn_ok2.spr"), 0, 1, nullptr);
  d.AddButton(kMiniGameChoiceCancelButton, 106, 122, GuiSprite(u"btn_cancel22.spr"), 0, 1, nullptr);
  AddCloseButton(d, kMiniGameChoiceCloseButton);
  // Each is made checked, and the toolkit clears the group for the newest, so the last holds.
  jSprite* radio = GuiSprite(u"Radio_Setting.spr");
  for (const auto& [id, y] :
       {std::pair{kMiniGameChoiceFirstRadio, 42}, std::pair{kMiniGameChoiceSecondRadio, 65},
        std::pair{kMiniGameChoiceThirdRadio, 88}})
    d.AddRadioButton(id, 1, 17, y, radio, 0, 1, 1, nullptr);
  FinishDialog(d);
}

void BuildMiniGameRoomDialog() {
  CGUIDialog& d = MiniDialogs().MiniGameRoomDialog;
  BeginDialog(d, kMiniGameRoomDialogId, GuiSprite(u"dialog_appendixgame_make.spr"));
  // Where the choice window stands when centred, whatever this box's own size.
  const CGUIDialog& choice = MiniDialogs().MiniGameChoiceDialog;
  // Half the screen minus half the choice window: on a screen 1024 wide with a choice window 240
  // wide, x = 512 - 120 = 392. The two windows thus share their top-left corner, and one can take
  // the other's place without a jump.
  PlaceDialog(d, (GetScreenWidth() >> 1) - (choice.width >> 1),
              (GetScreenHeight() >> 1) - (choice.height >> 1));
  d.AddStatic(kMiniGameRoomCaption, 12, 8, nullptr, 0, 1, nullptr);
  d.AddIMEEditBox(kMiniGameRoomTitleEdit, StringText(810001), 20, 140, 25, 35, 156, 12, 1, nullptr);
  d.AddButton(kMiniGameRoomMakeButton, 49, 62, GuiSprite(u"btn_minigame_make.spr"), 0, 1, nullptr);
  d.AddButton(kMiniGameRoomCancelButton, 109, 62, GuiSprite(u"btn_cancel22.spr"), 0, 1, nullptr);
  FinishDialog(d);
}

void BuildOmokDialog() {
  CGUIDialog& d = MiniDialogs().OmokDialog;
  BeginMiniDialog(d, kOmokDialogId, u"dialog_omok_main.spr", 0);
  const struct {
    uint32_t id;
    int32_t x, y;
  } statics[] = {{kOmokFirstAvatar, 430, 58},
                 {kOmokFirstName, 437, 174},
                 {kOmokSecondAvatar, 530, 58},
                 {kOmokSecondName, 537, 174},
                 {kOmokTurnTimer, 498, 38}};
  // These start without a sprite or text; the match fills them in as avatars, names and the timer
  // become known.
  for (const auto& s : statics) d.AddStatic(s.id, s.x, s.y, nullptr, 0, 1, nullptr);
  d.AddStatic(kOmokBoard, 13, 33, GuiSprite(u"dialog_omok_main.spr"), 0, 1, nullptr);
  d.AddStatic(kOmokStatus, 303, 12, nullptr, 0, 1, nullptr);
  CGUIListBox* chat = nullptr;
  // At 16 pixels a line, the 190 pixels hold 11 whole lines. The box ends at y = 399, just above
  // the input line at 408. Should its creation fail, the input line and the exit button are still
  // added.
  if (d.AddListBox(kOmokChatLines, 430, 209, 212, 190, nullptr, 0, 0, &chat) && chat != nullptr) {
    chat->scrollBarWidth = 16;
    chat->rowHeight = 16;
    chat->UpdateRects();
  }
  d.AddIMEEditBox(kOmokChatInput, nullptr, 26, 234, 428, 408, 217, 12, 1, nullptr);
  d.AddButton(kOmokExitButton, 588, 12, GuiSprite(u"btn_omok_exit.spr"), 0, 1, nullptr);
  FinishDialog(d);
}

}  // namespace vaelmoor
