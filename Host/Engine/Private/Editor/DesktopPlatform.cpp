/*
 * Answers folder dialogs from a queue instead of opening a window. StartupModule creates the
 * platform object, which passes each request back to the module; the module records it and takes
 * the oldest queued answer. Answers must be queued before the request, since nothing waits for
 * one.
 */
#include "DesktopPlatformModule.h"

#include "Misc/Paths.h"

namespace
{
	/** The desktop's dialogs, answered by the module's script as a user at the desktop would. */
	class FHostDesktopPlatform final : public IDesktopPlatform
	{
	public:
		explicit FHostDesktopPlatform(FDesktopPlatformModule& InModule)
			: Module(InModule)
		{
		}

		virtual bool OpenDirectoryDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, FString& OutFolderName) override
		{
			return Module.HostRunDirectoryDialog(ParentWindowHandle, DialogTitle, DefaultPath, OutFolderName);
		}

	private:
		// The module must outlive this object, which holds only a reference to it.
		FDesktopPlatformModule& Module;
	};
}

void FDesktopPlatformModule::StartupModule()
{
	DesktopPlatform = new FHostDesktopPlatform(*this);
}

void FDesktopPlatformModule::ShutdownModule()
{
	delete DesktopPlatform;
	DesktopPlatform = nullptr;
}

void FDesktopPlatformModule::HostQueueDirectoryDialogAnswer(TOptional<FString> InFolderName)
{
	HostAnswers.Add(MoveTemp(InFolderName));
}

const TArray<FDesktopPlatformModule::FHostDirectoryDialog>& FDesktopPlatformModule::HostGetDirectoryDialogs() const
{
	return HostDialogs;
}

void FDesktopPlatformModule::HostSetUnansweredDialogHandler(TFunction<void(const FString&)> InHandler)
{
	HostUnansweredHandler = MoveTemp(InHandler);
}

bool FDesktopPlatformModule::HostRunDirectoryDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, FString& OutFolderName)
{
	// Recorded before an answer is looked up, so cancelled and unanswered dialogs are listed too.
	FHostDirectoryDialog& Dialog = HostDialogs.AddDefaulted_GetRef();
	Dialog.ParentWindowHandle = ParentWindowHandle;
	Dialog.DialogTitle = DialogTitle;
	Dialog.DefaultPath = DefaultPath;

	if (HostAnswers.Num() == 0)
	{
		// Without a handler, an unanswered dialog looks to the caller just like a cancelled one.
		if (HostUnansweredHandler)
		{
			HostUnansweredHandler(FString::Printf(TEXT("The folder dialog \"%s\" opened with nothing to answer it"), *DialogTitle));
		}
		return false;
	}

	// Copied, because RemoveAt destroys the queued element. An unset answer means cancel: it uses
	// up its turn and leaves OutFolderName untouched.
	const TOptional<FString> Answer = HostAnswers[0];
	HostAnswers.RemoveAt(0);
	if (!Answer.IsSet())
	{
		return false;
	}

	// The engine hands the chosen folder back normalised: forward slashes, no trailing slash.
	OutFolderName = Answer.GetValue();
	FPaths::NormalizeDirectoryName(OutFolderName);
	return true;
}
