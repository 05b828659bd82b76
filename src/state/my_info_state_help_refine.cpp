// Two drawing steps after the dialogs: the system help bubble over the own character, and the
// equipment refine dialog's slot hints and effects, which send the refine request (963).

#include <array>

#include "field/field_msg_layouts.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_work_ids.h"
#include "net/wire_bytes.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/state_sends.h"
#include "state/state_state.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Draws the help bubble at the own character's screen position and the refine dialog's hints and
// effects over that dialog. Drawing also moves the state on: effects are stepped and counters
// raised once per drawn frame. In the refine dialog a basic or catalyst effect plays to its end
// and sends the request; a separate result effect, started by its own flag, later puts the result
// item into its cell and clears the refine flags.
constexpr uint32_t kOpaque = 0xFFFFFFFFu;
constexpr uint32_t kRefineDialog = kEquipRefineDialogId;
// The order is fixed: it is the order of the entries in message 963, it numbers the flags `s` in
// DrawEquipRefine, and index 3 must stay the catalyst.
constexpr std::array<uint32_t, 4> kRefineSlots = {
    kEquipRefineEquipmentCell, kEquipRefineSecondEquipmentCell, kEquipRefineMaterialCell,
    kEquipRefineCatalystCell};

void DrawOpaque(jSprite* sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour = kOpaque) {
  if (sprite != nullptr) sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// Without a project, map view or view rectangle a default Rect stands in, so callers need no
// check.
Rect CameraRect() {
  jMapView* view = g_pProject != nullptr ? g_pProject->GetMapView() : nullptr;
  const Rect* rect = view != nullptr ? view->GetViewRect() : nullptr;
  return rect != nullptr ? *rect : Rect{};
}

// The refine request: the four slots' items, the catalyst's id left 0 for a basic refine.
void SendRefineRequest(const CGUIDialog& dialog, bool withCatalyst) {
  // Init leaves each entry's pocket and index bytes -1 for a slot without an item.
  FieldMsg963 m;
  m.Init();
  for (size_t i = 0; i < kRefineSlots.size(); ++i) {
    // Each entry takes 8 bytes: the id in the first four, then the pocket and the index. Four
    // entries from byte 12 end at 44, the length sent.
    uint8_t* entry = m.data() + 12 + 8 * i;
    const CGUISlot* slot = dialog.GetSlot(kRefineSlots[i]);
    if (slot == nullptr) continue;
    const bool catalyst = i == 3;
    // Only the id is held back in a basic refine; the catalyst's pocket and index are still
    // written.
    PutLe32(entry, static_cast<uint32_t>(catalyst && !withCatalyst ? 0 : slot->ContentId));
    entry[4] = static_cast<uint8_t>(slot->SourceList);
    entry[5] = static_cast<uint8_t>(slot->SourceIndex);
  }
  SendStateMessage(m.data(), 44);
}

}  // namespace

void MyInfoState::DrawHelpBubble() {
  const HelpBubbleState& help = Display().helpBubble;
  jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (help.shown != 1 || player == nullptr) return;
  const OwnStatePictures& pictures = g_StateState.pictures;
  const Rect camera = CameraRect();
  const int32_t px = player->GetFramePointScreenX(camera);
  const int32_t py = player->GetFramePointScreenY(camera);
  const int32_t n = help.message;
  DrawOpaque(pictures.helpMessage, 0, px - 130, py - 350);
  DrawOpaque(pictures.helpMessage, 1, px - 125, py - 345, 0x96FFFFFFu);
  // Title 11 starts 25 pixels further left than the others.
  DrawOpaque(pictures.helpTitle, n, n == 11 ? px - 55 : px - 30, py - 340);
  // Frames 0 and 1 of this sprite are the bubble's panels, so the text of message 3 is frame 5.
  DrawOpaque(pictures.helpMessage, n + 2, px - 118, py - 310);
  if (n == 17) {
    DrawOpaque(pictures.helpTitle, 17, px - 30, py - 340);
    DrawOpaque(pictures.helpMessage, 17, px - 118, py - 310);
  }
  jObject* effect = pictures.helpEffect;
  // Only messages 5 to 9 have an effect. On its last frame it is switched off instead of drawn,
  // while the bubble itself stays.
  if (n < 5 || n > 9 || effect == nullptr) return;
  if (effect->IsLastFrame()) {
    effect->inUse = 0;
    effect->active = 0;
    return;
  }
  effect->Process();
  effect->SetPos(px + 20, py - 200);
  effect->Draw(camera, -1);
}

void MyInfoState::DrawEquipRefine() {
  CGUIDialog* dialog = FindDialog(kRefineDialog);
  // A hidden dialog stops here, so running effects pause and no request is sent until it is
  // visible again.
  if (dialog == nullptr || dialog->visible == 0) return;
  const int32_t x = dialog->x;
  const int32_t y = dialog->y;
  std::array<bool, 4> s{};
  for (size_t i = 0; i < s.size(); ++i) {
    const CGUISlot* slot = dialog->GetSlot(kRefineSlots[i]);
    s[i] = slot != nullptr && slot->ContentId > 0;
  }
  const OwnStatePictures& pictures = g_StateState.pictures;
  if (jSprite* hints = pictures.refineSlot) {
    // Each filled slot shows its own hint until both equipment cells and the material are filled.
    // Then one joint hint replaces them: frame 4 with a catalyst, frame 3 without.
    if (s[0] && !(s[1] && s[2])) hints->DrawFrameCentered(0, x + 84, y + 174);
    if (s[1] && !(s[0] && s[2])) hints->DrawFrameCentered(0, x + 168, y + 174);
    if (s[2] && !(s[0] && s[1])) hints->DrawFrameCentered(0, x + 126, y + 232);
    if (s[3] && !(s[0] && s[1] && s[2])) hints->DrawFrameCentered(1, x + 205, y + 232);
    if (s[0] && s[1] && s[2])
      hints->DrawFrameCentered(s[3] ? 4 : 3, s[3] ? x + 145 : x + 126, y + 240);
  }
  EquipRefineState& refine = Display().equipRefine;
  // The effects stand over the dialog, in screen pixels.
  const Rect camera{};
  // The basic and the catalyst effects share one counter; each sends its request when it ends.
  auto play = [&](jObject* effect, uint8_t& flag, bool withCatalyst) {
    if (effect == nullptr || flag == 0) return;
    // Counting from 0, the effect is drawn on 81 calls and the next one ends it.
    if (refine.counter <= 80) {
      ++refine.counter;
      effect->Draw(camera, -1);
      effect->SetPos(x + 126, y + 240);
      effect->Process();
      return;
    }
    // Counter, flag and effect are reset before sending, so one run sends one request and the next
    // starts from the first frame.
    refine.counter = 0;
    flag = 0;
    effect->SetFrame(0);
    effect->SetMotion(0);
    SendRefineRequest(*dialog, withCatalyst);
  };
  play(pictures.refineBasic, refine.basic, false);
  play(pictures.refineCatalyst, refine.catalyst, true);
  jObject* result = pictures.refineResult;
  if (result == nullptr || refine.result == 0) return;
  // Shown for 41 calls in the same way; the item appears in the result cell only after that.
  if (refine.resultCounter <= 40) {
    ++refine.resultCounter;
    result->Draw(camera, -1);
    result->SetPos(x + 126, y + 295);
    return;
  }
  refine.result = 0;
  refine.resultCounter = 0;
  result->SetFrame(0);
  result->SetMotion(0);
  SetSlotContent(dialog->GetSlot(kEquipRefineResultCell), refine.resultItem, refine.resultPocket,
                 refine.resultIndex);
  // Clearing these together ends the whole refine, including an effect whose flag was still set.
  refine.basic = 0;
  refine.catalyst = 0;
  refine.running = 0;
}

}  // namespace vaelmoor
