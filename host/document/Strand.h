#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace minihost {

/// A value for every character of a story, kept as runs. No run is empty, and neighbours differ.
template <class Value>
struct Strand {
    struct Run {
        int32_t end;  ///< The index after the run's last character.
        Value value;

        friend bool operator==(const Run&, const Run&) = default;
    };

    std::vector<Run> runs;

    /// `index` is inside the story.
    const Run& RunAt(int32_t index) const { return *std::ranges::upper_bound(runs, index, {}, &Run::end); }

    /// Puts `newLength` characters with `value` in the place of those from `start` to `end`.
    void Replace(int32_t start, int32_t end, int32_t newLength, Value value)
    {
        const size_t first = SplitAt(start);
        const size_t last = SplitAt(end);
        auto run = runs.erase(runs.begin() + first, runs.begin() + last);
        if (newLength > 0)
            run = runs.insert(run, {start + newLength, std::move(value)}) + 1;
        for (; run != runs.end(); ++run)
            run->end += newLength - (end - start);
        Merge();
    }

    /// Calls `change` on the values from `start` to `end`.
    template <class Change>
    void Update(int32_t start, int32_t end, Change change)
    {
        const size_t first = SplitAt(start);
        const size_t last = SplitAt(end);
        for (size_t i = first; i < last; ++i)
            change(runs[i].value);
        Merge();
    }

    friend bool operator==(const Strand&, const Strand&) = default;

private:
    /// Makes a run begin at `index`, and gives its position.
    size_t SplitAt(int32_t index)
    {
        if (index == 0)
            return 0;
        auto before = std::ranges::lower_bound(runs, index, {}, &Run::end);
        if (before->end != index)
            before = runs.insert(before, {index, before->value});
        return before - runs.begin() + 1;
    }

    /// Of equal neighbours it keeps the last, which knows where they end.
    void Merge()
    {
        const auto same = [](const Run& one, const Run& other) { return one.value == other.value; };
        runs.erase(runs.begin(), std::unique(runs.rbegin(), runs.rend(), same).base());
    }
};

}  // namespace minihost
