#pragma once

namespace vaelmoor {

// 70640, the join window's join button: refused while the recruitment board waits on the
// messenger (1050933); nothing while its own question 70606 shows; a white notice 1063015 in
// the states before and after the war; unless the war runs (state 1) on channel 6 outside the
// boss raid's stages with a faction, the box 1063014 naming the war's shown value. Otherwise
// message 1008 with the field of the faction's side and the own level's bracket (0 and 0 when
// none fits). Main thread.
void OnFateWarJoinButton();

}  // namespace vaelmoor
