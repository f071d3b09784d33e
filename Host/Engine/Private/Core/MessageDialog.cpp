/*
 * Stands in for message boxes without showing anything: each dialog is recorded and answered from
 * a queue filled in advance. The Open overloads fill in whatever the caller left out and pass on
 * to one function, which logs the dialog and then takes the oldest answer or returns a default.
 * Answers, log and handler live in one shared state, so they carry over from one use to the next
 * until HostReset clears them.
 */
#include "Misc/MessageDialog.h"

namespace
{
	struct FHostMessageDialogs
	{
		// Used in the order queued, one for each dialog, whatever its type.
		TArray<EAppReturnType::Type> Answers;
		TArray<FMessageDialog::FHostDialog> Dialogs;
		// Optional; called with a text when a dialog opens and the queue is empty.
		TFunction<void(const FString&)> UnansweredHandler;
	};

	FHostMessageDialogs& HostMessageDialogs()
	{
		static FHostMessageDialogs State;
		return State;
	}

	/** What the dialog returns when nobody is there to close it, as in an unattended run. */
	EAppReturnType::Type DefaultAnswerFor(EAppMsgType::Type MessageType)
	{
		switch (MessageType)
		{
		case EAppMsgType::Ok:
			return EAppReturnType::Ok;
		// These types return Cancel, the choice that goes ahead with nothing.
		case EAppMsgType::OkCancel:
		case EAppMsgType::YesNoCancel:
		case EAppMsgType::CancelRetryContinue:
		case EAppMsgType::YesNoYesAllNoAllCancel:
			return EAppReturnType::Cancel;
		// Types not named above, YesNo among them, return No.
		default:
			return EAppReturnType::No;
		}
	}

	EAppReturnType::Type RunDialog(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message,
		const TOptional<FText>& Title)
	{
		FHostMessageDialogs& State = HostMessageDialogs();
		FMessageDialog::FHostDialog Dialog;
		Dialog.Category = MessageCategory;
		Dialog.Type = MessageType;
		Dialog.Message = Message;
		Dialog.Title = Title;
		// Recorded before an answer is looked for, so dialogs nobody answered appear in the log
		// too, and the handler already finds this one there.
		State.Dialogs.Add(Dialog);

		if (State.Answers.Num() == 0)
		{
			if (State.UnansweredHandler)
			{
				State.UnansweredHandler(FString::Printf(TEXT("Message dialog \"%s\" opened with nothing to answer it"), *Message.ToString()));
			}
			// Reached with or without a handler: the handler only reports and can't supply the
			// answer.
			return DefaultValue;
		}
		// Copied out before RemoveAt, which shifts the remaining answers down.
		const EAppReturnType::Type Answer = State.Answers[0];
		State.Answers.RemoveAt(0);
		return Answer;
	}
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type MessageType, const FText& Message)
{
	// Without a category the dialog is logged as a Warning, and without a default value the
	// message type decides it.
	return RunDialog(EAppMsgCategory::Warning, MessageType, DefaultAnswerFor(MessageType), Message, TOptional<FText>());
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type MessageType, const FText& Message, const FText& Title)
{
	return RunDialog(EAppMsgCategory::Warning, MessageType, DefaultAnswerFor(MessageType), Message, Title);
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, const FText& Message)
{
	return RunDialog(MessageCategory, MessageType, DefaultAnswerFor(MessageType), Message, TOptional<FText>());
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, const FText& Message, const FText& Title)
{
	return RunDialog(MessageCategory, MessageType, DefaultAnswerFor(MessageType), Message, Title);
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message)
{
	// The caller's DefaultValue matters only when no answer is queued; a queued answer wins.
	return RunDialog(EAppMsgCategory::Warning, MessageType, DefaultValue, Message, TOptional<FText>());
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message, const FText& Title)
{
	return RunDialog(EAppMsgCategory::Warning, MessageType, DefaultValue, Message, Title);
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message)
{
	return RunDialog(MessageCategory, MessageType, DefaultValue, Message, TOptional<FText>());
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message,
	const FText& Title)
{
	return RunDialog(MessageCategory, MessageType, DefaultValue, Message, Title);
}

void FMessageDialog::HostQueueAnswer(EAppReturnType::Type InAnswer)
{
	// The answer is not checked against the buttons of the dialog that will receive it.
	HostMessageDialogs().Answers.Add(InAnswer);
}

const TArray<FMessageDialog::FHostDialog>& FMessageDialog::HostGetDialogs()
{
	// This is the live log, not a copy: later dialogs are added to it and HostReset empties it.
	return HostMessageDialogs().Dialogs;
}

void FMessageDialog::HostSetUnansweredDialogHandler(TFunction<void(const FString&)> InHandler)
{
	HostMessageDialogs().UnansweredHandler = InHandler;
}

void FMessageDialog::HostReset()
{
	FHostMessageDialogs& State = HostMessageDialogs();
	// Answers left over here would otherwise go to the dialogs of the next user of this state.
	State.Answers.Reset();
	State.Dialogs.Reset();
	State.UnansweredHandler = nullptr;
}
