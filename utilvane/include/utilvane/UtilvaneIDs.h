/*
 * Gives the plug-in, its interfaces, implementations, bosses and script elements their numbers. A
 * number is unique within its kind but not across kinds: 0x155401 is at once the plug-in, an
 * interface and an implementation. The script elements use four-character codes instead of the
 * range. The provider rows in Providers.h pick up the object types, accessor properties and
 * identify methods, and the providers compare incoming requests with them, so two elements of one
 * kind that shared a code could not be told apart.
 */
#pragma once

// Utilvane's IDs, all from its range 0x155401 to 0x155418.

#include "sdk/core/BasicTypes.h"

inline constexpr PluginID kKTWPluginID{0x155401};

// An interface's header takes its `kIID` from here, as `I_KYT_TextUtils` does from
// `IID_I_KYT_TEXTUTILS`. A new interface needs a number that no other line of this block has.
inline constexpr PMIID IID_I_KYT_EXPORTUTILS{0x155401};
inline constexpr PMIID IID_I_KYT_TEXTUTILS{0x155402};
inline constexpr PMIID IID_I_KYT_DOCUTILS{0x155403};
inline constexpr PMIID IID_I_KYT_MACFILEUTILS{0x155404};
inline constexpr PMIID IID_I_KYT_CURLUTILS{0x155405};
inline constexpr PMIID IID_I_KYT_STRINGUTILS{0x155406};
inline constexpr PMIID IID_I_KYT_PICTUREUTILS{0x155407};
// Tells apart two data interfaces on the script object's boss. `ReturnScriptObject` writes the
// type through this one and `KTWScript::ReadType` reads it back, so both must go on using the same
// ID.
inline constexpr PMIID IID_IKTWOBJECTTYPEDATA{0x155408};
inline constexpr PMIID IID_IKTWOBJECTNAMEDATA{0x155409};
inline constexpr PMIID IID_I_KYT_PAGEITEMUTILS{0x15540a};
inline constexpr PMIID IID_I_KYT_PAGEUTILS{0x15540b};
inline constexpr PMIID IID_I_KYT_SPREADUTILS{0x15540c};
inline constexpr PMIID IID_I_KYT_STYLEUTILS{0x15540d};
inline constexpr PMIID IID_I_KYT_COPYUTILS{0x15540f};

// The numbers do not run parallel to those of the interfaces: the document utilities are interface
// 0x155403 but implementation 0x155402. Neither can be worked out from the other.
inline constexpr ImplementationID kKYTDocUtilsImpl{0x155402};
inline constexpr ImplementationID kKYTExportUtilsImpl{0x155403};
inline constexpr ImplementationID kKYTTextUtilsImpl{0x155404};
inline constexpr ImplementationID kKYTMacFileUtilsImpl{0x155407};
inline constexpr ImplementationID kKYTCurlUtilsImpl{0x155408};
inline constexpr ImplementationID kKYTStringUtilsImpl{0x155409};
inline constexpr ImplementationID kKYTPictureUtilsImpl{0x15540a};
inline constexpr ImplementationID kKYTPageItemUtilsImpl{0x15540f};
inline constexpr ImplementationID kKYTPageUtilsImpl{0x155411};
inline constexpr ImplementationID kKYTSpreadUtilsImpl{0x155413};
inline constexpr ImplementationID kKYTStyleUtilsImpl{0x155416};
inline constexpr ImplementationID kKYTCopyUtilsImpl{0x155418};

inline constexpr ImplementationID kKTWScriptImpl{0x155406};
inline constexpr ImplementationID kKTWKytProviderImpl{0x155401};
inline constexpr ImplementationID kKTWDocProviderImpl{0x15540e};
inline constexpr ImplementationID kKTWExportProviderImpl{0x155410};
inline constexpr ImplementationID kKTWPageItemProviderImpl{0x155412};
inline constexpr ImplementationID kKTWPageProviderImpl{0x155414};
inline constexpr ImplementationID kKTWSpreadProviderImpl{0x155415};
inline constexpr ImplementationID kKTWStyleProviderImpl{0x155417};
inline constexpr ImplementationID kKTWTextProviderImpl{0x15540b};

// One boss serves for all the script objects. Both versions of `CreateScriptObject` ask for it,
// and only the type and name written afterwards make one object differ from another.
inline constexpr ClassID kKTWScriptObjectBoss{0x155404};
// Here too the numbers are independent of the implementations: the general provider is boss
// 0x155405 but implementation 0x155401.
inline constexpr ClassID kKTWKytProviderBoss{0x155405};
inline constexpr ClassID kKTWDocProviderBoss{0x155406};
inline constexpr ClassID kKTWExportProviderBoss{0x155407};
inline constexpr ClassID kKTWPageItemProviderBoss{0x155408};
inline constexpr ClassID kKTWPageProviderBoss{0x155409};
inline constexpr ClassID kKTWSpreadProviderBoss{0x15540a};
inline constexpr ClassID kKTWStyleProviderBoss{0x15540b};
inline constexpr ClassID kKTWTextProviderBoss{0x15540c};

// The script objects: for each its type, its accessor property and its methods.

inline constexpr ScriptID GreetingProperty{FourCharCode("pRsp")};

// Case and first letter both count in these codes. In the groups below, an accessor property
// begins with "p" and a method with "e", and often nothing else differs, as in "pDut" and "eDut".
inline constexpr ScriptID KytObjType{FourCharCode("KTPR")};
inline constexpr ScriptID KytObjProperty{FourCharCode("pKwt")};
inline constexpr ScriptID IdentifyMethod{FourCharCode("espk")};

inline constexpr ScriptID KytDocObjType{FourCharCode("KTDU")};
inline constexpr ScriptID KytDocObjProperty{FourCharCode("pDut")};
inline constexpr ScriptID IdentifyDocUtilsMethod{FourCharCode("eDut")};

inline constexpr ScriptID ExportUtilsObjType{FourCharCode("KTEU")};
inline constexpr ScriptID ExportUtilsObjProperty{FourCharCode("pE01")};
// The parameter codes run one ahead of the methods, because "pE01" is already the accessor
// property: "eE01" takes "pE02", "eE02" takes "pE03" and "eE03" takes "pE04".
inline constexpr ScriptID ExportDocumentMethod{FourCharCode("eE01")};
inline constexpr ScriptID ExportDocumentPathParam{FourCharCode("pE02")};
inline constexpr ScriptID ExportPageJPEGMethod{FourCharCode("eE02")};
inline constexpr ScriptID ExportPageArgsParam{FourCharCode("pE03")};
inline constexpr ScriptID OutputCommandsMethod{FourCharCode("eE03")};
inline constexpr ScriptID OutputCommandsPathParam{FourCharCode("pE04")};

inline constexpr ScriptID KytPageItemObjType{FourCharCode("KTIU")};
inline constexpr ScriptID KytPageItemObjProperty{FourCharCode("pIut")};
inline constexpr ScriptID IdentifyPageItemUtilsMethod{FourCharCode("eIut")};

inline constexpr ScriptID PageUtilsObjType{FourCharCode("KPUI")};
inline constexpr ScriptID PageUtilsObjProperty{FourCharCode("pP01")};
inline constexpr ScriptID IdentifyPageUtilsMethod{FourCharCode("eP01")};

inline constexpr ScriptID SpreadUtilsObjType{FourCharCode("KTSP")};
inline constexpr ScriptID SpreadUtilsObjProperty{FourCharCode("pS01")};
inline constexpr ScriptID IdentifySpreadUtilsMethod{FourCharCode("eS01")};

inline constexpr ScriptID StyleObjType{FourCharCode("KTSU")};
inline constexpr ScriptID StyleObjProperty{FourCharCode("pSut")};
inline constexpr ScriptID IdentifyStyleUtilsMethod{FourCharCode("eSut")};

inline constexpr ScriptID TextObjType{FourCharCode("KTTU")};
inline constexpr ScriptID TextObjProperty{FourCharCode("pTut")};
inline constexpr ScriptID IdentifyTextUtilsMethod{FourCharCode("eTut")};
