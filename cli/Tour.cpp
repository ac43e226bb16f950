/*
 * Walks through the plug-ins' abilities and prints a line or more for each step. Tour reports the
 * loaded plug-ins, measures the sample, exports it by script requests, drives a panel through
 * Uivane and ends with the about box. The export requests are not given the sample, so it must
 * already be the front document. Steps that fail throw, which ends the tour there.
 */
#include "Tour.h"

#include "Require.h"
#include "Script.h"
#include "host/ui/UserInterface.h"
#include "sdk/text/Composition.h"
#include "uivane/I_KYT_UIUtils.h"
#include "utilvane/Utilvane.h"

#include <iostream>

namespace minihost::cli {
namespace {

// kPanel is the key by which Uivane finds the panel again; the other three name the widgets within
// it.
constexpr WidgetID kPanel{1};
constexpr WidgetID kStyleList{2};
constexpr WidgetID kPreview{3};
constexpr WidgetID kApplyBox{4};

constexpr WidgetDeclaration kWidgets[] = {
    {kStyleList, kListWidgetBoss},
    {kPreview, kTextWidgetBoss},
    {kApplyBox, kCheckBoxWidgetBoss, "Apply"},
};

void DescribeSample(const UIDRef& sample)
{
    const auto documents = QueryUtility<I_KYT_DocUtils>();
    int32_t pages = 0;
    PMReal width = 0;
    PMReal height = 0;
    Require(documents->GetPageCount(sample, pages) == kSuccess
                && documents->GetPageSize(sample, width, height) == kSuccess,
            "measure the sample");
    std::cout << "Utilvane built the sample document: " << pages << " pages of " << width << " x " << height
              << ".\n";
}

void ExportFirstPage(Host& host)
{
    const std::string jpeg = "out/sample.jpg";
    const std::string pdf = "out/sample.pdf";
    // An existing folder is no error here, so the tour can be run repeatedly in the same place.
    std::filesystem::create_directory("out");
    // Numbers travel as text, like words from the command line. Four arguments get through only
    // because the member takes a list; a plain parameter would accept just one.
    SendScriptRequest(host, "exportUtils", "exportPageAsJPEG",
                      {jpeg, /*page index*/ "0", /*flags*/ "0", /*unused*/ "0"});
    SendScriptRequest(host, "exportUtils", "exportDocument", {pdf});
    std::cout << "Script requests exported its first page, with Akshiv's lists, to " << jpeg << " and " << pdf
              << ".\n";
}

void DrivePanel(Host& host)
{
    // `root` is the host's own view of the panel. The changes go through Uivane and the results
    // are mostly read back from `root`, which shows that they reached the host's widgets.
    const Widget& root =
        host.ApplicationBoss().Find<PanelManager>()->AddPanel({kPanel, kPanelWidgetBoss, "", kWidgets});
    const auto ui = QueryUtility<I_KYT_UIUtils>();
    IWidgetContainer* const panel = ui->FindPanelContainer(kPanel);

    // The list is filled in the order of this vector, so an index in the list is also an index in
    // `styles`.
    const std::vector<Boss*> styles = host.Services().ProvidersOf(kNumberingStyleService);
    for (const Boss* style : styles)
        Require(ui->AddListItem(panel, kStyleList, PMString(host.Services().NameOf(*style))) == kSuccess,
                "fill a list");
    int32_t index = -1;
    PMString chosen;
    // The operands run from left to right, so the entry is selected before its index and text are
    // asked for.
    Require(ui->SelectListItemByText(panel, kStyleList, PMString("Tamil - 1, 2, 3, 4...")) == kSuccess
                && ui->GetSelectedListIndex(panel, kStyleList, &index) == kSuccess
                && ui->GetSelectedListText(panel, kStyleList, chosen) == kSuccess,
            "select a list entry");

    PMString preview;
    // Writes 2026 with the converter of the selected style. at() would throw if the index were
    // still -1.
    styles.at(index)->Find<INumberConverter>()->ConvertNumber(2026, &preview);
    // Success is any value but 0 here, unlike the calls around it, which are compared with
    // kSuccess.
    Require(ui->SetWidgetText(panel, kPreview, preview) != 0, "set a widget's text");
    Require(ui->SetCheckState(panel, kApplyBox, true) == kSuccess, "check a box");

    const bool isChecked = root.FindDescendant(kApplyBox)->checkState == IWidgetCheckState::State::kOn;
    std::cout << "Uivane drove a panel:\n"
              << "  list   " << chosen.Utf8() << " (of " << root.FindDescendant(kStyleList)->entries.size()
              << " styles)\n"
              << "  text   " << root.FindDescendant(kPreview)->text.Utf8() << '\n'
              << "  box    " << (isChecked ? "checked" : "clear") << '\n';
}

}  // namespace

void ShowAboutBox(Host& host)
{
    Require(InvokeAction(host, kKTWUIAboutActionID), "invoke the about action");
}

void Tour(Host& host, const UIDRef& sample)
{
    for (const LoadedPlugIn& plugIn : host.plugIns.Loaded()) {
        std::cout << "Loaded " << plugIn.GetDeclarations().name << ' ' << plugIn.GetDeclarations().version
                  << ": " << plugIn.records.size() << " classes.\n";
    }
    DescribeSample(sample);
    ExportFirstPage(host);
    DrivePanel(host);
    // Printed before the action runs, so that whatever the box prints comes beneath it.
    std::cout << "Its about box:\n";
    ShowAboutBox(host);
}

}  // namespace minihost::cli
