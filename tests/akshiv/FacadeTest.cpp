/*
 * Checks the facade's two operations: one walks a chain of interfaces to its end, the other
 * replaces a range of text through a host command. Scene builds the chain from small facets on
 * three bosses and puts a range over a text frame holding "abc" on the first of them. Besides the
 * results, the tests watch the reference count and the requests that reach the host.
 */
#include "akshiv/IAKVFacade.h"
#include "host/text/Stories.h"
#include "support/Layout.h"

namespace {

// The chain runs over three bosses, so that a query on the wrong one finds nothing.
constexpr ClassID kStartBoss{0xbad01};
constexpr ClassID kMiddleBoss{0xbad02};
constexpr ClassID kEndBoss{0xbad03};

struct ChainStart : Facet<IChainStart> {
    using Facet::Facet;
    // The first link is lent, while QueryRelated below hands out a reference that the facade has
    // to release.
    IPMUnknown* LookUp(const PMIID& iid) const override
    {
        return iid == PMIID{0x182} ? Lend<IChainFirstLink>(next.get()) : nullptr;
    }
    BossPtr next;
};

struct ChainFirstLink : Facet<IChainFirstLink> {
    using Facet::Facet;
    IPMUnknown* QueryRelated(PMIID iid) const override
    {
        return iid == PMIID{0x1d305} ? HandOut<IChainSecondLink>(next) : nullptr;
    }
    BossPtr next;
};

/// The middle character of a story.
struct Middle : Facet<IStoryRange> {
    using Facet::Facet;
    // Detach passes the query's reference on to the caller.
    ITextModel* QueryStory() const override { return Query<ITextModel>(story).Detach(); }
    RangeData GetRange() const override { return {1, 1}; }
    UIDRef story;
};

struct Scene : Layout {
    Scene()
    {
        objects.catalogue.Bind(kStartBoss, Facets<ChainStart, Middle>());
        objects.catalogue.Bind(kMiddleBoss, Facets<ChainFirstLink>());
        // The last three interfaces share a boss, so from the second link on the facade can stay
        // on one object.
        objects.catalogue.Bind(kEndBoss,
                               Facets<Facet<IChainSecondLink>, Facet<IChainThirdLink>, Facet<IChainEnd>>());
        start = Query<ChainStart>(objects.Create(kStartBoss));
        range = FindOn<Middle>(start.get());
        range->story = StoryRef(box);
        start->next = objects.Create(kMiddleBoss);
        // The same boss becomes the link's target and the `end` that the tests compare with.
        end = start->next->Find<ChainFirstLink>()->next = objects.Create(kEndBoss);
    }

    InterfacePtr<IAKVFacade> facade = AdoptAs<IAKVFacade>(UtilsBoss::QueryUtils(PMIID{0x155b09}));
    InterfacePtr<ChainStart> start;
    BossPtr end;
    // Member initialisers run before the constructor body, so the frame exists when StoryRef asks
    // for its story.
    UIDRef box = TextBox("abc");
    // Not owned: it lives on the boss that `start` keeps alive.
    Middle* range;
};

struct Facade : testing::Test, Scene {};

TEST_F(Facade, HandsOutTheEndOfTheChainWithOneReference)
{
    const int64_t references = objects.CountReferences();
    const InterfacePtr found(facade->QueryChainedInterface(start.get()));
    EXPECT_EQ(found.get(), end->Find(PMIID{0x27e}));
    // The one extra reference is the one `found` holds; those taken on the way must be gone.
    EXPECT_EQ(objects.CountReferences(), references + 1);
}

TEST_F(Facade, TheTextCommandGetsACopyOfTheTextEvenIfEmpty)
{
    const WideString text("௰");
    facade->ProcessTextCommand(range, text);
    EXPECT_EQ(TextOf(box), "a௰c");
    // The command must hold its own string, not a pointer to the caller's.
    EXPECT_NE(Last<TextEditData>().edit.text.get(), &text);
    EXPECT_THAT(Last<TextEditData>().edit.options, ElementsAre(0));

    // The range still covers index 1, now the Tamil sign, so empty text deletes it and "a௰c"
    // becomes "ac".
    facade->ProcessTextCommand(range, WideString());
    EXPECT_EQ(TextOf(box), "ac");
}

TEST_F(Facade, AsksNothingOfTheHostForANilObject)
{
    EXPECT_THAT(RequestsOf([&] {
                    EXPECT_EQ(facade->QueryChainedInterface(nullptr), nullptr);
                    facade->ProcessTextCommand(nullptr, WideString("text"));
                }),
                IsEmpty());
}

TEST(FailureSweep, Facade)
{
    Sweep<Scene>({
        {"QueryChainedInterface",
         [](Scene& s) {
             const InterfacePtr found(s.facade->QueryChainedInterface(s.start.get()));
             // The first value says that something was returned, the second that it sits on the
             // right boss.
             return Outcome{bool(found), Boss::Of(found.get()) == s.end.get()};
         }},
        {"ProcessTextCommand",
         [](Scene& s) {
             s.facade->ProcessTextCommand(s.range, WideString("-"));
             return Just(s.TextOf(s.box) == "a-c");
         }},
    });
}

}  // namespace
