#pragma once
// How the headless player reads the course ahead (the seconds a build needs for it) and which DNA of the
// lab's offer each policy injects.
#include <random>
#include <string>
#include <vector>

#include "lab/DNA.h"
#include "lab/LabContent.h"
#include "race/Course.h"

namespace GenoSprint {
class ContainerScript;
}

namespace Autopilot {

/// The stats a body would have: the lab's start stats and those of the parts injected.
struct Build {
    int stats[GenoSprint::kStatTypeCount] = {};
    bool wings = false;
    int Get(GenoSprint::StatType t) const { return stats[static_cast<int>(t)]; }
};

/// One container of the lab's carousel the player can still inject.
struct Offer {
    GenoSprint::ContainerScript* container;
    bool epic;
    GenoSprint::BodyType slot;
};

/// The lab content the game ships, read once.
const GenoSprint::LabContent& ShippedContent();

/// About how long `b` needs for the cheaper side of `fork`; `side` becomes that side (-1 left, 1 right).
float ForkSeconds(const GenoSprint::CourseSection& fork, const Build& b, int& side);

Build BuildOf(const std::vector<const Offer*>& chosen);

/// The offers `policy` (PolicyNames) injects, in turn; never none while anything is offered, as the start
/// control waits for a first injection. `course` is the course ahead, null when none is loaded.
std::vector<const Offer*> ChooseOffers(const std::string& policy, const std::vector<Offer>& offers,
                                       const GenoSprint::Course* course, std::mt19937& rng);

}  // namespace Autopilot
