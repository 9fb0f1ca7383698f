// Screenshots as PNG files: what is written reads back pixel for pixel.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/window/png_file.h"
#include "png_reader.h"

using app::window::RgbImage;

TEST(PngFile, APictureReadsBackPixelForPixel) {
    RgbImage picture;
    picture.width = 3;
    picture.height = 2;
    // The picture needs 3 * 2 * 3 = 18 bytes, top row first. The second row's nine values all
    // differ, so a swapped channel or a shifted pixel cannot go unnoticed.
    picture.rgb = {255, 0,  0,  0,  255, 0,  0,  0,  255, // the top row
                   10,  20, 30, 40, 50,  60, 70, 80, 90};
    std::string path = testing::TempDir() + "png_file_test.png";
    std::string error;
    ASSERT_TRUE(app::window::writePng(path, picture, error)) << error;
    RgbImage back = testing_support::readPng(path, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgb, picture.rgb);
    std::filesystem::remove(path);
}

TEST(PngFile, ABadPictureOrPlaceIsAnErrorNotAFile) {
    std::string error;
    // A 2x2 picture needs 2 * 2 * 3 = 12 bytes; with 5 the size check has to refuse it before a
    // file is created.
    RgbImage wrongSize{2, 2, std::vector<std::uint8_t>(5)};
    EXPECT_FALSE(app::window::writePng(testing::TempDir() + "never.png", wrongSize, error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(std::filesystem::exists(testing::TempDir() + "never.png"));
    // Emptied so that the text searched below can only come from the second call.
    error.clear();
    // The byte count is right here (1 * 1 * 3), which leaves the missing folder as the only reason
    // to fail.
    RgbImage fine{1, 1, {1, 2, 3}};
    EXPECT_FALSE(app::window::writePng("/nonexistent-dir/shot.png", fine, error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
}
