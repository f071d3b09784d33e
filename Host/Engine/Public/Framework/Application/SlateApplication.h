#pragma once

#include "Application/SlateApplicationBase.h"
#include "Containers/Array.h"
#include "Delegates/Delegate.h"
#include "Styling/SlateTypes.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"

class SWidget;
class SWindow;

/** The Slate application: top-level windows and their destruction, mouse capture. */
class FSlateApplication : public FSlateApplicationBase
{
public:
	static void Create();
	static void Shutdown(bool bShutdownPlatform = true);
	static bool IsInitialized();
	static FSlateApplication& Get();

	virtual TSharedRef<SWindow> AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately = true) override;

	/** Blocks until the modal window is closed, as the engine's modal loop does. */
	void AddModalWindow(TSharedRef<SWindow> InSlateWindow, const TSharedPtr<const SWidget> InParentWidget, bool bSlowTaskWindow = false);

	TSharedRef<SWindow> AddWindowAsNativeChild(TSharedRef<SWindow> InSlateWindow, TSharedRef<SWindow> InParentWindow, const bool bShowImmediately = true);

	/** Destroys the window and its children at once: their closed events run before this returns. */
	void RequestDestroyWindow(TSharedRef<SWindow> WindowToDestroy);
	void DestroyWindowImmediately(TSharedRef<SWindow> WindowToDestroy);

	TArray<TSharedRef<SWindow>> GetTopLevelWindows() const
	{
		return Windows;
	}

	TSharedPtr<SWindow> GetActiveTopLevelWindow() const;
	TSharedPtr<SWindow> GetActiveModalWindow() const;

	TSharedPtr<SWindow> FindWidgetWindow(TSharedRef<const SWidget> InWidget) const;

	const void* FindBestParentWindowHandleForDialogs(const TSharedPtr<SWidget>& InWidget,
		const ESlateParentWindowSearchMethod InParentWindowSearchMethod = ESlateParentWindowSearchMethod::ActiveWindow);

	TSharedPtr<SWindow> FindBestParentWindowForDialogs(const TSharedPtr<SWidget>& InWidget,
		const ESlateParentWindowSearchMethod InParentWindowSearchMethod = ESlateParentWindowSearchMethod::ActiveWindow);

	/** Ticks every visible widget of every window. */
	void Tick();

	bool HasMouseCapture(const TSharedPtr<const SWidget> Widget) const;
	TSharedPtr<SWidget> GetMouseCaptor() const;

	/** Stand-in only: applies an event reply's capture requests, as the event routing does. */
	void HostProcessReply(const TSharedRef<SWidget>& InWidget, const class FReply& InReply);

	/**
	 * Stand-in only: what the modal loop does while a modal window is open. The test kit sets it
	 * (it answers the dialog like a user); without it a modal window is a fault.
	 */
	void HostSetModalLoop(TFunction<void(const TSharedRef<SWindow>&)> InModalLoop);

	/** Stand-in only: the native handle the application gives a window. */
	static const void* HostGetNativeHandle(const TSharedPtr<SWindow>& InWindow);

	/** Stand-in only: seconds since the application started, advanced by Tick. */
	double HostGetCurrentTime() const
	{
		return CurrentTime;
	}

	/** Stand-in only: the time step the next Tick uses. */
	void HostSetDeltaTime(float InDeltaTime)
	{
		DeltaTime = InDeltaTime;
	}

private:
	friend class SWindow;

	FSlateApplication() = default;

	void DestroyWindowsImmediately();
	void QueueWindowForDestruction(const TSharedRef<SWindow>& WindowToDestroy);
	void PrivateDestroyWindow(const TSharedRef<SWindow>& DestroyedWindow);

	TArray<TSharedRef<SWindow>> Windows;
	TArray<TSharedRef<SWindow>> WindowDestroyQueue;
	TArray<TSharedRef<SWindow>> ActiveModalWindows;
	TWeakPtr<SWidget> MouseCaptor;
	TFunction<void(const TSharedRef<SWindow>&)> ModalLoop;
	double CurrentTime = 0.0;
	float DeltaTime = 1.0f / 60.0f;
};
