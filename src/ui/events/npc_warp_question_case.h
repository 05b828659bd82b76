#pragma once

#include <cstdint>

#include "gui/npc_scene_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The NPC dialog's warp and dungeon buttons that ask their yes/no question; the yes-replies are
// the warp and dungeon-entry cases. Main thread.
class NpcWarpQuestionCase final : public GuiEventHandler {
 public:
  struct Question {
    uint32_t button;
    int32_t text;
    int32_t kind;
  };
  static constexpr Question kQuestions[] = {
      {37726, 1150091, 37727}, {37729, 1040040, 37730},         {37732, 1100129, 37733},
      {37733, 1064006, 37734}, {37736, 1100066, 37737},         {37739, 1100065, 37740},
      {37742, 1100116, 37743}, {kIETalkButton, 1112004, 37750}, {37752, 1100118, 37753},
      {37755, 1100126, 37756}, {37762, 1100056, 37763},         {37767, 1100056, 37768},
      {37812, 1064028, 37813}, {37815, 1100050, 37816},         {37818, 1064037, 37819},
      {37821, 1100051, 37822}, {37824, 1100135, 37825},         {37836, 1100037, 37837},
      {37839, 1100110, 37840}, {37842, 1100110, 37843},         {37845, 1100020, 37846},
      {37848, 1044039, 37849}, {37859, 1100099, 37861},         {37860, 1100042, 37862},
      {37865, 1100057, 37866}, {37868, 1100033, 37869},         {37871, 1100069, 37872},
      {37874, 1064038, 37875}, {37877, 1100090, 37878},         {37880, 1100120, 37881},
      {37883, 1100054, 37884}, {37896, 1100030, 37897},         {37942, 1100136, 37943},
      {37969, 1100177, 37970}, {37972, 1100178, 37715},         {37975, 1100179, 37976},
      {37978, 1100180, 37979}, {37981, 1100181, 37982},         {37984, 1100182, 37985}};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The NPC dialog's yes/no question: the string-table text, cut to the box's 127 characters
// and shown as is, in a box of `kind`.
void ShowNpcQuestion(int32_t text_id, int32_t kind);

}  // namespace vaelmoor
