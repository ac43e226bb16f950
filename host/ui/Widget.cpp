/*
 * Builds trees of widgets from declarations and answers the SDK's widget interfaces for them. The
 * state sits in the Widget facet of each boss; the facets beside it hold none and look it up on
 * their own boss at each call, so what one writes another reads. Writes go through Change, which
 * also counts them. InstallWidgets binds the widget bosses that Widget::Build then creates by
 * class.
 */
#include "host/ui/Widget.h"

#include "host/Host.h"

#include <algorithm>

namespace minihost {
namespace {

template <class Interface>
class WidgetFacet : public Facet<Interface> {
public:
    using Facet<Interface>::Facet;

protected:
    // Dereferences without a test, so a boss bound to one of these facets must carry a Widget too.
    const Widget& Read() const { return *FindOn<Widget>(this); }

    // Counts every call, even when the new value equals the old, so an operation calls it once:
    // hiding a hidden widget still adds one to `changes`.
    Widget& Change()
    {
        Widget& widget = *FindOn<Widget>(this);
        ++widget.changes;
        return widget;
    }
};

class Container : public WidgetFacet<IWidgetContainer> {
public:
    using WidgetFacet::WidgetFacet;

    IPMUnknown* FindDescendant(const WidgetID& id, int32_t depth) const override
    {
        const Widget* const found = Read().FindDescendant(id, depth);
        return found ? Lend<Widget>(&found->GetBoss()) : nullptr;
    }
};

class View : public WidgetFacet<IWidgetView> {
public:
    using WidgetFacet::WidgetFacet;

    void Show(Bool16) override { Change().visible = true; }
    void Hide() override { Change().visible = false; }
    Bool16 IsVisible(Bool16) const override { return Read().visible; }
    void SetEnabled(Bool16 enabled, Bool16) override { Change().enabled = enabled != 0; }
    Bool16 IsEnabled() const override { return Read().enabled; }
};

class Text : public WidgetFacet<IWidgetText> {
public:
    using WidgetFacet::WidgetFacet;

    void SetText(const PMString& text, Bool16, Bool16, Bool16) override { Change().text = text; }
    const PMString& GetText() const override { return Read().text; }
};

class Value : public WidgetFacet<IWidgetValue> {
public:
    using WidgetFacet::WidgetFacet;

    void SetValue(const int32_t& value) override { Change().value = value; }
};

class CheckState : public WidgetFacet<IWidgetCheckState> {
public:
    using WidgetFacet::WidgetFacet;

    void SetState(State state, Bool16, Bool16) override { Change().checkState = state; }
    State GetState() const override { return Read().checkState; }
};

bool HasEntry(const Widget& list, int32_t index)
{
    // The signed size keeps a negative index from being converted to unsigned. Three entries admit
    // 0 to 2; an empty list admits nothing.
    return index >= 0 && index < std::ssize(list.entries);
}

class ListSelection : public WidgetFacet<IListSelection> {
public:
    using WidgetFacet::WidgetFacet;

    /// An index that names no entry selects nothing.
    void Select(int32_t index, Bool16, Bool16) override
    {
        // A refused index still counts as a change: with three entries, 3 stores -1 and drops the
        // earlier selection.
        Change().selected = HasEntry(Read(), index) ? index : Widget::kNothingSelected;
    }

    int32_t GetSelectedIndex() const override { return Read().selected; }
};

class ListStrings : public WidgetFacet<IListStrings> {
public:
    using WidgetFacet::WidgetFacet;

    void Add(const PMString& text, int32_t position, Bool16, Bool16) override
    {
        // Any other position leaves both the entries and the change count alone.
        if (position == kAddPosition)
            Change().entries.push_back(text);
    }

    void Clear(Bool16, Bool16) override
    {
        Widget& list = Change();
        list.entries.clear();
        // GetSelectedIndex returns the stored index unchecked, so it must not outlast the entries.
        list.selected = Widget::kNothingSelected;
    }

    PMString GetStringAt(int32_t index) const override
    {
        return HasEntry(Read(), index) ? Read().entries[index] : PMString();
    }

    int32_t IndexOf(const PMString& text, Bool16) const override
    {
        const auto& entries = Read().entries;
        const auto found = std::ranges::find(entries, text);
        // The first of equal entries wins: among a, b, a, the text a gives 0.
        return found != entries.end() ? static_cast<int32_t>(found - entries.begin()) : -1;
    }
};

}  // namespace

BossPtr Widget::Build(Host& host, const WidgetDeclaration& declaration)
{
    BossPtr boss = host.objects.Create(declaration.boss);
    Widget* const widget = FindOn<Widget>(boss.get());
    // One boss without a Widget fails the whole tree: each level passes nil up to its caller
    // instead of a partial tree.
    if (!widget)
        return {};
    widget->id = declaration.id;
    widget->text = PMString(declaration.text);
    for (const WidgetDeclaration& child : declaration.children) {
        if (!widget->children.emplace_back(Build(host, child)))
            return {};
    }
    return boss;
}

Widget* Widget::FindDescendant(WidgetID wanted, int32_t depth) const
{
    // Depth 1 covers the children alone, 2 the grandchildren too. Testing first also keeps the
    // subtraction below from underflowing.
    if (depth < 1)
        return nullptr;
    for (const BossPtr& boss : children) {
        // Build returns no tree with a child that lacks a Widget, so the result is used untested.
        auto* const child = boss->Find<Widget>();
        // A child is tested before its own subtree, and that subtree before the next sibling; with
        // duplicate IDs, the first in this order is found.
        if (Widget* const found = child->id == wanted ? child : child->FindDescendant(wanted, depth - 1))
            return found;
    }
    return nullptr;
}

void InstallWidgets(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    catalogue.Bind(kPanelWidgetBoss, Facets<Widget, View, Container>());
    catalogue.Bind(kTextWidgetBoss, Facets<Widget, View, Text>());
    catalogue.Bind(kValueWidgetBoss, Facets<Widget, View, Value>());
    catalogue.Bind(kCheckBoxWidgetBoss, Facets<Widget, View, Text, CheckState>());
    catalogue.Bind(kListWidgetBoss, Facets<Widget, View, ListSelection, ListStrings>());
}

}  // namespace minihost
