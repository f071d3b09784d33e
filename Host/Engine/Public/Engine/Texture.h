#pragma once

#include "UObject/Object.h"

/** Any texture asset. */
class UTexture : public UObject
{
	HOST_DECLARE_CLASS(UTexture, UObject)
};
