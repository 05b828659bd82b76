#pragma once

namespace vaelmoor {

// The mentor pages' tabs and the user information's master button. Main thread.

// 71559: the follower tab asks for the followers (3923) and shows the buttons of the role the
// last follower information gave, then refills the page from that kept record.
void OnMentorFollowerTab();
// 71584: the master window (71585) opens on its follower tab from the kept master information;
// without a master name there the information is asked for again (3933) and notice 1050982 says
// so.
void OnMasterInfoButton();
// 71592: the master window's graduate tab asks for the graduates (3933) and, with a master
// named, lists the kept follower names in place of the follower list.
void OnMasterInfoGraduateTab();

}  // namespace vaelmoor
