/*
 * Creates, finds and shuts down modules by name. A module must first be registered with an
 * initializer; loading runs it once and keeps the instance until it is unloaded, while its entry
 * stays in the map. Load numbers record the sequence, so that shutdown can run from the newest
 * module back to the oldest.
 */
#include "Misc/CoreDelegates.h"
#include "Modules/ModuleManager.h"

FSimpleMulticastDelegate FCoreDelegates::OnPreExit;
FSimpleMulticastDelegate FCoreDelegates::OnExit;
FSimpleMulticastDelegate FCoreDelegates::OnEnginePreExit;

FModuleManager& FModuleManager::Get()
{
	static FModuleManager ModuleManager;
	return ModuleManager;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	const FModuleInfo* Info = Modules.Find(InModuleName);
	// An entry alone isn't enough: a registered module that was not loaded yet, or was unloaded,
	// has a null Module.
	return Info && Info->Module;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName)
{
	FModuleInfo* Info = Modules.Find(InModuleName);
	return Info ? Info->Module : nullptr;
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName, ELoadModuleFlags)
{
	FModuleInfo* Info = Modules.Find(InModuleName);
	if (!Info)
	{
		// A name that was never registered gives null; LoadModuleChecked turns that into a failed
		// check.
		return nullptr;
	}
	if (Info->Module)
	{
		return Info->Module;
	}
	// The engine asserts here: a module unloaded at shut-down must never come back.
	checkf(!Info->bWasUnloadedAtShutdown, TEXT("Attempted to load a module that was unloaded at shutdown"));

	// Stored before StartupModule runs, so a request for the same module during its own start
	// finds this instance instead of creating a second.
	Info->Module = Info->Initializer();
	// Numbers start at 1, which leaves 0 to mean "none found" at shutdown. A module loaded from
	// another's StartupModule gets the higher number and is unloaded first.
	Info->LoadOrder = ++NextLoadOrder;
	++Info->LoadCount;
	// Kept in a local, since StartupModule may register modules and so move the map entry that
	// Info points to.
	IModuleInterface* Module = Info->Module;
	Module->StartupModule();
	return Module;
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName);
	checkf(Module, TEXT("Failed to load a module"));
	return *Module;
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool bIsShutdown, bool)
{
	FModuleInfo* Info = Modules.Find(InModuleName);
	if (!Info || !Info->Module)
	{
		return false;
	}
	IModuleInterface* Module = Info->Module;
	// The module still counts as loaded while it shuts down, so others can look it up until this
	// returns.
	Module->ShutdownModule();
	// Looked up again: the shut-down may have loaded other modules.
	Info = Modules.Find(InModuleName);
	Info->Module = nullptr;
	Info->bWasUnloadedAtShutdown = bIsShutdown;
	delete Module;
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// Searches the whole map again after each unload, because a shutdown may itself load or unload
	// modules.
	for (;;)
	{
		FName Newest;
		int32 NewestOrder = 0;
		for (const TPair<FName, FModuleInfo>& Pair : Modules)
		{
			if (Pair.Value.Module && Pair.Value.LoadOrder > NewestOrder)
			{
				Newest = Pair.Key;
				NewestOrder = Pair.Value.LoadOrder;
			}
		}
		if (NewestOrder == 0)
		{
			return;
		}
		UnloadModule(Newest, true);
	}
}

void FModuleManager::HostRegisterModule(const FName InModuleName, TFunction<IModuleInterface*()> InInitializer)
{
	FModuleInfo& Info = Modules.FindOrAdd(InModuleName);
	// Registering a name again replaces only the initializer; a loaded instance and its counts
	// stay.
	Info.Initializer = InInitializer;
}

void FModuleManager::HostReset()
{
	// Must come before Empty, which would drop the pointers without shutting the modules down or
	// deleting them.
	UnloadModulesAtShutdown();
	Modules.Empty();
	NextLoadOrder = 0;
}

int32 FModuleManager::HostGetLoadCount(const FName InModuleName) const
{
	const FModuleInfo* Info = Modules.Find(InModuleName);
	// Counts loads, not instances alive: unloading does not lower it.
	return Info ? Info->LoadCount : 0;
}
