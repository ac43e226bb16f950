#pragma once

// Utilvane's IDs, all from its range 0x155401 to 0x155418.

#include "sdk/core/BasicTypes.h"

inline constexpr PluginID kKTWPluginID{0x155401};

inline constexpr PMIID IID_I_KYT_EXPORTUTILS{0x155401};
inline constexpr PMIID IID_I_KYT_TEXTUTILS{0x155402};
inline constexpr PMIID IID_I_KYT_DOCUTILS{0x155403};
inline constexpr PMIID IID_I_KYT_MACFILEUTILS{0x155404};
inline constexpr PMIID IID_I_KYT_CURLUTILS{0x155405};
inline constexpr PMIID IID_I_KYT_STRINGUTILS{0x155406};
inline constexpr PMIID IID_I_KYT_PICTUREUTILS{0x155407};
inline constexpr PMIID IID_I_KYT_PAGEITEMUTILS{0x15540a};
inline constexpr PMIID IID_I_KYT_PAGEUTILS{0x15540b};
inline constexpr PMIID IID_I_KYT_SPREADUTILS{0x15540c};
inline constexpr PMIID IID_I_KYT_STYLEUTILS{0x15540d};
inline constexpr PMIID IID_I_KYT_COPYUTILS{0x15540f};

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
