/*
 * Runs a headless editor session the way a user would: it starts Slate, the editor object and the
 * modules, pumps frames, answers dialogs, and finds, clicks and prints widgets. FHostEditor sets
 * up process-wide state in its constructor and clears it in its destructor, so one session can
 * follow another in the same process. Answers to dialogs are queued before the action that opens
 * them, because a modal window is answered while that action is still running. The free functions
 * walk the widget tree by type name and displayed text. Clicks and modal windows that cannot be
 * dealt with end in ReportFault.
 */
#include "HostEditor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetToolsModule.h"
#include "Containers/Ticker.h"
#include "Editor.h"
#include "EditorViewportClient.h"
#include "Framework/Notifications/NotificationManager.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/Colors/SColorPicker.h"
#include "HostEngine.h"
#include "Input/Events.h"
#include "InputCoreTypes.h"
#include "Layout/Geometry.h"
#include "LevelEditor.h"
#include "Misc/CoreDelegates.h"
#include "MessageLogModule.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "SEditorViewport.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "Subsystems/EditorAssetSubsystem.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/STableViewBase.h"

#include "Containers/StringConv.h"

// The plug-in's module entry point, linked into this program and used below as the factory of the
// VelquorinEditor module. The C linkage must match the definition's or the link fails.
extern "C" IModuleInterface* InitializeModule();

namespace Velquorin::TestKit
{
	namespace
	{
		// The handler is a function-local static, created on first use, and handed out by
		// reference so that SetFaultHandler can assign to it.
		TFunction<void(const FString&)>& GetFaultHandler()
		{
			static TFunction<void(const FString&)> Handler;
			return Handler;
		}

		// Looks at the widget's own visibility only. CollectWidgets and AppendOutline account for
		// hidden parents by not descending into them.
		bool IsShown(const TSharedRef<SWidget>& Widget)
		{
			return Widget->GetVisibility().IsVisible();
		}

		// Walks depth first and adds a parent before its children, so the first result is the
		// first in tree order. A match is searched too, so matches nested in it are also listed.
		void CollectWidgets(const TSharedRef<SWidget>& Widget, const TFunction<bool(const TSharedRef<SWidget>&)>& Predicate, bool bVisibleOnly,
			TArray<TSharedRef<SWidget>>& OutWidgets)
		{
			// A hidden widget cuts off its whole subtree: a child that is visible by its own
			// setting is not collected under a hidden parent.
			if (bVisibleOnly && !IsShown(Widget))
			{
				return;
			}
			if (Predicate(Widget))
			{
				OutWidgets.Add(Widget);
			}
			FChildren* Children = Widget->GetChildren();
			for (int32 Index = 0; Index < Children->Num(); ++Index)
			{
				CollectWidgets(Children->GetChildAt(Index), Predicate, bVisibleOnly, OutWidgets);
			}
		}

		// Compares only the start of the type name, so "SListView<" matches a list of any item
		// type. A name given without the bracket also accepts longer names that begin with it.
		bool IsType(const TSharedRef<SWidget>& Widget, const TCHAR* TypeName)
		{
			return Widget->GetTypeAsString().StartsWith(TypeName, ESearchCase::CaseSensitive);
		}

		/** A value rounded to one decimal, without a minus sign on zero. */
		double RoundToOneDecimal(double Value)
		{
			const double Rounded = std::round(Value * 10.0) / 10.0;
			// For example -0.04 becomes -0.4, rounds to -0.0 and stays -0.0 after the division; it
			// compares equal to zero, so plain 0.0 is returned and "0.0" is printed, not "-0.0".
			return Rounded == 0.0 ? 0.0 : Rounded;
		}

		/** The camera a viewport draws from: the direction from it to its look-at point, degrees, and their distance. */
		FString DescribeCamera(const FEditorViewportClient& Client)
		{
			const FEditorViewportClient::FHostDrawnView View = Client.HostGetDrawnView();
			const FRotator Direction = View.GetLookAtDirection();
			return FString::Printf(TEXT("Camera: pitch %.1f yaw %.1f distance %.1f"), RoundToOneDecimal(Direction.Pitch), RoundToOneDecimal(Direction.Yaw),
				RoundToOneDecimal(View.GetLookAtDistance()));
		}


		/** The list's next tick, which makes the rows for what is in view. */
		void TickList(STableViewBase& List)
		{
			// The list's own desired size serves as its geometry, since no parent lays it out
			// here. Both times are zero, so the tick lets no time pass for the list.
			List.Tick(FGeometry::HostMake(FVector2f(List.GetDesiredSize())), 0.0, 0.0f);
		}

		/**
		 * Scrolls a list from the top to its end a page at a time, as a user reading it, and calls Visit
		 * once for each row, in list order. Visit returns false to stop there; returns whether it ran to the end.
		 */
		bool ScrollThrough(STableViewBase& List, const TFunction<bool(const TSharedRef<SWidget>&)>& Visit)
		{
			// A new scroll offset reaches the rows only at the list's next tick, so each scroll
			// here is followed by TickList before the rows are read.
			List.ScrollToTop();
			TickList(List);
			// The list index of the first row not yet visited.
			int32 NextIndex = 0;
			for (;;)
			{
				const int32 FirstIndex = List.HostGetFirstRowIndex();
				FChildren* Rows = List.GetChildren();
				for (int32 Index = 0; Index < Rows->Num(); ++Index)
				{
					// The last page can overlap the one before. Say 60 items are shown 27 at a
					// time: after pages from 0 and 27, NextIndex is 54, but the list fills its
					// height and starts at 33. Rows 33 to 53 are then skipped and only 54 to 59
					// are visited.
					if (FirstIndex + Index >= NextIndex && !Visit(Rows->GetChildAt(Index)))
					{
						return false;
					}
				}
				const int32 EndIndex = FirstIndex + Rows->Num();
				// Ends when the last item has been reached, which holds at once for an empty list.
				// The second test ends the loop when a page brought no new row, which would
				// otherwise repeat forever.
				if (EndIndex >= List.HostGetNumItems() || EndIndex <= NextIndex)
				{
					return true;
				}
				NextIndex = EndIndex;
				// Offsets count items, so this asks for the first unvisited row at the top of the
				// view.
				List.SetScrollOffset((float)NextIndex);
				TickList(List);
			}
		}

		/** Scrolls the list back to an offset the user had. */
		void RestoreScrollOffset(STableViewBase& List, float ScrollOffset)
		{
			// The tick remakes the rows right away, so code that follows does not meet those of
			// the last page scrolled to.
			List.SetScrollOffset(ScrollOffset);
			TickList(List);
		}

		// Takes the first visible list under Root in tree order, or null if there is none. The
		// cast relies on SListView deriving from STableViewBase.
		TSharedPtr<STableViewBase> FindList(const TSharedRef<SWidget>& Root)
		{
			TArray<TSharedRef<SWidget>> Lists = FindWidgets(Root, [](const TSharedRef<SWidget>& Widget) { return IsType(Widget, TEXT("SListView<")); }, true);
			return Lists.Num() > 0 ? TSharedPtr<STableViewBase>(StaticCastSharedRef<STableViewBase>(Lists[0])) : TSharedPtr<STableViewBase>();
		}

		FString RowLine(const TSharedRef<SWidget>& Row)
		{
			// Selection is read from the brush the row draws, not from the list's selection.
			// STableRow picks this brush only when it shows selection, so a selected row with that
			// turned off gets no "* " mark.
			const bool bSelected = StaticCastSharedRef<SBorder>(Row)->HostGetBorderImage() == FCoreStyle::Get().GetBrush(TEXT("TableView.Row.Selected"));
			return FString::Printf(TEXT("%s%s"), bSelected ? TEXT("* ") : TEXT(""), *ReadText(Row));
		}

		// Buttons, text boxes, text blocks and list rows each print as one line and return,
		// because ReadText has already gathered the text inside them and descending would print it
		// twice. Other widgets mostly print nothing themselves and pass the walk on to their
		// children.
		void AppendOutline(const TSharedRef<SWidget>& Widget, int32 Depth, bool bEveryRow, FString& OutText)
		{
			if (!IsShown(Widget))
			{
				return;
			}

			auto AddLine = [&OutText](int32 LineDepth, const FString& Line)
			{
				for (int32 Index = 0; Index < LineDepth; ++Index)
				{
					OutText += TEXT("  ");
				}
				OutText += Line;
				OutText += TEXT("\n");
			};

			if (IsType(Widget, TEXT("SButton")))
			{
				AddLine(Depth, FString::Printf(TEXT("[%s]"), *ReadText(Widget)));
				return;
			}
			if (IsType(Widget, TEXT("SEditableTextBox")) || IsType(Widget, TEXT("SSearchBox")))
			{
				AddLine(Depth, FString::Printf(TEXT("<%s>"), *ReadText(Widget)));
				return;
			}
			if (IsType(Widget, TEXT("STextBlock")))
			{
				const FString Text = ReadText(Widget);
				// An empty text block adds no blank line to the outline.
				if (!Text.IsEmpty())
				{
					AddLine(Depth, Text);
				}
				return;
			}

			// A list row reads as its text; a selected row is marked as the user sees it highlighted.
			if (IsType(Widget, TEXT("STableRow<")))
			{
				AddLine(Depth, RowLine(Widget));
				return;
			}
			// Without bEveryRow the list goes through the child walk below, which prints only the
			// rows it holds widgets for now. With it, the list is scrolled from top to end, so the
			// user's offset is saved first and put back afterwards.
			if (bEveryRow && IsType(Widget, TEXT("SListView<")))
			{
				STableViewBase& List = static_cast<STableViewBase&>(Widget.Get());
				const float ScrollOffset = List.GetScrollOffset();
				ScrollThrough(List, [&AddLine, Depth](const TSharedRef<SWidget>& Row)
				{
					AddLine(Depth, RowLine(Row));
					return true;
				});
				RestoreScrollOffset(List, ScrollOffset);
				return;
			}

			int32 ChildDepth = Depth;
			// A group border prints "--" and indents its contents one level deeper. Other borders
			// leave no trace in the outline; they are told apart by the brush they draw.
			if (IsType(Widget, TEXT("SBorder"))
				&& StaticCastSharedRef<SBorder>(Widget)->HostGetBorderImage() == FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")))
			{
				AddLine(Depth, TEXT("--"));
				ChildDepth = Depth + 1;
			}
			FChildren* Children = Widget->GetChildren();
			for (int32 Index = 0; Index < Children->Num(); ++Index)
			{
				AppendOutline(Children->GetChildAt(Index), ChildDepth, bEveryRow, OutText);
			}

			// A 3D view shows no text; the outline says where its camera looks from.
			if (IsType(Widget, TEXT("SVelquorinPreviewViewport")))
			{
				const TSharedPtr<FEditorViewportClient> Client = StaticCastSharedRef<SEditorViewport>(Widget)->GetViewportClient();
				if (Client.IsValid())
				{
					AddLine(Depth, DescribeCamera(*Client));
				}
			}
		}
	}

	// A null handler brings back the default of printing and aborting. A caller whose handler
	// captures locals must clear it before they go out of scope.
	void SetFaultHandler(TFunction<void(const FString&)> InHandler)
	{
		GetFaultHandler() = InHandler;
	}

	// Returns when a handler is set and aborts when none is, so callers must still leave or clean
	// up properly after calling it.
	void ReportFault(const FString& Message)
	{
		if (GetFaultHandler())
		{
			GetFaultHandler()(Message);
			return;
		}
		std::fprintf(stderr, "velquorin-host: %s\n", TCHAR_TO_UTF8(*Message));
		std::abort();
	}

	FHostEditor::FHostEditor(const FOptions& InOptions)
		: Options(InOptions)
	{
		// The order matters: Slate must exist before its modal loop is set, and the editor object
		// before the subsystems that take it as their outer. The module manager is reset before
		// the factories are registered with it.
		FPaths::HostSetProjectDir(Options.ProjectDir);
		FSlateApplication::Create();
		// The callback keeps a raw pointer to this session, so Slate must be shut down before the
		// session is gone; the destructor sees to that by calling Exit if nobody has.
		FSlateApplication::Get().HostSetModalLoop([this](const TSharedRef<SWindow>& Window) { RunModalLoop(Window); });

		// A message dialog that no test or option answers would wait for a user who is not there.
		FMessageDialog::HostReset();
		FMessageDialog::HostSetUnansweredDialogHandler([](const FString& Message) { ReportFault(Message); });

		GEditor = NewObject<UEditorEngine>(GetTransientPackage(), FName(TEXT("EditorEngine")));
		// The root set keeps the editor object alive through the garbage collection that PumpFrame
		// runs each frame. Exit takes it out again.
		GEditor->AddToRoot();
		GEditor->HostAddEditorSubsystem(NewObject<UEditorAssetSubsystem>(GEditor, FName(TEXT("EditorAssetSubsystem"))));
		GEditor->HostAddEditorSubsystem(NewObject<UAssetEditorSubsystem>(GEditor, FName(TEXT("AssetEditorSubsystem"))));

		FModuleManager& ModuleManager = FModuleManager::Get();
		ModuleManager.HostReset();
		ModuleManager.HostRegisterModule(TEXT("LevelEditor"), []() -> IModuleInterface* { return new FLevelEditorModule(); });
		ModuleManager.HostRegisterModule(TEXT("AssetRegistry"), []() -> IModuleInterface* { return new FAssetRegistryModule(); });
		ModuleManager.HostRegisterModule(TEXT("AssetTools"), []() -> IModuleInterface* { return new FAssetToolsModule(); });
		ModuleManager.HostRegisterModule(TEXT("MessageLog"), []() -> IModuleInterface* { return new FMessageLogModule(); });
		UE::Host::ResetImports();
		FTSTicker::GetCoreTicker().Reset();
		FSlateNotificationManager::Get().HostReset();
		ModuleManager.HostRegisterModule(TEXT("DesktopPlatform"), []() -> IModuleInterface*
		{
			// A dialog that no test or option answers would wait for a user who is not there.
			FDesktopPlatformModule* DesktopPlatformModule = new FDesktopPlatformModule();
			DesktopPlatformModule->HostSetUnansweredDialogHandler([](const FString& Message) { ReportFault(Message); });
			return DesktopPlatformModule;
		});
		ModuleManager.HostRegisterModule(TEXT("VelquorinEditor"), []() { return InitializeModule(); });

		// BuildToolbar looks for a LevelEditor module that is already loaded. While none is, the
		// toolbar is empty and PressToolbarButton finds nothing.
		if (Options.bLoadLevelEditor)
		{
			ModuleManager.LoadModule(TEXT("LevelEditor"));
		}
	}

	FHostEditor::~FHostEditor()
	{
		// Exit may already have been called, as a caller does to look at what remains after it;
		// the shutdown must not run twice.
		if (!bExited)
		{
			Exit();
		}

		// Nothing of this session may reach the next one.
		FMessageDialog::HostReset();
		// Objects outside the root set are marked first, so the collection below does not depend
		// on whether something left over still refers to them.
		for (UObject* Object : UE::Host::GetAllObjects())
		{
			if (!Object->IsRooted())
			{
				Object->MarkAsGarbage();
			}
		}
		CollectGarbage(RF_NoFlags);
		FModuleManager::Get().HostReset();
		UE::Host::ResetImports();
		FTSTicker::GetCoreTicker().Reset();
		FSlateNotificationManager::Get().HostReset();
		// These delegates are global. A binding left on one that Exit broadcasts would run again
		// when the next session exits.
		FCoreDelegates::OnPreExit.Clear();
		FCoreDelegates::OnExit.Clear();
		FCoreDelegates::OnEnginePreExit.Clear();
		FEditorDelegates::OnShutdownPostPackagesSaved.Clear();
	}

	IModuleInterface* FHostEditor::LoadPlugin()
	{
		return FModuleManager::Get().LoadModule(TEXT("VelquorinEditor"));
	}

	void FHostEditor::PumpFrame(float DeltaTime)
	{
		// Slate is gone after Exit; the ticker and the garbage collector still run then. The frame
		// time is set before the tick so that the tick already uses it.
		if (FSlateApplication::IsInitialized())
		{
			FSlateApplication::Get().HostSetDeltaTime(DeltaTime);
			FSlateApplication::Get().Tick();
		}
		// As the engine loop does: the core ticker after Slate, then the garbage collector.
		FTSTicker::GetCoreTicker().Tick(DeltaTime);
		// RF_NoFlags keeps no object just for its flags, so an object that nothing references does
		// not outlast the frame.
		CollectGarbage(RF_NoFlags);
	}

	TArray<FToolBarBuilder::FHostEntry> FHostEditor::BuildToolbar() const
	{
		FLevelEditorModule* LevelEditor = FModuleManager::GetModulePtr<FLevelEditorModule>(TEXT("LevelEditor"));
		if (!LevelEditor)
		{
			return {};
		}
		// The toolbar is built anew on each call from the extenders registered at that moment, so
		// it shows what a plug-in has added or removed since the last call.
		FToolBarBuilder Builder(nullptr, FMultiBoxCustomization::None, LevelEditor->GetToolBarExtensibilityManager()->GetAllExtenders());
		LevelEditor->HostBuildPlayToolbar(Builder);
		return Builder.HostGetEntries();
	}

	// True means that an entry with exactly this label was found and its action executed, not that
	// the action had an effect. A missing entry is no fault here; the caller decides.
	bool FHostEditor::PressToolbarButton(const FString& Label) const
	{
		for (const FToolBarBuilder::FHostEntry& Entry : BuildToolbar())
		{
			if (Entry.Label.ToString().Equals(Label, ESearchCase::CaseSensitive))
			{
				Entry.Action.Execute();
				return true;
			}
		}
		return false;
	}

	// Must be called before the action that opens the dialog, since a dialog that finds no queued
	// answer is reported as a fault.
	void FHostEditor::AnswerFolderDialog(const FString& Folder) const
	{
		FModuleManager::LoadModuleChecked<FDesktopPlatformModule>(TEXT("DesktopPlatform")).HostQueueDirectoryDialogAnswer(Folder);
	}

	void FHostEditor::CancelFolderDialog() const
	{
		// The unset optional stands for a cancelled dialog, which keeps it apart from any folder
		// path, an empty one included.
		FModuleManager::LoadModuleChecked<FDesktopPlatformModule>(TEXT("DesktopPlatform")).HostQueueDirectoryDialogAnswer(TOptional<FString>());
	}

	TArray<FDesktopPlatformModule::FHostDirectoryDialog> FHostEditor::GetFolderDialogs() const
	{
		// GetModulePtr does not load the module, so the list is empty while no dialog module is
		// loaded, and again after Exit has unloaded the modules.
		FDesktopPlatformModule* DesktopPlatformModule = FModuleManager::GetModulePtr<FDesktopPlatformModule>(TEXT("DesktopPlatform"));
		return DesktopPlatformModule ? DesktopPlatformModule->HostGetDirectoryDialogs() : TArray<FDesktopPlatformModule::FHostDirectoryDialog>();
	}

	void FHostEditor::Exit(bool bThroughMainFrame)
	{
		// Set before the shutdown starts, so the destructor does not start a second one.
		bExited = true;
		if (bThroughMainFrame)
		{
			// FMainFrameHandler::ShutDownEditor, once the user has answered the save prompt; the engine loop
			// exits on the next frame's "QUIT_EDITOR".
			FEditorDelegates::OnShutdownPostPackagesSaved.Broadcast();
			PumpFrame();
		}

		// FEngineLoop::Exit: the editor's subsystems go first, then Slate closes every window.
		if (GEditor)
		{
			GEditor->PreExit();
		}
		// The colour picker is a window of its own; it closes with the rest.
		DestroyColorPicker();
		FSlateApplication::Shutdown();
		FModuleManager& ModuleManager = FModuleManager::Get();
		// AssetTools is unloaded before the exit delegates run and AssetRegistry only after them,
		// so code bound to those delegates can still reach the registry. The remaining modules,
		// the plug-in's among them, shut down last, when Slate no longer exists.
		ModuleManager.UnloadModule(TEXT("AssetTools"), true);
		FCoreDelegates::OnPreExit.Broadcast();
		FCoreDelegates::OnExit.Broadcast();
		ModuleManager.UnloadModule(TEXT("AssetRegistry"), true);
		ModuleManager.UnloadModulesAtShutdown();
		if (GEditor)
		{
			// The object leaves the root set and the global pointer is cleared before the
			// collection, so that the collection can take it.
			GEditor->RemoveFromRoot();
			GEditor->MarkAsGarbage();
			GEditor = nullptr;
		}
		CollectGarbage(RF_NoFlags);
	}

	void FHostEditor::AnswerMessageDialog(EAppReturnType::Type Answer) const
	{
		FMessageDialog::HostQueueAnswer(Answer);
	}

	TArray<FMessageDialog::FHostDialog> FHostEditor::GetMessageDialogs() const
	{
		return FMessageDialog::HostGetDialogs();
	}

	// Answers are used in the order they were added, one for each modal window that opens.
	void FHostEditor::AnswerModalWindow(TFunction<void(const TSharedRef<SWindow>&)> InAnswer)
	{
		ModalAnswers.Add(MoveTemp(InAnswer));
	}

	void FHostEditor::ClickModalButton(const FString& Label)
	{
		// The label is copied into the answer because it runs later, when the caller's string may
		// be gone.
		AnswerModalWindow([Label](const TSharedRef<SWindow>& Window) { ClickButton(Window, Label); });
	}

	void FHostEditor::CloseModalWindow()
	{
		// The title bar's close button asks the window to close, as RequestDestroyWindow does.
		AnswerModalWindow([](const TSharedRef<SWindow>& Window) { Window->RequestDestroyWindow(); });
	}

	// Stands in the place where a modal window would block its opener: when this returns, the
	// opener's code continues. The title and outline are recorded first, because the answer
	// normally closes the window.
	void FHostEditor::RunModalLoop(const TSharedRef<SWindow>& Window)
	{
		ModalWindows.Add(FModalWindowRecord{ Window->GetTitle().ToString(), Outline(Window), Window, Window->GetParentWindow() });

		if (ModalAnswers.Num() == 0)
		{
			ReportFault(FString::Printf(TEXT("Modal window \"%s\" opened with nothing to answer it"), *Window->GetTitle().ToString()));
			// With a handler set, ReportFault returns, so the window is destroyed here and its
			// opener does not continue with it still open.
			Window->DestroyWindowImmediately();
			return;
		}

		// The answer is taken off the queue before it runs. If it opens another modal window, the
		// nested call of this method must find the next answer at the front.
		TFunction<void(const TSharedRef<SWindow>&)> Answer = MoveTemp(ModalAnswers[0]);
		ModalAnswers.RemoveAt(0);
		Answer(Window);

		// The engine's modal loop keeps ticking Slate until the window is gone.
		FSlateApplication::Get().Tick();
		if (!Window->HostIsDestroyed())
		{
			ReportFault(FString::Printf(TEXT("Modal window \"%s\" is still open after its answer"), *Window->GetTitle().ToString()));
			Window->DestroyWindowImmediately();
		}
	}

	FPreviewLeftovers CountPreviewLeftovers()
	{
		FPreviewLeftovers Result;
		const TCHAR* PackagePaths[] = { TEXT("/Game/__VelquorinPreview"), TEXT("/Game/VelquorinPreview"), TEXT("/VelquorinPreview") };
		for (UObject* Object : UE::Host::GetAllObjects())
		{
			const UPackage* Package = Object->GetOutermost();
			const FString PackageName = Package ? Package->GetName() : FString();
			for (const TCHAR* PackagePath : PackagePaths)
			{
				// Matches the folder itself or something below it: "/Game/VelquorinPreview/Cube"
				// counts, "/Game/VelquorinPreview2" does not. A package is its own outermost
				// object, so packages are counted along with what they contain.
				if (PackageName == PackagePath || PackageName.StartsWith(FString(PackagePath) + TEXT("/"), ESearchCase::CaseSensitive))
				{
					++Result.NumObjects;
					break;
				}
			}
		}

		const FString Folders[] = { FPaths::ProjectContentDir() / TEXT("__VelquorinPreview"), FPaths::ProjectContentDir() / TEXT("VelquorinPreview"),
			FPaths::ProjectIntermediateDir() / TEXT("VelquorinPreview") };
		for (const FString& Folder : Folders)
		{
			std::error_code Error;
			// The error-code overloads do not throw. A folder that does not exist sets Error and
			// adds nothing, and an error during the walk ends it with the count so far.
			for (std::filesystem::recursive_directory_iterator It(TCHAR_TO_UTF8(*Folder), Error), End; !Error && It != End; It.increment(Error))
			{
				Result.NumFiles += It->is_directory(Error) ? 0 : 1;
			}
		}
		return Result;
	}

	TSharedPtr<SWindow> FindWindow(const FString& Title)
	{
		// Lets the function be called after Exit, when Slate is gone; the answer is then null, as
		// for a title that no window has.
		if (!FSlateApplication::IsInitialized())
		{
			return nullptr;
		}
		for (const TSharedRef<SWindow>& Window : FSlateApplication::Get().GetTopLevelWindows())
		{
			if (Window->GetTitle().ToString().Equals(Title, ESearchCase::CaseSensitive))
			{
				return Window;
			}
		}
		return nullptr;
	}

	TArray<TSharedRef<SWidget>> FindWidgets(const TSharedRef<SWidget>& Root, TFunction<bool(const TSharedRef<SWidget>&)> Predicate, bool bVisibleOnly)
	{
		TArray<TSharedRef<SWidget>> Result;
		CollectWidgets(Root, Predicate, bVisibleOnly, Result);
		return Result;
	}

	TArray<TSharedRef<SWidget>> FindWidgetsOfType(const TSharedRef<SWidget>& Root, const FString& TypeName, bool bVisibleOnly)
	{
		return FindWidgets(Root, [&TypeName](const TSharedRef<SWidget>& Widget) { return IsType(Widget, *TypeName); }, bVisibleOnly);
	}

	// Text blocks are the base case: for other widgets VisibleTexts collects the text blocks
	// inside and calls back here for each of them. Their texts are joined by one space, so a
	// button holding "Import" and "selected" reads "Import selected".
	FString ReadText(const TSharedRef<SWidget>& Widget)
	{
		if (IsType(Widget, TEXT("STextBlock")))
		{
			return StaticCastSharedRef<STextBlock>(Widget)->GetText().ToString();
		}
		if (IsType(Widget, TEXT("SEditableTextBox")) || IsType(Widget, TEXT("SSearchBox")))
		{
			TSharedRef<SEditableTextBox> Box = StaticCastSharedRef<SEditableTextBox>(Widget);
			const FText Text = Box->GetText();
			// An empty box reads as its hint, as it looks on screen, so the result does not tell a
			// hint from typed text.
			return Text.IsEmpty() ? Box->GetHintText().ToString() : Text.ToString();
		}
		TArray<FString> Texts = VisibleTexts(Widget);
		return FString::Join(Texts, TEXT(" "));
	}

	TArray<FString> VisibleTexts(const TSharedRef<SWidget>& Root)
	{
		TArray<FString> Result;
		for (const TSharedRef<SWidget>& Widget : FindWidgetsOfType(Root, TEXT("STextBlock")))
		{
			Result.Add(ReadText(Widget));
		}
		return Result;
	}

	// The text must match exactly; if several buttons match, the first in tree order is returned.
	// Null is not a fault here, so a caller can also use this to ask which label a switch shows
	// now.
	TSharedPtr<SButton> FindButton(const TSharedRef<SWidget>& Root, const FString& Text)
	{
		for (const TSharedRef<SWidget>& Widget : FindWidgetsOfType(Root, TEXT("SButton")))
		{
			if (ReadText(Widget).Equals(Text, ESearchCase::CaseSensitive))
			{
				return StaticCastSharedRef<SButton>(Widget);
			}
		}
		return nullptr;
	}

	void Click(const TSharedPtr<SButton>& Button)
	{
		if (!Button.IsValid())
		{
			ReportFault(TEXT("Click on a button that is not there"));
			return;
		}
		// The click goes straight to the button rather than through hit testing, so the states in
		// which a user could not press it are checked here.
		if (!Button->GetVisibility().IsVisible() || !Button->IsEnabled())
		{
			ReportFault(TEXT("Click on a hidden or disabled button"));
			return;
		}
		// The engine's event routing holds the path to the widget, its window included, while the click runs.
		const TSharedPtr<SWindow> RoutedWindow = FSlateApplication::IsInitialized() ? FSlateApplication::Get().FindWidgetWindow(Button.ToSharedRef()) : nullptr;
		Button->SimulateClick();
	}

	void ClickButton(const TSharedRef<SWidget>& Root, const FString& Text)
	{
		TSharedPtr<SButton> Button = FindButton(Root, Text);
		if (!Button.IsValid())
		{
			ReportFault(FString::Printf(TEXT("No visible button \"%s\""), *Text));
			return;
		}
		Click(Button);
	}

	// Finds only rows that have a widget now. Items scrolled out of view have none; ReadAllRows
	// and ScrollToRow reach those.
	TArray<TSharedRef<SWidget>> FindRows(const TSharedRef<SWidget>& Root)
	{
		return FindWidgetsOfType(Root, TEXT("STableRow<"));
	}

	TArray<FString> ReadAllRows(const TSharedRef<SWidget>& Root)
	{
		TArray<FString> Texts;
		const TSharedPtr<STableViewBase> List = FindList(Root);
		if (!List.IsValid())
		{
			return Texts;
		}
		Texts.Reserve(List->HostGetNumItems());
		// Reading every row means scrolling the list, so the user's offset is kept here and
		// restored after the walk.
		const float ScrollOffset = List->GetScrollOffset();
		ScrollThrough(*List, [&Texts](const TSharedRef<SWidget>& Row)
		{
			Texts.Add(ReadText(Row));
			return true;
		});
		RestoreScrollOffset(*List, ScrollOffset);
		return Texts;
	}

	// Unlike ReadAllRows, this leaves the list where the search stopped, so the row found is still
	// in view and can be clicked. Without a match the list stays scrolled to its end and null is
	// returned without a fault.
	TSharedPtr<SWidget> ScrollToRow(const TSharedRef<SWidget>& Root, const FString& Text)
	{
		const TSharedPtr<STableViewBase> List = FindList(Root);
		if (!List.IsValid())
		{
			return nullptr;
		}
		TSharedPtr<SWidget> Found;
		ScrollThrough(*List, [&Found, &Text](const TSharedRef<SWidget>& Row)
		{
			if (ReadText(Row).Equals(Text, ESearchCase::CaseSensitive))
			{
				Found = Row;
				return false;
			}
			return true;
		});
		return Found;
	}

	namespace
	{
		/** Presses and releases a mouse button over a row; its window is held while the click is routed, as the engine holds it. */
		void PressRow(const TSharedRef<SWidget>& Row, const FKey& Button)
		{
			if (!IsShown(Row) || !Row->IsEnabled())
			{
				ReportFault(TEXT("Click on a hidden or disabled row"));
				return;
			}
			const TSharedPtr<SWindow> RoutedWindow = FSlateApplication::Get().FindWidgetWindow(Row);
			// The press event lists the button as held; the release event carries an empty set,
			// because the button is up by then.
			const TSet<FKey> Pressed = { Button };
			const FGeometry Geometry = FGeometry::HostMake(FVector2f(Row->GetDesiredSize()));
			FSlateApplication& Application = FSlateApplication::Get();
			// Both events go to the same widget with no tick of the list between them. STableRow
			// needs that: on a left press it notes that it changed the selection, and on release
			// it reads that note to signal the change.
			Application.HostProcessReply(Row, Row->OnMouseButtonDown(Geometry, FPointerEvent(FVector2f(1.0f, 1.0f), Button, Pressed)));
			Application.HostProcessReply(Row, Row->OnMouseButtonUp(Geometry, FPointerEvent(FVector2f(1.0f, 1.0f), Button, TSet<FKey>())));
		}

		/** The first visible row under Root that reads Text; a fault if there is none. */
		TSharedPtr<SWidget> FindVisibleRow(const TSharedRef<SWidget>& Root, const FString& Text)
		{
			for (const TSharedRef<SWidget>& Row : FindRows(Root))
			{
				if (ReadText(Row).Equals(Text, ESearchCase::CaseSensitive))
				{
					return Row;
				}
			}
			ReportFault(FString::Printf(TEXT("No visible row \"%s\""), *Text));
			return nullptr;
		}
	}

	void ClickRow(const TSharedRef<SWidget>& Row)
	{
		PressRow(Row, EKeys::LeftMouseButton);
	}

	void ClickRow(const TSharedRef<SWidget>& Root, const FString& Text)
	{
		// FindVisibleRow has already reported a missing row, so nothing more is done about it
		// here.
		if (const TSharedPtr<SWidget> Row = FindVisibleRow(Root, Text))
		{
			ClickRow(Row.ToSharedRef());
		}
	}

	void RightClickRow(const TSharedRef<SWidget>& Row)
	{
		PressRow(Row, EKeys::RightMouseButton);
	}

	void RightClickRow(const TSharedRef<SWidget>& Root, const FString& Text)
	{
		if (const TSharedPtr<SWidget> Row = FindVisibleRow(Root, Text))
		{
			RightClickRow(Row.ToSharedRef());
		}
	}

	FString Outline(const TSharedRef<SWidget>& Root, bool bEveryRow)
	{
		FString Result;
		// Only a window root gets a title line; another root prints just its children, which start
		// at depth 1. The root's own visibility is not tested, only that of the widgets below it.
		if (IsType(Root, TEXT("SVelquorinWindow")) || IsType(Root, TEXT("SWindow")))
		{
			Result += FString::Printf(TEXT("Window \"%s\"\n"), *StaticCastSharedRef<SWindow>(Root)->GetTitle().ToString());
		}
		FChildren* Children = Root->GetChildren();
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			AppendOutline(Children->GetChildAt(Index), 1, bEveryRow, Result);
		}
		return Result;
	}
}
