/*
 * Reads picture and text files into a document as new items, and places pictures in frames. A
 * picture arrives either in two steps, imported loose and then placed, or in one step from a link
 * that `MakeSource` has added. Each command does its checks and its file reading before it calls
 * `Edit`, so a refused command leaves the document as it was.
 */
#include "host/layout/Import.h"

#include "host/Host.h"
#include "host/core/Files.h"
#include "host/document/Database.h"
#include "host/document/ItemTree.h"
#include "host/document/StoryEditing.h"
#include "host/graphics/Bitmap.h"

#include <glib.h>

namespace minihost {
namespace {

class ImportTarget : public StoredFacet<IImportTarget> {
public:
    using StoredFacet::StoredFacet;

    // `ImportData::SetSource` turns such a number back into a UID.
    uint32_t GetTargetID() const override { return Self().Number(); }
};

/// A source is a link that no picture shows yet.
class ImportSourceUtility : public Facet<IImportSourceUtility> {
public:
    using Facet::Facet;

    void MakeSource(IDataBase* given, const URI& uri, int32_t, const PMString&, UID& source) override
    {
        Database* const database = Database::Of(given);
        const std::filesystem::path path = PathOf(uri);
        // The monitor is asked last, so it sees only requests that could be carried out. On a
        // refusal `source` keeps the value that the caller gave it.
        if (database && database->Content().HasRoomFor(1) && !path.empty()
            && GetHost().monitor.Admit(Request::Kind::kCreateObject, kLinkBoss))
            source = database->Edit().Add(&Document::links, Link{path});
    }
};

/// A picture has a page unit for each pixel.
UID AddPicture(Document& document, UID link, const Surface& pixels)
{
    PMRect bounds;
    bounds.SetWidth(cairo_image_surface_get_width(pixels.get()));
    bounds.SetHeight(cairo_image_surface_get_height(pixels.get()));
    // With kInvalidUID as its parent the picture is loose: it belongs to the document but to no
    // frame, which is the state that `PlacePicture` asks for.
    return AddItem(document, kInvalidUID, {Picture{link}, bounds});
}

/// The picture goes to the frame's left-top corner.
void Place(Document& document, UID picture, UID frame)
{
    const PMRect& bounds = document.ItemAt(frame).bounds;
    // The offset goes into the transform and the picture's bounds stay. A frame with left 50 and
    // top 80 gives dx 50 and dy 80. Nothing is scaled, so a picture larger than its frame reaches
    // beyond it.
    document.items.at(picture).transform = {.dx = bounds.left, .dy = bounds.top};
    Reparent(document, picture, frame);
}

ResultCode ImportPicture(Command& command)
{
    const auto& data = command.Data<ImportData>();
    Database* const database = Database::Of(data.database);
    constexpr int64_t kPictureAndLink = 2;
    if (!database || !database->Content().HasRoomFor(kPictureAndLink))
        return kBadInput;
    const Link link{PathOf(data.uri)};
    const Surface pixels = ReadPicture(link.path);
    if (!pixels)
        return kFileError;

    Document& document = database->Edit();
    // The link is added first, because the picture stores its UID. The caller finds the loose
    // picture in the command's items.
    command.SetItems(UIDList({database, AddPicture(document, document.Add(&Document::links, link), pixels)}));
    return kSuccess;
}

/// The frame must be empty, and the picture not yet placed.
ResultCode PlacePicture(Command& command)
{
    const UIDRef picture = command.OnlyItem();
    const UIDRef frame = command.Data<PlacementData>().parent;
    // Comparing the databases makes sure that picture and frame are in the same document, as a UID
    // means nothing in another one.
    Database* const database = Database::Of(picture, kPictureBoss);
    if (!database || database != Database::Of(frame, kRectangleBoss)
        || database->Content().ItemAt(picture.GetUID()).parent != kInvalidUID
        || PictureIn(database->Content(), frame.GetUID()) != kInvalidUID)
        return kBadInput;

    Place(database->Edit(), picture.GetUID(), frame.GetUID());
    return kSuccess;
}

/// The new picture takes the place of one that the frame has.
ResultCode ImportAndPlace(Command& command)
{
    const auto& data = command.Data<ImportData>();
    // The source is the UID of a link that exists already, so the path comes from its record and
    // room for one object, the picture, is enough.
    Database* const database = Database::Of({data.database, data.source}, kLinkBoss);
    if (!database || !database->Content().As<Rectangle>(data.target) || !database->Content().HasRoomFor(1))
        return kBadInput;
    const Surface pixels = ReadPicture(database->Content().links.at(data.source).path);
    if (!pixels)
        return kFileError;

    Document& document = database->Edit();
    const UID picture = AddPicture(document, data.source, pixels);
    // The old picture has to go before the new one is placed. For an empty frame `RemoveItem` gets
    // the kInvalidUID that `PictureIn` gives, and has to accept it.
    RemoveItem(document, PictureIn(document, data.target));
    Place(document, picture, data.target);
    return kSuccess;
}

/// A UTF-8 file without its byte order mark, and with a line feed for every line end.
std::optional<std::u32string> ReadText(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = ReadFile(path, kLargestTextFile);
    // A zero byte counts as invalid too, so `previous == 0` below can only mean the start of the
    // text.
    if (!bytes || !g_utf8_validate_len(bytes->data(), bytes->size(), nullptr))
        return std::nullopt;

    std::u32string text;
    char32_t previous = 0;
    for (const char32_t character : WideString(*bytes).Utf32()) {
        const bool isMark = previous == 0 && character == U'\ufeff';
        // A carriage return becomes a line feed, and a line feed right after one is dropped. So CR
        // LF LF gives two line feeds, and a lone CR gives one.
        if (!isMark && !(previous == U'\r' && character == U'\n'))
            text += character == U'\r' ? U'\n' : character;
        // Set for dropped characters too: in CR LF LF the second line feed then follows a line
        // feed and is kept. In the same way only the first of two marks is dropped.
        previous = character;
    }
    return text;
}

/// The new frame goes beside the one that the placement data names.
ResultCode ImportText(Command& command)
{
    const auto& data = command.Data<ImportData>();
    const auto& placement = command.Data<PlacementData>();
    Database* const database = Database::Of(data.database);
    // The file data and the placement data are set separately, so they could name different
    // documents.
    if (!database || database != placement.parent.GetDataBase())
        return kBadInput;
    // The item in `placement.parent` is the neighbour here, and its own parent receives the frame.
    const UID parent = database->Content().ItemAt(placement.parent.GetUID()).parent;
    const std::optional<PMRect> bounds = BoundsBetween(database->Content(), parent, placement.corners);
    if (!bounds || !database->Content().HasRoomFor(CountTextFrameObjects({})))
        return kBadInput;
    const std::optional<std::u32string> text = ReadText(PathOf(data.uri));
    // The length is taken after the line ends are joined, so a CR LF pair counts once.
    if (!text || std::ssize(*text) > kLongestStory)
        return kFileError;

    Document& document = database->Edit();
    // These are the same default columns that `CountTextFrameObjects` was asked about, so the room
    // that was checked is the room that is used.
    const UID frame = AddTextFrame(document, parent, *bounds, {});
    // The range from 0 to 0 is empty, so the text is inserted into the new story.
    ReplaceText(document.stories.at(document.As<TextFrame>(frame)->story), 0, 0, *text);
    command.SetItems(UIDList({database, frame}));
    return kSuccess;
}

}  // namespace

void InstallImport(Host& host)
{
    host.objects.catalogue.Bind(kRectangleBoss, Facets<ImportTarget>());
    host.objects.catalogue.Bind(kHostUtilitiesBoss, Facets<ImportSourceUtility>());
    // The facets in a row must cover each type that its function reads with `Command::Data`.
    host.commands.Define({
        {kImportPictureCmdBoss, Facets<ImportData>(), ImportPicture},
        {kPlaceItemsCmdBoss, Facets<PlacementData>(), PlacePicture},
        {kImportAndPlaceCmdBoss, Facets<ImportData>(), ImportAndPlace},
        {kImportTextCmdBoss, Facets<ImportData, PlacementData>(), ImportText},
    });
}

}  // namespace minihost
