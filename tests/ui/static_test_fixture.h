#pragma once

// Shared set-up of the static content tests: the toolkit's test set-up, the ui installed (its
// static cases with it), an own state that is loaded, the white sprite, and readers of what a
// case queued and drew.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../gui/gui_test_support.h"
#include "core/app_globals.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/static_content_port.h"
#include "objects/player_object.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/state_state.h"
#include "ui/events/gui_event_table.h"
#include "ui/static/preview_avatars.h"
#include "ui/static/static_case_table.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"
#include "world/object_creation.h"

namespace vaelmoor::test {

// One queued text run as the renderer holds it before the flush.
struct QueuedText {
  std::string text;
  int32_t x = 0;
  int32_t y = 0;
  uint32_t colour = 0;
  float scale = 1.0f;
};

class StaticTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ResetStateState();
    ResetUiState();
    GetStaticCaseTable().Clear();
    GetGuiEventTable().Clear();
    InstallUi();
    CreateCharacterWindowAvatars(GetStaticContentState().avatars);
    g_pMyInfoState = state_.get();
    state_->loaded = 1;
    MakeSprite(white_, {{1, 1}}, &calls_, &releases_);
    GetGuiServices().fillSprite = &white_;
    Renderer();
    AccountLevel = 0;
  }
  void TearDown() override {
    ViewingOtherPlayer = 0;
    AccountLevel = 0;
    HeldItemRef.Clear();
    g_pMyInfoState = nullptr;
    ResetUiState();
    GetStaticCaseTable().Clear();
    GetGuiEventTable().Clear();
    SetStaticContentPort(nullptr);
    GuiTest::TearDown();
  }

  // A static of `dialog` at (x, y) with the sprite (or none) and frame.
  CGUIStatic& Static(CGUIDialog& dialog, uint32_t id, int32_t x, int32_t y, jSprite* sprite,
                     int32_t frame = 0) {
    CGUIStatic* s = nullptr;
    EXPECT_TRUE(dialog.AddStatic(id, x, y, sprite, 0, 1, &s));
    s->frameIndex = static_cast<uint32_t>(frame);
    return *s;
  }
  // The case of the id, without the common end's flush: the queue stays readable.
  bool Draw(CGUIStatic& control) { return GetStaticContentPort().Render(control); }
  // The queued runs that are not outline copies (black in the outline's alpha).
  std::vector<QueuedText> Texts() const {
    std::vector<QueuedText> out;
    CTextRenderer& r = *renderer_;
    for (int32_t i = 0; i < r.QueueCount(); ++i) {
      const TextQueueEntry& e = r.QueueEntry(i);
      if ((e.colour & 0xFFFFFFu) == 0) continue;
      out.push_back(
          {e.line != nullptr ? e.line->text : std::string(), e.x, e.y, e.colour, e.scale});
    }
    return out;
  }
  std::vector<std::string> TextStrings() const {
    std::vector<std::string> out;
    for (const QueuedText& t : Texts()) out.push_back(t.text);
    return out;
  }
  // The draws of one sprite's frames, as (frame, call).
  std::vector<std::pair<int, ImageDrawCall>> DrawsOf(const jSprite& sprite) const {
    std::vector<std::pair<int, ImageDrawCall>> out;
    for (const ImageDrawCall& c : calls_)
      if (int f = FrameIn(sprite, c); f >= 0) out.emplace_back(f, c);
    return out;
  }
  void ClearDrawn() {
    calls_.clear();
    if (renderer_) renderer_->Flush();
  }
  MyInfoState& Own() { return *state_; }
  // A stand-alone figure in a body, as the own appearance leaves it (no equipment).
  static void WearBody(jObject_Player& figure, jSprite* body, jMotionSet* motions) {
    ApplyCreation(figure, MakeCreationValues(body, motions, 1001, 0, 100.0, 100.0, kDrawModeWorld,
                                             1, 1.0f, 1));
    figure.active = 1;
  }
  StaticContentState& Ui() { return GetStaticContentState(); }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  jSprite white_;
};

}  // namespace vaelmoor::test
