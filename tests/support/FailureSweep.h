#pragma once

// The failure sweep runs an operation again and again, each time in a fresh scene, failing the host's first
// request, then its second, and so on until it gets through.

#include "support/TestHost.h"

#include <optional>

/// What one run came to. `effect` is read from the host's data, without further requests.
struct Outcome {
    /// From an operation's result code or boolean.
    Outcome(ResultCode result, bool done) : reportedSuccess(result == kSuccess), effect(done) {}
    Outcome(Bool16 result, bool done) : reportedSuccess(result != 0), effect(done) {}
    Outcome(bool result, bool done) : reportedSuccess(result), effect(done) {}

    bool reportedSuccess;
    bool effect;
};

/// For an operation that reports nothing, or whose answer is its whole effect.
inline Outcome Just(bool effect)
{
    return {effect, effect};
}

/// `Scene` is a `TestHost`. If it has a `State()`, a run that reports failure must leave that as it was.
template <class Scene>
struct SweepRow {
    const char* name;
    Outcome (*run)(Scene&);
    /// The requests that the operation is meant to do without, and still succeed.
    std::vector<Request> dispensable = {};
    /// The requests whose failure is meant to leave part of the work done.
    std::vector<Request> halfway = {};
};

/// Runs the operation with its request number `position` failing. False when it made no such request.
template <class Scene>
bool SweepOnce(const SweepRow<Scene>& row, size_t position, std::vector<Request>& doneWithout)
{
    Scene scene;
    const auto state = [&scene] {
        if constexpr (requires { scene.State(); })
            return scene.State();
        else
            return 0;
    };
    const auto before = state();

    std::optional<Request> failed;
    size_t count = 0;
    scene.monitor.watcher = [&](const Request& request) {
        if (count++ != position)
            return true;
        failed = request;
        return false;
    };
    const Outcome outcome = row.run(scene);
    scene.monitor.watcher = nullptr;

    if (!failed) {
        EXPECT_GT(position, 0U) << "the operation asks nothing of the host";
        EXPECT_TRUE(outcome.reportedSuccess) << "fails though nothing was refused";
        EXPECT_TRUE(outcome.effect) << "has no effect though nothing was refused";
        return false;
    }

    SCOPED_TRACE(testing::Message() << "refusing request " << position << ": " << *failed);
    if (outcome.reportedSuccess) {
        EXPECT_THAT(row.dispensable, testing::Contains(*failed)) << "succeeds without it";
        doneWithout.push_back(*failed);
    }
    if (std::ranges::count(row.halfway, *failed) == 0) {
        EXPECT_EQ(outcome.effect, outcome.reportedSuccess) << "what it reports is not what it did";
        EXPECT_TRUE(outcome.reportedSuccess || state() == before) << "reports failure but changed something";
    }
    return true;
}

template <class Scene>
void Sweep(std::initializer_list<SweepRow<Scene>> rows)
{
    for (const SweepRow<Scene>& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<Request> doneWithout;
        for (size_t position = 0; SweepOnce(row, position, doneWithout); ++position) {}
        EXPECT_THAT(doneWithout, testing::IsSupersetOf(row.dispensable));
    }
}
