/*
 * Draws the messenger window's texts, marks and couple page by switching on the control's id. Most
 * ids just shift the control's own text by a fixed offset, while others read shared state such as
 * the couple view, the messenger server's flags or the own messenger record. Register decides
 * which ids arrive here, and a registered id without a case of its own is drawn by the default
 * branch as white text. Each text drawer selects its font slot first instead of relying on the
 * slot left by the draw before it.
 */
#include "ui/static/messenger_window_cases.h"

#include <string>
#include <string_view>

#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_server.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_messenger.h"
#include "tables/string_tbl.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {
namespace messenger_window {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kLabel = 0xFFA5FEE0u;
constexpr uint32_t kHelpGreen = 0xFF32FF32u;
constexpr int32_t kMarkSlot = 92;
constexpr int32_t kMarks = 6;
constexpr size_t kRelationUnits = 32;
// This item is drawn as frame 3 of the couple page's change sprite instead of its own icon.
constexpr int32_t kSoulRingItem = 8849015;

// The view points into the control's text without copying it, so it must be used before that text
// changes.
std::u16string_view OwnText(const CGUIStatic& control) {
  return std::u16string_view(control.text);
}

// The own text at P + (dx, dy), flags 0x1001 (or as given), font slot 0.
void DrawLabel(const CGUIStatic& control, int32_t dx, int32_t dy, uint32_t flags = 0x1001,
               uint32_t colour = kWhite) {
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + dx, p.y + dy, OwnText(control), flags, colour);
}

// The hover test is made on the room call button, not on this static, which only gives the help
// its turn to draw. Without the dialog, the button or a renderer there is no help.
void DrawHelp(const CGUIStatic& control) {
  if (control.dialog == nullptr) return;
  const CGUIButton* button = control.dialog->GetButton(kMessengerRoomCallButton);
  CTextRenderer* r = StaticTextRenderer();
  if (button == nullptr || r == nullptr || !button->ContainsPoint(GuiMouse.x, GuiMouse.y)) return;
  SelectStaticFont(6);
  r->penY += 4;
  for (int32_t text : {1043047, 1015127, 1015128})
    r->AddLine(StringText(text), 0x10000, 1.0f, kHelpGreen, true);
  // The three lines added above come out together 30 pixels right of the cursor: a mouse at (200,
  // 100) puts them at (230, 100).
  r->FlushAsTooltip(GuiMouse.x + 30, GuiMouse.y, false, false, false);
  // Slot 6 was chosen for the help alone; slot 0 is put back for what draws next.
  SelectStaticFont(0);
}

// The text comes from the shared letter state, not from the control, which gives only the
// position. A sender equal to string 100010 turns the letter magenta; other senders get white.
void DrawLetter(const CGUIStatic& control) {
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  const bool fromGame = LetterSender == std::u16string_view(StringText(100010));
  DrawStaticTextEx(p.x, p.y - 40, 170.0f, 16.0f, LetterText, 0x10001,
                   fromGame ? 0xFFFF00FFu : kWhite);
}

// Null and hidden effects are skipped here, so callers can pass entries of the effect array
// unchecked. The offset is the same for each effect, so all of them share one spot on the page.
void DrawEffect(jObject* effect, ScreenPoint p) {
  if (effect == nullptr || effect->IsVisible() == 0) return;
  effect->SetPos(p.x + 107, p.y + 53);
  effect->Draw(DialogCameraPoint(), -1);
}

// The position is written into the avatar object itself and stays there after the draw.
void DrawAvatarAt(jObject_Player& avatar, int32_t x, int32_t y, uint8_t flag) {
  avatar.SetPos(x, y);
  avatar.DrawAvatar(DialogCameraPoint(), kWhite, 1.0f, flag);
}

// The order of the draws is the layering: two effects, shadows, change frames, avatars, item,
// third effect, name backings and last the names. Moving a step changes what covers what. All
// offsets are from the partner name control's point.
void DrawCouplePage(const CGUIStatic& control) {
  const CGUIDialog* window = ShownDialog(kMessengerDialogId);
  if (window == nullptr) return;
  StaticContentState& ui = GetStaticContentState();
  const CouplePageView& couple = ui.couple;
  const ScreenPoint p = ControlPoint(control);
  DrawEffect(couple.coupleEffects[0], p);
  DrawEffect(couple.coupleEffects[1], p);
  if (jSprite* shadow = couple.shadowSprite) {
    for (int32_t dx : {20, 193})
      shadow->DrawFrameEx2(0, p.x + dx, p.y + 85, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
  }
  jSprite* change = couple.changeSprite;
  // The three change frames belong to couple state 3 alone; in other states the sprite can still
  // serve the ring item below.
  if (couple.coupleState == 3 && change != nullptr) {
    change->DrawFrameEx2(0, p.x - 56, p.y - 33, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
    change->DrawFrameEx2(1, p.x + 191, p.y + 192, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
    change->DrawFrameEx2(2, p.x + 108, p.y + 254, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
  }
  jObject_Player* own = ui.avatars.PreviewAvatar.get();
  // Both avatars must exist, otherwise neither side is drawn.
  if (own != nullptr && couple.partnerAvatar != nullptr) {
    // A nonzero soul form swaps in the alternative avatar. If that one is missing the own side
    // stays empty; there is no fall back to the normal avatar.
    if (own->m_soulForm != 0) {
      if (jObject_Player* alt = ui.avatars.AltPreviewAvatar.get())
        DrawAvatarAt(*alt, p.x + 20, p.y + 85, 1);
    } else {
      DrawAvatarAt(*own, p.x + 20, p.y + 85, 0);
    }
    // The partner's direction is set again before each draw, while the own avatar keeps the
    // direction it already has.
    couple.partnerAvatar->SetDirection(-1);
    DrawAvatarAt(*couple.partnerAvatar, p.x + 193, p.y + 85, 0);
  }
  // The icon lookup guards both branches, so the ring item also needs an icon sprite, although its
  // picture comes from the change sprite.
  if (jSprite* icon = GetItemIconSprite(couple.coupleItemId)) {
    if (couple.coupleItemId == kSoulRingItem) {
      if (change != nullptr)
        change->DrawFrameEx2(3, p.x + 106, p.y + 102, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
    } else {
      icon->DrawFrameCentered(1, p.x + 106, p.y + 102);
    }
  }
  DrawEffect(couple.coupleEffects[2], p);
  if (jSprite* shadow = couple.shadowSprite) {
    shadow->DrawFrameCentered(1, p.x + 24, p.y + 106);
    shadow->DrawFrameCentered(1, p.x + 189, p.y + 106);
  }
  SelectStaticFont(0);
  const jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  // Without a local player both names are left out, but the art above has already been drawn.
  if (player == nullptr) return;
  DrawStaticText(p.x + 23, p.y + 101, player->name.view(), 0x1001, kWhite);
  // The control's own text is the partner's name; the own name comes from the player object.
  DrawStaticText(p.x + 192, p.y + 101, OwnText(control), 0x1001, kWhite);
}

// The two flags of the relation pages as the messenger's answers keep them: A is set by the
// accepted request (3801), B by 3805's, and the state answer 3807 clears both.
struct RelationFlags {
  uint8_t a;
  uint8_t b;
};
// The flags are copied, so a caller tests the same pair of values throughout its draw.
RelationFlags Flags() {
  const CMessengerServer& server = GetMessengerServer();
  return {server.windowRequestDone, server.windowSecondFlag};
}

// A missing dialog, a missing tab and a hidden tab all count as unchecked, so callers need not
// test for them.
bool TabChecked(const CGUIDialog* dialog, uint32_t id) {
  const CGUIRadioButton* tab = dialog != nullptr ? dialog->GetRadioButton(id) : nullptr;
  return tab != nullptr && tab->visible != 0 && tab->checked != 0;
}

// Each tab's text is held back by the other tab's flag. With a = 1 and b = 0 the register tab
// shows 1050914 and the search tab shows nothing; with a = 0 and b = 1 only the search tab has a
// text, formatted with the relation name.
void DrawRelationTexts(const CGUIStatic& control) {
  const MyInfoState* s = OwnState();
  if (s == nullptr) return;
  const OwnMessenger& m = s->Messenger();
  const RelationFlags flags = Flags();
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  char16_t text[kRelationUnits] = {};
  if (TabChecked(control.dialog, kMessengerRecruitRegisterTab) && flags.b == 0) {
    FormatToBufferW(text, kRelationUnits, StringText(flags.a == 1 ? 1050914 : 1050915));
    DrawStaticText(p.x, p.y, text, 0x1001, kLabel);
  }
  if (TabChecked(control.dialog, kMessengerRecruitSearchTab) && flags.a == 0) {
    if (flags.b == 1)
      FormatToBufferW(text, kRelationUnits, StringText(1050944),
                      std::u16string_view(m.relationName));
    else
      FormatToBufferW(text, kRelationUnits, StringText(1050945));
    DrawStaticText(p.x, p.y, text, 0x1001, kLabel);
  }
}

// Six marks left to right, each one pixel after the previous one's right edge; `lit` of them
// lit.
void DrawMarks(ScreenPoint p, int32_t lit) {
  jSprite& marks = SpriteSlot(kMarkSlot);
  int32_t x = p.x + 1;
  for (int32_t i = 0; i < kMarks; ++i) {
    // Frame 1 is lit and frame 0 unlit: lit = 4 gives 1, 1, 1, 1, 0, 0. A count above six lights
    // all six, and zero or less lights none.
    const int32_t frame = i < lit ? 1 : 0;
    marks.DrawFrame(frame, x, p.y);
    // The step uses the width of the frame just drawn, so lit and unlit frames may differ in
    // width. With frames 12 wide, the first two marks start at p.x + 1 and p.x + 14.
    x += FrameWidth(&marks, frame) + 1;
  }
}

// A visible found list decides the marks alone; the register tab is looked at only when the list
// is missing or hidden.
void DrawRelationMarks(const CGUIStatic& control) {
  const MyInfoState* s = OwnState();
  if (s == nullptr || control.dialog == nullptr) return;
  const OwnMessenger& m = s->Messenger();
  const ScreenPoint p = ControlPoint(control);
  const CGUIListControl* list = control.dialog->GetListControl(kMessengerRecruitFoundList);
  if (list != nullptr && list->visible != 0) {
    const int32_t row = list->selected;
    // No selected row still shows the six marks, all unlit.
    if (row <= -1) return DrawMarks(p, 0);
    // A row the counts do not reach has no marks.
    if (static_cast<size_t>(row) >= m.relationRowCounts.size()) return;
    // A selected row with a count of zero or less draws no marks at all, unlike the case of no
    // selection.
    const int32_t n = m.relationRowCounts[static_cast<size_t>(row)];
    if (n > 0) DrawMarks(p, n);
    return;
  }
  const CGUIRadioButton* tab = control.dialog->GetRadioButton(kMessengerRecruitRegisterTab);
  // The tab only has to be visible here; whether it is checked does not matter, unlike in
  // TabChecked.
  if (tab == nullptr || tab->visible == 0) return;
  DrawMarks(p, Flags().a != 0 ? m.relationMarkCount : 0);
}

// The state picks only the horizontal shift of the control's own text: state 1 draws it 70 pixels
// to the left, states 2 and 3 draw it 15 to the right. A state outside 0..3 draws nothing.
void DrawStatusNotice(const CGUIStatic& control) {
  int32_t dx = 0;
  // The messenger notice's state, stored by its field message with the two texts.
  switch (GetStageState().MessengerNoticeState) {
    case 0:
      dx = 0;
      break;
    case 1:
      dx = -70;
      break;
    case 2:
    case 3:
      dx = 15;
      break;
    default:
      return;
  }
  DrawLabel(control, dx, 50, 0x1, kLabel);
}

void DrawPointsText(const CGUIStatic& control, uint32_t colour) {
  SelectStaticFont(6);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y, OwnText(control), 0x11001, colour);
}

}  // namespace messenger_window
}  // namespace

void MessengerWindowCases::Draw(CGUIStatic& control) {
  switch (control.id) {
    case kMessengerRoomCallHelp:
      return messenger_window::DrawHelp(control);
    case kMessengerLetterText:
      return messenger_window::DrawLetter(control);
    case kMessengerCouplePartnerName:
      return messenger_window::DrawCouplePage(control);
    case kMessengerCoupleNumberText:
      return messenger_window::DrawLabel(control, 100, 30);
    case kMessengerCoupleValueText:
      return messenger_window::DrawLabel(control, -18, -63);
    case kMessengerCoupleJobText:
      return messenger_window::DrawLabel(control, 49, -63);
    case kMessengerCoupleAttributeText:
      return messenger_window::DrawLabel(control, -18, -66);
    case kMessengerCoupleOtherName:
      return messenger_window::DrawLabel(control, 49, -66);
    case kMessengerCoupleStatusText:
      return messenger_window::DrawLabel(control, 0, -46);
    case kMessengerCoupleTimeText:
      return messenger_window::DrawLabel(control, 110, -46);
    case kMessengerCoupleChannelText:
      return messenger_window::DrawLabel(control, 122, -92);
    case kMessengerCoupleDateText:
      return messenger_window::DrawLabel(control, 120, 30);
    case kMessengerRecruitRelationTexts:
      return messenger_window::DrawRelationTexts(control);
    case kMessengerRecruitRelationMarks:
      return messenger_window::DrawRelationMarks(control);
    case kMessengerRecruitLine:
      return messenger_window::DrawLabel(control, 0, 0, 0x1, messenger_window::kLabel);
    case kMessengerStatusNotice:
      return messenger_window::DrawStatusNotice(control);
    case kMessengerStatusTime:
      return messenger_window::DrawLabel(control, -25, 50, 0x1, messenger_window::kLabel);
    // Same font slot and flags as DrawPointsText, but drawn through the extended call with a width
    // of 270.
    case kMessengerMasterPoints: {
      SelectStaticFont(6);
      const ScreenPoint p = ControlPoint(control);
      DrawStaticTextEx(p.x, p.y, 270.0f, 14.0f, messenger_window::OwnText(control), 0x11001,
                       messenger_window::kWhite);
      return;
    }
    // These three take their colour from the control, so changing its text colour changes the
    // line; the default branch ignores that colour.
    case kMessengerMasterLevel:
    case kMessengerMasterName:
    case kMessengerMasterChannel:
      return messenger_window::DrawPointsText(control, control.textColour);
    default:
      return messenger_window::DrawPointsText(
          control, messenger_window::kWhite);  // kMessengerMasterCounterA-kMessengerMasterValue
  }
}

// The ranges are given by their first and last ids, so they depend on the numeric order of the id
// constants. A new id that falls inside a range arrives in Draw and needs a case there unless the
// default suits it.
void MessengerWindowCases::Register(StaticCaseTable& table) {
  for (uint32_t id : {kMessengerRoomCallHelp, kMessengerLetterText, kMessengerCoupleDateText,
                      kMessengerStatusNotice, kMessengerStatusTime})
    table.draws.Register(id, *this);
  table.RegisterDraws(kMessengerCouplePartnerName, kMessengerCoupleChannelText, *this);
  table.RegisterDraws(kMessengerRecruitRelationTexts, kMessengerRecruitLine, *this);
  table.RegisterDraws(kMessengerMasterPoints, kMessengerMasterChannel, *this);
  table.RegisterDraws(kMessengerMasterCounterA, kMessengerMasterValue, *this);
}

}  // namespace vaelmoor
