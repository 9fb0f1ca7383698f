// The clips' sounds made from their recipes, and the catalogues naming them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "app/window/clip_recipes.h"
#include "platform/loader/json_file.h"

using app::window::clipRecipes;
using app::window::isClipRecipe;
using app::window::synthesizeClip;

// The buffer is checked for length, range, loudness and repeatability in that order, because an
// all-silent buffer of the right size would pass the first two.
TEST(ClipRecipes, EachMakesASoundOfTheClipsLengthThatStaysInRange) {
    constexpr int kRate = 48000;
    for (std::string_view recipe : clipRecipes())
        for (double seconds : {0.15, 0.6, 2.0}) {
            std::vector<float> s = synthesizeClip(recipe, seconds, kRate);
            // At 48000 samples a second 0.15 s must give 7200 samples; rounding keeps a product
            // just under a whole number from losing one.
            ASSERT_EQ(s.size(), static_cast<std::size_t>(std::llround(seconds * kRate)))
                << recipe << " at " << seconds << " s";
            float loudest = 0;
            for (float v : s) {
                // Stops the whole test at the first bad sample, as a broken recipe could otherwise
                // report up to 96000 of them.
                ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1) << recipe;
                loudest = std::max(loudest, std::fabs(v));
            }
            EXPECT_GT(loudest, 0.1f) << recipe << " at " << seconds << " s is too quiet to hear";
            EXPECT_EQ(s, synthesizeClip(recipe, seconds, kRate)) << recipe << " sounds the same every time";
        }
}

TEST(ClipRecipes, NoSoundForAnUnknownRecipeOrNoLengthAndAMinuteAtMost) {
    EXPECT_FALSE(isClipRecipe("Pop"));
    EXPECT_TRUE(synthesizeClip("whistle", 1.0, 48000).empty());
    EXPECT_TRUE(synthesizeClip("pop", 0.0, 48000).empty());
    // NaN compares false with every number, so a plain test for zero or less would let it through;
    // it needs its own case.
    EXPECT_TRUE(synthesizeClip("pop", std::nan(""), 48000).empty());
    // Uncapped, this would ask for 10^12 samples; 60 s at 1000 a second is 60000, and the low rate
    // keeps the buffer small.
    EXPECT_EQ(synthesizeClip("thud", 1e9, 1000).size(), 60000u);
}

// A clip added to a catalogue names its sound; a misspelt name would leave it silent.
TEST(ClipRecipes, EveryClipOfTheGamesCataloguesNamesAKnownRecipe) {
    namespace fs = std::filesystem;
    const fs::path scenes = MINIGAMES_SCENES_DIR;
    std::vector<fs::path> catalogues = {scenes / "assets.json"};
    for (const auto& entry : fs::directory_iterator(scenes / "assets"))
        if (entry.path().extension() == ".json") catalogues.push_back(entry.path());
    std::string known;
    for (std::string_view r : clipRecipes())
        known += (known.empty() ? "" : ", ") + std::string(r);
    int clips = 0;
    for (const fs::path& file : catalogues) {
        std::string fault;
        auto json = platform::loader::readJsonFile(file, file.filename().string(), fault);
        ASSERT_TRUE(json) << fault;
        if (!json->contains("clips")) continue;
        for (auto& [name, clip] : (*json)["clips"].items()) {
            ++clips;
            // A clip without the field gives an empty string, which must count as unknown too.
            std::string sound = clip.value("sound", "");
            EXPECT_TRUE(isClipRecipe(sound)) << file.filename().string() << ": clip \"" << name << "\" "
                                             << (sound.empty() ? "names no" : "names an unknown")
                                             << " \"sound\"; the recipes are " << known;
        }
    }
    // Without this the test would pass having checked nothing if no catalogue listed a clip.
    EXPECT_GT(clips, 0);
}
