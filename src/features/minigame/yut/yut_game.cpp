/*
 * Runs the yut round as a numbered state machine fed by server messages. OnStateMessage stores the
 * result and the new positions as pending values and picks a state; Update advances it one step
 * per call, and Draw shows the board and steps the gauge. Sticks fly in during 3 to 6, 7 pauses, 8
 * waits for the button, 9 lifts the sticks and sends the throw, 10 waits for the server, 11 drops
 * them, 12 and 13 show the result, and 14 waits again. State 0 is idle, the one state in which
 * Open works.
 */
#include "features/minigame/yut/yut_game.h"

#include <algorithm>
#include "gui/event_league_ids.h"
#include "gui/system_message_ids.h"
#include "platform/crt_random.h"

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/event_league_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {

// The request value sits at offset 12 of the 16-byte message, little-endian.
void SendYutRequest(uint32_t request) {
  auto m = NewUnnumberedFieldMessage<16>(698);
  PutLe32(m.data() + 12, request);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

CGUIDialog& YutBoardDialog() {
  return GetEventLeagueDialogs().YutNoriBoardDialog;
}

CGUIDialog& YutRulesDialog() {
  return GetEventLeagueDialogs().YutNoriRuleDialog;
}

void ShowYutControl(uint32_t id, bool shown) {
  if (CGUIControl* c = YutBoardDialog().GetControlById(id)) c->visible = shown ? 1 : 0;
}

namespace {

// Offsets from the board's top left, indexed by station; entry 0 is a placeholder off the track.
// From station 1 on the right side the track runs up to 5, left to 10, down to 15 and right to 20.
constexpr int32_t kYutStationXY[YutGame::kStations][2] = {
    {-1, -1},   {482, 416}, {482, 343}, {482, 271}, {482, 198}, {482, 113}, {396, 113},
    {324, 113}, {252, 113}, {180, 113}, {94, 113},  {94, 198},  {94, 271},  {94, 343},
    {94, 416},  {94, 501},  {180, 501}, {252, 501}, {324, 501}, {396, 501}, {482, 501},
};

constexpr int32_t kYutStickPocket = 4;
constexpr int32_t kYutPocketSlots = 72;

void SetYutNumber(uint32_t id, int32_t value) {
  if (CGUIStatic* s = YutBoardDialog().GetStatic(id)) s->SetText(FormatW(u"%d", value).c_str());
}

void YutNotice(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void SendYutLapComplete() {
  auto m = NewUnnumberedFieldMessage<12>(952);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

// A field beyond the end of a short message reads as 0, so callers need no length check per field:
// with size 20, offset 16 is read and offset 20 gives 0.
int32_t YutField(const uint8_t* record, size_t size, size_t at) {
  return at + 4 <= size ? static_cast<int32_t>(GetLe32(record + at)) : 0;
}

// The point is the picture's centre: a 40 by 60 image at scale 1 is drawn from x - 20, y - 30. A
// missing frame or image draws nothing.
void DrawYutCentred(jSprite* sprite, int32_t frame, int32_t x, int32_t y, float scale,
                    uint32_t colour) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
  if (f == nullptr || !f->image) return;
  const float w = static_cast<float>(f->image->width) * scale;
  const float h = static_cast<float>(f->image->height) * scale;
  sprite->DrawFrameEx(frame, x - static_cast<int32_t>(w / 2), y - static_cast<int32_t>(h / 2), 0,
                      scale, 0.0f, colour, 0.0f, 0.0f);
}

}  // namespace

YutGame::YutGame() = default;
YutGame::~YutGame() = default;

YutGame& GetYutGame() {
  static YutGame game;
  return game;
}

void ResetYutGame() {
  YutGame& g = GetYutGame();
  g.Close();
  // Close does not touch these two, so they are cleared separately.
  g.serverCount = 0;
  g.onTarget = false;
}

// Adds up stack sizes, not slots: stacks of 5 and 3 give 8. Without a character state the count is
// 0.
int32_t YutGame::CountStickItems() {
  if (g_pMyInfoState == nullptr) return 0;
  int32_t total = 0;
  for (int32_t i = 0; i < kYutPocketSlots; ++i)
    if (const ItemData* r = g_pMyInfoState->ItemAt(kYutStickPocket, i);
        r != nullptr && r->itemId == kStickItem)
      total += r->Count;
  return total;
}

void YutGame::Close() {
  for (std::unique_ptr<jSprite>* s :
       {&sticks_, &horse_, &item_, &resultImage_, &pinpoint_, &gaugeBar_, &back800_, &back1024_})
    s->reset();
  ResetYutBoardState();
}

void YutGame::LoadSprites() {
  // Besides the sprites, this sets state to 0, result to -1 and the pending values to 0. Callers
  // therefore set a state or store pending values after loading, not before. serverCount survives.
  Close();
  LoadUISprite(sticks_, u"img_Yut.spr");
  LoadUISprite(horse_, u"img_YutNoriHorse.spr");
  LoadUISprite(item_, u"img_YutNoriItem.spr");
  LoadUISprite(resultImage_, u"yut_image.spr");
  LoadUISprite(pinpoint_, u"img_YutPinpoint.spr");
  LoadUISprite(gaugeBar_, u"img_YutGauge.spr");
  LoadUISprite(back800_, u"Back800_600.spr");
  LoadUISprite(back1024_, u"Back1024_768.spr");
  for (int32_t s = 0; s < kStations; ++s) stations[s] = {kYutStationXY[s][0], kYutStationXY[s][1]};
}

void YutGame::AdoptBoardSprites(std::unique_ptr<jSprite> stickSprite,
                                std::unique_ptr<jSprite> horseSprite,
                                std::unique_ptr<jSprite> itemSprite) {
  sticks_ = std::move(stickSprite);
  horse_ = std::move(horseSprite);
  item_ = std::move(itemSprite);
  for (int32_t s = 0; s < kStations; ++s) stations[s] = {kYutStationXY[s][0], kYutStationXY[s][1]};
}

// A result of -1 means no throw to show: SetStickFaces and the result picture both ignore it. The
// sticks are left at 0, 0 here, so ResetYutBoardState follows with ResetSticks to place them.
void YutGame::Reset() {
  state = 0;
  timer = -1;
  for (YutStick& s : sticks) s = YutStick{};
  result = -1;
  horse = pendingHorse = 0;
  items.fill(0);
  pendingItems.fill(0);
  target = 0;
  gauge = 0;
  gaugeRising = gaugeRunning = 0;
}

void YutGame::ResetYutBoardState() {
  Reset();
  ResetSticks();
}

void YutGame::ResetSticks() {
  resultAlpha = 0;
  resultScale = 0.0f;
  // The sticks wait curved side up beyond the left edge at mid height, with x at -90, -180, -270
  // and -360 for sticks 0 to 3.
  for (size_t i = 0; i < sticks.size(); ++i)
    sticks[i] = {1, -90 * static_cast<int32_t>(i + 1), GetScreenHeight() / 2};
}

// The result fixes how many sticks lie flat and chance picks which: 1 to 4 give that many, 5 gives
// none. Result 6 is stick 0 flat alone, which is why result 1 chooses among sticks 1 to 3. Other
// values leave the faces unchanged.
void YutGame::SetStickFaces() {
  auto set = [this](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    sticks[0].face = a;
    sticks[1].face = b;
    sticks[2].face = c;
    sticks[3].face = d;
  };
  switch (result) {
    case 1: {
      const int32_t flat = 1 + CrtRand() % 3;  // never the marked stick
      set(1, 1, 1, 1);
      sticks[static_cast<size_t>(flat)].face = 0;
      break;
    }
    case 2: {
      static constexpr uint8_t kPairs[6][4] = {{0, 0, 1, 1}, {0, 1, 0, 1}, {0, 1, 1, 0},
                                               {1, 0, 0, 1}, {1, 0, 1, 0}, {1, 1, 0, 0}};
      const auto& p = kPairs[CrtRand() % 6];
      set(p[0], p[1], p[2], p[3]);
      break;
    }
    case 3: {
      static constexpr uint8_t kThrees[4][4] = {
          {0, 0, 0, 1}, {0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}};
      const auto& p = kThrees[CrtRand() % 4];
      set(p[0], p[1], p[2], p[3]);
      break;
    }
    case 4:
      set(0, 0, 0, 0);
      break;
    case 5:
      set(1, 1, 1, 1);
      break;
    case 6:
      set(0, 1, 1, 1);
      break;
    default:
      break;
  }
}

void YutGame::ShowCounts() {
  SetYutNumber(kYutNoriServerCount, serverCount);
  SetYutNumber(kYutNoriStickCount, CountStickItems());
}

// Does not set a state itself. After mode 1 the game stays idle until the start button sets 3;
// after mode 0 OnStateMessage sets 3 right behind this call.
void YutGame::Open(int32_t mode) {
  if (state != 0) return;
  timer = 80;
  ResetSticks();
  static constexpr int32_t kTargets[] = {750, 600, 630, 650};
  target = kTargets[CrtRand() % 4];
  const int32_t held = CountStickItems();
  ShowCounts();
  CGUIDialog& board = YutBoardDialog();
  board.CenterOnScreen(0, 0);
  board.SetVisible(1);
  if (mode == 1) {
    board.frameIndex = 0;
    ShowYutControl(kYutNoriStartButton, true);
    ShowYutControl(kYutNoriExitButton, true);
    for (uint32_t id : {kYutNoriThrowButton, kYutNoriServerCount, kYutNoriStickCount,
                        kYutNoriResultNumber, kYutNoriResultName, kYutNoriRuleButton})
      ShowYutControl(id, false);
  } else {
    ShowYutControl(kYutNoriThrowButton, held > 0);
    board.frameIndex = 1;
    ShowYutControl(kYutNoriStartButton, false);
    for (uint32_t id : {kYutNoriExitButton, kYutNoriServerCount, kYutNoriStickCount})
      ShowYutControl(id, true);
    ShowYutControl(kYutNoriResultNumber, false);
    ShowYutControl(kYutNoriResultName, false);
  }
  board.Refresh();
}

bool YutGame::Throw() {
  // Counted again because the items may have changed while the sticks were rising. On failure the
  // reset puts state back to 0, so the caller must not move on to state 10.
  if (CountStickItems() < 1 && result != 4 && result != 5) {
    YutNotice(1140095);
    ResetYutBoardState();
    return false;
  }
  SendYutRequest(onTarget ? kYutThrowOnTarget : kYutThrowOffTarget);
  return true;
}

void YutGame::OnStateMessage(const uint8_t* record, size_t size) {
  if (record == nullptr || size < 12) return;
  const int32_t code = YutField(record, size, 12);
  result = YutField(record, size, 16);
  serverCount = YutField(record, size, 20);
  switch (code) {
    case -2:
    case -1:
      YutNotice(code == -2 ? 110021 : 1140095);
      ResetYutBoardState();
      return;
    case 1:
      // No result yet, so a fresh round starts. State is set last, since LoadSprites would zero it
      // and Open would refuse to run with it set.
      if (result <= 0) {
        LoadSprites();
        Open(0);
        state = 3;
      } else {
        const int32_t held = CountStickItems();
        ShowCounts();
        if (held == 0) ShowYutControl(kYutNoriThrowButton, false);
        state = 11;
      }
      // State 11 counts its falls and sounds down from 40; this also replaces the 80 that Open
      // left.
      timer = 40;
      break;
    case 2:
      LoadSprites();
      Open(1);
      break;
    default:
      break;
  }
  // Read after the switch because LoadSprites zeroes the pending values. They stay apart from
  // horse and items so that the pieces do not move before the result picture has gone.
  pendingHorse = YutField(record, size, 24);
  for (size_t i = 0; i < pendingItems.size(); ++i)
    pendingItems[i] = YutField(record, size, 28 + 4 * i);
  SetStickFaces();
}

void YutGame::OnRewardMessage(const uint8_t* record, size_t size) {
  // 20 bytes cover both fields used below, the number at 12 and the item id at 16.
  if (record == nullptr || size < 20) return;
  CGUIDialog& board = YutBoardDialog();
  board.frameIndex = 2;
  SetYutNumber(kYutNoriResultNumber, YutField(record, size, 12));
  const char16_t* name = GetItemDatabase().GetItemName(YutField(record, size, 16));
  if (CGUIStatic* s = board.GetStatic(kYutNoriResultName)) s->SetText(name != nullptr ? name : u"");
  for (uint32_t id : {kYutNoriThrowButton, kYutNoriStickCount, kYutNoriServerCount})
    ShowYutControl(id, false);
  for (uint32_t id : {kYutNoriResultNumber, kYutNoriResultName, kYutNoriOkButton})
    ShowYutControl(id, true);
  ShowYutControl(kYutNoriRuleButton, false);
  // State 0 ends the round and its pieces, but the board stays visible with the reward, so
  // HoldsPlayer remains true.
  ResetYutBoardState();
}

void YutGame::SetGaugeRunning(bool running) {
  gaugeRunning = running ? 1 : 0;
  // The stopped gauge keeps its length, so the recalculation in StepGauge gives the same answer
  // until Throw reads it.
  if (!running) onTarget = GaugeOnTarget();
}

bool YutGame::HoldsPlayer() const {
  return state != 0 || YutBoardDialog().visible != 0;
}

bool YutGame::GaugeOnTarget() const {
  // Draw starts the bar at board offset 576, so this is its right end. Target 600 is hit by gauge
  // 24 to 29; target 750 needs 174, the highest value the swing reaches.
  const int32_t end = gauge + 576;
  return target <= end && end <= target + 5;
}

// Starting from 0 in steps of 2, the gauge turns at 174 and again at 0. Draw makes the call, so
// the speed follows the drawn frames.
void YutGame::StepGauge() {
  if (gaugeRunning != 0) gauge += gaugeRising != 0 ? 2 : -2;
  if (gauge >= 173)
    gaugeRising = 0;
  else if (gauge <= 0)
    gaugeRising = 1;
  onTarget = GaugeOnTarget();
}

void YutGame::EnterNextThrow() {
  ShowYutControl(kYutNoriThrowButton, CountStickItems() > 0 || result == 4 || result == 5);
  ShowYutControl(kYutNoriExitButton, true);
  // A remainder of 0 keeps the previous target.
  switch (CrtRand() % 4) {
    case 1:
      target = 600;
      break;
    case 2:
      target = 630;
      break;
    case 3:
      target = 700;
      break;
    default:
      break;
  }
  horse = pendingHorse;
  items = pendingItems;
  gauge = 0;
  // Station 20 completes the lap. Draw shows the horse at stations 1 to 19, so it leaves the board
  // at this point.
  if (horse >= kLapStation) SendYutLapComplete();
}

void YutGame::Update() {
  const int32_t half_w = GetScreenWidth() / 2;
  const int32_t half_h = GetScreenHeight() / 2;
  // A stick flying in from the left; true once it stands at `stop`.
  auto fly_in = [](YutStick& s, int32_t stop) {
    s.x += 50;
    if (s.x < stop) return false;
    s.x = stop;
    return true;
  };
  switch (state) {
    case 3:
      ShowYutControl(kYutNoriThrowButton, false);
      horse = pendingHorse;
      items = pendingItems;
      // On a 1024-wide screen the stop is 492: from -90 the twelfth step reaches 510 and is pulled
      // back to 492. The other sticks follow one by one, 60 further left each.
      if (fly_in(sticks[0], half_w - 20)) {
        PlaySound2D(484, "sound/ETC/divination2.wav", 0, 0);
        state = 4;
      }
      break;
    case 4:
      if (fly_in(sticks[1], half_w - 80)) {
        PlaySound2D(484, "sound/ETC/divination2.wav", 0, 0);
        state = 5;
      }
      break;
    case 5:
      if (fly_in(sticks[2], half_w - 140)) {
        PlaySound2D(484, "sound/ETC/divination2.wav", 0, 0);
        state = 6;
      }
      break;
    case 6:
      if (fly_in(sticks[3], half_w - 200)) {
        state = 7;
        timer = 40;
      }
      break;
    case 7:
      if (--timer <= 0) {
        ShowYutControl(kYutNoriThrowButton, CountStickItems() > 0);
        // State 9 expects to start from 40. State 8 has no case here, so the game rests there
        // until the throw button sets 9.
        timer = 40;
        state = 8;
      }
      break;
    // From 40 in steps of 2 this lasts 20 calls. Sticks 3 and 2 rise from the first call, stick 1
    // from the third (timer 34) and stick 0 from the fifth (timer 30).
    case 9: {
      ShowYutControl(kYutNoriThrowButton, false);
      ShowYutControl(kYutNoriExitButton, false);
      if (timer == 40) PlaySound2D(491, "sound/ETC/getting1.wav", 0, 0);
      if (timer > 0) timer -= 2;
      auto rise = [](YutStick& s) { s.y = std::max(s.y - 50, -200); };
      rise(sticks[3]);
      if (timer < 41) rise(sticks[2]);
      if (timer < 36) rise(sticks[1]);
      if (timer < 31) rise(sticks[0]);
      if (timer < 1 && Throw()) state = 10;
      break;
    }
    // The timer is 39 on the first call, when stick 3 starts to fall; the others start at 35, 30
    // and 25. The equality tests play each stick's sound once, while the fall goes on until mid
    // height.
    case 11: {
      --timer;
      auto fall = [half_h](YutStick& s, bool first) {
        if (first) PlaySound2D(403, "sound/Ui_Effect/UI_itemselect.wav", 0, 0);
        s.y = std::min(s.y + 50, half_h);
      };
      fall(sticks[3], timer == 39);
      if (timer <= 35) fall(sticks[2], timer == 35);
      if (timer <= 30) fall(sticks[1], timer == 30);
      if (timer <= 25) fall(sticks[0], timer == 25);
      if (timer <= 0) {
        timer = 160;
        ShowYutControl(kYutNoriThrowButton, false);
        state = 12;
      }
      break;
    }
    // Lasts 54 calls, since 160 - 3 * 54 is the first value below 1. The picture is fully opaque
    // by call 29 and then holds.
    case 12:
      if (timer == 160) PlaySound2D(526, "sound/QWKeeper/B_Win.wav", 0, 0);
      timer -= 3;
      resultAlpha = static_cast<int16_t>(std::min(resultAlpha + 9, 255));
      resultScale = std::min(resultScale + 0.025f, 1.0f);
      if (timer < 1) {
        timer = 40;
        state = 13;
      }
      break;
    case 13:
      --timer;
      resultAlpha = static_cast<int16_t>(std::max(resultAlpha - 7, 0));
      resultScale = std::max(resultScale - 0.025f, 0.0f);
      if (timer <= 0) {
        state = 14;
        // Runs after the picture has faded, so the horse and items move to their new places now.
        EnterNextThrow();
      }
      break;
    // Holds the timer at 40, ready for state 9 whenever the button is pressed.
    case 14:
      timer = 40;
      break;
    default:
      break;
  }
}

void YutGame::Draw() {
  const int32_t W = GetScreenWidth(), H = GetScreenHeight();
  if (back1024_) DrawYutCentred(back1024_.get(), 0, W / 2, H / 2, 1.0f, 0xFFFFFFFFu);
  CGUIDialog& board = YutBoardDialog();
  if (board.visible) board.OnRender();
  // The board above is drawn even when idle; the gauge and pieces below need a running round and
  // the three board sprites.
  if (state == 0 || !SpritesLoaded()) return;
  {
    StepGauge();
    const int32_t ox = board.x, oy = board.y;
    if (pinpoint_)
      pinpoint_->DrawFrameEx(0, ox + target, oy + 460, 0, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    if (gaugeBar_ && SpriteSet::GetFrame(gaugeBar_.get(), 0) != nullptr)
      gaugeBar_->DrawFrameStretched(0, ox + 576, oy + 449, gauge, 25, 0, 0xFFFFFFFFu);
    for (int32_t s : items) {
      int32_t frame = -1, at = -1;
      // The value carries both kind and station: 5 is frame 0 at station 5, 105 is frame 1 at the
      // same station. Values outside both ranges, such as -1 or 100, are skipped.
      if (s >= 0 && s <= 20) {
        frame = 0;
        at = s;
      } else if (s >= 101 && s <= 120) {
        frame = 1;
        at = s - 100;
      }
      if (frame < 0 || SpriteSet::GetFrame(item_.get(), frame) == nullptr) continue;
      const auto& p = stations[static_cast<size_t>(at)];
      item_->DrawFrameEx(frame, ox + p[0], oy + p[1], 0, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    }
    if (horse >= 1 && horse <= 19 && SpriteSet::GetFrame(horse_.get(), 0) != nullptr) {
      const auto& p = stations[static_cast<size_t>(horse)];
      horse_->DrawFrameEx(0, ox + p[0], oy + p[1], 0, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    }
    for (size_t i = 0; i < sticks.size(); ++i) {
      // Result 6 gives stick 0 its own picture in place of the plain flat face.
      const int32_t frame = i == 0 && result == 6 ? 2 : sticks[i].face;
      DrawYutCentred(sticks_.get(), frame, sticks[i].x, sticks[i].y, 1.0f, 0xFFFFFFFFu);
    }
    if (resultImage_ && result >= 1 && result <= 6) {
      // The fade goes into the top byte, the alpha: 255 gives 0xFFFFFFFF. Results 1 to 6 use
      // frames 5 to 10, over frame 11, which grows with resultScale.
      const uint32_t colour =
          (static_cast<uint32_t>(std::clamp<int32_t>(resultAlpha, 0, 255)) << 24) | 0xFFFFFFu;
      resultImage_->DrawFrameEx(11, W / 2 - 110, H / 2, 0, resultScale, 0.0f, colour, 0.0f, 0.0f);
      resultImage_->DrawFrameEx(result + 4, W / 2 - 110, H / 2, 0, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    }
  }
  if (board.visible) {
    const CGUIControl* button = board.GetControlById(kYutNoriThrowButton);
    CTextRenderer* r = GetGuiServices().textRenderer;
    if (button != nullptr && button->mouseOver != 0 && r != nullptr) {
      SelectGuiFontSlot(6);
      r->penY -= 4;
      r->AddLine(StringText(1030092), 0x10000, 1.0f, 0xFFFFFFFFu, true);
      r->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false, false);
      // Slot 6 was chosen for the tooltip alone; later text expects slot 0 again.
      SelectGuiFontSlot(0);
    }
  }
  // Drawn last so that the rule window covers the board and its pieces.
  if (YutRulesDialog().visible) YutRulesDialog().OnRender();
}

}  // namespace vaelmoor
