/*
 * Runs the NPC scene window and the wedding ceremony played in it. BuildNpcSceneDialog loads the
 * sprites and creates the hidden dialog once; Build then lays it out for the current scene and
 * screen width. In the ceremony OnCeremonyStep sets the step, Update advances the shared
 * frameCounter that times the line fades and the questions, and Draw paints from the resulting
 * alphas. The close-ups advance while drawing instead, and their cutInFlag holds Reveal back until
 * they finish.
 */
#include "features/npc_scene/ie_dialog.h"

#include <algorithm>
#include <memory>

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "device/render_device.h"
#include "features/minigame/wedding/wedding_system.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/frame_event_draw_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/gui_event_callback.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

constexpr int32_t kIllustrationSlot = 495;
constexpr int32_t kPlateSlot = 496;
constexpr int32_t kNameSlot = 497;
constexpr int32_t kCloseSlot = 498;
constexpr int32_t kOkSlot = 499;
constexpr uint32_t kSceneTextFlags = 0x10001;
constexpr float kLineHeight = 24.0f;
constexpr uint32_t kIEWhite = 0xFFFFFFFFu;

std::unique_ptr<IEDialog>& IESlot() {
  return ProcessOwned<std::unique_ptr<IEDialog>, struct IEDialogSlot>();
}

jSprite& IESprite(int32_t slot) {
  return GlobalSpriteTable()[static_cast<size_t>(slot)];
}

std::u16string PartnerName(int32_t partner) {
  jObject_Player* p = CeremonyPartner(partner);
  return p != nullptr ? std::u16string(p->name.view()) : std::u16string();
}

// Puts the same value in all four channels, so colour and opacity fade together: 128 gives
// 0x80808080. The clamp matters because FadeUp passes through 256 (252 + 4) for one frame.
uint32_t Grey(int32_t alpha) {
  const auto a = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
  return (a << 24) | (a << 16) | (a << 8) | a;
}

uint32_t WhiteWithAlpha(int32_t alpha) {
  return (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24) | 0x00FFFFFFu;
}

void Ask(int32_t kind) {
  ShowSystemMessage(StringText(1041071), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, kIEWhite);
}

int32_t LocalWeddingRole() {
  const jObject_MyPlayer* own = GetObjectPoolPort().GetMyPlayer();
  return own != nullptr ? own->m_weddingRole : -1;
}

void SceneText(int32_t x, int32_t y, float wrap, const std::u16string& text, uint32_t colour,
               float scale) {
  if (CTextRenderer* r = StaticTextRenderer())
    r->DrawTextEx(x, y, wrap, kLineHeight, text, kSceneTextFlags, scale, colour, false, false,
                  false);
}

// A step of a fade toward 255 or 0.
void FadeUp(int32_t& alpha) {
  alpha = alpha > 252 ? 255 : alpha + 4;
}
void FadeDown(int32_t& alpha) {
  alpha = std::max(alpha - 4, 0);
}

}  // namespace

jObject_Player* CeremonyPartner(int32_t partner) {
  return GetFrameEventDrawPort().WeddingPartner(partner);
}

// textWidth stays 0 until Build sets it, so Build has to run before the scene's text has a wrap
// width.
void IEDialog::LoadSprites() {
  textX = textY = textWidth = sceneId = ceremonyStep = revealPhase = 0;
  firstAnswers = secondAnswers = firstAnswer = secondAnswer = 0;
  line1Alpha = line2Alpha = line3Alpha = frameCounter = 0;
  LoadGlobalUISprite(kIllustrationSlot, u"spr_IE_Char.spr");
  LoadGlobalUISprite(kPlateSlot, u"spr_IE_Name_BG.spr");
  LoadGlobalUISprite(kNameSlot, u"spr_IE_Name.spr");
  LoadGlobalUISprite(kCloseSlot, u"btn_IE_Close.spr");
  LoadGlobalUISprite(kOkSlot, u"btn_IE_OK.spr");
}

// Lists this object's own dialog by address. The created flag keeps it from being listed twice,
// and the object must last until ReleaseIEDialog takes the entry out.
void IEDialog::Create() {
  if (created) return;
  created = true;
  CGUIDialog& d = dialog;
  d.callback = &OnGUIEvent;
  d.id = kIEDialog;
  d.sprite = nullptr;
  d.x = 0;
  d.y = 415;
  d.UpdateRect();
  d.width = 300;
  // Leaves 10 pixels at the right edge: on an 800-pixel screen the 34-pixel button runs from 756
  // to 790.
  const int32_t bx = GetScreenWidth() - 44;
  for (auto [id, slot] : {std::pair{kIEOkButton, kOkSlot}, std::pair{kIECloseButton, kCloseSlot}}) {
    CGUIButton* b = nullptr;
    if (d.AddButton(id, bx, 204, &IESprite(slot), 0, 1, &b) && b != nullptr) {
      b->SetSize(34, 20);
      b->visible = 0;
    }
  }
  CGUIButton* talk = nullptr;
  if (d.AddTextButton(kIETalkButton, 140, 150, u"", 1, &talk) && talk != nullptr) {
    talk->userValue1 = 4318020;
    talk->visible = 1;
  }
  d.SetVisible(0);
  GUIManager.dialogList.Add(&d);
}

// Clears the running step only. The answer counts survive because CeremonyLine uses them to tell a
// repeated answer.
int32_t IEDialog::Reset() {
  frameCounter = 0;
  line1Alpha = line2Alpha = line3Alpha = 0;
  ceremonyStep = 0;
  revealPhase = 0;
  firstAnswer = 0;
  secondAnswer = 0;
  return 0;
}

// Also runs after a resolution change, so the button positions are taken afresh from the screen
// width. Scenes other than the two named below keep their close and talk buttons as they were.
void IEDialog::Build() {
  textX = 0;
  textY = 0;
  textWidth = 660;
  dialog.x = 0;
  dialog.y = 415;
  dialog.UpdateRect();
  const int32_t bx = GetScreenWidth() - 44;
  for (uint32_t id : {kIEOkButton, kIECloseButton})
    if (CGUIControl* b = dialog.GetControlById(id)) {
      b->SetLocation(bx, 204);
      b->SetSize(34, 20);
    }
  if (CGUIControl* ok = dialog.GetControlById(kIEOkButton)) ok->visible = 0;
  CGUIControl* close = dialog.GetControlById(kIECloseButton);
  auto* talk = static_cast<CGUIButton*>(dialog.GetControlById(kIETalkButton));
  if (sceneId == kGuideScene) {
    if (close != nullptr) close->visible = 1;
    if (talk != nullptr) {
      talk->SetLocation(300, 170);
      talk->SetText(StringText(1100159));
      talk->visible = 1;
    }
  } else if (sceneId == kCeremonyScene) {
    if (close != nullptr) close->visible = 0;
    if (talk != nullptr) talk->visible = 0;
  }
  dialog.Refresh();
}

void IEDialog::Close() {
  dialog.SetVisible(0);
  Reset();
}

// Each case sets its values after Reset, which would otherwise clear them. Only step 1 opens the
// window, and it sets sceneId before Build, which picks the buttons by it. An answer of 1 or 2
// starts that partner's close-up and chooses its text; steps 3 and 4 also count, and from a count
// of 2 the first line of step 2 or 5 changes.
void IEDialog::OnCeremonyStep(int32_t step) {
  switch (step) {
    case 1:
      dialog.SetVisible(1);
      sceneId = kCeremonyScene;
      Reset();
      ceremonyStep = 1;
      Build();
      break;
    case 2:
      Reset();
      firstAnswer = 1;
      ceremonyStep = 2;
      break;
    case 3:
      Reset();
      ++firstAnswers;
      firstAnswer = 2;
      ceremonyStep = 3;
      break;
    case 4:
      Reset();
      ++secondAnswers;
      secondAnswer = 2;
      ceremonyStep = 4;
      break;
    case 5:
      Reset();
      secondAnswer = 1;
      ceremonyStep = 5;
      break;
    default:
      return;
  }
  revealPhase = 0;
}

std::u16string IEDialog::CeremonyLine(int32_t line) const {
  const std::u16string a = PartnerName(0);
  const std::u16string b = PartnerName(1);
  const bool hasA = CeremonyPartner(0) != nullptr;
  const bool hasB = CeremonyPartner(1) != nullptr;
  const auto text = [](int32_t id) { return std::u16string(StringText(id)); };
  switch (ceremonyStep * 10 + line) {
    case 11:
      return text(1041073);
    case 12:
      return text(1041044);
    case 13:
      return hasA && hasB ? FormatW(StringText(1041036), a, b) : text(1041045);
    case 21:
      if (firstAnswers >= 2) return text(1041047);
      return hasA ? FormatW(StringText(1041038), a) : text(1041046);
    case 22:
      return hasA && hasB ? FormatW(StringText(1041021), b, a) : text(1041022);
    // A missing partner has the lines of the other steps' fallbacks here too.
    case 31:
      return hasA ? FormatW(StringText(1041037), a) : text(1041046);
    case 32:
      return hasA && hasB ? FormatW(StringText(1041036), a, b) : text(1041045);
    case 41:
      return hasB ? FormatW(StringText(1041050), b) : text(1041052);
    case 42:
      return hasA && hasB ? FormatW(StringText(1041049), b, a) : text(1041055);
    case 51:
      if (secondAnswers >= 2) return text(1041054);
      return hasB ? FormatW(StringText(1041051), b) : text(1041053);
    case 52:
      return text(1041082);
    case 53:
      return text(1041074);
    default:
      return u"";
  }
}

// In steps 1 to 4 one call moves the counter by one. The lines start to fade in at frames 1, 241
// and 441; gaining 4 a frame, a line stops at 252 after 63 frames and is set to 255 when its phase
// ends at 200, 440 or 680. Phase -1 means finished.
void IEDialog::Reveal() {
  if (revealPhase == 0) {
    if (frameCounter < 200) ++frameCounter;
    if (frameCounter >= 1 && frameCounter <= 199 && line1Alpha < 252) line1Alpha += 4;
    if (frameCounter == 200) {
      line1Alpha = 255;
      revealPhase = 1;
    }
  } else if (revealPhase == 1) {
    if (frameCounter < 440) ++frameCounter;
    if (frameCounter >= 241 && frameCounter <= 439 && line2Alpha < 252) line2Alpha += 4;
    if (frameCounter == 440) {
      line2Alpha = 255;
      revealPhase = ceremonyStep == 1 || ceremonyStep == 5 ? 2 : -1;
    }
  } else if (revealPhase == 2) {
    if (frameCounter < 680) ++frameCounter;
    if (frameCounter >= 441 && frameCounter <= 679 && line3Alpha < 252) line3Alpha += 4;
    if (frameCounter == 680) {
      line3Alpha = 255;
      revealPhase = -1;
    }
  }
}

// Waits 80 frames after the last line (680 to 760 in step 1, 440 to 520 in steps 2 to 4), then
// asks role 1 in steps 1 and 3 and role 2 in steps 2 and 4. With the counter back at 0 and
// revealPhase at -1 nothing raises it again, so the question comes once per step.
void IEDialog::TurnPrompt() {
  const int32_t role = LocalWeddingRole();
  if (role < 0) return;
  if (ceremonyStep == 1 && frameCounter >= 680) {
    if (++frameCounter < 760) return;
    frameCounter = 0;
    if (role == 1) Ask(70616);
  } else if (ceremonyStep >= 2 && ceremonyStep <= 4 && frameCounter >= 440) {
    if (++frameCounter < 520) return;
    frameCounter = 0;
    if (ceremonyStep == 3 && role == 1) Ask(70616);
    if (ceremonyStep != 3 && role == 2) Ask(70619);
  }
}

// Also clears what Reset keeps, so a following ceremony starts with no counted answers and an
// opaque plate.
void IEDialog::EndCeremony() {
  frameCounter = 0;
  dialog.SetVisible(0);
  if (WeddingSystem* wedding = GetWeddingSystem()) wedding->StartCelebration();
  Reset();
  firstAnswers = secondAnswers = 0;
  cutInCounter1 = cutInCounter2 = cutInAlpha = 0;
  plateAlpha = 255;
  cutInFlag = 0;
}

void IEDialog::Update() {
  if (dialog.visible == 0 || sceneId != kCeremonyScene) return;
  // In steps 2 to 4 the lines therefore begin only after the partner's close-up has ended.
  if (cutInFlag == 0) Reveal();
  TurnPrompt();
  // Step 5 asks nothing and is timed here; EndCeremony sets the step back to 0, so it runs once.
  if (ceremonyStep == 5 && ++frameCounter == 760) EndCeremony();
}

// Counts drawn frames: the close-up fades in and the plate out up to 199, holds to 279, fades back
// to 399 and ends at 400. The partner and the text are drawn only up to `limit`, so they vanish
// before the plate has fully returned.
void IEDialog::DrawCutIn(int32_t partner, int32_t& counter, int32_t& answer, int32_t limit) {
  ++counter;
  jObject_Player* p = CeremonyPartner(partner);
  if (p != nullptr) {
    p->SetDirection(-1);
    p->SetPos(GetScreenWidth() - 100, 600.0);
    if (counter <= limit) p->DrawAvatar(ScreenRect, 0xFFFFFFFFu, 2.5f, 0);
  }
  if (counter < 200) {
    FadeUp(cutInAlpha);
    FadeDown(plateAlpha);
  } else if (counter < 280) {
    cutInAlpha = 255;
    plateAlpha = 0;
  } else if (counter < 400) {
    FadeDown(cutInAlpha);
    FadeUp(plateAlpha);
  } else {
    // Both answers must be cleared here; one left above 0 would make DrawAnswerCutIn raise
    // cutInFlag again on the next frame and keep the lines hidden.
    counter = 0;
    cutInFlag = 0;
    firstAnswer = 0;
    secondAnswer = 0;
    return;
  }
  if (answer > 0 && counter <= limit) {
    const std::u16string name = p != nullptr
                                    ? PartnerName(partner)
                                    : std::u16string(StringText(partner == 0 ? 1041035 : 1041048));
    const float wrap = static_cast<float>(textWidth);
    SceneText(255 - textX, 422 - textY, wrap, name, Grey(cutInAlpha), 1.0f);
    SceneText(300 - textX, 470 - textY, wrap, StringText(answer == 1 ? 1111007 : 1111019),
              Grey(cutInAlpha), 0.8f);
  }
}

void IEDialog::DrawAnswerCutIn() {
  if (dialog.visible == 0) return;
  if (firstAnswer > 0 || secondAnswer > 0) cutInFlag = 1;
  CRenderDevice* device = g_pRenderDevice;
  // The filter is changed for the close-ups only and put back below, so the rest of the frame
  // draws with the earlier setting.
  const D3DTEXTUREFILTERTYPE saved =
      device != nullptr ? device->MagnificationFilter() : D3DTEXTUREFILTERTYPE{};
  if (device != nullptr) device->SetTextureFilter(static_cast<D3DTEXTUREFILTERTYPE>(0));
  if (firstAnswer > 0 && (ceremonyStep == 2 || ceremonyStep == 3))
    DrawCutIn(0, cutInCounter1, firstAnswer, 280);
  if (secondAnswer > 0 && (ceremonyStep == 4 || ceremonyStep == 5))
    DrawCutIn(1, cutInCounter2, secondAnswer, 240);
  if (device != nullptr) device->SetTextureFilter(saved);
}

void IEDialog::Draw() {
  if (dialog.visible == 0) return;
  if (dialog.focus == 0) {
    if (CGUIDialog* top = GUIManager.TopDialog()) {
      top->OnFocusOut();
      dialog.OnFocusIn();
    }
  }
  const int32_t w = GetScreenWidth();
  if (jSprite* white = WhiteSprite()) {
    white->DrawFrameStretched(0, 0, 415, w, 230, 1, 0x7F000000u);
    white->DrawFrameStretched(0, 0, 452, w, 160, 1, 0x7F000000u);
  }
  dialog.OnRender();
  struct Scene {
    int32_t id, illustration, offset, plate, name, nameX, text;
  };
  static constexpr Scene kScenes[] = {
      {kGuideScene, 0, 230, 0, 1, 250, 1111024},
      {4300001, 2, 222, 1, 2, 250, 1021022},
      {4300113, 3, 212, 2, 3, 250, 1111037},
      {kCeremonyScene, 1, 197, 0, 0, 280, 0},
  };
  const Scene* scene = nullptr;
  for (const Scene& s : kScenes)
    if (s.id == sceneId) scene = &s;
  // A scene id with no row still gets the bands and controls. The return comes before the font is
  // switched, so nothing needs putting back.
  if (scene == nullptr) return;
  jSprite& art = IESprite(kIllustrationSlot);
  // Puts the illustration's foot at dialog.y + offset, 415 + 230 = 645 for the guide scene. Frame
  // 0's height is used for each illustration, whichever frame is drawn.
  const int32_t artY = dialog.y - FrameHeight(&art, 0) + scene->offset;
  SelectStaticFont(1);
  IESprite(kPlateSlot)
      .DrawFrameEx(scene->plate, -textX, 416 - textY, 1, 1.0f, 0.0f, kIEWhite, 0.0f, 0.0f);
  if (sceneId != kCeremonyScene) {
    IESprite(kNameSlot).DrawFrameEx(scene->name, scene->nameX - textX, 422 - textY, 1, 1.0f, 0.0f,
                                    kIEWhite, 0.0f, 0.0f);
    art.DrawFrameEx(scene->illustration, 0, artY, 1, 1.0f, 0.0f, kIEWhite, 0.0f, 0.0f);
    const float wrap = static_cast<float>(sceneId == kGuideScene ? textWidth / 2 + 50 : textWidth);
    SceneText(300 - textX, 470 - textY, wrap, StringText(scene->text), kIEWhite, 0.8f);
  } else {
    // Must come before the plate and the lines: it updates plateAlpha and cutInFlag, which are
    // read below for the same frame.
    DrawAnswerCutIn();
    const uint32_t faded = WhiteWithAlpha(plateAlpha);
    IESprite(kNameSlot).DrawFrameEx(scene->name, scene->nameX - textX, 422 - textY, 1, 1.0f, 0.0f,
                                    faded, 0.0f, 0.0f);
    art.DrawFrameEx(scene->illustration, 0, artY, 1, 1.0f, 0.0f, faded, 0.0f, 0.0f);
    if (cutInFlag == 0) {
      const float wrap = static_cast<float>(textWidth);
      SceneText(300 - textX, 470 - textY, wrap, CeremonyLine(1), WhiteWithAlpha(line1Alpha), 0.8f);
      SceneText(300 - textX, 500 - textY, wrap, CeremonyLine(2), Grey(line2Alpha), 0.8f);
      SceneText(300 - textX, 530 - textY, wrap, CeremonyLine(3), Grey(line3Alpha), 0.8f);
      if (ceremonyStep == 5)
        SceneText(300 - textX, 560 - textY, wrap, StringText(1041027), Grey(line3Alpha), 0.8f);
    }
  }
  // Flushed while font 1 is still selected; font 0 goes back only afterwards.
  if (CTextRenderer* r = StaticTextRenderer()) r->Flush();
  SelectStaticFont(0);
}

IEDialog& TheIEDialog() {
  auto& slot = IESlot();
  if (!slot) slot = std::make_unique<IEDialog>();
  return *slot;
}

void BuildNpcSceneDialog() {
  IEDialog& window = TheIEDialog();
  if (window.created) return;
  window.LoadSprites();
  window.Create();
}

// The dialog is a member of the object, so its pointer has to leave the manager's list before the
// object is destroyed.
void ReleaseIEDialog() {
  auto& slot = IESlot();
  if (slot) {
    if (const int32_t at = GUIManager.dialogList.IndexOf(&slot->dialog); at >= 0)
      GUIManager.dialogList.Remove(at);
  }
  slot.reset();
}

}  // namespace vaelmoor
