#pragma once

#include "Containers/Array.h"
#include "GenericPlatform/GenericPlatformMisc.h"
#include "Internationalization/Text.h"
#include "Misc/Optional.h"
#include "Templates/Function.h"

/** Modal message dialogs: each call blocks until the user closes the dialog and returns the button used. */
struct FMessageDialog
{
	static EAppReturnType::Type Open(EAppMsgType::Type MessageType, const FText& Message);
	static EAppReturnType::Type Open(EAppMsgType::Type MessageType, const FText& Message, const FText& Title);
	static EAppReturnType::Type Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, const FText& Message);
	static EAppReturnType::Type Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, const FText& Message, const FText& Title);
	static EAppReturnType::Type Open(EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message);
	static EAppReturnType::Type Open(EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message, const FText& Title);
	static EAppReturnType::Type Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue,
		const FText& Message);
	static EAppReturnType::Type Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue,
		const FText& Message, const FText& Title);

	/** Stand-in only: one message dialog as it was opened. */
	struct FHostDialog
	{
		EAppMsgCategory Category = EAppMsgCategory::Warning;
		EAppMsgType::Type Type = EAppMsgType::Ok;
		FText Message;

		/** Unset when the caller gave no title of its own. */
		TOptional<FText> Title;
	};

	/** Stand-in only: the button the next dialog is closed with, in order of opening. */
	static void HostQueueAnswer(EAppReturnType::Type InAnswer);

	/** Stand-in only: every message dialog opened since the last reset, in order. */
	static const TArray<FHostDialog>& HostGetDialogs();

	/** Stand-in only: called for a dialog nobody answered (it then returns its default); the test kit reports it as a fault. */
	static void HostSetUnansweredDialogHandler(TFunction<void(const FString&)> InHandler);

	/** Stand-in only: forgets queued answers, recorded dialogs and the handler, for the next session. */
	static void HostReset();
};
