/*
 * Encodes each visibility state as a mask of independent bits, so that the queries reduce to
 * testing one bit and a filter to intersecting two masks.
 */
#pragma once

#include "Containers/UnrealString.h"
#include "HAL/Platform.h"

/** Whether a widget is shown, takes space and takes the mouse. */
struct EVisibility
{
	static const EVisibility Visible;
	static const EVisibility Collapsed;
	static const EVisibility Hidden;
	static const EVisibility HitTestInvisible;
	static const EVisibility SelfHitTestInvisible;
	static const EVisibility All;

	EVisibility()
		: Value(VIS_Visible)
	{
	}

	bool operator==(const EVisibility& InOther) const
	{
		return Value == InOther.Value;
	}

	bool IsVisible() const
	{
		return (Value & VISPRIVATE_Visible) != 0;
	}

	bool AreChildrenHitTestVisible() const
	{
		return (Value & VISPRIVATE_ChildrenHitTestVisible) != 0;
	}

	bool IsHitTestVisible() const
	{
		return (Value & VISPRIVATE_SelfHitTestVisible) != 0;
	}

	FString ToString() const;

	static bool DoesVisibilityPassFilter(const EVisibility InVisibility, const EVisibility InVisibilityFilter)
	{
		/* One shared bit is enough to pass. Collapsed (2) against Visible (25) gives 0 and fails,
		   while Hidden (4) against All (31) gives 4 and passes. */
		return (InVisibility.Value & InVisibilityFilter.Value) != 0;
	}

private:
	enum Private
	{
		VISPRIVATE_Visible = 0x1 << 0,
		VISPRIVATE_Collapsed = 0x1 << 1,
		VISPRIVATE_Hidden = 0x1 << 2,
		VISPRIVATE_SelfHitTestVisible = 0x1 << 3,
		VISPRIVATE_ChildrenHitTestVisible = 0x1 << 4,
		/* 1 | 8 | 16 = 25: shown, and both the widget and its children take hits. */
		VIS_Visible = VISPRIVATE_Visible | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_Collapsed = VISPRIVATE_Collapsed,
		VIS_Hidden = VISPRIVATE_Hidden,
		VIS_HitTestInvisible = VISPRIVATE_Visible,
		/* 1 | 16 = 17: the widget's own hit bit is left out, but its children can still be hit. */
		VIS_SelfHitTestInvisible = VISPRIVATE_Visible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_All = VISPRIVATE_Visible | VISPRIVATE_Hidden | VISPRIVATE_Collapsed | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible
	};

	/* Private, so outside code can only copy the named constants or default to Visible. */
	explicit EVisibility(Private InValue)
		: Value(InValue)
	{
	}

	Private Value;
};
