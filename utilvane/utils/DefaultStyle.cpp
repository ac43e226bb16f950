/*
 * Finds a document's default text style and reads its name or a real-number attribute from it.
 * Both readers go through FindDefaultStyle, which steps from the document to its workspace, to the
 * style reference held there and on to the style. The workspace travels along in the result
 * because the attribute reader may fall back to it.
 */
#include "utils/DefaultStyle.h"

#include "sdk/document/Documents.h"
#include "sdk/text/Attributes.h"
#include "sdk/text/Styles.h"

namespace utilvane {
namespace {

/// `style` is nil when any step on the way to it failed.
struct DefaultStyle {
    UIDRef workspace;
    UID uid;
    InterfacePtr<ITextStyle> style;
};

DefaultStyle FindDefaultStyle(const UIDRef& document)
{
    const auto root = Query<IDocumentRoot>(document);
    if (!root)
        return {};
    const UIDRef workspace = root->GetWorkspace();
    const auto reference = Query<IDefaultStyleReference>(workspace);
    if (!reference)
        return {};
    const UID uid = reference->GetDefaultStyle();
    // The UID is read from the workspace's reference but looked up through the document's
    // reference.
    return {workspace, uid, Query<ITextStyle>(document.WithUID(uid))};
}

InterfacePtr<IRealAttribute> QueryRealAttribute(const InterfacePtr<IAttributeSet>& attributes)
{
    if (!attributes)
        return {};
    return AdoptAs<IRealAttribute>(attributes->QueryAttribute(kRealAttributeBoss, IRealAttribute::kIID));
}

}  // namespace

ResultCode ReadDefaultStyleName(const UIDRef& document, PMString& name, UID* uid)
{
    const DefaultStyle found = FindDefaultStyle(document);
    if (!found.style)
        return kFailure;
    // Written only on success, so a failed call leaves the caller's name and uid untouched.
    name = found.style->GetName();
    if (uid)
        *uid = found.uid;
    return kSuccess;
}

ResultCode ReadDefaultStyleRealAttribute(const UIDRef& document, PMReal& value)
{
    value = 0;
    const DefaultStyle found = FindDefaultStyle(document);
    const auto attributes = Query<IAttributeSet>(found.style);
    if (!attributes)
        return kFailure;

    auto attribute = QueryRealAttribute(attributes);
    // The style's own attribute wins over the workspace's.
    if (!attribute)
        attribute = QueryRealAttribute(Query<IAttributeSet>(found.workspace));
    if (!attribute)
        return kFailure;
    value = attribute->Get();
    return kSuccess;
}

}  // namespace utilvane
