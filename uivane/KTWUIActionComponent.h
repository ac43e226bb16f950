#pragma once

#include "sdk/ui/Actions.h"

namespace uivane {

/// Answers the about action, and ignores any other.
class KTWUIActionComponent : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void HandleAction(IActiveContext* context, ActionID action) override;

private:
    static void ShowAboutBox();
};

}  // namespace uivane
