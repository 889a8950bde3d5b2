// Streams of input for randomized play, from a seed or from a fuzzer's bytes, and the player that
// feeds them to the game and checks its rules after every event and every timer tick.
#pragma once

#include "game/board.h"
#include "support/game_harness.h"
#include "support/invariants.h"
#include "toolkit/form.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace testing_support {

// Where the stream's decisions come from. Every decision is a whole number below a bound of at
// most 65536, so a seeded stream can be written down as bytes that replay it exactly.
class Choices {
public:
    virtual ~Choices() = default;
    // A whole number in [0, bound), 1 <= bound <= 65536.
    virtual std::uint32_t below(std::uint32_t bound) = 0;
    // True once a finite source has nothing more to give.
    virtual bool exhausted() const { return false; }
};

// SplitMix64: tiny, fast and the same on every platform, so a seed names one stream everywhere.
class SeededChoices final : public Choices {
public:
    explicit SeededChoices(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint32_t below(std::uint32_t bound) override
    {
        m_state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<std::uint32_t>(((z >> 32) * bound) >> 32);
    }

private:
    std::uint64_t m_state;
};

// One byte a decision below 257, two bytes a larger one; once the bytes run out, every decision is 0.
class ByteChoices final : public Choices {
public:
    explicit ByteChoices(std::span<std::uint8_t const> bytes)
        : m_bytes(bytes)
    {
    }

    std::uint32_t below(std::uint32_t bound) override
    {
        std::uint32_t raw = next_byte();
        if (bound > 256)
            raw |= next_byte() << 8;
        return raw % bound;
    }
    bool exhausted() const override { return m_next >= m_bytes.size(); }

private:
    std::uint32_t next_byte() { return m_next < m_bytes.size() ? m_bytes[m_next++] : 0; }

    std::span<std::uint8_t const> m_bytes;
    std::size_t m_next { 0 };
};

// Writes down the decisions of another source as the bytes that make ByteChoices repeat them.
class RecordingChoices final : public Choices {
public:
    explicit RecordingChoices(Choices& source)
        : m_source(source)
    {
    }

    std::uint32_t below(std::uint32_t bound) override
    {
        std::uint32_t value = m_source.below(bound);
        m_bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        if (bound > 256)
            m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        return value;
    }
    std::vector<std::uint8_t> const& bytes() const { return m_bytes; }

private:
    Choices& m_source;
    std::vector<std::uint8_t> m_bytes;
};

enum class EventKind { Click, Move, Key, Wait };

struct Event {
    EventKind kind { EventKind::Wait };
    toolkit::Point at {};
    toolkit::Key key { toolkit::Key::Enter };
    toolkit::Millis ms { 0 };
};

inline std::string describe(Event const& event)
{
    auto pixel = [](toolkit::Point p) {
        return "(" + std::to_string(static_cast<int>(p.x) / toolkit::twips_per_pixel) + ", "
            + std::to_string(static_cast<int>(p.y) / toolkit::twips_per_pixel) + ") px";
    };
    switch (event.kind) {
    case EventKind::Click:
        return "click at " + pixel(event.at);
    case EventKind::Move:
        return "move to " + pixel(event.at);
    case EventKind::Key:
        return event.key == toolkit::Key::Enter ? "Enter" : "Space";
    case EventKind::Wait:
        return "wait " + std::to_string(event.ms) + " ms";
    }
    return "?";
}

// Feeds one event to the game through the window's dispatch path.
inline void apply(Event const& event, GameHarness& h)
{
    switch (event.kind) {
    case EventKind::Click:
        h.click_at(event.at);
        break;
    case EventKind::Move:
        h.move_to(event.at.x, event.at.y);
        break;
    case EventKind::Key:
        h.key(event.key);
        break;
    case EventKind::Wait:
        h.advance(event.ms);
        break;
    }
}

enum class Quitting { Allowed, Avoided };
// Brisk play crowds events into running sequences; leisurely play spends half its events waiting.
enum class Pace { Brisk, Leisurely };

// Turns decisions into events that make games go on: half the clicks go to a control that takes
// them where it can be reached, and a picked tile's partner is picked often enough that games
// are won, and seldom enough, now and then, that they are lost.
class EventStream {
public:
    explicit EventStream(Choices& choices, Quitting quitting = Quitting::Allowed, Pace pace = Pace::Brisk)
        : m_choices(choices)
        , m_quitting(quitting)
        , m_pace(pace)
    {
    }

    // A new program run has a new window: the controls found in the old one are gone.
    void forget_form() { m_form = nullptr; }

    Event next(toolkit::Form& form)
    {
        attach(form);
        if (m_pace == Pace::Leisurely && m_choices.below(2) == 0)
            return { EventKind::Wait, {}, toolkit::Key::Enter, wait_ms() };
        std::uint32_t roll = m_choices.below(1024);
        if (roll == 0) {
            // A new mood now and then: deft play wins games, clumsy play loses them.
            m_skill = m_choices.below(skills.size());
            roll = m_choices.below(1023) + 1;
        }
        if (roll < 512)
            return click(targeted_point(form));
        if (roll < 660)
            return click(anywhere(form));
        if (roll < 810)
            return { EventKind::Move, m_choices.below(2) ? targeted_point(form) : anywhere(form) };
        if (roll < 850)
            return { EventKind::Key, {}, m_choices.below(2) ? toolkit::Key::Enter : toolkit::Key::Space };
        return { EventKind::Wait, {}, toolkit::Key::Enter, wait_ms() };
    }

private:
    // Out of 16: how often a child who has picked a tile picks its partner next.
    static constexpr std::array<std::uint32_t, 3> skills { 15, 11, 2 };
    static constexpr std::string_view quit_items[] = { "Salir", "Pimbal5", "Labelsalir" };

    struct Target {
        toolkit::Control* control;
        std::uint32_t weight;
    };

    void attach(toolkit::Form& form)
    {
        if (m_form == &form)
            return;
        m_form = &form;
        m_targets.clear();
        for (std::size_t i = 0; i < game::pairs.size(); ++i) {
            m_tiles[i] = &form.picture(game::pairs[i].tile);
            m_partners[i] = &form.picture(game::pairs[i].partner());
        }
        for (auto* control : form.stacking()) {
            if (!control->has_click_handler() || control->kind() == toolkit::ControlKind::Picture)
                continue;
            toolkit::Point centre = control->rect().centre();
            if (!form.rect().contains(centre))
                continue; // the button below the window is pressed by keys, not the mouse
            bool quits = std::find(std::begin(quit_items), std::end(quit_items), control->name()) != std::end(quit_items);
            if (quits && m_quitting == Quitting::Avoided)
                continue;
            // Quitting ends the run, so it is chosen seldom and games get played to their end.
            m_targets.push_back({ control, quits ? 1u : 12u });
        }
    }

    // A tile's centre can lie under a menu item that quits, so the point itself decides.
    Event click(toolkit::Point at)
    {
        if (m_quitting == Quitting::Avoided && is_quit_item(m_form->control_at(at)))
            at = anywhere(*m_form);
        return { EventKind::Click, at };
    }

    toolkit::Point anywhere(toolkit::Form& form)
    {
        for (;;) {
            int x = static_cast<int>(m_choices.below(static_cast<std::uint32_t>(toolkit::to_pixels(form.rect().width))));
            int y = static_cast<int>(m_choices.below(static_cast<std::uint32_t>(toolkit::to_pixels(form.rect().height))));
            toolkit::Point at { toolkit::to_twips(x) + toolkit::twips_per_pixel / 2.0, toolkit::to_twips(y) + toolkit::twips_per_pixel / 2.0 };
            if (m_quitting == Quitting::Allowed || !is_quit_item(form.control_at(at)))
                return at;
        }
    }

    static bool is_quit_item(toolkit::Control const* control)
    {
        return control && std::find(std::begin(quit_items), std::end(quit_items), control->name()) != std::end(quit_items);
    }

    toolkit::Point targeted_point(toolkit::Form& form)
    {
        m_reachable.clear();
        std::uint32_t total = 0;
        for (auto const& target : m_targets) {
            if (!target.control->is_shown())
                continue;
            if (form.control_at(target.control->bounds().centre()) != target.control)
                continue;
            m_reachable.push_back(target);
            total += target.weight;
        }
        if (total > 0 && m_choices.below(2) == 0) {
            std::uint32_t pick = m_choices.below(total);
            for (auto const& target : m_reachable) {
                if (pick < target.weight)
                    return target.control->bounds().centre();
                pick -= target.weight;
            }
        }
        return tile_point(form);
    }

    toolkit::Point tile_point(toolkit::Form& form)
    {
        m_shown.clear();
        toolkit::Picture* partner_of_marked = nullptr;
        for (std::size_t i = 0; i < game::pairs.size(); ++i) {
            for (auto* tile : { m_tiles[i], m_partners[i] }) {
                if (!tile->is_shown())
                    continue;
                m_shown.push_back(tile);
                if (!partner_of_marked && tile->border_style() == toolkit::BorderStyle::Single)
                    partner_of_marked = tile == m_tiles[i] ? m_partners[i] : m_tiles[i];
            }
        }
        if (m_shown.empty())
            return anywhere(form);
        if (partner_of_marked && partner_of_marked->is_shown() && m_choices.below(16) < skills[m_skill])
            return partner_of_marked->bounds().centre();
        return m_shown[m_choices.below(static_cast<std::uint32_t>(m_shown.size()))]->bounds().centre();
    }

    // From 1 ms to 10 s, mostly shorter than a sequence, so that picks, answers and new games
    // fall between the ticks of sequences still running.
    toolkit::Millis wait_ms()
    {
        std::uint32_t magnitude = m_choices.below(8);
        if (magnitude < 2)
            return 1 + m_choices.below(9);
        if (magnitude < 5)
            return 10 + m_choices.below(90);
        if (magnitude < 7)
            return 100 + m_choices.below(900);
        return 1000 + m_choices.below(9001);
    }

    Choices& m_choices;
    Quitting m_quitting;
    Pace m_pace;
    std::size_t m_skill { 0 };
    toolkit::Form* m_form { nullptr };
    std::vector<Target> m_targets;
    std::vector<Target> m_reachable;
    std::array<toolkit::Picture*, game::pair_count> m_tiles {};
    std::array<toolkit::Picture*, game::pair_count> m_partners {};
    std::vector<toolkit::Picture*> m_shown;
};

struct PlayFailure {
    std::uint64_t event_index; // counted from 0 over the whole stream
    Event event;
    std::string what;
    std::string recent; // the events before it, for the report
};

enum class Checks { EveryTick, EveryEvent };

// Plays a stream against the game, program run after program run: when the game quits, a new
// run starts on the title screen, as when the child starts the program again.
class RandomPlay {
public:
    explicit RandomPlay(Choices& choices, Quitting quitting = Quitting::Allowed, Checks checks = Checks::EveryTick,
        Pace pace = Pace::Brisk)
        : m_choices(choices)
        , m_stream(choices, quitting, pace)
        , m_checks(checks)
    {
        start_run();
    }

    // Plays until `events` more events have run, the choices run out or a rule breaks.
    std::optional<PlayFailure> play(std::uint64_t events)
    {
        for (std::uint64_t i = 0; i < events && !m_choices.exhausted(); ++i) {
            Event event = m_stream.next(m_harness->form());
            remember(event);
            if (auto broken = play_one(event))
                return PlayFailure { m_events, event, *broken, recent() };
            ++m_events;
            if (m_harness->form().is_unloaded()) {
                m_finished += m_checker->progress();
                ++m_runs;
                start_run();
            }
        }
        return {};
    }

    PlayProgress progress() const
    {
        PlayProgress total = m_finished;
        total += m_checker->progress();
        return total;
    }
    std::uint64_t events() const { return m_events; }
    std::uint64_t ticks() const { return m_ticks; }
    std::uint64_t program_runs() const { return m_runs + 1; }
    GameHarness& harness() { return *m_harness; }

private:
    void start_run()
    {
        m_checker.reset();
        m_stream.forget_form();
        m_harness = std::make_unique<GameHarness>();
        m_checker = std::make_unique<InvariantChecker>(m_harness->form());
        m_harness->clock.set_after_tick([this] {
            ++m_ticks;
            // Every change of a control marks the form for painting, and nothing paints here:
            // a tick that left the form clean changed nothing the rules look at.
            toolkit::Form& form = m_harness->form();
            if (m_checks == Checks::EveryTick && !m_tick_failure && form.is_dirty()) {
                m_tick_failure = m_checker->check(Cause::Tick);
                form.mark_painted();
            }
        });
    }

    std::optional<std::string> play_one(Event const& event)
    {
        try {
            Cause cause = event.kind == EventKind::Click ? Cause::Click
                : event.kind == EventKind::Wait          ? Cause::Tick
                                                         : Cause::OtherInput;
            if (cause == Cause::Click)
                m_checker->note_borders();
            apply(event, *m_harness);
            if (m_tick_failure) {
                auto broken = std::move(m_tick_failure);
                m_tick_failure.reset();
                return "after a timer tick at " + std::to_string(m_harness->clock.now()) + " ms: " + *broken;
            }
            auto broken = m_checker->check(cause);
            m_harness->form().mark_painted();
            return broken;
        } catch (std::exception const& error) {
            return std::string("a handler threw: ") + error.what();
        }
    }

    void remember(Event const& event)
    {
        m_recent.push_back(event);
        if (m_recent.size() > 12)
            m_recent.pop_front();
    }

    std::string recent() const
    {
        std::string text;
        for (auto const& event : m_recent)
            text += "  " + describe(event) + "\n";
        return text;
    }

    Choices& m_choices;
    EventStream m_stream;
    Checks m_checks;
    std::unique_ptr<GameHarness> m_harness;
    std::unique_ptr<InvariantChecker> m_checker;
    std::optional<std::string> m_tick_failure;
    PlayProgress m_finished;
    std::deque<Event> m_recent;
    std::uint64_t m_events { 0 };
    std::uint64_t m_ticks { 0 };
    std::uint64_t m_runs { 0 };
};

}
