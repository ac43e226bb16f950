#include "akshiv/IAKVFacade.h"
#include "support/FailureSweep.h"

namespace {

// The chain runs over three bosses, so that a query on the wrong one finds nothing.
constexpr ClassID kStartBoss{0xbad01};
constexpr ClassID kMiddleBoss{0xbad02};
constexpr ClassID kEndBoss{0xbad03};

struct ChainStart : Facet<IChainStart> {
    using Facet::Facet;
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

struct Scene : TestHost {
    Scene() : TestHost({"akshiv"})
    {
        objects.catalogue.Bind(kStartBoss, Facets<ChainStart>());
        objects.catalogue.Bind(kMiddleBoss, Facets<ChainFirstLink>());
        objects.catalogue.Bind(kEndBoss,
                               Facets<Facet<IChainSecondLink>, Facet<IChainThirdLink>, Facet<IChainEnd>>());
        start = Query<ChainStart>(objects.Create(kStartBoss));
        start->next = objects.Create(kMiddleBoss);
        end = start->next->Find<ChainFirstLink>()->next = objects.Create(kEndBoss);
    }

    InterfacePtr<IAKVFacade> facade = AdoptAs<IAKVFacade>(UtilsBoss::QueryUtils(PMIID{0x155b09}));
    InterfacePtr<ChainStart> start;
    BossPtr end;
};

struct Facade : testing::Test, Scene {};

TEST_F(Facade, HandsOutTheEndOfTheChainWithOneReference)
{
    const int64_t references = objects.CountReferences();
    const InterfacePtr found(facade->QueryChainedInterface(start.get()));
    EXPECT_EQ(found.get(), end->Find(PMIID{0x27e}));
    EXPECT_EQ(objects.CountReferences(), references + 1);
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
             return Outcome{bool(found), Boss::Of(found.get()) == s.end.get()};
         }},
    });
}

}  // namespace
