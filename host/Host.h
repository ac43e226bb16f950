#pragma once

#include "host/core/CommandProcessor.h"
#include "host/core/Monitor.h"
#include "host/core/ObjectModel.h"
#include "host/core/PlugInLoader.h"
#include "host/core/ServiceRegistry.h"
#include "host/core/Session.h"
#include "sdk/RunningHost.h"

namespace minihost {

/// A message to the user, translated.
struct Alert {
    std::string message;
    std::vector<std::string> buttons;

    friend bool operator==(const Alert&, const Alert&) = default;
};

/// The stand-in host. While it lives, the SDK's free functions reach it; there is one at a time.
class Host {
public:
    static constexpr PMLocaleId kLocale = kEnglishLocale;

    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Gives up all that the host holds itself. A reference that is counted afterwards has been leaked.
    void ShutDown();

    Monitor monitor;
    PlugInLoader plugIns{*this};  // Before all that can hold a plug-in's objects, so that it goes last.
    ObjectModel objects{*this};
    CommandProcessor commands{*this};

    /// Receives the alerts. The user is taken to choose the first button.
    std::function<void(const Alert&)> onAlert;

    Boss& SessionBoss() const { return *session_; }
    Boss& ApplicationBoss() const { return *application_; }
    Boss& UtilitiesBoss() const { return *utilities_; }
    ServiceRegistry& Services() const { return *session_->Find<ServiceRegistry>(); }

    /// Forgets a pending global error, as the host itself does before each script request and action. Whoever
    /// calls a plug-in in another way calls this once a failure has been dealt with.
    void ClearGlobalError() { commands.globalError = kSuccess; }

    /// Brings the host's lasting objects up to date with the catalogue.
    void AdoptNewClasses();

private:
    std::unique_ptr<RunningHost> sdkLink_;
    BossPtr session_;
    BossPtr application_;
    BossPtr utilities_;
};

}  // namespace minihost
