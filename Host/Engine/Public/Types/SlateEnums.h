/*
 * Defines the small sets of choices for alignment, orientation, selection, text commits and
 * justification.
 */
#pragma once

#include "HAL/Platform.h"

enum EHorizontalAlignment : int
{
	HAlign_Fill,
	HAlign_Left,
	HAlign_Center,
	HAlign_Right
};

enum EVerticalAlignment : int
{
	VAlign_Fill,
	VAlign_Top,
	VAlign_Center,
	VAlign_Bottom
};

enum EOrientation : int
{
	Orient_Horizontal,
	Orient_Vertical
};

namespace ESelectInfo
{
	/* Unscoped inside a namespace, so values read as ESelectInfo::Direct yet still convert
	   implicitly to integers. */
	enum Type
	{
		OnKeyPress,
		OnNavigation,
		OnMouseClick,
		Direct
	};
}

namespace ETextCommit
{
	enum Type
	{
		Default,
		OnEnter,
		OnUserMovedFocus,
		OnCleared
	};
}

enum class ETextJustify : uint8
{
	Left,
	Center,
	Right
};
