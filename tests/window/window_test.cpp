// The game in a real window: the window's own properties, the title screen, the rules panel, the board, and quitting.
#include "window/window_fixture.h"

#include "game/board.h"

#include <algorithm>
#include <sstream>

namespace window_testing {
namespace {

std::string asset(std::string const& name) { return std::string(GELMO_ASSETS_DIR) + "/" + name; }

constexpr Rgb dark_blue = rgb_of(0xC00000);

// The window's pixel rectangle of a twip rectangle, edges at their nearest pixels.
struct PixelRect {
    int left, top, right, bottom;
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
PixelRect pixels_of(TwipBox r)
{
    auto px = GameWindowTest::to_pixels;
    return { px(r.left), px(r.top), px(r.right()), px(r.bottom()) };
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
    auto draw_at = [&](Image const& picture, std::string_view name) {
        draw_over(board, picture, GameWindowTest::to_pixels(box(name).left), GameWindowTest::to_pixels(box(name).top));
    };
    draw_at(load_picture(asset("mascot.gif")), "Image2");
    for (auto const& pair : game::pairs) {
        Image icon = load_picture(asset(pair.image()) + "[0]");
        if (icon.width * 15 != box(pair.tile).width)
            return {};
        draw_at(icon, pair.tile);
        draw_at(icon, pair.partner());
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

    bool rules_panel_up(Image const& shot) const { return frame_shows(shot, "Ayuda2", "Ayuda", dark_blue); }

    Image open_rules_panel()
    {
        click("Jugar");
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
        char const* label;
        std::uint32_t colour;
    };
    Case const cases[] = {
        { "J of Juega", "Jugar1(0)", 0xC00000 },
        { "P of Pimbal", "Jugar1(9)", 0x008000 },
        { "o of juego", "Jugar1(20)", 0x0080FF },
        { "G of Gelmo", "Jugar1(21)", 0xC000C0 },
        { "v of vurdi", "Jugar1(31)", 0x00FF00 },
        { "Jugar", "Jugar", 0x008080 },
        { "Salir", "Salir", 0xFF00FF },
    };
    Image shot = screenshot();
    for (auto const& c : cases) {
        PixelRect r = pixels_of(box(c.label));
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
        char const* control;
    };
    Case const cases[] = {
        { "the mascot", asset("mascot.gif"), "Image2" },
        { "the upper bar", asset("bar.bmp"), "Barra1" },
        { "the lower bar", asset("bar.bmp"), "Barra2" },
    };
    Image shot = screenshot();
    for (auto const& c : cases) {
        Image picture = load_picture(c.picture);
        ASSERT_FALSE(picture.is_empty()) << c.picture;
        int const left = to_pixels(box(c.control).left), top = to_pixels(box(c.control).top);
        int opaque = 0, wrong = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.alpha(x, y) < 128)
                    continue;
                ++opaque;
                wrong += !(window_pixel(shot, left + x, top + y) == picture.at(x, y));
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

    PixelRect frame = pixels_of(box("Ayuda2"));
    EXPECT_EQ(differences(shown, m_board, [&](int x, int y) { return !frame.holds(x, y); }), "")
        << "around the rules panel the window should show the board alone";

    // The panel: dark-blue frame, white page, "JUGAR" in its lower right corner.
    for (auto p : frame_points("Ayuda2", "Ayuda"))
        EXPECT_EQ(pixel_at_twips(shot, p), dark_blue) << "frame at " << p.x << ", " << p.y;
    EXPECT_EQ(pixel_at_twips(shot, inside_lower_left(box("Ayuda"))), (Rgb { 255, 255, 255 }));
    PixelRect close = pixels_of(box("Ayuda3"));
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
    // Uno lies outside the panel but under Tapon, the cover over the whole window: its middle
    // gets the click.
    click("Uno");
    click("Ayuda3");
    // Input is handled in order, so once the panel is gone the click on the tile was handled too:
    // a pick would have drawn its border.
    Image shot = wait_for_screen([&](Image const& s) { return !rules_panel_up(s); });
    EXPECT_EQ(differences(window_image(shot), m_board, everywhere), "");
}

TEST_F(GameWindow, JugarOnTheRulesPanelUncoversExactlyTheBoard)
{
    ASSERT_TRUE(rules_panel_up(open_rules_panel()));
    click("Ayuda3");
    Image shot = wait_for_screen([&](Image const& s) { return differences(window_image(s), m_board, everywhere).empty(); });
    EXPECT_EQ(differences(window_image(shot), m_board, everywhere), "");
}

TEST_F(GameWindow, SalirOnTheTitleEndsTheProgramWithStatusZero)
{
    click("Salir");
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
    auto question_after_a_miss = [&](char const* seed) {
        start_game(GELMO_TEST_EXECUTABLE, { std::string("GELMO_TEST_SEED=") + seed });
        open_rules_panel();
        click("Ayuda3");
        click("Uno");
        click("Dos"); // not its partner
        auto frame_up = [&](Image const& s) { return frame_shows(s, "Fondopregunta1", "Fondopregunta2", dark_blue); };
        Image shot = wait_for_screen(frame_up);
        EXPECT_TRUE(frame_up(shot)) << "no question panel after a miss (seed " << seed << ")";
        Image panel = window_image(shot);
        PixelRect r = pixels_of(box("Fondopregunta1"));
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
    // A display no server holds. Not one just given up: Xvfb takes the lowest free number, so
    // another test's server may take it at once; nothing asks for one this high.
    std::string const none = ":64999";
    for (std::string display : { std::string("DISPLAY"), "DISPLAY=" + none }) {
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
