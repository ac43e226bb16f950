/*
 * Answers the commands about composers and numbering styles by asking the host's service registry
 * for the providers of each service. A style is found by the first word of its registered name,
 * and its converter then turns each parsed number into text. Bad input is reported by throwing.
 */
#include "Numbering.h"

#include "sdk/text/Composition.h"

#include <iostream>

namespace minihost::cli {
namespace {

// "Tamil - 1, 2, 3, 4..." gives "Tamil". A name without a space is returned whole, because find
// then gives npos.
std::string FirstWord(const std::string& name)
{
    return name.substr(0, name.find(' '));
}

// The first provider whose word matches wins. The words passed over are gathered on the way, so a
// failed search can list every choice.
INumberConverter& FindConverter(Host& host, const std::string& style)
{
    std::string known;
    for (const Boss* provider : host.Services().ProvidersOf(kNumberingStyleService)) {
        const std::string word = FirstWord(host.Services().NameOf(*provider));
        if (word == style)
            return *provider->Find<INumberConverter>();
        known += (known.empty() ? "" : ", ") + word;
    }
    throw std::runtime_error("unknown numbering style '" + style + "'; there are " + known);
}

int32_t ParseNumber(const std::string& text)
{
    // The flag, not the number, tells success, since 0 is a valid number too.
    bool isNumber = false;
    const int32_t number = PMString(text).GetAsNumber(&isNumber);
    if (!isNumber)
        throw std::runtime_error("'" + text + "' is not a 32-bit integer");
    return number;
}

std::string Convert(INumberConverter& converter, int32_t number)
{
    PMString text;
    converter.ConvertNumber(number, &text);
    return text.Utf8();
}

void PrintProviders(Host& host, const char* heading, ServiceID service)
{
    std::cout << heading << '\n';
    for (const Boss* provider : host.Services().ProvidersOf(service))
        std::cout << "  " << host.Services().NameOf(*provider) << '\n';
}

}  // namespace

void PrintServices(Host& host)
{
    PrintProviders(host, "Composers:", kParagraphComposerService);
    PrintProviders(host, "Numbering styles:", kNumberingStyleService);
}

void PrintNumbers(Host& host, const std::string& style, const std::vector<std::string>& numbers)
{
    // The style is looked up first, so an unknown one is reported even when no numbers are given.
    INumberConverter& converter = FindConverter(host, style);
    if (numbers.empty())
        throw std::runtime_error("no numbers are given");
    std::string lines;  // Nothing is printed unless every number is good.
    for (const std::string& number : numbers)
        lines += Convert(converter, ParseNumber(number)) + '\n';
    std::cout << lines;
}

}  // namespace minihost::cli
