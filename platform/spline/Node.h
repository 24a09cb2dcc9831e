#pragma once
// A junction: one place where control points of several tracks meet. Each connection names a track and
// the index of its control point at the junction.
#include <vector>

#include "platform/object/Component.h"

namespace engine {

class SplineComputer;

class Node : public Component {
public:
    struct Connection {
        Ref<SplineComputer> spline;
        int pointIndex = 0;
    };

    Node() = default;
    ~Node() override = default;

    const std::vector<Connection>& GetConnections() const { return connections_; }
    int connectionCount() const { return static_cast<int>(connections_.size()); }
    // Index of the connection to that track point, or -1.
    int IndexOf(const SplineComputer& spline, int pointIndex) const;
    bool HasConnection(const SplineComputer& spline, int pointIndex) const {
        return IndexOf(spline, pointIndex) >= 0;
    }

    // A point index outside the track, or a connection made twice, is refused with a warning.
    bool AddConnection(SplineComputer& spline, int pointIndex);
    void RemoveConnection(SplineComputer& spline, int pointIndex);

    void RemapReferences(const CloneMap& map) override;

private:
    std::vector<Connection> connections_;
};

}  // namespace engine
