/*
 * Declares one English dialog view, number 100: a panel, widget 1, holding text widget 2.
 */
#include "sdk/plugin/PlugInSupport.h"

constexpr WidgetDeclaration kContent[] = {{WidgetID{2}, kTextWidgetBoss, "Your name"}};

constexpr ViewDeclaration kViews[] = {{kEnglishLocale, 100, {WidgetID{1}, kPanelWidgetBoss, "", kContent}}};

constinit const Declarations kPlugInDeclarations{.id = PluginID{0xd1a}, .views = kViews};
