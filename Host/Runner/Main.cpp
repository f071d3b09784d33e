// velquorin-host: starts the stand-in editor headless, loads the plug-in, presses "Asset Library",
// prints what the library window shows, closes it and exits the editor.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"
#include "HAL/FileManager.h"
#include "HostEditor.h"
#include "Misc/Paths.h"
#include "Widgets/SWindow.h"

namespace
{
	struct FRunnerOptions
	{
		FString ProjectDir;
	};

	void PrintUsage()
	{
		std::printf(
			"usage: velquorin-host [--project DIR]\n"
			"\n"
			"Starts a headless editor, opens the Asset Library window, prints what it shows, closes it.\n"
			"  --project DIR   the project folder (default: a new temporary one)\n");
	}

	/** Reads the options; false (after a message) when they are not usable. */
	bool ParseOptions(int Argc, char** Argv, FRunnerOptions& OutOptions)
	{
		for (int Index = 1; Index < Argc; ++Index)
		{
			const std::string Arg = Argv[Index];
			auto NextValue = [&](const char* Name, FString& OutValue)
			{
				if (Index + 1 >= Argc)
				{
					std::fprintf(stderr, "velquorin-host: %s needs a value\n", Name);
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
			else if (Arg == "--project")
			{
				if (!NextValue("--project", OutOptions.ProjectDir))
				{
					return false;
				}
			}
			else
			{
				std::fprintf(stderr, "velquorin-host: unknown option %s\n", Arg.c_str());
				PrintUsage();
				return false;
			}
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

	const bool bTemporaryProject = Options.ProjectDir.IsEmpty();
	if (bTemporaryProject)
	{
		Options.ProjectDir = MakeTemporaryProject();
	}

	int ExitCode = 0;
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
			std::printf("%s", TCHAR_TO_UTF8(*Velquorin::TestKit::Outline(Window.ToSharedRef())));
			Velquorin::TestKit::ClickButton(Window.ToSharedRef(), TEXT("X"));
			Editor.PumpFrame();
		}
		else
		{
			std::fprintf(stderr, "velquorin-host: the library window did not open\n");
			ExitCode = 1;
		}
		Editor.Exit();
	}

	if (bTemporaryProject)
	{
		IFileManager::Get().DeleteDirectory(*Options.ProjectDir, false, true);
	}
	return ExitCode;
}
