// A piece that comes strictly inside its window snaps into its slot: its
// place, its scale, its colours, the camera's animation, and the end of its
// drag.
#include <optional>
#include <vector>

#include "vanishing_fixture.h"

namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using testing_support::kItems;
using testing_support::kTracks;
using testing_support::VanishingScene;

struct Snap {
    Vec3 position; // x and z; y stays on the track
    Vec3 scale;    // once the delayed scale tween has run
    const char* cameraBool;
    std::optional<Vec3> spritePosition; // child 0, where the snap moves it
    std::optional<Vec3> spriteScale;
    bool spriteRemoved;               // child 0 destroyed 0.3 s later
    std::vector<const char*> painted; // paths under the item root
};

const Snap kSnaps[7] = {
    {{27.5f, 0, 9.829318f},
     {10.7f, 10.5f, 10.7f},
     "play_1",
     Vec3{-1.34f, -4.06f, 0.13f},
     Vec3{1.735699f, 1.788117f, 0.6942796f},
     false,
     {"Figure/Track/pPlane4/Tile"}},
    {{131.3f, 0, 1.6f}, {10, 9, 10}, "play_1", {}, {}, true, {}},
    {{155.08f, 0, 10.75f},
     {25, 25, 25},
     "play_1",
     Vec3{-3.64f, -2.474389f, 0.292f},
     {},
     false,
     {"Figure/Track/pTorus1/Icing"}},
    {{27.5f, 0, 9.829318f},
     {10.7f, 10.5f, 10.7f},
     "play_1",
     Vec3{-1.6f, -3.71f, 0},
     Vec3{5, 2, 5},
     false,
     {"Figure/Track/pPlane4/Strip"}},
    {{-1.5f, 0, -0.38f},
     {1, 0.5018242f, 1},
     "play_2",
     Vec3{-0.36f, -11.09f, 0.05f},
     {},
     false,
     {"Figure/Track/pCylinder6/Label", "Figure/5th-EMOJI/Left Eye", "Figure/5th-EMOJI/Right Eye",
      "Figure/5th-EMOJI/Mouth"}},
    {{-0.44f, 0, 2.56f},
     {0.87f, 1, 0.9f},
     "play_3",
     Vec3{-0.41f, -3.45f, -0.17f},
     Vec3{3.14344f, 3.14344f, 1.57172f},
     false,
     {"Figure/Track/pCube12/Key", "Figure/Track/pCube12/Key/Tab"}},
    {{81.9f, 0, 23.1f}, {10.5f, 10.5f, 10.5f}, "play_4", {}, {}, true, {}},
};

const char* const kCameraBools[] = {"play_1", "play_2", "play_3", "play_4"};

TEST_F(VanishingScene, APieceInsideItsWindowSnapsIntoItsSlot) {
    for (int item = 0; item < 7; ++item) {
        SCOPED_TRACE(kItems[item].root);
        const Snap& snap = kSnaps[item];
        load({{"itemVal", item}});
        Color colour = drag(item)->myclr;
        SceneObject& sprite = piece(item).child(0);
        const std::string spriteName = sprite.name;
        int children = piece(item).childCount();
        for (const char* path : snap.painted)
            ASSERT_NE(at(std::string(kItems[item].root) + "/" + path).need<platform::SpriteRenderer>().color,
                      colour);

        place(item, kTracks[item].lowerX, kTracks[item].upperX);
        EXPECT_EQ(drag(item), nullptr) << "the snap removes the drag";
        EXPECT_TRUE(games::vanishingscene::moveIt);
        Vec3 placed = local(item);
        EXPECT_EQ(placed.x, snap.position.x);
        EXPECT_EQ(placed.y, kTracks[item].pinnedY);
        EXPECT_EQ(placed.z, snap.position.z);
        auto& camera = at("Main Camera").need<platform::Animator>();
        for (const char* name : kCameraBools)
            EXPECT_EQ(camera.getBool(name), std::string(name) == snap.cameraBool) << name;
        for (const char* path : snap.painted)
            EXPECT_EQ(at(std::string(kItems[item].root) + "/" + path).need<platform::SpriteRenderer>().color,
                      colour)
                << path;
        if (!snap.spriteRemoved) {
            if (snap.spritePosition) {
                EXPECT_EQ(sprite.transform().localPosition(), *snap.spritePosition);
            }
            if (snap.spriteScale) {
                EXPECT_EQ(sprite.transform().localScale(), *snap.spriteScale);
            }
        }

        engine.runFor(0.35);
        EXPECT_EQ(piece(item).transform().localScale(), snap.scale);
        if (snap.spriteRemoved) {
            EXPECT_EQ(piece(item).childCount(), children - 1);
            EXPECT_NE(piece(item).child(0).name, spriteName);
        } else {
            EXPECT_EQ(piece(item).childCount(), children);
        }
        // The piece cannot be dragged again.
        Vec3 before = local(item);
        pressPiece(item);
        dragTo(item, kTracks[item].lowerX, before.z - 20, 3);
        release();
        EXPECT_EQ(local(item), before);
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(VanishingScene, TheFirstPlaneSnapsScaleAfterAPause) {
    load();
    place(0, kTracks[0].lowerX, kTracks[0].upperX);
    engine.runFor(0.25);
    EXPECT_EQ(piece(0).transform().localScale(), Vec3(10, 10, 10));
    engine.runFor(0.1);
    EXPECT_EQ(piece(0).transform().localScale(), Vec3(10.7f, 10.5f, 10.7f));
}

// The window is open on both sides: a piece on any of its edges stays loose,
// a piece just inside snaps. The first item's track and figure are made plain
// (no offset, no scale) so the piece's local place is its exact world place.
TEST_F(VanishingScene, OnlyAPieceStrictlyInsideItsWindowSnaps) {
    struct Case {
        float x, z;
        bool snaps;
    };
    // "pPlane4": x between 20 and 35, z between 0 and 20.
    const Case cases[] = {
        {20, 10, false},   {20.01f, 10, true},   {35, 10, false},    {34.99f, 10, true},
        {27.5f, 0, false}, {27.5f, 0.01f, true}, {27.5f, 20, false}, {27.5f, 19.99f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << c.x << ", z " << c.z);
        load();
        at("Main Camera").need<platform::Camera>().orthographicSize = 100;
        figure(0).transform().setLocalPosition({});
        SceneObject& track = at("1st Puzzle/Figure/Track");
        track.transform().setLocalPosition({});
        track.transform().setLocalScale({1, 1, 1});
        piece(0).transform().setLocalPosition({c.x, -86.9f, c.z});
        engine.step();
        engine.input().press(screenPoint(piece(0).transform().position()));
        engine.step();
        Vec3 snapped{27.5f, -86.9f, 9.829318f};
        EXPECT_EQ(local(0), c.snaps ? snapped : Vec3(c.x, -86.9f, c.z));
        EXPECT_EQ(drag(0) == nullptr, c.snaps);
        EXPECT_EQ(games::vanishingscene::moveIt, c.snaps);
        release();
    }
}

// Which child placement the first plane takes depends on which item root is
// active; item 7 holds another piece, so its case renames the first item's root.
TEST_F(VanishingScene, ThePlanesTilePlacementFollowsItsItem) {
    struct Case {
        int item;
        const char* rename;
        Vec3 position, scale;
    };
    const Case cases[] = {
        {0, nullptr, {-1.34f, -4.06f, 0.13f}, {1.735699f, 1.788117f, 0.6942796f}},
        {3, nullptr, {-1.6f, -3.71f, 0}, {5, 2, 5}},
        {0, "7 Puzzle", {-0.46f, -4.7f, 0.19f}, {3, 3.3f, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rename ? c.rename : kItems[c.item].root);
        load({{"itemVal", c.item}});
        if (c.rename) rename(c.item, c.rename);
        SceneObject& tile = piece(c.item).child(0);
        place(c.item, kTracks[c.item].lowerX, kTracks[c.item].upperX);
        EXPECT_EQ(tile.transform().localPosition(), c.position);
        EXPECT_EQ(tile.transform().localScale(), c.scale);
    }
}

} // namespace
