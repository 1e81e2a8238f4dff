// Text layout: split at line breaks, wrap at spaces when asked, then align each line and the block.
#include "platform/text_layout.h"

namespace {

// Breaks a string into lines and gives each a position. Line breaks are cut first, then each
// paragraph is wrapped if the format asks for it, and only then does layoutText place anything,
// because the top of a centred or bottom-aligned block depends on the final number of lines.
// Widths come from the caller's measure function alone.
std::vector<std::string> splitParagraphs(const std::string& text)
{
    std::vector<std::string> paragraphs(1);
    for (char c : text) {
        if (c == '\n') {
            paragraphs.emplace_back();
        } else if (c != '\r') {
            paragraphs.back() += c;
        }
    }
    // "a\n" gives one line and "a\n\n" gives two, the second empty. Empty text keeps its single
    // empty line.
    if (paragraphs.size() > 1 && paragraphs.back().empty()) paragraphs.pop_back();
    return paragraphs;
}

std::size_t skipSpaces(const std::string& text, std::size_t from)
{
    while (from < text.size() && text[from] == ' ') ++from;
    return from;
}

std::size_t wordEnd(const std::string& text, std::size_t from)
{
    while (from < text.size() && text[from] != ' ') ++from;
    return from;
}

// Longest run of whole words from start that fits maxWidth; a single word too wide for the line stands alone.
std::size_t lineEnd(const std::string& paragraph, std::size_t start, int maxWidth, const TextMeasure& measure)
{
    // The first word is taken unmeasured, so the caller moves forward even when it is too wide. At
    // one unit a character and a width of 5, "aa bb cc" yields "aa bb", since adding "cc" would
    // make 8.
    std::size_t end = wordEnd(paragraph, start);
    while (end < paragraph.size()) {
        const std::size_t next = wordEnd(paragraph, skipSpaces(paragraph, end));
        if (measure(paragraph.substr(start, next - start)) > maxWidth) break;
        end = next;
    }
    return end;
}

void wrapParagraph(const std::string& paragraph, int maxWidth, const TextMeasure& measure,
                   std::vector<std::string>& lines)
{
    std::size_t start = 0;
    do {
        const std::size_t end = lineEnd(paragraph, start, maxWidth, measure);
        lines.push_back(paragraph.substr(start, end - start));
        // Spaces at the break belong to neither line. Skipping them also moves past leading spaces
        // when the line before them came out empty.
        start = skipSpaces(paragraph, end);
    } while (start < paragraph.size());
}

int lineLeft(const destRect& area, unsigned format, int width)
{
    if (format & kTextRight) return area.right - width;
    // An area from 10 to 110 and a width of 40 give 40. A width of 140 gives -10, so a line that
    // is too wide sticks out equally on both sides.
    if (format & kTextCentre) return area.left + (area.right - area.left - width) / 2;
    return area.left;
}

int blockTop(const destRect& area, unsigned format, int blockHeight)
{
    if (format & kTextBottom) return area.bottom - blockHeight;
    if (format & kTextVerticalCentre) return area.top + (area.bottom - area.top - blockHeight) / 2;
    return area.top;
}

} // namespace

std::vector<cTextLine> layoutText(const std::string& text, const destRect& area, unsigned format, int lineHeight,
                                  const TextMeasure& measure)
{
    std::vector<std::string> lines;
    for (const std::string& paragraph : splitParagraphs(text)) {
        if ((format & kTextWordBreak) && !paragraph.empty()) {
            wrapParagraph(paragraph, area.right - area.left, measure, lines);
        } else {
            lines.push_back(paragraph);
        }
    }
    std::vector<cTextLine> placed;
    int y = blockTop(area, format, lineHeight * static_cast<int>(lines.size()));
    for (std::string& line : lines) {
        const int width = line.empty() ? 0 : measure(line);
        placed.push_back({std::move(line), lineLeft(area, format, width), y, width});
        y += lineHeight;
    }
    return placed;
}
