#pragma once
// The keyed collection that every coll... class of the engine and the strips is built on:
// records held by shared pointer in 1-based positions, each with an optional unique text key.

#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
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

// A whole number as key text, "1", "2", ... (the keys of many lists: their records' IDs or
// positions).
inline std::string decimalKey(long number) {
    char text[24];
    const auto [end, error] = std::to_chars(text, text + sizeof text, number);
    return std::string(text, error == std::errc() ? end : text);
}

template <class Record> class KeyedCollection {
    // A record's key as the list holds it: up to seven characters in place (the common short
    // key), a longer one in the collection's list of long keys. The list stays small, so that
    // walking the records reads little besides the records.
    class StoredKey {
    public:
        static constexpr std::size_t kInPlace = 7;
        bool empty() const { return bytes_[kInPlace] == 0; }
        bool isLong() const { return bytes_[kInPlace] == kLong; }
        std::size_t longIndex() const {
            std::uint32_t index = 0;
            std::memcpy(&index, bytes_, sizeof index);
            return index;
        }
        std::string_view inPlace() const {
            return std::string_view(bytes_, static_cast<unsigned char>(bytes_[kInPlace]));
        }
        static StoredKey shortKey(std::string_view key) {
            StoredKey stored;
            std::memcpy(stored.bytes_, key.data(), key.size());
            stored.bytes_[kInPlace] = static_cast<char>(key.size());
            return stored;
        }
        static StoredKey longKey(std::size_t index) {
            StoredKey stored;
            const auto at = static_cast<std::uint32_t>(index);
            std::memcpy(stored.bytes_, &at, sizeof at);
            stored.bytes_[kInPlace] = kLong;
            return stored;
        }

    private:
        static constexpr char kLong = static_cast<char>(0x7f);
        char bytes_[kInPlace + 1] = {};
    };
    struct Entry {
        std::shared_ptr<Record> record;
        StoredKey key;
    };
    using Entries = std::vector<Entry>;

public:
    using Pointer = std::shared_ptr<Record>;

    // A new record, default-made, for the caller to fill and then Append or Insert. Records are
    // made a block at a time (the room Reserve asked for, else a growing share of the count), so
    // that a collection of many small records does not go to the heap once for each. A record
    // made here lives as long as anyone holds it, as any other; its block is given back when
    // the last record of it is let go.
    Pointer NewRecord() {
        if (pool_.used == pool_.size) {
            const std::size_t count = entries_.size();
            std::size_t size =
                reserved_ > count ? reserved_ - count : std::clamp<std::size_t>(count, 4, 256);
            pool_.block = std::make_shared<Record[]>(size);
            pool_.size = size;
            pool_.used = 0;
        }
        return Pointer(pool_.block, &pool_.block[pool_.used++]);
    }

    // Makes a collection of a kind built on this one as a new one, its own fields included, and
    // keeps its room: the list, the key index and, when no record of it is held anywhere else,
    // its last block, whose records are made new for NewRecord to hand out again. A record
    // someone still holds is never changed or handed out again.
    template <class Collection> static void Renew(Collection& collection) {
        KeyedCollection& room = collection;
        room.entries_.clear();
        Entries entries = std::move(room.entries_);
        std::vector<std::uint32_t> keyIndex = std::move(room.slots_);
        std::fill(keyIndex.begin(), keyIndex.end(), 0u);
        Pool pool;
        if (room.pool_.block && room.pool_.block.use_count() == 1) {
            for (std::size_t i = 0; i < room.pool_.used; ++i)
                room.pool_.block[i] = Record();
            pool.block = std::move(room.pool_.block);
            pool.size = room.pool_.size;
        }
        collection = Collection();
        room.entries_ = std::move(entries);
        room.slots_ = std::move(keyIndex);
        room.pool_.block = std::move(pool.block);
        room.pool_.size = pool.size;
        room.pool_.used = 0;
    }

    // Appends a record; an empty key means none. A key that another record carries already
    // fails, and the collection is unchanged.
    Pointer Append(Pointer record, const std::string& sKey = {}) {
        const std::size_t at = entries_.size();
        if (positionalKeys_) {
            // The common list whose keys are its positions needs no key index: a key that names
            // the next position cannot be another record's.
            if (namesPosition(sKey, at + 1)) {
                Entry& entry = entries_.emplace_back();
                entry.record = std::move(record);
                entry.key = StoredKey::shortKey(sKey);
                ++keyCount_;
                return entry.record;
            }
            leavePositionalKeys();
        }
        if (sKey.empty()) {
            entries_.push_back({std::move(record), StoredKey()});
            return entries_.back().record;
        }
        // One look-up both checks the key and finds its slot.
        makeRoomForKeys(std::max(keyCount_ + 1, reserved_));
        const std::size_t slot = slotOf(sKey);
        if (slots_[slot] != 0)
            raiseError(ErrorNumber::KeyAlreadyAssociated, "KeyedCollection");
        const StoredKey stored = storeKey(sKey);
        try {
            entries_.push_back({std::move(record), stored});
        } catch (...) {
            dropKey(stored);
            throw;
        }
        slots_[slot] = static_cast<std::uint32_t>(at + 1);
        ++keyCount_;
        return entries_.back().record;
    }

    // Whether every record's key is its own position in decimal ("1", "2", ...).
    bool KeyedByPosition() const { return positionalKeys_; }

    // Makes an empty list hold the records of another, under the same keys and in the same
    // order: the records themselves, not copies. Its own room for records is kept.
    void HoldRecordsOf(const KeyedCollection& other) {
        if (!entries_.empty())
            raiseError(ErrorNumber::InvalidProcedureCall, "KeyedCollection");
        entries_ = other.entries_;
        longKeys_ = other.longKeys_;
        freeLongKeys_ = other.freeLongKeys_;
        slots_ = other.slots_;
        keyCount_ = other.keyCount_;
        positionalKeys_ = other.positionalKeys_;
    }

    // Places a record directly before the one Before names or, when Before is not given,
    // directly after the one After names; with neither it appends. Before wins over After.
    Pointer Insert(Pointer record, const std::string& sKey,
                   const std::optional<CollectionIndex>& Before,
                   const std::optional<CollectionIndex>& After) {
        std::size_t at = entries_.size();
        leavePositionalKeys();
        if (Before)
            at = indexOf(*Before);
        else if (After)
            at = indexOf(*After) + 1;
        if (!sKey.empty()) {
            makeRoomForKeys(keyCount_ + 1);
            if (slots_[slotOf(sKey)] != 0)
                raiseError(ErrorNumber::KeyAlreadyAssociated, "KeyedCollection");
        }
        const StoredKey stored = sKey.empty() ? StoredKey() : storeKey(sKey);
        try {
            entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at),
                            Entry{record, stored});
        } catch (...) {
            dropKey(stored);
            throw;
        }
        shiftPositionsFrom(at, +1);
        if (!sKey.empty()) {
            slots_[slotOf(sKey)] = static_cast<std::uint32_t>(at + 1);
            ++keyCount_;
        }
        return record;
    }

    // Makes room for a number of records, so that adding them does not move the list again
    // and NewRecord makes them in one block.
    void Reserve(long count) {
        if (count <= 0)
            return;
        entries_.reserve(static_cast<std::size_t>(count));
        reserved_ = static_cast<std::size_t>(count);
        if (keyCount_ > 0 && !positionalKeys_)
            makeRoomForKeys(reserved_);
    }

    Pointer Item(const CollectionIndex& vntIndexKey) const {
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
        leavePositionalKeys();
        auto at = entries_.begin() + static_cast<std::ptrdiff_t>(position);
        if (!at->key.empty()) {
            eraseSlot(slotOf(keyText(at->key)));
            dropKey(at->key);
        }
        entries_.erase(at);
        shiftPositionsFrom(position, -1);
    }

    // The key the record at a position carries, or the empty text.
    std::string KeyAt(long position) const {
        return std::string(keyText(entries_[indexOf(position)].key));
    }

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
    // The block NewRecord hands records out of. A copy of the collection starts its own: two
    // collections never hand out the same record.
    struct Pool {
        std::shared_ptr<Record[]> block;
        std::size_t size = 0;
        std::size_t used = 0;
        Pool() = default;
        Pool(const Pool&) {}
        Pool(Pool&&) noexcept {}
        Pool& operator=(const Pool&) {
            clear();
            return *this;
        }
        Pool& operator=(Pool&&) noexcept {
            clear();
            return *this;
        }
        void clear() {
            block.reset();
            size = used = 0;
        }
    };

    Entries entries_;
    // The keys longer than a StoredKey holds in place, and the places of removed ones, to use
    // again.
    std::vector<std::string> longKeys_;
    std::vector<std::size_t> freeLongKeys_;
    // The key index: an open-addressed table of list positions (1-based; 0 is an empty slot),
    // found by the folded key's hash. One flat list, so that keying a record costs no heap
    // block of its own.
    std::vector<std::uint32_t> slots_;
    std::size_t keyCount_ = 0;
    // True while every record's key is its own position in decimal ("1", "2", ...): the key
    // index is then not kept, a key naming its position directly.
    bool positionalKeys_ = true;
    // The count the last Reserve asked room for.
    std::size_t reserved_ = 0;
    Pool pool_;

    std::string_view keyText(const StoredKey& key) const {
        return key.isLong() ? std::string_view(longKeys_[key.longIndex()]) : key.inPlace();
    }
    StoredKey storeKey(const std::string& key) {
        if (key.size() <= StoredKey::kInPlace)
            return StoredKey::shortKey(key);
        if (!freeLongKeys_.empty()) {
            const std::size_t at = freeLongKeys_.back();
            longKeys_[at] = key;
            freeLongKeys_.pop_back();
            return StoredKey::longKey(at);
        }
        longKeys_.push_back(key);
        return StoredKey::longKey(longKeys_.size() - 1);
    }
    void dropKey(const StoredKey& key) {
        if (!key.isLong())
            return;
        longKeys_[key.longIndex()].clear();
        freeLongKeys_.push_back(key.longIndex());
    }

    // Keys compare without regard to letter case, as the collections have always done: the
    // hash folds each character as sameKey does.
    static std::size_t hashKey(std::string_view key) {
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : key) {
            // Digits and small letters are their own folded form in every locale.
            const auto u = static_cast<unsigned char>(c);
            const bool plain = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z');
            hash = (hash ^ (plain ? u : static_cast<unsigned char>(std::tolower(u)))) *
                   1099511628211ull;
        }
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }
    static bool sameKey(std::string_view a, std::string_view b) {
        return a.size() == b.size() && (a == b || equalsNoCase(a, b));
    }

    // The slot that holds the key, or the empty slot where it would go. The table always has an
    // empty slot.
    std::size_t slotOf(std::string_view key) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hashKey(key) & mask;; i = (i + 1) & mask) {
            const std::uint32_t at = slots_[i];
            if (at == 0 || sameKey(keyText(entries_[at - 1].key), key))
                return i;
        }
    }

    // Whether key is the position in decimal, as the list would keep it in place.
    // The whole number a key writes in decimal as the list would keep it in place (no sign, no
    // leading zero), or 0 for none.
    static std::size_t decimalOf(std::string_view key) {
        if (key.empty() || key.size() > StoredKey::kInPlace || key[0] == '0')
            return 0;
        std::size_t number = 0;
        for (const char c : key) {
            if (c < '0' || c > '9')
                return 0;
            number = number * 10 + static_cast<std::size_t>(c - '0');
        }
        return number;
    }
    static bool namesPosition(std::string_view key, std::size_t position) {
        return decimalOf(key) == position;
    }
    // The position a key names while the keys are positions, or 0 for none.
    std::size_t positionNamed(std::string_view key) const {
        const std::size_t position = decimalOf(key);
        return position <= entries_.size() ? position : 0;
    }
    // Builds the key index of a list whose keys were its positions, before a change that keeps
    // them so no longer.
    void leavePositionalKeys() {
        if (!positionalKeys_)
            return;
        positionalKeys_ = false;
        slots_.clear();
        if (keyCount_ > 0)
            makeRoomForKeys(std::max(keyCount_, reserved_));
    }

    // Room for count keys at most three quarters full; the table is made anew when it grows.
    void makeRoomForKeys(std::size_t count) {
        if (count * 4 < slots_.size() * 3)
            return;
        std::size_t size = 8;
        while (size * 3 <= count * 4)
            size *= 2;
        slots_.assign(size, 0);
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i].key.empty())
                slots_[slotOf(keyText(entries_[i].key))] = static_cast<std::uint32_t>(i + 1);
    }

    // Empties a slot and moves up the keys after it that would otherwise no longer be found.
    void eraseSlot(std::size_t slot) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t next = (slot + 1) & mask; slots_[next] != 0; next = (next + 1) & mask) {
            const std::size_t home = hashKey(keyText(entries_[slots_[next] - 1].key)) & mask;
            // The key at next may fill the gap unless its home lies cyclically in (slot, next].
            const bool homeBetween =
                slot <= next ? (home > slot && home <= next) : (home > slot || home <= next);
            if (!homeBetween) {
                slots_[slot] = slots_[next];
                slot = next;
            }
        }
        slots_[slot] = 0;
        --keyCount_;
    }

    // After a record was placed or taken out at a position, the keyed records behind it moved
    // by one. Nothing moves when the position was the last.
    void shiftPositionsFrom(std::size_t position, int by) {
        if (by > 0 ? position + 1 >= entries_.size() : position >= entries_.size())
            return;
        // The table holds 1-based positions: those of the records at or behind position.
        for (auto& at : slots_)
            if (at != 0 && (by > 0 ? at >= position + 1 : at > position + 1))
                at = static_cast<std::uint32_t>(static_cast<long>(at) + by);
    }

    std::size_t indexOf(long position) const {
        if (position < 1 || position > Count())
            raiseError(ErrorNumber::SubscriptOutOfRange, "KeyedCollection");
        return static_cast<std::size_t>(position - 1);
    }
    std::size_t indexOf(const CollectionIndex& index) const {
        if (index.isPosition())
            return indexOf(index.position());
        const std::string& key = index.key();
        if (positionalKeys_) {
            if (const std::size_t position = positionNamed(key); position != 0)
                return position - 1;
        } else if (!key.empty() && keyCount_ > 0)
            if (const std::uint32_t at = slots_[slotOf(key)]; at != 0)
                return at - 1;
        raiseError(ErrorNumber::InvalidProcedureCall, "KeyedCollection");
    }
};

} // namespace platform
