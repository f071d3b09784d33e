/*
 * Carries a handler's answer by value: Handled or Unhandled creates it, and the capture calls
 * return the same object so that requests can be chained.
 */
#pragma once

#include "Templates/SharedPointer.h"

class SWidget;

/** What an event handler answers: handled or not, and requests such as mouse capture. */
class FReply
{
public:
	static FReply Handled()
	{
		return FReply(true);
	}

	static FReply Unhandled()
	{
		return FReply(false);
	}

	bool IsEventHandled() const
	{
		return bIsHandled;
	}

	FReply& CaptureMouse(TSharedRef<SWidget> InMouseCaptor)
	{
		MouseCaptor = InMouseCaptor;
		return *this;
	}

	FReply& ReleaseMouseCapture()
	{
		/* A release chained after CaptureMouse drops that captor; in the opposite order both
		   requests stay set. */
		MouseCaptor.Reset();
		bReleaseMouseCapture = true;
		return *this;
	}

	TSharedPtr<SWidget> GetMouseCaptor() const
	{
		return MouseCaptor;
	}

	bool ShouldReleaseMouse() const
	{
		return bReleaseMouseCapture;
	}

private:
	explicit FReply(bool bInIsHandled)
		: bIsHandled(bInIsHandled)
	{
	}

	bool bIsHandled;
	bool bReleaseMouseCapture = false;
	TSharedPtr<SWidget> MouseCaptor;
};
