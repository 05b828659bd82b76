#include "world/world_select_screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "world/world_field_map.h"
#include "world/world_settings.h"

namespace vaelmoor::world {
namespace {

using Colour = Canvas::Colour;

// Panels are opaque: the scenery drifting behind them (the clouds) never shows through.
constexpr Colour kPanel{20, 24, 40, 255};
constexpr Colour kMossLight{84, 136, 98, 255};
constexpr Colour kStone{92, 92, 104, 255};

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The world's class as the job screens name it: the last word of its name ("WANDERER").
std::string WorldClassLabel() {
  const std::string name = Upper(kNewCharacterJobName);
  return name.substr(name.rfind(' ') + 1);
}

void CentredText(Canvas& c, int cx, int y, std::string_view text, int scale, Colour ink) {
  c.Text(cx - Canvas::TextWidth(text, scale) / 2 + scale / 2, y, text, scale, ink);
}

Canvas Panel(int w, int h, Colour fill, Colour border, int thickness) {
  Canvas c(w, h, fill);
  if (border.a != 0) c.Frame(0, 0, w, h, thickness, border);
  return c;
}

// A scene button in its three looks: motion 0 normal, 1 hovered or chosen (the creation's
// gender, weapon, hair and eyes mark their choice with it, so its white rim stands out from the
// others' gold), 2 pressed.
std::vector<Canvas> SceneButton(int w, int h, std::string_view label, int scale = 2) {
  const Colour fills[3] = {kMoss, kMossLight, kGold};
  const Colour inks[3] = {kWhite, kWhite, kInk};
  std::vector<Canvas> frames;
  for (int i = 0; i < 3; ++i) {
    Canvas c = Panel(w, h, fills[i], i == 0 ? kGold : kWhite, 2);
    CentredText(c, w / 2, (h - 7 * scale) / 2, label, scale, inks[i]);
    frames.push_back(std::move(c));
  }
  return frames;
}

// A scene button with an arrow for its label; the screen mirrors a right arrow into a left one
// where it needs one.
std::vector<Canvas> ArrowButton(int w, int h, bool left = false) {
  const Colour fills[3] = {kMoss, kMossLight, kGold};
  const Colour inks[3] = {kWhite, kWhite, kInk};
  const int half = std::min(w, h) / 2 - 5;
  std::vector<Canvas> frames;
  for (int i = 0; i < 3; ++i) {
    Canvas c = Panel(w, h, fills[i], i == 2 ? kWhite : kGold, 2);
    for (int step = 0; step <= half; ++step) {
      const int column = left ? w / 2 + half / 2 - step : w / 2 - half / 2 + step;
      c.FillRect(column, h / 2 - (half - step) / 2 - 1, 1, half - step + 2, inks[i]);
    }
    frames.push_back(std::move(c));
  }
  return frames;
}

// A flat oval: a band of the whole width through the middle of a body 4 pixels in on each side
// and 2 from the top and bottom.
Canvas FlatMark(int w, int h, Colour colour) {
  Canvas c(w, h, kClear);
  c.FillRect(4, 2, w - 8, h - 4, colour);
  c.FillRect(0, h / 2 - 2, w, 4, colour);
  return c;
}

// A channel row: the label on the left, room for the state image on the right.
std::vector<Canvas> ChannelButton(int channel) {
  const Colour fills[3] = {Colour{36, 52, 60, 255}, kMoss, kGold};
  const Colour inks[3] = {kMist, kWhite, kInk};
  const std::string label = "CH " + std::to_string(channel);
  std::vector<Canvas> frames;
  for (int i = 0; i < 3; ++i) {
    Canvas c = Panel(250, 28, fills[i], i == 2 ? kWhite : kGold, 1);
    c.Text(14, 7, label, 2, inks[i]);
    frames.push_back(std::move(c));
  }
  return frames;
}

std::vector<Canvas> Captions() {
  const char* texts[] = {"SELECT A SERVER", "SELECT A CHANNEL", "CHOOSE YOUR SIDE", "CHOOSE A JOB",
                         "CHOOSE A JOB",    "YOUR CHARACTERS",  "NEW CHARACTER"};
  std::vector<Canvas> frames;
  for (const char* text : texts) {
    Canvas c = Panel(420, 44, kPanel, kGold, 2);
    CentredText(c, 210, 11, text, 3, kWhite);
    frames.push_back(std::move(c));
  }
  return frames;
}

std::vector<Canvas> ChannelStates() {
  struct State {
    const char* label;
    Colour fill;
  };
  const State states[] = {{"OPEN", Colour{50, 150, 80, 255}},
                          {"BUSY", Colour{200, 110, 40, 255}},
                          {"CLOSED", Colour{90, 90, 96, 255}}};
  std::vector<Canvas> frames;
  for (const State& s : states) {
    Canvas c = Panel(84, 20, s.fill, kInk, 1);
    CentredText(c, 42, 3, s.label, 2, kWhite);
    frames.push_back(std::move(c));
  }
  return frames;
}

std::vector<Canvas> SelectedServerLabels() {
  std::vector<Canvas> frames;
  for (const char* name : ServerNames()) {
    Canvas c(240, 26, kClear);
    CentredText(c, 120, 5, Upper(name), 2, kGold);
    frames.push_back(std::move(c));
  }
  return frames;
}

// The dialog behind the channel rows, drawn centred 125 pixels above the first row: the server
// label's strip at the top, the eight rows below it.
Canvas ChannelDialog() {
  Canvas c = Panel(380, 350, kPanel, kGold, 3);
  c.FillRect(3, 3, 374, 60, Colour{36, 40, 64, 255});
  c.FillRect(3, 63, 374, 2, kGold);
  return c;
}

// The mark over the chosen server button: a frame with two pointers, open in the middle.
Canvas ServerMark() {
  Canvas c(300, 62, kClear);
  c.Frame(12, 0, 276, 62, 3, kGold);
  for (int i = 0; i < 9; ++i) {
    c.FillRect(i, 31 - (9 - i), 1, 2 * (9 - i), kGold);
    c.FillRect(299 - i, 31 - (9 - i), 1, 2 * (9 - i), kGold);
  }
  return c;
}

Canvas IntroImage() {
  Canvas c(1024, 768, kInk);
  for (int y = 0; y < 768; ++y) {
    const auto shade = static_cast<uint8_t>(20 + y * 60 / 768);
    c.FillRect(0, y, 1024, 1, Colour{shade, static_cast<uint8_t>(shade / 2 + 10), shade, 255});
  }
  c.FillCircle(512, 300, 90, kHeather);
  c.FillCircle(512, 300, 60, kGold);
  CentredText(c, 512, 440, "VAELMOOR", 10, kGold);
  CentredText(c, 512, 530, "THE MOOR AWAITS", 3, kMist);
  return c;
}

// A full-screen backdrop of the character panels.
// A creation panel's backdrop: the caption above it says what the panel is. It dims the moor
// behind it and lets it show, with the preview character on its mark.
Canvas Backdrop() {
  return Canvas(1024, 768, Colour{30, 36, 56, 150});
}

// The setup's backdrop names the rows of buttons beside it and frames the name box (at 770, 92
// on the screen, 113 by 12).
Canvas SetupBackdrop() {
  Canvas c = Backdrop();
  c.FillRect(766, 89, 121, 18, kInk);
  c.Frame(766, 89, 121, 18, 1, kGold);
  const std::pair<int, const char*> rows[] = {
      {95, "NAME"}, {227, "GENDER"}, {287, "WEAPON"}, {348, "HAIR"}, {408, "EYES"}};
  for (const auto& [y, text] : rows) c.Text(700, y, text, 1, kMist);
  return c;
}

// The sky over the moor, drawn scaled to the screen width: the upper three quarters show at
// 1024 x 768.
Canvas SelectBackground() {
  Canvas c(512, 512, kInk);
  for (int y = 0; y < 512; ++y) {
    const double t = y / 384.0;
    const auto r = static_cast<uint8_t>(std::min(255.0, 24 + 80 * t));
    const auto g = static_cast<uint8_t>(std::min(255.0, 30 + 50 * t));
    const auto b = static_cast<uint8_t>(std::min(255.0, 70 + 90 * t));
    c.FillRect(0, y, 512, 1, Colour{r, g, b, 255});
  }
  for (int i = 0; i < 60; ++i) {
    const int x = (i * 97 + 13) % 512, y = (i * 53 + 7) % 220;
    c.FillRect(x, y, 1, 1, kMist);
  }
  c.FillCircle(420, 60, 26, kMist);
  // Far hills, then the heather moor.
  for (int x = 0; x < 512; ++x) {
    const int top = 262 + static_cast<int>(18 * std::sin(x / 37.0) + 10 * std::sin(x / 13.0));
    c.FillRect(x, top, 1, 512 - top, Colour{52, 60, 88, 255});
  }
  for (int x = 0; x < 512; ++x) {
    const int top = 300 + static_cast<int>(8 * std::sin(x / 23.0 + 1.0));
    c.FillRect(x, top, 1, 512 - top, kMoss);
  }
  for (int x = 4; x < 512; x += 19) c.FillCircle(x, 304 + (x * 7) % 9, 6, kHeather);
  return c;
}

// The tile sheet: 0 the ledge's grassy top, 1 and 2 stone, 3 dark stone.
Canvas TileSheet() {
  Canvas c(1024, 32, kClear);
  c.FillRect(0, 0, 32, 32, kStone);
  c.FillRect(0, 0, 32, 8, kMoss);
  c.FillRect(0, 8, 32, 2, kInk);
  c.FillRect(32, 0, 32, 32, kStone);
  c.Frame(32, 0, 32, 32, 1, Colour{70, 70, 80, 255});
  c.FillRect(64, 0, 32, 32, Colour{104, 102, 112, 255});
  c.Frame(64, 0, 32, 16, 1, Colour{70, 70, 80, 255});
  c.Frame(64, 16, 32, 16, 1, Colour{70, 70, 80, 255});
  c.FillRect(96, 0, 32, 32, Colour{60, 60, 70, 255});
  return c;
}

Canvas Cloud(int w, int h, uint8_t alpha) {
  Canvas c(w, h, kClear);
  const Colour white{236, 240, 248, alpha};
  c.FillCircle(w / 4, h * 2 / 3, h / 3, white);
  c.FillCircle(w / 2, h / 2, h / 2 - 1, white);
  c.FillCircle(w * 3 / 4, h * 2 / 3, h / 3, white);
  c.FillRect(w / 4, h * 2 / 3, w / 2, h / 3, white);
  return c;
}

std::vector<Canvas> Bird() {
  std::vector<Canvas> frames;
  for (int f = 0; f < 2; ++f) {
    Canvas c(24, 12, kClear);
    for (int i = 0; i < 10; ++i) {
      const int lift = f == 0 ? i / 2 : (10 - i) / 3;
      c.FillRect(i, 6 - lift, 1, 2, kInk);
      c.FillRect(23 - i, 6 - lift, 1, 2, kInk);
    }
    c.FillRect(10, 6, 4, 3, kInk);
    frames.push_back(std::move(c));
  }
  return frames;
}

// A label from a file name: "Bttn_Char_Create.spr" gives "CHAR CREATE".
std::string LabelFromName(const std::string& name) {
  std::string stem = name.substr(0, name.rfind('.'));
  for (const char* prefix : {"Bttn_", "Btn_", "btn_", "Img_", "ImgList_", "static_"}) {
    const std::string p(prefix);
    if (stem.rfind(p, 0) == 0) {
      stem = stem.substr(p.size());
      break;
    }
  }
  std::replace(stem.begin(), stem.end(), '_', ' ');
  return Upper(stem).substr(0, 14);
}

const std::vector<std::string>& ChapterTwoNames() {
  static const std::vector<std::string> names = {"Review_Image.spr",
                                                 "ImgList_Caption.spr",
                                                 "Bttn_Connect.spr",
                                                 "Bttn_Finish.spr",
                                                 "Bttn_GoBack.spr",
                                                 "Bttn_Serv_SaMookSeong.spr",
                                                 "Bttn_Serv_Yangyak.spr",
                                                 "Img_SelMark_OldServ.spr",
                                                 "Img_Bg_ServBttn.spr",
                                                 "Img_Dlg_Channel.spr",
                                                 "ImgList_SelectedServ.spr",
                                                 "ImgList_ChannelState.spr",
                                                 "Img_Bg_Chann_ExpBoard.spr",
                                                 "Bttn_Channel_1.spr",
                                                 "Bttn_Channel_2.spr",
                                                 "Bttn_Channel_3.spr",
                                                 "Bttn_Channel_4.spr",
                                                 "Bttn_Channel_5.spr",
                                                 "Bttn_Channel_6.spr",
                                                 "Bttn_Channel_7.spr",
                                                 "Bttn_Channel_8.spr",
                                                 "CCharOtnL.spr",
                                                 "CCharOtnR.spr",
                                                 "static_channel_ratebox.spr",
                                                 "static_arrowback.spr",
                                                 "static_charslotback.spr",
                                                 "Event_logo.spr",
                                                 "charSlotEvent.spr",
                                                 "Btn_SecondSetup.spr",
                                                 "btn_SecondClear.spr",
                                                 "Second_Main.spr",
                                                 "Static_menu.spr",
                                                 "btn_SecondOK.spr",
                                                 "btn_SecondCancle.spr",
                                                 "btn_number0.spr",
                                                 "btn_number1.spr",
                                                 "btn_number2.spr",
                                                 "btn_number3.spr",
                                                 "btn_number4.spr",
                                                 "btn_number5.spr",
                                                 "btn_number6.spr",
                                                 "btn_number7.spr",
                                                 "btn_number8.spr",
                                                 "btn_number9.spr",
                                                 "btn_backspace.spr"};
  return names;
}

// The character panels that the screen builds with the server panels: plain stand-ins, so
// that building them finds every file.
const std::vector<std::string>& CharacterPanelNames() {
  static const std::vector<std::string> names = {"Bttn_Char_Create.spr",
                                                 "Bttn_Char_Create_2.spr",
                                                 "Bttn_Char_Delete.spr",
                                                 "Bttn_Char_Delete_Cancel.spr",
                                                 "Bttn_Game_Start.spr",
                                                 "Bttn_RArrow_SelChar.spr",
                                                 "Bttn_RArrow_SelJob.spr",
                                                 "Bttn_Select.spr",
                                                 "Bttn_NameCheck.spr",
                                                 "Bttn_Gender_Boy.spr",
                                                 "Bttn_Gender_Girl.spr",
                                                 "Bttn_Eye_Boy_1.spr",
                                                 "Bttn_Eye_Boy_2.spr",
                                                 "Bttn_Eye_Boy_3.spr",
                                                 "Bttn_Eye_Boy_4.spr",
                                                 "Bttn_Eye_Boy_5.spr",
                                                 "Bttn_Eye_Girl_1.spr",
                                                 "Bttn_Eye_Girl_2.spr",
                                                 "Bttn_Eye_Girl_3.spr",
                                                 "Bttn_Eye_Girl_4.spr",
                                                 "Bttn_Eye_Girl_5.spr",
                                                 "Bttn_Hair_Boy_1.spr",
                                                 "Bttn_Hair_Boy_2.spr",
                                                 "Bttn_Hair_Boy_3.spr",
                                                 "Bttn_Hair_Boy_4.spr",
                                                 "Bttn_Hair_Girl_1.spr",
                                                 "Bttn_Hair_Girl_2.spr",
                                                 "Bttn_Hair_Girl_3.spr",
                                                 "Bttn_Hair_Girl_4.spr",
                                                 "Bttn_SelGroup_Joongwon.spr",
                                                 "Bttn_SelGroup_Margyo.spr",
                                                 "Bttn_Wp_Ass2_1.spr",
                                                 "Bttn_Wp_Ass2_2.spr",
                                                 "Bttn_Wp_Ass_1.spr",
                                                 "Bttn_Wp_Ass_2.spr",
                                                 "Bttn_Wp_Bar_1.spr",
                                                 "Bttn_Wp_Bar_2.spr",
                                                 "Bttn_Wp_Ber_1.spr",
                                                 "Bttn_Wp_Ber_2.spr",
                                                 "Bttn_Wp_Je_1.spr",
                                                 "Bttn_Wp_Je_2.spr",
                                                 "Bttn_Wp_ML_1.spr",
                                                 "Bttn_Wp_ML_2.spr",
                                                 "Bttn_Wp_Mg_1.spr",
                                                 "Bttn_Wp_Mg_2.spr",
                                                 "Bttn_Wp_Qw_1.spr",
                                                 "Bttn_Wp_Rang_1.spr",
                                                 "Bttn_Wp_Rang_2.spr",
                                                 "Bttn_Wp_Warr_1.spr",
                                                 "Bttn_Wp_Warr_2.spr",
                                                 "Bttn_Wp_Wiz_1.spr",
                                                 "Bttn_Wp_Wiz_2.spr",
                                                 "btn_char_move_L.spr",
                                                 "btn_char_move_R.spr",
                                                 "ImgList_Emblem.spr",
                                                 "ImgList_Job_Descript.spr",
                                                 "ImgList_SelectJob_Boy.spr",
                                                 "ImgList_SelectJob_Girl.spr",
                                                 "Img_Bg_SelJob.spr",
                                                 "Img_Bg_SetChar.spr",
                                                 "Img_Bg_SetGroup.spr",
                                                 "Img_CharacterSeal.spr",
                                                 "Img_Dlg_DelCharInfo.spr",
                                                 "Img_Dlg_SetProper.spr",
                                                 "Img_Dlg_ShowCharInfo.spr",
                                                 "Img_SelChar_EmptySlot.spr",
                                                 "PosMark_Char.spr",
                                                 "PosMark_Char_x2.spr",
                                                 "charwings2.spr"};
  return names;
}

// What a player reads on a character-screen picture: the two groups, the world's class and the
// weapons by the class's short name. Other pictures keep the label of their name. Never longer
// than the name's label, so every picture keeps its size.
std::string PlayerLabel(const std::string& name, const std::string& label) {
  static const std::vector<std::pair<std::string, std::string>> kLabels = {
      {"Bttn_SelGroup_Joongwon.spr", "MOORLAND"},
      {"Bttn_SelGroup_Margyo.spr", "MISTVALE"},
      {"ImgList_SelectJob_Boy.spr", "WANDERER BOY"},
      {"ImgList_SelectJob_Girl.spr", "WANDERER GIRL"},
      {"ImgList_Job_Descript.spr", WorldClassLabel()}};
  static const std::vector<std::pair<std::string, std::string>> kWeapons = {
      {"Warr", "SWORD"}, {"Ass2", "CLAWS"}, {"Ass", "KNIFE"}, {"Bar", "AXE"},
      {"Ber", "MAUL"},   {"Rang", "BOW"},   {"Qw", "STAFF"},  {"Mg", "WAND"},
      {"Je", "PIKE"},    {"ML", "MACE"},    {"Wiz", "ORB"}};
  std::string shown;
  for (const auto& [file, text] : kLabels)
    if (name == file) shown = text;
  const std::string weapon = "Bttn_Wp_";
  if (shown.empty() && name.rfind(weapon, 0) == 0) {
    const std::string rest = name.substr(weapon.size());
    for (const auto& [code, text] : kWeapons)
      if (rest.rfind(code + "_", 0) == 0)
        shown = text + (rest[code.size() + 1] == '2' ? " II" : "");
  }
  if (shown.empty() || shown.size() > label.size()) return label;
  return shown;
}

// The character's emblem: a shield with a star of the group's colour, no words.
Canvas Emblem(int w, int h, int frame) {
  Canvas c = Panel(w, h, kPanel, kGold, 2);
  const Colour inks[2] = {kHeather, kMossLight};
  c.FillRect(w / 2 - 10, 6, 20, h - 18, kGold);
  c.FillCircle(w / 2, h - 12, 10, kGold);
  c.FillCircle(w / 2, h / 2, 6, inks[frame % 2]);
  return c;
}

// The job screen's title over the figure: frame 0 its plate, drawn first, then frame j + 1 over
// it, the plate with the name of job j, the one the figure below shows.
std::vector<Canvas> JobTitles() {
  int width = 64;
  for (int32_t job = 0; job < static_cast<int32_t>(JobPreviewNames().size()); ++job)
    width = std::max(width, Canvas::TextWidth(JobPreviewLabel(job), 2) + 16);
  std::vector<Canvas> out = {Panel(width, 40, kPanel, kGold, 2)};
  for (int32_t job = 0; job < static_cast<int32_t>(JobPreviewNames().size()); ++job) {
    Canvas c = Panel(width, 40, kPanel, kGold, 2);
    CentredText(c, width / 2, 13, JobPreviewLabel(job), 2, kMist);
    out.push_back(std::move(c));
  }
  return out;
}

// The job screen's two illustrations of the job, one frame a job: a boy and a girl of it drawn
// in a portrait with the job's name under them (frame j names job j, as the title over the
// figure does). Pictures to look at, not buttons: the creation's own BOY and GIRL choose the
// gender later.
std::vector<Canvas> JobIllustrations(bool girl) {
  auto caption = [girl](int frame) {
    const std::string job = JobPreviewLabel(frame);
    return (job.empty() ? WorldClassLabel() : job) + (girl ? " GIRL" : " BOY");
  };
  int width = 96;
  for (int frame = 0; frame < 12; ++frame)
    width = std::max(width, Canvas::TextWidth(caption(frame), 1) + 16);
  constexpr int kHeight = 120;
  constexpr Colour kSkin{236, 200, 170, 255};
  const Colour coat = girl ? Colour{200, 110, 160, 255} : kHeather;
  std::vector<Canvas> out;
  for (int frame = 0; frame < 12; ++frame) {
    Canvas c(width, kHeight, kPanel);
    c.Frame(0, 0, width, kHeight, 1, kStone);
    const int mid = width / 2;
    c.FillCircle(mid, 26, 12, kSkin);
    if (girl) {
      c.FillRect(mid - 16, 8, 32, 8, Colour{160, 90, 60, 255});  // hair
      c.FillRect(mid - 14, 40, 28, 20, coat);
      c.FillRect(mid - 20, 60, 40, 24, coat);  // the skirt
    } else {
      c.FillRect(mid - 14, 12, 28, 6, Colour{90, 70, 50, 255});  // hair
      c.FillRect(mid - 14, 40, 28, 34, coat);
    }
    c.FillRect(mid - 10, 84, 8, 14, kStone);
    c.FillRect(mid + 2, 84, 8, 14, kStone);
    CentredText(c, mid, 104, caption(frame), 1, kMist);
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<Canvas> StandIn(const std::string& name) {
  const std::string label = LabelFromName(name);
  const std::string shown = PlayerLabel(name, label);
  if (name.rfind("Bttn_", 0) == 0 || name.rfind("btn_", 0) == 0 || name.rfind("Btn_", 0) == 0) {
    return SceneButton(std::max(60, Canvas::TextWidth(label, 2) + 20), 30, shown);
  }
  if (name == "Img_Bg_SetChar.spr") return {SetupBackdrop()};
  if (name.rfind("Img_Bg_", 0) == 0) return {Backdrop()};
  if (name == "ImgList_Job_Descript.spr") return JobTitles();
  if (name == "ImgList_SelectJob_Boy.spr" || name == "ImgList_SelectJob_Girl.spr")
    return JobIllustrations(name == "ImgList_SelectJob_Girl.spr");
  const int frames = name.rfind("ImgList_", 0) == 0 ? 12 : 5;
  std::vector<Canvas> out;
  for (int i = 0; i < frames; ++i) {
    const int width = std::max(64, Canvas::TextWidth(label, 2) + 16);
    if (name == "ImgList_Emblem.spr") {
      out.push_back(Emblem(width, 40, i));
      continue;
    }
    Canvas c = Panel(width, 40, kPanel, kGold, 2);
    CentredText(c, c.width() / 2, 13, shown, 2, kMist);
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<Canvas> ChapterTwoArt(const std::string& name) {
  if (name == "Review_Image.spr") return {IntroImage()};
  if (name == "ImgList_Caption.spr") return Captions();
  if (name == "Bttn_Connect.spr") return SceneButton(140, 36, "CONNECT");
  if (name == "Bttn_Finish.spr") return SceneButton(140, 36, "EXIT");
  if (name == "Bttn_GoBack.spr") return SceneButton(140, 36, "BACK");
  if (name == "Bttn_Serv_SaMookSeong.spr") return SceneButton(260, 48, Upper(ServerNames()[0]), 3);
  if (name == "Bttn_Serv_Yangyak.spr") return SceneButton(260, 48, Upper(ServerNames()[1]), 3);
  if (name == "Img_SelMark_OldServ.spr") return {ServerMark()};
  if (name == "Img_Bg_ServBttn.spr") return {Panel(320, 140, kPanel, kGold, 2)};
  if (name == "Img_Dlg_Channel.spr") return {ChannelDialog()};
  if (name == "ImgList_SelectedServ.spr") return SelectedServerLabels();
  if (name == "ImgList_ChannelState.spr") return ChannelStates();
  if (name.rfind("Bttn_Channel_", 0) == 0) return ChannelButton(name[13] - '0');
  if (name == "CCharOtnL.spr" || name == "CCharOtnR.spr") {
    Canvas c = Panel(60, 400, kPanel, kGold, 2);
    for (int y = 20; y < 400; y += 40) c.FillCircle(30, y, 8, kHeather);
    return {std::move(c)};
  }
  // The character screens' small buttons, sized to the room the screens leave them.
  if (name == "Bttn_RArrow_SelChar.spr") return ArrowButton(44, 44);
  if (name == "Bttn_RArrow_SelJob.spr") return ArrowButton(26, 26);
  if (name == "btn_char_move_L.spr") return ArrowButton(30, 24, true);
  if (name == "btn_char_move_R.spr") return ArrowButton(30, 24);
  if (name == "Bttn_Char_Create_2.spr") return SceneButton(140, 30, "CREATE");
  if (name == "Bttn_Gender_Boy.spr") return SceneButton(54, 24, "BOY", 1);
  if (name == "Bttn_Gender_Girl.spr") return SceneButton(54, 24, "GIRL", 1);
  if (name.rfind("Bttn_Wp_", 0) == 0) return SceneButton(54, 24, CharacterScreenLabel(name), 1);
  // "Bttn_Hair_Boy_2.spr" shows "HAIR 2".
  if (name.rfind("Bttn_Hair_", 0) == 0 || name.rfind("Bttn_Eye_", 0) == 0) {
    const std::string number = name.substr(name.rfind('_') + 1, 1);
    return SceneButton(40, 24, (name[5] == 'H' ? "HAIR " : "EYE ") + number, 1);
  }
  if (name == "Img_SelChar_EmptySlot.spr") return {EmptySlotPlate()};
  if (name == "Img_Dlg_ShowCharInfo.spr") {
    // Drawn round (518, 275): the name above its line, then the level and the job.
    Canvas c = Panel(250, 140, kPanel, kGold, 2);
    c.FillRect(12, 36, 226, 1, kGold);
    c.Text(16, 79, "LEVEL", 1, kMist);
    c.Text(16, 110, "JOB", 1, kMist);
    return {std::move(c)};
  }
  // The glow under the picked character's mark, and the mark the figure stands on: a flat
  // stone under each slot.
  if (name == "charwings2.spr") return std::vector<Canvas>(5, FlatMark(130, 20, kGold));
  if (name == "PosMark_Char.spr") return std::vector<Canvas>(5, FlatMark(110, 12, kStone));
  if (name == "static_charslotback.spr") {
    return {Panel(90, 28, kPanel, kGold, 1), Panel(90, 28, kMoss, kGold, 1)};
  }
  if (name == "Second_Main.spr") return {Panel(300, 260, kPanel, kGold, 3)};
  if (name == "btn_backspace.spr") return SceneButton(60, 30, "DEL");
  if (name.rfind("btn_number", 0) == 0) return SceneButton(40, 30, name.substr(10, 1));
  if (name == "btn_SecondOK.spr") return SceneButton(60, 30, "OK");
  if (name == "btn_SecondCancle.spr") return SceneButton(90, 30, "CANCEL");
  if (name == "Btn_SecondSetup.spr") return SceneButton(140, 30, "SECURITY");
  if (name == "btn_SecondClear.spr") return SceneButton(140, 30, "UNLOCK");
  return StandIn(name);
}

int16_t SelectTileAt(int32_t row, int32_t column) {
  if (row == kLedgeFirstRow) return 0;
  if (row > kLedgeFirstRow) return column % 3 == 2 ? 2 : 1;
  return -1;
}

}  // namespace

bool SlotGroundCell(int32_t column, int32_t row) {
  // The three cells whose middles lie within 50 pixels of a slot's middle (330, 530, 730).
  const int32_t middle = column * 32 + 16;
  return row == kSlotGroundRow && middle >= 280 && middle < 780 && (middle - 280) % 200 < 100;
}

const std::array<const char*, 4>& ServerNames() {
  static const std::array<const char*, 4> names = {"Moorgate", "Heatherdown", "Mistfen",
                                                   "Greywater"};
  return names;
}

const std::vector<std::string>& SelectScreenSpriteNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all(ChapterTwoNames());
    const auto& characters = CharacterPanelNames();
    all.insert(all.end(), characters.begin(), characters.end());
    return all;
  }();
  return names;
}

std::optional<std::vector<Canvas>> SelectScreenArt(const std::string& name) {
  const auto& names = SelectScreenSpriteNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) return std::nullopt;
  return ChapterTwoArt(name);
}

const std::vector<SceneryObject>& SelectScenery() {
  // Kind 2 drifts right slowly, kind 3 faster, kind 4 creeps left over the moor and the kind-8
  // bird crosses above the caption, in front of everything.
  static const std::vector<SceneryObject> scenery = {
      {2, 3311045, "/Data/OBJ/Login/cloud_big.spr", 150, 110, 1},
      {2, 3311059, "/Data/OBJ/Login/cloud_mid.spr", 560, 70, 1},
      {2, 3311060, "/Data/OBJ/Login/cloud_mid.spr", 880, 140, 1},
      {3, 3311044, "/Data/OBJ/Login/cloud_small.spr", 320, 210, 1},
      {3, 3311057, "/Data/OBJ/Login/cloud_small.spr", 700, 250, 1},
      {3, 3311058, "/Data/OBJ/Login/cloud_small.spr", 60, 290, 1},
      {4, 3311047, "/Data/OBJ/Login/mist.spr", 1000, 590, 1},
      {8, 3311046, "/Data/OBJ/Login/bird.spr", 1000, 50, -1},
  };
  return scenery;
}

WorldProject SelectProject() {
  WorldProject p;
  p.map_name = "Vaelmoor Select";
  p.backgrounds = {kSelectBackgroundFile};
  p.tile_file = kSelectTileFile;
  p.map_file = kSelectMapFile;
  p.mode = 1;
  p.width = kSelectColumns * 32;
  p.height = kSelectRows * 32;
  std::map<int32_t, bool> typed;
  for (const SceneryObject& s : SelectScenery()) {
    const std::string motion = s.sprite.substr(0, s.sprite.size() - 4) + ".mot";
    if (std::find(p.sprites.begin(), p.sprites.end(), s.sprite) == p.sprites.end()) {
      p.sprites.push_back(s.sprite);
      p.motions.push_back(motion);
    }
    if (!typed[s.type_id]) {
      typed[s.type_id] = true;
      p.object_types.push_back(
          MakeObjectType("scenery " + std::to_string(s.type_id), s.type_id, s.sprite, motion));
    }
    p.kinds[static_cast<size_t>(s.kind - 1)].placements.push_back(
        MakePlacement(s.type_id, s.x, s.y, s.direction));
  }
  // Every parallax layer is one screen: it does not scroll.
  SetLayerExtents(p);
  return p;
}

WorldMap SelectMap() {
  WorldMap map;
  map.columns = kSelectColumns;
  map.rows = kSelectRows;
  const size_t cells = static_cast<size_t>(kSelectColumns * kSelectRows);
  map.layer1.assign(cells, EmptyMapCell());
  map.layer2.assign(cells, EmptyMapCell());
  for (int32_t c = 0; c < kSelectColumns; ++c) {
    for (int32_t r = 0; r < kSelectRows; ++r) {
      PrjMapCell& cell = map.layer2[static_cast<size_t>(c * kSelectRows + r)];
      cell.tileNumber = SelectTileAt(r, c);
      // The ledge is standing ground, its floor line on the cell's top row; so are the cells
      // under the character slots.
      if (r == kLedgeFirstRow || SlotGroundCell(c, r)) {
        cell.attribute = 1;
        for (int8_t& h : cell.floorHeight) h = 0;
      }
    }
  }
  return map;
}

const std::vector<int32_t>& ChannelExpColumns() {
  static const std::vector<int32_t> columns = {0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
  return columns;
}

std::vector<std::vector<EtbValue>> ChannelExpRows() {
  // Channel 3 of the first server gives a fifth more experience.
  return {{{1, {}},
           {100, {}},
           {100, {}},
           {120, {}},
           {100, {}},
           {0, {}},
           {0, {}},
           {0, {}},
           {0, {}},
           {0, "Channel 3: 20% more experience"}}};
}

std::vector<WorldFile> SelectScreenFiles() {
  std::vector<WorldFile> files;
  auto relative = [](const std::string& project_name) {
    return std::filesystem::path(project_name.substr(1));  // drop the leading "/"
  };
  files.push_back({kSelectProjectFile, ProjectFileBytes(SelectProject())});
  // No lighting or weather on the select screen: all eight values 0.
  files.push_back({kProjectEnvFile, ProjectEnvFileBytes({MakeEnvRecord(kSelectProjectName)})});
  files.push_back({relative(kSelectMapFile), MapDataFileBytes(SelectMap())});
  const Canvas sheet = TileSheet();
  files.push_back({relative(kSelectTileFile), TileDataFileBytes(0, &sheet)});
  files.push_back({relative(kSelectBackgroundFile), ImageRecordBytes(SelectBackground())});

  const std::map<std::string, std::vector<Canvas>> art = {
      {"/Data/OBJ/Login/cloud_big.spr", {Cloud(200, 70, 230)}},
      {"/Data/OBJ/Login/cloud_mid.spr", {Cloud(140, 50, 210)}},
      {"/Data/OBJ/Login/cloud_small.spr", {Cloud(80, 30, 170)}},
      {"/Data/OBJ/Login/mist.spr", {Cloud(420, 40, 90)}},
      {"/Data/OBJ/Login/bird.spr", Bird()},
  };
  for (const auto& [name, frames] : art) {
    // A sprite or motion set carries its project name inside, as the scene compares them.
    const std::string motion = name.substr(0, name.size() - 4) + ".mot";
    files.push_back({relative(name), SpriteFileBytes(name, frames)});
    files.push_back(
        {relative(motion), MotionFileBytes(motion, static_cast<int32_t>(frames.size()), 8)});
  }

  // The job panel's figures, one per job, each a sprite and a motion of the same name. The
  // figure of the job a new character gets shows the world's class, as the description does.
  for (int32_t job = 0; job < static_cast<int32_t>(JobPreviewNames().size()); ++job) {
    const std::string name(JobPreviewNames()[static_cast<size_t>(job)]);
    const std::string shown = JobPreviewLabel(job);
    std::vector<Canvas> frames;
    for (int lift = 0; lift < 2; ++lift) {
      Canvas c = Panel(120, 180, kPanel, kGold, 2);
      c.FillCircle(60, 50 - lift * 3, 22, kHeather);
      c.FillRect(40, 78 - lift * 3, 40, 70, kMoss);
      CentredText(c, 60, 156, shown.substr(0, 10), 2, kMist);
      frames.push_back(std::move(c));
    }
    const std::filesystem::path folder = "Image/Ui/Preview Job";
    files.push_back({folder / (name + ".spr"), SpriteFileBytes(name + ".spr", frames)});
    files.push_back({folder / (name + ".mot"), MotionFileBytes(name + ".mot", 2, 12)});
  }

  // Motion n of both button sets shows sprite frame n: 0 normal, 1 hovered, 2 selected.
  const std::vector<WorldMotion> looks = {
      {"normal", {0}, 10}, {"hovered", {1}, 10}, {"selected", {2}, 10}};
  files.push_back({kTwoMotionSetFile, MotionSetBytes("2btn.mot", looks)});
  files.push_back({kThreeMotionSetFile, MotionSetBytes("3btn.mot", looks)});
  return files;
}

const std::array<const char*, 11>& JobPreviewNames() {
  static const std::array<const char*, 11> names = {
      "Wizard",    "warrior", "assassin",  "barbarian", "ranger",   "spearman",
      "assassin2", "magi",    "jenissary", "mamluk",    "Berserker"};
  return names;
}

std::string JobPreviewLabel(int32_t job) {
  // The jobs as the world names them to a player: the figures' file names are the client's
  // (a numbered assassin, a misspelt janissary), not words to show.
  static const std::array<const char*, 11> labels = {
      "WIZARD",  "WARRIOR", "ASSASSIN",  "BARBARIAN", "RANGER",   "SPEARMAN",
      "STALKER", "MAGUS",   "JANISSARY", "MAMLUK",    "BERSERKER"};
  if (job < 0 || job >= static_cast<int32_t>(labels.size())) return {};
  if (job == GetWorldSettings().new_character_job) return WorldClassLabel();
  return labels[static_cast<size_t>(job)];
}

Canvas EmptySlotPlate() {
  // Drawn centred 48 pixels above the centre of the slot's mark, where the empty slot's grey
  // figure stands (80 pixels tall, feet on the mark): the word's plate sits in the picture's
  // clear top, over the figure's head, so the figure never crosses the word.
  Canvas c(kEmptySlotPlateWidth, kEmptySlotPlateHeight, Canvas::Colour{0, 0, 0, 0});
  c.FillRect(0, 0, kEmptySlotPlateWidth, kEmptySlotWordHeight, kPanel);
  c.Frame(0, 0, kEmptySlotPlateWidth, kEmptySlotWordHeight, 2, kGold);
  CentredText(c, kEmptySlotPlateWidth / 2, 11, "EMPTY", 2, kStone);
  return c;
}

std::string CharacterScreenLabel(const std::string& name) {
  return PlayerLabel(name, LabelFromName(name));
}

std::string CharacterScreenNameLabel(const std::string& name) {
  return LabelFromName(name);
}

const std::vector<std::string>& CharacterScreenPictures() {
  return CharacterPanelNames();
}

}  // namespace vaelmoor::world
