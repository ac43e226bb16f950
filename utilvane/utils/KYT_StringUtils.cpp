#include "utils/KYT_StringUtils.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace utilvane {
namespace {

constexpr size_t npos = std::string::npos;

/// How much a text may grow under the restart rule: this much, and this many times its own length.
constexpr uint64_t kFreeGrowth = uint64_t{1} << 20;
constexpr uint64_t kGrowthPerByte = 16;

std::string ReplaceInOnePass(std::string_view text, std::string_view search, std::string_view replacement)
{
    std::string result;
    for (size_t hit = text.find(search); hit != npos; hit = text.find(search)) {
        result.append(text.substr(0, hit)).append(replacement);
        text.remove_prefix(hit + search.size());
    }
    return result.append(text);
}

/// Replaces the first occurrence until there is none; false, with `text` spoilt, when that would take more
/// than `mostReplacements`.
///
/// Starting over at the beginning each time would be quadratic, and needless: a new occurrence must reach
/// into the replacement, so it begins less than the search text's length before it. The string is used as
/// [settled | gap | unread], and after each replacement only those few bytes are moved back to the unread.
bool ReplaceWithRestart(std::string& text, std::string_view search, std::string_view replacement,
                        uint64_t mostReplacements)
{
    size_t settled = 0;
    size_t unread = 0;
    const auto move = [&text](size_t to, size_t from, size_t count) {
        std::string::traits_type::move(&text[to], &text[from], count);
    };

    for (size_t hit = text.find(search); hit != npos; hit = text.find(search, unread)) {
        if (mostReplacements-- == 0)
            return false;
        move(settled, unread, hit - unread);
        settled += hit - unread;
        unread = hit + search.size();

        if (unread - settled < replacement.size()) {
            const size_t widening = std::max(text.size(), replacement.size());
            text.insert(settled, widening, '\0');
            unread += widening;
        }
        unread -= replacement.size();
        replacement.copy(&text[unread], replacement.size());

        const size_t reopened = std::min(settled, search.size() - 1);
        settled -= reopened;
        unread -= reopened;
        move(unread, settled, reopened);
    }
    text.erase(settled, unread - settled);
    return true;
}

void ReplaceTagsBySpaces(std::string& text)
{
    size_t kept = 0;
    size_t unread = 0;
    for (;;) {
        const size_t open = text.find('<', unread);
        const size_t close = text.find('>', open);
        if (close == npos)
            break;
        std::string::traits_type::move(&text[kept], &text[unread], open - unread);
        kept += open - unread;
        text[kept++] = ' ';
        unread = close + 1;
    }
    text.erase(kept, unread - kept);
}

}  // namespace

std::string KYT_StringUtils::ReplaceAll(std::string text, std::string search, std::string replacement)
{
    if (search.empty())
        return text;
    if (replacement.find(search) != npos)
        return ReplaceInOnePass(text, search, replacement);

    if (replacement.size() <= search.size()) {
        ReplaceWithRestart(text, search, replacement, UINT64_MAX);  // This always ends.
        return text;
    }
    const uint64_t budget =
        (kFreeGrowth + kGrowthPerByte * text.size()) / (replacement.size() - search.size());
    std::string grown = text;
    if (ReplaceWithRestart(grown, search, replacement, budget))
        return grown;
    return ReplaceInOnePass(text, search, replacement);
}

std::string KYT_StringUtils::StripTagsAndDecodeEntities(std::string text)
{
    ReplaceTagsBySpaces(text);
    text = ReplaceAll(std::move(text), "&lt;", "<");
    text = ReplaceAll(std::move(text), "&gt;", ">");
    text = ReplaceAll(std::move(text), "&amp;", "&");
    return ReplaceAll(std::move(text), "&nbsp;", " ");
}

}  // namespace utilvane
