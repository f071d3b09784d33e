/*
 * Defines object flags as single bits, plus operators that combine, mask and invert them without
 * leaving the EObjectFlags type.
 */
#pragma once

#include "HAL/Platform.h"

enum EObjectFlags
{
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_WasLoaded = 0x00008000
};

/* Without this overload the result would be an integer, which does not convert back implicitly.
   RF_Public | RF_Transient gives 0x41. */
inline EObjectFlags operator|(EObjectFlags A, EObjectFlags B)
{
	return static_cast<EObjectFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}

inline EObjectFlags operator&(EObjectFlags A, EObjectFlags B)
{
	return static_cast<EObjectFlags>(static_cast<uint32>(A) & static_cast<uint32>(B));
}

inline EObjectFlags operator~(EObjectFlags A)
{
	return static_cast<EObjectFlags>(~static_cast<uint32>(A));
}

#define GARBAGE_COLLECTION_KEEPFLAGS RF_NoFlags
