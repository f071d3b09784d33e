/*
 * Implements windows and the application object that owns the list of open ones. Windows are added
 * at the end of that list, and the last entry counts as the frontmost. Closing runs through a
 * queue, children before parents, and ends in PrivateDestroyWindow, which raises the closed events
 * and then unlinks the window. Tick advances time, ticks the widget trees and drains the queue. A
 * modal window blocks its caller in ModalLoop, which must be set beforehand. Create must come
 * before Get, and Shutdown closes what is still open.
 */
#include "Framework/Application/SlateApplication.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

SWindow::SWindow() = default;

SWindow::~SWindow() = default;

void SWindow::Construct(const FArguments& InArgs)
{
	Title = InArgs._Title;
	Type = InArgs._Type;
	bDragAnywhere = InArgs._bDragAnywhere;
	AutoCenter = InArgs._AutoCenter;
	InitialDesiredSize = InArgs._ClientSize;
	SizingRule = InArgs._SizingRule;
	bIsTopmostWindow = InArgs._IsTopmostWindow;
	bFocusWhenFirstShown = InArgs._FocusWhenFirstShown;
	ActivationPolicy = InArgs._ActivationPolicy;
	bHasOSWindowBorder = InArgs._UseOSWindowBorder;
	bHasCloseButton = InArgs._HasCloseButton;
	bHasMaximizeButton = InArgs._SupportsMaximize;
	bHasMinimizeButton = InArgs._SupportsMinimize;
	// The bar is dropped for popups and for windows with a system border, even when it was asked
	// for.
	bCreateTitleBar = InArgs._CreateTitleBar && !InArgs._IsPopupWindow && !InArgs._UseOSWindowBorder;

	// The engine's frame: a title bar showing the title over the content area. A subclass that
	// fills the child slot itself replaces all of it.
	TSharedRef<SVerticalBox> Frame = SNew(SVerticalBox);
	// Both branches must assign ContentArea, because SetContent at the end of Construct
	// dereferences it.
	if (bCreateTitleBar)
	{
		Frame = SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				SNew(STextBlock).Text(Title)
			]
			+ SVerticalBox::Slot()
			.FillHeight(1.0f)
			[
				SAssignNew(ContentArea, SBox)
			];
	}
	else
	{
		Frame = SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.FillHeight(1.0f)
			[
				SAssignNew(ContentArea, SBox)
			];
	}
	WindowFrame = Frame;
	ChildSlot[Frame];

	SetContent(InArgs._Content.Widget);
}

void SWindow::SetContent(TSharedRef<SWidget> InContent)
{
	ContentArea->SetContent(InContent);
}

TSharedRef<SWidget> SWindow::GetContent()
{
	return ContentArea->GetChildren()->GetChildAt(0);
}

// Moves the window to the end of the list, where GetActiveTopLevelWindow looks. A window that is
// not listed, such as a destroyed one, is not added back. Self keeps the window alive while the
// list lets go of it.
void SWindow::BringToFront(bool)
{
	++BringToFrontCount;
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication& Application = FSlateApplication::Get();
		TSharedRef<SWindow> Self = StaticCastSharedRef<SWindow>(AsShared());
		if (Application.Windows.Remove(Self) > 0)
		{
			Application.Windows.Add(Self);
		}
	}
}

void SWindow::ShowWindow()
{
	bIsVisible = true;
}

void SWindow::HideWindow()
{
	bIsVisible = false;
}

void SWindow::RequestDestroyWindow()
{
	if (RequestDestroyWindowOverride.IsBound())
	{
		// The override takes over completely: the window stays open unless the handler closes it.
		// It can do so with DestroyWindowImmediately, which does not consult the override; calling
		// RequestDestroyWindow on the window again would come straight back here.
		RequestDestroyWindowOverride.Execute(StaticCastSharedRef<SWindow>(AsShared()));
		return;
	}
	FSlateApplication::Get().RequestDestroyWindow(StaticCastSharedRef<SWindow>(AsShared()));
}

void SWindow::DestroyWindowImmediately()
{
	FSlateApplication::Get().DestroyWindowImmediately(StaticCastSharedRef<SWindow>(AsShared()));
}

void SWindow::NotifyWindowBeingDestroyed()
{
	const TSharedRef<SWindow> Self = StaticCastSharedRef<SWindow>(AsShared());
	OnWindowClosed.ExecuteIfBound(Self);
	WindowClosedEvent.Broadcast(Self);
}

void SWindow::SetRequestDestroyWindowOverride(const FRequestDestroyWindowOverride& InDelegate)
{
	RequestDestroyWindowOverride = InDelegate;
}

void SWindow::SetOnWindowClosed(const FOnWindowClosed& InDelegate)
{
	OnWindowClosed = InDelegate;
}

void SWindow::AddChildWindow(const TSharedRef<SWindow>& ChildWindow)
{
	// Both directions are needed: closing the parent walks its ChildWindows, and closing the child
	// uses the parent link to leave that list.
	ChildWindow->ParentWindowPtr = StaticCastSharedRef<SWindow>(AsShared());
	ChildWindows.AddUnique(ChildWindow);
}

void SWindow::SetAsModalWindow()
{
	bIsModalWindow = true;
	bHasMaximizeButton = false;
	bHasMinimizeButton = false;
}

namespace
{
	FSlateApplication* GSlateApplication = nullptr;

	// Ticks a widget before its children and skips invisible subtrees. Each widget gets its own
	// desired size as geometry, not a size assigned by its parent. The child count is read again
	// on each step, so rows that a table view creates in its Tick are ticked in the same pass.
	void TickWidgetTree(const TSharedRef<SWidget>& Widget, double CurrentTime, float DeltaTime)
	{
		if (!Widget->GetVisibility().IsVisible())
		{
			return;
		}
		const FGeometry Geometry = FGeometry::HostMake(FVector2f(Widget->GetDesiredSize()));
		Widget->Tick(Geometry, CurrentTime, DeltaTime);
		FChildren* Children = Widget->GetChildren();
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			TickWidgetTree(Children->GetChildAt(Index), CurrentTime, DeltaTime);
		}
	}

	// Searches depth first by address, counting the root itself and including invisible widgets.
	bool ContainsWidget(const TSharedRef<SWidget>& Root, const SWidget* Target)
	{
		if (Root.operator->() == Target)
		{
			return true;
		}
		FChildren* Children = Root->GetChildren();
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			if (ContainsWidget(Children->GetChildAt(Index), Target))
			{
				return true;
			}
		}
		return false;
	}
}

void FSlateApplication::Create()
{
	check(!GSlateApplication);
	GSlateApplication = new FSlateApplication();
}

void FSlateApplication::Shutdown(bool)
{
	if (!GSlateApplication)
	{
		return;
	}

	// Every top-level window closes at once and raises its closed event, as at engine exit.
	TArray<TSharedRef<SWindow>> WindowsToClose = GSlateApplication->Windows;
	// Works on a copy because PrivateDestroyWindow removes entries from Windows. The application
	// still exists here, so closed handlers may call Get().
	for (const TSharedRef<SWindow>& Window : WindowsToClose)
	{
		GSlateApplication->PrivateDestroyWindow(Window);
	}
	GSlateApplication->WindowDestroyQueue.Empty();

	delete GSlateApplication;
	GSlateApplication = nullptr;
}

bool FSlateApplication::IsInitialized()
{
	return GSlateApplication != nullptr;
}

FSlateApplication& FSlateApplication::Get()
{
	check(GSlateApplication);
	return *GSlateApplication;
}

TSharedRef<SWindow> FSlateApplication::AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately)
{
	Windows.AddUnique(InSlateWindow);
	if (bShowImmediately)
	{
		InSlateWindow->ShowWindow();
	}
	return InSlateWindow;
}

TSharedRef<SWindow> FSlateApplication::AddWindowAsNativeChild(TSharedRef<SWindow> InSlateWindow, TSharedRef<SWindow> InParentWindow, const bool bShowImmediately)
{
	InParentWindow->AddChildWindow(InSlateWindow);
	return AddWindow(InSlateWindow, bShowImmediately);
}

// Returns only after the modal window is destroyed, unless it is a slow task window, which is
// shown and left to its caller. The parent link is made only if the parent widget sits in a listed
// window.
void FSlateApplication::AddModalWindow(TSharedRef<SWindow> InSlateWindow, const TSharedPtr<const SWidget> InParentWidget, bool bSlowTaskWindow)
{
	if (InParentWidget.IsValid())
	{
		if (TSharedPtr<SWindow> ParentWindow = FindWidgetWindow(InParentWidget.ToSharedRef()))
		{
			ParentWindow->AddChildWindow(InSlateWindow);
		}
	}
	InSlateWindow->SetAsModalWindow();
	AddWindow(InSlateWindow, true);
	if (bSlowTaskWindow)
	{
		return;
	}

	// Added before the loop starts so that GetActiveModalWindow finds it from inside; a nested
	// modal window goes on top. PrivateDestroyWindow takes it off again.
	ActiveModalWindows.Add(InSlateWindow);
	checkf(ModalLoop, TEXT("A modal window opened with nothing to answer it"));
	ModalLoop(InSlateWindow);
	checkf(InSlateWindow->HostIsDestroyed(), TEXT("The modal loop returned with the modal window still open"));
}

void FSlateApplication::RequestDestroyWindow(TSharedRef<SWindow> WindowToDestroy)
{
	QueueWindowForDestruction(WindowToDestroy);
	// As FSlateApplication::RequestDestroyWindow: the window is destroyed, and its closed event has run, before this returns.
	DestroyWindowsImmediately();
}

void FSlateApplication::QueueWindowForDestruction(const TSharedRef<SWindow>& WindowToDestroy)
{
	// Children go first, as in the engine.
	for (const TSharedRef<SWindow>& Child : WindowToDestroy->GetChildWindows())
	{
		// For a window A with child B, which has child C, the queue becomes C, B, A. This only
		// appends to the queue, so the child lists being walked do not change.
		QueueWindowForDestruction(Child);
	}
	WindowToDestroy->bDestroyRequested = true;
	WindowDestroyQueue.AddUnique(WindowToDestroy);
}

void FSlateApplication::DestroyWindowImmediately(TSharedRef<SWindow> WindowToDestroy)
{
	RequestDestroyWindow(WindowToDestroy);
}

void FSlateApplication::DestroyWindowsImmediately()
{
	while (WindowDestroyQueue.Num() > 0)
	{
		// Taken off the queue before it is destroyed, since a closed handler may request another
		// window and drain the queue from within this call. The local reference keeps the window
		// alive meanwhile.
		TSharedRef<SWindow> CurrentWindow = WindowDestroyQueue[0];
		WindowDestroyQueue.RemoveAt(0);
		PrivateDestroyWindow(CurrentWindow);
	}
}

// The caller must hold its own reference to the window. Passing an element of Windows directly
// would leave the parameter dangling once the entry is removed below.
void FSlateApplication::PrivateDestroyWindow(const TSharedRef<SWindow>& DestroyedWindow)
{
	if (DestroyedWindow->bIsDestroyed)
	{
		return;
	}
	// Set before the events, so a closed handler that requests the same window again stops at the
	// test above instead of raising them twice.
	DestroyedWindow->bIsDestroyed = true;
	// Handlers run while the window is still shown, listed and linked to its parent, so
	// GetActiveTopLevelWindow may still return it here.
	DestroyedWindow->NotifyWindowBeingDestroyed();
	DestroyedWindow->HideWindow();
	if (TSharedPtr<SWindow> Parent = DestroyedWindow->GetParentWindow())
	{
		Parent->ChildWindows.Remove(DestroyedWindow);
	}
	ActiveModalWindows.Remove(DestroyedWindow);
	Windows.Remove(DestroyedWindow);
}

TSharedPtr<SWindow> FSlateApplication::GetActiveTopLevelWindow() const
{
	if (ActiveModalWindows.Num() > 0)
	{
		return ActiveModalWindows.Last();
	}
	return Windows.Num() > 0 ? TSharedPtr<SWindow>(Windows.Last()) : TSharedPtr<SWindow>();
}

TSharedPtr<SWindow> FSlateApplication::GetActiveModalWindow() const
{
	return ActiveModalWindows.Num() > 0 ? TSharedPtr<SWindow>(ActiveModalWindows.Last()) : TSharedPtr<SWindow>();
}

TSharedPtr<SWindow> FSlateApplication::FindWidgetWindow(TSharedRef<const SWidget> InWidget) const
{
	for (const TSharedRef<SWindow>& Window : Windows)
	{
		if (ContainsWidget(Window, InWidget.operator->()))
		{
			return Window;
		}
	}
	return TSharedPtr<SWindow>();
}

const void* FSlateApplication::FindBestParentWindowHandleForDialogs(const TSharedPtr<SWidget>& InWidget, const ESlateParentWindowSearchMethod InParentWindowSearchMethod)
{
	return HostGetNativeHandle(FindBestParentWindowForDialogs(InWidget, InParentWindowSearchMethod));
}

TSharedPtr<SWindow> FSlateApplication::FindBestParentWindowForDialogs(const TSharedPtr<SWidget>& InWidget, const ESlateParentWindowSearchMethod)
{
	if (InWidget.IsValid())
	{
		if (TSharedPtr<SWindow> Window = FindWidgetWindow(InWidget.ToSharedRef()))
		{
			return Window;
		}
	}
	// Also the answer for a widget that is in no listed window. The result is null when no window
	// is open.
	return GetActiveTopLevelWindow();
}

const void* FSlateApplication::HostGetNativeHandle(const TSharedPtr<SWindow>& InWindow)
{
	// The handle is the address of the window object, or null without a window. It identifies the
	// window but does not keep it alive.
	return InWindow.Get();
}

void FSlateApplication::Tick()
{
	CurrentTime += DeltaTime;
	// Ticking may open or close windows, so the pass runs over a copy: new windows wait for the
	// next Tick, and those destroyed meanwhile are skipped.
	const TArray<TSharedRef<SWindow>> WindowsToTick = Windows;
	for (const TSharedRef<SWindow>& Window : WindowsToTick)
	{
		if (!Window->bIsDestroyed)
		{
			TickWidgetTree(Window, CurrentTime, DeltaTime);
		}
	}
	DestroyWindowsImmediately();
}

bool FSlateApplication::HasMouseCapture(const TSharedPtr<const SWidget> Widget) const
{
	// Without the validity test, a null widget would match when nothing has the capture.
	return Widget.IsValid() && MouseCaptor.Pin().Get() == Widget.Get();
}

TSharedPtr<SWidget> FSlateApplication::GetMouseCaptor() const
{
	return MouseCaptor.Pin();
}

void FSlateApplication::HostProcessReply(const TSharedRef<SWidget>& InWidget, const FReply& InReply)
{
	(void)InWidget;
	// A new captor takes precedence over a release, and a reply with neither leaves the capture as
	// it was.
	if (InReply.GetMouseCaptor().IsValid())
	{
		MouseCaptor = InReply.GetMouseCaptor();
	}
	else if (InReply.ShouldReleaseMouse())
	{
		MouseCaptor.Reset();
	}
}

void FSlateApplication::HostSetModalLoop(TFunction<void(const TSharedRef<SWindow>&)> InModalLoop)
{
	ModalLoop = InModalLoop;
}
