/*
 * Reads, overwrites and adds to the numbers of items and characters by text key. Each by-key
 * accessor pairs its array with the matching key table and hands both to find_value or read_value,
 * which turn the key into an index and report a missing one. The requirement test at the end goes
 * by index, so it needs no key lookup and shows no message.
 */
#include "items/keys.h"

#include <string>

#include "world/world.h"

namespace rg {

void report_unknown_key(const World& w, std::string_view key) {
    w.platform.message("Ключ " + std::string(key) + " не найден!");
}

namespace {

// The one shape of every accessor: find the key, report it when unknown.
template <size_t N>
int16_t* find_value(const World& w, std::array<int16_t, N>& values, std::string_view key,
                    KeyTable table) {
    int i = key_index(key, table);
    if (i < 0) {
        report_unknown_key(w, key);
        return nullptr;
    }
    // The table index is used on the array unchecked, so table and array must have the same order
    // and length.
    return &values[static_cast<size_t>(i)];
}

// Serves the getters, which hold a const array. An unknown key gives 0, which the caller cannot
// tell from a stored 0.
template <size_t N>
int read_value(const World& w, const std::array<int16_t, N>& values, std::string_view key,
               KeyTable table) {
    int i = key_index(key, table);
    if (i < 0) {
        report_unknown_key(w, key);
        return 0;
    }
    return values[static_cast<size_t>(i)];
}

}  // namespace

int get_prop(const World& w, const Props& props, std::string_view key) {
    return read_value(w, props, key, property_keys);
}
void set_prop(const World& w, Props& props, std::string_view key, int32_t value) {
    // The value is cut to 16 bits, so 70000 is stored as 4464.
    if (int16_t* v = find_value(w, props, key, property_keys)) *v = wrap16(value);
}
void add_prop(const World& w, Props& props, std::string_view key, int32_t delta) {
    // The sum is cut to 16 bits: 32767 plus 1 becomes -32768.
    if (int16_t* v = find_value(w, props, key, property_keys)) add_wrap(*v, delta);
}

int get_stat(const World& w, const Stats& stats, std::string_view key) {
    return read_value(w, stats, key, stat_keys);
}
void set_stat(const World& w, Stats& stats, std::string_view key, int32_t value) {
    if (int16_t* v = find_value(w, stats, key, stat_keys)) *v = wrap16(value);
}
void add_stat(const World& w, Stats& stats, std::string_view key, int32_t delta) {
    if (int16_t* v = find_value(w, stats, key, stat_keys)) add_wrap(*v, delta);
}

int get_osob(const World& w, const std::array<int16_t, 1>& osob, std::string_view key) {
    return read_value(w, osob, key, osob_keys);
}
void add_osob(const World& w, std::array<int16_t, 1>& osob, std::string_view key, int32_t delta) {
    if (int16_t* v = find_value(w, osob, key, osob_keys)) add_wrap(*v, delta);
}

bool meets_requirements(const Props& character, const Props& item_props, const Stats& reqs) {
    for (size_t k = 0; k < kStatCount; ++k) {
        // 0 means no requirement, also for a character whose total has fallen below zero.
        if (reqs[k] == 0) continue;
        // Stats and properties are numbered differently: mana is stat 6 but property 11.
        size_t p = stat_to_prop[k];
        // The sum is compared as a whole number: the bonus is not stored, so it does not wrap.
        if (int{character[p]} + int{item_props[p]} < int{reqs[k]}) return false;
    }
    return true;
}

}  // namespace rg
