#pragma once

#include "host/document/Database.h"
#include "host/document/ItemTree.h"
#include "host/document/OpenDocuments.h"
#include "host/document/Pagination.h"
#include "support/FailureSweep.h"
#include "utilvane/Utilvane.h"

constexpr Fixed16 Units(int32_t count)
{
    return count * kFixed16One;
}

inline constexpr ResultCode kPendingError = 77;

/// A host with Utilvane and Akshiv loaded, and one document in front: three pages of 600 × 800, two to a
/// spread.
struct Layout : TestHost {
    Layout();

    TempFolder folder;

    InterfacePtr<I_KYT_CopyUtils> copyUtils = QueryUtility<I_KYT_CopyUtils>();
    InterfacePtr<I_KYT_DocUtils> docUtils = QueryUtility<I_KYT_DocUtils>();
    InterfacePtr<I_KYT_PageItemUtils> itemUtils = QueryUtility<I_KYT_PageItemUtils>();
    InterfacePtr<I_KYT_PageUtils> pageUtils = QueryUtility<I_KYT_PageUtils>();
    InterfacePtr<I_KYT_PictureUtils> pictureUtils = QueryUtility<I_KYT_PictureUtils>();
    InterfacePtr<I_KYT_SpreadUtils> spreadUtils = QueryUtility<I_KYT_SpreadUtils>();
    InterfacePtr<I_KYT_StyleUtils> styleUtils = QueryUtility<I_KYT_StyleUtils>();
    InterfacePtr<I_KYT_TextUtils> textUtils = QueryUtility<I_KYT_TextUtils>();

    UIDRef doc = NewDoc(3);

    // Places for an operation's outputs.
    PMString name{"untouched"};
    PMReal real = -1;
    int32_t number = -1;
    UIDRef ref;
    UIDList list;

    UIDRef NewDoc(int32_t pageCount, PMReal width = 600, PMReal height = 800) const;
    UIDRef Frame(const PMRect& bounds = {10, 10, 110, 60}, int32_t spread = 0) const;
    UIDRef TextBox(const std::string& text, const PMRect& bounds = {200, 10, 500, 400},
                   int32_t spread = 0) const;
    UIDRef GroupOf(const UIDRef& first, const UIDRef& second) const;
    UID AddStyle(const Style& style) const { return EnsureStyle(Edit(), style); }

    /// Writes a picture of one colour, 0xRRGGBB, as the JPEG or PNG that `file` ends in.
    PMString PictureFile(const std::string& file, int width = 40, int height = 20,
                         uint32_t colour = 0xff0000) const;
    IDFile File(const std::string& file) const { return IDFile(PMString(folder.Path(file))); }

    const Document& Content() const { return ContentOf(doc); }
    Document& Edit() const { return Database::Of(doc.GetDataBase())->Edit(); }
    Item& EditItem(const UIDRef& item) const { return Edit().items.at(item.GetUID()); }
    UIDRef PageRef(size_t index) const { return doc.WithUID(AllPages(Content()).at(index)); }
    UIDRef SpreadRef(size_t index) const { return doc.WithUID(Content().spreads.at(index)); }
    size_t PageCount() const { return AllPages(Content()).size(); }
    int32_t OpenCount() const { return OpenDocuments::Of(*this).CountEntries(0); }

    static const Item& ItemOf(const UIDRef& item) { return ContentOf(item).ItemAt(item.GetUID()); }
    static bool Exists(const UIDRef& item) { return ContentOf(item).items.contains(item.GetUID()); }
    static PMRect OnPasteboard(const UIDRef& item);
    static UIDRef StoryRef(const UIDRef& frame);
    static const Story& StoryOf(const UIDRef& frame);
    /// Without the final character.
    static std::string TextOf(const UIDRef& frame);
    /// The file name of the frame's picture; empty when it has none.
    static std::string PictureOf(const UIDRef& frame);

    /// The data of the last command that ran.
    template <class Data>
    const Data& Last() const
    {
        return ran.back()->Data<Data>();
    }

    /// Saves, closes and opens the document, and expects the same content. UIDs stay, but `UIDRef`s go stale.
    void Reopen();

    /// Makes the global error pending just as the next command runs.
    void RaiseErrorInNextCommand();

    /// Puts another action in the place of a command's own.
    void Replace(ClassID command, CommandRow::Action action);

    /// What a failed operation must leave alone.
    std::pair<Document, int32_t> State() const;
};

void PrintTo(const PMRect& rect, std::ostream* out);
void PrintTo(const UIDRef& ref, std::ostream* out);
