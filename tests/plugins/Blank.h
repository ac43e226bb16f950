/*
 * An implementation that adds nothing to the bare interface, and its IDs.
 */
#pragma once

#include "sdk/core/CPMUnknown.h"
#include "sdk/plugin/PlugInSupport.h"

using Blank = CPMUnknown<IPMUnknown>;

inline constexpr ImplementationID kBlankImpl{0xbad01};
inline constexpr PMIID kBlankIID{0xbad01};
