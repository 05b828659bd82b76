#pragma once

namespace vaelmoor {

// kFactionWarJoinButton, the join window's join button: refused while the recruitment board waits
// on the messenger (1050933); nothing while its own question 70606 shows; a white notice 1063015 in
// the states before and after the war; unless the war runs (state 1) on channel 6 outside the
// boss raid's stages with a faction, the box 1063014 naming the war's shown value. Otherwise
// message 1008 with the field of the faction's side and the own level's bracket (0 and 0 when
// none fits). Main thread.
void OnFateWarJoinButton();
// kFactionWarJoinChannelButton, its channel button: refused on an instance map (1064024) and while
// the recruitment board waits (1050933); otherwise channel 6 is the target (the minimap's channel
// list on row 5) and the stage leaves for the re-login into it.
void OnFateWarChannelButton();
// 28009, the channel change question's OK: the gt_ event lets its sprites go first; refused
// while the recruitment board waits (1050933); otherwise the stage leaves for the re-login into
// the channel the question named, telling the field server (1027), the minimap's channel list
// marks that channel and character selection's request time starts now.
void OnChannelChangeConfirm();

}  // namespace vaelmoor
