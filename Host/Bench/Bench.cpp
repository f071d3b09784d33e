// velquorin-bench: the library window's scan, search and sort against bare C++ floors, on a generated
// tree. Driven through the test kit as the tests drive it. Run by Scripts/bench.sh:
//   velquorin-bench --make-tree DIR FILES      writes a tree of FILES empty files under DIR
//   velquorin-bench --tree DIR --label NAME [--repetitions N]   measures on that tree and prints the ratios
//   velquorin-bench --tree DIR --peak          one session scans the tree; prints its peak memory

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <random>
#include <string>
#include <strings.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "HostEditor.h"
#include "VelquorinModelFile.h"

#include "Containers/StringConv.h"
#include "Widgets/Input/SSearchBox.h"
#include "Widgets/SWindow.h"

namespace
{
	const char* const ModelExtensions[] = { "fbx", "OBJ", "gltf", "GLB", "usd", "Usda", "usdc", "abc", "STL", "ply", "dae", "3DS" };
	const char* const OtherExtensions[] = { "txt", "png", "JPG", "mtl", "blend", "zip" };
	const char* const Words[] = { "chair", "Table", "lamp", "crate", "Rock", "tree", "barrel", "door", "Wall", "car", "sword", "shield" };

	/** Writes FileCount empty files, 100 to a folder, in folders two levels deep; 57 in 100 are model files. */
	int MakeTree(const std::string& Root, long FileCount)
	{
		std::mt19937 Random(1234);
		mkdir(Root.c_str(), 0755);
		const long FolderCount = (FileCount + 99) / 100;
		long Written = 0;
		for (long Folder = 0; Folder < FolderCount; ++Folder)
		{
			const std::string Group = Root + "/group" + std::to_string(Folder / 100);
			mkdir(Group.c_str(), 0755);
			const std::string Dir = Group + "/set" + std::to_string(Folder % 100);
			mkdir(Dir.c_str(), 0755);
			for (int Index = 0; Index < 100 && Written < FileCount; ++Index, ++Written)
			{
				const bool bModel = Random() % 100 < 57;
				const char* Extension = bModel ? ModelExtensions[Random() % 12] : OtherExtensions[Random() % 6];
				const std::string Path = Dir + "/" + Words[Random() % 12] + "_" + std::to_string(Random() % 100000) + "." + Extension;
				const int File = open(Path.c_str(), O_CREAT | O_WRONLY, 0644);
				if (File < 0)
				{
					std::perror(Path.c_str());
					return 1;
				}
				close(File);
			}
		}
		return 0;
	}

	bool IsModelExtension(const char* Extension)
	{
		for (const char* Candidate : ModelExtensions)
		{
			if (strcasecmp(Candidate, Extension) == 0)
			{
				return true;
			}
		}
		return false;
	}

	/** One listed file of the floor's walk. */
	struct FFloorFile
	{
		std::string Path;
		std::string Name;
		long long Size;
		long long Time;
	};

	/** The bare walk: readdir, two stats per listed file (size, time), as the plug-in's queries need. */
	void FloorWalk(const std::string& Directory, std::vector<FFloorFile>& OutFiles)
	{
		DIR* Handle = opendir(Directory.c_str());
		if (!Handle)
		{
			return;
		}
		std::vector<std::string> SubDirectories;
		while (const dirent* Entry = readdir(Handle))
		{
			const char* Name = Entry->d_name;
			if (Name[0] == '.' && (Name[1] == 0 || (Name[1] == '.' && Name[2] == 0)))
			{
				continue;
			}
			std::string Path = Directory + "/" + Name;
			if (Entry->d_type == DT_DIR)
			{
				SubDirectories.push_back(std::move(Path));
				continue;
			}
			const char* Dot = std::strrchr(Name, '.');
			if (!Dot || !IsModelExtension(Dot + 1))
			{
				continue;
			}
			struct stat SizeInfo;
			struct stat TimeInfo;
			const long long Size = stat(Path.c_str(), &SizeInfo) == 0 ? (long long)SizeInfo.st_size : -1;
			const long long Time = stat(Path.c_str(), &TimeInfo) == 0 ? (long long)TimeInfo.st_mtime : 0;
			OutFiles.push_back(FFloorFile{ std::move(Path), Name, Size, Time });
		}
		closedir(Handle);
		for (const std::string& SubDirectory : SubDirectories)
		{
			FloorWalk(SubDirectory, OutFiles);
		}
	}

	bool LessIgnoringCase(const std::string& A, const std::string& B)
	{
		return strcasecmp(A.c_str(), B.c_str()) < 0;
	}

	inline wchar_t FoldCase(wchar_t Char)
	{
		return (Char >= L'A' && Char <= L'Z') ? (wchar_t)(Char + (L'a' - L'A')) : Char;
	}

	bool LessIgnoringCaseWide(const std::wstring& A, const std::wstring& B)
	{
		const wchar_t* PA = A.c_str();
		const wchar_t* PB = B.c_str();
		for (;; ++PA, ++PB)
		{
			const wchar_t CA = FoldCase(*PA);
			const wchar_t CB = FoldCase(*PB);
			if (CA != CB || CA == 0)
			{
				return CA < CB;
			}
		}
	}

	/** Whether Needle (lower case) is in Haystack, ignoring case. */
	bool ContainsIgnoringCase(const std::wstring& Haystack, const std::wstring& Needle)
	{
		const size_t Count = Needle.size();
		if (Count == 0)
		{
			return true;
		}
		for (size_t Start = 0; Start + Count <= Haystack.size(); ++Start)
		{
			size_t Index = 0;
			while (Index < Count && FoldCase(Haystack[Start + Index]) == Needle[Index])
			{
				++Index;
			}
			if (Index == Count)
			{
				return true;
			}
		}
		return false;
	}

	/** The two search texts a measured change alternates between, so that each is a change. */
	const TCHAR* const SearchTexts[] = { TEXT("chair"), TEXT("chai") };

	/** The editor session with the library window open, made once per process. */
	struct FSession
	{
		explicit FSession(const FString& InProjectDir)
			: Editor(Velquorin::TestKit::FHostEditor::FOptions{ InProjectDir, true })
		{
			Editor.LoadPlugin();
			Editor.PumpFrame();
			Editor.PressToolbarButton(TEXT("Asset Library"));
			Window = Velquorin::TestKit::FindWindow(TEXT("Velquorin Library"));
			Editor.PumpFrame();
		}

		/** A click on "Choose library folder..." with the folder picked, and the list's next frame. */
		void ChooseLibrary(const FString& Folder)
		{
			Editor.AnswerFolderDialog(Folder);
			Velquorin::TestKit::ClickButton(Window.ToSharedRef(), TEXT("Choose library folder..."));
			Editor.PumpFrame();
		}

		/** Types a search text and waits past the box's pause: the filter runs, then the list's next frame. */
		void Search(const TCHAR* Text)
		{
			SearchBox()->HostTypeText(FText::FromString(Text));
			Editor.PumpFrame(0.3f);
		}

		TSharedPtr<SSearchBox> SearchBox() const
		{
			return Velquorin::TestKit::FindWidgetOfType<SSearchBox>(Window.ToSharedRef(), TEXT("SSearchBox"));
		}

		FString CountText() const
		{
			for (const FString& Text : Velquorin::TestKit::VisibleTexts(Window.ToSharedRef()))
			{
				if (Text.EndsWith(TEXT(" 3D files")))
				{
					return Text;
				}
			}
			return FString();
		}

		Velquorin::TestKit::FHostEditor Editor;
		TSharedPtr<SWindow> Window;
	};

	std::string TreeDir;
	std::string ProjectDir;
	FSession* Session = nullptr;

	void ScanWindow(benchmark::State& State)
	{
		const FString Folder = UTF8_TO_TCHAR(TreeDir.c_str());
		for (auto _ : State)
		{
			Session->ChooseLibrary(Folder);
		}
		State.SetLabel(TCHAR_TO_UTF8(*Session->CountText()));
	}

	void ScanFloor(benchmark::State& State)
	{
		size_t Count = 0;
		for (auto _ : State)
		{
			std::vector<FFloorFile> Files;
			FloorWalk(TreeDir, Files);
			std::sort(Files.begin(), Files.end(), [](const FFloorFile& A, const FFloorFile& B) { return LessIgnoringCase(A.Name, B.Name); });
			Count = Files.size();
			benchmark::DoNotOptimize(Files.data());
		}
		State.SetLabel(std::to_string(Count) + " files");
	}

	void SearchWindow(benchmark::State& State)
	{
		// The list as the warm-up's scan left it; each repetition starts from the empty search text.
		int Turn = 0;
		for (auto _ : State)
		{
			Session->Search(SearchTexts[Turn++ % 2]);
		}
		State.SetLabel(TCHAR_TO_UTF8(*Session->CountText()));
		Session->Search(TEXT(""));
	}

	/** The listed names and extensions, as the records hold them, in the order the walk found them. */
	struct FNames
	{
		std::vector<std::wstring> Names;
		std::vector<std::wstring> Extensions;
	};

	const FNames& WalkedNames()
	{
		static FNames Result;
		if (Result.Names.empty())
		{
			std::vector<FFloorFile> Files;
			FloorWalk(TreeDir, Files);
			for (const FFloorFile& File : Files)
			{
				const std::wstring Name = UTF8_TO_TCHAR(File.Name.c_str());
				std::wstring Extension = Name.substr(Name.rfind(L'.') + 1);
				for (wchar_t& Char : Extension)
				{
					Char = FoldCase(Char);
				}
				Result.Names.push_back(Name);
				Result.Extensions.push_back(Extension);
			}
		}
		return Result;
	}

	/** The same names in the list's order, the order the search filter visits them in. */
	const FNames& ListedNames()
	{
		static FNames Result;
		if (Result.Names.empty())
		{
			// Moved, not copied: the names stay where the walk allocated them, as the records' do.
			FNames Walked = WalkedNames();
			std::vector<size_t> Order(Walked.Names.size());
			for (size_t Index = 0; Index < Order.size(); ++Index)
			{
				Order[Index] = Index;
			}
			std::sort(Order.begin(), Order.end(), [&Walked](size_t A, size_t B) { return LessIgnoringCaseWide(Walked.Names[A], Walked.Names[B]); });
			for (const size_t Index : Order)
			{
				Result.Names.push_back(std::move(Walked.Names[Index]));
				Result.Extensions.push_back(std::move(Walked.Extensions[Index]));
			}
		}
		return Result;
	}

	void SearchFloor(benchmark::State& State)
	{
		const FNames& Listed = ListedNames();
		const std::wstring Queries[] = { L"chair", L"chai" };
		std::vector<size_t> Matches;
		Matches.reserve(Listed.Names.size());
		int Turn = 0;
		for (auto _ : State)
		{
			const std::wstring& Query = Queries[Turn++ % 2];
			Matches.clear();
			for (size_t Index = 0; Index < Listed.Names.size(); ++Index)
			{
				if (ContainsIgnoringCase(Listed.Names[Index], Query) || ContainsIgnoringCase(Listed.Extensions[Index], Query))
				{
					Matches.push_back(Index);
				}
			}
			benchmark::DoNotOptimize(Matches.data());
		}
		State.SetLabel(std::to_string(Matches.size()) + " matches");
	}

	/** The records in the order the search returned their files, as the scan has them before it sorts. */
	TArray<TSharedPtr<Velquorin::FModelFile>> UnsortedRecords()
	{
		TArray<TSharedPtr<Velquorin::FModelFile>> Records;
		const FNames& Listed = WalkedNames();
		Records.Reserve((int32)Listed.Names.size());
		for (const std::wstring& Name : Listed.Names)
		{
			TSharedPtr<Velquorin::FModelFile> Record = MakeShared<Velquorin::FModelFile>();
			Record->FileName = FString(Name.c_str());
			Records.Add(MoveTemp(Record));
		}
		return Records;
	}

	void SortPlugin(benchmark::State& State)
	{
		const TArray<TSharedPtr<Velquorin::FModelFile>> Unsorted = UnsortedRecords();
		for (auto _ : State)
		{
			State.PauseTiming();
			TArray<TSharedPtr<Velquorin::FModelFile>> Records = Unsorted;
			State.ResumeTiming();
			// The scan's sort, with the plug-in's order of the list.
			Records.Sort(&Velquorin::CompareModelFilesByName);
			benchmark::DoNotOptimize(Records.GetData());
		}
		State.SetLabel(std::to_string(Unsorted.Num()) + " records");
	}

	void SortFloor(benchmark::State& State)
	{
		const std::vector<std::wstring>& Unsorted = WalkedNames().Names;
		for (auto _ : State)
		{
			State.PauseTiming();
			std::vector<std::wstring> Names = Unsorted;
			State.ResumeTiming();
			std::sort(Names.begin(), Names.end(), LessIgnoringCaseWide);
			benchmark::DoNotOptimize(Names.data());
		}
		State.SetLabel(std::to_string(Unsorted.size()) + " names");
	}

	/** Prints the table as usual and keeps each benchmark's median. */
	class FMedianReporter : public benchmark::ConsoleReporter
	{
	public:
		/** Plain text: the script reads the table. */
		FMedianReporter()
			: benchmark::ConsoleReporter(benchmark::ConsoleReporter::OO_Tabular)
		{
		}

		virtual void ReportRuns(const std::vector<Run>& Runs) override
		{
			for (const Run& Each : Runs)
			{
				if (Each.aggregate_name == "median")
				{
					Medians[Each.run_name.function_name] = Each.GetAdjustedRealTime();
				}
			}
			ConsoleReporter::ReportRuns(Runs);
		}

		std::map<std::string, double> Medians;
	};
}

int main(int Argc, char** Argv)
{
	std::string Label = "tree";
	bool bPeakOnly = false;
	int Repeat = 9;
	std::vector<char*> BenchmarkArgs = { Argv[0] };
	for (int Index = 1; Index < Argc; ++Index)
	{
		const std::string Arg = Argv[Index];
		if (Arg == "--make-tree" && Index + 2 < Argc)
		{
			return MakeTree(Argv[Index + 1], std::atol(Argv[Index + 2]));
		}
		if (Arg == "--tree" && Index + 1 < Argc)
		{
			TreeDir = Argv[++Index];
		}
		else if (Arg == "--label" && Index + 1 < Argc)
		{
			Label = Argv[++Index];
		}
		else if (Arg == "--repetitions" && Index + 1 < Argc)
		{
			Repeat = std::atoi(Argv[++Index]);
		}
		else if (Arg == "--peak")
		{
			bPeakOnly = true;
		}
		else
		{
			BenchmarkArgs.push_back(Argv[Index]);
		}
	}
	if (TreeDir.empty())
	{
		std::fprintf(stderr, "usage: velquorin-bench --tree DIR [--label NAME] [benchmark options] | --make-tree DIR FILES\n");
		return 2;
	}

	char ProjectTemplate[] = "/tmp/velquorin-bench-project-XXXXXX";
	ProjectDir = mkdtemp(ProjectTemplate);
	Velquorin::TestKit::SetFaultHandler([](const FString& Message) { std::fprintf(stderr, "velquorin-bench: %s\n", TCHAR_TO_UTF8(*Message)); std::exit(1); });
	FSession TheSession(UTF8_TO_TCHAR(ProjectDir.c_str()));
	Session = &TheSession;

	if (bPeakOnly)
	{
		// The editor's own peak: one session that chooses the library once.
		TheSession.ChooseLibrary(UTF8_TO_TCHAR(TreeDir.c_str()));
		struct rusage Usage;
		getrusage(RUSAGE_SELF, &Usage);
		std::printf("peak-mb %ld (%s)\n", Usage.ru_maxrss / 1024, TCHAR_TO_UTF8(*TheSession.CountText()));
		Session = nullptr;
		TheSession.Editor.Exit();
		const std::string RemoveProject = "rm -rf '" + ProjectDir + "'";
		return std::system(RemoveProject.c_str()) == 0 ? 0 : 1;
	}

	// Medians of warm runs.
	const int Repetitions = Repeat;
	auto Register = [&](const char* Name, void (*Function)(benchmark::State&))
	{
		benchmark::RegisterBenchmark((std::string(Name) + "/" + Label).c_str(), Function)
			->Unit(benchmark::kMillisecond)
			->Iterations(1)
			->Repetitions(Repetitions)
			->ReportAggregatesOnly(true);
	};
	// The search first, on the list of one scan as a user has it; the rescans of the scan's measure come last.
	Register("search_window", SearchWindow);
	Register("search_floor", SearchFloor);
	Register("frame_window", [](benchmark::State& State) { for (auto _ : State) { Session->Editor.PumpFrame(0.3f); } });
	Register("sort_plugin", SortPlugin);
	Register("sort_floor", SortFloor);
	Register("scan_window", ScanWindow);
	Register("scan_floor", ScanFloor);

	// Warm the disk cache and the caches of the process once before anything is timed.
	{
		std::vector<FFloorFile> Files;
		FloorWalk(TreeDir, Files);
		TheSession.ChooseLibrary(UTF8_TO_TCHAR(TreeDir.c_str()));
	}

	int BenchmarkArgc = (int)BenchmarkArgs.size();
	benchmark::Initialize(&BenchmarkArgc, BenchmarkArgs.data());
	FMedianReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);

	auto Ratio = [&Reporter](const char* Measured, const char* Floor)
	{
		const double Base = Reporter.Medians[Floor];
		return Base > 0.0 ? Reporter.Medians[Measured] / Base : 0.0;
	};
	struct rusage Usage;
	getrusage(RUSAGE_SELF, &Usage);
	std::printf("result %s %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %ld\n", Label.c_str(),
		Reporter.Medians["scan_window/" + Label], Reporter.Medians["scan_floor/" + Label], Ratio(("scan_window/" + Label).c_str(), ("scan_floor/" + Label).c_str()),
		Reporter.Medians["search_window/" + Label], Reporter.Medians["search_floor/" + Label], Ratio(("search_window/" + Label).c_str(), ("search_floor/" + Label).c_str()),
		Reporter.Medians["sort_plugin/" + Label], Reporter.Medians["sort_floor/" + Label], Ratio(("sort_plugin/" + Label).c_str(), ("sort_floor/" + Label).c_str()),
		Usage.ru_maxrss / 1024);

	Session = nullptr;
	TheSession.Editor.Exit();
	std::string Remove = "rm -rf '" + ProjectDir + "'";
	return std::system(Remove.c_str()) == 0 ? 0 : 1;
}
