#include "world/world_event_art.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace vaelmoor::world {
namespace {

using Colour = Canvas::Colour;

constexpr Colour kBoard{20, 24, 40, 230};
constexpr Colour kBand{28, 34, 52, 255};
constexpr Colour kShade{0, 0, 0, 0};
constexpr int kGtLogoFrames = 12;

// A text label the picture carries where the client draws values beside it.
struct Label {
  int x, y;
  const char* text;
};

Canvas Panel(int w, int h, std::string_view title, std::initializer_list<Label> labels = {}) {
  Canvas c(w, h, kBoard);
  if (!title.empty()) {
    c.FillRect(0, 0, w, std::min(20, h), kBand);
    c.Text(8, 6, title, 1, kGold);
  }
  c.Frame(0, 0, w, h, 1, kGold);
  for (const Label& l : labels) c.Text(l.x, l.y, l.text, 1, kMist);
  return c;
}

Canvas Centred(int w, int h, Colour fill, std::string_view text, int scale, Colour ink) {
  Canvas c(w, h, fill);
  if (fill.a != 0) c.Frame(0, 0, w, h, 1, kGold);
  const int tw = Canvas::TextWidth(text, scale);
  if (tw <= w && 7 * scale <= h) c.Text((w - tw) / 2, (h - 7 * scale) / 2, text, scale, ink);
  return c;
}

// Frame d shows digit d; `extra` adds frames after the ten digits ("+" or ":").
std::vector<Canvas> Digits(int w, int h, Colour ink, std::string_view extra = {}) {
  const int scale = h >= 30 ? 3 : h >= 20 ? 2 : 1;
  std::vector<Canvas> frames;
  for (char d = '0'; d <= '9'; ++d)
    frames.push_back(Centred(w, h, kShade, std::string(1, d), scale, ink));
  for (char e : extra) frames.push_back(Centred(w, h, kShade, std::string(1, e), scale, ink));
  return frames;
}

// An animation: `count` frames of one picture whose band grows, so the frames differ.
std::vector<Canvas> Animation(int count, int w, int h, std::string_view text) {
  std::vector<Canvas> frames;
  for (int f = 0; f < count; ++f) {
    Canvas c = Centred(w, h, kBoard, text, h >= 60 ? 3 : 2, kGold);
    c.FillRect(2, h - 6, (w - 4) * (f + 1) / count, 3, kHeather);
    frames.push_back(std::move(c));
  }
  return frames;
}

std::vector<Canvas> Button(int w, int h, std::string_view label) {
  return {Centred(w, h, kMoss, label, 1, kWhite),
          Centred(w, h, Colour{78, 130, 94, 255}, label, 1, kWhite),
          Centred(w, h, Colour{36, 62, 46, 255}, label, 1, kMist),
          Centred(w, h, Colour{90, 90, 90, 255}, label, 1, kMist)};
}

// The Chaos war board: 0 background, 1 overlay, 3 title, 4 and 5 the two maps' signs, 7 and 8
// the own side's marker for side 0 and side 1 (2 and 6 are not drawn).
std::vector<Canvas> ChaosWarBoard() {
  return {Centred(360, 56, kBoard, "", 1, kGold),
          Centred(300, 26, Colour{40, 44, 64, 200}, "", 1, kGold),
          Canvas(1, 1, kShade),
          Centred(140, 18, kBand, "CHAOS WAR", 1, kGold),
          Centred(100, 18, kShade, "FIELD I", 1, kMist),
          Centred(100, 18, kShade, "FIELD II", 1, kMist),
          Canvas(1, 1, kShade),
          Centred(60, 18, kHeather, "OURS", 1, kWhite),
          Centred(60, 18, kMoss, "OURS", 1, kWhite)};
}

// The gt_ battle's score board: 0 the board, 1 the clock's panel, 2 the mark between the sides,
// 3-12 side A's digits, 13-22 side B's, 23-32 the clock's digits.
std::vector<Canvas> GtScoreBoard() {
  std::vector<Canvas> frames = {Centred(420, 60, kBoard, "", 1, kGold),
                                Centred(54, 24, kBand, "", 1, kGold),
                                Centred(20, 20, kShade, "VS", 1, kGold)};
  // Bright inks: the board draws them over its dark frame, side A's also faint while it pops.
  for (Canvas& c : Digits(20, 26, kGold)) frames.push_back(std::move(c));
  for (Canvas& c : Digits(20, 26, kMist)) frames.push_back(std::move(c));
  for (Canvas& c : Digits(14, 18, kWhite)) frames.push_back(std::move(c));
  return frames;
}

// The FateWar's kill marks under a name: 0 the kill icon, 1-10 the rank pieces (drawn 4 pixels
// apart, so each is a thin bar), 11 the enemy mark.
std::vector<Canvas> FateKillMarks() {
  std::vector<Canvas> frames;
  Canvas icon(14, 14, kShade);
  icon.FillCircle(7, 7, 6, Colour{200, 60, 60, 255});
  icon.Text(5, 4, "X", 1, kWhite);
  frames.push_back(std::move(icon));
  for (int rank = 1; rank <= 10; ++rank) {
    Canvas piece(3, 12, kShade);
    piece.FillRect(0, 0, 3, 12, kGold);
    frames.push_back(std::move(piece));
  }
  Canvas enemy(14, 14, kShade);
  enemy.FillCircle(7, 7, 6, kHeather);
  enemy.Text(5, 4, "!", 1, kWhite);
  frames.push_back(std::move(enemy));
  return frames;
}

// The FateWar's score board on a war map: 0 the board, 1 and 2 the two sides' signs, 3-6 the
// four zones' names, 7 the sign between the sides, 8 the title, 9 the zone name's backdrop.
std::vector<Canvas> FateWarScoreBoard() {
  return {Centred(460, 90, kBoard, "", 1, kGold),
          Centred(110, 22, kHeather, "SIDE I", 1, kWhite),
          Centred(110, 22, kMoss, "SIDE II", 1, kWhite),
          Centred(100, 16, kShade, "ZONE 1", 1, kMist),
          Centred(100, 16, kShade, "ZONE 2", 1, kMist),
          Centred(100, 16, kShade, "ZONE 3", 1, kMist),
          Centred(100, 16, kShade, "ZONE 4", 1, kMist),
          Centred(30, 18, kShade, "VS", 1, kGold),
          Centred(140, 20, kBand, "FATE WAR", 1, kGold),
          Centred(110, 20, kBand, "", 1, kGold)};
}

// Side 0's digits, then side 1's in the other colour.
std::vector<Canvas> SideDigits() {
  std::vector<Canvas> frames = Digits(28, 34, kHeather);
  for (Canvas& c : Digits(28, 34, kMoss)) frames.push_back(std::move(c));
  return frames;
}

// The time panel (frame 0: minutes at 85 and 97, seconds at 152 and 164, y 8) and the ranking
// panel under it (own line at 6, five lines from 30).
std::vector<Canvas> TimeAndRankingBoard() {
  return {Panel(200, 34, "", {{8, 13, "TIME"}, {112, 13, "M"}, {179, 13, "S"}}),
          Panel(240, 128, "")};
}

}  // namespace

const std::vector<std::string>& EventSpriteNames() {
  static const std::vector<std::string> names = {
      // the Chaos war, loaded by the graphics start-up
      "ChaosWar_Icon_Join.spr", "ChaosWar_Icon_Full.spr", "ChaosWar_Logo.spr",
      "ChaosWar_Score_Board.spr", "pvpleague_win.spr", "pvpleague_lose.spr",
      "ChaosWar_Score_Number.spr", "fatewar_timeAndScoreUI.spr", "fatewar_timenumber.spr",
      "fatewar_mygetscore.spr", "Whisper_Punish.spr",
      // the TraGr event, loaded when its object is made
      "img_TraGr_Number1.spr", "img_TraGr_Statusboard.spr", "img_TraGr_GoldStore.spr",
      "TraGr_join_icon.spr", "img_TraGr_Result.spr",
      // the infinity dungeon's heads-up display
      "Number2.spr", "Number3.spr", "Number4.spr", "Number5.spr", "img_InfDun_MainUI_1P.spr",
      "img_InfDun_Stage.spr", "img_InfDun_StageTime.spr", "img_InfDun_RegenCountDown.spr",
      "img_Infinity_Dungeon_Cash_Use.spr", "img_InfinityDungeon_Title_Logo.spr",
      "img_InfinityDungeon_AllClear_Success.spr", "img_InfinityDungeon_AllClear_Fail.spr",
      // the gt_ battle, loaded when its first state arrives
      "gt_icon_full.spr", "gt_icon_join.spr", "gt_icon_progress.spr", "img_gt_number.spr",
      "gt_logo.spr", "pvpleague_score.spr", "pvpleague_start.spr", "img_gt_back.spr",
      "img_gt_title.spr",
      // the FateWar's kill marks and war map board, loaded at the resource preload
      "fate_kill.spr", "Faction_War_Score_Board.spr",
      // the PvP league, loaded when the league first opens
      "pvpleague_enter_icon.spr", "pvpleague_join_icon.spr", "dialog_pvpleague_match.spr",
      "btn_cancel_edge.spr", "pvpleague_team_score.spr", "minigame_start.spr",
      // the keyboard quiz's windows
      "Dialog_KB_Quest.spr", "Btn_KB_Quest_OK.spr", "Dialog_KB_Answer.spr", "Btn_KB_Answer_OK.spr",
      "Dialog_Round_Ranking.spr", "Dialog_Final_Ranking.spr",
      // the link buff panel
      "Dialog_rarodaLink_buff_info.spr"};
  return names;
}

const std::vector<EventMotion>& EventSharedMotions() {
  // The gt_ icon's three pictures share one; its logo plays once, slowly enough to be read.
  static const std::vector<EventMotion> motions = {
      {"ChaosWar_Icon.mot", 4}, {"gt_icon.mot", 4}, {"gt_logo.mot", kGtLogoFrames, 10}};
  return motions;
}

std::optional<std::vector<Canvas>> EventArt(const std::string& name) {
  // The Chaos war.
  if (name == "ChaosWar_Icon_Join.spr") return Animation(4, 48, 48, "JOIN");
  if (name == "ChaosWar_Icon_Full.spr") return Animation(4, 48, 48, "FULL");
  if (name == "ChaosWar_Logo.spr") return Animation(8, 320, 90, "CHAOS WAR");
  if (name == "ChaosWar_Score_Board.spr") return ChaosWarBoard();
  if (name == "pvpleague_win.spr") return Animation(9, 300, 100, "VICTORY");
  if (name == "pvpleague_lose.spr") return Animation(9, 300, 100, "DEFEAT");
  if (name == "ChaosWar_Score_Number.spr") return SideDigits();
  if (name == "fatewar_timeAndScoreUI.spr") return TimeAndRankingBoard();
  if (name == "fatewar_timenumber.spr") return Digits(12, 16, kWhite);
  if (name == "fatewar_mygetscore.spr") return Digits(20, 24, kGold, "+");
  if (name == "Whisper_Punish.spr") return Animation(4, 32, 32, "!");
  if (name == "fate_kill.spr") return FateKillMarks();
  if (name == "Faction_War_Score_Board.spr") return FateWarScoreBoard();
  // The gt_ battle: the icon left of the minimap, the logo, the countdown's digits over its
  // backdrop (0 the countdown's, 1 the no-opponent band, 2 and 3 the two sides' panels) and
  // titles (0 the match-up, 1 its "VS", 2 no opponent, 3 the countdown).
  if (name == "gt_icon_join.spr") return Animation(4, 56, 48, "JOIN");
  if (name == "gt_icon_progress.spr") return Animation(4, 56, 48, "GT");
  if (name == "gt_icon_full.spr") return Animation(4, 56, 48, "FULL");
  if (name == "gt_logo.spr") return Animation(kGtLogoFrames, 260, 60, "GT BATTLE");
  if (name == "img_gt_number.spr") return Digits(40, 52, kGold);
  if (name == "pvpleague_score.spr") return GtScoreBoard();
  if (name == "pvpleague_start.spr") return Animation(16, 240, 80, "START");
  if (name == "img_gt_back.spr")
    return std::vector<Canvas>{
        Centred(320, 130, kBoard, "", 1, kGold), Centred(320, 30, kBand, "", 1, kGold),
        Centred(200, 80, kBoard, "", 1, kGold), Centred(200, 80, kBoard, "", 1, kGold)};
  if (name == "img_gt_title.spr")
    return std::vector<Canvas>{Centred(200, 22, kBand, "MATCH UP", 1, kGold),
                               Centred(40, 22, kShade, "VS", 2, kGold),
                               Centred(200, 22, kBand, "NO OPPONENT", 1, kGold),
                               Centred(200, 22, kBand, "GET READY", 1, kGold)};
  // The PvP league: its entry icon left of the minimap, the waiting window (frame 1 its picture
  // at (6, 6), the texts at x 170) with its cancel button at (290, 140), and the score board at
  // the left edge (0 and 1 the two teams' boards, 2 an entry's gauge, 230 x 6).
  if (name == "pvpleague_enter_icon.spr") return Animation(4, 56, 48, "PVP");
  if (name == "pvpleague_join_icon.spr") return Animation(4, 56, 48, "JOIN");
  if (name == "dialog_pvpleague_match.spr")
    return std::vector<Canvas>{Panel(340, 170, "LEAGUE MATCH"),
                               Centred(150, 110, kBand, "PVP", 3, kGold)};
  if (name == "btn_cancel_edge.spr") return Button(44, 20, "CANCEL");
  if (name == "pvpleague_team_score.spr")
    return std::vector<Canvas>{Panel(300, 132, ""), Panel(300, 132, ""), Canvas(230, 6, kHeather)};
  if (name == "minigame_start.spr") return Animation(8, 240, 80, "START");
  // TraGr: digits with the colon at 10; the board's timer at 150 and counter at 158, y 5 and 38.
  if (name == "img_TraGr_Number1.spr") return Digits(16, 20, kWhite, ":");
  if (name == "img_TraGr_Statusboard.spr")
    return std::vector<Canvas>{Panel(250, 64, "", {{8, 12, "TIME"}, {8, 45, "COUNT"}})};
  if (name == "img_TraGr_GoldStore.spr")
    return std::vector<Canvas>{Panel(240, 110, "GOLD STORE", {{140, 87, "GOLD"}})};
  if (name == "TraGr_join_icon.spr") {
    std::vector<Canvas> frames;
    for (int f = 0; f < 4; ++f) {
      Canvas c(66, 66, kShade);
      c.FillCircle(33, 33, 32, f % 2 == 0 ? kHeather : kMoss);
      c.Text(3, 26, "TRAGR", 2, kWhite);
      frames.push_back(std::move(c));
    }
    return frames;
  }
  if (name == "img_TraGr_Result.spr") return std::vector<Canvas>{Panel(320, 200, "RESULT")};
  // The infinity dungeon: the main panel's stage digits at 75 to 120 (y 10) and its time at
  // 190, 58; the stage-time panel's digits as on the time panel.
  if (name == "Number2.spr") return Digits(20, 26, kGold);
  if (name == "Number3.spr") return Digits(40, 52, kGold);
  if (name == "Number4.spr") return Digits(12, 16, kWhite);
  if (name == "Number5.spr") return Digits(60, 80, kWhite);
  if (name == "img_InfDun_MainUI_1P.spr")
    return std::vector<Canvas>{Panel(300, 80, "", {{10, 18, "STAGE"}, {150, 61, "TIME"}})};
  if (name == "img_InfDun_Stage.spr")
    return std::vector<Canvas>{Centred(120, 52, kShade, "STAGE", 3, kGold)};
  if (name == "img_InfDun_StageTime.spr")
    return std::vector<Canvas>{
        Panel(200, 34, "", {{8, 13, "STAGE"}, {112, 13, "M"}, {179, 13, "S"}})};
  if (name == "img_InfDun_RegenCountDown.spr")
    return std::vector<Canvas>{Centred(240, 40, kBoard, "REVIVAL IN", 2, kGold)};
  if (name == "img_Infinity_Dungeon_Cash_Use.spr")
    return std::vector<Canvas>{Centred(80, 20, kHeather, "CASH USED", 1, kWhite)};
  if (name == "img_InfinityDungeon_Title_Logo.spr")
    return Animation(6, 380, 90, "INFINITY DUNGEON");
  if (name == "img_InfinityDungeon_AllClear_Success.spr") return Animation(6, 380, 90, "ALL CLEAR");
  if (name == "img_InfinityDungeon_AllClear_Fail.spr") return Animation(6, 380, 90, "FAILED");
  // The keyboard quiz: the question box at (34, 55), the answer box at (34, 225), the question
  // number at (71, 56) and the seconds at (317, 169), the rankings' lines from (23, 50).
  if (name == "Dialog_KB_Quest.spr")
    return std::vector<Canvas>{Panel(420, 230, "KEYBOARD QUIZ QUESTION")};
  if (name == "Dialog_KB_Answer.spr")
    return std::vector<Canvas>{Panel(420, 400, "KEYBOARD QUIZ",
                                     {{30, 59, "NO."}, {350, 172, "SEC"}, {30, 212, "ANSWER"}})};
  if (name == "Btn_KB_Quest_OK.spr" || name == "Btn_KB_Answer_OK.spr") return Button(60, 22, "OK");
  if (name == "Dialog_Round_Ranking.spr")
    return std::vector<Canvas>{Panel(260, 220, "ROUND RANKING")};
  if (name == "Dialog_Final_Ranking.spr")
    return std::vector<Canvas>{Panel(260, 360, "FINAL RANKING")};
  // The link buff panel: drawn 35 left of and 60 above its four rates, 56 pixels apart.
  if (name == "Dialog_rarodaLink_buff_info.spr")
    return std::vector<Canvas>{Panel(
        270, 80, "LINK BUFF", {{29, 44, "I"}, {85, 44, "II"}, {138, 44, "III"}, {194, 44, "IV"}})};
  return std::nullopt;
}

}  // namespace vaelmoor::world
