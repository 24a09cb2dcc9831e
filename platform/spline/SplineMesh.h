#pragma once
// A ribbon mesh along a track (two vertices per sample, across the track's right at the sample's size times
// width), with texture coordinates running along the track and a texture offset that scrolls them.
// Vertices are in the mesh object's local space. The data is rebuilt when the track was rebuilt or
// moved, on the next read.
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

namespace engine {

class SplineComputer;

class SplineMesh : public Component {
public:
    SplineMesh() = default;
    ~SplineMesh() override = default;

    float width = 1.0f;
    Vector2 uvScale = Vector2::one();  // u across the ribbon, v per unit of length along it

    // The track drawn; the one on the same object unless set.
    SplineComputer* spline() const;
    void SetSpline(SplineComputer* track);

    Vector2 uvOffset() const { return uvOffset_; }
    void SetUVOffset(Vector2 offset);

    const std::vector<Vector3>& vertices() const;
    const std::vector<Vector3>& normals() const;
    const std::vector<Vector2>& uvs() const;
    const std::vector<int>& triangles() const;
    // Bumped whenever the data above changed; a renderer re-uploads when it differs.
    unsigned version() const;
    void Rebuild();

    void RemapReferences(const CloneMap& map) override;

private:
    void EnsureBuilt() const;
    void Build() const;
    void ApplyOffset() const;

    Ref<SplineComputer> spline_;
    Vector2 uvOffset_;
    mutable std::vector<Vector3> vertices_;
    mutable std::vector<Vector3> normals_;
    mutable std::vector<Vector2> baseUvs_;
    mutable std::vector<Vector2> uvs_;
    mutable std::vector<int> triangles_;
    mutable const SplineComputer* builtFrom_ = nullptr;
    mutable unsigned builtTrackVersion_ = 0;
    mutable unsigned builtOwnVersion_ = 0;
    mutable unsigned version_ = 0;
    mutable bool built_ = false;
};

}  // namespace engine
