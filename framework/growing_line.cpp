#include "framework/growing_line.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// Printable ASCII without the blank: the characters whose joins at a blank
// are worked out from pairs.
bool plain(const std::string& word) {
    for (const unsigned char c : word)
        if (c <= 0x20 || c >= 0x7f) return false;
    return true;
}

}  // namespace

std::vector<std::string> splitAtBlanks(const std::string& s, std::size_t from) {
    std::vector<std::string> out;
    for (;;) {
        const std::size_t blank = s.find(' ', from);
        if (blank == std::string::npos) {
            out.push_back(from < s.size() ? s.substr(from) : std::string());
            return out;
        }
        out.push_back(s.substr(from, blank - from));
        from = blank + 1;
    }
}

GrowingLine::GrowingLine(Graphics& g) : g_(g) {
    before_.fill(kUnknown);
    after_.fill(kUnknown);
}

void GrowingLine::clear() {
    text_.clear();
    width_ = 0;
    haveAsked_ = false;
}

double GrowingLine::kern(char a, char b) {
    const bool blankFirst = a == ' ';
    double& k = blankFirst ? before_[static_cast<unsigned char>(b)] : after_[static_cast<unsigned char>(a)];
    if (std::isnan(k)) k = measured(std::string{a, b}) - measured(std::string(1, a)) - measured(std::string(1, b));
    return k;
}

double GrowingLine::widthWith(const std::string& word) {
    if (!plain(word)) return measured(text_ + word);
    if (word.empty()) return width_;
    if (haveAsked_ && word == asked_) return askedWidth_;
    askedWidth_ = text_.empty() ? measured(word) : width_ + kern(' ', word.front()) + measured(word);
    asked_ = word;
    haveAsked_ = true;
    return askedWidth_;
}

void GrowingLine::append(const std::string& word) {
    if (!plain(word)) {
        text_ += word + ' ';
        width_ = measured(text_);
        haveAsked_ = false;
        return;
    }
    const double blank = measured(" ");
    if (word.empty())
        width_ = text_.empty() ? blank : width_ + kern(' ', ' ') + blank;
    else
        width_ = widthWith(word) + kern(word.back(), ' ') + blank;
    text_ += word + ' ';
    haveAsked_ = false;
}
