#pragma once

#include <cstdint>
#include <string>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The NPC dialog's service buttons that ask about an item or the money and their yes-replies
// (the key and the room item, both used from pocket 4), the header-only requests and the small
// inline buttons: notices, questions and the gift mantle's empty handlers; the soul box status,
// its giving question and the giving; the jewel exchange's opening. Main thread.
class NpcServiceCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {49013, 49014, 49053, 49057, 49021, 49045, 49047,
                                      49059, 49097, 49098, 49102, 49103, 49127, 49128,
                                      49140, 49154, 49155, 49156, 49157, 49180, 49182,
                                      49183, 49145, 49040, 49065, 49066, 49067};
  bool OnGuiEvent(GuiEvent& event) override;
};

// 49013 / 49014: the NPC's talk on job change or on the skills it teaches goes to the NPC
// script ("saychjob" / "saycanleanskill" with the button's NPC id), on an emptied page.
void OnNpcJobChangeButton(GuiEvent& event);
void OnNpcLearnSkillButton(GuiEvent& event);

// The partner's fixed event page on the partner's site (a setting).
std::string PartnerEventPageAddress();
// The partner event button: shows the web page's frame dialog and opens the page in the stage's
// web window of the framed size, centred on the screen.
void OnNpcEventPage();

}  // namespace vaelmoor
