#pragma once

#include "Delegates/Delegate.h"

/** Engine-wide events. */
class FCoreDelegates
{
public:
	/** Broadcast just before the engine exits, after Slate has shut down. */
	static FSimpleMulticastDelegate OnPreExit;

	static FSimpleMulticastDelegate OnExit;

	static FSimpleMulticastDelegate OnEnginePreExit;
};
