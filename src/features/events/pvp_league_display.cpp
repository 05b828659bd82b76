// The PvP league's entry icon, its click flow, the waiting dialog and the score board.
#include <memory>
#include <string>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "features/events/event_screen_object.h"
#include "features/events/pvp_league_match.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/event_map_rules.h"
#include "gui/cash_buy_ids.h"
#include "gui/channel_change_port.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/minimap_ids.h"
#include "gui/pvp_league_ids.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "platform/format.h"
#include "resources/motion_set.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/static/event_window_figures.h"
#include "ui/static/static_content_state.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Compared with GetChannelIndex. The channel question and the change target name the same channel
// as 6, one higher than this index.
constexpr int32_t kLeagueChannel = 5;
constexpr uint32_t kLeagueCancel = 70803;
constexpr uint32_t kLeagueMouseMove = 0x0200;
constexpr uint32_t kLeagueLeftDown = 0x0201;

// A missing frame or a failed GetRect measures as 0, so callers can use the result without
// checking the sprite's frame themselves.
int32_t LeagueFrameWidth(jSprite* sprite, int32_t frame) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
  SpriteRect box{};
  return f != nullptr && f->GetRect(&box) ? box.right - box.left : 0;
}

int32_t LeagueFrameHeight(jSprite* sprite, int32_t frame) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
  SpriteRect box{};
  return f != nullptr && f->GetRect(&box) ? box.bottom - box.top : 0;
}

// The system message dialog is a global object and is tested directly; other ids go through
// FindDialog, and an id it doesn't find counts as not shown.
bool LeagueDialogShown(uint32_t id) {
  const CGUIDialog* dialog = id == kSystemMessageDialogId ? &SystemMessageDialog : FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

void LeagueQuestion(const std::u16string& text, int32_t kind) {
  ShowSystemMessage(text.c_str(), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// Shared first step of both build methods. It sizes the dialog from frame 0 of its background, so
// the sprites must be loaded before it runs; the caller then sets the position and adds the
// controls.
void BeginLeagueDialog(CGUIDialog& d, uint32_t id, jSprite* background) {
  d.callback = &PvpLeagueMatch::OnDialogEvent;
  d.id = id;
  d.sprite = background;
  d.frameIndex = 0;
  d.width = LeagueFrameWidth(background, 0);
  d.height = LeagueFrameHeight(background, 0);
}

}  // namespace

void PvpLeagueMatch::LoadSprites() {
  LoadUISprite(entryIconSprite, u"pvpleague_enter_icon.spr");
  LoadUISprite(joinIconSprite, u"pvpleague_join_icon.spr");
  LoadUISprite(waitBackground, u"dialog_pvpleague_match.spr");
  LoadUISprite(cancelButtonSprite, u"btn_cancel_edge.spr");
  LoadUISprite(teamScoreSprite, u"pvpleague_team_score.spr");
  LoadUISprite(scoreSprite, u"pvpleague_score.spr");
  const char16_t* further[] = {u"f_number1.spr",     u"minigame_start.spr",
                               u"f_state.spr",       u"pvpleague_start.spr",
                               u"pvpleague_win.spr", u"pvpleague_lose.spr"};
  // The size of furtherSprites bounds the loop, so the name list above must hold at least as many
  // entries, in the order the slots are meant to have.
  for (size_t i = 0; i < furtherSprites.size(); ++i) LoadUISprite(furtherSprites[i], further[i]);
  iconMotion = std::make_unique<jMotionSet>();
  // A motion set that fails to load is dropped again, so the null check in CreateIconObject also
  // covers a file that could not be read.
  if (!iconMotion->Load(std::string("./Image/Ui/Motion/pvpleague_icon.mot"))) iconMotion.reset();
  // The waiting dialog's picture static borrows the background.
  EventWindowFigures& figures = GetStaticContentState().events;
  figures.PvpLeagueIcons = waitBackground.get();
  figures.PvpLeagueJoined = waitBackground ? 1 : 0;
}

// Needs both icon sprites and the motion set; without them iconObject stays empty, and
// OnLeagueAnnounce tries again with its next message.
void PvpLeagueMatch::CreateIconObject() {
  if (!entryIconSprite || !joinIconSprite || !iconMotion) return;
  CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  const int32_t minimapWidth = minimap != nullptr ? LeagueFrameWidth(minimap->sprite, 0) : 0;
  // The icon keeps to the left of the minimap: on a screen 1024 wide with a minimap frame of 200
  // it gets x 674, and without a minimap dialog x 874.
  iconObject = MakeEventObject(entryIconSprite.get(), iconMotion.get(),
                               GetScreenWidth() - 150 - minimapWidth, 130, 1);
  iconInUse = iconActive = 1;
}

// Builds the dialog hidden, with the cancel button and three statics. The button's id is what
// OnDialogEvent tests and what OnQueueResult looks up to give it the focus.
void PvpLeagueMatch::BuildWaitDialog() {
  CGUIDialog& d = waitingDialog;
  BeginLeagueDialog(d, kPvpLeagueWaitingDialogId, waitBackground.get());
  // A third of the screen each way, so 1024 by 768 gives 341, 256. The relayout slot registered at
  // the end is the one named for this placing.
  d.x = GetScreenWidth() / 3;
  d.y = GetScreenHeight() / 3;
  d.captionHeight = 20;
  d.AddButton(kLeagueCancel, 290, 140, cancelButtonSprite.get(), 0, 1, nullptr);
  d.AddStatic(70806, 0, 0, nullptr, 0, 1, nullptr);
  CGUIStatic* text = nullptr;
  if (d.AddStatic(70805, 170, 126, nullptr, 0, 1, &text) && text != nullptr) {
    text->width = 150;
    text->SetTextNoResize(StringText(1065152));
  }
  CGUIStatic* status = nullptr;
  if (d.AddStatic(70804, 170, 145, nullptr, 0, 1, &status) && status != nullptr)
    status->width = 150;
  d.UpdateRect();
  d.SetVisible(0);
  d.Refresh();
  // The list keeps the address of a member of this object, so the dialog must be taken out of it
  // before it is built again, as ResetPvpLeagueMatch does.
  GUIManager.dialogList.Add(&d);
  RelayoutDialogSlots[kRelayoutOneThird] = &d;
}

void PvpLeagueMatch::BuildScoreBoard() {
  CGUIDialog& d = scoreBoard;
  BeginLeagueDialog(d, kPvpLeagueScoreBoardId, teamScoreSprite.get());
  d.x = 0;
  d.y = 50;
  CGUIListControl* list = nullptr;
  if (d.AddListControl(kPvpLeagueScoreList, 55, 2, 244, 128, 4, nullptr, 0, 0, &list) &&
      list != nullptr) {
    // Row 0 holds the headings. OnScoreBoard clears the list with every message and writes these
    // same four cells again before the entries, so a changed heading has to be changed in both
    // places.
    list->AddRow(StringText(1065156), 0xFFFFFFFFu, 0, 1);
    list->SetCellText(0, 1, StringText(1065157));
    list->SetCellText(0, 2, StringText(1065158));
    list->SetCellText(0, 3, StringText(1065159));
    static constexpr int32_t kWidths[] = {100, 45, 35};
    for (int32_t c = 0; c < 3; ++c) list->SetColumnWidth(c, kWidths[c]);
    list->scrollBarWidth = 16;
    list->margin = 10;
    list->rowHeight = 24;
    list->textOffsetY = 4;
    list->visible = 1;
  }
  for (uint32_t i = 0; i < 4; ++i) {
    CGUIStatic* gauge = nullptr;
    // One gauge for each entry, with ids 70813 to 70816 at y 42, 67, 92 and 117. It shares the
    // team score sprite with the background and uses its frame 2.
    if (d.AddStatic(70813 + i, 7, 42 + 25 * static_cast<int32_t>(i), teamScoreSprite.get(), 0, 0,
                    &gauge) &&
        gauge != nullptr) {
      gauge->width = 230;
      gauge->height = 6;
      gauge->frameIndex = 2;
    }
  }
  d.UpdateRect();
  d.SetVisible(0);
  d.Refresh();
  GUIManager.dialogList.Add(&d);
  RelayoutDialogSlots[kRelayoutOneThirdSecond] = &d;
}

// Just the cancel button acts. The dialog is not hidden here: that waits for the server, through
// result 0 in OnQueueResult or code 3 in OnMatchProgress.
uint32_t PvpLeagueMatch::OnDialogEvent(uint32_t, uint32_t, CGUIControl* control) {
  if (control == nullptr || control->id != kLeagueCancel) return 0;
  g_GuiState.guiHoverControl = nullptr;
  SendQueueRequest(0);
  return 0;
}

// Nothing changes locally on sending; joinKind moves when OnQueueResult reads the answer.
void PvpLeagueMatch::SendQueueRequest(uint8_t request) {
  const FieldMsg1816 m = BuildFieldMsg1816(request);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg1816::kSize));
}

// The map rules count only while the league is active. An open auction dialog blocks the icon on
// any map, and without a project theme and stage read as 0, which blocks nothing.
bool PvpLeagueMatch::IsIconBlocked() const {
  if (active == 0) return false;
  if (LeagueDialogShown(kAuctionSellDialogId) || LeagueDialogShown(kAuctionBuyDialogId))
    return true;
  const int32_t theme = g_pProject != nullptr ? g_pProject->theme : 0;
  const int32_t stage = g_pProject != nullptr ? g_pProject->stage : 0;
  auto in = [&](int32_t low, int32_t high) { return stage >= low && stage <= high; };
  switch (theme) {
    case 1:
      return stage == 96;
    case 64:
      return stage == 51 || stage == 99;
    case 66:
      return stage == 6;
    case 98:
      return stage == 1;
    case 10:
      // Both ends of a range are included: in theme 10, stages 26 and 31 are blocked and stage 30
      // is not.
      return in(21, 26) || in(31, 38);
    case 15:
      return in(21, 26);
    case 11:
      return in(31, 49);
    default:
      // Themes from 100 up are blocked as a whole, whatever the stage, with 105 as the one
      // exception.
      return theme >= 100 && theme != 105;
  }
}

// Checks that the icon may react at all before testing the mouse position. iconHovered is written
// just for a move that passes them; a left press acts only on a hit.
void PvpLeagueMatch::OnIconMouse(uint32_t message) {
  if (IsGtEventMapCopy()) return;
  if (message != kLeagueMouseMove && message != kLeagueLeftDown) return;
  if (!iconObject || CurrentTheme() == 77 || LeagueDialogShown(kSystemMessageDialogId) ||
      LeagueDialogShown(kAuctionBuyDialogId) || LeagueDialogShown(kAuctionSellDialogId) ||
      LeagueDialogShown(kCashBuyDialogId) || iconInUse == 0 || IsIconBlocked())
    return;
  const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
  const bool hit = TestObjectBoxes(screen, iconObject.get(), static_cast<float>(MouseX.load()),
                                   static_cast<float>(MouseY.load()));
  if (message == kLeagueMouseMove) {
    iconHovered = hit ? 1 : 0;
    return;
  }
  if (!hit) return;
  OnIconPress();
}

// The channel comes first: from another channel the player is asked to change, whatever joinKind
// says. On the right one, joinKind picks the question, and a value other than 0 or 1 asks nothing.
void PvpLeagueMatch::OnIconPress() {
  if (GetMyCharSelect().GetChannelIndex() != kLeagueChannel) {
    GetChannelChangePort().SetChannelChangeTarget(6);
    return LeagueQuestion(FormatW(StringText(100035), 6), kMinimapChannelQuestion);
  }
  if (joinKind == 0) return LeagueQuestion(StringText(1065170), 70809);
  if (joinKind == 1) return LeagueQuestion(StringText(1065181), 70885);
}

// Gives current as a share of maximum on a scale of 100, cut to a whole number: 50 of 200 is 100 /
// (200 / 50) = 25, and 1 of 3 is 33. The guard keeps both divisions away from zero. Nothing is
// clamped, so a current above the maximum gives more than 100.
int32_t PvpLeagueMatch::GaugeWidth(int32_t current, int32_t maximum) {
  if (current <= 0 || maximum == 0) return 0;
  return static_cast<int32_t>(100.0 / (static_cast<double>(maximum) / current));
}

// Has to follow every change to the gauge arrays, because the static content holds copies that
// don't change with them.
void PvpLeagueMatch::ShowGauges() const {
  EventWindowFigures& figures = GetStaticContentState().events;
  figures.PvpLeagueGaugeValue = gaugeCurrent;
  figures.PvpLeagueGaugeBase = gaugeMaximum;
}

}  // namespace vaelmoor
