#pragma once

// The label over a monster as its draw uses it: the label's text, the width of the box sized by
// the entry name, and whether the kind has a label at all. Worked out again only when the kind,
// the renderer, its current font, the code page, the string table or the dictionary's names
// change, so that a crowd of labels drawn every frame looks up and measures nothing. Main thread.

#include <cstdint>
#include <string>

#include "world/scene_text_stamp.h"

namespace vaelmoor {

class CTextRenderer;
class MonsterDictionaryPort;

class MonsterLabelText {
 public:
  // Brings the label up to date for `kind`, measured by `renderer` as it stands (null: no
  // renderer, the box as for an empty name).
  void Update(CTextRenderer* renderer, MonsterDictionaryPort& names, int32_t kind);

  // False when the kind has no label (nothing is drawn).
  bool Shown() const { return shown_; }
  // At most 63 characters, as the dictionary's buffer holds.
  const std::u16string& Text() const { return text_; }
  // The box's width, from the entry name's width in the font current at the update.
  int32_t BoxWidth() const { return box_; }
  // How often the label was worked out.
  uint32_t Builds() const { return builds_; }

 private:
  bool Matches(const SceneTextStamp& stamp, MonsterDictionaryPort& names, int32_t kind) const;

  bool built_ = false;
  int32_t kind_ = 0;
  SceneTextStamp stamp_;
  uint32_t namesVersion_ = 0;
  bool shown_ = false;
  std::u16string text_;
  int32_t box_ = 0;
  uint32_t builds_ = 0;
};

}  // namespace vaelmoor
