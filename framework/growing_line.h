#pragma once
// A line of words being wrapped, and its width, measured word by word.
//
// A wrapper asks, for every word, how wide its line would be with that word
// added. Measuring the whole line again each time costs the square of its
// length; here each word is measured once, and the line's width is the sum
// of its pieces plus, where two pieces meet, the kerning of the two
// characters that touch:
//     width(x + y) = width(x) + width(y) + kern(a, b),
//     kern(a, b)   = width(ab) - width(a) - width(b),
// a the last character of x and b the first of y, measured once per pair.
// Pieces always meet at a blank here (a line ends with one, and one follows
// every word taken), so only pairs with a blank occur.
//
// The sum is the width of the whole line to the last bit as long as shaping
// does no more across a blank than kern the two characters beside it:
// widths are sums of per-glyph advances in fixed point, so they add without
// rounding, and fonts form no ligature or contextual form across a blank.
// A word with anything but printable ASCII in it is not trusted to that: the
// line is then measured whole. The same rule takes a line's closing blanks
// off its width.
#include <array>
#include <string>
#include <vector>

#include "framework/graphics.h"

// Cuts s, from position `from` on, at every single blank: a run of blanks
// gives empty words, and a blank at either end an empty word there, so
// joining the words with one blank each gives the text back.
std::vector<std::string> splitAtBlanks(const std::string& s, std::size_t from = 0);

// kern(a, b) as g measures it now: width(ab) - width(a) - width(b).
double kerning(Graphics& g, char a, char b);

// The width of s without the blanks that end it, from sWidth, the width of
// the whole of s as g measures it: the blanks and the kerning where the text
// meets them come off, exactly as a growing line adds them. Measured
// directly when the character before the blanks is not plain ASCII.
double widthBeforeClosingBlanks(Graphics& g, const std::string& s, double sWidth);

class GrowingLine {
public:
    // Measures on g (measure-only) in its font and size at each call.
    explicit GrowingLine(Graphics& g);

    // The words taken so far, each followed by one blank.
    const std::string& text() const { return text_; }
    // Width of text() followed by word, as g measures that string.
    double widthWith(const std::string& word);
    // Takes word and one blank after it.
    void append(const std::string& word);
    // Starts an empty line.
    void clear();

private:
    double measured(const std::string& s) { return g_.measureOnly(s); }
    // kern(a, b) for two characters, one of them a blank.
    double kern(char a, char b);

    Graphics& g_;
    std::string text_;
    double width_ = 0;
    // The word asked about last and the width with it, until the line
    // changes: a wrapper asks, then takes that word or starts a new line.
    std::string asked_;
    double askedWidth_ = 0;
    bool haveAsked_ = false;
    // kern(' ', c) and kern(c, ' ') by character code; NaN until measured.
    std::array<double, 128> before_, after_;
};
