/*
 * Checks quaternion rotations: conversion to and from Euler angles, the order of the axes, look
 * rotations, limited steps, interpolation and equality. Most suites are tables of cases run
 * through one TEST_P body, with readable case names built by CaseNames. Two comparisons are in use
 * and are not interchangeable: SameRotation accepts q and -q as one rotation, while the engine's
 * == looks at the sign. Where only the facing matters, tests rotate a vector and compare
 * directions, which sidesteps the sign altogether.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"
#include "tests/platform/math_print.h"
#include "tests/support/CaseNames.h"

using namespace engine;

namespace {

// Distance between two angles in degrees, around the circle.
float AngleGap(float a, float b) {
    // DeltaAngle is signed, so the absolute value is taken. Going round the circle matters at the
    // seam: 359.99 and 0 are 0.01 apart, not 359.99.
    return std::fabs(Mathf::DeltaAngle(a, b));
}

// Same rotation within the engine's tolerance, whichever of the two quaternion signs each side uses.
bool SameRotation(Quaternion a, Quaternion b) {
    // The dot product of unit quaternions is the cosine of half the angle between them, and
    // negating one side only flips its sign, which fabs removes.
    return std::fabs(Quaternion::Dot(a, b)) > 0.999999f;
}

// Serves both suites whose parameter is a plain Vector3. GoogleTest requires names to be unique
// within a suite and made of letters, digits and underscores.
std::string AnglesName(const ::testing::TestParamInfo<Vector3>& p) {
    return CaseNames::Xyz(p.param);
}

// Compares the end points of the vectors, not the angle between them, so a difference in length
// fails too. For unit vectors the limit of 1e-4 is roughly 0.006 degrees.
void ExpectSameDirection(Vector3 actual, Vector3 expected) {
    EXPECT_LT((actual - expected).magnitude(), 1e-4f) << "got " << actual << ", want " << expected;
}

}  // namespace

// Euler angles in 0..360 come back as they went in (outside the x = +-90 poles).
class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerRoundTrip, AnglesComeBackInZeroTo360) {
    Vector3 in = GetParam();
    Vector3 out = Quaternion::Euler(in).eulerAngles();
    // The range is half open: a full turn must come back as 0, never as 360.
    for (float a : {out.x, out.y, out.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
    // Comparing angle by angle works only because the cases stay off the poles, where a rotation
    // has a single triple with x in this range.
    EXPECT_LT(AngleGap(out.x, in.x), 1e-2f) << out;
    EXPECT_LT(AngleGap(out.y, in.y), 1e-2f) << out;
    EXPECT_LT(AngleGap(out.z, in.z), 1e-2f) << out;
    EXPECT_TRUE(SameRotation(Quaternion::Euler(out), Quaternion::Euler(in))) << out;
}

// No case has x between 90 and 270, since such a rotation has a second name there: (120, 0, 0) is
// the same turn as (60, 180, 180), and only one of them can come back.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(Vector3{0, 0, 0}, Vector3{10, 20, 30}, Vector3{0, 180, 0},
                                           Vector3{45, 270, 90}, Vector3{350, 45, 300}, Vector3{300, 359, 1},
                                           Vector3{80, 10, 350}, Vector3{89, 120, 45}, Vector3{271, 200, 170},
                                           Vector3{0, 0, 180}, Vector3{30, 0, 270}, Vector3{15, 90, 0}),
                         AnglesName);

// Near the poles the split between y and z is free; the rotation itself must survive.
class EulerNearPoles : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerNearPoles, RotationSurvivesTheRoundTrip) {
    Quaternion q = Quaternion::Euler(GetParam());
    Vector3 out = q.eulerAngles();
    EXPECT_TRUE(SameRotation(Quaternion::Euler(out), q)) << out;
    // Even at a pole x is still determined, so it is checked alone. At x = 90 only y - z counts:
    // (90, 10, 40) is the same rotation as (90, 330, 0).
    EXPECT_LT(AngleGap(out.x, GetParam().x), 1e-2f) << out;
}

// Besides the exact poles, the cases come within half a degree of them, where y and z are nearly
// interchangeable and rounding does the most harm.
INSTANTIATE_TEST_SUITE_P(Poles, EulerNearPoles,
                         ::testing::Values(Vector3{90, 0, 0}, Vector3{90, 30, 0}, Vector3{270, 45, 0},
                                           Vector3{90, 10, 40}, Vector3{89.8f, 0, 30}, Vector3{89.9f, 20, 60},
                                           Vector3{89.75f, 20, 120}, Vector3{270.2f, 0, 45},
                                           Vector3{270.2f, 20, 120}, Vector3{89.5f, 200, 100}),
                         AnglesName);

// Input and expected are unit vectors, as the check compares positions and a rotation keeps
// length.
struct OrderCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// Rotations apply about z first, then x, then y; +x turns forward to down, +y turns forward to right.
class EulerOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(EulerOrder, TurnsVectorsZThenXThenY) {
    const OrderCase& c = GetParam();
    // The cases with two angles pin the order. For (90, 0, 90) on right, z turns right to up and x
    // then turns up to forward. With x first, right would stay put and z would leave it at up.
    ExpectSameDirection(Quaternion::Euler(c.euler) * c.input, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EulerOrder,
    ::testing::Values(OrderCase{{90, 0, 0}, Vector3::forward(), Vector3::down()},
                      OrderCase{{0, 90, 0}, Vector3::forward(), Vector3::right()},
                      OrderCase{{0, 0, 90}, Vector3::up(), Vector3::left()},
                      OrderCase{{90, 90, 0}, Vector3::forward(), Vector3::down()},
                      OrderCase{{0, 90, 90}, Vector3::up(), Vector3::forward()},
                      OrderCase{{90, 0, 90}, Vector3::up(), Vector3::left()},
                      OrderCase{{90, 0, 90}, Vector3::right(), Vector3::forward()}),
    [](const ::testing::TestParamInfo<OrderCase>& p) {
        return CaseNames::Joined({CaseNames::Xyz(p.param.euler), "turns", CaseNames::Xyz(p.param.input)});
    });

TEST(EulerOrderComposition, EqualsYTimesXTimesZ) {
    // The rightmost factor acts on a vector first, so the z turn stands last in the product.
    // Swapping factors gives another rotation.
    Quaternion composed = Quaternion::AngleAxis(70, Vector3::up()) *
                          Quaternion::AngleAxis(25, Vector3::right()) *
                          Quaternion::AngleAxis(-40, Vector3::forward());
    EXPECT_TRUE(Quaternion::Euler(25, 70, -40) == composed);
}

// The expected value is the full orientation, so a wrong roll about the forward axis fails even
// when the facing is right.
struct LookCase {
    Vector3 forward;
    Vector3 up;
    Quaternion expected;
};

class LookRotation : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotation, FacesForwardWithUpAsCloseAsPossible) {
    const LookCase& c = GetParam();
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(SameRotation(q, c.expected)) << (q * Vector3::forward()) << " up " << (q * Vector3::up());
    // Forward may have any length, as in {3, 0, 3}, but a rotated unit vector stays a unit vector,
    // hence the normalizing.
    ExpectSameDirection(q * Vector3::forward(), c.forward.normalized());
}

// An up that is not perpendicular counts only by its perpendicular part: {0, 1, 1} with forward
// gives identity. With up set to right the roll is 270, because a z turn of 90 takes up to left.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookRotation,
    ::testing::Values(LookCase{Vector3::forward(), Vector3::up(), Quaternion::identity()},
                      LookCase{Vector3::right(), Vector3::up(), Quaternion::Euler(0, 90, 0)},
                      LookCase{Vector3::back(), Vector3::up(), Quaternion::Euler(0, 180, 0)},
                      LookCase{{0, -1, 1}, Vector3::up(), Quaternion::Euler(45, 0, 0)},
                      LookCase{{3, 0, 3}, Vector3::up(), Quaternion::Euler(0, 45, 0)},
                      LookCase{Vector3::forward(), Vector3::right(), Quaternion::Euler(0, 0, 270)},
                      LookCase{Vector3::forward(), {0, 1, 1}, Quaternion::identity()}),
    [](const ::testing::TestParamInfo<LookCase>& p) {
        return CaseNames::Joined(
            {"forward", CaseNames::Xyz(p.param.forward), "up", CaseNames::Xyz(p.param.up)});
    });

TEST(LookRotation, UpAlongForwardStillFacesForward) {
    // With up parallel to forward no roll is preferred, so only the facing is checked, not the
    // whole rotation.
    for (Vector3 f : {Vector3::up(), Vector3::down()}) {
        Quaternion q = Quaternion::LookRotation(f, Vector3::up());
        ExpectSameDirection(q * Vector3::forward(), f);
    }
    // A zero forward has no direction to normalize; the agreed result is identity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
}

// The expected step is the smaller of maxDegrees and the whole angle: a limit of 500 on rotations
// 90 apart turns 90.
struct TowardsCase {
    Vector3 fromEuler;
    Vector3 toEuler;
    float maxDegrees;
    float expectedStep;  // degrees actually turned
};

class RotateTowards : public ::testing::TestWithParam<TowardsCase> {};

TEST_P(RotateTowards, TurnsByAtMostTheMaximumAngle) {
    const TowardsCase& c = GetParam();
    Quaternion from = Quaternion::Euler(c.fromEuler);
    Quaternion to = Quaternion::Euler(c.toEuler);
    float total = Quaternion::Angle(from, to);
    Quaternion r = Quaternion::RotateTowards(from, to, c.maxDegrees);
    EXPECT_NEAR(Quaternion::Angle(from, r), c.expectedStep, 0.05f);
    // The turned part and the rest add up to the total only if the result lies on the shortest
    // arc, so a step in a wrong direction fails here. From 350 to 10 a step of 5 leaves 15 of the
    // 20 degrees.
    EXPECT_NEAR(Quaternion::Angle(r, to), total - c.expectedStep, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotateTowards,
                         ::testing::Values(TowardsCase{{0, 0, 0}, {0, 90, 0}, 30, 30},
                                           TowardsCase{{0, 0, 0}, {0, 90, 0}, 90, 90},
                                           TowardsCase{{0, 0, 0}, {0, 90, 0}, 500, 90},
                                           TowardsCase{{0, 350, 0}, {0, 10, 0}, 5, 5},  // the short way round
                                           TowardsCase{{10, 20, 30}, {60, 200, 10}, 12.5f, 12.5f},
                                           TowardsCase{{0, 0, 0}, {0, 90, 0}, 0, 0}),
                         [](const ::testing::TestParamInfo<TowardsCase>& p) {
                             return CaseNames::Joined({"from", CaseNames::Xyz(p.param.fromEuler), "to",
                                                       CaseNames::Xyz(p.param.toEuler), "by",
                                                       CaseNames::Number(p.param.maxDegrees)});
                         });

TEST(RotateTowards, LandsOnTheTargetOnceWithinReach) {
    Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Quaternion::RotateTowards(Quaternion::identity(), to, 30) == Quaternion::Euler(0, 30, 0));
    Quaternion r = Quaternion::Euler(0, 80, 0);
    // Two steps go from 80 to 85 to 90; the third starts on the target and must stay there.
    for (int i = 0; i < 3; ++i) r = Quaternion::RotateTowards(r, to, 5);
    EXPECT_TRUE(r == to);
    // An exact comparison on purpose: landing may not leave a small remaining angle that would
    // keep a caller turning.
    EXPECT_EQ(Quaternion::Angle(r, to), 0.0f);
}

TEST(Slerp, InterpolatesAlongTheShortArcWithClampedT) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    // The same turn as b with the opposite sign. Its dot product with a is negative, so blending
    // the raw values would go the long way; Slerp has to flip one side to reach 45 degrees.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(Quaternion::Slerp(a, b, 0.5f) == Quaternion::Euler(0, 45, 0));
    EXPECT_TRUE(Quaternion::Slerp(a, negB, 0.5f) == Quaternion::Euler(0, 45, 0));
    // Values of t outside 0..1 must stop at the ends, not turn past them.
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);
    EXPECT_TRUE(Quaternion::Slerp(a, b, -1.0f) == a);
    EXPECT_TRUE(Quaternion::Lerp(a, b, 1.0f) == b);
    ExpectSameDirection(Quaternion::Slerp(a, b, 0.25f) * Vector3::forward(),
                        Quaternion::Euler(0, 22.5f, 0) * Vector3::forward());
}

TEST(AngleAxis, TurnsAboutTheAxisAndIgnoresItsLength) {
    ExpectSameDirection(Quaternion::AngleAxis(90, {0, 5, 0}) * Vector3::forward(), Vector3::right());
    // A zero axis cannot be normalized, so identity is expected rather than NaN components.
    EXPECT_TRUE(Quaternion::AngleAxis(30, Vector3::zero()) == Quaternion::identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(40, {1, 1, 0})), 40.0f,
                1e-3f);
}

struct RotationEqualityCase {
    float degreesApart;
    bool equal;
};

// Rotations are equal when their dot product exceeds 0.999999 (about 0.162 degrees apart).
class RotationEquality : public ::testing::TestWithParam<RotationEqualityCase> {};

TEST_P(RotationEquality, UsesTheDotProductTolerance) {
    Quaternion a = Quaternion::Euler(20, 40, 60);
    // Multiplying on the left by a turn of the given size puts b exactly that angle from a,
    // whatever a is. The dot product is the cosine of half of it: 0.12 degrees gives about
    // 0.99999945, which is equal, and 0.2 gives about 0.9999985, which is not.
    Quaternion b = Quaternion::AngleAxis(GetParam().degreesApart, {1, 2, 3}) * a;
    EXPECT_EQ(a == b, GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotationEquality,
                         ::testing::Values(RotationEqualityCase{0.0f, true}, RotationEqualityCase{0.1f, true},
                                           RotationEqualityCase{0.12f, true},
                                           RotationEqualityCase{0.2f, false},
                                           RotationEqualityCase{1.0f, false},
                                           RotationEqualityCase{180.0f, false}),
                         [](const ::testing::TestParamInfo<RotationEqualityCase>& p) {
                             return CaseNames::Number(p.param.degreesApart) + "_degrees_apart";
                         });

TEST(RotationEquality, ComparesTheDotProductWithItsSign) {
    // q and -q turn alike, but the tolerance is on the plain dot product, so they compare unequal.
    Quaternion q = Quaternion::Euler(0, 0, 270);
    EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
    EXPECT_TRUE(SameRotation(q, Quaternion(-q.x, -q.y, -q.z, -q.w)));
}
