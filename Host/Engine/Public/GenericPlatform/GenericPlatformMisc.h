#pragma once

#include "HAL/Platform.h"

/** The buttons a message dialog offers. */
namespace EAppMsgType
{
	enum Type
	{
		Ok,
		YesNo,
		OkCancel,
		YesNoCancel,
		CancelRetryContinue,
		YesNoYesAllNoAll,
		YesNoYesAllNoAllCancel,
		YesNoYesAll
	};
}

/** The button a message dialog was closed with. */
namespace EAppReturnType
{
	enum Type
	{
		No,
		Yes,
		YesAll,
		NoAll,
		Cancel,
		Ok,
		Retry,
		Continue
	};
}

/** How a message dialog presents itself. */
enum class EAppMsgCategory : uint8
{
	Warning,
	Error,
	Success,
	Info
};
