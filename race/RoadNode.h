#pragma once
// A junction of the course: which of the node's connections lies on which side, so that a runner picks its
// branch by the side it steers to.
#include <vector>

#include "platform/object/GameObject.h"
#include "race/RoadTypes.h"

namespace engine {
class Node;
}

namespace GenoSprint {

class RoadNode : public engine::Behaviour {
public:
    struct NodeCross {
        int connector = 0;  // index into the node's connections
        NodeDirection dir = NodeDirection::None;
    };

    engine::Ref<engine::Node> n;
    int count = 0;
    std::vector<NodeCross> nodeCrosses;

    /// The first branch on that side; the first branch when none is. Null only when there are no branches.
    const NodeCross* GetDirection(NodeDirection dir) const;

    void Start() override;
};

/// Marks the object that holds a level's tracks.
class RoadController : public engine::Behaviour {};

}  // namespace GenoSprint
