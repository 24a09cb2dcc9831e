// The hit shape refreshed from an animated mesh: fitted to the drawn pose, and left alone while hidden.
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/HeadlessHost.h"
#include "presentation/MeshBaker.h"

namespace GenoSprint {
namespace {

class MeshBakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.BeginBuild();
        engine::GameObject& g = engine::GameObject::Create("Piece");
        bone_ = &engine::GameObject::Create("Bone").transform();
        skin_ = &g.AddComponent<engine::SkinnedMeshRenderer>();
        // Two vertices weighted to one bone: the pose moves them with the bone.
        auto mesh = std::make_shared<engine::Mesh>("Stick");
        mesh->SetVertices({{0, 0, 0}, {0, 1, 0}});
        mesh->SetBoneWeights({engine::BoneWeight::Rigid(0), engine::BoneWeight::Rigid(0)});
        mesh->SetBindposes({engine::Matrix4x4::identity()});
        skin_->sharedMesh = mesh;
        skin_->bones = {bone_};
        skin_->rootBone = bone_;
        col_ = &g.AddComponent<engine::MeshBoundsCollider>();
        baker_ = &g.AddComponent<MeshBaker>();
        engine_.EndBuild();
        host_.RunFrames(1);
    }
    engine::Engine engine_;
    engine::HeadlessHost host_{engine_};
    engine::Transform* bone_ = nullptr;
    engine::SkinnedMeshRenderer* skin_ = nullptr;
    engine::MeshBoundsCollider* col_ = nullptr;
    MeshBaker* baker_ = nullptr;
};

TEST_F(MeshBakerTest, TheHitShapeTakesThePoseAsDrawn) {
    bone_->SetLocalScale({1, 3, 1});  // the pose stretches the stick to 3 high
    baker_->Bake();
    EXPECT_NEAR(col_->size().y, 3.0f, 1e-4f);
    EXPECT_NEAR(col_->center().y, 1.5f, 1e-4f);
}

TEST_F(MeshBakerTest, AHiddenPieceOrRootBoneKeepsItsLastShape) {
    baker_->Bake();
    ASSERT_NEAR(col_->size().y, 1.0f, 1e-4f);
    bone_->SetLocalScale({0, 0, 0});  // the root bone scaled away
    baker_->Bake();
    EXPECT_NEAR(col_->size().y, 1.0f, 1e-4f);
    bone_->SetLocalScale({1, 2, 1});
    baker_->transform().SetLocalScale({0, 0, 0});  // the piece itself hidden
    baker_->Bake();
    EXPECT_NEAR(col_->size().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace GenoSprint
