/*
 * Checks two ways of finding where things meet: a sphere swept through a time step into other
 * shapes, and a ray that lists the surfaces it crosses. The sweep reports through callbacks on the
 * nodes, the pick through a list of hits. Both work in world space, so the moved nodes are updated
 * first.
 */
#include "engine/Scenery.h"
#include "engine/collision/CollisionGroup.h"
#include "engine/collision/PickIndex.h"

namespace engine
{
namespace
{

TEST(CollisionGroup, SweepsASphereIntoEachShape)
{
    struct Case
    {
        const char* name;
        BoundingVolume shape;
        std::optional<float> time;
    };
    const BoundingVolume box = BoundingVolume::MakeBox({0, 0, 100}, {50, 50, 20});
    // The runner has radius 10 and covers 100 in the second, so each time is the gap divided by
    // 100. The box begins at 100 - 20 = 80, less 10 makes 0.7; turned, it begins at 50, which
    // gives 0.4. The sphere at 200 would be met only after 1.5 s, and the one at x = 51 lies
    // beyond the reach of 40 + 10.
    const Case cases[] = {
        {"sphere", BoundingVolume::MakeSphere({0, 0, 100}, 40), 0.5f},
        {"box", box, 0.7f},
        {"turned box", BoundingVolume::MakeBox({0, 0, 100}, {50, 50, 20}, RotationY(HALF_PI)), 0.4f},
        {"capsule", BoundingVolume::MakeCapsule({-90, 0, 50}, {10, 0, 50}, 10), 0.3f},
        {"nearer part of a union",
         BoundingVolume::MakeUnion({box, BoundingVolume::MakeSphere({0, 0, 40}, 10)}), 0.2f},
        {"overlapping", BoundingVolume::MakeSphere({0, 0, 5}, 10), 0.0f},
        {"too far", BoundingVolume::MakeSphere({0, 0, 200}, 40), std::nullopt},
        {"passed by", BoundingVolume::MakeSphere({51, 0, 50}, 40), std::nullopt},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The runner's velocity is along its parent's x axis, which is turned onto the world's z.
        const auto parent = MakeRef<Node>();
        const auto runner = MakeRef<Node>();
        const auto prop = MakeRef<Node>();
        parent->AttachChild(runner);
        parent->SetRotate(RotationY(HALF_PI));
        parent->Update(0.0f);
        runner->SetCollisionVolume(BoundingVolume::MakeSphere(ZERO, 10)).localVelocity = {100, 0, 0};
        prop->SetCollisionVolume(test.shape);

        std::vector<Contact> contacts;
        runner->GetCollisionData()->onContact =
            prop->GetCollisionData()->onContact = [&](const Contact& contact)
        { contacts.push_back(contact); };
        CollisionGroup group;
        group.AddCollider(runner);
        group.AddCollidee(prop);
        group.FindCollisions(1.0f);

        // One meeting is told to both nodes, the runner first.
        ASSERT_EQ(contacts.size(), test.time ? 2u : 0u);
        if (!test.time)
            continue;
        EXPECT_NEAR(contacts[0].time, *test.time, 1e-3f);
        EXPECT_THAT(contacts[0].otherNormal, IsAt(-UNIT_Z));
        EXPECT_THAT(contacts[0].point, IsAt(Vec3(0, 0, 10 + 100 * *test.time)));
        EXPECT_EQ(contacts[1].self, prop.Get());
    }
}

TEST(PickIndex, FindsEverySurfaceOnceNearestFirst)
{
    const auto root = MakeRef<Node>();
    for (int floor = 0; floor < 5; ++floor)
    {
        const Ref<Mesh> mesh = MakeSquare("floor", 100.0f, {0, floor * 10, 0});
        // The floors face up and down in turn and are hidden, yet each must be found.
        mesh->SetRotate(RotationX(floor % 2 ? HALF_PI : -HALF_PI));
        mesh->EditGeometry().colors = {{0, 1, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}};
        mesh->SetHidden(true);
        root->AttachChild(mesh);
    }
    root->Update(0.0f);
    PickIndex index(*root);

    // Straight through the diagonal that each square's two triangles share.
    const std::vector<PickHit>& hits = index.Pick({25, 65504, 25}, -UNIT_Y);
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_THAT(hits.front().point, IsAt(Vec3(25, 40, 25)));
    EXPECT_THAT(hits.back().point, IsAt(Vec3(25, 0, 25)));
    EXPECT_THAT(hits.front().normal, IsAt(UNIT_Y));
    // Red runs from 0 to 1 across the square, from -50 to 50, so at 25 it is 75 / 100.
    EXPECT_NEAR(hits.front().color.r, 0.75f, 1e-4f);
    EXPECT_TRUE(index.Pick({51, 65504, 0}, -UNIT_Y).empty());
    // This ray starts below the lowest floor, and surfaces behind its start do not count.
    EXPECT_TRUE(index.Pick({0, -1, 0}, -UNIT_Y).empty());
}

} // namespace
} // namespace engine
