#pragma once

#include "Engine/Texture.h"

/** A texture read from an image file. */
class UTexture2D : public UTexture
{
	HOST_DECLARE_CLASS(UTexture2D, UTexture)
};
