#pragma once

#include "Templates/SharedPointer.h"

class SWindow;

/** The part of the Slate application that the core widgets reach. */
class FSlateApplicationBase
{
public:
	virtual ~FSlateApplicationBase() = default;

	virtual TSharedRef<SWindow> AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately = true) = 0;
};
