/*
 * Finds a junction's branch by side with a linear search, and reads the node's connection count
 * once at start, 0 without a node.
 */
#include "race/RoadNode.h"

#include "platform/spline/Node.h"

namespace GenoSprint {

const RoadNode::NodeCross* RoadNode::GetDirection(NodeDirection dir) const {
    for (const NodeCross& cross : nodeCrosses)
        if (cross.dir == dir) return &cross;
    return nodeCrosses.empty() ? nullptr : &nodeCrosses.front();
}

void RoadNode::Start() {
    n = gameObject().GetComponent<engine::Node>();
    count = n ? n->connectionCount() : 0;
}

}  // namespace GenoSprint
