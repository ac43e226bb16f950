#pragma once

// A document as plain data. The interfaces that plug-ins see are views on it.

#include "host/core/Limits.h"
#include "host/document/Strand.h"
#include "host/document/Transform.h"
#include "sdk/core/UIDRef.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace minihost {

struct Margins {
    PMReal left = 0;
    PMReal top = 0;
    PMReal right = 0;
    PMReal bottom = 0;

    friend bool operator==(const Margins&, const Margins&) = default;
};

struct Columns {
    int32_t count = 1;
    PMReal gutter = 12;

    bool IsValid() const { return count >= 1 && count <= kMostColumns && IsWorkable(gutter) && gutter >= 0; }
    /// The width of one column when together they are `total` wide.
    PMReal WidthIn(PMReal total) const { return (total - gutter * (count - 1)) / count; }

    friend bool operator==(const Columns&, const Columns&) = default;
};

// The kinds of item, and what each holds:
//
//   Spread ─┬─ Page
//           └─ SpreadLayer ─┬─ Rectangle ── Picture
//                           ├─ TextFrame ── ColumnSet ── Column
//                           └─ Group, which holds what a SpreadLayer does

struct Spread {
    bool flag = false;

    friend bool operator==(const Spread&, const Spread&) = default;
};

struct Page {
    Margins margins;
    Columns columns;

    friend bool operator==(const Page&, const Page&) = default;
};

/// A spread has one for each layer of the document, in their order.
struct SpreadLayer {
    UID layer;

    friend bool operator==(const SpreadLayer&, const SpreadLayer&) = default;
};

struct Group {
    friend bool operator==(const Group&, const Group&) = default;
};

struct Rectangle {
    static constexpr PMReal kOutlineWidth = 1;

    bool isGraphicFrame = false;

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

/// Stretched over its item's bounds. Between its import and its placement it has no parent.
struct Picture {
    UID link;

    friend bool operator==(const Picture&, const Picture&) = default;
};

struct TextFrame {
    UID story;
    PMReal gutter = 0;

    friend bool operator==(const TextFrame&, const TextFrame&) = default;
};

struct ColumnSet {
    friend bool operator==(const ColumnSet&, const ColumnSet&) = default;
};

struct Column {
    friend bool operator==(const Column&, const Column&) = default;
};

/// A node in the tree of a spread.
struct Item {
    using Kind =
        std::variant<Column, ColumnSet, Group, Page, Picture, Rectangle, Spread, SpreadLayer, TextFrame>;

    Kind kind;
    /// In inner coordinates, the right way round. A group's and a spread's follow from their children: see
    /// `BoundsOf`.
    PMRect bounds;
    /// From inner to parent coordinates; for a spread, to the pasteboard.
    Transform transform;
    UID objectStyle;
    PMReal transparency = 0;  ///< In percent.
    UID parent;
    std::vector<UID> children;  ///< From back to front.

    template <class... Kinds>
    bool Is() const
    {
        return (std::holds_alternative<Kinds>(kind) || ...);
    }

    /// What a user can select, move and group.
    bool IsPageItem() const { return Is<Rectangle, TextFrame, Group>(); }
    bool IsPageItemOrPicture() const { return IsPageItem() || Is<Picture>(); }
    bool HoldsPageItems() const { return Is<SpreadLayer, Group>(); }

    friend bool operator==(const Item&, const Item&) = default;
};

struct Style {
    enum class Kind { kParagraph, kCharacter, kObject };

    Kind kind = Kind::kParagraph;
    std::string name;
    std::optional<PMReal> fontSize;
    std::string fontStyle;
    /// For a paragraph style: the bosses of its composer and numbering style, if it names any.
    ClassID composer;
    ClassID numbering;
    int32_t firstNumber = 1;

    friend bool operator==(const Style&, const Style&) = default;
};

/// A character style, and the attributes applied over it.
struct CharacterFormat {
    UID style;
    std::string fontStyle;
    bool flag = false;

    friend bool operator==(const CharacterFormat&, const CharacterFormat&) = default;
};

struct Story {
    static constexpr char32_t kFinalCharacter = U'\n';

    UID frame;
    std::u32string text;
    Strand<UID> paragraphStyles;  ///< The same throughout a paragraph.
    Strand<CharacterFormat> formats;

    int32_t Length() const { return static_cast<int32_t>(text.size()); }
    bool Has(int32_t index) const { return index >= 0 && index < Length(); }
    /// Whether the text may grow by that many characters.
    bool HasRoomFor(int64_t count) const { return std::ssize(text) - 1 + count <= kLongestStory; }

    friend bool operator==(const Story&, const Story&) = default;
};

/// The file behind a picture.
struct Link {
    std::string path;

    friend bool operator==(const Link&, const Link&) = default;
};

struct Preferences {
    PMRect pageRect;
    Page page;
    int32_t pagesPerSpread = 1;
    Columns textFrameColumns;
    PMReal fontSize = 12;
    UID paragraphStyle;
    UID characterStyle;
    UID objectStyle;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

struct HashUID {
    size_t operator()(UID uid) const noexcept { return uid.Number(); }
};

template <class Object>
using ByUID = std::unordered_map<UID, Object, HashUID>;

/// Nil when there is no such object.
template <class Objects>
auto* Find(Objects& objects, UID uid)
{
    const auto found = objects.find(uid);
    return found != objects.end() ? &found->second : nullptr;
}

/// A blank object when there is no such one. A view outlives what it shows, and then shows that.
template <class Object>
const Object& FindOrBlank(const ByUID<Object>& objects, UID uid)
{
    static const Object kBlank;
    const Object* const found = Find(objects, uid);
    return found ? *found : kBlank;
}

/// `kInvalidUID` for an index out of range.
inline UID UIDAt(const std::vector<UID>& uids, int32_t index)
{
    return index >= 0 && index < std::ssize(uids) ? uids[index] : kInvalidUID;
}

struct Document {
    static constexpr UID kRoot{1};
    static constexpr UID kWorkspace{2};

    std::string name;
    Preferences preferences;
    std::vector<UID> layers;
    UID currentLayer;
    std::vector<UID> spreads;
    ByUID<Item> items;
    ByUID<Story> stories;
    ByUID<Style> styles;
    ByUID<Link> links;
    UID lastUID = kWorkspace;

    /// Whether that many more objects may be added.
    bool HasRoomFor(int64_t count) const
    {
        const size_t held = layers.size() + items.size() + stories.size() + styles.size() + links.size();
        return static_cast<int64_t>(held) + count <= kMostObjects && lastUID.Number() + count <= kHighestUID;
    }

    UID NewUID() { return lastUID = UID(lastUID.Number() + 1); }

    template <class Object>
    UID Add(ByUID<Object> Document::*objects, Object object)
    {
        return (this->*objects).emplace(NewUID(), std::move(object)).first->first;
    }

    const Item& ItemAt(UID uid) const { return FindOrBlank(items, uid); }

    /// Nil unless `uid` is an item of that kind.
    template <class Kind>
    const Kind* As(UID uid) const
    {
        const Item* const item = Find(items, uid);
        return item ? std::get_if<Kind>(&item->kind) : nullptr;
    }

    bool HasStyle(UID uid, Style::Kind kind) const
    {
        const Style* const style = Find(styles, uid);
        return style && style->kind == kind;
    }

    friend bool operator==(const Document&, const Document&) = default;
};

}  // namespace minihost
