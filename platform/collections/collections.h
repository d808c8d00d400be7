#pragma once
// The keyed collection that every coll... class of the engine and the strips is built on:
// records held by shared pointer in 1-based positions, each with an optional unique text key.

#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform {

// A position (number) or a key (text). A text is always a key, even when it holds digits.
class CollectionIndex {
public:
    CollectionIndex(long position) : value_(position) {}
    CollectionIndex(int position) : value_(static_cast<long>(position)) {}
    CollectionIndex(std::string key) : value_(std::move(key)) {}
    CollectionIndex(const char* key) : value_(std::string(key)) {}

    bool isPosition() const { return std::holds_alternative<long>(value_); }
    long position() const { return std::get<long>(value_); }
    const std::string& key() const { return std::get<std::string>(value_); }

private:
    std::variant<long, std::string> value_;
};

template <class Record> class KeyedCollection {
    struct Entry {
        std::shared_ptr<Record> record;
        std::string key;
    };
    using Entries = std::vector<Entry>;

public:
    using Pointer = std::shared_ptr<Record>;

    // Appends a record; an empty key means none. A key that another record carries already
    // fails, and the collection is unchanged.
    Pointer Append(Pointer record, const std::string& sKey = {}) {
        const std::size_t at = entries_.size();
        if (sKey.empty()) {
            entries_.push_back({std::move(record), sKey});
            return entries_.back().record;
        }
        // One look-up both checks the key and indexes it.
        auto [slot, added] = keys_.try_emplace(foldKey(sKey), at);
        if (!added)
            raiseError(ErrorNumber::KeyAlreadyAssociated, "KeyedCollection");
        try {
            entries_.push_back({std::move(record), sKey});
        } catch (...) {
            keys_.erase(slot);
            throw;
        }
        return entries_.back().record;
    }

    // Places a record directly before the one Before names or, when Before is not given,
    // directly after the one After names; with neither it appends. Before wins over After.
    Pointer Insert(Pointer record, const std::string& sKey,
                   const std::optional<CollectionIndex>& Before,
                   const std::optional<CollectionIndex>& After) {
        std::size_t at = entries_.size();
        if (Before)
            at = indexOf(*Before);
        else if (After)
            at = indexOf(*After) + 1;
        checkNewKey(sKey);
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{record, sKey});
        shiftPositionsFrom(at, +1);
        if (!sKey.empty())
            keys_.emplace(foldKey(sKey), at);
        return record;
    }

    // Makes room for a number of records, so that adding them does not move the list again.
    void Reserve(long count) {
        if (count <= 0)
            return;
        entries_.reserve(static_cast<std::size_t>(count));
        keys_.reserve(static_cast<std::size_t>(count));
    }

    Pointer Item(const CollectionIndex& vntIndexKey) const {
        if (!vntIndexKey.isPosition()) {
            auto found = keys_.find(foldKey(vntIndexKey.key()));
            if (vntIndexKey.key().empty() || found == keys_.end())
                raiseError(ErrorNumber::InvalidProcedureCall, "KeyedCollection");
            return entries_[found->second].record;
        }
        return entries_[indexOf(vntIndexKey)].record;
    }
    Pointer operator[](const CollectionIndex& vntIndexKey) const { return Item(vntIndexKey); }

    // The record at a position (1-based) itself, for loops that only read or change it: no
    // pointer is copied. The record must be there (a collection of the engine holds no empty
    // pointers).
    Record& At(long position) const { return *entries_[indexOf(position)].record; }

    long Count() const { return static_cast<long>(entries_.size()); }

    void Remove(const CollectionIndex& vntIndexKey) {
        const std::size_t position = indexOf(vntIndexKey);
        auto at = entries_.begin() + static_cast<std::ptrdiff_t>(position);
        if (!at->key.empty())
            keys_.erase(foldKey(at->key));
        entries_.erase(at);
        shiftPositionsFrom(position, -1);
    }

    // The key the record at a position carries, or the empty text.
    std::string KeyAt(long position) const { return entries_[indexOf(position)].key; }

    class const_iterator {
    public:
        using value_type = Pointer;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        const Pointer& operator*() const { return it_->record; }
        const Pointer* operator->() const { return &it_->record; }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        const_iterator operator++(int) {
            auto copy = *this;
            ++it_;
            return copy;
        }
        bool operator==(const const_iterator& other) const { return it_ == other.it_; }

    private:
        friend class KeyedCollection;
        explicit const_iterator(typename Entries::const_iterator it) : it_(it) {}
        typename Entries::const_iterator it_;
    };

    const_iterator begin() const { return const_iterator(entries_.cbegin()); }
    const_iterator end() const { return const_iterator(entries_.cend()); }

private:
    Entries entries_;
    // The list positions (0-based) of the keyed records by folded key, so that adding and
    // finding by key do not search the list.
    std::unordered_map<std::string, std::size_t> keys_;

    // Keys compare without regard to letter case, as the collections have always done. A key
    // without capitals and of plain ASCII (the common numeric key) is its own folded form.
    static std::string foldKey(std::string_view key) {
        for (const char c : key)
            if ((c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80)
                return toLower(key);
        return std::string(key);
    }
    static bool sameKey(std::string_view a, std::string_view b) { return equalsNoCase(a, b); }

    // After a record was placed or taken out at a position, the keyed records behind it moved
    // by one. Nothing moves when the position was the last.
    void shiftPositionsFrom(std::size_t position, int by) {
        if (by > 0 ? position + 1 >= entries_.size() : position >= entries_.size())
            return;
        for (auto& [key, at] : keys_)
            if (by > 0 ? at >= position : at > position)
                at = static_cast<std::size_t>(static_cast<long>(at) + by);
    }

    std::size_t indexOf(const CollectionIndex& index) const {
        if (index.isPosition()) {
            long position = index.position();
            if (position < 1 || position > Count())
                raiseError(ErrorNumber::SubscriptOutOfRange, "KeyedCollection");
            return static_cast<std::size_t>(position - 1);
        }
        const std::string& key = index.key();
        if (!key.empty()) {
            for (std::size_t i = 0; i < entries_.size(); ++i)
                if (!entries_[i].key.empty() && sameKey(entries_[i].key, key))
                    return i;
        }
        raiseError(ErrorNumber::InvalidProcedureCall, "KeyedCollection");
    }

    void checkNewKey(const std::string& key) const {
        if (!key.empty() && keys_.count(foldKey(key)))
            raiseError(ErrorNumber::KeyAlreadyAssociated, "KeyedCollection");
    }
};

} // namespace platform
