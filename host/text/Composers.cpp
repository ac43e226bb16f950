/*
 * Shapes paragraphs with Pango and measures the lines it breaks them into. A composer works in two
 * steps on one request: the first builds a layout from the pieces and leaves it in the request,
 * and the second reads that layout line by line, so it fails when the first has not run. Both host
 * composers are this one class and differ only in the name their provider gives. Text passes
 * through Presentable before Pango sees it, which keeps the number of characters, so the line
 * starts counted in the layout also hold for the request's pieces.
 */
#include "host/text/Composers.h"

#include "host/Host.h"
#include "host/core/Limits.h"
#include "host/text/Shaping.h"

#include <algorithm>
#include <span>

namespace minihost {
namespace {

/// Fontconfig finds the other scripts' fonts from here.
constexpr const char* kFontFamily = "Noto Sans";

// Pango counts 1024 units to one unit of length. The lower bound matters for a width, as Pango
// takes a negative one to mean no wrapping: -3 and 0 both become 1, thus 1024 units.
int ToUnits(PMReal length, PMReal limit)
{
    return pango_units_from_double(std::clamp(length, PMReal{1}, limit));
}

using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;

/// Pango reads a whole description from a name, with any number for any field. So it gets the words one by
/// one, and only what they say of weight, slant and width is kept.
FontDescription DescribeStyle(const std::string& name)
{
    // All three are set, so that a piece of text does not take one from its paragraph's font.
    FontDescription description(pango_font_description_from_string("Normal"));
    // A hyphen belongs to its word, so "Semi-Bold" is read whole. Digits, spaces and commas only
    // separate, so "Bold 700" gives the one word "Bold".
    const auto isOfWord = [](char character) { return g_ascii_isalpha(character) || character == '-'; };
    for (auto start = std::ranges::find_if(name, isOfWord); start != name.end();) {
        const auto end = std::find_if_not(start, name.end(), isOfWord);
        const FontDescription word(pango_font_description_from_string(std::string(start, end).c_str()));
        // A word that says nothing of a field reads as normal there and is passed over, or it
        // would undo an earlier one. In "Bold Italic" the second word has normal weight, and the
        // bold of the first stays. Of two words for the same field, the later wins.
        if (const auto weight = pango_font_description_get_weight(word.get()); weight != PANGO_WEIGHT_NORMAL)
            pango_font_description_set_weight(description.get(), weight);
        if (const auto slant = pango_font_description_get_style(word.get()); slant != PANGO_STYLE_NORMAL)
            pango_font_description_set_style(description.get(), slant);
        if (const auto width = pango_font_description_get_stretch(word.get()); width != PANGO_STRETCH_NORMAL)
            pango_font_description_set_stretch(description.get(), width);
        start = std::find_if(end, name.end(), isOfWord);
    }
    return description;
}

FontDescription Describe(const Font& font)
{
    FontDescription description = DescribeStyle(font.style);
    pango_font_description_set_family(description.get(), kFontFamily);
    // An absolute size is not scaled by the font map's resolution. A plain size would be: at 96
    // dpi, 12 points would come out as 16 units.
    pango_font_description_set_absolute_size(description.get(), ToUnits(font.size, kLargestFontSize));
    return description;
}

/// A layout without hinting, so that it holds at every scale.
Owned<PangoLayout, g_object_unref> NewLayout()
{
    // The font map belongs to Pango and is not released here. The context may go at the end of the
    // function, since the layout holds a reference to it.
    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    // Pango rounds glyph positions to whole units by itself, even with hinting off. Rounded
    // advances would add up to a different line length at another scale.
    pango_context_set_round_glyph_positions(context.get(), false);
    return Owned<PangoLayout, g_object_unref>(pango_layout_new(context.get()));
}

// Joins the pieces into one text and gives each its font over the bytes it covers. Pango's indices
// count bytes and leave out the end: the pieces "é" and "ab" cover 0 to 2 and 2 to 4.
void SetText(PangoLayout* layout, const std::vector<CompositionRequest::Piece>& pieces)
{
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    std::string text;
    for (const auto& piece : pieces) {
        // The attribute copies the description, so the temporary one may go at the end of this
        // line.
        PangoAttribute* const font = pango_attr_font_desc_new(Describe(piece.font).get());
        font->start_index = static_cast<guint>(text.size());
        // The indices are taken around the presentable text, not the piece's own, because a
        // replacement can change the byte count: U+1FFFE takes four bytes and the U+FFFD put in
        // its place three.
        text += Presentable(piece.text);
        font->end_index = static_cast<guint>(text.size());
        // The list takes ownership of the attribute, which must not be freed here.
        pango_attr_list_insert(attributes.get(), font);
    }
    pango_layout_set_text(layout, text.c_str(), -1);
    pango_layout_set_attributes(layout, attributes.get());
}

// A negative indent is Pango's way to move the lines after the first. With the tab stop at the
// same distance, an indent of 18 puts the text after a list number's tab at 18, and the following
// lines start there too.
void SetHangingIndent(PangoLayout* layout, PMReal indent)
{
    const Owned<PangoTabArray, pango_tab_array_free> tabs(pango_tab_array_new(1, false));
    pango_tab_array_set_tab(tabs.get(), 0, PANGO_TAB_LEFT, ToUnits(indent, kLongestLine));
    pango_layout_set_tabs(layout, tabs.get());
    pango_layout_set_indent(layout, -ToUnits(indent, kLongestLine));
}

std::vector<std::vector<PMReal>> GlyphAdvances(const PangoLayoutLine& line)
{
    std::vector<std::vector<PMReal>> runs;
    for (const GSList* link = line.runs; link; link = link->next) {
        const PangoGlyphString& glyphs = *static_cast<const PangoGlyphItem*>(link->data)->glyphs;
        std::vector<PMReal>& advances = runs.emplace_back();
        for (const PangoGlyphInfo& glyph : std::span(glyphs.glyphs, glyphs.num_glyphs))
            advances.push_back(pango_units_to_double(glyph.geometry.width));
    }
    // Pango gives a line without text no runs at all.
    if (runs.empty())
        runs.emplace_back();
    return runs;
}

class Composer : public Facet<IParagraphComposer> {
public:
    using Facet::Facet;

    Bool16 ForwardFirstRequest(CompositionRequest* request) override
    {
        if (!request)
            return false;
        auto layout = NewLayout();
        // Pango lays the text out when it is first asked for a line, so these settings can be made
        // before the text is there.
        pango_layout_set_font_description(layout.get(), Describe(request->baseFont).get());
        pango_layout_set_width(layout.get(), ToUnits(request->width, kLongestLine));
        // A word wider than the whole line is broken inside the word instead of running past the
        // width.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        if (request->hangingIndent > 0)
            SetHangingIndent(layout.get(), request->hangingIndent);
        SetText(layout.get(), request->pieces);

        // From here on the layout is only read. The lines made from it point into it, and a change
        // to its text or width would make Pango lay it out anew.
        request->shaped = std::make_shared<ShapedParagraph>(ShapedParagraph{std::move(layout)});
        request->shapedBy = GetBoss().GetClass();
        return true;
    }

    // Clears the lines before filling them, so a repeated call on the same request does not double
    // them.
    Bool16 ForwardSecondRequest(CompositionRequest* request) override
    {
        if (!request || !request->shaped)
            return false;
        PangoLayout* const layout = request->shaped->layout.get();
        const char* const text = pango_layout_get_text(layout);
        const Owned<PangoLayoutIter, pango_layout_iter_free> position(pango_layout_get_iter(layout));

        request->lines.clear();
        request->isRightToLeft =
            pango_layout_get_line_readonly(layout, 0)->resolved_dir == PANGO_DIRECTION_RTL;
        // Pango gives a line's start in bytes, but the request wants characters. The pointer only
        // moves forward, so the paragraph is walked once for all its lines. If "éé ab" breaks
        // after the space, the second line starts at byte 5 and character 3.
        const char* counted = text;
        int32_t start = 0;
        do {
            PangoLayoutLine* const line = pango_layout_iter_get_line_readonly(position.get());
            for (; counted < text + line->start_index; counted = g_utf8_next_char(counted))
                ++start;
            PangoRectangle box{};
            pango_layout_iter_get_line_extents(position.get(), nullptr, &box);
            // Both values are measured from the layout's top, so their difference is measured from
            // the line's own: a baseline at 32 in a box that starts at 20 gives 12.
            const int ascent = pango_layout_iter_get_baseline(position.get()) - box.y;
            request->lines.push_back({
                .text = std::string(text + line->start_index, line->length),
                .start = start,
                .origin = {pango_units_to_double(box.x), pango_units_to_double(ascent)},
                .height = pango_units_to_double(box.height),
                .runs = GlyphAdvances(*line),
                .shaped = std::make_shared<ShapedLine>(ShapedLine{request->shaped, line}),
            });
        } while (pango_layout_iter_next_line(position.get()));
        return true;
    }
};

class ComposerProvider : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    ServiceID GetServiceID() override { return kParagraphComposerService; }

    void GetName(PMString* name) override
    {
        // One provider class serves both bosses, so the name depends on the boss it sits on.
        const bool isParagraph = Boss::Of(this)->GetClass() == kHostParagraphComposerBoss;
        *name = PMString(WideString(isParagraph ? "Host Paragraph Composer" : "Host Single-line Composer"));
    }
};

}  // namespace

std::string Presentable(std::string_view text)
{
    std::u32string characters = WideString(text).Utf32();
    // Besides U+FDD0 to U+FDEF, the last two code points of each plane are noncharacters. The mask
    // drops the plane and the lowest bit: U+1FFFF gives 0xfffe and is replaced, while U+FFFD gives
    // 0xfffc and stays.
    for (char32_t& character : characters) {
        if (character == 0)
            character = U' ';
        else if ((character >= 0xfdd0 && character <= 0xfdef) || (character & 0xfffe) == 0xfffe)
            character = U'\ufffd';
    }
    return WideString(characters).Utf8();
}

void InstallComposers(Host& host)
{
    for (const ClassID boss : {kHostParagraphComposerBoss, kHostSingleLineComposerBoss})
        host.objects.catalogue.Bind(boss, Facets<ComposerProvider, Composer>());
}

}  // namespace minihost
