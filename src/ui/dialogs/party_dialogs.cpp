/*
 * Builds the party's option buttons, member menu and member list as windows without a background,
 * and closes the member menu after use. The three dialogs live in the shared PartyDialogs and
 * start invisible, with their choice buttons hidden one by one as well, so showing a window does
 * not by itself show its choices. With no sprite given to BeginDialog, each builder sets the width
 * and height itself.
 */
#include "ui/dialogs/party_dialogs.h"

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_static.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/minimap_dialogs.h"

namespace vaelmoor {
namespace {

constexpr int32_t kMemberRows = 5;
constexpr int32_t kMemberRowStep = 42;

void AddHiddenButton(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, const char16_t* file) {
  d.AddButton(id, x, y, GuiSprite(file), 0, 1, nullptr);
  HideControl(d, id, kGuiButton);
}

}  // namespace

PartyDialogs& GetPartyDialogs() {
  return ProcessOwned<PartyDialogs>();
}

void BuildPartyOptionDialog() {
  CGUIDialog& d = GetPartyDialogs().PartyOptionDialog;
  BeginDialog(d, kPartyOptionDialogId, nullptr);
  d.width = 86;
  d.height = kPartyOptionShortHeight;
  d.captionHeight = 0;
  // Keeps the window left of the minimap: on a 1024 wide screen with a minimap 150 wide, x is 774.
  // The minimap's width is read now, so that dialog has to be built first.
  PlaceDialog(d, GetScreenWidth() - 100 - GetMinimapDialogs().MinimapDialog.width, 55);
  d.AddButton(kPartyExpMenuButton, 50, 0, GuiSprite(u"btn_expmore.spr"), 0, 1, nullptr);
  // The hidden choices begin at y 40, below the short height of 36, so opening a column also needs
  // kPartyOptionOpenHeight.
  AddHiddenButton(d, kPartyExpShareButton, 50, 40, u"btn_expshare.spr");
  AddHiddenButton(d, kPartyExpMoreButton, 50, 77, u"btn_expmore.spr");
  d.AddButton(kPartyLootMenuButton, 0, 0, GuiSprite(u"btn_LootingBasic.spr"), 0, 1, nullptr);
  // The free looting choice is made before the basic one.
  AddHiddenButton(d, kPartyLootFreeButton, 0, 40, u"btn_LootingFree.spr");
  AddHiddenButton(d, kPartyLootBasicButton, 0, 77, u"btn_LootingBasic.spr");
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildPartyMenuDialog() {
  CGUIDialog& d = GetPartyDialogs().PartyMenuDialog;
  jSprite* picture = GuiSprite(u"Dialog_PartyMenu.spr");
  BeginDialog(d, kPartyMenuDialogId, nullptr);
  d.width = GuiFrameWidth(picture, 0);
  d.height = GuiFrameHeight(picture, 0);
  d.captionHeight = 0;
  d.AddStatic(kPartyMenuPicture, 0, 0, picture, 0, 0, nullptr);
  HideControl(d, kPartyMenuPicture, kGuiStatic);
  // The buttons are stacked by the sprite heights: with heights of 20 and 22 they stand at y 4, 24
  // and 46.
  const int32_t h1 = GuiFrameHeight(GuiSprite(u"btn_LeaderEntrust.spr"), 0);
  const int32_t h2 = GuiFrameHeight(GuiSprite(u"btn_KickOut.spr"), 0);
  AddHiddenButton(d, kPartyLeaderEntrustButton, 2, 4, u"btn_LeaderEntrust.spr");
  AddHiddenButton(d, kPartyKickOutButton, 2, 4 + h1, u"btn_KickOut.spr");
  AddHiddenButton(d, kPartyLeaveButton, 2, 4 + h1 + h2, u"btn_PartyLeave.spr");
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildPartyMemberDialog() {
  CGUIDialog& d = GetPartyDialogs().PartyMemberDialog;
  BeginDialog(d, kPartyMemberDialogId, nullptr);
  d.width = 129;
  d.height = 0;
  d.captionHeight = 0;
  // Below the character information and the soul-warrior window.
  PlaceDialog(d, 0,
              GuiFrameHeight(GuiSprite(u"Dialog_charinfo.spr"), 0) +
                  GuiFrameHeight(GuiSprite(u"Dialog_JQV_Zuv.spr"), 0));
  d.SetVisible(0);
  jSprite* row = GuiSprite(u"Dialog_PartyInfo.spr");
  jSprite* gauges = GuiSprite(u"PartyHpSp.spr");
  for (int32_t k = 1; k <= kMemberRows; ++k) {
    const int32_t t = kMemberRowStep * (k - 1);
    // Each row's ids are the first row's plus this step, so row 3 adds twice kPartyMemberRowStep
    // and sits at y 84.
    const uint32_t step = kPartyMemberRowStep * static_cast<uint32_t>(k - 1);
    CGUIStatic* control = nullptr;
    d.AddStatic(kPartyMemberRowBackground + step, 0, t, row, 0, 0, &control);
    if (control != nullptr) control->width = 89;
    d.AddStatic(kPartyMemberRowName + step, 48, t + 9, nullptr, 0, 0, nullptr);
    for (uint32_t bar = 0; bar < 2; ++bar) {
      // Reset so that a failed add is not mistaken for the previous control. The two gauges take
      // neighbouring ids and frames 0 and 1 of one sprite; in row 2 they are at y 69 and 75.
      control = nullptr;
      d.AddStatic(kPartyMemberRowHpGauge + step + bar, 7, t + 27 + 6 * static_cast<int32_t>(bar),
                  gauges, 0, 0, &control);
      if (control == nullptr) continue;
      control->SetSize(76, 3);
      control->frameIndex = bar;
    }
    d.AddStatic(kPartyMemberRowItemCell + step, 92, t + 4, nullptr, 0, 0, nullptr);
    ResizeControl(d, kPartyMemberRowItemCell + step, kGuiStatic, 36, 38);
  }
  FinishDialog(d);
}

void HidePartyRecruitControls() {
  CGUIDialog& menu = GetPartyDialogs().PartyMenuDialog;
  // Walks the ids from the picture to the leave button, so these must stay in one run with no
  // foreign control between them. Ids without a control are skipped.
  for (uint32_t id = kPartyMenuPicture; id <= kPartyLeaveButton; ++id)
    if (CGUIControl* c = menu.GetControlById(id)) c->visible = 0;
  menu.focus = 0;
  menu.SetVisible(0);
}

}  // namespace vaelmoor
