/*
 * Answers the SDK's calls by passing them to one Host, mostly to its commands, objects, documents
 * and monitor. The link keeps no state beyond the reference to that Host, which must outlive it.
 * Results that come from Detach or Referenced carry a reference that passes to the caller, while
 * Session and Model lend theirs.
 */
#include "host/SdkLink.h"

#include "host/Host.h"
#include "host/core/Streams.h"
#include "host/document/Database.h"
#include "host/document/ItemTree.h"
#include "host/graphics/Snapshot.h"

namespace minihost {
namespace {

class SdkLink final : public RunningHost {
public:
    explicit SdkLink(Host& host) : host_(host) {}

    ISession* Session() override { return Lend<ISession>(&host_.SessionBoss()); }

    IPMUnknown* QueryUtility(PMIID iid) override
    {
        // The monitor is asked first. A refusal and an interface that the utilities boss lacks
        // look the same to the caller: both give nil.
        return host_.monitor.Admit(Request::Kind::kUtility, iid) ? Referenced(&host_.UtilitiesBoss(), iid)
                                                                 : nullptr;
    }

    IObjectModel* Model() override { return &host_.objects; }

    IPMUnknown* CreateObject(ClassID boss, PMIID iid) override
    {
        // Only the temporary pointer holds the new boss here. Referenced takes the caller's
        // reference before that pointer lets go, so the boss lives on. If the class lacks the
        // interface, no reference is taken and the boss is destroyed at the end of this statement.
        return Referenced(host_.objects.CreateOnRequest(boss).get(), iid);
    }

    UIDRef Locate(const IPMUnknown* object) override
    {
        const Boss* const boss = Boss::Of(object);
        return boss ? boss->GetRef() : UIDRef::gNull;
    }

    ICommand* CreateCommand(ClassID command) override { return host_.commands.Create(command); }
    ResultCode ProcessCommand(ICommand* command) override { return host_.commands.Process(command); }
    CommandSequence* BeginSequence() override { return host_.commands.BeginSequence(); }
    void EndSequence(CommandSequence* sequence) override { host_.commands.EndSequence(sequence); }
    ResultCode GlobalError() override { return host_.commands.globalError; }

    PMString GlobalErrorText() override
    {
        const ResultCode error = GlobalError();
        // A global error of 101 gives "Error 101".
        return error == kSuccess ? PMString() : PMString(WideString("Error " + std::to_string(error)));
    }

    /// Only documents have preferences.
    IPMUnknown* QueryPreferences(PMIID iid, const UIDRef& context) override
    {
        IDataBase* const database = context.GetDataBase();
        return database ? database->QueryObject(Document::kWorkspace, iid) : nullptr;
    }

    PMPoint ParentPointToPasteboard(const UIDRef& object, const PMPoint& point) override
    {
        const Item& item = ContentOf(object).ItemAt(object.GetUID());
        // A container counts as the parent space itself, so the point is taken in its inner
        // coordinates, as in InnerRectToPasteboard. For another item the conversion starts from
        // the item's parent.
        return ToPasteboard(ContentOf(object), item.HoldsPageItems() ? object.GetUID() : item.parent)
            .Apply(point);
    }

    PMRect InnerRectToParent(const UIDRef& item, const PMRect& rect) override
    {
        return ContentOf(item).ItemAt(item.GetUID()).transform.Apply(rect);
    }

    PMRect InnerRectToPasteboard(const UIDRef& item, const PMRect& rect) override
    {
        return ToPasteboard(ContentOf(item), item.GetUID()).Apply(rect);
    }

    IPMStream* CreateFileStream(const IDFile& file, uint32_t mode, uint32_t fileType,
                                uint32_t creator) override
    {
        // The options must be set while the pointer still owns the stream, since Detach gives it
        // up. A stream that could not be opened comes back as nil.
        auto stream = OpenFileStream(host_, file);
        if (stream)
            stream->options = {mode, fileType, creator};
        return stream.Detach();
    }

    IPMStream* CreateBufferStream(std::string& buffer) override
    {
        return OpenBufferStream(host_, buffer).Detach();
    }

    ISnapshot* CreateSnapshot(const SnapshotUtils::Settings& settings) override
    {
        return Snapshot::Take(host_, settings).Detach();
    }

    PMLocaleId Locale() override { return Host::kLocale; }

    int16_t ShowAlert(const PMString& message, const K2Vector<PMString>& buttons) override
    {
        // Translation happens before the handler sees the alert. A text without an entry in the
        // string tables arrives as its own key.
        Alert alert{.message = host_.plugIns.Translate(message)};
        for (const PMString& button : buttons)
            alert.buttons.push_back(host_.plugIns.Translate(button));
        if (host_.onAlert)
            host_.onAlert(alert);
        // The answer is 1 whatever the buttons and whatever the handler did. Without a handler the
        // alert is dropped.
        return 1;
    }

private:
    Host& host_;
};

}  // namespace

std::unique_ptr<RunningHost> LinkSdkTo(Host& host)
{
    return std::make_unique<SdkLink>(host);
}

}  // namespace minihost
