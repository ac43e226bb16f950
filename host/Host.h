#pragma once

#include "host/core/CommandProcessor.h"
#include "host/core/Monitor.h"
#include "host/core/ObjectModel.h"
#include "host/core/PlugInLoader.h"
#include "host/core/ServiceRegistry.h"
#include "host/core/Session.h"
#include "sdk/core/RunningHost.h"

namespace minihost {

/// A message to the user, translated.
struct Alert {
    std::string message;
    std::vector<std::string> buttons;

    friend bool operator==(const Alert&, const Alert&) = default;
};

/// The stand-in host. While it lives, the SDK's free functions reach it; there is one at a time.
class Host : private RunningHost {
public:
    static constexpr PMLocaleId kLocale = kEnglishLocale;

    Host();
    virtual ~Host();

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
    ServiceRegistry& Services() const { return *session_->Find<ServiceRegistry>(); }

    /// Brings the host's lasting objects up to date with the catalogue.
    void AdoptNewClasses();

private:
    ISession* Session() override;
    IPMUnknown* QueryUtility(PMIID iid) override;
    IObjectModel* Model() override { return &objects; }
    IPMUnknown* CreateObject(ClassID boss, PMIID iid) override;
    UIDRef Locate(const IPMUnknown* object) override;

    ICommand* CreateCommand(ClassID command) override { return commands.Create(command); }
    ResultCode ProcessCommand(ICommand* command) override { return commands.Process(command); }
    CommandSequence* BeginSequence() override { return commands.BeginSequence(); }
    void EndSequence(CommandSequence* sequence) override { commands.EndSequence(sequence); }
    ResultCode GlobalError() override { return commands.globalError; }
    PMString GlobalErrorText() override;

    int16_t ShowAlert(const PMString& message, const K2Vector<PMString>& buttons) override;

    BossPtr session_;
    BossPtr application_;
    BossPtr utilities_;
};

}  // namespace minihost
