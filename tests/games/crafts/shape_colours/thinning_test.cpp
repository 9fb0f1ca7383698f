// The knife's thinning of a pile at start, on a small pile of 44 made in
// code: its draws reach 0 to 13, so from the 32nd removal on some lie past
// the end of the shrinking list and remove its last item instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/components.h"
#include "games/crafts/shape_colours/throw_items.h"
#include "platform/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace {

using platform::SceneObject;

// At most 44 draws are made and the first removes nothing, so no more than 43 items go and at
// least one is left.
constexpr int kItems = 44;

struct Thinned {
    std::vector<int> draws;
    std::vector<std::string> expectedLeft; // by the index rule, draws past the end taking the last
    std::vector<std::string> left;
    int childNumer = 0;
    std::vector<std::string> logs;
    std::vector<platform::Color> colours;
};

// The engine lives only inside this call, so names, logs and colours are copied into the result
// before it goes.
Thinned thinWithSeed(std::uint64_t seed) {
    app::registerAllComponents();
    platform::Engine engine({.seed = seed});
    engine.newScene("Test");
    SceneObject& pile = engine.createObject("Pile");
    std::vector<std::string> names;
    for (int i = 0; i < kItems; ++i) {
        SceneObject& item = engine.createObject("Item " + std::to_string(i), &pile);
        item.add<platform::MeshFilter>();
        item.add<platform::MeshRenderer>();
        names.push_back(item.name);
    }
    auto& knife = engine.createObject("Knife").add<games::ThrowItems>();
    // The pile has to be complete and assigned before the first step, since the knife thins it at
    // its start.
    knife.allChildItems = pile.handle();
    engine.step();
    engine.step(); // the destructions are done

    Thinned out;
    out.draws = knife.draws();
    out.childNumer = knife.itemsLeft();
    // The first draw removes nothing, so the replay begins at index 1. The empty check keeps
    // size() - 1 from wrapping round.
    for (std::size_t i = 1; i < out.draws.size() && !names.empty(); ++i) {
        std::size_t at = static_cast<std::size_t>(out.draws[i]);
        // With 12 names left, a draw of 5 removes index 5, while a draw of 13 falls back to index
        // 11, the last.
        names.erase(names.begin() + static_cast<std::ptrdiff_t>(at < names.size() ? at : names.size() - 1));
    }
    out.expectedLeft = names;
    for (int i = 0; i < pile.childCount(); ++i) {
        out.left.push_back(pile.child(i).name);
        out.colours.push_back(pile.child(i).need<platform::MeshRenderer>().material()->color);
    }
    for (auto* line : engine.trace().find("log"))
        out.logs.push_back(line->text);
    return out;
}

TEST(ShapeColoursThinning, EachDrawAfterTheFirstRemovesOneItemAndTheRestAreColoured) {
    // One seed may never draw past the end, so the flag gathers over all of them and is checked
    // after the loop.
    bool sawDrawPastTheEnd = false;
    for (std::uint64_t seed : {1u, 2u, 3u, 7u, 11u, 42u, 99u, 2024u, 31337u, 65535u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Thinned t = thinWithSeed(seed);
        int draws = static_cast<int>(t.draws.size());
        ASSERT_GE(draws, 30);
        ASSERT_LE(draws, 44);
        for (int d : t.draws) {
            EXPECT_GE(d, 0);
            EXPECT_LE(d, kItems - 31);
        }
        // Before draw i, i - 1 items are gone. At i = 32 the list holds 44 - 31 = 13 items, so a
        // draw of 13 is the first that can miss.
        for (int i = 1; i < draws; ++i)
            sawDrawPastTheEnd = sawDrawPastTheEnd || t.draws[i] >= kItems - (i - 1);

        // For example, 35 draws remove 34 items and leave 10.
        EXPECT_EQ(kItems - t.childNumer, draws - 1);
        EXPECT_EQ(t.left, t.expectedLeft);
        EXPECT_EQ(static_cast<int>(t.left.size()), t.childNumer);
        // Both log lines are indexed below, so a wrong count has to stop the test here.
        ASSERT_EQ(t.logs.size(), 2u);
        EXPECT_EQ(t.logs[0], std::to_string(draws) + " : " + std::to_string(kItems) + " : " +
                                 std::to_string(t.draws.front()));
        EXPECT_EQ(t.logs[1], std::to_string(t.childNumer));
        for (const platform::Color& c : t.colours) {
            EXPECT_EQ(c.a, 1);
            for (float v : {c.r, c.g, c.b}) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 1);
            }
        }
        // Fresh colours for each item, not one for all.
        if (t.colours.size() > 1) {
            EXPECT_NE(t.colours[0], t.colours[1]);
        }
    }
    // Without this check the test could pass with every draw inside the list, leaving the fallback
    // to the last item untried.
    EXPECT_TRUE(sawDrawPastTheEnd) << "no seed drew past the end; the table does not reach the mend";
}

} // namespace
