/*
 * Gives the program one file manager that works on the real disk, with a slot through which
 * another one can be installed in its place. Queries go through a single stat helper, while
 * creating and deleting use std::filesystem with error codes, so disk failures come back as return
 * values. The find methods differ only in how they prepare a wildcard and a folder; they share one
 * directory walker, which hands each entry to a lambda that filters and collects. Paths arrive as
 * TCHAR strings and are turned into UTF-8 before they reach the system.
 */
#include "HAL/FileManager.h"

#include "Containers/StringConv.h"
#include "Misc/Paths.h"

#include <dirent.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>

namespace
{
	namespace fs = std::filesystem;

	fs::path ToPath(const TCHAR* Path)
	{
		// A null path becomes an empty one here, so callers may convert before they check the
		// pointer.
		const FTCHARToUTF8 Converted(Path ? Path : TEXT(""));
		const std::string Bytes(Converted.Get(), (size_t)Converted.Length());
		// Going through u8string tells the path class that the bytes are UTF-8.
		return fs::path(std::u8string(Bytes.begin(), Bytes.end()));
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
			// A folder that is already there counts as success, with or without Tree.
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
			// The disk is asked again instead of trusting Error, so a folder that something else
			// created in the meantime still counts as success.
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
					// remove_all reports failure both through Error and by returning the largest
					// uintmax_t. Part of the tree may already be gone by then.
					bDeleted = !Error && Removed != static_cast<std::uintmax_t>(-1);
				}
				else
				{
					// Without Tree only an empty folder can go; remove fails on one that still has
					// entries.
					bDeleted = fs::remove(NativePath, Error) && !Error;
				}
			}
			// If nothing was deleted, the call still succeeds when the folder is absent and
			// RequireExists is false. A failed removal leaves the folder in place, so it returns
			// false.
			return bDeleted || (!RequireExists && !DirectoryExists(Path));
		}

		virtual bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false, bool Quiet = false) override
		{
			(void)Quiet;
			// FileExists accepts regular files only, so a directory given here is treated as a
			// missing file and is left alone.
			if (!FileExists(Filename))
			{
				return !RequireExists;
			}
			std::error_code Error;
			const fs::path NativePath = ToPath(Filename);
			if (EvenReadOnly)
			{
				fs::permissions(NativePath, fs::perms::owner_write, fs::perm_options::add, Error);
				// The outcome of the permission change is dropped; the removal alone decides the
				// result.
				Error.clear();
			}
			return fs::remove(NativePath, Error) && !Error;
		}

		virtual bool FileExists(const TCHAR* Filename) override
		{
			struct stat Info;
			// stat follows links, so a link to a regular file counts as a file and a dangling link
			// does not exist.
			return StatPath(Filename, Info) && S_ISREG(Info.st_mode);
		}

		virtual bool DirectoryExists(const TCHAR* InDirectory) override
		{
			struct stat Info;
			return StatPath(InDirectory, Info) && S_ISDIR(Info.st_mode);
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
			const bool bAll = IsFindAll(Wildcard);
			IterateDirectory(Directory, [&](FString&& Path, int32 LeafStart, bool bIsDirectory)
			{
				if ((bIsDirectory ? Directories : Files) && (bAll || MatchesLeaf(Path, LeafStart, Wildcard)))
				{
					// Only the name is added, without its folder, and names already in the array
					// are kept.
					FileNames.Add(Path.RightChop(LeafStart));
				}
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
			// An extension is turned into a pattern: "txt" and ".txt" both give "*.txt", and none
			// gives "*.*". Text that already holds a star is used as it stands.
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

		// Follows IPlatformFile::IterateDirectoryRecursively: level by level, every entry the platform
		// reports as a folder is entered again, links included, with no record of the folders seen.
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
			FString Normalized(Filename);
			FPaths::NormalizeFilename(Normalized);
			const FString Wildcard = FPaths::GetCleanFilename(Normalized);
			const bool bAll = IsFindAll(Wildcard);

			// The walk goes level by level with two lists. The visitor adds to the second, because
			// growing the list being looped over would break the loop. It also means that only one
			// directory handle is open at a time.
			TArray<FString> DirectoriesToVisit;
			DirectoriesToVisit.Add(FString(StartDirectory));
			TArray<FString> DirectoriesToVisitNext;
			while (DirectoriesToVisit.Num() > 0)
			{
				for (const FString& Directory : DirectoriesToVisit)
				{
					IterateDirectory(Directory, [&](FString&& Path, int32 LeafStart, bool bIsDirectory)
					{
						const bool bWanted = (bIsDirectory ? Directories : Files) && (bAll || MatchesLeaf(Path, LeafStart, Wildcard));
						if (bIsDirectory)
						{
							if (bWanted)
							{
								FileNames.Add(Path);
							}
							// Folders are queued even when the pattern or the flags leave them
							// out, so the pattern never prunes the walk. The move must come after
							// the Add above, which still needs Path.
							DirectoriesToVisitNext.Add(MoveTemp(Path));
						}
						else if (bWanted)
						{
							FileNames.Add(MoveTemp(Path));
						}
					});
				}
				// The next level becomes the current one, and the loop ends once a level yields no
				// folders.
				Swap(DirectoriesToVisit, DirectoriesToVisitNext);
				DirectoriesToVisitNext.Reset();
			}
		}

		// One stat, as FUnixPlatformFile::FileSize: -1 for a missing file or a directory.
		virtual int64 FileSize(const TCHAR* Filename) override
		{
			struct stat Info;
			if (!StatPath(Filename, Info) || S_ISDIR(Info.st_mode))
			{
				return INDEX_NONE;
			}
			return (int64)Info.st_size;
		}

		// One stat, as FUnixPlatformFile::GetTimeStamp: the modification time in whole seconds.
		virtual FDateTime GetTimeStamp(const TCHAR* Path) override
		{
			struct stat Info;
			if (!StatPath(Path, Info))
			{
				// A path that can't be read gives the smallest date, so it compares as older than
				// any real file.
				return FDateTime::MinValue();
			}
			return FDateTime::FromUnixTimestamp((int64)Info.st_mtime);
		}

	private:
		// Holds the null and empty check for the query methods. OutInfo may be read only when this
		// returns true.
		static bool StatPath(const TCHAR* Path, struct stat& OutInfo)
		{
			if (!Path || !*Path)
			{
				return false;
			}
			const FTCHARToUTF8 NativePath(Path);
			return stat(NativePath.Get(), &OutInfo) == 0;
		}

		static bool IsFindAll(const FString& Wildcard)
		{
			// "*.*" means everything here, names without a dot included, which a literal match
			// would leave out.
			return Wildcard == TEXT("*") || Wildcard == TEXT("*.*");
		}

		/** Whether the leaf of a path (from LeafStart) matches a wildcard, ignoring case as FFileMatch does. */
		static bool MatchesLeaf(const FString& Path, int32 LeafStart, const FString& Wildcard)
		{
			return Path.RightChop(LeafStart).MatchesWildcard(Wildcard, ESearchCase::IgnoreCase);
		}

		/**
		 * Calls Visitor(Path, LeafStart, bIsDirectory) for each entry of a directory, in the order the
		 * system lists them; Path is the directory joined with the entry's name. The entry's type comes
		 * from the listing; a link, or an entry of unknown type, is followed with a stat, and one that
		 * does not resolve counts as a file (FUnixPlatformFile::IterateDirectory). A folder that cannot
		 * be opened yields nothing and the walk goes on, as on Windows, where the editor runs.
		 */
		template<typename VisitorType>
		static void IterateDirectory(const FString& Directory, const VisitorType& Visitor)
		{
			if (Directory.IsEmpty())
			{
				return;
			}
			const FTCHARToUTF8 NativeDirectory(*Directory);
			DIR* Handle = opendir(NativeDirectory.Get());
			if (!Handle)
			{
				return;
			}
			std::string NativePath(NativeDirectory.Get(), (size_t)NativeDirectory.Length());
			// The slash is added only when missing, so the root "/" does not become "//".
			if (NativePath.empty() || NativePath.back() != '/')
			{
				NativePath += '/';
			}
			const size_t NativeLeafStart = NativePath.size();
			while (const dirent* Entry = readdir(Handle))
			{
				const char* Name = Entry->d_name;
				// Skips "." and "..", which would send the recursive search round in circles.
				// Other names with a leading dot, such as ".git", are passed on.
				if (Name[0] == '.' && (Name[1] == 0 || (Name[1] == '.' && Name[2] == 0)))
				{
					continue;
				}
				bool bIsDirectory = Entry->d_type == DT_DIR;
				if (Entry->d_type == DT_LNK || Entry->d_type == DT_UNKNOWN)
				{
					// Cuts the previous entry's name off the buffer, leaving the folder and its
					// slash.
					NativePath.resize(NativeLeafStart);
					NativePath += Name;
					struct stat Info;
					bIsDirectory = stat(NativePath.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
				}
				const FUTF8ToTCHAR Leaf(Name);
				FString Path = Directory / Leaf.Get();
				// Counted from the end, so it does not matter whether joining added a slash:
				// "Logs/a.txt" has 10 characters and the leaf 5, so the leaf starts at 5.
				const int32 LeafStart = Path.Len() - Leaf.Length();
				Visitor(MoveTemp(Path), LeafStart, bIsDirectory);
			}
			closedir(Handle);
		}
	};

	// Returns a reference to the slot, so the same function serves for reading and for assigning.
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
		// The installed manager is used through a plain pointer and is not deleted here, so it
		// must outlive its use.
		return *Installed;
	}
	static FHostDiskFileManager DiskFileManager;
	return DiskFileManager;
}

void IFileManager::HostSetFileManager(IFileManager* InFileManager)
{
	// Passing null empties the slot, and Get falls back to the disk manager.
	InstalledFileManager() = InFileManager;
}
