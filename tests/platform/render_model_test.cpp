/*
 * Checks the data that drawing works from: the triangles of built-in and coarse meshes, textures,
 * materials, skinned vertices, the list of renderers a frame collects, and the global settings.
 * The mesh tests walk the triangle list three indices at a time and compare each face with the
 * normals stored at its corners. The skinning tests share one small two-bone rig and compare the
 * baked vertices with what the bone transforms give. The pipeline tests build a scene, collect it
 * and read the resulting view. An Engine is made first wherever game objects are created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Light.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererBackend.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Engine.h"

using namespace engine;

namespace {

struct PrimitiveCase {
    PrimitiveType type;
    // Full extent of the bounds on each axis, not half of it; a flat shape has 0 on its thin axis.
    Vector3 size;
};

class Primitives : public ::testing::TestWithParam<PrimitiveCase> {};

// The corner order of a triangle decides which side is its front, so the face direction computed
// from that order must agree with the stored normals. A triangle wound the wrong way round gives a
// negative dot product and is reported by its number.
TEST_P(Primitives, AreClosedAroundTheirSizeAndFaceOutwards) {
    auto mesh = Mesh::Create(GetParam().type);
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    ASSERT_EQ(n.size(), v.size());
    ASSERT_EQ(mesh->uv().size(), v.size());
    ASSERT_FALSE(mesh->triangles().empty());
    const Vector3 size = mesh->bounds().size();
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-4f);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-4f);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-4f);
    const auto& t = mesh->triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        ASSERT_LT(t[i + 2], v.size());
        // The cross product of two edges points out of the front. For corners (0,0,0), (1,0,0),
        // (0,1,0) in that order it is (0,0,1); swapping the last two turns it to (0,0,-1).
        Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        // A triangle with two corners in the same place has no area and no direction, so its dot
        // product would be 0 and fail the strict comparison below.
        if (face.sqrMagnitude() < 1e-12f) continue;  // the pole rows of a sphere
        // The sum of the three normals serves as well as their average, since only the sign of the
        // dot product counts.
        EXPECT_GT(Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.0f) << "triangle " << i / 3;
    }
    for (const Vector3& normal : n) EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-4f);
}

std::string PrimitivesName(const ::testing::TestParamInfo<PrimitiveCase>& p) {
    constexpr const char* names[] = {"Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"};
    // The enum value is the index into the table, so the names must stay in the order of the
    // enumerators and a new shape needs its name added here.
    return std::string(names[static_cast<int>(p.param.type)]);
}

INSTANTIATE_TEST_SUITE_P(All, Primitives,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Cube, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Capsule, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}},
                                           PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}}),
                         PrimitivesName);

// The shared sphere and capsule drawn small get fewer faces, never a visibly different outline: every
// face's middle stays within a pixel of the round surface at the largest size that face count is drawn at.
struct CoarseCase {
    PrimitiveType type;
    // How many pixels one mesh unit covers on screen, which is also the width of both shapes, as
    // their radius is 0.5.
    float pixelsAcross;
};

class CoarsePrimitives : public ::testing::TestWithParam<CoarseCase> {};

// How far inside the round surface (radius 0.5 round the centre, or round the capsule's axis segment) a point
// lies.
float DepthBelowSurface(PrimitiveType type, Vector3 p) {
    // Moves the point by the nearest end of the axis segment, which runs from y -0.5 to 0.5, so
    // that both caps and the side can be measured from the origin. For (0.3, 0.9, 0) y becomes
    // 0.4, the length 0.5 and the depth 0; between the ends y drops out and only the distance from
    // the axis counts.
    if (type == PrimitiveType::Capsule) p.y = p.y > 0.5f ? p.y - 0.5f : p.y < -0.5f ? p.y + 0.5f : 0.0f;
    return 0.5f - p.magnitude();
}

TEST_P(CoarsePrimitives, KeepTheOutlineWithinAPixelWithFewerFaces) {
    const auto [type, pixels] = GetParam();
    const auto full = Mesh::Primitive(type);
    const Mesh& drawn = Mesh::PrimitiveForSize(*full, pixels);
    // Compared by address: getting the full mesh back would mean that no coarser one was chosen,
    // and the checks below would prove nothing.
    ASSERT_NE(&drawn, full.get());
    EXPECT_LT(drawn.triangles().size(), full->triangles().size());
    // Detail may not fall as the size grows. Equality is allowed because both sizes may share one
    // mesh.
    EXPECT_LE(drawn.triangles().size(), Mesh::PrimitiveForSize(*full, pixels * 2.0f).triangles().size());
    const Vector3 size = drawn.bounds().size(), fullSize = full->bounds().size();
    EXPECT_NEAR(size.x, fullSize.x, 1e-4f);
    EXPECT_NEAR(size.y, fullSize.y, 1e-4f);
    EXPECT_NEAR(size.z, fullSize.z, 1e-4f);
    const auto& v = drawn.vertices();
    const auto& n = drawn.normals();
    const auto& t = drawn.triangles();
    ASSERT_EQ(n.size(), v.size());
    ASSERT_EQ(drawn.uv().size(), v.size());
    for (std::size_t i = 0; i < t.size(); i += 3) {
        // The corners lie on the round surface while the flat face cuts beneath it, so the depth
        // is measured at the middle. At 20 pixels one pixel is 0.05 units, at 108 only about
        // 0.009, so larger sizes need more faces.
        const Vector3 middle = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) * (1.0f / 3.0f);
        // The mesh is one unit across: a unit is `pixels` pixels.
        EXPECT_LE(DepthBelowSurface(type, middle) * pixels, 1.0f) << "triangle " << i / 3;
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        if (face.sqrMagnitude() < 1e-12f) continue;  // the pole rows
        EXPECT_GT(Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.0f) << "triangle " << i / 3;
    }
}

std::string CoarseName(const ::testing::TestParamInfo<CoarseCase>& p) {
    // The cast drops the fraction, so two sizes of one shape that differ only after the decimal
    // point would get the same test name, which the test library refuses.
    return std::string(p.param.type == PrimitiveType::Sphere ? "Sphere" : "Capsule") + "At" +
           std::to_string(static_cast<int>(p.param.pixelsAcross)) + "Pixels";
}

// 108 is the largest size listed; the next test shows a sphere at 109 keeping its full mesh.
INSTANTIATE_TEST_SUITE_P(
    Small, CoarsePrimitives,
    ::testing::Values(CoarseCase{PrimitiveType::Sphere, 108.0f}, CoarseCase{PrimitiveType::Capsule, 108.0f},
                      CoarseCase{PrimitiveType::Sphere, 72.0f}, CoarseCase{PrimitiveType::Sphere, 42.0f},
                      CoarseCase{PrimitiveType::Sphere, 20.0f}, CoarseCase{PrimitiveType::Sphere, 3.0f},
                      CoarseCase{PrimitiveType::Capsule, 72.0f}, CoarseCase{PrimitiveType::Capsule, 42.0f},
                      CoarseCase{PrimitiveType::Capsule, 20.0f}),
    CoarseName);

TEST(CoarsePrimitives, LargeRoundOnesAndOtherMeshesAreDrawnAsTheyAre) {
    const auto sphere = Mesh::Primitive(PrimitiveType::Sphere);
    const auto capsule = Mesh::Primitive(PrimitiveType::Capsule);
    EXPECT_EQ(&Mesh::PrimitiveForSize(*sphere, 109.0f), sphere.get());
    // A huge size must fall through to the full mesh as well, without overflowing on the way.
    EXPECT_EQ(&Mesh::PrimitiveForSize(*capsule, 1e30f), capsule.get());
    // Only the shared ones are replaced: a renderer's own copy may be changed by its owner.
    const auto copy = Mesh::Create(PrimitiveType::Sphere);
    // This one is a shared mesh too, but it has no round outline to approximate, so even at 2
    // pixels it comes back unchanged.
    const auto cube = Mesh::Primitive(PrimitiveType::Cube);
    EXPECT_EQ(&Mesh::PrimitiveForSize(*copy, 2.0f), copy.get());
    EXPECT_EQ(&Mesh::PrimitiveForSize(*cube, 2.0f), cube.get());
}

TEST(MeshData, RefusesTrianglesThatNameMissingVertices) {
    LogCapture log;
    Mesh mesh("broken");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    // Three vertices allow the indices 0 to 2, so 3 is the first one out of range.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    // Two indices do not make a whole triangle.
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    // A refused call leaves the earlier triangle list as it was.
    EXPECT_EQ(mesh.triangles().size(), 3u);
    EXPECT_TRUE(log.Contains("broken"));
}

TEST(TextureData, GradientsRunFromTheBottomRowAndWrongPixelCountsAreRefused) {
    // One pixel wide and five high: rows 0 and 4 hold the two end colours, and row 2 lies at 2/4,
    // hence 0.5.
    auto tex = Texture::VerticalGradient(1, 5, Color::black(), Color::white());
    EXPECT_EQ(tex->GetPixel(0, 0), Color::black());
    EXPECT_EQ(tex->GetPixel(0, 4), Color::white());
    EXPECT_FLOAT_EQ(tex->GetPixel(0, 2).r, 0.5f);
    LogCapture log;
    // The texture needs 1 x 5 = 5 pixels; with 3 the call must fail and leave the old pixels in
    // place.
    std::vector<Color> tooFew(3, Color::red());
    EXPECT_FALSE(tex->SetPixels(tooFew));
    EXPECT_EQ(tex->GetPixel(0, 4), Color::white());
}

TEST(RendererMaterials, TheOwnMaterialIsACopyMadeOnce) {
    Engine engine;
    auto shared = std::make_shared<Material>("Body", Color::red());
    GameObject& a = GameObject::Create("a");
    MeshRenderer& ra = a.AddComponent<MeshRenderer>();
    ra.SetSharedMaterial(shared);
    // The clone points to the same shared material, which is what makes an unwanted change through
    // the first renderer visible here.
    GameObject& b = GameObject::Instantiate(a);
    MeshRenderer& rb = *b.GetComponent<MeshRenderer>();
    EXPECT_EQ(rb.sharedMaterial(), shared);

    // The first request makes the private copy and later ones return that same copy, so the
    // pointer stays good for comparison and the blue reaches neither the shared material nor the
    // clone.
    Material* own = ra.material();
    own->color = Color::blue();
    EXPECT_EQ(ra.material(), own);
    EXPECT_EQ(own->name, "Body (Instance)");
    EXPECT_EQ(shared->color, Color::red());
    EXPECT_EQ(rb.sharedMaterial()->color, Color::red());
}

// Two bones in a column; vertex 0 follows the lower bone, vertex 1 the upper one, vertex 2 a missing bone.
struct SkinFixture {
    // Needs a live Engine, because it creates game objects. The body's scale of 2 makes mesh space
    // and world space differ, so a bake that mixes them up gives wrong numbers.
    SkinFixture() {
        GameObject& go = GameObject::Create("body");
        go.transform().SetLocalScale({2, 2, 2});
        lower = &GameObject::Create("lower", &go.transform()).transform();
        upper = &GameObject::Create("upper", lower).transform();
        upper->SetLocalPosition({0, 1, 0});
        auto mesh = std::make_shared<Mesh>("skin");
        mesh->SetVertices({{0, 0.5f, 0}, {0, 1.5f, 0}, {1, 0, 0}});
        mesh->SetBoneWeights({BoneWeight::Rigid(0), BoneWeight::Rigid(1), BoneWeight::Rigid(2)});
        const Matrix4x4& meshToWorld = go.transform().localToWorldMatrix();
        // A bind pose takes a vertex from mesh space through the world into its bone's space, as
        // the bones stand now. Vertex 1 at y 1.5 is at y 3 in the world; the upper bone sits at y
        // 2 with scale 2, so the bone sees (3 - 2) / 2 = 0.5.
        mesh->SetBindposes({lower->worldToLocalMatrix() * meshToWorld,
                            upper->worldToLocalMatrix() * meshToWorld, Matrix4x4::identity()});
        skin = &go.AddComponent<SkinnedMeshRenderer>();
        skin->sharedMesh = mesh;
        skin->rootBone = lower;
        // The third entry is empty on purpose: vertex 2 is weighted to it, and a bake must cope
        // with that.
        skin->bones = {lower, upper, nullptr};
    }
    Transform* lower;
    Transform* upper;
    SkinnedMeshRenderer* skin;
};

// With the bones unmoved, each bind pose cancels its bone's transform and the vertices come back
// as they went in. The vertex without a bone must come back too.
TEST(SkinnedBake, TheBindPoseBakesToTheMeshItself) {
    Engine engine;
    SkinFixture f;
    Mesh baked;
    f.skin->BakeMesh(baked, true);
    ASSERT_EQ(baked.vertexCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(baked.vertices()[static_cast<std::size_t>(i)] ==
                    f.skin->sharedMesh->vertices()[static_cast<std::size_t>(i)]);
}

TEST(SkinnedBake, BonesCarryTheirVerticesAndScaleIsKeptOnlyWhenAsked) {
    Engine engine;
    SkinFixture f;
    f.upper->SetLocalEulerAngles({0, 0, 90});
    f.lower->SetLocalPosition({0.25f, 0, 0});
    Mesh withScale, withoutScale;
    f.skin->BakeMesh(withScale, true);
    f.skin->BakeMesh(withoutScale, false);
    const Transform& body = f.skin->transform();
    // Where the bones put the vertices in the world, seen from the body.
    Vector3 lowerVertex = body.InverseTransformPoint(f.lower->TransformPoint({0, 0.5f, 0}));
    // In the upper bone's own space the vertex is at y 0.5, the value its bind pose gives.
    Vector3 upperVertex = body.InverseTransformPoint(f.upper->TransformPoint({0, 0.5f, 0}));
    EXPECT_TRUE(withScale.vertices()[0] == lowerVertex);
    EXPECT_TRUE(withScale.vertices()[1] == upperVertex);
    EXPECT_NEAR(upperVertex.x, 0.25f - 0.5f, 1e-5f);  // turned a quarter about z: +y becomes -x
    EXPECT_NEAR(upperVertex.y, 1.0f, 1e-5f);
    // Without a bone to follow, the vertex keeps its mesh position even though the other bones
    // have moved.
    EXPECT_TRUE(withScale.vertices()[2] == Vector3(1, 0, 0));
    // Baked without the scale, the vertices carry the body's factor of 2 themselves: (-0.25, 1, 0)
    // becomes (-0.5, 2, 0).
    EXPECT_TRUE(withoutScale.vertices()[1] == upperVertex * 2.0f);
}

TEST(RenderPipeline, GathersWhatIsActiveForTheBackEnd) {
    Engine engine;
    GameObject& cube = GameObject::Create("cube");
    cube.AddComponent<MeshFilter>().sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
    cube.AddComponent<MeshRenderer>();
    GameObject& hidden = GameObject::Create("hidden");
    hidden.AddComponent<MeshFilter>().sharedMesh = Mesh::Primitive(PrimitiveType::Sphere);
    // This object has a mesh and is active, so the disabled renderer is the one reason it is
    // missing from the view.
    hidden.AddComponent<MeshRenderer>().SetEnabled(false);
    GameObject::Create("sun").AddComponent<Light>();

    RenderPipeline pipeline;
    HeadlessRenderer backend;
    pipeline.Render(backend);
    EXPECT_EQ(backend.frames(), 1);
    ASSERT_EQ(pipeline.view().renderers.size(), 1u);
    EXPECT_EQ(&pipeline.view().renderers[0]->gameObject(), &cube);
    EXPECT_EQ(pipeline.view().lights.size(), 1u);
}

// A mesh with two or three axes scaled to 0 covers no area and is dropped, while one zero axis
// still leaves a visible sheet.
TEST(RenderPipeline, LeavesOutMeshesScaledToNothingButKeepsFlatOnes) {
    Engine engine;
    auto add = [](const char* name, PrimitiveType type, Vector3 scale) -> GameObject& {
        GameObject& g = GameObject::Create(name);
        g.AddComponent<MeshFilter>().sharedMesh = Mesh::Primitive(type);
        g.AddComponent<MeshRenderer>();
        g.transform().SetLocalScale(scale);
        return g;
    };
    add("grown", PrimitiveType::Sphere, {1, 1, 1});
    add("not grown yet", PrimitiveType::Sphere, {0, 0, 0});
    add("squashed to a line", PrimitiveType::Cube, {0, 0, 2});
    add("floor", PrimitiveType::Plane, {3, 1, 3});
    add("squashed flat", PrimitiveType::Cube, {2, 0, 2});
    // A skinned mesh is drawn where its bones put it, whatever its own scale says.
    GameObject& body = GameObject::Create("skinned");
    // The zero scale would drop a plain mesh; with a bone in its list the skinned one must stay.
    body.transform().SetLocalScale({0, 0, 0});
    auto& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
    skin.bones.push_back(Ref<Transform>(GameObject::Create("bone").transform()));

    RenderPipeline pipeline;
    pipeline.Collect();
    std::vector<std::string> drawn;
    for (Renderer* r : pipeline.view().renderers) drawn.push_back(r->gameObject().name());
    // Compares names in order, so it also pins that the view follows the order in which the
    // objects were created.
    EXPECT_EQ(drawn, (std::vector<std::string>{"grown", "floor", "squashed flat", "skinned"}));
}

// These settings are static and outlive a single test, so the resets also keep the values written
// here from leaking into later tests.
TEST(SettingsRecords, ResetRestoresTheDefaultsOfWhatTheBootStepWrote) {
    QualitySettings::vSyncCount = 0;
    QualitySettings::antiAliasing = 2;
    QualitySettings::shadowDistance = 50;
    QualitySettings::SetQualityLevel(0, "Low");
    RenderSettings::fog = true;
    EXPECT_EQ(QualitySettings::current.vSyncCount, 0) << "the named settings write the one recorded set";
    QualitySettings::Reset();
    RenderSettings::Reset();
    // Reads the expected values from a fresh record rather than repeating them, so changing a
    // default needs no change here.
    const QualityValues defaults;
    EXPECT_EQ(QualitySettings::vSyncCount, defaults.vSyncCount);
    EXPECT_EQ(QualitySettings::antiAliasing, defaults.antiAliasing);
    EXPECT_EQ(QualitySettings::shadowDistance, defaults.shadowDistance);
    EXPECT_EQ(QualitySettings::levelName, defaults.levelName);
    EXPECT_FALSE(RenderSettings::fog);
}

}  // namespace
