// Warnings of one kind logged once, with their count: a file with 100 000 broken entries gives one line
// per kind of fault, not 100 000.
//
// Add() keeps the first message of each kind and counts the others; Flush() (or the destructor) logs
// each kind once, "first message (and N more like it)". Not thread-safe: one tally per piece of work.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace kelvaro {

class WarningTally {
public:
    WarningTally() = default;
    ~WarningTally();
    WarningTally(const WarningTally&) = delete;
    WarningTally& operator=(const WarningTally&) = delete;

    // kind: a fixed text naming the fault; message: this occurrence, shown only for the first.
    void Add(std::string_view kind, std::string message);
    void Flush();

private:
    struct Kind {
        std::string first;
        std::size_t more = 0;
    };
    std::map<std::string, Kind, std::less<>> kinds_;
};

}  // namespace kelvaro
