// The drop check after each release: by where the picked object lies and
// what the left slot holds.
#include "games/popping/pair_matching/table_places.h"
#include "pair_matching_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::PairMatchingScene;
namespace places = games::pair_matching;

bool near(Vec3 a, Vec3 b) {
    return (a - b).length() < 0.01f;
}

class DropCheck : public PairMatchingScene {
  protected:
    void SetUp() override { loadAndPour(); }
    // "Red Cube" of set A seated in the left slot.
    SceneObject& seatRedCube() {
        SceneObject& o = look("Red Cube");
        move(o, kZoneCentre);
        engine.runFor(0.6);
        return o;
    }
};

TEST_F(DropCheck, APressPicksAFreeObjectAndTheDragHoldsItAtHeightFourInsideTheClamps) {
    // Alone on the table, so that nothing it pushes rolls into the parking trigger.
    SceneObject& o = look("Blue Cube");
    for (int i = 0; i < kObjects; ++i)
        if (&object(i) != &o) object(i).setActive(false);
    grab(o);
    EXPECT_EQ(game().targetObject(), &o);
    EXPECT_TRUE(game().isDragging());
    EXPECT_FALSE(at("Ui/PickHint").activeSelf());
    struct Case {
        const char* name;
        Vec3 pointer;
        Vec3 expected;
    };
    const Case cases[] = {
        {"inside", {1, 4, -10}, {1, 4, -10}},
        {"past the right", {5.4f, 4, -10}, {4.5f, 4, -10}},
        {"past the left and the back, where the parking trigger takes it", {-5.9f, 4, -21}, {-5, 4, -20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dragTo(c.pointer, 2);
        Vec3 p = o.transform().position();
        EXPECT_NEAR(p.x, c.expected.x, 0.3f);
        EXPECT_NEAR(p.z, c.expected.z, 0.3f);
    }
}

TEST_F(DropCheck, EachDropByWhereItLiesAndWhatTheSlotHolds) {
    // Left slot free, dropped inside: taken at once, seated 0.5 s later.
    SceneObject& first = look("Red Cube");
    grab(first);
    dragTo(kZoneCentre);
    drop();
    EXPECT_EQ(game().targetObject(), nullptr);
    EXPECT_FALSE(game().isDragging());
    EXPECT_TRUE(kinematic(first));
    EXPECT_FALSE(at("Ui/PlaceHint").activeSelf());
    EXPECT_FALSE(at("Arrow").activeSelf());
    EXPECT_EQ(game().slotState(), 1) << "the slot is taken only when the object is seated";
    engine.runFor(0.45);
    EXPECT_EQ(first.tag, "obj");
    engine.runFor(0.1);
    EXPECT_TRUE(near(first.transform().position(), places::kLeftSlot));
    EXPECT_EQ(first.tag, "obj1");
    EXPECT_EQ(game().slotState(), 2);
    EXPECT_EQ(game().seatedName(), "Red Cube");
    EXPECT_EQ(game().seated(), &first);

    // Slot taken, another name inside: pushed back to z -8 after 0.5 s, the target kept.
    SceneObject& wrong = look("Green Can");
    move(wrong, kZoneCentre);
    EXPECT_EQ(game().targetObject(), &wrong);
    engine.runFor(0.7);
    EXPECT_NEAR(wrong.transform().position().z, places::kPushBackZ, 0.05f);
    EXPECT_EQ(wrong.tag, "obj");
    EXPECT_EQ(game().slotState(), 2);
    EXPECT_EQ(game().seated(), &first);

    // A press on the bare table keeps the last target; its release checks it again:
    // lying outside the zone now, it is released.
    engine.input().press(screenPoint({-4.5f, 0, -18}));
    engine.step();
    EXPECT_EQ(game().targetObject(), &wrong);
    EXPECT_FALSE(game().isDragging());
    body(wrong).isKinematic = true; // as if something held it: the release sets it free
    drop();
    EXPECT_EQ(game().targetObject(), nullptr);
    EXPECT_TRUE(dynamic(wrong));

    // The seated object moved within the zone: seated again.
    grab(first);
    EXPECT_EQ(game().targetObject(), &first);
    dragTo({1.8f, 4, -15});
    drop();
    engine.runFor(0.6);
    EXPECT_TRUE(near(first.transform().position(), places::kLeftSlot));
    EXPECT_EQ(first.tag, "obj1");
    EXPECT_EQ(game().slotState(), 2);

    // The seated object dragged out: the slot is free again.
    move(first, kOutside);
    EXPECT_EQ(first.tag, "obj");
    EXPECT_TRUE(dynamic(first));
    EXPECT_EQ(game().slotState(), 1);
    EXPECT_EQ(game().seatedName(), "");

    // Slot free, dropped outside: released.
    SceneObject& loose = look("Yellow Pyramid");
    move(loose, kOutside);
    EXPECT_EQ(game().targetObject(), nullptr);
    EXPECT_TRUE(dynamic(loose));
    EXPECT_EQ(game().slotState(), 1);
    EXPECT_EQ(errors(), "");
}

TEST_F(DropCheck, TheMatchingNameMergesThePairThroughTheGates) {
    SceneObject& left = seatRedCube();
    SceneObject& right = look("Red Cube", 'B');
    engine.trace().clear();
    move(right, kZoneCentre);
    EXPECT_EQ(lines("haptic", "soft"), 1u);
    EXPECT_TRUE(kinematic(right));
    EXPECT_EQ(game().targetObject(), nullptr);

    engine.runFor(0.55);
    EXPECT_TRUE(near(right.transform().position(), places::kRightSlot));
    EXPECT_TRUE(near(at("Gates/Gate1").transform().localPosition(), places::kGate1Closed));

    engine.runFor(0.5);
    EXPECT_TRUE(near(at("Gates/Gate1").transform().localPosition(), places::kGate1Open));
    EXPECT_TRUE(near(at("Gates/Gate2").transform().localPosition(), places::kGate2Open));
    EXPECT_TRUE(near(left.transform().position(), places::kMergePoint));
    EXPECT_TRUE(near(right.transform().position(), places::kMergePoint));
    EXPECT_EQ(lines("sound", "Star play Match3DStar"), 1u);

    auto leftHandle = left.handle(), rightHandle = right.handle();
    engine.runFor(0.3);
    EXPECT_FALSE(leftHandle);
    EXPECT_FALSE(rightHandle);
    EXPECT_EQ(game().completeCount(), 0);

    engine.runFor(0.2);
    EXPECT_TRUE(near(at("Gates/Gate1").transform().localPosition(), places::kGate1Closed));
    EXPECT_TRUE(near(at("Gates/Gate2").transform().localPosition(), places::kGate2Closed));
    EXPECT_EQ(game().completeCount(), 1);
    EXPECT_EQ(game().starCount(), 1);
    EXPECT_EQ(game().slotState(), 1);
    EXPECT_EQ(game().seatedName(), "");
    engine.step();
    EXPECT_EQ(label("Ui/TotalStar"), "1");
    EXPECT_EQ(errors(), "");
}

// An object a drop check has taken stays out of play until that check is done with it.
TEST_F(DropCheck, APressOnAPairBeingMergedPicksNeitherAndThePairCountsOnce) {
    SceneObject& left = seatRedCube();
    SceneObject& right = look("Red Cube", 'B');
    move(right, kZoneCentre);
    for (SceneObject* o : {&right, &left}) {
        engine.input().press(screenPoint(o->transform().position()));
        engine.step();
        EXPECT_EQ(game().targetObject(), nullptr) << o->path();
        drop();
    }
    engine.runFor(0.6);
    engine.input().press(screenPoint(left.transform().position()));
    engine.step();
    EXPECT_EQ(game().targetObject(), nullptr) << "the seated one, while its pair merges";
    dragTo(kOutside);
    drop();
    engine.runFor(1.5);
    EXPECT_EQ(game().completeCount(), 1);
    EXPECT_EQ(game().slotState(), 1);
    EXPECT_EQ(errors(), "");
}

TEST_F(DropCheck, ASecondObjectDroppedWhileTheSlotFillsIsPushedBack) {
    SceneObject& first = look("Red Cube");
    SceneObject& second = look("Blue Cube");
    SceneObject& pair = look("Red Cube", 'B');
    second.transform().setPosition({1.8f, 1, -15});
    pair.transform().setPosition({-1, 1, -15});
    engine.runFor(0.5);

    // The second dropped in the zone while the first waits to be seated.
    move(first, kZoneCentre);
    grab(second);
    drop();
    engine.runFor(0.7);
    EXPECT_EQ(first.tag, "obj1");
    EXPECT_EQ(second.tag, "obj");
    EXPECT_NEAR(second.transform().position().z, places::kPushBackZ, 0.05f);
    EXPECT_EQ(game().seated(), &first);
    EXPECT_EQ(game().seatedName(), "Red Cube");

    // Even the first one's pair, while the first is seated again.
    grab(first);
    dragTo({0, 4, -17});
    drop();
    grab(pair);
    drop();
    engine.runFor(0.7);
    EXPECT_EQ(pair.tag, "obj");
    EXPECT_NEAR(pair.transform().position().z, places::kPushBackZ, 0.05f);
    EXPECT_EQ(game().completeCount(), 0);
    EXPECT_EQ(game().seated(), &first);
    EXPECT_TRUE(near(first.transform().position(), places::kLeftSlot));
    EXPECT_EQ(errors(), "");
}

} // namespace
