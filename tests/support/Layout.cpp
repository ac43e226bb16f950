/*
 * Builds test documents and reads them back. The builders make pages, frames, text and groups
 * through Utilvane's own interfaces, in the document that `doc` refers to. The readers look
 * straight into the host's document data, so that a check does not depend on the utilities under
 * test. The last helpers disturb the host's commands, or capture what a failed operation must not
 * change.
 */
#include "support/Layout.h"

#include "host/graphics/Bitmap.h"

namespace {

Fixed16 ToFixed(PMReal length)
{
    return static_cast<Fixed16>(length * kFixed16One);
}

}  // namespace

// The base class loads the plug-ins first, because the member initialisers query their interfaces
// and then create `doc` with them.
Layout::Layout() : TestHost({"akshiv", "utilvane"})
{
    // By now `doc` exists, so the record starts with the test's own commands.
    ran.clear();
}

UIDRef Layout::NewDoc(int32_t pageCount, PMReal width, PMReal height) const
{
    return docUtils->CreateNewDocument(0, width, height, pageCount, /*pagesPerSpread=*/2, nullptr, nullptr,
                                       nullptr, nullptr, false, nullptr, /*noLayoutWindow=*/true);
}

UIDRef Layout::Frame(const PMRect& bounds, int32_t spread) const
{
    return itemUtils->CreateFrameOnSpread(doc, spread, bounds.LeftTop(), ToFixed(bounds.Width()),
                                          ToFixed(bounds.Height()));
}

UIDRef Layout::TextBox(const std::string& text, const PMRect& bounds, int32_t spread) const
{
    const UIDRef frame = itemUtils->CreateTextFrameOnSpread(
        doc, spread, bounds.LeftTop(), ToFixed(bounds.Width()), ToFixed(bounds.Height()));
    EXPECT_EQ(textUtils->SetFrameText(frame, PMString(text)), 0);
    return frame;
}

UIDRef Layout::GroupOf(const UIDRef& first, const UIDRef& second) const
{
    // The call gives only a result code, so the new group is found as the parent of an item that
    // went into it.
    EXPECT_EQ(itemUtils->GroupItems(first, second), 0);
    return first.WithUID(ItemOf(first).parent);
}

PMString Layout::PictureFile(const std::string& file, int width, int height, uint32_t colour) const
{
    // This format takes four bytes for each pixel and has no padding between rows, so one run of
    // `width * height` values fills the picture.
    const Surface pixels(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    std::fill_n(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(pixels.get())), width * height,
                colour);
    const std::string path = folder.Path(file);
    if (file.ends_with(".jpg"))
        folder.Write(file, EncodeJPEG(pixels.get(), /*quality=*/90).value());
    else
        EXPECT_EQ(cairo_surface_write_to_png(pixels.get(), path.c_str()), CAIRO_STATUS_SUCCESS);
    return PMString(path);
}

PMRect Layout::OnPasteboard(const UIDRef& item)
{
    return ToPasteboard(ContentOf(item), item.GetUID()).Apply(BoundsOf(ContentOf(item), item.GetUID()));
}

UIDRef Layout::StoryRef(const UIDRef& frame)
{
    // `std::get` throws when the item is not a text frame.
    return frame.WithUID(std::get<TextFrame>(ItemOf(frame).kind).story);
}

const Story& Layout::StoryOf(const UIDRef& frame)
{
    return ContentOf(frame).stories.at(StoryRef(frame).GetUID());
}

std::string Layout::TextOf(const UIDRef& frame)
{
    const std::u32string& text = StoryOf(frame).text;
    return WideString(text.substr(0, text.size() - 1)).Utf8();
}

std::string Layout::PictureOf(const UIDRef& frame)
{
    const Document& document = ContentOf(frame);
    const auto* const picture = document.As<Picture>(PictureIn(document, frame.GetUID()));
    return picture ? std::filesystem::path(document.links.at(picture->link).path).filename() : "";
}

void Layout::Reopen()
{
    // A copy, since the document is closed before the comparison.
    const Document before = Content();
    const IDFile file = File("reopened.json");
    ASSERT_EQ(docUtils->SaveDocumentAs(doc, &file, 0), 0);
    ASSERT_EQ(docUtils->CloseDocument(doc, false), 0);
    // `Content()` goes through `doc`, so the check below reads what came from the file.
    doc = docUtils->OpenDocument(file, 0);
    EXPECT_TRUE(Content() == before);
}

void Layout::RaiseErrorInNextCommand()
{
    // Returning true lets the command go ahead with the error pending. The watcher stays in place,
    // so later commands raise the error again.
    monitor.watcher = [this](const Request& request) {
        if (request.kind == Request::Kind::kProcessCommand)
            commands.globalError = kPendingError;
        return true;
    };
}

void Layout::Replace(ClassID command, CommandRow::Action action)
{
    // The class must be in the catalogue, as an empty node has no `mapped()`. Taking it out lets
    // the same ID be defined again, with its remaining bindings.
    Bindings data = objects.catalogue.classes.extract(command).mapped();
    data.erase(data.begin());  // The command itself, which every definition adds.
    commands.Define({{command, data, action}});
}

std::pair<Document, int32_t> Layout::State() const
{
    Document content = Content();
    // A failed operation may use up UIDs, and that alone is not to count as a change.
    content.lastUID = {};
    return {content, OpenCount()};
}

void PrintTo(const PMRect& rect, std::ostream* out)
{
    *out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}

void PrintTo(const UIDRef& ref, std::ostream* out)
{
    *out << ref.GetDataBase() << ':' << ref.GetUID().Number();
}
