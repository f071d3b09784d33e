/*
 * Models a top-level window: its creation settings, its content frame, its place in a tree of
 * windows and its life from shown to destroyed. The arguments give the initial settings to
 * Construct, and the private fields then hold them together with state flags that the inline
 * getters read. Closing can be observed through a single delegate or a multicast event, and a
 * separate delegate can be set for destroy requests. Parents hold children strongly and children
 * hold parents weakly, so the tree forms no ownership cycle.
 */
#pragma once

#include "GenericPlatform/GenericWindowDefinition.h"
#include "Misc/Optional.h"
#include "Types/SlateVector2.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

/* The delegate types below name SWindow in their signatures before the class is defined, so it
   must be declared first. */
class SWindow;
class SVerticalBox;
struct FWindowStyle;

enum class EAutoCenter : uint8
{
	None,
	PrimaryWorkArea,
	PreferredWorkArea
};

enum class ESizingRule : uint8
{
	FixedSize,
	Autosized,
	UserSized
};

/* Handlers receive a shared reference, which is never null and keeps the window object alive for
   the duration of the call. The single delegate holds one handler, while the multicast event takes
   many. */
DECLARE_DELEGATE_OneParam(FOnWindowClosed, const TSharedRef<SWindow>&);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnWindowClosedEvent, const TSharedRef<SWindow>&);
DECLARE_DELEGATE_OneParam(FRequestDestroyWindowOverride, const TSharedRef<SWindow>&);

/** A top-level window. */
class SWindow : public SCompoundWidget
{
public:
	/* The defaults describe a normal, user-sizable window with a title bar and all three buttons.
	   Several are repeated as initial values of the private fields, so change a default in both
	   places to keep an unconstructed window consistent with a default one. */
	SLATE_BEGIN_ARGS(SWindow)
		: _Type(EWindowType::Normal)
		, _Style(nullptr)
		, _Title()
		, _bDragAnywhere(false)
		, _AutoCenter(EAutoCenter::PreferredWorkArea)
		, _ScreenPosition(FVector2f(0.0f, 0.0f))
		, _ClientSize(FVector2f(0.0f, 0.0f))
		, _AdjustInitialSizeAndPositionForDPIScale(true)
		, _SupportsTransparency(EWindowTransparency::None)
		, _InitialOpacity(1.0f)
		, _IsInitiallyMaximized(false)
		, _IsInitiallyMinimized(false)
		, _SizingRule(ESizingRule::UserSized)
		, _IsPopupWindow(false)
		, _IsTopmostWindow(false)
		, _FocusWhenFirstShown(true)
		, _ActivationPolicy(EWindowActivationPolicy::Always)
		, _UseOSWindowBorder(false)
		, _HasCloseButton(true)
		, _SupportsMaximize(true)
		, _SupportsMinimize(true)
		, _ShouldPreserveAspectRatio(false)
		, _CreateTitleBar(true)
		, _SaneWindowPlacement(true)
		, _LayoutBorder(FMargin(5.0f, 5.0f, 5.0f, 5.0f))
		, _UserResizeBorder(FMargin(5.0f, 5.0f, 5.0f, 5.0f))
		, _bManualManageDPI(false)
	{
	}
		SLATE_ARGUMENT(EWindowType, Type)
		SLATE_STYLE_ARGUMENT(FWindowStyle, Style)
		SLATE_ATTRIBUTE(FText, Title)
		SLATE_ARGUMENT(bool, bDragAnywhere)
		SLATE_ARGUMENT(EAutoCenter, AutoCenter)
		SLATE_ARGUMENT(UE::Slate::FDeprecateVector2DParameter, ScreenPosition)
		SLATE_ARGUMENT(UE::Slate::FDeprecateVector2DParameter, ClientSize)
		SLATE_ARGUMENT(bool, AdjustInitialSizeAndPositionForDPIScale)
		SLATE_ARGUMENT(EWindowTransparency, SupportsTransparency)
		SLATE_ARGUMENT(float, InitialOpacity)
		SLATE_ARGUMENT(bool, IsInitiallyMaximized)
		SLATE_ARGUMENT(bool, IsInitiallyMinimized)
		SLATE_ARGUMENT(ESizingRule, SizingRule)
		SLATE_ARGUMENT(bool, IsPopupWindow)
		SLATE_ARGUMENT(bool, IsTopmostWindow)
		SLATE_ARGUMENT(bool, FocusWhenFirstShown)
		SLATE_ARGUMENT(EWindowActivationPolicy, ActivationPolicy)
		SLATE_ARGUMENT(bool, UseOSWindowBorder)
		SLATE_ARGUMENT(bool, HasCloseButton)
		SLATE_ARGUMENT(bool, SupportsMaximize)
		SLATE_ARGUMENT(bool, SupportsMinimize)
		SLATE_ARGUMENT(bool, ShouldPreserveAspectRatio)
		SLATE_ARGUMENT(TOptional<float>, MinWidth)
		SLATE_ARGUMENT(TOptional<float>, MinHeight)
		SLATE_ARGUMENT(TOptional<float>, MaxWidth)
		SLATE_ARGUMENT(TOptional<float>, MaxHeight)
		SLATE_ARGUMENT(bool, CreateTitleBar)
		SLATE_ARGUMENT(bool, SaneWindowPlacement)
		SLATE_ARGUMENT(FMargin, LayoutBorder)
		SLATE_ARGUMENT(FMargin, UserResizeBorder)
		SLATE_ARGUMENT(bool, bManualManageDPI)
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	SWindow();
	~SWindow();

	void Construct(const FArguments& InArgs);

	void SetContent(TSharedRef<SWidget> InContent);
	TSharedRef<SWidget> GetContent();

	FText GetTitle() const
	{
		return Title.Get();
	}

	void SetTitle(const FText& InTitle)
	{
		/* Replaces the whole attribute: a title that was bound to a getter becomes fixed text and
		   no longer follows its source. */
		Title = InTitle;
	}

	void BringToFront(bool bForce = false);
	void ShowWindow();
	void HideWindow();
	bool IsVisible() const
	{
		return bIsVisible;
	}

	void RequestDestroyWindow();
	void DestroyWindowImmediately();
	void NotifyWindowBeingDestroyed();
	void SetRequestDestroyWindowOverride(const FRequestDestroyWindowOverride& InDelegate);

	void SetOnWindowClosed(const FOnWindowClosed& InDelegate);
	/* Returns the event itself rather than a copy, so handlers added to the result stay registered
	   with this window. */
	FOnWindowClosedEvent& GetOnWindowClosedEvent()
	{
		return WindowClosedEvent;
	}

	bool IsTopmostWindow() const { return bIsTopmostWindow; }
	bool HasOSWindowBorder() const { return bHasOSWindowBorder; }
	bool HasCloseBox() const { return bHasCloseButton; }
	bool HasMaximizeBox() const { return bHasMaximizeButton; }
	bool HasMinimizeBox() const { return bHasMinimizeButton; }
	ESizingRule GetSizingRule() const { return SizingRule; }
	/* Hides SWidget::GetType, which is not virtual and returns the widget's class name. The static
	   type decides: through an SWindow reference this gives the window type, through an SWidget
	   reference the name. */
	EWindowType GetType() const { return Type; }
	/* Reports the stored InitialDesiredSize, widened from FVector2f; nothing is measured on the
	   screen. */
	FVector2D GetClientSizeInScreen() const { return FVector2D(InitialDesiredSize.X, InitialDesiredSize.Y); }

	/* Null when no parent was set and also once the parent is gone. Keep the returned pointer
	   while using the parent, since the field itself does not keep it alive. */
	TSharedPtr<SWindow> GetParentWindow() const { return ParentWindowPtr.Pin(); }
	/* A reference to the live array: adding or removing a child while looping over it can
	   invalidate the loop, so copy it first in that case. */
	const TArray<TSharedRef<SWindow>>& GetChildWindows() const { return ChildWindows; }
	void AddChildWindow(const TSharedRef<SWindow>& ChildWindow);

	void SetAsModalWindow();
	bool IsModalWindow() const { return bIsModalWindow; }

	/** Stand-in only: facts a test reads off the window. */
	bool HostIsDragAnywhere() const { return bDragAnywhere; }
	EAutoCenter HostGetAutoCenter() const { return AutoCenter; }
	bool HostGetFocusWhenFirstShown() const { return bFocusWhenFirstShown; }
	EWindowActivationPolicy HostGetActivationPolicy() const { return ActivationPolicy; }
	bool HostCreatesTitleBar() const { return bCreateTitleBar; }
	int32 HostGetBringToFrontCount() const { return BringToFrontCount; }
	bool HostIsDestroyRequested() const { return bDestroyRequested; }
	bool HostIsDestroyed() const { return bIsDestroyed; }

private:
	/* Lets the application read and change the private window state, such as visibility and the
	   destroy flags, without public setters. */
	friend class FSlateApplication;

	TAttribute<FText> Title;
	EWindowType Type = EWindowType::Normal;
	bool bDragAnywhere = false;
	EAutoCenter AutoCenter = EAutoCenter::PreferredWorkArea;
	FVector2f InitialDesiredSize;
	ESizingRule SizingRule = ESizingRule::UserSized;
	bool bIsTopmostWindow = false;
	bool bFocusWhenFirstShown = true;
	EWindowActivationPolicy ActivationPolicy = EWindowActivationPolicy::Always;
	bool bHasOSWindowBorder = false;
	bool bHasCloseButton = true;
	bool bHasMaximizeButton = true;
	bool bHasMinimizeButton = true;
	bool bCreateTitleBar = true;
	bool bIsModalWindow = false;
	/* Starts false, so a new window reports itself as not visible until it has been shown. */
	bool bIsVisible = false;
	/* Kept apart from bIsDestroyed because asking for destruction and being destroyed are two
	   steps; a test can see the first without the second. */
	bool bDestroyRequested = false;
	bool bIsDestroyed = false;
	int32 BringToFrontCount = 0;

	/** The window's own frame: title bar above a content area, as Construct lays it into the child slot. */
	TSharedPtr<SVerticalBox> WindowFrame;
	/* The inline class keyword declares SBox on the spot, so this header does not need to include
	   its definition. */
	TSharedPtr<class SBox> ContentArea;

	FOnWindowClosed OnWindowClosed;
	FOnWindowClosedEvent WindowClosedEvent;
	FRequestDestroyWindowOverride RequestDestroyWindowOverride;
	/* Weak on purpose: with ChildWindows holding strong references, a strong pointer back would
	   keep both windows alive forever. */
	TWeakPtr<SWindow> ParentWindowPtr;
	TArray<TSharedRef<SWindow>> ChildWindows;
};
