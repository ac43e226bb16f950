/*
 * Checks that the two akshiv composers pass both of their requests on to one fixed host composer
 * each, hand back its answer and leave no reference behind. A CompositionRequest carries the
 * state: the first request shapes it, and the second breaks it into lines, which is refused until
 * shaping has happened. The sweep at the end runs the same four calls again and reports each
 * answer together with its effect.
 */
#include "host/text/Composers.h"
#include "akshiv/AkshivIDs.h"
#include "support/FailureSweep.h"

namespace {

struct Scene : TestHost {
    Scene() : TestHost({"akshiv"}) {}

    IParagraphComposer& Composer(ClassID boss) const
    {
        // Both lookups are dereferenced at once, so callers must name a boss that is registered
        // under the composer service.
        return *Services().FindProvider(kParagraphComposerService, boss)->Find<IParagraphComposer>();
    }

    // At this width the text breaks into two lines, the second being "three four".
    CompositionRequest request{.pieces = {{"one two three four"}}, .width = 60};
};

struct Composers : testing::Test, Scene {};

TEST_F(Composers, ReachTheirHostComposerAndKeepNothing)
{
    const std::pair<ClassID, ClassID> routes[] = {{kAKVParagraphComposerBoss, ClassID{0x2078}},
                                                  {kAKVSingleLineComposerBoss, ClassID{0x2079}}};
    for (const auto& [own, target] : routes) {
        // Each route needs its own unshaped copy, since the composers write into the request and
        // the refusal below depends on that.
        CompositionRequest paragraph = request;
        const int64_t references = objects.CountReferences();

        EXPECT_EQ(Composer(own).ForwardSecondRequest(&paragraph), 0) << "the host's refusal is passed back";
        EXPECT_EQ(Composer(own).ForwardFirstRequest(&paragraph), 1);
        EXPECT_EQ(paragraph.shapedBy, target);
        EXPECT_THAT(paragraph.lines, IsEmpty());

        EXPECT_EQ(Composer(own).ForwardSecondRequest(&paragraph), 1);
        ASSERT_EQ(paragraph.lines.size(), 2U);
        EXPECT_EQ(paragraph.lines[1].text, "three four");
        EXPECT_EQ(objects.CountReferences(), references);
    }
}

TEST_F(Composers, AskNothingOfTheHostForANilRequest)
{
    IParagraphComposer& composer = Composer(kAKVParagraphComposerBoss);
    // A nil request must be turned down before the host is asked at all.
    EXPECT_THAT(RequestsOf([&] {
                    EXPECT_EQ(composer.ForwardFirstRequest(nullptr), 0);
                    EXPECT_EQ(composer.ForwardSecondRequest(nullptr), 0);
                }),
                IsEmpty());
}

template <const ClassID& kBoss>
Outcome First(Scene& s)
{
    // Braced values are evaluated left to right, so `shaped` is read after the call.
    return {s.Composer(kBoss).ForwardFirstRequest(&s.request), s.request.shaped != nullptr};
}

template <const ClassID& kBoss>
Outcome Second(Scene& s)
{
    // The host's own composer does the shaping, so only the second request goes through the
    // composer under test.
    s.Composer(kHostParagraphComposerBoss).ForwardFirstRequest(&s.request);
    return {s.Composer(kBoss).ForwardSecondRequest(&s.request), !s.request.lines.empty()};
}

TEST(FailureSweep, Composers)
{
    Sweep<Scene>({
        {"paragraph, first", First<kAKVParagraphComposerBoss>},
        {"paragraph, second", Second<kAKVParagraphComposerBoss>},
        {"single-line, first", First<kAKVSingleLineComposerBoss>},
        {"single-line, second", Second<kAKVSingleLineComposerBoss>},
    });
}

}  // namespace
