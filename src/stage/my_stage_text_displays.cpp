// The NPC text and dungeon text displays: starting an NPC text, their per-frame upkeep and
// their drawing over the lower part of the screen.

#include <algorithm>
#include <string_view>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "gui/gui_services.h"
#include "platform/rect.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/dungeon_direction_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_npc_text.h"
#include "stage/stage_record_helpers.h"
#include "stage/stage_state.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kFadeFrames = 20;
constexpr uint32_t kBandColour = 0x55000000u;

// The view ends at the first NUL, or covers all 512 characters if there is none. It points into
// the array, so it is valid only while that array lives and its text is not overwritten.
std::u16string_view TextOf(const std::array<char16_t, 512>& text) {
  return std::u16string_view(text.data(),
                             std::find(text.begin(), text.end(), u'\0') - text.begin());
}

// One step of a fade: up by `step` (to `top`) near the start, down (to 0) near the end.
void Fade(int32_t& alpha, int32_t timer, int32_t duration, int32_t step, int32_t top = 255) {
  // The timer counts down, so a high value means the start. With step 12 the 20 rising frames take
  // alpha from 0 to 240. In a text shorter than 40 frames the two ranges overlap: at duration 30
  // and timer 15 the step is added and taken off again.
  if (timer > duration - kFadeFrames) alpha = std::min(alpha + step, top);
  if (timer < kFadeFrames) alpha = std::max(alpha - step, 0);
}

// The delayed form of a fade: the count runs up to the delay first, then every step fades and
// counts the timer down; the count starts over once the timer ran out.
void DelayedFade(MyStage& s, int32_t& alpha, int32_t step) {
  // With a delay of 40 the first 39 calls only count, and the 40th starts the fade. The count
  // keeps rising during the fade, which keeps the text past its delay until the timer has run out.
  ++s.NpcText().NpcTextDelayCount;
  if (s.NpcText().NpcTextDelayCount < s.NpcText().NpcTextDelay) return;
  if (s.NpcText().NpcTextTimer > 0) {
    Fade(alpha, s.NpcText().NpcTextTimer, s.NpcText().NpcTextDuration, step);
    // The timer is counted down in here, so a caller on the delayed path must not do it again.
    --s.NpcText().NpcTextTimer;
  }
  if (s.NpcText().NpcTextTimer <= 0) s.NpcText().NpcTextDelayCount = 0;
}

// Parameters 4 and 5 of an entry name the theme and the stage it belongs to.
bool OnOwnMap(const MyStage& s) {
  const StageState& state = GetStageState();
  return s.NpcText().NpcTextParams[4] == state.CurrentTheme &&
         s.NpcText().NpcTextParams[5] == state.CurrentStage;
}

// A text with -1 for both theme and stage runs on every map, but only under second key 1 or 2.
bool ForAnyMap(const MyStage& s) {
  return (s.NpcText().NpcTextKey2 == 1 || s.NpcText().NpcTextKey2 == 2) &&
         s.NpcText().NpcTextParams[4] == -1 && s.NpcText().NpcTextParams[5] == -1;
}

// Loads an entry as the current text. Timer and duration start out equal, which places the text at
// the beginning of its rising fade. Keys, kind, alphas and the delay count are left as they are;
// the callers set those that have to change.
void ShowEntry(MyStage& s, const NpcTextEntry& e) {
  s.NpcText().NpcTextTimer = s.NpcText().NpcTextDuration = TextTimeFrames(e.ShowTime);
  s.NpcText().NpcTextDelay = TextTimeFrames(e.DelayTime);
  s.NpcText().NpcTextString = e.Text;
  s.NpcText().NpcTextStyle = e.Style;
  s.NpcText().NpcTextParams = e.Params;
  s.NpcText().NpcTextExtra = {e.Extra1, e.Extra2};
  s.NpcText().NpcTextColour = e.Extra3;
  s.NpcText().NpcTextNextStep = e.NextStep;
}

// Width and height of a frame; false without the sprite or the frame.
bool FrameSize(jSprite* sprite, int32_t index, int32_t& w, int32_t& h) {
  // Cleared first because DrawTalk ignores the result: a missing frame then counts as 0 wide and
  // the layout closes up.
  w = h = 0;
  if (sprite == nullptr || index < 0) return false;
  jSpriteFrame* frame = sprite->Frame(index);
  SpriteRect box;
  if (frame == nullptr || !frame->GetRect(&box)) return false;
  w = box.right - box.left;
  h = box.bottom - box.top;
  return true;
}

void DrawFrame(jSprite* sprite, int32_t index, int32_t x, int32_t y, int8_t mirror,
               uint32_t colour = 0xFFFFFFFFu) {
  // An index of -1 or a frame the sprite lacks draws nothing, so callers pass "none" on without a
  // test of their own.
  if (sprite != nullptr && index >= 0 && sprite->Frame(index) != nullptr)
    sprite->DrawFrameEx(index, x, y, mirror, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

void DrawBands(int32_t sw, int32_t y0) {
  jSprite* white = GetGuiServices().fillSprite;
  if (white == nullptr) return;
  // Two translucent layers: the outer is 184 high, the inner 112 high from 36 further down. Where
  // they overlap, behind the text, the band is darker.
  white->DrawFrameStretched(0, 0, y0, sw, 184, 0, kBandColour);
  white->DrawFrameStretched(0, 0, y0 + 36, sw, 112, 0, kBandColour);
}

// The one centred line of a text without portrait, over its black band.
void DrawCentredLine(std::u16string_view text, uint32_t bandColour, float scale, uint32_t colour,
                     int32_t alpha, bool drawText) {
  const int32_t sw = GetScreenWidth();
  if (jSprite* white = GetGuiServices().fillSprite)
    white->DrawFrameStretched(0, 0, 250, sw, 35, 0, bandColour);
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  // The band is already drawn here, so a text that is hidden for now leaves an empty band.
  if (!drawText || renderer == nullptr) return;
  // A line wider than the screen starts at 0 instead of at a negative place, which would cut off
  // its beginning.
  const int32_t x = std::max(0, (sw - renderer->GetTextWidth(text)) / 2);
  renderer->DrawText(x, 260, text, 0x10001, scale, colour, alpha, 0xFF000000u);
}

// The talk layout: name-plate background, name plate, portrait and the wrapped text, on the
// right (style -1, mirrored) or on the left.
struct TalkLayout {
  jSprite* portraits;
  jSprite* names;
  jSprite* nameBacks;
  int32_t portrait;  // frame, -1 none
  int32_t name;
  int32_t nameBack;
  bool right;
  std::u16string_view text;
  bool drawText;
  uint32_t textColour;
};

void DrawTalk(const TalkLayout& t) {
  const int32_t sw = GetScreenWidth(), sh = GetScreenHeight();
  // The layout hangs from the bottom of the screen: at height 768 it begins at 484, and the
  // portrait stands on 668, the lower edge of the bands.
  const int32_t y0 = sh - 284;
  int32_t pw = 0, ph = 0, w = 0, h = 0;
  // The portrait is measured first because the name plate's place and the text's width depend on
  // it. Without a portrait pw stays 0 and both use the free room.
  FrameSize(t.portraits, t.portrait, pw, ph);
  int32_t text_x = 24;
  if (t.right) {
    FrameSize(t.nameBacks, t.nameBack, w, h);
    DrawFrame(t.nameBacks, t.nameBack, sw - w, y0, -1);
    // w is shared by the parts, so each one must be measured just before it is placed.
    FrameSize(t.names, t.name, w, h);
    DrawFrame(t.names, t.name, sw - 12 - w - pw, y0 + 6, 0);
    DrawFrame(t.portraits, t.portrait, sw - pw, sh - 100 - ph, -1);
  } else {
    DrawFrame(t.nameBacks, t.nameBack, 0, y0, 0);
    DrawFrame(t.names, t.name, pw + 12, y0 + 6, 0);
    // Portrait frame 20 is the exception on the left side: it is mirrored and drawn partly
    // transparent.
    if (t.portrait == 20)
      DrawFrame(t.portraits, t.portrait, 0, sh - 100 - ph, -1, 0xB4FFFFFFu);
    else
      DrawFrame(t.portraits, t.portrait, 0, sh - 100 - ph, 0);
    text_x = pw + 24;
  }
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  // The width leaves 24 pixels on both sides. On the left layout the text runs from pw + 24 to sw
  // - 24, on the right one from 24 to sw - 24 - pw, so it stays beside the portrait.
  if (t.drawText && renderer != nullptr)
    renderer->DrawTextEx(text_x, y0 + 48, static_cast<float>(sw - 48 - pw), 24.0f, t.text, 0x10001,
                         1.2f, t.textColour, false, false, false);
}

// The flush comes before the slot change, so that the text drawn with the current font is finished
// under that font.
void FinishText() {
  if (CTextRenderer* renderer = GetGuiServices().textRenderer) renderer->Flush();
  SelectGuiFontSlot(0);
}

// The colours carry no alpha; the caller has to add its own, or the text would be fully
// transparent.
uint32_t KindColour(int32_t kind) {
  return kind == 0 ? 0xFF6464u : kind == 1 ? 0x64FF64u : 0xFFFFFFu;
}

// Maps where an entry's dungeon display stays hidden.
bool HidesDungeonEntries(int32_t theme, int32_t stage) {
  return theme == 77 || (theme == 1 && (stage == 96 || stage == 97)) ||
         (theme == 64 && stage >= 91 && stage <= 97) || theme == 1311 || theme == 1901 ||
         theme == 1981;
}

// Scrolls one axis of the view toward the camera point while it lies outside the centre band.
// The point comes from the dungeon table as it stands: it is worked in 64 bits, where no table
// value can overflow, and each step (a twentieth of the distance) fits a float.
void ScrollToward(jMapView& view, bool horizontal, int64_t point, int32_t half) {
  // The band reaches 80 pixels to each side of the centre. With half 512 it spans 432 to 592: a
  // point at 800 is 208 away and scrolls by 10. Below a distance of 20 the division gives 0, so 1
  // is added to keep the view moving until the point is inside.
  const int64_t low = int64_t{half} - 80, high = int64_t{half} + 80;
  if (point < low) {
    const int64_t distance = low - point;
    const float step = static_cast<float>(-(distance / 20) - (distance < 20 ? 1 : 0));
    horizontal ? view.ScrollX(step) : view.ScrollY(step);
  } else if (point > high) {
    const int64_t distance = point - high;
    const float step = static_cast<float>(distance / 20 + (distance < 20 ? 1 : 0));
    horizontal ? view.ScrollX(step) : view.ScrollY(step);
  }
}

}  // namespace

// Starts the first entry with both keys, if it is of the wanted kind. The entry's kind is stored
// before the comparison, so a call with another kind changes NpcTextKind but starts no text. An
// unknown pair changes nothing.
void FindRecordByPair(MyStage& stage, int32_t key1, int32_t key2, int32_t kind) {
  const auto it =
      std::find_if(stage.NpcText().NpcTextEntries.begin(), stage.NpcText().NpcTextEntries.end(),
                   [&](const NpcTextEntry& e) { return e.Key1 == key1 && e.Key2 == key2; });
  if (it == stage.NpcText().NpcTextEntries.end()) return;
  stage.NpcText().NpcTextKind = it->Kind;
  if (kind != stage.NpcText().NpcTextKind) return;
  // Kind 1 also fades an illustration, which must start from invisible and not from the last
  // text's alpha.
  if (it->Kind == 1) stage.NpcText().NpcTextAlpha2 = 0;
  stage.NpcText().NpcTextKey1 = it->Key1;
  ShowEntry(stage, *it);
  stage.NpcText().NpcTextKey2 = key2;
}

// Advances the current text by one frame and, once it is over, moves on to the entry that follows
// it in the table.
void UpdateNpcText(MyStage& stage) {
  // A text bound to another map is not advanced here: its first alpha stays, and an undelayed
  // text's timer stands still until the player is back.
  if (stage.NpcText().NpcTextTimer > 0 && (OnOwnMap(stage) || ForAnyMap(stage))) {
    if (stage.NpcText().NpcTextDelay > 0) {
      DelayedFade(stage, stage.NpcText().NpcTextAlpha1, 12);
    } else {
      Fade(stage.NpcText().NpcTextAlpha1, stage.NpcText().NpcTextTimer,
           stage.NpcText().NpcTextDuration, 12);
      --stage.NpcText().NpcTextTimer;
    }
  }
  // The undelayed branch does not count the timer, since the block above has done so in this
  // frame. It therefore sees 19 rising frames, and 19 steps of 13 bring the illustration from 0 to
  // 247.
  if (stage.NpcText().NpcTextKind == 1 && stage.NpcText().NpcTextTimer > 0) {
    if (stage.NpcText().NpcTextDelay > 0)
      DelayedFade(stage, stage.NpcText().NpcTextAlpha2, 1);
    else
      Fade(stage.NpcText().NpcTextAlpha2, stage.NpcText().NpcTextTimer,
           stage.NpcText().NpcTextDuration, 13);
  }
  // The chain moves on only if the entry asks for a next step and both its timer and its delay
  // count have run out.
  if (stage.NpcText().NpcTextNextStep <= 0 || stage.NpcText().NpcTextTimer > 0 ||
      stage.NpcText().NpcTextDelayCount > 0)
    return;
  const std::u16string_view shown = TextOf(stage.NpcText().NpcTextString);
  // No index of the shown entry is kept, so it is found again by first key, first parameter and
  // text; of equal entries the first is taken. Stopping one short of the end guarantees that a
  // following entry exists, and written as i + 1 the test also holds for an empty table.
  for (size_t i = 0; i + 1 < stage.NpcText().NpcTextEntries.size(); ++i) {
    const NpcTextEntry& e = stage.NpcText().NpcTextEntries[i];
    if (e.Key1 != stage.NpcText().NpcTextKey1 || e.Params[0] != stage.NpcText().NpcTextParams[0] ||
        TextOf(e.Text) != shown)
      continue;
    const NpcTextEntry& next = stage.NpcText().NpcTextEntries[i + 1];
    // This overwrites the string that `shown` points into, so `shown` must not be used after it.
    // The first key is kept, as the chain stays under it.
    ShowEntry(stage, next);
    stage.NpcText().NpcTextKey2 = next.Key2;
    return;
  }
}

void UpdateInDunDisplay(MyStage& stage) {
  if (stage.InDun().InDunTextTimer > 0) {
    // Message kind 6 stays translucent: at 12 a frame it reaches its top of 192 after 16 frames.
    Fade(stage.InDun().InDunTextAlpha, stage.InDun().InDunTextTimer,
         stage.InDun().InDunTextDuration, 12, stage.InDun().InDunMessageKind == 6 ? 192 : 255);
    --stage.InDun().InDunTextTimer;
  }
  if (stage.InDun().InDunResultTimer > 0) {
    // Rises while more than 80 frames are left, holds from 80 to 40 and falls below 40. Full alpha
    // takes 43 steps of 6, so a result started with fewer than 123 frames does not reach it from
    // 0.
    if (stage.InDun().InDunResultTimer > 80)
      stage.InDun().InDunResultAlpha = std::min(stage.InDun().InDunResultAlpha + 6, 255);
    if (stage.InDun().InDunResultTimer < 40)
      stage.InDun().InDunResultAlpha = std::max(stage.InDun().InDunResultAlpha - 6, 0);
    --stage.InDun().InDunResultTimer;
  }
  if (stage.InDun().InDunLimitTimer > 0) --stage.InDun().InDunLimitTimer;
  if (stage.InDun().InDunCameraMove != 0) {
    jMapView* view = g_pProject != nullptr ? g_pProject->GetMapView() : nullptr;
    // Without a map view the step ends here, so the direction port is not stepped in this frame
    // either.
    if (view == nullptr) return;
    // The camera move lives as long as the text. The timer was already counted down above, so the
    // frame that brings it to 0 also ends the move.
    if (stage.InDun().InDunTextTimer >= 1) {
      const Rect* rect = view->GetViewRect();
      const int32_t sw = GetScreenWidth(), sh = GetScreenHeight();
      // The camera values are the wanted left and top edges of the view. With a width of 1024, the
      // view at 300 and a target of 500, the point is 712, 120 past the band, and the view scrolls
      // by 6.
      ScrollToward(*view, true, int64_t{sw / 2} + stage.InDun().InDunCameraX - rect->left, sw / 2);
      // Read again so that the vertical step works from the view as the horizontal scroll left it.
      rect = view->GetViewRect();
      ScrollToward(*view, false, int64_t{sh / 2} + stage.InDun().InDunCameraY - rect->top, sh / 2);
    } else {
      stage.InDun().InDunCameraMove = 0;
    }
  }
  DungeonDirectionPort& direction = GetDungeonDirectionPort();
  const StageState& state = GetStageState();
  // The dungeon mode flags are the second and fourth event bytes of message 687.
  if ((stage.Events().EventPhaseA == 1 || stage.Events().EventPhaseB == 1) &&
      state.CurrentTheme == 42 && (state.CurrentStage == 4 || state.CurrentStage == 5))
    direction.StepOnResultMap();
  direction.StepFrame();
}

// Draws the current NPC text once its delay is over. Font slot 2 stays selected from here until
// FinishText, so a new early return has to come before the selection or restore the slot.
void DrawNpcText(MyStage& stage) {
  if (GetStageState().CurrentTheme == 77 ||
      stage.NpcText().NpcTextDelay > stage.NpcText().NpcTextDelayCount ||
      stage.NpcText().NpcTextTimer <= 0)
    return;
  const int32_t sw = GetScreenWidth(), sh = GetScreenHeight();
  const int32_t y0 = sh - 284;
  const std::u16string_view text = TextOf(stage.NpcText().NpcTextString);
  SelectGuiFontSlot(2);
  const auto illustration = [&] {
    int32_t fw = 0, fh = 0, bw = 0, bh = 0;
    // Needs both the illustration and the border frame; if either is missing, nothing of the
    // illustration is drawn.
    if (stage.NpcText().NpcTextParams[0] == -1 ||
        !FrameSize(stage.NpcText().NpcIllustSprite, stage.NpcText().NpcTextParams[0], fw, fh) ||
        !FrameSize(stage.NpcText().ResourceLoadingSprite, 2, bw, bh))
      return;
    // A smaller picture is centred: 800 on a 1024 screen starts at 112. One as wide as the screen
    // or wider starts at 0 and gets no side borders.
    const int32_t x0 = fw < sw ? (sw - fw) / 2 : 0;
    const int32_t y1 = fh < sh ? (sh - fh) / 2 : 0;
    DrawFrame(stage.NpcText().NpcIllustSprite, stage.NpcText().NpcTextParams[0], x0, y1, 0,
              (static_cast<uint32_t>(stage.NpcText().NpcTextAlpha2) << 24) | 0xFFFFFFu);
    if (x0 > 0) {
      // Black border strips cover the map beside the picture, one ending at its left edge and one
      // starting at its right edge.
      DrawFrame(stage.NpcText().ResourceLoadingSprite, 2, x0 - bw, 0, 1, 0xFF000000u);
      DrawFrame(stage.NpcText().ResourceLoadingSprite, 2, x0 + fw, 0, 1, 0xFF000000u);
      // At this resolution a second pair of strips, starting at height 500, continues the side
      // borders downward.
      if (ResolutionIndex == 4) {
        DrawFrame(stage.NpcText().ResourceLoadingSprite, 2, x0 - bw, 500, 1, 0xFF000000u);
        DrawFrame(stage.NpcText().ResourceLoadingSprite, 2, x0 + fw, 500, 1, 0xFF000000u);
      }
    }
    if (y1 > 0) {
      DrawFrame(stage.NpcText().ResourceLoadingSprite, 2, 0, y1 - bh, 1, 0xFF000000u);
      DrawFrame(stage.NpcText().ResourceLoadingSprite, 2, 0, y1 + fh, 1, 0xFF000000u);
    }
  };
  const auto portraitAndText = [&] {
    // The extras are frame counts after which the portrait changes. With duration 200 and extras
    // 50 and 120, the base frame shows until the timer reaches 150, the next frame until 80, then
    // the base frame again. Two zeros cancel out.
    int32_t portrait = stage.NpcText().NpcTextParams[1];
    if (stage.NpcText().NpcTextTimer <=
        stage.NpcText().NpcTextDuration - stage.NpcText().NpcTextExtra[0])
      ++portrait;
    if (stage.NpcText().NpcTextTimer <=
        stage.NpcText().NpcTextDuration - stage.NpcText().NpcTextExtra[1])
      --portrait;
    if (portrait == -1) {
      if (text.empty()) return;
      DrawCentredLine(text, 0xFF000000u, 0.9f,
                      0xFF000000u | KindColour(stage.NpcText().NpcTextColour), 255,
                      stage.NpcText().NpcTextAlpha1 > 0);
      return;
    }
    TalkLayout t{stage.NpcText().NpcPortraitSprite,  stage.NpcText().NpcNameSprite,
                 stage.NpcText().NpcNameBackSprite,  portrait,
                 stage.NpcText().NpcTextParams[2],   stage.NpcText().NpcTextParams[3],
                 stage.NpcText().NpcTextStyle == -1, text,
                 stage.NpcText().NpcTextAlpha1 > 0,  0xFFFFFFFFu};
    // The steps above may have turned a base of -1 into frame 0; on the right side this puts it
    // back to no portrait.
    if (t.right && stage.NpcText().NpcTextParams[1] == -1) t.portrait = -1;
    DrawTalk(t);
  };
  // The order decides what covers what. An any-map text puts its bands under the illustration, or
  // has none for kind 1; second key 1 puts them over it; other texts have bands only.
  if (ForAnyMap(stage)) {
    if (stage.NpcText().NpcTextKind != 1) DrawBands(sw, y0);
    illustration();
  } else if (stage.NpcText().NpcTextKey2 == 1) {
    illustration();
    if (!text.empty()) DrawBands(sw, y0);
  } else {
    DrawBands(sw, y0);
  }
  portraitAndText();
  FinishText();
}

void DrawInDunDisplay(MyStage& stage) {
  const StageState& state = GetStageState();
  // Applies only to positive ids, so a directly sent text, whose id is -1, is still shown on these
  // maps.
  if (stage.InDun().InDunEntryId > 0 && HidesDungeonEntries(state.CurrentTheme, state.CurrentStage))
    return;
  DungeonDirectionPort& direction = GetDungeonDirectionPort();
  const int32_t sw = GetScreenWidth(), sh = GetScreenHeight();
  if (stage.InDun().InDunTextTimer > 0) {
    // Id -1 means that the text came on its own and is stored in InDunDirectText; for other ids
    // the first table entry with that id supplies it.
    const bool sent = stage.InDun().InDunEntryId == -1;
    const InDunEntry* entry = nullptr;
    if (!sent) {
      for (const InDunEntry& e : stage.InDun().InDunEntries) {
        if (e.Id == stage.InDun().InDunEntryId) {
          entry = &e;
          break;
        }
      }
    }
    const std::u16string_view text = sent ? std::u16string_view(stage.InDun().InDunDirectText)
                                     : entry != nullptr ? TextOf(entry->Text)
                                                        : u"";
    // A missing entry leaves the text empty, so this return is also what guarantees that `entry`
    // is not null in the talk layout below.
    if (text.empty()) return;
    if (direction.PortraitSprite() != nullptr) {
      SelectGuiFontSlot(2);
      const uint32_t alpha = static_cast<uint32_t>(std::clamp(stage.InDun().InDunTextAlpha, 0, 255))
                             << 24;
      if (sent) {
        DrawCentredLine(text, alpha, 1.0f, alpha | KindColour(stage.InDun().InDunResultKind),
                        stage.InDun().InDunTextAlpha, true);
      } else {
        DrawBands(sw, sh - 284);
        // Dungeon entries keep portrait, name and name background in parameters 0 to 2, one place
        // earlier than NPC texts do.
        DrawTalk({direction.PortraitSprite(), direction.NamePlateSprite(),
                  direction.NamePlateBackSprite(), entry->Params[0], entry->Params[1],
                  entry->Params[2], entry->Style == -1, text, stage.InDun().InDunTextAlpha > 0,
                  alpha | 0xFFFFFFu});
      }
      FinishText();
    }
  }
  if (stage.InDun().InDunResultTimer > 0 && stage.InDun().InDunResultAlpha > 0) {
    const uint32_t alpha = static_cast<uint32_t>(std::min(stage.InDun().InDunResultAlpha, 255))
                           << 24;
    jSprite* white = GetGuiServices().fillSprite;
    // Values 1 and 2 show frames 0 and 1 of the result sprite, 3 covers the screen in white and 4
    // in black, each with the fading alpha. Other values draw nothing.
    if ((stage.InDun().InDunResultValue == 1 || stage.InDun().InDunResultValue == 2) &&
        stage.InDun().InDunResultSprite != nullptr) {
      const int32_t frame = stage.InDun().InDunResultValue - 1;
      int32_t fw = 0, fh = 0;
      FrameSize(stage.InDun().InDunResultSprite.get(), frame, fw, fh);
      DrawFrame(stage.InDun().InDunResultSprite.get(), frame, sw / 2 - fw / 2, 200, 0,
                alpha | 0xFFFFFFu);
    } else if (stage.InDun().InDunResultValue == 3 && white != nullptr) {
      white->DrawFrameStretched(0, 0, 0, sw, sh, 0, alpha | 0xFFFFFFu);
    } else if (stage.InDun().InDunResultValue == 4 && white != nullptr) {
      white->DrawFrameStretched(0, 0, 0, sw, sh, 0, alpha);
    }
  }
  // The remaining time waits until the result display is over, though its timer keeps running
  // meanwhile.
  if (stage.InDun().InDunLimitTimer > 0 && stage.InDun().InDunResultTimer <= 0 &&
      stage.InDun().InDunLimitTimeSprite != nullptr && stage.InDun().CwTimeSprite != nullptr) {
    int32_t w = 0, h = 0;
    FrameSize(stage.InDun().InDunLimitTimeSprite.get(), 0, w, h);
    const int32_t left = sw - w;
    DrawFrame(stage.InDun().InDunLimitTimeSprite.get(), 0, left, 184, 0);
    const std::array<int32_t, 6> digits = LimitTimeDigits(stage.InDun().InDunLimitTimer);
    // 40 frames make a second, so 2400 frames are 60 seconds. The digits are yellow below 360
    // seconds and red below 60.
    const int32_t seconds = stage.InDun().InDunLimitTimer / 40;
    uint32_t colour = 0xFFFFFFFFu;
    if (seconds < 60)
      colour = 0xFFFF0000u;
    else if (seconds < 360)
      colour = 0xFFFFFF00u;
    // In the last minute the digits blink: they are left out for 10 of every 40 frames.
    if (seconds >= 60 || UpdateFrameCounter % 40 <= 29) {
      static constexpr int32_t kDigitX[] = {12, 26, 53, 67, 93, 107};
      for (size_t i = 0; i < digits.size(); ++i)
        DrawFrame(stage.InDun().CwTimeSprite.get(), digits[i], left + kDigitX[i], 209, 0, colour);
    }
  }
  if (stage.InDun().DirectionDrawSuppressed == 0 && state.CurrentTheme != 105) direction.Draw();
}

std::array<int32_t, 6> LimitTimeDigits(int32_t frames) {
  // 150000 frames are 3750 seconds, or 1:02:30, and give 0, 1, 0, 2, 3, 0. A negative count gives
  // zeros, and only the last two digits of the hours are kept, so 100 hours read 00.
  const int32_t s = std::max(frames, 0) / 40;
  const int32_t hours = s / 3600, minutes = s / 60 % 60, seconds = s % 60;
  return {hours / 10 % 10, hours % 10, minutes / 10, minutes % 10, seconds / 10, seconds % 10};
}

}  // namespace vaelmoor
