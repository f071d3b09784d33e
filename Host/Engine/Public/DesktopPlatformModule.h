#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "IDesktopPlatform.h"
#include "Misc/Optional.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "Templates/Function.h"

/** The "DesktopPlatform" module: gives the desktop's dialogs. */
class FDesktopPlatformModule : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	/** The desktop platform, loading the module when needed; may be null. */
	static IDesktopPlatform* Get()
	{
		FDesktopPlatformModule& DesktopPlatformModule = FModuleManager::Get().LoadModuleChecked<FDesktopPlatformModule>(TEXT("DesktopPlatform"));
		return DesktopPlatformModule.GetSingleton();
	}

	/** The desktop platform if the module is loaded, else null. */
	static IDesktopPlatform* TryGet()
	{
		if (FDesktopPlatformModule* DesktopPlatformModule = FModuleManager::GetModulePtr<FDesktopPlatformModule>(TEXT("DesktopPlatform")))
		{
			return DesktopPlatformModule->GetSingleton();
		}
		return nullptr;
	}

	/** Stand-in only: one folder dialog as it was opened. */
	struct FHostDirectoryDialog
	{
		const void* ParentWindowHandle = nullptr;
		FString DialogTitle;
		FString DefaultPath;
	};

	/**
	 * Stand-in only: how the next folder dialog is answered, in order of opening: a folder the user
	 * picks, or an unset value for a cancel.
	 */
	void HostQueueDirectoryDialogAnswer(TOptional<FString> InFolderName);

	/** Stand-in only: every folder dialog opened so far, in order. */
	const TArray<FHostDirectoryDialog>& HostGetDirectoryDialogs() const;

	/** Stand-in only: called for a dialog nobody answered (it is then cancelled); the test kit reports it as a fault. */
	void HostSetUnansweredDialogHandler(TFunction<void(const FString&)> InHandler);

	/** Stand-in only: what the desktop platform's folder dialog does: records it and answers from the queue. */
	bool HostRunDirectoryDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, FString& OutFolderName);

protected:
	IDesktopPlatform* DesktopPlatform = nullptr;

private:
	virtual IDesktopPlatform* GetSingleton() const
	{
		return DesktopPlatform;
	}

	TArray<TOptional<FString>> HostAnswers;
	TArray<FHostDirectoryDialog> HostDialogs;
	TFunction<void(const FString&)> HostUnansweredHandler;
};
