/*
 * Saves a picture as a PNG into the folder named by an environment variable, and fails the running
 * test when that cannot be done.
 */
#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "platform/core/picture.h"

namespace kelmar {

inline constexpr int SCREENSHOT_WIDTH = 1280;
inline constexpr int SCREENSHOT_HEIGHT = 720;

/// Writes NAME.png into the folder that scripts/screenshots was given.
inline void SaveScreenshot(const std::string& name, const Picture& picture) {
    const char* folder = std::getenv("KELMAR_SCREENSHOTS");
    // This returns on failure, so no path is built from null.
    ASSERT_TRUE(folder) << "KELMAR_SCREENSHOTS names no folder; run this through scripts/screenshots";
    EXPECT_TRUE(ReplaceFile(std::filesystem::path(folder) / (name + ".png"), picture.EncodePng(), Readers::Anyone));
}

} // namespace kelmar
