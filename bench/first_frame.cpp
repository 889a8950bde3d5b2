// Starts a program on the X display and times, from the start, the mapping of its first top-level
// window and the first time that window shows painted (not black) pixels. Prints
// "PID MAP_MS FRAME_MS" and leaves the program running for the measurements that follow; the
// program keeps its standard error.
// gelmo_first_frame PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <fcntl.h>
#include <cstdio>
#include <sys/select.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits for the next X event until the deadline; false when it passed.
bool next_event(Display* display, XEvent& event, Clock::time_point deadline)
{
    while (!XPending(display)) {
        auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return false;
        int fd = ConnectionNumber(display);
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval timeout { static_cast<time_t>(us / 1000000), static_cast<suseconds_t>(us % 1000000) };
        select(fd + 1, &fds, nullptr, nullptr, &timeout);
    }
    XNextEvent(display, &event);
    return true;
}

bool shows_paint(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
        static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool painted = false;
    for (int y = 0; y < attributes.height && !painted; y += 3) {
        for (int x = 0; x < attributes.width && !painted; x += 3)
            painted = XGetPixel(image, x, y) != 0;
    }
    XDestroyImage(image);
    return painted;
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "gelmo_first_frame: no display\n");
        return 1;
    }
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    auto start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        // The program outlives this one; it must not hold the pipe a caller reads our line from.
        close(ConnectionNumber(display));
        int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    auto deadline = start + std::chrono::seconds(20);
    Window window = 0;
    XEvent event;
    while (!window) {
        if (!next_event(display, event, deadline)) {
            std::fprintf(stderr, "gelmo_first_frame: no window mapped within 20 s\n");
            return 1;
        }
        if (event.type == MapNotify && event.xmap.event == root)
            window = event.xmap.window;
    }
    double map_ms = ms_since(start);
    while (!shows_paint(display, window)) {
        if (Clock::now() > deadline) {
            std::fprintf(stderr, "gelmo_first_frame: the window stayed black for 20 s\n");
            return 1;
        }
        usleep(200);
    }
    double frame_ms = ms_since(start);
    std::printf("%d %.1f %.1f\n", static_cast<int>(pid), map_ms, frame_ms);
    XCloseDisplay(display);
    return 0;
}
