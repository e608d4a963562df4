/*
 * Walks agents over a small test mesh and checks paths, speed, stopping, switching off and ids.
 * SetDestination takes the goal but leaves the path pending until Update runs, so tests pass
 * simulated time through Step and watch the crowd from its callback. An agent that is switched off
 * keeps its id, position and destination but neither moves nor blocks others. Time advances by a
 * fixed step instead of a clock, so a run can be repeated exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "NavTestMap.h"
#include "platform/navigation/NavCrowd.h"

using namespace vq;
using namespace nav_test;

namespace {

constexpr float kStep = 1.0f / 60.0f;
const Vec3 kSouth{0, 0, -5}, kNorth{0, 0, 5};

// Ignores height, since an agent's y follows the mesh and need not match the y asked for.
float Horizontal(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Steps the crowd for `seconds`, calling `each` after every step; stops early when it says so.
void Step(NavCrowd& crowd, float seconds, const std::function<bool()>& each = [] { return false; }) {
    // Rounded, not truncated: 1 / kStep could fall just under 60 in float, which would lose a
    // step.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) {
        crowd.Update(kStep);
        if (each()) return;
    }
}

// Walks `agent` until it reports arrival or `seconds` pass; true when it arrived.
bool WalkUntilArrived(NavCrowd& crowd, NavAgentId agent, float seconds) {
    Step(crowd, seconds, [&] { return crowd.HasArrived(agent); });
    return crowd.HasArrived(agent);
}

}  // namespace

TEST(NavCrowdWalk, ReachesAPointBehindTheWallAroundItAndStops) {
    NavCrowd crowd(Mesh());
    const NavAgentId agent = crowd.Add(kSouth);
    ASSERT_TRUE(crowd.IsEnabled(agent));
    ASSERT_TRUE(crowd.SetDestination(agent, kNorth));
    EXPECT_TRUE(crowd.PathPending(agent));
    EXPECT_FALSE(crowd.HasArrived(agent));

    crowd.Update(kStep);
    const float remainingAtStart = crowd.RemainingDistance(agent);
    // The way round an end of the wall is two slanted legs, from z = -5 and to z = 5, each
    // hypot(kWallHalfLength, 5) long; 0.5 is slack. A path straight through the wall would be just
    // 10 long.
    EXPECT_GT(remainingAtStart, 2 * std::hypot(kWallHalfLength, 5.0f) - 0.5f);
    bool touchedWall = false;
    Step(crowd, 20, [&] {
        // Latched over the whole walk, since a single step inside the margin is enough to fail.
        touchedWall = touchedWall || NearWall(crowd.Position(agent), 0.2f);
        return crowd.HasArrived(agent);
    });
    EXPECT_FALSE(touchedWall);
    ASSERT_TRUE(crowd.HasArrived(agent));
    EXPECT_FALSE(crowd.PathPending(agent));
    EXPECT_LE(Horizontal(crowd.Position(agent), kNorth), NavAgentParams{}.stoppingDistance + 0.01f);
    EXPECT_LE(crowd.RemainingDistance(agent), NavAgentParams{}.stoppingDistance + 0.01f);

    // Having arrived it halts there.
    const Vec3 arrivedAt = crowd.Position(agent);
    Step(crowd, 1);
    EXPECT_LT(Horizontal(crowd.Position(agent), arrivedAt), 0.05f);
    EXPECT_LT(crowd.Velocity(agent).Length(), 0.05f);
    EXPECT_TRUE(crowd.HasArrived(agent));
}

TEST(NavCrowdWalk, RemainingDistanceShrinksAsItWalks) {
    NavCrowd crowd(Mesh());
    const NavAgentId agent = crowd.Add({-8, 0, -3});
    EXPECT_EQ(crowd.RemainingDistance(agent), 0.0f);
    crowd.SetDestination(agent, {8, 0, -3});
    // Infinite until Update has found the path; a distance of 0 here could be taken for arrival.
    EXPECT_TRUE(std::isinf(crowd.RemainingDistance(agent)));
    crowd.Update(kStep);
    float previous = crowd.RemainingDistance(agent);
    EXPECT_NEAR(previous, 16.0f, 0.2f);
    Step(crowd, 2, [&] {
        const float now = crowd.RemainingDistance(agent);
        EXPECT_LE(now, previous + 1e-4f);
        // On an open straight line the path left equals the direct distance.
        EXPECT_NEAR(now, Horizontal(crowd.Position(agent), {8, 0, -3}), 0.05f);
        previous = now;
        return false;
    });
}

TEST(NavCrowdWalk, KeepsToItsSpeed) {
    for (float speed : {1.0f, 2.5f, 4.0f}) {
        NavCrowd crowd(Mesh());
        const NavAgentId agent = crowd.Add({-8, 0, -3});
        crowd.SetSpeed(agent, speed);
        EXPECT_EQ(crowd.Speed(agent), speed);
        crowd.SetDestination(agent, {8, 0, -3});
        Step(crowd, 1);  // up to speed
        // The distance covered in one second equals the speed, here within 5 percent. The lane is
        // 16 long, so even at speed 4 the agent is well short of its goal after both seconds.
        const Vec3 from = crowd.Position(agent);
        float fastest = 0;
        Step(crowd, 1, [&] {
            fastest = std::max(fastest, crowd.Velocity(agent).Length());
            return false;
        });
        EXPECT_NEAR(Horizontal(crowd.Position(agent), from), speed, speed * 0.05f) << speed;
        EXPECT_LE(fastest, speed * 1.01f) << speed;
    }
}

TEST(NavCrowdWalk, HaltsAtItsStoppingDistance) {
    for (float stopping : {0.1f, 1.0f, 3.0f}) {
        NavCrowd crowd(Mesh());
        const NavAgentId agent = crowd.Add({-8, 0, -3});
        crowd.SetStoppingDistance(agent, stopping);
        crowd.SetDestination(agent, {8, 0, -3});
        ASSERT_TRUE(WalkUntilArrived(crowd, agent, 10)) << stopping;
        const float left = Horizontal(crowd.Position(agent), {8, 0, -3});
        EXPECT_LE(left, stopping + 0.01f) << stopping;
        // The lower bound catches halting too late: with 3 the agent must stop between 2.9 and
        // 3.01 from the goal.
        EXPECT_GT(left, stopping - 0.1f) << stopping;
    }
}

TEST(NavCrowdWalk, StopForgetsTheDestinationAndBrakes) {
    NavCrowd crowd(Mesh());
    const NavAgentId agent = crowd.Add({-8, 0, -3});
    crowd.SetDestination(agent, {8, 0, -3});
    Step(crowd, 1);
    crowd.Stop(agent);
    EXPECT_FALSE(crowd.Destination(agent));
    EXPECT_EQ(crowd.RemainingDistance(agent), 0.0f);
    Step(crowd, 1);
    EXPECT_LT(crowd.Velocity(agent).Length(), 0.01f);
    // The remaining distance is 0 without a destination too, so HasArrived is what tells arrival
    // from having nowhere to go.
    EXPECT_FALSE(crowd.HasArrived(agent));
}

TEST(NavCrowdWalk, DestinationOffTheMeshLeadsToTheNearestReachablePoint) {
    struct Case {
        const char* name;
        Vec3 asked;
        std::function<void(Vec3 end)> check;
    };
    // The mesh keeps an agent's radius clear of walls and edges, so the nearest points are
    // expected that far off: x = 10 - radius at the map's edge.
    const float radius = NavMeshSettings{}.agentRadius;
    const Case cases[] = {
        {"past the map's edge", {13, 0, 3}, [&](Vec3 end) { EXPECT_NEAR(end.x, 10 - radius, 0.3f); EXPECT_NEAR(end.z, 3, 0.3f); }},
        {"high in the air", {0, 6, 5}, [](Vec3 end) { EXPECT_LT(Horizontal(end, kNorth), 0.2f); }},
        {"inside the wall", {-2, 1, 0}, [&](Vec3 end) { EXPECT_NEAR(std::fabs(end.z), kWallHalfThickness + radius, 0.3f); }},
        {"inside the closed pen", kPenCenter, [](Vec3 end) {
             EXPECT_FALSE(InsidePen(end));
             EXPECT_LT(Horizontal(end, kPenCenter), 3.2f);
         }},
    };
    for (const Case& c : cases) {
        NavCrowd crowd(Mesh());
        const NavAgentId agent = crowd.Add({-3, 0, -3});
        ASSERT_TRUE(crowd.SetDestination(agent, c.asked)) << c.name;
        ASSERT_TRUE(WalkUntilArrived(crowd, agent, 20)) << c.name;
        ASSERT_TRUE(crowd.Destination(agent)) << c.name;
        SCOPED_TRACE(c.name);
        // Destination gives the point the crowd settled on, not the one asked for.
        c.check(*crowd.Destination(agent));
        // Beside a wall it halts as close as the steering lets it.
        EXPECT_LT(Horizontal(crowd.Position(agent), *crowd.Destination(agent)), radius);
        EXPECT_FALSE(InsidePen(crowd.Position(agent)));
    }
    NavCrowd crowd(Mesh());
    const NavAgentId agent = crowd.Add({-3, 0, -3});
    // Too far from the mesh to be moved onto it: the call is refused and no destination is
    // recorded.
    EXPECT_FALSE(crowd.SetDestination(agent, {80, 0, 80}));
    EXPECT_FALSE(crowd.Destination(agent));
}

TEST(NavCrowdSwitch, OffAgentStaysExactlyWhereItIsThenResumes) {
    NavCrowd crowd(Mesh());
    const NavAgentId agent = crowd.Add(kSouth);
    crowd.SetDestination(agent, kNorth);
    Step(crowd, 1);
    ASSERT_TRUE(crowd.SetEnabled(agent, false));
    EXPECT_FALSE(crowd.IsEnabled(agent));
    const Vec3 frozenAt = crowd.Position(agent);
    Step(crowd, 2, [&] {
        // Compared without a tolerance: an agent that is off must not be nudged at all.
        EXPECT_EQ(crowd.Position(agent), frozenAt);
        EXPECT_EQ(crowd.Velocity(agent), Vec3{});
        return false;
    });
    EXPECT_FALSE(crowd.HasArrived(agent));

    ASSERT_TRUE(crowd.SetEnabled(agent, true));
    EXPECT_LT(Distance(crowd.Position(agent), frozenAt), 0.01f);
    // There is no new SetDestination, because the goal outlives being switched off.
    EXPECT_TRUE(WalkUntilArrived(crowd, agent, 20));
    EXPECT_LT(Horizontal(crowd.Position(agent), kNorth), 0.2f);
}

TEST(NavCrowdSwitch, OffAgentIsNoObstacleToOthers) {
    // B walks through the spot where A stands switched off, just as if A were not there.
    auto walkB = [](bool withA) {
        NavCrowd crowd(Mesh());
        if (withA) {
            // A stands at the middle of B's straight line from x = -6 to 6, so avoiding it would
            // bend the track.
            const NavAgentId a = crowd.Add({0, 0, -3});
            crowd.SetEnabled(a, false);
        }
        const NavAgentId b = crowd.Add({-6, 0, -3});
        crowd.SetDestination(b, {6, 0, -3});
        std::vector<Vec3> track;
        Step(crowd, 4, [&] {
            track.push_back(crowd.Position(b));
            return false;
        });
        return track;
    };
    // Comparing all 240 positions without a tolerance works because equal inputs give equal walks.
    EXPECT_EQ(walkB(true), walkB(false));
}

TEST(NavCrowdSwitch, WarpWhileOffStartsFromTheNewPlace) {
    NavCrowd crowd(Mesh());
    const NavAgentId agent = crowd.Add(kSouth);
    crowd.SetDestination(agent, kNorth);
    Step(crowd, 0.5f);
    crowd.SetEnabled(agent, false);
    const Vec3 spawn{-8, 0.7f, 7};  // a spawn point a little above the floor
    ASSERT_TRUE(crowd.Warp(agent, spawn));
    // While the agent is off, the point is kept as given, 0.7 above the floor; it is put on the
    // mesh when the agent is switched on, which is why y is then near 0.
    EXPECT_EQ(crowd.Position(agent), spawn);
    Step(crowd, 0.5f);
    EXPECT_EQ(crowd.Position(agent), spawn);

    ASSERT_TRUE(crowd.SetEnabled(agent, true));
    EXPECT_LT(Horizontal(crowd.Position(agent), spawn), 0.05f);
    EXPECT_NEAR(crowd.Position(agent).y, 0.0f, 0.15f);
    crowd.Update(kStep);
    EXPECT_LT(Horizontal(crowd.Position(agent), spawn), 0.2f);
    // From the north-west corner it no longer needs to pass the wall.
    bool touchedWall = false;
    Step(crowd, 10, [&] {
        touchedWall = touchedWall || NearWall(crowd.Position(agent), 0.2f);
        return crowd.HasArrived(agent);
    });
    EXPECT_TRUE(crowd.HasArrived(agent));
    EXPECT_FALSE(touchedWall);
}

TEST(NavCrowdSwitch, WarpWhileOnMovesAtOnceAndKeepsTheDestination) {
    NavCrowd crowd(Mesh());
    const NavAgentId agent = crowd.Add(kSouth);
    crowd.SetDestination(agent, kNorth);
    ASSERT_TRUE(crowd.Warp(agent, {5, 0, 6}));
    EXPECT_LT(Horizontal(crowd.Position(agent), {5, 0, 6}), 0.05f);
    EXPECT_TRUE(crowd.IsEnabled(agent));
    // A refused warp leaves the agent where it was, still heading for its goal.
    EXPECT_FALSE(crowd.Warp(agent, {60, 0, 60}));
    EXPECT_LT(Horizontal(crowd.Position(agent), {5, 0, 6}), 0.05f);
    EXPECT_TRUE(WalkUntilArrived(crowd, agent, 5));
}

TEST(NavCrowdSwitch, AgentAwayFromTheMeshStaysOffUntilPlacedOnIt) {
    NavCrowd crowd(Mesh());
    const NavAgentId agent = crowd.Add({40, 0, 40});
    EXPECT_FALSE(crowd.IsEnabled(agent));
    // Add hands out an id even off the mesh; the agent stays off and keeps the raw position until
    // a warp brings it to the mesh.
    EXPECT_FALSE(crowd.SetEnabled(agent, true));
    EXPECT_EQ(crowd.Position(agent), (Vec3{40, 0, 40}));
    crowd.Warp(agent, {2, 0, 2});
    EXPECT_TRUE(crowd.SetEnabled(agent, true));
}

TEST(NavCrowdSwitch, FullCrowdLeavesNewcomersOff) {
    NavCrowdSettings settings;
    settings.maxAgents = 2;
    NavCrowd crowd(Mesh(), settings);
    const NavAgentId a = crowd.Add({-2, 0, -3});
    crowd.Add({2, 0, -3});
    const NavAgentId late = crowd.Add({0, 0, -6});
    // The limit counts agents that are on: late has an id but no place until a is switched off,
    // and then a finds the crowd full.
    EXPECT_FALSE(crowd.IsEnabled(late));
    crowd.SetEnabled(a, false);
    EXPECT_TRUE(crowd.SetEnabled(late, true));
    EXPECT_FALSE(crowd.SetEnabled(a, true));
}

TEST(NavCrowdAgents, RemovedIdNamesNothingEvenWhenItsSlotIsReused) {
    NavCrowd crowd(Mesh());
    const NavAgentId old = crowd.Add({-3, 0, -3});
    crowd.Remove(old);
    EXPECT_FALSE(crowd.Contains(old));
    const NavAgentId fresh = crowd.Add({3, 0, -3});
    // The slot is reused, so the index alone cannot tell the two ids apart; the calls with old
    // below must not reach fresh.
    EXPECT_EQ(fresh.index, old.index);
    EXPECT_FALSE(crowd.Contains(old));
    EXPECT_FALSE(crowd.SetDestination(old, kNorth));
    EXPECT_FALSE(crowd.Warp(old, {0, 0, 0}));
    crowd.SetSpeed(old, 9);
    // A second removal through the old id must not take away the agent now in the slot.
    crowd.Remove(old);
    EXPECT_TRUE(crowd.Contains(fresh));
    EXPECT_NE(crowd.Speed(fresh), 9.0f);
    EXPECT_LT(Horizontal(crowd.Position(fresh), {3, 0, -3}), 0.05f);
    EXPECT_EQ(crowd.Position(old), Vec3{});
}

TEST(NavCrowdAgents, ChasersOfOneMovingTargetKeepApart) {
    NavCrowd crowd(Mesh());
    const NavAgentId chasers[] = {crowd.Add({-6, 0, -6}), crowd.Add({-3, 0, -7}), crowd.Add({0, 0, -4})};
    float time = 0, untilRepath = 0;
    // The target walks slower than the chasers, then stands: they all catch up with it.
    auto target = [&] { return Vec3{-5 + std::min(time, 4.0f), 0, -4}; };
    Step(crowd, 10, [&] {
        time += kStep;
        untilRepath -= kStep;
        // The countdown starts at 0, so the first goal is set on the first step and then renewed
        // about every 0.3 seconds, with the chasers walking toward a slightly outdated point in
        // between.
        if (untilRepath <= 0) {
            untilRepath = 0.3f;
            for (NavAgentId chaser : chasers) crowd.SetDestination(chaser, target());
        }
        return false;
    });
    // Touching bodies (two radii apart) are not enough: avoidance keeps them some way apart.
    const float radius = NavAgentParams{}.radius;
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(Horizontal(crowd.Position(chasers[i]), target()), 2.0f) << i;
        for (int j = i + 1; j < 3; ++j)
            EXPECT_GT(Horizontal(crowd.Position(chasers[i]), crowd.Position(chasers[j])), 2.5f * radius) << i << j;
    }
}

TEST(NavCrowdAgents, SameInputsGiveTheSameWalk) {
    auto simulate = [] {
        NavCrowd crowd(Mesh());
        std::vector<NavAgentId> agents;
        for (int i = 0; i < 8; ++i) agents.push_back(crowd.Add({-8.0f + 2 * i, 0, -8.0f + (i % 3)}));
        std::vector<Vec3> positions;
        float time = 0;
        Step(crowd, 6, [&] {
            time += kStep;
            for (NavAgentId agent : agents) crowd.SetDestination(agent, {6 * std::sin(time), 0, 7});
            // Time is a sum of float steps and may miss 2 exactly; a window of half a step either
            // way picks the step nearest to it.
            if (std::fabs(time - 2) < kStep / 2) crowd.SetEnabled(agents[3], false);
            if (std::fabs(time - 4) < kStep / 2) crowd.SetEnabled(agents[3], true);
            return false;
        });
        for (NavAgentId agent : agents) positions.push_back(crowd.Position(agent));
        return positions;
    };
    // Final positions must be equal without a tolerance, after crowding, goals changed on each
    // step and one agent switched off for two seconds.
    EXPECT_EQ(simulate(), simulate());
}
