#pragma once
// The course's landmarks, built as single meshes coloured in their vertices: the start gate over the line
// where the countdown stands, the finish arch, and the kerbs along the edges of a track.
#include <memory>

#include "platform/math/Vector3.h"

namespace engine {
class Mesh;
class SplineComputer;
}  // namespace engine

namespace GenoSprint {

/// A gate across a track `halfWidth` wide, standing on `foot` (its middle), with a chequered line under it.
std::shared_ptr<engine::Mesh> StartGateMesh(engine::Vector3 foot, float halfWidth);

/// The finish: an arch with a chequered banner and a chequered line, around `foot`.
std::shared_ptr<engine::Mesh> FinishArchMesh(engine::Vector3 foot, float halfWidth);

/// Red and white kerb blocks along both edges of the track's surface (`halfWidth` from its middle).
std::shared_ptr<engine::Mesh> KerbMesh(const engine::SplineComputer& track, float halfWidth);

}  // namespace GenoSprint
