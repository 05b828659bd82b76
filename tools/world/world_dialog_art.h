#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "world/world_canvas.h"

namespace vaelmoor::world {

// The in-game dialogs' pictures: the HUD bars, quick slots, menu bar and submenus, the
// information window, the inventory, skill, key configuration and system windows, with sizes
// that fit the controls the client places on them.
const std::vector<std::string>& DialogSpriteNames();
std::optional<std::vector<Canvas>> DialogArt(const std::string& name);
// The rows below the experience bar's frame: its place puts them below the screen's edge.
constexpr int kExpBarClearRows = 2;
// The daily missions' banner ("img_Dailymission_NoticeBackGround.spr"): its six bounce frames,
// the widest last, and the mark before each mission ("img_Dailymission_NoticeString.spr" frame
// 1), small enough for the seven pixels the client leaves before each mission's text.
constexpr int kMissionNoticeFrames = 6;
constexpr int kMissionNoticeWidth = 540;
constexpr int kMissionNoticeHeight = 112;
constexpr int kMissionMarkSide = 6;
constexpr int kMissionMarkHeight = 13;
inline constexpr Canvas::Colour kMissionNoticeParchment{236, 226, 196, 255};
// The skill-icon sprite ("./Image/Icon/Icon_Skill.spr"): one small icon per frame that the
// client's skill icon table indexes (0 to 539).
std::vector<Canvas> SkillIconFrames();
// The key captions ("spr_ShortCutPrint.spr"): frame n shows the key of key index n, small
// enough for the corner of a quick slot or a menu entry that the client draws it into.
std::vector<Canvas> KeyCaptionFrames();
// The key window's action icons ("spr_KeyConfigAction.spr") show what each of the input
// layer's actions does, in one or two short lines; an action the client gives no key has none.
constexpr int kKeyActions = 67;
using KeyActionCaption = std::pair<std::string, std::string>;
KeyActionCaption KeyActionCaptionOf(int action);

}  // namespace vaelmoor::world
