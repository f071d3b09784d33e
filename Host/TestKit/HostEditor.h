#pragma once

// A headless editor session for tests and velquorin-host: the Slate application, the engine's
// modules, a project folder, frames, the toolbar, and reading and clicking widgets.

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "DesktopPlatformModule.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Misc/MessageDialog.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"

class IModuleInterface;
class SButton;
class SWidget;
class SWindow;

namespace Velquorin::TestKit
{
	/** Reports a fault the session found (an unscripted dialog, a click on a hidden button). Tests turn it into a failure. */
	void SetFaultHandler(TFunction<void(const FString&)> InHandler);
	void ReportFault(const FString& Message);

	/** A modal window as the user saw it when it opened. */
	struct FModalWindowRecord
	{
		FString Title;

		/** Its visible texts, as Outline gives them. */
		FString Outline;

		/** Expires once nothing holds the window any more. */
		TWeakPtr<SWindow> Window;

		/** The window it was shown above. */
		TWeakPtr<SWindow> ParentWindow;
	};

	/** One editor session. Starts Slate and the engine modules; its destructor exits like the editor and frees every object. */
	class FHostEditor
	{
	public:
		struct FOptions
		{
			/** The project folder; FPaths::ProjectDir answers it. */
			FString ProjectDir;

			/** Whether "LevelEditor" is loaded before the plug-in starts. */
			bool bLoadLevelEditor = true;
		};

		explicit FHostEditor(const FOptions& InOptions);
		~FHostEditor();

		FHostEditor(const FHostEditor&) = delete;
		FHostEditor& operator=(const FHostEditor&) = delete;

		/** Loads and starts the plug-in's module through the module manager, as the editor does. */
		IModuleInterface* LoadPlugin();

		/** One engine frame: Slate ticks, the core ticker, then garbage collection. */
		void PumpFrame(float DeltaTime = 1.0f / 60.0f);

		/** Builds the Level Editor's play toolbar as the editor shows it. */
		TArray<FToolBarBuilder::FHostEntry> BuildToolbar() const;

		/** Presses the toolbar button with that label; false if there is none. */
		bool PressToolbarButton(const FString& Label) const;

		/** The next folder dialog is answered with this folder, as a user picking it. */
		void AnswerFolderDialog(const FString& Folder) const;

		/** The next folder dialog is cancelled by the user. */
		void CancelFolderDialog() const;

		/** Every folder dialog opened in this session, in order. */
		TArray<FDesktopPlatformModule::FHostDirectoryDialog> GetFolderDialogs() const;

		/** The next message dialog is closed with this button. */
		void AnswerMessageDialog(EAppReturnType::Type Answer) const;

		/** Every message dialog opened in this session, in order. */
		TArray<FMessageDialog::FHostDialog> GetMessageDialogs() const;

		/**
		 * The next modal window is answered by the user doing this while it is open; afterwards the
		 * modal loop ticks Slate once, and a window still open is a fault.
		 */
		void AnswerModalWindow(TFunction<void(const TSharedRef<SWindow>&)> InAnswer);

		/** The next modal window is closed with its button labelled Label. */
		void ClickModalButton(const FString& Label);

		/** The next modal window is closed with its title bar's close button. */
		void CloseModalWindow();

		/** Every modal window opened in this session, in order. */
		const TArray<FModalWindowRecord>& GetModalWindows() const
		{
			return ModalWindows;
		}

		/**
		 * The editor's exit. Through the main frame, as a user quitting: FEditorDelegates::OnShutdownPostPackagesSaved
		 * and one more frame. Then as FEngineLoop::Exit: the editor subsystems go, Slate shuts down (closing every
		 * window), AssetTools goes, OnPreExit, the registry goes, the modules shut down. bThroughMainFrame false is
		 * an exit by the "QUIT_EDITOR" command alone, as a forced close from the command line does.
		 */
		void Exit(bool bThroughMainFrame = true);

		bool HasExited() const
		{
			return bExited;
		}

	private:
		/** What the engine's modal loop does while a modal window is open, with a user who follows the script. */
		void RunModalLoop(const TSharedRef<SWindow>& Window);

		FOptions Options;
		bool bExited = false;
		TArray<TFunction<void(const TSharedRef<SWindow>&)>> ModalAnswers;
		TArray<FModalWindowRecord> ModalWindows;
	};

	/** What is left in the temporary preview locations. */
	struct FPreviewLeftovers
	{
		/** Objects loaded under the three temporary package paths, packages included. */
		int32 NumObjects = 0;

		/** Files under the three temporary preview folders. */
		int32 NumFiles = 0;
	};

	/** Counts what is left in the temporary preview locations now. */
	FPreviewLeftovers CountPreviewLeftovers();

	/** The top-level window with that title, or null. */
	TSharedPtr<SWindow> FindWindow(const FString& Title);

	/** Every widget under Root (Root included) that passes the test, in tree order; bVisibleOnly skips collapsed and hidden subtrees. */
	TArray<TSharedRef<SWidget>> FindWidgets(const TSharedRef<SWidget>& Root, TFunction<bool(const TSharedRef<SWidget>&)> Predicate, bool bVisibleOnly = true);

	/** Widgets whose type, as written in SNew, starts with TypeName ("SButton", "SListView<"). */
	TArray<TSharedRef<SWidget>> FindWidgetsOfType(const TSharedRef<SWidget>& Root, const FString& TypeName, bool bVisibleOnly = true);

	template<typename WidgetType>
	TSharedPtr<WidgetType> FindWidgetOfType(const TSharedRef<SWidget>& Root, const FString& TypeName, bool bVisibleOnly = true)
	{
		TArray<TSharedRef<SWidget>> Found = FindWidgetsOfType(Root, TypeName, bVisibleOnly);
		return Found.Num() > 0 ? TSharedPtr<WidgetType>(StaticCastSharedRef<WidgetType>(Found[0])) : TSharedPtr<WidgetType>();
	}

	/** What a widget shows as text: a text block's text, a text box's text (or hint when empty), a button's label. */
	FString ReadText(const TSharedRef<SWidget>& Widget);

	/** The visible text blocks under Root, in tree order. */
	TArray<FString> VisibleTexts(const TSharedRef<SWidget>& Root);

	/** The visible button whose label is Text, or null. */
	TSharedPtr<SButton> FindButton(const TSharedRef<SWidget>& Root, const FString& Text);

	/** Clicks a button as a user would: only a visible, enabled button can be clicked (else a fault). */
	void Click(const TSharedPtr<SButton>& Button);

	/** Clicks the visible button labelled Text under Root; a fault if there is none. */
	void ClickButton(const TSharedRef<SWidget>& Root, const FString& Text);

	/** The rows in view of the visible lists under Root, in list order: the rows the lists hold now. */
	TArray<TSharedRef<SWidget>> FindRows(const TSharedRef<SWidget>& Root);

	/**
	 * The texts of every row of the first visible list under Root, in list order, read as a user
	 * scrolling it from the top a page at a time; the list is then scrolled back where it was.
	 */
	TArray<FString> ReadAllRows(const TSharedRef<SWidget>& Root);

	/**
	 * Scrolls the first visible list under Root from the top, a page at a time, until a row reading
	 * Text is in view, and returns that row (null, with the list at its end, if there is none).
	 */
	TSharedPtr<SWidget> ScrollToRow(const TSharedRef<SWidget>& Root, const FString& Text);

	/** Clicks a row of a list with the left mouse button, as a user would; a fault if it is hidden. */
	void ClickRow(const TSharedRef<SWidget>& Row);

	/** Clicks the first visible row under Root that reads Text; a fault if there is none. */
	void ClickRow(const TSharedRef<SWidget>& Root, const FString& Text);

	/** Presses and releases the right mouse button over a row, as a user opening its menu; a fault if it is hidden. */
	void RightClickRow(const TSharedRef<SWidget>& Row);

	/** Right-clicks the first visible row under Root that reads Text; a fault if there is none. */
	void RightClickRow(const TSharedRef<SWidget>& Root, const FString& Text);

	/**
	 * What a window shows, as an indented outline of its visible texts, one line each, and where a preview viewport's camera looks from. A list shows
	 * its rows in view; with bEveryRow it is scrolled through and shows every row, then scrolled back.
	 */
	FString Outline(const TSharedRef<SWidget>& Root, bool bEveryRow = false);
}
