#pragma once
// The course's landmarks and hazards, built as single meshes coloured in their vertices: the start gate over
// the line where the countdown stands, the finish arch, the kerbs along the edges of a track, the holds of a
// climbing wall, the mine and the crate.
#include <memory>

#include "platform/math/Vector3.h"

namespace engine {
class Mesh;
class SplineComputer;
}  // namespace engine

namespace GenoSprint {

/// The start gate's posts either side of a track `halfWidth` wide, standing on `foot` (its middle), with a
/// chequered line under it.
std::shared_ptr<engine::Mesh> StartGateMesh(engine::Vector3 foot, float halfWidth);
/// The gate's banner, centred on its object (a StartBanner lifts it when the race begins).
std::shared_ptr<engine::Mesh> StartBannerMesh(float halfWidth);
/// How tall the start gate's posts are; the banner hangs just under their tops.
inline constexpr float kGatePostHeight = 4.2f;

/// The finish: an arch with a chequered banner and a chequered line, around `foot`.
std::shared_ptr<engine::Mesh> FinishArchMesh(engine::Vector3 foot, float halfWidth);

/// Red and white kerb blocks along both edges of the track's surface (`halfWidth` from its middle). On a
/// branch of a fork (`branchSide` -1 left, +1 right, about the fork's middle line at x = `forkMiddleX`), the
/// branches share one line of kerbs between them, the left branch's: the right branch leaves its kerb
/// towards the other out, and the left one leaves it out where the branches part, until it stands clear of
/// the right branch's outer kerb. Kerbs in each other's place flickered through each other.
std::shared_ptr<engine::Mesh> KerbMesh(const engine::SplineComputer& track, float halfWidth,
                                       float branchSide = 0.0f, float forkMiddleX = 0.0f);

/// Coloured holds over a climbing wall's face: `width` wide, from `bottom` to `top`, the face at z = faceZ
/// facing -z (towards the runners), around x = middleX.
std::shared_ptr<engine::Mesh> HoldsMesh(float middleX, float faceZ, float width, float bottom, float top);

/// A spiked mine with a warning band and a red light, standing on its origin, about 0.8 across.
std::shared_ptr<engine::Mesh> MineMesh();

/// A crate of side 1 around its origin: planks, a dark frame and a yellow and black warning band.
std::shared_ptr<engine::Mesh> CrateMesh();

}  // namespace GenoSprint
