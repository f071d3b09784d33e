/*
 * Works on paths as text and supplies the project and engine folders. Both folders are shared,
 * lock-guarded values that default to the working directory on first use and can be set from
 * outside. The text functions find the last separator, slash or backslash, and cut there; the
 * comparing ones first turn both paths into full, collapsed form. Only the existence checks and
 * the lookup of the working directory touch the disk or the system.
 */
#include "Misc/Paths.h"

#include "HAL/FileManager.h"

#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace
{
	struct FHostDirs
	{
		// Guards both folders, which any thread may read or fill in.
		std::mutex Mutex;
		FString ProjectDir;
		FString EngineDir;
	};

	FHostDirs& HostDirs()
	{
		// Never deleted, so paths can still be asked for while static objects are destroyed.
		static FHostDirs* Dirs = new FHostDirs();
		return *Dirs;
	}

	FString CurrentDirectory()
	{
		std::error_code Error;
		const std::filesystem::path Current = std::filesystem::current_path(Error);
		if (Error)
		{
			// The working directory may have been removed or be unreadable; the root then stands
			// in for it.
			return FString(TEXT("/"));
		}
		const std::u8string Bytes = Current.u8string();
		FString Result((int32)Bytes.size(), (const ANSICHAR*)Bytes.data());
		FPaths::NormalizeFilename(Result);
		return Result;
	}

	FString WithTrailingSlash(FString Dir)
	{
		FPaths::NormalizeFilename(Dir);
		if (!Dir.EndsWith(TEXT("/")))
		{
			Dir += TEXT("/");
		}
		return Dir;
	}

	int32 LastSeparator(const FString& InPath)
	{
		int32 SlashIndex = INDEX_NONE;
		int32 BackslashIndex = INDEX_NONE;
		InPath.FindLastChar(TEXT('/'), SlashIndex);
		InPath.FindLastChar(TEXT('\\'), BackslashIndex);
		// INDEX_NONE is -1, so a separator that does not occur loses to one that does, and with
		// neither the result is INDEX_NONE.
		return SlashIndex > BackslashIndex ? SlashIndex : BackslashIndex;
	}
}

FString FPaths::ProjectDir()
{
	FHostDirs& Dirs = HostDirs();
	std::lock_guard<std::mutex> Lock(Dirs.Mutex);
	// Empty means not set. The working directory is read once and kept, so changing it later does
	// not move the project.
	if (Dirs.ProjectDir.IsEmpty())
	{
		Dirs.ProjectDir = WithTrailingSlash(CurrentDirectory());
	}
	return Dirs.ProjectDir;
}

FString FPaths::ProjectContentDir()
{
	return ProjectDir() + TEXT("Content/");
}

FString FPaths::ProjectConfigDir()
{
	return ProjectDir() + TEXT("Config/");
}

FString FPaths::ProjectPluginsDir()
{
	return ProjectDir() + TEXT("Plugins/");
}

FString FPaths::ProjectUserDir()
{
	// User files live in the project folder itself, so Saved and Intermediate end up there too.
	return ProjectDir();
}

FString FPaths::ProjectIntermediateDir()
{
	return ProjectUserDir() + TEXT("Intermediate/");
}

FString FPaths::ProjectSavedDir()
{
	return ProjectUserDir() + TEXT("Saved/");
}

FString FPaths::EngineDir()
{
	FHostDirs& Dirs = HostDirs();
	std::lock_guard<std::mutex> Lock(Dirs.Mutex);
	if (Dirs.EngineDir.IsEmpty())
	{
		Dirs.EngineDir = WithTrailingSlash(CurrentDirectory()) + TEXT("Engine/");
	}
	return Dirs.EngineDir;
}

void FPaths::HostSetProjectDir(const FString& InDir)
{
	FHostDirs& Dirs = HostDirs();
	std::lock_guard<std::mutex> Lock(Dirs.Mutex);
	// An empty InDir clears the setting, and the next ProjectDir call takes the working directory
	// again.
	Dirs.ProjectDir = InDir.IsEmpty() ? FString() : WithTrailingSlash(InDir);
}

void FPaths::HostSetEngineDir(const FString& InDir)
{
	FHostDirs& Dirs = HostDirs();
	std::lock_guard<std::mutex> Lock(Dirs.Mutex);
	Dirs.EngineDir = InDir.IsEmpty() ? FString() : WithTrailingSlash(InDir);
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	const int32 Separator = LastSeparator(InPath);
	// A path ending in a separator gives an empty name; GetPathLeaf is the one that returns the
	// last folder.
	return Separator == INDEX_NONE ? InPath : InPath.Mid(Separator + 1);
}

FString FPaths::GetCleanFilename(FString&& InPath)
{
	// Bound to a const reference so that the overload above is chosen; the caller's string is not
	// changed.
	const FString& Path = InPath;
	return GetCleanFilename(Path);
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	// Cutting the folder off first keeps its dots out of the search: "a.b/file" has no extension.
	const FString Filename = GetCleanFilename(InPath);
	int32 DotPos = INDEX_NONE;
	if (Filename.FindLastChar(TEXT('.'), DotPos))
	{
		// Only the last dot counts, so "x.tar.gz" gives "gz", or ".gz" with the dot.
		return Filename.Mid(DotPos + (bIncludeDot ? 0 : 1));
	}
	return FString();
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	FString Result = bRemovePath ? GetCleanFilename(InPath) : InPath;
	const int32 Separator = LastSeparator(Result);
	int32 DotPos = INDEX_NONE;
	// When the path is kept, a dot before the last separator belongs to a folder and must stay. A
	// name like ".gitignore" has its dot at 0 and comes out empty.
	if (Result.FindLastChar(TEXT('.'), DotPos) && DotPos > Separator)
	{
		Result.LeftInline(DotPos, EAllowShrinking::No);
	}
	return Result;
}

FString FPaths::GetBaseFilename(FString&& InPath, bool bRemovePath)
{
	const FString& Path = InPath;
	return GetBaseFilename(Path, bRemovePath);
}

FString FPaths::GetPath(const FString& InPath)
{
	const int32 Separator = LastSeparator(InPath);
	// "a/b.txt" gives "a" and "a/b/" gives "a/b". The separator itself is dropped, so "/file"
	// gives an empty string.
	return Separator == INDEX_NONE ? FString() : InPath.Left(Separator);
}

FString FPaths::GetPath(FString&& InPath)
{
	const FString& Path = InPath;
	return GetPath(Path);
}

FString FPaths::GetPathLeaf(const FString& InPath)
{
	if (InPath.EndsWith(TEXT("/")) || InPath.EndsWith(TEXT("\\")))
	{
		// Removes one trailing separator, so "a/b/" gives "b".
		return GetCleanFilename(InPath.LeftChop(1));
	}
	return GetCleanFilename(InPath);
}

FString FPaths::ChangeExtension(const FString& InPath, const FString& InNewExtension)
{
	int32 DotPos = INDEX_NONE;
	// Replaces an extension but never adds one: "a/b" with "txt" comes back unchanged, whereas
	// SetExtension makes it "a/b.txt". An empty new extension removes the old one.
	if (InPath.FindLastChar(TEXT('.'), DotPos) && DotPos > LastSeparator(InPath))
	{
		FString Result = InPath.Left(DotPos);
		if (!InNewExtension.IsEmpty())
		{
			if (!InNewExtension.StartsWith(TEXT("."), ESearchCase::CaseSensitive))
			{
				Result += TEXT(".");
			}
			Result += InNewExtension;
		}
		return Result;
	}
	return InPath;
}

FString FPaths::SetExtension(const FString& InPath, const FString& InNewExtension)
{
	int32 DotPos = INDEX_NONE;
	FString Result = InPath;
	if (InPath.FindLastChar(TEXT('.'), DotPos) && DotPos > LastSeparator(InPath))
	{
		Result = InPath.Left(DotPos);
	}
	// Runs whether or not an old extension was cut off, which is how this differs from
	// ChangeExtension.
	if (!InNewExtension.IsEmpty())
	{
		if (!InNewExtension.StartsWith(TEXT("."), ESearchCase::CaseSensitive))
		{
			Result += TEXT(".");
		}
		Result += InNewExtension;
	}
	return Result;
}

void FPaths::Split(const FString& InPath, FString& PathPart, FString& FilenamePart, FString& ExtensionPart)
{
	PathPart = GetPath(InPath);
	FilenamePart = GetBaseFilename(InPath);
	ExtensionPart = GetExtension(InPath);
}

bool FPaths::FileExists(const FString& InPath)
{
	// Goes through the file manager, so an installed replacement answers instead of the disk.
	return IFileManager::Get().FileExists(*InPath);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	return IFileManager::Get().DirectoryExists(*InPath);
}

bool FPaths::IsRelative(const FString& InPath)
{
	// A drive letter counts as rooted on any platform, even without a slash after the colon.
	const bool bIsRooted = InPath.StartsWith(TEXT("\\"), ESearchCase::CaseSensitive)
		|| InPath.StartsWith(TEXT("/"), ESearchCase::CaseSensitive)
		|| InPath.StartsWith(TEXT("root:/"))
		|| (InPath.Len() >= 2 && ((InPath[0] >= TEXT('A') && InPath[0] <= TEXT('Z')) || (InPath[0] >= TEXT('a') && InPath[0] <= TEXT('z'))) && InPath[1] == TEXT(':'));
	return !bIsRooted;
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceCharInline(TEXT('\\'), TEXT('/'), ESearchCase::CaseSensitive);
}

void FPaths::NormalizeDirectoryName(FString& InPath)
{
	InPath.ReplaceCharInline(TEXT('\\'), TEXT('/'), ESearchCase::CaseSensitive);
	// "a/b/" loses its slash, but "C:/" keeps it, since "C:" alone would no longer name the root
	// of the drive.
	if (InPath.EndsWith(TEXT("/"), ESearchCase::CaseSensitive) && !InPath.EndsWith(TEXT("//"), ESearchCase::CaseSensitive) && !InPath.EndsWith(TEXT(":/"), ESearchCase::CaseSensitive))
	{
		InPath.LeftChopInline(1, EAllowShrinking::No);
	}
}

bool FPaths::CollapseRelativeDirectories(FString& InPath)
{
	if (InPath.IsEmpty())
	{
		return true;
	}
	// Leading parent steps have nothing to cancel against. As with the other failure below, InPath
	// is left unchanged.
	if (InPath.StartsWith(TEXT(".."), ESearchCase::CaseSensitive) || InPath.StartsWith(TEXT("/.."), ESearchCase::CaseSensitive))
	{
		return false;
	}

	const bool bLeadingSlash = InPath[0] == TEXT('/');
	const bool bTrailingSlash = InPath.Len() > 1 && InPath[InPath.Len() - 1] == TEXT('/');

	std::vector<FString> Parts;
	int32 Start = bLeadingSlash ? 1 : 0;
	const int32 PathLen = InPath.Len();
	// Runs one past the end so that the last segment, which has no slash after it, is stored too.
	for (int32 Index = Start; Index <= PathLen; ++Index)
	{
		if (Index == PathLen || InPath[Index] == TEXT('/'))
		{
			Parts.push_back(InPath.Mid(Start, Index - Start));
			Start = Index + 1;
		}
	}
	// "a/c/" splits into "a", "c" and an empty part. That part is dropped because the slash is put
	// back at the end; keeping both would give "a/c//".
	if (bTrailingSlash && !Parts.empty() && Parts.back().IsEmpty())
	{
		Parts.pop_back();
	}

	std::vector<FString> Kept;
	// Each ".." cancels the segment kept before it: "a/b/../c/" keeps "a", drops "b" again, adds
	// "c" and ends as "a/c/".
	for (const FString& Part : Parts)
	{
		if (Part.Equals(TEXT(".."), ESearchCase::CaseSensitive))
		{
			while (!Kept.empty() && Kept.back().Equals(TEXT("."), ESearchCase::CaseSensitive))
			{
				Kept.pop_back();
			}
			// There is no way up from the start of the path or from a drive such as "C:".
			if (Kept.empty() || Kept.back().EndsWith(TEXT(":"), ESearchCase::CaseSensitive))
			{
				return false;
			}
			Kept.pop_back();
		}
		else if (!Part.Equals(TEXT("."), ESearchCase::CaseSensitive))
		{
			Kept.push_back(Part);
		}
	}

	FString Result;
	if (bLeadingSlash)
	{
		Result += TEXT("/");
	}
	for (size_t Index = 0; Index < Kept.size(); ++Index)
	{
		if (Index > 0)
		{
			Result += TEXT("/");
		}
		Result += Kept[Index];
	}
	if (bTrailingSlash && !Kept.empty())
	{
		Result += TEXT("/");
	}
	InPath = Result;
	return true;
}

void FPaths::RemoveDuplicateSlashes(FString& InPath)
{
	// One pass can leave pairs behind: "a///b" first becomes "a//b", and only the second pass
	// gives "a/b".
	while (InPath.Contains(TEXT("//"), ESearchCase::CaseSensitive))
	{
		InPath.ReplaceInline(TEXT("//"), TEXT("/"), ESearchCase::CaseSensitive);
	}
}

FString FPaths::RemoveDuplicateSlashes(const FString& InPath)
{
	FString Result = InPath;
	RemoveDuplicateSlashes(Result);
	return Result;
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	// Relative paths are resolved against the working directory, not against ProjectDir.
	return ConvertRelativePathToFull(CurrentDirectory(), InPath);
}

FString FPaths::ConvertRelativePathToFull(FString&& InPath)
{
	const FString& Path = InPath;
	return ConvertRelativePathToFull(CurrentDirectory(), Path);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& InPath)
{
	FString FullyPathed;
	// A rooted path ignores BasePath. BasePath itself is not made absolute, so a relative base
	// gives a relative result.
	if (IsRelative(InPath))
	{
		FullyPathed = BasePath;
		FullyPathed /= InPath;
	}
	else
	{
		FullyPathed = InPath;
	}
	NormalizeFilename(FullyPathed);
	// A path that climbs above its root can't be collapsed and keeps its ".." parts.
	CollapseRelativeDirectories(FullyPathed);
	if (FullyPathed.IsEmpty())
	{
		FullyPathed = TEXT("/");
	}
	return FullyPathed;
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, FString&& InPath)
{
	const FString& Path = InPath;
	return ConvertRelativePathToFull(BasePath, Path);
}

FString FPaths::ConvertRelativePathToFull(FString&& BasePath, const FString& InPath)
{
	const FString& Base = BasePath;
	return ConvertRelativePathToFull(Base, InPath);
}

FString FPaths::ConvertRelativePathToFull(FString&& BasePath, FString&& InPath)
{
	const FString& Base = BasePath;
	const FString& Path = InPath;
	return ConvertRelativePathToFull(Base, Path);
}

bool FPaths::MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo)
{
	FString Target = ConvertRelativePathToFull(InPath);
	// The reference path is taken as a file, so its last part is cut off. To measure from a
	// folder, pass it with a trailing slash.
	FString Source = GetPath(ConvertRelativePathToFull(FString(InRelativeTo)));
	Source.ReplaceCharInline(TEXT('\\'), TEXT('/'), ESearchCase::CaseSensitive);
	Target.ReplaceCharInline(TEXT('\\'), TEXT('/'), ESearchCase::CaseSensitive);

	TArray<FString> TargetArray;
	Target.ParseIntoArray(TargetArray, TEXT("/"), true);
	TArray<FString> SourceArray;
	Source.ParseIntoArray(SourceArray, TEXT("/"), true);

	if (TargetArray.Num() && SourceArray.Num())
	{
		const FString& TargetRoot = TargetArray[0];
		const FString& SourceRoot = SourceArray[0];
		if (TargetRoot.Len() >= 2 && SourceRoot.Len() >= 2 && TargetRoot[1] == TEXT(':') && SourceRoot[1] == TEXT(':'))
		{
			// No relative path leads from one drive to another, so the call fails and leaves
			// InPath as it was.
			if (FCString::HostToUpper(TargetRoot[0]) != FCString::HostToUpper(SourceRoot[0]))
			{
				return false;
			}
		}
	}

	int32 Common = 0;
	// For target "/a/b/c.txt" and reference "/a/d/e.txt", the parts are a, b, c.txt and a, d. One
	// is common, one step up leaves "d", and the result is "../b/c.txt".
	while (Common < TargetArray.Num() && Common < SourceArray.Num() && TargetArray[Common] == SourceArray[Common])
	{
		++Common;
	}

	FString Result;
	for (int32 Index = Common; Index < SourceArray.Num(); ++Index)
	{
		Result += TEXT("../");
	}
	for (int32 Index = Common; Index < TargetArray.Num(); ++Index)
	{
		Result += TargetArray[Index];
		if (Index + 1 < TargetArray.Num())
		{
			Result += TEXT("/");
		}
	}
	InPath = Result;
	return true;
}

bool FPaths::IsUnderDirectory(const FString& InPath, const FString& InDirectory)
{
	FString Path = ConvertRelativePathToFull(InPath);
	FString Directory = ConvertRelativePathToFull(InDirectory);
	// With the slash gone, the character at the directory's length must be a separator. The root
	// "/" becomes empty, and every path starting with a slash is then under it.
	if (Directory.EndsWith(TEXT("/"), ESearchCase::CaseSensitive))
	{
		Directory.RemoveAt(Directory.Len() - 1);
	}
	const int32 Compare = FCString::Strnicmp(*Path, *Directory, (SIZE_T)Directory.Len());
	// The separator test keeps "/a/bc" from counting as under "/a/b". Indexing is valid because an
	// equal prefix means Path is at least as long as Directory. A directory counts as under
	// itself.
	return Compare == 0 && (Path.Len() == Directory.Len() || Path[Directory.Len()] == TEXT('/'));
}

bool FPaths::IsSamePath(const FString& PathA, const FString& PathB)
{
	FString TempA = ConvertRelativePathToFull(PathA);
	FString TempB = ConvertRelativePathToFull(PathB);
	// Both sides lose a trailing slash and doubled slashes, so "/a//b/" and "/a/b" compare as the
	// same path.
	NormalizeDirectoryName(TempA);
	NormalizeDirectoryName(TempB);
	RemoveDuplicateSlashes(TempA);
	RemoveDuplicateSlashes(TempB);
	// Compares text without regard to case and does not ask the disk, so links to the same place
	// count as different.
	return TempA.Equals(TempB, ESearchCase::IgnoreCase);
}
