/*
 * Pins the numbers game code relies on: vector equality, scalar helpers, colour conversion and the
 * random generator. The first three are mostly tables of inputs and expected results, with
 * tolerances chosen to fit how the expected values are written. The random tests share one global
 * generator, so each of them seeds it before drawing and none depends on the order in which tests
 * run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"
#include "tests/support/CaseNames.h"

using namespace engine;

// The offset goes on two axes, so the squared distance is twice its square, not the square alone.
struct VectorEqualityCase {
    float offset;  // along each of x and y
    bool equal;
};

// Vectors are equal when the squared length of their difference is below 1e-10.
class VectorEquality : public ::testing::TestWithParam<VectorEqualityCase> {};

TEST_P(VectorEquality, UsesTheSquaredDistanceTolerance) {
    const VectorEqualityCase& c = GetParam();
    // At these magnitudes floats are about 3e-8 apart, so an offset of 6e-6 survives the addition
    // nearly unchanged. Much larger components would round it away and shift the boundary.
    Vector3 a{0.25f, -0.5f, 0.5f};
    EXPECT_EQ(a == a + Vector3(c.offset, c.offset, 0), c.equal);
    // Vector2 is held to the same limit by the same cases.
    EXPECT_EQ(Vector2(0, 0) == Vector2(c.offset, c.offset), c.equal);
}

// 2 * (6e-6)^2 = 7.2e-11 is inside, 2 * (7.5e-6)^2 = 1.125e-10 outside.
INSTANTIATE_TEST_SUITE_P(Cases, VectorEquality,
                         ::testing::Values(VectorEqualityCase{0.0f, true}, VectorEqualityCase{1e-6f, true},
                                           VectorEqualityCase{6e-6f, true},
                                           VectorEqualityCase{7.5e-6f, false},
                                           VectorEqualityCase{1e-3f, false}),
                         [](const ::testing::TestParamInfo<VectorEqualityCase>& p) {
                             return "offset_" + CaseNames::Number(p.param.offset);
                         });

// Each call is wrapped in a function so that helpers with different parameters fit one table and
// run inside the test body, not while the table is built.
struct ScalarCase {
    const char* name;
    std::function<float()> compute;
    float expected;
};

class MathfCases : public ::testing::TestWithParam<ScalarCase> {};

TEST_P(MathfCases, GivesTheExpectedValue) {
    EXPECT_NEAR(GetParam().compute(), GetParam().expected, 1e-6f);
}

// Smooth covers the fraction rate times time: 6 * 0.05 = 0.3 of the way to 10 is 3, while 30 *
// 0.05 = 1.5 is clamped to 1 and gives 10. InverseLerp on an empty range would divide by zero, so
// 0 is expected. Repeat(-1, 360) is 359, where a plain remainder would stay negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, MathfCases,
    ::testing::Values(
        ScalarCase{"ClampBelow", [] { return Mathf::Clamp(-3.0f, 0.0f, 1.0f); }, 0.0f},
        ScalarCase{"ClampAbove", [] { return Mathf::Clamp(7.0f, 0.0f, 5.0f); }, 5.0f},
        ScalarCase{"LerpInside", [] { return Mathf::Lerp(2.0f, 4.0f, 0.25f); }, 2.5f},
        ScalarCase{"LerpClampedHigh", [] { return Mathf::Lerp(2.0f, 4.0f, 1.5f); }, 4.0f},
        ScalarCase{"LerpClampedLow", [] { return Mathf::Lerp(2.0f, 4.0f, -1.0f); }, 2.0f},
        ScalarCase{"InverseLerp", [] { return Mathf::InverseLerp(10.0f, 20.0f, 12.5f); }, 0.25f},
        ScalarCase{"InverseLerpClamped", [] { return Mathf::InverseLerp(10.0f, 20.0f, 30.0f); }, 1.0f},
        ScalarCase{"InverseLerpEmpty", [] { return Mathf::InverseLerp(3.0f, 3.0f, 3.0f); }, 0.0f},
        ScalarCase{"MoveTowardsStep", [] { return Mathf::MoveTowards(0.0f, 10.0f, 3.0f); }, 3.0f},
        ScalarCase{"MoveTowardsDown", [] { return Mathf::MoveTowards(5.0f, -10.0f, 2.0f); }, 3.0f},
        ScalarCase{"MoveTowardsNoOvershoot", [] { return Mathf::MoveTowards(9.0f, 10.0f, 3.0f); }, 10.0f},
        ScalarCase{"SmoothFraction", [] { return Mathf::Smooth(0.0f, 10.0f, 6.0f, 0.05f); }, 3.0f},
        ScalarCase{"SmoothFractionClamped", [] { return Mathf::Smooth(0.0f, 10.0f, 30.0f, 0.05f); }, 10.0f},
        ScalarCase{"DeltaAngleWraps", [] { return Mathf::DeltaAngle(350.0f, 10.0f); }, 20.0f},
        ScalarCase{"Repeat", [] { return Mathf::Repeat(-1.0f, 360.0f); }, 359.0f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Vector3Math, MoveTowardsStopsOnTheTargetAndNeverOvershoots) {
    Vector3 p{0, 0, 0};
    Vector3 target{3, 4, 0};
    // The target is 5 away, so a step of 2 covers two fifths of it: (1.2, 1.6, 0).
    p = Vector3::MoveTowards(p, target, 2.0f);
    EXPECT_TRUE(p == Vector3(1.2f, 1.6f, 0));
    // Only 3 are left, less than the step of 10, so the point lands on the target.
    p = Vector3::MoveTowards(p, target, 10.0f);
    EXPECT_TRUE(p == target);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    // The operands' order fixes the handedness; swapped, the product would be left.
    EXPECT_TRUE(Vector3::Cross(Vector3::up(), Vector3::forward()) == Vector3::right());
}

// Hue, saturation and value all run from 0 to 1, hue being a fraction of the full circle: one
// third is green.
struct HsvCase {
    float h, s, v;
    Color expected;
};

class HsvToRgb : public ::testing::TestWithParam<HsvCase> {};

TEST_P(HsvToRgb, ConvertsToFourDecimals) {
    const HsvCase& c = GetParam();
    Color got = Color::HSVToRGB(c.h, c.s, c.v);
    // The expected colours are written to four decimals, so the tolerance is half a unit of the
    // last one.
    EXPECT_NEAR(got.r, c.expected.r, 5e-5f);
    EXPECT_NEAR(got.g, c.expected.g, 5e-5f);
    EXPECT_NEAR(got.b, c.expected.b, 5e-5f);
    EXPECT_EQ(got.a, 1.0f);
}

// Worked through for (0.9, 0.8, 0.6): the hue times 6 is 5.4, the last of six sectors, 0.4 into
// it. Red is the value 0.6, green 0.6 * (1 - 0.8) = 0.12 and blue 0.6 * (1 - 0.8 * 0.4) = 0.408.
INSTANTIATE_TEST_SUITE_P(
    Cases, HsvToRgb,
    ::testing::Values(HsvCase{0.6111111f, 1, 0.325f, {0, 0.1083f, 0.325f, 1}},
                      HsvCase{0.6111111f, 1, 0.5f, {0, 0.1667f, 0.5f, 1}},
                      HsvCase{1, 1, 1, {1, 0, 0, 1}},  // hue 1 converts like hue 0
                      HsvCase{0, 1, 1, {1, 0, 0, 1}}, HsvCase{1.0f / 3.0f, 1, 1, {0, 1, 0, 1}},
                      HsvCase{2.0f / 3.0f, 1, 1, {0, 0, 1, 1}}, HsvCase{0.5f, 0.5f, 1, {0.5f, 1, 1, 1}},
                      HsvCase{0.9f, 0.8f, 0.6f, {0.6f, 0.12f, 0.408f, 1}},
                      HsvCase{0.25f, 0, 0.4f, {0.4f, 0.4f, 0.4f, 1}}),
    [](const ::testing::TestParamInfo<HsvCase>& p) {
        return CaseNames::Joined({"h" + CaseNames::Number(p.param.h), "s" + CaseNames::Number(p.param.s),
                                  "v" + CaseNames::Number(p.param.v)});
    });

TEST(HsvToRgb, HueOneEqualsHueZeroAtEverySaturationAndValue) {
    for (float s : {0.0f, 0.3f, 1.0f})
        for (float v : {0.1f, 0.7f, 1.0f}) EXPECT_TRUE(Color::HSVToRGB(1, s, v) == Color::HSVToRGB(0, s, v));
}

TEST(RgbToHsv, RoundTripsThroughHsv) {
    // Blue, red and green are the largest channel in turn, since the hue is worked out differently
    // for each.
    for (Color c : {Color{0, 0.1083f, 0.325f}, Color{0.6f, 0.12f, 0.408f}, Color{0.2f, 0.9f, 0.1f}}) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
}

namespace {
// Reseeds the shared generator on each call, so a result depends on the seed and count alone and
// not on earlier draws.
std::vector<float> Draws(std::uint64_t seed, int n) {
    Random::InitState(seed);
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(n));
    // Integer and float draws are mixed so that both overloads are covered. C++ leaves open which
    // operand is drawn first, so compare these sequences with each other, not with fixed numbers.
    for (int i = 0; i < n; ++i)
        out.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::Range(0.0f, 1.0f));
    return out;
}
}  // namespace

TEST(RandomGenerator, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draws(42, 50), Draws(42, 50));
    EXPECT_NE(Draws(42, 50), Draws(43, 50));
}

TEST(RandomGenerator, IntegerRangeExcludesItsMaximumAndReachesEveryValue) {
    Random::InitState(7);
    std::set<int> seen;
    // With five possible values, 2000 draws practically cannot miss one, and the fixed seed makes
    // the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
        int r = Random::Range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range gives back its minimum instead of failing.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(RandomGenerator, FloatRangeAndUnitCircleStayInside) {
    Random::InitState(11);
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        // The float maximum is allowed here, unlike the integer one above.
        ASSERT_LE(f, 2.5f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    }
}
