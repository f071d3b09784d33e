/*
 * Stores the latest display switch and appends each call to a history.
 */
#include "MessageLogModule.h"

void FMessageLogModule::EnableMessageLogDisplay(bool bInCanDisplayMessageLog)
{
	bCanDisplayMessageLog = bInCanDisplayMessageLog;
	DisplaySwitches.Add(bInCanDisplayMessageLog);
}
