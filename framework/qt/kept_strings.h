#pragma once
// What the Qt surfaces keep about strings they measured or drew, by font and
// text, up to a fixed number of strings: once full, the string used least
// recently goes first. A screen draws mostly the strings it drew last time,
// so those stay, and a long table scrolled through cannot make it grow.
#include <QString>
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

template <class Value>
class KeptStrings {
    struct Node;
    using Order = std::list<Node>;

public:
    // The strings of one font. Stays where it is while the cache lives.
    class Font {
        friend class KeptStrings;
        // Keys view the text held by the node.
        std::unordered_map<std::string_view, typename Order::iterator> strings;
    };

    explicit KeptStrings(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}
    KeptStrings(const KeptStrings&) = delete;
    KeptStrings& operator=(const KeptStrings&) = delete;

    Font& font(const QString& key) { return fonts_[key]; }

    // The value kept for s in f, now the most recently used; nullptr when
    // none is kept.
    Value* find(Font& f, const std::string& s) {
        const auto it = f.strings.find(std::string_view(s));
        if (it == f.strings.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    // Keeps v for s in f (s must not be kept there yet), dropping the string
    // used least recently when full.
    Value& put(Font& f, const std::string& s, Value v) {
        if (order_.size() >= capacity_) {
            Node& last = order_.back();
            last.font->strings.erase(std::string_view(last.text));
            order_.pop_back();
        }
        order_.push_front(Node{&f, s, std::move(v)});
        f.strings.emplace(std::string_view(order_.front().text), order_.begin());
        return order_.front().value;
    }

    std::size_t size() const { return order_.size(); }
    std::size_t capacity() const { return capacity_; }
    // True when s is kept in some font.
    bool contains(const std::string& s) const {
        for (const auto& [key, f] : fonts_)
            if (f.strings.count(std::string_view(s)) != 0) return true;
        return false;
    }

private:
    struct Node {
        Font* font;
        std::string text;
        Value value;
    };

    std::size_t capacity_;
    Order order_;
    std::unordered_map<QString, Font> fonts_;
};
