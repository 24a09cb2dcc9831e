/*
 * Estimates how many seconds a build needs for a course and picks lab offers by that estimate, by
 * a fixed list or at random. ChooseOffers maps the policy name to a chooser and falls back to the
 * greedy search, then to the first offer, when nothing was picked. The greedy search turns each
 * trial set into stats with BuildOf and sums section times with ListSeconds, which calls itself
 * through ForkSeconds for the branches of a fork. The chosen offers are pointers into the caller's
 * vector, which must outlive them and not be resized meanwhile.
 */
#include "tools/autopilot/LabPolicy.h"

#include <algorithm>
#include <cmath>

#include "lab/ContainerScript.h"
#include "lab/LabScene.h"
#include "tools/autopilot/Autopilot.h"

namespace Autopilot {

using GenoSprint::DNA;
using GenoSprint::StatType;

const GenoSprint::LabContent& ShippedContent() {
    static const GenoSprint::LabContent content = GenoSprint::LoadShippedLabContent();
    return content;
}

namespace {

// `divisor` stat points add one unit of speed: base 7 with a stat of 100 and a divisor of 50 gives
// 9.
float BaseSpeed(float base, int stat, float divisor) {
    return base + static_cast<float>(stat) / divisor;
}

constexpr float kBlowSeconds = 0.9f;  // about one attack animation per blow on a wall

// Forks do not come here: ListSeconds sends them to ForkSeconds, so the default case is plain
// running.
float SectionSeconds(const GenoSprint::CourseSection& s, const Build& b) {
    using K = GenoSprint::SectionKind;
    const float run = BaseSpeed(7.0f, b.Get(StatType::Run), 50.0f);
    float t = 0.0f;
    switch (s.kind) {
        case K::Swim:
            t = s.length / BaseSpeed(4.5f, b.Get(StatType::Swim), 30.0f);
            break;
        case K::Treadmill:
            t = s.length / (run * 0.6f);
            break;
        // Wings replace the slowed run by the flying speed, which is why Build keeps them apart
        // from the stats.
        case K::Balance:
            t = s.length / (b.wings ? BaseSpeed(7.0f, b.Get(StatType::Fly), 50.0f) : run * 0.6f);
            break;
        case K::Climb:
            // The length is run and the height climbed, one after the other, so both times add up.
            t = s.length / run + s.height / BaseSpeed(2.5f, b.Get(StatType::Climb), 40.0f);
            break;
        default:
            t = s.length / run;
            break;
    }
    // Strength 40 needs ceil(3.75) = 4 blows, 3.6 s per wall. The floor of 1 keeps a strength of
    // zero from dividing by zero.
    const float blows = std::ceil(150.0f / static_cast<float>(std::max(1, b.Get(StatType::Strength))));
    // Only a wall across the whole track costs time, a width of zero or less counting as one; a
    // narrower wall adds nothing.
    for (const auto& w : s.walls)
        if (w.width <= 0.0f || w.width >= 2.0f * GenoSprint::kTrackHalfWidth) t += blows * kBlowSeconds;
    return t;
}

// Declared ahead because ForkSeconds and ListSeconds call each other.
float ListSeconds(const std::vector<GenoSprint::CourseSection>& list, const Build& b);

}  // namespace

float ForkSeconds(const GenoSprint::CourseSection& fork, const Build& b, int& side) {
    const float l = ListSeconds(fork.left, b);
    const float r = ListSeconds(fork.right, b);
    // A tie goes left. With 12 s on the left and 9.5 s on the right, `side` becomes 1 and 9.5 is
    // returned.
    side = l <= r ? -1 : 1;
    return std::min(l, r);
}

namespace {

float ListSeconds(const std::vector<GenoSprint::CourseSection>& list, const Build& b) {
    float t = 0.0f;
    // ForkSeconds has to write its side somewhere; only the time matters here.
    int side = 0;
    for (const auto& s : list)
        t += s.kind == GenoSprint::SectionKind::Fork ? ForkSeconds(s, b, side) : SectionSeconds(s, b);
    return t;
}

}  // namespace

Build BuildOf(const std::vector<const Offer*>& chosen) {
    Build b;
    for (const auto& s : ShippedContent().startStats) b.stats[static_cast<int>(s.type)] += s.value;
    for (const Offer* o : chosen) {
        for (const auto& s : o->container->currentSet.stats) b.stats[static_cast<int>(s.type)] += s.value;
        b.wings = b.wings || GenoSprint::DnaGroups::IsWing(o->container->dna);
    }
    return b;
}

namespace {

// The lists stand in the order of PolicyNames from its third name on, as ChooseOffers finds them
// by that index. Within a list, the earlier DNA wins a slot that two of them want.
const std::vector<std::vector<DNA>>& FixedBuilds() {
    static const std::vector<std::vector<DNA>> builds{
        {DNA::DinoDemonLeg, DNA::DinoRobotLeg, DNA::DinoFoot, DNA::DinoWolfTail, DNA::DinoTail,
         DNA::DinoWolfHead, DNA::DinoWolfArm, DNA::DinoLong},
        {DNA::DinoShark, DNA::DinoTailFish, DNA::DinoFrog, DNA::DinoOctopus, DNA::DinoCroco, DNA::DinoPumpkin,
         DNA::DinoShell},
        {DNA::DinoSpider, DNA::DinoGorilla, DNA::DinoJump, DNA::DinoLego, DNA::DinoSkull, DNA::DinoLong,
         DNA::DinoWolfArm},
        {DNA::DinoHulkArm, DNA::DinoRobotArm, DNA::DinoHorn, DNA::DinoSkull, DNA::DinoShell,
         DNA::DinoFireWing, DNA::DinoTail},
        {DNA::DinoAngelWing, DNA::DinoCyberWing, DNA::DinoDemonWing, DNA::DinoFireWing, DNA::DinoFly,
         DNA::DinoLong}};
    return builds;
}

bool SlotTaken(const std::vector<const Offer*>& chosen, GenoSprint::BodyType slot) {
    return std::any_of(chosen.begin(), chosen.end(), [slot](const Offer* o) { return o->slot == slot; });
}

std::vector<const Offer*> ChooseGreedy(const std::vector<Offer>& offers, const GenoSprint::Course& course) {
    std::vector<const Offer*> chosen;
    for (;;) {
        const float now = ListSeconds(course.sections, BuildOf(chosen));
        const Offer* best = nullptr;
        // A part must save more than 0.05 s to be taken: from 31.00 s, 30.96 is refused and 30.90
        // accepted. Each round fills one more free slot, so the search ends.
        float bestTime = now - 0.05f;
        for (const Offer& o : offers) {
            if (SlotTaken(chosen, o.slot)) continue;
            std::vector<const Offer*> trial = chosen;
            trial.push_back(&o);
            const float t = ListSeconds(course.sections, BuildOf(trial));
            if (t < bestTime) best = &o, bestTime = t;
        }
        if (!best) return chosen;
        chosen.push_back(best);
    }
}

std::vector<const Offer*> ChooseFixed(const std::vector<Offer>& offers, const std::vector<DNA>& wanted) {
    std::vector<const Offer*> chosen;
    for (DNA d : wanted)
        for (const Offer& o : offers)
            if (o.container->dna == d && !SlotTaken(chosen, o.slot)) chosen.push_back(&o);
    return chosen;
}

std::vector<const Offer*> ChooseRandom(const std::vector<Offer>& offers, std::mt19937& rng) {
    std::vector<const Offer*> pool;
    pool.reserve(offers.size());
    for (const Offer& o : offers) pool.push_back(&o);
    std::shuffle(pool.begin(), pool.end(), rng);
    // An upper limit: fewer are taken when the pool's free slots run out first.
    const int wanted = std::uniform_int_distribution<int>(1, 4)(rng);
    std::vector<const Offer*> chosen;
    for (const Offer* o : pool)
        if (static_cast<int>(chosen.size()) < wanted && !SlotTaken(chosen, o->slot)) chosen.push_back(o);
    return chosen;
}

}  // namespace

bool IsPassive(const std::string& policy) {
    return policy == "idle" || policy == "steer";
}

const std::vector<std::string>& PolicyNames() {
    static const std::vector<std::string> names{"greedy", "random", "runner", "swimmer", "climber",
                                                "brute",  "flyer",  "idle",   "steer"};
    return names;
}

std::vector<const Offer*> ChooseOffers(const std::string& policy, const std::vector<Offer>& offers,
                                       const GenoSprint::Course* course, std::mt19937& rng) {
    const auto& names = PolicyNames();
    const auto it = std::find(names.begin(), names.end(), policy);
    // An unknown name gets the index one past the end, which fits no fixed build, so it ends up in
    // the greedy search.
    const std::size_t fixed = static_cast<std::size_t>(it - names.begin());
    std::vector<const Offer*> chosen;
    if (IsPassive(policy)) {
        if (!offers.empty()) chosen.push_back(&offers.front());
        return chosen;
    }
    if (policy == "random")
        chosen = ChooseRandom(offers, rng);
    else if (fixed >= 2 && fixed - 2 < FixedBuilds().size())
        chosen = ChooseFixed(offers, FixedBuilds()[fixed - 2]);
    // Greedy, and a fixed build whose parts the lab does not offer yet: the start needs one injection.
    if (chosen.empty() && course) chosen = ChooseGreedy(offers, *course);
    // Reached when no course is loaded or no part saves enough time.
    if (chosen.empty() && !offers.empty()) chosen.push_back(&offers.front());
    return chosen;
}

}  // namespace Autopilot
