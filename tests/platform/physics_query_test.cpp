/*
 * Checks the physics queries that ask about the scene directly, rays and sphere overlaps, along
 * with the layer names and masks that filter them. The ray tests share three boxes in a row along
 * z, while the shape and overlap tests build their own scenes. No test here steps the engine: a
 * query must work from the current transforms, sizes and flags. Expected distances follow from
 * where each shape's surface lies.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/platform/math_print.h"

using namespace engine;

namespace {

constexpr float kNear = 1e-4f;

// A box of the default size reaches 0.5 from its position on each axis, which the distances below
// rely on. The returned reference lets a test change the collider later.
BoxCollider& Box(const char* name, Vector3 at, int layer = 0, Vector3 size = Vector3::one()) {
    GameObject& g = GameObject::Create(name);
    g.transform().SetPosition(at);
    g.SetLayer(layer);
    auto& box = g.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

// The boxes have their near faces at z 4.5, 9.5 and 14.5, each on a layer of its own so that a
// mask can pick one out.
class RaycastScene : public ::testing::Test {
protected:
    Engine engine;
    BoxCollider* nearBox = nullptr;
    BoxCollider* midBox = nullptr;
    BoxCollider* farBox = nullptr;
    const Ray forward{Vector3::zero(), Vector3::forward()};

    void SetUp() override {
        // Made far to near, so the answer cannot come from the order of making.
        farBox = &Box("far", {0, 0, 15}, 0);
        midBox = &Box("mid", {0, 0, 10}, 9);
        nearBox = &Box("near", {0, 0, 5}, 8);
    }
};

TEST_F(RaycastScene, NearestHitGivesPointNormalDistanceAndCollider) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, nearBox);
    // The box is centred at z 5 and reaches 0.5 towards the ray, so the hit lies at 4.5 and the
    // normal points back at the origin.
    EXPECT_NEAR(hit.distance, 4.5f, kNear);
    ExpectNear(hit.point, {0, 0, 4.5f});
    ExpectNear(hit.normal, {0, 0, -1});
}

TEST_F(RaycastScene, LayerMaskLengthAndActivityChooseWhatCanBeHit) {
    struct Case {
        const char* name;
        LayerMask mask;
        float length;
        const char* expected;  // nullptr: no hit
    };
    // Lengths 4.4 and 4.6 fall on either side of the near face at 4.5. In the last case the near
    // box is masked out and a length of 9 ends before the middle box at 9.5.
    const Case cases[] = {
        {"all layers", LayerMask::All(), 100, "near"},
        {"near's layer left out", LayerMask::Of(9) | LayerMask::Of(0), 100, "mid"},
        {"only the far layer", LayerMask::Of(0), 100, "far"},
        {"no layer", LayerMask::None(), 100, nullptr},
        {"too short for near", LayerMask::All(), 4.4f, nullptr},
        {"just long enough", LayerMask::All(), 4.6f, "near"},
        {"short ray through mask", LayerMask::Of(9), 9.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        bool found = Physics::Raycast(forward, hit, c.length, c.mask);
        ASSERT_EQ(found, c.expected != nullptr);
        // The collider is read after a hit only, as a miss gives nothing to compare.
        if (found) {
            EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        }
    }
    // Disabling the collider and deactivating its whole object must each let the ray through to
    // the next box.
    nearBox->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, midBox);
    midBox->gameObject().SetActive(false);
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, farBox);
}

TEST_F(RaycastScene, TriggersAreHitOnlyWhenAskedAndARayStartingInsideIgnoresThatVolume) {
    nearBox->isTrigger = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit, 100, LayerMask::All(), false));
    EXPECT_EQ(hit.collider, midBox);
    ASSERT_TRUE(Physics::Raycast(forward, hit, 100, LayerMask::All(), true));
    EXPECT_EQ(hit.collider, nearBox);
    // The ray starts at the centre of the middle box, which is skipped, and goes on to the far
    // one.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 10}, Vector3::forward()), hit));
    EXPECT_EQ(hit.collider, farBox);
}

TEST_F(RaycastScene, QueriesSeeTransformChangesMadeThisFrame) {
    // There is no step between the move and the query, so the query itself has to pick up the new
    // placement. The face is now at 2 - 0.5 = 1.5.
    nearBox->transform().SetPosition({0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 1.5f, kNear);
    // A depth of 3 reaches 1.5 from the centre at z 2, which brings the face to 0.5.
    nearBox->SetSize({1, 1, 3});
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 0.5f, kNear);
}

TEST(RaycastShapes, SphereCapsuleAndTurnedScaledBoxGiveSurfaceNormals) {
    Engine engine;
    GameObject& ball = GameObject::Create("ball");
    ball.transform().SetPosition({0, 0, 10});
    ball.transform().SetLocalScale({2, 1, 1});  // the largest axis scales the radius
    // Radius 1 times the largest scale 2 gives 2, so the surface facing the ray is at z 8.
    ball.AddComponent<SphereCollider>().SetRadius(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward()), hit));
    EXPECT_NEAR(hit.distance, 8, kNear);
    ExpectNear(hit.normal, {0, 0, -1});
    // A ray off the axis meets the sphere at an angle: the normal points from the centre to the hit.
    ASSERT_TRUE(Physics::Raycast(Ray({1, 0, 0}, Vector3::forward()), hit));
    ExpectNear(hit.normal, (hit.point - Vector3{0, 0, 10}).normalized());
    // At x 1 the ray meets the sphere near z 8.27, still 2 from its centre; this proves that the
    // scaled radius is used off the axis as well.
    EXPECT_NEAR((hit.point - Vector3{0, 0, 10}).magnitude(), 2, kNear);

    GameObject& pill = GameObject::Create("pill");
    pill.transform().SetPosition({10, 0, 0});
    auto& cap = pill.AddComponent<CapsuleCollider>();
    cap.SetRadius(0.5f);
    // The height includes the round ends: with radius 0.5 the straight part runs from y -1.5 to
    // 1.5. The ray at y 1.2 therefore meets the side at x 9.5 with a level normal, and the one
    // from above meets the top at y 2.
    cap.SetHeight(4);  // along y: from y -2 to 2
    ASSERT_TRUE(Physics::Raycast(Ray({0, 1.2f, 0}, Vector3::right()), hit));
    EXPECT_NEAR(hit.distance, 9.5f, kNear);
    ExpectNear(hit.normal, {-1, 0, 0});
    ASSERT_TRUE(Physics::Raycast(Ray({10, 10, 0}, Vector3::down()), hit));
    EXPECT_NEAR(hit.distance, 8, kNear);
    ExpectNear(hit.normal, {0, 1, 0});
    // At y 2.4 the ray passes over the top of the capsule; a hit on that collider is what would
    // fail here.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 2.4f, 0}, Vector3::right()), hit, 100, LayerMask::Of(0)) &&
                 hit.collider == &cap);

    GameObject& plank = GameObject::Create("plank");
    plank.transform().SetPosition({0, -10, 0});
    plank.transform().SetRotation(Quaternion::Euler(0, 0, 90));  // its x axis now points up
    // The scale acts along the box's own x axis, which is upright after the turn. The plank
    // reaches 2 up from y -10, so the ray down meets it at -8 with an upward normal.
    plank.transform().SetLocalScale({4, 1, 1});
    plank.AddComponent<BoxCollider>();
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::down()), hit));
    EXPECT_EQ(&hit.collider->gameObject(), &plank);
    EXPECT_NEAR(hit.distance, 8, kNear);
    ExpectNear(hit.normal, {0, 1, 0});
}

TEST(OverlapSphereQuery, FindsVolumesReachingIntoTheSphereOnTheMaskIncludingTriggers) {
    Engine engine;
    auto& inside = Box("inside", {0, 0, 0});
    auto& touching = Box("touching", {2.4f, 0, 0});  // near face at 1.9
    Box("outside", {2.6f, 0, 0});                    // near face at 2.1
    auto& trigger = Box("trigger", {0, 1.5f, 0});
    trigger.isTrigger = true;
    Box("otherLayer", {0, -1, 0}, 3);
    // The list starts with an entry that is also a true result: appending would give four entries
    // where three are expected.
    std::vector<Collider*> found{&inside};  // replaced, not appended to
    Physics::OverlapSphere(Vector3::zero(), 2, found, LayerMask::Of(0));
    ASSERT_EQ(found.size(), 3u);
    // Membership is checked with find because the order of the results is not part of what is
    // tested.
    EXPECT_NE(std::find(found.begin(), found.end(), &inside), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), &touching), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), &trigger), found.end());
    // Without a mask the box on layer 3 counts too, which makes four; the one at 2.1 stays out of
    // reach.
    Physics::OverlapSphere(Vector3::zero(), 2, found);
    EXPECT_EQ(found.size(), 4u);
}

TEST(LayerNames, BuiltInNamesRegisteredNamesAndMasks) {
    // Names are kept statically and outlive a test, so they are reset here and again at the end to
    // keep "Body" from leaking into other tests.
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // An unknown name gives -1, which cannot be mistaken for a layer because layers start at 0.
    EXPECT_EQ(LayerMask::NameToLayer("Body"), -1);
    EXPECT_TRUE(LayerMask::RegisterLayer(8, "Body"));
    EXPECT_EQ(LayerMask::NameToLayer("Body"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "Body");
    {
        LogCapture capture;
        // A name already in use and a layer past 31 are both refused.
        EXPECT_FALSE(LayerMask::RegisterLayer(9, "Body"));
        EXPECT_FALSE(LayerMask::RegisterLayer(32, "Wall"));
        // The unknown name adds no bit, so the mask is 256 + 16 = 272. It does log a warning, the
        // third after the two refusals.
        EXPECT_EQ(LayerMask::GetMask({"Body", "Water", "Nope"}).value, (1u << 8) | (1u << 4));
        EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
    }
    // A mask has 32 bits, so 31 is the highest layer. Asking for 32 or building from -1 must give
    // no layer instead of shifting out of range.
    EXPECT_TRUE(LayerMask::Of(31).Contains(31));
    EXPECT_FALSE(LayerMask::Of(31).Contains(30));
    EXPECT_FALSE(LayerMask::All().Contains(32));
    EXPECT_EQ(LayerMask::Of(-1).value, 0u);
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Body"), -1);
}

}  // namespace
