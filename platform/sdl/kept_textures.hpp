#pragma once
// Pictures made once and drawn again while they hold, within a budget of count and bytes: when one more would
// not fit, the one drawn least recently goes first. Lookups take a view of the key, so a hit copies nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <utility>

namespace platform::sdl {

struct TextureBudget {
    std::size_t count = 1;
    std::size_t bytes = 0;
};

struct TextureUse {
    std::size_t count = 0;
    std::size_t bytes = 0;
};

// Whether a picture is worth keeping: it is the second time its hash comes, so that what changes every frame
// (text moving by fractions of a pixel, a sprite growing) does not make a picture every frame. Two pictures
// that hash alike in the same slot only make one of them kept a drawing early.
class SeenTwice {
public:
    bool again(std::uint64_t hash) {
        std::uint64_t& slot = slots_[hash % slots_.size()];
        if (slot == hash) return true;
        slot = hash;
        return false;
    }

private:
    std::array<std::uint64_t, 1024> slots_{};
};

// Less must compare keys and the views find() is given, both ways.
template <class Key, class Value, class Less>
class KeptTextures {
public:
    explicit KeptTextures(TextureBudget budget) : budget_(budget) {}

    // The value kept under the key, now the most recent; null when none is.
    template <class View>
    Value* find(const View& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        return &it->second->value;
    }
    // Keeps the value, replacing any under the same key, after dropping the oldest until it fits. A value larger
    // than the whole budget is kept alone: what is being drawn must be drawable.
    Value& add(Key key, Value value, std::size_t bytes) {
        if (auto it = index_.find(key); it != index_.end()) drop(it);
        while (!items_.empty() && (items_.size() + 1 > budget_.count || use_.bytes + bytes > budget_.bytes))
            drop(index_.find(items_.back().key));
        items_.push_front(Item{key, std::move(value), bytes});
        index_.emplace(std::move(key), items_.begin());
        use_.count = items_.size();
        use_.bytes += bytes;
        return items_.front().value;
    }
    // Takes out the value drawn least recently when one more of `bytes` would not fit beside what is kept, so that
    // what it holds can be used again; nothing when it would fit.
    std::optional<Value> take_least_recent_if_full(std::size_t bytes) {
        if (items_.empty() || (items_.size() + 1 <= budget_.count && use_.bytes + bytes <= budget_.bytes))
            return std::nullopt;
        std::optional<Value> taken{std::move(items_.back().value)};
        drop(index_.find(items_.back().key));
        return taken;
    }
    void clear() {
        index_.clear();
        items_.clear();
        use_ = {};
    }
    TextureUse use() const { return use_; }
    TextureBudget budget() const { return budget_; }

private:
    struct Item {
        Key key;
        Value value;
        std::size_t bytes = 0;
    };
    using Items = std::list<Item>;
    using Index = std::map<Key, typename Items::iterator, Less>;

    void drop(typename Index::iterator it) {
        use_.bytes -= it->second->bytes;
        items_.erase(it->second);
        index_.erase(it);
        use_.count = items_.size();
    }

    TextureBudget budget_;
    Items items_;  // most recent first
    Index index_;
    TextureUse use_;
};

}  // namespace platform::sdl
