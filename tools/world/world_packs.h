#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/world_canvas.h"
#include "world/world_select_screen.h"

namespace vaelmoor::world {

// What the resource-loading chapter reads beyond the interface sprites: the sprite and motion
// packs of its effect groups (a few small records each, the floating numbers' digits among
// them), the files it reads by path and the motion packs beside the item icons; also the three
// effect packs of the system dialogs' set-up.
std::vector<WorldFile> LoadingChapterFiles();
// The last record of the floating numbers' pack: kind 10's digit 9 (10 x 10 - 7 + 9).
inline constexpr uint32_t kLastNumberRecord = 102;

// The avatar packs the data start-up reads: one small part each, its id in the part's range
// (the weapon pack holds the world's two weapons, the worn one drawn over the body's frames
// with the strike events); the mantle's motions in the pack layout.
std::vector<WorldFile> AvatarPackFiles();

// A character's body: a figure per frame, its arms swinging, in the body colour; a see-through
// colour gives a ghost of that colour alone.
std::vector<Canvas> CharacterFigure(Canvas::Colour body);
// The picture of a blow's sweep (the strikes of the characters and the beetle's swipe),
// `width` x `height`: a thick arc over the figure, thinning to its two ends, on a clear ground,
// so that it reads as a swing and hides little behind it.
Canvas SweepArc(int width, int height, Canvas::Colour colour);
// The body colours of the male and the female base character.
inline constexpr Canvas::Colour kMaleBodyColour{60, 90, 170, 255};
inline constexpr Canvas::Colour kFemaleBodyColour{170, 60, 110, 255};
// The empty character slot's skin: a faint figure over the slot's picture.
inline constexpr Canvas::Colour kEmptySlotBodyColour{150, 156, 176, 96};
// The shades of the creation's looks by their index in a kind; the bag's coats (the dress2
// looks) wear the first three, on their icons and on the figure.
inline constexpr Canvas::Colour kCreationLookShades[] = {
    {200, 60, 50, 255},   {60, 110, 210, 255}, {230, 190, 60, 255}, {70, 170, 90, 255},
    {150, 80, 190, 255},  {230, 130, 40, 255}, {40, 170, 180, 255}, {120, 80, 40, 255},
    {220, 220, 230, 255}, {30, 30, 40, 255},   {200, 90, 150, 255}};
// The shade a creation look (a costume, hair or eyes the creation offers) is drawn in on the
// figure; nothing for any other id, the weapons' among them.
std::optional<Canvas::Colour> CreationLookShade(uint32_t item_id);
// The frames of the creation look `item_id` as its avatar part holds them, one per body frame;
// none for an id the creation does not offer.
std::vector<Canvas> CreationLookArt(uint32_t item_id);
// The costumes the creation offers (the job table's, for both genders), as item ids: each is
// an item of the world's tables too, so that a created character's bag can wear it.
const std::vector<uint32_t>& CreationCostumeIds();
// The item name of a creation costume: its shade's word and the cut, a tunic for a man's, a
// gown for a woman's; empty for any other id.
std::u16string CreationCostumeName(uint32_t item_id);
// The motions a picture must tell apart: each shows a figure frame of its own after the four
// plain ones, marked across the chest in a colour no other art of the sample world uses.
struct MarkedMotion {
  int32_t motion;
  int16_t frame;
  Canvas::Colour colour;
};
inline constexpr Canvas::Colour kWindUpMarkColour{240, 240, 40, 255};
inline constexpr Canvas::Colour kSkillMotionMarkColour{40, 230, 230, 255};
inline constexpr Canvas::Colour kKnockBackMarkColour{230, 40, 40, 255};
inline constexpr Canvas::Colour kSpellMarkColour{20, 240, 120, 255};
inline constexpr MarkedMotion kMarkedMotions[4] = {{10, 4, kWindUpMarkColour},
                                                   {11, 5, kSkillMotionMarkColour},
                                                   {15, 6, kKnockBackMarkColour},
                                                   {17, 7, kSpellMarkColour}};
// The marked frames of a motion keep its frame count and delay, but the spell's, which plays
// long enough (three frames) to be seen past its launch.
inline constexpr int32_t kSpellFrames = 3;
// The 32 motions of a character's body over the figure frames, the feet at the object's
// position: 0 stands, 1 walks, 2 runs, 3 to 8 are the jump, fall and landing poses, 10 to 13
// the attack's wind-up, release, follow-through and strike over three frames each; the marked
// motions show their marked frame. With
// `strike_events` (the weapon's set, which follows the body frame for frame) the middle frame
// of each of 11, 12 and 13 carries its basic attack effect. With `launch_event` (the body's
// set) the spell motion carries the launch event. `pass` is the draw pass of every frame (a
// worn look's step in the figure's drawing).
std::vector<uint8_t> CharacterMotionBytes(const std::string& name, bool strike_events = false,
                                          bool launch_event = false, int16_t pass = 0);
// The attack motions whose middle frame carries an effect in the weapon's set, and the effect
// each one carries (in the attack effect pack, with a box that reaches a step ahead).
inline constexpr int32_t kStrikeMotions[3] = {11, 12, 13};
inline constexpr int32_t kStrikeEffects[3] = {1061, 1062, 1063};
inline constexpr int32_t kStrikeEventFrame = 1;
// The launch event on the body's spell motion, which the echo of the character's skill (the
// two-roll strike, reported as a spell) plays: the skill throws its effect A (1201, in the
// attack effect pack) from the hand.
inline constexpr int32_t kLaunchMotion = 17;
inline constexpr int32_t kLaunchFrame = 0;
inline constexpr int16_t kLaunchEvent = 1201;
inline constexpr int32_t kLaunchEffect = 1201;
// The launch effect's picture: a ball in a colour of its own, and the strike effects' outline.
inline constexpr Canvas::Colour kLaunchEffectColour{250, 80, 210, 255};
inline constexpr int kLaunchEffectSize = 24;
inline constexpr Canvas::Colour kStrikeEffectColour{255, 160, 0, 255};
// The aura effect of the aura skill (in the normal effect pack): a ring about the figure.
inline constexpr Canvas::Colour kAuraEffectColour{130, 100, 255, 255};
inline constexpr int kAuraEffectSize = 96;
// The hit sparks (2001 in the normal effect pack, 2002 in the second one) that flash where a
// blow lands: a star of the spark's colour on a clear ground, no letters.
inline constexpr Canvas::Colour kHitSparkColour{255, 244, 200, 255};
inline constexpr int kHitSparkSize = 32;
Canvas HitSpark();
// The strike effects' box: centred on the character, it meets a monster a step (64 pixels)
// ahead.
inline constexpr int kStrikeWidth = 192;
inline constexpr int kStrikeHeight = 80;
// How many updates (40 a second) the strike's one frame stands.
inline constexpr int16_t kStrikeShowUpdates = 16;

// The emoticon packs, which sit in the interface folder the resource-path table names.
const std::vector<std::string>& EmoticonPackNames();

}  // namespace vaelmoor::world
