// A plug-in that uses Utilvane: its one action puts a note on the first open document. The README quotes it.

#include "sdk/plugin/PlugInSupport.h"
#include "sdk/ui/Actions.h"
#include "utilvane/Utilvane.h"

namespace {

// Gives up before creating anything when either utility is missing. The position is in plain
// units, while the width and height are fixed-point and so are multiplied by `kFixed16One`.
ResultCode AddNote(const UIDRef& document, const PMString& note)
{
    const auto items = QueryUtility<I_KYT_PageItemUtils>();
    const auto text = QueryUtility<I_KYT_TextUtils>();
    if (!items || !text)
        return kFailure;
    const UIDRef frame = items->CreateTextFrameOnSpread(document, /*spreadIndex=*/0, {36, 36},
                                                        200 * kFixed16One, 50 * kFixed16One);
    return text->SetFrameText(frame, note);
}

class NoteAction : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void HandleAction(IActiveContext* /*context*/, ActionID /*action*/) override
    {
        const auto documents = QueryUtility<I_KYT_DocUtils>();
        UIDRef document;
        // Without the utility or an open document the action does nothing, and `document` is not
        // used.
        if (documents && documents->GetOpenDocument(0, &document))
            AddNote(document, PMString("Proof"));
    }
};

constexpr ImplementationID kNoteActionImpl{0xe8a};
constexpr ClassID kNoteActionBoss{0xe8a};

// The three tables are linked by ID: the record ties `kNoteActionImpl` to the class, the boss
// names that implementation, and the action names the boss. Change an ID in all its places
// together.
const ListedRecord kRecords[] = {RecordFor<NoteAction>(kNoteActionImpl)};
constexpr BossDeclaration kBosses[] = {{kNoteActionBoss, {{IActionComponent::kIID, kNoteActionImpl}}}};
constexpr ActionDeclaration kActions[] = {{ActionID{0xe8a}, kNoteActionBoss, "Edit", "Add Note"}};

}  // namespace

constinit const Declarations kPlugInDeclarations{.name = "Example", .bosses = kBosses, .actions = kActions};
