// The pictures built into the program are the files of the assets folder, byte for byte, and
// every picture a control shows is among them.
#include "app/embedded.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<unsigned char> file_bytes(std::filesystem::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

TEST(Embedded, HoldsEveryPictureOfTheAssetsFolderAsItStands)
{
    std::size_t pictures = 0;
    for (auto const& entry : std::filesystem::directory_iterator(GELMO_ASSETS_DIR)) {
        auto extension = entry.path().extension();
        if (extension != ".ico" && extension != ".bmp" && extension != ".gif")
            continue;
        ++pictures;
        auto embedded = app::embedded_file(entry.path().filename().string());
        auto on_disk = file_bytes(entry.path());
        EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), on_disk.begin(), on_disk.end()))
            << entry.path().filename();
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

}
