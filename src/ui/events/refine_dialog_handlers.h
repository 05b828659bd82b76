#pragma once

namespace vaelmoor {

class CGUIControl;

// The equipment refine dialog 71687. Main thread.

// OnRefineStart: the equipment refine dialog's start button 71694 and 71698, the yes of the
// question it asks when no catalyst lies in slot 71692. Checks the equipment and the two
// materials, then plays the catalyst or the basic effect; the own state's update sends the
// request when the effect has run. Nothing while an effect plays.
void OnRefineStart(const CGUIControl* control);
// OnRefineOpenButton (71733): from the bag the side strip folds first; the refine dialog opens.
void OnRefineOpenButton(const CGUIControl* control);
// OnNpcRefineButton (49377): the refine dialog opens beside the bag, and the NPC dialog closes.
void OnNpcRefineButton(const CGUIControl* control);
// OnRefineClearButton (71695): the five slots empty, the slot flags clear.
void OnRefineClearButton();

}  // namespace vaelmoor
