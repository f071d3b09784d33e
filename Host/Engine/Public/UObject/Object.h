#pragma once

#include "Containers/UnrealString.h"
#include "UObject/Class.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class UPackage;

/** Base of every engine object: a name, an outer (the package for assets), flags and a garbage mark. */
class UObject
{
public:
	typedef UObject Super;

	UObject();
	virtual ~UObject();

	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;

	static UClass* StaticClass();

	virtual UClass* GetClass() const
	{
		return UObject::StaticClass();
	}

	FName GetFName() const
	{
		return NamePrivate;
	}

	FString GetName() const
	{
		return NamePrivate.ToString();
	}

	UObject* GetOuter() const
	{
		return OuterPrivate;
	}

	UPackage* GetOutermost() const;

	UPackage* GetPackage() const
	{
		return GetOutermost();
	}

	FString GetPathName() const;

	template<class T>
	bool IsA() const
	{
		return GetClass()->IsChildOf(T::StaticClass());
	}

	bool IsA(const UClass* SomeBase) const
	{
		return GetClass()->IsChildOf(SomeBase);
	}

	void SetFlags(EObjectFlags NewFlags)
	{
		ObjectFlags = ObjectFlags | NewFlags;
	}

	void ClearFlags(EObjectFlags FlagsToClear)
	{
		ObjectFlags = ObjectFlags & ~FlagsToClear;
	}

	bool HasAnyFlags(EObjectFlags FlagsToCheck) const
	{
		return (ObjectFlags & FlagsToCheck) != 0;
	}

	EObjectFlags GetFlags() const
	{
		return ObjectFlags;
	}

	void MarkAsGarbage();

	bool IsGarbage() const
	{
		return bGarbage;
	}

	void AddToRoot()
	{
		bRooted = true;
	}

	void RemoveFromRoot()
	{
		bRooted = false;
	}

	bool IsRooted() const
	{
		return bRooted;
	}

	/** Stand-in only: a strong object pointer took hold of this object; the collector keeps it while any does. */
	void HostAddStrongReference()
	{
		++StrongReferenceCount;
	}

	/** Stand-in only: a strong object pointer let go of this object. */
	void HostReleaseStrongReference()
	{
		--StrongReferenceCount;
	}

	/** Stand-in only: how many strong object pointers hold this object. */
	int32 HostGetStrongReferenceCount() const
	{
		return StrongReferenceCount;
	}

	/** Marks the package dirty, as an edit does. */
	virtual bool Modify(bool bAlwaysMarkDirty = true);

	bool MarkPackageDirty() const;

	/** Whether this is an asset: a public, live object directly inside a package that is not transient. */
	virtual bool IsAsset() const;

	/** Stand-in only: names the object and places it in its outer. Called by NewObject. */
	void HostInitialize(UObject* InOuter, FName InName, EObjectFlags InFlags);

	/** Stand-in only: the objects whose outer is this one. */
	const TArray<UObject*>& HostGetInnerObjects() const
	{
		return InnerObjects;
	}

private:
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
	EObjectFlags ObjectFlags = RF_NoFlags;
	bool bGarbage = false;
	bool bRooted = false;
	int32 StrongReferenceCount = 0;
	TArray<UObject*> InnerObjects;
};

/** True for a live object that is not marked as garbage. */
inline bool IsValid(const UObject* Test)
{
	return Test != nullptr && !Test->IsGarbage();
}
