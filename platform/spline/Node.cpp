/*
 * Keeps both ends of a junction in step: the node lists its track points, and each track is told
 * which node sits at which point. Adding and removing update the two sides together, and a pair of
 * track and point appears at most once.
 */
#include "platform/spline/Node.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/spline/SplineComputer.h"

namespace engine {

// Compares tracks by identity, and the point must match too, so one track can meet the node at
// several points.
int Node::IndexOf(const SplineComputer& spline, int pointIndex) const {
    for (std::size_t i = 0; i < connections_.size(); ++i)
        if (connections_[i].spline.get() == &spline && connections_[i].pointIndex == pointIndex)
            return static_cast<int>(i);
    return -1;
}

bool Node::AddConnection(SplineComputer& spline, int pointIndex) {
    if (pointIndex < 0 || pointIndex >= spline.pointCount()) {
        Log::Warning("Node '" + gameObject().name() + "': track '" + spline.gameObject().name() +
                     "' has no point " + std::to_string(pointIndex) + "; connection ignored");
        return false;
    }
    // A repeated connection returns false without logging, and the track is not linked twice.
    if (HasConnection(spline, pointIndex)) return false;
    connections_.push_back({Ref<SplineComputer>(spline), pointIndex});
    spline.LinkNode(*this, pointIndex);
    return true;
}

void Node::RemoveConnection(SplineComputer& spline, int pointIndex) {
    // Searches the list without checking the track's range, so a connection stays removable after
    // its track has lost points.
    int index = IndexOf(spline, pointIndex);
    if (index < 0) return;
    connections_.erase(connections_.begin() + index);
    spline.UnlinkNode(*this, pointIndex);
}

// The copied tracks already hold links to the original node (remapped on their side), so only the
// track references are remapped here.
void Node::RemapReferences(const CloneMap& map) {
    for (Connection& c : connections_) map.Remap(c.spline);
}

}  // namespace engine
