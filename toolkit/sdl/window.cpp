// The SDL2 window loop: input to form events, real time to the clock, and painting between events.
#include "toolkit/sdl/window.h"

#include "toolkit/sdl/cursor.h"
#include "toolkit/sdl/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace toolkit::sdl {

namespace {

// A pixel's event lands on the pixel's middle in twips, so a control edge on a pixel boundary
// decides hit tests the same way at every place.
Point twips_at(int x, int y)
{
    return { to_twips(x) + twips_per_pixel / 2.0, to_twips(y) + twips_per_pixel / 2.0 };
}

class Window {
public:
    Window(Form& form, FontLibrary& fonts, ImageLibrary& images)
        : m_form(form)
        , m_painter(fonts, images)
    {
    }

    ~Window()
    {
        m_form.set_refresh_handler({});
        if (m_renderer)
            SDL_DestroyRenderer(m_renderer);
        if (m_help_cursor)
            SDL_FreeCursor(m_help_cursor);
        if (m_window)
            SDL_DestroyWindow(m_window);
    }

    Window(Window const&) = delete;
    Window& operator=(Window const&) = delete;

    // Null on success, else what went wrong.
    char const* open(ImageLibrary& images, std::string const& icon)
    {
        Rect const& rect = m_form.rect();
        m_window = SDL_CreateWindow(m_form.name().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
            to_pixels(rect.width), to_pixels(rect.height), SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_HIDDEN);
        if (!m_window)
            return SDL_GetError();
        if (SDL_Surface* picture = icon.empty() ? nullptr : images.surface(icon))
            SDL_SetWindowIcon(m_window, picture);
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        if (!surface)
            return SDL_GetError();
        m_renderer = SDL_CreateSoftwareRenderer(surface);
        if (!m_renderer)
            return SDL_GetError();
        m_help_cursor = create_help_cursor();
        m_form.set_refresh_handler([this] { paint(); });

        // The first picture is ready before the window maps, so it never shows a blank frame.
        paint();
        SDL_ShowWindow(m_window);
        SDL_GetWindowPosition(m_window, &m_x, &m_y);
        return nullptr;
    }

    int run()
    {
        m_start = SDL_GetTicks64();
        while (!m_form.is_unloaded()) {
            SDL_Event event;
            bool got = wait(event);
            while (got && !m_form.is_unloaded()) {
                catch_up();
                if (!handle(event))
                    return 0;
                got = SDL_PollEvent(&event);
            }
            catch_up();
            if (m_form.is_unloaded())
                break;
            follow_form();
        }
        return 0;
    }

private:
    Millis elapsed() const { return static_cast<Millis>(SDL_GetTicks64() - m_start); }

    // Runs the ticks that fell due while we slept or handled input; a timer that fell far
    // behind ticks once and keeps its cadence.
    void catch_up() { m_form.clock().run_until(std::max(elapsed(), m_form.clock().now()), Lateness::Skip); }

    // Sleeps until input comes or the next tick falls due (the tooltip's delay is a tick too);
    // false when the time ran out.
    bool wait(SDL_Event& event)
    {
        std::optional<Millis> wake = m_form.clock().next_due();
        if (!wake)
            return SDL_WaitEvent(&event) == 1;
        Millis timeout = *wake - elapsed();
        if (timeout <= 0)
            return SDL_PollEvent(&event) == 1;
        return SDL_WaitEventTimeout(&event, static_cast<int>(std::min<Millis>(timeout, 1000 * 60))) == 1;
    }

    // False when the desktop asks the program to end.
    bool handle(SDL_Event const& event)
    {
        switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEMOTION:
            m_form.mouse_move(twips_at(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                m_form.mouse_down(twips_at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                m_form.mouse_up(twips_at(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat)
                break;
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                m_form.key(Key::Enter);
            else if (event.key.keysym.sym == SDLK_SPACE)
                m_form.key(Key::Space);
            break;
        case SDL_WINDOWEVENT:
            handle_window_event(event.window);
            break;
        default:
            break;
        }
        return true;
    }

    void handle_window_event(SDL_WindowEvent const& event)
    {
        switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            // The picture on the window surface still stands; it only has to go up again.
            m_exposed = true;
            break;
        case SDL_WINDOWEVENT_MOVED:
            // The window cannot be moved: whoever moved it, it goes back where it opened. A window
            // manager that keeps placing it elsewhere wins after a few rounds, so the two never
            // trade moves for ever.
            if (event.data1 == m_x && event.data2 == m_y) {
                m_refused_moves = 0;
            } else if (m_refused_moves < 3) {
                ++m_refused_moves;
                SDL_SetWindowPosition(m_window, m_x, m_y);
            }
            break;
        default:
            break;
        }
    }

    // After the events of one turn: the window follows the form's shown state, the pointer its
    // shape, and the picture its controls.
    void follow_form()
    {
        if (!m_form.is_shown()) {
            if (!m_hidden) {
                SDL_HideWindow(m_window);
                m_hidden = true;
            }
            return;
        }

        MousePointer shape = m_form.pointer_shape();
        if (shape != m_pointer_shape) {
            m_pointer_shape = shape;
            if (shape == MousePointer::ArrowQuestion && m_help_cursor)
                SDL_SetCursor(m_help_cursor);
            else
                SDL_SetCursor(SDL_GetDefaultCursor());
        }

        bool tooltip_shown = m_form.tooltip().has_value();
        if (tooltip_shown != m_tooltip_shown) {
            paint();
        } else if (auto damage = m_form.damage()) {
            paint_part(*damage);
        } else if (m_form.is_dirty()) {
            // Only hidden or out-of-view controls changed: nothing to show.
            m_form.mark_painted();
        } else if (m_exposed) {
            SDL_UpdateWindowSurface(m_window);
            m_exposed = false;
        }
    }

    // A countdown's tick changes one small label: painting and sending only what changed keeps
    // the board's idle cost near a still window's.
    void paint_part(Rect const& damage)
    {
        if (m_exposed || m_tooltip_shown) {
            paint();
            return;
        }
        SDL_Rect area = Painter::pixel_area(damage);
        m_painter.paint(m_form, m_renderer, area);
        SDL_RenderFlush(m_renderer);
        m_form.mark_painted();
        SDL_Rect window { 0, 0, to_pixels(m_form.rect().width), to_pixels(m_form.rect().height) };
        SDL_Rect sent;
        if (SDL_IntersectRect(&area, &window, &sent))
            SDL_UpdateWindowSurfaceRects(m_window, &sent, 1);
    }

    void paint()
    {
        m_painter.paint(m_form, m_renderer);
        SDL_RenderFlush(m_renderer);
        m_form.mark_painted();
        m_tooltip_shown = m_form.tooltip().has_value();
        m_exposed = false;
        SDL_UpdateWindowSurface(m_window);
    }

    Form& m_form;
    Painter m_painter;
    SDL_Window* m_window { nullptr };
    SDL_Renderer* m_renderer { nullptr };
    SDL_Cursor* m_help_cursor { nullptr };
    MousePointer m_pointer_shape { MousePointer::Default };
    Uint64 m_start { 0 };
    int m_x { 0 };
    int m_y { 0 };
    int m_refused_moves { 0 };
    bool m_tooltip_shown { false };
    bool m_exposed { false };
    bool m_hidden { false };
};

}

int run_window(Form& form, FontLibrary& fonts, ImageLibrary& images, WindowSettings const& settings)
{
    // The software renderer on the window surface needs no OpenGL; without this hint SDL loads
    // it anyway for the window surface, with its threads and its memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Only drivers that put a window on someone's screen: left alone, SDL falls back to its
    // offscreen driver and the game would run unseen. Wayland is tried only where a session
    // could exist, since its library prints a line of its own when there is none. An
    // SDL_VIDEODRIVER set in the environment still wins over this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") || std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
    // A game window like any other: SDL would otherwise keep the screen saver away while it runs.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: cannot open a window: no display (%s)\n", settings.program.c_str(), SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        Window window(form, fonts, images);
        if (char const* error = window.open(images, settings.icon)) {
            std::fprintf(stderr, "%s: cannot open a window: %s\n", settings.program.c_str(), error);
            status = 1;
        } else {
            status = window.run();
        }
    }
    SDL_Quit();
    return status;
}

}
