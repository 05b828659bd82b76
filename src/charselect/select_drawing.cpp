// What the select screen puts on the screen each rendered frame.
#include <algorithm>

#include "charselect/my_char_select.h"
#include "charselect/select_drawing_port.h"
#include "charselect/select_scene.h"
#include "core/chapter_machine.h"
#include "core/screen_size.h"
#include "gui/system_message.h"
#include "net/login_state.h"
#include "objects/game_object.h"
#include "platform/format.h"
#include "platform/rect.h"
#include "resources/sprite.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {

// Fades in from 200 to 160, holds, then fades out from 40 to 0. Countdown 200 gives 255 - 255 = 0
// and 180 gives 255 - 127 = 128; on the way out 20 gives 127, as 20 * 6.375 is cut down from
// 127.5.
int32_t IntroImageAlpha(int32_t countdown) {
  if (countdown > 160) return (255 + (160 - countdown) * 255 / 40) % 256;
  if (countdown > 40) return 255;
  return static_cast<int32_t>(static_cast<float>(countdown) * 6.375f);
}

// Only state 1 looks at the load: 0.9 and above picks frame 1, anything less frame 0. An unlisted
// state also shows frame 0.
int32_t ChannelStateFrame(const ChannelRecord& record) {
  switch (record.state) {
    case 0:
    case 2:
      return 2;
    case 1:
      return ChannelLoad(record) >= 0.9f ? 1 : 0;
    default:
      return 0;
  }
}

void MyCharSelect::DrawIntro() {
  if (!intro_image_) return;
  const int32_t c = intro_countdown_;
  if (c > 40 && c <= 160) {
    intro_image_->DrawFrame(0, 0, 0);
    return;
  }
  // Only the two fades get here, so the alpha goes into the top byte over a white tint that leaves
  // the image's colours alone.
  const uint32_t alpha = static_cast<uint32_t>(IntroImageAlpha(c));
  intro_image_->DrawFrameEx(0, 0, 0, 1, 1.0f, 0.0f, alpha << 24 | 0xFFFFFFu, 0.0f, 0.0f);
}

void MyCharSelect::DrawChannelStates() {
  if (!channel_state_list_) return;
  const int32_t w = GetScreenWidth();
  // Clamped before the shift into the top byte; a value of 256 would otherwise shift out entirely
  // and make the marks invisible.
  const uint32_t a = static_cast<uint32_t>(std::clamp(static_cast<int32_t>(panel_alpha_), 0, 255));
  for (int32_t r = 0; r < 8; ++r) {
    const ChannelRecord* record = channel_table_.Find(selected_server_, r);
    // A channel without a record leaves its row blank; the others keep their places, 31 pixels
    // apart, so row 3 is at y 360.
    if (record == nullptr) continue;
    channel_state_list_->DrawFrameEx2(ChannelStateFrame(*record), w / 2 + 57, 267 + 31 * r, 1, 1.0f,
                                      0.0f, a << 24 | 0xFFFFFFu, 0.0f, 0.0f);
  }
}

void MyCharSelect::DrawUserCount() {
  const int32_t level = AccountLevel.load();
  if ((level != 1 && level != 2) || screen_mode_ != 1 || !home_key_down() || !end_key_down())
    return;
  SelectDrawingPort& drawing = GetSelectDrawingPort();
  drawing.SelectFont(2);
  int32_t users = 0;
  int32_t capacity = 0;
  const int32_t servers = std::clamp(channel_table_.group_count(), 0, kChannelServerCount);
  for (int32_t s = 0; s < servers; ++s) {
    for (int32_t c = 0; c < kChannelsPerServer; ++c) {
      const ChannelRecord* r = channel_table_.Find(s, c);
      // Channels in another state add neither users nor capacity, so both totals cover the same
      // channels.
      if (r->state != 1) continue;
      users += static_cast<int32_t>(r->userCount);
      capacity += r->capacity;
    }
  }
  drawing.DrawText(510, 50, FormatW(u"[GM]동시접속자 : %d / %d", users, capacity), 0x11001, 1.5f,
                   0xFF96FF96u, 0xFF000000u);
  drawing.SelectFont(0);
  drawing.FlushText();
}

// Draw clears the pending flag before calling this, so one request shows the box for one frame.
// The text is only queued by DrawText and needs the flush here, being the last thing drawn.
void MyCharSelect::DrawWaitBox() {
  SelectDrawingPort& drawing = GetSelectDrawingPort();
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  drawing.SelectFont(2);
  drawing.DrawFillBox(w / 2, h / 2, w, 46, 0xA0000000u);
  drawing.DrawText(w / 2, h / 2 - 10, Text(1030072), 0x1001, 1.0f, 0xFF64FF64u, 0xFF000000u);
  drawing.FlushText();
}

int MyCharSelect::Draw() {
  SelectScene* scene = Scene();
  // Returns 0 when nothing was drawn. A pending wait box request is not consumed by this return or
  // the intro's, so it waits for the first full frame.
  if (created_ == 0 || ScreenFadeAlpha.load() >= 255 || scene == nullptr) return 0;
  if (intro_countdown_ > 0) {
    DrawIntro();
    return 1;
  }
  SelectDrawingPort& drawing = GetSelectDrawingPort();
  const auto [r, g, b] = tint_;
  scene->DrawBackground(r, g, b);
  drawing.SelectFont(1);
  DrawPanel();
  scene->DrawTileLayer(2, r, g, b);
  scene->DrawObjects(2, r, g, b);
  const Rect view = scene->ViewRect();
  // Buttons go between tile layers 2 and 1, so layer 1 and the foreground can cover them;
  // kTopObjectKind objects come later and lie over both.
  for (int32_t i = 0; i < scene->MapObjectCount(kButtonObjectKind); ++i) {
    jObject* o = scene->MapObject(kButtonObjectKind, i);
    if (o != nullptr && o->inUse != 0 && o->IsInView(view)) o->Draw(view, o->color);
  }
  DrawSlotOverlays();
  if (current_panel_ == kPanelChannel) DrawChannelStates();
  scene->DrawTileLayer(1, r, g, b);
  scene->DrawObjects(1, r, g, b);
  scene->DrawForeground(r, g, b);

  const double cx = scene->CameraX();
  const double cy = scene->CameraY();
  // Shifts the arrow and slot backdrops as the camera nears the left or top edge: cx 512 gives ox
  // 288, while 800 or more gives 0.
  const int32_t ox = cx < 800.0 ? static_cast<int32_t>(800.0 - cx) : 0;
  const int32_t oy = cy < 600.0 ? static_cast<int32_t>(600.0 - cy) : 0;
  const int32_t w = GetScreenWidth();
  const uint32_t a = static_cast<uint32_t>(std::clamp(static_cast<int32_t>(panel_alpha_), 0, 255));
  if (current_panel_ == kPanelServer && server_mark_)
    server_mark_->DrawFrameEx2(0, w / 2 + 11, remembered_server_ == 1 ? 324 : 255, 1, 1.0f, 0.0f,
                               a << 24 | 0xFFFFFFu, 0.0f, 0.0f);
  DrawSelectedCharacter();
  if (remembered_server_ >= 0 && arrow_back_)
    arrow_back_->DrawFrameEx2(0, ox + 600, oy - 35, 1, 1.0f, 0.0f, 0xD8FFFFFFu, 0.0f, 0.0f);
  if (remembered_server_ >= 0 && slot_back_) {
    // The slot backdrop: an open slot without a shown character, or a closed one.
    static constexpr Point kPlaces[4] = {{490, -146}, {575, -132}, {662, -107}, {750, -87}};
    // Page 1 covers entries 0 to 3 and page 3 entries 4 and 5, which reuse the first two places;
    // on other pages first is -1 and the loop does not run.
    const int32_t first = character_page_ == 1 ? 0 : character_page_ == 3 ? 4 : -1;
    const int32_t count = character_page_ == 1 ? 4 : 2;
    for (int32_t i = 0; first >= 0 && i < count; ++i) {
      const CharListEntry& e = Entry(first + i);
      // A shown character or any slot_open other than 0 and 1 yields -1, which draws no backdrop.
      const int32_t frame = e.shown != 0 ? -1 : e.slot_open == 1 ? 1 : e.slot_open == 0 ? 0 : -1;
      if (frame >= 0)
        slot_back_->DrawFrameEx2(frame, ox + kPlaces[i].x, oy + kPlaces[i].y, 1, 1.0f, 0.0f,
                                 0xD2FFFFFFu, 0.0f, 0.0f);
    }
  }
  DrawUserCount();
  for (int32_t i = 0; i < scene->MapObjectCount(kTopObjectKind); ++i) {
    jObject* o = scene->MapObject(kTopObjectKind, i);
    if (o != nullptr && o->inUse != 0 && o->IsInView(view)) o->Draw(view, o->color);
  }
  if (screen_mode_ == 3) name_box_.OnRender();
  delete_dialog_.OnRender();
  second_password_dialog_.OnRender();
  // The project is tested separately because CurrentSelectScene can return a placed scene while
  // g_pProject is null.
  if (SceneParticles != nullptr && g_pProject != nullptr && g_pProject->GetMapView() != nullptr)
    SceneParticles->DrawLayerTinted(g_pProject->GetMapView()->GetViewRect(), 1, 255, 255, 255, -1);
  // DrawUserCount leaves font 0 selected when it draws, so font 1 is chosen again before the buff
  // box.
  drawing.SelectFont(1);
  DrawBuffBox();
  // The wait box the chapter's thread asked for, once, over everything (only the main thread
  // draws).
  if (wait_box_pending_.exchange(false)) DrawWaitBox();
  return 1;
}

}  // namespace vaelmoor
