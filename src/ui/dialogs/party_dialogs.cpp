#include "ui/dialogs/party_dialogs.h"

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
constexpr int32_t kMemberRowPitch = 42;

void AddHiddenPartyButton(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, const char16_t* file) {
  d.AddButton(id, x, y, GuiSprite(file), 0, 1, nullptr);
  HideControl(d, id, kGuiButton);
}

}  // namespace

PartyDialogs& GetPartyDialogs() {
  static PartyDialogs dialogs;
  return dialogs;
}

void BuildPartyOptionDialog() {
  CGUIDialog& d = GetPartyDialogs().PartyOptionDialog;
  BeginDialog(d, 50400, nullptr);
  d.width = 86;
  d.height = kPartyOptionShortHeight;
  PlaceDialog(d, GetScreenWidth() - 100 - GetMinimapDialogs().MinimapDialog.width, 55);
  // Free looting (50406) is made before the basic rule's choice (50405).
  d.AddButton(50401, 50, 0, GuiSprite(u"btn_expmore.spr"), 0, 1, nullptr);
  AddHiddenPartyButton(d, 50402, 50, 40, u"btn_expshare.spr");
  AddHiddenPartyButton(d, 50403, 50, 77, u"btn_expmore.spr");
  d.AddButton(50404, 0, 0, GuiSprite(u"btn_LootingBasic.spr"), 0, 1, nullptr);
  AddHiddenPartyButton(d, 50406, 0, 40, u"btn_LootingFree.spr");
  AddHiddenPartyButton(d, 50405, 0, 77, u"btn_LootingBasic.spr");
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildPartyMenuDialog() {
  CGUIDialog& d = GetPartyDialogs().PartyMenuDialog;
  BeginDialog(d, 50407, nullptr);
  d.width = GuiFileWidth(u"Dialog_PartyMenu.spr");
  d.height = GuiFileHeight(u"Dialog_PartyMenu.spr");
  // Stacked without gaps; the code that opens the menu places it at the member's name.
  const int32_t h1 = GuiFileHeight(u"btn_LeaderEntrust.spr");
  const int32_t h2 = GuiFileHeight(u"btn_KickOut.spr");
  d.AddStatic(50408, 0, 0, GuiSprite(u"Dialog_PartyMenu.spr"), 0, 0, nullptr);
  HideControl(d, 50408, kGuiStatic);
  AddHiddenPartyButton(d, 50409, 2, 4, u"btn_LeaderEntrust.spr");
  AddHiddenPartyButton(d, 50410, 2, 4 + h1, u"btn_KickOut.spr");
  AddHiddenPartyButton(d, 50411, 2, 4 + h1 + h2, u"btn_PartyLeave.spr");
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildPartyMemberDialog() {
  CGUIDialog& d = GetPartyDialogs().PartyMemberDialog;
  BeginDialog(d, 38000, nullptr);
  d.width = 129;
  // No height: the party messages size it by the members they list, so the list itself takes
  // no mouse input until then.
  d.height = 0;
  PlaceDialog(d, 0, GuiFileHeight(u"Dialog_charinfo.spr") + GuiFileHeight(u"Dialog_JQV_Zuv.spr"));
  d.SetVisible(0);
  for (int32_t k = 1; k <= kMemberRows; ++k) {
    const uint32_t base = 38000 + 10 * static_cast<uint32_t>(k);
    const int32_t t = kMemberRowPitch * (k - 1);
    CGUIStatic* picture = nullptr;
    if (d.AddStatic(base + 1, 0, t, GuiSprite(u"Dialog_PartyInfo.spr"), 0, 0, &picture) &&
        picture != nullptr)
      picture->width = 89;
    d.AddStatic(base + 2, 48, t + 9, nullptr, 0, 0, nullptr);
    d.AddStatic(base + 3, 7, t + 27, GuiSprite(u"PartyHpSp.spr"), 0, 0, nullptr);
    ResizeControl(d, base + 3, kGuiStatic, 76, 3);
    d.AddStatic(base + 4, 7, t + 33, GuiSprite(u"PartyHpSp.spr"), 0, 0, nullptr);
    ResizeControl(d, base + 4, kGuiStatic, 76, 3);
    if (CGUIControl* sp = d.GetControl(base + 4, kGuiStatic)) sp->frameIndex = 1;
    d.AddStatic(base + 5, 92, t + 4, nullptr, 0, 0, nullptr);
    ResizeControl(d, base + 5, kGuiStatic, 36, 38);
  }
  FinishDialog(d);
}

void HidePartyRecruitControls() {
  CGUIDialog& menu = GetPartyDialogs().PartyMenuDialog;
  for (uint32_t id = 50408; id <= 50411; ++id)
    if (CGUIControl* c = menu.GetControlById(id)) c->visible = 0;
  menu.SetVisible(0);
}

}  // namespace vaelmoor
