#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;
class CItemTooltip;

// The hover tooltips that build a whole box of their own (several lines, gauges or a highlight)
// for one control or one family of controls. Main thread, inside the stage draw.
class CompositeHoverTooltips {
 public:
  // True when the id belongs to one of the families; the family's box (if its state allows one)
  // is drawn on the record.
  static bool Draw(CItemTooltip& record, const CGUIControl& control);

  // The families, each for its listed ids.
  static void DrawOneLineBox(CItemTooltip& record, int32_t textId);
  static void DrawHighlightStrip(CItemTooltip& record, uint32_t hoverId);
  static void DrawTitleAndTextBox(CItemTooltip& record);
  static void DrawItemDescriptionBox(CItemTooltip& record, uint32_t hoverId);
  // 18401 the own pet, 19201 the second pet: the pet's name over its label.
  static void DrawPetNameBox(CItemTooltip& record, uint32_t hoverId);
  // 10045: the four attack ranges, the first two with the weapon, the last two with the
  // second weapon slot.
  static void DrawStatsBox(CItemTooltip& record);
  // 71468-71474, the seven visible rows of the letter window's search results: who the row
  // names, its level, job, map and counts.
  static void DrawSearchRowBox(CItemTooltip& record, const CGUIControl& control);
  // 12112-12118, the RarOda buttons of the skill window's rows: the row skill's state, its
  // required level and its progress gauge.
  static void DrawSkillRowBox(CItemTooltip& record, const CGUIControl& control);
};

// The one-line text of ids 12005-12011 and 70704-70707, 70787-70790; 0 for other ids.
int32_t CompositeOneLineText(uint32_t hoverId);

}  // namespace vaelmoor
