#include "features/minigame/yangyak/yangyak_event_icon.h"

#include <array>
#include <string>

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "gui/gui_services.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "tables/table_catalogue.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kIconRightInset = 70;
constexpr int32_t kIconY = 256;
constexpr int32_t kIconYDuringWar = 350;
constexpr int32_t kPetalKind = 1026;
constexpr int32_t kFirstPetalEffect = 155;

struct TipPair {
  int32_t title;
  int32_t description;
};

// The per-stage pairs of the kind-3 themes whose tooltip changes with the stage (stage 1 first).
struct StagedTips {
  int32_t theme;
  std::array<TipPair, 4> stages;
  int32_t count;
};

constexpr StagedTips kStagedTips[] = {
    {1102, {{{4, 1}, {5, 2}}}, 2},
    {1122, {{{4, 1}, {5, 2}}}, 2},
    {1103, {{{6, 3}, {7, 4}, {8, 5}}}, 3},
    {1123, {{{6, 3}, {7, 4}, {8, 5}}}, 3},
    {1104, {{{9, 6}, {10, 7}, {11, 8}, {12, 9}}}, 4},
    {1124, {{{28, 6}, {10, 7}, {11, 8}, {12, 9}}}, 4},
    {1107, {{{15, 12}, {16, 13}, {17, 14}, {18, 15}}}, 4},
    {1127, {{{15, 12}, {16, 13}, {17, 14}, {18, 24}}}, 4},
    {1108, {{{19, 16}, {20, 17}, {21, 18}, {25, 22}}}, 4},
    {1128, {{{19, 25}, {20, 17}, {21, 18}, {25, 22}}}, 4},
    {1109, {{{22, 19}, {23, 20}}}, 2},
    {1129, {{{30, 19}, {23, 26}}}, 2},
    {1110, {{{24, 21}, {26, 23}}}, 2},
};

// The kind-3 themes whose tooltip is the same on every stage.
struct FixedTip {
  int32_t theme;
  TipPair tip;
};

constexpr FixedTip kFixedTips[] = {
    {1101, {3, 0}},   {1121, {3, 0}},   {1105, {13, 10}}, {1125, {13, 10}},
    {1106, {14, 11}}, {1126, {14, 11}}, {1130, {29, 23}}, {1131, {27, 27}},
};

constexpr int kRunningPhase = 4;

// The running stage, no cash shop, no screenshot choice waiting.
bool IconConditions() {
  return g_pMyStage != nullptr && ChapterIndex.load() == kChapterStage &&
         ChapterPhase.load() == kRunningPhase && g_pMyStage->WindowsData().CashShopOpen == 0 &&
         GetStageState().EventShotChoice < 0;
}

void SelectFontSlot(CTextRenderer& text, size_t slot) {
  text.SelectFont(FontSlotText(FontFiles[slot]));
}

void EmitPetal(jSprite* sprite, jMotionSet* motions, float x, float y, float a, int32_t m, float vx,
               float vy, float b) {
  SceneParticles->Emit(kPetalKind, sprite, motions, 0, x, y, 1, a, static_cast<uint32_t>(m), 1, 0,
                       vx, vy, b, 1.0f, 1, 0);
}

}  // namespace

std::unique_ptr<jSprite>& YangyakIconSprite() {
  return ProcessOwned<std::unique_ptr<jSprite>, struct YangyakIconSlot>();
}

bool LoadYangyakIcon() {
  return LoadUISprite(YangyakIconSprite(), u"yangyak_icon.spr");
}

void ResetYangyakIcon() {
  YangyakIconSprite().reset();
}

void GetYangyakTooltipTexts(int32_t kind, int32_t theme, int32_t stage, int32_t& title,
                            int32_t& description) {
  if (kind == 1 || kind == 2) {
    title = theme == 42 && (stage == 4 || stage == 5) ? 1 : 0;
    description = -1;
    return;
  }
  if (kind != 3) return;
  if (theme < 1101 || theme > 1131 || (theme >= 1111 && theme <= 1120)) {
    title = 2;
    description = -1;
    return;
  }
  for (const FixedTip& f : kFixedTips)
    if (f.theme == theme) {
      title = f.tip.title;
      description = f.tip.description;
      return;
    }
  for (const StagedTips& s : kStagedTips)
    if (s.theme == theme) {
      if (stage < 1 || stage > s.count) return;
      title = s.stages[static_cast<size_t>(stage - 1)].title;
      description = s.stages[static_cast<size_t>(stage - 1)].description;
      return;
    }
}

int32_t YangyakIconKind(int32_t kind) {
  if (kind >= 1 && kind <= 3) return kind;
  if (g_pMyStage == nullptr) return 0;
  const int32_t second = g_pMyStage->Events().EventStateB;
  return second >= 1 && second <= 3 ? second : 0;
}

int32_t YangyakIconY() {
  return GetFateWarStatus().GetState() > 0 ? kIconYDuringWar : kIconY;
}

void DrawYangyakIcon(int32_t kind, int32_t theme, int32_t stage) {
  static_cast<void>(theme);
  static_cast<void>(stage);
  if (!IconConditions()) return;
  const int32_t shown = YangyakIconKind(kind);
  jSprite* icon = YangyakIconSprite().get();
  if (shown == 0 || icon == nullptr) return;
  icon->DrawFrame(shown == 3 ? 1 : 0, GetScreenWidth() - kIconRightInset, YangyakIconY());
}

void DrawYangyakIconTooltip(int32_t kind, int32_t theme, int32_t stage) {
  if (!IconConditions()) return;
  const int32_t shown = YangyakIconKind(kind);
  jSpriteFrame* frame = SpriteSet::GetFrame(YangyakIconSprite().get(), 0);
  if (shown == 0 || frame == nullptr || frame->boxCount < 1) return;
  CollisionBox box;
  frame->GetBoxRect(box, 0, 1.0f, 0);
  const int32_t x = GetScreenWidth() - kIconRightInset;
  const int32_t y = YangyakIconY();
  const int32_t mx = MouseX.load();
  const int32_t my = MouseY.load();
  if (mx < x + box.left || mx > x + box.right || my < y + box.top || my > y + box.bottom) return;
  int32_t title = -1;
  int32_t description = -1;
  GetYangyakTooltipTexts(shown, theme, stage, title, description);
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (title < 0 || text == nullptr) return;
  YangYakTextTbl* table = g_pYangYakTextTbl.get();
  const std::u16string titleText = table != nullptr ? table->GetText(title, 0) : u"NonData";
  text->penY -= 4;
  text->AddLine(titleText, 0x10000, 1.0f, 0xFFFFFFFFu, true);
  if (description >= 0) {
    const std::u16string body = table != nullptr ? table->GetText(description, 1) : u"NonData";
    text->penY += 8;
    text->AddLine(body, 0x10000, 1.0f, 0xFFFAFA32u, true);
  }
  text->FlushAsTooltip(mx, my + 30, false, false, false);
  SelectFontSlot(*text, 0);
}

bool YangyakPetalsWanted() {
  if (g_pMyStage == nullptr) return false;
  const StageState& s = GetStageState();
  const auto& events = g_pMyStage->Events();
  return (events.EventPhaseA == 1 || events.EventPhaseB == 1) && s.CurrentTheme == 42 &&
         (s.CurrentStage == 4 || s.CurrentStage == 5);
}

void EmitYangyakPetals() {
  if (SceneParticles == nullptr || g_pProject == nullptr) return;
  jMapView* view = g_pProject->GetMapView();
  if (view == nullptr) return;
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  if (w <= 0 || h <= 300) return;
  const int32_t effect = kFirstPetalEffect + CrtRand() % 6;
  if (CrtRand() % 4 != 0) return;
  float vx = static_cast<float>(CrtRand() % 10 + 6) / 10.0f;
  if (CrtRand() % 2 == 0) vx = -vx;
  const float vy = static_cast<float>(CrtRand() % 10 + 15) / 10.0f;
  const Rect* rect = view->GetViewRect();
  const int32_t x0 = rect != nullptr ? rect->left : 0;
  const int32_t y0 = rect != nullptr ? rect->top : 0;
  const auto x = static_cast<float>(CrtRand() % w + x0);
  const auto y = static_cast<float>(CrtRand() % h + y0 - 200);
  const float a = static_cast<float>(CrtRand() % 10 + 1) / 50.0f + 0.1f;
  const float b = static_cast<float>(CrtRand() % 10 + 1) / 3.0f + 2.0f;
  const int32_t m = CrtRand() % 3;
  jSprite* sprite = LoadEffectSprite(effect);
  jMotionSet* motions = GetEffectSprite(effect);
  EmitPetal(sprite, motions, x, y, a, m, vx, vy, b);
  if (CrtRand() % 4 != 0) return;
  const auto lx = static_cast<float>(CrtRand() % 100 + x0 - 100);
  const auto ly = static_cast<float>(CrtRand() % (h - 300) + y0 + 200);
  EmitPetal(sprite, motions, lx, ly, a, 2, vx, vy, b);
  const auto rx = static_cast<float>(CrtRand() % 100 + x0 + w);
  const auto ry = static_cast<float>(CrtRand() % (h - 300) + y0 + 200);
  EmitPetal(sprite, motions, rx, ry, a, 2, vx, vy, b);
}

}  // namespace vaelmoor
