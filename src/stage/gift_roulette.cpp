// The gift pocket roulette: spinning, asking the server, slowing down on the received item.
#include "stage/gift_roulette.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "device/render_device.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gui/gift_pocket_port.h"
#include "gui/gui_services.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/crt_random.h"
#include "platform/wide_text.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/text_renderer.h"

namespace vaelmoor {
namespace {

// The single owner; every free function below tests it first or tolerates null.
std::unique_ptr<GiftRoulette> g_roulette;

// Period is the last Frame value of a swing, so a swing takes Period + 1 updates: 7 while
// spinning, 49 on the result.
constexpr int32_t kSpinPeriod = 6;
constexpr int32_t kResultPeriod = 48;
constexpr int32_t kSpinUpdates = 200;
constexpr int32_t kResultUpdates = 120;
constexpr int32_t kClosingUpdates = 40;
constexpr int32_t kShuffleSwaps = 30;
constexpr size_t kNameChars = 256;

std::string CandidateName(const GiftRouletteCandidate& c) {
  // The name may fill its whole array without a terminating zero, so the length is bounded by the
  // array size.
  return std::string(c.Name.data(), strnlen(c.Name.data(), c.Name.size()));
}

}  // namespace

void GiftRoulette::Open(int32_t pocketId, uint8_t arg2, uint8_t arg1) {
  // A second call while a roulette exists is ignored, and the running one keeps its pocket and
  // arguments.
  if (g_roulette != nullptr) return;
  g_roulette = std::make_unique<GiftRoulette>();
  GiftRoulette& r = *g_roulette;
  r.PocketId = pocketId;
  r.Arg2 = arg2;
  r.Arg1 = arg1;
  r.Candidates = GetGiftPocketPort().ReadGiftPocketCandidates(pocketId, arg2, arg1);
  const int32_t n = static_cast<int32_t>(r.Candidates.size());
  // With no candidates the modulo would divide by zero, and with one there is nothing to swap.
  // Shuffling must stay ahead of OnResult, whose Winner points into this vector.
  if (n > 1) {
    for (int32_t i = 0; i < kShuffleSwaps; ++i)
      std::swap(r.Candidates[static_cast<size_t>(CrtRand() % n)],
                r.Candidates[static_cast<size_t>(CrtRand() % n)]);
  }
  r.Frame = 0;
  r.Index = 0;
  r.State = 2;
  r.Countdown = kSpinUpdates;
}

void GiftRoulette::Update() {
  if (State == 0) return;
  // Half way through the swing the angle reaches 90 degrees, and there the next candidate takes
  // over. With Period 6 the step happens when Frame is 3, and the last index wraps to 0.
  if (Frame == Period / 2 && !Candidates.empty())
    Index = Index + 1 >= static_cast<int32_t>(Candidates.size()) ? 0 : Index + 1;
  Frame = Frame >= Period ? 0 : Frame + 1;
  if (State == 2) {
    // The test comes before the decrement, so 200 gives the request on the 201st update. State 3
    // then keeps spinning with no time limit until OnResult, and leaving state 2 makes the request
    // go out once. A pocket id of 0 or less never asks.
    if (Countdown <= 0 && PocketId > 0) {
      State = 3;
      const FieldMsg111 ask = BuildFieldMsg111(Arg2, Arg1);
      GetFieldServer().SendPacket(ask.data(), FieldMsg111::kSize);
    }
    --Countdown;
  }
  if (State == 4) {
    // Phase 1 switches the picture to Winner at mid-swing, and Phase 2 holds it upright once the
    // swing wraps. An answer arriving at Frame 0 reaches Phase 1 after 24 updates and Phase 2
    // after 25 more, well inside the 120 of the countdown.
    if (Phase == 0 && Frame == Period / 2) {
      Phase = 1;
    } else if (Phase == 1 && Frame == 0) {
      Phase = 2;
    }
    if (Countdown <= 0) {
      State = 5;
      Countdown = kClosingUpdates;
    }
    --Countdown;
  }
  if (State == 5) {
    if (Countdown <= 0) State = 0;
    --Countdown;
  }
}

void GiftRoulette::OnResult(const uint8_t* message, size_t size) {
  // The item id occupies bytes 12 to 15, so a null or shorter message counts as item 0.
  const int32_t item =
      message != nullptr && size >= 16 ? static_cast<int32_t>(GetLe32(message + 12)) : 0;
  const char16_t* wanted = GetItemDatabase().GetItemName(item);
  Winner = nullptr;
  // The received item is matched by name, and the first of several equal names wins. Without a
  // match Winner stays null, and from Phase 1 on Draw shows just the strip.
  for (const GiftRouletteCandidate& c : Candidates) {
    std::u16string name = MultiByteToWide(ClientCodePage, CandidateName(c));
    if (name.size() > kNameChars) name.resize(kNameChars);
    if (wanted != nullptr && WcsICmp(name, wanted) == 0) {
      Winner = &c;
      break;
    }
  }
  State = 4;
  Countdown = kResultUpdates;
  // Frame is not reset, so the swing goes on from its current step at the slower rate.
  Period = kResultPeriod;
}

void GiftRoulette::Draw() {
  const int32_t cx = GetScreenWidth() / 2;
  const int32_t cy = GetScreenHeight() / 2;
  // Remembered so the end of Draw can put the device's filter back.
  const D3DTEXTUREFILTERTYPE filter =
      g_pRenderDevice != nullptr ? g_pRenderDevice->MagnificationFilter() : D3DTEXF_POINT;
  if (g_pRenderDevice != nullptr) g_pRenderDevice->SetTextureFilter(D3DTEXF_NONE);
  if (jSprite* white = GetGuiServices().fillSprite)
    white->DrawFrameStretched(0, cx - 150, cy + 140 - 20, 300, 40, 0, 0xFFB4B4B4u);
  // Index may be outside the list, for instance 0 when the pocket has no candidates, so it is
  // checked before use.
  const GiftRouletteCandidate* shown =
      Phase == 0 ? (Index >= 0 && Index < static_cast<int32_t>(Candidates.size())
                        ? &Candidates[static_cast<size_t>(Index)]
                        : nullptr)
                 : Winner;
  jSprite* pocket = GetItemIconSprite(PocketId);
  jSprite* icon = shown != nullptr ? shown->Icon : nullptr;
  if (pocket != nullptr && icon != nullptr) {
    pocket->DrawFrameEx(0, cx, cy, 0, 8.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    // A swing covers 0 to 180 degrees. With Period 6, Frame 2 gives 60 and Frame 3 gives 90, where
    // the draw argument below changes from 0 to 1.
    const float angle = Phase == 2 ? 0.0f : 180.0f / static_cast<float>(Period) * Frame;
    const jSpriteFrame* frame = icon->Frame(0);
    const int32_t ax = frame != nullptr && frame->image ? frame->image->displayWidth / 2 : 0;
    const int32_t ay = frame != nullptr && frame->image ? frame->image->displayHeight / 2 : 0;
    icon->DrawFrameEx(0, cx - ax, cy - ay + 20, angle < 90.0f ? 0 : 1, 2.0f, angle, 0xFFFFFFFFu,
                      0.0f, 0.0f);
    if (CTextRenderer* text = GetGuiServices().textRenderer)
      text->DrawTextA(cx, cy + 130, CandidateName(*shown), 0x11001, 2.0f, 0xFFFFFFFFu, 255,
                      0xFF000000u);
  }
  if (g_pRenderDevice != nullptr) g_pRenderDevice->SetTextureFilter(filter);
}

// The pointer is borrowed and dangles once the roulette is released or closed.
GiftRoulette* GetGiftRoulette() {
  return g_roulette.get();
}

void ReleaseFinishedGiftRoulette(MyStage&) {
  // Both conditions are needed: the result time has run out and the winner has come to rest.
  if (g_roulette != nullptr && g_roulette->State == 5 && g_roulette->Phase == 2) g_roulette.reset();
}

void UpdateGiftRoulette(MyStage& stage) {
  if (g_roulette == nullptr) return;
  g_roulette->Update();
  // Release waits until Update has returned, because resetting the owner inside it would destroy
  // the object still running.
  ReleaseFinishedGiftRoulette(stage);
}

void DrawGiftRoulette() {
  if (g_roulette != nullptr) g_roulette->Draw();
}

void OnGiftRouletteResult(MyStage&, const uint8_t* message, size_t size) {
  if (g_roulette != nullptr) g_roulette->OnResult(message, size);
}

void CloseGiftRoulette() {
  g_roulette.reset();
}

}  // namespace vaelmoor
