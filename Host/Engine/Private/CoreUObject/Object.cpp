/*
 * Keeps a small object system in which every UObject joins one global list when constructed and
 * leaves it when destroyed; lookup, unique naming and garbage collection are linear walks over
 * that list. Objects also form a tree through their outer pointer and the outer's inner array,
 * with packages normally at the top. Creation has two steps, construction and then HostInitialize,
 * which sets outer, name and flags. Packages travel to and from tab-separated text files through
 * SavePackageToDisk and LoadPackage, which must agree on the line format, while FPackageName maps
 * package names to file paths and back.
 */
#include <fstream>
#include <string>
#include <vector>

#include "Animation/AnimSequence.h"
#include "Animation/AnimationAsset.h"
#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"
#include "UObject/MetaData.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	/** Every live object, in creation order. */
	std::vector<UObject*>& GetObjectList()
	{
		// A function-local static is built on the first call, so code that runs while other
		// globals are still being constructed already finds a usable list.
		static std::vector<UObject*> Objects;
		return Objects;
	}

	TArray<UClass*>& GetClassList()
	{
		static TArray<UClass*> Classes;
		return Classes;
	}

	const FString HostPackageMagic = TEXT("VelquorinHostPackage 1");

	/** Marks a metadata line in a package file: "@MetaData", object name, key and value, separated by tabs. */
	const FString HostMetaDataEntry = TEXT("@MetaData");

	// Walks depth first and adds an object only after its inners, so with A holding B and B
	// holding C the result is C, B, A. AddUnique keeps an object reached twice from being listed,
	// and later deleted, twice.
	void CollectDescendants(UObject* Object, TArray<UObject*>& OutObjects)
	{
		for (UObject* Inner : Object->HostGetInnerObjects())
		{
			CollectDescendants(Inner, OutObjects);
		}
		OutObjects.AddUnique(Object);
	}
}

UClass* UObject::StaticClass()
{
	static UClass Class(TEXT("Object"), nullptr, nullptr);
	return &Class;
}

HOST_IMPLEMENT_CLASS(UPackage, false)
HOST_IMPLEMENT_CLASS(UMetaData, false)
HOST_IMPLEMENT_CLASS(UAnimationAsset, true)
HOST_IMPLEMENT_CLASS(UAnimSequence, false)

void UClass::HostRegisterClass(UClass* InClass)
{
	// Registering a class again leaves a single entry.
	GetClassList().AddUnique(InClass);
}

UClass* UClass::HostFindClass(const FName InName)
{
	for (UClass* Class : GetClassList())
	{
		if (Class->GetFName() == InName)
		{
			return Class;
		}
	}
	// An unknown name gives null rather than a failed check, which lets LoadPackage skip lines
	// whose class is not registered.
	return nullptr;
}

// The object is in the global list from here on, but has no outer or name of its own until
// HostInitialize runs.
UObject::UObject()
{
	GetObjectList().push_back(this);
}

UObject::~UObject()
{
	std::vector<UObject*>& Objects = GetObjectList();
	for (size_t Index = 0; Index < Objects.size(); ++Index)
	{
		if (Objects[Index] == this)
		{
			// Erasing keeps the rest in creation order, which decides the first match in the find
			// functions. It also invalidates iterators, so no loop over the list may delete
			// objects as it goes.
			Objects.erase(Objects.begin() + static_cast<std::ptrdiff_t>(Index));
			break;
		}
	}
	if (OuterPrivate)
	{
		OuterPrivate->InnerObjects.Remove(this);
	}
}

// Meant for a newly made object: it joins the new outer's inner array but does not leave any
// earlier one.
void UObject::HostInitialize(UObject* InOuter, FName InName, EObjectFlags InFlags)
{
	OuterPrivate = InOuter;
	NamePrivate = InName;
	ObjectFlags = InFlags;
	if (InOuter)
	{
		InOuter->InnerObjects.Add(this);
	}
}

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->OuterPrivate)
	{
		Top = Top->OuterPrivate;
	}
	// The topmost object need not be a package, and then the result is null, so callers have to
	// check it.
	return Top->IsA<UPackage>() ? static_cast<UPackage*>(const_cast<UObject*>(Top)) : nullptr;
}

FString UObject::GetPathName() const
{
	if (!OuterPrivate)
	{
		return GetName();
	}
	// The separator depends on the direct outer: asset X in package /Game/A gives "/Game/A.X", and
	// Y inside X gives "/Game/A.X:Y".
	const FString Separator = OuterPrivate->IsA<UPackage>() ? TEXT(".") : TEXT(":");
	return OuterPrivate->GetPathName() + Separator + GetName();
}

void UObject::MarkAsGarbage()
{
	bGarbage = true;
}

bool UObject::Modify(bool)
{
	return MarkPackageDirty();
}

bool UObject::MarkPackageDirty() const
{
	UPackage* Package = GetOutermost();
	// Objects outside any package and those in the transient package have nothing to save, so they
	// report false and no flag changes. Modify passes this result on.
	if (!Package || Package == GetTransientPackage())
	{
		return false;
	}
	Package->SetDirtyFlag(true);
	return true;
}

bool UObject::IsAsset() const
{
	// As UObject::IsAsset: public, not transient, not garbage, directly in a package that is not transient.
	if (HasAnyFlags(RF_Transient | RF_ClassDefaultObject) || !HasAnyFlags(RF_Public) || IsGarbage() || !OuterPrivate || !OuterPrivate->IsA<UPackage>())
	{
		return false;
	}
	return OuterPrivate != GetTransientPackage() && !OuterPrivate->HasAnyFlags(RF_Transient);
}

void UPackage::SetDirtyFlag(bool bIsDirty)
{
	bDirty = bIsDirty;
	// Counts each call, including those that clear the flag or leave it as it was.
	++DirtyFlagSetCount;
}

UMetaData* UPackage::GetMetaData()
{
	// Made on first use, as the engine does for a package that has none yet.
	if (!MetaData)
	{
		// The metadata object becomes an inner of the package, which is how SavePackageToDisk
		// comes across it. It lacks RF_Public, so IsAsset does not count it as an asset.
		MetaData = NewObject<UMetaData>(this, FName(TEXT("PackageMetaData")), RF_Standalone);
	}
	return MetaData;
}

const FString& UMetaData::GetValue(const UObject* Object, FName Key)
{
	// The result is a reference, so a miss needs a string that outlives the call. An unknown
	// object, an unknown key and a stored empty value all look alike here; HasValue tells them
	// apart.
	static const FString Empty;
	const TMap<FName, FString>* Values = ObjectMetaDataMap.Find(Object);
	const FString* Value = Values ? Values->Find(Key) : nullptr;
	return Value ? *Value : Empty;
}

bool UMetaData::HasValue(const UObject* Object, FName Key)
{
	const TMap<FName, FString>* Values = ObjectMetaDataMap.Find(Object);
	return Values && Values->Contains(Key);
}

void UMetaData::SetValue(const UObject* Object, FName Key, const TCHAR* Value)
{
	// The object's map is made on its first value, and setting an existing key replaces the old
	// value.
	ObjectMetaDataMap.FindOrAdd(Object).Add(Key, FString(Value));
}

TMap<FName, FString>* UMetaData::GetMapForObject(const UObject* Object)
{
	return ObjectMetaDataMap.Find(Object);
}

UPackage* GetTransientPackage()
{
	// The lambda runs once, on the first call. It builds the package directly instead of through
	// NewObject, and rooting it keeps CollectGarbage from picking it for deletion.
	static UPackage* TransientPackage = []()
	{
		UPackage* Package = new UPackage();
		Package->HostInitialize(nullptr, FName(TEXT("/Engine/Transient")), RF_Transient);
		Package->AddToRoot();
		return Package;
	}();
	return TransientPackage;
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	// Asking for a package that is already in memory returns that one, so callers may get a
	// package that has contents.
	if (UPackage* Existing = FindPackage(nullptr, PackageName))
	{
		return Existing;
	}
	return NewObject<UPackage>(nullptr, FName(PackageName), RF_Public);
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	const FName Name(PackageName);
	for (UObject* Object : GetObjectList())
	{
		if (Object->GetOuter() == InOuter && Object->GetFName() == Name && Object->IsA<UPackage>() && !Object->IsGarbage())
		{
			return static_cast<UPackage*>(Object);
		}
	}
	return nullptr;
}

// Searches direct inners of InOuter only, and the oldest match wins. A null Class accepts any
// class; ExactClass rules out subclasses. Garbage objects are passed over, so their names count as
// free.
UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	const FName ObjectName(Name);
	for (UObject* Object : GetObjectList())
	{
		if (Object->GetOuter() != InOuter || Object->GetFName() != ObjectName || Object->IsGarbage())
		{
			continue;
		}
		if (!Class || (ExactClass ? Object->GetClass() == Class : Object->IsA(Class)))
		{
			return Object;
		}
	}
	return nullptr;
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName InBaseName)
{
	const FString Base = InBaseName.IsNone() ? Class->GetName() : InBaseName.ToString();
	// Tries Base_0, Base_1 and so on until no live object in Outer has the name. With Run_0 and
	// Run_1 taken, the result is Run_2. Class is read only when no base name is given.
	for (int32 Suffix = 0;; ++Suffix)
	{
		const FString Candidate = FString::Printf(TEXT("%s_%d"), *Base, Suffix);
		if (!StaticFindObject(nullptr, Outer, *Candidate))
		{
			return FName(*Candidate);
		}
	}
}

UObject* HostStaticConstructObject(const UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
	checkf(Class, TEXT("NewObject without a class"));
	UObject* Object = Class->HostConstruct();
	checkf(Object, TEXT("NewObject of an abstract class"));
	checkf(Object->GetClass()->IsChildOf(Class), TEXT("The class made an object of another class"));
	// Only a None name is replaced by a generated one; a given name is used as it stands, without
	// a lookup for an existing object.
	const FName FinalName = Name.IsNone() ? MakeUniqueObjectName(Outer, Class) : Name;
	Object->HostInitialize(Outer, FinalName, Flags);
	return Object;
}

void CollectGarbage(EObjectFlags, bool)
{
	// Deletion waits until the walk is over, because each destructor erases from the very list
	// being walked. An object is picked when it is marked as garbage, not rooted and has no strong
	// references, and its inner tree goes with it.
	TArray<UObject*> ToFree;
	for (UObject* Object : GetObjectList())
	{
		if (Object->IsGarbage() && !Object->IsRooted() && Object->HostGetStrongReferenceCount() == 0)
		{
			CollectDescendants(Object, ToFree);
		}
	}
	// Inner objects were collected before their outers, so each outer still exists when an inner leaves it.
	for (UObject* Object : ToFree)
	{
		delete Object;
	}
}

UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageName, uint32)
{
	// A package in memory is returned as it is and its file is not read again, so unsaved changes
	// stay.
	if (UPackage* Existing = FindPackage(InOuter, InLongPackageName))
	{
		return Existing;
	}

	FString Filename;
	if (!FPackageName::TryConvertLongPackageNameToFilename(InLongPackageName, Filename, FPackageName::GetAssetPackageExtension()))
	{
		return nullptr;
	}

	std::ifstream File(TCHAR_TO_UTF8(*Filename));
	std::string Line;
	// A missing file, an empty one or a different first line ends the load before any package is
	// created.
	if (!File || !std::getline(File, Line) || FString(UTF8_TO_TCHAR(Line.c_str())) != HostPackageMagic)
	{
		return nullptr;
	}

	UPackage* Package = CreatePackage(InLongPackageName);
	while (std::getline(File, Line))
	{
		const FString Entry(UTF8_TO_TCHAR(Line.c_str()));
		FString ClassName;
		FString AssetName;
		// Splits at the first tab only, so for a metadata line AssetName holds the remaining
		// "object, key, value" part. Lines without a tab are skipped.
		if (!Entry.Split(TEXT("\t"), &ClassName, &AssetName))
		{
			continue;
		}
		if (ClassName == HostMetaDataEntry)
		{
			TArray<FString> Fields;
			// Passing false keeps empty fields, so an entry with an empty value still has the
			// three fields required below.
			AssetName.ParseIntoArray(Fields, TEXT("\t"), false);
			// The object must already exist for its metadata to be attached, which is why object
			// lines have to come before metadata lines in the file.
			UObject* Object = Fields.Num() == 3 ? StaticFindObject(nullptr, Package, *Fields[0]) : nullptr;
			if (Object)
			{
				Package->GetMetaData()->SetValue(Object, FName(*Fields[1]), *Fields[2]);
			}
			continue;
		}
		if (UClass* Class = UClass::HostFindClass(FName(*ClassName)))
		{
			HostStaticConstructObject(Class, Package, FName(*AssetName), RF_Public | RF_Standalone | RF_WasLoaded);
		}
	}
	Package->SetDirtyFlag(false);
	return Package;
}

namespace UE::Host
{
	bool SavePackageToDisk(UPackage* Package)
	{
		FString Filename;
		if (!Package || !FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), Filename, FPackageName::GetAssetPackageExtension()))
		{
			return false;
		}
		// Opening an output stream does not create missing folders, so the directory tree has to
		// be made first.
		IFileManager::Get().MakeDirectory(*FPaths::GetPath(Filename), true);
		std::ofstream File(TCHAR_TO_UTF8(*Filename), std::ios::trunc);
		if (!File)
		{
			return false;
		}
		File << TCHAR_TO_UTF8(*HostPackageMagic) << "\n";
		UMetaData* MetaData = nullptr;
		for (UObject* Inner : Package->HostGetInnerObjects())
		{
			if (Inner->IsGarbage())
			{
				continue;
			}
			if (Inner->IsA<UMetaData>())
			{
				// The metadata object gets no line of its own; GetMetaData makes a new one when
				// the first value is loaded. It is remembered here for the second pass, wherever
				// it sits among the inners.
				MetaData = static_cast<UMetaData*>(Inner);
				continue;
			}
			File << TCHAR_TO_UTF8(*Inner->GetClass()->GetName()) << "\t" << TCHAR_TO_UTF8(*Inner->GetName()) << "\n";
		}
		// The stand-in's file keeps one line per value, so values are single lines without tabs.
		for (UObject* Inner : Package->HostGetInnerObjects())
		{
			const TMap<FName, FString>* Values = MetaData && !Inner->IsGarbage() ? MetaData->GetMapForObject(Inner) : nullptr;
			if (!Values)
			{
				continue;
			}
			for (const TPair<FName, FString>& Value : *Values)
			{
				File << TCHAR_TO_UTF8(*HostMetaDataEntry) << "\t" << TCHAR_TO_UTF8(*Inner->GetName()) << "\t" << TCHAR_TO_UTF8(*Value.Key.ToString()) << "\t"
					<< TCHAR_TO_UTF8(*Value.Value) << "\n";
			}
		}
		Package->SetDirtyFlag(false);
		return static_cast<bool>(File);
	}

	TArray<UObject*> GetAllObjects()
	{
		// Returns a copy of the list, so objects created during a caller's loop do not disturb
		// that loop.
		TArray<UObject*> Result;
		for (UObject* Object : GetObjectList())
		{
			Result.Add(Object);
		}
		return Result;
	}
}

FString FPackageName::LongPackageNameToFilename(const FString& InLongPackageName, const FString& InExtension)
{
	FString Result;
	TryConvertLongPackageNameToFilename(InLongPackageName, Result, InExtension);
	return Result;
}

bool FPackageName::TryConvertLongPackageNameToFilename(const FString& InLongPackageName, FString& OutFilename, const FString& InExtension)
{
	// Only the project's content is mounted in the stand-in.
	const FString GameRoot = TEXT("/Game/");
	// "/Game/Anims/Run" with ".uasset" becomes the content folder followed by "Anims/Run.uasset".
	// Any other root is refused and OutFilename stays untouched, so LongPackageNameToFilename
	// returns an empty string for it.
	if (!InLongPackageName.StartsWith(GameRoot, ESearchCase::CaseSensitive))
	{
		return false;
	}
	OutFilename = FPaths::ProjectContentDir() + InLongPackageName.RightChop(GameRoot.Len()) + InExtension;
	return true;
}

bool FPackageName::TryConvertFilenameToLongPackageName(const FString& InFilename, FString& OutPackageName, FString* OutFailureReason)
{
	FString Filename = InFilename;
	FPaths::NormalizeFilename(Filename);
	const FString ContentDir = FPaths::ProjectContentDir();
	if (!Filename.StartsWith(ContentDir))
	{
		if (OutFailureReason)
		{
			*OutFailureReason = TEXT("The file is not under a mounted content folder.");
		}
		return false;
	}
	FString Relative = Filename.RightChop(ContentDir.Len());
	const int32 Dot = Relative.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	// Cuts the extension only if the last dot follows the last slash, so a dot in a folder name is
	// kept. "Anims/Run.uasset" has its slash at 5 and dot at 9 and becomes "Anims/Run"; without a
	// slash, INDEX_NONE is below any dot position.
	if (Dot != INDEX_NONE && Relative.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd) < Dot)
	{
		Relative = Relative.Left(Dot);
	}
	OutPackageName = FString(TEXT("/Game/")) + Relative;
	return true;
}

FString FPackageName::GetLongPackagePath(const FString& InLongPackageName)
{
	const int32 Slash = InLongPackageName.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	// "/Game/Anims/Run" gives "/Game/Anims"; a name without a slash comes back whole.
	return Slash == INDEX_NONE ? InLongPackageName : InLongPackageName.Left(Slash);
}

const FString& FPackageName::GetAssetPackageExtension()
{
	static const FString Extension = TEXT(".uasset");
	return Extension;
}

// Checks only the form of the name: "/Game/Anims/" fails for its final slash, while "/Other/Run"
// passes even though no filename can be made for it. OutReason is written only on failure.
bool FPackageName::IsValidLongPackageName(const FString& InLongPackageName, bool, FText* OutReason)
{
	const bool bValid = InLongPackageName.StartsWith(TEXT("/")) && !InLongPackageName.EndsWith(TEXT("/")) && !InLongPackageName.Contains(TEXT("//"))
		&& !InLongPackageName.Contains(TEXT("\\"));
	if (!bValid && OutReason)
	{
		*OutReason = FText::FromString(TEXT("Not a valid long package name."));
	}
	return bValid;
}
