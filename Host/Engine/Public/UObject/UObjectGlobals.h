#pragma once

#include "UObject/Class.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UPackage;
class FObjectInstancingGraph;

UPackage* GetTransientPackage();

UPackage* CreatePackage(const TCHAR* PackageName);

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);

/** Loads a package from disk, or returns it when it is in memory already. Null when there is no such file. */
UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageName, uint32 LoadFlags);

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName InBaseName = NAME_None);

/** Frees every object marked as garbage, with its inner objects. The stand-in collects nothing else. */
void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge = true);

/** Stand-in only: makes a named object of a class inside an outer, as NewObject does. */
UObject* HostStaticConstructObject(const UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);

template<class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false,
	FObjectInstancingGraph* InInstanceGraph = nullptr)
{
	(void)Template;
	(void)bCopyTransientsFromClassDefaults;
	(void)InInstanceGraph;
	return static_cast<T*>(HostStaticConstructObject(T::StaticClass(), Outer, Name, Flags));
}

template<class T>
T* NewObject(UObject* Outer = (UObject*)GetTransientPackage())
{
	return static_cast<T*>(HostStaticConstructObject(T::StaticClass(), Outer, NAME_None, RF_NoFlags));
}

template<class T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr,
	bool bCopyTransientsFromClassDefaults = false, FObjectInstancingGraph* InInstanceGraph = nullptr, UPackage* ExternalPackage = nullptr)
{
	(void)Template;
	(void)bCopyTransientsFromClassDefaults;
	(void)InInstanceGraph;
	(void)ExternalPackage;
	return static_cast<T*>(HostStaticConstructObject(Class, Outer, Name, Flags));
}

template<class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, ExactClass));
}
