// Replay files: the frame runs, the compact input form, and a reader that trusts no count it has not checked.
#include "game/replay_file.h"

#include "platform/screen_size.h"
#include "platform/whole_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {

constexpr char kMagic[] = "GLIMREPL";
// Leaves out the literal's closing zero: 9 - 1 = 8 bytes are written and compared.
constexpr std::size_t kMagicSize = sizeof kMagic - 1;
constexpr std::size_t kCrcSize = 4;
constexpr std::size_t kMaxVersionLength = 64;
constexpr std::size_t kMaxFileNameLength = 255;
constexpr std::size_t kMaxLevels = 64;
constexpr std::size_t kMaxInputBytes = 1024;
// Together with kMaxStepSeconds this keeps tick sums inside 64 bits: the longest step is 10^12 *
// 3600 = 3.6 * 10^15 ticks, and even three times that fits.
constexpr std::int64_t kMaxFrequency = 1'000'000'000'000;
constexpr std::int64_t kMaxStepSeconds = 3600; // a frame or a load that long is not a played frame
constexpr int kMaxState = 63;
constexpr int kMaxLives = 1000;

// Two positions inside this limit differ by at most twice as much, which is why readGhost allows
// changes of 2 * kMaxGhostCoordinate.
constexpr int kMaxGhostCoordinate = 1 << 20; // px, far beyond any level

// Input flags.
constexpr std::uint8_t kFocusLost = 1, kHasActions = 2, kHasMotion = 4, kHasKeys = 8, kHasPadPress = 16,
                       kPadButtonPressed = 32;
// decodeReplayInput refuses an input with a bit outside this set, so a new flag has to be added
// here too.
constexpr std::uint8_t kKnownFlags =
    kFocusLost | kHasActions | kHasMotion | kHasKeys | kHasPadPress | kPadButtonPressed;
constexpr int kActionWords = 2 * kSeats; // each seat's held word, then each seat's tapped word
// One bit for each action; also the largest action word the decoder accepts.
constexpr std::uint64_t kActionBits = (1u << kActions) - 1;

// Ghost poses: the look in the low three bits, the facing in the fourth, the animation frame above.
constexpr unsigned kGhostFlipBit = 8;
// Leaves four bits for the frame, 0 to 15, which is the range kMaxGhostAnimationFrame allows.
constexpr unsigned kGhostFrameShift = 4;

// Table-driven CRC-32, low bit first. The table is built on the first call and kept for later
// ones.
std::uint32_t crc32(std::string_view bytes)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            // One step per bit of the index: shift right, and fold in the polynomial when the bit
            // shifted out was set.
            for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes change the result, which a start of zero
    // would not.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Appends to one growing string and has no failure state. Each method has a counterpart of the
// same name in cReader, and the two must change together.
class cWriter {
public:
    std::string bytes;

    void u8(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    // Lowest byte first, whatever the machine's own order: fixed(0x0102, 2) appends 02 01.
    void fixed(std::uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i) u8(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    // Seven bits a byte, lowest first, with the top bit set on each byte but the last. 300 becomes
    // AC 02: its low seven bits 2C with the top bit set, then 300 >> 7 = 2.
    void varint(std::uint64_t value)
    {
        while (value >= 0x80) {
            u8(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        u8(static_cast<std::uint8_t>(value));
    }
    void signedVarint(std::int64_t value)
    {
        // Zig-zag: the sign moves to the lowest bit so that small negative numbers stay short. 0,
        // -1, 1, -2 become 0, 1, 2, 3.
        varint((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
    }
    // The length goes first, so the bytes may hold anything, zeros included.
    void text(std::string_view value)
    {
        varint(value.size());
        bytes.append(value);
    }
};

// Every read checks the bytes left; the first failure sticks and names what was being read.
class cReader {
public:
    // Keeps a view, not a copy: the data must outlive the reader and each view that text() hands
    // out.
    explicit cReader(std::string_view data) : bytes(data) {}

    // The message doubles as the failure state, so an error set anywhere must not be empty.
    bool ok() const { return error.empty(); }
    bool atEnd() const { return position == bytes.size(); }
    std::string error;

    // Gives 0 on failure, like the other reads, so a caller can read several values in a row and
    // test ok() once at the end.
    std::uint8_t u8(const char* what)
    {
        if (!need(1, what)) return 0;
        return static_cast<std::uint8_t>(bytes[position++]);
    }
    std::uint64_t fixed(int size, const char* what)
    {
        if (!need(static_cast<std::size_t>(size), what)) return 0;
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) value |= std::uint64_t{static_cast<std::uint8_t>(bytes[position++])} << (8 * i);
        return value;
    }
    // A varint no larger than `maximum`.
    std::uint64_t varint(std::uint64_t maximum, const char* what)
    {
        std::uint64_t value = 0;
        // A failed u8 returns 0, whose clear top bit ends the loop, so data that stops halfway
        // through a number cannot keep it running.
        for (int shift = 0; ok(); shift += 7) {
            const std::uint8_t byte = u8(what);
            // Nine bytes carry 63 bits, so a tenth has room for bit 63 alone: it may be 0 or 1.
            if (shift == 63 && byte > 1) return fail(what, "is too large");
            value |= std::uint64_t{byte & 0x7Fu} << shift;
            if ((byte & 0x80) == 0) break;
            if (shift == 63) return fail(what, "is too large");
        }
        if (ok() && value > maximum) return fail(what, "is out of range");
        return value;
    }
    std::int64_t signedVarint(std::int64_t limit, const char* what)
    {
        const std::uint64_t raw = varint(std::numeric_limits<std::uint64_t>::max(), what);
        // Undoes the zig-zag: raw 3 gives 1 ^ (all ones) = -2, raw 4 gives 2 ^ 0 = 2.
        const auto value = static_cast<std::int64_t>((raw >> 1) ^ (~(raw & 1) + 1));
        if (ok() && (value > limit || value < -limit)) return static_cast<std::int64_t>(fail(what, "is out of range"));
        return value;
    }
    std::string_view text(std::size_t maximum, const char* what)
    {
        const auto size = static_cast<std::size_t>(varint(maximum, what));
        // Checked before the view is taken: a length within the maximum can still run past the end
        // of the data.
        if (!need(size, what)) return {};
        const std::string_view value = bytes.substr(position, size);
        position += size;
        return value;
    }
    // Keeps the first message, since later ones are mostly its consequences. Returns 0 so that a
    // caller can report and return in one statement.
    std::uint64_t fail(const char* what, const char* problem)
    {
        if (ok()) error = std::string(what) + " " + problem;
        return 0;
    }

private:
    bool need(std::size_t size, const char* what)
    {
        if (!ok()) return false;
        // Compares with what is left instead of adding size to position, which could wrap. No read
        // moves position past the end, so the subtraction cannot go below zero.
        if (bytes.size() - position >= size) return true;
        error = std::string("the file ends inside ") + what;
        return false;
    }

    std::string_view bytes;
    std::size_t position = 0;
};

// Walks the codes upwards and so writes them in the strictly rising order that readCodes insists
// on.
void writeCodes(cWriter& out, const std::array<bool, kKeyCodes>& codes)
{
    std::string list;
    for (std::size_t code = 0; code < codes.size(); ++code)
        if (codes[code]) list.push_back(static_cast<char>(code));
    out.text(list);
}

// Key codes in rising order, each at most once.
bool readCodes(cReader& in, std::array<bool, kKeyCodes>& codes)
{
    const std::string_view list = in.text(kKeyCodes, "a key list");
    // Below every code, so that code 0 can come first.
    int previous = -1;
    for (const char byte : list) {
        // Goes through an unsigned byte: where char is signed, code 200 would otherwise read as
        // -56 and fail the order check.
        const int code = static_cast<std::uint8_t>(byte);
        if (code <= previous) return in.fail("a key list", "is not in order") != 0;
        codes[static_cast<std::size_t>(code)] = true;
        previous = code;
    }
    return in.ok();
}

// Gives the encoder and the decoder one numbering: word n belongs to bit n of the byte that says
// which words follow, so reordering them changes the format. The pointers lead into the caller's
// frame and are good only as long as it lives.
std::array<std::uint16_t*, kActionWords> actionWords(cActionFrame& actions)
{
    std::array<std::uint16_t*, kActionWords> words{};
    for (std::size_t seat = 0; seat < static_cast<std::size_t>(kSeats); ++seat) {
        words[seat] = &actions.held[seat];
        words[seat + kSeats] = &actions.tapped[seat];
    }
    return words;
}

// A pad input that went down: a button, or a stick or trigger pushed one way.
bool readPadPress(cReader& in, cBinding& pressed)
{
    const std::uint8_t kind = in.u8("a pad input");
    const std::uint8_t code = in.u8("a pad input");
    pressed = {static_cast<eBindingKind>(kind), code, 0};
    // The kind is a raw byte until this test; a keyboard or mouse binding, or none, is refused
    // here.
    if (!pressed.isPad()) return false;
    // The upper limit depends on the kind: buttons and axes are numbered separately.
    const int codes = pressed.kind == eBindingKind::padButton ? static_cast<int>(ePadButton::count)
                                                              : static_cast<int>(ePadAxis::count);
    return code < codes;
}

void writeGhost(cWriter& out, const std::vector<cGhostPose>& ghost)
{
    out.varint(ghost.size());
    // Starts at 0, 0, so the first pose's change is its full position. readGhost starts from the
    // same pose.
    cGhostPose previous;
    for (const cGhostPose& pose : ghost) {
        // A run look (2) facing left (8) at frame 3 (3 << 4 = 48) packs into 58; readGhost gets
        // them back as 58 & 7, 58 & 8 and 58 >> 4.
        out.u8(static_cast<std::uint8_t>(static_cast<unsigned>(pose.look) | (pose.flip ? kGhostFlipBit : 0u) |
                                         static_cast<unsigned>(pose.frame) << kGhostFrameShift));
        out.signedVarint(pose.x - previous.x); // a crayon moves a few pixels a frame: mostly a byte each
        out.signedVarint(pose.y - previous.y);
        previous = pose;
    }
}

// Accepts no poses at all or exactly one per frame. The positions are rebuilt by adding each
// change to the pose before, so one pose lives across the whole loop.
void readGhost(cReader& in, std::int64_t frames, std::vector<cGhostPose>& ghost)
{
    const auto count = in.varint(static_cast<std::uint64_t>(frames), "the ghost");
    if (in.ok() && count != 0 && count != static_cast<std::uint64_t>(frames))
        in.fail("the ghost", "does not cover every frame");
    cGhostPose pose;
    for (std::uint64_t i = 0; i < count && in.ok(); ++i) {
        const std::uint8_t bits = in.u8("a ghost pose");
        // Three bits can hold 0 to 7 but there are five looks, so 5, 6 and 7 are refused.
        if ((bits & (kGhostFlipBit - 1)) >= kGhostLooks) in.fail("a ghost pose", "is garbled");
        pose.look = static_cast<eGhostLook>(bits & (kGhostFlipBit - 1));
        pose.flip = (bits & kGhostFlipBit) != 0;
        pose.frame = static_cast<std::uint8_t>(bits >> kGhostFrameShift);
        // The old position is within the limit and the change within twice the limit, so the sum
        // stays below four million and fits an int before its range is checked.
        pose.x += static_cast<int>(in.signedVarint(2 * kMaxGhostCoordinate, "a ghost pose"));
        pose.y += static_cast<int>(in.signedVarint(2 * kMaxGhostCoordinate, "a ghost pose"));
        if (std::abs(pose.x) > kMaxGhostCoordinate || std::abs(pose.y) > kMaxGhostCoordinate)
            in.fail("a ghost pose", "is out of range");
        ghost.push_back(pose);
    }
}

void writeInputRun(cWriter& out, const cReplayInputRun& run)
{
    out.varint(static_cast<std::uint64_t>(run.count));
    out.text(run.input);
}

// The order of these writes is the format. readReplayBody takes the fields in the same order after
// the magic and the version, so a change here needs the same change there and a new
// kReplayFormatVersion.
void writeReplayBody(cWriter& out, const cReplay& replay)
{
    out.bytes.append(kMagic, kMagicSize);
    out.fixed(kReplayFormatVersion, 2);
    out.text(replay.gameVersion);
    out.varint(static_cast<std::uint64_t>(replay.frequency));
    out.u8(static_cast<std::uint8_t>(replay.kind));
    out.varint(static_cast<std::uint64_t>(replay.stage));
    const cReplayStart& start = replay.start;
    out.varint(static_cast<std::uint64_t>(start.state));
    out.signedVarint(start.score);
    out.varint(static_cast<std::uint64_t>(start.lives));
    out.varint(static_cast<std::uint64_t>(start.livesAwarded));
    out.varint(static_cast<std::uint64_t>(start.cursorX));
    out.varint(static_cast<std::uint64_t>(start.cursorY));
    out.text(start.inputBefore);
    out.varint(replay.levels.size());
    for (const cReplayLevel& level : replay.levels) {
        out.text(level.file);
        // A hash is as likely large as small, and a varint could need ten bytes for it where fixed
        // width takes eight.
        out.fixed(level.fileHash, 8);
        out.fixed(level.stageHash, 8);
    }
    out.varint(static_cast<std::uint64_t>(replay.frames));
    out.varint(replay.seeds.size());
    for (const cReplaySeed& seed : replay.seeds) {
        out.varint(static_cast<std::uint64_t>(seed.frame));
        out.varint(seed.seed);
    }
    out.varint(replay.inputs.size());
    for (const cReplayInputRun& run : replay.inputs) writeInputRun(out, run);
    out.varint(replay.times.size());
    std::int64_t previousStep = 0; // steps are written as changes: a steady frame rate costs a byte
    // Steps of 166, 168 and 167 ticks are stored as 166, 2 and -1; the load is stored whole.
    for (const cReplayTimeRun& run : replay.times) {
        out.varint(static_cast<std::uint64_t>(run.count));
        out.signedVarint(run.step - previousStep);
        previousStep = run.step;
        out.varint(static_cast<std::uint64_t>(run.load));
    }
    out.varint(replay.checksums.size());
    for (const cReplayChecksum& checksum : replay.checksums) {
        out.varint(static_cast<std::uint64_t>(checksum.frame));
        out.fixed(checksum.value, 4);
    }
    writeGhost(out, replay.ghost);
}

// Runs whose counts add up to exactly `frames`, none empty.
template <typename tRun, typename tReadRun>
void readRuns(cReader& in, std::int64_t frames, std::vector<tRun>& runs, const char* what, tReadRun readRun)
{
    // No run may be empty, so there cannot be more runs than frames.
    const auto count = in.varint(static_cast<std::uint64_t>(frames), what);
    std::int64_t covered = 0;
    for (std::uint64_t i = 0; i < count && in.ok(); ++i) {
        tRun run;
        // Bounded by the frames still uncovered. With 10 frames, runs of 6 and 4 pass, 6 and 5 is
        // out of range, and a third run after 6 and 4 could only be 0, which the next test
        // refuses.
        run.count = static_cast<std::int64_t>(in.varint(static_cast<std::uint64_t>(frames - covered), what));
        if (in.ok() && run.count == 0) in.fail(what, "has an empty run");
        // Called even when the count was bad: the reader's failure sticks, so its reads return
        // zeros and the loop then stops.
        readRun(run);
        covered += run.count;
        runs.push_back(std::move(run));
    }
    // The loop rules out covering too much; this catches runs that stop short.
    if (in.ok() && covered != frames) in.fail(what, "does not cover every frame");
}

// Frames in rising order, each below `frames`.
template <typename tEntry, typename tReadValue>
void readFrameList(cReader& in, std::int64_t frames, std::vector<tEntry>& entries, const char* what,
                   tReadValue readValue)
{
    const auto count = in.varint(static_cast<std::uint64_t>(frames), what);
    // Lets frame 0 come first. The strict comparison below also refuses two entries for one frame.
    std::int64_t previous = -1;
    for (std::uint64_t i = 0; i < count && in.ok(); ++i) {
        tEntry entry;
        // Needs at least one frame. readReplayBody fails on zero frames first, and the count above
        // then reads as 0, so this is not reached.
        entry.frame = static_cast<std::int64_t>(in.varint(static_cast<std::uint64_t>(frames - 1), what));
        if (in.ok() && entry.frame <= previous) in.fail(what, "is not in frame order");
        readValue(entry);
        previous = entry.frame;
        entries.push_back(entry);
    }
}

// Expects the reader just past the version, and an empty replay, since the lists are appended to.
// Reading carries on after a failure with zeros, and the loops test ok(), so one check at the end
// is enough.
bool readReplayBody(cReader& in, cReplay& replay)
{
    replay.gameVersion = std::string(in.text(kMaxVersionLength, "the game version"));
    replay.frequency = static_cast<std::int64_t>(in.varint(kMaxFrequency, "the counter frequency"));
    if (in.ok() && replay.frequency == 0) in.fail("the counter frequency", "is zero");
    const std::uint8_t kind = in.u8("the kind of run");
    if (kind > static_cast<std::uint8_t>(eReplayKind::session)) in.fail("the kind of run", "is unknown");
    replay.kind = static_cast<eReplayKind>(kind);
    replay.stage = static_cast<int>(in.varint(5, "the first stage"));
    cReplayStart& start = replay.start;
    start.state = static_cast<int>(in.varint(kMaxState, "the first state"));
    start.score = static_cast<int>(in.signedVarint(std::numeric_limits<int>::max(), "the score"));
    start.lives = static_cast<int>(in.varint(kMaxLives, "the lives"));
    start.livesAwarded = static_cast<int>(in.varint(std::numeric_limits<int>::max(), "the lives awarded"));
    start.cursorX = static_cast<int>(in.varint(kScreenWidth, "the cursor"));
    start.cursorY = static_cast<int>(in.varint(kScreenHeight, "the cursor"));
    start.inputBefore = std::string(in.text(kMaxInputBytes, "the input before"));
    cFrameInput before;
    // Decoded only to test it; the encoded form is what is kept. cReplayPlayer::start can then
    // decode it again without looking at the result.
    if (in.ok() && !decodeReplayInput(start.inputBefore, before)) in.fail("the input before", "is garbled");
    const auto levels = in.varint(kMaxLevels, "the level list");
    for (std::uint64_t i = 0; i < levels && in.ok(); ++i) {
        cReplayLevel level;
        level.file = std::string(in.text(kMaxFileNameLength, "a level file name"));
        level.fileHash = in.fixed(8, "a level hash");
        level.stageHash = in.fixed(8, "a stage hash");
        replay.levels.push_back(level);
    }
    replay.frames = static_cast<std::int64_t>(in.varint(kMaxReplayFrames, "the frame count"));
    // The lists below are bounded by this count, and the player takes the first input and time run
    // without asking whether there is one.
    if (in.ok() && replay.frames == 0) in.fail("the frame count", "is zero");
    readFrameList(in, replay.frames, replay.seeds, "the seed list", [&in](cReplaySeed& seed) {
        seed.seed = static_cast<std::uint32_t>(in.varint(std::numeric_limits<std::uint32_t>::max(), "a seed"));
    });
    readRuns(in, replay.frames, replay.inputs, "the input runs", [&in](cReplayInputRun& run) {
        run.input = std::string(in.text(kMaxInputBytes, "an input"));
        cFrameInput input;
        // Checked once per run here, so playback does not meet an input it cannot decode.
        if (in.ok() && !decodeReplayInput(run.input, input)) in.fail("an input", "is garbled");
    });
    const std::int64_t maxStep = replay.frequency * kMaxStepSeconds;
    std::int64_t previousStep = 0;
    readRuns(in, replay.frames, replay.times, "the time steps", [&in, maxStep, &previousStep](cReplayTimeRun& run) {
        // The change may be twice the longest step, to go from one extreme to the other; the step
        // it leads to is then held to the single limit.
        run.step = previousStep + in.signedVarint(2 * maxStep, "a time step");
        if (run.step > maxStep || run.step < -maxStep) in.fail("a time step", "is out of range");
        previousStep = run.step;
        run.load = static_cast<std::int64_t>(in.varint(static_cast<std::uint64_t>(maxStep), "a load time"));
    });
    readFrameList(in, replay.frames, replay.checksums, "the checksums", [&in](cReplayChecksum& checksum) {
        checksum.value = static_cast<std::uint32_t>(in.fixed(4, "a checksum"));
    });
    // Without a checksum on the last frame, a difference after the last one listed would go
    // unnoticed.
    if (in.ok() && (replay.checksums.empty() || replay.checksums.back().frame != replay.frames - 1))
        in.fail("the checksums", "miss the last frame");
    readGhost(in, replay.frames, replay.ghost);
    return in.ok();
}

} // namespace

// Inputs and times form separate runs, because they change on different frames: three frames of
// one input with steps 5, 5, 6 and equal loads make one input run of 3 and time runs of 2 and 1.
void cReplay::addFrame(const std::string& input, std::int64_t step, std::int64_t load)
{
    ++frames;
    if (!inputs.empty() && inputs.back().input == input)
        ++inputs.back().count;
    else
        inputs.push_back({1, input});
    if (!times.empty() && times.back().step == step && times.back().load == load)
        ++times.back().count;
    else
        times.push_back({1, step, load});
}

// Equal inputs give equal bytes, which lets addFrame compare the strings. Flags and the two button
// bytes are there on each frame and the rest only when not empty, so an idle frame takes three
// bytes.
std::string encodeReplayInput(const cFrameInput& input)
{
    // A copy, because actionWords hands out pointers that can be written through.
    cActionFrame actions = input.actions;
    const auto words = actionWords(actions);
    std::uint8_t written = 0; // bit n: word n is not zero, and follows
    for (std::size_t i = 0; i < words.size(); ++i)
        if (*words[i] != 0) written = static_cast<std::uint8_t>(written | 1u << i);
    const bool hasKeys = std::find(input.keysPressed.begin(), input.keysPressed.end(), true) != input.keysPressed.end();
    const bool hasMotion = input.mouseDx != 0 || input.mouseDy != 0;
    const bool hasPadPress = input.padPressed.kind != eBindingKind::none;
    std::uint8_t flags = input.focusLost ? kFocusLost : 0;
    if (written != 0) flags |= kHasActions;
    if (hasMotion) flags |= kHasMotion;
    if (hasKeys) flags |= kHasKeys;
    if (hasPadPress) flags |= kHasPadPress;
    if (input.padButtonPressed) flags |= kPadButtonPressed;
    cWriter out;
    out.u8(flags);
    out.u8(input.buttons);
    out.u8(input.buttonsPressed);
    if (written != 0) {
        out.u8(written);
        for (const std::uint16_t* word : words)
            if (*word != 0) out.varint(*word);
    }
    if (hasMotion) {
        out.signedVarint(input.mouseDx);
        out.signedVarint(input.mouseDy);
    }
    if (hasKeys) writeCodes(out, input.keysPressed);
    if (hasPadPress) {
        out.u8(static_cast<std::uint8_t>(input.padPressed.kind));
        out.u8(input.padPressed.code);
    }
    return out.bytes;
}

// Reads the parts in the order encodeReplayInput writes them. On false the input may be partly
// filled.
bool decodeReplayInput(std::string_view bytes, cFrameInput& input)
{
    cReader in(bytes);
    input = {};
    const std::uint8_t flags = in.u8("an input");
    if ((flags & ~kKnownFlags) != 0) return false;
    input.focusLost = (flags & kFocusLost) != 0;
    input.buttons = in.u8("an input");
    input.buttonsPressed = in.u8("an input");
    if ((flags & kHasActions) != 0) {
        const std::uint8_t written = in.u8("the actions");
        // The flag promises at least one word, so an empty set contradicts it, and a bit past the
        // last word names none.
        if (written == 0 || written >> kActionWords != 0) return false;
        const auto words = actionWords(input.actions);
        for (std::size_t i = 0; i < words.size() && in.ok(); ++i) {
            if ((written >> i & 1u) == 0) continue;
            *words[i] = static_cast<std::uint16_t>(in.varint(kActionBits, "the actions"));
            // The encoder leaves zero words out, so a written zero is refused. A failed read gives
            // 0 and ends here as well.
            if (*words[i] == 0) return false;
        }
    }
    if ((flags & kHasMotion) != 0) {
        input.mouseDx = static_cast<std::int32_t>(in.signedVarint(std::numeric_limits<std::int32_t>::max(), "motion"));
        input.mouseDy = static_cast<std::int32_t>(in.signedVarint(std::numeric_limits<std::int32_t>::max(), "motion"));
        if (input.mouseDx == 0 && input.mouseDy == 0) return false;
    }
    if ((flags & kHasKeys) != 0) {
        // The result can be dropped: a list out of order also sets the reader's error, which the
        // last line tests.
        readCodes(in, input.keysPressed);
        if (std::find(input.keysPressed.begin(), input.keysPressed.end(), true) == input.keysPressed.end())
            return false;
    }
    if ((flags & kHasPadPress) != 0 && !readPadPress(in, input.padPressed)) return false;
    input.padButtonPressed = (flags & kPadButtonPressed) != 0;
    // Leftover bytes make the input invalid, just like missing ones.
    return in.ok() && in.atEnd();
}

std::string encodeReplay(const cReplay& replay)
{
    cWriter out;
    writeReplayBody(out, replay);
    // The CRC is worked out before its own bytes are appended, so it covers all that comes before
    // it.
    out.fixed(crc32(out.bytes), kCrcSize);
    return out.bytes;
}

bool decodeReplay(std::string_view bytes, cReplay& replay, std::string& error)
{
    replay = {};
    // 8 + 2 + 4 = 14 bytes at least, which keeps each cut below inside the data.
    if (bytes.size() < kMagicSize + 2 + kCrcSize ||
        bytes.substr(0, kMagicSize) != std::string_view(kMagic, kMagicSize)) {
        error = "not a Glimmerdash replay";
        return false;
    }
    cReader header(bytes.substr(kMagicSize, 2));
    const auto version = static_cast<std::uint16_t>(header.fixed(2, "the format version"));
    // Comes before the CRC and the body, so a replay in another format is reported by its version
    // and not as damaged.
    if (version != kReplayFormatVersion) {
        error = "replay format version " + std::to_string(version) + ", this game reads version " +
                std::to_string(kReplayFormatVersion);
        return false;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - kCrcSize);
    cReader crc(bytes.substr(body.size()));
    if (crc.fixed(kCrcSize, "the CRC") != crc32(body)) {
        error = "damaged replay: its CRC does not match (truncated or changed)";
        return false;
    }
    cReader in(body.substr(kMagicSize + 2));
    // A matching CRC does not prove the body well formed, so its end is checked too: the fields
    // must use up exactly the bytes before the CRC.
    if (!readReplayBody(in, replay) || !in.atEnd()) {
        error = "damaged replay: " + (in.ok() ? std::string("bytes after the checksums") : in.error);
        return false;
    }
    return true;
}

bool saveReplay(const std::string& path, const cReplay& replay, std::string& error)
{
    return writeWholeFile(path, encodeReplay(replay), error);
}

bool loadReplay(const std::string& path, cReplay& replay, std::string& error)
{
    std::string bytes;
    // The size limit bounds what is held in memory. The decoded replay owns its strings, so it
    // outlives this buffer.
    if (!readWholeFile(path, kMaxReplayBytes, bytes, error)) return false;
    return decodeReplay(bytes, replay, error);
}

// A result can be passed on as the seed to continue a hash: hashing "a" and then "b" that way
// equals hashing "ab". No bytes give back the seed.
std::uint64_t hashBytes(std::string_view bytes, std::uint64_t seed)
{
    std::uint64_t hash = seed;
    for (const char byte : bytes) {
        // The cast matters where char is signed: a byte above 127 would otherwise spread ones over
        // the upper 56 bits.
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= 1099511628211ull;
    }
    return hash;
}
