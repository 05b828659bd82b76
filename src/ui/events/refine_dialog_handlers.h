#pragma once

namespace vaelmoor {

class CGUIControl;

// OnRefineStart: the equipment refine dialog's start button 71694 and 71698, the yes of the
// question it asks when no catalyst lies in slot 71692. Checks the equipment and the two
// materials, then plays the catalyst or the basic effect; the own state's update sends the
// request when the effect has run. Nothing while an effect plays. Main thread.
void OnRefineStart(const CGUIControl* control);

}  // namespace vaelmoor
