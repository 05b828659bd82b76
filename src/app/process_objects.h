#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// The process-wide objects, each with the start-up step that creates it and the shutdown step
// that releases it. The g_p... names the lower folders read are non-owning pointers set and
// cleared here. Main thread.
enum class ProcessObject : size_t {
  // The catalogue tables: created by the configuration and data steps, released last since
  // every object below may still read them.
  kTables,
  kInputLayer,
  kRenderDevice,
  kSound,
  // Holds the base tooltip sprite and cached text textures on the device.
  kTextRenderer,
  kBaseSprites,
  kFrameOverlay,
  kCursorSet,
  // The effect pack groups: made by the data start-up, their sprites live on the device.
  kEffectResources,
  // What the loading chapter loaded: its sprites, motion sets and effect objects, and its
  // picture. Released before the effect groups and the device that hold their textures.
  kPreloadedResources,
  // The game's windows: the dialog blocks the dialog table builds, the feature windows the
  // installers make and their sprites (ProcessOwnedObjects). Released after the stage and the
  // state that still ask for them, before the renderer and the device their sprites live on.
  kGameWindows,
  kWorldScene,   // with the scene particles and the character list
  kMyInfoState,  // g_pMyInfoState: made before the first stage entry; holds sprites and particles
  kStage,        // g_pMyStage, chapter 5: released before the state and the scene it draws
  // The stage's cash shop with its catalogue copies: made with the stage, released before it.
  kCashShop,
  // The special stages' guide: made and deleted by the map entries, released before the stage
  // and the scene whose pool its demonstration characters use.
  kTutorialGuide,
  kConnectionThread,
  kCount,
};

struct ProcessObjectEntry {
  ProcessObject object;
  std::string_view name;
  // Null: nothing is made at this entry's step (its owner fills it later). True on success.
  bool (*create)();
  void (*release)();
};

// The table, in creation order; release runs it in reverse.
std::span<const ProcessObjectEntry> ProcessObjectTable();

// Runs the entry's creation (true when it has none) or its release (safe when nothing exists).
bool CreateProcessObject(ProcessObject object);
void ReleaseProcessObject(ProcessObject object);
// The "release global objects" step of shutdown: every entry, in reverse creation order. Every
// end of the client runs it before returning from WinMain, so that nothing the table owns is
// left for the exit handlers; what it owns is never destroyed by them.
void ReleaseGlobalSprites();
// The scene step of start-up: the world scene, then the text renderer, then the overlay on it.
void CreateSceneObjects();

// While set, every creation and release appends "create <name>" / "release <name>" (tests).
void SetProcessObjectLog(std::vector<std::string>* log);

// What the entries own, for those who draw or read with it.
class jSprite;
class CTextRenderer;
class TextDevice;
bool LoadBaseSprites();
jSprite& BaseWhiteSprite();
// "OpeningImg.spr" of the base sprites (null before they load); frames 1 and 2 draw the loading
// bar.
jSprite* OpeningSprite();
bool LoadIntroLogo();
void ReleaseIntroLogo();
jSprite* IntroLogo();
// Null before the scene step, without a device and after release; creation also fills
// GuiServices::textRenderer, the release clears it.
CTextRenderer* GlobalTextRenderer();
void CreateTextRenderer();
void ReleaseTextRenderer();
// Whether the frame loop draws its overlays (set by the scene step with a text renderer,
// cleared by the release of the renderer or of the global objects).
bool FrameOverlayInstalled();
bool ConnectionThreadRunning();
// The text device over the global render device, for whoever creates the text renderer.
TextDevice& GetRenderTextDevice();

}  // namespace vaelmoor
