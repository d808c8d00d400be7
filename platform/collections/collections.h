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
        checkNewKey(sKey);
        entries_.push_back({std::move(record), sKey});
        indexKey(sKey, entries_.back().record);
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
        indexKey(sKey, record);
        return record;
    }

    Pointer Item(const CollectionIndex& vntIndexKey) const {
        if (!vntIndexKey.isPosition()) {
            auto found = keys_.find(foldKey(vntIndexKey.key()));
            if (vntIndexKey.key().empty() || found == keys_.end())
                raiseError(ErrorNumber::InvalidProcedureCall, "KeyedCollection");
            return found->second;
        }
        return entries_[indexOf(vntIndexKey)].record;
    }
    Pointer operator[](const CollectionIndex& vntIndexKey) const { return Item(vntIndexKey); }

    long Count() const { return static_cast<long>(entries_.size()); }

    void Remove(const CollectionIndex& vntIndexKey) {
        auto at = entries_.begin() + static_cast<std::ptrdiff_t>(indexOf(vntIndexKey));
        if (!at->key.empty())
            keys_.erase(foldKey(at->key));
        entries_.erase(at);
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
    // Keyed records by folded key, so that adding and finding by key do not search the list.
    std::unordered_map<std::string, Pointer> keys_;

    // Keys compare without regard to letter case, as the collections have always done.
    static std::string foldKey(std::string_view key) { return toLower(key); }
    static bool sameKey(std::string_view a, std::string_view b) { return equalsNoCase(a, b); }

    void indexKey(const std::string& key, const Pointer& record) {
        if (!key.empty())
            keys_.emplace(foldKey(key), record);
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
