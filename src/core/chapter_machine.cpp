/*
 * Drives the current chapter one step at a time. The create step acts only in phase 0 and stores
 * the next phase for most chapters; the phase step then picks the chapter operation for phases 3
 * to 7 and fades the wait overlay alongside. All state sits in shared atomics that are read again
 * on every call, so a store from a chapter or another thread takes effect at a later step.
 */
#include "core/chapter_machine.h"

#include "core/channel_table_port.h"
#include "core/resource_config.h"
#include "core/stage_entry_port.h"
#include "platform/wide_text.h"

namespace vaelmoor {

namespace {

constexpr int kOverlayStep = 20;
constexpr int kOverlayCeiling = 254;

CMyChapter* ChapterAt(int index) {
  // The index comes from a shared atomic, so it is range-checked before the cast; callers must
  // handle the null result.
  if (index < 0 || index >= kChapterCount) return nullptr;
  return ChapterTable[static_cast<size_t>(index)];
}

bool ShowsWaitOverlay(int index) {
  return index == kChapterCharacterList || index == kChapterStage;
}

void LoadChannelTable() {
  // Empty before the configuration is loaded.
  const std::string folder = ResourceConfig != nullptr
                                 ? Utf16ToUtf8(ResourceFolderText(ResourceConfig->table_folder))
                                 : std::string();
  GetChannelTablePort().LoadChannelTable(folder + "\\" + "ChannelExp.etb");
}

// Raises a started overlay by one step, never above 254; an overlay at 0 stays off.
void OverlayFadeIn() {
  // From 1 the values run 21, 41 and so on to 241; the next step gives 261, which is cut to 254. A
  // stored 255 also comes down to 254.
  int alpha = WaitOverlayAlpha.load();
  if (alpha >= 1 && alpha <= kOverlayCeiling) alpha += kOverlayStep;
  if (alpha >= kOverlayCeiling) alpha = kOverlayCeiling;
  WaitOverlayAlpha.store(alpha);
}

}  // namespace

CMyChapter* CurrentChapter() {
  return ChapterAt(ChapterIndex.load());
}

void ChapterCreateStep() {
  if (ChapterPhase.load() != 0) return;
  const int index = ChapterIndex.load();
  CMyChapter* chapter = ChapterAt(index);
  switch (index) {
    case kChapterIntro:
      if (chapter) chapter->Create();
      // Stored after Create, so it replaces any phase that Create itself may have set; phases 1
      // and 2 are skipped.
      ChapterPhase.store(3);
      break;
    case kChapterLogin:
      if (chapter) chapter->Create();
      ChapterPhase.store(1);
      LoadChannelTable();
      break;
    case kChapterServerList:
      ChapterPhase.store(1);
      LoadChannelTable();
      break;
    case kChapterCharacterList:
      // The phase stays 0 here, so the phase step keeps raising a started overlay until a new
      // phase is stored elsewhere.
      break;
    case kChapterResource:
      // The loading chapter moves itself to phase 3 from its Create.
      if (chapter) chapter->Create();
      break;
    case kChapterStage:
      if (chapter) chapter->Create();
      // The port is told after the chapter's Create and before the phase leaves 0.
      GetStageEntryPort().OnStageEnter();
      ChapterPhase.store(1);
      break;
    default:
      break;
  }
}

void ChapterPhaseStep() {
  const int phase = ChapterPhase.load();
  CMyChapter* chapter = CurrentChapter();
  switch (phase) {
    case 0:
    case 1:
    case 2:
      if (ShowsWaitOverlay(ChapterIndex.load())) {
        OverlayFadeIn();
        WaitOverlayTicks.fetch_add(1);
      }
      break;
    case 3:
      if (chapter) chapter->FadeIn();
      if (ChapterIndex.load() == kChapterStage) {
        // Fades out by 20 a step: 254 reaches 14 after twelve steps, and the next gives -6, which
        // is stored as 0. A value of 255 is left as it is.
        int alpha = WaitOverlayAlpha.load();
        if (alpha <= 0) {
          alpha = 0;
        } else if (alpha < 255) {
          alpha -= kOverlayStep;
          if (alpha <= 0) alpha = 0;
        }
        WaitOverlayAlpha.store(alpha);
        // Counts every step of this phase, even with the overlay at 0; phase 4 counts only while
        // the overlay is between 1 and 254.
        WaitOverlayTicks.fetch_add(1);
      }
      break;
    case 4:
      if (ChapterIndex.load() == kChapterServerList && ServerMoveRequested.load() == 1) {
        // A server move freezes the list; only step 2 sends the select-server request, once.
        if (ServerMoveStep.load() == 2 && ServerMoveSelectSent.load() == 0)
          GetStageEntryPort().SendSelectServer();
        // Leaves the whole phase, so the chapter's Update does not run while the move is
        // requested.
        break;
      }
      if (chapter) chapter->Update();
      if (ShowsWaitOverlay(ChapterIndex.load())) {
        int alpha = WaitOverlayAlpha.load();
        if (alpha <= 0) {
          alpha = 0;
        } else if (alpha <= kOverlayCeiling) {
          alpha -= kOverlayStep;
          WaitOverlayTicks.fetch_add(1);
          if (alpha <= 0) alpha = 0;
        }
        WaitOverlayAlpha.store(alpha);
      }
      break;
    case 5:
      if (chapter) chapter->Leave();
      break;
    case 6:
      if (chapter) chapter->FadeOut();
      if (ChapterIndex.load() == kChapterStage) {
        int alpha = WaitOverlayAlpha.load();
        // An overlay at 0 stays off, and 255 is not touched, unlike in OverlayFadeIn.
        if (alpha >= 1 && alpha <= kOverlayCeiling) {
          alpha += kOverlayStep;
          WaitOverlayTicks.fetch_add(1);
          if (alpha >= kOverlayCeiling) alpha = kOverlayCeiling;
          WaitOverlayAlpha.store(alpha);
        }
      }
      break;
    case 7:
      if (chapter) chapter->Quit();
      break;
    default:
      break;
  }
}

}  // namespace vaelmoor
