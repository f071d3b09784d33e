#pragma once

#include "Containers/Array.h"
#include "Modules/ModuleInterface.h"

/** The "MessageLog" module: the editor's message log and whether it may pop up. */
class FMessageLogModule : public IModuleInterface
{
public:
	/** Whether the message log may show itself when messages arrive. */
	virtual void EnableMessageLogDisplay(bool bInCanDisplayMessageLog);

	/** Stand-in only: whether the message log may show itself now. */
	bool HostCanDisplayMessageLog() const
	{
		return bCanDisplayMessageLog;
	}

	/** Stand-in only: every value EnableMessageLogDisplay was called with, in order. */
	const TArray<bool>& HostGetDisplaySwitches() const
	{
		return DisplaySwitches;
	}

private:
	bool bCanDisplayMessageLog = true;
	TArray<bool> DisplaySwitches;
};
