// The solver's record of states met: 64-bit state keys to a value, in one flat open-addressing
// table. A search enters every state once and looks it up several times, so lookups must be a probe
// into contiguous memory rather than a walk through a node-based map; nothing is ever removed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ryn {

template <typename Value>
class KeyTable final {
public:
    // Empties the table; the storage is kept for the next search.
    void Clear() {
        std::fill(keys_.begin(), keys_.end(), kEmpty);
        size_ = 0;
        hasZero_ = false;
    }

    // The value stored under `key`, or nullptr.
    const Value* Find(std::uint64_t key) const {
        if (key == kEmpty) return hasZero_ ? &zeroValue_ : nullptr;
        if (keys_.empty()) return nullptr;
        for (std::size_t i = Slot(key);; i = (i + 1) & mask_) {
            if (keys_[i] == key) return &values_[i];
            if (keys_[i] == kEmpty) return nullptr;
        }
    }

    // Stores `value` under `key` unless the key is there already; tells whether it was stored.
    bool Insert(std::uint64_t key, const Value& value) {
        if (key == kEmpty) {
            if (hasZero_) return false;
            hasZero_ = true;
            zeroValue_ = value;
            return true;
        }
        // A search that ends after a few states (a stroke near its end) allocates nothing.
        if (keys_.empty()) Resize(kFirstSlots);
        std::size_t i = Slot(key);
        for (; keys_[i] != kEmpty; i = (i + 1) & mask_) {
            if (keys_[i] == key) return false;
        }
        keys_[i] = key;
        values_[i] = value;
        if (++size_ * 2 > keys_.size()) Resize(keys_.size() * 2);
        return true;
    }

private:
    static constexpr std::uint64_t kEmpty = 0;  // key 0 itself is kept aside
    static constexpr std::size_t kFirstSlots = 256;

    // Keys are hashes already; the multiply spreads their high bits over the slot index.
    std::size_t Slot(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    void Resize(std::size_t slots) {
        std::vector<std::uint64_t> oldKeys(slots, kEmpty);
        std::vector<Value> oldValues(slots);
        oldKeys.swap(keys_);
        oldValues.swap(values_);
        mask_ = slots - 1;
        shift_ = 64;
        for (std::size_t s = slots; s > 1; s >>= 1) --shift_;
        for (std::size_t j = 0; j < oldKeys.size(); ++j) {
            if (oldKeys[j] == kEmpty) continue;
            std::size_t i = Slot(oldKeys[j]);
            while (keys_[i] != kEmpty) i = (i + 1) & mask_;
            keys_[i] = oldKeys[j];
            values_[i] = oldValues[j];
        }
    }

    std::vector<std::uint64_t> keys_;
    std::vector<Value> values_;
    std::size_t size_ = 0;
    std::size_t mask_ = 0;
    int shift_ = 64;
    bool hasZero_ = false;
    Value zeroValue_{};
};

}  // namespace ryn
