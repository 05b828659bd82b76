/*
 * Draws what certain dialogs show beyond their ordinary controls, and adjusts a few controls'
 * visibility or position to match the game's state. The functions read that state through the
 * ports and place sprite frames relative to the dialog's corner, an anchor dialog or the helper's
 * anchor position. The Render functions draw a dialog's background or balloon themselves and
 * return a bool, while the others add to or adjust a dialog drawn elsewhere. Draw order matters
 * throughout, since later frames cover earlier ones.
 */
#include <cstdint>
#include <string>

#include "core/app_globals.h"
#include "gui/dialog_objects_port.h"
#include "gui/dialog_overlays.h"
#include "gui/event_integration_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/feature_window_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_rules_port.h"
#include "gui/learn_skill_ids.h"
#include "gui/local_player_port.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/own_state_port.h"
#include "gui/stage_flags_port.h"
#include "gui/tutorial_window_ids.h"
#include "gui/war_result_panic_ids.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/byte_order.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kInventoryMarkColour = 0x4DFFFFFF;
constexpr int32_t kSkillSwitchItem = 8841016;

jSprite& Slot(int32_t slot) {
  return GlobalSpriteTable()[slot];
}

// A null sprite draws nothing, so callers can pass an optional service sprite without testing it
// first.
void Ex(jSprite* sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour) {
  if (sprite != nullptr) sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// A missing radio counts as unchecked, so a dialog built without that tab simply skips the tab's
// branch.
bool Checked(const CGUIDialog& d, uint32_t radioId) {
  auto* radio = static_cast<CGUIRadioButton*>(d.GetControl(radioId, kGuiRadioButton));
  return radio != nullptr && radio->checked;
}

bool ControlVisible(const CGUIDialog& d, uint32_t id, uint32_t type) {
  CGUIControl* c = d.GetControl(id, type);
  return c != nullptr && c->visible;
}

// The cast drops the fraction towards zero, so 209.7 becomes 209 and -0.7 becomes 0.
int32_t Truncate(double v) {
  return static_cast<int32_t>(v);
}

}  // namespace

void DrawChatRoomButton(CGUIDialog& d) {
  CGUIControl* button = d.GetControl(kMinimapChatRoomButton, kGuiButton);
  if (button == nullptr || !button->visible) return;
  const int32_t c = UpdateFrameCounter;
  StageFlagsPort& stage = GetStageFlagsPort();
  uint32_t colour = 0xFFFFFFFF;
  if (stage.ChatRoomHidden() && stage.ChatRoomHasNewMessage()) {
    colour = 0xFFFAFA00;
    // The tinted button blinks: it is drawn for counts 0 to 19 of every 40 and left out for 20 to
    // 39.
    if (c % 40 >= 20) return;
  }
  // Three frames of ten counts each make a cycle of 30, independent of the blink's 40. At count 45
  // the blink is at 5, so the button shows, and the cycle is at 15, which gives frame 1.
  const int32_t frame = c % 30 >= 20 ? 2 : (c % 30 >= 10 ? 1 : 0);
  Ex(&Slot(641), frame, d.x + button->x, d.y + button->y, colour);
}

void DrawInventoryOverlay(CGUIDialog& d) {
  LocalPlayerPort& player = GetLocalPlayerPort();
  if (!player.LocalPlayerExists()) return;
  jSprite& inven = Slot(192);
  // With the mode flag set the window has one fixed layout: the tabs are not consulted and the
  // select box object is left as it is.
  if (player.LocalPlayerModeFlag()) {
    Ex(&inven, 8, d.x + 116, d.y + 205, kInventoryMarkColour);
    d.RenderNamed(kInventoryAvatar, kGuiStatic);
    inven.DrawFrame(7, d.x + 10, d.y + 26);
    return;
  }
  // The mark goes down before the avatar and the tab's frame after it, so the avatar covers the
  // mark.
  Ex(&inven, 8, d.x + 28, d.y + 200, kInventoryMarkColour);
  d.RenderNamed(kInventoryAvatar, kGuiStatic);
  DialogObjectsPort& objects = GetDialogObjectsPort();
  if (Checked(d, kInventoryBasicSlotsTab)) {
    inven.DrawFrame(6, d.x + 104, d.y + 9);
    objects.SetSelectBoxObjectShown(0);
  } else if (Checked(d, kInventoryExtendedSlotsTab)) {
    inven.DrawFrame(11, d.x + 104, d.y + 9);
    if (objects.SlotBlockFlag() == 1) Ex(&Slot(782), 0, d.x + 106, d.y + 154, 0xFFFFFFFF);
    const int32_t special = GetOwnStatePort().SpecialSlotItemId();
    uint8_t grade = 0;
    // The lookup runs only for a positive item id. Grades count from 1 and frames from 0, so grade
    // 3 draws frame 2.
    if (special > 0 && GetItemRulesPort().FindSection25Grade(special, &grade))
      Ex(&Slot(783), grade - 1, d.x + 109, d.y + 158, 0xFFFFFFFF);
    // Only modes 1 and 2 act here; any other value keeps the object's last state. Mode 2 also
    // repositions the object, so it follows the window when that moves.
    const int32_t mode = objects.SelectBoxMode();
    if (mode == 2) {
      objects.SetSelectBoxObjectShown(1);
      objects.SetSelectBoxObjectPos(d.x + 124, d.y + 177);
    } else if (mode == 1) {
      objects.SetSelectBoxObjectShown(0);
    }
  }
}

void DrawDialog100001Overlay(CGUIDialog& d) {
  Ex(&Slot(192), 8, d.x + 28, d.y + 165, kInventoryMarkColour);
  d.RenderNamed(kTutorialInventoryFigure, kGuiStatic);
  Slot(192).DrawFrame(6, d.x + 93, d.y + 26);
}

// Shows the row buttons when the pocket holds the switch item, whatever else lies there. Another
// item found in section 6 hides them, but the scan goes on: with such an item in slot 0 and the
// switch item in slot 4 they are hidden, then shown. If no slot passes the lookup, their
// visibility stays unchanged.
void UpdateSkillSwitchButtons(CGUIDialog& d) {
  if (!Checked(d, kSkillTab1Radio)) return;
  OwnStatePort& own = GetOwnStatePort();
  ItemRulesPort& items = GetItemRulesPort();
  auto setButtons = [&d](uint8_t show) {
    for (uint32_t id = kSkillFirstRowButton; id <= kSkillLastRowButton; ++id)
      if (CGUIControl* c = d.GetControl(id, kGuiButton)) c->visible = show;
  };
  for (int32_t i = 0; i < kOwnPocketSlots; ++i) {
    const int32_t id = own.GetItemRecord(3, i).itemId;
    int32_t kind = 0;
    int32_t subkind = 0;
    if (id <= 0 || !items.FindSection6(id, &kind, &subkind)) continue;
    if (id == kSkillSwitchItem) {
      setButtons(1);
      return;
    }
    setButtons(0);
  }
}

bool RenderSoulWindow(CGUIDialog& d) {
  d.DrawBackground(kBackgroundPlain);
  LocalPlayerPort& player = GetLocalPlayerPort();
  const bool exists = player.LocalPlayerExists();
  const bool mode = exists && player.LocalPlayerModeFlag();
  if (exists) {
    // These are the five controls rendered one by one below in this mode. The count passed with
    // the list must match its length.
    static constexpr uint32_t kModeControls[] = {kSoulSkillPanel, kSkillWindowList,
                                                 kSkillSoulTab6Button, kSkillSoulTab5Button, 1};
    d.DrawControls(mode ? kModeControls : nullptr, mode ? 5 : 0);
  }
  if (mode && ControlVisible(d, kSoulSkillPanel, kGuiStatic)) {
    d.RenderNamed(kSoulSkillPanel, kGuiStatic);
    d.RenderNamed(kSkillWindowList, kGuiListBoxSCol);
    d.RenderNamed(kSkillSoulTab6Button, kGuiRadioButton);
    d.RenderNamed(kSkillSoulTab5Button, kGuiRadioButton);
    d.RenderNamed(1, kGuiButton);
  }
  GetFeatureWindowPort().DrawSoulWindowContent();
  return true;
}

bool RenderEventDialog(CGUIDialog& d) {
  d.DrawBackground(kBackgroundOpaque);
  // Stays -1 for page ids not listed, such as 700001, and then no page picture is drawn.
  int32_t page = -1;
  switch (GetFeatureWindowPort().EventPageId()) {
    case 700000:
    case 700002:
    case 700003:
    case 700004:
    case 700006:
    case 700008:
      page = 2;
      break;
    case 700005:
      page = 1;
      break;
    case 700007:
      page = 4;
      break;
    case 700009:
      page = 5;
      break;
    case 700100:
      page = 6;
      break;
    default:
      break;
  }
  for (int32_t i = 0; i < d.controls.GetSize(); ++i) {
    CGUIControl* c = d.controls.GetAt(i);
    if (c == nullptr) continue;
    // The picture is drawn at the turn of control 1, over the controls before it and under those
    // after it. The test comes before the visibility check, so a hidden control 1 still brings the
    // picture up.
    if (c->id == 1 && page >= 0) Slot(181).DrawFrame(page, d.x, d.y);
    if (c->visible) c->Render();
  }
  return true;
}

// Uses up one count of the balloon's countdown per call while the helper is on; with the helper
// off a positive countdown is kept. A negative countdown is reset to 0 once the helper is on.
// False is returned only when the dialog's sprite or the anchor position is missing, and that call
// has already used its count.
bool RenderHelperBalloon(CGUIDialog& d) {
  StageFlagsPort& stage = GetStageFlagsPort();
  const int32_t countdown = stage.HelperBalloonCountdown();
  if (countdown <= 0) {
    if (countdown < 0 && stage.HelperOn()) stage.SetHelperBalloonCountdown(0);
    return true;
  }
  if (!stage.HelperOn()) return true;
  stage.SetHelperBalloonCountdown(countdown - 1);
  double ax = 0.0;
  double ay = 0.0;
  if (d.sprite == nullptr || !stage.HelperAnchorPosition(&ax, &ay)) return false;

  d.sprite->DrawFrameEx(d.frameIndex, Truncate(ax - 210), Truncate(ay - 120), 1, 1.0f, 0.0f,
                        0xFFFFFFFF, 0.0f, 0.0f);
  d.RenderVisibleWithId(kHelperCloseButton);

  const GuiServices& services = GetGuiServices();
  const uint8_t job = GetOwnStatePort().GetJobCode();
  int32_t frame = -1;
  float scale = 1.0f;
  int32_t lift = 0;
  // Job 0 has its own frame, jobs 1 to 5 use the frame of their number, 6 to 10 share frame 6 and
  // 11 takes frame 7. So job 4 gives frame 4 and job 8 frame 6. Higher codes keep -1 and draw no
  // figure, though the title still appears.
  if (job == 0) {
    frame = 0;
    scale = 1.2f;
    lift = 2;
  } else if (job <= 5) {
    frame = job;
  } else if (job <= 10) {
    frame = 6;
  } else if (job == 11) {
    frame = 7;
    scale = 0.9f;
    lift = -7;
  }
  if (frame >= 0 && services.helperCharSprite != nullptr)
    services.helperCharSprite->DrawFrameEx2(frame, Truncate(ax - 25), Truncate(ay - 154) + lift, 1,
                                            scale, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f);
  Ex(services.helperTitleSprite, job == 0 ? 0 : 1, Truncate(ax - 220), Truncate(ay - 150),
     0xFFFFFFFF);

  // The say index comes from quest handlers: the text lookup answers an empty text for an index
  // the texts do not hold, and nothing is queued then.
  const int32_t say = stage.HelperSayIndex();
  CTextRenderer* renderer = services.textRenderer;
  if (renderer == nullptr || say < 0) return true;
  const std::u16string text = GetItemRulesPort().HelpSayText(say);
  // The font slot is chosen before the text is queued and stays selected after the return.
  SelectGuiFontSlot(1);
  if (!text.empty())
    renderer->DrawTextEx(Truncate(ax - 195), Truncate(ay - 100), 110.0f, 17.0f, text, 1, 0.6f,
                         0xFFFF0101, true, false, false);
  renderer->Flush();
  return true;
}

void DrawSkillLearningIcon(CGUIDialog& d) {
  auto* list = static_cast<CGUIListControl*>(d.GetControl(kLearnSkillList, kGuiListControl));
  if (list == nullptr) return;
  // Starting the search at -1 asks for the first selected row.
  const ListControlRow* row = list->GetRow(list->GetNextSelectedIndex(-1));
  // The id is the first i32 of the row's data; data too short to hold one has no icon.
  if (row == nullptr || row->userData.size() < sizeof(int32_t)) return;
  // The bytes are read as little-endian, so 64 00 00 00 in hex gives 100.
  const auto id = static_cast<int32_t>(LoadLe32(row->userData.data()));
  if (id <= 0) return;
  if (jSpriteFrame* icon = GetItemRulesPort().BuiltinIconFrame(id)) icon->Draw(d.x + 22, d.y + 198);
}

void DrawBeautyShopPreview(CGUIDialog& d) {
  GetDialogObjectsPort().DrawBeautyPreview(d.x + 110, d.y + 300);
}

// The dialog passed in is ignored; positions come from the summon feature's own dialog. At x 200
// and width 400 both parts are drawn at x 485, the effect 48 pixels above the preview.
void DrawSummonWindowPreview(CGUIDialog&) {
  DialogObjectsPort& objects = GetDialogObjectsPort();
  FeatureWindowPort& features = GetFeatureWindowPort();
  CGUIDialog* summon = features.SeanceSummonDialog();
  if (!objects.SummonPreviewExists() || summon == nullptr) return;
  const int32_t px = summon->x + summon->width - 115;
  objects.DrawSummonPreview(px, summon->y + 238);
  features.DrawSeanceSummonEffect(px, summon->y + 190);
}

void DrawDonationOverlay(CGUIDialog& d) {
  jSprite* effect = GetGuiServices().donateStoneEffectSprite;
  if (effect == nullptr || !GetFeatureWindowPort().DonateStoneEffectOn()) return;
  effect->DrawFrameEx2(0, d.x + d.width / 2, d.y + 60, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f);
}

// Keeps the dialog 422 pixels right of the panic dialog. UpdateRect must follow the new x and y so
// that the rectangle matches them; without an anchor the dialog stays where it is.
void FollowDialog70575(CGUIDialog& d) {
  CGUIDialog* anchor = FindDialog(kPanicDialogId);
  if (anchor == nullptr) return;
  d.x = anchor->x + 422;
  d.y = anchor->y;
  d.UpdateRect();
}

// At most one set of marks is drawn, and the special attendance picture wins if both are visible.
void DrawEventPageExtras(CGUIDialog& d) {
  if (ControlVisible(d, kEventSpecialAttendancePicture, kGuiStatic))
    GetFeatureWindowPort().DrawEventStampMarks();
  else if (ControlVisible(d, kEventLevelUpPicture, kGuiStatic))
    GetFeatureWindowPort().DrawEventPageMarks();
}

}  // namespace vaelmoor
