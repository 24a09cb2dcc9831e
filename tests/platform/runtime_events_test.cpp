/*
 * Checks in which order EventList calls its actions, which ones it keeps afterwards, and that an
 * action added during a call waits for the next one.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Action.h"

using namespace engine;

TEST(EventList, InvokeOnceThenClearCallsInRegistrationOrderThenForgets) {
    EventList list;
    std::string calls;
    list.Add([&] { calls += "a"; });
    list.Add([&] { calls += "b"; });
    list.Add(Action{});  // an empty action is not kept
    list.Add([&] { calls += "c"; });
    EXPECT_EQ(list.size(), 3u);
    list.InvokeOnceThenClear();
    EXPECT_EQ(calls, "abc");
    EXPECT_TRUE(list.empty());
    list.InvokeOnceThenClear();
    EXPECT_EQ(calls, "abc");
}

TEST(EventList, ActionsAddedWhileInvokingWaitForTheNextInvocation) {
    EventList list;
    std::string calls;
    list.Add([&] {
        calls += "a";
        // Grows the list while it is being walked; the new action must not run in this pass.
        list.Add([&] { calls += "late"; });
    });
    list.Add([&] { calls += "b"; });
    list.InvokeOnceThenClear();
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(list.size(), 1u);
    list.InvokeOnceThenClear();
    EXPECT_EQ(calls, "ablate");
}

TEST(EventList, InvokeKeepsTheActionsAndRemoveAllDropsThem) {
    EventList list;
    int n = 0;
    list.Add([&] {
        ++n;
        if (n == 1) list.Add([&] { n += 10; });
    });
    list.Invoke();
    EXPECT_EQ(n, 1);
    list.Invoke();
    // The first action raises n from 1 to 2 and adds nothing this time; the one added earlier then
    // makes it 12.
    EXPECT_EQ(n, 12);
    list.RemoveAll();
    list.Invoke();
    EXPECT_EQ(n, 12);
}
