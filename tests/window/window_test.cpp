// The game in a real window: the window's own properties, the title screen, the rules panel, the board, and quitting.
#include "window/window_fixture.h"

#include "game/board.h"

#include <algorithm>
#include <sstream>

namespace window_testing {
namespace {

std::string asset(std::string const& name) { return std::string(GELMO_ASSETS_DIR) + "/" + name; }

// Twip rectangles of the stored description that the tests look at.
struct TwipRect {
    double left, top, width, height;
    double centre_x() const { return left + width / 2; }
    double centre_y() const { return top + height / 2; }
};
constexpr TwipRect jugar_item { 4560, 4920, 1460, 645 };
constexpr TwipRect salir_item { 4680, 5640, 1190, 645 };
constexpr TwipRect rules_frame { 1920, 840, 7455, 5535 }; // Ayuda2
constexpr TwipRect rules_close { 8060, 5760, 1095, 375 }; // Ayuda3, "JUGAR"
constexpr Rgb dark_blue = rgb_of(0xC00000);

// The window's pixel rectangle of a twip rectangle, edges at their nearest pixels.
struct PixelRect {
    int left, top, right, bottom;
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
PixelRect pixels_of(TwipRect r)
{
    auto px = [](double t) { return int(std::lround(t / 15)); };
    return { px(r.left), px(r.top), px(r.left + r.width), px(r.top + r.height) };
}

// Draws a picture over another at a place, where the picture is opaque; the pictures the game
// shows have all-or-nothing transparency.
void draw_over(Image& target, Image const& picture, int left, int top)
{
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.alpha(x, y) >= 128 && target.holds(left + x, top + y))
                target.set(left + x, top + y, picture.at(x, y));
        }
    }
}

// What the window shows with the board in play and nothing else up: the background, the
// mascot, and the 120 tiles in pair order (which also puts the two upper tiles of the
// overlaps above their lower ones).
Image expected_board()
{
    Image board = load_picture(asset("background.bmp"));
    if (board.width != window_width || board.height < window_height)
        return {};
    board.height = window_height;
    board.rgba.resize(std::size_t(window_width) * window_height * 4);
    draw_over(board, load_picture(asset("mascot.gif")), 24, 248);
    for (auto const& pair : game::pairs) {
        Image icon = load_picture(asset(pair.image()) + "[0]");
        if (icon.width * 15 != pair.size)
            return {};
        draw_over(board, icon, GameWindowTest::to_pixels(pair.tile_at.left), GameWindowTest::to_pixels(pair.tile_at.top));
        draw_over(board, icon, GameWindowTest::to_pixels(pair.partner_at.left), GameWindowTest::to_pixels(pair.partner_at.top));
    }
    return board;
}

// Where two window pictures differ inside the region asked for; empty when they agree.
std::string differences(Image const& shown, Image const& expected, std::function<bool(int, int)> const& in_region)
{
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < window_height; ++y) {
        for (int x = 0; x < window_width; ++x) {
            if (!in_region(x, y) || shown.at(x, y) == expected.at(x, y))
                continue;
            if (count++ == 0)
                first << "at window pixel (" << x << ", " << y << ") shows " << shown.at(x, y) << " where " << expected.at(x, y) << " belongs";
        }
    }
    if (count == 0)
        return {};
    return std::to_string(count) + " pixels differ; first " + first.str();
}

bool everywhere(int, int) { return true; }

class GameWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        // Composed once: the pictures do not change while the tests run.
        static Image const board = expected_board();
        m_board = board;
        ASSERT_FALSE(m_board.is_empty()) << "cannot compose the board from the pictures in " << GELMO_ASSETS_DIR;
    }

    void click_item(TwipRect r) const { click_at_twips(r.centre_x(), r.centre_y()); }

    bool rules_panel_up(Image const& shot) const { return pixel_at_twips(shot, 1980, 3600) == dark_blue; }

    Image open_rules_panel() const
    {
        click_item(jugar_item);
        return wait_for_screen([&](Image const& shot) { return rules_panel_up(shot); });
    }

    Image m_board;
};

TEST_F(GameWindow, OpensBorderlessCentredFixedAndOffTheTaskbarWithoutOpenGL)
{
    auto g = geometry();
    EXPECT_EQ(g.width, window_width);
    EXPECT_EQ(g.height, window_height);
    EXPECT_NEAR(g.x, (screen_width - window_width) / 2.0, 1);
    EXPECT_NEAR(g.y, (screen_height - window_height) / 2.0, 1);

    // Flags, functions, decorations, input mode, status: the decorations flag set and none asked.
    std::istringstream hints(property("_MOTIF_WM_HINTS").substr(property("_MOTIF_WM_HINTS").find('=') + 1));
    std::vector<unsigned long> words;
    for (std::string word; std::getline(hints, word, ',');)
        words.push_back(std::stoul(word, nullptr, 0));
    ASSERT_GE(words.size(), 3u) << "no Motif hints on the window";
    EXPECT_TRUE(words[0] & 2) << "the hints do not speak of decorations";
    EXPECT_EQ(words[2], 0u) << "the window asks for decorations";

    EXPECT_NE(property("_NET_WM_STATE").find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos);

    std::string size_hints = property("WM_NORMAL_HINTS");
    EXPECT_NE(size_hints.find("minimum size: 673 by 471"), std::string::npos) << size_hints;
    EXPECT_NE(size_hints.find("maximum size: 673 by 471"), std::string::npos) << size_hints;

    std::ifstream maps("/proc/" + std::to_string(game().pid()) + "/maps");
    std::string libraries((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    for (char const* gl : { "libGL", "libEGL", "libOpenGL", "libGLX" })
        EXPECT_EQ(libraries.find(gl), std::string::npos) << gl << " is loaded";
}

TEST_F(GameWindow, ShowsTheProgramIconAsItsIcon)
{
    // SDL2_image decodes the image with the most colours: the 32 x 32 one in 16 colours.
    Image icon = load_picture(asset("program.ico") + "[1]");
    ASSERT_EQ(icon.width, 32);

    std::string numbers = property("_NET_WM_ICON", "32c");
    std::istringstream in(numbers.substr(numbers.find('=') + 1));
    std::vector<std::uint32_t> words;
    for (std::string word; std::getline(in, word, ',');)
        words.push_back(std::uint32_t(std::stoul(word)));
    ASSERT_GE(words.size(), 2u + 32 * 32) << "the window has no icon";
    EXPECT_EQ(words[0], 32u);
    EXPECT_EQ(words[1], 32u);
    int wrong = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            std::uint32_t argb = words[2 + y * 32 + x];
            bool opaque = (argb >> 24) >= 128;
            Rgb colour { std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb) };
            if (opaque != (icon.alpha(x, y) >= 128) || (opaque && !(colour == icon.at(x, y))))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels of the window's icon differ from the program icon";
}

TEST_F(GameWindow, CannotBeMoved)
{
    auto opened = geometry();
    server().run("xdotool windowmove " + window_id() + " 10 10");
    // The move has reached the server once xdotool returns; the window must stand where it opened.
    EXPECT_TRUE(wait_until([&] {
        auto g = geometry();
        return g.x == opened.x && g.y == opened.y;
    })) << "the window stays where it was moved";
}

TEST_F(GameWindow, TitleScreenShowsItsLettersAndItemsInTheirColours)
{
    struct Case {
        char const* what;
        TwipRect box; // the label's left and top; wide enough for its letter
        std::uint32_t colour;
    };
    Case const cases[] = {
        { "J of Juega", { 1680, 1440, 360, 960 }, 0xC00000 },
        { "P of Pimbal", { 5280, 1440, 480, 960 }, 0x008000 },
        { "o of juego", { 3240, 2520, 360, 960 }, 0x0080FF },
        { "G of Gelmo", { 4004, 2520, 478, 960 }, 0xC000C0 },
        { "v of vurdi", { 6360, 2520, 240, 960 }, 0x00FF00 },
        { "Jugar", jugar_item, 0x008080 },
        { "Salir", salir_item, 0xFF00FF },
    };
    Image shot = screenshot();
    for (auto const& c : cases) {
        PixelRect r = pixels_of(c.box);
        int found = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x)
                found += near(window_pixel(shot, x, y), rgb_of(c.colour), 24);
        }
        EXPECT_GE(found, 10) << c.what << ": too few pixels of " << rgb_of(c.colour) << " at its place";
    }
}

TEST_F(GameWindow, TitleScreenShowsTheMascotAndBothBars)
{
    struct Case {
        char const* what;
        std::string picture;
        int left, top; // pixels
    };
    Case const cases[] = {
        { "the mascot", asset("mascot.gif"), 24, 248 },
        { "the upper bar", asset("bar.bmp"), 256, 253 },
        { "the lower bar", asset("bar.bmp"), 256, 288 },
    };
    Image shot = screenshot();
    for (auto const& c : cases) {
        Image picture = load_picture(c.picture);
        ASSERT_FALSE(picture.is_empty()) << c.picture;
        int opaque = 0, wrong = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.alpha(x, y) < 128)
                    continue;
                ++opaque;
                wrong += !(window_pixel(shot, c.left + x, c.top + y) == picture.at(x, y));
            }
        }
        EXPECT_GT(opaque, 0) << c.what;
        EXPECT_EQ(wrong, 0) << c.what << ": " << wrong << " of its " << opaque << " opaque pixels differ on screen";
    }
}

TEST_F(GameWindow, JugarShowsTheTilesAroundTheRulesPanel)
{
    Image shot = open_rules_panel();
    ASSERT_TRUE(rules_panel_up(shot)) << "no rules panel after Jugar";
    Image shown = window_image(shot);

    PixelRect frame = pixels_of(rules_frame);
    EXPECT_EQ(differences(shown, m_board, [&](int x, int y) { return !frame.holds(x, y); }), "")
        << "around the rules panel the window should show the board alone";

    // The panel: dark-blue frame, white page, "JUGAR" in its lower right corner.
    for (auto [x, y] : { std::pair { 1980, 3600 }, { 5000, 900 }, { 9330, 3600 }, { 5000, 6330 } })
        EXPECT_EQ(pixel_at_twips(shot, x, y), dark_blue) << "frame at " << x << ", " << y;
    EXPECT_EQ(pixel_at_twips(shot, 2100, 6200), (Rgb { 255, 255, 255 }));
    PixelRect close = pixels_of(rules_close);
    int text = 0;
    for (int y = close.top; y < close.bottom; ++y) {
        for (int x = close.left; x < close.right; ++x)
            text += near(window_pixel(shot, x, y), dark_blue, 8);
    }
    EXPECT_GE(text, 20) << "no JUGAR on the panel";
}

TEST_F(GameWindow, AClickOnATileUnderTheRulesPanelPicksNothing)
{
    ASSERT_TRUE(rules_panel_up(open_rules_panel()));
    click_at_twips(240 + 240, 240 + 240); // the middle of Uno, outside the panel, under the cover
    click_item(rules_close);
    // Input is handled in order, so once the panel is gone the click on the tile was handled too:
    // a pick would have drawn its border.
    Image shot = wait_for_screen([&](Image const& s) { return !rules_panel_up(s); });
    EXPECT_EQ(differences(window_image(shot), m_board, everywhere), "");
}

TEST_F(GameWindow, JugarOnTheRulesPanelUncoversExactlyTheBoard)
{
    ASSERT_TRUE(rules_panel_up(open_rules_panel()));
    click_item(rules_close);
    Image shot = wait_for_screen([&](Image const& s) { return differences(window_image(s), m_board, everywhere).empty(); });
    EXPECT_EQ(differences(window_image(shot), m_board, everywhere), "");
}

TEST_F(GameWindow, SalirOnTheTitleEndsTheProgramWithStatusZero)
{
    click_item(salir_item);
    auto status = game().wait_for_exit();
    ASSERT_TRUE(status.has_value()) << "the game still runs after Salir";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(game().standard_error(), "");
}

TEST_F(GameWindow, LosingTheDisplayEndsTheProgramWithoutACrash)
{
    server().stop();
    auto status = game().wait_for_exit();
    ASSERT_TRUE(status.has_value()) << "the game hangs on without its display";
    EXPECT_LT(*status, 128) << "the game was ended by signal " << *status - 128;
}

// The seeded build draws the same questions for the same GELMO_TEST_SEED, so a real-window test
// can know what a miss will show.
TEST_F(GameWindow, TheSeededBuildShowsTheSameQuestionForTheSameSeed)
{
    constexpr TwipRect question_panel { 2160, 1800, 6975, 3255 }; // Fondopregunta1
    auto question_after_a_miss = [&](char const* seed) {
        start_game(GELMO_TEST_EXECUTABLE, { std::string("GELMO_TEST_SEED=") + seed });
        open_rules_panel();
        click_item(rules_close);
        click_at_twips(480, 480);   // Uno
        click_at_twips(5400, 2880); // Dos, not its partner
        Image shot = wait_for_screen([&](Image const& s) { return pixel_at_twips(s, 2200, 3400) == dark_blue; });
        EXPECT_EQ(pixel_at_twips(shot, 2200, 3400), dark_blue) << "no question panel after a miss (seed " << seed << ")";
        Image panel = window_image(shot);
        PixelRect r = pixels_of(question_panel);
        for (int y = 0; y < window_height; ++y) {
            for (int x = 0; x < window_width; ++x) {
                if (!r.holds(x, y))
                    panel.set(x, y, {});
            }
        }
        return panel;
    };
    Image first = question_after_a_miss("7");
    Image again = question_after_a_miss("7");
    Image other = question_after_a_miss("8");
    EXPECT_EQ(differences(again, first, everywhere), "") << "the same seed showed another question";
    EXPECT_NE(differences(other, first, everywhere), "") << "another seed showed the same question";
}

TEST(GameWithoutDisplay, PrintsOneLineAndExitsWithStatusOne)
{
    std::string gone;
    {
        XServer server;
        ASSERT_TRUE(server.is_running());
        gone = server.display();
    }
    for (std::string display : { std::string("DISPLAY"), "DISPLAY=" + gone }) {
        Process game({ GELMO_EXECUTABLE }, { display, "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER" });
        auto status = game.wait_for_exit();
        ASSERT_TRUE(status.has_value()) << display << ": the game did not end";
        EXPECT_EQ(*status, 1) << display;
        std::string error = game.standard_error();
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << display << ": " << error;
        EXPECT_EQ(error.rfind("gelmo: cannot open a window", 0), 0u) << display << ": " << error;
    }
}

}
}
