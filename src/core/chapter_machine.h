#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace vaelmoor {

// Window handle as the window procedure passes it on; chapters only hand it back to the GUI.
using ChapterWindow = void*;

// One chapter of the client (intro, login, server list, character list, loading, stage). Every
// operation is empty in the base; concrete chapters override what they use.
class CMyChapter {
 public:
  virtual ~CMyChapter() = default;

  virtual void Create() {}
  virtual void FadeIn() {}
  virtual int Draw() { return 0; }
  virtual void Update() {}
  virtual void Leave() {}
  virtual void FadeOut() {}
  virtual void Quit() {}
  virtual void OnKey(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam) {}
  virtual void OnKeyUp(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam) {}
  virtual void OnLButtonDown(ChapterWindow window, uint32_t message, uint32_t wparam,
                             uint32_t lparam, int32_t x, int32_t y) {}
  virtual void OnLButtonUp(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                           int32_t x, int32_t y) {}
  virtual void OnLButtonDblClk(ChapterWindow window, uint32_t message, uint32_t wparam,
                               uint32_t lparam, int32_t x, int32_t y) {}
  virtual void OnRButtonDown(ChapterWindow window, uint32_t message, uint32_t wparam,
                             uint32_t lparam, int32_t x, int32_t y) {}
  virtual void OnRButtonUp(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                           int32_t x, int32_t y) {}
  virtual void OnMouseMove(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                           int32_t x, int32_t y) {}
};

// Chapter numbers, the index into ChapterTable.
enum ChapterNumber : int {
  kChapterIntro = 0,
  kChapterLogin = 1,
  kChapterServerList = 2,
  kChapterCharacterList = 3,
  kChapterResource = 4,
  kChapterStage = 5,
};
inline constexpr int kChapterCount = 6;

// Filled once by the data start-up; entries 2 and 3 are the same character-selection object.
// The table does not own the chapters: they are static objects of their subsystems.
extern std::array<CMyChapter*, kChapterCount>& ChapterTable;

// The machine's state. Written by the main thread and the connection thread without a lock,
// hence atomics; every other step moves the machine by storing into these.
extern std::atomic<int>& ChapterIndex;
extern std::atomic<int>& ChapterPhase;
extern std::atomic<int>& ScreenFadeAlpha;
extern std::atomic<int>& WaitOverlayAlpha;
extern std::atomic<int>& WaitOverlayTicks;
extern std::atomic<uint8_t>& ServerMoveRequested;
extern std::atomic<uint8_t>& ServerMoveStep;
extern std::atomic<uint8_t>& ServerMoveSelectSent;

// The chapter machine reaches later subsystems through ChannelTablePort (channel_table_port.h)
// and StageEntryPort (stage_entry_port.h); the channel table's folder is the resource
// configuration's table folder.

// Phase 0 of the current chapter: create it and set the next phase. Called first on every update.
void ChapterCreateStep();
// The per-phase operation of the current chapter, with the wait-overlay fades. Never moves the
// machine itself.
void ChapterPhaseStep();

// The current chapter (ChapterTable[ChapterIndex]) or null when the index is out of range.
CMyChapter* CurrentChapter();

}  // namespace vaelmoor
