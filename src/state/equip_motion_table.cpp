/*
 * Turns an equipment item id and a job number into a motion code, or 0 when the pair has none. A
 * sorted table of id runs gives a base code and a kind; the job number is reduced to one of three
 * groups, and the kind says how each group's code derives from the base. A caller asking for the
 * shop table first passes a short list of per-item exceptions, and ids not settled there go on to
 * the common rule. The code keeps no state, so calls may come in any order.
 */
#include "state/equip_motion_table.h"

#include <algorithm>
#include <iterator>

namespace vaelmoor {
namespace {

// Says how a row's base code c becomes the code of each job group. The kind belongs to the row, so
// ids that need different rules cannot share one, even when their codes would continue the same
// run.
enum class MotionRowKind : uint8_t {
  // The pair c, c + 1 is used up by one id, which is why a run climbs in twos: 7410061 gives 10016
  // and 10017, and 7410062 starts at 10018.
  kP,           // group A c, groups B and C c + 1
  // Unlike kP, group C gets 0 here: 7410011 gives 1171 to group A, 1172 to group B and 0 to group
  // C.
  kQ,           // group A c, group B c + 1, group C none
  // The rows of this kind hold 1160 to 1162, so group A lands on 1163 to 1165 and the two ranges
  // do not meet. 7410003 gives 1163 to group A and 1160 to the others.
  kR3,          // group A c + 3, groups B and C c
  // Both results are constants, so the codes in such a row are not used and stand as 0 in the
  // table.
  kR1,          // group A 1167, groups B and C 1166
  // Groups A and C get 0: 7410002 gives 1168 to group B alone.
  kGroupBOnly,  // group B c
  // Groups B and C get 0: 7410009 gives 1169 to group A alone.
  kGroupAOnly,  // group A c
};

// A run of ids; inside it the code rises by 2 per id unless the run has one code.
struct MotionRow {
  // Lowest id of the run and the key the lookup searches by.
  int32_t first;
  // Highest id of the run, itself included; equal to `first` for a single item. The lookup needs
  // it to tell an id inside the run from one in the gap behind it.
  int32_t last;
  // The base code c of `first`, before the kind adds its offset for the job group.
  int32_t firstCode;
  // Only compared with firstCode: equal means one code for the whole run, different means steps of
  // 2. It does not cap the result, so it has to be kept equal to firstCode + 2 * (last - first) by
  // hand in a stepped row, as in 7410054 to 7410059, where 10004 + 2 * 5 = 10014.
  int32_t lastCode;
  // Chooses the branch of the final switch in EquipMotionCodeOf.
  MotionRowKind kind;
};

// Rows must stay in ascending order of `first` and must not overlap, because the lookup is a
// binary search that examines a single row. Gaps are allowed and mean code 0, such as 7410004 or
// the stretch between 7410274 and 7418021. Several ids may share a code: 7410068 starts again at
// 10026, which 7410066 also has. Two adjoining runs can be merged only if the codes continue:
// 7410036 to 7410037 and 7410038 to 7410039 both start at 1183, and as one run 7410038 would get
// 1187 instead.
constexpr MotionRow kMotionRows[] = {{7410001, 7410001, 0, 0, MotionRowKind::kR1},
                                     {7410002, 7410002, 1168, 1168, MotionRowKind::kGroupBOnly},
                                     {7410003, 7410003, 1160, 1160, MotionRowKind::kR3},
                                     {7410005, 7410006, 1161, 1161, MotionRowKind::kR3},
                                     {7410007, 7410007, 1162, 1162, MotionRowKind::kR3},
                                     {7410008, 7410008, 1161, 1161, MotionRowKind::kR3},
                                     {7410009, 7410009, 1169, 1169, MotionRowKind::kGroupAOnly},
                                     {7410010, 7410010, 1170, 1170, MotionRowKind::kGroupBOnly},
                                     {7410011, 7410014, 1171, 1171, MotionRowKind::kQ},
                                     {7410015, 7410016, 1173, 1173, MotionRowKind::kQ},
                                     {7410023, 7410025, 1175, 1179, MotionRowKind::kQ},
                                     {7410036, 7410037, 1183, 1185, MotionRowKind::kQ},
                                     {7410038, 7410039, 1183, 1185, MotionRowKind::kQ},
                                     {7410040, 7410040, 1181, 1181, MotionRowKind::kQ},
                                     {7410041, 7410046, 1187, 1197, MotionRowKind::kQ},
                                     {7410047, 7410047, 1175, 1175, MotionRowKind::kQ},
                                     {7410048, 7410048, 10000, 10000, MotionRowKind::kQ},
                                     {7410049, 7410049, 1193, 1193, MotionRowKind::kQ},
                                     {7410050, 7410050, 1199, 1199, MotionRowKind::kQ},
                                     {7410051, 7410051, 1161, 1161, MotionRowKind::kR3},
                                     {7410052, 7410053, 10002, 10002, MotionRowKind::kQ},
                                     {7410054, 7410059, 10004, 10014, MotionRowKind::kQ},
                                     {7410060, 7410060, 1161, 1161, MotionRowKind::kR3},
                                     {7410061, 7410067, 10016, 10028, MotionRowKind::kP},
                                     {7410068, 7410070, 10026, 10030, MotionRowKind::kP},
                                     {7410071, 7410071, 10036, 10036, MotionRowKind::kP},
                                     {7410072, 7410073, 10032, 10034, MotionRowKind::kP},
                                     {7410074, 7410081, 10038, 10052, MotionRowKind::kP},
                                     {7410082, 7410082, 10056, 10056, MotionRowKind::kP},
                                     {7410083, 7410083, 10024, 10024, MotionRowKind::kP},
                                     {7410084, 7410084, 10034, 10034, MotionRowKind::kP},
                                     {7410085, 7410085, 10058, 10058, MotionRowKind::kP},
                                     {7410086, 7410086, 1161, 1161, MotionRowKind::kR3},
                                     {7410087, 7410088, 10060, 10062, MotionRowKind::kP},
                                     {7410089, 7410089, 10062, 10062, MotionRowKind::kP},
                                     {7410090, 7410090, 1193, 1193, MotionRowKind::kQ},
                                     {7410091, 7410095, 10064, 10072, MotionRowKind::kP},
                                     {7410098, 7410099, 10076, 10076, MotionRowKind::kP},
                                     {7410100, 7410110, 10078, 10098, MotionRowKind::kP},
                                     {7410111, 7410111, 10120, 10120, MotionRowKind::kP},
                                     {7410112, 7410112, 10118, 10118, MotionRowKind::kP},
                                     {7410113, 7410113, 10154, 10154, MotionRowKind::kP},
                                     {7410114, 7410114, 10190, 10190, MotionRowKind::kP},
                                     {7410115, 7410115, 10224, 10224, MotionRowKind::kP},
                                     {7410116, 7410116, 10250, 10250, MotionRowKind::kP},
                                     {7410117, 7410118, 10280, 10280, MotionRowKind::kP},
                                     {7410119, 7410119, 10314, 10314, MotionRowKind::kP},
                                     {7410120, 7410120, 10348, 10348, MotionRowKind::kP},
                                     {7410121, 7410122, 10100, 10102, MotionRowKind::kP},
                                     {7410123, 7410128, 10106, 10116, MotionRowKind::kP},
                                     {7410129, 7410132, 10122, 10128, MotionRowKind::kP},
                                     {7410133, 7410133, 1161, 1161, MotionRowKind::kR3},
                                     {7410134, 7410137, 10130, 10136, MotionRowKind::kP},
                                     {7410138, 7410138, 1177, 1177, MotionRowKind::kQ},
                                     {7410139, 7410139, 1197, 1197, MotionRowKind::kQ},
                                     {7410140, 7410140, 1181, 1181, MotionRowKind::kQ},
                                     {7410141, 7410148, 10138, 10152, MotionRowKind::kP},
                                     {7410149, 7410158, 10156, 10174, MotionRowKind::kP},
                                     {7410159, 7410159, 10206, 10206, MotionRowKind::kP},
                                     {7410160, 7410160, 10288, 10288, MotionRowKind::kP},
                                     {7410163, 7410163, 10234, 10234, MotionRowKind::kP},
                                     {7410164, 7410164, 10264, 10264, MotionRowKind::kP},
                                     {7410168, 7410168, 10328, 10328, MotionRowKind::kP},
                                     {7410173, 7410173, 10176, 10176, MotionRowKind::kP},
                                     {7410174, 7410178, 10180, 10188, MotionRowKind::kP},
                                     {7410179, 7410180, 10192, 10194, MotionRowKind::kP},
                                     {7410181, 7410182, 10198, 10200, MotionRowKind::kP},
                                     {7410183, 7410184, 10200, 10200, MotionRowKind::kP},
                                     {7410185, 7410186, 10202, 10204, MotionRowKind::kP},
                                     {7410187, 7410188, 10208, 10210, MotionRowKind::kP},
                                     {7410189, 7410189, 10214, 10214, MotionRowKind::kP},
                                     {7410190, 7410190, 10052, 10052, MotionRowKind::kP},
                                     {7410203, 7410204, 10216, 10216, MotionRowKind::kP},
                                     {7410205, 7410207, 10218, 10222, MotionRowKind::kP},
                                     {7410208, 7410209, 10226, 10228, MotionRowKind::kP},
                                     {7410210, 7410212, 10228, 10228, MotionRowKind::kP},
                                     {7410213, 7410214, 10230, 10232, MotionRowKind::kP},
                                     {7410215, 7410215, 10236, 10236, MotionRowKind::kP},
                                     {7410216, 7410216, 10084, 10084, MotionRowKind::kP},
                                     {7410217, 7410222, 10238, 10248, MotionRowKind::kP},
                                     {7410223, 7410223, 10084, 10084, MotionRowKind::kP},
                                     {7410224, 7410225, 10252, 10254, MotionRowKind::kP},
                                     {7410226, 7410227, 10254, 10254, MotionRowKind::kP},
                                     {7410228, 7410231, 10256, 10262, MotionRowKind::kP},
                                     {7410232, 7410233, 10266, 10268, MotionRowKind::kP},
                                     {7410234, 7410235, 10266, 10266, MotionRowKind::kP},
                                     {7410236, 7410239, 10272, 10278, MotionRowKind::kP},
                                     {7410240, 7410240, 10080, 10080, MotionRowKind::kP},
                                     {7410241, 7410241, 10084, 10084, MotionRowKind::kP},
                                     {7410242, 7410244, 10282, 10286, MotionRowKind::kP},
                                     {7410245, 7410250, 10290, 10300, MotionRowKind::kP},
                                     {7410251, 7410255, 10304, 10312, MotionRowKind::kP},
                                     {7410256, 7410258, 10316, 10320, MotionRowKind::kP},
                                     {7410259, 7410261, 10320, 10320, MotionRowKind::kP},
                                     {7410262, 7410264, 10322, 10326, MotionRowKind::kP},
                                     {7410265, 7410266, 10330, 10332, MotionRowKind::kP},
                                     {7410267, 7410268, 10336, 10338, MotionRowKind::kP},
                                     {7410270, 7410272, 10342, 10346, MotionRowKind::kP},
                                     {7410273, 7410274, 10350, 10352, MotionRowKind::kP},
                                     {7418021, 7418022, 1181, 1181, MotionRowKind::kQ},
                                     {7418023, 7418023, 1197, 1197, MotionRowKind::kQ},
                                     {7418024, 7418024, 10054, 10054, MotionRowKind::kP},
                                     {7418025, 7418025, 10040, 10040, MotionRowKind::kP},
                                     {7418026, 7418026, 0, 0, MotionRowKind::kR1},
                                     {7418027, 7418027, 10074, 10074, MotionRowKind::kP},
                                     {7418028, 7418028, 10040, 10040, MotionRowKind::kP},
                                     {7418029, 7418029, 10104, 10104, MotionRowKind::kP},
                                     {7418030, 7418030, 10014, 10014, MotionRowKind::kQ},
                                     {7418031, 7418031, 10178, 10178, MotionRowKind::kP},
                                     {7418032, 7418032, 10196, 10196, MotionRowKind::kP},
                                     {7418033, 7418033, 10212, 10212, MotionRowKind::kP},
                                     {7418034, 7418034, 1161, 1161, MotionRowKind::kR3},
                                     {7418035, 7418035, 10270, 10270, MotionRowKind::kP},
                                     {7418036, 7418036, 10302, 10302, MotionRowKind::kP},
                                     {7418037, 7418037, 10334, 10334, MotionRowKind::kP},
                                     {7419001, 7419001, 1171, 1171, MotionRowKind::kQ},
                                     {7419005, 7419005, 1169, 1169, MotionRowKind::kGroupAOnly},
                                     {7419006, 7419006, 1179, 1179, MotionRowKind::kQ},
                                     {7419017, 7419019, 1181, 1185, MotionRowKind::kQ},
                                     {7419020, 7419020, 0, 0, MotionRowKind::kR1},
                                     {7419024, 7419025, 1193, 1195, MotionRowKind::kQ},
                                     {7419026, 7419026, 1187, 1187, MotionRowKind::kQ},
                                     {7419027, 7419027, 1179, 1179, MotionRowKind::kQ},
                                     {7419029, 7419029, 1173, 1173, MotionRowKind::kQ},
                                     {7419030, 7419030, 1169, 1169, MotionRowKind::kGroupAOnly},
                                     {7419031, 7419031, 1191, 1191, MotionRowKind::kQ},
                                     {7419032, 7419032, 1197, 1197, MotionRowKind::kQ},
                                     {7419033, 7419033, 1175, 1175, MotionRowKind::kQ},
                                     {7419034, 7419034, 10000, 10000, MotionRowKind::kQ},
                                     {7419035, 7419035, 1199, 1199, MotionRowKind::kQ},
                                     {7419036, 7419036, 1161, 1161, MotionRowKind::kR3},
                                     {7419037, 7419037, 1179, 1179, MotionRowKind::kQ},
                                     {7419038, 7419040, 10004, 10008, MotionRowKind::kQ},
                                     {7419041, 7419041, 1187, 1187, MotionRowKind::kQ},
                                     {7419042, 7419042, 10010, 10010, MotionRowKind::kQ},
                                     {7419043, 7419043, 1181, 1181, MotionRowKind::kQ},
                                     {7419044, 7419044, 1171, 1171, MotionRowKind::kQ},
                                     {7419045, 7419046, 10012, 10014, MotionRowKind::kQ},
                                     {7419047, 7419047, 1161, 1161, MotionRowKind::kR3},
                                     {7419048, 7419057, 10016, 10034, MotionRowKind::kP},
                                     {7419058, 7419065, 10038, 10052, MotionRowKind::kP},
                                     {7419066, 7419066, 10052, 10052, MotionRowKind::kP},
                                     {7419067, 7419067, 10056, 10056, MotionRowKind::kP},
                                     {7419068, 7419068, 1191, 1191, MotionRowKind::kQ},
                                     {7419069, 7419069, 10058, 10058, MotionRowKind::kP},
                                     {7419070, 7419070, 1161, 1161, MotionRowKind::kR3},
                                     {7419071, 7419071, 10062, 10062, MotionRowKind::kP},
                                     {7419072, 7419072, 1193, 1193, MotionRowKind::kQ},
                                     {7419073, 7419075, 10064, 10068, MotionRowKind::kP},
                                     {7419076, 7419076, 1179, 1179, MotionRowKind::kQ},
                                     {7419077, 7419078, 10070, 10072, MotionRowKind::kP},
                                     {7419079, 7419080, 10076, 10076, MotionRowKind::kP},
                                     {7419081, 7419085, 10078, 10086, MotionRowKind::kP},
                                     {7419086, 7419088, 10092, 10096, MotionRowKind::kP},
                                     {7419089, 7419090, 10100, 10102, MotionRowKind::kP},
                                     {7419091, 7419096, 10106, 10116, MotionRowKind::kP},
                                     {7419097, 7419097, 10122, 10122, MotionRowKind::kP},
                                     {7419098, 7419101, 10132, 10138, MotionRowKind::kP},
                                     {7419102, 7419107, 10142, 10152, MotionRowKind::kP},
                                     {7419108, 7419110, 10156, 10160, MotionRowKind::kP},
                                     {7419111, 7419113, 10168, 10172, MotionRowKind::kP},
                                     {7419114, 7419114, 10176, 10176, MotionRowKind::kP},
                                     {7419115, 7419119, 10180, 10188, MotionRowKind::kP},
                                     {7419120, 7419121, 10192, 10194, MotionRowKind::kP},
                                     {7419122, 7419122, 10198, 10198, MotionRowKind::kP},
                                     {7419123, 7419124, 10202, 10204, MotionRowKind::kP},
                                     {7419125, 7419125, 10208, 10208, MotionRowKind::kP},
                                     {7419126, 7419126, 10160, 10160, MotionRowKind::kP},
                                     {7419127, 7419127, 10210, 10210, MotionRowKind::kP},
                                     {7419128, 7419128, 10214, 10214, MotionRowKind::kP},
                                     {7419129, 7419129, 10052, 10052, MotionRowKind::kP},
                                     {7419130, 7419131, 10216, 10216, MotionRowKind::kP},
                                     {7419132, 7419134, 10218, 10222, MotionRowKind::kP},
                                     {7419135, 7419135, 10226, 10226, MotionRowKind::kP},
                                     {7419136, 7419137, 10230, 10232, MotionRowKind::kP},
                                     {7419138, 7419138, 10236, 10236, MotionRowKind::kP},
                                     {7419139, 7419139, 10084, 10084, MotionRowKind::kP},
                                     {7419140, 7419145, 10238, 10248, MotionRowKind::kP},
                                     {7419146, 7419146, 10084, 10084, MotionRowKind::kP},
                                     {7419147, 7419147, 10252, 10252, MotionRowKind::kP},
                                     {7419148, 7419151, 10256, 10262, MotionRowKind::kP},
                                     {7419152, 7419152, 10268, 10268, MotionRowKind::kP},
                                     {7419153, 7419156, 10272, 10278, MotionRowKind::kP},
                                     {7419157, 7419157, 10080, 10080, MotionRowKind::kP},
                                     {7419158, 7419158, 10084, 10084, MotionRowKind::kP},
                                     {7419159, 7419161, 10282, 10286, MotionRowKind::kP},
                                     {7419162, 7419162, 10290, 10290, MotionRowKind::kP},
                                     {7419163, 7419164, 10298, 10300, MotionRowKind::kP},
                                     {7419165, 7419169, 10304, 10312, MotionRowKind::kP},
                                     {7419170, 7419171, 10316, 10318, MotionRowKind::kP},
                                     {7419172, 7419174, 10322, 10326, MotionRowKind::kP},
                                     {7419175, 7419176, 10330, 10332, MotionRowKind::kP},
                                     {7419177, 7419182, 10336, 10346, MotionRowKind::kP},
                                     {7419183, 7419184, 10350, 10352, MotionRowKind::kP}};

// The three ways a row can treat a job. B and C differ only in rows of kind kQ and kGroupBOnly and
// in one shop exception; elsewhere they get the same code.
enum class JobGroup : uint8_t { kA, kB, kC };

// Takes any byte: a job number not named here, 0 included, falls into group C, so a new job gets
// that group's codes until it is added.
JobGroup GroupOf(uint8_t job1) {
  if (job1 == 2 || job1 == 3 || job1 == 6) return JobGroup::kA;
  if (job1 == 5) return JobGroup::kB;
  return JobGroup::kC;
}

}  // namespace

// Finds the row, works out the base code c, applies the shop exceptions if asked, then lets the
// row's kind pick the code. A result of 0 stands both for an id without a row and for a group the
// row leaves out, so a caller cannot tell the two apart. For 7410024 the row starts at 7410023
// with 1175, so c is 1175 + 2 * 1 = 1177; the kind is kQ, and group A gets 1177, group B 1178 and
// group C 0.
int32_t EquipMotionCodeOf(int32_t itemId, uint8_t job1, bool shopTable) {
  // Finds the first row that starts after the id, so the row before it is the only one that can
  // contain the id. For 7410013 the search stops at the row of 7410015, and the step back reaches
  // 7410011 to 7410014. The comparison takes the id first and the row second, the argument order
  // upper_bound calls it with.
  const auto* row = std::upper_bound(std::begin(kMotionRows), std::end(kMotionRows), itemId,
                                     [](int32_t id, const MotionRow& r) { return id < r.first; });
  // An id below 7410001, zero and negative ones included, has no row before the result; stepping
  // back from the first row would leave the array.
  if (row == std::begin(kMotionRows)) return 0;
  // Also right when the search returned the end of the table: the step then lands on the last row.
  --row;
  // Rejects ids in a gap and ids past the table. 7410004 steps back to the row of 7410003, whose
  // last id is 7410003, and returns 0. This has to come before c is computed, which would
  // otherwise extend the run's steps to ids it does not cover.
  if (itemId > row->last) return 0;
  const JobGroup group = GroupOf(job1);
  // The id is known to lie in the run, so the difference is small and not negative; the longest
  // stepped run, 7410100 to 7410110, adds at most 20. For 7410105 c is 10078 + 2 * 5 = 10088. Runs
  // with a single code skip the step: 7410011 to 7410014 all keep 1171.
  const int32_t c =
      row->firstCode == row->lastCode ? row->firstCode : row->firstCode + 2 * (itemId - row->first);
  // Exceptions by exact id, tested before the kind so they can override it. A `break` leaves only
  // this inner switch, and the job groups not handled there still get their code from the kind
  // below. Each id listed here also needs a row in the table, because an id without one has
  // already returned 0.
  if (shopTable) {
    switch (itemId) {
      // These four ids have c = 1197 and kind kQ, which would give group B 1198. The shop table
      // gives group B the same 1197 as group A, while group C still falls through to 0.
      case 7410046:
      case 7410139:
      case 7418023:
      case 7419032:
        if (group == JobGroup::kB) return 1197;
        break;
      // No code for any group in the shop table; without the flag these two give 1164 to group A
      // and 1161 to the others. Other ids with base 1161, such as 7410060, are not affected.
      case 7410051:
      case 7419036:
        return 0;
      // Replaces the row's 10084 and 10085 with the pair that 7410240 and 7419157 have. Ids
      // 7410216 and 7410223 share the base 10084 but keep it in the shop table as well.
      case 7410241:
      case 7419158:
        return group == JobGroup::kA ? 10080 : 10081;
      // Job 6 belongs to group A and would get c; here it takes the code of the other groups
      // instead, 10037 for 7410071 and 10061 for 7410087. Jobs 2 and 3 stay on 10036 and 10060.
      case 7410071:
      case 7410087:
        if (job1 == 6) return c + 1;
        break;
      default:
        break;
    }
  }
  // The switch names each kind and has no default, so a compiler that checks enum switches can
  // report a kind added without a rule.
  switch (row->kind) {
    case MotionRowKind::kP:
      return group == JobGroup::kA ? c : c + 1;
    case MotionRowKind::kQ:
      if (group == JobGroup::kA) return c;
      // Group A has already returned, so this only separates B from C: for 7410050 with c = 1199,
      // B gets 1200 and C gets 0.
      return group == JobGroup::kB ? c + 1 : 0;
    case MotionRowKind::kR3:
      return group == JobGroup::kA ? c + 3 : c;
    case MotionRowKind::kR1:
      // Ignores c, which is 0 for these rows; using it would turn a valid item into the "no code"
      // result.
      return group == JobGroup::kA ? 1167 : 1166;
    case MotionRowKind::kGroupBOnly:
      return group == JobGroup::kB ? c : 0;
    case MotionRowKind::kGroupAOnly:
      return group == JobGroup::kA ? c : 0;
  }
  // Reached only by a kind value outside the enumerators; it gives the function a result on that
  // path too.
  return 0;
}

}  // namespace vaelmoor
