#pragma once

// All of Utilvane's interfaces. Each is on the host's utilities boss:
//
//     const auto documents = QueryUtility<I_KYT_DocUtils>();
//
// Unless an operation says otherwise:
//
// - It gives 0 or true on success. A null reference, or something missing in the host, gives 1, false, nil or
//   `UIDRef::gNull`, and leaves the outputs as they were. But a reference that is only handed on is for the
//   host to judge, and the result is then the host's: so it is with the entries of a list, and with the
//   references of `CopyPageItems`, `SetPageColumns`, `InsertSpread`, `DuplicateSpread`,
//   `ExportItemAsJPEGFile` and `ExportItemAsJPEGStream`.
// - If it runs a command, a result code is that command's. "Folds in the global error" means that a pending
//   global error takes the place of a result of 0.
// - It starts whether or not a global error is pending.
// - An output passed by pointer may be nil, and a list that is filled is appended to.
// - Lengths are in page units, of which the stand-in has 72 to the inch, and y grows downwards. Indexes count
//   from 0.

#include "sdk/core/Session.h"
#include "utilvane/I_KYT_CopyUtils.h"
#include "utilvane/I_KYT_CurlUtils.h"
#include "utilvane/I_KYT_DocUtils.h"
#include "utilvane/I_KYT_ExportUtils.h"
#include "utilvane/I_KYT_MacFileUtils.h"
#include "utilvane/I_KYT_PageItemUtils.h"
#include "utilvane/I_KYT_PageUtils.h"
#include "utilvane/I_KYT_PictureUtils.h"
#include "utilvane/I_KYT_SpreadUtils.h"
#include "utilvane/I_KYT_StringUtils.h"
#include "utilvane/I_KYT_StyleUtils.h"
#include "utilvane/I_KYT_TextUtils.h"
