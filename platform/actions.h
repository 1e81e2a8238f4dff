// What the players ask for, whatever device they use: the control table turns keys, mouse buttons and pad
// buttons and axes into these actions once per frame, and the game reads only them. One frame's actions are
// a small value, so that a run can be kept as the actions it was played with and fed back.
#pragma once

#include <array>
#include <cstdint>

enum class eAction : std::uint8_t {
    left,
    right,
    jump,
    dig,
    fire, // the fire power-up at once (a chord of keys held together)
    pause,
    start, // on from the title and the prompt, and out of the practice stage
    draw,  // crayon blocks
    menuPrevious,
    menuNext,
    menuPress,
    menuBack,
    count,
};

// Who the actions belong to: the one crayon of the stages (any pad steers it; the menus and the pause are
// read here too) and the two crayons of the arena (pad 1 and pad 2).
enum class eSeat : std::uint8_t {
    player,
    arenaLeft,
    arenaRight,
    count,
};

constexpr int kActions = static_cast<int>(eAction::count);
constexpr int kSeats = static_cast<int>(eSeat::count);

struct cActionFrame {
    // Bit n of a seat's word: action n is held in this frame.
    std::array<std::uint16_t, kSeats> held{};
    // Bit n: one of the action's keys went down since the previous frame, even when let go again already.
    std::array<std::uint16_t, kSeats> tapped{};

    bool isHeld(eSeat seat, eAction action) const { return (held[index(seat)] >> bit(action) & 1u) != 0; }
    bool isTapped(eSeat seat, eAction action) const { return (tapped[index(seat)] >> bit(action) & 1u) != 0; }
    void hold(eSeat seat, eAction action) { held[index(seat)] |= static_cast<std::uint16_t>(1u << bit(action)); }
    void tap(eSeat seat, eAction action) { tapped[index(seat)] |= static_cast<std::uint16_t>(1u << bit(action)); }
    bool operator==(const cActionFrame&) const = default;

private:
    static std::size_t index(eSeat seat) { return static_cast<std::size_t>(seat); }
    static unsigned bit(eAction action) { return static_cast<unsigned>(action); }
};

static_assert(kActions <= 16, "an action frame keeps one 16-bit word per seat");
