/*
 * Gives the race's animation parameters, wall states and trigger tags one spelling each, hashed at
 * compile time. The strings are the link to data outside the code, so renaming one here means
 * renaming it in the matching asset or tag too.
 */
#pragma once
// Names the race shares with its animation assets and its trigger volumes, hashed once.
#include "platform/core/Hash.h"

namespace GenoSprint::RaceNames {

// Animation parameters of the runners' controllers.
inline constexpr engine::NameHash kRun = engine::HashName("run");
inline constexpr engine::NameHash kClimb = engine::HashName("climb");
inline constexpr engine::NameHash kSwim = engine::HashName("swim");
inline constexpr engine::NameHash kFly = engine::HashName("fly");
inline constexpr engine::NameHash kBalance = engine::HashName("balance");
inline constexpr engine::NameHash kAttack = engine::HashName("attack");
inline constexpr engine::NameHash kJump = engine::HashName("jump");
inline constexpr engine::NameHash kRunSpeed = engine::HashName("runSpeed");
inline constexpr engine::NameHash kSwimSpeed = engine::HashName("swimSpeed");
inline constexpr engine::NameHash kClimbSpeed = engine::HashName("climbSpeed");
inline constexpr engine::NameHash kFlySpeed = engine::HashName("flySpeed");

// Wall states.
inline constexpr engine::NameHash kWallFirst = engine::HashName("first");
// The three wall names share one hash type with the animation parameters, so the compiler won't
// notice if one is passed in place of the other.
inline constexpr engine::NameHash kWallLoop = engine::HashName("loop");
inline constexpr engine::NameHash kWallLast = engine::HashName("last");

// Tags of trigger volumes.
inline constexpr const char* kBrickwallTag = "Brickwall";
inline constexpr const char* kObstacleTag = "Obstacle";
inline constexpr const char* kMineTag = "Mine";
inline constexpr const char* kJumpTag = "Jump";
inline constexpr const char* kPlayerTag = "Player";
// The tag hashes are built from the text constants above, so text and hash can't drift apart when
// a tag is renamed.
inline constexpr engine::NameHash kBrickwall = engine::HashName(kBrickwallTag);
inline constexpr engine::NameHash kObstacle = engine::HashName(kObstacleTag);
inline constexpr engine::NameHash kMine = engine::HashName(kMineTag);
// Named apart from kJump, which hashes the animation parameter "jump"; this one hashes the tag
// "Jump".
inline constexpr engine::NameHash kJumpMarker = engine::HashName(kJumpTag);
inline constexpr engine::NameHash kPlayer = engine::HashName(kPlayerTag);

}  // namespace GenoSprint::RaceNames
