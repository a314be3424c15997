/*
 * Checks that a baked page reads back with its texels and size, and that a cut, a false and an
 * absent file give none.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/graphics/page_file.h"
#include "engine/storage/temp_dir.h"

namespace zentrix {
namespace {

TEST(PageFileTest, ReadsABakedPageWholeAndRefusesOneThatIsCutOffOrMissing) {
    const std::string baked = Assets::ProgramDir() + "/baked/window/page0.qoi";
    const PageTexels page = ReadPage(baked);
    ASSERT_TRUE(page.texels);
    EXPECT_GT(page.width, 1);
    EXPECT_GT(page.height, 1);

    const TempDir folder;
    const std::string cut = folder.Path() + "/cut.qoi";
    std::filesystem::copy_file(baked, cut);
    // Only the end goes, so the file still begins as a true page and the loss shows no sooner than
    // in its pixel data.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 100);
    std::ofstream(folder.Path() + "/other.qoi") << "qoif, but not really";
    for (const std::string& file : {cut, folder.Path() + "/other.qoi", folder.Path() + "/missing.qoi"}) {
        EXPECT_FALSE(ReadPage(file).texels) << file;
    }
}

}  // namespace
}  // namespace zentrix
