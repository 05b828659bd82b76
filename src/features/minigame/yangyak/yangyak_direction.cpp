#include "features/minigame/yangyak/yangyak_direction.h"

#include <algorithm>
#include "platform/crt_random.h"

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "gamedata/event_map_rules.h"
#include "gui/gui_services.h"
#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

int32_t ImageWidth(jSprite* sprite, int32_t index) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, index);
  return f != nullptr && f->image ? f->image->width : 0;
}

int32_t ImageHeight(jSprite* sprite, int32_t index) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, index);
  return f != nullptr && f->image ? f->image->height : 0;
}

void DrawAt(jSprite* sprite, int32_t index, int32_t x, int32_t y, uint32_t colour = 0xFFFFFFFFu) {
  if (SpriteSet::GetFrame(sprite, index) != nullptr)
    sprite->DrawFrameEx(index, x, y, 0, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

void Band(int32_t y, int32_t height) {
  if (jSprite* white = GetGuiServices().fillSprite)
    white->DrawFrameStretched(0, 0, y, GetScreenWidth(), height, 0, 0x7F000000u);
}

uint32_t Alpha(int32_t alpha) {
  return static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24;
}

bool TimeIs(int32_t t, int32_t a, int32_t b) {
  return t == a || t == b;
}

}  // namespace

YangyakDirection::YangyakDirection() = default;
YangyakDirection::~YangyakDirection() = default;

YangyakDirection& GetYangyakDirection() {
  static YangyakDirection direction;
  return direction;
}

void ResetYangyakDirection() {
  YangyakDirection& d = GetYangyakDirection();
  d.ReleaseSprites();
  d.textActive = d.titleActive = 0;
  d.slide = d.autoClose = d.hold = d.boxAlpha = d.textAlpha = d.textPhase = 0;
  d.textX = 80;
  d.illustrationFrame = d.nameFrame = d.namePlateFrame = -1;
  d.barWidth = d.titlePhase = d.speakerPhase = d.titleFrames = d.messageIndex = 0;
  d.layout = 0;
  d.text.clear();
  d.sequenceA = {};
  d.sequenceB = {};
}

void YangyakDirection::LoadSprites() {
  LoadUISprite(direction_, u"Yangyak_Direction.spr");
  LoadUISprite(messages_, u"Yangyak_Message.spr");
  LoadUISprite(illustrations_, u"InDun_ILLUST.spr");
  LoadUISprite(names_, u"InDun_NAME.spr");
  LoadUISprite(namePlates_, u"InDun_NAMEBG.spr");
  if (LoadUISpriteFolder(titleSprite_, u"yangyak_title.spr", titleMotions_, u"yangyak_title.mot") &&
      titleSprite_ && titleMotions_)
    MakeTitleObject();
}

void YangyakDirection::MakeTitleObject() {
  titleObject_ = std::make_unique<jObject>();
  titleObject_->sprite = titleSprite_.get();
  titleObject_->motionSet = titleMotions_.get();
  titleObject_->SetMotion(0);
  titleObject_->SetFrame(0);
  titleObject_->SetVisible(1);
  titleRunning_ = false;
}

void YangyakDirection::AdoptTitle(std::unique_ptr<jSprite> sprite,
                                  std::unique_ptr<jMotionSet> motions) {
  titleObject_.reset();
  titleSprite_ = std::move(sprite);
  titleMotions_ = std::move(motions);
  if (titleSprite_ && titleMotions_) MakeTitleObject();
}

void YangyakDirection::ReleaseSprites() {
  titleObject_.reset();
  titleMotions_.reset();
  titleSprite_.reset();
  direction_.reset();
  messages_.reset();
  illustrations_.reset();
  names_.reset();
  namePlates_.reset();
  titleRunning_ = false;
}

void YangyakDirection::Reload() {
  ReleaseSprites();
  LoadSprites();
}

void YangyakDirection::AdoptSprites(std::unique_ptr<jSprite> direction,
                                    std::unique_ptr<jSprite> messages,
                                    std::unique_ptr<jSprite> illustrations,
                                    std::unique_ptr<jSprite> names,
                                    std::unique_ptr<jSprite> namePlates) {
  direction_ = std::move(direction);
  messages_ = std::move(messages);
  illustrations_ = std::move(illustrations);
  names_ = std::move(names);
  namePlates_ = std::move(namePlates);
}

void YangyakDirection::ShowText(int32_t illustration, int32_t name, int32_t holdFrames,
                                int32_t namePlate, int8_t layoutValue, std::u16string_view value,
                                bool close) {
  illustrationFrame = illustration;
  nameFrame = name;
  hold = holdFrames;
  namePlateFrame = namePlate;
  layout = layoutValue;
  autoClose = close ? 1 : 0;
  text.assign(value.substr(0, kTextChars));
  textPhase = 1;
  slide = 0;
  boxAlpha = 0;
  textAlpha = 0;
  textX = illustration != -1 && layoutValue != -1 ? 295 : 80;
  textActive = 1;
}

void YangyakDirection::StartTitle(int32_t messageBase) {
  titlePhase = 1;
  speakerPhase = 1;
  titleFrames = 0;
  barWidth = kNarrowBar;
  messageIndex = messageBase;
  titleActive = 1;
}

void YangyakDirection::PlayTitleObject() {
  titleRunning_ = true;
}

void YangyakDirection::StartSequenceA(int32_t running, int32_t countdown, int32_t state) {
  sequenceA.running = static_cast<uint8_t>(running);
  sequenceA.countdown = countdown;
  sequenceA.state = state;
}

void YangyakDirection::StartSequenceB(std::u16string_view value) {
  sequenceB.text.assign(value.substr(0, kSequenceTextChars));
  sequenceB.state = 2;
}

void YangyakDirection::StepText() {
  if (textActive == 0 || !illustrations_ || !names_ || !namePlates_) return;
  switch (textPhase) {
    case 1: {
      if (illustrations_->frameCount <= 0) break;
      const int32_t width = ImageWidth(illustrations_.get(), 0);
      slide += 30;
      if (slide >= width) {
        slide = width;
        textPhase = 2;
      }
      boxAlpha = std::min(boxAlpha + 25, 255);
      break;
    }
    case 2:
      textAlpha += 30;
      if (textAlpha >= 255) {
        textAlpha = 255;
        textPhase = 3;
      }
      break;
    case 3:
      if (autoClose == 0) break;
      if (--hold >= 0) break;
      boxAlpha -= 30;
      textAlpha -= 30;
      if (boxAlpha < 0 && textAlpha < 0) {
        boxAlpha = textAlpha = 0;
        textPhase = 0;
        textActive = 0;
      }
      break;
    default:
      break;
  }
}

void YangyakDirection::StepTitle() {
  if (titleActive == 0 || !direction_ || !messages_) return;
  const int32_t t = ++titleFrames;
  const int32_t wide = GetScreenWidth();
  switch (titlePhase) {
    case 1:
      if (t == 5) barWidth = wide;
      if (t == 10) titlePhase = 2;
      break;
    case 2:
      if (t == 13) titlePhase = 3;
      break;
    case 3:
      if (TimeIs(t, 20, 485)) speakerPhase = 1;
      break;
    case 4:
      if (t == 245) barWidth = wide;
      if (t == 250) titlePhase = 5;
      break;
    case 5:
      if (t == 255) titlePhase = 6;
      break;
    case 6:
      if (t == 260) speakerPhase = 5;
      break;
    case 7:
      barWidth = wide;
      if (t == 710) titlePhase = 8;
      break;
    case 8:
      if (t == 715) titlePhase = 9;
      break;
    case 9:
      if (t == 720) barWidth = kNarrowBar;
      if (t == 725) {
        titlePhase = 10;
        speakerPhase = 5;
      }
      break;
    case 11:
      barWidth = wide;
      if (t == 950) titlePhase = 12;
      break;
    case 12:
      if (t == 955) titlePhase = 13;
      break;
    case 13:
      if (t == 960) barWidth = kNarrowBar;
      if (t == 965) titlePhase = 14;
      break;
    case 14:
      titleActive = 0;
      break;
    default:
      break;
  }
  switch (speakerPhase) {
    case 1:
      if (t == 25) speakerPhase = 2;
      if (t == 490) {
        ++messageIndex;
        speakerPhase = 2;
      }
      break;
    case 2:
      if (TimeIs(t, 30, 495)) speakerPhase = 3;
      break;
    case 3:
      if (TimeIs(t, 35, 500)) speakerPhase = 4;
      break;
    case 4:
      if (t == 240) {
        speakerPhase = 5;
        titlePhase = 4;
        barWidth = kNarrowBar;
      }
      if (t == 705) titlePhase = 7;
      break;
    case 5:
      if (TimeIs(t, 265, 730)) {
        ++messageIndex;
        speakerPhase = 6;
      }
      break;
    case 6:
      if (TimeIs(t, 270, 735)) speakerPhase = 7;
      break;
    case 7:
      if (TimeIs(t, 275, 740)) speakerPhase = 8;
      break;
    case 8:
      if (t == 480) {
        titlePhase = 3;
        speakerPhase = 1;
      }
      if (t == 945) titlePhase = 11;
      break;
    default:
      break;
  }
}

void YangyakDirection::StepTitleObject() {
  jObject& title = *titleObject_;
  if (sequenceA.running != 0 && sequenceA.state != 0) {
    if (--sequenceA.countdown < 0) {
      switch (sequenceA.state) {
        case 2:
          ShowText(-1, 7, 480, 5, 0, StringText(1064083), true);
          sequenceA.state = 3;
          sequenceA.countdown = 560;
          break;
        case 3:
          StartTitle(4 * (CrtRand() % 3));
          sequenceA.state = 4;
          break;
        case 5:
          ShowText(-1, 7, 480, 5, 0, StringText(1064084), true);
          sequenceA.countdown = 0;
          sequenceA.state = 0;
          break;
        default:
          break;
      }
    }
    if (sequenceA.state == 4 && titleActive == 0) {
      sequenceA.countdown = 80;
      sequenceA.state = 5;
    }
  }
  if (titleRunning_) {
    title.Process();
    title.SetPos(GetScreenWidth() / 2, GetScreenHeight() / 2 - ImageHeight(title.sprite, 0) / 2);
    if (title.GetMotion() == 0 && title.GetDelay() <= 1) {
      title.SetMotion(1);
    } else if (title.GetMotion() == 1 && title.IsLastFrame() && title.GetDelay() <= 1) {
      title.SetMotion(0);
      title.SetFrame(0);
      titleRunning_ = false;
    }
  }
  if (sequenceB.state != 0 && --sequenceB.countdown < 0) {
    if (sequenceB.state == 2) {
      ShowText(4, 44, 320, 5, 0, sequenceB.text, true);
      // The text's hold: a further text waits until this one has had its time.
      sequenceB.countdown = 320;
      sequenceB.state = 3;
    } else if (sequenceB.state == 3) {
      sequenceB.state = 0;
    }
  }
}

void YangyakDirection::Update() {
  if (IsGtEventMap()) return;
  StepTitle();
  StepText();
  if (titleObject_) StepTitleObject();
}

void YangyakDirection::Draw() {
  if (IsGtEventMap()) return;
  DrawTitle();
  DrawTextBox();
  if (titleObject_ && titleRunning_ && g_pProject != nullptr && g_pProject->GetMapView() != nullptr)
    titleObject_->Draw(*g_pProject->GetMapView()->GetViewRect(), -1);
}

void YangyakDirection::DrawTitle() {
  if (titleActive == 0 || !direction_ || !messages_) return;
  jSprite* d = direction_.get();
  const int32_t W = GetScreenWidth();
  auto w = [d](int32_t k) { return ImageWidth(d, k); };
  auto h = [d](int32_t k) { return ImageHeight(d, k); };
  auto bar = [&](int32_t y) {
    if (SpriteSet::GetFrame(d, 8) != nullptr)
      d->DrawFrameStretched(8, W / 2 - barWidth / 2, y - 3, barWidth, 6, 0, 0xFFFFFFFFu);
  };
  const int32_t c = UpdateFrameCounter % 20;
  const bool first = c < 5 || (c >= 10 && c < 15);
  auto message = [&](int32_t first_x, int32_t second_x, int32_t y) {
    DrawAt(messages_.get(), messageIndex, first ? first_x : second_x, y);
  };
  auto left_large = [&] {
    Band(180, 120);
    DrawAt(d, 1, 0, 180);
  };
  auto left_talk = [&] {
    if (speakerPhase == 1) {
      DrawAt(d, 5, w(1) / 2 - 5, 190);
    } else {
      DrawAt(d, 4, w(1) / 2 + 15, 190);
      return true;
    }
    return false;
  };
  auto right_small_below = [&](int32_t above) {
    Band(above + 180, 60);
    DrawAt(d, 2, W - w(2), above + 180);
  };
  auto right_large = [&] {
    Band(h(2) + 180, 120);
    DrawAt(d, 3, W - w(3), h(2) + 180);
  };
  auto right_talk = [&](int32_t shift) {
    DrawAt(d, speakerPhase == 5 ? 7 : 6, W - 140 - w(3) / 2, h(2) + 190);
    if (speakerPhase != 5)
      message(W - shift - 19 - w(3) / 2, W - shift - 21 - w(3) / 2, h(2) + 220);
  };
  switch (titlePhase) {
    case 1:
      bar(230);
      break;
    case 2:
      Band(200, 60);
      DrawAt(d, 0, 0, 200);
      break;
    case 3:
      left_large();
      if (left_talk()) message(w(1) / 2 + 16, w(1) / 2 + 14, 220);
      if (titleFrames >= 255) right_small_below(h(1));
      break;
    case 4:
      left_large();
      DrawAt(d, 4, w(1) / 2 + 15, 190);
      bar(h(1) + 200);
      break;
    case 5:
      left_large();
      right_small_below(h(1));
      break;
    case 6:
      Band(180, 60);
      DrawAt(d, 0, 0, 180);
      right_large();
      right_talk(420);
      break;
    case 7:
      left_large();
      right_small_below(h(1));
      left_talk();
      break;
    case 8:
      Band(180, 60);
      DrawAt(d, 0, 0, 180);
      right_large();
      break;
    case 9:
      bar(225);
      right_large();
      break;
    case 10:
      right_large();
      right_talk(440);
      break;
    case 11:
      right_large();
      break;
    case 12:
      right_small_below(h(3));
      break;
    case 13:
      bar(h(3) + 210);
      break;
    default:
      break;
  }
}

void YangyakDirection::DrawTextBox() {
  if (textActive == 0 || !illustrations_ || !names_ || !namePlates_) return;
  jSprite* white = GetGuiServices().fillSprite;
  const int32_t W = GetScreenWidth(), H = GetScreenHeight();
  const uint32_t band = Alpha(std::min(boxAlpha, 127));
  const uint32_t box = Alpha(boxAlpha) | 0xFFFFFFu;
  const int32_t ill0 = ImageHeight(illustrations_.get(), 0);
  const int32_t plate0 = ImageHeight(namePlates_.get(), 0);
  if (white != nullptr) white->DrawFrameStretched(0, 0, H - 284, W, 230, 0, band);
  DrawAt(namePlates_.get(), namePlateFrame, 1, ill0 + 176, box);
  if (white != nullptr) white->DrawFrameStretched(0, 0, ill0 + plate0 + 176, W, 160, 0, band);
  if (CTextRenderer* r = GetGuiServices().textRenderer) {
    SelectGuiFontSlot(2);
    const bool illustrated = illustrationFrame != -1;
    const int32_t wrap = ImageWidth(namePlates_.get(), namePlateFrame) + (illustrated ? 200 : 300);
    r->DrawTextEx(textX, ImageHeight(namePlates_.get(), namePlateFrame) + ill0 + 192,
                  static_cast<float>(wrap), 33.0f, text, 1, 1.2f, Alpha(textAlpha) | 0xFFFFFFu,
                  false, false, false);
    SelectGuiFontSlot(0);
  }
  if (illustrationFrame != -1)
    DrawAt(illustrations_.get(), illustrationFrame, slide - ImageWidth(illustrations_.get(), 0),
           plate0 - ImageHeight(illustrations_.get(), illustrationFrame) + ill0 + 336, box);
  DrawAt(names_.get(), nameFrame, textX, ill0 + 181, box);
}

}  // namespace vaelmoor
