// Stat lists, the rival pool and the fixed DNA groups.
#include <gtest/gtest.h>

#include "core/save/EndItemState.h"
#include "lab/StatScript.h"
#include "lab/ValuesScript.h"

namespace GenoSprint {
namespace {

// Checks stat lookup and assignment by type, whether a rival body can be offered for the DNA
// owned, and which DNA belongs to the wing, fast-leg and tall-head groups, with the enum's
// conversion to and from text. The stat and group tests work on local or fixed data, while the
// pool test writes the static EndItemState and so resets it at both ends.
TEST(StatList, GetValueTakesTheFirstEntryAndReadsAMissingTypeAsZero) {
    const StatList list{{StatType::Run, 7}, {StatType::Run, 9}, {StatType::Swim, 3}};
    EXPECT_EQ(StatScript::GetValue(StatType::Run, list), 7);
    EXPECT_EQ(StatScript::GetValue(StatType::Fly, list), 0);
}

TEST(StatList, SetValueAssignsEveryEntryOfTheType) {
    // Two Run entries stand around a Swim entry, so a SetValue that stopped at the first match
    // would leave list[2] at 9.
    StatList list{{StatType::Run, 7}, {StatType::Swim, 3}, {StatType::Run, 9}};
    StatScript::SetValue(StatType::Run, 40, list);
    EXPECT_EQ(list[0].value, 40);
    EXPECT_EQ(list[2].value, 40);
    EXPECT_EQ(list[1].value, 3);
    StatScript::SetValue(StatType::Fly, 5, list);  // no entry: nothing changes
    EXPECT_EQ(list, (StatList{{StatType::Run, 40}, {StatType::Swim, 3}, {StatType::Run, 40}}));
}

TEST(RivalPool, AvailableOnlyWithAnOwnedDna) {
    EndItemState::ResetToDefaults();
    ValuesScript::Body arms{BodyType::Arm, {{5, DNA::DinoGorilla}, {7, DNA::DinoRobotArm}}};
    EXPECT_FALSE(ValuesScript::GetBodyAvariable(arms));
    EXPECT_FALSE(ValuesScript::GetBodyAvariable(ValuesScript::Body{BodyType::Tail, {}}));
    // Ownership is kept as DNA names in text. DinoFoot is no part of this body and DinoRobotArm is
    // its second entry, so one owned entry anywhere in the list is enough.
    EndItemState::haveItems = {"DinoFoot", "DinoRobotArm"};
    EXPECT_TRUE(ValuesScript::GetBodyAvariable(arms));
    EndItemState::ResetToDefaults();
}

TEST(DnaGroups, MembersAsTheRulesList) {
    EXPECT_TRUE(DnaGroups::IsWing(DNA::DinoFly));
    EXPECT_TRUE(DnaGroups::IsWing(DNA::DinoFireWing));
    EXPECT_FALSE(DnaGroups::IsWing(DNA::DinoJump));
    EXPECT_TRUE(DnaGroups::IsFastLeg(DNA::DinoRobotLeg));
    EXPECT_FALSE(DnaGroups::IsFastLeg(DNA::DinoFrog));
    EXPECT_TRUE(DnaGroups::IsTallHead(DNA::DinoPumpkin));
    EXPECT_EQ(ToString(DNA::DinoDemonLeg), "DinoDemonLeg");
    EXPECT_EQ(TryParseEnum<DNA>("DinoShell"), DNA::DinoShell);
}

}  // namespace
}  // namespace GenoSprint
