#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_globals.h"
#include "core/chapter_machine.h"

namespace vaelmoor {

// One step of the stage's preload, in list order.
struct PreloadEntry {
  enum class Kind {
    kSprite,        // interface sprite into its fixed pointer, folder from the resource paths
    kByPath,        // a sprite file named by its path below the working folder
    kEffectObject,  // sprite + motion set, then an effect object on them
    kHeld,          // sprite (+ motion) by path into objects held in place
    kPackPair,      // motion pack + sprite pack into a numbered sprite-pack slot
    kPackByPath,    // a sprite pack by path into a slot
    kNameBoard,     // path from the resource-path table, read with jSprite::Load
    kAction,        // a step between loads: create or initialise a feature object
  };
  Kind kind;
  std::string name;      // file (pack without extension) or action name
  std::string motion;    // motion file or pack where the kind has one
  int32_t slot = -1;     // sprite-pack slot
  bool checked = false;  // a failure ends the preload
};
// The stage's preload list, in order (the feature objects' creation steps included).
const std::vector<PreloadEntry>& PreloadList();

// Draws the loading screen; the render device and the text renderer install it (main thread).
// Without it the screen draws nothing but the chapter still loads.
class LoadingScreenDrawing {
 public:
  virtual ~LoadingScreenDrawing() = default;
  virtual void BeginFrame() = 0;
  virtual void DrawPicture(int32_t frame) = 0;  // "ResourceLoading.spr" at (0, 0)
  virtual void SelectFont(int32_t slot) = 0;
  virtual int32_t TextWidth(std::u16string_view text) = 0;
  // Scale 0.8, green, the given alpha, black outline.
  virtual void DrawText(int32_t x, int32_t y, std::u16string_view text, int32_t alpha) = 0;
  virtual void FlushText() = 0;
  // A frame of the loading-bar sprite stretched to (width, height) at (x, y), opaque white.
  virtual void DrawBarFrame(int32_t frame, int32_t x, int32_t y, int32_t width, int32_t height) = 0;
  virtual void EndFrameAndPresent() = 0;
};

// One preload step into the preloader, the scene's sprites bound after it; false when it failed.
bool RunPreloadStep(const PreloadEntry& entry);
void SetLoadingScreenDrawing(LoadingScreenDrawing* drawing);  // not owned

// The loading bar's width for a progress count: 487 / (2900 / c) in double, truncated; 0 at 0.
int32_t LoadingBarWidth(int32_t progress_count);

// The resource-loading chapter (chapter 4). The loading screen is drawn on the main thread
// between the preload's steps, at most every 40 ms, since only the main thread draws.
class MyResource : public CMyChapter {
 public:
  void Create() override;
  void FadeIn() override;
  int Draw() override { return created_; }
  void Update() override;
  void FadeOut() override;

  // 1 when every checked load succeeded, 0 when one failed (the rest is then not loaded).
  int32_t PreloadResources();
  // The sprite and motion readers call this for each file they finish (only counts while
  // the preload runs).
  void CountLoadedFile();
  // One loading-screen frame when 40 ms have passed since the last one.
  void DrawScreenIfDue();
  // Draws one loading-screen frame now.
  void DrawScreenFrame();

  int32_t progress_count() const { return progress_count_.load(); }
  bool screen_active() const { return screen_active_; }
  int32_t frames_drawn() const { return frames_drawn_; }
  void ResetForTests();

 private:
  void FinishScreen();

  int32_t created_ = 0;
  int32_t picture_frame_ = 0;
  std::atomic<int32_t> counting_{0};
  std::atomic<int32_t> progress_count_{0};
  bool screen_active_ = false;
  int32_t text_alpha_ = 1;
  int32_t tick_counter_ = 0;
  uint32_t last_draw_tick_ = 0;
  int32_t frames_drawn_ = 0;
};

extern MyResource g_MyResource;

}  // namespace vaelmoor
