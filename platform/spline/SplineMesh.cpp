/*
 * Builds a flat ribbon along a track, with two vertices for each track sample and two triangles
 * between neighbouring samples. Geometry is made on demand: the accessors first compare the track,
 * its build version and this object's transform version with those of the last build. World
 * samples are converted to this object's local space, so moving either object calls for a new
 * build.
 */
#include "platform/spline/SplineMesh.h"

#include "platform/object/GameObject.h"
#include "platform/spline/SplineComputer.h"

namespace engine {

// Without an assigned track, or once it is gone, the track on this object is used.
SplineComputer* SplineMesh::spline() const {
    if (SplineComputer* s = spline_.get()) return s;
    return gameObject().GetComponent<SplineComputer>();
}

void SplineMesh::SetSpline(SplineComputer* track) {
    spline_ = Ref<SplineComputer>(track);
    built_ = false;
}

void SplineMesh::SetUVOffset(Vector2 offset) {
    uvOffset_ = offset;
    // Before the first build there is nothing to shift; Build applies the stored offset itself.
    if (!built_) return;
    ApplyOffset();
    ++version_;
}

// Skips the staleness checks, which do not look at width or uvScale.
void SplineMesh::Rebuild() {
    Build();
}

const std::vector<Vector3>& SplineMesh::vertices() const {
    EnsureBuilt();
    return vertices_;
}
const std::vector<Vector3>& SplineMesh::normals() const {
    EnsureBuilt();
    return normals_;
}
const std::vector<Vector2>& SplineMesh::uvs() const {
    EnsureBuilt();
    return uvs_;
}
const std::vector<int>& SplineMesh::triangles() const {
    EnsureBuilt();
    return triangles_;
}
unsigned SplineMesh::version() const {
    EnsureBuilt();
    return version_;
}

// Asking for buildVersion also refreshes a track whose transform has moved, so the comparison sees
// that change.
void SplineMesh::EnsureBuilt() const {
    const SplineComputer* track = spline();
    if (!built_ || track != builtFrom_ || (track && track->buildVersion() != builtTrackVersion_) ||
        transform().version() != builtOwnVersion_)
        Build();
}

void SplineMesh::Build() const {
    const SplineComputer* track = spline();
    const int samples = track ? track->sampleCount() : 0;
    vertices_.clear();
    normals_.clear();
    baseUvs_.clear();
    triangles_.clear();
    const Transform& t = transform();
    double along = 0.0;
    for (int i = 0; i < samples; ++i) {
        const SplineSample& s = track->GetSample(i);
        if (i > 0)
            along += static_cast<double>(Vector3::Distance(track->GetSample(i - 1).position, s.position));
        const Vector3 half = s.right() * (0.5f * width * s.size);
        const Vector3 normal = t.InverseTransformDirection(s.up);
        // Follows world length, so the texture does not stretch where samples lie further apart.
        const float v = static_cast<float>(along) * uvScale.y;
        vertices_.push_back(t.InverseTransformPoint(s.position - half));
        vertices_.push_back(t.InverseTransformPoint(s.position + half));
        normals_.push_back(normal);
        normals_.push_back(normal);
        baseUvs_.push_back({0.0f, v});
        baseUvs_.push_back({uvScale.x, v});
        if (i == 0) continue;
        // First vertex of the previous pair. For i = 1 it is 0, giving triangles 0, 2, 1 and 1, 2,
        // 3.
        const int a = 2 * (i - 1);
        // Clockwise seen from above: the upper side is the front face.
        for (int index : {a, a + 2, a + 1, a + 1, a + 2, a + 3}) triangles_.push_back(index);
    }
    uvs_.resize(baseUvs_.size());
    ApplyOffset();
    builtFrom_ = track;
    builtTrackVersion_ = track ? track->buildVersion() : 0;
    builtOwnVersion_ = t.version();
    built_ = true;
    ++version_;
}

// Starts from the unshifted coordinates each time, so repeated offsets replace one another instead
// of adding up.
void SplineMesh::ApplyOffset() const {
    for (std::size_t i = 0; i < uvs_.size(); ++i) uvs_[i] = baseUvs_[i] + uvOffset_;
}

void SplineMesh::RemapReferences(const CloneMap& map) {
    map.Remap(spline_);
    built_ = false;
}

}  // namespace engine
