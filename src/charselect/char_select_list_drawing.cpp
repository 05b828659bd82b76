// What the character list draws over the scene: the selected character's texts, the slot
// overlays (closed-slot and seal tooltips, the deletion date) and the buff box.
#include <algorithm>
#include <cstring>
#include <string>

#include "charselect/char_select_state.h"
#include "charselect/my_char_select.h"
#include "charselect/select_drawing_port.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "net/link_buff_port.h"
#include "objects/game_object.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/rect.h"
#include "resources/job_growth_text.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

// The field needs no NUL when all 20 bytes are used.
std::u16string Narrow20(const char (&field)[20]) {
  return MultiByteToWide(ServiceCodePage(), std::string_view(field, strnlen(field, sizeof field)));
}

}  // namespace

// Fills in bare %d and %i from left to right and turns %% into one percent sign. With 2020 and 5
// as the first values, "%d/%d%%" becomes "2020/5%". Widths are not understood: "%02d" comes out
// unchanged and uses up no value.
std::u16string FormatFiveIntegers(const std::u16string& format,
                                  const std::array<int32_t, 5>& values) {
  std::u16string out;
  size_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char16_t c = format[i];
    // A percent sign at the very end has no conversion after it and is kept as text.
    if (c != u'%' || i + 1 >= format.size()) {
      out += c;
      continue;
    }
    const char16_t conversion = format[i + 1];
    if (conversion == u'%') {
      out += u'%';
      ++i;
    } else if ((conversion == u'd' || conversion == u'i') && next < values.size()) {
      const std::string digits = std::to_string(values[next++]);
      // Digits and the minus sign are plain ASCII, so each char widens directly to one char16_t.
      out.append(digits.begin(), digits.end());
      ++i;
    } else {
      out += c;  // anything else is text
    }
  }
  return out;
}

// Picks the emblem image for a job: frame 1 for 0 to 5 and 11, frame 0 for 6 to 10. For -1
// DrawCharListPanel draws no emblem.
int32_t EmblemFrame(int32_t job) {
  if ((job >= 0 && job <= 5) || job == 11) return 1;
  if (job >= 6 && job <= 10) return 0;
  return -1;
}

// Draws the page from back to front: position marks, then emblems or empty-slot images, then the
// wings and the info box. Columns stand 200 apart, so slot 4 is column 1 and its mark lies at x =
// 530.
void MyCharSelect::DrawCharListPanel() {
  if (!panel_visible(kPanelCharList)) return;
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  const uint32_t colour = PanelAlphaWhite(panel_alpha_);
  const Rect screen{0, 0, w, h};
  // One figure object serves several places by being moved before each draw. Its animation is
  // advanced separately in StepCharListMarks, so drawing it three times does not speed it up.
  auto draw_figure = [&](jObject* figure, int32_t x, int32_t y) {
    if (figure == nullptr) return;
    figure->SetPos(x, y);
    figure->Draw(screen, static_cast<int32_t>(colour));
  };
  // The clamp keeps the slots read below within 0 to 11.
  const int32_t page = std::clamp(character_page_, 1, 4);
  if (list_received_ != 0) {
    for (int32_t s = 3 * page - 3; s <= 3 * page - 1; ++s)
      draw_figure(position_mark_.object.get(), 200 * (s % 3) + 330, h - 227);
  }
  for (int32_t s = 3 * page - 3; s <= 3 * page - 1; ++s) {
    const int32_t col = s % 3;
    const CharListEntry& e = Entry(s);
    const int32_t emblem = EmblemFrame(e.job);
    if (e.gender != 0 && list_loaded_ != 0 && emblem >= 0) {
      if (emblems_)
        emblems_->DrawFrameEx2(emblem, 200 * col + 300, h - 325, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    } else if (e.slot_open == 1 && empty_slot_) {
      empty_slot_->DrawFrameEx2(0, 200 * col + 328, h - 275, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    }
  }
  const int32_t sel = selected_slot_;
  const bool on_page = sel >= 3 * page - 3 && sel <= 3 * page - 1;
  if (panel_alpha_ == 255.0f && on_page && Entry(sel).shown != 0) {
    // The column of the selected slot on its page: slot 7 on page 3 gives 7 - 6 = 1, so the wings
    // go to x = 530.
    const int32_t c = sel >= 3 && page >= 2 ? sel - 3 * (page - 1) : sel;
    draw_figure(wings_.object.get(), 200 * c + 330, h - 227);
    // The position set by this draw is also the one StepCharListMarks tests the mouse against.
    if (Entry(sel).lock > 0) draw_figure(cancel_deletion_.object.get(), 200 * c + 330, h - 85);
  }
  // Unlike the wings, the info box fades with the panel and shows even when the selected slot is
  // on another page.
  if (sel >= 0 && Entry(sel).shown != 0 && character_info_)
    character_info_->DrawFrameEx2(0, w / 2 + 6, 275, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// Writes the name and details of the selected character over the info box. The text colours are
// fixed and cannot follow the fade, so nothing is written until the panel alpha has reached 255.
void MyCharSelect::DrawSelectedCharacter() {
  if (current_panel_ != kPanelCharList || selected_slot_ < 0) return;
  const CharListEntry& e = Entry(selected_slot_);
  if (e.shown == 0 || list_received_ == 0 || panel_alpha_ != 255.0f) return;
  SelectDrawingPort& drawing = GetSelectDrawingPort();
  const int32_t w = GetScreenWidth();
  drawing.SelectFont(4);
  drawing.DrawText(w / 2 + 5, 222, Narrow20(e.name), 0x11001, 1.0f, 0xFFFFFFFFu, 0xFF000000u);
  drawing.SelectFont(1);
  drawing.DrawText(w / 2 + 28, 255, Narrow20(e.second_text), 0x1001, 0.66f, 0xFF9DE5E5u,
                   0xFF000000u);
  // shown is more than a flag: zero means no character to show, and any other value is printed
  // here as a number.
  drawing.DrawText(w / 2 + 28, 286, FormatW(u"%d", static_cast<int32_t>(e.shown)), 0x1001, 0.66f,
                   0xFF9DE5E5u, 0xFF000000u);
  std::u16string job;
  FormatJobGrowthName(job, e.job, e.appearance[0], e.appearance[1], e.appearance[2]);
  drawing.DrawText(w / 2 + 29, 317, job, 0x1001, 0.66f, 0xFF9DE5E5u, 0xFF000000u);
  // The texts are flushed before the font is set back to 0 for whatever draws next.
  drawing.FlushText();
  drawing.SelectFont(0);
}

// Goes through the three slots of the page. A slot without a character can only get the
// closed-slot tooltip; an occupied one can get the seal and the deletion date, and those only
// while the list is the current panel.
void MyCharSelect::DrawSlotOverlays() {
  if (list_received_ == 0) return;
  SelectDrawingPort& drawing = GetSelectDrawingPort();
  const int32_t h = GetScreenHeight();
  const int32_t mx = MouseX.load(), my = MouseY.load();
  const int32_t page = std::clamp(character_page_, 1, 4);
  // The first text and the second use different fonts, so the font is switched between them; both
  // then appear as one tooltip beside the mouse, and font 0 is restored.
  auto tooltip = [&](int32_t paragraph, int32_t line) {
    drawing.SelectFont(6);
    drawing.AddTooltipParagraph(Text(paragraph), 0x11000, 0.8f, 0xFF54B1FFu);
    drawing.SelectFont(7);
    drawing.AddTooltipLine(Text(line), 0x10000, 1.0f, 0xFF32FA32u);
    drawing.FlushTextAsTooltip(mx + 35, my + 30);
    drawing.FlushText();
    drawing.SelectFont(0);
  };
  for (int32_t s = 3 * page - 3; s <= 3 * page - 1; ++s) {
    const int32_t k = s % 3;
    const CharListEntry& e = Entry(s);
    // For the middle column, k = 1, this covers x from 450 to 600.
    const Rect hover{250 + 200 * k, 400, 400 + 200 * k, 550};
    const bool under = PtInRect(hover, mx, my);
    if (e.gender == 0 || list_loaded_ == 0) {
      // Only slots 4 to 10 explain themselves when closed; the others stay silent.
      if (e.slot_open == 0 && s >= 4 && s <= 10 && under) tooltip(109010, 109011);
      continue;
    }
    if (current_panel_ != kPanelCharList) continue;
    if (e.move_flag == 0) {
      if (under) {
        tooltip(109000, 109001);
        // The hovered seal shakes through its five frames; the counter runs on only here.
        const int32_t frame = StepSealFrame(TickCount());
        int32_t dx = 0, dy = 0;
        SealFrameOffset(frame, &dx, &dy);
        if (seal_)
          seal_->DrawFrameEx2(frame, 200 * k + 330 + dx, h - 345 + dy, 1, 1.0f, 0.0f, 0xFFFFFFFFu,
                              0.0f, 0.0f);
      } else if (seal_) {
        // Without the mouse over it the seal rests on frame 0, unshaken.
        seal_->DrawFrameEx2(0, 200 * k + 330, h - 345, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
      }
    }
    // Both images must be loaded, although only delete_info_ is drawn here; the cancel button
    // itself is drawn by DrawCharListPanel.
    if (e.lock > 0 && delete_info_ && cancel_deletion_.sprite) {
      // The deletion date in local time; the text takes exactly its five integers.
      const LocalTime t = LocalTimeFromUnix(e.lock);
      const std::u16string date =
          FormatFiveIntegers(Text(109015), {t.year, t.month, t.day, t.hour, t.minute});
      delete_info_->DrawFrame(0, 200 * k + 250, h - 185);
      drawing.DrawText(200 * k + 324, h - 149, date, 0x1001, 1.0f, 0xFFFFFFFFu, 0xFF000000u);
      drawing.DrawText(200 * k + 324, h - 136, Text(109020), 0x1001, 1.0f, 0xFFFFFFFFu,
                       0xFF000000u);
      drawing.FlushText();
    }
  }
}

// Needs a selected slot and the list as the current panel. The font is chosen here because
// DrawBuffInfo is given only a position.
void MyCharSelect::DrawBuffBox() {
  if (current_panel_ != kPanelCharList || selected_slot_ < 0) return;
  GetSelectDrawingPort().SelectFont(1);
  GetLinkBuffPort().DrawBuffInfo(50, 720);
}

}  // namespace vaelmoor
