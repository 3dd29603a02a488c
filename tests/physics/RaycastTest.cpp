/*
 * Casts rays at box and quad colliders in a test scene and checks what is hit, in what order and
 * where. AddCollider places an object and sizes its collider; FirstHitName reduces a cast to a
 * name, with "nothing" for a miss. Without a given direction the rays run towards larger z, so a
 * smaller z beyond the origin means nearer. Colliders are flat, and one object's depth, rotation
 * and scale decide where its rectangle lies.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QuadCollider.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

class RaycastTest : public ::testing::Test {
protected:
    // A collider of `size` centred on the object, at `position` (z is its depth).
    template <class T = BoxCollider>
    T& AddCollider(const std::string& name, Vector3 position, Vector2 size = {2.0f, 2.0f}, SceneObject* parent = nullptr) {
        // The position set next is local, so with a parent the depth of the parent adds to it.
        SceneObject& object = harness.GetEngine().ActiveScene().CreateObject(name, parent);
        object.GetTransform().SetLocalPosition(position);
        T& collider = object.AddComponent<T>();
        collider.size = size;
        return collider;
    }

    std::string FirstHitName(Vector3 origin) {
        const std::optional<RaycastHit> hit = Physics::Raycast(harness.GetEngine(), origin);
        return hit ? hit->object->Name() : "nothing";
    }

    Harness harness;
};

TEST_F(RaycastTest, TheNearestEnabledColliderOnAnActiveObjectIsHit) {
    AddCollider("Soap", {0.0f, 0.0f, 5.0f});
    // Pimple covers x from 0.25 to 0.75 at depth 4, in front of Soap, which covers -1 to 1 at
    // depth 5. A ray at x 0.5 crosses both, one at x 0 only Soap.
    BoxCollider& pimple = AddCollider("Pimple", {0.5f, 0.0f, 4.0f}, {0.5f, 0.5f});
    // The rays start at z -10 and run forward, so a collider at -20 is never met.
    AddCollider("Behind the camera", {0.0f, 0.0f, -20.0f});

    EXPECT_EQ(FirstHitName({0.5f, 0.0f, -10.0f}), "Pimple");
    EXPECT_EQ(FirstHitName({0.0f, 0.0f, -10.0f}), "Soap");
    EXPECT_EQ(FirstHitName({0.0f, 3.0f, -10.0f}), "nothing");
    // A ray starting in a collider's own plane does not find that collider.
    EXPECT_EQ(FirstHitName({0.5f, 0.0f, 4.0f}), "Soap");

    // Switching off the collider and switching off its object are tried apart; either one must let
    // the ray through to Soap.
    pimple.SetEnabled(false);
    EXPECT_EQ(FirstHitName({0.5f, 0.0f, -10.0f}), "Soap");
    pimple.SetEnabled(true);
    pimple.GetSceneObject().SetActive(false);
    EXPECT_EQ(FirstHitName({0.5f, 0.0f, -10.0f}), "Soap");

    const std::vector<RaycastHit> all = Physics::RaycastAll(harness.GetEngine(), {0.0f, 0.0f, -10.0f});
    ASSERT_EQ(all.size(), 1u);
    // From z -10 to Soap's plane at 5 is 15.
    EXPECT_FLOAT_EQ(all[0].distance, 15.0f);
    EXPECT_EQ(all[0].point, (Vector3{0.0f, 0.0f, 5.0f}));
    // Box hits carry no texture coordinate; the quad test further down shows the hits that do.
    EXPECT_FALSE(all[0].textureCoordinate.has_value());
}

TEST_F(RaycastTest, AmongEqualDepthsTheOneDrawnOnTopWins) {
    SceneObject& face = harness.GetEngine().ActiveScene().CreateObject("Face");
    face.GetTransform().SetLocalPosition({0.0f, 0.0f, 3.0f});
    AddCollider("Lower", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f}, &face);
    AddCollider("Upper", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f}, &face);
    // Both lie at depth 3, so distance cannot decide. Upper was created later, comes later among
    // the siblings and is drawn over Lower.
    EXPECT_EQ(FirstHitName({0.0f, 0.0f, -10.0f}), "Upper");

    // Moving Lower to the end reverses the drawing order without touching any position, and the
    // hit changes with it.
    face.FindChild("Lower")->SetAsLastSibling();
    EXPECT_EQ(FirstHitName({0.0f, 0.0f, -10.0f}), "Lower");

    const std::vector<RaycastHit> all = Physics::RaycastAll(harness.GetEngine(), {0.0f, 0.0f, -10.0f});
    ASSERT_EQ(all.size(), 2u);
    // The full list breaks the tie the same way, so its first entry agrees with the single cast.
    EXPECT_EQ(all[0].object->Name(), "Lower");
    EXPECT_EQ(all[1].object->Name(), "Upper");
}

TEST_F(RaycastTest, CollidersTurnAndScaleWithTheirObject) {
    // 4 x 2 turned a quarter to the left: 2 wide and 4 tall in the world.
    BoxCollider& box = AddCollider("Tool", {10.0f, 0.0f, 1.0f}, {4.0f, 2.0f});
    box.GetTransform().SetLocalRotation(90.0f);
    // After the turn the box reaches 2 up from its centre, so 1.9 is inside; unturned it would
    // reach only 1.
    EXPECT_EQ(FirstHitName({10.0f, 1.9f, 0.0f}), "Tool");
    // Sideways it now reaches only 1, so 1.1 to the right misses; unturned it would reach 2.
    EXPECT_EQ(FirstHitName({11.1f, 0.0f, 0.0f}), "nothing");

    // With no width or height left, not even a ray through the centre may hit.
    box.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(FirstHitName({10.0f, 0.0f, 0.0f}), "nothing");
}

TEST_F(RaycastTest, QuadHitsReportTextureCoordinatesFromTheBottomLeft) {
    // A 4 x 2 quad centred at (2, 1): its world corners are (0, 0) and (4, 2).
    QuadCollider& quad = AddCollider<QuadCollider>("Surface", {2.0f, 1.0f, 2.0f}, {4.0f, 2.0f});
    struct Case {
        const char* where;
        Vector2 point;
        Vector3 scale;
        Vector2 expected;
    };
    // Unmirrored, the first coordinate is x / 4 and the second y / 2, so (1, 0.5) gives (0.25,
    // 0.25). Mirrored, the first one runs from the right: x 0.5 gives 1 - 0.125 = 0.875.
    const Case cases[] = {
        {"bottom-left", {0.0f, 0.0f}, {1, 1, 1}, {0.0f, 0.0f}},
        {"top-left", {0.0f, 2.0f}, {1, 1, 1}, {0.0f, 1.0f}},
        {"top-right", {4.0f, 2.0f}, {1, 1, 1}, {1.0f, 1.0f}},
        {"bottom-right", {4.0f, 0.0f}, {1, 1, 1}, {1.0f, 0.0f}},
        {"centre", {2.0f, 1.0f}, {1, 1, 1}, {0.5f, 0.5f}},
        {"a quarter in", {1.0f, 0.5f}, {1, 1, 1}, {0.25f, 0.25f}},
        // Mirrored, the texture's left edge lies on the world's right.
        {"mirrored, world left", {0.5f, 1.0f}, {-1, 1, 1}, {0.875f, 0.5f}},
    };
    for (const Case& test : cases) {
        // All cases share the quad, so the scale is set for each one and none inherits the
        // mirroring.
        quad.GetTransform().SetLocalScale(test.scale);
        const std::optional<RaycastHit> hit =
            Physics::Raycast(harness.GetEngine(), {test.point.x, test.point.y, -10.0f});
        ASSERT_TRUE(hit.has_value()) << test.where;
        ASSERT_TRUE(hit->textureCoordinate.has_value()) << test.where;
        EXPECT_NEAR(hit->textureCoordinate->x, test.expected.x, 1e-5f) << test.where;
        EXPECT_NEAR(hit->textureCoordinate->y, test.expected.y, 1e-5f) << test.where;
        EXPECT_EQ(hit->collider, &quad) << test.where;
    }
}

TEST_F(RaycastTest, ARayAlongThePlaneHitsNothing) {
    AddCollider("Soap", {0.0f, 0.0f, 0.0f});
    // The ray stays at z -1, parallel to the collider's plane at 0, and never reaches it.
    EXPECT_FALSE(Physics::Raycast(harness.GetEngine(), {0.0f, 0.0f, -1.0f}, {1.0f, 0.0f, 0.0f}).has_value());
    // A slanted ray does cross the plane: from (-1, 0, -1) along (1, 0, 1) it meets it at the
    // collider's centre.
    EXPECT_TRUE(Physics::Raycast(harness.GetEngine(), {-1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, 1.0f}).has_value());
}

}  // namespace
}  // namespace pelmora
