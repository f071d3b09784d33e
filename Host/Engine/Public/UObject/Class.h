#pragma once

#include "UObject/NameTypes.h"

class UObject;

/** A class of engine objects: its name, its parent and how to make one (for loading from disk). */
class UClass
{
public:
	typedef UObject* (*FHostConstructor)();

	UClass(const TCHAR* InName, UClass* InSuperClass, FHostConstructor InConstructor)
		: Name(InName)
		, SuperClass(InSuperClass)
		, HostConstructor(InConstructor)
	{
		HostRegisterClass(this);
	}

	FName GetFName() const
	{
		return Name;
	}

	FString GetName() const
	{
		return Name.ToString();
	}

	UClass* GetSuperClass() const
	{
		return SuperClass;
	}

	bool IsChildOf(const UClass* SomeBase) const
	{
		for (const UClass* Class = this; Class; Class = Class->SuperClass)
		{
			if (Class == SomeBase)
			{
				return true;
			}
		}
		return false;
	}

	/** Stand-in only: a new object of this class, unnamed and without outer; null for abstract classes. */
	UObject* HostConstruct() const
	{
		return HostConstructor ? HostConstructor() : nullptr;
	}

	/** Stand-in only: the class registered under this name, or null. */
	static UClass* HostFindClass(const FName InName);

private:
	static void HostRegisterClass(UClass* InClass);

public:

private:
	FName Name;
	UClass* SuperClass;
	FHostConstructor HostConstructor;
};

/** Declares StaticClass and GetClass in a stand-in engine class. */
#define HOST_DECLARE_CLASS(TClass, TSuperClass) \
public: \
	typedef TSuperClass Super; \
	static UClass* StaticClass(); \
	virtual UClass* GetClass() const override \
	{ \
		return TClass::StaticClass(); \
	}

/** Defines StaticClass for a stand-in engine class; bAbstract classes cannot be loaded. */
#define HOST_IMPLEMENT_CLASS(TClass, bAbstract) \
	UClass* TClass::StaticClass() \
	{ \
		static UClass Class(TEXT(#TClass) + 1, Super::StaticClass(), bAbstract ? nullptr : +[]() -> UObject* { return new TClass(); }); \
		return &Class; \
	} \
	static UClass* const TClass##HostRegistrar = TClass::StaticClass();
