/*
 * Shows, hides and moves the controls of three dialogs when soul form starts or ends, and slides
 * the character window's side panel. Entering or leaving the form goes through
 * ApplySoulFormLayout, while the panel's content is laid out by ApplyCharSidePage, which picks one
 * of two page functions by the linkPage flag. SlideSoulPage moves the panel one step per call and
 * lays the page out once an opening slide ends. Dialogs and controls that are not found are
 * skipped, so each function can run before the windows exist.
 */
#include "objects/soul_form_layout.h"

#include <initializer_list>

#include "gui/character_window_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/musa_window_ids.h"
#include "objects/musa_state_port.h"
#include "objects/my_player_object.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

// SlideSoulPage is the only function here that writes these flags. It takes the direction from
// open, so a slide starts by setting sliding while open still holds the old state.
CharSidePanel g_CharSidePanel;

namespace {

constexpr uint32_t kInventory = kInventoryDialogId;
constexpr uint32_t kCharacter = kCharacterDialogId;
constexpr uint32_t kSoulWindow = kSoulWindowDialogId;
constexpr size_t kSoulCharBackground = 597;
constexpr size_t kCharBackground = 244;
constexpr size_t kSoulPanelSprite = 202;

// A missing sprite, frame or image gives 0, and positions derived from it then count from 0, such
// as -90 for the panel's tab.
int32_t FrameWidth(jSprite* sprite, int32_t frame) {
  jSpriteFrame* f = sprite != nullptr ? SpriteSet::GetFrame(sprite, frame) : nullptr;
  return f != nullptr && f->image ? f->image->width : 0;
}

void Show(CGUIDialog& d, std::initializer_list<uint32_t> ids, uint8_t shown) {
  for (uint32_t id : ids)
    if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

// Both ends are included, so an id constant added between first and last is shown and hidden with
// the group.
void ShowRange(CGUIDialog& d, uint32_t first, uint32_t last, uint8_t shown) {
  for (uint32_t id = first; id <= last; ++id)
    if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

void MoveTo(CGUIDialog& d, uint32_t id, int32_t x, int32_t y) {
  if (CGUIControl* c = d.GetControlById(id)) c->SetLocation(x, y);
}

void MoveY(CGUIDialog& d, uint32_t id, int32_t y) {
  if (CGUIControl* c = d.GetControlById(id)) c->SetY(y);
}

// An absent control and one that is no radio button both count as unchecked, since the cast gives
// null for either.
bool Checked(const CGUIDialog& d, uint32_t id) {
  const auto* r = dynamic_cast<const CGUIRadioButton*>(d.GetControlById(id));
  return r != nullptr && r->checked != 0;
}

const jObject_MyPlayer* Me() {
  return GetMusaStatePort().LocalPlayer();
}

// The page functions dereference Me() after this test. Only a closing slide blocks them: open
// stays 1 until it ends, while during an opening slide open is still 0 and the closed layout may
// be applied.
bool MayApplyPage() {
  return Me() != nullptr && !(g_CharSidePanel.open != 0 && g_CharSidePanel.sliding != 0);
}

// The main page's stat lines: one line gives way to the soul-point bar in soul form.
void ToggleMainPage(CGUIDialog& d, bool soul) {
  // The two remaining lines move up 20 pixels in soul form, from 358 to 338. Outside it the fourth
  // soul bonus is shown without a look at the panel, so callers hide it afterwards where their
  // page has no place for it.
  if (soul) {
    Show(d, {kCharacterSecondAttackText, kCharacterFourthSoulBonusText}, 0);
    MoveY(d, kCharacterDefenceText, 338);
    MoveY(d, kCharacterFifthSoulBonusText, 338);
    Show(d, {kCharacterSoulPointBar}, 1);
  } else {
    MoveY(d, kCharacterDefenceText, 358);
    MoveY(d, kCharacterFifthSoulBonusText, 358);
    Show(d, {kCharacterSecondAttackText, kCharacterFourthSoulBonusText}, 1);
    Show(d, {kCharacterSoulPointBar}, 0);
  }
}

void LayOutInventory(CGUIDialog& inv, bool on) {
  if (on) {
    Show(inv,
         {kInventorySlot6Cell, kInventorySlot3Cell, kInventorySlot0Cell, kInventorySlot2Cell,
          kInventorySlot1Cell, kInventorySlot4Cell, kInventorySlot9Cell, kInventorySlot12Cell,
          kInventorySlot13Cell, kInventorySlot14Cell, kInventorySlot22Cell, kInventorySlot19Cell,
          kInventorySlot21Cell, kInventoryBasicSlotsTab, kInventoryExtendedSlotsTab},
         0);
    // Both tabs are hidden in soul form, so the choice is moved to the basic tab here and the six
    // basic cells that stay in use are shown. Leaving the form does not bring the earlier choice
    // back.
    if (Checked(inv, kInventoryExtendedSlotsTab)) {
      ShowRange(inv, kInventoryFirstExtendedCell, kInventoryLastExtendedCell, 0);
      Show(inv, {kInventoryPocket15Cell, kInventoryRarodaButton, kInventoryRarodaGauge}, 0);
      if (auto* r = dynamic_cast<CGUIRadioButton*>(inv.GetControlById(kInventoryExtendedSlotsTab)))
        r->checked = 0;
      if (auto* r = dynamic_cast<CGUIRadioButton*>(inv.GetControlById(kInventoryBasicSlotsTab)))
        r->checked = 1;
      Show(inv,
           {kInventorySlot11Cell, kInventorySlot20Cell, kInventorySlot10Cell, kInventorySlot15Cell,
            kInventorySlot16Cell, kInventorySlot5Cell},
           1);
    }
    Show(inv, {kInventoryRarodaButton}, 0);
    Show(inv, {kInventorySlot17Cell, kInventorySlot18Cell, kInventorySlot24Cell}, 1);
  } else {
    Show(inv,
         {kInventorySlot6Cell, kInventorySlot3Cell, kInventorySlot2Cell, kInventorySlot0Cell,
          kInventorySlot1Cell, kInventorySlot4Cell, kInventorySlot9Cell, kInventorySlot12Cell,
          kInventorySlot13Cell, kInventorySlot14Cell, kInventorySlot22Cell, kInventorySlot19Cell,
          kInventorySlot21Cell, kInventoryBasicSlotsTab, kInventoryExtendedSlotsTab},
         1);
    Show(inv, {kInventorySlot17Cell, kInventorySlot18Cell, kInventorySlot24Cell}, 0);
  }
  if (CGUIControl* c = inv.GetControlById(kInventoryAvatar)) c->SetX(on ? 116 : 30);
  struct Place {
    uint32_t id;
    int32_t onX, onY, offX, offY;
  };
  // Each row holds both positions rather than a distance, so repeated calls give the same layout.
  // The premium panel, for example, goes to 13, 29 in soul form and to 107, 191 outside it.
  static constexpr Place kPlaces[] = {
      {kInventoryPremiumPanel, 13, 29, 107, 191}, {kInventorySlot16Cell, 13, 147, 146, 191},
      {kInventorySlot5Cell, 13, 186, 224, 29},    {kInventorySlot10Cell, 223, 107, 185, 191},
      {kInventorySlot11Cell, 223, 29, 146, 150},  {kInventorySlot15Cell, 223, 146, 224, 191},
      {kInventorySlot20Cell, 13, 107, 146, 29},
  };
  for (const Place& p : kPlaces) MoveTo(inv, p.id, on ? p.onX : p.offX, on ? p.onY : p.offY);
  if (on) {
    Show(inv, {kInventorySlot22Cell, kInventorySlot19Cell}, 0);
  } else {
    MoveTo(inv, kInventorySlot22Cell, 222, 150);
    MoveTo(inv, kInventorySlot19Cell, 224, 110);
  }
  inv.Refresh();
}

}  // namespace

// For the character window, entering soul form changes only the background here; its text lines
// follow when a page is laid out. Leaving the form also puts the main page's lines back.
void ApplySoulFormLayout(uint8_t on) {
  if (CGUIDialog* inv = FindDialog(kInventory)) LayOutInventory(*inv, on != 0);
  if (CGUIDialog* ch = FindDialog(kCharacter)) {
    ch->sprite = &GlobalSpriteTable()[on != 0 ? kSoulCharBackground : kCharBackground];
    if (on == 0) {
      MoveY(*ch, kCharacterDefenceText, 358);
      MoveY(*ch, kCharacterFifthSoulBonusText, 358);
      Show(*ch, {kCharacterSecondAttackText}, 1);
      // This line appears only beside an open panel, so the open flag itself serves as its
      // visibility.
      Show(*ch, {kCharacterFourthSoulBonusText}, g_CharSidePanel.open);
      Show(*ch, {kCharacterSoulPointBar}, 0);
      ch->Refresh();
    }
  }
  CGUIDialog* soul = FindDialog(kSoulWindow);
  if (soul == nullptr) return;
  if (on != 0) {
    Show(*soul, {kSoulSkillPanel, kSkillWindowList, kSoulFormTopHover}, 1);
    // The panel is added to the current width, so this branch expects the window at its plain
    // width, which the other branch restores from the sprite frame.
    soul->width += FrameWidth(&GlobalSpriteTable()[kSoulPanelSprite], 0) - 18;
  } else {
    Show(*soul, {kSoulSkillPanel, kSkillWindowList, kSoulFormTopHover}, 0);
    soul->RemoveNonFixedControls();
    soul->width = FrameWidth(soul->sprite, 0);
  }
  soul->UpdateRect();
  // Placed after the width is final, to stay 26 pixels from the right edge.
  if (CGUIControl* close = soul->GetControlById(1)) close->SetX(soul->width - 26);
  soul->Refresh();
}

void ResetSoulFormLayout() {
  // Runs first because it puts the plain background back, and the width read below comes from that
  // sprite.
  ApplySoulFormLayout(0);
  CGUIDialog* ch = FindDialog(kCharacter);
  if (ch == nullptr) return;
  const int32_t w = FrameWidth(ch->sprite, 0);
  // This is where a closing slide ends. With a frame 300 pixels wide the tab stands at 210 and the
  // page tabs at 300.
  if (CGUIControl* tab = ch->GetControlById(kCharacterPanelTab)) tab->SetX(w - 90);
  // Both page tabs go back with the tab: they slide together.
  for (uint32_t id : {10031u, 10057u})
    if (CGUIControl* radio = ch->GetControlById(id)) radio->SetX(w);
  ch->width = w;
  ch->UpdateRect();
  MoveY(*ch, kCharacterDefenceText, 358);
  MoveY(*ch, kCharacterFifthSoulBonusText, 358);
  Show(*ch, {kCharacterSecondAttackText}, 1);
  // The soul page is hidden without reading the open flag, since the reset lays the panel out as
  // closed.
  Show(*ch, {kCharacterSoulPointBar, kCharacterSoulPageHoverArea}, 0);
  ShowRange(*ch, kCharacterSoulLevelText, kCharacterFifthSoulBonusText, 0);
  ch->Refresh();
}

void RefreshSoulCharPage() {
  CGUIDialog* ch = FindDialog(kCharacter);
  if (ch == nullptr || !MayApplyPage()) return;
  ShowRange(*ch, kCharacterFirstLinkValueText, kCharacterFifthLinkValueText, 0);
  ToggleMainPage(*ch, Me()->m_soulForm != 0);
  if (g_CharSidePanel.open != 0) {
    // The fourth bonus is left out because ToggleMainPage has already settled it: hidden in soul
    // form, shown otherwise.
    Show(*ch,
         {kCharacterSoulLevelText, kCharacterFirstSoulBonusText, kCharacterSecondSoulBonusText,
          kCharacterSoulExpBar, kCharacterThirdSoulBonusText, kCharacterFifthSoulBonusText,
          kCharacterSoulPageHoverArea},
         1);
  } else {
    ShowRange(*ch, kCharacterSoulLevelText, kCharacterFifthSoulBonusText, 0);
    Show(*ch, {kCharacterSoulPageHoverArea}, 0);
  }
}

void ShowRarodaLinkCharPage() {
  CGUIDialog* ch = FindDialog(kCharacter);
  if (ch == nullptr || !MayApplyPage()) return;
  const bool soul = Me()->m_soulForm != 0;
  ShowRange(*ch, kCharacterSoulLevelText, kCharacterFifthSoulBonusText, 0);
  Show(*ch, {kCharacterSoulPageHoverArea}, 0);
  if (g_CharSidePanel.open != 0) {
    ToggleMainPage(*ch, soul);
    // ToggleMainPage shows this line outside soul form, but it belongs to the other page, so it
    // has to be hidden after that call.
    Show(*ch, {kCharacterFourthSoulBonusText}, 0);
    if (soul) {
      Show(*ch, {kCharacterFourthLinkValueText}, 0);
      // The fifth link value uses the same heights as the fifth soul bonus: 338 in soul form,
      // where the fourth value is dropped, and 358 otherwise.
      MoveY(*ch, kCharacterFifthLinkValueText, 338);
    } else {
      MoveY(*ch, kCharacterFifthLinkValueText, 358);
      Show(*ch, {kCharacterFourthLinkValueText}, 1);
    }
    Show(*ch,
         {kCharacterFirstLinkValueText, kCharacterSecondLinkValueText, kCharacterThirdLinkValueText,
          kCharacterFifthLinkValueText},
         1);
    if (Checked(*ch, kCharacterRarodaLinkPageTab)) Show(*ch, {kCharacterRarodaLinkBuffButton}, 1);
  } else {
    MoveY(*ch, kCharacterFifthLinkValueText, soul ? 338 : 358);
    ShowRange(*ch, kCharacterFirstLinkValueText, kCharacterRarodaLinkBuffButton, 0);
  }
}

void ApplyCharSidePage() {
  if (g_CharSidePanel.linkPage != 0)
    ShowRarodaLinkCharPage();
  else
    RefreshSoulCharPage();
}

void SlideSoulPage() {
  CharSidePanel& panel = g_CharSidePanel;
  if (panel.sliding == 0) return;
  CGUIDialog* window = FindDialog(kCharacter);
  CGUIControl* tab = window != nullptr ? window->GetControlById(kCharacterPanelTab) : nullptr;
  if (tab == nullptr) return;
  // With w at 300 the closed tab stands at 210. Opening adds 5 per call while x is below 278, so
  // the tab rests at 280 after 14 steps and the next call sets the flags. Closing runs back from
  // 280 to 210 in the same way.
  const int32_t w = FrameWidth(window->sprite, 0);
  const int32_t x = tab->x;
  const auto move_page_tabs = [window](int32_t to) {
    for (uint32_t id : {10031u, 10057u})
      if (CGUIControl* c = window->GetControlById(id)) c->SetX(to);
  };
  if (panel.open != 0) {
    if (x > w - 90) {
      tab->SetX(x - 5);
      // x is the position before the step, so x + 85 lies 90 to the right of the tab's new place;
      // x + 95 does the same when opening.
      move_page_tabs(x + 85);
    } else {
      panel.open = 0;
      panel.sliding = 0;
    }
  } else if (x < w - 22) {
    tab->SetX(x + 5);
    move_page_tabs(x + 95);
  } else {
    // Both flags change before the page is laid out, because MayApplyPage turns down an open panel
    // that still slides.
    panel.open = 1;
    panel.sliding = 0;
    ApplyCharSidePage();
  }
}

}  // namespace vaelmoor
