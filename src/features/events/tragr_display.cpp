// The TraGr event's store and result windows, its join icon with the checks before joining, the
// timers and boards of its stages and the damage effect on the character.
#include <cmath>
#include <string>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/events/tragr_event.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gui/channel_change_port.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/my_player_object.h"
#include "objects/pet_own_state_port.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "skills/event_games_port.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/events/gui_event_callback.h"
#include "world/map_view.h"
#include "world/scene_effect_sprite_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kTraGrMouseMove = 0x0200;
constexpr uint32_t kTraGrLeftUp = 0x0202;
constexpr int32_t kTraGrChannel = 5;
constexpr float kTraGrHoverRadius = 33.0f;

// Yields 0 when frame 0 or its rectangle cannot be had, so a window sized from it ends up 0 wide.
int32_t TraGrFrameWidth(jSprite* sprite) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, 0);
  SpriteRect box{};
  return f != nullptr && f->GetRect(&box) ? box.right - box.left : 0;
}

int32_t TraGrFrameHeight(jSprite* sprite) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, 0);
  SpriteRect box{};
  return f != nullptr && f->GetRect(&box) ? box.bottom - box.top : 0;
}

void TraGrBox(int32_t text, int32_t kind) {
  ShowSystemMessage(StringText(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// A sprite that did not load draws nothing, so callers pass theirs untested.
void TraGrDigit(jSprite* sprite, int32_t frame, int32_t x, int32_t y) {
  if (sprite != nullptr) sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

void TraGrFont(CTextRenderer& text, size_t slot) {
  text.SelectFont(FontSlotText(FontFiles[slot]));
}

// A clock kept across calls: true (and restarted) once more than `ms` have passed.
bool TraGrClockStep(uint32_t& last, bool& started, uint32_t ms) {
  // The first call only starts the clock and returns false. The unsigned difference stays right
  // when the tick count wraps, and the test is strict: with last at 1000 and ms at 200, tick 1200
  // gives false and 1201 gives true. The restart is from now, so a long gap yields one step and no
  // catching up.
  const uint32_t now = TickCount();
  if (!started) {
    started = true;
    last = now;
  }
  if (now - last <= ms) return false;
  last = now;
  return true;
}

// Takes the window's size from frame 0 of its background, so the sprites have to be loaded before
// the dialogs are built.
void BeginTraGrDialog(CGUIDialog& d, uint32_t id, jSprite* background) {
  d.callback = &OnGUIEvent;
  d.id = id;
  d.sprite = background;
  d.frameIndex = 0;
  d.width = TraGrFrameWidth(background);
  d.height = TraGrFrameHeight(background);
  d.captionHeight = 20;
}

}  // namespace

// Both windows are members of this object while the manager's list and the relayout slots hold
// their addresses, so these are taken out before the members die. The index is negative for a
// window that was never listed.
TraGrEvent::~TraGrEvent() {
  ReleaseSprites();
  for (CGUIDialog* dialog : {&ResultWindow, &StoreWindow}) {
    const int32_t at = GUIManager.dialogList.IndexOf(dialog);
    if (at >= 0) GUIManager.dialogList.Remove(at);
    ForgetRelayoutDialog(dialog);
  }
}

bool TraGrEvent::LoadSprites() {
  LoadUISprite(NumberSprite, u"img_TraGr_Number1.spr");
  LoadUISprite(BoardSprite, u"img_TraGr_Statusboard.spr");
  LoadUISprite(StoreSprite, u"img_TraGr_GoldStore.spr");
  LoadUISprite(JoinIconSprite, u"TraGr_join_icon.spr");
  return LoadUISprite(ResultSprite, u"img_TraGr_Result.spr");
}

void TraGrEvent::ReleaseSprites() {
  for (auto* slot : {&NumberSprite, &BoardSprite, &StoreSprite, &JoinIconSprite, &ResultSprite})
    slot->reset();
}

void TraGrEvent::BuildDialogs() {
  // A second pass would add the slots and statics again and list the same two windows twice.
  if (dialogsBuilt) return;
  dialogsBuilt = true;
  CGUIDialog& store = StoreWindow;
  BeginTraGrDialog(store, kStoreDialogId, StoreSprite.get());
  store.x = 0;
  store.y = 105;
  store.UpdateRect();
  // Labels only: the purchase test compares against goldNeeded in Goods(), which has the same
  // figures in the same order. Change both together.
  constexpr int32_t kPrices[kGoods] = {2, 5, 5, 5, 0};
  for (int32_t i = 0; i < kGoods; ++i) {
    const auto id = static_cast<uint32_t>(i);
    // Slots are 34 wide at a step of 37, so they start at 6, 43, 80, 117 and 154. Their ids run
    // from 71901 to 71905 and the price ids from 71906 to 71910, just below the gold text's 71911.
    store.AddSlot(71901 + id, 6 + 37 * i, 22, 0, 34, 34, 0, nullptr);
    CGUIStatic* price = nullptr;
    if (store.AddStatic(71906 + id, 40 + 37 * i, 63, nullptr, 0, 1, &price) && price != nullptr)
      price->SetTextNoResize(FormatW(u"%d", kPrices[i]).c_str());
  }
  // The gold text; SetGoldStatic finds it by this id.
  store.AddStatic(71911, 185, 84, nullptr, 0, 1, nullptr);
  store.SetVisible(0);
  store.Refresh();
  GUIManager.dialogList.Add(&store);

  CGUIDialog& result = ResultWindow;
  BeginTraGrDialog(result, kResultDialogId, ResultSprite.get());
  result.CenterOnScreen(0, 0);
  const int32_t lines[3] = {96, 130, 160};
  for (uint32_t i = 0; i < 3; ++i) {
    CGUIStatic* line = nullptr;
    // Ids 71915 to 71917 are the three lines OnResult fills in; they read 0 until then.
    if (result.AddStatic(71915 + i, 177, lines[i], nullptr, 0, 1, &line) && line != nullptr)
      line->SetTextNoResize(u"0");
  }
  jSprite* close = &GlobalSpriteTable()[kCloseDialogSlot];
  // Placed from the right edge, leaving 10 pixels between the button and the window's side.
  result.AddButton(71918, result.width - TraGrFrameWidth(close) - 10, 10, close, 0, 1, nullptr);
  result.SetVisible(0);
  result.Refresh();
  GUIManager.dialogList.Add(&result);
  StoreDialog = &StoreWindow;
  ResultDialog = &ResultWindow;
  RelayoutDialogSlots[kRelayoutEventBoardFirst] = &StoreWindow;
  RelayoutDialogSlots[kRelayoutEventBoardSecond] = &ResultWindow;
  // Reset leaves the icon at 0, 0; drawing and hit test use this place once the dialogs are built.
  IconX = 700;
  IconY = 200;
}

void TraGrEvent::Draw() {
  DrawJoinIcon();
  DrawEntryBoard();
  const int32_t w = GetScreenWidth();
  if (IsRunning() && IsTraGrFieldStage()) {
    // The board touches the right screen edge and its digits are placed from its left side. A 200
    // wide board on a 1024 wide screen starts at 824.
    const int32_t xb = w - TraGrFrameWidth(BoardSprite.get());
    if (BoardSprite) BoardSprite->DrawFrameEx(0, xb, 51, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    DrawTimer(xb + 150);
    const int32_t c = BoardCounter;
    // Leading zeros are left out: 7 draws one digit, 42 draws 4 and 2, and 305 draws 3, 0 and 5.
    // The three places cover 0 to 999.
    if (c >= 100) TraGrDigit(NumberSprite.get(), c / 100, xb + 158, 89);
    if (c >= 10) TraGrDigit(NumberSprite.get(), (c / 10) % 10, xb + 175, 89);
    TraGrDigit(NumberSprite.get(), c % 10, xb + 192, 89);
  }
  CTextRenderer* text = GetGuiServices().textRenderer;
  // JoinAnswer is 0 after Reset, so the white text is also the one shown before an answer has
  // come. Other answers give no tooltip.
  if (IconHovered != 0 && text != nullptr && (JoinAnswer == -3 || JoinAnswer == 0)) {
    TraGrFont(*text, 6);
    if (JoinAnswer == -3)
      text->AddLine(StringText(1063006), 0x10000, 1.0f, 0xFFFF0000u, true);
    else
      text->AddLine(StringText(1065251), 0x10000, 1.0f, 0xFFFFFFFFu, true);
    text->FlushAsTooltip(MouseX.load(), MouseY.load() + 40, false, false, false);
  }
  DrawDamageEffect();
}

void TraGrEvent::DrawJoinIcon() {
  // The frame steps only on draws that get past this test, so the animation stands still while the
  // icon is hidden.
  if (JoinIconShown == 0 || CurrentTheme() == 77 || !JoinIconSprite) return;
  JoinIconSprite->DrawFrameEx2(static_cast<int32_t>(IconFrame), IconX, IconY, 1, 1.0f, 0.0f,
                               0xFFFFFFFFu, 0.0f, 0.0f);
  static uint32_t last = 0;
  static bool started = false;
  // The clock is tested first, so the frame is raised only when 200 ms have passed. With 4 frames,
  // 3 becomes 4 and then 0.
  if (TraGrClockStep(last, started, 200) &&
      ++IconFrame >= static_cast<uint32_t>(JoinIconSprite->frameCount))
    IconFrame = 0;
}

void TraGrEvent::DrawTimer(int32_t x0) {
  // RemainingTime is in milliseconds: 125000 gives 125 seconds, so m is 2 and the digits read 02
  // and 05, with frame 10 drawn between them. Two minute digits cover up to 99 minutes.
  const auto s = static_cast<int32_t>(RemainingTime / 1000);
  const int32_t m = s / 60;
  jSprite* digits = NumberSprite.get();
  TraGrDigit(digits, m / 10, x0, 56);
  TraGrDigit(digits, m % 10, x0 + 17, 56);
  TraGrDigit(digits, 10, x0 + 36, 58);
  TraGrDigit(digits, (s % 60) / 10, x0 + 51, 56);
  TraGrDigit(digits, s % 60 % 10, x0 + 68, 56);
}

void TraGrEvent::DrawEntryBoard() {
  const int32_t stage = CurrentStage();
  // On theme 106, stage 1 shows the timer alone and stage 2 adds the list of entries.
  if (CurrentTheme() != 106 || (stage != 1 && stage != 2)) return;
  // The same place as the timer in Draw, which is the board's left edge plus 150, though the board
  // itself is not drawn here.
  const int32_t x0 = GetScreenWidth() - TraGrFrameWidth(BoardSprite.get()) + 150;
  DrawTimer(x0);
  if (stage != 2) return;
  const int32_t x1 = x0 - 85;
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  // Frame 0 fills the panel, 1 to 4 are its edges and 5 to 8 its corners. Without this sprite the
  // texts are still drawn, with no panel behind them.
  if (jSprite* frame = text->TooltipSprite()) {
    constexpr uint32_t kEdge = 0xFF969696u;
    frame->DrawFrameStretched(0, x1 - 12, 81, 201, 119, 1, 0xDC000000u);
    frame->DrawFrameStretched(1, x1 - 5, 79, 188, 4, 1, kEdge);
    frame->DrawFrameStretched(2, x1 - 15, 81, 4, 116, 1, kEdge);
    frame->DrawFrameStretched(3, x1 - 5, 200, 188, 4, 1, kEdge);
    frame->DrawFrameStretched(4, x1 + 189, 85, 4, 110, 1, kEdge);
    const int32_t corners[4][2] = {{x1 - 15, 79}, {x1 + 182, 79}, {x1 - 15, 193}, {x1 + 182, 193}};
    for (int32_t i = 0; i < 4; ++i)
      frame->DrawFrameEx(5 + i, corners[i][0], corners[i][1], 0, 1.0f, 0.0f, kEdge, 0.0f, 0.0f);
  }
  TraGrFont(*text, 2);
  text->DrawText(x1 + 90, 91, StringText(1065269), 0x1001, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
  TraGrFont(*text, 0);
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t state = EntryStates[static_cast<size_t>(i)];
    const std::u16string label = state == 1   ? std::u16string(StringText(1065271))
                                 : state == 2 ? std::u16string(StringText(1065272))
                                              : std::u16string(u" ");
    // Four rows in two columns: index 5 lands in the right column at y 137 and is numbered 6.
    const int32_t x = i < 4 ? x1 : x1 + 100;
    const int32_t y = 117 + 20 * (i % 4);
    text->DrawText(x, y, FormatW(StringText(1065270), i + 1, label.c_str()), 1, 1.0f, 0xFFFFFFFFu,
                   255, 0xFF000000u);
  }
  text->Flush();
}

void TraGrEvent::DrawDamageEffect() {
  const int32_t stage = CurrentStage();
  // Goods 2 and 3 (8871726, 8871727) protect from the damage, and its effect is not drawn then.
  if (stage == 1 || stage == 2 || DamageTimeLeft == 0 || GoodActive[1] != 0 || GoodActive[2] != 0)
    return;
  jSprite* effect = GetSceneEffectSpritePort().LoadEffectSprite(2108);
  if (effect == nullptr) return;
  // The step at the end only counts up, so the wrap has to happen here, before the frame is drawn.
  if (DamageEffectFrame >= static_cast<uint32_t>(effect->frameCount)) DamageEffectFrame = 0;
  jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (own != nullptr) {
    int32_t sx = 0;
    int32_t sy = 0;
    const Rect* view = g_pProject->mapView ? g_pProject->mapView->GetViewRect() : nullptr;
    if (view != nullptr) own->GetScreenPos(*view, &sx, &sy);
    effect->DrawFrameEx2(static_cast<int32_t>(DamageEffectFrame), sx - 8, sy - 100, 1, 1.0f, 0.0f,
                         0xFFFFFFFFu, 0.0f, 0.0f);
  }
  static uint32_t last = 0;
  static bool started = false;
  if (TraGrClockStep(last, started, 100)) ++DamageEffectFrame;
}

bool TraGrEvent::IconUnder(float x, float y) const {
  const float dx = x - static_cast<float>(IconX);
  const float dy = y - static_cast<float>(IconY);
  // The icon's position counts as its centre. With the icon at 700, 200, the point 720, 220 is
  // about 28.3 away and hits, while 724, 224 is about 33.9 away and misses.
  return std::sqrt(dx * dx + dy * dy) < kTraGrHoverRadius;
}

// The release relies on the hover state of the last move and ignores its own x and y. The checks
// run in order and the first that fails shows its text and ends the click. Nothing is sent to the
// server from here; that waits for OnJoinConfirmed.
void TraGrEvent::OnJoinIconMouse(uint32_t message, float x, float y) {
  if (message == kTraGrMouseMove) {
    IconHovered = IconUnder(x, y) ? 1 : 0;
    return;
  }
  if (message != kTraGrLeftUp || Phase != 1 || IconHovered == 0) return;
  // A join request is still unanswered. OnJoinAnswer clears the flag, as do the phases that reset
  // the event.
  if (JoinPending != 0) return TraGrBox(1010146, kPlainNoticeKind);
  EventGamesPort& cards = GetEventGamesPort();
  for (const int32_t slot : {1, 0}) {
    const int32_t card = cards.EquippedCard(slot);
    // An equipped card blocks joining only when its id is found in section 19 of the item
    // database; a negative id is passed over.
    if (card >= 0 && GetItemDatabase().FindSection19(card) != nullptr)
      return TraGrBox(1065195, kPlainNoticeKind);
  }
  if (GetPetOwnStatePort().SummonedPetId() > 0) return TraGrBox(1065195, kPlainNoticeKind);
  if (g_pMyInfoState != nullptr) {
    if (g_pMyInfoState->SecondPetId > 0) return TraGrBox(1065195, kPlainNoticeKind);
    if (g_pMyInfoState->Message160Flag != 0) {
      MainNoticeLines.AddLine(StringText(1010085), 255, 0, 0, 1600);
      return;
    }
  }
  const jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (own != nullptr && own->JoinBlockFlag != 0) return TraGrBox(1020007, kPlainNoticeKind);
  if (FindFreeSlotInPocket(4) < 0) return TraGrBox(1065265, kPlainNoticeKind);
  // On channel index 5 the box of kind 71912 asks the join question, and its yes leads to
  // OnJoinConfirmed. On another channel the player is asked to change to channel 6 instead, and
  // the join needs a new click afterwards.
  if (GetMyCharSelect().GetChannelIndex() == kTraGrChannel) return TraGrBox(1065268, 71912);
  GetChannelChangePort().SetChannelChangeTarget(6);
  ShowSystemMessage(FormatW(StringText(100035), 6).c_str(), kMinimapChannelQuestion, 1, 0, 0, 0, 0,
                    8.0f, 53.0f, 0xFFFFFFFFu);
}

void BuildTraGrEventDialogs() {
  if (TraGrEvent* event = GetTraGrEvent()) event->BuildDialogs();
}

}  // namespace vaelmoor
