/*
 * Finds a category's pose list by searching a fixed table that pairs each name with the function
 * building its poses.
 */
#include "tools/poses/pose_table.h"

#include "tools/poses/pose_lists.h"

namespace kelvaro::poses {

std::vector<NamedPose> CategoryPoses(std::string_view category) {
    struct Entry {
        std::string_view name;
        std::vector<NamedPose> (*poses)();
    };
    // Holds function pointers rather than finished lists, so a lookup builds the poses of the
    // matching category alone.
    static constexpr Entry kEntries[] = {
        {"standing1", Standing1Poses},
        {"standing2", Standing2Poses},
        {"standing3", Standing3Poses},
        {"crouching", CrouchingPoses},
        {"standingknee", StandingKneePoses},
        {"sit", SitPoses},
        {"chair", ChairPoses},
        {"falldown", FalldownPoses},
        {"sleepy", SleepyPoses},
        {"gymnastic", GymnasticPoses},
        {"rest", RestPoses},
        {"ground", GroundPoses},
        {"tread_on", TreadOnPoses},
        {"apologize", ApologizePoses},
        {"grab", GrabPoses},
        {"jump", JumpPoses},
        {"fly", FlyPoses},
    };
    for (const Entry& entry : kEntries) {
        // The match is exact, including case: "sit" is found, "Sit" falls through to the empty
        // list.
        if (entry.name == category) return entry.poses();
    }
    return {};
}

}  // namespace kelvaro::poses
