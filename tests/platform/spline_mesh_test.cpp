/*
 * Builds a flat ribbon along a spline and checks its vertices, triangles and texture coordinates.
 * SplineMesh takes its track from the SplineComputer on the same game object, with no explicit
 * link, and follows later changes to it.
 */
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/runtime/Engine.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineMesh.h"

using namespace engine;

TEST(SplineMeshTest, RibbonFollowsTheTrackAndTextureOffsetScrollsEveryCoordinate) {
    Engine engine;
    auto& go = GameObject::Create("road");
    auto& track = go.AddComponent<SplineComputer>();
    track.SetPoints({{{0, 0, 0}, Vector3::up(), 1.0f}, {{0, 0, 10}, Vector3::up(), 1.0f}});
    auto& mesh = go.AddComponent<SplineMesh>();
    mesh.width = 4.0f;

    // Each sample gives a left and a right vertex, and each gap between neighbouring samples two
    // triangles, or 6 indices. With a width of 4 the edges lie at x -2 and 2.
    ASSERT_EQ(mesh.vertices().size(), 2u * static_cast<std::size_t>(track.sampleCount()));
    EXPECT_EQ(mesh.triangles().size(), 6u * static_cast<std::size_t>(track.sampleCount() - 1));
    EXPECT_NEAR(mesh.vertices().front().x, -2.0f, 1e-5f);
    EXPECT_NEAR(mesh.vertices().back().x, 2.0f, 1e-5f);
    EXPECT_NEAR(mesh.vertices().back().z, 10.0f, 1e-5f);
    EXPECT_NEAR(mesh.uvs().back().y, 10.0f, 1e-4f) << "v runs with the length";

    unsigned version = mesh.version();
    // Scrolling shifts v at both ends, from 0 to 0.25 and from 10 to 10.25, and changes the
    // version.
    mesh.SetUVOffset(mesh.uvOffset() + Vector2{0.0f, 0.25f});
    EXPECT_NE(mesh.version(), version);
    EXPECT_NEAR(mesh.uvs().front().y, 0.25f, 1e-6f);
    EXPECT_NEAR(mesh.uvs().back().y, 10.25f, 1e-4f);

    // Doubling the length doubles v at the far end to 20, and the 0.25 set earlier is added on
    // top.
    track.SetPointPosition(1, {0, 0, 20});
    EXPECT_NEAR(mesh.vertices().back().z, 20.0f, 1e-5f) << "a rebuilt track rebuilds the ribbon";
    EXPECT_NEAR(mesh.uvs().back().y, 20.25f, 1e-4f) << "the offset survives the rebuild";
}
