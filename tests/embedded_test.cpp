// The pictures built into the program are the files of the assets folder as the build decodes
// them, every picture a control shows is among them, and letting go of their pages loses nothing.
#include "app/embedded.h"
#include "support/game_harness.h"
#include "toolkit/sdl/stored_picture.h"
#include "tools/picture_decoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using toolkit::sdl::StoredPicture;

std::vector<unsigned char> file_bytes(std::filesystem::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

TEST(Embedded, HoldsEveryPictureOfTheAssetsFolderDecodedAsItStands)
{
    std::size_t pictures = 0;
    for (auto const& entry : std::filesystem::directory_iterator(GELMO_ASSETS_DIR)) {
        auto extension = entry.path().extension();
        if (extension != ".ico" && extension != ".bmp" && extension != ".gif")
            continue;
        ++pictures;
        auto const name = entry.path().filename().string();
        auto embedded = app::embedded_file(name);
        ASSERT_TRUE(StoredPicture::read(embedded)) << name << ": not built in as a stored picture";
        auto decoded = tools::decode_picture(file_bytes(entry.path()));
        ASSERT_TRUE(decoded) << name;
        auto const expected = StoredPicture::store(decoded->width, decoded->height, decoded->argb);
        EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), expected.begin(), expected.end()))
            << name << ": built from another version of the file";
    }
    EXPECT_EQ(app::embedded_files().size(), pictures);
}

TEST(Embedded, EveryPictureAControlShowsIsBuiltIn)
{
    testing_support::GameHarness h;
    for (auto* control : h.form().stacking()) {
        if (control->kind() != toolkit::ControlKind::Picture)
            continue;
        EXPECT_FALSE(app::embedded_file(static_cast<toolkit::Picture*>(control)->image()).empty()) << control->name();
    }
    EXPECT_FALSE(app::embedded_file("program.ico").empty());
}

// The pages given back are read again from the program file, the same; bytes that are not
// built in are left alone, whatever they are.
TEST(Embedded, LettingGoOfPixelsLosesNothing)
{
    auto background = app::embedded_file("background.bmp");
    std::vector<unsigned char> const before(background.begin(), background.end());
    app::let_go_of_embedded(StoredPicture::read(background)->pixels);
    EXPECT_TRUE(std::equal(background.begin(), background.end(), before.begin(), before.end()));

    std::vector<unsigned char> own(1 << 16, 0x5A);
    app::let_go_of_embedded(own);
    EXPECT_TRUE(std::all_of(own.begin(), own.end(), [](unsigned char c) { return c == 0x5A; }));
}

}
