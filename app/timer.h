// Pausable stopwatch on the high-resolution counter; readings in float seconds.
#pragma once

#include <cstdint>

// Which time a timer measures: the counter's, or the world clock's that stands still while a level is paused.
enum class eTimeBase {
    counter,
    world,
};

class cTimer {
public:
    explicit cTimer(eTimeBase base = eTimeBase::counter);
    virtual ~cTimer() = default;
    cTimer(const cTimer&) = default;
    cTimer& operator=(const cTimer&) = default;

    virtual void restart(); // runs from zero
    void stop();            // reads 0 and stays stopped until resume() or restart()
    void pause();           // freezes the reading
    void resume();          // counts on from the frozen reading
    bool isPaused() const;
    float elapsed() const;
    std::int64_t elapsedTicks() const;
    // Running: the reading, and the timer restarts from zero. Paused: the frozen reading, nothing changes.
    float lap();

protected:
    std::int64_t frequency = 1;   // counter ticks per second
    std::int64_t start = 0;       // counter value at which the current running stretch began
    std::int64_t accumulated = 0; // ticks banked by earlier running stretches
    bool paused = true;
    eTimeBase timeBase = eTimeBase::counter;

private:
    std::int64_t now() const;
    std::int64_t measuredTicks() const;
    float toSeconds(std::int64_t ticks) const;
};
