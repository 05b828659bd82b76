// Another player's run motion: the run sound, dust under the feet once per animation frame, the
// run overlay and the end of a dash run.

#include "device/sound_front_ends.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/player_object.h"

namespace vaelmoor {

namespace {

bool NameStartsWithGM(const jString& name) {
  // Case matters, and the length test must come first because a name may be shorter than two
  // characters.
  const std::u16string_view text = name.view();
  return text.size() >= 2 && text[0] == u'G' && text[1] == u'M';
}

}  // namespace

void jObject_Player::UpdateMotion2() {
  // StepFrames rewinds only looping motions; without this the run would stop on its last frame.
  if (IsLoop() == 0) SetLoop(1);
  if (m_stateByte != 0) m_stateByte = 0;

  const jObject_MyPlayer* own = GetObjectPoolPort().GetMyPlayer();
  // A delay of 1 is the last tick before a normally timed frame ends. The sound also needs the
  // first frame and a character in view, so it is heard about once per cycle, while the dust has
  // neither condition.
  if (GetDelay() == 1) {
    if (IsFirstFrame() && IsInView(GetObjectMapPort().GetViewRect())) {
      const float lx = static_cast<float>(static_cast<int32_t>(own != nullptr ? own->x : x));
      const float ly = static_cast<float>(static_cast<int32_t>(own != nullptr ? own->y : y));
      const float sx = static_cast<float>(GetX());
      const float sy = static_cast<float>(GetY());
      // This test comes before the soul form, so an untargetable character never plays the soul
      // sound, and one whose name starts with GM runs silently.
      if (m_untargetable != 0) {
        if (!NameStartsWithGM(name))
          PlaySound3D(11, "sound/Cha_Effect/Cha_run.wav", lx, ly, sx, sy, 0);
      } else if (m_soulForm != 0) {
        PlaySound3D(2607, "sound/JQV_SND/gha_03.wav", lx, ly, sx, sy, 0);
      } else {
        PlaySound3D(11, "sound/Cha_Effect/Cha_run.wav", lx, ly, sx, sy, 0);
      }
    }
    ObjectStagePort& stage = GetObjectStagePort();
    EventMapPort& maps = GetEventMapPort();
    const int32_t theme = stage.CurrentTheme();
    const int32_t place = stage.CurrentStage();
    const bool noDust = m_untargetable != 0 || (theme == 12 && place == 2) || maps.IsOxQuizMap() ||
                        maps.IsWhisperOfMonsterBattleMap(theme, place);
    if (!noDust) EmitRunDust();
  }

  if (m_jumpEffectStyle == 16) {
    ++m_runEffectTick;
    m_runEffectShown = 1;
  }

  if (m_actionStep == 15) {
    // The parameter is the distance left. With 20 left at speed 6 it goes 14, 8, 2, -4, so the
    // dash ends on the fourth tick; at speed 0 it does not end here.
    m_motionParamA -= moveSpeed;
    if (moveSpeed != 0.0f && m_motionParamA <= 0.0f) {
      // Without a local player the dash end is heard where it happens.
      const float lx = static_cast<float>(own != nullptr ? own->GetX() : GetX());
      const float ly = static_cast<float>(own != nullptr ? own->GetY() : GetY());
      PlaySound3D(656, "sound/Skill_Effect/Skill_2B_1.wav", lx, ly, static_cast<float>(GetX()),
                  static_cast<float>(GetY()), 0);
      SetAction(13);
    }
  } else if (moveSpeed == 0.0f) {
    SetAction(0);
  }
}

}  // namespace vaelmoor
