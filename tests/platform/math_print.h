#pragma once
// Readable values in test failure messages.
#include <ostream>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << "euler" << q.eulerAngles();
}
inline std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine
