// Runs the game in a real window on a private X server, drives it as a person would, and reads the screen.
//
// A test derives from GameWindowTest (or builds the pieces itself): SetUp starts Xvfb and the
// game and waits for its first picture. Controls are named, as the headless tests name them:
// their places come from Form1 built headless; every wait polls a condition against a deadline.
#pragma once

#include "support/game_harness.h"
#include "toolkit/geometry.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace window_testing {

using namespace std::chrono_literals;
using Deadline = std::chrono::milliseconds;

inline constexpr Deadline default_deadline = 15s;
inline constexpr int screen_width = 1024;
inline constexpr int screen_height = 768;
inline constexpr int window_width = 673;
inline constexpr int window_height = 471;

struct Rgb {
    std::uint8_t r { 0 };
    std::uint8_t g { 0 };
    std::uint8_t b { 0 };
    bool operator==(Rgb const&) const = default;
};

// A colour as the window description writes it, 0x00BBGGRR.
constexpr Rgb rgb_of(std::uint32_t colour)
{
    return { std::uint8_t(colour & 0xFF), std::uint8_t((colour >> 8) & 0xFF), std::uint8_t((colour >> 16) & 0xFF) };
}

inline std::ostream& operator<<(std::ostream& out, Rgb c)
{
    return out << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

inline bool near(Rgb a, Rgb b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels, RGBA, rows top down. A picture without alpha reads as opaque.
struct Image {
    int width { 0 };
    int height { 0 };
    std::vector<std::uint8_t> rgba;

    bool is_empty() const { return width <= 0 || height <= 0; }
    bool holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgb at(int x, int y) const
    {
        auto const* p = &rgba[(std::size_t(y) * width + x) * 4];
        return { p[0], p[1], p[2] };
    }
    std::uint8_t alpha(int x, int y) const { return rgba[(std::size_t(y) * width + x) * 4 + 3]; }
    void set(int x, int y, Rgb c)
    {
        auto* p = &rgba[(std::size_t(y) * width + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
};

// Decodes a binary PPM (P6) or PAM (P7) of 8-bit samples, as ImageMagick writes them.
inline Image parse_netpbm(std::string const& bytes)
{
    Image image;
    std::size_t at = 0;
    auto token = [&]() {
        while (at < bytes.size()) {
            if (bytes[at] == '#') {
                while (at < bytes.size() && bytes[at] != '\n')
                    ++at;
            } else if (std::isspace(static_cast<unsigned char>(bytes[at]))) {
                ++at;
            } else {
                break;
            }
        }
        std::size_t start = at;
        while (at < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[at])))
            ++at;
        return bytes.substr(start, at - start);
    };
    std::string magic = token();
    int depth = 3;
    int maxval = 255;
    if (magic == "P6") {
        image.width = std::stoi(token());
        image.height = std::stoi(token());
        maxval = std::stoi(token());
    } else if (magic == "P7") {
        for (std::string key = token(); !key.empty() && key != "ENDHDR"; key = token()) {
            if (key == "WIDTH")
                image.width = std::stoi(token());
            else if (key == "HEIGHT")
                image.height = std::stoi(token());
            else if (key == "DEPTH")
                depth = std::stoi(token());
            else if (key == "MAXVAL")
                maxval = std::stoi(token());
            else if (key == "TUPLTYPE")
                token();
        }
    } else {
        return {};
    }
    ++at; // the one whitespace byte that ends the header
    std::size_t count = std::size_t(image.width) * image.height;
    if (maxval != 255 || (depth != 3 && depth != 4) || bytes.size() < at + count * depth)
        return {};
    image.rgba.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c)
            image.rgba[i * 4 + c] = std::uint8_t(bytes[at + i * depth + c]);
        image.rgba[i * 4 + 3] = depth == 4 ? std::uint8_t(bytes[at + i * depth + 3]) : 255;
    }
    return image;
}

struct CommandResult {
    int status { -1 };
    std::string out;
};

// Runs a shell command; its exit status and standard output.
inline CommandResult run_command(std::string const& command)
{
    CommandResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.out.append(buffer, n);
    int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::string quoted(std::string const& text) { return "'" + text + "'"; }

// Any picture ImageMagick reads ("pair02.ico[0]" picks a frame), with its transparency as alpha.
inline Image load_picture(std::string const& path)
{
    return parse_netpbm(run_command("convert " + quoted(path) + " -depth 8 pam:- 2>/dev/null").out);
}

// Polls the condition until it holds or the deadline passes; true when it held.
inline bool wait_until(std::function<bool()> const& condition, Deadline deadline = default_deadline)
{
    auto end = std::chrono::steady_clock::now() + deadline;
    while (true) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
}

// A child process with its environment changed as asked and its standard error kept in a file.
class Process {
public:
    // Each entry is "NAME=value" to set or "NAME" to remove.
    Process(std::vector<std::string> const& argv, std::vector<std::string> const& environment_changes)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "gelmo-window-test-XXXXXX").string();
        int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            return;
        m_stderr_path = pattern;

        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            std::string name = entry.substr(0, entry.find('='));
            bool replaced = false;
            for (auto const& change : environment_changes)
                replaced |= change.substr(0, change.find('=')) == name;
            if (!replaced)
                environment.push_back(entry);
        }
        for (auto const& change : environment_changes) {
            if (change.find('=') != std::string::npos)
                environment.push_back(change);
        }

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, fd, STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<char*> args;
        for (auto const& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<char*> envp;
        for (auto const& e : environment)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        if (::posix_spawnp(&m_pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fd);
    }

    ~Process()
    {
        kill();
        if (!m_stderr_path.empty())
            std::filesystem::remove(m_stderr_path);
    }

    Process(Process const&) = delete;
    Process& operator=(Process const&) = delete;

    pid_t pid() const { return m_pid; }
    bool is_running() { return m_pid > 0 && !exit_status(); }

    // The exit status once the process has ended (128 + the signal when a signal ended it);
    // nothing while it runs.
    std::optional<int> exit_status()
    {
        if (m_status || m_pid <= 0)
            return m_status;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_status;
    }

    std::optional<int> wait_for_exit(Deadline deadline = default_deadline)
    {
        wait_until([&] { return exit_status().has_value(); }, deadline);
        return exit_status();
    }

    std::string standard_error() const
    {
        std::ifstream in(m_stderr_path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }

    void kill()
    {
        if (!is_running())
            return;
        ::kill(m_pid, SIGTERM);
        if (!wait_for_exit(5s)) {
            ::kill(m_pid, SIGKILL);
            wait_for_exit(5s);
        }
    }

private:
    pid_t m_pid { -1 };
    std::optional<int> m_status;
    std::string m_stderr_path;
};

// A private Xvfb screen of 1024 x 768 at 24 bits. It starts with -noreset, since it otherwise
// resets when its last client leaves, and picks a free display number itself (-displayfd).
class XServer {
public:
    XServer()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        m_process = std::make_unique<Process>(std::vector<std::string> { "Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                                  std::to_string(screen_width) + "x" + std::to_string(screen_height) + "x24",
                                                  "-noreset", "-nolisten", "tcp" },
            std::vector<std::string> {});
        ::close(fds[1]);
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        auto end = std::chrono::steady_clock::now() + default_deadline;
        while (std::chrono::steady_clock::now() < end) {
            pollfd p { fds[0], POLLIN, 0 };
            if (::poll(&p, 1, 100) > 0) {
                char c;
                if (::read(fds[0], &c, 1) != 1 || c == '\n')
                    break;
                number += c;
            } else if (!m_process->is_running()) {
                break;
            }
        }
        ::close(fds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }

    bool is_running() const { return m_process && m_process->is_running() && !m_display.empty(); }
    std::string const& display() const { return m_display; }
    Process& process() { return *m_process; }
    void stop()
    {
        if (m_process)
            m_process->kill();
    }

    // A command run as a client of this screen.
    CommandResult run(std::string const& command) const { return run_command("DISPLAY=" + m_display + " " + command + " 2>/dev/null"); }

private:
    std::unique_ptr<Process> m_process;
    std::string m_display;
};

struct WindowGeometry {
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };
};

// The number after "label:" in xwininfo's report.
inline int xwininfo_field(std::string const& report, std::string const& label)
{
    auto at = report.find(label);
    return at == std::string::npos ? -1 : std::atoi(report.c_str() + at + label.size());
}

// Places in twips: a control's place as stored, or a part of the window.
using TwipBox = toolkit::Rect;

// Where a control stands, as Form1 is built. Places never move (an auto-sized label's width
// follows its caption, but it keeps its left edge, or its middle when centred), so a Form1
// built headless once, with a fixed text measure and no display, holds them all.
inline TwipBox box(std::string_view name)
{
    static testing_support::GameHarness const stored;
    return stored.form1.form().control(name).rect();
}

// A point in the middle of each side of the band an outer label leaves around an inner one
// (a panel's frame): left, top, right, bottom.
inline std::vector<toolkit::Point> frame_points(std::string_view outer, std::string_view inner)
{
    TwipBox o = box(outer), i = box(inner);
    double middle_x = o.left + o.width / 2, middle_y = o.top + o.height / 2;
    return { { (o.left + i.left) / 2, middle_y }, { middle_x, (o.top + i.top) / 2 },
        { (o.right() + i.right()) / 2, middle_y }, { middle_x, (o.bottom() + i.bottom()) / 2 } };
}

// A point just inside the lower left corner of a box: the back of a panel, clear of its text.
inline toolkit::Point inside_lower_left(TwipBox b) { return { b.left + 60, b.bottom() - 60 }; }

// "¡Bien!" as far as VeintiunoA, which lies over its right end and is itself partly yellow.
inline TwipBox bien_box()
{
    TwipBox bien = box("Bien");
    bien.width = box("VeintiunoA").left - bien.left;
    return bien;
}

// The fixture: a fresh X server and a fresh game for every test.
class GameWindowTest : public ::testing::Test {
protected:
    // The program SetUp starts, and what it changes in its environment ("NAME=value", or
    // "NAME" to remove). A fixture for the seeded build overrides both: GELMO_TEST_EXECUTABLE
    // with "GELMO_TEST_SEED=<n>".
    virtual std::string executable() const { return GELMO_EXECUTABLE; }
    virtual std::vector<std::string> environment() const { return {}; }

    void SetUp() override
    {
        m_server = std::make_unique<XServer>();
        ASSERT_TRUE(m_server->is_running()) << "Xvfb did not start";
        stand_in_for_window_manager();
        start_game(executable(), environment());
    }

    void TearDown() override
    {
        m_game.reset();
        m_server.reset();
    }

    // A desktop's window manager has interned the Motif hints atom before any client maps;
    // SDL only writes its no-decorations hint when the atom exists, as on every real desktop.
    void stand_in_for_window_manager()
    {
        m_server->run("xprop -root -f _MOTIF_WM_HINTS 32c -set _MOTIF_WM_HINTS 0");
        m_server->run("xprop -root -remove _MOTIF_WM_HINTS");
    }

    // Ends the game that runs, if any, and starts the program on the fixture's screen; returns
    // once its window shows its first picture.
    void start_game(std::string const& program, std::vector<std::string> const& environment_changes)
    {
        m_game.reset();
        m_headless = std::make_unique<testing_support::GameHarness>();
        // The pointer starts off the window, so no hover colour changes before a test moves it.
        m_server->run("xdotool mousemove 0 0");
        std::vector<std::string> changes { "DISPLAY=" + m_server->display(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER" };
        for (auto const& change : environment_changes)
            changes.push_back(change);
        m_game = std::make_unique<Process>(std::vector<std::string> { program }, changes);
        ASSERT_GT(m_game->pid(), 0) << "cannot start " << program;

        std::string id;
        bool mapped = wait_until([&] {
            if (!m_game->is_running())
                return true;
            std::istringstream found(m_server->run("xdotool search --onlyvisible --pid " + std::to_string(m_game->pid())).out);
            return bool(found >> id);
        });
        ASSERT_TRUE(m_game->is_running()) << "the game ended at start: " << m_game->standard_error();
        ASSERT_TRUE(mapped && !id.empty()) << "the game's window did not appear";
        m_window_id = id;
        m_geometry = geometry();

        // The first picture is up once the window shows more than one colour.
        bool painted = wait_until([&] {
            Image shot = screenshot();
            Rgb first = window_pixel(shot, 0, 0);
            for (int y = 0; y < window_height; y += 7) {
                for (int x = 0; x < window_width; x += 7) {
                    if (!(window_pixel(shot, x, y) == first))
                        return true;
                }
            }
            return false;
        });
        ASSERT_TRUE(painted) << "the window was never painted";
    }

    Process& game() { return *m_game; }
    XServer& server() { return *m_server; }
    std::string const& window_id() const { return m_window_id; }
    WindowGeometry const& origin() const { return m_geometry; }

    WindowGeometry geometry() const
    {
        std::string report = m_server->run("xwininfo -id " + m_window_id).out;
        return { xwininfo_field(report, "Absolute upper-left X:"), xwininfo_field(report, "Absolute upper-left Y:"),
            xwininfo_field(report, "Width:"), xwininfo_field(report, "Height:") };
    }

    // One property of the game's window as xprop prints it, without its name.
    std::string property(std::string const& name, std::string const& format = {}) const
    {
        std::string report = m_server->run("xprop -id " + m_window_id + " -notype " + (format.empty() ? "" : "-f " + name + " " + format + " ") + name).out;
        auto at = report.find(name);
        return at == std::string::npos ? report : report.substr(at + name.size());
    }

    // The whole screen.
    Image screenshot() const { return parse_netpbm(m_server->run("import -window root -depth 8 ppm:-").out); }

    // Window pixels to screen pixels, and twips to window pixels (a twip place lands on the
    // nearest pixel).
public:
    static int to_pixels(double twips) { return int(std::lround(twips / 15)); }

protected:
    Rgb window_pixel(Image const& shot, int x, int y) const { return shot.at(m_geometry.x + x, m_geometry.y + y); }
    Rgb pixel_at_twips(Image const& shot, double x, double y) const { return window_pixel(shot, to_pixels(x), to_pixels(y)); }
    Rgb pixel_at_twips(Image const& shot, toolkit::Point p) const { return pixel_at_twips(shot, p.x, p.y); }

    // The part of the screenshot the window covers.
    Image window_image(Image const& shot) const
    {
        Image part { window_width, window_height, std::vector<std::uint8_t>(std::size_t(window_width) * window_height * 4) };
        for (int y = 0; y < window_height; ++y) {
            for (int x = 0; x < window_width; ++x)
                part.set(x, y, window_pixel(shot, x, y));
        }
        return part;
    }

    // Input. Where to click a control is asked of a headless Form1 that takes every click sent
    // to the window, at the same place: the control is clicked where the headless tests would
    // click it on that screen (its centre when nothing covers that, else a free part of it; its
    // centre when it is covered everywhere). Places never move, and the covers a test clicks
    // past come and go with clicks (the rules panel, Tapon, the question and prize panels, a
    // pair taken off the board), so the headless form has them too. Its clock stands still, so
    // what time changes it does not see: a sequence's end taking its panel down leaves the point
    // on the control and clear of every cover still up; a test that clicks where a timed label
    // (¡Bien!, the countdown) may stand waits for it on the screen first. Two clicks at one
    // place read there as a double click, as they do in the window within half a second.
    void click(std::string_view name) { click_in_turn({ name }); }

    // Clicks the controls one after the other in one run of xdotool, so the clicks follow each
    // other closely, as a quick child's do. The server handles the moves and the presses in the
    // order sent, so each press lands where its move put the pointer; "--sync" would stall on a
    // move to where the pointer already is, and a click's own delay would only add time.
    void click_in_turn(std::vector<std::string_view> const& names)
    {
        std::vector<toolkit::Point> places;
        for (auto name : names) {
            places.push_back(m_headless->reachable_point(name));
            m_headless->click_at(places.back());
        }
        send_clicks(places);
    }

    // Two presses at one place 80 ms apart, as a child's double click; the headless form takes
    // them too, and as its clock stands still they are a double click there as well.
    void double_click_at(toolkit::Point p)
    {
        m_headless->click_at(p);
        m_headless->click_at(p);
        m_server->run("xdotool" + pointer_to(p) + " click --repeat 2 --delay 80 1");
    }

    // A key by its X name ("Return", "space"), sent to the window with the input focus on it.
    void press_key(std::string const& key) const { m_server->run("xdotool windowfocus --sync " + m_window_id + " key " + key); }

    // Polls screenshots until the condition holds of one; that screenshot, or the last one taken.
    Image wait_for_screen(std::function<bool(Image const&)> const& condition, Deadline deadline = default_deadline) const
    {
        Image shot;
        wait_until([&] {
            shot = screenshot();
            return !shot.is_empty() && condition(shot);
        }, deadline);
        return shot;
    }

    // How many window pixels inside the box are within the tolerance of the colour.
    int count_near(Image const& shot, TwipBox box, Rgb colour, int tolerance = 24) const
    {
        int found = 0;
        for (int y = to_pixels(box.top); y < to_pixels(box.bottom()); ++y) {
            for (int x = to_pixels(box.left); x < to_pixels(box.right()); ++x)
                found += near(window_pixel(shot, x, y), colour, tolerance);
        }
        return found;
    }

    // Polls screenshots until the pixel at the twip place shows the colour; that screenshot.
    Image wait_for_colour_at_twips(toolkit::Point p, Rgb colour, Deadline deadline = default_deadline) const
    {
        return wait_for_screen([&](Image const& shot) { return pixel_at_twips(shot, p) == colour; }, deadline);
    }

    // Every side of the frame the outer label leaves around the inner one shows the colour.
    bool frame_shows(Image const& shot, std::string_view outer, std::string_view inner, Rgb colour) const
    {
        for (auto p : frame_points(outer, inner)) {
            if (!(pixel_at_twips(shot, p) == colour))
                return false;
        }
        return true;
    }

    // From the title to the board in play: "Jugar", then "JUGAR" on the rules panel. Returns once
    // the rules panel is gone.
    void start_board()
    {
        Rgb const frame = rgb_of(0xC00000);
        click("Jugar");
        Image up = wait_for_screen([&](Image const& shot) { return frame_shows(shot, "Ayuda2", "Ayuda", frame); });
        ASSERT_TRUE(frame_shows(up, "Ayuda2", "Ayuda", frame)) << "no rules panel after Jugar";
        click("Ayuda3");
        toolkit::Point side = frame_points("Ayuda2", "Ayuda").front();
        Image gone = wait_for_screen([&](Image const& shot) { return !(pixel_at_twips(shot, side) == frame); });
        ASSERT_NE(pixel_at_twips(gone, side), frame) << "the rules panel stays after JUGAR";
    }

    std::unique_ptr<XServer> m_server;
    std::unique_ptr<Process> m_game;
    std::unique_ptr<testing_support::GameHarness> m_headless;
    std::string m_window_id;
    WindowGeometry m_geometry;

private:
    // Input as xdotool gives it: the pointer moves to the pixel that holds the twip place.
    std::string pointer_to(toolkit::Point p) const
    {
        return " mousemove " + std::to_string(m_geometry.x + to_pixels(p.x)) + " " + std::to_string(m_geometry.y + to_pixels(p.y));
    }
    void send_clicks(std::vector<toolkit::Point> const& places) const
    {
        std::string command = "xdotool";
        for (auto p : places)
            command += pointer_to(p) + " click --delay 0 1";
        m_server->run(command);
    }
};

// The seeded build with seed 7: the same draws on every run.
class SeededGameWindowTest : public GameWindowTest {
protected:
    std::string executable() const override { return GELMO_TEST_EXECUTABLE; }
    std::vector<std::string> environment() const override { return { "GELMO_TEST_SEED=7" }; }
};

}
