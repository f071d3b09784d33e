#include "HAL/FileManager.h"

#include "Containers/StringConv.h"
#include "Misc/Paths.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace
{
	namespace fs = std::filesystem;

	fs::path ToPath(const TCHAR* Path)
	{
		const FTCHARToUTF8 Converted(Path ? Path : TEXT(""));
		const std::string Bytes(Converted.Get(), (size_t)Converted.Length());
		return fs::path(std::u8string(Bytes.begin(), Bytes.end()));
	}

	FString FromPathLeaf(const fs::path& Path)
	{
		const std::u8string Leaf = Path.filename().u8string();
		return FString((int32)Leaf.size(), (const ANSICHAR*)Leaf.data());
	}

	/** Whether a leaf name matches a wildcard; "*" and "*.*" match everything. */
	bool MatchesLeaf(const FString& Leaf, const FString& Wildcard)
	{
		if (Wildcard == TEXT("*") || Wildcard == TEXT("*.*"))
		{
			return true;
		}
		return Leaf.MatchesWildcard(Wildcard, ESearchCase::IgnoreCase);
	}

	/** A file manager on the real disk. */
	class FHostDiskFileManager final : public IFileManager
	{
	public:
		virtual bool MakeDirectory(const TCHAR* Path, bool Tree = false) override
		{
			if (!Path || !*Path)
			{
				return false;
			}
			std::error_code Error;
			const fs::path NativePath = ToPath(Path);
			if (fs::is_directory(NativePath, Error))
			{
				return true;
			}
			if (Tree)
			{
				fs::create_directories(NativePath, Error);
			}
			else
			{
				fs::create_directory(NativePath, Error);
			}
			return fs::is_directory(NativePath, Error);
		}

		virtual bool DeleteDirectory(const TCHAR* Path, bool RequireExists = false, bool Tree = false) override
		{
			bool bDeleted = false;
			std::error_code Error;
			const fs::path NativePath = ToPath(Path);
			if (Path && *Path && fs::is_directory(NativePath, Error))
			{
				if (Tree)
				{
					const std::uintmax_t Removed = fs::remove_all(NativePath, Error);
					bDeleted = !Error && Removed != static_cast<std::uintmax_t>(-1);
				}
				else
				{
					bDeleted = fs::remove(NativePath, Error) && !Error;
				}
			}
			return bDeleted || (!RequireExists && !DirectoryExists(Path));
		}

		virtual bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false, bool Quiet = false) override
		{
			(void)Quiet;
			if (!FileExists(Filename))
			{
				return !RequireExists;
			}
			std::error_code Error;
			const fs::path NativePath = ToPath(Filename);
			if (EvenReadOnly)
			{
				fs::permissions(NativePath, fs::perms::owner_write, fs::perm_options::add, Error);
				Error.clear();
			}
			return fs::remove(NativePath, Error) && !Error;
		}

		virtual bool FileExists(const TCHAR* Filename) override
		{
			if (!Filename || !*Filename)
			{
				return false;
			}
			std::error_code Error;
			const fs::file_status Status = fs::status(ToPath(Filename), Error);
			return !Error && fs::exists(Status) && !fs::is_directory(Status);
		}

		virtual bool DirectoryExists(const TCHAR* InDirectory) override
		{
			if (!InDirectory || !*InDirectory)
			{
				return false;
			}
			std::error_code Error;
			return fs::is_directory(ToPath(InDirectory), Error);
		}

		virtual void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) override
		{
			if (!Filename)
			{
				return;
			}
			FString Normalized(Filename);
			FPaths::NormalizeFilename(Normalized);
			const FString Wildcard = FPaths::GetCleanFilename(Normalized);
			const FString Directory = FPaths::GetPath(Normalized);
			ListDirectory(Directory, Wildcard, Files, Directories, [&FileNames](const FString& Leaf, bool)
			{
				FileNames.Add(Leaf);
			});
		}

		virtual void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension = nullptr) override
		{
			if (!Directory)
			{
				return;
			}
			FString RootDir(Directory);
			if (RootDir.IsEmpty())
			{
				return;
			}
			FString ExtStr = FileExtension ? FString(FileExtension) : FString();
			FPaths::NormalizeDirectoryName(RootDir);
			if (!ExtStr.Contains(TEXT("*")))
			{
				if (ExtStr.IsEmpty())
				{
					ExtStr = TEXT("*.*");
				}
				else
				{
					ExtStr = (ExtStr.Left(1) == TEXT(".")) ? FString(TEXT("*")) + ExtStr : FString(TEXT("*.")) + ExtStr;
				}
			}
			const FString FileSpec = RootDir / ExtStr;
			FindFiles(FoundFiles, *FileSpec, true, false);
		}

		virtual void FindFilesRecursive(TArray<FString>& FileNames, const TCHAR* StartDirectory, const TCHAR* Filename, bool Files, bool Directories, bool bClearFileNames = true) override
		{
			if (bClearFileNames)
			{
				FileNames.Empty();
			}
			if (!StartDirectory || !*StartDirectory || !Filename)
			{
				return;
			}
			const FString Wildcard = FPaths::GetCleanFilename(FString(Filename));
			std::set<fs::path> Visited;
			Recurse(FileNames, FString(StartDirectory), Wildcard, Files, Directories, Visited);
		}

		virtual int64 FileSize(const TCHAR* Filename) override
		{
			if (!Filename || !*Filename)
			{
				return INDEX_NONE;
			}
			std::error_code Error;
			const fs::path NativePath = ToPath(Filename);
			const fs::file_status Status = fs::status(NativePath, Error);
			if (Error || !fs::exists(Status) || fs::is_directory(Status))
			{
				return INDEX_NONE;
			}
			const std::uintmax_t Size = fs::file_size(NativePath, Error);
			return Error ? INDEX_NONE : (int64)Size;
		}

		virtual FDateTime GetTimeStamp(const TCHAR* Path) override
		{
			if (!Path || !*Path)
			{
				return FDateTime::MinValue();
			}
			std::error_code Error;
			const fs::file_time_type WriteTime = fs::last_write_time(ToPath(Path), Error);
			if (Error)
			{
				return FDateTime::MinValue();
			}
			const auto SystemTime = std::chrono::file_clock::to_sys(WriteTime);
			const int64 Seconds = (int64)std::chrono::floor<std::chrono::seconds>(SystemTime.time_since_epoch()).count();
			return FDateTime::FromUnixTimestamp(Seconds);
		}

	private:
		/** Calls Visitor(Leaf, bIsDirectory) for each matching entry of a directory, in OS order. */
		template<typename VisitorType>
		static void ListDirectory(const FString& Directory, const FString& Wildcard, bool Files, bool Directories, const VisitorType& Visitor)
		{
			if (Directory.IsEmpty())
			{
				return;
			}
			std::error_code Error;
			fs::directory_iterator It(ToPath(*Directory), fs::directory_options::skip_permission_denied, Error);
			if (Error)
			{
				return;
			}
			for (const fs::directory_iterator End; It != End; It.increment(Error))
			{
				if (Error)
				{
					return;
				}
				const fs::directory_entry& Entry = *It;
				const FString Leaf = FromPathLeaf(Entry.path());
				if (Leaf == TEXT(".") || Leaf == TEXT(".."))
				{
					continue;
				}
				std::error_code StatusError;
				const bool bIsDirectory = Entry.is_directory(StatusError);
				if ((bIsDirectory ? Directories : Files) && MatchesLeaf(Leaf, Wildcard))
				{
					Visitor(Leaf, bIsDirectory);
				}
			}
		}

		void Recurse(TArray<FString>& FileNames, const FString& Directory, const FString& Wildcard, bool Files, bool Directories, std::set<fs::path>& Visited)
		{
			std::error_code Error;
			const fs::path Canonical = fs::canonical(ToPath(*Directory), Error);
			if (Error || !Visited.insert(Canonical).second)
			{
				return;
			}

			ListDirectory(Directory, Wildcard, Files, Directories, [&FileNames, &Directory](const FString& Leaf, bool)
			{
				FileNames.Add(Directory / Leaf);
			});

			TArray<FString> SubDirectories;
			ListDirectory(Directory, FString(TEXT("*")), false, true, [&SubDirectories](const FString& Leaf, bool)
			{
				SubDirectories.Add(Leaf);
			});
			for (const FString& SubDirectory : SubDirectories)
			{
				Recurse(FileNames, Directory / SubDirectory, Wildcard, Files, Directories, Visited);
			}
		}
	};

	IFileManager*& InstalledFileManager()
	{
		static IFileManager* Installed = nullptr;
		return Installed;
	}
}

IFileManager& IFileManager::Get()
{
	if (IFileManager* Installed = InstalledFileManager())
	{
		return *Installed;
	}
	static FHostDiskFileManager DiskFileManager;
	return DiskFileManager;
}

void IFileManager::HostSetFileManager(IFileManager* InFileManager)
{
	InstalledFileManager() = InFileManager;
}
