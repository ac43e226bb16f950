#include "support/TestHost.h"
#include "utilvane/I_KYT_StringUtils.h"

#include <random>

namespace {

constexpr size_t npos = std::string::npos;

/// The restart rule, word for word; none when it has not ended after many steps.
std::optional<std::string> ReplaceLiterally(std::string text, const std::string& search,
                                            const std::string& replacement)
{
    for (int step = 0; step < 300; ++step) {
        const size_t hit = text.find(search);
        if (hit == npos)
            return text;
        text.replace(hit, search.size(), replacement);
    }
    return std::nullopt;
}

std::string StripLiterally(std::string text)
{
    for (size_t open = text.find('<'); text.find('>', open) != npos; open = text.find('<'))
        text.replace(open, text.find('>', open) - open + 1, " ");
    for (const auto& [entity, meaning] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&nbsp;", " "}})
        text = ReplaceLiterally(text, entity, meaning).value();
    return text;
}

struct StringUtils : testing::Test, TestHost {
    StringUtils() : TestHost({"utilvane"}) {}

    std::string RandomOf(const std::vector<std::string>& pieces, size_t fewest, size_t most)
    {
        std::string text;
        for (size_t count = fewest + random() % (most - fewest + 1); count > 0; --count)
            text += pieces[random() % pieces.size()];
        return text;
    }

    InterfacePtr<I_KYT_StringUtils> strings = QueryUtility<I_KYT_StringUtils>();
    std::mt19937 random{1};
};

TEST_F(StringUtils, ReplaceAllRestartsAndAlwaysEnds)
{
    const std::array<std::string, 4> cases[] = {
        {"", "a", "b", ""},
        {"aab", "ab", "b", "b"},
        {"abc", "", "x", "abc"},
        {"aba", "a", "aa", "aabaa"},
        {"aabb", "ab", "bbaa", "abbaab"},  // The rule would run for ever.
        {"aabb" + std::string(70'000, '.'), "ab", "bbaa", "abbaab" + std::string(70'000, '.')},
        {std::string(12, 'a') + 'b', "ab", "bba", std::string(4096, 'b') + std::string(12, 'a')},
        {std::string("a\0b", 3), std::string(1, '\0'), "", "ab"},
    };
    for (const auto& [text, search, replacement, expected] : cases)
        EXPECT_EQ(strings->ReplaceAll(text, search, replacement), expected);
}

TEST_F(StringUtils, ReplaceAllAgreesWithTheLiteralRule)
{
    int longerOnes = 0;
    for (int i = 0; i < 10'000; ++i) {
        const std::string text = RandomOf({"a", "b"}, 0, 14);
        const std::string search = RandomOf({"a", "b"}, 1, 4), replacement = RandomOf({"a", "b"}, 0, 5);
        if (const auto expected = ReplaceLiterally(text, search, replacement)) {
            ASSERT_EQ(strings->ReplaceAll(text, search, replacement), *expected)
                << search << " by " << replacement << " in " << text;
            longerOnes += replacement.size() > search.size() && *expected != text;
        }
    }
    EXPECT_GT(longerOnes, 500);
}

TEST_F(StringUtils, TagsGoBeforeTheEntitiesAreDecodedInTheirOrder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"<p>x</p>", " x "},
        {"a<b", "a<b"},
        {"x<y<i>z</i>", "x z "},
        {"1>0<br><br>", "1>0  "},
        {"&lt;b&gt;", "<b>"},
        {"&amp;lt;", "&lt;"},
        {"&amp;nbsp;", " "},
        {"&amp;amp;", "&"},
        {"&quot;", "&quot;"},
    };
    for (const auto& [html, expected] : cases)
        EXPECT_EQ(strings->StripTagsAndDecodeEntities(html), expected);

    for (int i = 0; i < 5'000; ++i) {
        const std::string html = RandomOf({"<", ">", "&", "&", "lt;", "gt;", "amp;", "nbsp;", "x"}, 0, 16);
        ASSERT_EQ(strings->StripTagsAndDecodeEntities(html), StripLiterally(html)) << html;
    }
}

// A quadratic form would take hours over these.
TEST_F(StringUtils, LargeTextsTakeLinearTime)
{
    constexpr size_t kCount = 2'000'000;
    EXPECT_EQ(strings->ReplaceAll(std::string(kCount, 'a') + 'b', "ab", "b"), "b");
    std::string html;
    for (size_t i = 0; i < kCount / 4; ++i)
        html += "<b>&amp;";
    EXPECT_EQ(strings->StripTagsAndDecodeEntities(html).size(), kCount / 2);
}

}  // namespace
