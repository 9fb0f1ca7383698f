// The ten toys, each shown alone: the first face popped to its count, the
// turn over to y 180 in one second, both faces raised and the colliders
// swapped, the second face popped and the turn back to y 1.
#include "pop_it_fixture.h"

namespace {

using testing_support::PopItScene;
using testing_support::PopItToy;
using testing_support::SceneObject;
using testing_support::Vec3;

constexpr int kCounted = games::PopItKind::kCountedFace;

struct ToyRow {
    const char* object;
    const char* type;
    const char* bubbleTag;
    int pops; // kCounted: the bubbles of the first face
    const char* firstFaceTag;
    const char* secondFaceTag;
    int blendStart;
    bool heldPointer;
    bool toySound;
};

const ToyRow kRows[] = {
    {"Red", "FirstActivityManager", "hit", 18, "1", "2", 0, false, false},
    {"Blue", "SecondActivityManager", "hit1", 29, "sec1", "sec2", 2, false, false},
    {"Rabit", "ThirdActivityManager", "hit2", kCounted, "sec3", "sec4", 2, true, false},
    {"Yellow", "FourthActivityManager", "hit", 15, "yellowLayer1", "yellowLayer2", 0, false, false},
    {"Apple", "AppleShapeManager", "hit", 24, "apple1", "apple2", 0, false, false},
    {"Flower", "FlowerManager", "hit", 15, "flower1", "flower2", 0, false, false},
    {"Foot", "FootShapeManager", "hit", 26, "foot1", "foot2", 0, false, false},
    {"Butterfly", "butterflymanager", "hit", 18, "butterfly1", "butterfly2", 0, false, false},
    {"Hand", "handmanager", "hit", 33, "handlayer1", "handlayer2", 0, false, false},
    {"MickyMouse", "MickyMouseManager", "hit", kCounted, "mickymouse1", "mickymouse2", 0, true, true},
};

class ToyTurn : public PopItScene {
  protected:
    // Linear and the shortest way: a little past half the turn's angle
    // (0.5 s and the two frames of the last tap), on the arc between its ends.
    static void expectHalfWay(PopItToy& t, Vec3 from, Vec3 to) {
        float whole = platform::angleBetween(platform::Quat::euler(from), platform::Quat::euler(to));
        float done = offBy(t, from);
        EXPECT_NEAR(done / whole, 0.53f, 0.03f);
        EXPECT_NEAR(done + offBy(t, to), whole, 0.1f);
    }
    // Pops these bubbles as the toy's player does: a tap each, or one held
    // slide over them all.
    void popAll(const ToyRow& row, const std::vector<SceneObject*>& over) {
        if (row.heldPointer) {
            slideOver(over);
            return;
        }
        for (SceneObject* b : over)
            tapBubble(*b);
    }
    // Pops a face up to one bubble short of the turn, checks that nothing
    // turns, then pops the last one and checks the turn starts.
    void popFace(const ToyRow& row, PopItToy& t, SceneObject& face, Vec3 resting) {
        auto all = bubbles(face);
        popAll(row, std::vector<SceneObject*>(all.begin(), all.end() - 1));
        EXPECT_EQ(t.popCount(), t.facePops() - 1);
        EXPECT_FALSE(turning(t));
        EXPECT_LT(offBy(t, resting), 0.01f);
        tapBubble(*all.back());
        EXPECT_EQ(t.popCount(), 0);
        EXPECT_TRUE(turning(t));
        EXPECT_EQ(poppableCount(face), 0);
    }
};

TEST_F(ToyTurn, EachToyPopsAFaceTurnsOverRaisesBothFacesAndTurnsBack) {
    load();
    for (const ToyRow& row : kRows) {
        SCOPED_TRACE(row.object);
        PopItToy& t = show(row.object);
        SceneObject& one = first(t);
        SceneObject& two = second(t);

        // The scene's side of the member table.
        EXPECT_EQ(t.typeName(), row.type);
        EXPECT_EQ(one.tag, row.firstFaceTag);
        EXPECT_EQ(two.tag, row.secondFaceTag);
        EXPECT_EQ(two.childCount(), one.childCount());
        for (SceneObject* face : {&one, &two})
            for (SceneObject* b : bubbles(*face))
                EXPECT_EQ(b->tag, row.bubbleTag) << b->path();
        int n = row.pops == kCounted ? one.childCount() - 1 : row.pops;
        EXPECT_EQ(t.facePops(), n);
        EXPECT_EQ(one.childCount() - 1, n) << "a face holds exactly its pops";
        EXPECT_EQ(poppableCount(one), n);
        EXPECT_EQ(poppableCount(two), 0);

        // The first pop: its animation's first weight and its sound.
        SceneObject& bubble1 = *bubbles(one).front();
        engine.input().press(screenOf(bubble1));
        engine.step();
        EXPECT_EQ(weight(bubble1), row.blendStart);
        std::string source = row.toySound ? t.object().path() : bubble1.path();
        EXPECT_TRUE(engine.trace().has("sound", source + " play PopItPop")) << source;
        EXPECT_EQ(engine.trace().has("log", "hit"), row.toySound);
        engine.input().release();
        engine.step();

        // The rest of the first face; the turn starts at its last pop.
        auto rest = bubbles(one);
        rest.erase(rest.begin());
        EXPECT_EQ(t.popCount(), 1);
        popAll(row, std::vector<SceneObject*>(rest.begin(), rest.end() - 1));
        EXPECT_EQ(t.popCount(), n - 1);
        EXPECT_FALSE(turning(t));
        tapBubble(*rest.back());
        EXPECT_EQ(t.popCount(), 0);
        EXPECT_TRUE(turning(t));

        engine.runFor(0.5);
        expectHalfWay(t, {0, 0, 0}, {0, 180, 0});
        engine.runFor(0.5);
        EXPECT_FALSE(turning(t));
        EXPECT_LT(offBy(t, {0, 180, 0}), 0.01f);
        EXPECT_TRUE(allRaised(one));
        EXPECT_TRUE(allRaised(two));
        EXPECT_EQ(poppableCount(one), 0);
        EXPECT_EQ(poppableCount(two), n);
        EXPECT_FALSE(t.lastPopped());

        // The second face, now in front, and the turn back to one degree.
        popFace(row, t, two, {0, 180, 0});
        engine.runFor(0.5);
        expectHalfWay(t, {0, 180, 0}, {0, 1, 0});
        engine.runFor(0.5);
        EXPECT_LT(offBy(t, {0, 1, 0}), 0.01f);
        EXPECT_TRUE(allRaised(one));
        EXPECT_TRUE(allRaised(two));
        EXPECT_EQ(poppableCount(one), n);
        EXPECT_EQ(poppableCount(two), 0);
        EXPECT_EQ(errors(), "");
        engine.trace().clear();
    }
}

} // namespace
