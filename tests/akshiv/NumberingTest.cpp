/*
 * Checks the numbering styles, the Override converter and the names under which styles and
 * composers are announced. The fixture finds a style's boss through the service registry, and from
 * there a test reaches both the converter, which writes the digits, and the provider, which
 * describes the style to the host. Outputs are preset to a known value before a call, which shows
 * whether the code appends, replaces or leaves them alone.
 */
#include "akshiv/AkshivIDs.h"
#include "sdk/text/Composition.h"
#include "support/TestHost.h"

namespace {

class Numbering : public testing::Test, public TestHost {
protected:
    Numbering() : TestHost({"akshiv"}) {}

    Boss& Provider(ServiceID service, ClassID boss)
    {
        Boss* const provider = Services().FindProvider(service, boss);
        // Throwing makes a missing provider fail its own test with the ID in the message, and lets
        // callers use the reference unchecked.
        return provider ? *provider : throw std::runtime_error("no provider " + Hex(boss));
    }

    Boss& Style(ClassID style) { return Provider(kNumberingStyleService, style); }

    /// What the converter on `boss` appends to a string.
    static std::u32string Converted(const Boss& boss, int32_t number)
    {
        // The leading "x" must survive, which proves that the converter appends; it is cut off
        // before the comparison.
        PMString text("x");
        boss.Find<INumberConverter>()->ConvertNumber(number, &text);
        EXPECT_EQ(text.Utf32()[0], U'x');
        return text.Utf32().substr(1);
    }

    static std::string StyleName(const Boss& boss)
    {
        // The name replaces "old"; where a converter has nothing to say, "old" stays and shows it.
        PMString name("old");
        boss.Find<INumberConverter>()->GetStyleName(&name);
        return name.Utf8();
    }

    /// An Override converter with the given implementation, or none, to wrap.
    BossPtr Override(std::optional<ImplementationID> wrapped)
    {
        // The class is derived from the wrapped implementation, so that different ones do not
        // share a class: 0x155b15 gives 0xbae55b15.
        const ClassID boss{0xbad00000 + wrapped.value_or(ImplementationID()).Number()};
        Catalogue& catalogue = objects.catalogue;
        // Implementation 0x155b18 is the Override converter itself. It looks for the converter it
        // wraps under interface 0x155b05, which the second Bind adds to the same class.
        catalogue.Bind(boss, {{INumberConverter::kIID, catalogue.records.at(ImplementationID{0x155b18})}});
        if (wrapped)
            catalogue.Bind(boss, {{PMIID{0x155b05}, catalogue.records.at(*wrapped)}});
        return objects.Create(boss);
    }
};

std::vector<uint32_t> ServicesOf(IK2ServiceProvider& provider)
{
    // The 7 must still be in front afterwards, since a provider adds to the list and does not
    // clear it.
    K2Vector<ServiceID> services{ServiceID{7}};
    provider.GetServiceIDs(services);
    std::vector<uint32_t> numbers(services.size());
    std::ranges::transform(services, numbers.begin(), &ServiceID::Number);
    return numbers;
}

/// The service, the flag, the mode, whether there are several services, and the kind.
std::vector<int64_t> AnswersOf(IK2ServiceProvider& provider)
{
    return {provider.GetServiceID().Number(), provider.GetProviderFlag(), provider.GetProviderMode(),
            provider.HasMultipleIDs(), provider.GetProviderKind()};
}

// Saved documents hold the classes of the styles and the composers, so these tests give them as numbers.

TEST_F(Numbering, EachScriptHasItsDigitsNameAndProvider)
{
    // The digits run from 1 to 9 and end with 0, so converting 1234567890, which still fits an
    // int32_t, checks all ten signs in one call.
    const struct {
        ClassID boss;
        uint32_t converter;
        std::string language;
        const char* digits;
    } scripts[] = {
        {ClassID{0x155b03}, 0x155b15, "Hindi", "१२३४५६७८९०"},
        {ClassID{0x155b04}, 0x155b1a, "Bengali", "১২৩৪৫৬৭৮৯০"},
        {ClassID{0x155b05}, 0x155b2b, "Tibetan", "༡༢༣༤༥༦༧༨༩༠"},
        {ClassID{0x155b06}, 0x155b1e, "Gurumukhi", "੧੨੩੪੫੬੭੮੯੦"},
        {ClassID{0x155b07}, 0x155b1c, "Kannada", "೧೨೩೪೫೬೭೮೯೦"},
        {ClassID{0x155b08}, 0x155b22, "Telugu", "౧౨౩౪౫౬౭౮౯౦"},
        {ClassID{0x155b09}, 0x155b20, "Tamil", "௧௨௩௪௫௬௭௮௯௦"},
        {ClassID{0x155b0a}, 0x155b24, "Oriya", "୧୨୩୪୫୬୭୮୯୦"},
        {ClassID{0x155b0b}, 0x155b17, "Gujarati", "૧૨૩૪૫૬૭૮૯૦"},
        {ClassID{0x155b0c}, 0x155b26, "Malayalam", "൧൨൩൪൫൬൭൮൯൦"},
        {ClassID{0x155b0d}, 0x155b2e, "Khmer", "១២៣៤៥៦៧៨៩០"},
        {ClassID{0x155b0e}, 0x155b30, "Thai", "๑๒๓๔๕๖๗๘๙๐"},
    };
    // The twelve scripts below and None.
    EXPECT_EQ(Services().ProvidersOf(kNumberingStyleService).size(), 13U);

    for (const auto& script : scripts) {
        SCOPED_TRACE(script.language);
        const Boss& style = Style(script.boss);
        const Bindings& bindings = objects.catalogue.classes.at(script.boss);
        // The two implementations of a style have neighbouring IDs, and their order in the class
        // counts: Hindi has 0x155b14 first and 0x155b15 second.
        EXPECT_EQ(bindings[0].record.id.Number(), script.converter - 1);
        EXPECT_EQ(bindings[1].record.id.Number(), script.converter);

        EXPECT_EQ(Converted(style, 1234567890), WideString(script.digits).Utf32());
        EXPECT_EQ(style.Find<INumberConverter>()->IsDigitStyle(), 1);
        EXPECT_EQ(StyleName(style), script.language + " - 1, 2, 3, 4...");

        IK2ServiceProvider& provider = *style.Find<IK2ServiceProvider>();
        PMString name("old");
        provider.GetName(&name);
        EXPECT_EQ(name.Utf8(), StyleName(style));
        // The style name is final text, unlike "None", which is marked for translation.
        EXPECT_FALSE(name.IsTranslatable());
        EXPECT_THAT(AnswersOf(provider), ElementsAre(0x1a400, 0, 0, 1, 2));
        // A style with digits announces three services, its own first, and so answers 1 when asked
        // whether it has several.
        EXPECT_THAT(ServicesOf(provider), ElementsAre(7, 0x1a400, 0x4c02, 0x221));
    }
}

TEST_F(Numbering, SingleSignsAndTheEndsOfTheRange)
{
    // Tamil and Malayalam have a single sign for exactly 10, 100 and 1000; other numbers, such as
    // 11 or 2000, are written digit by digit, and Hindi and Bengali always are in these cases. A
    // negative number is read as unsigned: -1 becomes 4294967295 and INT32_MIN becomes 2147483648.
    const std::tuple<ClassID, int32_t, std::u32string> cases[] = {
        {kAKVTamilNumberingBoss, 10, U"\u0bf0"},
        {kAKVTamilNumberingBoss, 100, U"\u0bf1"},
        {kAKVTamilNumberingBoss, 1000, U"\u0bf2"},
        {kAKVTamilNumberingBoss, 11, U"௧௧"},
        {kAKVTamilNumberingBoss, 2000, U"௨௦௦௦"},
        {kAKVMalayalamNumberingBoss, 10, U"\u0d70"},
        {kAKVMalayalamNumberingBoss, 100, U"\u0d71"},
        {kAKVMalayalamNumberingBoss, 1000, U"\u0d72"},
        {kAKVHindiNumberingBoss, 10, U"१०"},
        {kAKVBengaliNumberingBoss, 1000, U"১০০০"},
        {kAKVHindiNumberingBoss, 0, U"०"},
        {kAKVHindiNumberingBoss, -1, U"४२९४९६७२९५"},
        {kAKVHindiNumberingBoss, INT32_MIN, U"२१४७४८३६४८"},
    };
    for (const auto& [style, number, expected] : cases)
        EXPECT_EQ(Converted(Style(style), number), expected) << number;
}

TEST_F(Numbering, NoneWritesNothing)
{
    const Boss& none = Style(ClassID{0x155b0f});
    EXPECT_EQ(Converted(none, 7), U"");
    EXPECT_EQ(none.Find<INumberConverter>()->IsDigitStyle(), 0);
    EXPECT_EQ(StyleName(none), "None");

    IK2ServiceProvider& provider = *none.Find<IK2ServiceProvider>();
    PMString name;
    provider.GetName(&name);
    EXPECT_EQ(name.Utf8(), "None");
    EXPECT_TRUE(name.IsTranslatable());
    // With a single service, the fourth answer is 0 here, where the scripts give 1.
    EXPECT_THAT(AnswersOf(provider), ElementsAre(0x1a400, 0, 0, 0, 2));
    EXPECT_THAT(ServicesOf(provider), ElementsAre(7, 0x1a400));
}

TEST_F(Numbering, OverridePassesOnButNegatesIsDigitStyle)
{
    // The declared Override boss wraps Hindi, whose answer of 1 turns into 0, while digits and
    // name pass through unchanged.
    const BossPtr overHindi = objects.Create(kAKVOverrideConverterBoss);
    EXPECT_EQ(overHindi->Find<INumberConverter>()->IsDigitStyle(), 0);
    EXPECT_EQ(Converted(*overHindi, 25), U"२५");
    EXPECT_EQ(StyleName(*overHindi), "Hindi - 1, 2, 3, 4...");

    // The None converter answers 0, so the negation gives 1.
    EXPECT_EQ(Override(kAKVNoneConverterImpl)->Find<INumberConverter>()->IsDigitStyle(), 1);

    // With nothing to wrap there is no answer to negate: the result is 0, and neither string is
    // touched.
    const BossPtr alone = Override(std::nullopt);
    EXPECT_EQ(alone->Find<INumberConverter>()->IsDigitStyle(), 0);
    EXPECT_EQ(Converted(*alone, 25), U"");
    EXPECT_EQ(StyleName(*alone), "old");
}

TEST_F(Numbering, ComposersAreAnnouncedUnderTheirKeys)
{
    // A composer gives a string key as its name, made of the plug-in's number and the key's own
    // name. NameOf is what turns it into the text that users see, starting with "Akshiv ".
    const std::tuple<ClassID, std::string, int> composers[] = {
        {ClassID{0x155b01}, "0x155b00kAKVParagraphComposerNameStringKey", 1},
        {ClassID{0x155b02}, "0x155b00kAKVSingleLineComposerNameStringKey", 0},
    };
    for (const auto& [id, key, flag] : composers) {
        const Boss& boss = Provider(kParagraphComposerService, id);
        IK2ServiceProvider& provider = *boss.Find<IK2ServiceProvider>();
        PMString name;
        provider.GetName(&name);
        EXPECT_EQ(name.Utf8(), key);
        EXPECT_THAT(Services().NameOf(boss), testing::StartsWith("Akshiv "));
        EXPECT_THAT(AnswersOf(provider), ElementsAre(0x201, flag, 0, 0, 2));
        EXPECT_THAT(ServicesOf(provider), ElementsAre(7, 0x201));
    }
}

}  // namespace
