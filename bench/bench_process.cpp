// The program against a bare Qt window, as whole processes on the current X
// display (with a window manager or without one).
//
//   bench_process [PAIRS [PROGRAM]] alternate runs of both, print medians of the pair ratios
//                                  (PROGRAM: another build of the program to measure)
//   bench_process --once CMD...    one run of CMD: start, window mapped, Space, exit
//   bench_process --walk CMD...    one walk of the program CMD through all twenty screens
//
// A run is timed from exec to the first Expose of a window of the new process
// (watched from outside, through the root window's substructure), then Space is
// sent to that window and the run ends when the process has exited. Peak RSS is
// the process's ru_maxrss. The walk clicks through every screen as a user would
// (xdotool for the pointer) and ends with the exit button of the last step.
#include "quiz/questions.h"
#include "shell/mainmenu.h"
#include "shell/screendef.h"
#include "shell/x11.h"
#include "walkthrough/steps.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Handed to posix_spawnp, so a measured program inherits DISPLAY and the rest of this environment.
extern char **environ;

namespace {

namespace x11 = tetrasec::shell::x11;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double msSince(Clock::time_point t0, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - t0).count();
}

// ---- the X side --------------------------------------------------------------

class Display {
public:
    // What is known of one top-level window. Entries are made on creation, filled in as events
    // arrive and erased when the window is destroyed.
    struct Window {
        bool checked = false;  // _NET_WM_PID looked up
        bool client = false;   // a window of a client process (not the window manager's frame)
        bool mapped = false;
        bool exposed = false;
        // Position in the order of exposures, counted over all client windows. It is compared with
        // a mark taken earlier to tell new windows from old ones.
        int exposeSerial = 0;
        std::string title;
    };

    Display()
    {
        m_c = xcb_connect(nullptr, nullptr);
        // xcb_connect returns a connection object even when it fails, so the error has to be asked
        // for.
        if (xcb_connection_has_error(m_c))
            throw std::runtime_error("cannot open the X display (DISPLAY)");
        m_root = x11::rootOf(m_c);
        // Windows coming and going, and the active window changing.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        // Property changes on the root window are not stored by handle(), but they make the socket
        // readable. That wakes waitFor, which then tests again whether the awaited window has
        // become the active one.
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        const std::vector<xcb_atom_t> a = x11::atoms(
            m_c, {"_NET_WM_PID", "_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST_STACKING", "_NET_WM_NAME", "UTF8_STRING"});
        // The indices follow the order of the names in the request above; the two must be changed
        // together.
        m_pid = a[0];
        m_active = a[1];
        m_stacking = a[2];
        m_name = a[3];
        m_utf8 = a[4];
        m_space = keycode(0x0020);
        m_return = keycode(0xff0d);
        xcb_flush(m_c);
    }
    ~Display() { xcb_disconnect(m_c); }

    int fd() const { return xcb_get_file_descriptor(m_c); }
    // The number of exposures so far. Taken before an action and given to exposedSince later, it
    // leaves out the windows that were already showing.
    int serial() const { return m_serial; }

    // Handles every event that has arrived.
    void drain()
    {
        // xcb hands over each event as a malloc'd block, which the caller frees; a null pointer
        // means that nothing is waiting.
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
            handle(e);
            free(e);
        }
    }

    // A client window, exposed after `since`, with this title (any title when empty).
    std::optional<xcb_window_t> exposedSince(int since, const std::string &title) const
    {
        // Raising `serial` with each match leaves the newest exposure as the result. With since 4
        // and matching windows numbered 5 and 7, the one numbered 7 is returned.
        std::optional<xcb_window_t> best;
        int serial = since;
        for (const auto &[id, w] : m_windows)
            if (w.client && w.exposed && w.exposeSerial > serial && (title.empty() || w.title == title)) {
                best = id;
                serial = w.exposeSerial;
            }
        return best;
    }

    // Whether a window manager says which window is active, and which it is.
    bool hasWindowManager() { return x11::windowManager(m_c) != x11::Manager::None; }
    xcb_window_t activeWindow() { return x11::windowProperty(m_c, m_root, m_active); }
    // The client window on top of the others.
    xcb_window_t topWindow()
    {
        // The window manager lists the windows from bottom to top, so the last one is in front.
        const std::vector<uint32_t> ids = x11::property32(m_c, m_root, m_stacking, XCB_ATOM_WINDOW);
        return ids.empty() ? xcb_window_t(XCB_WINDOW_NONE) : ids.back();
    }

    void pressSpace(xcb_window_t w) { press(w, m_space); }
    void pressReturn(xcb_window_t w) { press(w, m_return); }

    // Drops the windows of an earlier run but keeps m_serial counting, so marks taken before the
    // call still compare correctly.
    void forget() { m_windows.clear(); }

private:
    // Finds the key that produces a keysym in the server's current layout, because key events
    // carry keycodes and these differ between layouts. Throws when no key has it.
    xcb_keycode_t keycode(uint32_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(m_c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        // The reply is a flat table with keysyms_per_keycode entries for each key, starting at
        // min_keycode. With min_keycode 8, a match in row k = 57 is keycode 65.
        auto *r = xcb_get_keyboard_mapping_reply(m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, uint8_t(count)),
                                                 nullptr);
        xcb_keycode_t code = 0;
        if (r) {
            const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(r);
            for (int k = 0; k < count && !code; ++k)
                for (int i = 0; i < r->keysyms_per_keycode; ++i)
                    if (syms[k * r->keysyms_per_keycode + i] == keysym) {
                        code = xcb_keycode_t(setup->min_keycode + k);
                        break;
                    }
            free(r);
        }
        if (!code)
            throw std::runtime_error("no keycode for a key the benchmark sends");
        return code;
    }

    // Looks up the owner and the title once per window. It is called at mapping or exposure rather
    // than at creation, when the client may not have set its properties yet.
    void check(xcb_window_t id, Window &w)
    {
        if (w.checked)
            return;
        w.checked = true;
        // One value means that the window carries a process id, which is taken as the sign of a
        // client's own window.
        w.client = x11::property32(m_c, id, m_pid, XCB_ATOM_CARDINAL, 1).size() == 1;
        if (w.client)
            w.title = x11::textProperty(m_c, id, m_name, m_utf8);
    }

    // Numbers only the first exposure after a window is mapped. Later Expose events, such as
    // repaints after another window moved away, leave the serial alone, so they can't pass for a
    // new window.
    void exposed(xcb_window_t id, Window &w)
    {
        check(id, w);
        if (w.client && !w.exposed) {
            w.exposed = true;
            w.exposeSerial = ++m_serial;
        }
    }

    void handle(xcb_generic_event_t *e)
    {
        // The top bit marks events sent by another client; without it both sorts reach the same
        // case. Errors of unchecked requests arrive here with type 0 and fall to the default, for
        // example when a window vanished before its mask was set.
        switch (e->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            auto *ev = reinterpret_cast<xcb_create_notify_event_t *>(e);
            // Only ordinary top-level windows are tracked. Override-redirect windows, such as
            // tooltips and popup menus, bypass the window manager and are left out.
            if (ev->parent != m_root || ev->override_redirect)
                break;
            Window &w = m_windows[ev->window];
            const uint32_t mask =
                XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_PROPERTY_CHANGE;
            // The events are selected on the window itself, so they keep coming after a window
            // manager has moved it into a frame.
            xcb_change_window_attributes(m_c, ev->window, XCB_CW_EVENT_MASK, &mask);
            // Mapped already before the mask took effect: count it as exposed now.
            auto *a = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, ev->window), nullptr);
            if (a && a->map_state == XCB_MAP_STATE_VIEWABLE) {
                w.mapped = true;
                exposed(ev->window, w);
            }
            free(a);
            break;
        }
        case XCB_MAP_NOTIFY: {
            auto *ev = reinterpret_cast<xcb_map_notify_event_t *>(e);
            if (auto it = m_windows.find(ev->window); it != m_windows.end()) {
                it->second.mapped = true;
                check(it->first, it->second);
            }
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            auto *ev = reinterpret_cast<xcb_unmap_notify_event_t *>(e);
            // Clearing `exposed` lets a window that is hidden and shown again get a new serial, so
            // the walk can wait for the same window twice.
            if (auto it = m_windows.find(ev->window); it != m_windows.end())
                it->second.mapped = it->second.exposed = false;
            break;
        }
        case XCB_EXPOSE: {
            auto *ev = reinterpret_cast<xcb_expose_event_t *>(e);
            if (auto it = m_windows.find(ev->window); it != m_windows.end())
                exposed(it->first, it->second);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            auto *ev = reinterpret_cast<xcb_property_notify_event_t *>(e);
            // A title may be set or changed after the first lookup. Before that lookup there is
            // nothing to update, since check() will read the current title.
            if (auto it = m_windows.find(ev->window); it != m_windows.end() && it->second.client && ev->atom == m_name)
                it->second.title = x11::textProperty(m_c, it->first, m_name, m_utf8);
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            auto *ev = reinterpret_cast<xcb_destroy_notify_event_t *>(e);
            m_windows.erase(ev->window);
            break;
        }
        default:
            break;
        }
    }

    // A key press and release sent to the window (synthetic events, delivered
    // to the window's own client whatever the keyboard focus).
    void press(xcb_window_t w, xcb_keycode_t code)
    {
        // The structure is cleared for each event, so padding and unset fields go out as zero.
        for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
            xcb_key_press_event_t ev;
            std::memset(&ev, 0, sizeof ev);
            ev.response_type = type;
            ev.detail = code;
            ev.time = XCB_CURRENT_TIME;
            ev.root = m_root;
            ev.event = w;
            ev.child = XCB_WINDOW_NONE;
            ev.event_x = ev.event_y = 10;
            ev.same_screen = 1;
            // With an empty event mask the server delivers the event to the client that created
            // the window, whichever events that client has selected.
            xcb_send_event(m_c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
        }
        xcb_flush(m_c);
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pid = 0, m_name = 0, m_utf8 = 0, m_active = 0, m_stacking = 0;
    xcb_keycode_t m_space = 0, m_return = 0;
    std::map<xcb_window_t, Window> m_windows;
    int m_serial = 0;
};

// ---- processes -----------------------------------------------------------------

struct Process {
    // A started child. reap() sets pid back to -1, after which kill() does nothing.
    pid_t pid = -1;
    int pidfd = -1;
    Clock::time_point started;
};

// Starts the command, found through PATH, and opens a pidfd for it, so that its end can be polled
// together with the X socket. With `quiet` its output and error streams go to /dev/null, which
// keeps the result table clear.
Process spawn(const std::vector<std::string> &cmd, bool quiet)
{
    std::vector<char *> argv;
    argv.reserve(cmd.size() + 1);
    // The pointers borrow the strings of `cmd`, which stay in place until posix_spawnp has
    // returned. The array must end with a null pointer.
    for (const std::string &s : cmd)
        argv.push_back(const_cast<char *>(s.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    Process p;
    // The clock is read before the spawn, so the cost of creating the process and of exec counts
    // towards the run.
    p.started = Clock::now();
    const int err = posix_spawnp(&p.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0)
        throw std::runtime_error("cannot start " + cmd[0]);
    // A pidfd becomes readable when its process ends, which lets one poll call wait for that and
    // for X events.
    p.pidfd = int(syscall(SYS_pidfd_open, p.pid, 0));
    if (p.pidfd < 0)
        throw std::runtime_error("pidfd_open failed");
    return p;
}

struct Exit {
    int status = 0;
    long maxRssKb = 0;
    Clock::time_point at;
};

// Collects an ended child with its resource use; it blocks while the child is still running. May
// be called once per process, since it also closes the pidfd.
Exit reap(Process &p)
{
    Exit e;
    rusage ru{};
    int status = 0;
    wait4(p.pid, &status, 0, &ru);
    e.at = Clock::now();
    // Death by a signal is reported the way shells do it: SIGKILL, number 9, gives 128 + 9 = 137.
    // Any such end therefore counts as a nonzero status.
    e.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Linux gives ru_maxrss in kilobytes; the printing code divides by 1024 to get megabytes.
    e.maxRssKb = ru.ru_maxrss;
    close(p.pidfd);
    p.pid = -1;
    return e;
}

void kill(Process &p)
{
    if (p.pid > 0) {
        ::kill(p.pid, SIGKILL);
        // The killed child must still be waited for, or it would stay behind as a zombie and its
        // pidfd would stay open.
        reap(p);
    }
}

// Waits for X events (or the process's end) until `done` holds; false on timeout
// or when the process has ended first.
template <typename Done>
bool waitFor(Display &x, const Process &p, std::chrono::milliseconds timeout, Done done)
{
    const auto deadline = Clock::now() + timeout;
    // Events may already be waiting, so they are handled before `done` is tested for the first
    // time.
    x.drain();
    while (!done()) {
        // The cast cuts off fractions: with 0.4 ms left the value is 0, which counts as timed out
        // instead of polling with a zero timeout in a busy loop.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms)
            return false;
        pollfd fds[2] = {{x.fd(), POLLIN, 0}, {p.pidfd, POLLIN, 0}};
        poll(fds, 2, int(left.count()));
        x.drain();
        // The events were drained just before, so a process that showed its window and then ended
        // at once still gets a last test of `done`.
        if (fds[1].revents & POLLIN)
            return done();
    }
    return true;
}

// Waits, handling X events, until the process has ended; false on timeout.
bool waitExit(Display &x, const Process &p, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        pollfd fds[2] = {{x.fd(), POLLIN, 0}, {p.pidfd, POLLIN, 0}};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A negative timeout would make poll wait forever, so a deadline already passed becomes 0.
        // The pidfd is thus looked at once more before the wait is given up.
        poll(fds, 2, int(std::max(left, 0ms).count()));
        x.drain();
        if (fds[1].revents & POLLIN)
            return true;
        if (Clock::now() >= deadline)
            return false;
    }
}

// Runs a helper command to its end, so the caller goes on only after the helper has exited.
void run(const std::vector<std::string> &cmd)
{
    Process p = spawn(cmd, true);
    rusage ru{};
    int status = 0;
    wait4(p.pid, &status, 0, &ru);
    close(p.pidfd);
}

// ---- one start-up run --------------------------------------------------------------

struct StartRun {
    // Milliseconds from just before the spawn until the exposure was noticed here.
    double mappedMs = 0;
    // Milliseconds from just before the spawn until the ended process was collected, including the
    // wait for Space to take effect.
    double runMs = 0;
    long maxRssKb = 0;
};

// Times one start and exit. Every failure path either kills the child or has already reaped it, so
// a run that throws leaves no process behind to disturb a later one.
StartRun startRun(Display &x, const std::vector<std::string> &cmd, bool quiet, std::chrono::milliseconds timeout)
{
    x.drain();
    x.forget();
    // The mark is taken before the spawn, so whatever window the new process exposes has a higher
    // serial.
    const int mark = x.serial();
    Process p = spawn(cmd, quiet);
    std::optional<xcb_window_t> window;
    if (!waitFor(x, p, timeout, [&] { return (window = x.exposedSince(mark, {})).has_value(); })) {
        kill(p);
        throw std::runtime_error(cmd[0] + ": no window appeared");
    }
    StartRun r;
    r.mappedMs = msSince(p.started, Clock::now());
    // Space goes out as soon as the window is seen, so the whole run has no idle time in it. The
    // measured command has to quit on that key with status 0.
    x.pressSpace(*window);
    if (!waitExit(x, p, timeout)) {
        kill(p);
        throw std::runtime_error(cmd[0] + ": did not end on Space");
    }
    const Exit e = reap(p);
    if (e.status != 0)
        throw std::runtime_error(cmd[0] + ": exit status " + std::to_string(e.status));
    r.runMs = msSince(p.started, e.at);
    r.maxRssKb = e.maxRssKb;
    return r;
}

// ---- the walk through all twenty screens -----------------------------------------

const tetrasec::shell::ControlDef &controlOf(const tetrasec::shell::ScreenDef &s, const char *name)
{
    // Returns a reference into the screen's own list. A name that is missing throws, so a changed
    // screen definition stops the walk with a message instead of misplacing a click.
    for (const auto &c : s.controls)
        if (std::strcmp(c.name, name) == 0)
            return c;
    throw std::runtime_error(std::string("no control ") + name + " on " + s.name);
}

// Where a user clicks a control, in the screen's client coordinates: the middle,
// or an option's mark.
std::pair<int, int> clickPoint(const tetrasec::shell::ScreenDef &s, const char *name)
{
    using tetrasec::shell::twipsToPixels;
    const auto &c = controlOf(s, name);
    int left = c.left, top = c.top;
    // A contained control is placed relative to its container. Both offsets are added in twips
    // before the conversion, so rounding happens once. One level of nesting is handled.
    if (c.container) {
        const auto &box = controlOf(s, c.container);
        left += box.left;
        top += box.top;
    }
    const int x = twipsToPixels(left), y = twipsToPixels(top);
    const int w = twipsToPixels(c.width), h = twipsToPixels(c.height);
    // An option's mark sits at its left edge, so the click goes 6 pixels in. An option at x 40, y
    // 100 with height 17 is clicked at (46, 108).
    if (c.kind == tetrasec::shell::ControlKind::OptionButton)
        return {x + 6, y + h / 2};
    return {x + w / 2, y + h / 2};
}

// Steps through the program's windows for walkRun. m_mark holds the serial at the last step, and
// await() accepts only exposures after it, so a window left from an earlier step can't be mistaken
// for the next one. It keeps references to the display and the process, which must outlive it.
class Walk {
public:
    Walk(Display &x, const Process &p, std::chrono::milliseconds timeout, std::chrono::milliseconds settle)
        : m_x(x), m_p(p), m_timeout(timeout), m_settle(settle)
    {
    }

    // Waits for a window with this title to be exposed after the last step.
    xcb_window_t await(const std::string &title)
    {
        std::optional<xcb_window_t> w;
        if (!waitFor(m_x, m_p, m_timeout, [&] { return (w = m_x.exposedSince(m_mark, title)).has_value(); }))
            throw std::runtime_error("the walk waited in vain for \"" + title + "\"");
        m_mark = m_x.serial();
        return *w;
    }

    // Clicks with the real pointer, so whatever window lies on top at that place gets the click.
    // Without a window manager there is no active window to ask for, and the click is sent
    // straight away.
    void click(xcb_window_t w, const tetrasec::shell::ScreenDef &s, const char *control)
    {
        // The click goes to the window in front: wait until it is this one, and
        // stays so while the program and the window manager settle.
        if (m_x.hasWindowManager()) {
            // Activation and stacking are reported in separate properties that may change at
            // different moments, so both have to agree.
            auto inFront = [&] { return m_x.activeWindow() == w && m_x.topWindow() == w; };
            do {
                if (!waitFor(m_x, m_p, m_timeout, inFront))
                    throw std::runtime_error(std::string("the walk waited in vain for ") + s.name + " in front");
                // The condition never holds, so this waits out the settling time while handling X
                // events. If the window lost its place meanwhile, the loop starts again.
                waitFor(m_x, m_p, m_settle, [] { return false; });
            } while (!inFront());
        }
        const auto [px, py] = clickPoint(s, control);
        // Marked before the click, so that a window opened by it counts as new even if it appears
        // before xdotool has returned.
        m_mark = m_x.serial();
        // xdotool runs the two commands in turn: it moves the pointer to a point relative to the
        // window, then presses button 1 there.
        run({"xdotool", "mousemove", "--window", std::to_string(w), std::to_string(px), std::to_string(py), "click",
             "1"});
    }

    // Selects the right option, asks for the check and dismisses the message box that follows. The
    // box is closed with Return sent to its window, so its layout needn't be known.
    void answer(xcb_window_t w, const tetrasec::quiz::Question &q)
    {
        click(w, q.screen, q.key.rightOption);
        click(w, q.screen, "otvet");
        m_x.pressReturn(await("Тетрасек"));
        m_mark = m_x.serial();
    }

private:
    Display &m_x;
    const Process &m_p;
    std::chrono::milliseconds m_timeout;
    std::chrono::milliseconds m_settle;
    int m_mark = 0;
};

// Drives one process from the main menu through both tests and the walkthrough, and returns its
// peak RSS in kilobytes. `settle` is how long a window must keep its place in front before each
// click.
long walkRun(Display &x, const std::vector<std::string> &cmd, bool quiet, std::chrono::milliseconds timeout,
             std::chrono::milliseconds settle)
{
    using namespace tetrasec;
    x.drain();
    x.forget();
    Process p = spawn(cmd, quiet);
    try {
        Walk walk(x, p, timeout, settle);
        const shell::ScreenDef &menu = shell::mainMenuScreen();
        xcb_window_t w = walk.await(menu.caption);
        walk.click(w, menu, "Image1");
        // Both tests are joined into one list, because the screens follow each other without a
        // break from the first test to the second.
        std::vector<const quiz::Question *> questions;
        for (auto test : {quiz::test1Questions(), quiz::test2Questions()})
            for (const quiz::Question &q : test)
                questions.push_back(&q);
        const auto steps = walkthrough::walkthroughScreens();  // the task screen, then the five steps
        for (const quiz::Question *q : questions) {
            w = walk.await(q->screen.caption);
            walk.answer(w, *q);
        }
        // The end of Test 2 shows the main menu and the task screen; then step by step.
        for (size_t i = 0; i < steps.size(); ++i) {
            w = walk.await(steps[i].caption);
            walk.click(w, steps[i], i + 1 < steps.size() ? "vpered" : "exit");
        }
    } catch (...) {
        // Covers a wait in vain and any other exception: the child is killed before the error
        // travels on to main.
        kill(p);
        throw;
    }
    if (!waitExit(x, p, timeout)) {
        kill(p);
        throw std::runtime_error("the program did not end on the exit button");
    }
    const Exit e = reap(p);
    if (e.status != 0)
        throw std::runtime_error("exit status " + std::to_string(e.status));
    return e.maxRssKb;
}

// ---- the comparison ------------------------------------------------------------

double median(std::vector<double> v)
{
    // `v` is a copy, so sorting leaves the caller's rows in order. It must not be empty. An even
    // count gives the mean of the middle two: 1, 2, 4, 10 gives 3.
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs the pairs, printing a row for each, then the medians of the columns and of the ratios. A
// run that fails throws and ends the whole comparison.
int compare(int pairs, const std::string &program)
{
    Display x;
    // Both default paths come from macros that the build defines.
    const std::vector<std::string> bare{TETRASEC_BARE_WINDOW};
    const std::vector<std::string> product{program};
    constexpr auto timeout = 10s;
    // One of each first, so that neither pays for cold caches.
    startRun(x, bare, true, timeout);
    startRun(x, product, true, timeout);

    std::vector<double> mapped, whole, rssStart, rssWalk;
    std::vector<double> bareMapped, bareRun, bareRss, progMapped, progRun, progRss, progWalk;
    std::printf("%4s | %9s %9s %8s | %9s %9s %8s %9s\n", "pair", "bare map", "run", "rss", "prog map", "run", "rss",
                "walk rss");
    std::printf("%4s | %9s %9s %8s | %9s %9s %8s %9s\n", "", "ms", "ms", "MB", "ms", "ms", "MB", "MB");
    for (int i = 0; i < pairs; ++i) {
        // Alternate which of the two goes first.
        StartRun b, t;
        if (i % 2 == 0) {
            b = startRun(x, bare, true, timeout);
            t = startRun(x, product, true, timeout);
        } else {
            t = startRun(x, product, true, timeout);
            b = startRun(x, bare, true, timeout);
        }
        const long walk = walkRun(x, product, true, timeout, 20ms);
        // The ratio is formed within a pair, whose runs lie close together in time, so slow drift
        // in the machine's load largely cancels out. 120 ms against 80 ms gives 1.5.
        mapped.push_back(t.mappedMs / b.mappedMs);
        whole.push_back(t.runMs / b.runMs);
        rssStart.push_back(double(t.maxRssKb) / double(b.maxRssKb));
        // The bare window has no walk of its own, so its start-up peak serves as the base here
        // too.
        rssWalk.push_back(double(walk) / double(b.maxRssKb));
        bareMapped.push_back(b.mappedMs);
        bareRun.push_back(b.runMs);
        bareRss.push_back(double(b.maxRssKb) / 1024);
        progMapped.push_back(t.mappedMs);
        progRun.push_back(t.runMs);
        progRss.push_back(double(t.maxRssKb) / 1024);
        progWalk.push_back(double(walk) / 1024);
        std::printf("%4d | %9.1f %9.1f %8.1f | %9.1f %9.1f %8.1f %9.1f\n", i + 1, b.mappedMs, b.runMs, bareRss.back(),
                    t.mappedMs, t.runMs, progRss.back(), progWalk.back());
        // Shows each row at once, even when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
    std::printf("%4s | %9.1f %9.1f %8.1f | %9.1f %9.1f %8.1f %9.1f\n\n", "med", median(bareMapped), median(bareRun),
                median(bareRss), median(progMapped), median(progRun), median(progRss), median(progWalk));
    std::printf("median of %d pair ratios, program / bare window:\n", pairs);
    std::printf("  window mapped                      %.3f\n", median(mapped));
    std::printf("  whole run (start, Space, exit)     %.3f\n", median(whole));
    std::printf("  peak RSS at start                  %.3f\n", median(rssStart));
    std::printf("  peak RSS after all twenty screens  %.3f  (against the bare window's start)\n", median(rssWalk));
    return 0;
}

}

int main(int argc, char **argv)
{
    try {
        // An option without a command fails this test and goes on to atoi, which makes 0 of it, so
        // the usage text is printed.
        if (argc >= 3 && (std::strcmp(argv[1], "--once") == 0 || std::strcmp(argv[1], "--walk") == 0)) {
            const std::vector<std::string> cmd(argv + 2, argv + argc);
            Display x;
            // Slow wrappers (valgrind) need the time.
            constexpr auto timeout = 120s;
            // Only the two options get here, and their third character tells them apart: 'o' of
            // --once or 'w' of --walk.
            if (argv[1][2] == 'o') {
                const StartRun r = startRun(x, cmd, false, timeout);
                std::printf("window mapped %.1f ms, whole run %.1f ms, peak RSS %.1f MB\n", r.mappedMs, r.runMs,
                            double(r.maxRssKb) / 1024);
            } else {
                std::printf("peak RSS after all twenty screens %.1f MB\n",
                            double(walkRun(x, cmd, false, timeout, 500ms)) / 1024);
            }
            return 0;
        }
        // The default is odd, so each median is a value that was really measured.
        const int pairs = argc >= 2 ? std::atoi(argv[1]) : 21;
        if (pairs < 1) {
            std::fprintf(stderr, "usage: %s [PAIRS [PROGRAM]] | --once CMD... | --walk CMD...\n", argv[0]);
            return 2;
        }
        return compare(pairs, argc >= 3 ? argv[2] : TETRASEC_BINARY);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
