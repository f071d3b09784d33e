// velquorin-host: starts the stand-in editor headless, loads the plug-in, presses "Asset Library",
// does what the options ask in the library window, in their order (an import prints the result
// window it opens), prints what the window shows, closes it and exits the editor.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "Containers/Array.h"
#include "Containers/StringConv.h"
#include "Containers/Ticker.h"
#include "Containers/UnrealString.h"
#include "HAL/FileManager.h"
#include "HostEditor.h"
#include "HostEngine.h"
#include "Misc/MessageDialog.h"
#include "Misc/Paths.h"
#include "Templates/Function.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Input/SSearchBox.h"
#include "Widgets/SWindow.h"

namespace
{
	/** What a step works on: the session and the open library window. */
	struct FRunContext
	{
		Velquorin::TestKit::FHostEditor& Editor;
		TSharedRef<SWindow> Window;
	};

	/** One thing to do in the window, from one option. */
	using FRunStep = TFunction<void(FRunContext&)>;

	/** An option that adds a step: its name, its value's name (null when it takes none) and what it does with the value. */
	struct FStepOption
	{
		const char* Name;
		const char* ValueName;
		const char* Help;
		FRunStep (*MakeStep)(const FString& Value);
	};

	/** Enough frames at 60 per second for the search box's pause after typing to pass. */
	constexpr int32 FramesPastTypingDelay = 30;

	/** A preview import runs on the next frame's tick; a few more frames are allowed before giving up. */
	constexpr int32 FramesForPreviewImport = 10;

	bool IsPreviewImportPending()
	{
		for (const FTSTicker::FHostTickerEntry& Entry : FTSTicker::GetCoreTicker().HostGetEntries())
		{
			if (Entry.Name == TEXT("Velquorin.PreviewImport"))
			{
				return true;
			}
		}
		return false;
	}

	/** Pumps frames until a requested preview import has run; one frame when none waits. */
	void WaitForPreviewImport(FRunContext& Context)
	{
		for (int32 Frame = 0; Frame < FramesForPreviewImport && (Frame == 0 || IsPreviewImportPending()); ++Frame)
		{
			Context.Editor.PumpFrame();
		}
		if (IsPreviewImportPending())
		{
			Velquorin::TestKit::ReportFault(TEXT("The preview import did not run"));
		}
	}

	FString MakeAbsolute(const FString& Path)
	{
		std::error_code Error;
		const std::filesystem::path Absolute = std::filesystem::absolute(std::filesystem::path(TCHAR_TO_UTF8(*Path)), Error);
		return Error ? Path : FString(UTF8_TO_TCHAR(Absolute.string().c_str()));
	}

	const FStepOption StepOptions[] = {
		{ "--enable-importer", "EXT", "turn on an importer for .EXT files, as enabling an importer plug-in does",
			[](const FString& Value) -> FRunStep
			{
				return [Value](FRunContext&) { UE::Host::EnableImporter(Value); };
			} },
		{ "--library", "DIR", "choose DIR as the library folder (answers the folder dialog)",
			[](const FString& Value) -> FRunStep
			{
				const FString Folder = MakeAbsolute(Value);
				return [Folder](FRunContext& Context)
				{
					Context.Editor.AnswerFolderDialog(Folder);
					Velquorin::TestKit::ClickButton(Context.Window, TEXT("Choose library folder..."));
					Context.Editor.PumpFrame();
				};
			} },
		{ "--search", "TEXT", "type TEXT into the search box and wait for the list to follow",
			[](const FString& Value) -> FRunStep
			{
				return [Value](FRunContext& Context)
				{
					const TSharedPtr<SSearchBox> SearchBox = Velquorin::TestKit::FindWidgetOfType<SSearchBox>(Context.Window, TEXT("SSearchBox"));
					if (!SearchBox.IsValid())
					{
						Velquorin::TestKit::ReportFault(TEXT("No search box"));
						return;
					}
					SearchBox->HostTypeText(FText::FromString(Value));
					for (int32 Frame = 0; Frame < FramesPastTypingDelay; ++Frame)
					{
						Context.Editor.PumpFrame();
					}
				};
			} },
		{ "--select", "NAME", "scroll the list to the row that reads NAME and click it (with the preview on, wait for its import)",
			[](const FString& Value) -> FRunStep
			{
				return [Value](FRunContext& Context)
				{
					const TSharedPtr<SWidget> Row = Velquorin::TestKit::ScrollToRow(Context.Window, Value);
					if (!Row.IsValid())
					{
						Velquorin::TestKit::ReportFault(FString::Printf(TEXT("No row \"%s\""), *Value));
						return;
					}
					Velquorin::TestKit::ClickRow(Row.ToSharedRef());
					WaitForPreviewImport(Context);
				};
			} },
		{ "--click", "LABEL", "press the visible button that reads LABEL",
			[](const FString& Value) -> FRunStep
			{
				return [Value](FRunContext& Context)
				{
					Velquorin::TestKit::ClickButton(Context.Window, Value);
					Context.Editor.PumpFrame();
				};
			} },
		{ "--destination", "DIR", "choose DIR as the import destination (answers the folder dialog)",
			[](const FString& Value) -> FRunStep
			{
				const FString Folder = MakeAbsolute(Value);
				return [Folder](FRunContext& Context)
				{
					// A folder outside Content is refused with a message; the user reads it and closes it.
					const int32 MessagesBefore = Context.Editor.GetMessageDialogs().Num();
					Context.Editor.AnswerFolderDialog(Folder);
					Context.Editor.AnswerMessageDialog(EAppReturnType::Ok);
					Velquorin::TestKit::ClickButton(Context.Window, TEXT("Choose folder"));
					Context.Editor.PumpFrame();
					const TArray<FMessageDialog::FHostDialog> Messages = Context.Editor.GetMessageDialogs();
					for (int32 Index = MessagesBefore; Index < Messages.Num(); ++Index)
					{
						Velquorin::TestKit::ReportFault(Messages[Index].Message.ToString());
					}
				};
			} },
		{ "--category", "NAME", "choose NAME in the category menu",
			[](const FString& Value) -> FRunStep
			{
				return [Value](FRunContext& Context)
				{
					using FCategoryCombo = SComboBox<TSharedPtr<FString>>;
					const TSharedPtr<FCategoryCombo> Combo = Velquorin::TestKit::FindWidgetOfType<FCategoryCombo>(Context.Window, TEXT("SComboBox<TSharedPtr<FString>>"));
					if (!Combo.IsValid())
					{
						Velquorin::TestKit::ReportFault(TEXT("No category menu"));
						return;
					}
					const TArray<TSharedRef<SWidget>> Items = Combo->HostOpenMenu();
					for (int32 Index = 0; Index < Items.Num(); ++Index)
					{
						if (Velquorin::TestKit::ReadText(Items[Index]).Equals(Value, ESearchCase::CaseSensitive))
						{
							Combo->HostChooseOption(Index);
							Context.Editor.PumpFrame();
							return;
						}
					}
					Velquorin::TestKit::ReportFault(FString::Printf(TEXT("No category \"%s\""), *Value));
				};
			} },
		{ "--preview", nullptr, "press the preview switch and wait for the preview import to run",
			[](const FString&) -> FRunStep
			{
				return [](FRunContext& Context)
				{
					const bool bIsOff = Velquorin::TestKit::FindButton(Context.Window, TEXT("Preview Asset")).IsValid();
					Velquorin::TestKit::ClickButton(Context.Window, bIsOff ? TEXT("Preview Asset") : TEXT("Hide Preview"));
					WaitForPreviewImport(Context);
				};
			} },
		{ "--import", nullptr, "press \"Import selected\", print the result window and close it with OK",
			[](const FString&) -> FRunStep
			{
				return [](FRunContext& Context)
				{
					Context.Editor.AnswerModalWindow([](const TSharedRef<SWindow>& ResultWindow)
					{
						std::printf("%s", TCHAR_TO_UTF8(*Velquorin::TestKit::Outline(ResultWindow)));
						Velquorin::TestKit::ClickButton(ResultWindow, TEXT("OK"));
					});
					Velquorin::TestKit::ClickButton(Context.Window, TEXT("Import selected"));
					Context.Editor.PumpFrame();
				};
			} },
	};

	struct FRunnerOptions
	{
		FString ProjectDir;

		/** In the order given on the command line. */
		TArray<FRunStep> Steps;
	};

	/** The bundled sample library and the model the plain command previews there. */
	const TCHAR* const SampleLibrary = TEXT(VELQUORIN_SAMPLE_LIBRARY);
	const TCHAR* const SampleModel = TEXT("Cube.obj");

	const FStepOption* FindStepOption(const char* Name)
	{
		for (const FStepOption& Option : StepOptions)
		{
			if (std::string(Option.Name) == Name)
			{
				return &Option;
			}
		}
		return nullptr;
	}

	/** Without steps: open the sample library, select its cube and preview it. */
	void AddSampleSteps(TArray<FRunStep>& OutSteps)
	{
		OutSteps.Add(FindStepOption("--library")->MakeStep(SampleLibrary));
		OutSteps.Add(FindStepOption("--select")->MakeStep(SampleModel));
		OutSteps.Add(FindStepOption("--preview")->MakeStep(FString()));
	}

	void PrintUsage()
	{
		std::printf(
			"usage: velquorin-host [--project DIR] [STEP...]\n"
			"\n"
			"Starts a headless editor, opens the Asset Library window, does the steps in the order given,\n"
			"prints what the window shows (every row of the list) and closes it. Without steps it opens\n"
			"the bundled sample library, selects Cube.obj and previews it.\n"
			"  --project DIR       the project folder (default: a new temporary one)\n");
		for (const FStepOption& Option : StepOptions)
		{
			std::printf("  %s %-*s %s\n", Option.Name, (int)(18 - std::string(Option.Name).size()), Option.ValueName ? Option.ValueName : "", Option.Help);
		}
	}

	/** Reads the options; false (after a message) when they are not usable. */
	bool ParseOptions(int Argc, char** Argv, FRunnerOptions& OutOptions)
	{
		for (int Index = 1; Index < Argc; ++Index)
		{
			const std::string Arg = Argv[Index];
			auto NextValue = [&](FString& OutValue)
			{
				if (Index + 1 >= Argc)
				{
					std::fprintf(stderr, "velquorin-host: %s needs a value\n", Arg.c_str());
					return false;
				}
				OutValue = UTF8_TO_TCHAR(Argv[++Index]);
				return true;
			};

			if (Arg == "--help" || Arg == "-h")
			{
				PrintUsage();
				std::exit(0);
			}
			if (Arg == "--project")
			{
				if (!NextValue(OutOptions.ProjectDir))
				{
					return false;
				}
				continue;
			}

			const FStepOption* Found = nullptr;
			for (const FStepOption& Option : StepOptions)
			{
				Found = Arg == Option.Name ? &Option : Found;
			}
			if (!Found)
			{
				std::fprintf(stderr, "velquorin-host: unknown option %s\n", Arg.c_str());
				PrintUsage();
				return false;
			}
			FString Value;
			if (Found->ValueName && !NextValue(Value))
			{
				return false;
			}
			OutOptions.Steps.Add(Found->MakeStep(Value));
		}
		return true;
	}

	FString MakeTemporaryProject()
	{
		char Template[] = "/tmp/velquorin-project-XXXXXX";
		const char* Dir = mkdtemp(Template);
		return Dir ? FString(UTF8_TO_TCHAR(Dir)) : FString(TEXT("/tmp"));
	}
}

int main(int Argc, char** Argv)
{
	FRunnerOptions Options;
	if (!ParseOptions(Argc, Argv, Options))
	{
		return 2;
	}

	if (Options.Steps.IsEmpty())
	{
		AddSampleSteps(Options.Steps);
	}

	const bool bTemporaryProject = Options.ProjectDir.IsEmpty();
	if (bTemporaryProject)
	{
		Options.ProjectDir = MakeTemporaryProject();
	}

	// A step that cannot be done (no such row) is reported and fails the run; the steps after it are skipped, but the window is still printed.
	int ExitCode = 0;
	Velquorin::TestKit::SetFaultHandler([&ExitCode](const FString& Message)
	{
		std::fprintf(stderr, "velquorin-host: %s\n", TCHAR_TO_UTF8(*Message));
		ExitCode = 1;
	});

	{
		Velquorin::TestKit::FHostEditor::FOptions EditorOptions;
		EditorOptions.ProjectDir = Options.ProjectDir;
		Velquorin::TestKit::FHostEditor Editor(EditorOptions);

		if (!Editor.LoadPlugin())
		{
			std::fprintf(stderr, "velquorin-host: the plug-in's module did not load\n");
			return 1;
		}
		Editor.PumpFrame();

		if (!Editor.PressToolbarButton(TEXT("Asset Library")))
		{
			std::fprintf(stderr, "velquorin-host: no \"Asset Library\" button on the toolbar\n");
			ExitCode = 1;
		}
		else if (TSharedPtr<SWindow> Window = Velquorin::TestKit::FindWindow(TEXT("Velquorin Library")))
		{
			Editor.PumpFrame();
			FRunContext Context{ Editor, Window.ToSharedRef() };
			for (int32 Index = 0; Index < Options.Steps.Num(); ++Index)
			{
				// The steps after a failed one would act on a window the command did not ask for (a refused destination leaves the old one).
				if (ExitCode != 0)
				{
					std::fprintf(stderr, "velquorin-host: %d step(s) after the failed one skipped\n", Options.Steps.Num() - Index);
					break;
				}
				Options.Steps[Index](Context);
			}
			// Every row of the list, one a line: scripts read the listed files from it.
			std::printf("%s", TCHAR_TO_UTF8(*Velquorin::TestKit::Outline(Window.ToSharedRef(), true)));
			Velquorin::TestKit::ClickButton(Window.ToSharedRef(), TEXT("X"));
			Editor.PumpFrame();
		}
		else
		{
			std::fprintf(stderr, "velquorin-host: the library window did not open\n");
			ExitCode = 1;
		}
		Editor.Exit();

		// Whatever a run previewed must be gone once the editor has exited.
		const Velquorin::TestKit::FPreviewLeftovers Leftovers = Velquorin::TestKit::CountPreviewLeftovers();
		std::printf("Left behind: %d objects, %d files\n", Leftovers.NumObjects, Leftovers.NumFiles);
		if (Leftovers.NumObjects + Leftovers.NumFiles > 0)
		{
			Velquorin::TestKit::ReportFault(TEXT("The preview left objects or files behind"));
		}
	}
	Velquorin::TestKit::SetFaultHandler(nullptr);

	if (bTemporaryProject)
	{
		IFileManager::Get().DeleteDirectory(*Options.ProjectDir, false, true);
	}
	return ExitCode;
}
