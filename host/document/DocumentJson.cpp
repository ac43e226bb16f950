/*
 * Turns a document into JSON text and back. The serializers at the top teach the library about
 * 32-bit integers, IDs, optional numbers, UTF-32 text and UID tables, and the macros list the
 * fields of the plain structs. ToJson adds a format mark, which FromJson checks before reading
 * anything else. Reading fails by exception at any depth, and FromJson turns that into an empty
 * result. What it does return has passed IsConsistent.
 */
#include "host/document/DocumentJson.h"

#include "host/document/Consistency.h"
#include "sdk/core/WideString.h"

#include <nlohmann/json.hpp>

#include <map>

using nlohmann::json;

namespace {

// Compared whole on reading, so changing it shuts out files already written.
constexpr const char* kFormat = "minihost document 1";

/// In the order of `Item::Kind`.
constexpr std::string_view kKindNames[] = {"column",    "columnSet", "group",       "page",     "picture",
                                           "rectangle", "spread",    "spreadLayer", "textFrame"};

/// Left to itself, the library would cast any number to the type.
template <class Integer>
Integer ReadInteger(const json& in)
{
    // Unsigned values are tested first, because one above the signed 64-bit range would turn
    // negative if read as int64_t. So 4294967295 is accepted for uint32_t but not int32_t, -1 the
    // other way round, and 3.0 for neither, as it is not stored as an integer.
    const bool fits = in.is_number_unsigned()
                          ? std::in_range<Integer>(in.get<uint64_t>())
                          : in.is_number_integer() && std::in_range<Integer>(in.get<int64_t>());
    if (!fits)
        throw std::runtime_error("not a 32-bit integer");
    return static_cast<Integer>(in.get<int64_t>());
}

}  // namespace

template <>
struct nlohmann::adl_serializer<int32_t> {
    // Widened to the library's own integer type; assigning an int32_t would come straight back to
    // this function.
    static void to_json(json& out, int32_t number) { out = int64_t{number}; }
    static void from_json(const json& in, int32_t& number) { number = ReadInteger<int32_t>(in); }
};

template <class Kind>
struct nlohmann::adl_serializer<IDType<Kind>> {
    static void to_json(json& out, IDType<Kind> id) { out = id.Number(); }
    static void from_json(const json& in, IDType<Kind>& id) { id = IDType<Kind>(ReadInteger<uint32_t>(in)); }
};

template <>
struct nlohmann::adl_serializer<std::optional<PMReal>> {
    static void to_json(json& out, const std::optional<PMReal>& value)
    {
        // A default-made json is null, which stands for no value. The key is still written, and
        // must be there on reading.
        out = value ? json(*value) : json();
    }
    static void from_json(const json& in, std::optional<PMReal>& value)
    {
        value = in.is_null() ? std::nullopt : std::optional(in.get<PMReal>());
    }
};

// Stored as UTF-8, while the runs of a story count UTF-32 characters: "é" is two bytes in the file
// but one position in a strand.
template <>
struct nlohmann::adl_serializer<std::u32string> {
    static void to_json(json& out, const std::u32string& text) { out = WideString(text).Utf8(); }
    static void from_json(const json& in, std::u32string& text)
    {
        text = WideString(in.get<std::string>()).Utf32();
    }
};

/// A list of objects in the order of their UIDs, so that equal documents give equal files.
template <class Object>
struct nlohmann::adl_serializer<minihost::ByUID<Object>> {
    static void to_json(json& out, const minihost::ByUID<Object>& objects)
    {
        out = json::array();
        // The copy into a std::map does the sorting, as the table itself has no fixed order. The
        // UID is added to the object's own fields, so no stored type may have a field called
        // "uid".
        for (const auto& [uid, object] : std::map(objects.begin(), objects.end()))
            out.emplace_back(object)["uid"] = uid;
    }

    static void from_json(const json& in, minihost::ByUID<Object>& objects)
    {
        for (const json& entry : in.get_ref<const json::array_t&>()) {
            // Catches a repeat within one table; a UID shared between tables is left to
            // IsConsistent.
            if (!objects.emplace(entry.at("uid").get<UID>(), entry.get<Object>()).second)
                throw std::runtime_error("a UID names two objects");
        }
    }
};

// These macros write the named fields and, on reading, throw if one is absent and ignore unknown
// keys. A field added to a struct but not to its list is silently lost on saving. They must stand
// in the namespace of their type for the library to find them, hence this one outside `minihost`.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PMRect, left, top, right, bottom)

namespace minihost {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Transform, xx, yx, xy, yy, dx, dy)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Margins, left, top, right, bottom)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Columns, count, gutter)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Spread, flag)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Page, margins, columns)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SpreadLayer, layer)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rectangle, isGraphicFrame)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Picture, link)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TextFrame, story, gutter)

/// A kind's own fields, with its name as "is".
void to_json(json& out, const Item::Kind& kind)
{
    // A kind without fields writes nothing and leaves `out` null, which the assignment of "is"
    // below turns into an object. That assignment has to come last, since `out = fields` replaces
    // everything.
    std::visit(
        [&]<class Kind>(const Kind& fields) {
            if constexpr (!std::is_empty_v<Kind>)
                out = fields;
        },
        kind);
    out["is"] = kKindNames[kind.index()];
}

// Tries the names in turn, one instantiation for each index, because the alternative to build must
// be known at compile time. "group" fails against "column" and "columnSet" and matches at index 2,
// where an empty Group is all there is to make; "rectangle" matches at 5 and then reads its field.
// Past the last name it throws.
template <size_t kIndex = 0>
void from_json(const json& in, Item::Kind& kind)
{
    // Compares the counts only; the order of the names has to be kept in step by hand.
    static_assert(std::size(kKindNames) == std::variant_size_v<Item::Kind>);
    if constexpr (kIndex == std::size(kKindNames))
        throw std::runtime_error("unknown kind of item");
    else if (in.at("is").get<std::string>() != kKindNames[kIndex])
        from_json<kIndex + 1>(in, kind);
    else if constexpr (std::is_empty_v<std::variant_alternative_t<kIndex, Item::Kind>>)
        kind.emplace<kIndex>();
    else
        in.get_to(kind.emplace<kIndex>());
}

// With this macro, a string that matches none of the pairs reads as the first, paragraph.
NLOHMANN_JSON_SERIALIZE_ENUM(Style::Kind, {{Style::Kind::kParagraph, "paragraph"},
                                           {Style::Kind::kCharacter, "character"},
                                           {Style::Kind::kObject, "object"}})

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Item, kind, bounds, transform, objectStyle, transparency, parent, children)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Style, kind, name, fontSize, fontStyle, composer, numbering, firstNumber)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CharacterFormat, style, fontStyle, flag)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Strand<UID>::Run, end, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Strand<UID>, runs)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Strand<CharacterFormat>::Run, end, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Strand<CharacterFormat>, runs)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Story, frame, text, paragraphStyles, formats)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Link, path)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Preferences, pageRect, page, pagesPerSpread, textFrameColumns, fontSize,
                                   paragraphStyle, characterStyle, objectStyle)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Document, name, preferences, layers, currentLayer, spreads, items, stories,
                                   styles, links, lastUID)

std::optional<std::string> ToJson(const Document& document)
{
    try {
        json out = document;
        out["format"] = kFormat;
        // Throws if a string, such as a name or a path, is not valid UTF-8; the caller then gets
        // no text.
        return out.dump(/*indent=*/1);
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

std::optional<Document> FromJson(std::string_view text)
{
    try {
        const json in = json::parse(text);
        if (in.at("format") != kFormat)
            return std::nullopt;
        auto document = in.get<Document>();
        // Bounds are kept the right way round in memory, so those from the file are put through
        // BoxOf before the check.
        for (auto& [uid, item] : document.items)
            item.bounds = BoxOf(item.bounds);
        return IsConsistent(document) ? std::optional(std::move(document)) : std::nullopt;
    } catch (const std::exception&) {
        // Wider than the catch in ToJson, because the readers above throw std::runtime_error as
        // well as the library's own exceptions.
        return std::nullopt;
    }
}

}  // namespace minihost
